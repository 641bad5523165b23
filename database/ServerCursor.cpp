/*
 * Reads result rows from the server and turns them into the module's column descriptions and cell
 * values. A streaming cursor sends its statement in libpq's single-row mode and collects one-row
 * results in `results_` as `next` or `settle` asks for them. It holds its link until the final
 * result arrives, then hands the link back through `release_`. A cursor built from a complete
 * result never holds a link. `describe` fixes each column's kind from the first result, and
 * `decode` uses those kinds to convert every later row.
 */
#include "database/ServerCursor.h"

#include <libpq-fe.h>

#include "db/Errors.h"
#include "db/FieldKind.h"

namespace database {

namespace {

// Parses exactly `n` decimal digits, so "07" gives 7; any non-digit makes it return -1 rather than
// a partial value.
int serverDigits(const char* p, int n) {
    int v = 0;
    for (int k = 0; k < n; ++k) {
        if (p[k] < '0' || p[k] > '9') return -1;
        v = v * 10 + (p[k] - '0');
    }
    return v;
}

// "yyyy-mm-dd[ hh:mi:ss[.fff]]" as the server writes dates in the ISO style.
QDateTime serverDate(const char* p, int len) {
    // Only the date part is required. The time is read when the text reaches the seconds, and any
    // fraction after them is ignored. A -1 from a malformed field is passed on to
    // db::makeDateTime.
    if (len < 10 || p[4] != '-' || p[7] != '-') return {};
    int h = 0, m = 0, s = 0;
    if (len >= 19 && p[10] == ' ') {
        h = serverDigits(p + 11, 2);
        m = serverDigits(p + 14, 2);
        s = serverDigits(p + 17, 2);
    }
    return db::makeDateTime(serverDigits(p, 4), serverDigits(p + 5, 2), serverDigits(p + 8, 2), h, m, s);
}

}  // namespace

ServerCursor::ServerCursor(ServerLink& link, const ServerStatement& st, const ServerParams& params,
                           std::function<void(ServerLink*)> release)
    : release_(std::move(release)) {
    // A cursor still streaming on this link is read into memory first, because the connection can
    // carry only one result at a time.
    link.settle();
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (size_t i = 0; i < params.values.size(); ++i) {
        // A NULL value is sent as a null pointer. The length is read only for binary-format
        // parameters.
        values.push_back(params.nulls[i] ? nullptr : params.values[i].constData());
        lengths.push_back(int(params.values[i].size()));
    }
    if (!PQsendQueryParams(link.conn(), st.sql.constData(), int(values.size()), params.types.data(),
                           values.data(), lengths.data(), params.formats.data(), 0)) {
        // The link goes back before the throw, because no cursor will ever own it.
        if (release_) release_(&link);
        throwServerError(nullptr, link.conn());
    }
    // Single-row mode is set right after the send, so each row arrives as its own result.
    PQsetSingleRowMode(link.conn());
    link_ = &link;
    link.setStreaming(this);
    // Reading the first result here makes a refused statement throw from the constructor.
    receive();
}

ServerCursor::ServerCursor(PgResult complete, qint64 affected) : affected_(affected) {
    // A result that returns no rows adds nothing to `results_`; only `affected` describes it.
    if (PQresultStatus(complete.get()) == PGRES_TUPLES_OK) {
        describe(complete.get());
        results_.push_back(std::move(complete));
    }
}

ServerCursor::~ServerCursor() {
    // A null link means the result was already read to the end or detached, so nothing is pending.
    if (!link_) return;
    // a list closed half read: the server stops sending it
    if (PGcancel* cancel = PQgetCancel(link_->conn())) {
        char error[256];
        PQcancel(cancel, error, sizeof error);
        PQfreeCancel(cancel);
    }
    while (PGresult* r = PQgetResult(link_->conn())) PQclear(r);
    finish();
}

bool ServerCursor::receive() {
    PgResult r(PQgetResult(link_->conn()));
    const auto status = PQresultStatus(r.get());
    // A null result marks the end of everything the statement sent.
    if (!r || status == PGRES_SINGLE_TUPLE) {
        if (!r) {
            finish();
            return false;
        }
        if (!described_) describe(r.get());
        results_.push_back(std::move(r));
        return true;
    }
    // the end of the rows, or an error: nothing more comes for this statement
    while (PGresult* rest = PQgetResult(link_->conn())) PQclear(rest);
    ServerLink* link = link_;
    finish();
    if (status == PGRES_TUPLES_OK) {
        // In single-row mode the final result has no rows, so an empty list is described here to
        // still report its columns.
        if (!described_) describe(r.get());
        return false;
    }
    if (status == PGRES_COMMAND_OK) {
        // A command that reports no count gives empty text, which converts to 0.
        affected_ = QByteArray(PQcmdTuples(r.get())).toLongLong();
        return false;
    }
    throwServerError(r.get(), link->conn());
}

void ServerCursor::finish() noexcept {
    if (!link_) return;
    ServerLink* link = link_;
    // `link_` is cleared before release, so any later `receive`, `settle` or destructor sees the
    // cursor as finished.
    link_ = nullptr;
    link->setStreaming(nullptr);
    if (release_) release_(link);
}

void ServerCursor::detach() noexcept {
    // Unlike `finish`, this does not release the link, because the link is being destroyed.
    // Buffered results stay readable.
    link_ = nullptr;
}

void ServerCursor::settle() {
    while (link_ && receive()) {
    }
}

bool ServerCursor::next(QVector<QVariant>& row) {
    for (;;) {
        if (!results_.empty()) {
            const pg_result* r = results_.front().get();
            // `row_` indexes into the front result. A streamed result holds one row, while a
            // complete result may hold many.
            if (row_ < PQntuples(r)) {
                decode(r, row_++, row);
                return true;
            }
            results_.pop_front();
            row_ = 0;
            continue;
        }
        // More is fetched from the server only when the buffer is empty and a link is still held.
        if (!link_ || !receive()) return false;
    }
}

void ServerCursor::describe(const pg_result* r) {
    described_ = true;
    const int n = PQnfields(r);
    columns_.resize(n);
    for (int i = 0; i < n; ++i) {
        db::ColumnInfo& c = columns_[i];
        // Oracle names unquoted columns in upper case; screens look fields up by it
        c.name = QString::fromUtf8(PQfname(r, i)).toUpper();
        const int mod = PQfmod(r, i);
        switch (PQftype(r, i)) {
            case pgtype::Int2:
            case pgtype::Int4:
            case pgtype::Int8: c.kind = db::FieldKind::Integer; break;
            case pgtype::Numeric:
                // The type modifier stores (precision << 16 | scale) + 4. For NUMERIC(10,2) it is
                // 655366, which gives precision 10 and scale 2. A modifier below 4 means an
                // unconstrained NUMERIC, which is read as Float.
                if (mod >= 4) {
                    c.precision = ((mod - 4) >> 16) & 0xffff;
                    c.scale = (mod - 4) & 0xffff;
                    c.kind = c.scale == 0 ? db::FieldKind::Integer : db::FieldKind::BCD;
                } else {
                    c.kind = db::FieldKind::Float;
                }
                break;
            case pgtype::Float4:
            case pgtype::Float8: c.kind = db::FieldKind::Float; break;
            case pgtype::Bool: c.kind = db::FieldKind::Boolean; break;
            case pgtype::Date:
            case pgtype::Timestamp:
            case pgtype::TimestampTz: c.kind = db::FieldKind::DateTime; break;
            case pgtype::Bytea: c.kind = db::FieldKind::Blob; break;
            case pgtype::Varchar:
            case pgtype::Bpchar:
                c.kind = db::FieldKind::Text;
                // VARCHAR(30) has modifier 34, so its size is 30. Without a modifier the size is
                // 0.
                c.size = mod >= 4 ? mod - 4 : 0;
                break;
            case pgtype::Text:
                // a table's text column is a CLOB; an expression's text is plain text
                c.kind = PQftable(r, i) != 0 ? db::FieldKind::Memo : db::FieldKind::Text;
                break;
            default: {
                // a type of an extension (Oracle's DATE, VARCHAR2): its first value tells
                const bool any = PQntuples(r) > 0 && !PQgetisnull(r, 0, i);
                c.kind = any && serverDate(PQgetvalue(r, 0, i), PQgetlength(r, 0, i)).isValid()
                             ? db::FieldKind::DateTime
                             : db::FieldKind::Text;
            }
        }
    }
}

void ServerCursor::decode(const pg_result* r, int row, QVector<QVariant>& out) const {
    const int n = int(columns_.size());
    out.resize(n);
    for (int i = 0; i < n; ++i) {
        QVariant& cell = out[i];
        if (PQgetisnull(r, row, i)) {
            cell = QVariant();
            continue;
        }
        const char* p = PQgetvalue(r, row, i);
        const int len = PQgetlength(r, row, i);
        switch (columns_[i].kind) {
            case db::FieldKind::Integer: {
                bool ok = false;
                const qint64 v = QByteArray::fromRawData(p, len).toLongLong(&ok);
                // An integer column whose value does not fit in qint64, such as a wide NUMERIC
                // with scale 0, falls back to a double.
                if (ok)
                    cell.setValue(v);
                else
                    cell.setValue(QByteArray::fromRawData(p, len).toDouble());
                break;
            }
            case db::FieldKind::Float:
            case db::FieldKind::BCD: cell.setValue(QByteArray::fromRawData(p, len).toDouble()); break;
            // The server writes booleans as 't' or 'f', and they are stored as 1 or 0.
            case db::FieldKind::Boolean: cell.setValue(qint64(p[0] == 't' ? 1 : 0)); break;
            case db::FieldKind::DateTime: {
                QDateTime d = serverDate(p, len);
                if (d.isValid())
                    cell.setValue(std::move(d));
                else
                    cell.setValue(QString::fromUtf8(p, len));
                break;
            }
            case db::FieldKind::Blob: {
                size_t size = 0;
                unsigned char* bytes =
                    PQunescapeBytea(reinterpret_cast<const unsigned char*>(p), &size);
                cell.setValue(QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(size)));
                PQfreemem(bytes);
                break;
            }
            default: cell.setValue(QString::fromUtf8(p, len));
        }
    }
}

}  // namespace database
