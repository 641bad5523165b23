/*
 * Registers scalar SQLite functions that answer calls to Oracle-style package routines: session
 * setters and getters, error-message translation, digit and bar-code helpers, chart-of-accounts,
 * stock and cost queries, and two procedures that write product and price tables. Every function
 * receives the same SessionState as SQLite user data and reads or changes its company, program and
 * user. Queries go through the Statement wrapper, which keeps the first failing result code so
 * each routine checks once after stepping. Results and ORA-coded errors go back through the
 * sqlite3_context. The kRoutines table drives registration and also the writesTables and isRoutine
 * lookups that callers use by physical name.
 */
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

// The pointer handed to sqlite3_create_function_v2 in registerRoutines; every routine is
// registered with the same SessionState, so they all share one session's company, program and
// user.
SessionState* stateOf(sqlite3_context* ctx) {
    return static_cast<SessionState*>(sqlite3_user_data(ctx));
}

// NULL gives an empty QString, so callers cannot tell NULL from '' through this helper. The byte
// count is passed so the UTF-8 text is read to its full length.
QString textArg(sqlite3_value* v) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

// An empty text becomes SQL NULL, so no routine here ever returns ''. SQLITE_TRANSIENT makes
// SQLite copy the bytes before the local QByteArray is freed.
void resultText(sqlite3_context* ctx, const QString& text) {
    if (text.isEmpty()) return sqlite3_result_null(ctx);
    const QByteArray b = text.toUtf8();
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

// Callers return right after this, because a later sqlite3_result_* call on the same context would
// replace the error.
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
        // Floats and numeric text are truncated toward zero: 2.9 gives 2 and -2.9 gives -2.
        case SQLITE_FLOAT:
            out = qint64(std::trunc(sqlite3_value_double(v)));
            return true;
        // Text and any other type: blank text counts as NULL, like Oracle's empty string. Text
        // that does not parse to a finite double, such as 'abc', sets ORA-06502 and returns false.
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
    // The prepare result starts rc_. When prepare fails, SQLite leaves st_ null, the binds and
    // step below do nothing, and failed() reports it, so callers need only one check after step().
    Statement(sqlite3* db, const char* sql) : db_(db) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &st_, nullptr);
    }
    // sqlite3_finalize accepts a null statement, so a failed prepare needs no special case here.
    ~Statement() { sqlite3_finalize(st_); }
    // Copying is deleted so each prepared statement is finalized exactly once.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Each bind runs only while rc_ is SQLITE_OK. All binds must therefore come before step(),
    // because afterwards rc_ is ROW or DONE. The first failing bind is the code that is kept.
    // Binding an index above the statement's highest ?N fails with SQLITE_RANGE.
    void bind(int index, const QString& text) {
        const QByteArray b = text.toUtf8();
        if (rc_ == SQLITE_OK)
            rc_ = sqlite3_bind_text(st_, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, qint64 value) {
        if (rc_ == SQLITE_OK) rc_ = sqlite3_bind_int64(st_, index, value);
    }
    // The value keeps its SQL storage type, so an argument passes through unconverted.
    void bind(int index, sqlite3_value* value) {
        if (rc_ == SQLITE_OK) rc_ = sqlite3_bind_value(st_, index, value);
    }
    // True with a row; false at the end or on failure (see failed()).
    bool step() {
        // After SQLITE_DONE or any error the statement is not stepped again, so repeated calls
        // keep returning false.
        if (rc_ != SQLITE_OK && rc_ != SQLITE_ROW) return false;
        rc_ = sqlite3_step(st_);
        return rc_ == SQLITE_ROW;
    }
    // SQLITE_DONE is not a failure, because a query with no rows ends that way.
    bool failed() const { return rc_ != SQLITE_OK && rc_ != SQLITE_ROW && rc_ != SQLITE_DONE; }
    // Reads the connection's latest message, so it is only meaningful before anything else runs on
    // the connection.
    QString error() const { return QString::fromUtf8(sqlite3_errmsg(db_)); }
    sqlite3_stmt* get() const { return st_; }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
    // The last result code of prepare, bind or step; it is the only state that step() and failed()
    // use.
    int rc_ = SQLITE_OK;
};

// Produces "ORA-20001: Não foi possível <what> (<SQLite message>)." so every read or write failure
// has the same shape.
void reportFailure(sqlite3_context* ctx, const Statement& st, const QString& what) {
    resultError(ctx, QStringLiteral("ORA-20001: Não foi possível %1 (%2).").arg(what, st.error()));
}

// ---------------------------------------------------------------------------------------
// KORVA.PKG_KORVA

