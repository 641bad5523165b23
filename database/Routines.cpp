#include "database/Routines.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <string>

#include "database/EmbeddedConnection.h"
#include "db/Errors.h"
#include "database/SessionState.h"
#include "database/SqlFunction.h"

namespace database {
namespace {

SessionState* stateOf(sqlite3_context* ctx) {
    return static_cast<SessionState*>(sqlite3_user_data(ctx));
}

QString textArg(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* ctx, const QString& text) {
    if (text.isEmpty()) return sqlite3_result_null(ctx);
    const QByteArray b = text.toUtf8();
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

void resultError(sqlite3_context* ctx, const QString& message) {
    const QByteArray b = message.toUtf8();
    sqlite3_result_error(ctx, b.constData(), int(b.size()));
}

// A whole-number argument as a PL/SQL NUMBER parameter takes it. False with the error
// set when the value is not a number; NULL is reported through `isNull`.
bool integerArg(sqlite3_context* ctx, sqlite3_value* v, qint64& out, bool& isNull) {
    isNull = false;
    switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            isNull = true;
            return true;
        case SQLITE_INTEGER:
            out = sqlite3_value_int64(v);
            return true;
        case SQLITE_FLOAT:
            out = qint64(std::trunc(sqlite3_value_double(v)));
            return true;
        default: {
            const QString t = textArg(v).trimmed();
            if (t.isEmpty()) {
                isNull = true;
                return true;
            }
            bool ok = false;
            const double d = t.toDouble(&ok);
            if (ok && std::isfinite(d)) {
                out = qint64(std::trunc(d));
                return true;
            }
            resultError(ctx, QStringLiteral("ORA-06502: PL/SQL: numeric or value error"));
            return false;
        }
    }
}

// One statement of a routine, finalized on every path.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &st_, nullptr);
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const QString& text) {
        const QByteArray b = text.toUtf8();
        if (rc_ == SQLITE_OK)
            rc_ = sqlite3_bind_text(st_, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, qint64 value) {
        if (rc_ == SQLITE_OK) rc_ = sqlite3_bind_int64(st_, index, value);
    }
    void bind(int index, sqlite3_value* value) {
        if (rc_ == SQLITE_OK) rc_ = sqlite3_bind_value(st_, index, value);
    }
    // True with a row; false at the end or on failure (see failed()).
    bool step() {
        if (rc_ != SQLITE_OK && rc_ != SQLITE_ROW) return false;
        rc_ = sqlite3_step(st_);
        return rc_ == SQLITE_ROW;
    }
    bool failed() const { return rc_ != SQLITE_OK && rc_ != SQLITE_ROW && rc_ != SQLITE_DONE; }
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(db_)); }
    sqlite3_stmt* get() const { return st_; }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    int rc_ = SQLITE_OK;
};

void reportFailure(sqlite3_context* ctx, const Statement& st, const QString& what) {
    resultError(ctx, QStringLiteral("ORA-20001: Não foi possível %1 (%2).").arg(what, st.error()));
}

// ---------------------------------------------------------------------------------------
// KORVA.PKG_KORVA

void setEmpresa(sqlite3_context* ctx, int, sqlite3_value** argv) {
    qint64 company = 0;
    bool null = false;
    if (!integerArg(ctx, argv[0], company, null)) return;
    if (null) return resultError(ctx, QStringLiteral("ORA-20001: Empresa não informada."));
    stateOf(ctx)->company = company;
    sqlite3_result_null(ctx);
}

void getEmpresa(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_int64(ctx, stateOf(ctx)->company);
}

void setPrograma(sqlite3_context* ctx, int, sqlite3_value** argv) {
    qint64 program = 0;
    bool null = false;
    if (!integerArg(ctx, argv[0], program, null)) return;
    stateOf(ctx)->program = null ? 0 : int(program);
    sqlite3_result_null(ctx);
}

void getPrograma(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_int64(ctx, stateOf(ctx)->program);
}

void setNlsParameters(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_null(ctx);
}

// The running program's row wins over the user's general row (PROGRAMA 0).
void restriction(sqlite3_context* ctx, int column) {
    const SessionState* state = stateOf(ctx);
    Statement st(sqlite3_context_db_handle(ctx),
                 "SELECT NO_INSERT, NO_UPDATE, NO_DELETE FROM KORVA__RESTRICAO_PROGRAMA"
                 " WHERE upper(USUARIO) = ?1 AND PROGRAMA IN (?2, 0)"
                 " ORDER BY PROGRAMA = ?2 DESC LIMIT 1");
    st.bind(1, state->user.toUpper());
    st.bind(2, qint64(state->program));
    if (st.step()) return sqlite3_result_value(ctx, sqlite3_column_value(st.get(), column));
    if (st.failed()) return reportFailure(ctx, st, QStringLiteral("ler as restrições do usuário"));
    sqlite3_result_null(ctx);
}

