/*
 * Describes a grid's columns for a listing and keeps remembered widths for table views.
 * GridColumns walks the horizontal header in visual order and maps each section to its query field
 * and to the grid's declared column. From these it fills the caption, alignments, visibility,
 * format and width. For hidden columns a table view supplies the width through ColumnWidthOf,
 * which falls back on declared widths and then on the widths its constructor records as sections
 * are resized.
 */
#include "ui/GridViews.h"

#include <QHeaderView>

#include "db/Field.h"

namespace {

// Takes the model's alignment role, or the fallback when the model gives none, and keeps only the
// horizontal bits: AlignRight|AlignVCenter yields AlignRight.
Qt::Alignment horizontal(const QVariant& value, Qt::Alignment fallback) {
    const Qt::Alignment a = value.isValid() ? Qt::Alignment(value.toInt()) : fallback;
    return a & Qt::AlignHorizontal_Mask;
}

}  // namespace

QList<TGridColumn> GridColumns(const TDBGrid& grid, bool withHidden) {
    QList<TGridColumn> columns;
    const QHeaderView* header = grid.horizontalHeader();
    const auto* tableView = qobject_cast<const TcxGridDBTableView*>(&grid);
    for (int visual = 0; visual < header->count(); ++visual) {
        // visual is the display position; logical is the model column, which the field lookup and
        // the header data need.
        const int logical = header->logicalIndex(visual);
        const bool visible = !header->isSectionHidden(logical);
        if (!visible && !withHidden) continue;
        db::Field* field = grid.QueryModel()->FieldForColumn(logical);
        if (!field) continue;
        const TColumn* c = grid.ColumnOf(field);
        // When the grid declares columns, only fields with a declared column are listed; when it
        // declares none, every field the model maps is listed.
        if (!c && !grid.Columns().isEmpty()) continue;  // a field the grid does not show
        TGridColumn column;
        column.Field = field;
        column.Caption = grid.model()->headerData(logical, Qt::Horizontal).toString();
        column.TitleAlignment =
            horizontal(grid.model()->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole),
                       Qt::AlignLeft);
        // A non-zero alignment on the declared column overrides the field's own alignment.
        column.Alignment =
            (c && c->Alignment ? c->Alignment : field->Alignment()) & Qt::AlignHorizontal_Mask;
        column.Visible = visible;
        if (c) column.DisplayFormat = c->DisplayFormat;
        // Shown sections report their current size; for hidden ones, a table view gives its
        // remembered width, and other grids give the declared width or else the header's default.
        if (visible)
            column.Width = header->sectionSize(logical);
        else if (tableView)
            column.Width = tableView->ColumnWidthOf(logical);
        else
            column.Width = c && c->Width > 0 ? c->Width : header->defaultSectionSize();
        columns.append(column);
    }
    return columns;
}

TcxGridDBTableView::TcxGridDBTableView(QWidget* parent) : TDBGrid(parent) {
    // A hidden section reports no size: remember the one it had when it was hidden.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int logical, int oldSize, int newSize) {
                const db::Field* f = QueryModel()->FieldForColumn(logical);
                if (!f) return;
                // Hiding a section reports a new size of 0, so the old size is kept instead: a
                // resize from 120 to 0 stores 120.
                const int size = newSize > 0 ? newSize : oldSize;
                // Keys are upper-cased, so lookups ignore case, as the declared-column match does.
                if (size > 0) widths_.insert(f->FieldName().toUpper(), size);
            });
}

QList<TGridColumn> TcxGridDBTableView::AllColumns() const {
    return GridColumns(*this, true);
}

int TcxGridDBTableView::ColumnWidthOf(int logical) const {
    const QHeaderView* header = horizontalHeader();
    if (!header->isSectionHidden(logical)) return header->sectionSize(logical);
    const db::Field* f = QueryModel()->FieldForColumn(logical);
    if (!f) return 0;
    // A declared width takes precedence over a remembered one.
    for (const TColumn& c : Columns())
        if (c.Width > 0 && c.FieldName.compare(f->FieldName(), Qt::CaseInsensitive) == 0)
            return c.Width;
    // A column that never had a positive width recorded falls back on the header's default size.
    return widths_.value(f->FieldName().toUpper(), header->defaultSectionSize());
}

TcxGridDBBandedTableView::TcxGridDBBandedTableView(QWidget* parent) : TDBGrid(parent) {}
