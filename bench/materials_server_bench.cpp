// Both engines side by side on the same 100,000 materials, built once per run on each: the
// server's a throwaway cluster started as the tests start theirs.
//
// The main window's opening (its statements and the shown columns of the grid's first
// screen) through our layer, against the same statements as the window sent them (recorded,
// then replayed with their binds, the first screen of each read as text): on the server by
// libpq alone and by the server engine, on the embedded engine by the engine. Then eight
// workstations, each a process with its own session, saving materials at once through the
// material record's "Grava", each save followed by the main window's blocking-history row:
// saves per second, and afterwards every row checked (the last name of each material, one
// history row per save, the situation of the last one, the suppliers linked once).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Gravador.h"
#include "database/EmbeddedConnection.h"
#include "database/ServerConnection.h"
#include "database/ServerLink.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "ui/DBGrid.h"
#include "ui/Modal.h"

namespace {

using bench::Gravador;

constexpr int kRows = 100000;
// Rows read for the first screen: the grid asks its model for this many at a time.
constexpr int kScreen = 100;
constexpr int kEstacoes = 8;
// Saves of each workstation (an even number: the last history row unblocks).
constexpr int kGravacoes = 40;

// The data of both engines, written once with the server's names; the embedded engine
// names a table `SCHEMA__NAME`. Workstation n saves material n, named "ESTACAO n" so that
// a search finds it alone; every group has a supplier, which a material's first save links.
QString dados(bool servidor) {
    QString s =
        QStringLiteral(
            "INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, "
            "'EMPRESA');"
            "INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('KORVA', 1);"
            "INSERT INTO KORVA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, NOME) "
            "VALUES (1, 1, 'CENTRAL');"
            "INSERT INTO KORVA_MAT.UNIDADE_MEDIDA (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES "
            "('UN', 'UNIDADE');"
            "INSERT INTO KORVA_FIS.TIPO_ITEM_EFD (ID_TIPO_ITEM_EFD, CODIGO_TIPO_EFD, DESCRICAO) "
            "VALUES (8, '07', 'USO E CONSUMO');"
            "INSERT INTO KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL (ID_MOTIVO_BLOQUEIO_MATERIAL, "
            "DESCRICAO, ATIVO, TIPO) VALUES (1, 'BLOQUEIO', 1, 'B'), (2, 'LIBERACAO', 1, 'D');"
            "INSERT INTO KORVA_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (1, 'FAMILIA');"
            "WITH RECURSIVE g(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM g WHERE n < 20) "
            "INSERT INTO KORVA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO) "
            "SELECT 1, n, 'GRUPO ' || n, 1 FROM g;"
            "INSERT INTO KORVA_MAT.GRUPO_USUARIO (CODIGO_FAMILIA, CODIGO_GRUPO, USUARIO, "
            "MANUTENCAO) SELECT CODIGO_FAMILIA, CODIGO_GRUPO, 'KORVA', 1 FROM KORVA_MAT.GRUPO;"
            "INSERT INTO KORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) VALUES (1, "
            "'FORNECEDOR');"
            "INSERT INTO KORVA_MAT.GRUPO_FORNECEDOR (CODIGO_FAMILIA, CODIGO_GRUPO, "
            "CODIGO_FORNECEDOR) SELECT CODIGO_FAMILIA, CODIGO_GRUPO, 1 FROM KORVA_MAT.GRUPO;") +
        bench::numbers(kRows) +
        QStringLiteral(
            "INSERT INTO KORVA_MAT.MATERIAL (CODIGO_MATERIAL, TIPO_MATERIAL, NOME, "
            "CODIGO_FAMILIA, CODIGO_GRUPO, SITUACAO, CODIGO_UNIDADE_MEDIDA, "
            "CODIGO_ALMOXARIFADO, ID_TIPO_ITEM_EFD, PESO_LIQUIDO, PESO_BRUTO) "
            "SELECT n, 'M', CASE WHEN n <= ") +
        QString::number(kEstacoes) +
        QStringLiteral(
            " THEN 'ESTACAO ' || n ELSE 'MATERIAL ' || ((n * 7919) % 100003) END, 1, "
            "1 + n % 20, 'D', 'UN', 1, 8, 1, 1 FROM r;"
            "INSERT INTO KORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, "
            "UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT) SELECT "
            "CODIGO_MATERIAL, 'UN', 1, 1 FROM KORVA_MAT.MATERIAL;"
            "INSERT INTO KORVA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, "
            "CODIGO_UNIDADE_MEDIDA) SELECT 1, CODIGO_MATERIAL, 'UN' FROM KORVA_MAT.MATERIAL;");
    if (servidor) return s + QStringLiteral("ANALYZE;");
    for (const char* esquema : {"KORVA_MAT.", "KORVA_FIS.", "KORVA."})
        s.replace(QLatin1String(esquema),
                  QString::fromLatin1(esquema).chopped(1) + QStringLiteral("__"));
    return s;
}

// The throwaway cluster of this run, stopped when the run ends, also on failure.
class Cluster {
public:
    Cluster() {
        if (!estado_.isValid() ||
            QProcess::execute(QStringLiteral("sh"),
                              {QStringLiteral(KORVA_SERVER_CLUSTER), QStringLiteral("start"),
                               estado_.path(), QStringLiteral(KORVA_DB_TOOL)}) != 0)
            throw db::DatabaseError(QStringLiteral("the benchmark's server did not start"));
        iniciado_ = true;
    }
    ~Cluster() {
        if (iniciado_)
            QProcess::execute(QStringLiteral("sh"), {QStringLiteral(KORVA_SERVER_CLUSTER),
                                                     QStringLiteral("stop"), estado_.path()});
    }
    Cluster(const Cluster&) = delete;
    Cluster& operator=(const Cluster&) = delete;

