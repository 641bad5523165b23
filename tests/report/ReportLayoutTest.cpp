// Laid-out pages of band reports: where bands and items land, page by page, without pixels.

#include <gtest/gtest.h>

#include <cmath>

#include "report/ReportDocument.h"
#include "ReportFixture.h"

using namespace report;
using korva::test::codeAndDescription;
using korva::test::ListColumn;
using korva::test::makeListing;
using korva::test::numberedRows;
using korva::test::numbers;
using korva::test::textsOf;

namespace {

// Tolerance for millimetre comparisons. It also nudges floor so a division landing just under a
// whole number doesn't lose a row.
constexpr double kEps = 1e-6;

// The page area rows may take: between the column titles and the footer.
struct Area {
    double top;
    double bottom;
};
// Top is the content top plus the page header and column title heights; bottom is the content
// bottom minus the footer height. All three bands must exist.
Area detailArea(const Report& r) {
    const QRectF content = r.Page().contentRect();
    return {content.top() + r.FindBand(BandType::PageHeader)->Height() +
                r.FindBand(BandType::ColumnHeader)->Height(),
            content.bottom() - r.FindBand(BandType::PageFooter)->Height()};
}

// A provider without random access: pages laid out again start over from the first row.
class ForwardOnly : public MemoryDataProvider {
public:
    using MemoryDataProvider::MemoryDataProvider;
    // Counts the calls to doFirst, that is, how often the layout started the rows over.
    int runs = 0;

protected:
    bool doFirst() override {
        ++runs;
        return MemoryDataProvider::doFirst();
    }
    // Without random access, the layout must start again from the first row instead of seeking
    // one.
    bool randomAccess() const override { return false; }
};

}  // namespace

TEST(ReportLayout, RowsRunOverPagesInOrderWithPageNumbersAndCount) {
    auto r = makeListing(QStringLiteral("Listagem de Materiais"), codeAndDescription());
    r->SetDataProvider(numberedRows(150));
    const Area area = detailArea(*r);
    // Rows per full page: the area's height divided by the 3.70 mm detail band, rounded down. An
    // area of 250 mm gives 67 rows.
    const int perPage = static_cast<int>(std::floor((area.bottom - area.top) / 3.70 + kEps));
    // Division rounded up: 150 rows at 67 per page gives 3 pages.
    const int expectedPages = (150 + perPage - 1) / perPage;

    const std::vector<LaidOutPage> pages = r->LayOut();

    ASSERT_EQ(static_cast<int>(pages.size()), expectedPages);
    EXPECT_EQ(textsOf(pages, QStringLiteral("CODIGO")), numbers(1, 150));
    for (const LaidOutPage& page : pages) {
        SCOPED_TRACE(page.number);
        // QRSysData2 holds the page number; TotalPaginas holds the count after its "de " text.
        EXPECT_EQ(page.find(QStringLiteral("QRSysData2"))->text, QString::number(page.number));
        EXPECT_EQ(page.find(QStringLiteral("TotalPaginas"))->text,
                  QStringLiteral("de %1").arg(expectedPages));
        EXPECT_EQ(page.find(QStringLiteral("QRLabel6"))->text, QStringLiteral("Página:"));
        EXPECT_EQ(page.find(QStringLiteral("QRLabel1"))->text,
                  QStringLiteral("Listagem de Materiais"));
        EXPECT_EQ(page.find(QStringLiteral("T_DESCRICAO"))->text, QStringLiteral("Descrição"));
        EXPECT_EQ(page.find(QStringLiteral("QRSysData1"))->text,
                  QStringLiteral("05/03/2024 14:30:00"));

        const auto footer = page.bandsOf(BandType::PageFooter);
        ASSERT_EQ(footer.size(), 1);
        // The page is 297 mm tall with a 10 mm margin, and the footer is 9 mm tall, so the footer
        // starts at 278 mm.
        EXPECT_NEAR(footer[0]->rect.top(), 297.0 - 10.0 - 9.0, kEps);
        const auto rows = page.bandsOf(BandType::Detail);
        ASSERT_FALSE(rows.isEmpty());
        // Rows start right under the column titles on every page, not just the first.
        EXPECT_NEAR(rows.first()->rect.top(), area.top, kEps);
        EXPECT_LE(rows.last()->rect.bottom(), area.bottom + kEps);
        // Only the last page may hold fewer rows.
        if (page.number < expectedPages) {
            EXPECT_EQ(rows.size(), perPage);
        }
    }
}

