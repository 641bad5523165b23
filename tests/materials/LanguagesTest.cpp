// Every screen in the three languages of the interface: a sample of each one's captions, in
// windows open while the language changes and in windows made after it changed.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <map>
#include <memory>

#include "framework/DetailGrid2.h"
#include "framework/DetailGrid5.h"
#include "framework/Erro.h"
#include "framework/Filter.h"
#include "framework/Filter5.h"
#include "framework/FiltroGlobal.h"
#include "framework/Global_Form.h"
#include "framework/Global_Form5.h"
#include "framework/Listagem.h"
#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaGlobal2.h"
#include "framework/PesquisaGlobal5.h"
#include "framework/Preview.h"
#include "framework/ProcessarContabilizacaoInconsistencia.h"
#include "materials/Material.h"
#include "materials/Motivo_Bloqueio.h"
#include "report/ReportDocument.h"
#include "report/ReportPreview.h"
#include "session/Languages.h"
#include "ui/DBRadioGroup.h"
#include "ui/Modal.h"

namespace {

// One caption: in form `form`, the object named `object` (the form itself when empty) and
// what of it is read: a property ("text", "toolTip", "windowTitle", "title"), or "itemN" (a
// combo box's item), "radioN" (a radio group's item), "tabN" (a page's tab).
struct Caption {
    // The form's object name, which is also its key in the map built by screens().
    const char* form;
    const char* object;
    const char* what;
    // The expected texts: pt is used for language 1 and for any number other than 2 or 3, es for
    // 2, en for 3.
    const char* pt;
    const char* es;
    const char* en;
};

// Each form named here must be built by screens(), because expectIn reaches forms through map::at,
// which throws on an unknown name.
const Caption kCaptions[] = {
    {"F_Material", "", "windowTitle", "Suprimentos", "Suministros", "Supplies"},
    {"F_Material", "Novo1", "text", "&Novo", "&Nuevo", "&New"},
    {"F_Material", "B_Altera", "text", "&Altera", "&Modifica", "&Change"},
    {"F_Material", "B_Sair", "toolTip", "Fechar a tela", "Cerrar la pantalla", "Close the screen"},
    {"F_Material", "b_bloquear", "toolTip", "Bloquear /Desbloquear Materiais",
     "Bloquear / Desbloquear materiales", "Block / unblock materials"},
    {"F_Material", "RadioButton2", "text", "Produtos", "Productos", "Products"},
    {"F_Material", "rgAtivosBloqueados", "radio1", "Bloqueados", "Bloqueados", "Blocked"},
    {"F_Material", "ComboBox1", "item0", "Código Material", "Código material", "Material code"},
    {"F_Material", "ComboBox2", "item0", "Contendo", "Contiene", "Contains"},
    {"F_Material", "ComboBox2", "item3", "=", "=", "="},
    {"F_Material", "RadioIdentico", "text", "&Idêntico", "&Idéntico", "&Exact"},
    {"F_Material", "F_Material_Detalhe", "windowTitle", "Detalhes Suprimento",
     "Detalles Suministro", "Supply Details"},
    {"F_Material", "PageControl1", "tab7", "Histórico Alteração", "Historial de Cambios",
     "Change History"},
    {"F_Material", "CB_HABILITA_FATURAMENTO", "text", "Habilita para o Faturamento",
     "Habilita para la Facturación", "Enable for Billing"},
    {"F_Material", "b_adiciona", "text", "&Adiciona", "&Añade", "&Adds"},
    {"F_Motivo_Bloqueio", "", "windowTitle", "Informe o motivo...", "Informe el motivo...",
     "Enter the reason..."},
    {"F_Motivo_Bloqueio", "Label1", "text", "Motivo", "Motivo", "Reason"},
    {"F_Motivo_Bloqueio", "B_Cancela", "text", "&Cancela", "&Cancela", "&Cancel"},
    // The record forms' own words, as the translation component of each generation gives them.
    {"F_DetailGrid2", "B_Novo", "text", "&Novo", "&Nuevo", "&New"},
    {"F_DetailGrid2", "Sair1", "text", "&Sair", "&Salir", "E&xit"},
    {"F_DetailGrid2", "Adiciona1", "text", "&Adiciona", "&Añade", "&Adds"},
    {"F_DetailGrid2", "Exclui1", "text", "&Exclui", "&Borra", "&Delete"},
    {"F_DetailGrid2", "B_Grava", "toolTip", "Grava e fecha a tela", "Graba y cierra la pantalla",
     "Saves and closes the screen"},
    {"F_DetailGrid5", "B_Novo", "toolTip", "Gravar e inserir um registro",
     "Grabar e insertar un registro", "Save and insert a record"},
    {"F_DetailGrid5", "B_Sair", "toolTip", "Fechar a janela", "Cerrar la ventana",
     "Close the window"},
    {"F_DetailGrid5", "Modifica1", "text", "&Modifica", "&Modifica", "&Modify"},
    // The first generation's dialog reads in Spanish in Portuguese too.
    {"F_Single_Form", "B_Sair", "toolTip", "Cerra la pantalla", "Cerrar la pantalla",
     "Close the screen"},
    {"F_Single_Form", "Sair1", "text", "&Salir", "&Salir", "E&xit"},
    {"F_Single_Form", "", "windowTitle", "<Inserir um Título>", "<Insertar un título>",
     "<Insert a title>"},
    {"F_Single_Form5", "Sair1", "text", "&Sair", "&Salir", "E&xit"},
    {"F_Single_Form5", "B_Sair", "toolTip", "Fechar a tela", "Cerrar la pantalla",
     "Close the screen"},
    {"Filter", "B_OK", "text", "&OK", "&OK", "&OK"},
    {"Filter5", "SpeedButton1", "text", "&Cancela", "&Cancela", "&Cancel"},
    {"F_PesquisaGlobal", "", "windowTitle", "Pesquisa ", "Búsqueda ", "Search "},
    {"F_PesquisaGlobal", "Label1", "text", "Modo de Pesquisa:", "Modo de búsqueda:",
     "Search mode:"},
    {"F_PesquisaGlobal", "RadioButton3", "text", "Finalizado por", "Terminado en", "Ending with"},
    {"F_PesquisaGlobal2", "B_Pesquisa", "text", "&Pesquisar", "&Buscar", "&Search"},
    {"F_PesquisaGlobal2", "Cancela1", "text", "Cancela", "Cancela", "Cancel"},
    {"F_PesquisaGlobal5", "B_Localiza", "toolTip", "Localiza um registro", "Localiza un registro",
     "Finds a record"},
    {"F_PesquisaGlobal5", "Localizar1", "text", "&Localizar", "&Localizar", "&Find"},
    {"F_PesquisaGlobal5", "ComboBox2", "item0", "Iniciado", "Comienza con", "Starts with"},
    {"F_FiltroGlobal", "", "windowTitle", "Filtro", "Filtro", "Filter"},
    {"F_FiltroGlobal", "PageControl1", "tab1", "Classificação", "Ordenación", "Sorting"},
    {"F_FiltroGlobal", "GroupBox1", "title", "Operadores", "Operadores", "Operators"},
    {"F_FiltroGlobal", "SpeedButton13", "toolTip", "Menor ou Igual", "Menor o igual",
     "Less than or equal to"},
    {"F_FiltroGlobal", "SpeedButton8", "text", "OU", "O", "OR"},
    {"F_FiltroGlobal", "ckDesc", "text", "Decrescente", "Descendente", "Descending"},
    {"F_Preview", "", "windowTitle", "Visualização", "Vista previa", "Preview"},
    {"F_Preview", "SpeedButton5", "toolTip", "Próxima página", "Página siguiente", "Next page"},
    {"F_Preview", "AdrockComboBox1", "item0", "Largura da Página", "Ancho de página",
     "Page width"},
    {"F_Preview", "AdrockComboBox1", "item3", "10%", "10%", "10%"},
    {"F_Preview", "Irparapgina1", "text", "Ir para página ...", "Ir a la página ...",
     "Go to page ..."},
    {"F_Erro", "", "windowTitle", "Mensagem", "Mensaje", "Message"},
    {"F_Erro", "Copiarinformaestcnicas1", "text", "Copiar informações técnicas",
     "Copiar información técnica", "Copy technical information"},
    {"F_ProcessarContabilizacaoInconsistencia", "", "windowTitle", "Inconsistências Contábeis",
     "Inconsistencias Contables", "Accounting Inconsistencies"},
    {"F_ProcessarContabilizacaoInconsistencia", "B_Imprime", "toolTip", "Imprimir o relatório",
     "Imprimir el informe", "Print the report"},
    {"PreviewDialog", "A_SalvarPdf", "text", "Salvar como PDF", "Guardar como PDF", "Save as PDF"},
    {"PreviewDialog", "CB_Zoom", "item1", "Largura da Página", "Ancho de página", "Page width"},
};

// What `c` reads in `form` now.
QString shown(QWidget& form, const Caption& c) {
    // An empty object name means the form itself. A child that cannot be found yields a "<no
    // name>" text, so the comparison fails and names the object instead of dereferencing null.
    QObject* o = *c.object ? form.findChild<QObject*>(QString::fromLatin1(c.object)) : &form;
    if (!o) return QStringLiteral("<no %1>").arg(QString::fromLatin1(c.object));
    const QString what = QString::fromLatin1(c.what);
    // Reads the digits after the prefix, so "item3" gives 3 and "tab7" gives 7. Digits that cannot
    // be read give 0.
    const auto index = [&](const char* prefix) { return what.mid(int(strlen(prefix))).toInt(); };
    // These casts are unchecked, so a table entry must name an object of the matching widget type.
    if (what.startsWith(QLatin1String("item")))
        return static_cast<QComboBox*>(o)->itemText(index("item"));
    if (what.startsWith(QLatin1String("radio")))
        return static_cast<TRadioGroup*>(o)->Button(index("radio"))->text();
    if (what.startsWith(QLatin1String("tab")))
        return static_cast<QTabWidget*>(o)->tabText(index("tab"));
    // Any other "what" is read as a property. An unknown property gives an invalid QVariant, which
    // compares as an empty string.
    return o->property(c.what).toString();
}

class LanguagesTest : public ::testing::Test {
protected:
    // Language 1 is restored so that the next test starts in Portuguese, wherever this one
    // stopped.
    void TearDown() override { dispatcher.SetActiveLanguage(1); }

