// F3 in each code field: the dialog the field declares, its columns under their headings,
// the rows it offers, and the code of the row chosen written and checked as if typed. The
// chamber's and the address's need their warehouse and chamber first.

#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include "ProdutoFixture.h"
#include "db/Field.h"
#include "framework/PesquisaBase.h"
#include "ui/DBEdit.h"
#include "ui/Edicao.h"

namespace {

class ProdutoPesquisasTest : public ProdutoTest {
protected:
    void SetUp() override {
        ProdutoTest::SetUp();
        Ramo(QStringLiteral("AGRI"));
        Tara(1);
        // Product 1001 gets automatic addressing and chamber 1 before the material is opened, so
        // the opened record already has them; with chamber 1 set, the address lookup further down
        // has a chamber to offer addresses from.
        Exec(
            QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET ENDERECAR_AUTOMATICAMENTE = 1, "
                           "ID_CAMARA = 1 WHERE CODIGO_PRODUTO = '1001'"));
        material->Abre(picanha);
        Vai(QStringLiteral("1001"));
    }
};

// One F3 case: `editor` is the object name of the code field and `dialogo` the class name expected
// for its dialog. An empty `escolhido` means the dialog is cancelled and nothing is written;
// otherwise `descricao` is the text expected in the field's "_Descricao" label.
struct Pesquisa {
    const char* editor;
    const char* digitado;  // typed before F3
    const char* dialogo;
    QStringList titulos;
    QStringList codigos;  // the "Código" column of the rows offered
    const char* escolhido;
    const char* descricao;
};

// The values of the column headed `titulo`, row by row.
QStringList coluna(db::Query& q, const QString& titulo) {
    // If no column carries the heading the list stays empty. If two do, their values are appended
    // one after the other.
    QStringList values;
    for (db::Field* f : q.Fields()) {
        if (ColumnAlias(q, f->FieldName()) != titulo) continue;
        // The field is read after each Next, so it yields the current row's value, one per row, in
        // query order.
        for (q.First(); !q.Eof(); q.Next()) values << f->AsString();
        // The cursor goes back to the first row so the dialog's position is as it was before the
        // count, ready for the MoveBy in the test.
        q.First();
    }
    return values;
}

}  // namespace