TEST(ReportLayout, FirstPageHeaderAndLastPageFooterOptions) {
    struct Case {
        bool firstPageHeader;
        bool lastPageFooter;
    };
    // 100 rows take two pages in every case. Page 0 shows the first-page header option and page 1
    // the last-page footer option; the other band on each page is always printed.
    for (const Case c :
         {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << c.firstPageHeader << c.lastPageFooter);
        auto r = makeListing(QStringLiteral("T"), codeAndDescription());
        r->SetDataProvider(numberedRows(100));
        r->SetFirstPageHeader(c.firstPageHeader);
        r->SetLastPageFooter(c.lastPageFooter);
        const std::vector<LaidOutPage> pages = r->LayOut();
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[0].bandsOf(BandType::PageHeader).size(), c.firstPageHeader ? 1 : 0);
        EXPECT_EQ(pages[1].bandsOf(BandType::PageHeader).size(), 1);
        EXPECT_EQ(pages[0].bandsOf(BandType::PageFooter).size(), 1);
        EXPECT_EQ(pages[1].bandsOf(BandType::PageFooter).size(), c.lastPageFooter ? 1 : 0);
        EXPECT_EQ(textsOf(pages, QStringLiteral("CODIGO")), numbers(1, 100));
    }
}

TEST(ReportLayout, ReportWithoutRows) {
    struct Case {
        const char* name;
        bool data;  // a provider is set (with no row)
        bool printIfEmpty;
        int pages;
        int details;
    };
    // With no provider, the detail band prints once with nothing to read. A provider with no rows
    // prints nothing, unless PrintIfEmpty is set; then a page is printed with no detail.
    const Case cases[] = {
        {"no data prints the detail band once", false, false, 1, 1},
        {"empty data, not printed", true, false, 0, 0},
        {"empty data printed anyway", true, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = makeListing(QStringLiteral("Vazio"), codeAndDescription());
        if (c.data) r->SetDataProvider(numberedRows(0));
        r->SetPrintIfEmpty(c.printIfEmpty);
        const std::vector<LaidOutPage> pages = r->LayOut();
        ASSERT_EQ(static_cast<int>(pages.size()), c.pages);
        // The second case yields no page, so nothing else is left to check.
        if (pages.empty()) continue;
        EXPECT_EQ(pages[0].bandsOf(BandType::Detail).size(), c.details);
        EXPECT_EQ(pages[0].find(QStringLiteral("QRLabel1"))->text, QStringLiteral("Vazio"));
        EXPECT_EQ(pages[0].find(QStringLiteral("QRSysData2"))->text, QStringLiteral("1"));
    }
}

TEST(ReportLayout, MemoGrowsWithItsTextAndPushesTheNextRowDown) {
    auto r = makeListing(
        QStringLiteral("Memo"),
        {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 20},
         {QStringLiteral("OBS"), QStringLiteral("Observação"), 40, Qt::AlignLeft, true}});
    const QString longText = QStringLiteral(
        "Carne bovina resfriada embalada a vácuo, conservar entre zero e sete graus, "
        "validade de noventa dias a partir da data de produção indicada no rótulo.");
    // Three rows: a short memo, one that wraps over several lines, and a null one.
    r->SetDataProvider(std::make_unique<MemoryDataProvider>(
        QStringList{QStringLiteral("CODIGO"), QStringLiteral("OBS")},
        QVector<QVariantList>{{1, QStringLiteral("curta")}, {2, longText}, {3, QVariant()}}));

    const std::vector<LaidOutPage> pages = r->LayOut();
    ASSERT_EQ(pages.size(), 1u);
    const auto rows = pages[0].bandsOf(BandType::Detail);
    ASSERT_EQ(rows.size(), 3);
    const auto memos = pages[0].findAll(QStringLiteral("OBS"));
    ASSERT_EQ(memos.size(), 3);

    // The short memo fits on one line, so its band keeps the designed height.
    EXPECT_NEAR(rows[0]->rect.height(), 3.70, kEps) << "one line fits the band as designed";
    const QStringList lines = memos[1]->textLines();
    EXPECT_GT(lines.size(), 2);
    // Joining the wrapped lines with a space gives back the text, so wrapping loses nothing.
    EXPECT_EQ(lines.join(QLatin1Char(' ')), longText);
    // The memo is exactly as tall as its lines, and its band is as tall as the memo.
    EXPECT_NEAR(memos[1]->rect.height(), lines.size() * memos[1]->lineHeight, kEps);
    EXPECT_NEAR(rows[1]->rect.height(), memos[1]->rect.height(), kEps);
    // The next row starts where the grown row ends.
    EXPECT_NEAR(rows[2]->rect.top(), rows[1]->rect.bottom(), kEps);
    EXPECT_NEAR(rows[2]->rect.height(), 3.70, kEps) << "an empty memo keeps the designed height";
}

