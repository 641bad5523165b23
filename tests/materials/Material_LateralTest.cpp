// The forms of the material record's side rows: opened from the record's buttons for a new
// and a changed row, their code fields, their checks, and the record's lists after them.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest/QTest>

#include "MaterialFixture.h"
#include "SessionProcess.h"
#include "framework/LookupField.h"
#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaGlobal2.h"
#include "materials/Detalhe_Material_Enderecamento.h"
#include "materials/Material_Detalhe.h"
#include "materials/Material_Detalhe_Conversao_Unidade.h"
#include "materials/Material_Detalhe_Fornecimento.h"
#include "materials/Material_Detalhe_Observacao.h"
#include "materials/Material_Detalhe_Unidade_Equivalente.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/NumEdit.h"
#include "ui/PageControl.h"

namespace {

// Fixture for the record's side forms. It adds a helper that opens one from a button and drives
// it, plus two helpers that read a single value back.
class MaterialLateralTest : public MaterialDetalheTest {
protected:
    // Clicks `button` of the record and hands the side form it opens to `drive`.
    template <class F>
    void Lateral(QAbstractButton* button, const std::function<void(F&)>& drive) {
        // Set only if a form was shown, so a button that opens nothing fails the test instead of
        // passing silently.
        bool shown = false;
        // The handler is registered before the click, so it is in place when the button opens the
        // form. It casts the shown widget to F and hands it to drive.
        script.OnForm([&](QWidget& w) {
            shown = true;
            Activate(&w);
            drive(static_cast<F&>(w));
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // The button's object name goes into the failure message so the test can tell which button
        // opened nothing.
        EXPECT_TRUE(shown) << button->objectName().toStdString();
    }
    // Returns the first value that Exec gives for sql, as text.
    QString Valor(const QString& sql) { return Exec(sql).toString(); }
    // Reads one field of q's current row as text.
    static QString Campo(db::Query* q, const char* campo) {
        return q->FieldByName(QString::fromLatin1(campo))->AsString();
    }
};

}  // namespace

// A purchase unit: a new one is stored with its factor and listed with its description; the
// material's own unit opens with unit and factor closed.
TEST_F(MaterialLateralTest, PurchaseUnitNewAndChanged) {
    // Each side form changes rows of its own; the record itself is discarded with Cancela at the
    // end.
    Altera(abc, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_Compra);
        Lateral<TF_Material_Detalhe_Conversao_Unidade>(
            f.G_Conversao_Unidade.Adiciona, [&](TF_Material_Detalhe_Conversao_Unidade& c) {
                EXPECT_EQ(c.windowTitle(), QStringLiteral("Detalhes Conversão Unidade Medida"));
                EXPECT_EQ(QApplication::focusWidget(), c.L_Unidade->Editor());
                EXPECT_TRUE(c.N_FATOR_CONVERSAO->isEnabled());
                // The unit is typed in lower case, yet the row found below is 'CX', so the form
                // stores the code in upper case.
                Digita(c.L_Unidade->Editor(), QStringLiteral("cx"));
                EXPECT_EQ(c.L_Unidade->Descricao()->text(), QStringLiteral("CAIXA"));
                Digita(c.N_FATOR_CONVERSAO, QStringLiteral("12"));
                QTest::mouseClick(c.B_Grava, Qt::LeftButton);
                EXPECT_FALSE(c.isVisible());
            });
        // "12/0" is factor 12 with the default flag 0.
        EXPECT_EQ(Valor(QStringLiteral("SELECT FATOR_CONVERSAO || '/' || UNIDADE_DEFAULT FROM "
                                       "KORVA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = %1 "
                                       "AND UNIDADE_MEDIDA_CONVERSAO = 'CX'")
                            .arg(abc)),
                  QStringLiteral("12/0"));
        // The new row is in the record's list, with the unit's description read along with it.
        ASSERT_TRUE(f.Q_Conversao_Unidade->Locate(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO"),
                                                  QStringLiteral("CX")));
        EXPECT_EQ(Campo(f.Q_Conversao_Unidade, "UNIDADE_MEDIDA"), QStringLiteral("CAIXA"));
        // Modifica opens the list's current row, which is CX after the Locate above.
        Lateral<TF_Material_Detalhe_Conversao_Unidade>(
            f.G_Conversao_Unidade.Modifica, [&](TF_Material_Detalhe_Conversao_Unidade& c) {
                // A unit that is not the material's own stays editable when the row is changed.
                EXPECT_TRUE(c.L_Unidade->Editor()->isEnabled());
                Digita(c.N_FATOR_CONVERSAO, QStringLiteral("24"));
                QTest::mouseClick(c.B_Grava, Qt::LeftButton);
            });
        EXPECT_EQ(Valor(QStringLiteral("SELECT FATOR_CONVERSAO FROM KORVA_MAT.CONVERSAO_UNIDADE "
                                       "WHERE CODIGO_MATERIAL = %1 AND UNIDADE_MEDIDA_CONVERSAO "
                                       "= 'CX'")
                            .arg(abc)),
                  QStringLiteral("24"));
        // The material's own unit (PC).
        ASSERT_TRUE(f.Q_Conversao_Unidade->Locate(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO"),
                                                  QStringLiteral("PC")));
        // The material's own unit, PC, opens with its unit, its factor and its search button all
        // disabled, and its default flag ticked.
        Lateral<TF_Material_Detalhe_Conversao_Unidade>(
            f.G_Conversao_Unidade.Modifica, [&](TF_Material_Detalhe_Conversao_Unidade& c) {
                EXPECT_FALSE(c.L_Unidade->Editor()->isEnabled());
                EXPECT_FALSE(c.N_FATOR_CONVERSAO->isEnabled());
                EXPECT_FALSE(
                    Find<QToolButton>(c, "E_UNIDADE_MEDIDA_CONVERSAO_Pesquisa")->isEnabled());
                EXPECT_TRUE(c.CB_UNIDADE_DEFAULT->isChecked());
                QTest::mouseClick(c.B_Sair, Qt::LeftButton);
            });
        f.Cancela();
    });
}

