#pragma once

// The texts the user reads, in the interface language of the moment. A text of the program
// is written in Portuguese and kept as written, with its context (the class that declares
// it), so that whatever shows it can show it again after a language change: a control given
// a TTexto shows its translation now and again on every QEvent::LanguageChange. Data (a
// column's alias, a name read from the database) is a plain QString, shown as it is.
//
// Inside a class with Q_OBJECT, TEXTO("...") is one of the class's texts: lupdate lists it
// as it lists tr() (the build tells it TEXTO is QT_TR_NOOP). A message shown at once needs
// nothing kept: tr("...").

#include <QList>
#include <QString>

class QComboBox;
class QObject;

class TTexto {
public:
    TTexto() = default;
    // Data: shown as it is, in every language.
    TTexto(const QString& texto) : literal_(texto) {}
    // A text of the program in `contexto` (a class name), written in Portuguese.
    TTexto(const char* contexto, const char* fonte) : contexto_(contexto), fonte_(fonte) {}

    // In the interface language of the moment.
    QString Traduzido() const;
    // As the program writes it (or the data itself): what is stored, never what is shown.
    QString Fonte() const;
    bool isEmpty() const { return fonte_ ? *fonte_ == '\0' : literal_.isEmpty(); }

private:
    const char* contexto_ = nullptr;
    const char* fonte_ = nullptr;
    QString literal_;
};

// One of the enclosing class's texts.
#define TEXTO(fonte) TTexto(staticMetaObject.className(), fonte)

namespace ui {

// Sets the property `propriedade` of `alvo` (a widget or an action: "text", "toolTip",
// "windowTitle", "title") to `texto` now and on every language change. The property is
// from then on the text's: set it again through Traduz, never directly, or a language
// change puts the former text back.
void Traduz(QObject* alvo, const char* propriedade, const TTexto& texto);
// The "text" of a button, label, check box or action.
inline void Traduz(QObject* alvo, const TTexto& texto) {
    Traduz(alvo, "text", texto);
}
// Fills `combo` with `itens`, each shown in the language of the moment and again on every
// language change, with its text as the program writes it as its data: what the program
// reads of a choice never depends on the language. An item taken away later is just gone.
void TraduzItens(QComboBox* combo, const QList<TTexto>& itens);

}  // namespace ui
