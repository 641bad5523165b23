// The steps of every show: what the company's line of business, the product (principal or
// not, new or not), the user's roles and rights and the product's settings make of the
// form; and that a product shown after another inherits none of it.

#include <QLabel>

#include "ProdutoFixture.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/PageControl.h"

namespace {

// The six states are three pairs of opposites: shown or hidden, enabled or disabled, and editable
// or read-only. confere checks one state per expectation, so a control that needs two checks is
// listed twice, as E_CODIGO_UNIDADE_PESO is for the new product.
enum class Estado { Visivel, Oculto, Habilitado, Desabilitado, Editavel, SomenteLeitura };

struct Esperado {
    const char* controle;
    Estado estado;
};

// Check boxes and radio groups answer through their own ReadOnly(). Any other widget is asked for
// its Qt "readOnly" property, and a widget without that property gives an invalid QVariant, which
// reads as false, so it counts as editable.
bool somenteLeitura(const QWidget* w) {
    if (auto* box = qobject_cast<const TDBCheckBox*>(w)) return box->ReadOnly();
    if (auto* group = qobject_cast<const TRadioGroup*>(w)) return group->ReadOnly();
    return w->property("readOnly").toBool();
}

// Shown on its page (whichever page is active): no box up to the page is hidden.
bool naPagina(const QWidget* w) {
    // The walk climbs from the widget through its parents and stops at the first tab sheet or
    // window. isHidden is asked rather than isVisible because every control on a page that is not
    // active reports isVisible() false even when it is shown there; a hidden sheet is judged by
    // its tab instead.
    for (; w && !qobject_cast<const TTabSheet*>(w) && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden()) return false;
    return true;
}

void confere(QWidget& form, const Esperado& e) {
    SCOPED_TRACE(e.controle);
    QWidget* w = Find(form, e.controle);
    if (!w) return;
    // A tab sheet's own visibility is its tab's, so pages are checked with TabVisible rather than
    // by walking their parents.
    const auto* page = qobject_cast<const TTabSheet*>(w);
    switch (e.estado) {
        case Estado::Visivel:
            EXPECT_TRUE(page ? page->TabVisible() : naPagina(w));
            break;
        case Estado::Oculto:
            EXPECT_FALSE(page ? page->TabVisible() : naPagina(w));
            break;
        case Estado::Habilitado:
            EXPECT_TRUE(w->isEnabled());
            break;
        case Estado::Desabilitado:
            EXPECT_FALSE(w->isEnabled());
            break;
        case Estado::Editavel:
            EXPECT_FALSE(somenteLeitura(w));
            break;
        case Estado::SomenteLeitura:
            EXPECT_TRUE(somenteLeitura(w));
            break;
    }
}

using enum Estado;

}  // namespace

