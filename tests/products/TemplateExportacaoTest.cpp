// "Template de Exportação": the label file is chosen by its extension as written, stored
// with its name in one transaction, and viewed from our own folder under a name that stays
// there whatever the database holds; the codes of the template are refused with their own
// warnings when they are not registered.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include "LateraisFixture.h"
#include "Casos.h"
#include "db/Query.h"
#include "products/Material_Detalhe_Produto_Template.h"
#include "session/Consultas.h"
#include "ui/Arquivos.h"
#include "ui/ToolStrip.h"

namespace {

class TemplateExportacaoTest : public LateraisTest {
protected:
    void SetUp() override {
        LateraisTest::SetUp();
        // The condition "1 = 1" matches any row of the template table. The key read here is the
        // one that Guarda, Guardado and the expected file name of the ".." case all refer to.
        chave =
            Linha(QStringLiteral("ID_PRODUTO_TEMPLATE_EXPORTACAO"),
                  QStringLiteral("KORVA_VEN.PRODUTO_TEMPLATE_EXPORTACAO"), QStringLiteral("1 = 1"))
                .toLongLong();
        // The detail form is built only after the base SetUp, because it takes form->dsTemplate
        // from the form that SetUp provides.
        modelo = std::make_unique<TF_Material_Detalhe_Produto_Template>(form->dsTemplate);
    }
    void TearDown() override {
        ui::EsvaziaPastaArquivos();
        LateraisTest::TearDown();
    }
    // The lists are reopened first, so form->qryTemplate is read again after any UPDATE a test
    // made through Guarda or by hand. Then the detail form is driven with the scripted dialog
    // answers.
    void Edita(ui::ScriptedModals& script,
               const std::function<void(TF_Material_Detalhe_Produto_Template&)>& drive) {
        form->AbreListas();
        LateraisTest::Edita<TF_Material_Detalhe_Produto_Template>(*modelo, form->qryTemplate, false,
                                                                  script, drive);
    }
    // The template's stored label file.
    void Guarda(const QVariant& nome, const QByteArray& arquivo) {
        // Name and bytes are set in one statement on the fixture's row. This lets a test store a
        // name with no bytes, as the missing-file test does with an empty QByteArray.
        db::Query q;
        PreparaConsulta(q,
                        QStringLiteral("UPDATE KORVA_VEN.PRODUTO_TEMPLATE_EXPORTACAO SET "
                                       "NOME_ARQUIVO_ETIQUETA = :NOME, ARQUIVO_ETIQUETA = :ARQUIVO "
                                       "WHERE ID_PRODUTO_TEMPLATE_EXPORTACAO = :ID"));
        q.ParamByName(QStringLiteral("NOME")).SetValue(nome);
        q.ParamByName(QStringLiteral("ARQUIVO")).SetAsBytes(arquivo);
        q.ParamByName(QStringLiteral("ID")).SetValue(chave);
        q.ExecSQL();
    }
    // Reads one column of the fixture's row with its own query, not through the form's data sets.
    // The column name is pasted into the SQL text, so callers pass fixed literals.
    QVariant Guardado(const char* coluna) {
        return Exec(QStringLiteral("SELECT %1 FROM KORVA_VEN.PRODUTO_TEMPLATE_EXPORTACAO WHERE "
                                   "ID_PRODUTO_TEMPLATE_EXPORTACAO = %2")
                        .arg(QString::fromLatin1(coluna))
                        .arg(chave));
    }
    // Returns the text "<nenhum>" when the file can't be opened. A missing file then fails the
    // comparison with its expected bytes instead of matching an empty array.
    static QByteArray Conteudo(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nenhum>");
    }

    // Key of the template row every test edits; it stays 0 until SetUp reads it.
    qint64 chave = 0;
    // Per-test folder that holds the files offered to the load button's file dialog. QTemporaryDir
    // removes it when the fixture is destroyed.
    QTemporaryDir pasta;
    // Created in SetUp and reused by every call to Edita.
    std::unique_ptr<TF_Material_Detalhe_Produto_Template> modelo;
};

// One file offered to the load button: its name as written, and whether the form should accept it.
struct CasoCarga {
    const char* arquivo;
    bool aceito;
};

// gtest shows each instance by its file name only.
void PrintTo(const CasoCarga& c, std::ostream* os) { korva::test::PrintTexto(os, c.arquivo); }

class TemplateCargaTest : public TemplateExportacaoTest,
                          public ::testing::WithParamInterface<CasoCarga> {};

// A name stored straight in the database, and the file name the viewer should open.
struct CasoNome {
    const char* guardado;
    const char* aberto;  // "%1": the row's key
};

void PrintTo(const CasoNome& c, std::ostream* os) { korva::test::PrintTexto(os, c.guardado); }

class TemplateNomeTest : public TemplateExportacaoTest,
                         public ::testing::WithParamInterface<CasoNome> {};

}  // namespace