TEST(ReportLayout, MemoLongerThanAPageIsSplitBetweenItsLines) {
    auto r = makeListing(
        QStringLiteral("Memo"),
        {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 20},
         {QStringLiteral("OBS"), QStringLiteral("Observação"), 100, Qt::AlignLeft, true}});
    QStringList memo;
    // 150 lines joined by CRLF, far more than one page holds.
    for (int i = 1; i <= 150; ++i) memo << QStringLiteral("linha %1").arg(i);
    r->SetDataProvider(std::make_unique<MemoryDataProvider>(
        QStringList{QStringLiteral("CODIGO"), QStringLiteral("OBS")},
        QVector<QVariantList>{{1, QStringLiteral("antes")},
                              {2, memo.join(QStringLiteral("\r\n"))},
                              {3, QStringLiteral("depois")}}));
    const Area area = detailArea(*r);

    const std::vector<LaidOutPage> pages = r->LayOut();
    ASSERT_GE(pages.size(), 3u);

    QStringList printed;
    for (const LaidOutPage& page : pages) {
        for (const PlacedItem* part : page.findAll(QStringLiteral("OBS"))) {
            SCOPED_TRACE(page.number);
            // Every part lies within the detail area of its own page.
            EXPECT_GE(part->rect.top(), area.top - kEps);
            EXPECT_LE(part->rect.bottom(), area.bottom + kEps);
            const QStringList lines = part->textLines();
            // The short rows before and after are not parts of the memo, so they are left out of
            // the collected lines.
            if (part->text != QStringLiteral("antes") && part->text != QStringLiteral("depois")) {
                printed << lines;
                // Whole lines only: the part is exactly as tall as its lines.
                EXPECT_NEAR(part->rect.height(), lines.size() * part->lineHeight, kEps);
            }
        }
    }
    EXPECT_EQ(printed, memo) << "every line once, in order";
    // Codes 1 to 3 appear once each, so the memo's code prints only once however many parts it
    // has.
    EXPECT_EQ(textsOf(pages, QStringLiteral("CODIGO")), numbers(1, 3))
        << "the code only with the first part";
    // The row after the memo follows its last part.
    const LaidOutPage& last = pages.back();
    // Only the memo's final part and row 3 are on the last page.
    const auto rows = last.bandsOf(BandType::Detail);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_NEAR(rows[0]->rect.top(), area.top, kEps);
    EXPECT_NEAR(rows[1]->rect.top(), rows[0]->rect.bottom(), kEps);
}

TEST(ReportLayout, RowThatFitsAPageOfItsOwnIsMovedWholeToTheNextPage) {
    auto r = makeListing(
        QStringLiteral("Memo"),
        {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 20},
         {QStringLiteral("OBS"), QStringLiteral("Observação"), 100, Qt::AlignLeft, true}});
    // A 30-line memo that fits on an empty page, but not below 50 short rows.
    QStringList memo;
    for (int i = 1; i <= 30; ++i) memo << QStringLiteral("linha %1").arg(i);
    auto rows = std::make_unique<MemoryDataProvider>(
        QStringList{QStringLiteral("CODIGO"), QStringLiteral("OBS")});
    for (int i = 1; i <= 50; ++i) rows->append({i, QStringLiteral("curta")});
    rows->append({51, memo.join(QLatin1Char('\n'))});
    r->SetDataProvider(std::move(rows));

    const std::vector<LaidOutPage> pages = r->LayOut();
    ASSERT_EQ(pages.size(), 2u);
    // Page 1 keeps its 50 short rows, and the memo row is not split.
    EXPECT_EQ(pages[0].bandsOf(BandType::Detail).size(), 50);
    ASSERT_EQ(pages[1].findAll(QStringLiteral("OBS")).size(), 1);
    EXPECT_EQ(pages[1].find(QStringLiteral("OBS"))->textLines(), memo);
}

