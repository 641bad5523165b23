// Listings built from the example registry's grid, checked on the laid-out pages.

#include <QBuffer>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>

#include "framework/Listagem.h"
#include "Exemplo.h"
#include "FormsFixture.h"
#include "ui/GridViews.h"
#include "report/ReportBand.h"
#include "report/ReportItems.h"
#include "report/ReportPreview.h"
#include "report/ReportViewer.h"
#include "session/Sessao.h"

using report::BandType;
using report::LaidOutPage;
using report::mmFromPixels;

namespace {

// The preview is answered by the test for as long as the object lives.
class ScriptedPreview {
public:
    // Installs the runner that answers every preview shown while this object exists.
    explicit ScriptedPreview(report::PreviewRunner runner) {
        report::setPreviewRunner(std::move(runner));
    }
    // Clears the runner with an empty one, so a lambda that captured the test's locals is never
    // called after they are gone.
    ~ScriptedPreview() { report::setPreviewRunner({}); }
};

// Names of the page's items in one band, in the order the page holds them; the tests use it to
// read which column titles were printed.
QStringList names(const LaidOutPage& page, BandType band) {
    QStringList list;
    for (const report::PlacedItem& i : page.items)
        if (i.band == band) list << i.name;
    return list;
}

// Texts of every item with this name, page after page, so a column's values over a multi-page
// listing come out in row order.
QStringList textsOf(const std::vector<LaidOutPage>& pages, const QString& name) {
    QStringList texts;
    for (const LaidOutPage& page : pages)
        for (const report::PlacedItem* i : page.findAll(name)) texts << i->text;
    return texts;
}

// Solid image in RGB32, the format the logo tests convert a laid-out picture to before comparing.
QImage picture(Qt::GlobalColor color, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class ListagemTest : public FormsTest {
protected:
    // Each listing test starts with one company row; SetLogo later writes its logo.
    ListagemTest() {
        Exec(
            QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
                           "VALUES (1, 'Empresa de Teste')"));
    }

    // Row i gets CODIGO i, DESCRICAO "Item i", ATIVO 1 and VALOR i.5; Rows(2), for example, gives
    // the values 1.5 and 2.5.
    void Rows(int count) {
        for (int i = 1; i <= count; ++i)
            Exec(QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO, ATIVO, VALOR) "
                                "VALUES (%1, 'Item %1', 1, %1.5)")
                     .arg(i));
    }

    // Binds the grid to the example list's data source and opens the list's query only if it is
    // not open yet; columns are set only when some are given, so an empty list keeps the grid's
    // own.
    void Bind(TDBGrid& grid, const QList<TColumn>& columns = {}) {
        grid.SetDataSource(lista.DS_Exemplo);
        if (!lista.Q_Exemplo->Active()) lista.Q_Exemplo->Open();
        if (!columns.isEmpty()) grid.SetColumns(columns);
    }

    enum class Variant { Plain, Table, Banded };
    // The pages of the listing built from a grid of the variant's kind over the example list.
    std::vector<LaidOutPage> Listing(Variant variant, const QList<TColumn>& columns) {
        // The Banded case breaks out of the switch so that the return after it covers every path.
        switch (variant) {
            case Variant::Plain:
                return LayOut<TDBGrid, TF_Listagem>(columns);
            case Variant::Table:
                return LayOut<TcxGridDBTableView, TF_Listagem5>(columns);
            case Variant::Banded:
                break;
        }
        return LayOut<TcxGridDBBandedTableView, TF_Listagem5>(columns);
    }
    template <class Grid, class Listing>
    std::vector<LaidOutPage> LayOut(const QList<TColumn>& columns) {
        // The grid and the listing are locals of this call; only the laid-out pages are returned.
        Grid grid;
        Bind(grid, columns);
        Listing listing;
        listing.CriaRelatorio(&grid);
        return listing.LayOut();
    }

    // Encodes the image as PNG in memory and stores the bytes as the current company's LOGOTIPO
    // through bound parameters.
    void SetLogo(const QImage& image) {
        QByteArray png;
        QBuffer buffer(&png);
        image.save(&buffer, "PNG");
        db::Query q;
        q.SetDatabase(&database_);
        q.SetSQLText(
            QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = :C"));
        q.ParamByName(QStringLiteral("L")).SetAsBytes(png);
        q.ParamByName(QStringLiteral("C")).SetAsInteger(EmpresaAtual());
        q.ExecSQL();
    }

    // The example list whose query and data source back every grid the tests bind.
    TExemplo lista;
};

}  // namespace

