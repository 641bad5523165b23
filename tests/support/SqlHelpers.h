#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

#include "db/Connection.h"
#include "db/Errors.h"

namespace korva::test {

// The first column of the first row; null when there is none.
inline QVariant scalar(db::Connection& c, const QString& sql, const db::BindList& binds = {}) {
    auto cur = c.execute(sql, binds);
    QVector<QVariant> row;
    if (!cur->next(row)) return {};
    return row.value(0);
}

// The message of the database error `f` raises; empty when it raises none.
inline QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const db::DatabaseError& e) {
        return e.message();
    }
    return {};
}

}  // namespace korva::test
