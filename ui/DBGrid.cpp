/*
 * Shows a query in a table view through a chain of models. The db::QueryModel over the dataset
 * feeds the Titles proxy, which applies the declared TColumn settings, and the view shows that
 * proxy. The Editors delegate adds lookup buttons, and Footer paints per-column sums in a strip
 * below the viewport. Two caches sit beside the models: byColumn_ maps model columns to declared
 * columns and is cleared on model resets, and sums_ holds footer totals and is cleared on row
 * changes not caused by summing. The view's current cell and the query's current row follow each
 * other through currentChanged and followDataSet, with following_ stopping the echo.
 */
#include "ui/DBGrid.h"

#include <QAction>
#include <QBrush>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include "ui/Abort.h"
#include "ui/Modal.h"

namespace {

// A value as a check box column sees it: checked when it reads as the checked value.
bool isChecked(const db::Field& field, const QVariant& value, const TColumn& column) {
    // Null or invalid values are never checked. Otherwise the value's text, by the field's kind,
    // is compared with ValueChecked's text, so a stored 1 matches the default ValueChecked of 1
    // whatever its variant type.
    return !value.isNull() && value.isValid() &&
           db::valueToText(field.Kind(), value) == column.ValueChecked.toString();
}

}  // namespace

// What the declared columns add to the query's own view: titles, alignments, the column's
// display format, read-only columns, check boxes and the row colours.
class TDBGrid::Titles : public QIdentityProxyModel {
public:
    Titles(TDBGrid* grid) : QIdentityProxyModel(grid), grid_(grid) {}

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal) {
            const TColumn* c = grid_->columnAt(section);
            // A declared title wins over the query's own header text; an empty title falls back to
            // it.
            if (c && role == Qt::DisplayRole && !c->Title.isEmpty()) return c->Title.Traduzido();
            // TitleAlignment wins, then the column's Alignment. With neither set, the source's
            // alignment stays.
            if (c && role == Qt::TextAlignmentRole && (c->TitleAlignment || c->Alignment))
                return static_cast<int>(
                    (c->TitleAlignment ? c->TitleAlignment : c->Alignment).toInt());
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const TColumn* c = grid_->columnAt(index.column());
        // Only check box columns and columns with their own display format compute their cells
        // here. Other columns pass to the alignment and colour rules below.
        if (c && (role == Qt::DisplayRole || role == Qt::CheckStateRole) &&
            (c->CheckBox || !c->DisplayFormat.isEmpty())) {
            // The raw buffered value is read by field name, so the column's format is applied to
            // the value itself and not to the source's display text.
            const db::Field* f = grid_->model_->FieldForColumn(index.column());
            const QVariant value = grid_->RowValue(index.row(), f->FieldName());
            if (c->CheckBox) {
                // A check box cell shows no text, only its check state.
                if (role == Qt::DisplayRole) return QString();
                return static_cast<int>(isChecked(*f, value, *c) ? Qt::Checked : Qt::Unchecked);
            }
            if (role == Qt::DisplayRole) return db::displayText(f->Kind(), value, c->DisplayFormat);
        }
        if (role == Qt::TextAlignmentRole && c && c->Alignment)
            return static_cast<int>(c->Alignment.toInt());
        // OnRowTextColor is asked for every cell with the model row. An invalid colour leaves the
        // source's foreground.
        if (role == Qt::ForegroundRole && grid_->OnRowTextColor) {
            const QColor color = grid_->OnRowTextColor(index.row());
            if (color.isValid()) return QBrush(color);
        }
        return QIdentityProxyModel::data(index, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags fl = QIdentityProxyModel::flags(index);
        const TColumn* c = grid_->columnAt(index.column());
        if (!c) return fl;
        // A cell is editable only when the source allows editing and the column is not ReadOnly.
        // Check box columns become checkable instead of text-editable, so a click toggles the box
        // rather than opening an editor.
        const bool editable = fl.testFlag(Qt::ItemIsEditable) && !c->ReadOnly;
        fl.setFlag(Qt::ItemIsEditable, editable && !c->CheckBox);
        fl.setFlag(Qt::ItemIsUserCheckable, editable && c->CheckBox);
        return fl;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::CheckStateRole) return QIdentityProxyModel::setData(index, value, role);
        const TColumn* c = grid_->columnAt(index.column());
        if (!c || !c->CheckBox || !flags(index).testFlag(Qt::ItemIsUserCheckable)) return false;
        // The check state is turned into the column's stored value and written to the source as an
        // edit. For example, with ValueChecked "S" and ValueUnchecked "N", checking stores "S".
        const bool checked = value.toInt() == Qt::Checked;
        return sourceModel()->setData(mapToSource(index),
                                      checked ? c->ValueChecked : c->ValueUnchecked, Qt::EditRole);
    }

