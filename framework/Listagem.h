#pragma once

// Listings: a grid's columns turned into a printed list at run time. Each column taken gives
// a bold title on the column-header band ("L_" + field name) and a data text on the detail
// band ("T_" + field name), as wide as the column is on screen and 10 pixels after the one
// before. A listing wider than a portrait page turns landscape once (the footer's emission
// and page items move to the landscape page's right side); a column that still does not
// fit is left out, and later, narrower columns are still tried.
//
// TF_Listagem takes the visible columns of a plain data grid with the grid's alignments.
// TF_Listagem5 takes every column a table view declares (hidden ones too; every field when
// it declares none) or the visible columns of a banded view, right-justified for text,
// numbers and date-times, else left-justified. Values are printed as the grid shows them:
// in the column's own display format, else the field's.

#include <QList>
#include <QString>

#include "framework/Relatorio_Default.h"

class TDBGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;
struct TGridColumn;

class TF_Listagem : public TF_Relatorio_Default {
    Q_OBJECT

public:
    explicit TF_Listagem(QObject* parent = nullptr);

    report::Band* ColumnHeaderBand1;
    report::Band* DetailBand1;

    // Builds the listing from the grid; once per report object.
    void CriaRelatorio(TDBGrid* Grid);
};

class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT

public:
    explicit TF_Listagem5(QObject* parent = nullptr);

    report::Band* DetailBand1;
    report::Band* ColumnHeaderBand1;

    void CriaRelatorio(TcxGridDBTableView* View);
    void CriaRelatorio(TcxGridDBBandedTableView* View);

private:
    void criaColunas(TDBGrid* grid, const QList<TGridColumn>& columns);
};

extern TF_Listagem* F_Listagem;
extern TF_Listagem5* F_Listagem5;

// The print command of a list form: creates the listing (owned by the application, in
// F_Listagem or F_Listagem5), builds it from the grid, titles it "Listagem " + caption and
// previews it; the listing is freed afterwards, also when building or previewing fails
// (the error then goes on to the caller).
void MostraListagem(TDBGrid* grid, const QString& caption);
void MostraListagem5(TcxGridDBTableView* view, const QString& caption);
void MostraListagem5(TcxGridDBBandedTableView* view, const QString& caption);