void getNoInsert(sqlite3_context* ctx, int, sqlite3_value**) {
    restriction(ctx, 0);
}
void getNoUpdate(sqlite3_context* ctx, int, sqlite3_value**) {
    restriction(ctx, 1);
}
void getNoDelete(sqlite3_context* ctx, int, sqlite3_value**) {
    restriction(ctx, 2);
}

// ---------------------------------------------------------------------------------------
// KORVA.PKG_ERRO.MENSAGEM_ERRO

// "KORVA_MAT"."MATERIAL"."DESCRICAO", KORVA_MAT__MATERIAL.DESCRICAO -> DESCRICAO
QString columnName(QString name) {
    name.remove(QLatin1Char('"'));
    name.remove(QLatin1Char('('));
    name.remove(QLatin1Char(')'));
    return name.trimmed().section(QLatin1Char('.'), -1).trimmed();
}

// Columns of a unique key when the text names columns (table.column, with the table in
// either naming), empty when it names a constraint (Oracle's SCHEMA.CONSTRAINT).
QStringList uniqueColumns(const QString& detail) {
    QStringList columns;
    for (const QString& part : detail.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString p = part.trimmed();
        const QStringList names = p.split(QLatin1Char('.'));
        const bool isColumn =
            names.size() >= 3 || (names.size() == 2 && names[0].contains(QLatin1String("__")));
        if (!isColumn) return {};
        columns << columnName(p);
    }
    return columns;
}

QString uniqueMessage(const QString& detail) {
    const QStringList columns = uniqueColumns(detail);
    if (columns.size() == 1)
        return QStringLiteral("Registro já cadastrado! O campo %1 não pode se repetir.")
            .arg(columns[0]);
    if (columns.size() > 1)
        return QStringLiteral(
                   "Registro já cadastrado! A combinação dos campos %1 não pode se repetir.")
            .arg(columns.join(QLatin1String(", ")));
    return QStringLiteral("Registro já cadastrado! Verifique os campos que não podem se repetir.");
}

QString requiredMessage(const QString& column) {
    return QStringLiteral("O campo %1 deve ser informado.").arg(columnName(column));
}

QString tooLargeMessage(const QString& column, const QString& maximum) {
    if (maximum.isEmpty())
        return QStringLiteral("Valor muito grande para o campo %1.").arg(columnName(column));
    return QStringLiteral("Valor muito grande para o campo %1 (tamanho máximo %2).")
        .arg(columnName(column), maximum);
}

QString checkMessage(const QString& constraint) {
    const QString name = columnName(constraint);
    if (name.startsWith(QLatin1String("TAMANHO_"), Qt::CaseInsensitive))
        return tooLargeMessage(name.mid(8), QString());
    return QStringLiteral("Valor não permitido: a regra %1 não foi atendida.").arg(name);
}