void setEmpresa(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // An unusable argument leaves integerArg's error in place. Unlike setPrograma, a NULL company
    // is refused rather than cleared.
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
    // NULL resets the program to 0, which is the same value restriction treats as the user's
    // general row.
    stateOf(ctx)->program = null ? 0 : int(program);
    sqlite3_result_null(ctx);
}

void getPrograma(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_int64(ctx, stateOf(ctx)->program);
}

// Registered with nArg -1, so it accepts any number of arguments and only returns NULL.
void setNlsParameters(sqlite3_context* ctx, int, sqlite3_value**) {
    sqlite3_result_null(ctx);
}

// The running program's row wins over the user's general row (PROGRAMA 0).
void restriction(sqlite3_context* ctx, int column) {
    // With program 57, rows for 57 and 0 both match. "PROGRAMA = 57" is 1 for the first, so DESC
    // puts it first. Without a row for 57 the general row is taken. With no row at all the result
    // is NULL. When the program is 0 both conditions coincide.
    const SessionState* state = stateOf(ctx);
    Statement st(sqlite3_context_db_handle(ctx),
                 "SELECT NO_INSERT, NO_UPDATE, NO_DELETE FROM KORVA__RESTRICAO_PROGRAMA"
                 " WHERE upper(USUARIO) = ?1 AND PROGRAMA IN (?2, 0)"
                 " ORDER BY PROGRAMA = ?2 DESC LIMIT 1");
    // The user is upper-cased on both sides, so stored case does not matter.
    st.bind(1, state->user.toUpper());
    st.bind(2, qint64(state->program));
    // The column is 0, 1 or 2, chosen by the getters below; the value is returned with its stored
    // type.
    if (st.step()) return sqlite3_result_value(ctx, sqlite3_column_value(st.get(), column));
    if (st.failed()) return reportFailure(ctx, st, QStringLiteral("ler as restrições do usuário"));
    sqlite3_result_null(ctx);
}

// The three getters read the same chosen row: column 0 NO_INSERT, 1 NO_UPDATE, 2 NO_DELETE.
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
    // Quotes and parentheses are dropped and the last dotted part is kept; a name without dots
    // comes back whole, trimmed.
    name.remove(QLatin1Char('"'));
    name.remove(QLatin1Char('('));
    name.remove(QLatin1Char(')'));
    return name.trimmed().section(QLatin1Char('.'), -1).trimmed();
}

// Columns of a unique key when the text names columns (table.column, with the table in
// either naming), empty when it names a constraint (Oracle's SCHEMA.CONSTRAINT).
QStringList uniqueColumns(const QString& detail) {
    QStringList columns;
    // "KORVA_MAT__MATERIAL.DESCRICAO, KORVA_MAT__MATERIAL.CODIGO" gives two parts. Each has two
    // names with "__" in the first, so both count as columns and the result is DESCRICAO and
    // CODIGO.
    for (const QString& part : detail.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString p = part.trimmed();
        const QStringList names = p.split(QLatin1Char('.'));
        const bool isColumn =
            names.size() >= 3 || (names.size() == 2 && names[0].contains(QLatin1String("__")));
        // One part that looks like SCHEMA.CONSTRAINT empties the whole list, so a mixed text gets
        // the generic message.
        if (!isColumn) return {};
        columns << columnName(p);
    }
    return columns;
}

QString uniqueMessage(const QString& detail) {
    const QStringList columns = uniqueColumns(detail);
    // One column gives the single-field text, several the combination text, and none (a constraint
    // name) the generic text.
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
    // Without a maximum, for example a message that carries no "(actual…, maximum…)" part, the
    // size is left out.
    if (maximum.isEmpty())
        return QStringLiteral("Valor muito grande para o campo %1.").arg(columnName(column));
    return QStringLiteral("Valor muito grande para o campo %1 (tamanho máximo %2).")
        .arg(columnName(column), maximum);
}

QString checkMessage(const QString& constraint) {
    const QString name = columnName(constraint);
    // "TAMANHO_" has 8 characters, so "TAMANHO_DESCRICAO" becomes a too-large message for
    // DESCRICAO instead of a rule message.
    if (name.startsWith(QLatin1String("TAMANHO_"), Qt::CaseInsensitive))
        return tooLargeMessage(name.mid(8), QString());
    return QStringLiteral("Valor não permitido: a regra %1 não foi atendida.").arg(name);
}

