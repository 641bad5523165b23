#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace integration {

// A failed publication: the service could not be reached, its reply was refused, or the
// record could not be turned into a document. The message is the user's text.
class ErroIntegracao : public std::runtime_error {
public:
    explicit ErroIntegracao(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    const QString& mensagem() const noexcept { return mensagem_; }

private:
    QString mensagem_;
};

// The user's text of any error that reaches the integration layer.
QString MensagemDoErro(const std::exception& erro);

}  // namespace integration
