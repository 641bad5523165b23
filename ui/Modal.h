#pragma once

// The one way the module shows anything modal: message boxes, input boxes and modal forms.
// Without a script they are real Qt dialogs; a test installs a ScriptedModals to answer
// them and to see what was shown. The errors no screen handles end here too, in the
// application-wide exception handler.

#include <QFlags>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class QWidget;

namespace ui {

enum class Icon { None, Information, Warning, Error, Question };

enum class Button {
    Ok = 0x1,
    Cancel = 0x2,
    Yes = 0x4,
    No = 0x8,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
    Close = 0x80,
    All = 0x100,
    NoToAll = 0x200,
    YesToAll = 0x400,
};
Q_DECLARE_FLAGS(Buttons, Button)

// A form's modal result and a message box's answer.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};

int ResultOf(Button button);

// A message box with its own title. Gives the answer (mrOk, mrYes, ...). Without a default
// button the first of Ok, Yes, ... in that order is the default.
int MessageBox(const QString& text, const QString& title, Icon icon, Buttons buttons,
               QWidget* parent = nullptr, std::optional<Button> defaultButton = std::nullopt);
// A message box titled by its kind ("Aviso", "Erro", "Informação", "Confirmação").
int MessageDlg(const QString& text, Icon icon, Buttons buttons, QWidget* parent = nullptr);
// Information with the single button OK, titled with the application's name.
void ShowMessage(const QString& text, QWidget* parent = nullptr);
// An input box: true with `value` changed when the user confirms, false when cancelled.
bool InputQuery(const QString& title, const QString& prompt, QString& value,
                QWidget* parent = nullptr);
// An input box that gives `value` back when cancelled.
QString InputBox(const QString& title, const QString& prompt, const QString& value,
                 QWidget* parent = nullptr);

// The open-file dialog: the full path of the file chosen, empty when the user gave up.
// `filter` as Qt writes it ("Documentos (*.pdf *.doc)"); empty: any file.
QString OpenFileName(const QString& title, const QString& filter = {}, QWidget* parent = nullptr);
// Opens a document with the application the system associates with it (the desktop's
// handler gets the path as one argument, never through a shell); false when it could not.
// Under a script it is only recorded, never launched.
bool OpenDocument(const QString& path);

// Shows a form modally and returns when it is closed, giving its modal result: a QDialog's
// result, or for any other widget the one given with SetModalResult (mrNone when closed
// otherwise).
int ShowModal(QWidget* form);
// Ends a form shown by ShowModal with `result`, as setting a modal result does.
void SetModalResult(QWidget* form, int result);

// What a script saw.
struct ShownModal {
    enum class Kind { Message, Input, Form, File, Document };
    Kind kind = Kind::Message;
    QString text;   // the message, the input box's prompt, the document opened
    QString title;  // box title, or the form's window title when it was shown
    Icon icon = Icon::None;
    Buttons buttons;
    QString value;      // input box: the value offered; open-file dialog: the file chosen
    QString formName;   // form: objectName
    QString formClass;  // form: class name
    int result = mrNone;
};

// While one exists, the modal calls are answered from it instead of being shown. Answers are
// used in order per kind; a script made inside another one takes over until destroyed.
class ScriptedModals {
public:
    using FormDriver = std::function<void(QWidget& form)>;

    ScriptedModals();
    ~ScriptedModals();
    ScriptedModals(const ScriptedModals&) = delete;
    ScriptedModals& operator=(const ScriptedModals&) = delete;

    // The answer of the next message box; without one it gets its default button.
    ScriptedModals& Answer(int result);
    // The next input box is confirmed with `value`, or cancelled.
    ScriptedModals& Input(const QString& value);
    ScriptedModals& CancelInput();
    // The next open-file dialog chooses `path`, or is cancelled.
    ScriptedModals& File(const QString& path);
    ScriptedModals& CancelFile();
    // The next document opened is refused, as a desktop without a handler for it refuses.
    ScriptedModals& RefuseDocument();
    // The next modal form is shown (without blocking) and handed to `drive`, which may fill
    // it and close it; when it is still open afterwards it is hidden without a result.
    // Without a driver a form is shown and hidden at once.
    ScriptedModals& OnForm(FormDriver drive);

    const QList<ShownModal>& Shown() const { return shown_; }
    // Texts of the message boxes shown, in order.
    QStringList Messages() const { return texts(ShownModal::Kind::Message); }
    // The documents opened, in order.
    QStringList Documents() const { return texts(ShownModal::Kind::Document); }
    // Answers, inputs, files, refusals and drivers not used yet.
    int Unused() const {
        return int(answers_.size() + inputs_.size() + files_.size() + refusals_ + drivers_.size());
    }

private:
    friend struct ScriptAccess;
    QStringList texts(ShownModal::Kind kind) const;
    std::deque<int> answers_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<std::optional<QString>> files_;
    std::deque<FormDriver> drivers_;
    int refusals_ = 0;
    QList<ShownModal> shown_;
    ScriptedModals* previous_ = nullptr;
};

// --- errors that no screen handled

// The application-wide handler (the error form's Translate, from DBSync on). Without one an
// error is shown in a plain message box.
using ExceptionHandler = std::function<void(QObject* sender, std::exception_ptr error)>;
void SetExceptionHandler(ExceptionHandler handler);
bool HasExceptionHandler();
// Hands an error to the handler; an EAbort (a silent stop) is dropped. Never throws: an
// error raised by the handler itself is shown in a plain message box instead of going back
// to it.
void HandleException(QObject* sender, std::exception_ptr error) noexcept;
// The text of an error: the database's message, what() of any other exception.
QString ExceptionMessage(std::exception_ptr error);

// Runs `f`; an error it raises goes to HandleException. False when it raised one.
// Exceptions must never cross Qt's event loop: every event handler runs its body here.
template <class F>
bool Guarded(QObject* sender, F&& f) noexcept {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        HandleException(sender, std::current_exception());
        return false;
    }
}

// QObject::connect whose slot runs guarded. The slot may be a member function of
// `receiver` or any callable, and may take fewer arguments than the signal gives.
template <class Sender, class Signal, class Receiver, class Slot>
QMetaObject::Connection Connect(Sender* sender, Signal signal, Receiver* receiver, Slot slot) {
    return QObject::connect(sender, signal, receiver, [receiver, slot](auto&&... args) {
        Guarded(receiver, [&] {
            if constexpr (std::is_member_function_pointer_v<Slot>) {
                if constexpr (std::is_invocable_v<Slot, Receiver*, decltype(args)...>)
                    std::invoke(slot, receiver, std::forward<decltype(args)>(args)...);
                else
                    std::invoke(slot, receiver);
            } else {
                if constexpr (std::is_invocable_v<const Slot&, decltype(args)...>)
                    std::invoke(slot, std::forward<decltype(args)>(args)...);
                else
                    std::invoke(slot);
            }
        });
    });
}

}  // namespace ui

Q_DECLARE_OPERATORS_FOR_FLAGS(ui::Buttons)
