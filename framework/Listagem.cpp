/*
 * Turns a grid's columns into a printable listing: each column gets a bold title label on the
 * column-header band and a data text under it on the detail band, placed left to right. When a
 * column overruns a portrait page, the report turns landscape and the footer items shift right; a
 * column that still overruns is deleted. The mostra helper builds a listing, titles it, previews
 * it and publishes it in the global pointer only meanwhile. TF_Listagem keeps each grid column's
 * own alignments; TF_Listagem5 aligns title and text by the field's kind.
 */
#include "framework/Listagem.h"

#include <QApplication>
#include <QScopeGuard>
#include <algorithm>
#include <memory>

#include "db/Field.h"
#include "report/ReportBand.h"
#include "report/ReportItems.h"
#include "ui/DBGrid.h"
#include "ui/GridViews.h"

using namespace report;

TF_Listagem* F_Listagem = nullptr;
TF_Listagem5* F_Listagem5 = nullptr;

namespace {

// Tolerance, so a column ending exactly at the band's edge is not taken as overrunning through
// rounding.
constexpr double kEps = 1e-9;
// What a landscape A4 page adds to the bands' width, as the footer items move by it.
constexpr double kLandscapeShiftPx = 328;

// Text, numbers and date-times are right-justified in the table views' listings.
Qt::Alignment alignmentOf(const db::Field* field) {
    // Only the listed kinds go right; every other kind is left-aligned.
    switch (field->DataType()) {
        case db::FieldKind::Text:
        case db::FieldKind::Integer:
        case db::FieldKind::Float:
        case db::FieldKind::BCD:
        case db::FieldKind::DateTime:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

struct Columns {
    Report& report;
    Band* titles;
    Band* detail;
    QList<Item*> footer;  // moved right when the page turns landscape

    // The place of a new printable on a band: after the rightmost one, or at its left.
    static double nextLeft(const Band* band) {
        // Starting at -1 marks an empty band; items spanning 5 to 25 and 30 to 45 give right 45,
        // so the next starts at 45 plus ten pixels in millimetres.
        double right = -1;
        for (const Item* i : band->Items()) right = std::max(right, i->Left() + i->Width());
        return right < 0 ? mmFromPixels(1) : right + mmFromPixels(10);
    }

    void add(const TGridColumn& c, Qt::Alignment titleAlignment, Qt::Alignment textAlignment) {
        const QString field = c.Field->FieldName();
        const double left = nextLeft(titles);
        auto* label = titles->Add<Label>(QStringLiteral("L_") + field);
        label->SetAutoSize(false);
        label->SetCaption(c.Caption);
        // The grid width is in pixels and is converted; the height fills the title band.
        label->SetGeometry(left, 0, mmFromPixels(c.Width), titles->Height());
        QFont bold = report.Font();
        bold.setBold(true);
        label->SetFont(bold);
        label->SetAlignment(titleAlignment);
        label->SetTransparent(true);

        auto* text = detail->Add<DataText>(QStringLiteral("T_") + field);
        text->SetAutoSize(false);
        text->SetDataField(field);
        // The column's own format; the field's comes with the field's text.
        if (c.Field->IsNumeric()) text->SetDisplayFormat(c.DisplayFormat);
        // Same left and width as the label, so the data lines up under its title.
        text->SetGeometry(label->Left(), 0, label->Width(), detail->Height());
        text->SetAlignment(textAlignment);

        const double needed = text->Left() + text->Width();
        // Only while still portrait: after the first turn the footer is never shifted again.
        if (detail->Width() + kEps < needed && report.PageOrientation() == Orientation::Portrait) {
            report.SetOrientation(Orientation::Landscape);
            for (Item* i : std::as_const(footer))
                i->SetLeft(i->Left() + mmFromPixels(kLandscapeShiftPx));
        }
        // The width is read again after a possible turn, so a column that fits the landscape band
        // stays; one that still overruns loses both its label and its text.
        if (detail->Width() + kEps < needed) {
            delete label;
            delete text;
        }
    }
};

template <class Listing, class Grid>
void mostra(Listing*& global, Grid* grid, const QString& caption) {
    // The guard below is declared after the listing, so the global is reset to null before the
    // listing is destroyed, on a normal return and on an exception alike.
    auto listing = std::make_unique<Listing>(qApp);
    global = listing.get();
    const auto forget = qScopeGuard([&global] { global = nullptr; });
    listing->CriaRelatorio(grid);
    listing->QRLabel1->SetCaption(QCoreApplication::translate("TF_Listagem", "Listagem ") +
                                  caption);
    // The listing is destroyed when mostra returns.
    listing->Preview(QApplication::activeWindow());
}

}  // namespace

TF_Listagem::TF_Listagem(QObject* parent) : TF_Relatorio_Default(parent) {
    setObjectName(QStringLiteral("F_Listagem"));
    ColumnHeaderBand1 = AddBand(BandType::ColumnHeader, 4.76, QStringLiteral("ColumnHeaderBand1"));
    DetailBand1 = AddBand(BandType::Detail, 3.70, QStringLiteral("DetailBand1"));

    QRBand2->SetHeight(12.96);
    QRImage1->SetHeight(10.85);
    QRShape1->SetEnabled(false);

    // The footer items' lefts set here are the ones later shifted when the page turns landscape.
    QRBand4->SetFrame(Frame::topLine());
    QRShape2->SetEnabled(false);
    QRLabel5->SetLeft(115.09);
    QRSysData1->SetLeft(131.23);
    QRLabel6->SetLeft(165.10);
    QRSysData2->SetLeft(178.86);
    QRSysData2->SetWidth(11.11);
    QRSysData2->SetAlignToBand(false);
}

void TF_Listagem::CriaRelatorio(TDBGrid* Grid) {
    // A null grid or one without a dataset builds nothing.
    db::Query* data = Grid ? Grid->DataSet() : nullptr;
    if (!data) return;
    SetDataSet(data);
    Columns columns{
        *this, ColumnHeaderBand1, DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}};
    for (const TGridColumn& c : GridColumns(*Grid)) columns.add(c, c.TitleAlignment, c.Alignment);
}

TF_Listagem5::TF_Listagem5(QObject* parent) : TF_Relatorio_Default5(parent) {
    setObjectName(QStringLiteral("F_Listagem5"));
    DetailBand1 = AddBand(BandType::Detail, 4.50, QStringLiteral("DetailBand1"));
    DetailBand1->SetColor(Qt::white);
    ColumnHeaderBand1 = AddBand(BandType::ColumnHeader, 5.29, QStringLiteral("ColumnHeaderBand1"));
    ColumnHeaderBand1->SetColor(QColor(192, 192, 192));

    QRBand2->SetHeight(17.46);
    QRLabel1->SetTop(10.58);
    QRImage1->SetHeight(16.14);
    QRShape2->SetEnabled(false);

    QRBand4->SetFrame(Frame::topLine());
    ShapeRodape->SetEnabled(false);
    for (Item* i : {static_cast<Item*>(QRLabel4), static_cast<Item*>(QRLabel5),
                    static_cast<Item*>(QRSysData1), static_cast<Item*>(QRLabel6),
                    static_cast<Item*>(QRSysData2)})
        i->SetTop(1.06);
    QRLabel5->SetLeft(103.98);
    QRSysData1->SetLeft(119.33);
}

// Callers check the view for null; here only its dataset is checked.
void TF_Listagem5::criaColunas(TDBGrid* grid, const QList<TGridColumn>& columns) {
    db::Query* data = grid->DataSet();
    if (!data) return;
    SetDataSet(data);
    Columns built{
        *this, ColumnHeaderBand1, DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}};
    for (const TGridColumn& c : columns) {
        // One alignment for both title and text, taken from the field's kind.
        const Qt::Alignment a = alignmentOf(c.Field);
        built.add(c, a, a);
    }
}

void TF_Listagem5::CriaRelatorio(TcxGridDBTableView* View) {
    // The plain table view lists all its columns, the banded one only the visible ones.
    if (View) criaColunas(View, View->AllColumns());
}

void TF_Listagem5::CriaRelatorio(TcxGridDBBandedTableView* View) {
    if (View) criaColunas(View, View->VisibleColumns());
}

void MostraListagem(TDBGrid* grid, const QString& caption) {
    mostra(F_Listagem, grid, caption);
}

void MostraListagem5(TcxGridDBTableView* view, const QString& caption) {
    mostra(F_Listagem5, view, caption);
}

void MostraListagem5(TcxGridDBBandedTableView* view, const QString& caption) {
    mostra(F_Listagem5, view, caption);
}
