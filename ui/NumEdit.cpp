/*
 * Implements the numeric edits. number() turns the text into a value: while the text is still what
 * Show last wrote without the focus, it returns the cached number, and otherwise it parses the
 * text in the Brazilian locale. Show writes plain digits while the edit has the focus and
 * FormatValue's text otherwise, so the focus events rewrite the number each way. CheckedValue
 * rounds to Decimals, checks the limits and refuses bad input with a message and ui::Abort;
 * CommitValue calls it. TDBNumEdit links a field through link_: record changes go to Show and
 * updates go through CheckedValue.
 */
#include "ui/NumEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <bit>
#include <cmath>

#include "ui/Abort.h"
#include "ui/Modal.h"

namespace {

const QLocale& brazil() {
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

// An empty or blank text gives no number with ok true; a text the locale cannot read, or one that
// reads as infinity or NaN, gives ok false. For example, "1.234,5" reads as 1234.5.
std::optional<double> parse(const QString& text, bool* ok) {
    *ok = true;
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const double v = brazil().toDouble(t, ok);
    if (!*ok || !std::isfinite(v)) {
        *ok = false;
        return std::nullopt;
    }
    return v;
}

double roundTo(double value, int decimals) {
    // The exponent is capped at 15, the same cap FormatValue uses for digits. For example,
    // roundTo(1.236, 2) scales to 123.6, rounds to 124 and gives 1.24.
    const double scale = std::pow(10.0, std::min(decimals, 15));
    return std::round(value * scale) / scale;
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : TEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The validator admits only digits, minus, point and comma, in any order; parse decides
    // whether the text is a number.
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-0-9.,]*")), this));
}

std::optional<double> TNumEdit::number(bool* ok) const {
    // The cached number is used only while the text is unchanged since Show, because a display
    // format may write text that does not parse back.
    if (!formattedText_.isEmpty() && text() == formattedText_) {
        *ok = true;
        return formattedValue_;
    }
    return parse(text(), ok);
}

void TNumEdit::SetDecimals(int decimals) {
    // A text that is not a number gives none here, so Show empties the edit.
    decimals_ = std::clamp(decimals, 0, 255);
    bool ok = false;
    Show(number(&ok));
}

void TNumEdit::SetShowSeparator(bool value) {
    showSeparator_ = value;
    bool ok = false;
    Show(number(&ok));
}

QString TNumEdit::FormatValue(double value) const {
    QLocale locale = brazil();
    // For example, 1234.5 with 2 decimals shows as "1.234,50" with separators and "1234,50"
    // without.
    if (!showSeparator_) locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', std::min(decimals_, 15));
}

void TNumEdit::Show(std::optional<double> value) {
    // The cache is cleared first, so an empty or focused display never reuses an old number.
    formattedText_.clear();
    if (!value) {
        Mostra(QString());
        return;
    }
    // Only the text shown without the focus is cached, because only FormatValue can write text
    // that does not parse back.
    if (hasFocus()) {
        QLocale plain = brazil();
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        Mostra(plain.toString(*value, 'f', std::min(decimals_, 15)));
    } else {
        const QString text = FormatValue(*value);
        formattedText_ = text;
        formattedValue_ = value;
        Mostra(text);
    }
}

double TNumEdit::Value() const {
    bool ok = false;
    const std::optional<double> v = number(&ok);
    // Both an empty edit and a text that is not a number give 0.
    return ok && v ? *v : 0.0;
}

void TNumEdit::SetValue(double value) {
    // Rounding before showing makes Value return the rounded number.
    Show(roundTo(value, decimals_));
}

std::optional<double> TNumEdit::CheckedValue() {
    bool ok = false;
    std::optional<double> value = number(&ok);
    if (!ok) {
        ui::MessageBox(tr("'%1' não é um valor numérico válido.").arg(text().trimmed()),
                       tr("Atenção"), ui::Icon::Warning, ui::Button::Ok, this);
        ui::Abort();
    }
    if (!value) return value;
    double v = roundTo(*value, decimals_);
    // Limits apply only when at least one of them is nonzero. For example, with limits 0 and 100,
    // a value of 150 is refused.
    if ((minValue_ != 0 || maxValue_ != 0) && (v < minValue_ || v > maxValue_)) {
        if (!OnOutOfRange) {
            ui::MessageBox(tr("O valor deve estar entre %1 e %2.")
                               .arg(FormatValue(minValue_), FormatValue(maxValue_)),
                           tr("Atenção"), ui::Icon::Warning, ui::Button::Ok, this);
            ui::Abort();
        }
        // The handler may change v or raise; the changed value is rounded again but not checked
        // against the limits again.
        OnOutOfRange(this, v);
        v = roundTo(v, decimals_);
    }
    return v;
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    // Typed without thousands separators.
    bool ok = false;
    const std::optional<double> v = number(&ok);
    // Show runs after the base handler, when hasFocus() is true, so the plain form is written; a
    // text that is not a number is left as typed.
    TEdit::focusInEvent(event);
    if (ok) Show(v);
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    TEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Losing the focus to another window or a popup leaves the text untouched.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || hasFocus())
        return;
    bool ok = false;
    const std::optional<double> v = number(&ok);
    // Leaving the edit rounds the number, so with 2 decimals "1,236" becomes "1,24"; a text that
    // is not a number stays for CheckedValue to refuse.
    if (ok) Show(v ? std::optional<double>(roundTo(*v, decimals_)) : v);
}

