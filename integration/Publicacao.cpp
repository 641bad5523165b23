#include "integration/Publicacao.h"

#include <nlohmann/json.hpp>

#include "integration/Conexao.h"
#include "integration/ErroIntegracao.h"
#include "integration/JsonRegistro.h"

namespace integration {

namespace {

qint64 NumeroOuZero(const QString& texto) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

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

TPublicacao::TPublicacao(db::Database* sessao, const QString& consulta, QString recurso,
                         QString naoEncontrado, const QString& sql)
    : sessao_(sessao), recurso_(std::move(recurso)), naoEncontrado_(std::move(naoEncontrado)) {
    Registro.setObjectName(consulta);
    if (sessao_)
        Registro.SetDatabase(sessao_);
    else
        Registro.SetDatabaseName(QStringLiteral("Data_Base"));
    Registro.SetSQLText(sql);
}

QString TPublicacao::Publica(std::initializer_list<std::pair<const char*, QString>> chave,
                             const QString& idIntegracao, const QString& AOperacao,
                             const QString& AJsonRetorno) {
    try {
        TConexao conexao(sessao_);
        // Whether the resource is configured and its service path come from one reading.
        const std::optional<QString> servico = conexao.ServicoConfigurado(kApiWebHooks, recurso_);
        if (!servico) return QStringLiteral("OK");

        Registro.Close();
        for (const auto& [nome, texto] : chave)
            Registro.ParamByName(QLatin1String(nome)).SetAsInteger(NumeroOuZero(texto));
        Registro.Open();
        if (Registro.IsEmpty()) {
            Registro.Close();
            throw ErroIntegracao(naoEncontrado_);
        }
        nlohmann::ordered_json documento;
        documento["documento"] = recurso_.toStdString();
        documento["operacao"] = TConexao::RetornaOperacao(AOperacao).toStdString();
        documento["id_integracao"] = IdIntegracao(idIntegracao);
        documento["dados"] = RegistroJson(Registro);
        Registro.Close();

        // Always a POST: the document itself says whether the record is new or changed.
        int status = 0;
        return conexao.RequestJson(kApiWebHooks, QStringLiteral("I"), *servico, idIntegracao,
                                   documento, status, AOperacao, AJsonRetorno);
    } catch (const std::exception& erro) {
        return MensagemDoErro(erro);
    }
}

}  // namespace integration