TEST_F(ProdutoPesquisasTest, F3OpensEachFieldsDialogAndWritesTheCodeChosen) {
    const QString primeira = QStringLiteral("TF_PesquisaGlobal");
    const QString palavra = QStringLiteral("TF_PesquisaGlobal2");
    // The two heading orders most lookups share: description first, or code first.
    const QStringList descricaoCodigo{"Descrição", "Código"};
    const QStringList codigoDescricao{"Código", "Descrição"};
    // The rows run in this order in a single edit, so later rows see what earlier ones wrote. The
    // chamber is chosen before the address, and the line code 103 is written before the "1'" row
    // types over it.
    const Pesquisa pesquisas[] = {
        {"E_CODIGO_LINHA",
         "10",
         "TF_PesquisaGlobal",
         descricaoCodigo,
         {"101", "102", "103", "104"},
         "103",
         "MIÚDOS BOVINOS"},
        {"E_CODIGO_LINHA", "1'", "TF_PesquisaGlobal", descricaoCodigo, {}, "", ""},
        {"E_CODIGO_FICHA_TECNICA",
         "",
         "TF_PesquisaGlobal",
         descricaoCodigo,
         {"1001", "1002"},
         "1002",
         "DESOSSA DO DIANTEIRO"},
        {"E_ID_EMBALAGEM",
         "",
         "TF_PesquisaGlobal",
         descricaoCodigo,
         {"1", "2", "3"},
         "2",
         "0,600 (CAIXA PAPELÃO 25 KG)"},
        {"E_CODIGO_CLASSIFICACAO_FISCAL",
         "",
         "TF_PesquisaGlobal",
         {"Código", "Código NCM", "Descrição"},
         {},
         "105",
         "SEBO BOVINO, EM BRUTO"},
        {"E_CODIGO_GRUPO_ICMS",
         "",
         "TF_PesquisaGlobal",
         descricaoCodigo,
         {},
         "300",
         "COMBUSTÍVEIS - TRIBUTAÇÃO MONOFÁSICA"},
        {"E_CODIGO_INSPECAO",
         "",
         "TF_PesquisaGlobal2",
         codigoDescricao,
         {"1234", "4321"},
         "1234",
         "SIF 1234 - FRIGOVALE CAMPO GRANDE"},
        {"E_ID_CATEGORIA_SIF",
         "",
         "TF_PesquisaGlobal2",
         codigoDescricao,
         {"1", "2", "3", "4"},
         "3",
         "MIÚDOS E VÍSCERAS"},
        {"E_ID_LAYOUT_ETQ_INTERNA",
         "",
         "TF_PesquisaGlobal2",
         codigoDescricao,
         {"1", "2"},
         "1",
         "ETIQUETA CAIXA MASTER - EXPORTAÇÃO"},
        {"E_CODIGO_GRUPO_RENDIMENTO",
         "",
         "TF_PesquisaGlobal",
         {"Descrição", "Código", "Ativo"},
         {"10", "20", "30"},
         "30",
         "PONTA DE AGULHA"},
        // chambers with addresses in the material's warehouses; their active addresses
        {"E_CODIGO_CAMARA",
         "",
         "TF_PesquisaGlobal2",
         codigoDescricao,
         {"1"},
         "1",
         "CÂMARA 01 - RESFRIADOS 0 A 4 °C"},
        {"E_CODIGO_ENDERECO",
         "",
         "TF_PesquisaGlobal2",
         codigoDescricao,
         {"1", "2"},
         "2",
         "C01-RUA 02"},
        {"E_CODIGO_TIPO_EMBALAGEM",
         "",
         "TF_PesquisaGlobal",
         descricaoCodigo,
         {"1", "2", "3"},
         "3",
         "GRANEL"},
        {"E_UNIDADE_MEDIDA_INDEA", "", "TF_PesquisaGlobal", descricaoCodigo, {}, "G", "GRAMA"},
        {"E_CODIGO_EMBALAGEM_INDEA",
         "",
         "TF_PesquisaGlobal",
         codigoDescricao,
         {"1", "2"},
         "2",
         "SACO DE RÁFIA 40 KG"},
    };
    // An inactive group with code 40. The grupo rendimento row still expects only 10, 20 and 30,
    // so a group with ATIVO 0 is not offered.
    Exec(
        QStringLiteral("INSERT INTO KORVA_PCP.GRUPO (ID_GRUPO, CODIGO_GRUPO, DESCRICAO, ATIVO) "
                       "VALUES (4, 40, 'COSTELA', 0)"));
    Altera([&](TF_Material_Detalhe_Produto& f) {
        for (const Pesquisa& p : pesquisas) {
            // Failures are labelled with the field and the typed text, which tells apart the two
            // E_CODIGO_LINHA rows.
            SCOPED_TRACE(std::string(p.editor) + " " + p.digitado);
            // A fresh script for each row, so Unused and Messages count only this row's dialog.
            ui::ScriptedModals script;
            script.OnForm([&](QWidget& w) {
                // A cast to a reference throws std::bad_cast when the modal shown is not a
                // TPesquisaBase.
                auto& d = dynamic_cast<TPesquisaBase&>(w);
                EXPECT_EQ(QString::fromLatin1(d.metaObject()->className()),
                          QString::fromLatin1(p.dialogo));
                // Every lookup opened from this form must carry this program tag in its SQL.
                EXPECT_TRUE(d.Query->SQLText().contains(QStringLiteral("/*PRG# 1737*/")));
                QStringList titulos;
                // Headings are read in field order, so the order of the column titles is checked
                // too, not only which ones appear.
                for (const db::Field* c : d.Query->Fields())
                    titulos << ColumnAlias(*d.Query, c->FieldName());
                EXPECT_EQ(titulos, p.titulos);
                const QStringList codigos = coluna(*d.Query, QStringLiteral("Código"));
                // The offered codes are checked when the row lists them, and on cancelled rows,
                // where the empty list means no row matched the typed text. For example, "1'" must
                // offer nothing.
                if (!p.codigos.isEmpty() || !*p.escolhido) {
                    EXPECT_EQ(codigos, p.codigos);
                }
                // The lambda returns void, so returning the click simply ends the handler after
                // cancelling.
                if (!*p.escolhido) return d.B_Cancela->click();
                // The chosen code's position in the "Código" column selects the row. For example,
                // "103" among 101 to 104 gives 2, and MoveBy(2) from the first row lands on the
                // third.
                const int linha = codigos.indexOf(QString::fromLatin1(p.escolhido));
                // ASSERT inside the lambda only leaves the handler, so the dialog is then left
                // without a click.
                ASSERT_GE(linha, 0);
                d.Query->First();
                d.Query->MoveBy(linha);
                d.B_OK->click();
            });
            auto* editor = static_cast<QLineEdit*>(Find(f, p.editor));
            FocaControle(editor);
            editor->selectAll();
            // An empty typed text becomes a backspace over the selection, so F3 opens with the
            // field emptied rather than holding the record's value.
            Keys(editor, *p.digitado ? QString::fromUtf8(p.digitado) : QStringLiteral("\b"));
            Press(Qt::Key_F3);
            // Zero unused handlers means the dialog really opened and consumed the OnForm handler.
            EXPECT_EQ(script.Unused(), 0);
            EXPECT_EQ(script.Messages(), QStringList());
            // A cancelled row writes nothing, so the code and label checks below are skipped for
            // it.
            if (!*p.escolhido) {
                static_cast<TDBEdit*>(editor)->DataLink().Reset();  // the user gives it up
                continue;
            }
            EXPECT_EQ(editor->text(), QString::fromLatin1(p.escolhido));
            EXPECT_EQ(Find<QLabel>(f, (std::string(p.editor) + "_Descricao").c_str())->text(),
                      QString::fromUtf8(p.descricao));
        }
        // The address chosen as code 2 must have stored its id, 8, in the product record.
        EXPECT_EQ(f.MainTable->FieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"))->AsInteger(),
                  8);
        Desiste(f);
    });
}