// Only one unit of a material is its default; the check leaves out the row's own unit.
TEST_F(MaterialLateralTest, ASecondDefaultPurchaseUnitIsRefused) {
    // Seeds a CX row that is not the default, so PC is left as the material's only default unit.
    Exec(QStringLiteral("INSERT INTO KORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, "
                        "UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT) VALUES "
                        "(%1, 'CX', 12, 0)")
             .arg(abc));
    Altera(abc, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_Compra);
        // Locates the given unit and ticks its default flag if it is unticked. It then saves and
        // returns "gravado" when the form closed, or the last message when the form stayed open.
        const auto padrao = [&](const QString& unidade) {
            EXPECT_TRUE(
                f.Q_Conversao_Unidade->Locate(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO"), unidade));
            QString resultado = QStringLiteral("gravado");
            Lateral<TF_Material_Detalhe_Conversao_Unidade>(
                f.G_Conversao_Unidade.Modifica, [&](TF_Material_Detalhe_Conversao_Unidade& c) {
                    // Only ticks when the flag is unticked, because Check toggles and would
                    // otherwise untick PC's flag.
                    if (!c.CB_UNIDADE_DEFAULT->isChecked()) Check(c.CB_UNIDADE_DEFAULT);
                    QTest::mouseClick(c.B_Grava, Qt::LeftButton);
                    // A form still visible after save means the save was refused.
                    if (c.isVisible()) {
                        resultado = script.Messages().last();
                        EXPECT_EQ(QApplication::focusWidget(), c.CB_UNIDADE_DEFAULT);
                        QTest::mouseClick(c.B_Sair, Qt::LeftButton);  // and do not save
                    }
                });
            return resultado;
        };
        // The script answers No to any question raised during these saves.
        script.Answer(ui::mrNo);
        // CX as default is refused because PC already holds the flag.
        EXPECT_EQ(padrao(QStringLiteral("CX")),
                  QStringLiteral("Já existe uma outra unidade conversão marcada como default !"));
        // PC passes, because the check leaves out the row's own unit.
        EXPECT_EQ(padrao(QStringLiteral("PC")), QStringLiteral("gravado"));
        f.Cancela();
    });
    // Exactly one default row remains for the material.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.CONVERSAO_UNIDADE WHERE "
                                   "CODIGO_MATERIAL = %1 AND UNIDADE_DEFAULT = 1")
                        .arg(abc)),
              QStringLiteral("1"));
}