QString friendlyMessage(const QString& raw) {
    using RE = QRegularExpression;
    // The patterns match Oracle texts (ORA-…) and SQLite's own messages (the *Raw ones). The
    // checks below run in order and the first match wins.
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
    // Application errors are checked first because a routine's own text may mention other ORA
    // codes that must not be reinterpreted.
    if ((m = application.match(raw)).hasMatch()) {
        // Only the routine's own text, without the error stack Oracle appends.
        QString text = raw.mid(m.capturedEnd());
        const auto next = nextError.match(text);
        if (next.hasMatch()) text.truncate(next.capturedStart());
        text = text.trimmed();
        // When nothing is left after the prefix, the original text is returned rather than an
        // empty one.
        return text.isEmpty() ? raw : text;
    }
    if ((m = unique.match(raw)).hasMatch()) return uniqueMessage(m.captured(1));
    // SQLite lists the failing columns as "table.column, table.column", which uniqueColumns turns
    // into field names.
    if ((m = uniqueRaw.match(raw)).hasMatch()) return uniqueMessage(m.captured(1));
    if (parent.match(raw).hasMatch())
        return QStringLiteral(
            "Registro relacionado não encontrado! Verifique os códigos informados.");
    if (child.match(raw).hasMatch())
        return QStringLiteral(
            "Este registro não pode ser excluído, pois possui registros dependentes.");
    // SQLite's foreign-key message does not say whether the parent is missing or children exist,
    // so the text covers both.
    if (foreignRaw.match(raw).hasMatch())
        return QStringLiteral(
            "Registro relacionado não encontrado, ou o registro possui registros dependentes. "
            "Verifique os códigos informados.");
    // captured(2) is empty when the maximum part is absent, which selects the shorter message.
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
    // Unrecognised errors pass through unchanged.
    return raw;
}

void mensagemErro(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // NULL in gives NULL out. Because resultText turns '' into NULL, an empty message also gives
    // NULL.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    resultText(ctx, friendlyMessage(textArg(argv[0])));
}

// ---------------------------------------------------------------------------------------
// KORVA functions

void soNumero(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    // Scans the UTF-8 bytes. Bytes of multibyte characters are never in '0'..'9', so only ASCII
    // digits survive: "12.345-6" gives "123456".
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int n = sqlite3_value_bytes(argv[0]);
    std::string digits;
    for (int i = 0; i < n; ++i)
        if (p[i] >= '0' && p[i] <= '9') digits.push_back(p[i]);
    // Text with no digits gives NULL rather than ''.
    if (digits.empty()) return sqlite3_result_null(ctx);
    sqlite3_result_text(ctx, digits.data(), int(digits.size()), SQLITE_TRANSIENT);
}

// The GS1 check digit of a bar-code body (GTIN-8, -12, -13, -14): weights 3 and 1 from the
// rightmost digit. A body with anything but digits, or another type, has none.
void geraDigitoBarcode(sqlite3_context* ctx, int, sqlite3_value** argv) {
    qint64 tipo = 0;
    bool null = false;
    if (!integerArg(ctx, argv[0], tipo, null)) return;
    const QString body = textArg(argv[1]);
    // The type only selects whether a digit is computed; the body's length is not compared with
    // it. A NULL body reads as empty and gives NULL.
    if (null || (tipo != 8 && tipo != 12 && tipo != 13 && tipo != 14) || body.isEmpty())
        return sqlite3_result_null(ctx);
    int sum = 0;
    int weight = 3;
    // For body "123", going from the right: 3×3 + 2×1 + 1×3 = 14.
    for (qsizetype i = body.size() - 1; i >= 0; --i) {
        const QChar c = body.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return sqlite3_result_null(ctx);
        sum += (c.unicode() - '0') * weight;
        // Alternates the weight 3, 1, 3, … from the rightmost digit.
        weight = 4 - weight;
    }
    // (10 − 14 % 10) % 10 = 6. The outer % 10 makes a sum that is a multiple of 10 give 0 rather
    // than 10.
    sqlite3_result_int(ctx, (10 - sum % 10) % 10);
}

void permissaoEmpresa(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // A NULL company gives 0, not NULL.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_int(ctx, 0);
    Statement st(sqlite3_context_db_handle(ctx),
                 "SELECT 1 FROM KORVA__EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = ?1 LIMIT 1");
    st.bind(1, argv[0]);
    // This is false both when there is no row and on failure; failed() tells the two apart.
    const bool allowed = st.step();
    if (st.failed()) return reportFailure(ctx, st, QStringLiteral("ler as empresas permitidas"));
    sqlite3_result_int(ctx, allowed ? 1 : 0);
}

