#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "db/Connection.h"

namespace db {

class Query;

// The session every dataset reaches the database through, found by its alias. It either
// adopts a session the host opened (Attach; never closed here) or opens its own from
// Params (Open; closed with Close).
class Database : public QObject {
    Q_OBJECT

public:
    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    // The Database registered under an alias, compared without regard to case; null when
    // there is none.
    static Database* find(const QString& alias);

    const QString& AliasName() const { return aliasName_; }
    void SetAliasName(const QString& alias) { aliasName_ = alias; }
    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& name) { databaseName_ = name; }
    const QString& DriverName() const { return driverName_; }
    void SetDriverName(const QString& name) { driverName_ = name; }
    // Connection parameters as "KEY=VALUE" lines ("SERVER NAME=...", "USER NAME=...").
    const QStringList& Params() const { return params_; }
    void SetParams(const QStringList& lines) { params_ = lines; }
    // The value of one parameter, the key compared without regard to case; empty when
    // absent.
    QString Param(const QString& key) const;
    bool LoginPrompt() const { return loginPrompt_; }
    void SetLoginPrompt(bool value) { loginPrompt_ = value; }

    bool Connected() const { return connection_ != nullptr; }
    void SetConnected(bool value) { value ? Open() : Close(); }
    // Adopts a session opened by someone else; AfterConnect does not run.
    void Attach(db::Connection* connection);
    // Closes the datasets and forgets the adopted session without closing it.
    void Detach();
    // Opens a session of its own from Params, then runs AfterConnect. When AfterConnect
    // fails the session is closed again and the error goes on.
    void Open();
    // Closes the datasets, then closes its own session or forgets an adopted one.
    void Close();
    db::Connection* Connection() const { return connection_; }
    db::Connection& CheckedConnection() const;  // throws when not connected
    // Enables a database role on the session (SET ROLE, with IDENTIFIED BY when a password
    // is given). Name and password come from the installation's settings and go into the
    // statement's text: a name that is not a plain name, or a password that could end its
    // quotes, is refused without being shown; the statement is never kept.
    void HabilitaRole(const QString& nome, const QString& senha);

    bool InTransaction() const;
    void StartTransaction();
    // Ends the open transaction, then runs what waited for it (AfterCommit).
    void Commit();
    // Ends the open transaction and drops what waited for its commit.
    void Rollback();
    // The open transaction's number, never reused by this Database; 0 outside one. What
    // was written in it is known by it until it ends.
    quint64 TransactionId() const;
    // Runs `action` when the open transaction commits, and never if it rolls back; outside
    // a transaction at once. Actions only record what the database now holds: they must
    // not throw.
    void AfterCommit(std::function<void()> action);
    // Runs `work` inside a transaction: its own, committed when `work` ends, or the one
    // already open, which it joins. On failure only a transaction it started is rolled back,
    // and the error goes on: only the code that started a transaction ends it. What joined
    // work confirms waits for the owner's commit (AfterCommit).
    template <class F>
    void InOwnTransaction(F&& work) {
        const bool own = !InTransaction();
        if (own) StartTransaction();
        try {
            work();
            if (own) Commit();
        } catch (...) {
            if (own) RollbackQuietly();
            throw;
        }
    }
    // Applies the cached updates of each query inside one transaction (its own unless one
    // is open); they are confirmed when that transaction commits. On failure it rolls back
    // its own transaction and every query's updates stay pending.
    void ApplyUpdates(const QList<Query*>& queries);

    void CloseDataSets();
    const QList<Query*>& DataSets() const { return dataSets_; }
    int DataSetCount() const { return static_cast<int>(dataSets_.size()); }

    std::function<void()> AfterConnect;

private:
    // Rolls back what is open; a failure here would hide the error that caused it.
    void RollbackQuietly() noexcept;
    // Forgets the transaction and what waited for its commit.
    void endTransaction() noexcept;

    friend class Query;
    void addDataSet(Query* query);
    void removeDataSet(Query* query);

    QString aliasName_ = QStringLiteral("Data_Base");
    QString databaseName_;
    QString driverName_;
    QStringList params_;
    bool loginPrompt_ = false;
    db::Connection* connection_ = nullptr;
    std::unique_ptr<db::Connection> owned_;
    QList<Query*> dataSets_;
    // The open transaction's number; one started on the session directly (by the host)
    // gets its number when first asked.
    mutable quint64 transaction_ = 0;
    mutable quint64 lastTransaction_ = 0;
    std::vector<std::function<void()>> afterCommit_;
};

}  // namespace db
