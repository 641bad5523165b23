#pragma once

#include <QString>

#include "db/Query.h"

namespace db {
class Database;
}

namespace integration {

// Publishes one material to the integration API as the document "Produtos". Created for
// one publication by the material record's save and by the material copy, inside their
// transaction.
class TProdutos {
public:
    // `sessao` is the module session (the Database of alias "Data_Base" when null).
    explicit TProdutos(db::Database* sessao = nullptr);
    TProdutos(const TProdutos&) = delete;
    TProdutos& operator=(const TProdutos&) = delete;

    // AId_Produto is the material code; AOperacao "I" for a new material, "U" for a changed
    // one; AJsonRetorno "N" asks for "OK" or the error's text. Never throws.
    QString Post_Produto(const QString& AId_Produto, const QString& AOperacao,
                         const QString& AJsonRetorno);

private:
    db::Database* sessao_;
    db::Query QProduto;
};

}  // namespace integration
