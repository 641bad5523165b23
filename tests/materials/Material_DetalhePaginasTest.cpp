// The pages of the material record: their lists, what entering a page does, products made
// from the family, billing, quotas, fuel origin, suppliers and the change history.

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest/QTest>

#include "MaterialFixture.h"
#include "framework/LookupField.h"
#include "framework/PesquisaGlobal2.h"
#include "materials/Material_Detalhe.h"
#include "ui/Abort.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DateEdit.h"
#include "ui/NumEdit.h"
#include "ui/PageControl.h"

namespace {

class MaterialPaginasTest : public MaterialDetalheTest {
protected:
    // Converts what Exec returns to text, so SQL results are compared as strings in the database's
    // own format, as the point in "100.01" below shows.
    QString Valor(const QString& sql) { return Exec(sql).toString(); }
    // A product material of `familia` without products of its own (nor the history the
    // database keeps its products for).
    qint64 ProdutoSemProdutos(int familia) {
        // Takes the lowest code among the family's materials of type 'P' and situation 'D'; the
        // deletes below then strip that material of its products.
        const qint64 codigo = Exec(QStringLiteral("SELECT MIN(CODIGO_MATERIAL) FROM "
                                                  "KORVA_MAT.MATERIAL WHERE TIPO_MATERIAL = 'P' "
                                                  "AND SITUACAO = 'D' AND CODIGO_FAMILIA = %1")
                                       .arg(familia))
                                  .toLongLong();
        // Child rows go first: each subquery finds the material's products through
        // KORVA_VEN.PRODUTO, so those products must still exist while these rows are deleted.
        for (const char* filha : {"KORVA_VEN.ETIQUETA", "KORVA_VEN.COTA_VENDA_PRODUTO",
                                  "KORVA_VEN.ITEM_PRECO", "KORVA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL"})
            Exec(QStringLiteral("DELETE %1 WHERE SEQUENCIAL_PRODUTO IN (SELECT SEQUENCIAL_PRODUTO "
                                "FROM KORVA_VEN.PRODUTO WHERE CODIGO_MATERIAL = %2)")
                     .arg(QString::fromLatin1(filha))
                     .arg(codigo));
        // Compositions are matched on the child product's sequence, and the same subquery over
        // PRODUTO means this also has to run before the products go.
        Exec(QStringLiteral("DELETE KORVA_VEN.COMPOSICAO WHERE SEQUENCIAL_PRODUTO_FILHO IN (SELECT "
                            "SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO WHERE CODIGO_MATERIAL = %1)")
                 .arg(codigo));
        // The products go last, after the rows in the tables above that point at them.
        Exec(QStringLiteral("DELETE KORVA_VEN.PRODUTO WHERE CODIGO_MATERIAL = %1").arg(codigo));
        // The returned material now has no products, so entering its "Produtos" page takes the
        // generating path.
        return codigo;
    }
    // Builds one "code:type:unit:size" string per product of the material, with '-' for a product
    // without size, ordered by product code, e.g. "123-G:T:KG:3".
    QStringList Produtos(qint64 material) {
        auto cursor = connection->execute(
            QStringLiteral("SELECT CODIGO_PRODUTO || ':' || TIPO || ':' || CODIGO_UNIDADE_MEDIDA "
                           "|| ':' || NVL(TO_CHAR(ID_TAMANHO), '-') FROM KORVA_VEN.PRODUTO WHERE "
                           "CODIGO_MATERIAL = %1 ORDER BY CODIGO_PRODUTO")
                .arg(material),
            {});
        QStringList out;
        // A single row buffer is refilled on each step; the loop ends when next() returns false.
        QVector<QVariant> row;
        while (cursor->next(row)) out << row.value(0).toString();
        return out;
    }
};

}  // namespace

