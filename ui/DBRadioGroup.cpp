/*
 * Radio buttons, one per item, in a grid filled column by column. A click passes through
 * OnChoosing and the virtual Choose. If either refuses, the button checked before is restored from
 * the "korvaItemIndex" property, which holds the last accepted index. The bound version finds the
 * item whose value matches the field. It writes a click into the field at once through the link's
 * Commit.
 */
#include "ui/DBRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include "ui/Abort.h"
#include "ui/Modal.h"

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), grid_(new QGridLayout(this)) {
    connect(group_, &QButtonGroup::idClicked, this, [this](int index) {
        // The group has already checked the clicked button, so the previous choice is read from
        // the property, not from the group.
        const int previous = property("korvaItemIndex").toInt();
        bool accepted = false;
        // When OnChoosing raises, Choose is skipped and accepted stays false.
        ui::Guarded(this, [&] {
            if (OnChoosing && !ReadOnly()) OnChoosing(this, index);
            accepted = Choose(index);
        });
        if (!accepted) {
            SetItemIndex(previous);
            return;
        }
        setProperty("korvaItemIndex", index);
        if (OnClick) ui::Guarded(this, [&] { OnClick(this); });
    });
    setProperty("korvaItemIndex", -1);
}

void TRadioGroup::SetItems(const QList<TTexto>& items) {
    items_ = items;
    layoutButtons();
}

void TRadioGroup::SetColumns(int columns) {
    columns_ = std::max(1, columns);
    layoutButtons();
}

void TRadioGroup::layoutButtons() {
    const int chosen = ItemIndex();
    // Deleting the buttons also takes them out of the group and the grid.
    qDeleteAll(group_->buttons());
    // Rows round up: 5 items in 2 columns give 3 rows, items 0 to 2 in column 0 and 3 to 4 in
    // column 1.
    const int rows = (static_cast<int>(items_.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(this);
        ui::Traduz(b, items_[i]);
        group_->addButton(b, i);
        grid_->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
    }
    // The previous choice survives only if its index still exists.
    SetItemIndex(chosen < items_.size() ? chosen : -1);
    ItemsChanged();
}

int TRadioGroup::ItemIndex() const {
    return group_->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    // An unknown index, such as -1, clears the choice. An exclusive group will not uncheck its
    // checked button, so exclusivity is lifted for that.
    if (QAbstractButton* b = group_->button(index)) {
        b->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
    setProperty("korvaItemIndex", ItemIndex());
}

QRadioButton* TRadioGroup::Button(int index) const {
    return qobject_cast<QRadioButton*>(group_->button(index));
}

bool TRadioGroup::Choose(int) {
    return !readOnly_;
}

TDBRadioGroup::TDBRadioGroup(QWidget* parent) : TRadioGroup(parent), TDataControl(this) {
    link_.OnDataChange = [this] {
        const db::Field* f = link_.Field();
        int index = -1;
        // A null or missing field, or a value matching no item, leaves none chosen.
        if (f && !f->IsNull()) {
            const QString value = f->AsString();
            for (int i = 0; i < Items().size() && index < 0; ++i)
                if (valueOf(i) == value) index = i;
        }
        SetItemIndex(index);
    };
    link_.OnUpdateData = [this] {
        const int i = ItemIndex();
        // No choice clears the field.
        if (i < 0)
            link_.Field()->Clear();
        else
            link_.Field()->SetAsString(valueOf(i));
    };
}

void TDBRadioGroup::SetValues(const QStringList& values) {
    values_ = values;
    // Loads the field again so the chosen item matches the new values.
    link_.Reset();
}

QString TDBRadioGroup::valueOf(int index) const {
    // Without Values, the item's Fonte() is the value; past the end of Values, an empty string.
    return values_.isEmpty() ? Items().value(index).Fonte() : values_.value(index);
}

bool TDBRadioGroup::Choose(int) {
    if (ReadOnly()) return false;
    // With no data source, the group works as a plain unbound group.
    if (!link_.DataSource()) return true;
    // Commit's OnUpdateData reads ItemIndex, already the clicked item; false makes the click
    // handler restore the previous one.
    return link_.Commit();
}
