#include "integration/Publicacao.h"

#include <nlohmann/json.hpp>

#include "integration/ErroIntegracao.h"
#include "integration/JsonRegistro.h"
#include "db/Query.h"
#include "integration/Conexao.h"

namespace integration {

namespace {

// The identifier is written into the document as a number: only a whole number may go
// there, never the text itself, which could break the document or add pairs to it.
qint64 IdIntegracao(const QString& texto) {
    bool ok = false;
    const qint64 id = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw ErroIntegracao(
            QStringLiteral("Identificador de integração inválido: \"%1\" não é um número inteiro.")
                .arg(texto));
    return id;
}

}  // namespace

qint64 NumeroOuZero(const QString& texto) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QString Publica(db::Database* sessao, const Publicacao& publicacao,
                const std::function<db::Query&()>& abreRegistro, const QString& idIntegracao,
                const QString& AOperacao, const QString& AJsonRetorno) {
    try {
        TConexao conexao(sessao);
        if (!conexao.RecursoHabilitado(kApiWebHooks, publicacao.recurso))
            return QStringLiteral("OK");

        db::Query& registro = abreRegistro();
        if (registro.IsEmpty()) {
            registro.Close();
            throw ErroIntegracao(publicacao.naoEncontrado);
        }
        const QString operacao = TConexao::RetornaOperacao(AOperacao);
        const QString servico = conexao.RetornaNomeServico(kApiWebHooks, publicacao.recurso);

        nlohmann::ordered_json documento;
        documento["documento"] = publicacao.documento.toStdString();
        documento["operacao"] = operacao.toStdString();
        documento["id_integracao"] = IdIntegracao(idIntegracao);
        documento["dados"] = RegistroJson(registro);
        registro.Close();

        // Always a POST: the document itself says whether the record is new or changed.
        int status = 0;
        return conexao.RequestJson(kApiWebHooks, QStringLiteral("I"), servico, idIntegracao,
                                   documento, status, AOperacao, AJsonRetorno);
    } catch (const std::exception& erro) {
        return MensagemDoErro(erro);
    }
}

}  // namespace integration
