#pragma once

// A code field with its lookup, as the record screens repeat it: the code editor, F3 and a
// search button that open the lookup dialog, the description beside it and the "must
// exist" rule, which the form's rules check on exit and before saving. A code chosen in the
// dialog is written into the editor and checked as if typed, so the description and the
// rule are the same either way.

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "ui/Modal.h"
#include "ui/Texto.h"

class QAbstractButton;
class QWidget;
class TFieldRules;

namespace db {
class Query;
}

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
        // The column of the dialog's row that is the code (1-based).
        int colunaResultado = 1;
        // The rule's message box; a message that names the code refused, when given.
        ui::Icon icone = ui::Icon::Warning;
        std::function<QString(const QVariant& codigo)> mensagemDe;
        // Without a message a code need not exist: an unknown one only empties its
        // description.
        // While this says no, no code is looked up: the description is empty and any code
        // passes (a group with no family chosen yet).
        std::function<bool()> quando;
        // Further fields of the editor's dataset that come from the same row: {field, column}.
        QList<QPair<QString, QString>> campos;
        // The registry where a missing code is registered: a button beside the description.
        std::function<void()> cadastro;
        // What follows a code that passed its rule as the editor is left (defaults it brings).
        std::function<void()> aceito;

        // The dialog that offers the codes: F_PesquisaGlobal5 in search style; or
        // F_PesquisaGlobal on the statement as it is, its search box filling :WordSearch
        // when `palavra`, with the statement's other parameters given by `parametros`; or
        // F_PesquisaGlobal2 in search style.
        enum class Dialogo { Pesquisa5, Pesquisa, Pesquisa2 };
        Dialogo dialogo = Dialogo::Pesquisa5;
        bool palavra = false;
        std::function<void(db::Query& pesquisa)> parametros;
        // What the dialog needs first; it refuses (after its own message) with ui::Abort.
        std::function<void()> antes;
        // After a code chosen in the dialog was written and checked.
        std::function<void()> escolhido;
        // The code's row as the form reads it, with values of its own bound: the
        // description, then the further columns in the order of `campos`; none when the
        // code does not exist. Without it the row is `tabela`'s by `chave`.
        std::function<std::optional<QVariantList>(const QVariant& codigo)> busca;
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
    // What leaving the editor does, for a code the program wrote: the rule, the description
    // and what follows. Throws what refuses the code.
    void Confere();
    // The registry of the codes is being changed: the next check reads the code again.
    void Esquece() { encontrado_.reset(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the registry holds for a code: its description and the further columns.
    struct Linha {
        bool existe = false;
        QVariant descricao;
        QVariantList outros;
    };
    Linha linha(const QVariant& codigo, const QString& condicao) const;
    QString condicao() const;
    bool consulta() const;
    // The code chosen in the declared dialog; null when the user gave up.
    QVariant escolhe() const;
    // The rule: true when `codigo` is empty or exists; the description follows.
    bool confere(const QVariant& codigo);
    // The description shown, and written with the further columns while the row is edited.
    void mostra(const Linha& linha);
    void recusado();
    void escreve(const QVariant& codigo);

    QPointer<QWidget> editor_;
    QPointer<QLabel> label_;
    Declaracao d_;
    // The code last found and its row: the save checks every rule again, mostly on codes
    // found as the user left them. Forgotten as another record comes or the dialog or the
    // registry is opened; a code not found is always read again.
    struct Encontrado {
        QVariant codigo;
        QString condicao;
        Linha linha;
    };
    std::optional<Encontrado> encontrado_;
};
