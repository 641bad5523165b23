// The side forms of the composition, certificate, nutrition and prescription lists: each
// stores a new row and a changed one on its list; the code fields bring their descriptions
// (and the component its key) when found, nothing when unknown or empty.

#include <QLabel>
#include <QLineEdit>

#include "LateraisFixture.h"
#include "Casos.h"
#include "db/Query.h"
#include "framework/PesquisaBase.h"
#include "products/Material_Receituario_Detalhe.h"
#include "products/Produto_Detalhe_Composicao_Certificado.h"
#include "products/Produto_Detalhe_Composicao_Produto.h"
#include "products/Produto_Detalhe_Tabela_Nutricional.h"
#include "session/Consultas.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/Edicao.h"
#include "ui/NumEdit.h"

namespace {

// The description label of a code field is the field's object name with "_Descricao" appended.
QString DescricaoDe(QWidget& f, const char* editor) {
    return Find<QLabel>(f, (std::string(editor) + "_Descricao").c_str())->text();
}

struct CasoSaida {
    const char* editor;
    const char* digitado;  // "%1": the demo's value named by the test
    const char* descricao;
};

// Google Test finds this overload by argument lookup to name each parameter in test output: the
// editor, then the typed text through PrintTexto.
void PrintTo(const CasoSaida& c, std::ostream* os) {
    *os << c.editor << ' ';
    korva::test::PrintTexto(os, c.digitado);
}

class ComposicaoTest : public LateraisTest {
protected:
    void SetUp() override {
        LateraisTest::SetUp();
        // The component form works on the composition's data source together with the product
        // source of the material.
        composicao = std::make_unique<TF_Produto_Detalhe_Composicao_Produto>(
            form->DS_Composicao, material->ProdutoSource());
        // The warehouse of the material behind the product under test. The warehouse case's "%1"
        // is replaced with it, so that case uses a code the demo data has.
        almoxarifado = Exec(QStringLiteral("SELECT M.CODIGO_ALMOXARIFADO FROM KORVA_MAT.MATERIAL M "
                                           "JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = "
                                           "M.CODIGO_MATERIAL WHERE P.SEQUENCIAL_PRODUTO = %1")
                                .arg(sequencial))
                           .toString();
    }
    // Passes the component form and the composition query to the base helper, with `novo` choosing
    // between a new row and the current one.
    void Edita(bool novo, ui::ScriptedModals& script,
               const std::function<void(TF_Produto_Detalhe_Composicao_Produto&)>& drive) {
        LateraisTest::Edita<TF_Produto_Detalhe_Composicao_Produto>(*composicao, form->Q_Composicao,
                                                                   novo, script, drive);
    }
    QString almoxarifado;
    std::unique_ptr<TF_Produto_Detalhe_Composicao_Produto> composicao;
};

class ComposicaoCodigoTest : public ComposicaoTest,
                             public ::testing::WithParamInterface<CasoSaida> {};

}  // namespace

// A component found gives the row its description and key; one unknown empties the
// description and leaves the key (the list then refuses the row); the warehouse its name.
TEST_P(ComposicaoCodigoTest, ACodeBringsItsDescriptionWhenFound) {
    // Each case edits the current composition row, types one code, and closes without saving.
    const CasoSaida c = GetParam();
    ui::ScriptedModals script;
    Edita(false, script, [&](TF_Produto_Detalhe_Composicao_Produto& f) {
        // The component key is read before typing, so a code that is not found can be shown to
        // leave it untouched.
        const QVariant filho =
            f.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_FILHO"))->Value();
        // Only the warehouse case holds "%1" to be filled with the material's warehouse.
        Digita(f, c.editor, QString::fromUtf8(c.digitado).arg(almoxarifado));
        EXPECT_EQ(DescricaoDe(f, c.editor), QString::fromUtf8(c.descricao));
        const QVariant depois =
            f.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO_FILHO"))->Value();
        // A product code that is found must set SEQUENCIAL_PRODUTO_FILHO to that product's key.
        // For example, "1001" gives the key of product 1001; "999999" and "" leave the earlier
        // key.
        if (QString::fromLatin1(c.editor) == QLatin1String("E_CODIGO_PRODUTO") && *c.descricao) {
            EXPECT_EQ(depois.toLongLong(),
                      Exec(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO WHERE "
                                          "CODIGO_PRODUTO = '%1'")
                               .arg(QString::fromUtf8(c.digitado)))
                          .toLongLong());
        } else {
            EXPECT_EQ(depois, filho);
        }
        // Answering No to the close question discards the typed code, so the next case starts from
        // the stored row.
        script.Answer(ui::mrNo);
        f.Close();
    });
    // Only the close question, when something changed.
    for (const QString& m : script.Messages())
        EXPECT_EQ(m, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
}

