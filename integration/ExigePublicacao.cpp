/*
 * Runs one publication for a save hook and throws ErroIntegracao with the WebHooks prefix for any
 * exception it raises or any result other than "OK".
 */
#include "integration/ExigePublicacao.h"

#include "integration/ErroIntegracao.h"

namespace integration {

QString MensagemErroWebHooks(const QString& mensagem) {
    return QStringLiteral("Erro ao comunicar com o WebHooks ") + QLatin1Char('\r') + mensagem;
}

void ExigePublicacao(const std::function<QString()>& publica) {
    QString resultado;
    try {
        resultado = publica();
    } catch (const std::exception& erro) {
        throw ErroIntegracao(MensagemErroWebHooks(MensagemDoErro(erro)));
    }
    // The match is exact, so "ok" or "OK " with a trailing space also fails the save.
    if (resultado != QLatin1String("OK")) throw ErroIntegracao(MensagemErroWebHooks(resultado));
}

}  // namespace integration
