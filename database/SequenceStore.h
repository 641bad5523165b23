#pragma once

#include <QHash>
#include <QString>

struct sqlite3;

namespace database {

// Sequences live in the autonomous store and are advanced through a private auto-commit
// connection, so a value is never handed out twice, even when the transaction that took
// it rolls back.
class SequenceStore {
public:
    SequenceStore(QString autonomousPath, sqlite3* session);
    ~SequenceStore();
    SequenceStore(const SequenceStore&) = delete;
    SequenceStore& operator=(const SequenceStore&) = delete;

    qint64 nextValue(const QString& nameAsWritten);
    qint64 currentValue(const QString& nameAsWritten);

    // Registered on the session so that SQL can call korva_nextval / korva_currval.
    void registerFunctions();

    static const char* tableDdl();

private:
    QString resolve(const QString& nameAsWritten);
    sqlite3* privateConnection();

    QString path_;
    sqlite3* session_;
    sqlite3* private_ = nullptr;
    QHash<QString, QString> resolved_;
    QHash<QString, qint64> current_;
};

}  // namespace database