    // One of each screen, by its name.
    std::map<std::string, std::unique_ptr<QWidget>> screens() {
        // The map is keyed by each widget's objectName, so a second widget with the same name
        // would replace the first.
        std::map<std::string, std::unique_ptr<QWidget>> made;
        const auto add = [&](std::unique_ptr<QWidget> w) {
            made[w->objectName().toStdString()] = std::move(w);
        };
        add(std::make_unique<TF_Material>());
        add(std::make_unique<TF_Motivo_Bloqueio>());
        add(std::make_unique<TF_DetailGrid2>());
        add(std::make_unique<TF_DetailGrid5>());
        add(std::make_unique<TF_Single_Form>());
        add(std::make_unique<TF_Single_Form5>());
        add(std::make_unique<TFilter>());
        add(std::make_unique<TFilter5>());
        add(std::make_unique<TF_PesquisaGlobal>());
        add(std::make_unique<TF_PesquisaGlobal2>());
        add(std::make_unique<TF_PesquisaGlobal5>());
        add(std::make_unique<TF_FiltroGlobal>());
        add(std::make_unique<TF_Preview>());
        add(std::make_unique<TF_Erro>());
        add(std::make_unique<TF_ProcessarContabilizacaoInconsistencia>());
        // The preview dialog is built over the report document that the fixture prepared from its
        // listing.
        add(std::make_unique<report::PreviewDialog>(*document));
        return made;
    }

