// What the product record is made of: its pages and sub-pages in order, its commands, and
// each bound control with its caption, its field and the values it stores.

#include <QAction>
#include <QApplication>
#include <QtTest/QTest>

#include "ProdutoFixture.h"
#include "ui/PageControl.h"
#include "ui/ToolStrip.h"

namespace {

QStringList paginas(const TPageControl* pages) {
    QStringList captions;
    for (int i = 0; i < pages->PageCount(); ++i) captions << pages->Pages(i)->Caption();
    return captions;
}

}  // namespace

TEST_F(ProdutoTest, PagesAndSubPagesComeInOrder) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Detalhes Produto"));
    EXPECT_EQ(paginas(form->PageControl1),
              (QStringList{"Geral", "Composição", "Similares", "Idiomas",
                           "Informações Complementares", "Certificado e Guia de Trânsito",
                           "Tabela Nutricional ", "GTIN", "Receituário", "INDEA",
                           "Similares Pallet", "Template Exportação"}));
    EXPECT_EQ(paginas(form->PageControl_Geral), (QStringList{"Expedição", "Fiscal", "ePDV"}));
    EXPECT_EQ(paginas(form->PageControl_Informacoes),
              (QStringList{"Faturamento", "Produção", "Rendimento", "Recepção"}));
}

// Another main page brings the complements back to their first sub-page.
TEST_F(ProdutoTest, ChangingThePageMakesFaturamentoTheActiveSubPage) {
    form->PageControl1->SetActivePage(form->ts_Informacoes_Complementares);
    form->PageControl_Informacoes->SetActivePage(form->ts_Rendimento);
    form->PageControl1->SetActivePage(form->ts_GTIN);
    EXPECT_EQ(form->PageControl_Informacoes->ActivePage(), form->ts_Faturamento);
}

// Products are added from the material record only.
TEST_F(ProdutoTest, NewIsOffEvenWhenTheRecordIsOpened) {
    Vai(QStringLiteral("1001"));
    Altera([](TF_Material_Detalhe_Produto& f) {
        EXPECT_FALSE(f.Novo1->isEnabled());
        EXPECT_FALSE(Find(f, "B_Novo")->isEnabled());
        EXPECT_TRUE(Find(f, "B_Grava")->isEnabled());
        QTest::keyClick(&f, Qt::Key_Insert);
        f.B_Sair->click();
    });
    EXPECT_EQ(material->produtos->RecordCount(), 2);
}