TEST(ReportLayout, LandscapeWidensTheBandsAndKeepsBandAlignedItemsAtTheEdge) {
    auto portrait = makeListing(
        QStringLiteral("Listagem com um título bem mais largo que o rótulo"), codeAndDescription());
    portrait->SetDataProvider(numberedRows(150));
    auto landscape = makeListing(
        QStringLiteral("Listagem com um título bem mais largo que o rótulo"), codeAndDescription());
    landscape->SetDataProvider(numberedRows(150));
    landscape->SetOrientation(Orientation::Landscape);

    const std::vector<LaidOutPage> tall = portrait->LayOut();
    const std::vector<LaidOutPage> wide = landscape->LayOut();

    // A landscape page is 297 by 210 mm. With 10 mm margins on each side, bands are 277 mm wide
    // instead of 190.
    EXPECT_EQ(wide[0].size, QSizeF(297, 210));
    EXPECT_NEAR(landscape->FindBand(BandType::Detail)->Width(), 277.0, kEps);
    EXPECT_NEAR(portrait->FindBand(BandType::Detail)->Width(), 190.0, kEps);
    // The detail area is shorter in landscape, so the same 150 rows need more pages.
    EXPECT_GT(wide.size(), tall.size()) << "fewer rows fit a landscape page";
    EXPECT_EQ(textsOf(wide, QStringLiteral("CODIGO")), numbers(1, 150));
    for (const LaidOutPage& page : wide) {
        EXPECT_NEAR(page.bandsOf(BandType::PageFooter)[0]->rect.top(), 210.0 - 10 - 9, kEps);
        // The page number is aligned to the band, so it ends at the right margin: 297 - 10.
        EXPECT_NEAR(page.find(QStringLiteral("QRSysData2"))->rect.right(), 297.0 - 10, kEps);
        EXPECT_NEAR(page.bandsOf(BandType::Detail)[0]->rect.width(), 277.0, kEps);
    }
    // The title grows to the left from the band's right edge.
    const PlacedItem* title = wide[0].find(QStringLiteral("QRLabel1"));
    // 287 is the band's right edge in landscape (10 + 277); in portrait it is 200 (10 + 190).
    EXPECT_NEAR(title->rect.right(), 287.0, kEps);
    EXPECT_GT(title->rect.width(), 40.48);
    EXPECT_NEAR(tall[0].find(QStringLiteral("QRLabel1"))->rect.right(), 200.0, kEps);
    // Items not aligned to the band stay where they were designed.
    EXPECT_NEAR(wide[0].find(QStringLiteral("QRLabel6"))->rect.left(), 10 + 165.10, kEps);
}

