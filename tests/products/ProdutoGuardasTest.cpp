// The guards of single settings: each refuses what its rule forbids, with its message, and
// leaves the row as it was; what they allow passes silently.

#include <QApplication>

#include "ProdutoFixture.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBRadioGroup.h"
#include "ui/Edicao.h"
#include "ui/NumEdit.h"

namespace {

// Every test starts on product 1001 with the user allowed to change tares. Each Mensagens call
// discards its changes, so the next call starts again from the stored row.
class ProdutoGuardasTest : public ProdutoTest {
protected:
    void SetUp() override {
        ProdutoTest::SetUp();
        Tara(1);
        Vai(QStringLiteral("1001"));
    }
    // Reads the dataset and not the table, so it shows the unsaved value that a guard kept or
    // changed.
    QString Campo(const char* nome) {
        return material->produtos->FieldByName(QString::fromLatin1(nome))->AsString();
    }
    // Links parent and child through their sequentials. If either code is unknown, the SELECT
    // yields no row and nothing is inserted.
    void Composicao(const char* pai, const char* filho) {
        Exec(QStringLiteral("INSERT INTO KORVA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, "
                            "SEQUENCIAL_PRODUTO_FILHO) SELECT KORVA_VEN.SQ_COMPOSICAO.NEXTVAL, "
                            "P.SEQUENCIAL_PRODUTO, F.SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO P, "
                            "KORVA_VEN.PRODUTO F WHERE P.CODIGO_PRODUTO = '%1' AND "
                            "F.CODIGO_PRODUTO = '%2'")
                 .arg(QLatin1String(pai), QLatin1String(filho)));
    }
    // Opens the product, runs `drive` and gives the messages shown.
    QStringList Mensagens(const Driver& drive) {
        // Each call uses a fresh script, so the list returned holds only this driver's messages.
        ui::ScriptedModals script;
        Altera(script, [&](TF_Material_Detalhe_Produto& f) {
            drive(f);
            Desiste(f);
        });
        // Every message box the guards show must carry the error icon; other kinds of modal are
        // not checked.
        for (const ui::ShownModal& m : script.Shown()) {
            if (m.kind == ui::ShownModal::Kind::Message) {
                EXPECT_EQ(m.icon, ui::Icon::Error) << m.text.toStdString();
            }
        }
        return script.Messages();
    }
};

const QString kSemComposicao = QStringLiteral(
    "ATENÇÃO: Não é possível ativar este parametro pois não há Composições cadastradas para o "
    "produto!");

}  // namespace

// Any product of the material with a composition lets the shipping list go by composition.
TEST_F(ProdutoGuardasTest, ShippingByCompositionNeedsACompositionOfTheMaterial) {
    // With no composition, checking the box is undone and the field stays "0".
    EXPECT_EQ(Mensagens([&](TF_Material_Detalhe_Produto& f) {
                  Check(f.CB_ROMANEIO_COMPOSICAO);
                  EXPECT_FALSE(f.CB_ROMANEIO_COMPOSICAO->isChecked());
                  EXPECT_EQ(Campo("ROMANEIO_COMPOSICAO"), QStringLiteral("0"));
              }),
              QStringList{kSemComposicao});
    // Neither 2001 nor 1002 is the product being edited, yet the box is now accepted.
    Composicao("2001", "1002");
    EXPECT_EQ(Mensagens([&](TF_Material_Detalhe_Produto& f) {
                  Check(f.CB_ROMANEIO_COMPOSICAO);
                  EXPECT_EQ(Campo("ROMANEIO_COMPOSICAO"), QStringLiteral("1"));
              }),
              QStringList());
}