TEST_F(ListagemTest, WideGridTurnsLandscapeOnceAndDropsOnlyWhatDoesNotFit) {
    Rows(2);
    TDBGrid grid;
    // Portrait bands hold 718 pixels, landscape ones 1046; columns sit 10 pixels apart.
    Bind(grid, {{QStringLiteral("CODIGO"), {}, 300},
                {QStringLiteral("DESCRICAO"), {}, 300},
                {QStringLiteral("ATIVO"), {}, 300},         // ends at 921: landscape
                {QStringLiteral("ORIGEM"), {}, 300},        // would end at 1231: left out
                {QStringLiteral("VALOR"), {}, 100},         // ends at 1031: fits after all
                {QStringLiteral("OBSERVACAO"), {}, 200}});  // would end at 1241: left out
    TF_Listagem listing;
    listing.CriaRelatorio(&grid);

    const std::vector<LaidOutPage> pages = listing.LayOut();
    ASSERT_EQ(pages.size(), 1u);
    const LaidOutPage& page = pages[0];
    // A 297 by 210 mm page is the landscape one.
    EXPECT_EQ(page.size, QSizeF(297, 210));
    EXPECT_EQ(names(page, BandType::ColumnHeader),
              QStringList({"L_CODIGO", "L_DESCRICAO", "L_ATIVO", "L_VALOR"}));
    EXPECT_EQ(textsOf(pages, QStringLiteral("T_VALOR")), QStringList({"1.5", "2.5"}));
    const double margin = 10;
    // VALOR starts at 931 pixels: ATIVO ends at 921 and the 10-pixel gap follows, ORIGEM having
    // been left out.
    EXPECT_NEAR(page.find(QStringLiteral("T_VALOR"))->rect.left(), margin + mmFromPixels(931),
                1e-6);
    EXPECT_NEAR(page.find(QStringLiteral("L_VALOR"))->rect.width(), mmFromPixels(100), 1e-6);

    // The footer's emission and page items moved once, by the landscape page's extra width.
    const double shift = mmFromPixels(328);
    // Each footer item must sit at the margin plus its portrait position plus that single shift.
    for (auto [name, left] :
         {std::pair{"QRLabel5", 115.09}, {"QRSysData1", 131.23}, {"QRLabel6", 165.10}})
        EXPECT_NEAR(page.find(QLatin1String(name))->rect.left(), margin + left + shift, 1e-6)
            << name;
    // The page number is right-justified in its own width, no longer at the band's edge.
    EXPECT_NEAR(page.find(QStringLiteral("QRSysData2"))->rect.right(),
                margin + 178.86 + 11.11 + shift, 1e-6);
    // QRLabel4 is not shifted: it keeps its portrait position.
    EXPECT_NEAR(page.find(QStringLiteral("QRLabel4"))->rect.left(), margin + 0.53, 1e-6);
}

