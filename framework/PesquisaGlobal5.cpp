/*
 * The third lookup dialog puts its Localizar button on the tool strip and enables it only while
 * the search box holds text. Open prepares the dialog with an optional first ordering. In the
 * word-search style it also drops ROWID from the panel's column choices. A Localizar click runs
 * the search and fetches at most two rows to decide the outcome: a single row is accepted as if OK
 * were pressed, and several rows leave the cursor on the first.
 */
#include "framework/PesquisaGlobal5.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include "ui/Abort.h"
#include "ui/Modal.h"

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TPesquisaColunas(parent, TPainelPesquisa::Operadores::IniciadoPrimeiro, false,
                       TEXTO("&Localizar"), QStringLiteral("Localizar1")) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    Localizar1 = EnterSearchItem();
    B_Localiza =
        Panel_ToolBar->AddButton(QStringLiteral("B_Localiza"), TEXTO("&Localizar"),
                                 TEXTO("Localiza um registro"), QStringLiteral("edit-find"), 0);
    // textChanged fires only on edits, so the button stays disabled until the user types.
    B_Localiza->setEnabled(false);
    // The key of the row, never shown nor searched.
    DBGrid1->SetColumnVisible(QStringLiteral("ROWID"), false);
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
    ui::Connect(B_Localiza, &QToolButton::clicked, this, &TF_PesquisaGlobal5::B_LocalizaClick);
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

QVariant TF_PesquisaGlobal5::Open(const QString& statement, int resultField, int searchColumn,
                                  int searchOperator, TPesquisaStyle style,
                                  const QString& orderColumn) {
    Prepare(statement, resultField, searchColumn, searchOperator, style, orderColumn);
    // ROWID stays in the statement and the grid but cannot be chosen as the search column.
    if (style == pgWordSearch) PainelPesquisa->RemoveColuna(QStringLiteral("ROWID"));
    return ShowAndChoose();
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    Search();
    // Exactly one row is the answer; more wait for the user on the first of them.
    while (Query->BufferCount() < 2 && !Query->AllFetched())
        if (Query->FetchMore(1) == 0) break;
    // One row counts as the answer only if AllFetched confirms there is no second; with zero rows
    // neither branch runs and the dialog stays as it is.
    if (Query->BufferCount() == 1 && Query->AllFetched()) {
        B_OKClick();
    } else if (Query->BufferCount() > 1) {
        Query->First();
    }
}

void TF_PesquisaGlobal5::ShowSearchButton(bool visible) {
    B_Localiza->setVisible(visible);
}

void TF_PesquisaGlobal5::FormShow() {
    if (Style() == pgWordSearch) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
}