// A product in a composition, as parent or as part, is not counted by label: the choice
// is refused and the former one stays in the row.
TEST_F(ProdutoGuardasTest, StockByLabelIsRefusedForAProductInAComposition) {
    // The stored value 1 is what the refusal has to keep; the Abre inside the loop re-reads it.
    Exec(
        QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET APURACAO_QUANTIDADE_EXPEDIDA = 1 WHERE "
                       "CODIGO_PRODUTO = '1001'"));
    const QString mensagem = QStringLiteral(
        "Este Produto possui \"Composição Produto\" cadastrada. Para Apurar Expedição \"Por "
        "etiquetas\" lidas o produto não deve fazer parte de nenhuma composição.");
    const auto porEtiqueta = [&](TF_Material_Detalhe_Produto& f) {
        // Button 0 is the by-label choice. The last case shows it writes "0", while the stored 1
        // shows as ItemIndex 1.
        f.RG_APURACAO_QUANTIDADE_EXPEDIDA->Button(0)->click();
    };
    // 1001 is the child in the first case and the parent in the second.
    for (const auto& [pai, filho] : {std::pair{"1002", "1001"}, std::pair{"1001", "1003"}}) {
        SCOPED_TRACE(pai);
        // Clearing every composition leaves exactly the one added for this pass.
        Exec(QStringLiteral("DELETE FROM KORVA_VEN.COMPOSICAO"));
        Composicao(pai, filho);
        material->Abre(picanha);
        Vai(QStringLiteral("1001"));
        EXPECT_EQ(Mensagens([&](TF_Material_Detalhe_Produto& f) {
                      porEtiqueta(f);
                      EXPECT_EQ(Campo("APURACAO_QUANTIDADE_EXPEDIDA"), QStringLiteral("1"));
                      EXPECT_EQ(f.RG_APURACAO_QUANTIDADE_EXPEDIDA->ItemIndex(), 1);
                  }),
                  QStringList{mensagem});
    }
    // With no composition left, the same click is accepted and the field becomes "0".
    Exec(QStringLiteral("DELETE FROM KORVA_VEN.COMPOSICAO"));
    EXPECT_EQ(Mensagens([&](TF_Material_Detalhe_Produto& f) {
                  porEtiqueta(f);
                  EXPECT_EQ(Campo("APURACAO_QUANTIDADE_EXPEDIDA"), QStringLiteral("0"));
              }),
              QStringList());
}

// Composite yield stays while the yield parameters compose the product; the receiving box
// checks it too.
TEST_F(ProdutoGuardasTest, CompositeYieldStaysWhileTheYieldParametersComposeTheProduct) {
    Exec(
        QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET RENDIMENTO_COMPOSTO = 1 WHERE "
                       "CODIGO_PRODUTO = '1001'"));
    // The family row for 1001 is what keeps the composite yield from being cleared.
    Exec(
        QStringLiteral("INSERT INTO KORVA_PCP.FAMILIA_COMPOSICAO_PRODUTO (ID_FAMILIA_COMPOSICAO_"
                       "PRODUTO, ID_GRUPO, SEQUENCIAL_PRODUTO) SELECT 1, 1, SEQUENCIAL_PRODUTO "
                       "FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '1001'"));
    material->Abre(picanha);
    Vai(QStringLiteral("1001"));
    const QString mensagem = QStringLiteral(
        "Este Produto possui \"Rendimento Composto\" cadastrado nos parâmetros de "
        "Rendimentos.\rExclua a composição de rendimento para poder desmarcá-lo!");
    // The box starts checked, so Check here tries to clear it; the refusal leaves it checked and
    // the field at "1".
    EXPECT_EQ(Mensagens([&](TF_Material_Detalhe_Produto& f) {
                  FocaControle(f.CB_RENDIMENTO_COMPOSTO);
                  Check(f.CB_RENDIMENTO_COMPOSTO);
                  EXPECT_TRUE(f.CB_RENDIMENTO_COMPOSTO->isChecked());
                  EXPECT_EQ(Campo("RENDIMENTO_COMPOSTO"), QStringLiteral("1"));
                  // The receiving box finds the composite yield checked: nothing to say.
                  FocaControle(f.CB_UTILIZA_ATUALIZACAO_ETQ_RECP);
                  Check(f.CB_UTILIZA_ATUALIZACAO_ETQ_RECP);
                  EXPECT_EQ(Campo("UTILIZA_ATUALIZACAO_ETQ_RECP"), QStringLiteral("1"));
              }),
              QStringList{mensagem});
    // With the family row gone, the same click clears the field to "0" silently.
    Exec(QStringLiteral("DELETE FROM KORVA_PCP.FAMILIA_COMPOSICAO_PRODUTO"));
    EXPECT_EQ(Mensagens([&](TF_Material_Detalhe_Produto& f) {
                  FocaControle(f.CB_RENDIMENTO_COMPOSTO);
                  Check(f.CB_RENDIMENTO_COMPOSTO);
                  EXPECT_EQ(Campo("RENDIMENTO_COMPOSTO"), QStringLiteral("0"));
              }),
              QStringList());
}

