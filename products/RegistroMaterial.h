#pragma once

// What the product record needs of the material record that owns the product dataset, so
// that the product record never links the material record: the products of the material
// (Q_Produto through DSQ_Produto), the flag and the check of the product's child tables,
// the label check and the material's own row. The material record implements it.

#include <QtGlobal>

namespace db {
class DataSource;
class Query;
}  // namespace db

class TRegistroMaterial {
public:
    virtual ~TRegistroMaterial() = default;

    // Q_Produto: the material's products read from KORVA_VEN.V_PRODUTO with cached
    // updates; its events hold the product rules (defaults, checks before a post).
    virtual db::Query* ProdutoDataSet() const = 0;
    // DSQ_Produto: the source the product record's controls are bound to.
    virtual db::DataSource* ProdutoSource() const = 0;
    // The material's row as the material record edits it (CODIGO_MATERIAL, TIPO_MATERIAL,
    // CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO, CODIGO_PRODUTO, ...).
    virtual db::Query* MaterialDataSet() const = 0;

    // ValidarTabelasFilhasProduto: whether a posted product must have its language and
    // GTIN rows.
    virtual bool ValidarTabelasFilhas() const = 0;
    virtual void SetValidarTabelasFilhas(bool value) = 0;
    // The child-table check: refuses (after its message, silently) a product without its
    // language or GTIN rows while the flag asks for them.
    virtual void validaTabelasFilhasProduto() = 0;
    // The label check: true when the product has active labels in stock; their warehouse is
    // then AlmoxarifadoEtiquetas() (cod_almoxarifado).
    virtual bool validarEstoqueProduto() = 0;
    virtual qint64 AlmoxarifadoEtiquetas() const = 0;
};
