// The lookup field's dialog as a field declares it: the first dialog on the statement as
// written with the form's parameters bound, or the search dialog, each giving back the
// column the field names; what the dialog needs first; a row the field reads itself.

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "FormsFixture.h"
#include "framework/LookupField.h"
#include "framework/PesquisaBase.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/FieldRules.h"
#include "ui/Modal.h"

namespace {

class LookupFieldTest : public FormsTest {
protected:
    LookupFieldTest() : layout(new QVBoxLayout(&window)), rules(&window) {
        for (const char* linha : {"(1, 'Parafuso')", "(2, 'Porca')", "(12, 'Prego')"})
            Exec(QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO) VALUES %1")
                     .arg(QLatin1String(linha)));
        layout->addWidget(editor);
        layout->addWidget(descricao);
    }
    // The field over `editor`, F3 pressed in it with `choose` driving the dialog.
    void Pesquisa(TLookupField& field, const std::function<void(TPesquisaBase&)>& choose,
                  ui::ScriptedModals& script) {
        Activate(&window);
        script.OnForm([&](QWidget& w) { choose(dynamic_cast<TPesquisaBase&>(w)); });
        editor->setFocus();
        field.Pesquisa();
    }

    QWidget window;
    QVBoxLayout* layout;
    TFieldRules rules;
    TEdit* editor = new TEdit(&window);
    QLabel* descricao = new QLabel(&window);
};

using Dialogo = TLookupField::Declaracao::Dialogo;

}  // namespace

TEST_F(LookupFieldTest, TheFirstDialogBindsTheFormsParametersAndGivesBackTheColumnNamed) {
    int escolhidos = 0;
    QString inicio = QStringLiteral("1'");  // a quote is only text that starts no code
    TLookupField field(
        editor, nullptr, descricao, rules,
        {.pesquisa =
             [] {
                 return QStringLiteral(
                     "SELECT DESCRICAO \"Descrição\", CODIGO \"Código\" FROM "
                     "KORVA_MAT.EXEMPLO WHERE TO_CHAR(CODIGO) LIKE :INICIO || '%'");
             },
         .tabela = QStringLiteral("KORVA_MAT.EXEMPLO"),
         .chave = QStringLiteral("CODIGO"),
         .descricao = QStringLiteral("DESCRICAO"),
         .colunaResultado = 2,
         .dialogo = Dialogo::Pesquisa,
         .parametros =
             [&](db::Query& q) { q.ParamByName(QStringLiteral("INICIO")).SetAsString(inicio); },
         .escolhido = [&] { ++escolhidos; }});
    ui::ScriptedModals script;
    Pesquisa(
        field,
        [](TPesquisaBase& d) {
            EXPECT_EQ(QString::fromLatin1(d.metaObject()->className()),
                      QStringLiteral("TF_PesquisaGlobal"));
            EXPECT_EQ(d.Query->RecordCount(), 0);
            d.B_Cancela->click();
        },
        script);
    EXPECT_EQ(escolhidos, 0);
    inicio = QStringLiteral("1");
    Pesquisa(
        field,
        [](TPesquisaBase& d) {
            EXPECT_EQ(d.Query->RecordCount(), 2);  // 1 and 12
            d.Query->Last();
            d.B_OK->click();
        },
        script);
    EXPECT_EQ(editor->text(), QStringLiteral("12"));
    EXPECT_EQ(descricao->text(), QStringLiteral("Prego"));
    EXPECT_EQ(escolhidos, 1);
    EXPECT_EQ(script.Messages(), QStringList());
}

// The search dialog gives back the first column; a dialog that needs something first is
// refused before it opens; a field may read its row with values of its own.
TEST_F(LookupFieldTest, TheSearchDialogWhatItNeedsFirstAndARowReadByTheForm) {
    bool pronto = false;
    TLookupField field(
        editor, nullptr, descricao, rules,
        {.pesquisa =
             [] {
                 return QStringLiteral(
                     "SELECT CODIGO \"Código\", DESCRICAO \"Descrição\" FROM KORVA_MAT.EXEMPLO");
             },
         .operador = 1,
         .mensagem = TTexto(QStringLiteral("Não há.")),
         .dialogo = Dialogo::Pesquisa2,
         .antes =
             [&] {
                 if (!pronto) ui::Abort();
             },
         .busca = [](const QVariant& codigo) -> std::optional<QVariantList> {
             if (codigo.toString() == QLatin1String("2"))
                 return QVariantList{QStringLiteral("Porca, a de sempre")};
             return std::nullopt;
         }});
    ui::ScriptedModals script;
    Activate(&window);
    editor->setFocus();
    EXPECT_THROW(field.Pesquisa(), ui::EAbort);
    EXPECT_TRUE(script.Shown().isEmpty());
    pronto = true;
    ui::ScriptedModals aberto;
    Pesquisa(
        field,
        [](TPesquisaBase& d) {
            EXPECT_EQ(QString::fromLatin1(d.metaObject()->className()),
                      QStringLiteral("TF_PesquisaGlobal2"));
            d.Query->First();
            d.Query->Next();
            d.B_OK->click();
        },
        aberto);
    EXPECT_EQ(editor->text(), QStringLiteral("2"));
    EXPECT_EQ(descricao->text(), QStringLiteral("Porca, a de sempre"));
    EXPECT_EQ(aberto.Messages(), QStringList());
    // The form's own row decides: 1 exists in the table, not for the form.
    editor->setText(QStringLiteral("1"));
    EXPECT_THROW(field.Confere(), ui::EAbort);
    EXPECT_EQ(aberto.Messages(), QStringList{QStringLiteral("Não há.")});
}

// A code is looked up again whenever it or the field's condition changed: one missing is
// found once registered, and a condition that now leaves the row out refuses it.
TEST_F(LookupFieldTest, ACodeOrConditionChangedIsLookedUpAgain) {
    QString condicao;
    TLookupField field(editor, nullptr, descricao, rules,
                       {.tabela = QStringLiteral("KORVA_MAT.EXEMPLO"),
                        .chave = QStringLiteral("CODIGO"),
                        .descricao = QStringLiteral("DESCRICAO"),
                        .condicao = [&] { return condicao; },
                        .mensagem = TTexto(QStringLiteral("Não há."))});
    ui::ScriptedModals script;
    Activate(&window);
    editor->setFocus();
    editor->setText(QStringLiteral("3"));
    EXPECT_THROW(field.Confere(), ui::EAbort);
    Exec(QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO) VALUES (3, 'Rebite')"));
    field.Confere();
    EXPECT_EQ(descricao->text(), QStringLiteral("Rebite"));
    condicao = QStringLiteral("DESCRICAO <> 'Rebite'");
    EXPECT_THROW(field.Confere(), ui::EAbort);
    editor->setText(QStringLiteral("2"));
    field.Confere();
    EXPECT_EQ(descricao->text(), QStringLiteral("Porca"));
    EXPECT_EQ(script.Messages(),
              (QStringList{QStringLiteral("Não há."), QStringLiteral("Não há.")}));
}
