#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <exception>
#include <functional>

#include "db/DataSource.h"
#include "db/Query.h"

namespace db {

// A grid's view of a query: one column per visible field (title = DisplayLabel), one row
// per row read so far, more read in batches as the view scrolls. The query stays the one
// source of truth: rows, values and the current record are always the query's own.
class QueryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit QueryModel(Query* query = nullptr, QObject* parent = nullptr);

    Query* DataSet() const { return source_.DataSet(); }
    void SetDataSet(Query* query) { source_.SetDataSet(query); }
    int FetchBatch() const { return fetchBatch_; }
    void SetFetchBatch(int rows) { fetchBatch_ = rows > 0 ? rows : 1; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    Field* FieldForColumn(int column) const;
    int ColumnForField(const Field* field) const;
    static int RowForRecNo(int recNo) { return recNo - 1; }
    static int RecNoForRow(int row) { return row + 1; }
    int CurrentRow() const;
    // Makes `row` the query's current record (posting a pending edit first).
    bool SetCurrentRow(int row);

    // Errors of setData and SetCurrentRow: handed to ErrorHandler when set (for the
    // application's error form), else kept in LastError and signalled.
    std::function<void(std::exception_ptr)> ErrorHandler;
    const QString& LastError() const { return lastError_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;

signals:
    void currentRowChanged(int row);
    // The rows were read again under the same columns (no model reset): views drop what
    // they held of the old rows (current cell, selection, editors).
    void rowsReplaced();
    void errorOccurred(const QString& message);

private:
    void rebuildColumns();
    QList<Field*> visibleFields() const;
    QList<Qt::Alignment> columnAlignments() const;
    int currentCount() const;
    void onReset();
    void fail();
    void onRowChanged(int row);
    void onDataChanged(Field* field);

    DataSource source_;
    QList<Field*> columns_;
    QList<Qt::Alignment> alignments_;  // as the header was last told
    int fetchBatch_ = 100;
    bool readOnly_ = false;
    int rows_ = 0;  // the rows the views were told of
    QString lastError_;
};

}  // namespace db
