/*
 * Binds combo boxes to a database field through the inherited link_. The link's OnDataChange calls
 * load to show the field's value, and its OnUpdateData writes the current choice back into the
 * field. TComboBox only passes its focus events on to the exit handling after Qt's own handling.
 * TDBComboBox maps an item's position to the entry of values_ at that position when that list is
 * set, and otherwise stores the item's text. TDBLookupComboBox fills its items from another
 * source's query, with each item's key as its item data, and rebuilds them whenever that source
 * signals a change. A user's choice goes through chosen, which commits the link before running
 * OnChange.
 */
#include "ui/DBComboBox.h"

#include <QLineEdit>

#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Modal.h"

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent), TExitControl(this) {}

void TComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    exitFocusIn(event);
}

void TComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    exitFocusOut(event);
}

// --- TDBComboBox

TDBComboBox::TDBComboBox(QWidget* parent) : TComboBox(parent), TDataControl(this) {
    link_.OnDataChange = [this] { load(); };
    link_.OnUpdateData = [this] {
        const int i = currentIndex();
        QString value = currentText();
        // With values_ set, the stored value is the entry at the current item's position. An index
        // outside values_ (no item chosen, or more items than values) stores a null string. For
        // example, items {Yes, No} with values {S, N} store N when No is chosen.
        if (!values_.isEmpty()) value = i >= 0 && i < values_.size() ? values_[i] : QString();
        link_.Field()->SetAsString(value);
    };
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex in load, so
    // loading the field never commits it back.
    ui::Connect(this, &QComboBox::activated, this, &TDBComboBox::chosen);
    ui::Connect(this, &QComboBox::editTextChanged, this, [this] {
        // Typing in an editable combo marks the link modified by the same path as a bound line
        // edit. Text changes made while the link is loading are ignored.
        if (isEditable() && lineEdit() && !link_.Loading()) ui::LineEdited(lineEdit(), link_);
    });
}

void TDBComboBox::SetItems(const QStringList& items) {
    clear();
    addItems(items);
    link_.Reset();
}

void TDBComboBox::SetValues(const QStringList& values) {
    values_ = values;
    link_.Reset();
}

void TDBComboBox::load() {
    const db::Field* f = link_.Field();
    const QString value = f ? f->AsString() : QString();
    // Without values_, the field's text is searched among the item texts. With values_, it is
    // searched among the values, whose position is also the item's. A value not found gives -1,
    // which leaves no item current.
    int index = values_.isEmpty() ? findText(value) : static_cast<int>(values_.indexOf(value));
    // An editable combo without values_ also shows the raw field text, so a value that matches no
    // item still appears as text.
    if (isEditable() && values_.isEmpty()) {
        setCurrentIndex(index);
        setEditText(value);
        return;
    }
    setCurrentIndex(index);
}

void TDBComboBox::chosen() {
    // OnChange runs only when the commit succeeds.
    if (!link_.Commit()) return;
    if (OnChange) OnChange(this);
}

// --- TDBLookupComboBox

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent) : TComboBox(parent), TDataControl(this) {
    link_.OnDataChange = [this] { load(); };
    // The stored value is the current item's key, or a null QVariant when no item is current.
    link_.OnUpdateData = [this] { link_.Field()->SetValue(KeyValue()); };
    ui::Connect(this, &QComboBox::activated, this, &TDBLookupComboBox::chosen);
}

void TDBLookupComboBox::SetListSource(db::DataSource* source) {
    // Connections to the previous list source are dropped first, so a replaced source no longer
    // rebuilds this list.
    for (const QMetaObject::Connection& c : std::as_const(listConnections_)) disconnect(c);
    listConnections_.clear();
    listSource_ = source;
    if (source) {
        // Any of the five signals rebuilds the whole item list, not only the rows touched.
        const auto again = [this] { ui::Guarded(this, [&] { rebuild(); }); };
        listConnections_ << connect(source, &db::DataSource::reset, this, again)
                         << connect(source, &db::DataSource::datasetOpened, this, again)
                         << connect(source, &db::DataSource::rowsInserted, this, again)
                         << connect(source, &db::DataSource::rowsRemoved, this, again)
                         << connect(source, &db::DataSource::rowChanged, this, again);
    }
    rebuild();
}

void TDBLookupComboBox::SetKeyField(const QString& name) {
    keyField_ = name;
    rebuild();
}

void TDBLookupComboBox::SetListField(const QString& name) {
    listField_ = name;
    rebuild();
}

QVariant TDBLookupComboBox::KeyValue() const {
    return currentIndex() >= 0 ? itemData(currentIndex()) : QVariant();
}

void TDBLookupComboBox::rebuild() {
    clear();
    db::Query* q = listSource_ ? listSource_->DataSet() : nullptr;
    // Without an active query, or when either field name is not found, the list stays empty after
    // clear.
    const db::Field* key = q && q->Active() ? q->FindField(keyField_) : nullptr;
    const db::Field* shown = q && q->Active() ? q->FindField(listField_) : nullptr;
    if (key && shown) {
        // List queries are short: every row is an item.
        while (!q->AllFetched())
            if (q->FetchMore(500) == 0) break;
        // Each buffered row becomes one item: the list field's text is the label and the raw key
        // is the item data, which KeyValue and load read back.
        for (int row = 0; row < q->BufferCount(); ++row)
            addItem(shown->TextOf(q->BufferValue(row, shown->Index())),
                    q->BufferValue(row, key->Index()));
    }
    link_.Reset();
}

void TDBLookupComboBox::load() {
    const db::Field* f = link_.Field();
    int index = -1;
    if (f && !f->IsNull()) {
        const QString key = f->AsString();
        // Each item's key is compared with the field's text in two ways: converted by the field's
        // kind, and as plain QVariant text. The first match wins. A null field or no match leaves
        // index -1, which clears the selection.
        for (int i = 0; i < count() && index < 0; ++i)
            if (db::valueToText(f->Kind(), itemData(i)) == key || itemData(i).toString() == key)
                index = i;
    }
    setCurrentIndex(index);
}

void TDBLookupComboBox::chosen() {
    if (!link_.Commit()) return;
    if (OnChange) OnChange(this);
}
