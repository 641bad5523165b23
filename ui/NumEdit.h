#pragma once

// Numeric edits: TNumEdit and its data-aware twin TDBNumEdit. The number is shown right
// aligned with `Decimals` digits after the comma (and thousands separators with
// ShowSeparator) and typed plainly; the point key types the decimal comma. A text that is
// not a number, or a number outside MinValue..MaxValue, is refused when the edit is left.

#include <functional>
#include <optional>

#include "ui/DBEdit.h"

class TNumEdit : public TEdit {
    Q_OBJECT

public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // The number typed; 0 for an empty edit or a text that is not a number yet.
    double Value() const;
    void SetValue(double value);
    bool IsEmpty() const { return text().trimmed().isEmpty(); }
    int Decimals() const { return decimals_; }
    void SetDecimals(int decimals);
    bool ShowSeparator() const { return showSeparator_; }
    void SetShowSeparator(bool value);
    Qt::Alignment Alignment() const { return alignment(); }
    void SetAlignment(Qt::Alignment value) { setAlignment(value); }
    // Both 0: no limits.
    double MinValue() const { return minValue_; }
    void SetMinValue(double value) { minValue_ = value; }
    double MaxValue() const { return maxValue_; }
    void SetMaxValue(double value) { maxValue_ = value; }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool value) { setReadOnly(value); }

    // Before the edit handles a key; setting `key` to 0 swallows it.
    std::function<void(QWidget* Sender, int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    // A value outside the limits: the handler may change it or raise; without a handler the
    // value is refused with a message.
    std::function<void(QWidget* Sender, double& value)> OnOutOfRange;

    // The number typed (none for an empty edit), checked and rounded to Decimals; shows a
    // message box and raises ui::EAbort when it is refused.
    std::optional<double> CheckedValue();
    // The text of a number as the edit shows it when it does not have the focus.
    virtual QString FormatValue(double value) const;

protected:
    void CommitValue() override { CheckedValue(); }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Shows `value` (none: empty) formatted, or plain while the edit has the focus.
    void Show(std::optional<double> value);
    // OnChange runs when the number changes, not when only its look does.
    void TextChanged() override;

private:
    // The number the text stands for; `ok` false when it is not one.
    std::optional<double> number(bool* ok) const;

    std::optional<double> shown_;
    // The text last shown without the focus and its number: a display format may write
    // text that does not read back as a number.
    QString formattedText_;
    std::optional<double> formattedValue_;
    int decimals_ = 2;
    bool showSeparator_ = true;
    double minValue_ = 0;
    double maxValue_ = 0;
};

// Without the focus it shows its field's DisplayFormat when the field has one.
class TDBNumEdit : public TNumEdit, public TDataControl {
    Q_OBJECT

public:
    explicit TDBNumEdit(QWidget* parent = nullptr);

    QString FormatValue(double value) const override;

protected:
    void CommitValue() override;

private:
    // The last number formatted and how: every reload of the record formats it again.
    struct Formatado {
        quint64 bits = 0;
        QString format;
        int decimals = -1;
        bool separator = false;
        QString text;
    };
    mutable Formatado formatado_;
};
