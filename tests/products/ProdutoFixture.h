#pragma once

// The product record on a fresh demo database (on the engine of the program's run), as the material
// record opens it: a small stand-in for the material record (its product dataset on
// KORVA_VEN.V_PRODUTO written to KORVA_VEN.PRODUTO, and the material's row) and what the tests
// share to drive the form.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "EngineDatabase.h"
#include "Interacao.h"
#include "QtPrinters.h"
#include "db/DataSource.h"
#include "db/Query.h"
#include "db/UpdateSql.h"
#include "products/Material_Detalhe_Produto.h"
#include "products/RegistroMaterial.h"
#include "session/DataModule_Library.h"
#include "ui/LinkLabel.h"
#include "ui/Modal.h"

// The material record as the product record sees it.
class MaterialFalso : public TRegistroMaterial {
public:
    MaterialFalso();

    db::Query* ProdutoDataSet() const override { return produtos.get(); }
    db::DataSource* ProdutoSource() const override { return fonte.get(); }
    db::Query* MaterialDataSet() const override { return material.get(); }
    bool ValidarTabelasFilhas() const override { return validar; }
    void SetValidarTabelasFilhas(bool value) override { validar = value; }
    void validaTabelasFilhasProduto() override;
    bool validarEstoqueProduto() override;
    qint64 AlmoxarifadoEtiquetas() const override { return almoxarifadoEtiquetas; }

    // Opens the material and its products.
    void Abre(qint64 codigoMaterial);

    std::unique_ptr<db::Query> material;
    std::unique_ptr<db::Query> produtos;
    std::unique_ptr<db::UpdateSql> update;
    std::unique_ptr<db::DataSource> fonte;

    bool validar = true;
    // The flag as each child-table check found it.
    QList<bool> verificacoes;
    // What the label check answers, and the warehouse it names.
    bool etiquetas = false;
    qint64 almoxarifadoEtiquetas = 0;
    // Runs before each post of a product (a test may refuse it).
    std::function<void()> antesDeGravar;
};

class ProdutoTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement on the session; the first value of the first row.
    QVariant Exec(const QString& sql);
    // The product form, created (as the material record creates it) on `codigoMaterial`.
    void Abre(qint64 codigoMaterial);
    using Driver = std::function<void(TF_Material_Detalhe_Produto&)>;
    // Changes the current product, or adds one, with the form handed to `drive`; the
    // messages shown meanwhile are answered by `script` (without one, none may be shown).
    void Altera(ui::ScriptedModals& script, const Driver& drive);
    void Novo(ui::ScriptedModals& script, const Driver& drive);
    void Altera(const Driver& drive);
    void Novo(const Driver& drive);
    // Closes the form giving up its changes; nothing but the close question may be asked.
    void Desiste(TF_Material_Detalhe_Produto& f);
    // Goes to the product with this code.
    void Vai(const QString& codigoProduto);
    // A column of the stored product.
    QVariant Gravado(const QString& codigoProduto, const QString& coluna);
    // The company's line of business; the user's administrators' role; the user's employee
    // row with its right to change tares (none: no row).
    void Ramo(const QString& ramo);
    void Administrador(bool sim);
    void Tara(std::optional<int> permite);

    // Answers what no test asked for; TearDown fails the test when it saw anything.
    ui::ScriptedModals fundo;
    qint64 picanha = 0;  // a product material of the demo: principal product 1001, box 2001
    korva::test::EngineDatabase temp{korva::test::programEngine(), true};
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<TDataModule_Library> module;
    std::unique_ptr<MaterialFalso> material;
    std::unique_ptr<TF_Material_Detalhe_Produto> form;
};

// Product 1001 of an agricultural company, changed by a user allowed to change tares, with
// automatic storage on (every page and field of the form can be reached) and `ajuste` made
// to it.
class ProdutoCompletoTest : public ProdutoTest {
protected:
    void Prepara(const QString& ajuste);
};
