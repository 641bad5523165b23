#pragma once

#include <QString>
#include <functional>

namespace integration {

// "Erro ao comunicar com o WebHooks " + carriage return + the message.
QString MensagemErroWebHooks(const QString& mensagem);

// What a save hook does with a publication: "OK" lets the save go on; any other result, and
// any error of the publication itself, is thrown as ErroIntegracao with the text of
// MensagemErroWebHooks, so that the save transaction rolls back. For example:
//   ExigePublicacao([&] { return TGrupo().Post_Grupo(familia, grupo, Tipo_Operacao, "N"); });
void ExigePublicacao(const std::function<QString()>& publica);

}  // namespace integration
