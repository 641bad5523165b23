#pragma once

// The search panel of the main window and of the lookup dialogs: the column to search
// (ComboBox1, from a table of {label, column}), the operator (ComboBox2), the text
// (Word_Search), the letter case (RadioMaiuscula, RadioMinuscula, RadioIdentico) and, where
// the screen has it there, the search button B_Pesquisa. What the search does with them is
// the screen's: the panel only says what the user chose.

#include <QList>
#include <QString>
#include <QWidget>

#include "db/StatementEditor.h"
#include "ui/Texto.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class TSpeedButton;

// One choice of ComboBox1: the label the user sees and the column it searches.
struct TColunaPesquisa {
    TTexto Rotulo;
    QString Coluna;
};

// The choices of a search, and the column searched by any label not among them.
struct TColunasPesquisa {
    QList<TColunaPesquisa> Itens;
    QString Outra;

    // `rotulo` as the program writes it or as the user reads it.
    QString Coluna(const QString& rotulo) const;
};

// The controls of a search panel, under the names the screens holding one give them.
struct TControlesPesquisa {
    QComboBox* ComboBox1 = nullptr;  // columns
    QComboBox* ComboBox2 = nullptr;  // operators
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    TSpeedButton* B_Pesquisa = nullptr;  // none where the screen keeps its button elsewhere
};

class TPainelPesquisa : public QWidget, public TControlesPesquisa {
    Q_OBJECT

public:
    // In one row (lookup dialogs), or under the labels "&Campo", "&Operador" and
    // "Co&nteúdo" with the case options below (main window).
    enum class Forma { Linha, Rotulada };
    // Which pattern operator comes first: "Contendo" (main window, F_PesquisaGlobal2) or
    // "Iniciado" (F_PesquisaGlobal5); the comparisons follow.
    enum class Operadores { ContendoPrimeiro, IniciadoPrimeiro };

    TPainelPesquisa(QWidget* parent, Forma forma, Operadores operadores, bool comBotao);

    // Fills ComboBox1 with the labels of `colunas`.
    void SetColunas(const TColunasPesquisa& colunas);
    // Takes a choice away, its label compared without regard to case.
    void RemoveColuna(const QString& rotulo);
    // The column of the choice in ComboBox1 (the table's other column when none is chosen).
    QString Coluna() const;
    QString Operador() const;
    // Chooses an operator by what it compares ("Contendo", "="), whatever its caption.
    void EscolheOperador(const QString& operador);
    db::sql::LetterCase Caixa() const;

private:
    TColunasPesquisa colunas_;
};