    void expectIn(std::map<std::string, std::unique_ptr<QWidget>>& made, int language,
                  const char* when) {
        for (const Caption& c : kCaptions) {
            // Language 1 selects the Portuguese text, which is also the fallback for any number
            // other than 2 or 3.
            const char* expected = language == 2 ? c.es : language == 3 ? c.en : c.pt;
            // The streamed context tells a failure in a window already open apart from one in a
            // window made after the change.
            EXPECT_EQ(shown(*made.at(c.form), c), QString::fromUtf8(expected))
                << when << ", language " << language << ": " << c.form << " " << c.object << " "
                << c.what;
        }
    }

    // Members are built in declaration order, so listing exists before document calls its Prepare.
    // Swapping the two would use listing before it is constructed.
    TsiLangDispatcher dispatcher;
    TF_Listagem listing;
    std::unique_ptr<report::Document> document = listing.Prepare();
};

}  // namespace

// The windows made first are checked in language 1. Then, for each language in turn, the same open
// windows are checked after the switch, and a fresh set is made and checked too.
TEST_F(LanguagesTest, EveryScreenSpeaksTheLanguageChosen) {
    auto open = screens();
    expectIn(open, 1, "open");
    // The sequence returns to Portuguese and then repeats English, so switching back and repeating
    // a language are both covered.
    for (const int language : {2, 3, 1, 3}) {
        dispatcher.SetActiveLanguage(language);
        expectIn(open, language, "open");
        auto made = screens();
        expectIn(made, language, "made after");
    }
}