// The code fields that only describe their code, in each form: a known code, an unknown one
// (no message, no description) and none.
TEST_F(MaterialLateralTest, CodesAreDescribedAsTheyAreLeft) {
    // One code typed into a side form, and the description its label must then show.
    struct Caso {
        const char* codigo;
        const char* descricao;
    };
    // A page of the record, one of its lists, the object name of the code editor on that list's
    // form, and the codes to try in order.
    struct Codigo {
        TTabSheet* TF_Material_Detalhe::*pagina;
        TDetailGridBase::TGradeFilha TF_Material_Detalhe::*lista;
        const char* editor;
        QList<Caso> casos;
    };
    // Five code fields on four lists. The warehouse-row form appears twice, once for its
    // identification code and once for its unit.
    const Codigo campos[] = {
        {&TF_Material_Detalhe::ts_Geral,
         &TF_Material_Detalhe::G_Unidade_Equivalente,
         "E_CODIGO_UNIDADE_MEDIDA",
         {{"KG", "QUILOGRAMA"}, {"ZZ", ""}, {"", ""}}},
        {&TF_Material_Detalhe::ts_Compra,
         &TF_Material_Detalhe::G_Conversao_Unidade,
         "E_UNIDADE_MEDIDA_CONVERSAO",
         {{"M2", "METRO QUADRADO"}, {"ZZ", ""}, {"", ""}}},
        {&TF_Material_Detalhe::ts_Compra,
         &TF_Material_Detalhe::G_Fornecedor,
         "E_CODIGO_FORNECEDOR",
         {{"1", "Parafusos Guaporé Indústria e Comércio Ltda."}, {"999", ""}, {"", ""}}},
        {&TF_Material_Detalhe::ts_Estoque,
         &TF_Material_Detalhe::G_Enderecamento,
         "E_CODIGO_IDENTIFICACAO",
         {{"2", "MATÉRIA-PRIMA"}, {"99", ""}, {"", ""}}},
        {&TF_Material_Detalhe::ts_Estoque,
         &TF_Material_Detalhe::G_Enderecamento,
         "E_CODIGO_UNIDADE_MEDIDA",
         {{"KG", "QUILOGRAMA"}, {"ZZ", ""}, {"", ""}}},
    };
    Altera(abc, [&](TF_Material_Detalhe& f) {
        for (const Codigo& campo : campos) {
            f.PageControl1->SetActivePage(f.*campo.pagina);
            // All four forms are driven through TF_Material_Lateral, since only the members used
            // here are needed.
            Lateral<TF_Material_Lateral>((f.*campo.lista).Adiciona, [&](TF_Material_Lateral& l) {
                QWidget* editor = Find(l, campo.editor);
                // Each editor's description label is found by the editor's name with "_Descricao"
                // added.
                auto* descricao =
                    Find<QLabel>(l, (QByteArray(campo.editor) + "_Descricao").constData());
                for (const Caso& caso : campo.casos) {
                    // The cases run in order: a known code, an unknown one, then empty. The
                    // unknown code must clear the description the known one left, and empty keeps
                    // it clear.
                    Digita(editor, QString::fromUtf8(caso.codigo));
                    EXPECT_EQ(descricao->text(), QString::fromUtf8(caso.descricao))
                        << campo.editor << " " << caso.codigo;
                }
                // Cancela drops the typed row before the form is closed, so nothing is stored.
                l.Cancela();
                QTest::mouseClick(l.B_Sair, Qt::LeftButton);
            });
        }
        // Chosen in the dialog, as if typed.
        f.PageControl1->SetActivePage(f.ts_Geral);
        Lateral<TF_Material_Detalhe_Unidade_Equivalente>(
            f.G_Unidade_Equivalente.Adiciona, [&](TF_Material_Detalhe_Unidade_Equivalente& e) {
                // The inner handler drives the search dialog that the search button opens: it
                // locates CX and confirms.
                script.OnForm([](QWidget& w) {
                    auto& pesquisa = static_cast<TF_PesquisaGlobal&>(w);
                    ASSERT_TRUE(
                        pesquisa.Query->Locate(QStringLiteral("Código"), QStringLiteral("CX")));
                    pesquisa.B_OK->click();
                });
                QTest::mouseClick(Find<QToolButton>(e, "E_CODIGO_UNIDADE_MEDIDA_Pesquisa"),
                                  Qt::LeftButton);
                EXPECT_EQ(e.L_Unidade->Descricao()->text(), QStringLiteral("CAIXA"));
                // The choice is written into the record's own query, with the description filled
                // as it would be for a typed code.
                EXPECT_EQ(Campo(f.Q_Unidade_Equivalente, "DESCRICAO_UNIDADE_MEDIDA"),
                          QStringLiteral("CAIXA"));
                e.Cancela();
                QTest::mouseClick(e.B_Sair, Qt::LeftButton);
            });
        f.Cancela();
    });
    // No code on any form raised a message.
    EXPECT_EQ(script.Messages(), QStringList());
}

// The proportion follows the unit, the factor and the method as they are left or clicked.
TEST_F(MaterialLateralTest, EquivalentUnitProportion) {
    // A unit, a factor, a method item, and the proportion text those three must produce.
    struct Caso {
        const char* unidade;
        const char* fator;
        int metodo;  // 0 "Unidade Menor", 1 "Unidade Maior"
        const char* proporcao;
    };
    // For example, CX with factor 12 reads "1 PC = 12 CX" under item 0, and the same values under
    // item 1 read "1 CX = 12 PC".
    const Caso casos[] = {{"CX", "12", 0, "1 PC = 12 CX"},
                          {"CX", "12", 1, "1 CX = 12 PC"},
                          {"KG", "0,5", 1, "1 KG = 0,5 PC"}};
    Altera(abc, [&](TF_Material_Detalhe& f) {
        Lateral<TF_Material_Detalhe_Unidade_Equivalente>(
            f.G_Unidade_Equivalente.Adiciona, [&](TF_Material_Detalhe_Unidade_Equivalente& e) {
                EXPECT_EQ(e.windowTitle(), QStringLiteral("Detalhes Unidade Equivalente"));
                // With no unit yet, the text already shows "1 PC = 0 " with nothing after the
                // factor.
                EXPECT_EQ(e.E_Proporcao->text(), QStringLiteral("1 PC = 0 "));
                for (const Caso& caso : casos) {
                    Digita(e.L_Unidade->Editor(), QString::fromUtf8(caso.unidade));
                    Digita(e.N_FATOR_CONVERSAO, QString::fromUtf8(caso.fator));
                    Check(e.RG_METODO_CONVERSAO_UNIDADE->Button(caso.metodo));
                    EXPECT_EQ(e.E_Proporcao->text(), QString::fromUtf8(caso.proporcao));
                }
                QTest::mouseClick(e.B_Grava, Qt::LeftButton);
            });
        // Only the last case's unit, KG, was saved.
        EXPECT_EQ(Coluna(f.Q_Unidade_Equivalente, "CODIGO_UNIDADE_MEDIDA"),
                  QStringList{QStringLiteral("KG")});
        Lateral<TF_Material_Detalhe_Unidade_Equivalente>(
            f.G_Unidade_Equivalente.Modifica, [&](TF_Material_Detalhe_Unidade_Equivalente& e) {
                EXPECT_EQ(e.E_Proporcao->text(), QStringLiteral("1 KG = 0,5 PC"));
                // Switching the saved KG row to item 0 before saving it again.
                Check(e.RG_METODO_CONVERSAO_UNIDADE->Button(0));
                QTest::mouseClick(e.B_Grava, Qt::LeftButton);
            });
        f.Cancela();
    });
    // The factor 0.5 doubled reads 1, so the text does not depend on how the database writes 0.5.
    // The method stored for item 0 is "E".
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT CODIGO_UNIDADE_MEDIDA || ' ' || (FATOR_CONVERSAO * 2) || "
                             "' ' || METODO_CONVERSAO_UNIDADE FROM "
                             "KORVA_MAT.UNIDADE_EQUIVALENTE WHERE CODIGO_MATERIAL = %1")
                  .arg(abc)),
        QStringLiteral("KG 1 E"));
}