// Sub-accounts: same company, classification below this one's ("1.01" has "1.01.001").
// The range on the classification uses the (company, classification) index.
void possuiFilhos(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_int(ctx, 0);
    // '/' follows '.' in ASCII, so for "1.01" the range ['1.01.', '1.01/') holds "1.01.001" and
    // deeper codes but not "1.010". The count includes descendants at every depth, not only direct
    // children.
    Statement st(sqlite3_context_db_handle(ctx),
                 "SELECT count(*) FROM KORVA_FIS__CONTA_CONTABIL P, KORVA_FIS__CONTA_CONTABIL F"
                 " WHERE P.CODIGO_CONTA_CONTABIL = ?1"
                 "   AND F.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
                 "   AND F.CLASSIFICACAO >= P.CLASSIFICACAO || '.'"
                 "   AND F.CLASSIFICACAO < P.CLASSIFICACAO || '/'");
    st.bind(1, argv[0]);
    // The result is the count itself, not a 0/1 flag. count(*) always yields a row, so the final 0
    // is only a fallback.
    if (st.step()) return sqlite3_result_int64(ctx, sqlite3_column_int64(st.get(), 0));
    if (st.failed()) return reportFailure(ctx, st, QStringLiteral("ler o plano de contas"));
    sqlite3_result_int(ctx, 0);
}

// ---------------------------------------------------------------------------------------
// KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL

// The postings the online accounting integration refused for this session's user become
// the rows the error form lists.
void gravaInconsistencia(sqlite3_context* ctx, int, sqlite3_value**) {
    // Copies the session user's pending rows in ID order; it does not remove them from the pending
    // table.
    Statement st(sqlite3_context_db_handle(ctx),
                 "INSERT INTO KORVA_FIS__INCONSISTENCIA_CONTABILIZACAO"
                 " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
                 " SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO"
                 "   FROM KORVA_FIS__INCONSISTENCIA_CONTABIL_PENDENTE"
                 "  WHERE upper(USUARIO) = ?1 ORDER BY ID_INCONSISTENCIA");
    st.bind(1, stateOf(ctx)->user.toUpper());
    // One step runs the whole INSERT … SELECT, which ends at SQLITE_DONE.
    st.step();
    if (st.failed())
        return reportFailure(ctx, st, QStringLiteral("gravar as inconsistências contábeis"));
    sqlite3_result_null(ctx);
}

// The pending postings are written on their own, whatever the caller's transaction does.
void zeraInconsistencia(sqlite3_context* ctx, int, sqlite3_value**) {
    SessionState* state = stateOf(ctx);
    // This text uses a named :USUARIO parameter filled from the map, unlike Statement's positional
    // ?N binds. The user is upper-cased to match upper(USUARIO). The result is NULL once the call
    // returns.
    state->session->executeAutonomous(
        QStringLiteral("DELETE KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE WHERE upper(USUARIO) = :USUARIO"),
        {{QStringLiteral("USUARIO"), state->user.toUpper()}});
    sqlite3_result_null(ctx);
}

// ---------------------------------------------------------------------------------------
// KORVA_MAT stock. Balances are kept per warehouse and day (KORVA_MAT.SALDO_ESTOQUE): the
// stock on a date is the balance of the newest day up to it. Movements are the ledger
// (KORVA_MAT.CONTA_CORRENTE_ESTOQUE).