// Entering "Produtos" for a material without products makes one per size of its family,
// coded by the size's suffix (or, without one, its prefix); with products it makes none.
TEST_F(MaterialPaginasTest, ProductsAreMadeFromTheFamilysSizes) {
    // Family 5's material starts without products, so entering the page has to generate them.
    const qint64 material = ProdutoSemProdutos(5);
    // Size 1 gets a prefix, yet its product is still coded "-P" below: a size's suffix is used
    // before its prefix.
    Exec(QStringLiteral("UPDATE KORVA_VEN.TAMANHO SET PREFIXO = 'A' WHERE ID_TAMANHO = 1"));
    // A fourth size joins family 5; its product, "E" plus the material number, is coded by its
    // prefix.
    Exec(
        QStringLiteral("INSERT INTO KORVA_MAT.FAMILIA_TAMANHO (CODIGO_FAMILIA, ID_TAMANHO, "
                       "ORDEM) VALUES (5, 4, 4)"));
    Mostra();
    lista->RadioButton2->click();
    Altera(material, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_Produtos);
        // Entering the page made four products, one per size, and adding by hand stays disabled.
        EXPECT_EQ(Coluna(f.Q_Produto, "CODIGO_PRODUTO").size(), 4);
        EXPECT_FALSE(f.G_Produto.Adiciona->isEnabled());
        // Leaving and re-entering the page makes no more products, because the material now has
        // them; the count stays at four.
        f.PageControl1->SetActivePage(f.ts_Geral);
        f.PageControl1->SetActivePage(f.ts_Produtos);
        EXPECT_EQ(f.Q_Produto->RecordCount(), 4);
        // The products are read back after the form is cancelled, so generating them wrote them to
        // the database on its own.
        f.Cancela();
    });
    const QString m = QString::number(material);
    // Sorted by code, the suffixed codes start with digits and come before "E…", and G, M and P
    // follow in letter order; the last part of each entry is the size's id.
    EXPECT_EQ(
        Produtos(material).join(QLatin1Char(',')).toStdString(),
        QStringLiteral("%1-G:T:KG:3,%1-M:T:KG:2,%1-P:T:KG:1,E%1:T:KG:4").arg(m).toStdString());
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT DISTINCT CODIGO_BARRA || '|' || ESPECIE_VOLUME || '|' || "
                             "PESO_BRUTO || '|' || SEQUENCIAL_LINHA || '|' || "
                             "CODIGO_SITUACAO_TRIBUTARIA || '|' || SEQUENCIAL_GRUPO_ICMS FROM "
                             "KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = 'E%1'")
                  .arg(m)),
        QStringLiteral("E%1| |1|1|000|1").arg(m));
}

// Two sizes that give the same code, and so the same bar code: the second is refused by the
// products' rules, and the first is not kept.
TEST_F(MaterialPaginasTest, ARefusedGenerationLeavesNoProduct) {
    const qint64 material = ProdutoSemProdutos(5);
    // With neither suffix nor prefix, sizes 1 and 2 both code as the bare material number, so the
    // second product repeats the first one's bar code.
    Exec(
        QStringLiteral("UPDATE KORVA_VEN.TAMANHO SET SUFIXO = NULL, PREFIXO = NULL WHERE "
                       "ID_TAMANHO IN (1, 2)"));
    Mostra();
    lista->RadioButton2->click();
    Altera(material, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_Produtos);
        // The page ends up empty, not holding the first product that was accepted before the
        // clash.
        EXPECT_TRUE(f.Q_Produto->IsEmpty());
        f.Cancela();
    });
    EXPECT_EQ(script.Messages().last(),
              QStringLiteral("ATENÇÃO: O Código de Barras informado já foi cadastrado e não pode "
                             "ser duplicado! Por favor Verifique "));
    // No product reaches the database and no transaction is left open, so the whole generation is
    // undone when one product is refused.
    EXPECT_TRUE(Produtos(material).isEmpty());
    EXPECT_FALSE(module->Database1->InTransaction());
}

// A family of units makes one product per unit, with the family's line.
TEST_F(MaterialPaginasTest, ProductsAreMadeFromTheFamilysUnits) {
    // Company 2 is set for the session before family 7's material is picked and its products are
    // generated.
    Exec(QStringLiteral("BEGIN korva.pkg_korva.set_empresa(2); END;"));
    const qint64 material = ProdutoSemProdutos(7);
    // Without its single-phase taxation, which would ask for the fuel's origin first.
    Exec(QStringLiteral("UPDATE KORVA_MAT.MATERIAL SET CODIGO_PRODUTO_ANP = NULL WHERE "
                        "CODIGO_MATERIAL = %1")
             .arg(material));
    Mostra();
    lista->RadioButton2->click();
    Altera(material, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_Produtos);
        // ASSERT stops the test here, so the line below never reads from an empty or longer set.
        ASSERT_EQ(f.Q_Produto->RecordCount(), 1);
        EXPECT_EQ(f.Q_Produto->FieldByName(QStringLiteral("CODIGO_LINHA"))->AsString(),
                  QStringLiteral("201"));
        f.Cancela();
    });
    // One product coded as the bare material number, of type U, in unit L and without size.
    EXPECT_EQ(Produtos(material), QStringList{QStringLiteral("%1:U:L:-").arg(material)});
}