// A supplier chosen in its dialog is stored with the item's data; when another workstation
// stores the same supplier and item code first, the save is refused and the form stays.
TEST_F(MaterialLateralTest, SupplierNewChangedAndStoredElsewhereFirst) {
    korva::test::SessionProcess outra(temp.name());
    ASSERT_TRUE(outra.startError().isEmpty());
    Altera(abc, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_Compra);
        Lateral<TF_Material_Detalhe_Fornecimento>(
            f.G_Fornecedor.Adiciona, [&](TF_Material_Detalhe_Fornecimento& s) {
                EXPECT_EQ(s.windowTitle(), QStringLiteral("Detalhes Fornecimento"));
                EXPECT_EQ(QApplication::focusWidget(), s.L_Fornecedor->Editor());
                // A new supplier row starts with the material's own code as the supplier's item
                // code.
                EXPECT_EQ(s.E_CODIGO_MATERIAL_FORNECEDOR->text(), QString::number(abc));
                // Drives the supplier search dialog: it searches by the word "Ondulex" and
                // confirms the row found.
                script.OnForm([](QWidget& w) {
                    auto& pesquisa = static_cast<TF_PesquisaGlobal2&>(w);
                    pesquisa.Word_Search->setText(QStringLiteral("Ondulex"));
                    pesquisa.B_Pesquisa->click();
                    pesquisa.B_OK->click();
                });
                QTest::mouseClick(Find<QToolButton>(s, "E_CODIGO_FORNECEDOR_Pesquisa"),
                                  Qt::LeftButton);
                // The choice fills the code field with supplier 2 and its description.
                EXPECT_EQ(s.L_Fornecedor->Editor()->property("text").toString(),
                          QStringLiteral("2"));
                EXPECT_EQ(s.L_Fornecedor->Descricao()->text(),
                          QStringLiteral("Embalagens Ondulex Ltda."));
                Digita(s.E_DESCRICAO, QStringLiteral("PARAFUSO SEXTAVADO"));
                // The unit is chosen by its visible text. activated is emitted by hand, because
                // setCurrentIndex does not emit it.
                const int caixa = s.C_CODIGO_UNIDADE_MEDIDA->findText(QStringLiteral("CAIXA"));
                s.C_CODIGO_UNIDADE_MEDIDA->setCurrentIndex(caixa);
                emit s.C_CODIGO_UNIDADE_MEDIDA->activated(caixa);
                Digita(s.E_CODIGO_MATERIAL_FORNECEDOR, QStringLiteral("OND-1"));
                Digita(s.E_CATEGORIA, QStringLiteral("FIXACAO"));
                QTest::mouseClick(s.B_Grava, Qt::LeftButton);
                EXPECT_FALSE(s.isVisible());
            });
        // The stored unit code is "CX" for the "CAIXA" choice.
        EXPECT_EQ(Valor(QStringLiteral("SELECT DESCRICAO || '/' || CODIGO_UNIDADE_MEDIDA || '/' "
                                       "|| CATEGORIA FROM KORVA_MAT.MATERIAL_FORNECEDOR WHERE "
                                       "CODIGO_MATERIAL = %1 AND CODIGO_FORNECEDOR = 2")
                            .arg(abc)),
                  QStringLiteral("PARAFUSO SEXTAVADO/CX/FIXACAO"));
        // The new supplier row is in the record's list, with its name.
        ASSERT_TRUE(f.Q_Fornecedor->Locate(QStringLiteral("CODIGO_FORNECEDOR"), 2));
        EXPECT_EQ(Campo(f.Q_Fornecedor, "RAZAO_SOCIAL_FORNECEDOR"),
                  QStringLiteral("Embalagens Ondulex Ltda."));

        Lateral<TF_Material_Detalhe_Fornecimento>(
            f.G_Fornecedor.Adiciona, [&](TF_Material_Detalhe_Fornecimento& s) {
                Digita(s.L_Fornecedor->Editor(), QStringLiteral("3"));
                EXPECT_EQ(s.L_Fornecedor->Descricao()->text(),
                          QStringLiteral("Química Limpa Bem Ltda."));
                // The other session stores supplier 3 with the material's code as item code, which
                // is the same item code this form defaulted to, so the two rows clash.
                ASSERT_EQ(outra.send(QStringLiteral(
                                         "exec INSERT INTO KORVA_MAT.MATERIAL_FORNECEDOR "
                                         "(SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, "
                                         "CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR) VALUES "
                                         "(KORVA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL, 3, %1, '%1')")
                                         .arg(abc)),
                          "ok 1");
                // The save is refused with the already-registered message, and the form stays
                // open.
                QTest::mouseClick(s.B_Grava, Qt::LeftButton);
                EXPECT_TRUE(s.isVisible());
                EXPECT_EQ(script.Messages().last(),
                          QStringLiteral("Atenção! Este material já está cadastrado para este "
                                         "fornecedor! Por favor, verifique!"));
                // Another item code of the same supplier is the user's way out.
                Digita(s.E_CODIGO_MATERIAL_FORNECEDOR, QStringLiteral("LB-9"));
                QTest::mouseClick(s.B_Grava, Qt::LeftButton);
                EXPECT_FALSE(s.isVisible());
            });
        // Each addition reads the list again: the other workstation's row is there too.
        EXPECT_EQ(Coluna(f.Q_Fornecedor, "CODIGO_MATERIAL_FORNECEDOR").size(), 3);
        ASSERT_TRUE(f.Q_Fornecedor->Locate(QStringLiteral("CODIGO_FORNECEDOR"), 2));
        Lateral<TF_Material_Detalhe_Fornecimento>(
            f.G_Fornecedor.Modifica, [&](TF_Material_Detalhe_Fornecimento& s) {
                EXPECT_EQ(s.L_Fornecedor->Descricao()->text(),
                          QStringLiteral("Embalagens Ondulex Ltda."));
                // Changing supplier 2's row stores its subgroup, checked by the count after the
                // record is cancelled.
                Digita(s.E_SUBGRUPO, QStringLiteral("M8"));
                QTest::mouseClick(s.B_Grava, Qt::LeftButton);
            });
        f.Cancela();
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.MATERIAL_FORNECEDOR WHERE "
                                   "CODIGO_MATERIAL = %1 AND SUBGRUPO = 'M8'")
                        .arg(abc)),
              QStringLiteral("1"));
}

