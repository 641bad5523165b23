// The technical sheet's document: "+" attaches a file to the sheet at once, "-" takes it
// away, the name opens a copy of it. Files are chosen and opened through the modal seam:
// chosen as scripted, recorded, never launched.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest/QTest>

#include "ProdutoFixture.h"
#include "ui/Arquivos.h"
#include "ui/DBEdit.h"
#include "ui/Edicao.h"

namespace {

class ProdutoDocumentoTest : public ProdutoTest {
protected:
    void SetUp() override {
        ProdutoTest::SetUp();
        // The product takes the sheet without a document; the other sheet's document is a
        // file of ours.
        Exec(
            QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET ID_FICHA_TECNICA = 2 WHERE "
                           "CODIGO_PRODUTO = '1001'"));
        material->Abre(picanha);
        Vai(QStringLiteral("1001"));
        arquivo = QDir(pasta.path()).filePath(QStringLiteral("ficha técnica 'A' 1.pdf"));
        Escreve(arquivo, "%PDF ficha");
    }
    static void Escreve(const QString& caminho, const QByteArray& conteudo) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    QString Documento(int ficha) {
        return Exec(QStringLiteral("SELECT CAMINHO_DOCUMENTO FROM KORVA_PCP.FICHA_TECNICA WHERE "
                                   "CODIGO_FICHA_TECNICA = %1")
                        .arg(ficha))
            .toString();
    }
    QString Campo(TF_Material_Detalhe_Produto& f) {
        return f.MainTable->FieldByName(QStringLiteral("CAMINHO_DOCUMENTO"))->AsString();
    }

    QTemporaryDir pasta;
    QString arquivo;
};

}  // namespace

// Stored in the sheet at once, whatever becomes of the product; a name with blanks, quotes
// and accents as it is.
TEST_F(ProdutoDocumentoTest, PlusAttachesTheFileToTheSheetAtOnce) {
    ui::ScriptedModals script;
    script.CancelFile().File(arquivo);
    Altera(script, [&](TF_Material_Detalhe_Produto& f) {
        EXPECT_EQ(f.LB_Documento->text(), QStringLiteral("Nenhum"));
        f.B_Anexa_Documento->click();  // given up: nothing changes
        EXPECT_EQ(Documento(1002), QString());
        f.B_Anexa_Documento->click();
        EXPECT_EQ(f.LB_Documento->text(), QStringLiteral("ficha técnica 'A' 1.pdf"));
        EXPECT_EQ(Campo(f), arquivo);
        Desiste(f);
    });
    EXPECT_EQ(script.Messages(), QStringList());
    EXPECT_EQ(Documento(1002), arquivo);
}

TEST_F(ProdutoDocumentoTest, MinusTakesTheDocumentAwayAtOnce) {
    Exec(
        QStringLiteral("UPDATE KORVA_PCP.FICHA_TECNICA SET CAMINHO_DOCUMENTO = 'x.pdf' WHERE "
                       "CODIGO_FICHA_TECNICA = 1002"));
    material->Abre(picanha);
    Vai(QStringLiteral("1001"));
    Altera([&](TF_Material_Detalhe_Produto& f) {
        EXPECT_EQ(f.LB_Documento->text(), QStringLiteral("x.pdf"));
        f.B_Remove_Documento->click();
        EXPECT_EQ(f.LB_Documento->text(), QStringLiteral("Nenhum"));
        EXPECT_EQ(Campo(f), QString());
        Desiste(f);
    });
    EXPECT_EQ(Documento(1002), QString());
}