// Billing a material: checking it starts a product, "Gerar Produto" stores it and turns into
// "Atualizar Produto"; unchecking removes it.
TEST_F(MaterialPaginasTest, BillingMakesAndRemovesTheMaterialsProduct) {
    Exec(
        QStringLiteral("UPDATE KORVA_MAT.FAMILIA SET SEQUENCIAL_LINHA = (SELECT SEQUENCIAL_LINHA "
                       "FROM KORVA_VEN.LINHA WHERE CODIGO_LINHA = 104) WHERE CODIGO_FAMILIA = 4"));
    ASSERT_TRUE(Produtos(abc).isEmpty());
    Altera(abc, [&](TF_Material_Detalhe& f) {
        // The button stays disabled while billing is off.
        EXPECT_FALSE(f.B_GerarProduto->isEnabled());
        f.PageControl1->SetActivePage(f.ts_Faturamento);
        // Check is called again further down to uncheck the same box, so each call flips it.
        Check(f.CB_HABILITA_FATURAMENTO);
        EXPECT_TRUE(f.B_GerarProduto->isEnabled());
        EXPECT_EQ(f.B_GerarProduto->text(), QStringLiteral("Gerar Produto"));
        // Checking opens an insert on the product but writes nothing yet, as the empty product
        // list below confirms.
        EXPECT_EQ(f.Q_Produto->State(), db::DataSetState::Insert);
        EXPECT_EQ(f.L_Linha_Produto->Descricao()->text(), QStringLiteral("SUBPRODUTOS"));
        // The ICMS group's code goes with its key.
        EXPECT_EQ(f.Q_Produto->FieldByName(QStringLiteral("CODIGO_GRUPO_ICMS"))->AsString(),
                  QStringLiteral("100"));
        EXPECT_TRUE(Produtos(abc).isEmpty());
        // The first click stores the product and renames the button, so the second click updates
        // that product and does not insert another.
        QTest::mouseClick(f.B_GerarProduto, Qt::LeftButton);
        EXPECT_EQ(script.Messages().last(), QStringLiteral("Produto gerado! "));
        EXPECT_EQ(f.B_GerarProduto->text(), QStringLiteral("Atualizar Produto"));
        EXPECT_EQ(Produtos(abc).size(), 1);
        QTest::mouseClick(f.B_GerarProduto, Qt::LeftButton);
        EXPECT_EQ(script.Messages().last(), QStringLiteral("Produto atualizado! "));
        // Unchecking deletes the stored product at once, before the form is cancelled, and
        // disables the button again.
        Check(f.CB_HABILITA_FATURAMENTO);
        EXPECT_TRUE(Produtos(abc).isEmpty());
        EXPECT_FALSE(f.B_GerarProduto->isEnabled());
        f.Cancela();
    });
    // After cancelling, the material's billing flag reads 0.
    EXPECT_EQ(Valor(QStringLiteral("SELECT HABILITA_FATURAMENTO FROM KORVA_MAT.MATERIAL WHERE "
                                   "CODIGO_MATERIAL = %1")
                        .arg(abc)),
              QStringLiteral("0"));
}

// Quotas belong to the current product: their buttons follow it, the lookup offers the
// quotas of the family's line not linked yet, and a quota is stored at once.
TEST_F(MaterialPaginasTest, QuotasOfTheCurrentProduct) {
    const qint64 alcatra = Material(QStringLiteral("ALCATRA BOVINA RESFRIADA"));
    Mostra();
    lista->RadioButton2->click();
    Altera(alcatra, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_Produtos);
        // Product 1004 is made current; it already has quotas 1 and 2.
        ASSERT_TRUE(f.Q_Produto->Locate(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("1004")));
        EXPECT_TRUE(f.G_Cota.Adiciona->isEnabled());
        EXPECT_EQ(Coluna(f.Q_Cota, "CODIGO_COTA"),
                  (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        QString oferecidas;
        // The handler is registered before the click that opens the search: it gathers the first
        // column of each offered row, then picks the first row and confirms.
        script.OnForm([&](QWidget& w) {
            auto& pesquisa = static_cast<TF_PesquisaGlobal2&>(w);
            for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                oferecidas += pesquisa.Query->Fields().at(0)->AsString() + QLatin1Char(' ');
            pesquisa.Query->First();
            pesquisa.B_OK->click();
        });
        QTest::mouseClick(f.G_Cota.Adiciona, Qt::LeftButton);
        // Quota 1, already linked to the product, is not among those offered.
        EXPECT_FALSE(oferecidas.contains(QStringLiteral("1 ")));
        // The form and the table both hold three quotas while the material is still being edited,
        // so the new quota was written at once.
        EXPECT_EQ(f.Q_Cota->RecordCount(), 3);
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.COTA_VENDA_PRODUTO WHERE "
                                       "SEQUENCIAL_PRODUTO = %1")
                            .arg(f.Q_Produto->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
                                     ->AsInteger())),
                  QStringLiteral("3"));
        // The answer to the delete confirmation is given before the click that asks for it.
        script.Answer(ui::mrYes);
        QTest::mouseClick(f.G_Cota.Exclui, Qt::LeftButton);
        EXPECT_EQ(f.Q_Cota->RecordCount(), 2);
        // A box of the family's unit that is not one of the material: no quotas.
        f.Q_Produto->Edit();
        f.Q_Produto->FieldByName(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("U"));
        f.Q_Produto->FieldByName(QStringLiteral("QUANTIDADE_CAIXA"))->SetAsFloat(12);
        f.Q_Produto->Post();
        f.Q_ProdutoAfterScroll();
        EXPECT_FALSE(f.G_Cota.Adiciona->isEnabled());
        EXPECT_FALSE(f.G_Cota.Exclui->isEnabled());
        // CancelUpdates drops the cached change to the product before the form is cancelled.
        f.Q_Produto->CancelUpdates();
        f.Cancela();
    });
}