// A warehouse row: the warehouse is a code of a company the user may work in, typed only for
// a new row; the address is typed by its description.
TEST_F(MaterialLateralTest, WarehouseRowCodesAsTheyAreLeft) {
    // Removing the user's access to company 2 makes that company's warehouses refusable.
    Exec(QStringLiteral(
        "DELETE KORVA.USUARIO_EMPRESA WHERE USUARIO = 'KORVA' AND CODIGO_EMPRESA = 2"));
    // An empty name marks a code that must be refused with the message; code "0" is the exception,
    // accepted with no name.
    struct Almoxarifado {
        const char* codigo;
        const char* nome;  // empty: refused, with the message
        const char* empresa;
    };
    // In order: "6", "10" and "99" are refused, "0" is accepted with no name, and "3" is accepted
    // with its name and company 1.
    const Almoxarifado almoxarifados[] = {{"6", "", ""},
                                          {"10", "", ""},
                                          {"99", "", ""},
                                          {"0", "", ""},
                                          {"3", "CÂMARA FRIA 01 - RESFRIADOS", "1"}};
    // An address typed by its description, the one message expected, the address id stored, and
    // the text the field keeps.
    struct Endereco {
        const char* texto;
        const char* mensagem;  // empty: none
        const char* id;
        const char* fica;  // what the field keeps
    };
    // An inactive address keeps its text and shows a message; an unknown one is cleared with a
    // message; empty raises nothing; C01-RUA 01 stores id 7.
    const Endereco enderecos[] = {
        {"C01-RUA 03",
         "ATENÇÃO: Endereçamento C01-RUA 03, não está ativo no Sistema. Por favor verifique!", "",
         "C01-RUA 03"},
        {"NÃO EXISTE", "Endereçamento não cadastrado no Sistema!", "", ""},
        {"", "", "", ""},
        {"C01-RUA 01", "", "7", "C01-RUA 01"}};
    Altera(abc, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_Estoque);
        Lateral<TF_Detalhe_Material_Enderecamento>(
            f.G_Enderecamento.Adiciona, [&](TF_Detalhe_Material_Enderecamento& e) {
                EXPECT_EQ(e.windowTitle(), QStringLiteral("Detalhes Endereçamento"));
                QWidget* almoxarifado = e.L_Almoxarifado->Editor();
                EXPECT_EQ(QApplication::focusWidget(), almoxarifado);
                // No warehouse yet: no address to offer.
                QTest::mouseClick(Find<QToolButton>(e, "E_ENDERECAMENTO_Pesquisa"), Qt::LeftButton);
                db::Query* q = f.Q_Enderecamento;
                for (const Almoxarifado& caso : almoxarifados) {
                    // Messages are counted before each code, so the exact number this one raised
                    // can be checked.
                    const int antes = script.Messages().size();
                    Digita(almoxarifado, QString::fromUtf8(caso.codigo));
                    // Accepted means a name is expected, or the code is "0".
                    const bool aceito = *caso.nome || QByteArray(caso.codigo) == "0";
                    EXPECT_EQ(script.Messages().size() - antes, aceito ? 0 : 1) << caso.codigo;
                    if (!aceito) {
                        EXPECT_EQ(script.Messages().last(),
                                  QStringLiteral("Almoxarifado não cadastrado ou não esta ativo no "
                                                 "Sistema!"));
                        EXPECT_EQ(QApplication::focusWidget(), almoxarifado);
                        // A refused code leaves no warehouse in the row.
                        EXPECT_TRUE(
                            q->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->IsNull());
                    }
                    // The name and company are checked after every code. A refused code must leave
                    // them empty, and code "3" fills them.
                    EXPECT_EQ(Campo(q, "NOME"), QString::fromUtf8(caso.nome)) << caso.codigo;
                    EXPECT_EQ(Campo(q, "CODIGO_EMPRESA"), QString::fromUtf8(caso.empresa));
                }
                // The addresses are typed after warehouse 3 was accepted, so they are looked up in
                // that warehouse.
                QWidget* endereco = e.L_Enderecamento->Editor();
                for (const Endereco& caso : enderecos) {
                    const int antes = script.Messages().size();
                    Digita(endereco, QString::fromUtf8(caso.texto));
                    // Every message since the address was typed must be exactly the one expected,
                    // or none.
                    EXPECT_EQ(script.Messages().mid(antes),
                              *caso.mensagem ? QStringList{QString::fromUtf8(caso.mensagem)}
                                             : QStringList())
                        << caso.texto;
                    EXPECT_EQ(Campo(q, "ID_ENDERECO_ALMOXARIFADO"), QString::fromUtf8(caso.id));
                    EXPECT_EQ(Campo(q, "ENDERECAMENTO"), QString::fromUtf8(caso.fica));
                    // An inactive address keeps the user in the field.
                    EXPECT_EQ(QApplication::focusWidget() == endereco,
                              QByteArray(caso.texto) == "C01-RUA 03")
                        << caso.texto;
                }
                // The addresses offered are the warehouse's active ones.
                QStringList oferecidos;
                // Collects the first column of every row in the search dialog, then picks C01-RUA
                // 02 and confirms it.
                script.OnForm([&](QWidget& w) {
                    auto& pesquisa = static_cast<TF_PesquisaGlobal2&>(w);
                    for (pesquisa.Query->First(); !pesquisa.Query->Eof(); pesquisa.Query->Next())
                        oferecidos << pesquisa.Query->Fields().at(0)->AsString();
                    pesquisa.Query->Locate(QStringLiteral("Descrição"),
                                           QStringLiteral("C01-RUA 02"));
                    pesquisa.B_OK->click();
                });
                QTest::mouseClick(Find<QToolButton>(e, "E_ENDERECAMENTO_Pesquisa"), Qt::LeftButton);
                // Only the two active addresses are offered; the inactive C01-RUA 03 is not.
                EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("C01-RUA 01"),
                                                   QStringLiteral("C01-RUA 02")}));
                // The chosen address stores its id, 8.
                EXPECT_EQ(Campo(q, "ID_ENDERECO_ALMOXARIFADO"), QStringLiteral("8"));
                e.Cancela();
                QTest::mouseClick(e.B_Sair, Qt::LeftButton);
            });
        f.Cancela();
    });
}

