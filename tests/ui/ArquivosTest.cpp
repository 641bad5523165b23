// Files chosen by the user and files opened for the user: choices refused by extension or
// because the file is not there, stored names kept inside our folder, the written file
// readable by the user alone and opened through the modal seam (recorded, never launched).

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ui/Arquivos.h"
#include "Casos.h"
#include "ui/Modal.h"

namespace {

const QStringList kImagens{QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".jpeg")};

QByteArray conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nenhum>");
}

void escreve(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

}  // namespace

struct CasoNome {
    const char* nome;
    const char* reserva;
    bool imagem;  // a label or picture: it must open as one
    const char* esperado;
};

void PrintTo(const CasoNome& c, std::ostream* os) { korva::test::PrintTexto(os, c.nome); }

class ArquivosNomeTest : public ::testing::TestWithParam<CasoNome> {};

// A stored name is never a path: only what follows its last separator, cleaned, stays.
TEST_P(ArquivosNomeTest, AStoredNameBecomesANameInsideOurFolder) {
    const CasoNome c = GetParam();
    EXPECT_EQ(ui::NomeArquivo(QString::fromUtf8(c.nome), QString::fromUtf8(c.reserva),
                              c.imagem ? kImagens : QStringList(),
                              c.imagem ? QStringLiteral(".jpg") : QString()),
              QString::fromUtf8(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Nomes, ArquivosNomeTest,
    ::testing::Values(CasoNome{"etiqueta caixa 'A'.bmp", "7", true, "etiqueta caixa 'A'.bmp"},
                      CasoNome{"../../.bashrc", "7", false, "bashrc"},
                      CasoNome{"/etc/passwd", "7", false, "passwd"},
                      CasoNome{"C:\\WINDOWS\\TEMP\\KORVA\\rótulo.JPG", "7", true, "rótulo.JPG"},
                      CasoNome{"..\\..\\x.Jpeg", "7", true, "x.Jpeg"},
                      CasoNome{"lanca\x01\n\tr.sh", "7", true, "lancar.sh.jpg"},
                      CasoNome{"abre.desktop", "7", true, "abre.desktop.jpg"},
                      CasoNome{"", "15", true, "15.jpg"}, CasoNome{"pasta/", "15", false, "15"},
                      CasoNome{"..", "", false, ""},
                      CasoNome{"ficha técnica.pdf", "", false, "ficha técnica.pdf"}));

class ArquivosTest : public ::testing::Test {
protected:
    QTemporaryDir origem;
    ui::ScriptedModals script;
    void TearDown() override { ui::EsvaziaPastaArquivos(); }
};

// Our folder is this process's own inside the runtime folder's "korva", both entered by the
// user alone; the file is written under its own name, for the user alone, and opened from
// there.
TEST_F(ArquivosTest, AStoredFileIsWrittenInOurFolderAndOpened) {
    const QString korva =
        QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("korva"));
    const QString pasta = ui::PastaArquivos();
    EXPECT_EQ(QFileInfo(pasta).absolutePath(), korva);
    EXPECT_EQ(QFileInfo(korva).permissions() & 0x0777, QFileDevice::Permissions(0x0700));
    EXPECT_EQ(QFileInfo(pasta).permissions() & 0x0777, QFileDevice::Permissions(0x0700));

    ASSERT_TRUE(ui::AbreArquivo(QStringLiteral("../../etiqueta.bmp"), QByteArray("BM\0\1", 4)));
    const QString escrito = QDir(pasta).filePath(QStringLiteral("etiqueta.bmp"));
    EXPECT_EQ(script.Documents(), QStringList{escrito});
    EXPECT_EQ(conteudo(escrito), QByteArray("BM\0\1", 4));
    EXPECT_EQ(QFileInfo(escrito).permissions() & 0x0777, QFileDevice::Permissions(0x0600));
    EXPECT_FALSE(QFileInfo::exists(QDir(pasta).filePath(QStringLiteral("../../etiqueta.bmp"))));

    // Viewed again: the new contents replace the old.
    ASSERT_TRUE(ui::AbreArquivo(QStringLiteral("etiqueta.bmp"), QByteArray("BM2")));
    EXPECT_EQ(conteudo(escrito), QByteArray("BM2"));
    EXPECT_EQ(script.Messages(), QStringList());

    ui::EsvaziaPastaArquivos();
    EXPECT_FALSE(QFileInfo::exists(escrito));
    EXPECT_FALSE(QFileInfo::exists(pasta));
}

// Two copies of the module on one machine: the one that leaves removes its own folder, and
// the file the other still shows stays.
TEST_F(ArquivosTest, ACopyLeavingKeepsTheFilesOfAnotherCopy) {
    const QString korva =
        QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("korva"));
    const QString pasta = ui::PastaArquivos();
    ASSERT_EQ(QFileInfo(pasta).absolutePath(), korva);
    QTemporaryDir outra(QDir(korva).filePath(QStringLiteral("outra-XXXXXX")));
    ASSERT_TRUE(outra.isValid());
    const QString deOutra = QDir(outra.path()).filePath(QStringLiteral("etiqueta.bmp"));
    escreve(deOutra, "BM-outra");
    ASSERT_TRUE(ui::AbreArquivo(QStringLiteral("etiqueta.bmp"), QByteArray("BM-nossa")));
    EXPECT_EQ(script.Documents(), QStringList{QDir(pasta).filePath(QStringLiteral("etiqueta.bmp"))});
    ui::EsvaziaPastaArquivos();
    EXPECT_FALSE(QFileInfo::exists(pasta));
    EXPECT_EQ(conteudo(deOutra), QByteArray("BM-outra"));
    // Opening again afterwards makes a new folder of our own.
    const QString nova = ui::PastaArquivos();
    EXPECT_EQ(QFileInfo(nova).absolutePath(), korva);
    EXPECT_NE(nova, outra.path());
}

