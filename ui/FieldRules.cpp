/*
 * Keeps a list of (control, rule) entries and checks them on two paths: CheckExit runs the rules
 * of one control when that control's exit handler fires, and CheckAll runs every rule before a
 * save. Add stores an entry and wraps the control's exit handler once, so the rule check runs
 * ahead of any handler the form had set. check reads the value through ValueOf and decides by the
 * rule's kind. On a refusal it shows the message, runs the refusal callback, refocuses the control
 * when saving and calls ui::Abort.
 */
#include "ui/FieldRules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/Abort.h"
#include "ui/Edicao.h"
#include "ui/ExitControl.h"
#include "ui/FieldDataLink.h"
#include "ui/Modal.h"
#include "ui/NumEdit.h"

namespace {

// Empty means null, invalid, or a string with no characters; a number 0 is not empty here, which
// is why ValueOf turns an unbound 0 into an invalid QVariant.
bool isEmpty(const QVariant& v) {
    return v.isNull() || !v.isValid() ||
           (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

}  // namespace

TFieldRules::TFieldRules(QWidget* form) : QObject(form), form_(form) {}

TFieldRules& TFieldRules::Required(QWidget* control, const TTexto& message, const TTexto& title) {
    return Add(control, {Rule::Kind::Required, message, title});
}

TFieldRules& TFieldRules::Positive(QWidget* control, const TTexto& message, const TTexto& title) {
    return Add(control, {Rule::Kind::Positive, message, title});
}

TFieldRules& TFieldRules::InRange(QWidget* control, double minimum, double maximum,
                                  const TTexto& message, const TTexto& title) {
    return Add(control, {Rule::Kind::InRange, message, title, minimum, maximum});
}

TFieldRules& TFieldRules::Exists(QWidget* control, std::function<bool(const QVariant&)> exists,
                                 const TTexto& message, std::function<void()> refused,
                                 const TTexto& title) {
    // Minimum and maximum are left at 0 because an Exists rule never reads them.
    return Add(control,
               {Rule::Kind::Exists, message, title, 0, 0, std::move(exists), std::move(refused)});
}

TFieldRules& TFieldRules::Add(QWidget* control, Rule rule) {
    rules_.push_back({control, std::move(rule)});
    hookExit(control);
    return *this;
}

// The control's exit handler checks its rules first; a handler the form set stays.
void TFieldRules::hookExit(QWidget* control) {
    // hooked_ keeps a control from being wrapped twice; a second rule on the same control only
    // adds an entry, and CheckExit finds both by scanning rules_.
    if (hooked_.contains(control)) return;
    TExitControl* exit = ui::ExitControlOf(control);
    // A control without an exit control gets no exit check; its rules still run in CheckAll.
    if (!exit) return;
    hooked_.append(control);
    // The previous handler is moved into the new one, so the form's handler runs only after
    // CheckExit has returned.
    exit->OnExit = [this, control, own = std::move(exit->OnExit)](QWidget* sender) {
        CheckExit(control);
        if (own) own(sender);
    };
}

QVariant TFieldRules::ValueOf(const QWidget* control) {
    if (const auto* bound = dynamic_cast<const TDataControl*>(control)) {
        const db::Field* f = bound->Field();
        return f ? f->Value() : QVariant();
    }
    if (const auto* number = qobject_cast<const TNumEdit*>(control))
        return number->Value() == 0 ? QVariant() : QVariant(number->Value());
    if (const auto* line = qobject_cast<const QLineEdit*>(control)) return line->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) return memo->toPlainText();
    return {};
}

void TFieldRules::check(const Entry& entry, bool saving) {
    if (!entry.control) return;
    const Rule& rule = entry.rule;
    const QVariant value = ValueOf(entry.control);
    bool passes = true;
    switch (rule.kind) {
        case Rule::Kind::Required:
            // On exit Required always passes, so an empty field is refused only by CheckAll.
            passes = !saving || !isEmpty(value);
            break;
        case Rule::Kind::Positive:
            passes = isEmpty(value) || value.toDouble() > 0;
            break;
        case Rule::Kind::InRange:
            // Both bounds are inclusive: with minimum 1 and maximum 10, "10" passes and "10.5" is
            // refused.
            passes = isEmpty(value) ||
                     (value.toDouble() >= rule.minimum && value.toDouble() <= rule.maximum);
            break;
        case Rule::Kind::Exists:
            // Exists has no exemption for empty values, so the callback sees them too; a rule
            // without a callback passes.
            passes = !rule.exists || rule.exists(value);
            break;
    }
    if (passes) return;
    // messageOf, when set, takes precedence over the fixed message so that the text can name the
    // refused value.
    const QString message = rule.messageOf ? rule.messageOf(value) : rule.message.Traduzido();
    // With no title, MessageDlg picks the title that belongs to the icon.
    if (rule.title.isEmpty())
        ui::MessageDlg(message, rule.icon, ui::Button::Ok, form_);
    else
        ui::MessageBox(message, rule.title.Traduzido(), rule.icon, ui::Button::Ok, form_);
    if (rule.refused) rule.refused();
    // Only the save path moves the focus; on exit the focus is left where the user sent it.
    if (saving) FocaControle(entry.control);
    // In CheckAll this ends the loop, so the rules after the first refusal are not checked.
    ui::Abort();
}

void TFieldRules::CheckExit(QWidget* control) {
    for (const Entry& e : rules_)
        if (e.control == control) check(e, false);
}

void TFieldRules::CheckAll() {
    // saving is true here, which is the only way Required can refuse.
    for (const Entry& e : rules_) check(e, true);
}
