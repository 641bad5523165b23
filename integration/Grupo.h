#pragma once

#include <QString>

#include "integration/Publicacao.h"

namespace integration {

// Publishes one group (family and group code) to the integration API as the document
// "Grupos", logged under the group code. Created for one publication by the group record's
// save, inside its transaction.
class TGrupo : public TPublicacao {
public:
    // `sessao` is the module session (the Database of alias "Data_Base" when null).
    explicit TGrupo(db::Database* sessao = nullptr);

    QString Post_Grupo(const QString& ACodigo_Familia, const QString& ACodigo_Grupo,
                       const QString& AOperacao, const QString& AJsonRetorno);
};

}  // namespace integration