// A runtime folder whose "korva" is a link to somewhere else is not used.
TEST_F(ArquivosTest, ALinkInPlaceOfOurFolderIsNotFollowed) {
    const QString korva =
        QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(QStringLiteral("korva"));
    QDir(korva).removeRecursively();
    ASSERT_TRUE(QFile::link(origem.path(), korva));
    const QString pasta = ui::PastaArquivos();
    EXPECT_NE(pasta, korva);
    EXPECT_NE(QFileInfo(pasta).absolutePath(), korva);
    ASSERT_TRUE(ui::AbreArquivo(QStringLiteral("x.jpg"), QByteArray("JPG")));
    EXPECT_FALSE(QFileInfo::exists(QDir(origem.path()).filePath(QStringLiteral("x.jpg"))));
    EXPECT_EQ(script.Documents(), QStringList{QDir(pasta).filePath(QStringLiteral("x.jpg"))});
    QFile::remove(korva);
}

// A desktop that cannot open the file says so; the user is told, with the file's path.
TEST_F(ArquivosTest, AFileTheDesktopCannotOpenIsReported) {
    script.RefuseDocument();
    EXPECT_FALSE(ui::AbreArquivo(QStringLiteral("x.jpg"), QByteArray("JPG")));
    const QString escrito = QDir(ui::PastaArquivos()).filePath(QStringLiteral("x.jpg"));
    EXPECT_EQ(script.Messages(),
              QStringList{QStringLiteral("Não foi possível abrir o arquivo %1.").arg(escrito)});
    EXPECT_EQ(script.Shown().last().icon, ui::Icon::Error);
}

// A copy of a file is opened under its own name; one no longer there is reported, and no
// empty file is opened in its place.
TEST_F(ArquivosTest, ACopyOpensUnderItsOwnNameAndAMissingFileIsReported) {
    const QString arquivo = QDir(origem.path()).filePath(QStringLiteral("ficha 'A'.pdf"));
    escreve(arquivo, "%PDF");
    ASSERT_TRUE(ui::AbreCopia(arquivo));
    const QString copia = QDir(ui::PastaArquivos()).filePath(QStringLiteral("ficha 'A'.pdf"));
    EXPECT_EQ(script.Documents(), QStringList{copia});
    EXPECT_EQ(conteudo(copia), QByteArray("%PDF"));

    EXPECT_FALSE(ui::AbreCopia(QDir(origem.path()).filePath(QStringLiteral("sumiu.pdf"))));
    EXPECT_FALSE(ui::AbreCopia(origem.path() + QStringLiteral("/..")));
    EXPECT_EQ(script.Messages(), (QStringList{QStringLiteral("O arquivo não foi encontrado!"),
                                              QStringLiteral("O arquivo não foi encontrado!")}));
    EXPECT_EQ(script.Documents().size(), 1);
}

struct CasoEscolha {
    const char* arquivo;  // in the test's folder; empty: the dialog is cancelled
    bool existe;
    const char* mensagem;  // empty: chosen
};

void PrintTo(const CasoEscolha& c, std::ostream* os) {
    korva::test::PrintTexto(os, c.arquivo);
    *os << (c.existe ? " existe" : " falta");
}

class ArquivosEscolhaTest : public ArquivosTest,
                            public ::testing::WithParamInterface<CasoEscolha> {};

// Only the extensions given, exactly as written, and only a file that is there.
TEST_P(ArquivosEscolhaTest, AChoiceIsRefusedByItsExtensionOrWhenTheFileIsMissing) {
    const CasoEscolha c = GetParam();
    const QString arquivo = QDir(origem.path()).filePath(QString::fromUtf8(c.arquivo));
    if (c.existe) escreve(arquivo, "img");
    if (*c.arquivo) {
        script.File(arquivo);
    } else {
        script.CancelFile();
    }
    const QString escolhido =
        ui::EscolheArquivo(QStringLiteral("Etiqueta"), QStringLiteral("Imagens (*.bmp *.jpg)"),
                           {QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".BMP"),
                            QStringLiteral(".JPG")},
                           QStringLiteral(" Tipo de Arquivo inválido! "));
    const QString mensagem = QString::fromUtf8(c.mensagem);
    EXPECT_EQ(escolhido, mensagem.isEmpty() && *c.arquivo ? arquivo : QString());
    EXPECT_EQ(script.Messages(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
}

INSTANTIATE_TEST_SUITE_P(
    Escolhas, ArquivosEscolhaTest,
    ::testing::Values(CasoEscolha{"etiqueta.bmp", true, ""}, CasoEscolha{"ETIQUETA.JPG", true, ""},
                      CasoEscolha{"etiqueta.Jpg", true, " Tipo de Arquivo inválido! "},
                      CasoEscolha{"etiqueta.jpeg", true, " Tipo de Arquivo inválido! "},
                      CasoEscolha{"etiqueta.png", true, " Tipo de Arquivo inválido! "},
                      CasoEscolha{"sumiu.jpg", false, "O arquivo não foi encontrado!"},
                      CasoEscolha{"", false, ""}));