QString friendlyMessage(const QString& raw) {
    using RE = QRegularExpression;
    static const RE application(QStringLiteral("ORA-20\\d{3}:\\s*"));
    static const RE nextError(QStringLiteral("\\s*ORA-\\d{5}"));
    static const RE unique(QStringLiteral("ORA-00001: unique constraint \\((.*?)\\) violated"));
    static const RE uniqueRaw(
        QStringLiteral("UNIQUE constraint failed: ([\\w$#.\"]+(?:, [\\w$#.\"]+)*)"));
    static const RE parent(QStringLiteral("ORA-02291\\b"));
    static const RE child(QStringLiteral("ORA-02292\\b"));
    static const RE foreignRaw(QStringLiteral("FOREIGN KEY constraint failed"));
    static const RE tooLarge(
        QStringLiteral("ORA-12899: value too large for column (\\S+)(?:\\s*\\(actual: \\d+, "
                       "maximum: (\\d+)\\))?"));
    static const RE insertNull(QStringLiteral("ORA-01400: cannot insert NULL into \\((.*?)\\)"));
    static const RE updateNull(QStringLiteral("ORA-01407: cannot update \\((.*?)\\) to NULL"));
    static const RE notNullRaw(QStringLiteral("NOT NULL constraint failed: (\\S+)"));
    static const RE check(QStringLiteral("ORA-02290: check constraint \\((.*?)\\) violated"));
    static const RE checkRaw(QStringLiteral("CHECK constraint failed: (\\S+)"));
    static const RE precision(QStringLiteral("ORA-01438\\b"));
    static const RE number(QStringLiteral("ORA-01722\\b"));
    static const RE date(QStringLiteral("ORA-018(?:30|39|41|43|47|58|61)\\b"));
    static const RE locked(
        QStringLiteral("ORA-00054\\b|database is locked|database table is locked"));

    QRegularExpressionMatch m;
    if ((m = application.match(raw)).hasMatch()) {
        // Only the routine's own text, without the error stack Oracle appends.
        QString text = raw.mid(m.capturedEnd());
        const auto next = nextError.match(text);
        if (next.hasMatch()) text.truncate(next.capturedStart());
        text = text.trimmed();
        return text.isEmpty() ? raw : text;
    }
    if ((m = unique.match(raw)).hasMatch()) return uniqueMessage(m.captured(1));
    if ((m = uniqueRaw.match(raw)).hasMatch()) return uniqueMessage(m.captured(1));
    if (parent.match(raw).hasMatch())
        return QStringLiteral(
            "Registro relacionado não encontrado! Verifique os códigos informados.");
    if (child.match(raw).hasMatch())
        return QStringLiteral(
            "Este registro não pode ser excluído, pois possui registros dependentes.");
    if (foreignRaw.match(raw).hasMatch())
        return QStringLiteral(
            "Registro relacionado não encontrado, ou o registro possui registros dependentes. "
            "Verifique os códigos informados.");
    if ((m = tooLarge.match(raw)).hasMatch()) return tooLargeMessage(m.captured(1), m.captured(2));
    if ((m = insertNull.match(raw)).hasMatch()) return requiredMessage(m.captured(1));
    if ((m = updateNull.match(raw)).hasMatch()) return requiredMessage(m.captured(1));
    if ((m = notNullRaw.match(raw)).hasMatch()) return requiredMessage(m.captured(1));
    if ((m = check.match(raw)).hasMatch()) return checkMessage(m.captured(1));
    if ((m = checkRaw.match(raw)).hasMatch()) return checkMessage(m.captured(1));
    if (precision.match(raw).hasMatch())
        return QStringLiteral("Valor numérico maior que o permitido para o campo.");
    if (number.match(raw).hasMatch()) return QStringLiteral("Número inválido.");
    if (date.match(raw).hasMatch())
        return QStringLiteral("Data inválida! Informe a data no formato DD/MM/AAAA.");
    if (locked.match(raw).hasMatch())
        return QStringLiteral(
            "O registro está sendo alterado por outro usuário. Tente novamente em instantes.");
    return raw;
}

void mensagemErro(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    resultText(ctx, friendlyMessage(textArg(argv[0])));
}

// ---------------------------------------------------------------------------------------
// KORVA functions

void soNumero(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int n = sqlite3_value_bytes(argv[0]);
    std::string digits;
    for (int i = 0; i < n; ++i)
        if (p[i] >= '0' && p[i] <= '9') digits.push_back(p[i]);
    if (digits.empty()) return sqlite3_result_null(ctx);
    sqlite3_result_text(ctx, digits.data(), int(digits.size()), SQLITE_TRANSIENT);
}

void permissaoEmpresa(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_int(ctx, 0);
    Statement st(sqlite3_context_db_handle(ctx),
                 "SELECT 1 FROM KORVA__EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = ?1 LIMIT 1");
    st.bind(1, argv[0]);
    const bool allowed = st.step();
    if (st.failed()) return reportFailure(ctx, st, QStringLiteral("ler as empresas permitidas"));
    sqlite3_result_int(ctx, allowed ? 1 : 0);
}

// Sub-accounts: same company, classification below this one's ("1.01" has "1.01.001").
// The range on the classification uses the (company, classification) index.
void possuiFilhos(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_int(ctx, 0);
    Statement st(sqlite3_context_db_handle(ctx),
                 "SELECT count(*) FROM KORVA_FIS__CONTA_CONTABIL P, KORVA_FIS__CONTA_CONTABIL F"
                 " WHERE P.CODIGO_CONTA_CONTABIL = ?1"
                 "   AND F.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
                 "   AND F.CLASSIFICACAO >= P.CLASSIFICACAO || '.'"
                 "   AND F.CLASSIFICACAO < P.CLASSIFICACAO || '/'");
    st.bind(1, argv[0]);
    if (st.step()) return sqlite3_result_int64(ctx, sqlite3_column_int64(st.get(), 0));
    if (st.failed()) return reportFailure(ctx, st, QStringLiteral("ler o plano de contas"));
    sqlite3_result_int(ctx, 0);
}

