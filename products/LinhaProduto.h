#pragma once

// What the product record and its side forms read once by key: the first row of a tagged
// statement.

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The first row of `sql`, tagged with `programa`, with `parametros` bound; none when it
// finds none.
std::optional<QVariantList> PrimeiraLinha(const QString& sql, const QVariantMap& parametros,
                                          int programa);
