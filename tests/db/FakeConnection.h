/*
 * Stands in for db::Connection so tests can script what a dataset reads and watch what it writes.
 * execute logs every statement in calls, then throws a DatabaseError when failWhen accepts the
 * SQL, answers a statement starting with SELECT through a Cursor over the Result that select
 * builds, and logs any other statement in dml with a cursor reporting one affected row. The Cursor
 * asks Result::row for a row only when next reaches it and counts each read in the connection's
 * reads, so a test sees exactly how many rows a dataset pulled. Transaction calls only flip inTx
 * and count starts, commits and rollbacks.
 */
#pragma once

// An in-memory stand-in for the engine seam: SELECTs give scripted rows through a cursor
// that counts what it reads; everything else is recorded with its binds and may be made
// to fail.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

#include "db/Connection.h"
#include "db/Errors.h"
#include "QtPrinters.h"

// Readable failure messages for Qt values.
inline void PrintTo(const QVariant& v, std::ostream* os) {
    *os << (v.isValid()
                ? QStringLiteral("%1(%2)").arg(QString::fromLatin1(v.typeName()), v.toString())
                : QStringLiteral("NULL"))
               .toStdString();
}

namespace fake {

struct Result {
    QVector<db::ColumnInfo> columns;
    // Row i of the result, asked for only when the cursor reaches it.
    std::function<QVector<QVariant>(int)> row;
    // Rows 0 to count-1 exist; with the default 0, next returns false at once, so a Result without
    // a row function never has it called.
    int count = 0;
};

class Cursor : public db::Cursor {
public:
    Cursor(Result result, int* reads, qint64 affected)
        : result_(std::move(result)), reads_(reads), affected_(affected) {}
    int columnCount() const override { return static_cast<int>(result_.columns.size()); }
    const db::ColumnInfo& column(int i) const override { return result_.columns[i]; }
    bool next(QVector<QVariant>& row) override {
        if (pos_ >= result_.count) return false;
        row = result_.row(pos_++);
        // Only SELECT cursors point at reads; the cursor returned for other statements is given
        // null.
        if (reads_) ++*reads_;
        return true;
    }
    qint64 rowsAffected() const override { return affected_; }

private:
    Result result_;
    int* reads_;
    qint64 affected_;
    int pos_ = 0;
};

inline db::ColumnInfo col(const QString& name, db::FieldKind kind, int size = 0) {
    db::ColumnInfo c;
    c.name = name;
    c.kind = kind;
    c.size = size;
    return c;
}

// A fixed result.
inline Result table(QVector<db::ColumnInfo> columns, QVector<QVector<QVariant>> rows) {
    Result r;
    r.columns = std::move(columns);
    r.count = static_cast<int>(rows.size());
    // The rows move into the lambda, so the Result owns them; row(i) hands back a copy of row i.
    r.row = [rows = std::move(rows)](int i) { return rows[i]; };
    return r;
}

class Connection : public db::Connection {
public:
    struct Call {
        QString sql;
        db::BindList binds;
        QVariant bind(const QString& name) const {
            for (const auto& b : binds)
                if (b.name.compare(name, Qt::CaseInsensitive) == 0) return b.value;
            // A name never bound answers a marker text rather than an invalid QVariant, so a
            // missing bind cannot pass for a NULL one.
            return QVariant(QStringLiteral("<unbound>"));
        }
    };

    ~Connection() override {
        if (destroyed) *destroyed = true;
    }

    std::unique_ptr<db::Cursor> execute(const QString& sql, const db::BindList& binds) override {
        // Logged before failWhen is asked, so a refused statement still shows in calls but never
        // in dml.
        calls.push_back({sql, binds});
        if (failWhen && failWhen(sql))
            throw db::DatabaseError(QStringLiteral("ORA-00001: unique constraint violated"));
        // Leading blanks and lower case still count as a query; anything else, such as a BEGIN ...
        // END block, is treated as a write.
        if (sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
            return std::make_unique<Cursor>(select ? select(sql, binds) : Result{}, &reads, 0);
        dml.push_back({sql, binds});
        return std::make_unique<Cursor>(Result{}, nullptr, 1);
    }
    bool inTransaction() const override { return inTx; }
    void startTransaction() override {
        inTx = true;
        ++starts;
    }
    void commit() override {
        inTx = false;
        ++commits;
    }
    void rollback() override {
        inTx = false;
        ++rollbacks;
    }
    QString userName() const override { return QStringLiteral("TESTE"); }
    QString databaseName() const override { return QStringLiteral("fake"); }
    void* nativeHandle() const override { return nullptr; }

    std::function<Result(const QString&, const db::BindList&)> select;
    std::function<bool(const QString&)> failWhen;
    std::vector<Call> calls;
    std::vector<Call> dml;
    int reads = 0;
    bool inTx = false;
    int starts = 0, commits = 0, rollbacks = 0;
    bool* destroyed = nullptr;
};

}  // namespace fake
