/*
 * Builds the shared lookup dialog: a query fed through DataSource1 to a read-only, row-selecting
 * grid, a tool strip, and a popup menu whose actions carry the keys. ShowAndChoose runs the dialog
 * modally and reads the ResultField column of the current row; subclasses supply RunSearch. Every
 * time Query opens, its columns are retitled from the statement's aliases.
 */
#include "framework/PesquisaBase.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QVBoxLayout>

#include "db/StatementEditor.h"
#include "ui/Abort.h"
#include "ui/Modal.h"

TWaitCursor::TWaitCursor() {
    // Override cursors stack, so each nested wait restores only its own cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

TWaitCursor::~TWaitCursor() {
    QApplication::restoreOverrideCursor();
}

QString ColumnAlias(const db::Query& query, const QString& fieldName) {
    return db::sql::SpelledName(query.SQLText(), fieldName);
}

void LabelColumns(db::Query& query) {
    for (db::Field* f : query.Fields()) f->SetDisplayLabel(ColumnAlias(query, f->FieldName()));
}

TPesquisaBase::TPesquisaBase(QWidget* parent, const TTexto& searchCaption, const QString& enterItem)
    : TForm(parent) {
    SetCaption(TEXTO("Pesquisa "));
    resize(560, 380);
    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->SetDatabaseName(QStringLiteral("Data_Base"));
    DataSource1 = new db::DataSource(this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DataSource1->SetDataSet(Query);
    DataSource1->SetAutoEdit(false);
    // Set as AfterOpen, so every reopen after a search or a sort retitles the grid's columns.
    Query->AfterOpen = [](db::Query& q) { LabelColumns(q); };

    const TFormFrame frame = MakeFormFrame(this, QSize(70, 26));
    Panel_ToolBar = frame.ToolStrip;
    B_OK = Panel_ToolBar->AddButton(QStringLiteral("B_OK"), TEXTO("&OK"), {},
                                    QStringLiteral("dialog-ok"));
    B_Cancela = Panel_ToolBar->AddButton(QStringLiteral("B_Cancela"), TEXTO("&Cancela"), {},
                                         QStringLiteral("dialog-cancel"));
    B_Tabela = Panel_ToolBar->AddButton(QStringLiteral("B_Tabela"), TEXTO("&Tabela"), {}, {});
    B_Tabela->hide();

    auto* column = new QVBoxLayout(frame.ClientArea);
    column->setContentsMargins(4, 4, 4, 4);
    Panel1 = new QFrame(frame.ClientArea);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    column->addWidget(Panel1);
    DBGrid1 = new TDBGrid(frame.ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetRowSelect(true);
    DBGrid1->SetDataSource(DataSource1);
    column->addWidget(DBGrid1, 1);

    PopupMenu1 = NewPopupMenu(QStringLiteral("PopupMenu1"));
    // Enter is bound twice: OK1 answers only while the grid itself has focus, and enterSearch_
    // answers while focus is anywhere inside Panel1, so Enter in the search text searches instead
    // of choosing.
    const QList<QKeySequence> enter{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
    OK1 = PopupMenu1->addAction(QString());
    ui::Traduz(OK1, TEXTO("OK"));
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcuts(enter);
    OK1->setShortcutContext(Qt::WidgetShortcut);
    DBGrid1->addAction(OK1);
    Cancela1 = AddMenuItem(PopupMenu1, QStringLiteral("Cancela1"), TEXTO("Cancela"),
                           QKeySequence(Qt::Key_Escape));
    Pesquisar1 = AddMenuItem(PopupMenu1, QStringLiteral("Pesquisar1"), searchCaption,
                             QKeySequence(Qt::Key_F3));
    enterSearch_ = PopupMenu1->addAction(QString());
    ui::Traduz(enterSearch_, searchCaption);
    enterSearch_->setObjectName(enterItem);
    enterSearch_->setShortcuts(enter);
    enterSearch_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Panel1->addAction(enterSearch_);
    SetPopupMenu(PopupMenu1);

    ui::Connect(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    ui::Connect(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
    ui::Connect(OK1, &QAction::triggered, this, [this] { B_OKClick(); });
    ui::Connect(Cancela1, &QAction::triggered, this, [this] { B_CancelaClick(); });
    ui::Connect(Pesquisar1, &QAction::triggered, this, [this] { RunSearch(); });
    ui::Connect(enterSearch_, &QAction::triggered, this, [this] { SearchAndGoToGrid(); });
    DBGrid1->OnDblClick = [this](QWidget*) { B_OKClick(); };
}

void TPesquisaBase::B_OKClick() {
    SetModalResult(ui::mrOk);
}

void TPesquisaBase::B_CancelaClick() {
    SetModalResult(ui::mrCancel);
}

void TPesquisaBase::SearchAndGoToGrid() {
    RunSearch();
    // Focus moves to the grid only if it is shown within the dialog.
    if (DBGrid1->isVisibleTo(this)) DBGrid1->setFocus(Qt::OtherFocusReason);
}

QVariant TPesquisaBase::ShowAndChoose() {
    // The query closes on every return from here, including when ShowModal throws.
    struct CloseQuery {
        db::Query* q;
        ~CloseQuery() { q->Close(); }
    } closeQuery{Query};
    // Resetting the result keeps an earlier mrOk from carrying over into this showing.
    setResult(ui::mrNone);
    const int answer = ShowModal();
    if (answer != ui::mrOk || !Query->Active() || Query->IsEmpty()) return {};
    // ResultField is 1-based, so 1 reads Fields().at(0); a value outside 1..FieldCount gives null.
    if (ResultField < 1 || ResultField > Query->FieldCount()) return {};
    return Query->Fields().at(ResultField - 1)->Value();
}