TEST(ReportLayout, GroupsPrintTheirHeaderAndFooterAroundTheirRows) {
    auto r = makeListing(QStringLiteral("Grupos"), codeAndDescription());
    // The group field is given in lower case while the provider's field is "GRUPO", and the groups
    // still follow its value.
    auto* groupHeader = r->AddBand(BandType::GroupHeader, 5, QStringLiteral("GH"));
    groupHeader->SetGroupField(QStringLiteral("grupo"));
    auto* name = groupHeader->Add<DataText>(QStringLiteral("GH_GRUPO"));
    name->SetDataField(QStringLiteral("GRUPO"));
    auto* groupFooter = r->AddBand(BandType::GroupFooter, 5, QStringLiteral("GF"));
    auto* closing = groupFooter->Add<DataText>(QStringLiteral("GF_GRUPO"));
    closing->SetDataField(QStringLiteral("GRUPO"));
    auto* summary = r->AddBand(BandType::Summary, 5, QStringLiteral("Resumo"));
    summary->Add<Label>(QStringLiteral("FIM"))->SetCaption(QStringLiteral("Fim"));
    r->SetDataProvider(std::make_unique<MemoryDataProvider>(
        QStringList{QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("GRUPO")},
        QVector<QVariantList>{{1, QStringLiteral("a"), QStringLiteral("BOVINOS")},
                              {2, QStringLiteral("b"), QStringLiteral("BOVINOS")},
                              {3, QStringLiteral("c"), QStringLiteral("SUINOS")}}));

    const std::vector<LaidOutPage> pages = r->LayOut();
    ASSERT_EQ(pages.size(), 1u);
    QStringList flow;
    // Items come in the order they were placed. Leaving out the page bands and the descriptions
    // leaves the data flow: each group's header and footer around its rows, and the summary last.
    for (const PlacedItem& item : pages[0].items)
        if (item.band != BandType::PageHeader && item.band != BandType::PageFooter &&
            item.band != BandType::ColumnHeader && item.name != QStringLiteral("DESCRICAO"))
            flow << item.name + QLatin1Char('=') + item.text;
    EXPECT_EQ(flow, (QStringList{"GH_GRUPO=BOVINOS", "CODIGO=1", "CODIGO=2", "GF_GRUPO=BOVINOS",
                                 "GH_GRUPO=SUINOS", "CODIGO=3", "GF_GRUPO=SUINOS", "FIM=Fim"}));
}

TEST(ReportLayout, PagesLaidOutAgainInAnyOrderMatchThePagesInOrder) {
    auto r = makeListing(
        QStringLiteral("Ordem"),
        {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 20},
         {QStringLiteral("OBS"), QStringLiteral("Observação"), 60, Qt::AlignLeft, true}});
    // Created with new because the test still reads runs after SetDataProvider hands the object to
    // the report.
    auto* rows = new ForwardOnly(QStringList{QStringLiteral("CODIGO"), QStringLiteral("OBS")});
    for (int i = 1; i <= 120; ++i)
        rows->append({i, QStringLiteral("nota %1 ").arg(i).repeated(i % 7 == 0 ? 60 : 1)});
    r->SetDataProvider(std::unique_ptr<DataProvider>(rows));

    std::unique_ptr<Document> document = r->Prepare();
    ASSERT_GE(document->pageCount(), 3);
    std::vector<QStringList> inOrder;
    for (int i = 0; i < document->pageCount(); ++i) {
        QStringList texts;
        for (const PlacedItem& item : document->page(i).items) texts << item.text;
        inOrder.push_back(texts);
    }
    // The count after reading the pages in order; going back from the last page must start the
    // rows again.
    const int runsInOrder = rows->runs;
    // Pages asked for backwards must match the ones read forwards, item by item.
    for (int i = document->pageCount() - 1; i >= 0; --i) {
        QStringList texts;
        for (const PlacedItem& item : document->page(i).items) texts << item.text;
        EXPECT_EQ(texts, inOrder[static_cast<size_t>(i)]) << "page " << i + 1;
    }
    EXPECT_GT(rows->runs, runsInOrder) << "going back runs the rows again";
}