    // A database copied from the template with the module's schema; its address as the
    // module's user.
    QString novoBanco(const QString& nome) const {
        database::ServerLink admin(
            endereco(QStringLiteral("postgres"), QStringLiteral("postgres@")), QString());
        admin.command(QStringLiteral("CREATE DATABASE %1 TEMPLATE korva_modelo OWNER korva")
                          .arg(nome)
                          .toUtf8()
                          .constData());
        return endereco(nome, QString());
    }

private:
    QString endereco(const QString& banco, const QString& login) const {
        QFile porta(estado_.filePath(QStringLiteral("port")));
        if (!porta.open(QIODevice::ReadOnly)) throw db::DatabaseError(QStringLiteral("no port"));
        return QStringLiteral("postgresql://") + login +
               QStringLiteral("127.0.0.1:%1/%2?passfile=%3")
                   .arg(QString::fromUtf8(porta.readAll().trimmed()), banco,
                        estado_.filePath(QStringLiteral("pgpass")));
    }

    QTemporaryDir estado_;
    bool iniciado_ = false;
};

// One engine: its session, the recorder the module works through, and what the window's
// opening sent.
struct Motor {
    QString banco;  // the file path or the server's address
    std::unique_ptr<db::Connection> sessao;
    std::unique_ptr<Gravador> gravador;
    std::vector<Gravador::Passo> abertura;
};

std::unique_ptr<bench::Modulo> modulo;
Motor embutido, servidor;
Motor* atual = nullptr;

// The module works on `m` from here on.
void usa(Motor& m) {
    if (atual == &m) return;
    modulo->dados->Database1->Attach(m.gravador.get());
    atual = &m;
}

void abre(bench::Lista& lista) {
    lista.FormShow();
    bench::PrimeiraTela(lista.DBGrid1, kScreen);
}

// What the window's opening sends, recorded after a first opening.
void grava(Motor& m) {
    usa(m);
    bench::Lista lista;
    abre(lista);
    m.abertura = bench::Grava(*m.gravador, [&] { abre(lista); });
}

void BM_EngineOpen(benchmark::State& state, Motor* m) {
    for (auto _ : state) bench::Repete(*m->sessao, m->abertura, true, kScreen);
}

void BM_WindowOpen(benchmark::State& state, Motor* m) {
    usa(*m);
    bench::Lista lista;
    for (auto _ : state) abre(lista);
}

// libpq alone running what the server engine sends for the recorded statements, row by row
// as the engine reads them, the first screen of each read as text; the rest is cancelled.
class Libpq {
public:
    // A connection set up as the engine sets up its own (search path, date style), with the
    // company the session works for.
    explicit Libpq(const QString& endereco)
        : link_(endereco, QStringLiteral("KORVA")), conn_(link_.conn()) {
        link_.command("SET korva.empresa = '1'");
    }
    Libpq(const Libpq&) = delete;
    Libpq& operator=(const Libpq&) = delete;

    struct Comando {
        database::ServerStatement st;
        database::ServerParams params;
    };