TEST_F(ProdutoTest, ShowStepsByLineOfBusinessProductRolesAndRights) {
    struct Caso {
        const char* nome;
        const char* ramo;
        const char* produto;  // "": a new one
        bool administrador;
        std::optional<int> tara;
        QList<Esperado> esperados;
    };
    // These are the tare controls in their open state. semTaras is built from them as the locked
    // state: every Editavel becomes SomenteLeitura and anything else becomes Desabilitado. For
    // example, {"E_ID_EMBALAGEM_Pesquisa", Habilitado} becomes {"E_ID_EMBALAGEM_Pesquisa",
    // Desabilitado}.
    const QList<Esperado> taras = {
        {"N_EMBALAGEM_COLETIVA", Editavel}, {"N_EMBALAGEM_INDIVIDUAL", Editavel},
        {"E_ID_EMBALAGEM", Editavel},       {"E_ID_EMBALAGEM_Pesquisa", Habilitado},
        {"N_TARA_CARRETILHA", Editavel},    {"N_TARA_GANCHEIRA", Editavel},
        {"CB_UTILIZA_GANCHEIRA", Editavel}};
    QList<Esperado> semTaras;
    for (const Esperado& e : taras)
        semTaras << Esperado{e.controle, e.estado == Editavel ? SomenteLeitura : Desabilitado};
    // Each case fixes a line of business, the administrator flag and the tare setting before one
    // show. Expectations are partial: only the listed controls are checked. The principal product
    // is expected to lock its tares with a tare of nullopt and to open them with 1, and the box of
    // 18 with 0 is expected to lock them.
    const Caso casos[] = {
        {"frigorífico, produto principal", "FRIG", "1001", false, std::nullopt,
         QList<Esperado>{{"ts_Certificado", Visivel},
                         {"ts_Tabela_Nutricional", Visivel},
                         {"ts_Similares_Pallet", Visivel},
                         {"ts_INDEA", Oculto},
                         {"ts_Receituario", Oculto},
                         {"GB_Expedicao", Habilitado},
                         {"GB_Fiscal", Habilitado},
                         {"RG_TIPO_CLASSIFICACAO", Desabilitado},
                         {"E_CODIGO_UNIDADE_PESO", Desabilitado},
                         {"E_CODIGO_UNIDADE_PESO_Pesquisa", Desabilitado},
                         {"E_CODIGO_UNIDADE_PESO_Cadastro", Desabilitado},
                         // changing a product: the standard way of shipping is the admins'
                         {"RG_FORMA_EXPEDICAO_PADRAO", Desabilitado}} +
             semTaras},
        {"agricultura, produto principal", "AGRI", "1001", false, 1,
         QList<Esperado>{{"ts_Certificado", Oculto},
                         {"ts_Tabela_Nutricional", Oculto},
                         {"ts_Similares_Pallet", Oculto},
                         {"ts_INDEA", Visivel},
                         {"ts_Receituario", Visivel}} +
             taras},
        {"agricultura, caixa de 18", "AGRI", "2001", false, 0,
         QList<Esperado>{{"ts_INDEA", Visivel},
                         {"ts_Receituario", Oculto},
                         {"GB_Expedicao", Desabilitado},
                         {"GB_Fiscal", Desabilitado}} +
             semTaras},
        {"comércio, produto novo",
         "COM",
         "",
         false,
         1,
         {{"ts_Certificado", Oculto},
          {"ts_Tabela_Nutricional", Oculto},
          {"ts_Similares_Pallet", Oculto},
          {"ts_INDEA", Oculto},
          {"ts_Receituario", Oculto},
          {"RG_TIPO_CLASSIFICACAO", Habilitado},
          {"E_CODIGO_UNIDADE_PESO", Habilitado},
          {"E_CODIGO_UNIDADE_PESO", Editavel},
          {"E_CODIGO_UNIDADE_PESO_Pesquisa", Habilitado},
          // a new product ships by hand when it allows manual orders
          {"RG_FORMA_EXPEDICAO_PADRAO", Habilitado}}},
        {"administrador", "FRIG", "1001", true, 0, {{"RG_FORMA_EXPEDICAO_PADRAO", Habilitado}}},
    };
    // All three settings are set again for every case, so none of them is left over from the case
    // before.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Ramo(QString::fromLatin1(c.ramo));
        Administrador(c.administrador);
        Tara(c.tara);
        // Every show is expected to open on the general page with the product code focused.
        // Desiste gives the edit up, so each case starts from the stored rows.
        const Driver drive = [&](TF_Material_Detalhe_Produto& f) {
            EXPECT_EQ(f.PageControl1->ActivePage(), f.ts_Geral);
            EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(f.E_CODIGO_PRODUTO));
            for (const Esperado& e : c.esperados) confere(f, e);
            Desiste(f);
        };
        // *c.produto is false only for the empty string, whose first character is its terminator,
        // so "" selects a new product.
        if (*c.produto) {
            Vai(QString::fromLatin1(c.produto));
            Altera(drive);
        } else {
            Novo(drive);
        }
    }
}

