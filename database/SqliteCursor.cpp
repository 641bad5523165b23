/*
 * Runs one prepared SQLite statement as a forward cursor over rows for an embedded connection. The
 * constructor borrows an engine handle, reuses a statement the handle cached for the same SQL text
 * or prepares a new one, steps once so the first row is known, and describes the columns. next
 * hands out rows one at a time, or from the list filled earlier by materialize. Once the rows run
 * out, finish returns the statement to the handle's cache and hands the handle back to the
 * connection, which tracks each live cursor until it is untracked.
 */
#include "database/SqliteCursor.h"

#include <sqlite3.h>

#include "database/EmbeddedConnection.h"
#include "database/EngineHandle.h"
#include "db/Errors.h"
#include "db/FieldKind.h"
#include "database/SqliteSupport.h"

namespace database {

// pending_ records whether the first step found a row. describe needs it to type expression
// columns, and a query with no rows gives back its statement and handle at once.
SqliteCursor::SqliteCursor(EmbeddedConnection* owner, EngineHandle* handle, QString sql,
                           const db::BindList& binds)
    : owner_(owner), handle_(handle), sql_(std::move(sql)) {
    owner_->track(this);
    try {
        DescribedColumns known;
        prepare(binds, known);
        pending_ = step();
        describe(known.columns, known.reprepared);
        if (!pending_) finish();
    } catch (...) {
        // finish does nothing more if step has already dropped the statement and handle. untrack
        // undoes the track call, since no destructor runs for a constructor that throws.
        finish();
        owner_->untrack(this);
        throw;
    }
}

// A cursor that only reports a change count. It has no statement and no buffered rows, so next
// returns false at once.
SqliteCursor::SqliteCursor(EmbeddedConnection* owner, qint64 changes)
    : owner_(owner), changes_(changes) {}

SqliteCursor::~SqliteCursor() {
    // finish may already have run; a second call does nothing because it clears st_ and handle_. A
    // detached cursor has no owner to untrack from.
    finish();
    if (owner_) owner_->untrack(this);
}

bool SqliteCursor::next(QVector<QVariant>& row) {
    // Rows gathered by materialize are served first, in order.
    if (!rows_.empty()) {
        row = std::move(rows_.front());
        rows_.pop_front();
        return true;
    }
    if (!st_) return false;
    // A cursor that still holds a statement but has no owning connection reports a lost connection
    // in Oracle's words.
    if (!owner_) throw db::DatabaseError(QStringLiteral("ORA-03114: not connected to ORACLE"));
    // A row found by an earlier step is read before stepping again. pending_ is cleared after the
    // read so the next call steps.
    if (!pending_) pending_ = step();
    if (!pending_) {
        finish();
        return false;
    }
    pending_ = false;
    read(row);
    return true;
}

// Reads every remaining row into rows_, then frees the statement and the handle, while next still
// yields the buffered rows. One row vector is reused, and a copy of it is stored for each row.
void SqliteCursor::materialize() {
    if (!st_) return;
    QVector<QVariant> row;
    while (pending_ || (pending_ = step())) {
        read(row);
        rows_.push_back(row);
        pending_ = false;
    }
    finish();
}

void SqliteCursor::detach() {
    // Unlike finish, the statement is finalized rather than cached, and the handle is not handed
    // back. With owner_ cleared, the destructor does not untrack.
    if (st_) sqlite3_finalize(st_);
    st_ = nullptr;
    handle_ = nullptr;
    owner_ = nullptr;
}

void SqliteCursor::finish() {
    if (st_) {
        // With a handle, the statement goes into its cache under the SQL text, together with the
        // column description and reprepare count. A later cursor on the same SQL then skips
        // preparing and describing.
        if (handle_)
            handle_->keep(sql_, st_, {columns_, reprepared_});
        else sqlite3_finalize(st_);
        st_ = nullptr;
    }
    pending_ = false;
    releaseHandle();
}

void SqliteCursor::releaseHandle() {
    EngineHandle* h = handle_;
    // handle_ is cleared before the handback, so repeated calls hand the handle back only once.
    handle_ = nullptr;
    if (owner_ && h) owner_->handBack(h);
}

void SqliteCursor::prepare(const db::BindList& binds, DescribedColumns& known) {
    sqlite3* h = handle_->db();
    // take fills known with the description stored alongside a cached statement.
    st_ = handle_->take(sql_, &known);
    if (!st_) {
        const QByteArray text = sql_.toUtf8();
        const int rc = sqlite3_prepare_v3(h, text.constData(), int(text.size()),
                                          SQLITE_PREPARE_PERSISTENT, &st_, nullptr);
        if (rc != SQLITE_OK) {
            // Any statement left by a failed prepare is released before the engine's error is
            // thrown.
            sqlite3_finalize(st_);
            st_ = nullptr;
            sqlite::throwEngineError(h, rc, sql_);
        }
    }
    // Binds are applied whether the statement came from the cache or was just prepared.
    sqlite::bindAll(st_, binds);
}

bool SqliteCursor::step() {
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    sqlite3* h = sqlite3_db_handle(st_);
    // errmsg must be read before the statement is reset
    try {
        sqlite::throwEngineError(h, rc, sql_);
    } catch (...) {
        // A failed statement is finalized instead of cached, and the handle goes back to the
        // connection before the error propagates.
        sqlite3_finalize(st_);
        st_ = nullptr;
        pending_ = false;
        releaseHandle();
        throw;
    }
}

void SqliteCursor::describe(const QVector<db::ColumnInfo>& known, int knownReprepared) {
    const int n = sqlite3_column_count(st_);
    // The reprepare count grows each time the engine re-prepares the statement after a schema
    // change. Equal counts and an equal column count mean the cached description still fits.
    reprepared_ = sqlite3_stmt_status(st_, SQLITE_STMTSTATUS_REPREPARE, 0);
    // A statement run before under the same schema has the names and declared kinds it had.
    const bool same = knownReprepared == reprepared_ && known.size() == n;
    if (same)
        columns_ = known;
    else
        columns_.resize(n);
    for (int i = 0; i < n; ++i) {
        const char* decl = sqlite3_column_decltype(st_, i);
        // With a matching description, columns with a declared type keep their cached kind.
        // Expression columns are still typed again from the current first row.
        if (same && decl) continue;
        db::ColumnInfo& c = columns_[i];
        if (!same) {
            // Oracle names unquoted columns in upper case; screens look fields up by it.
            c.name = QString::fromUtf8(sqlite3_column_name(st_, i)).toUpper();
            const char* table = sqlite3_column_table_name(st_, i);
            if (table) c.table = sqlite::logicalName(QString::fromUtf8(table));
        }
        if (decl) {
            c.kind = sqlite::kindFromDeclared(QString::fromUtf8(decl), &c.size, &c.precision, &c.scale);
            continue;
        }
        // An expression: its first value tells what it is.
        switch (pending_ ? sqlite3_column_type(st_, i) : SQLITE_NULL) {
            case SQLITE_INTEGER: c.kind = db::FieldKind::Integer; break;
            case SQLITE_FLOAT: c.kind = db::FieldKind::Float; break;
            case SQLITE_BLOB: c.kind = db::FieldKind::Blob; break;
            case SQLITE_TEXT:
                c.kind = sqlite::looksLikeStorageDate(sqlite3_column_text(st_, i),
                                                      sqlite3_column_bytes(st_, i))
                             ? db::FieldKind::DateTime
                             : db::FieldKind::Text;
                break;
            default: c.kind = db::FieldKind::Text;
        }
    }
}

namespace {

// A cell read again with a value of the type it holds is written in place (the row is one
// read before, kept by the query): no value is made and no memory taken for it.
template <class T>
void put(QVariant& cell, T&& value) {
    cell.setValue(std::forward<T>(value));
}

}  // namespace

void SqliteCursor::putText(sqlite3_value* v, QVariant& cell) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
    const int len = sqlite3_value_bytes(v);
    // A cell already holding an unshared QString is overwritten in place when all bytes are ASCII
    // and its buffer is large enough. For "ABC" the bytes OR to 0x43, below 0x80, so each byte
    // becomes one UTF-16 unit; any byte of 0x80 or above, as in multi-byte UTF-8, falls back to
    // decoding.
    if (cell.typeId() == QMetaType::QString && cell.isDetached()) {
        auto& s = *static_cast<QString*>(cell.data());
        unsigned char high = 0;
        for (int k = 0; k < len; ++k) high |= static_cast<unsigned char>(p[k]);
        if (high < 0x80 && s.isDetached() && s.capacity() >= len) {
            s.resize(len);
            auto* out = reinterpret_cast<char16_t*>(s.data());
            for (int k = 0; k < len; ++k) out[k] = static_cast<unsigned char>(p[k]);
            return;
        }
    }
    put(cell, QString::fromUtf8(p, len));
}

