#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "database/ServerLink.h"
#include "db/Connection.h"

namespace database {

// Rows of a statement on the server, fetched one at a time as they are read (libpq's
// single-row mode), or the rows of a result already complete. While it streams, the
// cursor holds its connection; asked to `settle`, it reads the rest into memory and lets
// the connection go, so that an open list never blocks its own session.
class ServerCursor : public db::Cursor {
public:
    // Sends the statement and reads its first row, so that a statement the server refuses
    // fails here. `release` hands the connection back once its result is read to the end.
    ServerCursor(ServerLink& link, const ServerStatement& st, const ServerParams& params,
                 std::function<void(ServerLink*)> release);
    // The rows of a complete result, or the count of a statement that returns none.
    explicit ServerCursor(PgResult complete, qint64 affected = 0);
    ~ServerCursor() override;

    int columnCount() const override { return int(columns_.size()); }
    const db::ColumnInfo& column(int index) const override { return columns_[index]; }
    bool next(QVector<QVariant>& row) override;
    qint64 rowsAffected() const override { return affected_; }

    void settle();
    // The connection closes under the cursor: what it had read stays readable.
    void detach() noexcept;

private:
    bool receive();  // one more result from the connection; false at the end
    void finish() noexcept;
    void describe(const pg_result* r);
    void decode(const pg_result* r, int row, QVector<QVariant>& out) const;

    ServerLink* link_ = nullptr;
    std::function<void(ServerLink*)> release_;
    std::deque<PgResult> results_;
    int row_ = 0;
    bool described_ = false;
    QVector<db::ColumnInfo> columns_;
    qint64 affected_ = 0;
};

}  // namespace database
