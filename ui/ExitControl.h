#pragma once

// Leaving an editor: the value being typed reaches its field (or is checked), then the
// editor's exit handler runs. A handler that raises refuses the value and the focus stays.

#include <QWidget>
#include <functional>

class QFocusEvent;

class TExitControl {
public:
    using Handler = std::function<void(QWidget* Sender)>;

    // Runs when the control loses the focus to another control of its window. Raising
    // (usually after a message box, with ui::Abort) keeps the focus in the control.
    Handler OnExit;

    virtual ~TExitControl() = default;
    TExitControl(const TExitControl&) = delete;
    TExitControl& operator=(const TExitControl&) = delete;

    QWidget* Control() const { return self_; }
    // What leaving does, without moving the focus: CommitValue, then OnExit. Throws what
    // refuses the value.
    void DoExit();

protected:
    explicit TExitControl(QWidget* self) : self_(self) {}
    // Checks the value being typed and, for a bound editor, writes it into its field.
    virtual void CommitValue() {}
    // Called from the control's focus handlers.
    void exitFocusIn(QFocusEvent* event);
    void exitFocusOut(QFocusEvent* event);

private:
    QWidget* self_;
    bool entered_ = false;
    bool exiting_ = false;
};

namespace ui {

// The editor a widget belongs to (an editable combo's line edit belongs to the combo).
TExitControl* ExitControlOf(QWidget* widget);
// Runs the exit of the control that has the focus in `form`, as leaving it would, and
// leaves the focus where it is. Throws what refuses the value.
void ExitFocused(QWidget* form);

// While one exists, a value refused during a focus move is not reported: the control's
// own message (if any) is all the user sees.
class QuietExit {
public:
    QuietExit();
    ~QuietExit();
    QuietExit(const QuietExit&) = delete;
    QuietExit& operator=(const QuietExit&) = delete;
    static bool Active();
};

}  // namespace ui