// What stops "+", "-" and the name: no sheet, a file that is not there, a sheet that does
// not exist (no row took the path: not attached).
TEST_F(ProdutoDocumentoTest, NoSheetAMissingFileAndAnUnknownSheetAreRefused) {
    const QString semFicha =
        QStringLiteral("É necessário existir uma ficha técnica relacionada ao produto!");
    ui::ScriptedModals script;
    script.File(QDir(pasta.path()).filePath(QStringLiteral("sumiu.pdf"))).File(arquivo);
    Altera(script, [&](TF_Material_Detalhe_Produto& f) {
        f.B_Anexa_Documento->click();
        EXPECT_EQ(Documento(1002), QString());

        auto* ficha = static_cast<TDBEdit*>(f.L_Ficha_Tecnica->Editor());
        FocaControle(ficha);
        ficha->selectAll();
        Keys(ficha, QStringLiteral("9999"));
        Press(Qt::Key_Tab);
        f.B_Anexa_Documento->click();
        EXPECT_EQ(f.LB_Documento->text(), QStringLiteral("Nenhum"));
        EXPECT_EQ(Campo(f), QString());

        FocaControle(ficha);
        ficha->selectAll();
        Keys(ficha, QStringLiteral("\b"));
        Press(Qt::Key_Tab);
        for (QWidget* w : {static_cast<QWidget*>(f.B_Anexa_Documento),
                           static_cast<QWidget*>(f.B_Remove_Documento)}) {
            static_cast<QToolButton*>(w)->click();
            EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(ficha));
        }
        QTest::mouseClick(f.LB_Documento, Qt::LeftButton);
        Desiste(f);
    });
    EXPECT_EQ(
        script.Messages(),
        (QStringList{"O arquivo não foi encontrado!",
                     "Erro ao Anexar o Arquivo. Por favor verifique.Ficha técnica inexistente !",
                     semFicha, semFicha, semFicha}));
    for (const ui::ShownModal& m : script.Shown()) {
        if (m.kind == ui::ShownModal::Kind::Message) {
            EXPECT_EQ(m.icon, ui::Icon::Error);
        }
    }
    EXPECT_EQ(script.Unused(), 0);
}

// The name opens a copy under the document's own name, in a folder of the form's own,
// whatever folders the stored path names; a name that reads "Nenhum" attaches instead.
TEST_F(ProdutoDocumentoTest, TheNameOpensACopyFromAFolderOfOurOwn) {
    QDir(pasta.path()).mkdir(QStringLiteral("sub"));
    const QString guardado = pasta.path() + QStringLiteral("/sub/../ficha técnica 'A' 1.pdf");
    ui::ScriptedModals script;
    script.File(guardado);
    Altera(script, [&](TF_Material_Detalhe_Produto& f) {
        QTest::mouseClick(f.LB_Documento, Qt::LeftButton);  // "Nenhum": attaches
        EXPECT_EQ(Documento(1002), guardado);
        QTest::mouseClick(f.LB_Documento, Qt::LeftButton);
        Desiste(f);
    });
    ASSERT_EQ(script.Documents().size(), 1);
    const QFileInfo copia(script.Documents().first());
    EXPECT_EQ(copia.fileName(), QStringLiteral("ficha técnica 'A' 1.pdf"));
    EXPECT_NE(copia.absolutePath(), QFileInfo(arquivo).absolutePath());
    EXPECT_EQ(copia.absolutePath(), ui::PastaArquivos());
    QFile lido(copia.filePath());
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), QByteArray("%PDF ficha"));
}

TEST_F(ProdutoDocumentoTest, AStoredDocumentNoLongerThereIsAnErrorNotAnEmptyFile) {
    Exec(QStringLiteral("UPDATE KORVA_PCP.FICHA_TECNICA SET CAMINHO_DOCUMENTO = '%1' WHERE "
                        "CODIGO_FICHA_TECNICA = 1002")
             .arg(QDir(pasta.path()).filePath(QStringLiteral("apagado.pdf"))));
    material->Abre(picanha);
    Vai(QStringLiteral("1001"));
    ui::ScriptedModals script;
    Altera(script, [&](TF_Material_Detalhe_Produto& f) {
        EXPECT_EQ(f.LB_Documento->text(), QStringLiteral("apagado.pdf"));
        QTest::mouseClick(f.LB_Documento, Qt::LeftButton);
        Desiste(f);
    });
    EXPECT_EQ(script.Messages(), QStringList{QStringLiteral("O arquivo não foi encontrado!")});
    EXPECT_EQ(script.Documents(), QStringList());
}
