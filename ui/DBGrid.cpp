#include "DBGrid.h"

#include <QBrush>
#include <QHeaderView>

#include "Abort.h"
#include "Modal.h"

// Titles and alignments of the explicit columns over the query's own.
class TDBGrid::Titles : public QIdentityProxyModel {
public:
    Titles(TDBGrid* grid) : QIdentityProxyModel(grid), grid_(grid) {}

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal) {
            const TColumn* c = grid_->columnOf(grid_->model_->FieldForColumn(section));
            if (c && role == Qt::DisplayRole && !c->Title.isEmpty()) return c->Title;
            if (c && role == Qt::TextAlignmentRole && (c->TitleAlignment || c->Alignment))
                return static_cast<int>(
                    (c->TitleAlignment ? c->TitleAlignment : c->Alignment).toInt());
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole) {
            const TColumn* c = grid_->columnOf(grid_->model_->FieldForColumn(index.column()));
            if (c && c->Alignment) return static_cast<int>(c->Alignment.toInt());
        }
        if (role == Qt::ForegroundRole && grid_->OnRowTextColor) {
            const QColor color = grid_->OnRowTextColor(index.row());
            if (color.isValid()) return QBrush(color);
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    TDBGrid* grid_;
};

TDBGrid::TDBGrid(QWidget* parent)
    : QTableView(parent), model_(new db::QueryModel(nullptr, this)), titles_(new Titles(this)) {
    titles_->setSourceModel(model_);
    setModel(titles_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    SetReadOnly(false);
    model_->ErrorHandler = [this](std::exception_ptr error) {
        if (!ui::IsAbort(error)) ui::HandleException(this, error);
    };
    connect(titles_, &QAbstractItemModel::modelReset, this, [this] {
        applyColumns();
        followDataSet();
    });
    connect(model_, &db::QueryModel::currentRowChanged, this, [this] { followDataSet(); });
    ui::Connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
        if (OnTitleClick) OnTitleClick(model_->FieldForColumn(logical));
    });
    ui::Connect(this, &QAbstractItemView::doubleClicked, this, [this] {
        if (OnDblClick) OnDblClick(this);
    });
}

TDBGrid::~TDBGrid() {
    model_->ErrorHandler = nullptr;
}

void TDBGrid::SetDataSource(db::DataSource* source) {
    for (const QMetaObject::Connection& c : std::as_const(sourceConnections_)) disconnect(c);
    sourceConnections_.clear();
    source_ = source;
    const auto follow = [this] {
        db::Query* q = source_ && source_->Enabled() ? source_->DataSet() : nullptr;
        if (model_->DataSet() != q) model_->SetDataSet(q);
    };
    if (source) {
        sourceConnections_ << connect(source, &db::DataSource::reset, this, follow)
                           << connect(source, &QObject::destroyed, this,
                                      [this] { model_->SetDataSet(nullptr); });
    }
    follow();
}

void TDBGrid::SetReadOnly(bool value) {
    readOnly_ = value;
    model_->SetReadOnly(value);
    setEditTriggers(value ? QAbstractItemView::NoEditTriggers
                          : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
}

void TDBGrid::SetRowSelect(bool value) {
    setSelectionBehavior(value ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TDBGrid::SetColumns(const QList<TColumn>& columns) {
    columns_ = columns;
    applyColumns();
}

void TDBGrid::SetColumnVisible(const QString& fieldName, bool visible) {
    if (visible)
        hidden_.remove(fieldName.toUpper());
    else
        hidden_.insert(fieldName.toUpper());
    applyColumns();
}

bool TDBGrid::ColumnVisible(const QString& fieldName) const {
    for (int i = 0; i < ColumnCount(); ++i)
        if (ColumnField(i)->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0) return true;
    return false;
}

const TColumn* TDBGrid::columnOf(const db::Field* field) const {
    if (!field) return nullptr;
    for (const TColumn& c : columns_)
        if (c.FieldName.compare(field->FieldName(), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

void TDBGrid::applyColumns() {
    QHeaderView* header = horizontalHeader();
    const int count = model_->columnCount();
    for (int logical = 0; logical < count; ++logical) {
        const db::Field* f = model_->FieldForColumn(logical);
        const TColumn* c = columnOf(f);
        const bool hidden = (!columns_.isEmpty() && !c) || (c && !c->Visible) ||
                            hidden_.contains(f->FieldName().toUpper());
        setColumnHidden(logical, hidden);
        if (c && c->Width > 0) setColumnWidth(logical, c->Width);
    }
    int place = 0;
    for (const TColumn& c : std::as_const(columns_)) {
        for (int logical = 0; logical < count; ++logical) {
            if (model_->FieldForColumn(logical)->FieldName().compare(c.FieldName,
                                                                     Qt::CaseInsensitive) != 0)
                continue;
            header->moveSection(header->visualIndex(logical), place++);
            break;
        }
    }
}

int TDBGrid::logicalColumn(int index) const {
    const QHeaderView* header = horizontalHeader();
    int shown = 0;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical)) continue;
        if (shown++ == index) return logical;
    }
    return -1;
}

int TDBGrid::ColumnCount() const {
    const QHeaderView* header = horizontalHeader();
    return header->count() - header->hiddenSectionCount();
}

db::Field* TDBGrid::ColumnField(int index) const {
    const int logical = logicalColumn(index);
    return logical < 0 ? nullptr : model_->FieldForColumn(logical);
}

QString TDBGrid::ColumnTitle(int index) const {
    const int logical = logicalColumn(index);
    return logical < 0 ? QString()
                       : titles_->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
}

int TDBGrid::SelectedIndex() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return -1;
    for (int i = 0; i < ColumnCount(); ++i)
        if (logicalColumn(i) == current.column()) return i;
    return -1;
}

void TDBGrid::SetSelectedIndex(int index) {
    const int logical = logicalColumn(index);
    const int row = model_->CurrentRow();
    if (logical < 0 || row < 0) return;
    setCurrentIndex(titles_->index(row, logical));
}

void TDBGrid::followDataSet() {
    const int row = model_->CurrentRow();
    if (row < 0 || row >= titles_->rowCount()) return;
    if (currentIndex().isValid() && currentIndex().row() == row) return;
    int column = currentIndex().isValid() ? currentIndex().column() : logicalColumn(0);
    if (column < 0) column = 0;
    following_ = true;
    setCurrentIndex(titles_->index(row, column));
    following_ = false;
}

void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid() || current.row() == model_->CurrentRow()) return;
    // A refused move (the pending edit cannot be posted) puts the grid back on the record.
    if (!model_->SetCurrentRow(current.row())) followDataSet();
}

QVariant TDBGrid::RowValue(int row, const QString& fieldName) const {
    const db::Query* q = DataSet();
    const db::Field* f = q ? q->FindField(fieldName) : nullptr;
    if (!f || row < 0 || row >= q->BufferCount()) return {};
    return q->BufferValue(row, f->Index());
}
