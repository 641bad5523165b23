/*
 * Builds the search panel's controls and lays them out in one of two forms, then turns what the
 * user picked back into values. ComboBox1's index maps to a column of the stored TColunasPesquisa,
 * ComboBox2's item data to an operator, and the radio buttons to a letter case. Until SetColunas
 * is called, Coluna can only give the table's other column. RemoveColuna keeps the combo and the
 * table aligned by removing the same index from both.
 */
#include "framework/PainelPesquisa.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

#include "ui/ToolStrip.h"

namespace {

// Index 0 is Contendo, 1 Iniciado and 2 Finalizado; the order array below refers to these indices.
const char* const kPadroes[] = {QT_TRANSLATE_NOOP("TPainelPesquisa", "Contendo"),
                                QT_TRANSLATE_NOOP("TPainelPesquisa", "Iniciado"),
                                QT_TRANSLATE_NOOP("TPainelPesquisa", "Finalizado")};
const char* const kComparacoes[] = {"=", "<", "<=", ">", ">=", "<>"};

}  // namespace

// The first item whose label matches, as written or as translated, wins; no match gives Outra.
QString TColunasPesquisa::Coluna(const QString& rotulo) const {
    for (const TColunaPesquisa& c : Itens)
        if (c.Rotulo.Fonte() == rotulo || c.Rotulo.Traduzido() == rotulo) return c.Coluna;
    return Outra;
}

TPainelPesquisa::TPainelPesquisa(QWidget* parent, Forma forma, Operadores operadores, bool comBotao)
    : QWidget(parent) {
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The operator travels as item data, whatever language its caption is shown in.
    const std::array<int, 3> ordem = operadores == Operadores::IniciadoPrimeiro
                                         ? std::array<int, 3>{1, 2, 0}
                                         : std::array<int, 3>{0, 1, 2};
    // With IniciadoPrimeiro the combo reads Iniciado, Finalizado, Contendo and then the six
    // comparisons, so a caller's 1-based position 3 is Contendo; with ContendoPrimeiro, position 3
    // is Finalizado.
    QList<TTexto> operadoresItens;
    for (const int i : ordem) operadoresItens << TTexto("TPainelPesquisa", kPadroes[i]);
    for (const char* op : kComparacoes) operadoresItens << TTexto(QString::fromLatin1(op));
    ui::TraduzItens(ComboBox2, operadoresItens);
    Word_Search = new QLineEdit(this);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    const auto radio = [this](const char* name, const TTexto& caption) {
        auto* b = new QRadioButton(this);
        b->setObjectName(QString::fromLatin1(name));
        ui::Traduz(b, caption);
        return b;
    };
    RadioMaiuscula = radio("RadioMaiuscula", TEXTO("&Maiúsculas"));
    RadioMinuscula = radio("RadioMinuscula", TEXTO("Mi&núsculas"));
    RadioIdentico = radio("RadioIdentico", TEXTO("&Idêntico"));
    // Maiúsculas starts checked, so Caixa gives Upper until the user picks another option.
    RadioMaiuscula->setChecked(true);
    if (comBotao) {
        B_Pesquisa = new TSpeedButton(this);
        B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
        ui::Traduz(B_Pesquisa, TEXTO("&Pesquisar"));
        B_Pesquisa->SetGlyph(QStringLiteral("edit-find"));
    }

    // The one-row form stacks the case options vertically and returns before the grid layout is
    // built.
    if (forma == Forma::Linha) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(ComboBox1);
        row->addWidget(ComboBox2);
        row->addWidget(Word_Search, 1);
        auto* cases = new QVBoxLayout;
        for (QRadioButton* b : {RadioMaiuscula, RadioMinuscula, RadioIdentico}) cases->addWidget(b);
        row->addLayout(cases);
        if (B_Pesquisa) row->addWidget(B_Pesquisa);
        return;
    }
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto labelled = [&](const TTexto& caption, QWidget* buddy, int column) {
        auto* l = new QLabel(this);
        ui::Traduz(l, caption);
        // The buddy lets the label's & mnemonic move focus to its control.
        l->setBuddy(buddy);
        grid->addWidget(l, 0, column);
        grid->addWidget(buddy, 1, column);
    };
    labelled(TEXTO("&Campo"), ComboBox1, 0);
    labelled(TEXTO("&Operador"), ComboBox2, 1);
    labelled(TEXTO("Co&nteúdo"), Word_Search, 2);
    grid->setColumnStretch(2, 1);
    auto* cases = new QHBoxLayout;
    for (QRadioButton* b : {RadioMaiuscula, RadioMinuscula, RadioIdentico}) cases->addWidget(b);
    // The case options span the three labelled columns on a third row, and the button sits in a
    // fourth column beside the controls.
    grid->addLayout(cases, 2, 0, 1, 3);
    if (B_Pesquisa) grid->addWidget(B_Pesquisa, 1, 3);
}

void TPainelPesquisa::SetColunas(const TColunasPesquisa& colunas) {
    colunas_ = colunas;
    QList<TTexto> rotulos;
    for (const TColunaPesquisa& c : colunas_.Itens) rotulos << c.Rotulo;
    ui::TraduzItens(ComboBox1, rotulos);
}

void TPainelPesquisa::RemoveColuna(const QString& rotulo) {
    // MatchFixedString compares the shown text without regard to case; a label that is not found
    // is ignored.
    const int at = ComboBox1->findText(rotulo, Qt::MatchFixedString);
    if (at < 0) return;
    ComboBox1->removeItem(at);
    // Removing the same index from both keeps combo item i and Itens[i] the same choice, which
    // Coluna relies on.
    colunas_.Itens.removeAt(at);
}

QString TPainelPesquisa::Coluna() const {
    const int at = ComboBox1->currentIndex();
    // No current item (index -1), or an index past the table, gives Outra.
    return at >= 0 && at < colunas_.Itens.size() ? colunas_.Itens.at(at).Coluna : colunas_.Outra;
}

QString TPainelPesquisa::Operador() const {
    return ComboBox2->currentData().toString();
}

void TPainelPesquisa::EscolheOperador(const QString& operador) {
    const int at = ComboBox2->findData(operador);
    // An operator that is not offered leaves the current choice as it is.
    if (at >= 0) ComboBox2->setCurrentIndex(at);
}

db::sql::LetterCase TPainelPesquisa::Caixa() const {
    if (RadioMaiuscula->isChecked()) return db::sql::LetterCase::Upper;
    if (RadioMinuscula->isChecked()) return db::sql::LetterCase::Lower;
    // Idêntico, or no option checked, keeps the text as typed.
    return db::sql::LetterCase::AsTyped;
}
