// The material record opened from the main window, driven as a user does.

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QtTest/QTest>
#include <functional>

#include "MaterialFixture.h"
#include "SessionProcess.h"
#include "framework/LookupField.h"
#include "materials/Material_Detalhe.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/NumEdit.h"
#include "ui/PageControl.h"

// Novo must open in insert mode, with the kind and the code editable; Altera on abc must open in
// update mode, with the kind read-only and the code disabled. In both cases the focus starts on
// the name.
TEST_F(MaterialDetalheTest, NewAndChangeOpenTheRecordToBePublishedAsInsertOrUpdate) {
    Novo([&](TF_Material_Detalhe& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Detalhes Suprimento"));
        EXPECT_EQ(f.Tipo_Operacao, QStringLiteral("I"));
        EXPECT_FALSE(f.RG_TIPO_MATERIAL->ReadOnly());
        EXPECT_TRUE(f.E_CODIGO_MATERIAL->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), f.E_NOME);
        // Tag starts at 0 on a fresh form; the save test further down sets it to 1 itself before
        // clicking save.
        EXPECT_EQ(f.Tag, 0);
    });
    // Once the new-record form has gone, the list's query must be back in Browse and not left in
    // Insert.
    EXPECT_EQ(lista->Q_Material->State(), db::DataSetState::Browse);
    Altera(abc, [&](TF_Material_Detalhe& f) {
        EXPECT_EQ(f.Tipo_Operacao, QStringLiteral("U"));
        EXPECT_TRUE(f.RG_TIPO_MATERIAL->ReadOnly());
        EXPECT_FALSE(f.E_CODIGO_MATERIAL->isEnabled());
        EXPECT_EQ(f.E_NOME->text(), QStringLiteral("PARAFUSO ABC"));
        // A changed record always opens on the general page, and abc's kind keeps the label page
        // hidden.
        EXPECT_EQ(f.PageControl1->ActivePage(), f.ts_Geral);
        EXPECT_FALSE(f.ts_Etiqueta->TabVisible());
        EXPECT_EQ(QApplication::focusWidget(), f.E_NOME);
        // A bound code shows the description its row brings.
        EXPECT_EQ(f.L_Familia->Descricao()->text(),
                  Exec(QStringLiteral("SELECT NOME FROM KORVA_MAT.FAMILIA WHERE CODIGO_FAMILIA = "
                                      "(SELECT CODIGO_FAMILIA FROM KORVA_MAT.MATERIAL WHERE "
                                      "CODIGO_MATERIAL = %1)")
                           .arg(abc))
                      .toString());
    });
}

