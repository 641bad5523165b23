#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {

// One statement of the embedded engine's dialect, ready to prepare. Bind variables
// (":NAME", ":1") are left exactly as written.
struct TranslatedStatement {
    enum class Kind {
        Query,           // returns rows (SELECT, WITH)
        Dml,             // INSERT / UPDATE / DELETE / MERGE
        Call,            // a procedure call from a block, rewritten as SELECT of a function
        Ddl,             // CREATE TABLE / VIEW / INDEX, DROP ..., ALTER ...
        CreateSequence,  // sequence DDL: see `sequence` below; the engine stores it
        DropSequence,
        Commit,          // COMMIT inside a block or alone
        Rollback,
        Other            // anything else that passes through (PRAGMA, ...)
    };
    Kind kind = Kind::Other;
    QString sql;  // empty for CreateSequence/DropSequence/Commit/Rollback

    struct Sequence {
        QString name;  // physical name, e.g. "KORVA_MAT__SQ_GRUPO"
        qint64 startWith = 1;
        qint64 incrementBy = 1;
    } sequence;
};

struct Translation {
    QList<TranslatedStatement> statements;  // more than one only for a BEGIN ... END; block
    bool block = false;
    int programTag = 0;  // number of the first "/*PRG# n*/" (any spacing) tag, 0 when none
    // On the server: the statement reads or writes a table of the session (KORVA_SESSION,
    // CLAUSULA_IN, INCONSISTENCIA_CONTABILIZACAO), which only the session's own connection has.
    bool sessionTables = false;
};

// Which engine a statement is written for.
enum class Dialect {
    Embedded,  // one table per qualified name (SCHEMA__NAME), functions registered by us
    Server,    // real schemas; Oracle functions from the server's compatibility extension
};

// Turns Oracle-dialect statements of the module into an engine's dialect.
// Tokenizer-based: strings, quoted names, comments and bind variables pass through
// untouched. Throws TranslationError naming any construct it cannot translate.
class SqlTranslator {
public:
    // Tells whether a mechanically mapped routine name (schema and package parts joined
    // by "__", upper case, e.g. "KORVA__PKG_KORVA__GET_EMPRESA") is a known database
    // routine; used for routines written without parentheses.
    using RoutineLookup = std::function<bool(const QString& physicalName)>;

    explicit SqlTranslator(RoutineLookup isRoutine = {}, Dialect dialect = Dialect::Embedded);

    Translation translate(const QString& oracleSql) const;

    // "KORVA_MAT", "MATERIAL" -> "KORVA_MAT__MATERIAL" (the physical naming rule).
    static QString physicalName(const QString& schema, const QString& name);
    static bool isSchema(const QString& name);

private:
    RoutineLookup isRoutine_;
    Dialect dialect_;
};

}  // namespace db
