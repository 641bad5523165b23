/*
 * Keeps, for each object, the TTexto last given to each of its properties and, for a combo box,
 * its items, and puts their translations back whenever the object receives QEvent::LanguageChange.
 * ui::Traduz and ui::TraduzItens find or create a hidden Textos child of the target, record the
 * text there, and set the translated value at once. That child then filters the target's events
 * and replays the record on each language change.
 */
#include "ui/Texto.h"

#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QVariant>
#include <utility>
#include <vector>

QString TTexto::Traduzido() const {
    // With no source text the value is data, so the literal comes back untranslated in every
    // language.
    if (!fonte_) return literal_;
    return QCoreApplication::translate(contexto_, fonte_);
}

QString TTexto::Fonte() const {
    return fonte_ ? QString::fromUtf8(fonte_) : literal_;
}

namespace {

// The texts of one object, set again when it hears of a language change. A widget hears of
// it from its window; an action from the widget that owns it.
class Textos : public QObject {
    Q_OBJECT

public:
    // As a child of alvo, the record is deleted with it, and it filters only alvo's own events.
    explicit Textos(QObject* alvo) : QObject(alvo) { alvo->installEventFilter(this); }

    void DefineItens(const QList<TTexto>& itens) { itens_ = itens; }

    // There is one entry per property: defining the same property again replaces its text, so a
    // language change applies only the latest.
    void Define(const char* propriedade, const TTexto& texto) {
        for (auto& [nome, atual] : textos_) {
            if (nome == propriedade) {
                atual = texto;
                return;
            }
        }
        textos_.emplace_back(QByteArray(propriedade), texto);
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* event) override {
        // Returning false here and below lets the event go on to the target's own handling.
        if (alvo != parent() || event->type() != QEvent::LanguageChange) return false;
        for (const auto& [nome, texto] : textos_)
            alvo->setProperty(nome.constData(), texto.Traduzido());
        if (auto* combo = qobject_cast<QComboBox*>(alvo)) {
            // By the item's data, as items may have been taken away since.
            for (int i = 0; i < combo->count(); ++i) {
                // The data is the item's Fonte(), as TraduzItens stored it.
                const QString fonte = combo->itemData(i).toString();
                for (const TTexto& item : itens_)
                    if (item.Fonte() == fonte) combo->setItemText(i, item.Traduzido());
            }
        }
        return false;
    }

private:
    std::vector<std::pair<QByteArray, TTexto>> textos_;
    QList<TTexto> itens_;
};

}  // namespace

namespace {

Textos& textosDe(QObject* alvo) {
    // Only direct children are searched, so a record belonging to a child widget is never reused,
    // and each object keeps a single record.
    auto* textos = alvo->findChild<Textos*>(QString(), Qt::FindDirectChildrenOnly);
    return textos ? *textos : *new Textos(alvo);
}

}  // namespace

void ui::Traduz(QObject* alvo, const char* propriedade, const TTexto& texto) {
    if (!alvo) return;
    textosDe(alvo).Define(propriedade, texto);
    alvo->setProperty(propriedade, texto.Traduzido());
}

void ui::TraduzItens(QComboBox* combo, const QList<TTexto>& itens) {
    if (!combo) return;
    textosDe(combo).DefineItens(itens);
    // The new list replaces any earlier items rather than adding to them.
    combo->clear();
    for (const TTexto& item : itens) combo->addItem(item.Traduzido(), item.Fonte());
}

#include "Texto.moc"
