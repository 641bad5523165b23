#pragma once

// The plain data grid over a query (through a DataSource). Columns are the query's visible
// fields, or those named in Columns (in that order, with their titles, widths and
// alignments). The grid's current row and the query's current record follow each other.
// A column may have its own display format, be read-only, be a check box that stores two
// values, offer a lookup (a button in the cell, and F3) and sum its values in the footer.

#include <QColor>
#include <QHash>
#include <QIdentityProxyModel>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTableView>
#include <QVariant>
#include <functional>

#include "db/DataSource.h"
#include "db/QueryModel.h"
#include "ui/Texto.h"

namespace db {
class Field;
}

struct TColumn {
    QString FieldName;
    TTexto Title;                  // empty: the field's label
    int Width = 0;                 // 0: as the grid sizes it
    Qt::Alignment Alignment = {};  // none: the field's
    bool Visible = true;
    Qt::Alignment TitleAlignment = {};  // none: as the values
    QString DisplayFormat;              // empty: the field's
    bool ReadOnly = false;
    // A check box: checked stores ValueChecked, unchecked ValueUnchecked; a value that is
    // neither shows unchecked.
    bool CheckBox = false;
    QVariant ValueChecked = 1;
    QVariant ValueUnchecked = 0;
    // The sum of the column's values over every row, in the footer (nulls count as 0).
    bool FooterSum = false;
    // A lookup button in the cell, also F3 in the cell: gives the value chosen, or none when
    // the user gave up. The value is written into the field as if it had been typed, so the
    // field's own rules (OnValidate, OnChange) run as for a typed one.
    std::function<QVariant(db::Field* Column)> OnLookup;
};

class TDBGrid : public QTableView {
    Q_OBJECT

public:
    explicit TDBGrid(QWidget* parent = nullptr);
    ~TDBGrid() override;

    db::DataSource* DataSource() const { return source_; }
    void SetDataSource(db::DataSource* source);
    db::Query* DataSet() const { return model_->DataSet(); }
    db::QueryModel* QueryModel() const { return model_; }

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    // The whole row is shown selected (lookups); otherwise the current cell.
    void SetRowSelect(bool value);

    const QList<TColumn>& Columns() const { return columns_; }
    void SetColumns(const QList<TColumn>& columns);
    // The declared column of a field; null when Columns does not name it.
    const TColumn* ColumnOf(const db::Field* field) const;
    // Hides or shows a field's column whatever Columns says.
    void SetColumnVisible(const QString& fieldName, bool visible);
    bool ColumnVisible(const QString& fieldName) const;

    // Columns as shown: the visible ones in display order.
    int ColumnCount() const;
    db::Field* ColumnField(int index) const;
    QString ColumnTitle(int index) const;
    // The column of the current cell among the shown ones; -1 when none.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    db::Field* SelectedField() const { return ColumnField(SelectedIndex()); }

    // A field's value in a row of the grid (model row); null when there is none.
    QVariant RowValue(int row, const QString& fieldName) const;

    // The footer row under the columns: shown when set, or when a column sums.
    bool FooterVisible() const;
    void SetFooterVisible(bool value);
    // The footer of a field's column as shown: its sum in the column's display format; ""
    // for a column without a sum. Reads every row of the query first.
    QString FooterText(const QString& fieldName) const;
    // Opens the lookup of the current cell, as F3 or its button does.
    void RunLookup();

    std::function<void(db::Field* Column)> OnTitleClick;
    // The text colour of a row (model row); an invalid colour keeps the default. The selected
    // row of the focused grid keeps the highlight's own colour.
    std::function<QColor(int Row)> OnRowTextColor;
    std::function<void(QWidget* Sender)> OnDblClick;

protected:
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;

private:
    class Titles;
    class Editors;
    class Footer;
    friend class Titles;
    friend class Editors;
    friend class Footer;
    int logicalColumn(int index) const;
    // The declared column of a model column; kept per column, as cells ask for it often.
    const TColumn* columnAt(int logical) const;
    void applyColumns();
    void followDataSet();
    // The column's lookup, when the cell may take a value now.
    const TColumn* lookupAt(const QModelIndex& index) const;
    // Runs the lookup of `index` and writes what was chosen.
    void lookup(const QModelIndex& index);
    double footerSum(const db::Field* field) const;

    QPointer<db::DataSource> source_;
    QList<QMetaObject::Connection> sourceConnections_;
    db::QueryModel* model_;
    Titles* titles_;
    Footer* footer_;
    bool footerVisible_ = false;
    bool placingFooter_ = false;
    mutable QList<const TColumn*> byColumn_;  // empty: to be read again
    // Sums by field name, until the rows change.
    mutable QHash<QString, double> sums_;
    mutable bool summing_ = false;
    QList<TColumn> columns_;
    QSet<QString> hidden_;
    bool readOnly_ = false;
    bool following_ = false;
};