// Each step sets both states: the product shown after another keeps nothing of it, and the
// first one shown again looks as it did.
TEST_F(ProdutoTest, AProductShownAfterAnotherInheritsNothing) {
    // DECODE gives classification 1 tax type 1 and every other classification 0. Product 1001 is
    // put on classification 1 and 2001 on classification 2, so only the first has that type.
    Exec(
        QStringLiteral("UPDATE KORVA_FIS.CLASSIFICACAO_FISCAL SET CODIGO_TIPO_TRIBUTACAO = "
                       "DECODE(ID_CLASSIFICACAO_FISCAL, 1, 1, 0)"));
    // Product 1001 gets every setting that puts the contrast controls in their first state.
    Exec(QStringLiteral(
        "UPDATE KORVA_VEN.PRODUTO SET VALIDAR_LIMITE_PESO = 1, PERMITE_PESO_PADRAO = 1, "
        "TIPO_PESO_PADRAO = 'V', SUBSTITUICAO_RETENCAO = 1, ENDERECAR_AUTOMATICAMENTE = 1, "
        "ID_FICHA_TECNICA = 1, ID_CLASSIFICACAO_FISCAL = 1, TIPO_CLASSIFICACAO = 'CCO', "
        "MOVIMENTACAO_PRODUCAO = 'M' WHERE CODIGO_PRODUTO = '1001'"));
    // The box of 18 as a second principal product, with none of that.
    Exec(
        QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET QUANTIDADE_CAIXA = 1, "
                       "CODIGO_UNIDADE_MEDIDA = 'KG', ID_CLASSIFICACAO_FISCAL = 2, "
                       "DESTACA_IPI_BASE_CALCULO_ICMS = 1 WHERE CODIGO_PRODUTO = '2001'"));
    // A stock movement and a group row are given to 1001 only, so these rows also differ between
    // the two products.
    Exec(
        QStringLiteral("INSERT INTO KORVA_VEN.CONTA_CORRENTE_PRODUTO (ID_CONTA_CORRENTE_PRODUTO, "
                       "SEQUENCIAL_PRODUTO, DATA_MOVIMENTO, TIPO_MOVIMENTO, QUANTIDADE) SELECT 1, "
                       "SEQUENCIAL_PRODUTO, TO_DATE('02/01/2024', 'DD/MM/YYYY'), 'E', 10 FROM "
                       "KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '1001'"));
    Exec(QStringLiteral(
        "INSERT INTO KORVA_VEN.GRUPO_PRODUTO (ID_GRUPO_PRODUTO, SEQUENCIAL_PRODUTO, "
        "PRODUTO_SUBSTITUIDO) SELECT KORVA_VEN.SQ_GRUPO_PRODUTO.NEXTVAL, P.SEQUENCIAL_PRODUTO, "
        "S.SEQUENCIAL_PRODUTO "
        "FROM KORVA_VEN.PRODUTO P, KORVA_VEN.PRODUTO S WHERE P.CODIGO_PRODUTO = "
        "'1001' AND S.CODIGO_PRODUTO = '1002'"));
    // The tare setting is fixed once for both products, so it is not among what differs between
    // the shows.
    Abre(picanha);
    Tara(1);
    struct Contraste {
        const char* controle;
        Estado primeiro;
        Estado segundo;
    };
    // Each row gives the state the control must show for 1001 and then for 2001. Their opposite
    // pairs make a leftover state from the previous product fail the check.
    const Contraste contrastes[] = {
        {"RG_TIPO_LIMITE_PESO", Habilitado, Desabilitado},
        {"Panel_Faixa_Peso", Habilitado, Desabilitado},
        {"RG_TIPO_PESO_PADRAO", Habilitado, Desabilitado},
        {"N_VARIACAO_PESO_PADRAO_MINIMO", Habilitado, Desabilitado},
        {"N_VARIACAO_PESO_PADRAO_MAXIMO", Habilitado, Desabilitado},
        {"N_VALOR_UNITARIO_RETENCAO", Visivel, Oculto},
        {"N_ALIQUOTA_RETENCAO", Visivel, Oculto},
        {"E_CODIGO_CAMARA", Habilitado, Desabilitado},
        {"E_CODIGO_ENDERECO_Pesquisa", Habilitado, Desabilitado},
        {"RG_APURACAO_QUANTIDADE_EXPEDIDA", SomenteLeitura, Editavel},
        {"Panel_Destaca_IPI", Visivel, Oculto},
        {"B_Adiciona_Composicao", Desabilitado, Habilitado},
        {"B_Exclui_Composicao", Desabilitado, Habilitado},
        {"C_TIPO_PECA", Habilitado, Desabilitado},
        {"RG_FORMA_MOVIMENTACAO", Desabilitado, Habilitado},
    };
    // The material is opened again before each show, so the form reads the rows as stored. The
    // third call shows 1001 again after 2001 to prove that the second show changed nothing of the
    // first.
    const auto mostra = [&](const char* produto, bool primeiro, const char* documento) {
        SCOPED_TRACE(produto);
        material->Abre(picanha);
        Vai(QString::fromLatin1(produto));
        Altera([&](TF_Material_Detalhe_Produto& f) {
            for (const Contraste& c : contrastes)
                confere(f, {c.controle, primeiro ? c.primeiro : c.segundo});
            // The document label is checked as well: it must go back to "Nenhum" rather than keep
            // the name shown for the previous product.
            EXPECT_EQ(f.LB_Documento->text(), QString::fromUtf8(documento));
            Desiste(f);
        });
    };
    mostra("1001", true, "1001-desossa-traseiro.pdf");
    mostra("2001", false, "Nenhum");
    mostra("1001", true, "1001-desossa-traseiro.pdf");
}