// The change history: both dates are needed, in order; the field log and the audit trail
// of the material and of its products, each change of a VALORES1 text a row of its own,
// without the stamps of who changed when.
TEST_F(MaterialPaginasTest, TheChangeHistorySearch) {
    const qint64 alcatra = Material(QStringLiteral("ALCATRA BOVINA RESFRIADA"));
    Mostra();
    lista->RadioButton2->click();
    Altera(alcatra, [&](TF_Material_Detalhe& f) {
        // The search starts over all tables, and the table choice can be changed.
        EXPECT_EQ(f.C_Tabela->currentText(), QStringLiteral("<<TODAS>>"));
        EXPECT_TRUE(f.C_Tabela->isEnabled());
        // An empty start date stops the search with a message, and so does a start date later than
        // the end date.
        f.D_DataInicial->setText(QString());
        QTest::mouseClick(f.B_Pesquisar, Qt::LeftButton);
        EXPECT_EQ(script.Messages().last(), QStringLiteral("Informe uma data inicial e final."));
        f.D_DataInicial->SetDate(QDate(2024, 5, 1));
        f.D_DataFinal->SetDate(QDate(2024, 3, 1));
        QTest::mouseClick(f.B_Pesquisar, Qt::LeftButton);
        EXPECT_EQ(script.Messages().last(),
                  QStringLiteral("A data inicial não pode ser maior que a data final."));

        f.D_DataInicial->SetDate(QDate(2024, 3, 1));
        f.D_DataFinal->SetDate(QDate(2024, 4, 30));
        // Reads grid columns 2, 4, 5 and 6 of each row joined by '|'; the expected rows read as
        // table, field, old value and new value, e.g. "MATERIAL|LEAD_TIME|5|7".
        const auto linhas = [&] {
            QStringList out;
            const QAbstractItemModel* m = f.G_Historico->model();
            for (int r = 0; r < m->rowCount(); ++r) {
                QStringList celulas;
                for (int c : {2, 4, 5, 6}) celulas << m->index(r, c).data().toString();
                out << celulas.join(QLatin1Char('|'));
            }
            return out;
        };
        QTest::mouseClick(f.B_Pesquisar, Qt::LeftButton);
        // Two product changes and three material changes fall between March 1 and April 30.
        EXPECT_EQ(linhas(), (QStringList{
                                QStringLiteral("PRODUTO|ESPECIE_VOLUME|CX|CAIXA"),
                                QStringLiteral("PRODUTO|QUANTIDADE_CAIXA_PALLET|48|60"),
                                QStringLiteral("MATERIAL|LEAD_TIME|5|7"),
                                QStringLiteral("MATERIAL|PESO_BRUTO|1|1,04"),
                                QStringLiteral("MATERIAL|ESTOQUE_MAXIMO|300|400"),
                            }));
        // Limiting the search to MATERIAL leaves its three rows, and the grid's cells are not
        // editable.
        f.C_Tabela->setCurrentText(QStringLiteral("MATERIAL"));
        QTest::mouseClick(f.B_Pesquisar, Qt::LeftButton);
        EXPECT_EQ(linhas().size(), 3);
        EXPECT_FALSE(f.G_Historico->model()->flags(f.G_Historico->model()->index(0, 4)) &
                     Qt::ItemIsEditable);
        f.Cancela();
    });
}