// Each kind shows its pages and the fields that mean something for it; a click on the kind
// lays the form out again.
TEST_F(MaterialDetalheTest, TheKindLaysThePagesAndFieldsOut) {
    // One row per item of the kind radio group. Each flag is the expected visibility of a page, or
    // of a field group that the kind switches.
    struct Layout {
        int kind;  // item of "Tipo"
        bool produtos, faturamento, loteValidade, codigoBarra, etiqueta, pesos, epi, classificacao,
            destacaIpi, servicos;
    };
    // Rows run in item order 0, 1, 2 on one open form. Each row therefore also proves that the
    // previous kind's layout is undone: for example, from item 0 to item 1 the invoicing page
    // hides and the products page shows.
    const Layout layouts[] = {
        {0, false, true, false, true, false, true, true, true, true, false},
        {1, true, false, true, false, true, true, false, false, false, false},
        {2, false, true, false, true, false, false, false, true, false, true},
    };
    Novo([&](TF_Material_Detalhe& f) {
        // The same form is reused for every kind, so whatever a click leaves visible carries into
        // the next row's checks.
        for (const Layout& l : layouts) {
            SCOPED_TRACE(l.kind);
            // Check clicks the item the way a user would, so the form lays itself out again from
            // the click and not from a value set directly.
            Check(f.RG_TIPO_MATERIAL->Button(l.kind));
            // The stock page is expected on every kind, so it is not part of the table.
            EXPECT_TRUE(f.ts_Estoque->TabVisible());
            EXPECT_EQ(f.ts_Produtos->TabVisible(), l.produtos);
            EXPECT_EQ(f.ts_Faturamento->TabVisible(), l.faturamento);
            EXPECT_EQ(Visivel(f.CB_UTILIZA_LOTE_VALIDADE), l.loteValidade);
            EXPECT_EQ(Visivel(f.E_CODIGO_BARRA), l.codigoBarra);
            EXPECT_EQ(Visivel(f.C_PADRAO_CODIGO_BARRA), l.codigoBarra);
            // For a lookup field the visibility is read on its editor widget, because that is what
            // the form shows or hides.
            EXPECT_EQ(Visivel(f.L_Layout_Exp->Editor()), l.etiqueta);
            EXPECT_EQ(Visivel(f.N_PESO_LIQUIDO), l.pesos);
            EXPECT_EQ(Visivel(f.N_PESO_BRUTO), l.pesos);
            EXPECT_EQ(Visivel(f.N_DURABILIDADE_EPI), l.epi);
            EXPECT_EQ(Visivel(f.L_Tipo_Devolucao->Editor()), l.epi);
            EXPECT_EQ(Visivel(f.L_Classificacao_Fiscal->Editor()), l.classificacao);
            EXPECT_EQ(Visivel(f.CB_DESTACA_IPI_BASE_CALCULO_ICMS), l.destacaIpi);
            EXPECT_EQ(Visivel(f.GB_Faturamento_Servicos), l.servicos);
        }
        // "Aplicação Direta" is the material's own; a service keeps what it had.
        Check(f.RG_TIPO_MATERIAL->Button(0));
        // Item 0 leaves "Aplicação Direta" enabled.
        EXPECT_TRUE(f.CB_APLICACAO_DIRETA->isEnabled());
        Check(f.RG_TIPO_MATERIAL->Button(2));
        EXPECT_TRUE(f.CB_APLICACAO_DIRETA->isEnabled());
        // Item 1 is checked last, coming from item 2, so the disabling can only come from item 1
        // itself and not from leaving the service kind.
        Check(f.RG_TIPO_MATERIAL->Button(1));
        EXPECT_FALSE(f.CB_APLICACAO_DIRETA->isEnabled());
    });
}

