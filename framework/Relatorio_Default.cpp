/*
 * Builds the two band-report bases in code. Each constructor applies the shared page settings,
 * adds a page header and a page footer band, and places the logo, title, rules and footer labels
 * at fixed millimetre positions through small helpers. The emission and page-number items come
 * from criaRodape, and the two bases differ there only by the Rodape positions. A BeforePrint
 * handler on the report, and on the header band for the second base, calls carregaLogotipo. That
 * call swaps the drawn default picture for the company logo once per image, with the image's tag
 * as the marker.
 */
#include "framework/Relatorio_Default.h"

#include <QCoreApplication>
#include <QPainter>

#include "report/ReportBand.h"
#include "report/ReportItems.h"
#include "session/Sessao.h"

using namespace report;

namespace {

// Adds an item of type T named `name` to the band and places it in one step; all four measures are
// millimetres within the band.
template <class T>
T* item(Band* band, const char* name, double left, double top, double width, double height) {
    T* i = band->Add<T>(QLatin1String(name));
    i->SetGeometry(left, top, width, height);
    return i;
}

Label* label(Band* band, const char* name, const QString& caption, double left, double top,
             double width, double height) {
    auto* l = item<Label>(band, name, left, top, width, height);
    l->SetCaption(caption);
    return l;
}

QFont font(const char* family, double points) {
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    return f;
}

// The footer's emission date and page number, alike on both bases but for their places:
// left edges (and the widths that differ) in mm.
struct Rodape {
    double top, emissao, data, dataWidth, pagina, numero, numeroWidth;
};

template <class R>
void criaRodape(R* r, const Rodape& at) {
    r->QRLabel5 = label(r->QRBand4, "QRLabel5",
                        QCoreApplication::translate("TF_Relatorio_Default", "Emissão:"), at.emissao,
                        at.top, 14.82, 4.50);
    r->QRSysData1 = item<SysData>(r->QRBand4, "QRSysData1", at.data, at.top, at.dataWidth, 4.50);
    r->QRSysData1->SetKind(SysData::Data::DateTime);
    r->QRLabel6 = label(r->QRBand4, "QRLabel6",
                        QCoreApplication::translate("TF_Relatorio_Default", "Página:"), at.pagina,
                        at.top, 11.91, 4.50);
    r->QRSysData2 =
        item<SysData>(r->QRBand4, "QRSysData2", at.numero, at.top, at.numeroWidth, 4.50);
    // The page number is right-aligned. In the first base it is 7.94 mm wide and starts at 182.03
    // mm, so it ends at 189.97 mm, the same right edge the second base's rules use.
    r->QRSysData2->SetKind(SysData::Data::PageNumber);
    r->QRSysData2->SetAlignment(Qt::AlignRight);
    r->QRSysData2->SetAlignToBand(true);
}

// Settings both bases share: the page, the options and the report's font.
void setUpPage(Report& r) {
    r.Page() = PageSetup();  // A4 portrait, 10 mm margins
    r.SetFirstPageHeader(true);
    r.SetLastPageFooter(true);
    r.SetFont(font("Arial", 10));
}

// Once per report object: the tag says the logo was already tried. A logo that cannot be
// read leaves the picture empty and printing goes on.
void carregaLogotipo(Image* image) {
    // The tag is set before the logo is read, so a LogotipoEmpresa that throws is not tried again
    // at the next print or preview.
    if (!image->Enabled() || image->Tag() != 0) return;
    image->SetTag(1);
    try {
        const QPixmap logo = LogotipoEmpresa();
        // A null pixmap sets an empty picture, which removes the default drawing instead of
        // keeping it.
        image->SetPicture(logo.isNull() ? QImage() : logo.toImage());
    } catch (...) {
    }
}

}  // namespace

// Draws a 146×47 px placeholder on white: a navy rounded border, a navy circle, and three light
// bars 9 px apart that shrink by 20 px each (88, 68 and 48 px wide).
QImage LogotipoPadrao() {
    QImage picture(146, 47, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawRoundedRect(QRectF(2, 2, 142, 43), 6, 6);
    p.setBrush(QColor(0, 0, 128));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(10, 10, 27, 27));
    p.setBrush(QColor(180, 190, 215));
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(46, 13 + i * 9, 88 - i * 20, 4));
    return picture;
}

