/*
 * Puts the one-row search panel into the base dialog and turns the panel's choices into SQL.
 * Prepare sets the statement and resets the panel, Search replaces the statement's condition, and
 * a click on a grid title reorders it. Each change reopens Query, so LabelColumns retitles the
 * columns every time.
 */
#include "framework/PesquisaColunas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "db/StatementEditor.h"

TPesquisaColunas::TPesquisaColunas(QWidget* parent, TPainelPesquisa::Operadores operadores,
                                   bool comBotao, const TTexto& searchCaption,
                                   const QString& enterItem)
    : TPesquisaBase(parent, searchCaption, enterItem) {
    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    PainelPesquisa =
        new TPainelPesquisa(Panel1, TPainelPesquisa::Forma::Linha, operadores, comBotao);
    PainelPesquisa->setObjectName(QStringLiteral("PainelPesquisa"));
    panel->addWidget(PainelPesquisa);
    // Copies the panel's control pointers into this dialog's own control fields, so ComboBox1 and
    // the others name the panel's widgets.
    static_cast<TControlesPesquisa&>(*this) = *PainelPesquisa;
    DBGrid1->OnTitleClick = [this](db::Field* column) { sortBy(column); };
}

QString TPesquisaColunas::Predicado(const QString& Operador, const QString& Valor) const {
    return db::sql::Predicado(Operador, Valor);
}

void TPesquisaColunas::Prepare(const QString& statement, int resultField, int searchColumn,
                               int searchOperator, TPesquisaStyle style,
                               const QString& orderColumn) {
    ResultField = resultField;
    style_ = style;
    Query->Close();
    Query->SetSQLText(db::sql::StatementEditor::Lookup(statement, orderColumn).Text());
    // The query opens before the column combo is filled, because the column choices come from the
    // labels of the open fields.
    Query->Open();

    RadioMaiuscula->setChecked(true);
    Word_Search->clear();
    const bool search = style == pgWordSearch;
    Panel1->setVisible(search);
    ShowSearchButton(search);
    Pesquisar1->setEnabled(search);
    EnterSearchItem()->setEnabled(search);
    if (search) {
        // A column is searched under its alias, as the grid titles it.
        TColunasPesquisa colunas;
        for (const db::Field* f : Query->Fields())
            colunas.Itens.append({f->DisplayLabel(), f->DisplayLabel()});
        PainelPesquisa->SetColunas(colunas);
        // searchColumn and searchOperator are 1-based; a value out of range leaves the combo's
        // current item.
        if (searchColumn >= 1 && searchColumn <= ComboBox1->count())
            ComboBox1->setCurrentIndex(searchColumn - 1);
    }
    // The operator is chosen even when the panel is hidden.
    if (searchOperator >= 1 && searchOperator <= ComboBox2->count())
        ComboBox2->setCurrentIndex(searchOperator - 1);
}

void TPesquisaColunas::Search() {
    TWaitCursor wait;
    // The condition is built from the panel's column, case, operator and text; when the editor
    // refuses it, the open query is left as it was.
    db::sql::StatementEditor editor(Query->SQLText());
    // The previous condition goes; the ordering stays.
    if (!editor.SetCondition(
            db::sql::SearchCondition(PainelPesquisa->Coluna(), PainelPesquisa->Caixa(),
                                     PainelPesquisa->Operador(), Word_Search->text())))
        return;  // no statement of this dialog
    Query->Close();
    Query->SetSQLText(editor.Text());
    Query->Open();
}

void TPesquisaColunas::sortBy(db::Field* column) {
    if (!column) return;
    TWaitCursor wait;
    db::sql::StatementEditor editor(Query->SQLText());
    // Ordering uses the column's display label, which is the alias the statement gives it.
    editor.OrderBy(column->DisplayLabel());
    Query->Close();
    Query->SetSQLText(editor.Text());
    Query->Open();
}
