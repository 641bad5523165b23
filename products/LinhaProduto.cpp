#include "products/LinhaProduto.h"

#include "db/Query.h"
#include "framework/Declaracoes.h"
#include "session/Consultas.h"

std::optional<QVariantList> PrimeiraLinha(const QString& sql, const QVariantMap& parametros,
                                          int programa) {
    db::Query q;
    PreparaConsulta(q, ComPrograma(sql, programa));
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    QVariantList row;
    for (const db::Field* f : q.Fields()) row << f->Value();
    return row;
}