TEST_F(ListagemTest, ColumnsAndAlignmentsFollowEachVariantsRules) {
    Rows(1);
    const QList<TColumn> columns{
        {QStringLiteral("CODIGO"), QStringLiteral("Código"), 60, {}, true, Qt::AlignHCenter},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 150, Qt::AlignHCenter},
        {QStringLiteral("ATIVO"), QStringLiteral("Ativo"), 40, {}, false},
        {QStringLiteral("DATA_CADASTRO"), QStringLiteral("Cadastro"), 80, Qt::AlignLeft}};
    struct Printed {
        const char* field;
        bool printed;
        Qt::Alignment title;
        Qt::Alignment text;
    };
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter;
    const struct {
        Variant variant;
        std::vector<Printed> expected;
    } cases[] = {
        // A plain grid: visible columns, with the grid's own alignments.
        {Variant::Plain,
         {{"CODIGO", true, C, R},
          {"DESCRICAO", true, C, C},
          {"ATIVO", false, {}, {}},
          {"DATA_CADASTRO", true, L, L}}},
        // A table view: every column; text, numbers and date-times right-justified.
        {Variant::Table,
         {{"CODIGO", true, R, R},
          {"DESCRICAO", true, R, R},
          {"ATIVO", true, R, R},
          {"DATA_CADASTRO", true, R, R}}},
        // A banded view: visible columns, the table view's alignments.
        {Variant::Banded,
         {{"CODIGO", true, R, R},
          {"DESCRICAO", true, R, R},
          {"ATIVO", false, {}, {}},
          {"DATA_CADASTRO", true, R, R}}},
    };
    // For each variant, a field's title (L_) and text (T_) items are either both printed or both
    // absent, and printed ones are checked for both alignments and a bold title.
    for (const auto& c : cases) {
        // The variant is traced as a number so a failure shows which case broke.
        SCOPED_TRACE(static_cast<int>(c.variant));
        const std::vector<LaidOutPage> pages = Listing(c.variant, columns);
        ASSERT_EQ(pages.size(), 1u);
        for (const Printed& p : c.expected) {
            const report::PlacedItem* title = pages[0].find(QStringLiteral("L_") + p.field);
            const report::PlacedItem* text = pages[0].find(QStringLiteral("T_") + p.field);
            ASSERT_EQ(title != nullptr, p.printed) << p.field;
            ASSERT_EQ(text != nullptr, p.printed) << p.field;
            if (!p.printed) continue;
            EXPECT_EQ(title->alignment, p.title) << p.field;
            EXPECT_EQ(text->alignment, p.text) << p.field;
            EXPECT_TRUE(title->font.bold()) << p.field;
        }
        // A hidden column of a table view keeps the width it was given.
        if (c.variant == Variant::Table) {
            EXPECT_NEAR(pages[0].find(QStringLiteral("T_ATIVO"))->rect.width(), mmFromPixels(40),
                        1e-6);
        }
    }
}

TEST_F(ListagemTest, TableViewPrintsAColumnHiddenOnScreenAtTheWidthItHad) {
    Rows(1);
    TcxGridDBTableView view;
    Bind(view);
    // The width is set through the model column of the ATIVO field before the column is hidden, so
    // the listing must use the width the column had on screen.
    view.setColumnWidth(
        view.QueryModel()->ColumnForField(lista.Q_Exemplo->FieldByName(QStringLiteral("ATIVO"))),
        77);
    view.SetColumnVisible(QStringLiteral("ATIVO"), false);
    TF_Listagem5 listing;
    listing.CriaRelatorio(&view);
    const std::vector<LaidOutPage> pages = listing.LayOut();
    ASSERT_EQ(pages.size(), 1u);
    const report::PlacedItem* ativo = pages[0].find(QStringLiteral("T_ATIVO"));
    ASSERT_NE(ativo, nullptr);
    EXPECT_NEAR(ativo->rect.width(), mmFromPixels(77), 1e-6);
    // ATIVO is 1 in every row Rows inserts.
    EXPECT_EQ(ativo->text, QStringLiteral("1"));
}