// ---------------------------------------------------------------------------------------
// KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL

// The postings the online accounting integration refused for this session's user become
// the rows the error form lists.
void gravaInconsistencia(sqlite3_context* ctx, int, sqlite3_value**) {
    Statement st(sqlite3_context_db_handle(ctx),
                 "INSERT INTO KORVA_FIS__INCONSISTENCIA_CONTABILIZACAO"
                 " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
                 " SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO"
                 "   FROM KORVA_FIS__INCONSISTENCIA_CONTABIL_PENDENTE"
                 "  WHERE upper(USUARIO) = ?1 ORDER BY ID_INCONSISTENCIA");
    st.bind(1, stateOf(ctx)->user.toUpper());
    st.step();
    if (st.failed())
        return reportFailure(ctx, st, QStringLiteral("gravar as inconsistências contábeis"));
    sqlite3_result_null(ctx);
}

// The pending postings are written on their own, whatever the caller's transaction does.
void zeraInconsistencia(sqlite3_context* ctx, int, sqlite3_value**) {
    SessionState* state = stateOf(ctx);
    state->session->executeAutonomous(
        QStringLiteral("DELETE KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE WHERE upper(USUARIO) = :USUARIO"),
        {{QStringLiteral("USUARIO"), state->user.toUpper()}});
    sqlite3_result_null(ctx);
}

struct Routine {
    const char* name;
    int nArg;
    int flags;  // beyond SQLITE_UTF8
    Fn fn;
};

// Routines that only read are innocuous (usable from views); the SET ones change the
// session and are neither innocuous nor deterministic.
constexpr int kReads = SQLITE_INNOCUOUS;
constexpr int kPure = SQLITE_INNOCUOUS | SQLITE_DETERMINISTIC;

constexpr Routine kRoutines[] = {
    {"KORVA__PKG_KORVA__SET_EMPRESA", 1, 0, &guarded<setEmpresa>},
    {"KORVA__PKG_KORVA__GET_EMPRESA", 0, kReads, &guarded<getEmpresa>},
    {"KORVA__PKG_KORVA__SET_PROGRAMA", 1, 0, &guarded<setPrograma>},
    {"KORVA__PKG_KORVA__GET_PROGRAMA", 0, kReads, &guarded<getPrograma>},
    {"KORVA__SET_NLS_PARAMETERS", -1, 0, &guarded<setNlsParameters>},
    {"KORVA__PKG_KORVA__GET_NO_INSERT", 0, kReads, &guarded<getNoInsert>},
    {"KORVA__PKG_KORVA__GET_NO_UPDATE", 0, kReads, &guarded<getNoUpdate>},
    {"KORVA__PKG_KORVA__GET_NO_DELETE", 0, kReads, &guarded<getNoDelete>},
    {"KORVA__PKG_ERRO__MENSAGEM_ERRO", 1, kPure, &guarded<mensagemErro>},
    {"KORVA__SO_NUMERO", 1, kPure, &guarded<soNumero>},
    {"KORVA__PERMISSAO_EMPRESA", 1, kReads, &guarded<permissaoEmpresa>},
    {"KORVA_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS", 1, kReads, &guarded<possuiFilhos>},
    {"KORVA_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA", 0, 0,
     &guarded<gravaInconsistencia>},
    {"KORVA_FIS__PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA", 0, 0,
     &guarded<zeraInconsistencia>},
};

}  // namespace

void registerRoutines(sqlite3* db, SessionState* state) {
    for (const Routine& r : kRoutines) {
        const int rc = sqlite3_create_function_v2(db, r.name, r.nArg, SQLITE_UTF8 | r.flags, state,
                                                  r.fn, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw db::DatabaseError(
                QStringLiteral("Não foi possível registrar a rotina %1: %2")
                    .arg(QLatin1String(r.name), QString::fromUtf8(sqlite3_errstr(rc))),
                rc);
    }
}

bool isRoutine(const QString& physicalName) {
    for (const Routine& r : kRoutines)
        if (physicalName.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace database
