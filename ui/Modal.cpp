/*
 * Puts every modal interaction behind one seam: message boxes, input and file prompts, opening
 * documents and modal forms. Each entry point first checks for an active ScriptedModals. When
 * there is one, it records a ShownModal and answers from the script's queues instead of opening a
 * window. Otherwise the real Qt dialogs run, or, without widgets, a console warning and the
 * default answer. Scripts nest: constructing one makes it active and destroying it restores the
 * previous one. HandleException passes errors on to the installed handler or to a plain error box.
 */
#include "ui/Modal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QUrl>
#include <QWidget>
#include <array>

#include "db/Errors.h"
#include "ui/Abort.h"

namespace ui {

// Gives the free functions access to the private queues of ScriptedModals; each accessor pops the
// front entry, so answers are used in the order they were scripted.
struct ScriptAccess {
    static ScriptedModals*& active() {
        // One pointer shared by every entry point; null means the real dialogs run.
        static ScriptedModals* script = nullptr;
        return script;
    }
    static QList<ShownModal>& shown(ScriptedModals& s) { return s.shown_; }
    static std::optional<int> answer(ScriptedModals& s) {
        // An empty answer queue makes MessageBox fall back on the default button.
        if (s.answers_.empty()) return std::nullopt;
        const int r = s.answers_.front();
        s.answers_.pop_front();
        return r;
    }
    // False when no input is scripted; else `value` holds it, empty when cancelled.
    static bool input(ScriptedModals& s, std::optional<QString>& value) {
        // When nothing is scripted, InputQuery treats the prompt as cancelled.
        if (s.inputs_.empty()) return false;
        value = std::move(s.inputs_.front());
        s.inputs_.pop_front();
        return true;
    }
    static bool refuse(ScriptedModals& s) {
        // refusals_ is a count: each RefuseDocument call refuses one later OpenDocument.
        if (s.refusals_ == 0) return false;
        --s.refusals_;
        return true;
    }
    static bool file(ScriptedModals& s, std::optional<QString>& value) {
        if (s.files_.empty()) return false;
        value = std::move(s.files_.front());
        s.files_.pop_front();
        return true;
    }
    static ScriptedModals::FormDriver driver(ScriptedModals& s) {
        // An empty driver means the form is shown and then finished at once.
        if (s.drivers_.empty()) return {};
        auto d = std::move(s.drivers_.front());
        s.drivers_.pop_front();
        return d;
    }
};

namespace {

// The dynamic property that holds the modal result of a widget that is not a QDialog.
constexpr char kModalResult[] = "korvaModalResult";

// The order in which a box without a stated default picks it.
constexpr std::array<Button, 11> kButtonOrder = {
    Button::Ok, Button::Yes,     Button::YesToAll, Button::All,   Button::Retry, Button::Ignore,
    Button::No, Button::NoToAll, Button::Cancel,   Button::Abort, Button::Close};

QMessageBox::StandardButton standardOf(Button b) {
    switch (b) {
        case Button::Ok:
            return QMessageBox::Ok;
        case Button::Cancel:
            return QMessageBox::Cancel;
        case Button::Yes:
            return QMessageBox::Yes;
        case Button::No:
            return QMessageBox::No;
        case Button::Abort:
            return QMessageBox::Abort;
        case Button::Retry:
            return QMessageBox::Retry;
        case Button::Ignore:
            return QMessageBox::Ignore;
        case Button::Close:
            return QMessageBox::Close;
        case Button::All:
            return QMessageBox::YesAll;
        case Button::NoToAll:
            return QMessageBox::NoToAll;
        case Button::YesToAll:
            return QMessageBox::YesToAll;
    }
    return QMessageBox::NoButton;
}

QMessageBox::Icon iconOf(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

std::optional<Button> defaultOf(Buttons buttons, std::optional<Button> given) {
    // A given default counts only if that button is on the box; otherwise the first one in
    // kButtonOrder is used, so No|Cancel gives No.
    if (given && buttons.testFlag(*given)) return given;
    for (Button b : kButtonOrder)
        if (buttons.testFlag(b)) return b;
    return std::nullopt;
}

QWidget* parentOr(QWidget* parent) {
    return parent ? parent : QApplication::activeWindow();
}

bool haveWidgets() {
    // A QCoreApplication that is not a QApplication cannot show widgets.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

int realMessageBox(const QString& text, const QString& title, Icon icon, Buttons buttons,
                   QWidget* parent, std::optional<Button> defaultButton) {
    // Without widgets, the text goes to the console and the answer is the default button's result.
    if (!haveWidgets()) {
        qWarning("%s", qPrintable(text));
        const auto b = defaultOf(buttons, defaultButton);
        return b ? ResultOf(*b) : mrNone;
    }
    QMessageBox box(iconOf(icon), title, text, QMessageBox::NoButton, parentOr(parent));
    // Buttons are added in kButtonOrder, not in any order the caller implies.
    for (Button b : kButtonOrder)
        if (buttons.testFlag(b)) box.addButton(standardOf(b));
    if (const auto b = defaultOf(buttons, defaultButton)) box.setDefaultButton(standardOf(*b));
    box.exec();
    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (Button b : kButtonOrder)
        if (standardOf(b) == clicked) return ResultOf(b);
    // Closed without a button, as Esc on a box without Cancel.
    if (buttons.testFlag(Button::Cancel)) return mrCancel;
    // A box with only Ok counts a close as Ok; other boxes without Cancel give mrNone.
    return buttons == Buttons(Button::Ok) ? mrOk : mrNone;
}

// Runs until a widget that is not a QDialog is hidden or destroyed.
class ModalLoop : public QObject {
public:
    explicit ModalLoop(QWidget* form) : form_(form) {
        form->installEventFilter(this);
        // The destroyed connection ends the loop even if the form is deleted without its Hide
        // reaching the filter.
        connect(form, &QObject::destroyed, &loop_, &QEventLoop::quit);
    }
    ~ModalLoop() override {
        if (form_) form_->removeEventFilter(this);
    }
    void exec() { loop_.exec(QEventLoop::DialogExec); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Returning false lets the Hide event go on to the form.
        if (watched == form_ && event->type() == QEvent::Hide) loop_.quit();
        return false;
    }

private:
    QPointer<QWidget> form_;
    QEventLoop loop_;
};

int realShowModal(QWidget* form) {
    // A QDialog uses its own exec and result.
    if (auto* dialog = qobject_cast<QDialog*>(form)) return dialog->exec();
    QPointer<QWidget> guard(form);
    // The result is reset so that a close without SetModalResult gives mrNone.
    form->setProperty(kModalResult, int(mrNone));
    const Qt::WindowModality before = form->windowModality();
    // Application modality is in force only for the loop; it is restored below.
    form->setWindowModality(Qt::ApplicationModal);
    {
        ModalLoop loop(form);
        form->show();
        // A form that closed itself or was deleted during show() skips the loop, which would
        // otherwise wait for a Hide that has already happened.
        if (guard && form->isVisible()) loop.exec();
    }
    // When the form was deleted, its modality is not restored and the result is mrNone.
    if (!guard) return mrNone;
    form->setWindowModality(before);
    return form->property(kModalResult).toInt();
}

int scriptedShowModal(ScriptedModals& script, QWidget* form) {
    QList<ShownModal>& shown = ScriptAccess::shown(script);
    ShownModal s;
    s.kind = ShownModal::Kind::Form;
    s.title = form->windowTitle();
    s.formName = form->objectName();
    s.formClass = QString::fromLatin1(form->metaObject()->className());
    // An index is kept rather than a reference, because nested modals shown by the driver append
    // to shown.
    const qsizetype index = shown.size();
    shown.append(s);

    auto* dialog = qobject_cast<QDialog*>(form);
    if (dialog)
        dialog->setResult(mrNone);
    else
        form->setProperty(kModalResult, int(mrNone));
    QPointer<QWidget> guard(form);
    const auto finish = [&] {
        int result = mrNone;
        if (guard) {
            result = dialog ? dialog->result() : form->property(kModalResult).toInt();
            if (form->isVisible()) form->hide();
        }
        if (ScriptAccess::active() == &script) shown[index].result = result;
        return result;
    };
    const ScriptedModals::FormDriver drive = ScriptAccess::driver(script);
    form->show();
    // Events posted by show() are delivered before the driver touches the form.
    QCoreApplication::sendPostedEvents();
    if (drive && guard) {
        try {
            drive(*form);
        } catch (...) {
            finish();
            throw;
        }
    }
    // Without a driver the form is hidden at once; the result is mrNone unless something during
    // the show set one.
    return finish();
}

}  // namespace

int ResultOf(Button button) {
    switch (button) {
        case Button::Ok:
            return mrOk;
        case Button::Cancel:
            return mrCancel;
        case Button::Yes:
            return mrYes;
        case Button::No:
            return mrNo;
        case Button::Abort:
            return mrAbort;
        case Button::Retry:
            return mrRetry;
        case Button::Ignore:
            return mrIgnore;
        case Button::Close:
            return mrClose;
        case Button::All:
            return mrAll;
        case Button::NoToAll:
            return mrNoToAll;
        case Button::YesToAll:
            return mrYesToAll;
    }
    return mrNone;
}

int MessageBox(const QString& text, const QString& title, Icon icon, Buttons buttons,
               QWidget* parent, std::optional<Button> defaultButton) {
    if (ScriptedModals* script = ScriptAccess::active()) {
        ShownModal s;
        s.kind = ShownModal::Kind::Message;
        s.text = text;
        s.title = title;
        s.icon = icon;
        s.buttons = buttons;
        // A scripted answer is used as it stands, even if no matching button is on the box.
        if (const auto answer = ScriptAccess::answer(*script)) {
            s.result = *answer;
        } else {
            const auto b = defaultOf(buttons, defaultButton);
            s.result = b ? ResultOf(*b) : mrNone;
        }
        ScriptAccess::shown(*script).append(s);
        return s.result;
    }
    return realMessageBox(text, title, icon, buttons, parent, defaultButton);
}

int MessageDlg(const QString& text, Icon icon, Buttons buttons, QWidget* parent) {
    QString title;
    switch (icon) {
        case Icon::Warning:
            // The title follows the icon, translated in the ui::Modal context.
            title = QCoreApplication::translate("ui::Modal", "Aviso");
            break;
        case Icon::Error:
            title = QCoreApplication::translate("ui::Modal", "Erro");
            break;
        case Icon::Information:
            title = QCoreApplication::translate("ui::Modal", "Informação");
            break;
        case Icon::Question:
            title = QCoreApplication::translate("ui::Modal", "Confirmação");
            break;
        case Icon::None:
            title = QGuiApplication::applicationDisplayName();
            break;
    }
    return MessageBox(text, title, icon, buttons, parent);
}

void ShowMessage(const QString& text, QWidget* parent) {
    MessageBox(text, QGuiApplication::applicationDisplayName(), Icon::None, Button::Ok, parent);
}

bool InputQuery(const QString& title, const QString& prompt, QString& value, QWidget* parent) {
    if (ScriptedModals* script = ScriptAccess::active()) {
        ShownModal s;
        s.kind = ShownModal::Kind::Input;
        s.text = prompt;
        s.title = title;
        // value records the text the prompt started with.
        s.value = value;
        s.buttons = Button::Ok | Button::Cancel;
        std::optional<QString> given;
        // A scripted cancel and an empty queue both give false and leave value unchanged.
        const bool ok = ScriptAccess::input(*script, given) && given.has_value();
        if (ok) value = *given;
        s.result = ok ? mrOk : mrCancel;
        ScriptAccess::shown(*script).append(s);
        return ok;
    }
    // Without widgets the prompt counts as cancelled.
    if (!haveWidgets()) return false;
    bool ok = false;
    const QString typed =
        QInputDialog::getText(parentOr(parent), title, prompt, QLineEdit::Normal, value, &ok);
    if (ok) value = typed;
    return ok;
}

QString InputBox(const QString& title, const QString& prompt, const QString& value,
                 QWidget* parent) {
    QString v = value;
    // A cancelled prompt returns the value passed in, not an empty string.
    return InputQuery(title, prompt, v, parent) ? v : value;
}

QString OpenFileName(const QString& title, const QString& filter, QWidget* parent) {
    if (ScriptedModals* script = ScriptAccess::active()) {
        ShownModal s;
        s.kind = ShownModal::Kind::File;
        s.title = title;
        std::optional<QString> chosen;
        const bool ok = ScriptAccess::file(*script, chosen) && chosen.has_value();
        if (ok) s.value = *chosen;
        s.result = ok ? mrOk : mrCancel;
        ScriptAccess::shown(*script).append(s);
        // A cancelled or unscripted file prompt returns an empty path, as a real dialog does on
        // cancel.
        return s.value;
    }
    if (!haveWidgets()) return {};
    return QFileDialog::getOpenFileName(parentOr(parent), title, QString(), filter);
}

bool OpenDocument(const QString& path) {
    if (ScriptedModals* script = ScriptAccess::active()) {
        ShownModal s;
        s.kind = ShownModal::Kind::Document;
        s.text = path;
        // Each document opens unless a refusal is queued.
        const bool opened = !ScriptAccess::refuse(*script);
        s.result = opened ? mrOk : mrAbort;
        ScriptAccess::shown(*script).append(s);
        return opened;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

int ShowModal(QWidget* form) {
    if (!form) return mrNone;
    if (ScriptedModals* script = ScriptAccess::active()) return scriptedShowModal(*script, form);
    return realShowModal(form);
}

void SetModalResult(QWidget* form, int result) {
    if (!form) return;
    if (auto* dialog = qobject_cast<QDialog*>(form)) {
        // done is virtual, so a subclass's override (and its close checks) decides whether the
        // dialog ends.
        dialog->done(result);
        return;
    }
    form->setProperty(kModalResult, result);
    // mrNone only stores the value; any other result closes the widget, and the resulting Hide
    // ends ModalLoop.
    if (result != mrNone) form->close();
}

// --- scripts

ScriptedModals::ScriptedModals() : previous_(ScriptAccess::active()) {
    // previous_ has already saved the active script before this one takes its place.
    ScriptAccess::active() = this;
}

ScriptedModals::~ScriptedModals() {
    // The previous script is restored only if this one is still the active one, so scripts
    // destroyed out of order leave the pointer as it is.
    if (ScriptAccess::active() == this) ScriptAccess::active() = previous_;
}

ScriptedModals& ScriptedModals::Answer(int result) {
    answers_.push_back(result);
    return *this;
}

ScriptedModals& ScriptedModals::Input(const QString& value) {
    inputs_.emplace_back(value);
    return *this;
}

ScriptedModals& ScriptedModals::CancelInput() {
    inputs_.emplace_back(std::nullopt);
    return *this;
}

ScriptedModals& ScriptedModals::File(const QString& path) {
    files_.emplace_back(path);
    return *this;
}

ScriptedModals& ScriptedModals::CancelFile() {
    files_.emplace_back(std::nullopt);
    return *this;
}

ScriptedModals& ScriptedModals::RefuseDocument() {
    ++refusals_;
    return *this;
}

ScriptedModals& ScriptedModals::OnForm(FormDriver drive) {
    drivers_.push_back(std::move(drive));
    return *this;
}

QStringList ScriptedModals::texts(ShownModal::Kind kind) const {
    QStringList out;
    for (const ShownModal& s : shown_)
        if (s.kind == kind) out << s.text;
    return out;
}

// --- errors

namespace {

ExceptionHandler& installedHandler() {
    static ExceptionHandler handler;
    return handler;
}

// Errors raised while errors are being shown nest; past this depth something keeps failing
// and only the console hears of it.
constexpr int kMaxDepth = 8;
// Counts the nested HandleException calls that are currently running.
int handlingDepth = 0;

void showPlain(std::exception_ptr error) {
    MessageBox(ExceptionMessage(error), QGuiApplication::applicationDisplayName(), Icon::Error,
               Button::Ok);
}

}  // namespace

void SetExceptionHandler(ExceptionHandler handler) {
    installedHandler() = std::move(handler);
}

bool HasExceptionHandler() {
    return bool(installedHandler());
}

QString ExceptionMessage(std::exception_ptr error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const db::DatabaseError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

void HandleException(QObject* sender, std::exception_ptr error) noexcept {
    ++handlingDepth;
    // The guard decrements the depth on every way out.
    const auto depth = qScopeGuard([] { --handlingDepth; });
    try {
        // A silent stop: whoever raised it has told the user already.
        if (IsAbort(error)) return;
        // With kMaxDepth 8, a ninth nested call only writes to the console.
        if (handlingDepth > kMaxDepth) {
            qWarning("%s", qPrintable(ExceptionMessage(error)));
            return;
        }
        // A copy: the handler may be replaced while it runs.
        const ExceptionHandler handler = installedHandler();
        if (handler) {
            try {
                handler(sender, error);
                return;
            } catch (...) {
                // The handler's own failure is the news now; it is not handed back to it.
                error = std::current_exception();
                // A handler that aborts is silent too.
                if (IsAbort(error)) return;
            }
        }
        // Reached when no handler is installed or when the handler itself failed.
        showPlain(error);
    } catch (...) {
        // The function is noexcept, so a failure while showing the error ends here as a console
        // warning.
        qWarning("Falha ao exibir um erro: %s", qPrintable(ExceptionMessage(error)));
    }
}

}  // namespace ui