// A new row starts with the defaults of the kind chosen in the list.
TEST_F(MaterialDetalheTest, ANewRowStartsWithTheDefaultsOfItsKind) {
    // Each entry points at one of the list's kind buttons and gives the defaults a new row of that
    // kind must get. For example, RadioButton3 gives TIPO_MATERIAL "S" with APLICACAO_DIRETA 1.
    const struct {
        QRadioButton* TF_Material::*kind;
        const char* tipo;
        int aplicacaoDireta;
        const char* padraoCodigoBarra;
    } kinds[] = {
        {&TF_Material::RadioButton1, "M", 0, "UI"},
        {&TF_Material::RadioButton2, "P", 0, ""},
        {&TF_Material::RadioButton3, "S", 1, ""},
    };
    // The list window must exist before its kind buttons can be clicked; lista is null until
    // Mostra runs, as the price-table helper checks.
    Mostra();
    // Starting at 0 means the first new code only has to pass 20000. Each later one must beat the
    // code before it, so the three inserts show the sequence only moves forward.
    qint64 anterior = 0;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.tipo);
        (lista.get()->*k.kind)->click();
        Novo([&](TF_Material_Detalhe& f) {
            // Reads from the list's query, so the defaults are checked in the row itself and not
            // in whatever the widgets display.
            const auto v = [&](const char* name) {
                return lista->Q_Material->FieldByName(QString::fromLatin1(name))->AsString();
            };
            EXPECT_EQ(v("TIPO_MATERIAL"), QString::fromLatin1(k.tipo));
            EXPECT_EQ(v("APLICACAO_DIRETA").toInt(), k.aplicacaoDireta);
            EXPECT_EQ(v("PADRAO_CODIGO_BARRA"), QString::fromLatin1(k.padraoCodigoBarra));
            // Six fields joined into one string compare all their defaults at once. A failure
            // shows the whole sequence, but an empty field shifts every later value left.
            EXPECT_EQ(v("PERIODO_UTILIZACAO") + v("XYZ") + v("FORMA_COMPRA") +
                          v("PERMITIR_ALTERACAO_COMPRA") + v("UTILIZA_LOTE_VALIDADE") +
                          v("TIPO_VALIDACAO_DURABILIDADE"),
                      QStringLiteral("CXPCNNM"));
            // Same joined comparison for the quantity and price defaults, in the order the fields
            // are listed.
            EXPECT_EQ(v("MINIMO_PARTICIPANTE") + v("LOTE_ECONOMICO") + v("HABILITA_FATURAMENTO") +
                          v("PAPEL_IMUNE") + v("PRECO_VISTA") + v("ESTOQUE_MINIMO"),
                      QStringLiteral("310000"));
            // Codes of new materials come after the ones typed before the sequence.
            const qint64 codigo = v("CODIGO_MATERIAL").toLongLong();
            // A code of 19999, used as a free code in the tests below, stays under this bound, so
            // a generated code can never collide with it.
            EXPECT_GT(codigo, 20000);
            EXPECT_GT(codigo, anterior);
            anterior = codigo;
            // Every new record starts with EnviaWebHooks "N", whatever the kind.
            EXPECT_EQ(f.EnviaWebHooks, QStringLiteral("N"));
        });
    }
}

// The family brings its defaults to a new material only; a changed family changes only its
// name.
TEST_F(MaterialDetalheTest, TheFamilyBringsItsDefaultsOnlyToANewMaterial) {
    // Joins the listed fields of the list's current row with '|' in the given order, so a whole
    // set of defaults compares as one string.
    const auto valores = [this](const QStringList& campos) {
        QStringList out;
        for (const QString& c : campos) out << lista->Q_Material->FieldByName(c)->AsString();
        return out.join(QLatin1Char('|'));
    };
    // Twelve fields. FAMILIA comes first so that mid(1) can leave it out and keep the eleven the
    // family copies in.
    const QStringList campos{QStringLiteral("FAMILIA"),
                             QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                             QStringLiteral("UNIDADE_MEDIDA"),
                             QStringLiteral("CODIGO_ALMOXARIFADO"),
                             QStringLiteral("NOME_ALMOXARIFADO"),
                             QStringLiteral("XYZ"),
                             QStringLiteral("CODIGO_IDENTIFICACAO"),
                             QStringLiteral("CODIGO_MARCA"),
                             QStringLiteral("DESCRICAO_MARCA"),
                             QStringLiteral("APLICACAO_DIRETA"),
                             QStringLiteral("FORMA_COMPRA"),
                             QStringLiteral("LEAD_TIME")};
    Novo([&](TF_Material_Detalhe& f) {
        // Family 5 typed into a new record fills all twelve fields, including the unit, warehouse,
        // brand and purchase defaults.
        Digita(f.L_Familia->Editor(), QStringLiteral("5"));
        EXPECT_EQ(valores(campos),
                  QStringLiteral("PRODUTOS ACABADOS|KG|QUILOGRAMA|3|CÂMARA FRIA 01 - "
                                 "RESFRIADOS|Y|7|11|FRIGOVALE|0|PC|5"));
        EXPECT_EQ(f.L_Familia->Descricao()->text(), QStringLiteral("PRODUTOS ACABADOS"));
        EXPECT_EQ(f.L_Marca->Descricao()->text(), QStringLiteral("FRIGOVALE"));
    });
    Altera(abc, [&](TF_Material_Detalhe& f) {
        // Snapshot of the eleven copied fields before the family changes on an existing material.
        const QString antes = valores(campos.mid(1));
        Digita(f.L_Familia->Editor(), QStringLiteral("5"));
        // Only the family name follows the new code.
        EXPECT_EQ(lista->Q_Material->FieldByName(QStringLiteral("FAMILIA"))->AsString(),
                  QStringLiteral("PRODUTOS ACABADOS"));
        // The eleven defaults must be exactly as they were before the family was typed.
        EXPECT_EQ(valores(campos.mid(1)), antes);
    });
}

