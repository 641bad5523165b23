/*
 * Opens a connection from temp_, attaches it to database_ and creates the example tables; Exec,
 * Value and Count each run one statement through a fresh query over that database, and the
 * destructor detaches it again.
 */
#include "FormsFixture.h"

#include "Exemplo.h"

// temp_ is declared before connection_, so it is already built when temp_.open() runs here.
FormsTest::FormsTest() : connection_(temp_.open()) {
    database_.Attach(connection_.get());
    CriaTabelasExemplo();
}

FormsTest::~FormsTest() {
    database_.Detach();
}

void FormsTest::Exec(const QString& sql) {
    db::Query q;
    q.SetDatabase(&database_);
    q.SetSQLText(sql);
    q.ExecSQL();
}

QString FormsTest::Value(const QString& sql) {
    db::Query q;
    q.SetDatabase(&database_);
    q.SetSQLText(sql);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields().at(0)->AsString();
}

int FormsTest::Count(const QString& table, const QString& where) {
    return Value(QStringLiteral("SELECT COUNT(*) FROM ") + table +
                 (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
        .toInt();
}
