/*
 * A date line edit with a digit mask. The displayed text is read with the short date format.
 * CheckedDate reports an impossible date with a message and aborts. The bound version loads the
 * field's date and writes back only a checked date, clearing the field for an empty editor.
 */
#include "ui/DateEdit.h"

#include "db/Formats.h"
#include "ui/Abort.h"
#include "ui/Modal.h"

namespace {

// The mask's blank character, as set by ";_" in the mask.
constexpr QChar kBlank = QLatin1Char('_');

}  // namespace

TDateEdit::TDateEdit(QWidget* parent) : TEdit(parent) {
    setInputMask(QStringLiteral("99/99/9999;_"));
}

bool TDateEdit::IsEmpty() const {
    const QString shown = displayText();
    // The mask always shows separators and blanks, e.g. "__/__/____", so only digits tell an empty
    // editor.
    return std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isDigit(); });
}

QDate TDateEdit::Date() const {
    if (IsEmpty()) return {};
    return QDate::fromString(displayText(), db::ShortDateFormat());
}

void TDateEdit::SetDate(const QDate& date) {
    setText(db::DateToStr(date));
}

QDate TDateEdit::CheckedDate() {
    if (IsEmpty()) return {};
    const QDate date = Date();
    if (!date.isValid()) {
        QString shown = displayText();
        // Blanks become spaces and are trimmed, so the message shows only what was typed.
        shown.replace(kBlank, QLatin1Char(' '));
        ui::MessageBox(tr("'%1' não é uma data válida.").arg(shown.trimmed()), tr("Atenção"),
                       ui::Icon::Warning, ui::Button::Ok, this);
        ui::Abort();
    }
    return date;
}

TDBDateEdit::TDBDateEdit(QWidget* parent) : TDateEdit(parent), TDataControl(this) {
    link_.OnDataChange = [this] {
        const db::Field* f = link_.Field();
        SetDate(f && !f->IsNull() ? f->AsDateTime().date() : QDate());
    };
    link_.OnUpdateData = [this] {
        // An impossible date aborts here, before the field is touched.
        const QDate date = CheckedDate();
        db::Field* f = link_.Field();
        if (date.isValid())
            f->SetAsDateTime(db::makeDateTime(date));
        else
            f->Clear();
    };
    connect(this, &QLineEdit::textEdited, this,
            [this] { ui::Guarded(this, [&] { ui::LineEdited(this, link_); }); });
}

void TDBDateEdit::CommitValue() {
    if (link_.IsModified())
        link_.UpdateRecord();
    else
        CheckedDate();
}
