#pragma once

#include <QString>

#include "integration/Publicacao.h"

namespace integration {

// Publishes one family to the integration API as the document "Familia". Created for one
// publication by the family record's save, inside its transaction.
class TFamilia : public TPublicacao {
public:
    // `sessao` is the module session (the Database of alias "Data_Base" when null).
    explicit TFamilia(db::Database* sessao = nullptr);

    QString Post_Familia(const QString& Aid_Familia, const QString& AOperacao,
                         const QString& AJsonRetorno);
};

}  // namespace integration