    void prepara(database::ServerConnection& servidor, const std::vector<Gravador::Passo>& passos) {
        for (const Gravador::Passo& p : passos) {
            if (p.tipo != Gravador::Passo::Tipo::Executa) continue;  // the opening reads only
            for (auto& [st, params] : servidor.serverStatements(p.sql, p.binds))
                comandos_.push_back({std::move(st), std::move(params)});
        }
    }

    void executa() {
        for (const Comando& c : comandos_) {
            valores_.clear();
            tamanhos_.clear();
            for (size_t i = 0; i < c.params.values.size(); ++i) {
                valores_.push_back(c.params.nulls[i] ? nullptr : c.params.values[i].constData());
                tamanhos_.push_back(int(c.params.values[i].size()));
            }
            if (!PQsendQueryParams(conn_, c.st.sql.constData(), int(valores_.size()),
                                   c.params.types.data(), valores_.data(), tamanhos_.data(),
                                   c.params.formats.data(), 0))
                throw db::DatabaseError(QString::fromUtf8(PQerrorMessage(conn_)));
            PQsetSingleRowMode(conn_);
            int linhas = 0;
            while (PGresult* r = PQgetResult(conn_)) {
                if (PQresultStatus(r) == PGRES_SINGLE_TUPLE && linhas < kScreen) {
                    for (int col = 0; col < PQnfields(r); ++col)
                        benchmark::DoNotOptimize(
                            QString::fromUtf8(PQgetvalue(r, 0, col), PQgetlength(r, 0, col)));
                    if (++linhas == kScreen) cancela();
                } else if (PQresultStatus(r) != PGRES_SINGLE_TUPLE &&
                           PQresultStatus(r) != PGRES_TUPLES_OK &&
                           PQresultStatus(r) != PGRES_COMMAND_OK && linhas < kScreen) {
                    const QString erro = QString::fromUtf8(PQresultErrorMessage(r));
                    PQclear(r);
                    while (PGresult* resto = PQgetResult(conn_)) PQclear(resto);
                    throw db::DatabaseError(erro);
                }
                PQclear(r);
            }
        }
    }

    size_t comandos() const { return comandos_.size(); }

private:
    void cancela() {
        if (PGcancel* cancel = PQgetCancel(conn_)) {
            char erro[256];
            PQcancel(cancel, erro, sizeof erro);
            PQfreeCancel(cancel);
        }
    }

    database::ServerLink link_;
    PGconn* conn_;
    std::vector<Comando> comandos_;
    std::vector<const char*> valores_;
    std::vector<int> tamanhos_;
};

std::unique_ptr<Libpq> libpq;

void BM_LibpqOpen(benchmark::State& state) {
    for (auto _ : state) libpq->executa();
}

// --- eight workstations

// One workstation, in a process of its own: the main window finds its material, the record
// opens on it, and on "vai" it saves `gravacoes` times, each save followed by a
// blocking-history row (a block, then a release, in turn), as the main window writes it.
int estacao(int argc, char** argv) {
    const QString banco = QString::fromLocal8Bit(argv[2]);
    const int n = std::atoi(argv[3]);
    const int gravacoes = std::atoi(argv[4]);
    bench::Programa programa(argc, argv);
    try {
        auto sessao = database::openSession(banco, QStringLiteral("KORVA"));
        bench::Modulo modulo(*sessao, 1);
        ui::ScriptedModals avisos;
        QStringList erros;
        ui::SetExceptionHandler(
            [&](QObject*, std::exception_ptr e) { erros << ui::ExceptionMessage(e); });
        bench::Lista lista;
        lista.FormShow();
        lista.Word_Search->setText(QStringLiteral("ESTACAO %1").arg(n));
        lista.B_PesquisaClick();
        const auto registro = bench::AbreRegistro(lista, n, true);
        db::Query* q = lista.Q_Material;
        std::printf("pronto\n");
        std::fflush(stdout);
        std::string vai;
        std::getline(std::cin, vai);
        for (int k = 0; k < gravacoes; ++k) {
            if (q->State() == db::DataSetState::Browse) q->Edit();
            q->FieldByName(QStringLiteral("NOME"))
                ->SetAsString(QStringLiteral("ESTACAO %1 GRAVACAO %2").arg(n).arg(k));
            registro->Grava();
            lista.Q_Bloquear->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsInteger(n);
            lista.Q_Bloquear->ParamByName(QStringLiteral("ID_MOTIVO_BLOQUEIO_MATERIAL"))
                .SetAsInteger(k % 2 ? 2 : 1);
            lista.Q_Bloquear->Database()->InOwnTransaction([&] { lista.Q_Bloquear->ExecSQL(); });
        }
        erros << avisos.Messages();
        ui::SetExceptionHandler({});
        if (!erros.isEmpty()) throw db::DatabaseError(erros.join(QLatin1Char('|')));
        std::printf("feito\n");
    } catch (const std::exception& e) {
        std::printf("erro %s\n", QString::fromUtf8(e.what()).simplified().toUtf8().constData());
    }
    std::fflush(stdout);
    return 0;
}

QString linha(QProcess& p) {
    while (!p.canReadLine())
        if (!p.waitForReadyRead(300000)) return QStringLiteral("erro: no answer");
    return QString::fromUtf8(p.readLine()).trimmed();
}

struct Resultado {
    double porSegundo = 0;
    QStringList erros;
};

// Eight workstations on `banco`, started together; saves per second from "vai" to the last
// one done.
Resultado estacoes(const QString& banco) {
    Resultado r;
    std::vector<std::unique_ptr<QProcess>> processos;
    for (int n = 1; n <= kEstacoes; ++n) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--estacao"), banco, QString::number(n), QString::number(kGravacoes)});
        processos.push_back(std::move(p));
    }
    for (auto& p : processos)
        if (const QString l = linha(*p); l != QLatin1String("pronto")) r.erros << l;
    QElapsedTimer relogio;
    relogio.start();
    for (auto& p : processos) p->write("vai\n");
    for (auto& p : processos)
        if (const QString l = linha(*p); l != QLatin1String("feito")) r.erros << l;
    const double segundos = relogio.nsecsElapsed() / 1e9;
    for (auto& p : processos) p->waitForFinished();
    r.porSegundo = kEstacoes * kGravacoes / segundos;
    return r;
}