// VALORES1 entries read "field: old » new"; one lacking its ':' or '»' gives empty parts.
TEST(ValoresTest, EachEntryReadsFieldOldAndNew) {
    // '#' separates entries and the first ':' splits the field from the rest, so "10:30" keeps its
    // colon. Parts are trimmed of spaces and line breaks, blank entries are dropped, and an empty
    // text gives no entries.
    const struct {
        const char* valores;
        QList<QStringList> esperado;
    } cases[] = {
        {"A: 1 » 2 # B:x»y", {{"A", "1", "2"}, {"B", "x", "y"}}},
        {"HORA: 10:30 » 11:00", {{"HORA", "10:30", "11:00"}}},
        {"SEM DOIS PONTOS", {{"SEM DOIS PONTOS", "", ""}}},
        {"C: sem seta", {{"C", "sem seta", ""}}},
        {"D: 1\n» 2\r\n# # ", {{"D", "1", "2"}}},
        {"", {}},
    };
    // On a failure the input text is printed with it.
    for (const auto& c : cases)
        EXPECT_EQ(TF_Material_Detalhe::Valores(QString::fromUtf8(c.valores)), c.esperado)
            << c.valores;
}

// "Estoque": the balance of each warehouse with its average cost, and the warehouse rows; a
// row with movements stays, and one of another company cannot be changed.
TEST_F(MaterialPaginasTest, StockPageAndItsWarehouseRows) {
    const qint64 alcatra = Material(QStringLiteral("ALCATRA BOVINA RESFRIADA"));
    // Warehouse 6 gets a stock row for the material with only its keys set.
    Exec(QStringLiteral("INSERT INTO KORVA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, "
                        "CODIGO_UNIDADE_MEDIDA) VALUES (6, %1, 'KG')")
             .arg(alcatra));
    // The user no longer works in the second company.
    Exec(QStringLiteral(
        "DELETE KORVA.USUARIO_EMPRESA WHERE USUARIO = 'KORVA' AND CODIGO_EMPRESA = 2"));
    Mostra();
    lista->RadioButton2->click();
    Altera(alcatra, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_Estoque);
        // The balance lists warehouse 3 only, with 230, and the total label shows it with a
        // decimal comma and three places.
        EXPECT_EQ(Coluna(f.Q_Estoque, "CODIGO_ALMOXARIFADO"), QStringList{QStringLiteral("3")});
        EXPECT_EQ(Coluna(f.Q_Estoque, "ESTOQUE_ATUAL"), QStringList{QStringLiteral("230")});
        EXPECT_EQ(f.L_Estoque_Total->text(), QStringLiteral("230,000"));
        // Warehouse rows exist for 3, 4 and 6; the first row's address is "C01-RUA 02".
        EXPECT_EQ(Coluna(f.Q_Enderecamento, "CODIGO_ALMOXARIFADO"),
                  (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("6")}));
        EXPECT_EQ(Coluna(f.Q_Enderecamento, "ENDERECAMENTO").value(0),
                  QStringLiteral("C01-RUA 02"));
        // Movements keep the row of the cold store.
        ASSERT_TRUE(f.Q_Enderecamento->Locate(QStringLiteral("CODIGO_ALMOXARIFADO"), 3));
        // Warehouse 3's row is refused with a message, and the three rows remain.
        QTest::mouseClick(f.G_Enderecamento.Exclui, Qt::LeftButton);
        EXPECT_EQ(script.Messages().last(), QStringLiteral("Este item não pode ser excluido! "));
        EXPECT_EQ(f.Q_Enderecamento->RecordCount(), 3);
        // The second company's warehouse: neither changed nor deleted.
        ASSERT_TRUE(f.Q_Enderecamento->Locate(QStringLiteral("CODIGO_ALMOXARIFADO"), 6));
        EXPECT_FALSE(f.G_Enderecamento.Exclui->isEnabled());
        EXPECT_FALSE(f.G_Enderecamento.Modifica->isEnabled());
        ASSERT_TRUE(f.Q_Enderecamento->Locate(QStringLiteral("CODIGO_ALMOXARIFADO"), 4));
        EXPECT_TRUE(f.G_Enderecamento.Exclui->isEnabled());
        // Warehouse 4's row can be deleted; the confirmation is answered in advance.
        script.Answer(ui::mrYes);
        QTest::mouseClick(f.G_Enderecamento.Exclui, Qt::LeftButton);
        EXPECT_EQ(Coluna(f.Q_Enderecamento, "CODIGO_ALMOXARIFADO"),
                  (QStringList{QStringLiteral("3"), QStringLiteral("6")}));
        f.Cancela();
    });
    // Two stock rows remain after the form is cancelled, so deleting warehouse 4's row removed it
    // from the database at once.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.ESTOQUE WHERE "
                                   "CODIGO_MATERIAL = %1")
                        .arg(alcatra)),
              QStringLiteral("2"));
}