// A code typed for a new material must be free: the generated one comes back.
TEST_F(MaterialDetalheTest, ATakenCodeGivesTheGeneratedOneBack) {
    Novo([&](TF_Material_Detalhe& f) {
        // The generated code is kept so the test can see it come back after the refusal.
        const QString gerado = f.E_CODIGO_MATERIAL->text();
        // abc is an existing material, so its code is already taken.
        Digita(f.E_CODIGO_MATERIAL, QString::number(abc));
        // value(0) gives an empty string when no message was shown, so a missing message fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(script.Messages().value(0),
                  QStringLiteral("ATENÇÃO: Já existe um material cadastrado com este código!"));
        EXPECT_EQ(script.Shown().last().icon, ui::Icon::Error);
        EXPECT_EQ(lista->Q_Material->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsString(),
                  gerado);
        // The focus stays in the code field so the user can type another code.
        EXPECT_EQ(QApplication::focusWidget(), f.E_CODIGO_MATERIAL);
        // A free code of the user's is kept.
        Digita(f.E_CODIGO_MATERIAL, QStringLiteral("19999"));
        EXPECT_EQ(lista->Q_Material->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsInteger(),
                  19999);
        // Still only one message: a free code raises none.
        EXPECT_EQ(script.Messages().size(), 1);
    });
}

// Another workstation takes the code typed while the record is open: the save refuses it
// and brings the generated code back.
TEST_F(MaterialDetalheTest, ACodeTakenByAnotherWorkstationMeanwhileIsRefusedOnSave) {
    // A second session on the same temporary database plays the other workstation.
    korva::test::SessionProcess outra(temp.name());
    // An empty start error means the second session is running before it is sent any command.
    ASSERT_TRUE(outra.startError().isEmpty());
    Novo([&](TF_Material_Detalhe& f) {
        // Preenche gives the new record its name before the code is typed.
        Preenche(f, QStringLiteral("PARAFUSO NOVO"));
        const QString gerado = f.E_CODIGO_MATERIAL->text();
        // 19999 is still free at this point, so typing it raises no message.
        Digita(f.E_CODIGO_MATERIAL, QStringLiteral("19999"));
        // The other session takes 19999 after the typing check has already passed, so only the
        // save can catch the clash. The assertion expects its reply "ok 1".
        ASSERT_EQ(outra.send(QStringLiteral(
                      "exec INSERT INTO KORVA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, "
                      "CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (19999, 'OUTRO', 4, 3)")),
                  "ok 1");
        f.Tag = 1;
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        // The form stays open because the save was refused.
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(script.Messages().value(0),
                  QStringLiteral("ATENÇÃO: Já existe um material cadastrado com este código!"));
        // The field shows the generated code again, not the 19999 the user typed.
        EXPECT_EQ(f.E_CODIGO_MATERIAL->text(), gerado);
        EXPECT_EQ(QApplication::focusWidget(), f.E_CODIGO_MATERIAL);
    });
    // The other session's row keeps its name, so the refused save wrote nothing over it.
    EXPECT_EQ(Exec(QStringLiteral("SELECT NOME FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = "
                                  "19999"))
                  .toString(),
              QStringLiteral("OUTRO"));
}