// Show steps that write: without the taxed classification no IPI is shown in the base, and
// without manual orders a new product ships by the reader.
TEST_F(ProdutoTest, ShowStepsWriteWhatTheirSettingsAsk) {
    // The product is stored with the IPI flag set and with a chamber and an address, while
    // automatic storing is off, so the show step must write over both.
    Exec(
        QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET DESTACA_IPI_BASE_CALCULO_ICMS = 1, "
                       "ENDERECAR_AUTOMATICAMENTE = 0, ID_CAMARA = 1, ID_ENDERECO_ALMOXARIFADO = 7 "
                       "WHERE CODIGO_PRODUTO = '1001'"));
    material->Abre(picanha);
    Vai(QStringLiteral("1001"));
    Altera([&](TF_Material_Detalhe_Produto& f) {
        const auto campo = [](const char* nome) {
            return F_Material_Detalhe_Produto->MainTable->FieldByName(QString::fromLatin1(nome));
        };
        // The row holds 1 here, so reading 0 shows that the show step wrote the field itself and
        // did not merely hide the panel.
        EXPECT_EQ(campo("DESTACA_IPI_BASE_CALCULO_ICMS")->AsInteger(), 0);
        EXPECT_TRUE(Find(f, "Panel_Destaca_IPI")->isHidden());
        // Not stored automatically: no chamber nor address.
        for (const char* nome : {"CODIGO_CAMARA", "DESCRICAO_CAMARA", "ID_ENDERECO_ALMOXARIFADO",
                                 "CODIGO_ENDERECO", "DESCRICAO_ENDERECO"})
            EXPECT_TRUE(campo(nome)->IsNull()) << nome;
        Desiste(f);
    });
    material->antesDeGravar = [] {};
    Novo([&](TF_Material_Detalhe_Produto& f) {
        Check(f.CB_PERMITE_PEDIDO_SEM_LEITOR);
        EXPECT_EQ(
            f.MainTable->FieldByName(QStringLiteral("PERMITE_PEDIDO_SEM_LEITOR"))->AsInteger(), 0);
        // With the box clicked the field reads 0, and the shipping choice is then locked on "L",
        // not only filled with it.
        EXPECT_FALSE(f.RG_FORMA_EXPEDICAO_PADRAO->isEnabled());
        EXPECT_EQ(f.MainTable->FieldByName(QStringLiteral("FORMA_EXPEDICAO_PADRAO"))->AsString(),
                  QStringLiteral("L"));
        Desiste(f);
    });
}