// A warehouse row's checks as its side form posts it: a warehouse the company may use, an
// active address by its description (an unknown one is none). Adding saves the material
// first.
TEST_F(MaterialPaginasTest, AWarehouseRowsChecksBeforeItIsPosted) {
    // As above, company 2's warehouse 6 is taken out of the user's reach.
    Exec(QStringLiteral(
        "DELETE KORVA.USUARIO_EMPRESA WHERE USUARIO = 'KORVA' AND CODIGO_EMPRESA = 2"));
    Altera(abc, [&](TF_Material_Detalhe& f) {
        // The new name is in the database as soon as Adiciona is clicked, while the list's
        // material query is still in edit.
        Digita(f.E_NOME, QStringLiteral("PARAFUSO ANTES DO ENDERECO"));
        f.PageControl1->SetActivePage(f.ts_Estoque);
        QTest::mouseClick(f.G_Enderecamento.Adiciona, Qt::LeftButton);
        EXPECT_EQ(Valor(QStringLiteral("SELECT NOME FROM KORVA_MAT.MATERIAL WHERE "
                                       "CODIGO_MATERIAL = %1")
                            .arg(abc)),
                  QStringLiteral("PARAFUSO ANTES DO ENDERECO"));
        EXPECT_EQ(lista->Q_Material->State(), db::DataSetState::Edit);
        db::Query* q = f.Q_Enderecamento;
        // Appends a row, checks its defaults (this material, active, identification 4), fills it
        // and posts. A refused post is cancelled and gives the last message; an accepted one gives
        // the address id as text.
        const auto posta = [&](int almoxarifado, const QString& endereco) {
            q->Append();
            EXPECT_EQ(q->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsInteger(), abc);
            EXPECT_EQ(q->FieldByName(QStringLiteral("ATIVO"))->AsInteger(), 1);
            EXPECT_EQ(q->FieldByName(QStringLiteral("CODIGO_IDENTIFICACAO"))->AsInteger(), 4);
            q->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->SetAsInteger(almoxarifado);
            q->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))
                ->SetAsString(QStringLiteral("PC"));
            q->FieldByName(QStringLiteral("ENDERECAMENTO"))->SetAsString(endereco);
            try {
                q->Post();
            } catch (const ui::EAbort&) {
                q->Cancel();
                return script.Messages().last();
            }
            return q->FieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"))->AsString();
        };
        // Warehouse 6 is refused because the company may not use it.
        EXPECT_EQ(
            posta(6, QString()),
            QStringLiteral("ATENÇÃO: Almoxarifado inexistente ou a empresa não tem permissão !"));
        // An address that exists but is inactive is refused by name.
        EXPECT_EQ(posta(3, QStringLiteral("C01-RUA 03")),
                  QStringLiteral("ATENÇÃO: Endereçamento C01-RUA 03, não está ativo no Sistema. "
                                 "Por favor verifique!"));
        // An active address is matched by its description and gives its id, 7.
        EXPECT_EQ(posta(3, QStringLiteral("C01-RUA 01")), QStringLiteral("7"));
        // Pending rows are discarded so that each post starts again from a new row.
        q->CancelUpdates();
        // An unknown description is accepted and leaves the id empty.
        EXPECT_EQ(posta(3, QStringLiteral("NÃO EXISTE")), QString());
        q->CancelUpdates();
        f.Cancela();
    });
}

