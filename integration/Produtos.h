#pragma once

#include <QString>

#include "integration/Publicacao.h"

namespace integration {

// Publishes one material to the integration API as the document "Produtos". Created for
// one publication by the material record's save and by the material copy, inside their
// transaction.
class TProdutos : public TPublicacao {
public:
    // `sessao` is the module session (the Database of alias "Data_Base" when null).
    explicit TProdutos(db::Database* sessao = nullptr);

    // AId_Produto is the material code.
    QString Post_Produto(const QString& AId_Produto, const QString& AOperacao,
                         const QString& AJsonRetorno);
};

}  // namespace integration
