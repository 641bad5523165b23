#pragma once

#include <QString>

#include "db/Query.h"

namespace db {
class Database;
}

namespace integration {

// Publishes one group (family and group code) to the integration API as the document
// "Grupos". Created for one publication by the group record's save, inside its transaction.
class TGrupo {
public:
    // `sessao` is the module session (the Database of alias "Data_Base" when null).
    explicit TGrupo(db::Database* sessao = nullptr);
    TGrupo(const TGrupo&) = delete;
    TGrupo& operator=(const TGrupo&) = delete;

    // AOperacao "I" for a new group, "U" for a changed one; AJsonRetorno "N" asks for
    // "OK" or the error's text. Never throws: every failure is the result.
    QString Post_Grupo(const QString& ACodigo_Familia, const QString& ACodigo_Grupo,
                       const QString& AOperacao, const QString& AJsonRetorno);

private:
    db::Database* sessao_;
    db::Query QGrupo;
};

}  // namespace integration