private:
    TDBGrid* grid_;
};

// The cell editor of a lookup column: a line edit with the lookup's button; F3 clicks it.
class TDBGrid::Editors : public QStyledItemDelegate {
public:
    explicit Editors(TDBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // Cells without an active lookup get the default editor.
        if (!grid_->lookupAt(index))
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* edit = new LookupEdit(parent);
        QAction* button =
            edit->addAction(edit->style()->standardIcon(QStyle::SP_FileDialogContentsView),
                            QLineEdit::TrailingPosition);
        button->setObjectName(QStringLiteral("Lookup"));
        // A persistent index keeps pointing at the same cell if rows move before the button is
        // pressed.
        const QPersistentModelIndex at(index);
        edit->run = [this, edit, at] {
            // The cell's editor goes first: the lookup writes into the cell itself.
            grid_->closeEditor(edit, QAbstractItemDelegate::NoHint);
            grid_->lookup(at);
        };
        // The trailing button and F3 both call the same run.
        ui::Connect(button, &QAction::triggered, edit, [edit] { edit->run(); });
        return edit;
    }

private:
    class LookupEdit : public QLineEdit {
    public:
        using QLineEdit::QLineEdit;
        std::function<void()> run;

    protected:
        void keyPressEvent(QKeyEvent* event) override {
            // Only F3 without modifiers opens the lookup; every other key is normal typing.
            if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier) {
                ui::Guarded(this, run);
                return;
            }
            QLineEdit::keyPressEvent(event);
        }
    };

    TDBGrid* grid_;
};

