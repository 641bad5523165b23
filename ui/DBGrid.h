#pragma once

// The plain data grid over a query (through a DataSource). Columns are the query's visible
// fields, or those named in Columns (in that order, with their titles, widths and
// alignments). The grid's current row and the query's current record follow each other.

#include <QColor>
#include <QIdentityProxyModel>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTableView>
#include <functional>

#include "DataSource.h"
#include "QueryModel.h"

struct TColumn {
    QString FieldName;
    QString Title;                 // empty: the field's label
    int Width = 0;                 // 0: as the grid sizes it
    Qt::Alignment Alignment = {};  // none: the field's
    bool Visible = true;
    Qt::Alignment TitleAlignment = {};  // none: as the values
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

    std::function<void(db::Field* Column)> OnTitleClick;
    // The text colour of a row (model row); an invalid colour keeps the default. The selected
    // row of the focused grid keeps the highlight's own colour.
    std::function<QColor(int Row)> OnRowTextColor;
    std::function<void(QWidget* Sender)> OnDblClick;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    class Titles;
    friend class Titles;
    const TColumn* columnOf(const db::Field* field) const;
    int logicalColumn(int index) const;
    void applyColumns();
    void followDataSet();

    QPointer<db::DataSource> source_;
    QList<QMetaObject::Connection> sourceConnections_;
    db::QueryModel* model_;
    Titles* titles_;
    QList<TColumn> columns_;
    QSet<QString> hidden_;
    bool readOnly_ = false;
    bool following_ = false;
};
