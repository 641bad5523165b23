#pragma once

#include <QHash>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace database {

// The sequences of one database, in a file of their own that nothing but this store writes.
// Each value is taken in a transaction of its own, so it is never handed out twice, whatever
// the transaction that asked for it does afterwards, and taking one never waits for another
// session's work.
class SequenceStore {
public:
    explicit SequenceStore(const QString& path);  // the file must exist
    ~SequenceStore();
    SequenceStore(const SequenceStore&) = delete;
    SequenceStore& operator=(const SequenceStore&) = delete;

    // Makes an empty store file; with `legacyAutonomous`, takes over the sequences that
    // files of an earlier layout kept in their autonomous store.
    static void createFile(const QString& path, const QString& legacyAutonomous = {});

    qint64 nextValue(const QString& nameAsWritten);
    qint64 currentValue(const QString& nameAsWritten);
    // `ifMissing`: an existing sequence is left as it is instead of refused.
    void create(const QString& physicalName, qint64 startWith, qint64 incrementBy, bool ifMissing);
    void drop(const QString& physicalName);

    // korva_nextval / korva_currval on a handle of the session.
    void registerFunctions(sqlite3* handle);
    void checkpoint();

private:
    QString resolve(const QString& nameAsWritten);

    sqlite3* handle_ = nullptr;
    sqlite3_stmt* next_ = nullptr;  // the statement that takes a value, kept prepared
    QHash<QString, QString> resolved_;
    QHash<QString, qint64> current_;
};

}  // namespace database
