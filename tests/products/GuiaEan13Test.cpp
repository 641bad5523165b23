// "Detalhes GTIN": a new code for a company starts from the product's own bar code unless
// that company has it already; the company's name follows its code; a GTIN standard takes
// digits only as they are typed.

#include <QLabel>
#include <QLineEdit>

#include "LateraisFixture.h"
#include "products/ProdutoDetalheGuiaEan13.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/Edicao.h"

namespace {

class GuiaEan13Test : public LateraisTest {
protected:
    void SetUp() override {
        LateraisTest::SetUp();
        barra = Exec(QStringLiteral("SELECT CODIGO_BARRA FROM KORVA_VEN.PRODUTO WHERE "
                                    "CODIGO_PRODUTO = '%1'")
                         .arg(codigo))
                    .toString();
        // Company 1 has the product's own code already; company 3 does not.
        Exec(
            QStringLiteral("INSERT INTO KORVA_VEN.PRODUTO_EAN (ID_PRODUTO_EAN, SEQUENCIAL_PRODUTO, "
                           "CODIGO_EMPRESA, EMPRESA, CODIGO_EAN, PADRAO) VALUES (900, %1, 1, "
                           "'Frigovale', '%2', '13')")
                .arg(sequencial)
                .arg(barra));
        form->AbreListas();
        gtin =
            std::make_unique<TF_ProdutoDetalheGuiaEan13>(form->DS_EAN13, material->ProdutoSource());
    }
    void Edita(bool novo, ui::ScriptedModals& script,
               const std::function<void(TF_ProdutoDetalheGuiaEan13&)>& drive) {
        LateraisTest::Edita<TF_ProdutoDetalheGuiaEan13>(*gtin, form->Q_EAN13, novo, script, drive);
    }
    static void Padrao(TF_ProdutoDetalheGuiaEan13& f, const QString& texto) {
        const int i = f.LC_PADRAO->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        f.LC_PADRAO->setCurrentIndex(i);
        emit f.LC_PADRAO->activated(i);
    }
    static QString Empresa(TF_ProdutoDetalheGuiaEan13& f) {
        return Find<QLabel>(f, "E_CODIGO_EMPRESA_Descricao")->text();
    }

    QString barra;
    std::unique_ptr<TF_ProdutoDetalheGuiaEan13> gtin;
};

struct CasoPrefixo {
    const char* empresa;
    bool prefixado;  // the product's code replaces what was typed
    const char* nome;
};
void PrintTo(const CasoPrefixo& c, std::ostream* os) { *os << "empresa " << c.empresa; }

class GuiaEan13PrefixoTest : public GuiaEan13Test,
                             public ::testing::WithParamInterface<CasoPrefixo> {};

}  // namespace

// Shown for a new row the code starts as the product's (no company chosen yet); a company
// that has no entry with it gets it again over what was typed, one that has keeps the typing.
TEST_P(GuiaEan13PrefixoTest, ANewCodeStartsFromTheProductsOwnUnlessTheCompanyHasIt) {
    const CasoPrefixo c = GetParam();
    ui::ScriptedModals script;
    Edita(true, script, [&](TF_ProdutoDetalheGuiaEan13& f) {
        EXPECT_EQ(f.E_CODIGO_EAN->text(), barra);
        EXPECT_EQ(QApplication::focusWidget(), f.L_Empresa->Editor());
        Digita(f, "E_CODIGO_EAN", QStringLiteral("123"));
        Digita(f, "E_CODIGO_EMPRESA", QString::fromLatin1(c.empresa));
        EXPECT_EQ(Empresa(f), QString::fromUtf8(c.nome));
        EXPECT_EQ(f.MainTable->FieldByName(QStringLiteral("CODIGO_EAN"))->AsString(),
                  c.prefixado ? barra : QStringLiteral("123"));
        f.B_Grava->click();
    });
    EXPECT_EQ(script.Messages(), QStringList());
    EXPECT_EQ(Linha(QStringLiteral("CODIGO_EAN"), QStringLiteral("KORVA_VEN.PRODUTO_EAN"),
                    QStringLiteral("CODIGO_EMPRESA = %1 AND ID_PRODUTO_EAN = (SELECT "
                                   "MAX(ID_PRODUTO_EAN) FROM KORVA_VEN.PRODUTO_EAN WHERE "
                                   "ID_PRODUTO_EAN <> 900)")
                        .arg(QString::fromLatin1(c.empresa)))
                  .toString(),
              c.prefixado ? barra : QStringLiteral("123"));
}

