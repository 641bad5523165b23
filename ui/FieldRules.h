#pragma once

// The rules of a form's fields, checked in one place: when the user leaves a control (its
// exit) and before the form saves or accepts (CheckAll). A rule that fails shows its own
// message, puts the focus back on its control (activating its page) and stops the
// operation silently. A control's value is its field's for a data-aware control, else what
// it holds; an empty value passes every rule but Required, which is checked only before
// the save, since the user may pass a field on the way to another.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "ui/Modal.h"
#include "ui/Texto.h"

class QWidget;

class TFieldRules : public QObject {
    Q_OBJECT

public:
    // `form` is the window whose message boxes these are.
    explicit TFieldRules(QWidget* form);

    struct Rule {
        enum class Kind { Required, Positive, Exists, InRange };
        Kind kind;
        TTexto message;
        TTexto title;  // empty: the message box of the icon's own title
        double minimum = 0;
        double maximum = 0;
        // Exists: whether the value is known (an empty value included: a lookup empties its
        // description then). Runs on every check of the rule.
        std::function<bool(const QVariant&)> exists;
        // Exists: what follows a refusal, after the message (a lookup clears its description).
        std::function<void()> refused;
        ui::Icon icon = ui::Icon::Warning;
        // The message when it names the value refused; `message` otherwise.
        std::function<QString(const QVariant&)> messageOf;
    };

    TFieldRules& Required(QWidget* control, const TTexto& message, const TTexto& title = {});
    TFieldRules& Positive(QWidget* control, const TTexto& message, const TTexto& title = {});
    TFieldRules& InRange(QWidget* control, double minimum, double maximum, const TTexto& message,
                         const TTexto& title = {});
    TFieldRules& Exists(QWidget* control, std::function<bool(const QVariant&)> exists,
                        const TTexto& message, std::function<void()> refused = {},
                        const TTexto& title = {});
    // A rule of any kind; the control's exit checks it from now on.
    TFieldRules& Add(QWidget* control, Rule rule);

    // The rules of `control` as leaving it checks them.
    void CheckExit(QWidget* control);
    // Every rule, in the order declared; the first refusal stops.
    void CheckAll();

    // What a control holds for its rules: its field's value when it is data-aware; an
    // unbound number edit holding 0 holds nothing (codes start at 1).
    static QVariant ValueOf(const QWidget* control);

private:
    struct Entry {
        QPointer<QWidget> control;
        Rule rule;
    };
    void check(const Entry& entry, bool saving);
    void hookExit(QWidget* control);

    QWidget* form_;
    std::vector<Entry> rules_;
    QList<QWidget*> hooked_;
};
