/*
 * The first lookup dialog runs the caller's statement from Query and builds its search row in the
 * constructor: a text box, three radio buttons for content, start or end, and a search button.
 * bindWordSearch turns the box text into a LIKE pattern bound to :WordSearch. Open and
 * B_PesquisaClick both bind the pattern and then close and reopen the query. Title clicks go to
 * OrdenaConsulta, which rebuilds the grid query's statement for the clicked column, carries the
 * bound parameter values across, and brings the old statement back if the new one fails to open.
 */
#include "framework/PesquisaGlobal.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>
#include <vector>

#include "db/StatementEditor.h"
#include "ui/Abort.h"
#include "ui/Modal.h"

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : TPesquisaBase(parent, TEXTO("&Pesquisar"), QStringLiteral("Pesquisar2")) {
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    SetPosition(TPosition::ScreenCenter);
    // Pesquisar2 is enabled or disabled in Open together with Pesquisar1, following WordSearch.
    Pesquisar2 = EnterSearchItem();

    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 0, 0, 0);
    // The initial "%" never reaches the query, because Open clears the box before it binds
    // anything.
    Word_Search = new QLineEdit(QStringLiteral("%"), Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    row->addWidget(Word_Search, 1);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    ui::Traduz(Label1, TEXTO("Modo de Pesquisa:"));
    row->addWidget(Label1);
    const auto radio = [&](const char* name, const TTexto& caption, const TTexto& hint) {
        auto* b = new QRadioButton(Panel1);
        b->setObjectName(QString::fromLatin1(name));
        ui::Traduz(b, caption);
        ui::Traduz(b, "toolTip", hint);
        row->addWidget(b);
        return b;
    };
    RadioButton1 = radio("RadioButton1", TEXTO("Conteúdo"),
                         TEXTO("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2 = radio("RadioButton2", TEXTO("Iniciado por"),
                         TEXTO("Considera o início do campo para executar a pesquisa"));
    RadioButton3 = radio("RadioButton3", TEXTO("Finalizado por"),
                         TEXTO("Considera o final do campo para executar a pesquisa"));
    // Content mode is the default, and it is also the pattern bindWordSearch builds when neither
    // of the other two buttons is checked.
    RadioButton1->setChecked(true);
    B_Pesquisa = new TSpeedButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    ui::Traduz(B_Pesquisa, TEXTO("&Pesquisar"));
    B_Pesquisa->SetGlyph(QStringLiteral("edit-find"));
    row->addWidget(B_Pesquisa);

    ui::Connect(B_Pesquisa, &QToolButton::clicked, this, &TF_PesquisaGlobal::B_PesquisaClick);
    DBGrid1->OnTitleClick = [this](db::Field* column) { OrdenaConsulta(DBGrid1, column); };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() = default;

void TF_PesquisaGlobal::bindWordSearch() {
    // Worked example: " abc " with RadioButton2 checked gives "ABC%", with RadioButton3 gives
    // "%ABC", and otherwise "%ABC%". An empty box gives "%%" or "%", which LIKE matches against
    // any non-null value.
    const QString text = Word_Search->text().toUpper().trimmed();
    QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
    // The radio buttons are exclusive, so at most one of these two overrides applies.
    if (RadioButton2->isChecked()) pattern = text + QLatin1Char('%');
    if (RadioButton3->isChecked()) pattern = QLatin1Char('%') + text;
    Query->ParamByName(QStringLiteral("WordSearch")).SetAsString(pattern);
}

QVariant TF_PesquisaGlobal::Open() {
    // Prepared before showing: a statement the database refuses is reported and nothing is
    // shown.
    Pesquisar1->setEnabled(WordSearch);
    // Without WordSearch the actions stay disabled, the panel is hidden and the parameter is never
    // bound, so the statement does not need :WordSearch.
    Pesquisar2->setEnabled(WordSearch);
    // Clearing the box first means the first open of each showing matches everything that LIKE can
    // match.
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) bindWordSearch();
    // The query is closed before opening so that a query left open by an earlier showing runs
    // again with the new binding.
    Query->Close();
    Query->Open();
    return ShowAndChoose();
}

void TF_PesquisaGlobal::FormShow() {
    if (WordSearch)
        Word_Search->setFocus(Qt::OtherFocusReason);
    else
        DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    if (!WordSearch) return;
    // The wait cursor stays up across both the rebind and the reopen.
    TWaitCursor wait;
    bindWordSearch();
    Query->Close();
    Query->Open();
}

namespace {

// Holds one parameter's name, kind, value and bound flag, taken before the statement text is
// replaced and put back by name afterwards.
struct KeptParam {
    QString name;
    db::FieldKind kind;
    QVariant value;
    bool bound;
};

}  // namespace

void OrdenaConsulta(TDBGrid* grid, db::Field* column) {
    db::Query* q = grid ? grid->DataSet() : nullptr;
    // Nothing happens for a null grid, a grid without a dataset, or a null column.
    if (!q || !column) return;
    TWaitCursor wait;
    std::vector<KeptParam> kept;
    for (int i = 0; i < q->ParamCount(); ++i) {
        const db::Param& p = q->Params()[i];
        kept.push_back({p.Name(), p.Kind(), p.Value(), p.Bound()});
    }
    // The previous lines are kept so a statement that fails to open can be undone.
    const QStringList oldLines = q->SQL().Lines();
    // The field name is mapped to the column alias the statement uses before the statement editor
    // rebuilds the ordering.
    const QString text =
        db::sql::StatementEditor(q->SQLText()).Reordered(ColumnAlias(*q, column->FieldName()));

    const auto restoreParams = [&] {
        for (const KeptParam& k : kept) {
            db::Param* p = q->FindParam(k.name);
            // Parameters that the new statement lacks, or that were never bound, are left as they
            // are.
            if (!p || !k.bound) continue;
            p->SetKind(k.kind);
            p->SetValue(k.value);
            p->SetKind(k.kind);
        }
    };
    q->Close();
    q->SetSQL({text});
    restoreParams();
    try {
        q->Open();
    } catch (...) {
        ui::MessageDlg(QCoreApplication::translate("TF_PesquisaGlobal", "Erro no filtro!"),
                       ui::Icon::Error, ui::Button::Ok, grid);
        // The previous statement and its parameter values come back and are reopened; an error on
        // this reopen leaves the function.
        q->Close();
        q->SetSQL(oldLines);
        restoreParams();
        q->Open();
        ui::Abort();
    }
}