TEST_F(ListagemTest, ViewsPrintTheirDeclaredColumnsInTheirFormats) {
    Rows(2);
    TColumn valor{QStringLiteral("VALOR"), QStringLiteral("Valor"), 80};
    valor.DisplayFormat = QStringLiteral("\"R$ \",0.00");
    const QList<TColumn> columns{{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60},
                                 {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 150},
                                 valor,
                                 {QStringLiteral("ATIVO"), QStringLiteral("Ativo"), 40, {}, false}};
    // Opened once before the loop, so each Bind finds the query active and does not reopen it.
    lista.Q_Exemplo->Open();
    for (bool table : {true, false}) {
        SCOPED_TRACE(table);
        // The field's display format is set before each run: "000" for the table view, which then
        // prints 001 and 002, and empty for the plain grid, which prints 1 and 2.
        lista.Q_Exemplo->FieldByName(QStringLiteral("CODIGO"))
            ->SetDisplayFormat(table ? QStringLiteral("000") : QString());
        const std::vector<LaidOutPage> pages =
            Listing(table ? Variant::Table : Variant::Plain, columns);
        ASSERT_EQ(pages.size(), 1u);
        // A table view adds its hidden column, never a field it does not declare.
        const QStringList printed =
            table ? QStringList{"L_CODIGO", "L_DESCRICAO", "L_VALOR", "L_ATIVO"}
                  : QStringList{"L_CODIGO", "L_DESCRICAO", "L_VALOR"};
        EXPECT_EQ(names(pages[0], BandType::ColumnHeader), printed);
        // VALOR's own column format is expected in both runs, with a comma as the decimal
        // separator.
        EXPECT_EQ(textsOf(pages, QStringLiteral("T_VALOR")), QStringList({"R$ 1,50", "R$ 2,50"}));
        EXPECT_EQ(textsOf(pages, QStringLiteral("T_CODIGO")),
                  table ? QStringList({"001", "002"}) : QStringList({"1", "2"}));
    }
}