// New and changed warehouse rows are stored and the record's list read again; the
// classification is the material's own.
TEST_F(MaterialLateralTest, WarehouseRowNewAndChanged) {
    Altera(abc, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_Estoque);
        Lateral<TF_Detalhe_Material_Enderecamento>(
            f.G_Enderecamento.Adiciona, [&](TF_Detalhe_Material_Enderecamento& e) {
                // On a new row the warehouse can be typed.
                EXPECT_TRUE(e.L_Almoxarifado->Editor()->isEnabled());
                // The identification starts at 4 on a new row.
                EXPECT_EQ(e.L_Identificacao->Editor()->property("text").toString(),
                          QStringLiteral("4"));
                Digita(e.L_Almoxarifado->Editor(), QStringLiteral("1"));
                Digita(e.L_Enderecamento->Editor(), QStringLiteral("PRATELEIRA A-02"));
                // A lower-case unit is described as "CAIXA" and stored as "CX".
                Digita(e.L_Unidade->Editor(), QStringLiteral("cx"));
                EXPECT_EQ(e.L_Unidade->Descricao()->text(), QStringLiteral("CAIXA"));
                Digita(e.N_ESTOQUE_MAXIMO, QStringLiteral("50"));
                // Item 2 of the XYZ combo is stored as "X" on this row.
                e.C_XYZ->setCurrentIndex(2);
                emit e.C_XYZ->activated(2);
                QTest::mouseClick(e.B_Grava, Qt::LeftButton);
                EXPECT_FALSE(e.isVisible());
            });
        EXPECT_EQ(Valor(QStringLiteral("SELECT ID_ENDERECO_ALMOXARIFADO || '/' || "
                                       "CODIGO_UNIDADE_MEDIDA || '/' || ESTOQUE_MAXIMO || '/' || "
                                       "ATIVO || '/' || XYZ FROM KORVA_MAT.ESTOQUE WHERE "
                                       "CODIGO_MATERIAL = %1 AND CODIGO_ALMOXARIFADO = 1")
                            .arg(abc)),
                  QStringLiteral("2/CX/50/1/X"));
        // The material's own XYZ stays "Z", so the row's choice did not change it.
        EXPECT_EQ(f.MainTable->FieldByName(QStringLiteral("XYZ"))->AsString(), QStringLiteral("Z"));
        ASSERT_TRUE(f.Q_Enderecamento->Locate(QStringLiteral("CODIGO_ALMOXARIFADO"), 1));
        EXPECT_EQ(Campo(f.Q_Enderecamento, "ENDERECAMENTO"), QStringLiteral("PRATELEIRA A-02"));
        // A new row is stored active, and the list shows it as "Sim".
        EXPECT_EQ(Campo(f.Q_Enderecamento, "ATIVADO"), QStringLiteral("Sim"));
        Lateral<TF_Detalhe_Material_Enderecamento>(
            f.G_Enderecamento.Modifica, [&](TF_Detalhe_Material_Enderecamento& e) {
                // On a changed row the warehouse and its search button are locked, and the focus
                // starts on the address.
                EXPECT_FALSE(e.L_Almoxarifado->Editor()->isEnabled());
                EXPECT_FALSE(Find<QToolButton>(e, "E_CODIGO_ALMOXARIFADO_Pesquisa")->isEnabled());
                EXPECT_EQ(QApplication::focusWidget(), e.L_Enderecamento->Editor());
                EXPECT_EQ(e.L_Almoxarifado->Descricao()->text(),
                          QStringLiteral("ALMOXARIFADO CENTRAL"));
                Digita(e.L_Enderecamento->Editor(), QStringLiteral("PRATELEIRA B-01"));
                // Check toggles the active flag off, so the list shows "Não" after the save.
                Check(e.CB_ATIVO);
                QTest::mouseClick(e.B_Grava, Qt::LeftButton);
            });
        ASSERT_TRUE(f.Q_Enderecamento->Locate(QStringLiteral("CODIGO_ALMOXARIFADO"), 1));
        EXPECT_EQ(Campo(f.Q_Enderecamento, "ENDERECAMENTO"), QStringLiteral("PRATELEIRA B-01"));
        EXPECT_EQ(Campo(f.Q_Enderecamento, "ATIVADO"), QStringLiteral("Não"));
        f.Cancela();
    });
}