// Fuel origin rows are added with the button and written as each is posted, after their
// checks; 50 and 50,01 are accepted, but the material then fails the total of 100.
TEST_F(MaterialPaginasTest, FuelOriginRows) {
    // The fuel material is read as company 2.
    Exec(QStringLiteral("BEGIN korva.pkg_korva.set_empresa(2); END;"));
    const qint64 diesel = Material(QStringLiteral("OLEO DIESEL B S10 REVENDA"));
    // The update covers the whole table, so after this the only rows left are SP rows at 50%; the
    // sum checked below is over that table.
    Exec(QStringLiteral(
        "DELETE KORVA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL WHERE UF_ORIGEM_PRODUTOR <> 'SP'"));
    Exec(QStringLiteral(
        "UPDATE KORVA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL SET PERCENTUAL_ORIGEM_UF = 50"));
    Mostra();
    lista->RadioButton2->click();
    Altera(diesel, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_EFD);
        db::Query* q = f.Q_Origem_Combustivel;
        ASSERT_EQ(q->RecordCount(), 1);
        EXPECT_TRUE(f.G_Origem_Combustivel.Exclui->isEnabled());
        // Clicks Adiciona, checks that the insert starts on the UF column, fills indicator (0
        // unless given), UF and percentage, and posts. A refused row is cancelled and gives the
        // last message.
        const auto posta = [&](const QVariant& uf, const QVariant& percentual,
                               const QVariant& indicador = 0) {
            QTest::mouseClick(f.G_Origem_Combustivel.Adiciona, Qt::LeftButton);
            EXPECT_EQ(q->State(), db::DataSetState::Insert);
            EXPECT_EQ(f.G_Origem_Combustivel.Grid->SelectedField()->FieldName(),
                      QStringLiteral("UF_ORIGEM_PRODUTOR"));
            q->FieldByName(QStringLiteral("INDICADOR_EXPORTACAO"))->SetValue(indicador);
            q->FieldByName(QStringLiteral("UF_ORIGEM_PRODUTOR"))->SetValue(uf);
            q->FieldByName(QStringLiteral("PERCENTUAL_ORIGEM_UF"))->SetValue(percentual);
            try {
                q->Post();
            } catch (const ui::EAbort&) {
                q->Cancel();
                return script.Messages().last();
            }
            return QStringLiteral("ok");
        };
        // The template for the field messages: the field's path in the form, then what it must be.
        const QString campo = QStringLiteral("O Campo \"Fiscal -> Combustível -> %1\" deve ser %2");
        // The refusals below check in turn: missing indicator, missing UF, missing percentage,
        // zero, above 100, the total, and a UF already used.
        EXPECT_EQ(posta(QStringLiteral("PR"), 10, QVariant()),
                  campo.arg(QStringLiteral("Indicador Importação"), QStringLiteral("preenchido!")));
        EXPECT_EQ(posta(QVariant(), 10), campo.arg(QStringLiteral("UF  Origem Produtor/Importador"),
                                                   QStringLiteral("preenchido!")));
        EXPECT_EQ(posta(QStringLiteral("PR"), QVariant()),
                  campo.arg(QStringLiteral("Percentual originário para a UF"),
                            QStringLiteral("preenchido!")));
        EXPECT_EQ(posta(QStringLiteral("PR"), 0),
                  campo.arg(QStringLiteral("Percentual originário para a UF"),
                            QStringLiteral("maior que zero!")));
        EXPECT_EQ(posta(QStringLiteral("PR"), 100.5),
                  campo.arg(QStringLiteral("Percentual originário para a UF"),
                            QStringLiteral("menor ou igual a 100!")));
        // With SP's 50 already there, 50.02 brings the total to 100.02 and is refused.
        EXPECT_EQ(posta(QStringLiteral("PR"), 50.02),
                  QStringLiteral("Atenção! A soma total dos itens não pode ultrapassar 100%."));
        EXPECT_EQ(posta(QStringLiteral("SP"), 10),
                  QStringLiteral("Atenção: Já existe uma \"UF de Origem do "
                                 "Produtor/Importador\"[ SP ] associada ao produto selecionado!"));
        // 50.01 brings the total to 100.01 and passes the row's check; the state name is then
        // filled from the UF.
        EXPECT_EQ(posta(QStringLiteral("PR"), 50.01), QStringLiteral("ok"));
        EXPECT_EQ(q->FieldByName(QStringLiteral("NOME_ESTADO"))->AsString(),
                  QStringLiteral("Paraná"));
        // The row is in the database at once, while the form is still open.
        EXPECT_EQ(Valor(QStringLiteral("SELECT ROUND(SUM(PERCENTUAL_ORIGEM_UF), 2) FROM "
                                       "KORVA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL")),
                  QStringLiteral("100.01"));
        // The footer shows the total with a leading space, a decimal comma and a percent sign.
        EXPECT_EQ(f.G_Origem_Combustivel.Grid->FooterText(QStringLiteral("PERCENTUAL_ORIGEM_UF")),
                  QStringLiteral(" 100,01%"));
        // Saving checks the total again and refuses 100.01, so the form stays open with the
        // message.
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(script.Messages().last(),
                  QStringLiteral("Atenção! A soma total dos percentuais dos itens da \"Origem do "
                                 "Combustível\" não pode ultrapassar 100%."));
        // The added row is deleted after a confirmed answer, and one row remains.
        script.Answer(ui::mrYes);
        QTest::mouseClick(f.G_Origem_Combustivel.Exclui, Qt::LeftButton);
        EXPECT_EQ(q->RecordCount(), 1);
        f.hide();
    });
}

