#pragma once

// A code field with its lookup, as the record screens repeat it: the code editor, F3 and a
// search button that open the lookup dialog, the description beside it and the "must
// exist" rule, which the form's rules check on exit and before saving. A code chosen in the
// dialog is written into the editor and checked as if typed, so the description and the
// rule are the same either way.

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

#include "ui/Texto.h"

class QAbstractButton;
class QWidget;
class TFieldRules;

class TLookupField : public QObject {
    Q_OBJECT

public:
    struct Declaracao {
        // The lookup dialog (F_PesquisaGlobal5, search style): its statement, each column
        // aliased with the caption the user sees and the code first; the search column and
        // operator it starts with (3: "Contendo").
        std::function<QString()> pesquisa;
        int colunaPesquisa = 2;
        int operador = 3;
        // The description: `descricao` of `tabela` where `chave` is the code, with the extra
        // condition `condicao` when it gives one.
        QString tabela;
        QString chave;
        QString descricao;
        std::function<QString()> condicao;
        // The "must exist" rule: its message (and title; empty for the warning box's own),
        // and whether a code that does not exist is cleared or kept for the user to correct.
        TTexto mensagem;
        TTexto titulo;
        bool limpaCodigo = false;
        // The field of the editor's dataset that keeps the description, if any.
        QString campoDescricao;
    };

    // `editor` is a data-aware edit or a plain edit (a number edit holding 0 holds no code).
    TLookupField(QWidget* editor, QAbstractButton* button, QLabel* descricao, TFieldRules& rules,
                 Declaracao declaracao);

    QWidget* Editor() const { return editor_; }
    QLabel* Descricao() const { return label_; }
    // The code the editor holds; null for none.
    QVariant Codigo() const;
    // The search button and F3: the dialog, then the chosen code as if typed.
    void Pesquisa();
    // Shows the description of the code held, without a message.
    void Atualiza();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The description of `codigo`; null when it does not exist.
    QVariant descricao(const QVariant& codigo) const;
    // The rule: true when `codigo` is empty or exists; the description follows.
    bool confere(const QVariant& codigo);
    void mostra(const QVariant& descricao);
    void recusado();
    void escreve(const QVariant& codigo);

    QPointer<QWidget> editor_;
    QPointer<QLabel> label_;
    Declaracao d_;
};
