/*
 * Gives the user's text of an exception: an integration or database error's own message, otherwise
 * what() read as UTF-8.
 */
#include "integration/ErroIntegracao.h"

#include "db/Errors.h"

namespace integration {

QString MensagemDoErro(const std::exception& erro) {
    if (const auto* e = dynamic_cast<const ErroIntegracao*>(&erro)) return e->mensagem();
    if (const auto* e = dynamic_cast<const db::DatabaseError*>(&erro)) return e->message();
    return QString::fromUtf8(erro.what());
}

}  // namespace integration
