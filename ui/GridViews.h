#pragma once

// The two grid views a screen may show instead of a plain data grid: a table view and a
// banded table view. Both are a TDBGrid as far as the screen goes; they differ in what a
// listing takes from them (a table view keeps its hidden columns in the listing).

#include <QHash>
#include <QList>
#include <QString>

#include "ui/DBGrid.h"

namespace db {
class Field;
}

// A column of a grid as a listing prints it.
struct TGridColumn {
    db::Field* Field = nullptr;
    QString Caption;
    int Width = 0;  // screen pixels
    Qt::Alignment TitleAlignment;
    Qt::Alignment Alignment;
    bool Visible = true;
    QString DisplayFormat;  // the column's own; empty: the field's
};

// The columns of a grid in display order: the shown ones, or with `withHidden` the hidden
// ones too (those the grid declares, or every field when it declares none).
QList<TGridColumn> GridColumns(const TDBGrid& grid, bool withHidden = false);

class TcxGridDBTableView : public TDBGrid {
    Q_OBJECT

public:
    explicit TcxGridDBTableView(QWidget* parent = nullptr);

    // Every column in display order, hidden ones too, each with the width it had when shown:
    // the declared columns, or every field of the query when none are declared.
    QList<TGridColumn> AllColumns() const;
    // The width a column has, or had before it was hidden (pixels).
    int ColumnWidthOf(int logical) const;

private:
    QHash<QString, int> widths_;  // upper-case field name -> last width shown
};

class TcxGridDBBandedTableView : public TDBGrid {
    Q_OBJECT

public:
    explicit TcxGridDBBandedTableView(QWidget* parent = nullptr);

    // The shown columns in display order.
    QList<TGridColumn> VisibleColumns() const { return GridColumns(*this); }
};