void TNumEdit::TextChanged() {
    bool ok = false;
    const std::optional<double> v = number(&ok);
    // Reformatting such as "1234,5" to "1.234,50" keeps the same number, so OnChange does not run;
    // a text that is not a number does not run it either.
    if (!ok || v == shown_) return;
    shown_ = v;
    TEdit::TextChanged();
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    if (OnKeyDown) {
        // When OnKeyDown raises, the key is dropped.
        if (!ui::Guarded(this, [&] { OnKeyDown(this, key, event->modifiers()); })) return;
        if (key == 0) return;
    }
    // Either key types one comma, and only while decimals are allowed and there is no comma yet;
    // otherwise the key is swallowed.
    if ((key == Qt::Key_Period || key == Qt::Key_Comma) && !isReadOnly()) {
        // Either key types the decimal comma (the numeric keypad has a point).
        if (decimals_ > 0 && !text().contains(QLatin1Char(','))) {
            QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(), QStringLiteral(","));
            TEdit::keyPressEvent(&comma);
        }
        return;
    }
    TEdit::keyPressEvent(event);
}

TDBNumEdit::TDBNumEdit(QWidget* parent) : TNumEdit(parent), TDataControl(this) {
    link_.OnDataChange = [this] {
        const db::Field* f = link_.Field();
        // A missing field or a Null field shows an empty edit.
        Show(f && !f->IsNull() ? std::optional<double>(f->AsFloat()) : std::nullopt);
    };
    link_.OnUpdateData = [this] {
        // A refused value aborts here, before the field is touched. An integer field gets the
        // nearest whole number, so 2.5 becomes 3.
        const std::optional<double> v = CheckedValue();
        db::Field* f = link_.Field();
        if (!v)
            f->Clear();
        else if (f->Kind() == db::FieldKind::Integer)
            f->SetAsInteger(std::llround(*v));
        else
            f->SetAsFloat(*v);
    };
    connect(this, &QLineEdit::textEdited, this,
            [this] { ui::Guarded(this, [&] { ui::LineEdited(this, link_); }); });
}

QString TDBNumEdit::FormatValue(double value) const {
    const db::Field* f = Field();
    const QString format = f ? f->DisplayFormat() : QString();
    // Compared by its bits: -0 is written with its sign.
    const auto bits = std::bit_cast<quint64>(value);
    Formatado& m = formatado_;
    // The text is reused only when the decimals, separator, value bits and display format all
    // match the last call.
    if (m.decimals == Decimals() && m.separator == ShowSeparator() && m.bits == bits &&
        m.format == format)
        return m.text;
    m = {bits, format, Decimals(), ShowSeparator(),
         !format.isEmpty() ? db::formatNumber(value, format) : TNumEdit::FormatValue(value)};
    return m.text;
}

void TDBNumEdit::CommitValue() {
    // An unmodified value is still checked, so an invalid text is refused even when there is
    // nothing to write.
    if (link_.IsModified())
        link_.UpdateRecord();
    else
        CheckedValue();
}