// Five cases: a product found, one unknown, one emptied, the material's own warehouse, and an
// unknown warehouse.
INSTANTIATE_TEST_SUITE_P(
    Codigos, ComposicaoCodigoTest,
    ::testing::Values(CasoSaida{"E_CODIGO_PRODUTO", "1001", "PICANHA BOVINA RESFRIADA"},
                      CasoSaida{"E_CODIGO_PRODUTO", "999999", ""},
                      CasoSaida{"E_CODIGO_PRODUTO", "", ""},
                      CasoSaida{"E_CODIGO_ALMOXARIFADO", "%1", "CÂMARA FRIA 01 - RESFRIADOS"},
                      CasoSaida{"E_CODIGO_ALMOXARIFADO", "999", ""}));

// A new component is stored with what was typed; a changed one keeps its key.
TEST_F(ComposicaoTest, ANewAndAChangedComponentAreStored) {
    // The product's components are deleted and the lists reopened, so the new component is the
    // only row and the later edit reopens that one.
    Exec(QStringLiteral("DELETE FROM KORVA_VEN.COMPOSICAO WHERE SEQUENCIAL_PRODUTO = %1")
             .arg(sequencial));
    form->AbreListas();
    ui::ScriptedModals script;
    Edita(true, script, [&](TF_Produto_Detalhe_Composicao_Produto& f) {
        // A new component opens with the focus on the product field.
        EXPECT_EQ(QApplication::focusWidget(), f.L_Produto->Editor());
        Digita(f, "E_CODIGO_PRODUTO", QStringLiteral("1001"));
        Digita(f, "N_QUANTIDADE", QStringLiteral("2"));
        Digita(f, "N_PERCENTUAL_PESO", QStringLiteral("40"));
        Digita(f, "E_CODIGO_ALMOXARIFADO", almoxarifado);
        // The click checks the bonus box, which is stored as BONIFICADO = 1.
        f.CB_BONIFICADO->click();
        f.B_Grava->click();
    });
    // The second edit opens the row just stored and changes its share from 40 to 55.
    Edita(false, script, [&](TF_Produto_Detalhe_Composicao_Produto& f) {
        EXPECT_EQ(DescricaoDe(f, "E_CODIGO_PRODUTO"), QStringLiteral("PICANHA BOVINA RESFRIADA"));
        Digita(f, "N_PERCENTUAL_PESO", QStringLiteral("55"));
        f.B_Grava->click();
    });
    EXPECT_EQ(script.Messages(), QStringList());
    // The row is found through the component's key, looked up from its code 1001.
    const QString filho = QStringLiteral(
        "SEQUENCIAL_PRODUTO_FILHO = (SELECT SEQUENCIAL_PRODUTO FROM "
        "KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '1001')");
    EXPECT_EQ(
        Linha(QStringLiteral("PERCENTUAL_PESO"), QStringLiteral("KORVA_VEN.COMPOSICAO"), filho)
            .toDouble(),
        55);
    EXPECT_EQ(
        Linha(QStringLiteral("BONIFICADO"), QStringLiteral("KORVA_VEN.COMPOSICAO"), filho).toInt(),
        1);
    // The count covers every row of the table, so a count of 1 shows the change updated the row
    // instead of adding one.
    EXPECT_EQ(Linha(QStringLiteral("COUNT(*)"), QStringLiteral("KORVA_VEN.COMPOSICAO"),
                    QStringLiteral("1 = 1"))
                  .toInt(),
              1);
}