TEST_F(ListagemTest, TableViewLeftJustifiesOtherFieldTypes) {
    // A table outside the example registry, with a CLOB column, to see how the table view aligns a
    // field that is neither text, number nor date-time.
    Exec(QStringLiteral("CREATE TABLE KORVA_MAT.EXEMPLO_NOTA (CODIGO NUMBER(6), NOTA CLOB)"));
    Exec(QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO_NOTA VALUES (7, 'texto longo')"));
    db::Query q;
    q.SetDatabase(&database_);
    q.SetSQLText(QStringLiteral("SELECT CODIGO, NOTA FROM KORVA_MAT.EXEMPLO_NOTA"));
    db::DataSource source;
    source.SetDataSet(&q);
    q.Open();
    TcxGridDBTableView view;
    view.SetDataSource(&source);
    TF_Listagem5 listing;
    listing.CriaRelatorio(&view);
    const std::vector<LaidOutPage> pages = listing.LayOut();
    ASSERT_EQ(pages.size(), 1u);
    // The number stays right-justified while the CLOB's title and text are both left-justified.
    EXPECT_EQ(pages[0].find(QStringLiteral("T_CODIGO"))->alignment, Qt::AlignRight);
    EXPECT_EQ(pages[0].find(QStringLiteral("T_NOTA"))->alignment, Qt::AlignLeft);
    EXPECT_EQ(pages[0].find(QStringLiteral("L_NOTA"))->alignment, Qt::AlignLeft);
    EXPECT_EQ(pages[0].find(QStringLiteral("T_NOTA"))->text, QStringLiteral("texto longo"));
}

TEST_F(ListagemTest, GridWithoutDataGivesTitleLogoAndFooterOnly) {
    // Three entry points, each with a local grid that has no data source, so there are no columns
    // and no rows to print.
    const std::function<void(const QString&)> prints[] = {
        [](const QString& caption) {
            TDBGrid grid;
            MostraListagem(&grid, caption);
        },
        [](const QString& caption) {
            TcxGridDBTableView view;
            MostraListagem5(&view, caption);
        },
        [](const QString& caption) {
            TcxGridDBBandedTableView view;
            MostraListagem5(&view, caption);
        },
    };
    for (const auto& print : prints) {
        int shown = 0;
        // Checked while the preview is open: a listing form exists, and its single page holds only
        // the title built from the caption, the logo and the footer.
        ScriptedPreview script([&](report::PreviewDialog& dialog) {
            ++shown;
            EXPECT_TRUE(F_Listagem || F_Listagem5);
            report::ReportViewer* viewer = dialog.viewer();
            ASSERT_EQ(viewer->pageCount(), 1);
            const LaidOutPage& page = *viewer->currentPage();
            EXPECT_EQ(page.find(QStringLiteral("QRLabel1"))->text,
                      QStringLiteral("Listagem Exemplos"));
            EXPECT_NE(page.find(QStringLiteral("QRImage1")), nullptr);
            EXPECT_EQ(page.find(QStringLiteral("QRLabel6"))->text, QStringLiteral("Página:"));
            EXPECT_EQ(page.find(QStringLiteral("QRSysData2"))->text, QStringLiteral("1"));
            EXPECT_TRUE(names(page, BandType::ColumnHeader).isEmpty());
            EXPECT_TRUE(names(page, BandType::Detail).isEmpty());
        });
        print(QStringLiteral("Exemplos"));
        // After each print returns, the preview has run exactly once, both form pointers are null
        // and no listing form is left among the application's children.
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(F_Listagem, nullptr);
        EXPECT_EQ(F_Listagem5, nullptr);
        EXPECT_TRUE(qApp->findChildren<TF_Listagem*>().isEmpty());
        EXPECT_TRUE(qApp->findChildren<TF_Listagem5*>().isEmpty());
    }
}

TEST_F(ListagemTest, LogoIsLoadedOncePerReportObject) {
    Rows(1);
    TDBGrid grid;
    Bind(grid);
    const QImage red = picture(Qt::red, QSize(8, 4));
    const QImage blue = picture(Qt::blue, QSize(6, 6));
    // Lays out the report and returns the picture placed for QRImage1 on the first page.
    const auto logo = [](report::Report& r) {
        return r.LayOut().at(0).find(QStringLiteral("QRImage1"))->picture;
    };

    TF_Listagem plain;
    plain.CriaRelatorio(&grid);
    TF_Relatorio_Default5 designed;
    // Before any layout, the image still holds the default logo.
    EXPECT_EQ(plain.QRImage1->Picture(), LogotipoPadrao());  // until it is printed

    SetLogo(red);
    // Each report object reads the logo at its first layout; writing blue afterwards must not
    // change what it prints, and red is written back so the next object starts from the same
    // value.
    for (report::Report* r :
         {static_cast<report::Report*>(&plain), static_cast<report::Report*>(&designed)}) {
        SCOPED_TRACE(r->objectName().toStdString());
        EXPECT_EQ(logo(*r).convertToFormat(QImage::Format_RGB32), red);
        SetLogo(blue);
        EXPECT_EQ(logo(*r).convertToFormat(QImage::Format_RGB32), red);  // not read again
        SetLogo(red);
    }

    // Without a logo the picture is empty, not the default one; a disabled image is left alone.
    Exec(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET LOGOTIPO = NULL"));
    // With a NULL logo in the database, the printed picture is null rather than the default logo.
    TF_Listagem none;
    none.CriaRelatorio(&grid);
    EXPECT_TRUE(logo(none).isNull());
    TF_Relatorio_Default off;
    // A disabled image is not loaded by a layout: its picture stays the default one and its Tag
    // stays 0.
    off.QRImage1->SetEnabled(false);
    off.LayOut();
    EXPECT_EQ(off.QRImage1->Picture(), LogotipoPadrao());
    EXPECT_EQ(off.QRImage1->Tag(), 0);
}

TEST_F(ListagemTest, EveryRowIsPrintedOverNumberedPages) {
    // 230 rows lay out over more than two pages in both variants.
    Rows(230);
    for (bool table : {false, true}) {
        SCOPED_TRACE(table);
        const std::vector<LaidOutPage> pages =
            Listing(table ? Variant::Table : Variant::Plain,
                    {{QStringLiteral("CODIGO"), {}, 60}, {QStringLiteral("DESCRICAO"), {}, 200}});
        ASSERT_GT(pages.size(), 2u);
        QStringList codes, numbers, expectedNumbers;
        for (int i = 1; i <= 230; ++i) codes << QString::number(i);
        for (size_t i = 1; i <= pages.size(); ++i) expectedNumbers << QString::number(i);
        // Every code from 1 to 230 appears once, in order, across the pages, and the page numbers
        // run 1 to the page count with no gap.
        EXPECT_EQ(textsOf(pages, QStringLiteral("T_CODIGO")), codes);
        EXPECT_EQ(textsOf(pages, QStringLiteral("QRSysData2")), expectedNumbers);
        // Each page repeats one column title row and the logo.
        for (const LaidOutPage& page : pages) {
            EXPECT_EQ(page.findAll(QStringLiteral("L_CODIGO")).size(), 1) << page.number;
            EXPECT_NE(page.find(QStringLiteral("QRImage1")), nullptr) << page.number;
        }
    }
}

TEST_F(ListagemTest, ExampleListingSavedAsPdfShowsTitleRowsAndPageLabel) {
    Rows(3);
    TDBGrid grid;
    Bind(grid, {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60},
                {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 200}});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("listagem.pdf"));
    // The runner answers the file dialog with the temporary path and saves the PDF while the
    // preview is open, so the file exists once MostraListagem returns.
    ScriptedPreview script([&](report::PreviewDialog& dialog) {
        dialog.AskFileName = [&](QWidget*, const QString&) { return file; };
        EXPECT_TRUE(dialog.savePdf());
    });
    MostraListagem(&grid, QStringLiteral("Exemplos"));

    // pdftotext with -layout writes the PDF's text to standard output; the run fails if it has not
    // finished within 30 seconds.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The title, the column titles, every row and the fixed footer texts must all be readable from
    // the PDF.
    for (const char* expected : {"Listagem Exemplos", "Código", "Descrição", "Item 1", "Item 2",
                                 "Item 3", "Página:", "KORVA - Sistemas Corporativos", "Emissão:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << text.toStdString();
}

TEST_F(ListagemTest, ListingThatFailsIsFreedAndItsErrorGoesOn) {
    // The only row's DESCRICAO, '10', converts to a number, so the query below opens without
    // error.
    Exec(QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO) VALUES (1, '10')"));
    db::Query q;
    q.SetDatabase(&database_);
    q.SetSQLText(QStringLiteral(
        "SELECT CODIGO, DESCRICAO, TO_NUMBER(DESCRICAO) NUMERO FROM KORVA_MAT.EXEMPLO"));
    db::DataSource source;
    source.SetDataSet(&q);
    q.Open();
    TDBGrid grid;
    grid.SetDataSource(&source);

    QPointer<TF_Listagem> shown;
    // The preview fails.
    {
        // The runner records the open form and then throws, as a failing printer would.
        ScriptedPreview script([&](report::PreviewDialog&) {
            shown = F_Listagem;
            throw std::runtime_error("sem impressora");
        });
        // The error must reach the caller, and the QPointer going null shows that the form it saw
        // was deleted.
        EXPECT_THROW(MostraListagem(&grid, QStringLiteral("Exemplos")), std::runtime_error);
    }
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(F_Listagem, nullptr);

    // The rows fail as the listing reads them: a row the grid never saw.
    Exec(QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO) VALUES (2, 'x')"));
    bool previewed = false;
    ScriptedPreview script([&](report::PreviewDialog&) { previewed = true; });
    try {
        MostraListagem(&grid, QStringLiteral("Exemplos"));
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        // The database error text, with ORA-01722, must reach the caller unchanged.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("ORA-01722"))) << e.what();
    }
    // The failure happens before any preview, and the form is still deleted and F_Listagem reset.
    EXPECT_FALSE(previewed);
    EXPECT_EQ(F_Listagem, nullptr);
    EXPECT_TRUE(qApp->findChildren<TF_Listagem*>().isEmpty());
}