// The code fields whose unknown code keeps the user in the field, each with its message and
// icon; the entry stays or is cleared as the field says.
TEST_F(MaterialDetalheTest, CodesThatKeepTheUserInTheField) {
    // Group 4 of family 4 is made inactive so that typing "4" hits a group that exists but is
    // inactive.
    Exec(
        QStringLiteral("UPDATE KORVA_MAT.GRUPO SET ATIVO = 0 WHERE CODIGO_FAMILIA = 4 AND "
                       "CODIGO_GRUPO = 4"));
    // Materials of kinds 'P' and 'S', which the cases below open with the list switched to that
    // kind.
    const qint64 produto = Ativo('P');
    const qint64 servico = Ativo('S');
    // Each case gives the material to open, the lookup field on the form, the text typed, and the
    // single dialog expected with its icon. For example, L_Grupo "77" gets the same inactive-group
    // error and keeps "77", while L_Almoxarifado "6" is cleared.
    const struct {
        qint64 material;
        TLookupField* TF_Material_Detalhe::*field;
        const char* typed;
        const char* message;
        ui::Icon icon;
        const char* left;  // what the field holds afterwards
    } cases[] = {
        {abc, &TF_Material_Detalhe::L_Grupo, "4", "ATENÇÃO: O grupo informado não está ativo !",
         ui::Icon::Error, "4"},
        {abc, &TF_Material_Detalhe::L_Grupo, "77", "ATENÇÃO: O grupo informado não está ativo !",
         ui::Icon::Error, "77"},
        // A warehouse of the other company.
        {abc, &TF_Material_Detalhe::L_Almoxarifado, "6",
         "Almoxarifado não cadastrado ou não esta ativo no Sistema!", ui::Icon::Information, ""},
        {abc, &TF_Material_Detalhe::L_Grupo_Picking, "99",
         "Grupo de Separação não cadastrado no sistema!", ui::Icon::Information, ""},
        {produto, &TF_Material_Detalhe::L_Layout_Exp, "2",
         "O Layout (2) encontra-se inativo! Por favor, verifique! ", ui::Icon::Error, "2"},
        {servico, &TF_Material_Detalhe::L_Atividade, "9.99", "Código Atividade não cadastrado!",
         ui::Icon::Warning, "9.99"},
    };
    Mostra();
    // The abc cases come first and run under whatever kind the list was shown with. The product
    // and service cases then switch the list's kind before opening.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.material == produto) lista->RadioButton2->click();
        if (c.material == servico) lista->RadioButton3->click();
        Altera(c.material, [&](TF_Material_Detalhe& f) {
            // Resolves the case's pointer-to-member on the form that is open now.
            TLookupField* field = f.*c.field;
            QWidget* page = field->Editor();
            while (page && !qobject_cast<TTabSheet*>(page)) page = page->parentWidget();
            f.PageControl1->SetActivePage(static_cast<TTabSheet*>(page));
            // Counts the dialogs shown so far, so that exactly one new one can be required.
            const qsizetype antes = script.Shown().size();
            Digita(field->Editor(), QString::fromLatin1(c.typed));
            // Asserted rather than expected, so that last() below reads the dialog this typing
            // raised and not an earlier one.
            ASSERT_EQ(script.Shown().size(), antes + 1);
            EXPECT_EQ(script.Shown().last().text, QString::fromUtf8(c.message));
            EXPECT_EQ(script.Shown().last().icon, c.icon);
            EXPECT_EQ(QApplication::focusWidget(), field->Editor());
            EXPECT_EQ(static_cast<QLineEdit*>(field->Editor())->text(),
                      QString::fromLatin1(c.left));
            // Whether the text stays or is cleared, no description is shown for a refused code.
            EXPECT_EQ(field->Descricao()->text(), QString());
        });
    }
    // A known code passes with its description; an unknown one of the other fields only
    // empties it.
    lista->RadioButton1->click();
    Altera(abc, [&](TF_Material_Detalhe& f) {
        const qsizetype antes = script.Shown().size();
        f.PageControl1->SetActivePage(f.ts_Estoque);
        Digita(f.L_Almoxarifado->Editor(), QStringLiteral("1"));
        EXPECT_EQ(f.L_Almoxarifado->Descricao()->text(), QStringLiteral("ALMOXARIFADO CENTRAL"));
        f.PageControl1->SetActivePage(f.ts_Geral);
        Digita(f.L_Identificacao->Editor(), QStringLiteral("99"));
        EXPECT_EQ(f.L_Identificacao->Descricao()->text(), QString());
        // Neither the known warehouse nor the unknown identification code raised a dialog.
        EXPECT_EQ(script.Shown().size(), antes);
    });
}

