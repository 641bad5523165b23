#pragma once

// The two band-report bases of the module's printouts: A4 portrait with 10 mm margins, a
// page header with the company logo and a title, and a page footer with the product label,
// the emission time and the page number. Measures are millimetres.
//
// The logo replaces the default picture the first time the report is printed (the image's
// tag remembers it), so previewing and printing the same report reads it once.

#include <QImage>

#include "report/Report.h"

namespace report {
class Band;
class Image;
class Label;
class Shape;
class SysData;
}  // namespace report

// The picture a report shows until the company's logo is loaded.
QImage LogotipoPadrao();

class TF_Relatorio_Default : public report::Report {
    Q_OBJECT

public:
    explicit TF_Relatorio_Default(QObject* parent = nullptr);

    report::Band* QRBand2;
    report::Band* QRBand4;
    report::Image* QRImage1;
    report::Label* QRLabel1;
    report::Shape* QRShape1;
    report::Shape* QRShape2;
    report::Label* QRLabel4;
    report::Label* QRLabel5;
    report::SysData* QRSysData1;
    report::Label* QRLabel6;
    report::SysData* QRSysData2;

protected:
    void F_Relatorio_DefaultBeforePrint(bool& print);

private:
    void CarregaLogotipo();
};

class TF_Relatorio_Default5 : public report::Report {
    Q_OBJECT

public:
    explicit TF_Relatorio_Default5(QObject* parent = nullptr);

    report::Band* QRBand2;
    report::Band* QRBand4;
    report::Label* QRLabel4;
    report::Label* QRLabel5;
    report::SysData* QRSysData1;
    report::Label* QRLabel6;
    report::SysData* QRSysData2;
    report::Label* QRLabel1;
    report::Image* QRImage1;
    report::Shape* QRShape2;
    report::Shape* ShapeRodape;

protected:
    void QuickRepBeforePrint(bool& print);
    void QRBand2BeforePrint(bool& print);

private:
    void CarregaLogotipo();
};