// An observation is added without saving the material first; the list then shows the date
// and user the database gave it.
TEST_F(MaterialLateralTest, ObservationNewAndChanged) {
    Altera(abc, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_Observacao);
        // The name is changed but not saved, to show that adding an observation does not save the
        // material.
        Digita(f.E_NOME, QStringLiteral("PARAFUSO NAO SALVO"));
        Lateral<TF_Material_Detalhe_Observacao>(
            f.G_Observacao.Adiciona, [&](TF_Material_Detalhe_Observacao& o) {
                EXPECT_EQ(o.windowTitle(), QStringLiteral("Material Detalhe Observação"));
                EXPECT_EQ(QApplication::focusWidget(), o.M_OBSERVACAO);
                // A new observation already has its id when the form opens.
                EXPECT_FALSE(o.E_ID_OBSERVACAO_MATERIAL->text().isEmpty());
                Keys(o.M_OBSERVACAO, QStringLiteral("Comprar só do fornecedor homologado"));
                QTest::mouseClick(o.B_Grava, Qt::LeftButton);
            });
        // The material's name in the database is unchanged, even though its observation was
        // stored.
        EXPECT_EQ(
            Valor(QStringLiteral("SELECT NOME FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = %1")
                      .arg(abc)),
            QStringLiteral("PARAFUSO ABC"));
        // The list, read again, shows the single observation with the user and the date the
        // database gave it.
        ASSERT_EQ(f.Q_Observacao->RecordCount(), 1);
        EXPECT_EQ(Campo(f.Q_Observacao, "USUARIO"), QStringLiteral("KORVA"));
        EXPECT_FALSE(Campo(f.Q_Observacao, "DATA").isEmpty());
        Lateral<TF_Material_Detalhe_Observacao>(
            f.G_Observacao.Modifica, [&](TF_Material_Detalhe_Observacao& o) {
                // Selecting all first makes the typed text replace the old text.
                o.M_OBSERVACAO->selectAll();
                Keys(o.M_OBSERVACAO, QStringLiteral("Qualquer fornecedor"));
                // Leaving asks to save.
                script.Answer(ui::mrYes);
                QTest::mouseClick(o.B_Sair, Qt::LeftButton);
            });
        // Answering Yes when leaving saved the new text into the record's list.
        EXPECT_EQ(Campo(f.Q_Observacao, "OBSERVACAO"), QStringLiteral("Qualquer fornecedor"));
        f.Cancela();
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT OBSERVACAO FROM KORVA_MAT.OBSERVACAO_MATERIAL WHERE "
                                   "CODIGO_MATERIAL = %1")
                        .arg(abc)),
              QStringLiteral("Qualquer fornecedor"));
}