// A bar code typed without its standard is one of internal use; the service lists store
// their codes.
TEST_F(MaterialDetalheTest, BarCodeStandardAndServiceLists) {
    Mostra();
    lista->RadioButton3->click();
    // A material of kind 'S', opened with the list showing services.
    Altera(Ativo('S'), [&](TF_Material_Detalhe& f) {
        db::Query* q = lista->Q_Material;
        q->Edit();
        // The query is put in Edit so the standard can be cleared, which leaves it null before the
        // bar code is typed.
        q->FieldByName(QStringLiteral("PADRAO_CODIGO_BARRA"))->Clear();
        // A bar code typed with no standard set gets the internal-use standard "UI", shown in the
        // combo as "Uso Interno".
        Digita(f.E_CODIGO_BARRA, QStringLiteral("7891234567895"));
        EXPECT_EQ(q->FieldByName(QStringLiteral("PADRAO_CODIGO_BARRA"))->AsString(),
                  QStringLiteral("UI"));
        EXPECT_EQ(f.C_PADRAO_CODIGO_BARRA->currentText(), QStringLiteral("Uso Interno"));
        f.PageControl1->SetActivePage(f.ts_Faturamento);
        EXPECT_TRUE(Visivel(f.GB_Faturamento_Servicos));
        // setCurrentIndex does not emit activated in Qt. The signal is emitted by hand, as a
        // user's choice would emit it, so the form writes the field.
        f.C_TIPO_SERVICO->setFocus();
        f.C_TIPO_SERVICO->setCurrentIndex(3);
        emit f.C_TIPO_SERVICO->activated(3);
        f.C_QUANTIDADE_SERVICO->setCurrentIndex(1);
        emit f.C_QUANTIDADE_SERVICO->activated(1);
        // Item 3 of the service type stores "K" and item 1 of the service quantity stores "D".
        EXPECT_EQ(q->FieldByName(QStringLiteral("TIPO_SERVICO"))->AsString(), QStringLiteral("K"));
        EXPECT_EQ(q->FieldByName(QStringLiteral("QUANTIDADE_SERVICO"))->AsString(),
                  QStringLiteral("D"));
        // Cancela discards the edits, so nothing here reaches the database.
        f.Cancela();
    });
}