// Every row of the saves, read afterwards on a session of its own.
QStringList confere(const QString& banco) {
    QStringList faltas;
    auto sessao = database::openSession(banco, QStringLiteral("KORVA"));
    const auto valor = [&](const QString& sql, int n) {
        auto c = sessao->execute(sql, {{QStringLiteral("N"), n, db::FieldKind::Integer}});
        QVector<QVariant> row;
        return c->next(row) ? row.value(0) : QVariant();
    };
    for (int n = 1; n <= kEstacoes; ++n) {
        const QString nome = valor(QStringLiteral("SELECT NOME FROM KORVA_MAT.MATERIAL WHERE "
                                                  "CODIGO_MATERIAL = :N"),
                                   n)
                                 .toString();
        if (nome != QStringLiteral("ESTACAO %1 GRAVACAO %2").arg(n).arg(kGravacoes - 1))
            faltas << QStringLiteral("material %1 named '%2'").arg(n).arg(nome);
        const int historico = valor(QStringLiteral("SELECT COUNT(*) FROM "
                                                   "KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL WHERE "
                                                   "CODIGO_MATERIAL = :N"),
                                    n)
                                  .toInt();
        if (historico != kGravacoes)
            faltas << QStringLiteral("material %1: %2 history rows").arg(n).arg(historico);
        const QString situacao = valor(QStringLiteral("SELECT SITUACAO FROM KORVA_MAT.MATERIAL "
                                                      "WHERE CODIGO_MATERIAL = :N"),
                                       n)
                                     .toString();
        if (situacao != QLatin1String("D"))
            faltas << QStringLiteral("material %1 in situation '%2'").arg(n).arg(situacao);
        const int fornecedores = valor(QStringLiteral("SELECT COUNT(*) FROM "
                                                      "KORVA_MAT.MATERIAL_FORNECEDOR WHERE "
                                                      "CODIGO_MATERIAL = :N"),
                                       n)
                                     .toInt();
        if (fornecedores != 1)
            faltas << QStringLiteral("material %1: %2 suppliers").arg(n).arg(fornecedores);
    }
    return faltas;
}

}  // namespace

BENCHMARK_CAPTURE(BM_EngineOpen, Embedded, &embutido)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowOpen, Embedded, &embutido)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibpqOpen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EngineOpen, Server, &servidor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WindowOpen, Server, &servidor)->Unit(benchmark::kMillisecond);