// The delete and save questions of the second generation follow the language; the first
// generation's stay in Portuguese, as they always did. The message box's title follows too.
TEST_F(LanguagesTest, RecordFormQuestions) {
    // For each language, question5 and save5 are the second generation's delete and save
    // questions, and title is the message box title.
    const struct {
        int language;
        const char* question5;
        const char* save5;
        const char* title;
    } cases[] = {
        {1, "Deseja excluir registro?", "Dados alterados. Deseja gravar o registro?",
         "Confirmação"},
        {2, "Desea borrar el registro?", "Desea gravar el registro?", "Confirmación"},
        {3, "Do you delete record?", "Do you save record?", "Confirmation"},
    };
    // Both forms stay alive across all three languages, so their questions must follow each switch
    // rather than being fixed when the form was built.
    TF_DetailGrid2 form2;
    TF_DetailGrid5 form5;
    for (const auto& c : cases) {
        dispatcher.SetActiveLanguage(c.language);
        // A new script for each language keeps messages from an earlier round out of this one. The
        // two No answers cover both delete questions, so neither delete goes ahead.
        ui::ScriptedModals script;
        script.Answer(ui::mrNo).Answer(ui::mrNo);
        form5.ExcluiRegistro(nullptr, true, 0);
        form2.ExcluiRegistro(nullptr);
        // The second generation's question comes first because form5 is asked first. The first
        // generation's question stays in Portuguese in every language.
        EXPECT_EQ(script.Messages(), (QStringList{QString::fromUtf8(c.question5),
                                                  QStringLiteral("Deseja excluir registro?")}))
            << c.language;
        ASSERT_EQ(script.Shown().size(), 2);
        // Only the first box's title is compared with the language's title.
        EXPECT_EQ(script.Shown()[0].title, QString::fromUtf8(c.title));
        // IDS_1 yields the save question's text without showing a box.
        EXPECT_EQ(form5.IDS_1(), QString::fromUtf8(c.save5));
    }
}