// The certificate's form keeps the share a row had when it opened it, for the list's sum.
TEST_F(LateraisTest, TheCertificateFormKeepsTheSharesItOpened) {
    // The certificate form is built on the composition certificate's data source.
    TF_Produto_Detalhe_Composicao_Certificado certificado(form->DS_Composicao_Certificado);
    ui::ScriptedModals script;
    ASSERT_TRUE(form->Q_Composicao_Certificado->Locate(QStringLiteral("DESCRICAO"),
                                                       QStringLiteral("GORDURA DE COBERTURA")));
    Edita<TF_Produto_Detalhe_Composicao_Certificado>(
        certificado, form->Q_Composicao_Certificado, false, script,
        [&](TF_Produto_Detalhe_Composicao_Certificado& f) {
            // The form holds the share the row had when it opened, 3, so the list's sum can take
            // it out when the row changes.
            EXPECT_EQ(f.porcentagem_anterior, 3);
            EXPECT_EQ(QApplication::focusWidget(), f.E_DESCRICAO);
            // Typed as "gordura" but looked up as 'GORDURA' below, so the stored description is
            // upper case.
            Digita(f, "E_DESCRICAO", QStringLiteral("gordura"));
            Digita(f, "N_PERCENTUAL", QStringLiteral("2"));
            f.B_Grava->click();
        });
    Edita<TF_Produto_Detalhe_Composicao_Certificado>(
        certificado, form->Q_Composicao_Certificado, true, script,
        [&](TF_Produto_Detalhe_Composicao_Certificado& f) {
            // A new row opens with no earlier share, so nothing is taken out of the sum.
            EXPECT_EQ(f.porcentagem_anterior, 0);
            Digita(f, "E_DESCRICAO", QStringLiteral("sal"));
            // The quantity is typed with a comma as the decimal separator.
            Digita(f, "N_QUANTIDADE", QStringLiteral("0,01"));
            Digita(f, "N_PERCENTUAL", QStringLiteral("1"));
            f.B_Grava->click();
        });
    EXPECT_EQ(script.Messages(), QStringList());
    EXPECT_EQ(
        Linha(QStringLiteral("PERCENTUAL"), QStringLiteral("KORVA_VEN.COMPOSICAO_CERTIFICADO"),
              QStringLiteral("DESCRICAO = 'GORDURA'"))
            .toDouble(),
        2);
    EXPECT_EQ(
        Linha(QStringLiteral("PERCENTUAL"), QStringLiteral("KORVA_VEN.COMPOSICAO_CERTIFICADO"),
              QStringLiteral("DESCRICAO = 'SAL'"))
            .toDouble(),
        1);
}

// A new nutrition line shows the number the list gave it, which cannot be typed over.
TEST_F(LateraisTest, ANutritionLineShowsItsNumberAndIsStored) {
    TF_Produto_Detalhe_Tabela_Nutricional nutricional(form->DS_Tabela_Nutricional);
    ui::ScriptedModals script;
    Edita<TF_Produto_Detalhe_Tabela_Nutricional>(
        nutricional, form->Q_Tabela_Nutricional, true, script,
        [&](TF_Produto_Detalhe_Tabela_Nutricional& f) {
            // The new line already shows code 5, given by the list, and the field cannot be typed
            // over.
            EXPECT_EQ(f.E_CODIGO->text(), QStringLiteral("5"));
            EXPECT_TRUE(f.E_CODIGO->isReadOnly());
            EXPECT_EQ(QApplication::focusWidget(), f.E_DESCRICAO);
            Digita(f, "E_DESCRICAO", QStringLiteral("FERRO"));
            Digita(f, "N_QUANTIDADE", QStringLiteral("2,1"));
            Digita(f, "N_PERCENTUAL_DIARIO", QStringLiteral("15"));
            f.B_Grava->click();
        });
    // The existing line with code 2 becomes current, so the next edit changes it instead of adding
    // another.
    ASSERT_TRUE(form->Q_Tabela_Nutricional->Locate(QStringLiteral("CODIGO"), 2));
    Edita<TF_Produto_Detalhe_Tabela_Nutricional>(
        nutricional, form->Q_Tabela_Nutricional, false, script,
        [&](TF_Produto_Detalhe_Tabela_Nutricional& f) {
            Digita(f, "N_QUANTIDADE", QStringLiteral("22,5"));
            f.B_Grava->click();
        });
    EXPECT_EQ(script.Messages(), QStringList());
    const QString tabela = QStringLiteral("KORVA_VEN.TABELA_NUTRICIONAL");
    // "2,1" typed with a comma must reach the table as 2.1.
    EXPECT_DOUBLE_EQ(
        Linha(QStringLiteral("QUANTIDADE"), tabela, QStringLiteral("CODIGO = 5")).toDouble(), 2.1);
    EXPECT_DOUBLE_EQ(
        Linha(QStringLiteral("PERCENTUAL_DIARIO"), tabela, QStringLiteral("CODIGO = 5")).toDouble(),
        15);
    EXPECT_DOUBLE_EQ(
        Linha(QStringLiteral("QUANTIDADE"), tabela, QStringLiteral("CODIGO = 2")).toDouble(), 22.5);
}

