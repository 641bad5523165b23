/*
 * Runs the session helper program as a child process, with the database and user as arguments and
 * extra environment variables. It talks to the child over a line protocol on stdin and stdout. The
 * constructor waits for a "ready" line and keeps anything else as the start error. send writes one
 * command line, then collects the "row\t" lines into rows_ until a different line, which it
 * returns as the answer. The destructor closes stdin so that the child can end, and kills it if it
 * has not finished within ten seconds.
 */
#include "SessionProcess.h"

#include <QProcessEnvironment>

namespace korva::test {

SessionProcess::SessionProcess(const QString& database, const QString& user, const QStringList& environment) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Each "NAME=VALUE" entry is split at the first '=', so the value may contain '=' itself.
    for (const QString& e : environment) env.insert(e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1));
    process_.setProcessEnvironment(env);
    process_.start(QStringLiteral(KORVA_TEST_SESSION), {database, user});
    const QString first = readLine(60000);
    // startError_ keeps the line that came instead of "ready", or "no answer" if none came within
    // 60 seconds.
    if (first != QLatin1String("ready")) startError_ = first.isEmpty() ? QStringLiteral("no answer") : first;
}

SessionProcess::~SessionProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000)) kill();
    }
}

QString SessionProcess::readLine(int timeoutMs) {
    while (!process_.canReadLine()) {
        if (process_.state() == QProcess::NotRunning || !process_.waitForReadyRead(timeoutMs)) {
            // Returns an empty string when the child has exited, or when the wait timed out with
            // no full line.
            if (!process_.canReadLine()) return {};
        }
    }
    // chopped(1) drops the trailing newline.
    return QString::fromUtf8(process_.readLine()).chopped(1);
}

void SessionProcess::post(const QString& command) {
    process_.write(command.toUtf8() + '\n');
    process_.waitForBytesWritten(10000);
}

QString SessionProcess::answer(int timeoutMs) {
    // Rows are cleared on each answer, so they always belong to the last command.
    rows_.clear();
    for (;;) {
        const QString line = readLine(timeoutMs);
        if (line.startsWith(QLatin1String("row\t"))) {
            rows_ << line.mid(4);
            continue;
        }
        return line;
    }
}

QString SessionProcess::send(const QString& command, int timeoutMs) {
    post(command);
    return answer(timeoutMs);
}

void SessionProcess::kill() {
    process_.kill();
    process_.waitForFinished(10000);
}

}  // namespace korva::test
