// A second session in a process of its own, driven line by line through standard input,
// for tests that need two processes on one database (and one that can be killed).
//   korva-test-session DATABASE [USER]   (a file path or a server address)
// Commands: begin | commit | rollback | exec SQL | query SQL | open SQL | sleep MS | echo TEXT
//           | every MS SQL (runs SQL every MS milliseconds until the process is ended)
// Each answers one line ("ok [rows changed]", "error MESSAGE", the echoed text); query
// first prints each row as "row<TAB>value<TAB>...".
#include <QCoreApplication>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <iostream>
#include <list>
#include <string>

#include "database/Engines.h"
#include "db/Errors.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    std::unique_ptr<db::Connection> c;
    try {
        c = database::openSession(QString::fromLocal8Bit(argv[1]),
                                  argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    } catch (const db::DatabaseError& e) {
        std::cout << "error " << e.message().toStdString() << std::endl;
        return 1;
    }
    std::cout << "ready" << std::endl;
    std::list<std::unique_ptr<db::Cursor>> open;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QString text = QString::fromStdString(line);
        const QString command = text.section(QLatin1Char(' '), 0, 0);
        const QString rest = text.section(QLatin1Char(' '), 1);
        try {
            if (command == QLatin1String("begin")) {
                c->startTransaction();
                std::cout << "ok";
            } else if (command == QLatin1String("commit")) {
                c->commit();
                std::cout << "ok";
            } else if (command == QLatin1String("rollback")) {
                c->rollback();
                std::cout << "ok";
            } else if (command == QLatin1String("exec")) {
                auto cur = c->execute(rest);
                std::cout << "ok " << cur->rowsAffected();
            } else if (command == QLatin1String("query")) {
                auto cur = c->execute(rest);
                QVector<QVariant> row;
                while (cur->next(row)) {
                    std::cout << "row";
                    for (const QVariant& v : row) std::cout << '\t' << v.toString().toStdString();
                    std::cout << '\n';
                }
                std::cout << "ok";
            } else if (command == QLatin1String("open")) {
                auto cur = c->execute(rest);
                QVector<QVariant> row;
                cur->next(row);
                open.push_back(std::move(cur));
                std::cout << "ok";
            } else if (command == QLatin1String("sleep")) {
                QThread::msleep(rest.toULong());
                std::cout << "ok";
            } else if (command == QLatin1String("every")) {
                const ulong ms = rest.section(QLatin1Char(' '), 0, 0).toULong();
                const QString sql = rest.section(QLatin1Char(' '), 1);
                std::cout << "ok" << std::endl;
                for (;;) {
                    try {
                        c->execute(sql);
                    } catch (const db::DatabaseError&) {
                        // a busy moment: the next round tries again
                    }
                    QThread::msleep(ms);
                }
            } else if (command == QLatin1String("echo")) {
                std::cout << rest.toStdString();
            } else {
                std::cout << "error unknown command";
            }
        } catch (const db::DatabaseError& e) {
            std::cout << "error " << e.message().toStdString();
        }
        std::cout << std::endl;
    }
    return 0;
}
