#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

#include "db/Query.h"

namespace db {
class Database;
}

namespace integration {

// The API every registry is published to.
inline const QString kApiWebHooks = QStringLiteral("BriventoWebhooks");

// What the registry publishers share. A publisher reads one record through its query on the
// module session (inside the caller's open transaction, so the row being saved is seen) and
// sends it as the document named after its resource; it declares the resource, the
// statement and the message for a record that is not there, and its operation gives only
// the record's key. Created for one publication by a save, which checks the result.
class TPublicacao {
public:
    TPublicacao(const TPublicacao&) = delete;
    TPublicacao& operator=(const TPublicacao&) = delete;

protected:
    // `sessao` is the module session (the Database of alias "Data_Base" when null);
    // `consulta` names the record's query.
    TPublicacao(db::Database* sessao, const QString& consulta, QString recurso,
                QString naoEncontrado, const QString& sql);
    ~TPublicacao() = default;

    // One publication: "OK" and nothing sent when the resource is not configured; otherwise
    // the record is read with the key parameters (codes given as text, 0 when not a number),
    // the document is built and sent by POST. AOperacao "I" for a new record, "U" for a
    // changed one; AJsonRetorno "N" asks for "OK" or the error's text. Never throws.
    QString Publica(std::initializer_list<std::pair<const char*, QString>> chave,
                    const QString& idIntegracao, const QString& AOperacao,
                    const QString& AJsonRetorno);

    db::Query Registro;

private:
    db::Database* sessao_;
    QString recurso_;
    QString naoEncontrado_;
};

}  // namespace integration