// The fuel-agency code opens the gas share and the description; its single-phase taxation
// in force today opens the biodiesel blend and the fuel origin. Tax-immune paper has a
// RECOPI number and no fuel data.
TEST_F(MaterialDetalheTest, FuelAndPaperFields) {
    Altera(abc, [&](TF_Material_Detalhe& f) {
        // With no fuel-agency code yet, the gas share, the single-phase flag and the biodiesel
        // group all start off.
        EXPECT_FALSE(f.N_ANP_PERCENTUAL_MIXGN->isEnabled());
        EXPECT_FALSE(f.vTributacaoMonofasica);
        EXPECT_FALSE(f.GB_Biodiesel->isEnabled());
        // Code 820101034 enables the gas share and turns on single-phase taxation.
        Digita(f.E_CODIGO_PRODUTO_ANP, QStringLiteral("820101034"));
        EXPECT_TRUE(f.N_ANP_PERCENTUAL_MIXGN->isEnabled());
        // The move to the description field is only seen once pending events have been processed.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.E_DESCRICAO_PRODUTO_ANP);
        EXPECT_TRUE(f.vTributacaoMonofasica);
        EXPECT_TRUE(f.GB_Biodiesel->isEnabled());
        EXPECT_TRUE(f.G_Origem_Combustivel.Adiciona->isEnabled());
        // The gasoline's taxation ended in January 2024.
        Digita(f.E_CODIGO_PRODUTO_ANP, QStringLiteral("320102001"));
        EXPECT_FALSE(f.vTributacaoMonofasica);
        EXPECT_FALSE(f.G_Origem_Combustivel.Adiciona->isEnabled());
        Digita(f.E_DESCRICAO_PRODUTO_ANP, QStringLiteral("GASOLINA"));
        // Clearing the code nulls the description already typed and disables its field.
        Digita(f.E_CODIGO_PRODUTO_ANP, QString());
        EXPECT_TRUE(
            lista->Q_Material->FieldByName(QStringLiteral("DESCRICAO_PRODUTO_ANP"))->IsNull());
        EXPECT_FALSE(f.E_DESCRICAO_PRODUTO_ANP->isEnabled());

        // A fuel code is set first, so the test can see the immune-paper check null it.
        Digita(f.E_CODIGO_PRODUTO_ANP, QStringLiteral("820101034"));
        Check(f.CB_PAPEL_IMUNE);
        EXPECT_TRUE(f.E_NUMERO_RECOPI->isEnabled());
        // Ticking immune paper enables the RECOPI number and disables the fuel code, nulling it in
        // the row.
        EXPECT_FALSE(f.E_CODIGO_PRODUTO_ANP->isEnabled());
        EXPECT_TRUE(lista->Q_Material->FieldByName(QStringLiteral("CODIGO_PRODUTO_ANP"))->IsNull());
        Digita(f.E_NUMERO_RECOPI, QStringLiteral("RC123"));
        // Check toggles, so this unticks immune paper: the RECOPI number is nulled and the fuel
        // code opens again.
        Check(f.CB_PAPEL_IMUNE);
        EXPECT_FALSE(f.E_NUMERO_RECOPI->isEnabled());
        EXPECT_TRUE(lista->Q_Material->FieldByName(QStringLiteral("NUMERO_RECOPI"))->IsNull());
        EXPECT_TRUE(f.E_CODIGO_PRODUTO_ANP->isEnabled());
        f.Cancela();
    });
}

// A user who may not change materials views them: nothing can be saved, not even by entering
// a page that saves, and leaving asks nothing.
TEST_F(MaterialDetalheTest, AViewOnlyRecordSavesNothing) {
    // A NO_UPDATE restriction for user KORVA on the program makes the record view-only.
    Exec(
        QStringLiteral("INSERT INTO KORVA.RESTRICAO_PROGRAMA (USUARIO, PROGRAMA, NO_UPDATE) "
                       "VALUES ('KORVA', 1733, 1)"));
    Altera(abc, [&](TF_Material_Detalhe& f) {
        // Both the save button and the unit grid's add button are disabled from the start.
        EXPECT_FALSE(f.B_Grava->isEnabled());
        EXPECT_FALSE(f.G_Conversao_Unidade.Adiciona->isEnabled());
        // Typing a name and then entering the purchase page must save nothing.
        Digita(f.E_NOME, QStringLiteral("PARAFUSO VISTO"));
        f.PageControl1->SetActivePage(f.ts_Compra);
        // Leaving closes the form straight away, with no question asked.
        QTest::mouseClick(f.B_Sair, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    // The name in the database is still the original.
    EXPECT_EQ(Exec(QStringLiteral("SELECT NOME FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = %1")
                       .arg(abc))
                  .toString(),
              QStringLiteral("PARAFUSO ABC"));
    // The only thing shown during the whole test was the form itself, with no question or message.
    EXPECT_EQ(script.Shown().size(), 1);  // the form alone
}