namespace {

// Each case opens a new prescription row, types one code, and closes with No, so nothing is
// stored.
class ReceituarioTest : public LateraisTest, public ::testing::WithParamInterface<CasoSaida> {};

}  // namespace

// Every code brings its description into the row, or empties it when unknown.
TEST_P(ReceituarioTest, ACodeBringsItsDescriptionWhenFound) {
    const CasoSaida c = GetParam();
    TF_Material_Receituario_Detalhe receituario(form->DS_Receituario);
    ui::ScriptedModals script;
    Edita<TF_Material_Receituario_Detalhe>(
        receituario, form->Q_Receituario, true, script, [&](TF_Material_Receituario_Detalhe& f) {
            Digita(f, c.editor, QString::fromUtf8(c.digitado));
            EXPECT_EQ(DescricaoDe(f, c.editor), QString::fromUtf8(c.descricao));
            script.Answer(ui::mrNo);
            f.Close();
        });
}

// One found code for each field, an unknown culture, and an emptied area unit.
INSTANTIATE_TEST_SUITE_P(
    Codigos, ReceituarioTest,
    ::testing::Values(CasoSaida{"E_CODIGO_CULTURA", "SOJA", "SOJA"},
                      CasoSaida{"E_CODIGO_CULTURA", "ARROZ", ""},
                      CasoSaida{"E_CODIGO_PRAGA", "LAGC", "LAGARTA-DO-CARTUCHO"},
                      CasoSaida{"E_CODIGO_FORMA_APLICACAO", "TERR", "PULVERIZAÇÃO TERRESTRE"},
                      CasoSaida{"E_CODIGO_UNIDADE_MEDIDA", "KG", "QUILOGRAMA"},
                      CasoSaida{"E_UNIDADE_MEDIDA_AREA", "UN", "UNIDADE"},
                      CasoSaida{"E_UNIDADE_MEDIDA_AREA", "", ""}));

// A prescription is stored with the ids of its codes and the dosage text of its dose and
// units, which the form shows as they are typed.
TEST_F(LateraisTest, APrescriptionIsStoredWithItsDosage) {
    TF_Material_Receituario_Detalhe receituario(form->DS_Receituario);
    ui::ScriptedModals script;
    Edita<TF_Material_Receituario_Detalhe>(
        receituario, form->Q_Receituario, true, script, [&](TF_Material_Receituario_Detalhe& f) {
            // A new prescription opens with the focus on the culture.
            EXPECT_EQ(QApplication::focusWidget(), f.L_Cultura->Editor());
            Digita(f, "E_CODIGO_CULTURA", QStringLiteral("SOJA"));
            Digita(f, "E_CODIGO_PRAGA", QStringLiteral("LAGC"));
            Digita(f, "E_CODIGO_FORMA_APLICACAO", QStringLiteral("TERR"));
            Digita(f, "E_DIAGNOSTICO", QStringLiteral("lagarta no cartucho"));
            // The area unit and the dose are typed before the unit, so the dosage text is complete
            // once KG is typed.
            Digita(f, "E_UNIDADE_MEDIDA_AREA", QStringLiteral("UN"));
            Digita(f, "N_DOSE", QStringLiteral("1,5"));
            Digita(f, "E_CODIGO_UNIDADE_MEDIDA", QStringLiteral("KG"));
            // The dose of 1,5 is shown with three decimals, followed by the unit, a slash and the
            // area unit: "1.500 KG/UN". The text is trimmed before comparing.
            EXPECT_EQ(f.E_DOSAGEM_APLICACAO->text().trimmed(), QStringLiteral("1.500 KG/UN"));
            f.B_Grava->click();
        });
    EXPECT_EQ(script.Messages(), QStringList());
    // Joining the stored ids back to their registries turns them into codes, which checks that
    // each code was stored as its id.
    EXPECT_EQ(
        Exec(QStringLiteral("SELECT C.CODIGO_CULTURA || '|' || P.CODIGO_PRAGA || '|' || "
                            "F.CODIGO_FORMA_APLICACAO || '|' || TRIM(R.DOSAGEM_APLICACAO) "
                            "FROM KORVA_AGR.RECEITUARIO R JOIN KORVA_AGR.CULTURA C ON "
                            "C.ID_CULTURA = R.ID_CULTURA JOIN KORVA_AGR.PRAGA P ON P.ID_PRAGA "
                            "= R.ID_PRAGA JOIN KORVA_AGR.FORMA_APLICACAO F ON "
                            "F.ID_FORMA_APLICACAO = R.ID_FORMA_APLICACAO WHERE "
                            "R.SEQUENCIAL_PRODUTO = %1")
                 .arg(sequencial))
            .toString(),
        QStringLiteral("SOJA|LAGC|TERR|1.500 KG/UN"));
}

