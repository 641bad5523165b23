/*
 * Keeps a registry of every live Database so one can be found by alias, and manages its session:
 * either one adopted through Attach or one it opens itself from Params. Queries register through
 * addDataSet and removeDataSet, so Close can close every dataset before the session goes.
 * Transactions get numbers that only ever grow. Actions queued with AfterCommit run after Commit
 * and are dropped on Rollback, on Close or when a new transaction starts.
 */
#include "db/Database.h"

#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>

#include "db/Errors.h"
#include "db/Query.h"

namespace db {

namespace {
// A function-local static, so the list exists before the first Database is constructed, whatever
// the order of static initialisation.
QList<Database*>& registry() {
    static QList<Database*> list;
    return list;
}
}  // namespace

Database::Database(QObject* parent) : QObject(parent) {
    registry().append(this);
}

Database::~Database() {
    registry().removeAll(this);
    try {
        Close();
    } catch (...) {
        // A destructor cannot report; the session is gone either way.
    }
}

// When several Databases share an alias, the one constructed earliest wins; every Database that
// keeps the default alias matches it.
Database* Database::find(const QString& alias) {
    for (Database* d : registry())
        if (d->AliasName().compare(alias, Qt::CaseInsensitive) == 0) return d;
    return nullptr;
}

// Only the first '=' splits a line, so values may contain '='. Lines without '=' are skipped and
// the first matching line wins. The value is not trimmed: "USER NAME = x" gives " x".
QString Database::Param(const QString& key) const {
    for (const QString& line : params_) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        if (line.left(eq).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

// Close runs first, so datasets of the previous session are closed and an owned session is
// released; owned_ stays empty, so a later Close only forgets the adopted pointer.
void Database::Attach(db::Connection* connection) {
    Close();
    connection_ = connection;
}

void Database::Detach() {
    Close();
}

void Database::Open() {
    if (Connected()) return;
    QMap<QString, QString> map;
    for (const QString& line : params_) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        // Keys are trimmed and upper-cased, and QMap::insert replaces, so of two lines with the
        // same key the later wins here, while Param returns the earlier.
        map.insert(line.left(eq).trimmed().toUpper(), line.mid(eq + 1));
    }
    owned_ = openConnection(map);
    if (!owned_)
        throw DatabaseError(QStringLiteral("Unable to open database '%1'").arg(aliasName_));
    // Set before AfterConnect runs, so the callback can already reach the session through
    // CheckedConnection.
    connection_ = owned_.get();
    if (AfterConnect) {
        try {
            AfterConnect();
        } catch (...) {
            // A session that was not prepared for the module is not left open.
            connection_ = nullptr;
            owned_.reset();
            throw;
        }
    }
}

void Database::Close() {
    // Datasets are closed while the session still exists; only then is an owned session rolled
    // back and released.
    CloseDataSets();
    if (owned_) {
        try {
            if (owned_->inTransaction()) owned_->rollback();
        } catch (const DatabaseError&) {
            // Closing discards the session and its transaction anyway.
        }
        owned_.reset();
    }
    connection_ = nullptr;
    // Actions waiting for a commit are dropped: a session that is closed never commits them.
    endTransaction();
}

db::Connection& Database::CheckedConnection() const {
    if (!connection_)
        throw DatabaseError(QStringLiteral("Database '%1' is not connected").arg(aliasName_));
    return *connection_;
}

void Database::HabilitaRole(const QString& nome, const QString& senha) {
    static const QRegularExpression nomeSimples(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]*$"));
    const QString papel = nome.trimmed();
    if (!nomeSimples.match(papel).hasMatch())
        throw DatabaseError(QStringLiteral("Nome de papel inválido na configuração da instalação."));
    if (senha.contains(QLatin1Char('"')) || senha.contains(QLatin1Char('\n')) ||
        senha.contains(QLatin1Char('\r')))
        throw DatabaseError(
            QStringLiteral("A senha do papel %1 na configuração da instalação contém aspas ou quebra de linha.")
                .arg(papel));
    // The name has passed the plain-name pattern and the password holds no double quote or line
    // break, so neither can leave its place in the statement text.
    QString comando = QStringLiteral("SET ROLE ") + papel;
    if (!senha.isEmpty()) comando += QStringLiteral(" IDENTIFIED BY \"") + senha + QLatin1Char('"');
    CheckedConnection().execute(comando);
}

bool Database::InTransaction() const {
    return connection_ && connection_->inTransaction();
}

void Database::StartTransaction() {
    CheckedConnection().startTransaction();
    // What waited for a transaction that ended on the session directly is dropped: nothing
    // tells whether that one committed, and pending is the side that loses nothing.
    endTransaction();
    // Numbers start at 1 and never repeat within this Database, so 0 can mean "no transaction".
    transaction_ = ++lastTransaction_;
}

void Database::Commit() {
    CheckedConnection().commit();
    std::vector<std::function<void()>> actions;
    // The list is swapped out before Commit returns, and only after the engine commit succeeds; if
    // commit throws, the actions stay queued with the transaction. An action that calls
    // AfterCommit does not touch the list being run.
    actions.swap(afterCommit_);
    transaction_ = 0;
    for (const auto& action : actions) action();
}

void Database::Rollback() {
    // The guard runs even when rollback throws, so pending actions are dropped either way.
    const auto end = qScopeGuard([this] { endTransaction(); });
    CheckedConnection().rollback();
}

void Database::RollbackQuietly() noexcept {
    try {
        if (InTransaction()) Rollback();
    } catch (...) {
        // The first error is the one that explains the failure.
    }
    // Runs again because Rollback is skipped when no transaction is open, yet a stale number or
    // queued action may remain.
    endTransaction();
}

void Database::endTransaction() noexcept {
    afterCommit_.clear();
    transaction_ = 0;
}

quint64 Database::TransactionId() const {
    if (!InTransaction()) return 0;
    // A transaction the host started on the session gets its number on first request. With
    // lastTransaction_ at 3 the first call gives 4, and later calls give 4 until the transaction
    // ends.
    if (transaction_ == 0) transaction_ = ++lastTransaction_;
    return transaction_;
}

void Database::AfterCommit(std::function<void()> action) {
    if (InTransaction())
        afterCommit_.push_back(std::move(action));
    else
        action();
}

void Database::ApplyUpdates(const QList<Query*>& queries) {
    if (!Connected()) Open();
    InOwnTransaction([&] {
        // Queries apply in list order; the first one that throws stops the rest.
        for (Query* q : queries) q->ApplyUpdates();
    });
}

void Database::CloseDataSets() {
    // The loop walks a copy, so it is unaffected if closing a query changes dataSets_; whatever is
    // still listed afterwards is cleared.
    const QList<Query*> copy = dataSets_;
    for (Query* q : copy) q->Close();
    dataSets_.clear();
}

void Database::addDataSet(Query* query) {
    // A query registered twice is listed once.
    if (!dataSets_.contains(query)) dataSets_.append(query);
}

void Database::removeDataSet(Query* query) {
    dataSets_.removeAll(query);
}

}  // namespace db
