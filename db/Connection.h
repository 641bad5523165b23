#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

#include "db/FieldKind.h"

namespace db {

struct ColumnInfo {
    QString name;
    FieldKind kind = FieldKind::Text;
    int size = 0;       // characters of a text column, 0 when unknown
    int precision = 0;  // digits of a number column, 0 when unknown
    int scale = 0;      // decimals of a number column
    QString table;      // physical table the column comes from, empty for expressions
};

// A bind value as the caller gives it; an empty text is sent as NULL.
struct BindValue {
    QString name;  // without the colon, compared without regard to case
    QVariant value;
    FieldKind kind = FieldKind::Text;
};
using BindList = QList<BindValue>;
// The bind of that name (without the colon, compared without regard to case); null when none.
const BindValue* findBind(const BindList& binds, const QString& name);

// Finds the binds of a statement's variables taken in order. Engines number variables in the
// order they first appear, as the binds of a query's parameters come: each is tried at its
// own place first, which holds the first bind of its name while every variable before it was
// found at its own; the whole list is searched otherwise (a statement of a hundred columns
// compared thousands of names).
class BindsInOrder {
public:
    explicit BindsInOrder(const BindList& binds) : binds_(binds) {}
    // The bind of the variable at `position` (0-based) named `name`; null when none.
    const BindValue* find(int position, const QString& name);

private:
    const BindList& binds_;
    bool inOrder_ = true;
};

// One executed statement. Rows are produced as they are read, never all at once.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual int columnCount() const = 0;
    virtual const ColumnInfo& column(int index) const = 0;
    // Reads the next row into `row`, replacing what it held (one value per column, dates as
    // QDateTime, NULL as an invalid QVariant). False at the end. Throws DatabaseError.
    virtual bool next(QVector<QVariant>& row) = 0;
    // Rows changed by a DML statement (sum over a block).
    virtual qint64 rowsAffected() const = 0;
};

// A database session. The statement text is in the original (Oracle) dialect; the
// connection translates it for its engine before preparing.
class Connection {
public:
    virtual ~Connection() = default;

    virtual std::unique_ptr<Cursor> execute(const QString& sql, const BindList& binds = {}) = 0;

    virtual bool inTransaction() const = 0;
    virtual void startTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

    virtual QString userName() const = 0;
    virtual QString databaseName() const = 0;
    // Engine-specific handle (for example sqlite3*), for code below the screens only.
    virtual void* nativeHandle() const = 0;
};

// Opens a session from connection parameters ("SERVER NAME", "USER NAME", "PASSWORD",
// ...). Installed by the engine layer; the data layer never knows which engine runs.
using ConnectionFactory =
    std::function<std::unique_ptr<Connection>(const QMap<QString, QString>& params)>;
void setConnectionFactory(ConnectionFactory factory);
std::unique_ptr<Connection> openConnection(const QMap<QString, QString>& params);

}  // namespace db