// The footer row, under the columns and as wide as they are.
class TDBGrid::Footer : public QWidget {
public:
    explicit Footer(TDBGrid* grid) : QWidget(grid), grid_(grid) {
        setObjectName(QStringLiteral("Footer"));
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        const QHeaderView* header = grid_->horizontalHeader();
        // Sections are walked in logical order, but each is drawn at its viewport position, so
        // moved and scrolled columns line up with the header above.
        for (int logical = 0; logical < header->count(); ++logical) {
            if (header->isSectionHidden(logical)) continue;
            const db::Field* f = grid_->model_->FieldForColumn(logical);
            const QRect cell(header->sectionViewportPosition(logical), 0,
                             header->sectionSize(logical), height());
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            // A section's border is drawn even when the column has no field; only its text is
            // skipped.
            if (!f) continue;
            painter.setPen(palette().color(QPalette::WindowText));
            const TColumn* c = grid_->columnAt(logical);
            // The declared column alignment wins over the field's. Only its horizontal part is
            // kept, and the text is always centred vertically.
            const Qt::Alignment a = c && c->Alignment ? c->Alignment : f->Alignment();
            painter.drawText(cell.adjusted(3, 0, -3, 0),
                             int((a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter),
                             grid_->FooterText(f->FieldName()));
        }
    }

private:
    TDBGrid* grid_;
};

TDBGrid::TDBGrid(QWidget* parent)
    : QTableView(parent),
      model_(new db::QueryModel(nullptr, this)),
      titles_(new Titles(this)),
      footer_(new Footer(this)) {
    // The view shows the Titles proxy rather than model_ itself. Its indexes have the same rows
    // and columns as model_'s, which the code below relies on when it mixes the two.
    titles_->setSourceModel(model_);
    setModel(titles_);
    setItemDelegate(new Editors(this));
    // The footer's sums are read again when the rows change.
    const auto rowsChanged = [this] {
        // summing_ is set while footerSum fetches the remaining rows. The rows those fetches
        // insert must not drop the sums being computed.
        if (summing_) return;
        sums_.clear();
        footer_->update();
    };
    connect(titles_, &QAbstractItemModel::modelReset, this, rowsChanged);
    connect(titles_, &QAbstractItemModel::rowsInserted, this, rowsChanged);
    connect(titles_, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
    connect(titles_, &QAbstractItemModel::dataChanged, this, rowsChanged);
    connect(horizontalHeader(), &QHeaderView::sectionResized, footer_,
            [this] { footer_->update(); });
    connect(horizontalHeader(), &QHeaderView::sectionMoved, footer_, [this] { footer_->update(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, footer_,
            [this] { footer_->update(); });
    // byColumn_ is dropped both before and after a reset, so no columnAt call made between the two
    // can leave the old fields cached.
    const auto columnsChanged = [this] { byColumn_.clear(); };
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, columnsChanged);
    connect(model_, &QAbstractItemModel::modelReset, this, columnsChanged);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are one line of text plus 6 pixels high; the footer uses the same height plus 2.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    // SetReadOnly(false) sets the edit triggers and tells the model, so a new grid starts
    // editable.
    SetReadOnly(false);
    model_->ErrorHandler = [this](std::exception_ptr error) {
        // Errors raised inside the model are reported against the grid, except aborts.
        if (!ui::IsAbort(error)) ui::HandleException(this, error);
    };
    connect(titles_, &QAbstractItemModel::modelReset, this, [this] {
        // After a reset, the declared columns are applied to the new fields before the current
        // cell moves to the query's current record.
        applyColumns();
        followDataSet();
    });
    // Reopened under the same columns: the header keeps its columns (hidden, widths, order);
    // the cells start over as after a reset.
    connect(model_, &db::QueryModel::rowsReplaced, this, [this] {
        reset();
        followDataSet();
    });
    connect(model_, &db::QueryModel::currentRowChanged, this, [this] { followDataSet(); });
    ui::Connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
        // OnTitleClick receives the field of the clicked logical column.
        if (OnTitleClick) OnTitleClick(model_->FieldForColumn(logical));
    });
    ui::Connect(this, &QAbstractItemView::doubleClicked, this, [this] {
        if (OnDblClick) OnDblClick(this);
    });
}

TDBGrid::~TDBGrid() {
    // The handler captures this, and clearing it keeps the model, a child destroyed later, from
    // calling into a grid being destroyed.
    model_->ErrorHandler = nullptr;
}

void TDBGrid::SetDataSource(db::DataSource* source) {
    // Connections to the previous source are dropped first.
    for (const QMetaObject::Connection& c : std::as_const(sourceConnections_)) disconnect(c);
    sourceConnections_.clear();
    source_ = source;
    const auto follow = [this] {
        // A disabled source, or no source, detaches the dataset. SetDataSet runs only when the
        // dataset differs, so repeated reset signals for the same query do nothing here.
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
    // Editing starts on a double click, on the platform's edit key, or on any typed key. Read-only
    // turns every trigger off.
    setEditTriggers(value ? QAbstractItemView::NoEditTriggers
                          : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
}

void TDBGrid::SetRowSelect(bool value) {
    setSelectionBehavior(value ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TDBGrid::SetColumns(const QList<TColumn>& columns) {
    columns_ = columns;
    byColumn_.clear();
    sums_.clear();
    applyColumns();
    updateGeometries();
    viewport()->update();
}

void TDBGrid::SetColumnVisible(const QString& fieldName, bool visible) {
    // hidden_ holds upper-cased names, so the names match regardless of case.
    if (visible)
        hidden_.remove(fieldName.toUpper());
    else
        hidden_.insert(fieldName.toUpper());
    applyColumns();
}

bool TDBGrid::ColumnVisible(const QString& fieldName) const {
    // Only shown columns count, because ColumnField walks the visible sections alone.
    for (int i = 0; i < ColumnCount(); ++i)
        if (ColumnField(i)->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0) return true;
    return false;
}

const TColumn* TDBGrid::ColumnOf(const db::Field* field) const {
    if (!field) return nullptr;
    for (const TColumn& c : columns_)
        if (c.FieldName.compare(field->FieldName(), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

const TColumn* TDBGrid::columnAt(int logical) const {
    // The cache is built for every model column at once on first use. value() returns null for a
    // column past its end.
    if (byColumn_.isEmpty())
        for (int i = 0; i < model_->columnCount(); ++i)
            byColumn_.append(ColumnOf(model_->FieldForColumn(i)));
    return byColumn_.value(logical);
}

void TDBGrid::applyColumns() {
    QHeaderView* header = horizontalHeader();
    const int count = model_->columnCount();
    QHash<QString, int> porNome;  // the model's column of each field name
    porNome.reserve(count);
    for (int logical = 0; logical < count; ++logical)
        porNome.insert(model_->FieldForColumn(logical)->FieldName().toUpper(), logical);
    QHash<QString, const TColumn*> declaradas;
    for (const TColumn& c : std::as_const(columns_)) {
        const QString nome = c.FieldName.toUpper();
        // When Columns names a field twice, the first entry is the one used.
        if (!declaradas.contains(nome)) declaradas.insert(nome, &c);
    }
    for (auto it = porNome.cbegin(); it != porNome.cend(); ++it) {
        const TColumn* c = declaradas.value(it.key());
        // A field is hidden in three cases: Columns is non-empty and does not name it, its entry
        // has Visible false, or SetColumnVisible hid it. For example, Columns naming only CODE and
        // NAME hides every other field of the query.
        const bool hidden =
            (!columns_.isEmpty() && !c) || (c && !c->Visible) || hidden_.contains(it.key());
        if (isColumnHidden(it.value()) != hidden) setColumnHidden(it.value(), hidden);
        // Only declared positive widths are applied; other columns keep the width they have.
        if (c && c->Width > 0 && columnWidth(it.value()) != c->Width)
            setColumnWidth(it.value(), c->Width);
    }
    int place = 0;
    // Declared fields are moved to the front in declaration order. For example, Columns [B, A]
    // over fields A, B, C moves B from visual 1 to 0, finds A at 1, and leaves C at 2. A declared
    // name the query lacks takes no place.
    for (const TColumn& c : std::as_const(columns_)) {
        const auto at = porNome.constFind(c.FieldName.toUpper());
        if (at == porNome.cend()) continue;
        if (header->visualIndex(*at) != place) header->moveSection(header->visualIndex(*at), place);
        ++place;
    }
}

int TDBGrid::logicalColumn(int index) const {
    const QHeaderView* header = horizontalHeader();
    int shown = 0;
    // Visual positions are walked with hidden sections skipped, so index counts shown columns
    // only. For example, with visual order A, B hidden, C, index 1 is C. An index out of range
    // gives -1.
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
    // The current logical column is mapped back to its shown position by scanning; a current cell
    // in a hidden column gives -1.
    for (int i = 0; i < ColumnCount(); ++i)
        if (logicalColumn(i) == current.column()) return i;
    return -1;
}

void TDBGrid::SetSelectedIndex(int index) {
    const int logical = logicalColumn(index);
    const int row = model_->CurrentRow();
    // Without a current record, or with an index out of range, nothing moves.
    if (logical < 0 || row < 0) return;
    setCurrentIndex(titles_->index(row, logical));
}

void TDBGrid::followDataSet() {
    const int row = model_->CurrentRow();
    // Nothing happens when the query's row is not in the view, or when the view is already on that
    // row.
    if (row < 0 || row >= titles_->rowCount()) return;
    if (currentIndex().isValid() && currentIndex().row() == row) return;
    // The current column is kept. With no current cell, the first shown column is used, or column
    // 0 when none is shown.
    int column = currentIndex().isValid() ? currentIndex().column() : logicalColumn(0);
    if (column < 0) column = 0;
    // following_ tells currentChanged that this move comes from the dataset, so it is not sent
    // back.
    following_ = true;
    setCurrentIndex(titles_->index(row, column));
    following_ = false;
}

void TDBGrid::changeEvent(QEvent* event) {
    // The titles are read again in the new language.
    if (event->type() == QEvent::LanguageChange && titles_->columnCount() > 0)
        emit titles_->headerDataChanged(Qt::Horizontal, 0, titles_->columnCount() - 1);
    QTableView::changeEvent(event);
}

void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Moves made while following, invalid cells, and moves within the current row leave the
    // dataset alone.
    if (following_ || !current.isValid() || current.row() == model_->CurrentRow()) return;
    // A refused move (the pending edit cannot be posted) puts the grid back on the record.
    if (!model_->SetCurrentRow(current.row())) followDataSet();
}

QVariant TDBGrid::RowValue(int row, const QString& fieldName) const {
    const db::Query* q = DataSet();
    const db::Field* f = q ? q->FindField(fieldName) : nullptr;
    // A row outside the buffer, or a field the query lacks, gives a null QVariant.
    if (!f || row < 0 || row >= q->BufferCount()) return {};
    return q->BufferValue(row, f->Index());
}

bool TDBGrid::FooterVisible() const {
    // Any column with FooterSum shows the footer even after SetFooterVisible(false).
    return footerVisible_ || std::any_of(columns_.begin(), columns_.end(),
                                         [](const TColumn& c) { return c.FooterSum; });
}

void TDBGrid::SetFooterVisible(bool value) {
    footerVisible_ = value;
    updateGeometries();
}

// The footer sits between the rows and the horizontal scroll bar, over the viewport's width.
void TDBGrid::updateGeometries() {
    // placingFooter_ stops re-entry while the margins and the footer are being changed.
    if (placingFooter_) return;
    placingFooter_ = true;
    QTableView::updateGeometries();
    const bool shown = FooterVisible();
    // For example, rows 20 pixels high give a 22-pixel footer. A hidden footer takes no margin.
    const int height = shown ? verticalHeader()->defaultSectionSize() + 2 : 0;
    QMargins margins = viewportMargins();
    if (margins.bottom() != height) {
        margins.setBottom(height);
        setViewportMargins(margins);
    }
    const QRect area = viewport()->geometry();
    // area.bottom() + 1 is the first pixel below the viewport, inside the bottom margin reserved
    // above.
    footer_->setGeometry(area.left(), area.bottom() + 1, area.width(), height);
    footer_->setVisible(shown);
    placingFooter_ = false;
}

// Over the rows of the open query, read to its end first.
double TDBGrid::footerSum(const db::Field* field) const {
    const QString key = field->FieldName().toUpper();
    if (const auto it = sums_.constFind(key); it != sums_.constEnd()) return *it;
    db::Query* q = DataSet();
    // Rows the grid has not read yet count too; reading them is no change of the sums.
    summing_ = true;
    // summing_ is cleared on both paths; left set, every later row change would be ignored and
    // stale sums would stay.
    try {
        while (!q->AllFetched()) q->FetchMore(1000);
    } catch (...) {
        summing_ = false;
        throw;
    }
    summing_ = false;
    double sum = 0;
    for (int row = 0; row < q->BufferCount(); ++row) {
        const QVariant v = q->BufferValue(row, field->Index());
        if (v.isValid() && !v.isNull()) sum += v.toDouble();
    }
    // The sum is kept by upper-cased field name until the rows change.
    sums_.insert(key, sum);
    return sum;
}

QString TDBGrid::FooterText(const QString& fieldName) const {
    const db::Query* q = DataSet();
    // No active query, or no such field, gives empty text.
    const db::Field* f = q && q->Active() ? q->FindField(fieldName) : nullptr;
    const TColumn* c = ColumnOf(f);
    if (!c || !c->FooterSum) return {};
    double sum = 0;
    try {
        sum = footerSum(f);
    } catch (...) {
        // Painting cannot report: the rows' own error shows when the grid reaches them.
        return {};
    }
    // The column's display format wins over the field's, and the sum is always formatted as a
    // float.
    const QString format = c->DisplayFormat.isEmpty() ? f->DisplayFormat() : c->DisplayFormat;
    return db::displayText(db::FieldKind::Float, sum, format);
}

const TColumn* TDBGrid::lookupAt(const QModelIndex& index) const {
    // Read-only grids, and cells that cannot be edited, offer no lookup.
    if (!index.isValid() || readOnly_) return nullptr;
    const TColumn* c = columnAt(index.column());
    if (!c || !c->OnLookup || !titles_->flags(index).testFlag(Qt::ItemIsEditable)) return nullptr;
    return c;
}

void TDBGrid::lookup(const QModelIndex& index) {
    const TColumn* c = lookupAt(index);
    if (!c) return;
    db::Field* f = model_->FieldForColumn(index.column());
    const QVariant chosen = c->OnLookup(f);
    // An invalid result leaves the cell as it is.
    if (!chosen.isValid()) return;
    // As typed: the text goes through the field like a cell editor's.
    titles_->setData(index, db::valueToText(f->Kind(), chosen), Qt::EditRole);
}

void TDBGrid::RunLookup() {
    lookup(currentIndex());
}

void TDBGrid::keyPressEvent(QKeyEvent* event) {
    // F3 is taken only when the current cell has a lookup; otherwise the table view handles it.
    if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier &&
        lookupAt(currentIndex())) {
        ui::Guarded(this, [this] { RunLookup(); });
        return;
    }
    QTableView::keyPressEvent(event);
}
