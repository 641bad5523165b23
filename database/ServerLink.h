#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "db/Connection.h"

struct pg_conn;
struct pg_result;

namespace database {

class ServerCursor;

// The server's built-in type numbers the engine tells kinds and binds by.
namespace pgtype {
constexpr unsigned int Bool = 16;
constexpr unsigned int Bytea = 17;
constexpr unsigned int Int8 = 20;
constexpr unsigned int Int2 = 21;
constexpr unsigned int Int4 = 23;
constexpr unsigned int Text = 25;
constexpr unsigned int Float4 = 700;
constexpr unsigned int Float8 = 701;
constexpr unsigned int Bpchar = 1042;
constexpr unsigned int Varchar = 1043;
constexpr unsigned int Date = 1082;
constexpr unsigned int Timestamp = 1114;
constexpr unsigned int TimestampTz = 1184;
constexpr unsigned int Numeric = 1700;
}  // namespace pgtype

struct PgResultDeleter {
    void operator()(pg_result* r) const;
};
using PgResult = std::unique_ptr<pg_result, PgResultDeleter>;

// The values of one statement's binds in the server's text form, in the order of its
// positional parameters ($1, $2, ...).
struct ServerParams {
    std::vector<QByteArray> values;
    std::vector<unsigned int> types;  // 0: the server infers the type from where it stands
    std::vector<int> formats;
    std::vector<bool> nulls;

    // `names` are the statement's binds in order; `typed` gives text binds a type of their
    // own, for places where the server cannot infer one (a bind in a select list), and
    // `asText` the same to the binds at those places alone.
    static ServerParams of(const QStringList& names, const db::BindList& binds, bool typed,
                           const std::vector<bool>& asText = {});
};

// A statement of the server's dialect with its binds made positional.
struct ServerStatement {
    QByteArray sql;
    QStringList binds;  // the name of each $n, without the colon
    // learnt before it first runs in a transaction: the $n where the server cannot infer a
    // text bind's type
    std::vector<bool> asText;
    bool learnt = false;
    static ServerStatement of(const QString& translated);
};

// One connection to the server. A connection carries one unfinished result at a time: the
// cursor streaming on it reads the rest of its rows into memory before anything else runs
// there (`settle`).
class ServerLink {
public:
    // Connects and prepares the session (search path, date style). Throws db::DatabaseError
    // with a clear message when the address is wrong, the server cannot be reached in the
    // installation's connect time-out or the login is refused.
    ServerLink(const QString& target, const QString& user);
    ~ServerLink();
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;

    pg_conn* conn() const { return conn_; }

    // Runs a statement to its end; throws the server's error in Oracle's terms.
    PgResult exec(const ServerStatement& st, const ServerParams& params);
    void command(const char* sql);

    ServerCursor* streaming() const { return streaming_; }
    void setStreaming(ServerCursor* cursor) { streaming_ = cursor; }
    void settle();

    // Which state of its session's settings (company, program) the connection holds.
    int settingsVersion = 0;

    // The address without its password, as shown to users.
    QString displayName() const;
    QString user() const;

private:
    pg_conn* conn_ = nullptr;
    ServerCursor* streaming_ = nullptr;
};

// Throws the error of a failed result in Oracle's terms (ORA-00001 unique, ORA-02291/02292
// parent and child keys, ORA-12899 too long, ORA-01400/01407 NULL, ORA-00942 no table), so
// that the same wording reaches the user on either engine.
[[noreturn]] void throwServerError(const pg_result* result, const pg_conn* conn,
                                   const QByteArray& sql = {});

// The code of the error of a text bind whose type the server cannot infer.
constexpr int kUntypedBind = -42018;

// Tells whether a database name is a server address (a postgresql:// URI or a libpq
// connection string) rather than the path of an embedded database.
bool isServerAddress(const QString& target);

}  // namespace database