TEST(ReportLayout, SystemDataAndFormats) {
    auto r = makeListing(QStringLiteral("Sistema"), codeAndDescription());
    Band* detail = r->FindBand(BandType::Detail);
    auto* price = detail->Add<DataText>(QStringLiteral("PRECO"));
    price->SetDataField(QStringLiteral("PRECO"));
    price->SetDisplayFormat(QStringLiteral("#,##0.00"));
    price->SetGeometry(150, 0, 30, 3.7);
    auto* date = detail->Add<DataText>(QStringLiteral("DATA"));
    date->SetDataField(QStringLiteral("DATA"));
    date->SetDisplayFormat(QStringLiteral("dd/MM/yy"));
    date->SetGeometry(120, 0, 20, 3.7);
    auto* row = detail->Add<SysData>(QStringLiteral("LINHA"));
    // DetailNo numbers the printed detail rows, so this prints 1 and 2.
    row->SetKind(SysData::Data::DetailNo);
    struct Case {
        SysData::Data kind;
        const char* expected;  // on page 1 of 1
    };
    const Case cases[] = {{SysData::Data::DateTime, "05/03/2024 14:30:00"},
                          {SysData::Data::Date, "05/03/2024"},
                          {SysData::Data::Time, "14:30:00"},
                          {SysData::Data::PageNumber, "1"},
                          {SysData::Data::PageCount, "1"},
                          {SysData::Data::PageNumberOfCount, "1/1"},
                          {SysData::Data::ReportTitle, "Sistema"}};
    Band* footer = r->FindBand(BandType::PageFooter);
    // Each kind goes into the footer as S0, S1 and so on, in the order of cases.
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto* item = footer->Add<SysData>(QStringLiteral("S%1").arg(i));
        item->SetKind(cases[i].kind);
    }
    r->SetDataProvider(std::make_unique<MemoryDataProvider>(
        QStringList{QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("PRECO"),
                    QStringLiteral("DATA")},
        QVector<QVariantList>{
            {1, QStringLiteral("a"), 1234.5, QDateTime(QDate(2024, 2, 29), QTime())},
            {2, QStringLiteral("b"), QVariant(), QVariant()}}));

    const std::vector<LaidOutPage> pages = r->LayOut();
    ASSERT_EQ(pages.size(), 1u);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(pages[0].find(QStringLiteral("S%1").arg(i))->text,
                  QString::fromUtf8(cases[i].expected));
    // 1234.5 with "#,##0.00" prints as "1.234,50". Null values print as empty text.
    EXPECT_EQ(textsOf(pages, QStringLiteral("PRECO")), (QStringList{"1.234,50", ""}));
    // 2024-02-29 formatted as "dd/MM/yy" prints as "29/02/24".
    EXPECT_EQ(textsOf(pages, QStringLiteral("DATA")), (QStringList{"29/02/24", ""}));
    EXPECT_EQ(textsOf(pages, QStringLiteral("LINHA")), (QStringList{"1", "2"}));
}

TEST(ReportLayout, BeforePrintHandlersLeaveOutBandsOrTheWholeReport) {
    auto r = makeListing(QStringLiteral("Eventos"), codeAndDescription());
    r->SetDataProvider(numberedRows(10));
    // The handler reads the current row through the report's provider and prints even codes only.
    r->FindBand(BandType::Detail)->BeforePrint = [&](Band&, bool& print) {
        print = r->Provider()->value(QStringLiteral("CODIGO")).toInt() % 2 == 0;
    };
    EXPECT_EQ(textsOf(r->LayOut(), QStringLiteral("CODIGO")),
              (QStringList{"2", "4", "6", "8", "10"}));

    // A report-level handler that answers no yields no pages at all.
    r->BeforePrint = [](Report&, bool& print) { print = false; };
    EXPECT_TRUE(r->LayOut().empty());
}

TEST(ReportLayout, FieldTheDataDoesNotHaveIsRefused) {
    auto r = makeListing(QStringLiteral("Erro"), codeAndDescription());
    r->FindBand(BandType::Detail)
        ->Add<DataText>(QStringLiteral("X"))
        ->SetDataField(QStringLiteral("NAO_EXISTE"));
    r->SetDataProvider(numberedRows(3));
    // LayOut must throw a ReportError naming the missing field; returning normally fails the test.
    try {
        r->LayOut();
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Field 'NAO_EXISTE' not found"));
    }
}

TEST(ReportLayout, DisabledItemsAndBandsAreNotPrinted) {
    auto r = makeListing(QStringLiteral("Desligados"), codeAndDescription());
    r->SetDataProvider(numberedRows(3));
    r->FindBand(BandType::PageHeader)->FindItem(QStringLiteral("QRShape1"))->SetEnabled(false);
    // Disabling the column header band takes it off the page and moves the detail up.
    r->FindBand(BandType::ColumnHeader)->SetEnabled(false);
    const std::vector<LaidOutPage> pages = r->LayOut();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].find(QStringLiteral("QRShape1")), nullptr);
    EXPECT_TRUE(pages[0].bandsOf(BandType::ColumnHeader).isEmpty());
    // With no column titles, the first row starts right under the 14.82 mm page header, below the
    // 10 mm margin.
    EXPECT_NEAR(pages[0].bandsOf(BandType::Detail)[0]->rect.top(), 10 + 14.82, kEps);
}