// Only .bmp and .jpg as written, upper or lower case; an accepted file is stored with its
// name at once, and the buttons that view and delete it come on.
TEST_P(TemplateCargaTest, ALabelFileIsRefusedByItsExtensionOrStoredWithItsName) {
    const CasoCarga c = GetParam();
    // The file gets the case's exact name, so the extension is checked as written, letter case
    // included.
    const QString arquivo = QDir(pasta.path()).filePath(QString::fromUtf8(c.arquivo));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The content starts with "JFIF" whatever the extension. ETIQUETA.BMP is still accepted, so
    // acceptance rests on the name alone.
    f.write("JFIF etiqueta");
    f.close();
    ui::ScriptedModals script;
    // Scripts this path as the answer of the file dialog that the load button shows.
    script.File(arquivo);
    Edita(script, [&](TF_Material_Detalhe_Produto_Template& t) {
        // Before loading, the fixture row has no label file: the view button is off and the label
        // reads "<nenhum>".
        EXPECT_FALSE(t.B_Visualiza_Arquivo->isEnabled());
        EXPECT_EQ(t.LB_Arquivo->text(), QStringLiteral("<nenhum>"));
        t.B_Carrega_Arquivo->click();
        EXPECT_EQ(t.B_Visualiza_Arquivo->isEnabled(), c.aceito);
        EXPECT_EQ(t.B_Exclui_Arquivo->isEnabled(), c.aceito);
        EXPECT_EQ(t.LB_Arquivo->text(),
                  c.aceito ? QString::fromUtf8(c.arquivo) : QStringLiteral("<nenhum>"));
        // The record stays in Edit, yet the checks after Close find the file already written to
        // the database.
        EXPECT_EQ(t.MainTable->State(), db::DataSetState::Edit);
        // Answers No to the question raised by Close about the pending edit. The form's edit is
        // dropped, so any stored file must come from the load itself.
        script.Answer(ui::mrNo);
        t.Close();
    });
    // value(0) gives an empty string when no message was shown, so an accepted file expects no
    // message. A refused file expects exactly this text, spaces included.
    EXPECT_EQ(script.Messages().value(0),
              c.aceito ? QString() : QStringLiteral(" Tipo de Arquivo inválido! "));
    // A refused file leaves both columns as they were, which here reads back as an empty name and
    // empty bytes.
    EXPECT_EQ(Guardado("NOME_ARQUIVO_ETIQUETA").toString(),
              c.aceito ? QString::fromUtf8(c.arquivo) : QString());
    EXPECT_EQ(Guardado("ARQUIVO_ETIQUETA").toByteArray(),
              c.aceito ? QByteArray("JFIF etiqueta") : QByteArray());
}

// Only ".jpg" or ".bmp" is accepted, written all lower or all upper case. ".Jpg" mixes cases and
// ".jpeg" is another spelling, so both are refused. A space inside the name is kept as it is.
INSTANTIATE_TEST_SUITE_P(Arquivos, TemplateCargaTest,
                         ::testing::Values(CasoCarga{"etiqueta caixa.jpg", true},
                                           CasoCarga{"ETIQUETA.BMP", true},
                                           CasoCarga{"etiqueta.Jpg", false},
                                           CasoCarga{"etiqueta.jpeg", false},
                                           CasoCarga{"etiqueta.sh", false}));

// Whatever name the database gives, the file is written inside our folder and opened from
// there: a picture's name, never a path or a program.
TEST_P(TemplateNomeTest, AStoredNameOpensOnlyInsideOurFolder) {
    const CasoNome c = GetParam();
    // Writes the name straight into the row, skipping the load button and its extension check. The
    // bytes are ones the viewer must write out unchanged.
    Guarda(QString::fromUtf8(c.guardado), QByteArray("BM etiqueta"));
    ui::ScriptedModals script;
    Edita(script, [&](TF_Material_Detalhe_Produto_Template& t) {
        // Viewing writes the stored bytes to a file in ui::PastaArquivos() and hands that path to
        // the scripted document opener.
        t.B_Visualiza_Arquivo->click();
        t.Close();
    });
    // No message is expected: every stored name here is viewable, however odd.
    EXPECT_EQ(script.Messages(), QStringList());
    // The folder plus the case's aberto, with "%1" replaced by chave. With chave 7, the ".." case
    // opens "<folder>/7.jpg".
    const QString esperado =
        QDir(ui::PastaArquivos()).filePath(QString::fromUtf8(c.aberto).arg(chave));
    EXPECT_EQ(script.Documents(), QStringList{esperado});
    // The file really exists at that path with the stored bytes, so it is more than a path handed
    // to the opener.
    EXPECT_EQ(Conteudo(esperado), QByteArray("BM etiqueta"));
}

