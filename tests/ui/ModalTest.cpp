/*
 * Checks the modal seam used by the UI. While a ui::ScriptedModals object lives, message, input,
 * file, document and form calls take their answers from its queued script and are recorded in
 * Shown(). An inner script replaces an outer one until the inner one is destroyed. With no script,
 * real Qt dialogs appear, and a zero-interval timer drives them. The later tests cover Guarded,
 * which passes a thrown error and its sender to the handler set with SetExceptionHandler, falls
 * back to an error box, keeps EAbort silent and stops runaway nesting; Connect runs each slot
 * through it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "ui/Abort.h"
#include "db/Errors.h"
#include "ui/Modal.h"

using ui::Button;
using ui::Icon;

namespace {

// Runs `f` on the first modal widget that comes up while the caller blocks in it.
void onRealModal(std::function<void(QWidget*)> f) {
    // The timer has no parent and deletes itself once it finds a modal. With an interval of zero
    // it fires on each pass of the event loop, including the nested loop a modal dialog runs. So
    // it must be started before the blocking call, as the tests below do.
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        // Until the dialog is up there is no active modal widget, and the timer keeps polling.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // The timer stops before f runs, so a modal opened or closed by f is not handed to f
            // again. The deletion is deferred because this code runs inside the timer's own
            // signal.
            timer->stop();
            timer->deleteLater();
            f(modal);
        }
    });
    timer->start();
}

// Puts the application-wide handler back as it was.
struct HandlerScope {
    explicit HandlerScope(ui::ExceptionHandler h) { ui::SetExceptionHandler(std::move(h)); }
    // Installing nullptr leaves no handler at all, which later Guarded calls see as having no
    // handler and answer with a plain error box.
    ~HandlerScope() { ui::SetExceptionHandler(nullptr); }
};

}  // namespace

TEST(ModalTest, ScriptedMessageBoxesAreRecordedAndAnswered) {
    ui::ScriptedModals script;
    // One queued answer. The box below consumes it, which is why Unused() ends at zero.
    script.Answer(ui::mrNo);
    EXPECT_EQ(ui::MessageBox(QStringLiteral("Confirma?"), QStringLiteral("Atenção"), Icon::Question,
                             Button::Yes | Button::No),
              ui::mrNo);
    ASSERT_EQ(script.Shown().size(), 1);
    const ui::ShownModal& s = script.Shown().front();
    EXPECT_EQ(s.kind, ui::ShownModal::Kind::Message);
    EXPECT_EQ(s.text, QStringLiteral("Confirma?"));
    EXPECT_EQ(s.title, QStringLiteral("Atenção"));
    EXPECT_EQ(s.icon, Icon::Question);
    EXPECT_EQ(s.buttons, Button::Yes | Button::No);
    EXPECT_EQ(s.result, ui::mrNo);
    EXPECT_EQ(script.Unused(), 0);
}

TEST(ModalTest, UnansweredBoxesTakeTheirDefaultButton) {
    struct Case {
        ui::Buttons buttons;
        std::optional<Button> defaultButton;
        int expected;
    };
    // With nothing queued, each box gives its default. Ok|Cancel gives Ok and Yes|No gives Yes. A
    // default that is not among the buttons (Cancel for Yes|No) is ignored. Abort|Retry|Ignore
    // gives Retry rather than its first button.
    const Case cases[] = {
        {Button::Ok, std::nullopt, ui::mrOk},
        {Button::Ok | Button::Cancel, std::nullopt, ui::mrOk},
        {Button::Yes | Button::No, std::nullopt, ui::mrYes},
        {Button::Yes | Button::No, Button::No, ui::mrNo},
        {Button::Yes | Button::No, Button::Cancel, ui::mrYes},  // not one of its buttons
        {Button::Abort | Button::Retry | Button::Ignore, std::nullopt, ui::mrRetry},
    };
    // The script is empty, so every box in the loop falls back to its default.
    ui::ScriptedModals script;
    for (const Case& c : cases)
        EXPECT_EQ(ui::MessageBox(QStringLiteral("x"), QString(), Icon::None, c.buttons, nullptr,
                                 c.defaultButton),
                  c.expected);
}

TEST(ModalTest, MessageDlgIsTitledByItsKind) {
    ui::ScriptedModals script;
    ui::MessageDlg(QStringLiteral("a"), Icon::Warning, Button::Ok);
    ui::MessageDlg(QStringLiteral("b"), Icon::Error, Button::Ok);
    ui::MessageDlg(QStringLiteral("c"), Icon::Question, Button::Yes | Button::No);
    ui::MessageDlg(QStringLiteral("d"), Icon::Information, Button::Ok);
    QStringList titles;
    for (const auto& s : script.Shown()) titles << s.title;
    // MessageDlg takes its title from the icon: Warning, Error, Question and Information each map
    // to their own title.
    EXPECT_EQ(titles, QStringList({QStringLiteral("Aviso"), QStringLiteral("Erro"),
                                   QStringLiteral("Confirmação"), QStringLiteral("Informação")}));
    EXPECT_EQ(script.Messages(), QStringList({QStringLiteral("a"), QStringLiteral("b"),
                                              QStringLiteral("c"), QStringLiteral("d")}));
}

TEST(ModalTest, ScriptedInputBoxes) {
    ui::ScriptedModals script;
    // Two queued input answers: the first gives the text "42", the second cancels.
    script.Input(QStringLiteral("42")).CancelInput();
    QString value = QStringLiteral("1");
    EXPECT_TRUE(
        ui::InputQuery(QStringLiteral("Código"), QStringLiteral("Informe o código"), value));
    EXPECT_EQ(value, QStringLiteral("42"));
    // A cancelled InputBox returns the default it was given, here "7".
    EXPECT_EQ(ui::InputBox(QStringLiteral("Código"), QStringLiteral("Outro"), QStringLiteral("7")),
              QStringLiteral("7"));
    ASSERT_EQ(script.Shown().size(), 2);
    EXPECT_EQ(script.Shown()[0].kind, ui::ShownModal::Kind::Input);
    // The record keeps the value passed in ("1"), not the scripted answer.
    EXPECT_EQ(script.Shown()[0].value, QStringLiteral("1"));
    EXPECT_EQ(script.Shown()[0].text, QStringLiteral("Informe o código"));
    EXPECT_EQ(script.Shown()[1].result, ui::mrCancel);
}

// A file is chosen or not as scripted; a document is recorded and never launched.
TEST(ModalTest, ScriptedFileDialogsAndDocuments) {
    ui::ScriptedModals script;
    // The third OpenFileName call has nothing queued and returns empty, just as the cancelled
    // second call does.
    script.File(QStringLiteral("/tmp/ficha técnica 'A'.pdf")).CancelFile();
    EXPECT_EQ(ui::OpenFileName(QStringLiteral("Documento")),
              QStringLiteral("/tmp/ficha técnica 'A'.pdf"));
    EXPECT_EQ(ui::OpenFileName(QStringLiteral("Documento")), QString());
    EXPECT_EQ(ui::OpenFileName(QStringLiteral("Documento")), QString());  // none scripted
    // OpenDocument is only recorded. It is the fourth Shown entry, of kind Document.
    ui::OpenDocument(QStringLiteral("/tmp/ficha.pdf"));
    EXPECT_EQ(script.Documents(), QStringList{QStringLiteral("/tmp/ficha.pdf")});
    ASSERT_EQ(script.Shown().size(), 4);
    EXPECT_EQ(script.Shown()[0].kind, ui::ShownModal::Kind::File);
    EXPECT_EQ(script.Shown()[0].result, ui::mrOk);
    EXPECT_EQ(script.Shown()[1].result, ui::mrCancel);
    EXPECT_EQ(script.Shown()[3].kind, ui::ShownModal::Kind::Document);
    EXPECT_EQ(script.Unused(), 0);
}

TEST(ModalTest, ScriptedFormsAreShownToTheirDriverAndGiveItsResult) {
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("F_Teste"));
    dialog.setWindowTitle(QStringLiteral("Teste"));
    QWidget plain;
    plain.setObjectName(QStringLiteral("F_Plain"));

    ui::ScriptedModals script;
    bool visibleWhileDriven = false;
    script
        .OnForm([&](QWidget& form) {
            // The driver runs while the form is shown, so it sees the form visible.
            visibleWhileDriven = form.isVisible();
            static_cast<QDialog&>(form).done(ui::mrOk);
        })
        .OnForm([](QWidget& form) { ui::SetModalResult(&form, ui::mrYes); });
    EXPECT_EQ(ui::ShowModal(&dialog), ui::mrOk);
    EXPECT_TRUE(visibleWhileDriven);
    EXPECT_EQ(ui::ShowModal(&plain), ui::mrYes);
    EXPECT_FALSE(plain.isVisible());
    // Without a driver the form is shown and closed again, without a result.
    EXPECT_EQ(ui::ShowModal(&dialog), ui::mrNone);
    EXPECT_FALSE(dialog.isVisible());

    ASSERT_EQ(script.Shown().size(), 3);
    EXPECT_EQ(script.Shown()[0].formName, QStringLiteral("F_Teste"));
    EXPECT_EQ(script.Shown()[0].formClass, QStringLiteral("QDialog"));
    EXPECT_EQ(script.Shown()[0].title, QStringLiteral("Teste"));
    EXPECT_EQ(script.Shown()[1].result, ui::mrYes);
}

TEST(ModalTest, BoxesShownWhileAFormIsDrivenComeFromTheSameScript) {
    QDialog dialog;
    ui::ScriptedModals script;
    script.Answer(ui::mrYes).OnForm([](QWidget& form) {
        if (ui::MessageBox(QStringLiteral("Grava?"), QString(), Icon::Question,
                           Button::Yes | Button::No) == ui::mrYes)
            ui::SetModalResult(&form, ui::mrOk);
    });
    // The form is recorded before its driver runs. The box the driver shows comes second in
    // Shown() and consumes the queued mrYes.
    EXPECT_EQ(ui::ShowModal(&dialog), ui::mrOk);
    ASSERT_EQ(script.Shown().size(), 2);
    EXPECT_EQ(script.Shown()[0].kind, ui::ShownModal::Kind::Form);
    EXPECT_EQ(script.Shown()[1].text, QStringLiteral("Grava?"));
}

TEST(ModalTest, AnInnerScriptTakesOverUntilItEnds) {
    ui::ScriptedModals outer;
    outer.Answer(ui::mrCancel);
    {
        ui::ScriptedModals inner;
        // The inner script has nothing queued, so this box takes its default and leaves the outer
        // mrCancel unused.
        ui::MessageBox(QStringLiteral("inner"), QString(), Icon::None, Button::Ok | Button::Cancel);
        EXPECT_EQ(inner.Messages(), QStringList{QStringLiteral("inner")});
    }
    EXPECT_EQ(
        ui::MessageBox(QStringLiteral("outer"), QString(), Icon::None, Button::Ok | Button::Cancel),
        ui::mrCancel);
    EXPECT_EQ(outer.Messages(), QStringList{QStringLiteral("outer")});
}

TEST(ModalTest, WithoutAScriptRealDialogsAreShown) {
    QString text;
    // The hook must be set up before MessageBox, because MessageBox blocks in the real dialog.
    onRealModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ui::MessageBox(QStringLiteral("Real?"), QStringLiteral("T"), Icon::Warning,
                             Button::Yes | Button::No),
              ui::mrNo);
    EXPECT_EQ(text, QStringLiteral("Real?"));

    QWidget form;
    onRealModal([](QWidget* modal) { ui::SetModalResult(modal, ui::mrOk); });
    EXPECT_EQ(ui::ShowModal(&form), ui::mrOk);
    EXPECT_FALSE(form.isVisible());
    // After ShowModal the form is no longer visible and its window modality is back to NonModal.
    EXPECT_EQ(form.windowModality(), Qt::NonModal);
}

TEST(ModalTest, GuardedHandsErrorsToTheHandler) {
    QStringList seen;
    QObject sender;
    QObject* seenSender = nullptr;
    HandlerScope scope([&](QObject* s, std::exception_ptr e) {
        seenSender = s;
        seen << ui::ExceptionMessage(e);
    });
    EXPECT_FALSE(ui::Guarded(&sender, [] { throw db::DatabaseError(QStringLiteral("ORA-1")); }));
    EXPECT_FALSE(ui::Guarded(&sender, [] { throw std::runtime_error("não"); }));
    // A thrown value that is not a std::exception reaches the handler as "Erro desconhecido.".
    EXPECT_FALSE(ui::Guarded(&sender, [] { throw 5; }));
    // When nothing is thrown, Guarded returns true and the handler is not called; that is why
    // `seen` holds exactly three messages.
    EXPECT_TRUE(ui::Guarded(&sender, [] {}));
    EXPECT_EQ(seen, QStringList({QStringLiteral("ORA-1"), QStringLiteral("não"),
                                 QStringLiteral("Erro desconhecido.")}));
    EXPECT_EQ(seenSender, &sender);
}

TEST(ModalTest, WithoutAHandlerOrWhenItFailsTheErrorIsShownPlainly) {
    ui::ScriptedModals script;
    // With no handler set, the message is shown as an error box.
    ui::Guarded(nullptr, [] { throw std::runtime_error("primeiro"); });
    {
        HandlerScope scope(
            [](QObject*, std::exception_ptr) { throw std::runtime_error("a tradução falhou"); });
        // When the handler itself throws, its own error is shown in place of "segundo".
        ui::Guarded(nullptr, [] { throw std::runtime_error("segundo"); });
    }
    EXPECT_EQ(script.Messages(),
              QStringList({QStringLiteral("primeiro"), QStringLiteral("a tradução falhou")}));
    EXPECT_EQ(script.Shown()[0].icon, Icon::Error);
}

TEST(ModalTest, ASilentStopReachesNobody) {
    int calls = 0;
    ui::ScriptedModals script;
    {
        HandlerScope scope([&](QObject*, std::exception_ptr) { ++calls; });
        // An Abort returns false but reaches neither the handler nor a box, whether or not a
        // handler is set.
        EXPECT_FALSE(ui::Guarded(nullptr, [] { ui::Abort(); }));
    }
    ui::Guarded(nullptr, [] { ui::Abort(); });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(script.Shown().isEmpty());
}

TEST(ModalTest, AnErrorWhileAnErrorIsShownGoesThroughTheHandlerAgain) {
    int calls = 0;
    QStringList seen;
    HandlerScope scope([&](QObject*, std::exception_ptr e) {
        ++calls;
        seen << ui::ExceptionMessage(e);
        // Showing the error raises another one, which raises another one...
        ui::Guarded(nullptr, [&] { throw std::runtime_error("aninhado"); });
    });
    ui::Guarded(nullptr, [] { throw std::runtime_error("original"); });
    EXPECT_GT(calls, 1);
    EXPECT_LT(calls, 20);  // the nesting ends
    EXPECT_EQ(seen.front(), QStringLiteral("original"));
}

TEST(ModalTest, ConnectRunsSlotsGuarded) {
    QStringList seen;
    HandlerScope scope([&](QObject*, std::exception_ptr e) { seen << ui::ExceptionMessage(e); });
    QPushButton button;
    int clicks = 0;
    // Connect takes slots with or without the signal's bool argument, and member functions too.
    ui::Connect(&button, &QPushButton::clicked, &button, [&] { ++clicks; });
    ui::Connect(&button, &QPushButton::clicked, &button,
                [](bool) { throw std::runtime_error("no clique"); });
    ui::Connect(&button, &QPushButton::clicked, &button, &QPushButton::hide);
    button.show();
    // The throwing slot is caught inside its own connection, so the hide slot after it still runs.
    button.click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seen, QStringList{QStringLiteral("no clique")});
    EXPECT_FALSE(button.isVisible());
}