// With active labels in stock production moves automatically; the way it moves is chosen
// only then.
TEST_F(ProdutoGuardasTest, ManualMovementIsRefusedWhileLabelsAreActiveInStock) {
    // setCurrentIndex does not emit activated in Qt, so the signal is emitted by hand. Index 0
    // writes "M"; the stored "A" shows as index 1.
    const auto manual = [&](TF_Material_Detalhe_Produto& f) {
        f.C_MOVIMENTACAO_PRODUCAO->setCurrentIndex(0);
        emit f.C_MOVIMENTACAO_PRODUCAO->activated(0);
    };
    // The warehouse number 3 reappears in the message text.
    material->etiquetas = true;
    material->almoxarifadoEtiquetas = 3;
    EXPECT_EQ(Mensagens([&](TF_Material_Detalhe_Produto& f) {
                  manual(f);
                  EXPECT_EQ(Campo("MOVIMENTACAO_PRODUCAO"), QStringLiteral("A"));
                  EXPECT_EQ(f.C_MOVIMENTACAO_PRODUCAO->currentIndex(), 1);
                  EXPECT_TRUE(f.RG_FORMA_MOVIMENTACAO->isEnabled());
              }),
              QStringList{QStringLiteral(
                  "Não foi possível alterar o tipo de movimentação da produção para \"Manual\" "
                  "pois existem etiquetas ativas no estoque(Almoxarifado 3). Efetue um inventário "
                  "para que as etiquetas sejam canceladas e então proceda com a alteração!")});
    // Without active labels the change passes, and RG_FORMA_MOVIMENTACAO becomes disabled.
    material->etiquetas = false;
    EXPECT_EQ(Mensagens([&](TF_Material_Detalhe_Produto& f) {
                  manual(f);
                  EXPECT_EQ(Campo("MOVIMENTACAO_PRODUCAO"), QStringLiteral("M"));
                  EXPECT_FALSE(f.RG_FORMA_MOVIMENTACAO->isEnabled());
              }),
              QStringList());
}

// Choices that switch other settings on and off, as they are clicked.
TEST_F(ProdutoGuardasTest, SettingsFollowTheBoxesThatRuleThem) {
    // The shipping form 'B' lets the administrator case show that it becomes 'L'.
    Exec(
        QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET TIPO_PECA = 2, FORMA_EXPEDICAO_PADRAO = "
                       "'B' WHERE CODIGO_PRODUTO = '1001'"));
    material->Abre(picanha);
    Vai(QStringLiteral("1001"));
    // Not an administrator, changing a product: the manual-order rule waits.
    EXPECT_EQ(Mensagens([&](TF_Material_Detalhe_Produto& f) {
                  // Without the administrator grant, FORMA_EXPEDICAO_PADRAO stays "B". Each pair
                  // of Check calls toggles a box on and then off. The retention rate is hidden
                  // again once the ICMS difference box is checked and retention is toggled off.
                  Check(f.CB_PERMITE_PEDIDO_SEM_LEITOR);
                  EXPECT_EQ(Campo("FORMA_EXPEDICAO_PADRAO"), QStringLiteral("B"));
                  Check(f.CB_SUBSTITUICAO_RETENCAO);
                  EXPECT_FALSE(f.N_ALIQUOTA_RETENCAO->parentWidget()->isHidden());
                  Check(f.CB_DESCONTA_DIFERENCA_ICMS);
                  Check(f.CB_SUBSTITUICAO_RETENCAO);
                  EXPECT_TRUE(f.N_ALIQUOTA_RETENCAO->parentWidget()->isHidden());
                  Check(f.CB_UTILIZA_GANCHEIRA);
                  EXPECT_TRUE(f.N_TARA_GANCHEIRA->isEnabled());
                  Check(f.CB_UTILIZA_GANCHEIRA);
                  EXPECT_FALSE(f.N_TARA_GANCHEIRA->isEnabled());
              }),
              QStringList());
    // With the grant, the same box forces "L" and disables the shipping form choice.
    Administrador(true);
    EXPECT_EQ(Mensagens([&](TF_Material_Detalhe_Produto& f) {
                  Check(f.CB_PERMITE_PEDIDO_SEM_LEITOR);
                  EXPECT_EQ(Campo("FORMA_EXPEDICAO_PADRAO"), QStringLiteral("L"));
                  EXPECT_FALSE(f.RG_FORMA_EXPEDICAO_PADRAO->isEnabled());
              }),
              QStringList());
    // The piece type is a carcass's: another type clears it.
    ui::ScriptedModals script;
    // In a new row, classification button 0 enables the piece type and index 3 writes "3". Button
    // 1 disables it and clears the field to an empty string.
    Novo(script, [&](TF_Material_Detalhe_Produto& f) {
        f.RG_TIPO_CLASSIFICACAO->Button(0)->click();
        EXPECT_TRUE(f.C_TIPO_PECA->isEnabled());
        f.C_TIPO_PECA->setCurrentIndex(3);
        emit f.C_TIPO_PECA->activated(3);
        EXPECT_EQ(Campo("TIPO_PECA"), QStringLiteral("3"));
        f.RG_TIPO_CLASSIFICACAO->Button(1)->click();
        EXPECT_FALSE(f.C_TIPO_PECA->isEnabled());
        EXPECT_EQ(Campo("TIPO_PECA"), QString());
        Desiste(f);
    });
    EXPECT_EQ(script.Messages(), QStringList());
}