// Only the last component is kept, after "/" or "\\": "../../../.config/autostart/x.bmp" opens
// "x.bmp", and the Windows path opens "rotulo.JPEG". A name without a picture extension gets
// ".jpg" added, so "abre.desktop" becomes "abre.desktop.jpg". For ".." nothing is left of the
// name, so the row's key is used instead.
INSTANTIATE_TEST_SUITE_P(
    Nomes, TemplateNomeTest,
    ::testing::Values(CasoNome{"etiqueta.bmp", "etiqueta.bmp"},
                      CasoNome{"../../../.config/autostart/x.bmp", "x.bmp"},
                      CasoNome{"/etc/cron.daily/limpa.jpg", "limpa.jpg"},
                      CasoNome{"C:\\WINDOWS\\TEMP\\KORVA\\rotulo.JPEG", "rotulo.JPEG"},
                      CasoNome{"abre.desktop", "abre.desktop.jpg"}, CasoNome{"..", "%1.jpg"},
                      CasoNome{".\x1b[2J.sh", "[2J.sh.jpg"}));

// A name without a stored file is reported, and nothing is opened; taking the file away
// clears its name only (the stored binary stays until another file replaces it).
TEST_F(TemplateExportacaoTest, AMissingFileIsReportedAndDeletingClearsOnlyTheName) {
    // A name with empty bytes: viewing finds no file behind the name.
    Guarda(QStringLiteral("etiqueta.jpg"), QByteArray());
    ui::ScriptedModals script;
    Edita(script, [&](TF_Material_Detalhe_Produto_Template& t) {
        // Shows the not-found message and opens nothing, but the name stays on the label.
        t.B_Visualiza_Arquivo->click();
        EXPECT_EQ(t.LB_Arquivo->text(), QStringLiteral("etiqueta.jpg"));
        // Deleting clears only the name shown and turns both file buttons off.
        t.B_Exclui_Arquivo->click();
        EXPECT_EQ(t.LB_Arquivo->text(), QStringLiteral("<nenhum>"));
        EXPECT_FALSE(t.B_Visualiza_Arquivo->isEnabled());
        EXPECT_FALSE(t.B_Exclui_Arquivo->isEnabled());
        // Saving commits the cleared name. The binary column is not checked, because deleting
        // leaves it in place.
        t.B_Grava->click();
    });
    EXPECT_EQ(script.Messages(), QStringList{QStringLiteral("O arquivo não foi encontrado!")});
    EXPECT_EQ(script.Documents(), QStringList());
    // The name column reads back as null, not as an empty string.
    EXPECT_TRUE(Guardado("NOME_ARQUIVO_ETIQUETA").isNull());
    // Reopening the lists shows how the list column ARQUIVO renders a row with no name: as
    // "<nenhum>".
    form->AbreListas();
    EXPECT_EQ(form->qryTemplate->FieldByName(QStringLiteral("ARQUIVO"))->AsString(),
              QStringLiteral("<nenhum>"));
}

// One code typed into one editor: the editor's object name, the text typed, the expected warning,
// and the image view button's state afterwards.
struct CasoCodigo {
    const char* editor;
    const char* digitado;
    const char* mensagem;  // empty: accepted
    bool imagem;           // the image's view button after leaving
};

// Prints the editor and the typed text, so cases on the same editor get distinct names.
void PrintTo(const CasoCodigo& c, std::ostream* os) {
    *os << c.editor << ' ';
    korva::test::PrintTexto(os, c.digitado);
}

class TemplateCodigoTest : public TemplateExportacaoTest,
                           public ::testing::WithParamInterface<CasoCodigo> {};