// The warehouse lookup offers the composed product's own warehouse and those where its
// material has stock, read by the composition's program; the one chosen is checked as if
// typed.
TEST_F(ComposicaoTest, TheWarehouseLookupOffersTheMaterialsOwnAndStockedWarehouses) {
    // The expected list is the material's own warehouse plus any warehouse holding its stock;
    // UNION drops duplicates.
    db::Query q;
    PreparaConsulta(q,
                    QStringLiteral("SELECT M.CODIGO_ALMOXARIFADO FROM KORVA_MAT.MATERIAL M JOIN "
                                   "KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL "
                                   "WHERE P.SEQUENCIAL_PRODUTO = %1 UNION SELECT "
                                   "E.CODIGO_ALMOXARIFADO FROM KORVA_MAT.ESTOQUE E JOIN "
                                   "KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = E.CODIGO_MATERIAL "
                                   "WHERE P.SEQUENCIAL_PRODUTO = %1")
                        .arg(sequencial));
    q.Open();
    QStringList lista;
    for (; !q.Eof(); q.Next()) lista << q.Fields().at(0)->AsString();
    // Both lists are sorted before comparing, so the dialog's row order does not matter.
    lista.sort();
    const QString esperados = lista.join(QLatin1Char(','));
    ui::ScriptedModals script;
    Edita(false, script, [&](TF_Produto_Detalhe_Composicao_Produto& f) {
        // A separate script handles the lookup dialog, so its messages can be checked apart from
        // the close question.
        ui::ScriptedModals dialogo;
        dialogo.OnForm([&](QWidget& w) {
            auto& d = dynamic_cast<TPesquisaBase&>(w);
            // The warehouse lookup must carry the composition program's tag.
            EXPECT_TRUE(d.Query->SQLText().contains(QStringLiteral("/*PRG# 1836*/")));
            QStringList codigos;
            for (d.Query->First(); !d.Query->Eof(); d.Query->Next())
                codigos << d.Query->Fields().at(1)->AsString();
            codigos.sort();
            EXPECT_EQ(codigos.join(QLatin1Char(',')), esperados);
            // The last row is chosen, which may be any of the expected warehouses, so the code
            // written is only checked to be in the list.
            d.Query->Last();
            d.B_OK->click();
        });
        FocaControle(f.L_Almoxarifado->Editor());
        Press(Qt::Key_F3);
        EXPECT_EQ(dialogo.Messages(), QStringList());
        EXPECT_TRUE(lista.contains(
            f.MainTable->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->AsString()));
        // The chosen code is checked as if typed, so its warehouse name fills the description
        // label.
        EXPECT_FALSE(DescricaoDe(f, "E_CODIGO_ALMOXARIFADO").isEmpty());
        script.Answer(ui::mrNo);
        f.Close();
    });
}
