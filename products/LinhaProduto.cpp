/*
 * Reads a row by key: tags the statement with its program, runs it as a short query and keeps its
 * first row.
 */
#include "products/LinhaProduto.h"

#include "db/Query.h"
#include "framework/Declaracoes.h"
#include "session/Consultas.h"

std::optional<QVariantList> PrimeiraLinha(const QString& sql, const QVariantMap& parametros,
                                          int programa) {
    return LePrimeiraLinha(*TConsultaCurta(ComPrograma(sql, programa), nullptr), parametros);
}
