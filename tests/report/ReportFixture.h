// Reports shaped like the module's listings, for the report tests.
#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <memory>

#include "report/DataProvider.h"
#include "report/Report.h"
#include "report/ReportLayout.h"

namespace korva::test {

// One column of a listing: the field it prints, its title, its width in millimetres, its
// alignment, and whether its detail text stretches.
struct ListColumn {
    QString field;
    QString caption;
    double width;  // mm
    Qt::Alignment alignment = Qt::AlignLeft;
    // Sets AutoStretch on the detail text, so a long value wraps and makes its row taller.
    bool memo = false;
};

// Page header with logo, title and line; column titles; one detail row per record; footer
// with emission time, "Página:" and the page number, and the page count.
inline std::unique_ptr<report::Report> makeListing(const QString& title,
                                                   const QList<ListColumn>& columns) {
    using namespace report;
    auto r = std::make_unique<Report>();
    r->SetReportTitle(title);
    // A fixed print time, so emission texts always compare equal to "05/03/2024 14:30:00".
    r->SetPrintDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0)));

    // Heights and positions are in millimetres. Tests find bands and items by the names given
    // here.
    Band* header = r->AddBand(BandType::PageHeader, 14.82, QStringLiteral("QRBand2"));
    auto* logo = header->Add<Image>(QStringLiteral("QRImage1"));
    logo->SetGeometry(0.53, 0.53, 38.63, 12.44);
    logo->SetStretch(true);
    // A small solid picture, stretched to the logo's rectangle.
    QImage picture(64, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    logo->SetPicture(picture);
    auto* caption = header->Add<Label>(QStringLiteral("QRLabel1"));
    caption->SetGeometry(149.49, 5.29, 40.48, 6.35);
    caption->SetCaption(title);
    // Aligned right to the band with AutoSize on, the title grows leftward from the band's right
    // edge when its text is wider than 40.48.
    caption->SetAlignment(Qt::AlignRight);
    caption->SetAlignToBand(true);
    caption->SetAutoSize(true);
    QFont big(QStringLiteral("Tahoma"));
    big.setPointSizeF(14);
    caption->SetFont(big);
    auto* line = header->Add<Shape>(QStringLiteral("QRShape1"));
    line->SetGeometry(-0.79, 12.96, 197.38, 1.32);

    Band* titles = r->AddBand(BandType::ColumnHeader, 4.76, QStringLiteral("ColumnHeaderBand1"));
    Band* detail = r->AddBand(BandType::Detail, 3.70, QStringLiteral("DetailBand1"));
    // Columns run left to right from x = 1, and each is followed by a gap of 10 pixels converted
    // to millimetres.
    double left = 1;
    for (const ListColumn& c : columns) {
        // Column titles are named "T_" plus the field, and detail texts by the field itself, so
        // tests can find either one.
        auto* label = titles->Add<Label>(QStringLiteral("T_") + c.field);
        label->SetGeometry(left, 0, c.width, 4.5);
        label->SetCaption(c.caption);
        // AutoSize is off, so each column keeps its width whatever its text.
        label->SetAutoSize(false);
        label->SetAlignment(c.alignment);
        QFont bold = label->Font();
        bold.setBold(true);
        label->SetFont(bold);
        auto* text = detail->Add<DataText>(c.field);
        text->SetGeometry(left, 0, c.width, 3.70);
        text->SetDataField(c.field);
        text->SetAutoSize(false);
        text->SetAlignment(c.alignment);
        text->SetAutoStretch(c.memo);
        left += c.width + mmFromPixels(10);
    }

    Band* footer = r->AddBand(BandType::PageFooter, 9.00, QStringLiteral("QRBand4"));
    footer->SetFrame(Frame::topLine());
    // All footer labels share the same top at y = 1.06.
    auto addLabel = [&](const char* name, const QString& text, double x, double w) {
        auto* l = footer->Add<Label>(QLatin1String(name));
        l->SetGeometry(x, 1.06, w, 4.5);
        l->SetCaption(text);
        return l;
    };
    addLabel("QRLabel4", QStringLiteral("KORVA - Sistemas Corporativos"), 0.53, 48.95);
    addLabel("QRLabel5", QStringLiteral("Emissão:"), 115.09, 14.82);
    auto* printed = footer->Add<SysData>(QStringLiteral("QRSysData1"));
    printed->SetGeometry(131.23, 1.06, 31.75, 4.5);
    printed->SetKind(SysData::Data::DateTime);
    addLabel("QRLabel6", QStringLiteral("Página:"), 165.10, 11.91);
    auto* number = footer->Add<SysData>(QStringLiteral("QRSysData2"));
    number->SetGeometry(178.86, 1.06, 11.11, 4.5);
    number->SetKind(SysData::Data::PageNumber);
    number->SetAlignment(Qt::AlignRight);
    number->SetAlignToBand(true);
    auto* count = footer->Add<SysData>(QStringLiteral("TotalPaginas"));
    count->SetGeometry(60, 1.06, 30, 4.5);
    count->SetKind(SysData::Data::PageCount);
    // The text "de " is put before the count: a three-page report prints "de 3".
    count->SetText(QStringLiteral("de "));
    return r;
}

// Rows "CODIGO, DESCRICAO" numbered from 1.
inline std::unique_ptr<report::MemoryDataProvider> numberedRows(int count) {
    // A count of 0 gives the two fields with no rows. Row i holds i and "MATERIAL i".
    auto rows = std::make_unique<report::MemoryDataProvider>(
        QStringList{QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
    for (int i = 1; i <= count; ++i) rows->append({i, QStringLiteral("MATERIAL %1").arg(i)});
    return rows;
}

// Two columns of 20 and 80 mm, matching the fields of numberedRows.
inline QList<ListColumn> codeAndDescription() {
    return {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 20, Qt::AlignRight},
            {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 80}};
}

// The texts of one item across pages, in order.
inline QStringList textsOf(const std::vector<report::LaidOutPage>& pages, const QString& name) {
    // Pages are taken in order and, within each page, in the order findAll returns; the list is
    // empty when no item has that name.
    QStringList texts;
    for (const auto& page : pages)
        for (const report::PlacedItem* item : page.findAll(name)) texts << item->text;
    return texts;
}

// "from" to "to" as texts.
inline QStringList numbers(int from, int to) {
    // Empty when from is greater than to. numbers(191, 200) gives ten texts.
    QStringList list;
    for (int i = from; i <= to; ++i) list << QString::number(i);
    return list;
}

}  // namespace korva::test
