// Leaving the product code: a new product's code must be free, and with EAN validation on
// the bar code is made from the contract whose range holds the code.

#include <QApplication>

#include "ProdutoFixture.h"
#include "ui/DBEdit.h"

namespace {

class ProdutoCodigoTest : public ProdutoTest {
protected:
    void SetUp() override {
        ProdutoTest::SetUp();
        Exec(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET VALIDAR_EAN_PRODUTO = 1"));
        Exec(QStringLiteral(
            "INSERT INTO KORVA_MAT.EAN_HOMOLOGADO (ID_EAN_HOMOLOGADO, CONTRATO, "
            "FAIXA_PRODUTO_INICIAL, FAIXA_PRODUTO_FINAL) VALUES (1, '789123456', 1, 9999)"));
        Exec(QStringLiteral(
            "INSERT INTO KORVA_MAT.EAN_HOMOLOGADO (ID_EAN_HOMOLOGADO, CONTRATO, "
            "FAIXA_PRODUTO_INICIAL, FAIXA_PRODUTO_FINAL) VALUES (2, '789777', 10000, 20000)"));
    }
    // Types `codigo` over the code and leaves it; the focus after that.
    QWidget* Digita(TF_Material_Detalhe_Produto& f, const QString& codigo) {
        f.E_CODIGO_PRODUTO->setFocus();
        f.E_CODIGO_PRODUTO->selectAll();
        Keys(f.E_CODIGO_PRODUTO, codigo.isEmpty() ? QStringLiteral("\b") : codigo);
        Press(Qt::Key_Tab);
        return QApplication::focusWidget();
    }
    QString Campo(const char* nome) {
        return material->produtos->FieldByName(QString::fromLatin1(nome))->AsString();
    }
};

}  // namespace

// The code's last three digits follow the whole contract; a shorter code gets zeros first.
// Ranges are numbers: 10000 is not within 1 to 9999 although "10000" < "9999" as text.
TEST_F(ProdutoCodigoTest, ANewProductsBarCodeComesFromItsContract) {
    const std::pair<const char*, const char*> casos[] = {
        {"7", "7891234560070"},   {"45", "7891234560452"},   {"1234", "7891234562340"},
        {"999", "7891234569998"}, {"0001", "7891234560018"}, {"10050", "7897770504"},
    };
    Novo([&](TF_Material_Detalhe_Produto& f) {
        for (const auto& [codigo, barra] : casos) {
            SCOPED_TRACE(codigo);
            EXPECT_NE(Digita(f, QString::fromLatin1(codigo)),
                      static_cast<QWidget*>(f.E_CODIGO_PRODUTO));
            EXPECT_EQ(Campo("CODIGO_BARRA"), QString::fromLatin1(barra));
        }
        Desiste(f);
    });
}

TEST_F(ProdutoCodigoTest, ACodeNoContractHoldsKeepsTheFocusAndTheBarCode) {
    Vai(QStringLiteral("1001"));
    Exec(QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET CODIGO_BARRA = NULL"));
    material->Abre(picanha);
    Vai(QStringLiteral("1001"));
    for (const char* codigo : {"50000", "12A", "0"}) {
        SCOPED_TRACE(codigo);
        ui::ScriptedModals script;
        Altera(script, [&](TF_Material_Detalhe_Produto& f) {
            EXPECT_EQ(Digita(f, QString::fromLatin1(codigo)),
                      static_cast<QWidget*>(f.E_CODIGO_PRODUTO));
            EXPECT_EQ(Campo("CODIGO_BARRA"), QString());
            Digita(f, QStringLiteral("1001"));  // the user puts a code back
            Desiste(f);
        });
        EXPECT_EQ(
            script.Messages(),
            QStringList{QStringLiteral("Contrato EAN não encontrado para o código do produto!")});
        EXPECT_EQ(script.Shown().last().icon, ui::Icon::Information);
    }
}

// A product that is not new keeps its bar code, and its code is never checked for
// uniqueness; an empty bar code is made again. Without EAN validation nothing is made.
TEST_F(ProdutoCodigoTest, AnExistingProductKeepsItsBarCodeUnlessItHasNone) {
    Vai(QStringLiteral("1001"));
    Altera([&](TF_Material_Detalhe_Produto& f) {
        EXPECT_TRUE(f.E_CODIGO_BARRA->isEnabled());
        Digita(f, QStringLiteral("1002"));  // another product's code: not checked here
        EXPECT_EQ(Campo("CODIGO_BARRA"), QStringLiteral("7891234000019"));
        f.MainTable->FieldByName(QStringLiteral("CODIGO_BARRA"))->Clear();
        Digita(f, QStringLiteral("45"));
        EXPECT_EQ(Campo("CODIGO_BARRA"), QStringLiteral("7891234560452"));
        Desiste(f);
    });
    Exec(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET VALIDAR_EAN_PRODUTO = 0"));
    Novo([&](TF_Material_Detalhe_Produto& f) {
        EXPECT_FALSE(f.E_CODIGO_BARRA->isEnabled());
        Digita(f, QStringLiteral("45"));
        EXPECT_EQ(Campo("CODIGO_BARRA"), QString());
        Desiste(f);
    });
}

TEST_F(ProdutoCodigoTest, ANewProductsCodeInUseIsRefusedAndTheFormerOneComesBack) {
    Exec(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET VALIDAR_EAN_PRODUTO = 0"));
    ui::ScriptedModals script;
    Novo(script, [&](TF_Material_Detalhe_Produto& f) {
        const QString inicial = Campo("CODIGO_PRODUTO");
        // Quotes and statement text are only a code that does not exist.
        EXPECT_NE(Digita(f, QStringLiteral("1' OR '1'='1")),
                  static_cast<QWidget*>(f.E_CODIGO_PRODUTO));
        EXPECT_EQ(Digita(f, QStringLiteral("1001")), static_cast<QWidget*>(f.E_CODIGO_PRODUTO));
        EXPECT_EQ(Campo("CODIGO_PRODUTO"), inicial);
        Desiste(f);
    });
    EXPECT_EQ(
        script.Messages(),
        QStringList{QStringLiteral("ATENÇÃO: Já existe um produto cadastrado com este código!")});
    EXPECT_EQ(script.Shown().last().icon, ui::Icon::Error);
}
