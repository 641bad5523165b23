/*
 * Binds a check box to a field through link_. A data change sets the box from the field, and an
 * update writes valueChecked_ or valueUnchecked_ back to it.
 */
#include "ui/DBCheckBox.h"

#include "ui/Abort.h"
#include "ui/Modal.h"

TDBCheckBox::TDBCheckBox(QWidget* parent) : QCheckBox(parent), TDataControl(this) {
    link_.OnDataChange = [this] {
        const db::Field* f = link_.Field();
        // The comparison ignores case, so "s" matches "S". A missing or null field shows as
        // unchecked.
        setChecked(f && !f->IsNull() &&
                   f->AsString().compare(valueChecked_, Qt::CaseInsensitive) == 0);
    };
    link_.OnUpdateData = [this] {
        link_.Field()->SetAsString(isChecked() ? valueChecked_ : valueUnchecked_);
    };
}

void TDBCheckBox::SetValueChecked(const QString& value) {
    valueChecked_ = value;
    link_.Reset();
}

void TDBCheckBox::SetValueUnchecked(const QString& value) {
    valueUnchecked_ = value;
    link_.Reset();
}

void TDBCheckBox::nextCheckState() {
    // Qt calls nextCheckState on a user click. Any error raised while toggling goes to Guarded,
    // with this box as the sender.
    ui::Guarded(this, [&] { toggle(); });
}

void TDBCheckBox::toggle() {
    if (readOnly_) return;
    if (!link_.DataSource()) {
        QCheckBox::nextCheckState();
    } else {
        // If editing cannot begin, the box keeps its state and OnClick does not run.
        if (!link_.Edit()) return;
        QCheckBox::nextCheckState();
        if (!link_.Commit()) return;
    }
    if (OnClick) OnClick(this);
}