// An observation stops at its column's 200 characters, so the database never refuses it.
TEST_F(MaterialLateralTest, AnObservationStopsAtItsColumnsSize) {
    Altera(abc, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_Observacao);
        Lateral<TF_Material_Detalhe_Observacao>(
            f.G_Observacao.Adiciona, [&](TF_Material_Detalhe_Observacao& o) {
                // 202 characters are typed: 199 'a' then "bcd". The editor keeps the first 200, so
                // "cd" is dropped.
                Keys(o.M_OBSERVACAO, QString(199, QLatin1Char('a')) + QStringLiteral("bcd"));
                EXPECT_EQ(o.M_OBSERVACAO->Text().size(), 200);
                QTest::mouseClick(o.B_Grava, Qt::LeftButton);
            });
        f.Cancela();
    });
    // The database reported no error for the stored text.
    EXPECT_EQ(erros, QStringList());
    // The stored text is the 199 'a' followed by "b".
    EXPECT_EQ(Valor(QStringLiteral("SELECT OBSERVACAO FROM KORVA_MAT.OBSERVACAO_MATERIAL WHERE "
                                   "CODIGO_MATERIAL = %1")
                        .arg(abc)),
              QString(199, QLatin1Char('a')) + QLatin1Char('b'));
}

// A material never saved gets no observation: its form would store a row the database refuses
// without the material; the user is told to save it first.
TEST_F(MaterialLateralTest, AMaterialNeverSavedGetsNoObservation) {
    const QString contagem = QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.OBSERVACAO_MATERIAL");
    // The table's row count is taken before, so the test can show the refused add stores nothing.
    const qint64 antes = Exec(contagem).toLongLong();
    Novo([&](TF_Material_Detalhe& f) {
        Digita(f.E_NOME, QStringLiteral("PARAFUSO NOVO"));
        f.PageControl1->SetActivePage(f.ts_Observacao);
        // On a record never saved, the add button only shows the message; no form opens.
        QTest::mouseClick(f.G_Observacao.Adiciona, Qt::LeftButton);
        EXPECT_EQ(script.Messages(),
                  QStringList{QStringLiteral("Grave o material antes de incluir uma observação.")});
        // The record's observation list stays empty.
        EXPECT_EQ(f.Q_Observacao->RecordCount(), 0);
    });
    EXPECT_EQ(erros, QStringList());
    // The count is as it was, and no error was reported.
    EXPECT_EQ(Exec(contagem).toLongLong(), antes);
}

// An address another workstation deactivates after it was typed is refused when the row is
// saved, and the user is sent back to it.
TEST_F(MaterialLateralTest, AnAddressDeactivatedElsewhereIsRefusedOnSave) {
    korva::test::SessionProcess outra(temp.name());
    ASSERT_TRUE(outra.startError().isEmpty());
    Altera(abc, [&](TF_Material_Detalhe& f) {
        f.PageControl1->SetActivePage(f.ts_Estoque);
        Lateral<TF_Detalhe_Material_Enderecamento>(
            f.G_Enderecamento.Adiciona, [&](TF_Detalhe_Material_Enderecamento& e) {
                // Warehouse 1 and an active address pass when they are typed.
                Digita(e.L_Almoxarifado->Editor(), QStringLiteral("1"));
                Digita(e.L_Enderecamento->Editor(), QStringLiteral("PRATELEIRA A-01"));
                Digita(e.N_ESTOQUE_MINIMO, QStringLiteral("5"));
                // The other session makes the address inactive after the typing check has already
                // passed, so only the save can catch it.
                ASSERT_EQ(outra.send(QStringLiteral("exec UPDATE KORVA_MAT.ENDERECO_ALMOXARIFADO "
                                                    "SET ATIVO = 0 WHERE DESCRICAO = "
                                                    "'PRATELEIRA A-01'")),
                          "ok 1");
                // The save is refused with the inactive-address message, the form stays open, and
                // the focus goes back to the address.
                QTest::mouseClick(e.B_Grava, Qt::LeftButton);
                EXPECT_TRUE(e.isVisible());
                EXPECT_EQ(script.Messages().last(),
                          QStringLiteral("ATENÇÃO: Endereçamento PRATELEIRA A-01, não está ativo "
                                         "no Sistema. Por favor verifique!"));
                EXPECT_EQ(QApplication::focusWidget(), e.L_Enderecamento->Editor());
                // The row is cancelled before the form closes, so nothing is stored.
                e.Cancela();
                QTest::mouseClick(e.B_Sair, Qt::LeftButton);
            });
        f.Cancela();
    });
    // No stock row was stored for warehouse 1.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.ESTOQUE WHERE CODIGO_MATERIAL "
                                   "= %1 AND CODIGO_ALMOXARIFADO = 1")
                        .arg(abc)),
              QStringLiteral("0"));
}