// A code not registered is refused with its warning and its description cleared; the image's
// view button follows whether the image exists.
TEST_P(TemplateCodigoTest, ACodeNotRegisteredIsRefusedWithItsOwnWarning) {
    const CasoCodigo c = GetParam();
    ui::ScriptedModals script;
    Edita(script, [&](TF_Material_Detalhe_Produto_Template& t) {
        // The fixture row starts with an image, so the view button is on before anything is typed.
        EXPECT_TRUE(t.B_Visualiza_Imagem->isEnabled());
        Digita(t, c.editor, QString::fromUtf8(c.digitado));
        // The description label is named after the editor plus "_Descricao", for example
        // "E_LAYOUT_INTERNA_Descricao".
        const QString descricao =
            Find<QLabel>(t, (std::string(c.editor) + "_Descricao").c_str())->text();
        // The description is empty when the code is refused or nothing was typed. An accepted code
        // fills it.
        EXPECT_EQ(descricao.isEmpty(), *c.mensagem != '\0' || !*c.digitado);
        // A refused code keeps the focus in its own editor.
        if (*c.mensagem) {
            EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(t, c.editor));
        }
        // Only the image editor changes this button: it goes off for an unknown or empty image
        // code and stays on for a registered one. The other editors leave it on.
        EXPECT_EQ(t.B_Visualiza_Imagem->isEnabled(), c.imagem);
        // The edit is cancelled before closing, so the only message recorded is the code's own
        // warning.
        t.Cancela();
        t.Close();
    });
    EXPECT_EQ(script.Messages(),
              *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
    // Every message shown must carry the warning icon; other kinds of modal are not checked.
    for (const ui::ShownModal& m : script.Shown())
        if (m.kind == ui::ShownModal::Kind::Message) EXPECT_EQ(m.icon, ui::Icon::Warning);
}

// Each unknown code ("999999", "999") gets its editor's own text. "1" for the front label and "2"
// for the image are accepted. An empty image code is accepted without a warning, but it turns the
// view button off.
INSTANTIATE_TEST_SUITE_P(
    Codigos, TemplateCodigoTest,
    ::testing::Values(CasoCodigo{"E_CODIGO_FICHA_TECNICA", "999999",
                                 "Ficha Técnica inválida ou não cadastrada.", true},
                      CasoCodigo{"E_LAYOUT_INTERNA", "999",
                                 "Etiqueta Interna inválida ou não cadastrada.", true},
                      CasoCodigo{"E_LAYOUT_TESTEIRA", "999",
                                 "Etiqueta Testeira inválida ou não cadastrada.", true},
                      CasoCodigo{"E_LAYOUT_TESTEIRA", "1", "", true},
                      CasoCodigo{"E_ID_IMAGEM_ETIQUETA", "999",
                                 "Arquivo de Imagem inválido ou não cadastrado.", false},
                      CasoCodigo{"E_ID_IMAGEM_ETIQUETA", "", "", false},
                      CasoCodigo{"E_ID_IMAGEM_ETIQUETA", "2", "", true}));

// The image is viewed under its own file name, as the label is.
TEST_F(TemplateExportacaoTest, TheImageIsViewedUnderItsOwnName) {
    // Reads an image key with the same condition SetUp uses for chave.
    const QVariant imagem =
        Linha(QStringLiteral("ID_IMAGEM_ETIQUETA"),
              QStringLiteral("KORVA_VEN.PRODUTO_TEMPLATE_EXPORTACAO"), QStringLiteral("1 = 1"));
    // Puts known bytes in that image's JPG column, so the viewed file can be compared with them.
    db::Query q;
    PreparaConsulta(q, QStringLiteral("UPDATE KORVA_VEN.IMAGEM_ETIQUETA SET ARQUIVO_IMAGEM_JPG = "
                                      ":ARQUIVO WHERE ID_IMAGEM_ETIQUETA = :ID"));
    q.ParamByName(QStringLiteral("ARQUIVO")).SetAsBytes(QByteArray("JFIF selo"));
    q.ParamByName(QStringLiteral("ID")).SetValue(imagem);
    q.ExecSQL();
    ui::ScriptedModals script;
    Edita(script, [&](TF_Material_Detalhe_Produto_Template& t) {
        t.B_Visualiza_Imagem->click();
        t.Close();
    });
    // The file is named after the image's own file name, "selo_sif.jpg", not built from its key.
    const QString esperado = QDir(ui::PastaArquivos()).filePath(QStringLiteral("selo_sif.jpg"));
    EXPECT_EQ(script.Documents(), QStringList{esperado});
    EXPECT_EQ(Conteudo(esperado), QByteArray("JFIF selo"));
}
