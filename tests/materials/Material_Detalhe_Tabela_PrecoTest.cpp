// Putting a product into price tables from the material record: every table at once or
// chosen tables with a price each, all in one transaction.

#include <QCheckBox>
#include <QtTest/QTest>

#include "MaterialFixture.h"
#include "SessionProcess.h"
#include "materials/Material_Detalhe.h"
#include "materials/Material_Detalhe_Tabela_Preco.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/NumEdit.h"
#include "ui/PageControl.h"

namespace {

class TabelaPrecoTest : public MaterialDetalheTest {
protected:
    using Dialogo = std::function<void(TF_Material_Detalhe_Tabela_Preco&)>;

    // The dialog opened for product `produto` of the beef material.
    void AbreDialogo(const char* produto, const Dialogo& drive) {
        const qint64 alcatra = Material(QStringLiteral("ALCATRA BOVINA RESFRIADA"));
        if (!lista) {
            Mostra();
            lista->RadioButton2->click();
        }
        Altera(alcatra, [&](TF_Material_Detalhe& f) {
            f.PageControl1->SetActivePage(f.ts_Produtos);
            ASSERT_TRUE(f.Q_Produto->Locate(QStringLiteral("CODIGO_PRODUTO"),
                                            QString::fromLatin1(produto)));
            bool shown = false;
            script.OnForm([&](QWidget& w) {
                shown = true;
                Activate(&w);
                drive(static_cast<TF_Material_Detalhe_Tabela_Preco&>(w));
            });
            QTest::mouseClick(f.b_tabela_preco, Qt::LeftButton);
            EXPECT_TRUE(shown);
            f.Cancela();
        });
    }
    // The product's items: "table:price:flags", by table.
    QStringList Itens(const char* produto) {
        auto cursor = connection->execute(
            QStringLiteral("SELECT I.SEQUENCIAL_TABELA_PRECO || ':' || I.PRECO || ':' || "
                           "I.PERMITE_DESCONTO || I.VENDA_LIBERADA || I.PERMITE_ALTERAR_PRECO || "
                           "I.SOB_CONSULTA FROM KORVA_VEN.ITEM_PRECO I JOIN KORVA_VEN.PRODUTO P ON "
                           "P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO WHERE P.CODIGO_PRODUTO = "
                           "'%1' ORDER BY 1")
                .arg(QString::fromLatin1(produto)),
            {});
        QStringList out;
        QVector<QVariant> row;
        while (cursor->next(row)) out << row.value(0).toString();
        return out;
    }
    static void Preco(TF_Material_Detalhe_Tabela_Preco& d, const char* tabela, double preco) {
        db::Query* q = d.Q_Tabela_Preco;
        ASSERT_TRUE(q->Locate(QStringLiteral("NUMERO_TABELA"), QString::fromLatin1(tabela)));
        q->Edit();
        q->FieldByName(QStringLiteral("PRECO"))->SetAsFloat(preco);
        q->Post();
    }
};

}  // namespace

// "Todas": one call for every table of the material's company that is not cancelled.
TEST_F(TabelaPrecoTest, EveryTableWithOnePrice) {
    AbreDialogo("2004", [&](TF_Material_Detalhe_Tabela_Preco& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Detalhes Tabela Preço"));
        EXPECT_FALSE(d.B_Novo->isVisible());
        EXPECT_EQ(d.RG_Opcao->ItemIndex(), 0);
        EXPECT_FALSE(d.G_Tabela_Preco->isVisible());
        EXPECT_EQ(d.width(), 468);
        EXPECT_TRUE(d.CB_Venda_Liberada->isChecked());
        EXPECT_FALSE(d.CB_Sob_Consulta->isChecked());
        Type(d.N_Preco, QStringLiteral("10,5"));
        Check(d.CB_Sob_Consulta);
        QTest::mouseClick(d.B_Grava, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(Itens("2004"),
              (QStringList{QStringLiteral("1:10.5:0101"), QStringLiteral("2:10.5:0101")}));
}

// "Específica": the tables the product is not in yet, each with its price; a price of 0
// skips its table. Choosing again reads the list afresh.
TEST_F(TabelaPrecoTest, ChosenTablesWithTheirPrices) {
    AbreDialogo("2004", [&](TF_Material_Detalhe_Tabela_Preco& d) {
        Check(d.RG_Opcao->Button(1));
        EXPECT_TRUE(d.G_Tabela_Preco->isVisible());
        EXPECT_FALSE(d.N_Preco->isVisible());
        EXPECT_EQ(d.size(), QSize(957, 571));
        db::Query* q = d.Q_Tabela_Preco;
        ASSERT_EQ(q->RecordCount(), 2);  // not the cancelled table nor the other company's
        Preco(d, "2", 7.25);
        Check(d.RG_Opcao->Button(0));
        Check(d.RG_Opcao->Button(1));
        EXPECT_EQ(q->FieldByName(QStringLiteral("PRECO"))->AsFloat(), 0);
        Preco(d, "2", 8.75);
        q->Edit();
        q->FieldByName(QStringLiteral("PERMITE_DESCONTO"))->SetAsInteger(1);
        q->Post();
        QTest::mouseClick(d.B_Grava, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(Itens("2004"), QStringList{QStringLiteral("2:8.75:1100")});
}

// A table refused by the database leaves no item written, not even the tables before it;
// the dialog stays open.
TEST_F(TabelaPrecoTest, ARefusedTableWritesNothing) {
    korva::test::SessionProcess outra(temp.name());
    ASSERT_TRUE(outra.startError().isEmpty());
    AbreDialogo("2004", [&](TF_Material_Detalhe_Tabela_Preco& d) {
        Check(d.RG_Opcao->Button(1));
        Preco(d, "1", 5);
        Preco(d, "2", 6);
        // Another workstation cancels the second table meanwhile.
        ASSERT_EQ(outra.send(QStringLiteral("exec UPDATE KORVA_VEN.TABELA_PRECO SET CANCELADO = 1 "
                                            "WHERE SEQUENCIAL_TABELA_PRECO = 2")),
                  "ok 1");
        QTest::mouseClick(d.B_Grava, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros.first().contains(QStringLiteral("cancelada")))
            << erros.first().toStdString();
        erros.clear();
        QTest::mouseClick(d.B_Sair, Qt::LeftButton);
    });
    EXPECT_EQ(Itens("2004"), QStringList());
}

// With principal products required, a product in another unit or box goes into no table.
TEST_F(TabelaPrecoTest, OnlyAPrincipalProductWhenTheConfigurationSaysSo) {
    Exec(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET PRODUTO_PRINCIPAL_TAB_PRECO = 1"));
    AbreDialogo("2004", [&](TF_Material_Detalhe_Tabela_Preco& d) {
        Type(d.N_Preco, QStringLiteral("3"));
        QTest::mouseClick(d.B_Grava, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(script.Messages().last(),
                  QStringLiteral("\"2004\" - não é um produto principal.!"));
        QTest::mouseClick(d.B_Sair, Qt::LeftButton);
    });
    EXPECT_EQ(Itens("2004"), QStringList());
    Exec(QStringLiteral("DELETE KORVA_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = 2"));
    AbreDialogo("1004", [&](TF_Material_Detalhe_Tabela_Preco& d) {
        Type(d.N_Preco, QStringLiteral("3"));
        QTest::mouseClick(d.B_Grava, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(Itens("1004").size(), 2);
    EXPECT_TRUE(Itens("1004").last().startsWith(QStringLiteral("2:3:")));
}
