#pragma once

// What the screens' benchmarks share: the start of their program, the module's session over
// the engine's, the material list and record with the steps they run, and the session a
// screen works on, where every statement passes on to the engine's session and is kept while
// asked, so the engine can then run the very same statements.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

#include "database/Engines.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/Errors.h"
#include "materials/Material.h"
#include "materials/Material_Detalhe.h"
#include "products/Material_Detalhe_Produto.h"
#include "session/DataModule_Library.h"
#include "ui/DBGrid.h"

namespace bench {

namespace detail {
// Screens are drawn off screen; this must hold before the application is made.
struct ForaDaTela {
    ForaDaTela() { qputenv("QT_QPA_PLATFORM", "offscreen"); }
};
}  // namespace detail

// The start of a screen benchmark's main: the application, sessions opened by their
// parameters as the module opens them, and the benchmark's own arguments read.
class Programa : detail::ForaDaTela, public QApplication {
public:
    Programa(int& argc, char** argv) : QApplication(argc, argv) {
        database::installConnectionFactory();
        benchmark::Initialize(&argc, argv);
    }
};

// The module on a session, as a host hands it over: the data module with `Database1`
// attached to `sessao`, working for company `empresa` when one is given.
struct Modulo {
    std::unique_ptr<TDataModule_Library> dados = std::make_unique<TDataModule_Library>();
    explicit Modulo(db::Connection& sessao, int empresa = 0) {
        DataModule_Library = dados.get();
        dados->Database1->Attach(&sessao);
        if (empresa != 0)
            sessao.execute(
                QStringLiteral("BEGIN korva.pkg_korva.set_empresa(%1); END;").arg(empresa));
    }
    ~Modulo() {
        dados->Database1->Detach();
        DataModule_Library = nullptr;
    }
    Modulo(const Modulo&) = delete;
    Modulo& operator=(const Modulo&) = delete;
};

// The main window, the material record and the product record with the steps the
// benchmarks run without drawing them.
struct Lista : TF_Material {
    using TF_Material::FormShow;
};

struct Registro : TF_Material_Detalhe {
    using TF_Material_Detalhe::FormShow;
    explicit Registro(TF_Material* lista) : TF_Material_Detalhe(lista) {}
};

struct Produto : TF_Material_Detalhe_Produto {
    using TF_Material_Detalhe_Produto::FormShow;
    explicit Produto(TRegistroMaterial& material) : TF_Material_Detalhe_Produto(material) {}
};

// A listed material's record over the shown main window, its row changed first when `edita`.
inline std::unique_ptr<Registro> AbreRegistro(Lista& lista, qint64 material, bool edita) {
    if (!lista.Q_Material->Locate(QStringLiteral("CODIGO_MATERIAL"), material))
        throw db::DatabaseError(QStringLiteral("material %1 not listed").arg(material));
    auto registro = std::make_unique<Registro>(&lista);
    registro->MainTable = lista.Q_Material;
    if (edita) lista.Q_Material->Edit();
    registro->FormShow();
    return registro;
}

// The record's product "1" in the product record.
inline std::unique_ptr<Produto> AbreProduto(Registro& registro) {
    auto produto = std::make_unique<Produto>(registro);
    produto->MainTable = registro.Q_Produto;
    registro.Q_Produto->Locate(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("1"));
    return produto;
}

// What a grid shows of its first screen: the shown columns of its first `linhas` rows.
inline void PrimeiraTela(TDBGrid* grid, int linhas) {
    QAbstractItemModel* m = grid->model();
    while (m->rowCount() < linhas && m->canFetchMore({})) m->fetchMore({});
    for (int r = 0; r < linhas && r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (!grid->isColumnHidden(c)) benchmark::DoNotOptimize(m->data(m->index(r, c)));
}

// The session the module works on, passing every statement on and keeping them while asked.
class Gravador : public db::Connection {
public:
    struct Passo {
        enum class Tipo { Executa, Inicia, Confirma, Desfaz } tipo;
        QString sql;
        db::BindList binds;
    };

    explicit Gravador(db::Connection& sessao) : sessao_(sessao) {}
    bool gravando = false;
    std::vector<Passo> passos;

    std::unique_ptr<db::Cursor> execute(const QString& sql, const db::BindList& binds) override {
        if (gravando) passos.push_back({Passo::Tipo::Executa, sql, binds});
        return sessao_.execute(sql, binds);
    }
    bool inTransaction() const override { return sessao_.inTransaction(); }
    void startTransaction() override {
        if (gravando) passos.push_back({Passo::Tipo::Inicia, {}, {}});
        sessao_.startTransaction();
    }
    void commit() override {
        if (gravando) passos.push_back({Passo::Tipo::Confirma, {}, {}});
        sessao_.commit();
    }
    void rollback() override {
        if (gravando) passos.push_back({Passo::Tipo::Desfaz, {}, {}});
        sessao_.rollback();
    }
    QString userName() const override { return sessao_.userName(); }
    QString databaseName() const override { return sessao_.databaseName(); }
    void* nativeHandle() const override { return sessao_.nativeHandle(); }

private:
    db::Connection& sessao_;
};

// Runs `acao` once keeping what it sends, and gives the statements.
inline std::vector<Gravador::Passo> Grava(Gravador& gravador, const std::function<void()>& acao) {
    gravador.passos.clear();
    gravador.gravando = true;
    acao();
    gravador.gravando = false;
    return std::move(gravador.passos);
}

// The engine running the kept statements on `c`, every row read, or the first `linhas` of
// each (each value as text when `comoTexto`, as a screen shows it).
inline void Repete(db::Connection& c, const std::vector<Gravador::Passo>& passos,
                   bool comoTexto = false, int linhas = -1) {
    QVector<QVariant> row;
    for (const Gravador::Passo& p : passos) {
        switch (p.tipo) {
            case Gravador::Passo::Tipo::Executa: {
                auto cursor = c.execute(p.sql, p.binds);
                for (int n = 0; n != linhas && cursor->next(row); ++n)
                    for (const QVariant& v : row) {
                        if (comoTexto)
                            benchmark::DoNotOptimize(v.toString());
                        else
                            benchmark::DoNotOptimize(v);
                    }
                break;
            }
            case Gravador::Passo::Tipo::Inicia:
                c.startTransaction();
                break;
            case Gravador::Passo::Tipo::Confirma:
                c.commit();
                break;
            case Gravador::Passo::Tipo::Desfaz:
                c.rollback();
                break;
        }
    }
}

}  // namespace bench
