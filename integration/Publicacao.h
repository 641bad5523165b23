#pragma once

#include <QString>
#include <functional>

namespace db {
class Database;
class Query;
}  // namespace db

namespace integration {

// What differs between the registry publishers.
struct Publicacao {
    QString recurso;        // resource of the API
    QString documento;      // "documento" of the JSON sent
    QString naoEncontrado;  // message when the record is not in the session
};

// The API every registry is published to.
inline const QString kApiWebHooks = QStringLiteral("BriventoWebhooks");

// One publication: nothing when the resource is not configured ("OK"); otherwise reads the
// record through `abreRegistro` (which gives its open query), builds the document and
// sends it by POST. Every error becomes the result's text; nothing is thrown.
QString Publica(db::Database* sessao, const Publicacao& publicacao,
                const std::function<db::Query&()>& abreRegistro, const QString& idIntegracao,
                const QString& AOperacao, const QString& AJsonRetorno);

// A code given as text, as the record's query takes it: 0 when it is not a number.
qint64 NumeroOuZero(const QString& texto);

}  // namespace integration
