#pragma once

#include <QString>

#include "db/Query.h"

namespace db {
class Database;
}

namespace integration {

// Publishes one family to the integration API as the document "Familia". Created for one
// publication by the family record's save, inside its transaction.
class TFamilia {
public:
    // `sessao` is the module session (the Database of alias "Data_Base" when null).
    explicit TFamilia(db::Database* sessao = nullptr);
    TFamilia(const TFamilia&) = delete;
    TFamilia& operator=(const TFamilia&) = delete;

    // AOperacao "I" for a new family, "U" for a changed one; AJsonRetorno "N" asks for
    // "OK" or the error's text. Never throws: every failure is the result.
    QString Post_Familia(const QString& Aid_Familia, const QString& AOperacao,
                         const QString& AJsonRetorno);

private:
    db::Database* sessao_;
    db::Query QFamilia;
};

}  // namespace integration