void SqliteCursor::read(QVector<QVariant>& row) {
    const int n = int(columns_.size());
    // The row takes the described column count. Cells from the previous row are kept so put and
    // putText can overwrite them in place.
    row.resize(n);
    for (int i = 0; i < n; ++i) {
        QVariant& cell = row[i];
        // One call for the column; its value is read through the cheaper value calls.
        sqlite3_value* v = sqlite3_column_value(st_, i);
        const int type = sqlite3_value_type(v);
        if (type == SQLITE_NULL) {
            // NULL becomes an invalid QVariant whatever the column's kind.
            cell = QVariant();
            continue;
        }
        switch (columns_[i].kind) {
            case db::FieldKind::Integer:
            case db::FieldKind::Boolean:
                if (type == SQLITE_FLOAT) {
                    const double d = sqlite3_value_double(v);
                    // A float in an integer column is stored as an integer only when it has no
                    // fraction: 3.0 gives 3, while 2.5 stays 2.5.
                    if (d == double(qint64(d)))
                        put(cell, qint64(d));
                    else
                        put(cell, d);
                } else if (type == SQLITE_INTEGER) {
                    put(cell, qint64(sqlite3_value_int64(v)));
                } else {
                    putText(v, cell);
                }
                break;
            case db::FieldKind::Float:
            case db::FieldKind::BCD:
                // Decimal columns read any number as a double; anything else is kept as text.
                if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
                    put(cell, sqlite3_value_double(v));
                else
                    putText(v, cell);
                break;
            case db::FieldKind::Date:
            case db::FieldKind::DateTime:
            case db::FieldKind::Time: {
                const auto* p = sqlite3_value_text(v);
                const int len = sqlite3_value_bytes(v);
                if (sqlite::looksLikeStorageDate(p, len)) {
                    // the engine's own form, read without a detour through text
                    const auto num = [p](int at, int digits) {
                        int value = 0;
                        for (int k = 0; k < digits; ++k) value = value * 10 + (p[at + k] - '0');
                        return value;
                    };
                    QDateTime d = db::makeDateTime(num(0, 4), num(5, 2), num(8, 2), num(11, 2),
                                                   num(14, 2), num(17, 2));
                    if (d.isValid()) {
                        put(cell, std::move(d));
                        break;
                    }
                }
                // When the fast form is absent or gives an invalid date, the text is parsed by
                // fromStorageDate. If that also fails, the raw text is kept.
                const QString t = QString::fromUtf8(reinterpret_cast<const char*>(p), len);
                const QDateTime d = db::fromStorageDate(t);
                cell = d.isValid() ? QVariant(d) : QVariant(t);
                break;
            }
            case db::FieldKind::Blob:
                cell = QByteArray(static_cast<const char*>(sqlite3_value_blob(v)),
                                  sqlite3_value_bytes(v));
                break;
            default:
                // Other kinds follow the value's storage type: integer, float, blob, otherwise
                // text.
                if (type == SQLITE_INTEGER)
                    put(cell, qint64(sqlite3_value_int64(v)));
                else if (type == SQLITE_FLOAT)
                    put(cell, sqlite3_value_double(v));
                else if (type == SQLITE_BLOB)
                    cell = QByteArray(static_cast<const char*>(sqlite3_value_blob(v)),
                                      sqlite3_value_bytes(v));
                else
                    putText(v, cell);
        }
    }
}

}  // namespace database