// The sales unit chosen sends the user on to the invoice unit.
TEST_F(ProdutoPesquisasTest, AChosenSalesUnitMovesOnToTheInvoiceUnit) {
    ui::ScriptedModals script;
    // The single answer covers the question asked once the unit is chosen.
    script.Answer(ui::mrOk);  // the same units: nothing more to ask on the way out
    Novo(script, [&](TF_Material_Detalhe_Produto& f) {
        script.OnForm([&](QWidget& w) {
            auto& d = dynamic_cast<TPesquisaBase&>(w);
            // The row is found by the "UN" code rather than by position, so the row order of the
            // units registry does not matter.
            const int linha =
                coluna(*d.Query, QStringLiteral("Código")).indexOf(QStringLiteral("UN"));
            d.Query->First();
            d.Query->MoveBy(linha);
            d.B_OK->click();
        });
        FocaControle(f.L_Unidade_Venda->Editor());
        Press(Qt::Key_F3);
        // Choosing the sales unit writes it and moves the focus on to the invoice unit. Because
        // the question was answered OK, that unit is also set to UN.
        EXPECT_EQ(f.MainTable->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->AsString(),
                  QStringLiteral("UN"));
        EXPECT_EQ(QApplication::focusWidget(), f.L_Unidade_Peso->Editor());
        EXPECT_EQ(f.MainTable->FieldByName(QStringLiteral("CODIGO_UNIDADE_PESO"))->AsString(),
                  QStringLiteral("UN"));
        Desiste(f);
    });
    // The question is asked exactly once during the whole session.
    EXPECT_EQ(
        script.Messages(),
        QStringList{QStringLiteral("Igualar \"Unidade Venda\" e \"Unidade Impressão Nota\" ?")});
}

TEST_F(ProdutoPesquisasTest, TheChamberNeedsTheDefaultWarehouseAndTheAddressAChamber) {
    ui::ScriptedModals script;
    Altera(script, [&](TF_Material_Detalhe_Produto& f) {
        // The material record is put in edit state so its warehouse can be cleared, which makes
        // the chamber lookup refuse to open.
        material->material->Edit();
        material->material->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->Clear();
        FocaControle(f.L_Camara->Editor());
        Press(Qt::Key_F3);
        // With no chamber, F3 on the address must refuse and send the focus back to the chamber.
        f.MainTable->FieldByName(QStringLiteral("CODIGO_CAMARA"))->Clear();
        FocaControle(f.L_Endereco->Editor());
        Press(Qt::Key_F3);
        EXPECT_EQ(QApplication::focusWidget(), f.L_Camara->Editor());
        Desiste(f);
    });
    // Messages come in order: the warehouse refusal first, then the chamber refusal.
    EXPECT_EQ(script.Messages(), (QStringList{"É necessário informar o Almoxarifado Padrâo!",
                                              "Atenção! Informe uma Câmara!"}));
    // Only message boxes are kept, in the order they were shown, so the first icon belongs to the
    // warehouse refusal.
    QList<ui::Icon> icones;
    for (const ui::ShownModal& m : script.Shown())
        if (m.kind == ui::ShownModal::Kind::Message) icones << m.icon;
    EXPECT_EQ(icones, (QList<ui::Icon>{ui::Icon::Warning, ui::Icon::Error}));
}

// The registries' buttons are there; their registries come later.
TEST_F(ProdutoPesquisasTest, RegistryButtonsOpenNothingYet) {
    Altera([&](TF_Material_Detalhe_Produto& f) {
        // A button that Find cannot locate yields null and is skipped. The test only requires that
        // each click returns with no script set up.
        for (const char* botao : {"E_CODIGO_UNIDADE_MEDIDA_Cadastro", "E_CODIGO_LINHA_Cadastro",
                                  "E_CODIGO_UNIDADE_PESO_Cadastro", "E_ID_EMBALAGEM_Cadastro",
                                  "E_CODIGO_CLASSIFICACAO_FISCAL_Cadastro",
                                  "E_CODIGO_GRUPO_ICMS_Cadastro", "B_Cadastro_Tipo_Conservacao"})
            if (auto* b = Find<QToolButton>(f, botao)) b->click();
        Desiste(f);
    });
}