bool anyNull(sqlite3_value** argv, int count) {
    // Only the first `count` arguments are checked.
    for (int i = 0; i < count; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    return false;
}

// (material, warehouse, date): the quantity in the warehouse on that day; 0 without balance.
void estoqueAtualAlmoxarifado(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Any NULL argument gives NULL; 0 is returned only when the warehouse has no balance up to the
    // date.
    if (anyNull(argv, 3)) return sqlite3_result_null(ctx);
    Statement st(sqlite3_context_db_handle(ctx), R"(
SELECT S.QUANTIDADE FROM KORVA_MAT__SALDO_ESTOQUE S
 WHERE S.CODIGO_MATERIAL = ?1 AND S.CODIGO_ALMOXARIFADO = ?2 AND trunc(S.DATA_SALDO) <= trunc(?3)
 ORDER BY S.DATA_SALDO DESC LIMIT 1)");
    // Arguments 0..2 go to ?1..?3 as given, so the date keeps the type the caller passed.
    for (int i = 0; i < 3; ++i) st.bind(i + 1, argv[i]);
    // The newest balance day on or before the date is taken, through DESC and LIMIT 1.
    if (st.step()) return sqlite3_result_value(ctx, sqlite3_column_value(st.get(), 0));
    if (st.failed()) return reportFailure(ctx, st, QStringLiteral("ler o saldo do estoque"));
    sqlite3_result_int(ctx, 0);
}

// (material, date, company): value over quantity of the material's balances on that day in
// the company's warehouses that value their stock. With no quantity there to average, the
// material's market cost (its last purchase value), as for an item not yet bought.
void custoMedio(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // The argument order is material, date, company, bound to ?1, ?2, ?3; the date is ?2 in the
    // query below.
    if (anyNull(argv, 3)) return sqlite3_result_null(ctx);
    sqlite3* db = sqlite3_context_db_handle(ctx);
    // The correlated subquery picks each warehouse's own newest balance day up to the date, so
    // warehouses with balances on different days are all included.
    Statement saldo(db, R"(
SELECT sum(S.VALOR), sum(S.QUANTIDADE)
  FROM KORVA_MAT__SALDO_ESTOQUE S
  JOIN KORVA_MAT__ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = S.CODIGO_ALMOXARIFADO
 WHERE S.CODIGO_MATERIAL = ?1 AND A.CODIGO_EMPRESA = ?3 AND A.VALORIZA_ESTOQUE = 1
   AND S.DATA_SALDO = (SELECT max(U.DATA_SALDO) FROM KORVA_MAT__SALDO_ESTOQUE U
                        WHERE U.CODIGO_MATERIAL = S.CODIGO_MATERIAL
                          AND U.CODIGO_ALMOXARIFADO = S.CODIGO_ALMOXARIFADO
                          AND trunc(U.DATA_SALDO) <= trunc(?2)))");
    for (int i = 0; i < 3; ++i) saldo.bind(i + 1, argv[i]);
    // An aggregate without GROUP BY always yields one row, so no row here means the read failed.
    if (!saldo.step()) return reportFailure(ctx, saldo, QStringLiteral("ler o saldo do estoque"));
    // Sums over no rows are NULL and read as 0.0. Those, and a zero or negative total quantity,
    // fall through to the market cost.
    const double quantidade = sqlite3_column_double(saldo.get(), 1);
    if (quantidade > 0) {
        const double custo = sqlite3_column_double(saldo.get(), 0) / quantidade;
        // Rounds to six decimals: 100 / 3 = 33.3333333… becomes round(33333333.33) / 1e6 =
        // 33.333333.
        return sqlite3_result_double(ctx, std::round(custo * 1e6) / 1e6);
    }
    Statement mercado(db,
                      "SELECT CUSTO_MERCADO FROM KORVA_MAT__MATERIAL WHERE CODIGO_MATERIAL = ?1");
    mercado.bind(1, argv[0]);
    // A material that does not exist gives NULL.
    if (mercado.step()) return sqlite3_result_value(ctx, sqlite3_column_value(mercado.get(), 0));
    if (mercado.failed())
        return reportFailure(ctx, mercado, QStringLiteral("ler o custo do material"));
    sqlite3_result_null(ctx);
}

// The date of the material's last movement of a kind, in any warehouse; NULL when none.
void ultimoMovimento(sqlite3_context* ctx, sqlite3_value* material, const char* tipo,
                     sqlite3_value* ate) {
    // max() always yields one row, which is NULL when there is no movement, so a missing row is
    // reported as a failure without asking failed().
    Statement st(sqlite3_context_db_handle(ctx), R"(
SELECT max(C.DATA_MOVIMENTO) FROM KORVA_MAT__CONTA_CORRENTE_ESTOQUE C
 WHERE C.CODIGO_MATERIAL = ?1 AND C.TIPO_MOVIMENTO = ?2
   AND (?3 IS NULL OR trunc(C.DATA_MOVIMENTO) <= trunc(?3)))");
    st.bind(1, material);
    st.bind(2, QString::fromLatin1(tipo));
    // Without `ate`, ?3 stays unbound, which SQLite reads as NULL, so the date limit drops out.
    if (ate) st.bind(3, ate);
    if (st.step()) return sqlite3_result_value(ctx, sqlite3_column_value(st.get(), 0));
    reportFailure(ctx, st, QStringLiteral("ler as movimentações do estoque"));
}

// (material, date): the last entry up to that day.
void dataUltimaEntrada(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (anyNull(argv, 2)) return sqlite3_result_null(ctx);
    ultimoMovimento(ctx, argv[0], "E", argv[1]);
}

// (material): the last exit.
void dataUltimaSaida(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (anyNull(argv, 1)) return sqlite3_result_null(ctx);
    ultimoMovimento(ctx, argv[0], "S", nullptr);
}

// ---------------------------------------------------------------------------------------
// Procedures that write the database's tables. The statement that calls one is taken as a
// writer (see writesTables), so it runs in a transaction that holds the tables; called from a
// query, which reads only, it is refused as Oracle refuses DML there.

bool writable(sqlite3_context* ctx) {
    sqlite3* db = sqlite3_context_db_handle(ctx);
    Statement queryOnly(db, "PRAGMA query_only");
    const bool reads = queryOnly.step() && sqlite3_column_int(queryOnly.get(), 0) != 0;
    if (!reads && sqlite3_db_readonly(db, "main") != 1) return true;
    resultError(ctx, QStringLiteral("ORA-14551: cannot perform a DML operation inside a query"));
    return false;
}

// A whole number that must be given; false with the error set otherwise.
bool requiredInteger(sqlite3_context* ctx, sqlite3_value* v, const QString& what, qint64& out) {
    // NULL sets "ORA-20001: <what> não informado."; a non-number keeps integerArg's error.
    bool null = false;
    if (!integerArg(ctx, v, out, null)) return false;
    if (!null) return true;
    resultError(ctx, QStringLiteral("ORA-20001: %1 não informado.").arg(what));
    return false;
}

// True when `st` finds a row. Otherwise false with the error set: the read's failure, or
// `missing` when there is no row.
bool found(sqlite3_context* ctx, Statement& st, const QString& what, const QString& missing) {
    // The statement is stepped once and left on its row, so the caller can still read its columns.
    if (st.step()) return true;
    if (st.failed())
        reportFailure(ctx, st, what);
    else
        resultError(ctx, QStringLiteral("ORA-20001: ") + missing);
    return false;
}

// KORVA_VEN.PKG_PRODUTO.SETAR_PARAMETROS_INCIAIS(p_codigo_material): the products of the
// material take, where still empty, what they start from: the material's warehouse, group and
// fiscal classification, the family's line, ICMS group, volume species and conversion method.
// Products with nothing to fill are not touched.
void setarParametrosIniciais(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // Order of checks: the argument, then writability, then that the material exists, and only
    // then the update.
    qint64 material = 0;
    if (!requiredInteger(ctx, argv[0], QStringLiteral("Material"), material) || !writable(ctx))
        return;
    sqlite3* db = sqlite3_context_db_handle(ctx);
    Statement existe(db, "SELECT 1 FROM KORVA_MAT__MATERIAL WHERE CODIGO_MATERIAL = ?1");
    existe.bind(1, material);
    if (!found(ctx, existe, QStringLiteral("ler o material"),
               QStringLiteral("Material %1 não cadastrado.").arg(material)))
        return;
    // UPDATE … FROM joins each product to its material and family, so a material whose family row
    // is missing changes no product. coalesce keeps every value already set, and the WHERE clause
    // skips products with nothing to fill.
    Statement st(db, R"(
UPDATE KORVA_VEN__PRODUTO AS P SET
  CODIGO_ALMOXARIFADO = coalesce(P.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO),
  CODIGO_GRUPO = coalesce(P.CODIGO_GRUPO, M.CODIGO_GRUPO),
  ID_CLASSIFICACAO_FISCAL = coalesce(P.ID_CLASSIFICACAO_FISCAL, M.ID_CLASSIFICACAO_FISCAL),
  CLASSIFICACAO_FISCAL = coalesce(P.CLASSIFICACAO_FISCAL, M.CLASSIFICACAO_FISCAL),
  SEQUENCIAL_LINHA = coalesce(P.SEQUENCIAL_LINHA, F.SEQUENCIAL_LINHA),
  SEQUENCIAL_GRUPO_ICMS = coalesce(P.SEQUENCIAL_GRUPO_ICMS, F.SEQUENCIAL_GRUPO_ICMS),
  ESPECIE_VOLUME = coalesce(P.ESPECIE_VOLUME, F.ESPECIE_VOLUME),
  METODO_CONVERSAO_UNIDADE = coalesce(P.METODO_CONVERSAO_UNIDADE, F.METODO_CONVERSAO_UNIDADE)
  FROM KORVA_MAT__MATERIAL M
  JOIN KORVA_MAT__FAMILIA F ON F.CODIGO_FAMILIA = M.CODIGO_FAMILIA
 WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND P.CODIGO_MATERIAL = ?1
   AND ((P.CODIGO_ALMOXARIFADO IS NULL AND M.CODIGO_ALMOXARIFADO IS NOT NULL)
     OR (P.CODIGO_GRUPO IS NULL AND M.CODIGO_GRUPO IS NOT NULL)
     OR (P.ID_CLASSIFICACAO_FISCAL IS NULL AND M.ID_CLASSIFICACAO_FISCAL IS NOT NULL)
     OR (P.CLASSIFICACAO_FISCAL IS NULL AND M.CLASSIFICACAO_FISCAL IS NOT NULL)
     OR (P.SEQUENCIAL_LINHA IS NULL AND F.SEQUENCIAL_LINHA IS NOT NULL)
     OR (P.SEQUENCIAL_GRUPO_ICMS IS NULL AND F.SEQUENCIAL_GRUPO_ICMS IS NOT NULL)
     OR (P.ESPECIE_VOLUME IS NULL AND F.ESPECIE_VOLUME IS NOT NULL)
     OR (P.METODO_CONVERSAO_UNIDADE IS NULL AND F.METODO_CONVERSAO_UNIDADE IS NOT NULL)))");
    st.bind(1, material);
    // One step runs the whole update.
    st.step();
    if (st.failed())
        return reportFailure(ctx, st, QStringLiteral("preparar os produtos do material"));
    sqlite3_result_null(ctx);
}

// KORVA_VEN.PKG_ITEM_PRECO.INCLUI_PRODUTO_ITEM_PRECO(p_preco, p_sequencial_produto,
// p_sequencial_tabela_preco, p_escolha_user, permite_desconto, venda_liberada,
// permite_alterar_preco, sob_consulta). Choice 2 puts the product into the given table (its
// item there takes the new price and flags); choice 1 into every table of its material's
// company that is not cancelled and holds no item of it yet (prices already set stay).
void incluiProdutoItemPreco(sqlite3_context* ctx, int, sqlite3_value** argv) {
    // The arguments are price 0, product 1, table 2, choice 3, then four flags at 4..7.
    qint64 produto = 0, escolha = 0;
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return resultError(ctx, QStringLiteral("ORA-20001: Preço não informado."));
    // The product and the choice are validated before writability; the table is required only for
    // choice 2.
    if (!requiredInteger(ctx, argv[1], QStringLiteral("Produto"), produto) ||
        !requiredInteger(ctx, argv[3], QStringLiteral("Opção de inclusão"), escolha) ||
        !writable(ctx))
        return;
    sqlite3* db = sqlite3_context_db_handle(ctx);
    // The LEFT JOIN finds the product even when its material's warehouse row is missing; the
    // company is then NULL.
    Statement empresa(db, R"(
SELECT A.CODIGO_EMPRESA FROM KORVA_VEN__PRODUTO P
  JOIN KORVA_MAT__MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
  LEFT JOIN KORVA_MAT__ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO
 WHERE P.SEQUENCIAL_PRODUTO = ?1)");
    empresa.bind(1, produto);
    if (!found(ctx, empresa, QStringLiteral("ler o produto"),
               QStringLiteral("Produto %1 não cadastrado.").arg(produto)))
        return;
    const char* sql = nullptr;
    if (escolha == 1) {
        // One item is inserted per matching table, with ?9 as the company. A NULL company matches
        // no table, so nothing is inserted.
        sql = R"(
INSERT INTO KORVA_VEN__ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,
  SEQUENCIAL_PRODUTO, PRECO, PERMITE_DESCONTO, VENDA_LIBERADA, PERMITE_ALTERAR_PRECO, SOB_CONSULTA)
SELECT korva_nextval('KORVA_VEN.SQ_ITEM_PRECO'), T.SEQUENCIAL_TABELA_PRECO, ?2, ?1, ?5, ?6, ?7, ?8
  FROM KORVA_VEN__TABELA_PRECO T
 WHERE T.CODIGO_EMPRESA = ?9 AND T.CANCELADO <> 1
   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN__ITEM_PRECO I
                    WHERE I.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                      AND I.SEQUENCIAL_PRODUTO = ?2)
 ORDER BY T.SEQUENCIAL_TABELA_PRECO)";
    } else if (escolha == 2) {
        qint64 tabela = 0;
        if (!requiredInteger(ctx, argv[2], QStringLiteral("Tabela de preço"), tabela)) return;
        Statement ativa(db,
                        "SELECT 1 FROM KORVA_VEN__TABELA_PRECO"
                        " WHERE SEQUENCIAL_TABELA_PRECO = ?1 AND CANCELADO <> 1");
        ativa.bind(1, tabela);
        if (!found(ctx, ativa, QStringLiteral("ler a tabela de preço"),
                   QStringLiteral("Tabela de preço %1 não cadastrada ou cancelada.").arg(tabela)))
            return;
        // ON CONFLICT needs a unique index on (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO). On
        // conflict the existing item takes the new price and flags.
        sql = R"(
INSERT INTO KORVA_VEN__ITEM_PRECO (SEQUENCIAL_ITEM_PRECO, SEQUENCIAL_TABELA_PRECO,
  SEQUENCIAL_PRODUTO, PRECO, PERMITE_DESCONTO, VENDA_LIBERADA, PERMITE_ALTERAR_PRECO, SOB_CONSULTA)
VALUES (korva_nextval('KORVA_VEN.SQ_ITEM_PRECO'), ?3, ?2, ?1, ?5, ?6, ?7, ?8)
ON CONFLICT (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO) DO UPDATE SET
  PRECO = excluded.PRECO, PERMITE_DESCONTO = excluded.PERMITE_DESCONTO,
  VENDA_LIBERADA = excluded.VENDA_LIBERADA, PERMITE_ALTERAR_PRECO = excluded.PERMITE_ALTERAR_PRECO,
  SOB_CONSULTA = excluded.SOB_CONSULTA)";
    } else {
        return resultError(
            ctx, QStringLiteral("ORA-20001: Opção de inclusão %1 inválida.").arg(escolha));
    }
    Statement st(db, sql);
    st.bind(1, argv[0]);
    st.bind(2, produto);
    // ?3 is bound for both choices. Choice 1's statement does not use it, but its highest
    // parameter is ?9, so index 3 is in range and no SQLITE_RANGE is recorded.
    st.bind(3, argv[2]);
    // flags left empty are taken as the dialog starts them
    const qint64 inicio[] = {0, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        qint64 flag = 0;
        bool null = false;
        if (!integerArg(ctx, argv[4 + i], flag, null)) return;
        // NULL takes the default, any other number is normalised to 0 or 1: flag 5 binds 1, and a
        // NULL VENDA_LIBERADA binds 1.
        st.bind(5 + i, null ? inicio[i] : (flag != 0 ? 1 : 0));
    }
    // `empresa` is still on its row until this function returns, so its company column can be
    // bound here.
    if (escolha == 1) st.bind(9, sqlite3_column_value(empresa.get(), 0));
    st.step();
    if (st.failed())
        return reportFailure(ctx, st, QStringLiteral("incluir o produto na tabela de preço"));
    sqlite3_result_null(ctx);
}