int corre() {
    QTemporaryDir pasta;
    Cluster cluster;
    QElapsedTimer relogio;
    relogio.start();
    embutido.banco = pasta.filePath(QStringLiteral("bench.db"));
    {
        auto criacao =
            database::EmbeddedConnection::open(embutido.banco, QStringLiteral("KORVA"),
                                               database::EmbeddedConnection::Mode::CreateOrUpgrade);
        criacao->executeNative(dados(false));
    }
    const double segundosEmbutido = relogio.restart() / 1000.0;
    servidor.banco = cluster.novoBanco(QStringLiteral("korva_bench"));
    auto conexaoServidor =
        database::ServerConnection::open(servidor.banco, QStringLiteral("KORVA"));
    conexaoServidor->executeNative(dados(true));
    const double segundosServidor = relogio.elapsed() / 1000.0;
    std::printf("%d materials built in %.1f s on the embedded engine, %.1f s on the server\n",
                kRows, segundosEmbutido, segundosServidor);
    embutido.sessao = database::openSession(embutido.banco, QStringLiteral("KORVA"));
    servidor.sessao = std::move(conexaoServidor);
    for (Motor* m : {&embutido, &servidor}) {
        m->gravador = std::make_unique<Gravador>(*m->sessao);
        m->sessao->execute(QStringLiteral("BEGIN korva.pkg_korva.set_empresa(1); END;"));
    }
    modulo = std::make_unique<bench::Modulo>(*embutido.gravador);
    atual = &embutido;
    grava(embutido);
    grava(servidor);
    libpq = std::make_unique<Libpq>(servidor.banco);
    libpq->prepara(static_cast<database::ServerConnection&>(*servidor.sessao), servidor.abertura);

    bench::TimesCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    modulo.reset();

    const Resultado rEmbutido = estacoes(embutido.banco);
    const Resultado rServidor = estacoes(servidor.banco);
    const QStringList fEmbutido = rEmbutido.erros + confere(embutido.banco);
    const QStringList fServidor = rServidor.erros + confere(servidor.banco);

    std::printf("\nstatements of the window's opening: %zu embedded, %zu server (%zu for libpq)\n",
                embutido.abertura.size(), servidor.abertura.size(), libpq->comandos());
    std::printf("%-58s %10s %10s\n", "", "embedded", "server");
    std::printf("%-58s %10.2f %10.2f\n", "opening, window / engine (wall; goal <= 1.5)",
                reporter.ratio("BM_WindowOpen/Embedded", "BM_EngineOpen/Embedded"),
                reporter.ratio("BM_WindowOpen/Server", "BM_EngineOpen/Server"));
    std::printf("%-58s %10s %10.2f\n", "opening, window / libpq alone (wall; goal <= 1.5)", "",
                reporter.ratio("BM_WindowOpen/Server", "BM_LibpqOpen"));
    std::printf("%-58s %10s %10.2f\n", "opening, server engine / libpq alone (wall)", "",
                reporter.ratio("BM_EngineOpen/Server", "BM_LibpqOpen"));
    std::printf("%-58s %10.2f %10.2f\n", "opening, window / engine (this process's CPU)",
                reporter.cpuRatio("BM_WindowOpen/Embedded", "BM_EngineOpen/Embedded"),
                reporter.cpuRatio("BM_WindowOpen/Server", "BM_EngineOpen/Server"));
    std::printf("%-58s %10s %10.2f\n", "opening, window / libpq alone (this process's CPU)", "",
                reporter.cpuRatio("BM_WindowOpen/Server", "BM_LibpqOpen"));
    std::printf("%-58s %10.0f %10.0f\n",
                QStringLiteral("saves per second, %1 workstations at once")
                    .arg(kEstacoes)
                    .toUtf8()
                    .constData(),
                rEmbutido.porSegundo, rServidor.porSegundo);
    std::printf(
        "%-58s %10s %10s\n",
        QStringLiteral("every row there after %1 saves each").arg(kGravacoes).toUtf8().constData(),
        fEmbutido.isEmpty() ? "yes" : "NO", fServidor.isEmpty() ? "yes" : "NO");
    for (const QString& f : fEmbutido) std::printf("embedded: %s\n", f.toUtf8().constData());
    for (const QString& f : fServidor) std::printf("server: %s\n", f.toUtf8().constData());
    libpq.reset();
    embutido.sessao.reset();
    servidor.sessao.reset();
    benchmark::Shutdown();
    return fEmbutido.isEmpty() && fServidor.isEmpty() ? 0 : 1;
}

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--estacao") return estacao(argc, argv);
    bench::Programa programa(argc, argv);
    // caught here, so that the cluster stops on the way out
    try {
        return corre();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