// This base is not printed when there is no data, unlike TF_Relatorio_Default5.
TF_Relatorio_Default::TF_Relatorio_Default(QObject* parent) : Report(parent) {
    setObjectName(QStringLiteral("F_Relatorio_Default"));
    setUpPage(*this);
    SetPrintIfEmpty(false);

    // The 14.82 mm header holds the 12.44 mm logo, the title and a rule at 12.96 mm; the footer is
    // 9 mm high.
    QRBand2 = AddBand(BandType::PageHeader, 14.82, QStringLiteral("QRBand2"));
    QRBand4 = AddBand(BandType::PageFooter, 9.00, QStringLiteral("QRBand4"));

    QRImage1 = item<Image>(QRBand2, "QRImage1", 0.53, 0.53, 38.63, 12.44);
    QRImage1->SetStretch(true);
    QRImage1->SetPicture(LogotipoPadrao());
    QRLabel1 = label(QRBand2, "QRLabel1", tr("Título do Relatório"), 149.49, 5.29, 40.48, 6.35);
    QRLabel1->SetAlignment(Qt::AlignRight);
    QRLabel1->SetAlignToBand(true);
    QRLabel1->SetAutoStretch(true);
    QRLabel1->SetFont(font("Tahoma", 14));
    // The rule starts 0.79 mm left of the band and is 197.38 mm long, wider than the 190 mm
    // between A4's 10 mm margins.
    QRShape1 = item<Shape>(QRBand2, "QRShape1", -0.79, 12.96, 197.38, 1.32);

    QRShape2 = item<Shape>(QRBand4, "QRShape2", -1.32, -0.26, 197.38, 1.32);
    QRLabel4 = label(QRBand4, "QRLabel4", QStringLiteral("KORVA - Sistemas Corporativos"), 0.53,
                     1.06, 48.95, 4.50);
    // Fields in Rodape order: top 1.06, emission label 112.45, date 128.06 (31.75 wide), page
    // label 167.22, number 182.03 (7.94 wide).
    criaRodape(this, {1.06, 112.45, 128.06, 31.75, 167.22, 182.03, 7.94});

    // Runs at each print or preview; after the first, carregaLogotipo returns at the tag check.
    BeforePrint = [this](Report&, bool& print) { F_Relatorio_DefaultBeforePrint(print); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(bool&) {
    CarregaLogotipo();
}

void TF_Relatorio_Default::CarregaLogotipo() {
    carregaLogotipo(QRImage1);
}

// This base prints even without data and titles its preview "Visualização".
TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* parent) : Report(parent) {
    setObjectName(QStringLiteral("F_Relatorio_Default5"));
    setUpPage(*this);
    SetPrintIfEmpty(true);
    SetReportTitle(tr("Visualização"));

    QRBand2 = AddBand(BandType::PageHeader, 14.82, QStringLiteral("QRBand2"));
    QRBand4 = AddBand(BandType::PageFooter, 8.73, QStringLiteral("QRBand4"));

    QRLabel4 = label(QRBand4, "QRLabel4", QStringLiteral(" KORVA - Sistemas Corporativos"), 0, 2.12,
                     50.01, 4.50);
    QRLabel4->SetAlignToBand(true);
    criaRodape(this, {2.12, 102.66, 118.00, 17.99, 165.10, 177.80, 12.17});

    QRLabel1 = label(QRBand2, "QRLabel1", tr("Título do Relatório"), 148.43, 6.88, 41.54, 6.09);
    QRLabel1->SetAlignment(Qt::AlignRight);
    QRLabel1->SetAlignToBand(true);
    QRLabel1->SetFont(font("Arial", 14));
    QRLabel1->SetColor(Qt::white);
    QRLabel1->SetTransparent(false);
    QRImage1 = item<Image>(QRBand2, "QRImage1", 1.06, 0.53, 38.36, 12.44);
    QRImage1->SetStretch(true);
    QRImage1->SetPicture(LogotipoPadrao());
    QRShape2 = item<Shape>(QRBand2, "QRShape2", 0, 12.96, 189.97, 1.32);

    // This rule sits at 1.06 mm, above the footer labels at 2.12 mm.
    ShapeRodape = item<Shape>(QRBand4, "ShapeRodape", 0, 1.06, 189.97, 0.79);

    BeforePrint = [this](Report&, bool& print) { QuickRepBeforePrint(print); };
    // The header band calls CarregaLogotipo again each time it prints; the tag keeps the logo from
    // being read more than once.
    QRBand2->BeforePrint = [this](Band&, bool& print) { QRBand2BeforePrint(print); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(bool&) {
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint(bool&) {
    CarregaLogotipo();
}

void TF_Relatorio_Default5::CarregaLogotipo() {
    carregaLogotipo(QRImage1);
}