// One registration entry: the SQL name, the argument count (-1 for any), the extra function flags
// and the callback.
struct Routine {
    const char* name;
    int nArg;
    int flags;  // beyond SQLITE_UTF8
    Fn fn;
    bool writesTables = false;  // a procedure that writes the database's tables
};

// Routines that only read are innocuous (usable from views); the SET ones change the
// session and are neither innocuous nor deterministic.
constexpr int kReads = SQLITE_INNOCUOUS;
// Reserved for results that depend only on the arguments, so SQLite may treat equal calls alike.
constexpr int kPure = SQLITE_INNOCUOUS | SQLITE_DETERMINISTIC;

// Physical names join schema, package and routine with "__", the same naming the tables here use.
// Only the last two entries set writesTables.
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
    {"KORVA__GERA_DIGITO_BARCODE", 2, kPure, &guarded<geraDigitoBarcode>},
    {"KORVA_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS", 1, kReads, &guarded<possuiFilhos>},
    {"KORVA_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA", 0, 0,
     &guarded<gravaInconsistencia>},
    {"KORVA_FIS__PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA", 0, 0,
     &guarded<zeraInconsistencia>},
    {"KORVA_MAT__ESTOQUE_ATUAL_ALMOXARIFADO", 3, kReads, &guarded<estoqueAtualAlmoxarifado>},
    {"KORVA_MAT__CUSTO_MEDIO", 3, kReads, &guarded<custoMedio>},
    {"KORVA_MAT__DATA_ULTIMA_ENTRADA", 2, kReads, &guarded<dataUltimaEntrada>},
    {"KORVA_MAT__DATA_ULTIMA_SAIDA", 1, kReads, &guarded<dataUltimaSaida>},
    {"KORVA_VEN__PKG_PRODUTO__SETAR_PARAMETROS_INCIAIS", 1, 0, &guarded<setarParametrosIniciais>,
     true},
    {"KORVA_VEN__PKG_ITEM_PRECO__INCLUI_PRODUTO_ITEM_PRECO", 8, 0, &guarded<incluiProdutoItemPreco>,
     true},
};

}  // namespace

// The state is passed as user data with no destructor, so the caller keeps ownership and must keep
// it alive while the functions can run. The first failing registration throws, and entries
// registered before it stay registered.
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

// A null name is false. Otherwise the name is matched case-insensitively, with ASCII folding,
// against entries that set writesTables only.
bool writesTables(const char* physicalName) {
    if (!physicalName) return false;
    for (const Routine& r : kRoutines)
        if (r.writesTables && sqlite3_stricmp(physicalName, r.name) == 0) return true;
    return false;
}

// Matches any entry, whatever its writesTables flag, ignoring case.
bool isRoutine(const QString& physicalName) {
    for (const Routine& r : kRoutines)
        if (physicalName.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace database