// Only the suppliers selected go, by their own keys.
TEST_F(MaterialPaginasTest, DeletingTheSelectedSuppliersOnly) {
    // Suppliers 1, 2 and 3 are linked with item code X; below, supplier 2 is linked again with
    // code Y.
    for (int fornecedor : {1, 2, 3})
        Exec(QStringLiteral("INSERT INTO KORVA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_"
                            "FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, "
                            "CODIGO_MATERIAL_FORNECEDOR) VALUES "
                            "(KORVA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL, %1, %2, 'X')")
                 .arg(fornecedor)
                 .arg(abc));
    // The same supplier for another item code of the material stays with it.
    Exec(QStringLiteral("INSERT INTO KORVA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_"
                        "FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, "
                        "CODIGO_MATERIAL_FORNECEDOR) VALUES "
                        "(KORVA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL, 2, %1, 'Y')")
             .arg(abc));
    Altera(abc, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_Compra);
        TDBGrid* grid = f.G_Fornecedor.Grid;
        // All four links are listed: 1, 2 and 3 with X, and 2 with Y.
        ASSERT_EQ(f.Q_Fornecedor->RecordCount(), 4);
        script.Answer(ui::mrYes);
        // With nothing selected, the delete stops with a message even though the confirmation was
        // answered.
        grid->clearSelection();
        QTest::mouseClick(f.G_Fornecedor.Exclui, Qt::LeftButton);
        EXPECT_EQ(script.Messages().last(),
                  QStringLiteral("ATENÇÃO: É necessário selecionar o(s) fornecedor(es) !"));
        // Row 1, supplier 2 with code X, is selected. After the delete, supplier 2 with code Y
        // remains, so rows are deleted by their own key and not by the supplier's code.
        grid->selectionModel()->select(grid->model()->index(1, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        script.Answer(ui::mrYes);
        QTest::mouseClick(f.G_Fornecedor.Exclui, Qt::LeftButton);
        EXPECT_EQ(Coluna(f.Q_Fornecedor, "CODIGO_FORNECEDOR"),
                  (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")}));
        EXPECT_EQ(Coluna(f.Q_Fornecedor, "CODIGO_MATERIAL_FORNECEDOR"),
                  (QStringList{QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("Y")}));
        // Ctrl+A selects them all.
        grid->setFocus();
        // Ctrl+A on the focused grid selects all three remaining rows.
        Press(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(grid->selectionModel()->selectedRows().size(), 3);
        f.Cancela();
    });
}

// A conversion's factor must be above zero; an equivalent unit starts from factor 0 and the
// smaller unit.
TEST_F(MaterialPaginasTest, ConversionsAndEquivalentUnits) {
    Altera(abc, [&](TF_Material_Detalhe& f) {
        db::Query* q = f.Q_Conversao_Unidade;
        // A new conversion starts out as not the default unit.
        q->Append();
        EXPECT_EQ(q->FieldByName(QStringLiteral("UNIDADE_DEFAULT"))->AsInteger(), 0);
        q->FieldByName(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO"))
            ->SetAsString(QStringLiteral("CX"));
        q->FieldByName(QStringLiteral("FATOR_CONVERSAO"))->SetAsFloat(0);
        // A zero factor stops the post, with the warning text and the "Atenção" title.
        EXPECT_THROW(q->Post(), ui::EAbort);
        EXPECT_EQ(script.Shown().last().text,
                  QStringLiteral("Atenção! O Fator de Conversão tem que ser maior que zero"));
        EXPECT_EQ(script.Shown().last().title, QStringLiteral("Atenção"));
        // Marking the unit as the default shows "Sim" in the description field.
        q->FieldByName(QStringLiteral("FATOR_CONVERSAO"))->SetAsFloat(100);
        q->FieldByName(QStringLiteral("UNIDADE_DEFAULT"))->SetAsInteger(1);
        q->Post();
        EXPECT_EQ(q->FieldByName(QStringLiteral("DESCRICAO_DEFAULT"))->AsString(),
                  QStringLiteral("Sim"));
        // ApplyUpdates writes the cached row, and the factor reads back as 100.
        q->ApplyUpdates();
        EXPECT_EQ(
            Valor(QStringLiteral("SELECT FATOR_CONVERSAO FROM KORVA_MAT.CONVERSAO_UNIDADE "
                                 "WHERE CODIGO_MATERIAL = %1 AND UNIDADE_MEDIDA_CONVERSAO = 'CX'")
                      .arg(abc)),
            QStringLiteral("100"));

        db::Query* e = f.Q_Unidade_Equivalente;
        // A new equivalent unit starts with this material, method "E", factor 0 and an id already
        // above zero.
        e->Append();
        EXPECT_EQ(e->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsInteger(), abc);
        EXPECT_EQ(e->FieldByName(QStringLiteral("METODO_CONVERSAO_UNIDADE"))->AsString(),
                  QStringLiteral("E"));
        EXPECT_EQ(e->FieldByName(QStringLiteral("FATOR_CONVERSAO"))->AsFloat(), 0);
        EXPECT_GT(e->FieldByName(QStringLiteral("ID_UNIDADE_EQUIVALENTE"))->AsInteger(), 0);
        // The equivalent unit is cancelled without being posted.
        e->Cancel();
        f.Cancela();
    });
}
