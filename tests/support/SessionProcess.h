#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace korva::test {

// A session of another process on a database (korva-test-session), driven a line at a time.
class SessionProcess {
public:
    // Starts the process and waits until its session is open; `environment` entries are
    // "NAME=value" added to this process's environment.
    explicit SessionProcess(const QString& database, const QString& user = QStringLiteral("KORVA"),
                            const QStringList& environment = {});
    ~SessionProcess();

    // Sends one command and gives its answer: the last line ("ok ...", "error ...").
    QString send(const QString& command, int timeoutMs = 60000);
    // Sends without waiting; `answer` then reads what came.
    void post(const QString& command);
    QString answer(int timeoutMs = 60000);
    // The rows a "query" printed before its answer, tab-separated.
    const QStringList& rows() const { return rows_; }
    void kill();
    const QString& startError() const { return startError_; }

private:
    QString readLine(int timeoutMs);
    QProcess process_;
    QStringList rows_;
    QString startError_;
};

}  // namespace korva::test