INSTANTIATE_TEST_SUITE_P(
    Empresas, GuiaEan13PrefixoTest,
    ::testing::Values(CasoPrefixo{"3", true,
                                  "Frigorífico Vale do Taquari S.A. - Filial Três Lagoas"},
                      CasoPrefixo{"1", false, "Frigorífico Vale do Taquari S.A."}));

// A changed row keeps its code whatever company is chosen; a company code taken away takes
// the name that was shown with it.
TEST_F(GuiaEan13Test, AChangedRowKeepsItsCodeAndAnEmptyCompanyShowsNoName) {
    ASSERT_TRUE(
        form->Q_EAN13->Locate(QStringLiteral("CODIGO_EAN"), QStringLiteral("7891234000735")));
    ui::ScriptedModals script;
    Edita(false, script, [&](TF_ProdutoDetalheGuiaEan13& f) {
        EXPECT_FALSE(Empresa(f).isEmpty());
        EXPECT_EQ(f.DescricaoPadrao(), QStringLiteral("GTIN-13"));
        Digita(f, "E_CODIGO_EMPRESA", QStringLiteral("1"));
        EXPECT_EQ(f.E_CODIGO_EAN->text(), QStringLiteral("7891234000735"));
        Digita(f, "E_CODIGO_EMPRESA", QString());
        EXPECT_EQ(Empresa(f), QString());
        Digita(f, "E_CODIGO_EMPRESA", QStringLiteral("1"));
        f.B_Grava->click();
    });
    EXPECT_EQ(script.Messages(), QStringList());
    EXPECT_EQ(Exec(QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA_VEN.PRODUTO_EAN WHERE "
                                  "CODIGO_EAN = '7891234000735'"))
                  .toInt(),
              1);
}

struct CasoFiltro {
    const char* padrao;
    const char* digitado;
    const char* fica;
};
void PrintTo(const CasoFiltro& c, std::ostream* os) { *os << c.padrao << " '" << c.digitado << "'"; }

class GuiaEan13FiltroTest : public GuiaEan13Test,
                            public ::testing::WithParamInterface<CasoFiltro> {};

// Typed letters are dropped under a GTIN standard; an internal code takes anything.
TEST_P(GuiaEan13FiltroTest, AGtinStandardTakesOnlyDigitsAsTheyAreTyped) {
    const CasoFiltro c = GetParam();
    ui::ScriptedModals script;
    Edita(true, script, [&](TF_ProdutoDetalheGuiaEan13& f) {
        Padrao(f, QString::fromUtf8(c.padrao));
        EXPECT_EQ(f.DescricaoPadrao(), QString::fromUtf8(c.padrao));
        FocaControle(f.E_CODIGO_EAN);
        f.E_CODIGO_EAN->selectAll();
        Keys(f.E_CODIGO_EAN, QStringLiteral("\b") + QString::fromUtf8(c.digitado));
        EXPECT_EQ(f.E_CODIGO_EAN->text(), QString::fromUtf8(c.fica));
        f.Close();
    });
}

INSTANTIATE_TEST_SUITE_P(Padroes, GuiaEan13FiltroTest,
                         ::testing::Values(CasoFiltro{"GTIN-13", "78a9-1 2", "78912"},
                                           CasoFiltro{"GTIN-08", "1b2c3", "123"},
                                           CasoFiltro{"Uso Interno", "BC-cup 01", "BC-cup 01"}));
