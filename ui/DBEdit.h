#pragma once

// Single-line edits: TEdit (with an exit handler) and its data-aware twin TDBEdit.

#include <QLineEdit>
#include <functional>

#include "ui/ExitControl.h"
#include "ui/FieldDataLink.h"

// Letters typed as they are, or in upper case (codes of units, states).
enum class TEditCharCase { Normal, UpperCase };

class TEdit : public QLineEdit, public TExitControl {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase value);

    // Runs after every change of the text, by the user or by the program.
    std::function<void(QWidget* Sender)> OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // The text changed; runs OnChange.
    virtual void TextChanged();
    // Shows `text` as the program's; the same text again leaves the edit as it is (a line
    // edit given its text anew drops its cursor, selection and undo and tells the screen
    // readers), since reloads mostly find what is shown.
    void Mostra(const QString& text);

private:
    TEditCharCase charCase_ = TEditCharCase::Normal;
};

// Shows its field's display text (DisplayFormat) while it does not have the focus, and the
// plain value for typing while it does.
class TDBEdit : public TEdit, public TDataControl {
    Q_OBJECT

public:
    explicit TDBEdit(QWidget* parent = nullptr);

protected:
    void CommitValue() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Changing between the display text and the typing text is no change of the value.
    void TextChanged() override;

private:
    void load();
    void reload();

    bool reloading_ = false;
};

namespace ui {
// The user typed in a bound line edit: the dataset goes into edit state, keeping what was
// typed, and the link remembers the change; an edit that cannot edit is filled again.
void LineEdited(QLineEdit* edit, TFieldDataLink& link);
}  // namespace ui
