/*
 * A list form: a read-only grid over MainTable with a tool strip and popup menu whose buttons are
 * faces of the menu's actions. New, change and delete hand MainTable to the record form the list
 * adopts, which does the editing and saving. Filtering rebuilds the statement of MainTableFiltro
 * (MainTable when unset) from the statement captured at show, and remembers the last criterion,
 * order and extra condition for the next filter. A title click re-runs the query ordered by that
 * column. DeclaraLista must run before NovaGrade, which binds the grid to the source it declares.
 */
#include "framework/EntryGrid2.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMenu>

#include "db/StatementEditor.h"
#include "framework/DetailGridBase.h"
#include "framework/FiltroGlobal.h"
#include "framework/Global_Form.h"
#include "framework/Listagem.h"
#include "framework/PesquisaBase.h"
#include "framework/Restricoes.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/GridViews.h"
#include "ui/Modal.h"

namespace {

// The list form whose filter acts on `query`, if any: `start` or one of its ancestors, else
// one of the query's.
TF_EntryGrid2* listFormOf(const db::Query* query, const QObject* start) {
    // The start object's ancestors are searched before the query's; a form matches only when its
    // MainTableFiltro is this very query.
    for (const QObject* from : {start, static_cast<const QObject*>(query)})
        for (const QObject* o = from; o; o = o->parent())
            if (auto* form = qobject_cast<TF_EntryGrid2*>(const_cast<QObject*>(o)))
                if (form->MainTableFiltro == query) return form;
    return nullptr;
}

// Re-runs `query` ordered by `column`: toggled between ascending and descending by a title
// click, else in the database's default order. A failure puts the former statement back and
// reopens it before the error goes on, so the list stays as it was.
void ordena(db::Query* query, db::Field* column, const QObject* from, bool toggle) {
    TWaitCursor wait;
    // Ordering is by the column's alias in the statement, not by the field name.
    const QString alias = ColumnAlias(*query, column->FieldName());
    // The statement's lines are kept so a failed open can put them back.
    const QStringList before = query->SQL().Lines();
    db::sql::StatementEditor editor(query->SQLText());
    if (toggle)
        editor.ToggleOrderBy(alias);
    else
        editor.OrderBy(alias);
    query->Close();
    query->SetSQLText(editor.Text());
    try {
        query->Open();
    } catch (...) {
        query->Close();
        query->SetSQL(before);
        try {
            // A failure of the reopen is swallowed so that the original error is the one rethrown.
            query->Open();
        } catch (...) {
        }
        throw;
    }
    // The quoted alias becomes the form's last order, so the next filter keeps this ordering.
    if (TF_EntryGrid2* form = listFormOf(query, from))
        form->ULTIMO_ORDER_BY_Filtro = db::sql::QuotedName(alias);
}

}  // namespace

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("F_EntryGrid2"));
    SetPosition(TPosition::ScreenCenter);
    SetKeyPreview(true);
    resize(640, 420);
    const TFormFrame frame = MakeFormFrame(this, QSize(67, 26));
    Panel_ToolBar = frame.ToolStrip;
    ClientArea = frame.ClientArea;

    PopupMenu1 = NewPopupMenu(QStringLiteral("PopupMenu1"));
    Novo1 = AddMenuItem(PopupMenu1, QStringLiteral("Novo1"), TEXTO("&Novo"),
                        QKeySequence(Qt::Key_Insert));
    Altera1 = AddMenuItem(PopupMenu1, QStringLiteral("Altera1"), TEXTO("&Altera"),
                          QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = AddMenuItem(PopupMenu1, QStringLiteral("Exclui1"), TEXTO("&Exclui"),
                          QKeySequence(Qt::CTRL | Qt::Key_Delete));
    N1 = AddMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    Filtro1 = AddMenuItem(PopupMenu1, QStringLiteral("Filtro1"), TEXTO("&Filtro"),
                          QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = AddMenuItem(PopupMenu1, QStringLiteral("Imprime1"), TEXTO("&Imprime"),
                           QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = AddMenuSeparator(PopupMenu1, QStringLiteral("N2"));
    Sair1 = AddMenuItem(PopupMenu1, QStringLiteral("Sair1"), TEXTO("&Sair"),
                        QKeySequence(Qt::ALT | Qt::Key_F4));
    N3 = AddMenuSeparator(PopupMenu1, QStringLiteral("N3"));
    Permisses1 = AddMenuItem(PopupMenu1, QStringLiteral("Permisses1"), TEXTO("Permissões"));
    SetPopupMenu(PopupMenu1);

    // Each button is the face of its menu item's action.
    B_Novo =
        Panel_ToolBar->AddButton(Novo1, QStringLiteral("B_Novo"), TEXTO("&Novo"),
                                 TEXTO("Cria um novo registro"), QStringLiteral("document-new"));
    B_Altera = Panel_ToolBar->AddButton(Altera1, QStringLiteral("B_Altera"), TEXTO("&Altera"),
                                        TEXTO("Altera o registro corrente"),
                                        QStringLiteral("document-edit"));
    B_Exclui = Panel_ToolBar->AddButton(Exclui1, QStringLiteral("B_Exclui"), TEXTO("&Exclui"),
                                        TEXTO("Exclui o registro corrente"),
                                        QStringLiteral("edit-delete"));
    ToolButton5 = Panel_ToolBar->AddSeparator(QStringLiteral("ToolButton5"));
    B_Filtro = Panel_ToolBar->AddButton(Filtro1, QStringLiteral("B_Filtro"), TEXTO("&Filtro"),
                                        TEXTO("Filtra os dados"), QStringLiteral("view-filter"));
    B_Print = Panel_ToolBar->AddButton(Imprime1, QStringLiteral("B_Print"), TEXTO("&Imprime"),
                                       TEXTO("Imprime relatório de conferência"),
                                       QStringLiteral("document-print"));
    // Printing stays off until SetGrid says the grid may be printed.
    Imprime1->setEnabled(false);
    ToolButton6 = Panel_ToolBar->AddSeparator(QStringLiteral("ToolButton6"));
    B_Sair = Panel_ToolBar->AddButton(Sair1, QStringLiteral("B_Sair"), TEXTO("&Sair"),
                                      TEXTO("Fechar a tela"), QStringLiteral("application-exit"));

    // Connecting each action once serves its menu item, its shortcut and its tool-strip button
    // alike.
    ui::Connect(Novo1, &QAction::triggered, this, [this] { B_NovoClick(); });
    ui::Connect(Altera1, &QAction::triggered, this, [this] { B_AlteraClick(); });
    ui::Connect(Exclui1, &QAction::triggered, this, [this] { B_ExcluiClick(); });
    ui::Connect(Filtro1, &QAction::triggered, this, [this] { B_FiltroClick(); });
    ui::Connect(Imprime1, &QAction::triggered, this, [this] { B_PrintClick(); });
    ui::Connect(Sair1, &QAction::triggered, this, [this] { B_SairClick(); });
}

TF_EntryGrid2::~TF_EntryGrid2() {
    FormDestroy();
}

void TF_EntryGrid2::FormDestroy() {
    // Runs from the destructor and may also be called earlier; the flag makes a second call do
    // nothing.
    if (destroyed_) return;
    destroyed_ = true;
    // The record form edits MainTable through controls bound to the list's source: the
    // query closes first, then the form goes, while the source it is bound to still exists.
    // A derived list is gone by now, and with it whatever its close handlers would reach.
    if (MainTable) {
        // The handlers are cleared before closing so that no close handler of a derived list runs
        // after that part is gone.
        MainTable->BeforeClose = {};
        MainTable->AfterClose = {};
        MainTable->Close();
    }
    recordForm_.reset();
}

TRegistro TF_EntryGrid2::DeclaraLista(TRegistro::Declaracao declaracao) {
    // A declaration with program 0 takes the list's own program.
    if (declaracao.programa == 0) declaracao.programa = programa_;
    const TRegistro r = TRegistro::Declara(this, declaracao);
    // MainTable and mainSource_ come from the declaration; NovaGrade binds its grid to
    // mainSource_, so it needs this first.
    MainTable = r.Query;
    mainSource_ = r.Source;
    return r;
}

void TF_EntryGrid2::SetGrid(TDBGrid* grid, bool imprime) {
    Grid = grid;
    Imprime1->setEnabled(imprime);
    // A double click goes through the Altera1 action, the same path as the button and menu item.
    grid->OnDblClick = [this](QWidget*) { Altera1->trigger(); };
    grid->OnTitleClick = [this](db::Field* column) { OnCliqueTitulo(column); };
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& at) { PopupMenu1->popup(grid->mapToGlobal(at)); });
}

TDBGrid* TF_EntryGrid2::NovaGrade(const QList<TColumn>& columns, bool imprime) {
    auto* grid = new TDBGrid(ClientArea);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->SetReadOnly(true);
    grid->SetColumns(columns);
    grid->SetDataSource(mainSource_);
    auto* column = qobject_cast<QBoxLayout*>(ClientArea->layout());
    // A client area with no box layout gets a column; stretch 1 lets the grid take the spare
    // height.
    if (!column) column = new QVBoxLayout(ClientArea);
    column->addWidget(grid, 1);
    SetGrid(grid, imprime);
    return grid;
}

void TF_EntryGrid2::adoptRecordForm(TDetailGridBase* form) {
    // A record form with no program of its own takes the list's.
    if (form->Programa() == 0) form->SetPrograma(programa_);
    recordForm_.reset(form);
}

void TF_EntryGrid2::B_NovoClick() {
    // With no record form adopted, New, Change and Delete do nothing.
    if (recordForm_) recordForm_->NovoRegistro(MainTable);
}

void TF_EntryGrid2::B_AlteraClick() {
    if (recordForm_) recordForm_->AlteraRegistro(MainTable);
}

void TF_EntryGrid2::B_ExcluiClick() {
    if (recordForm_) recordForm_->ExcluiRegistro(MainTable);
}

void TF_EntryGrid2::SetMaintableFiltro(db::Query* query) {
    MainTableFiltro = query;
}

void TF_EntryGrid2::FormShow() {
    // The statement captured here is the base of every later filter, so filters do not build on
    // one another.
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    if (MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->SQLText();
    ProcessPendingMessages();
    const TRestricoes r =
        LeRestricoes(MainTableFiltro ? MainTableFiltro->Database() : nullptr, programa_);
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
    // Altera1 stays enabled with NO_Update; only the button's caption changes to Visualiza.
    Novo1->setEnabled(!NO_Insert);
    Exclui1->setEnabled(!NO_Delete);
    // Only the button says so: the record then opens view-only.
    ui::Traduz(B_Altera, NO_Update ? TEXTO("&Visualiza") : TEXTO("&Altera"));
    // A query already open, for instance by the owner, is not reopened.
    if (MainTable && !MainTable->Active()) MainTable->Open();
}

bool TF_EntryGrid2::FormKeyPress(QKeyEvent* event) {
    // Enter always moves on, from a grid or a memo too.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        SelectNext();
        return true;
    }
    return false;
}

void TF_EntryGrid2::B_SairClick() {
    Close();
}

void TF_EntryGrid2::B_PrintClick() {
    // The first kind of grid the form has is printed: the data-aware grid, then the table view,
    // then the banded view.
    if (Grid)
        MostraListagem(Grid, Caption());
    else if (cxGridTV)
        MostraListagem5(cxGridTV, Caption());
    else if (cxGridBandTV)
        MostraListagem5(cxGridBandTV, Caption());
}

void TF_EntryGrid2::B_FiltroClick() {
    filtra(nullptr);
}

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) {
    filtra(&Condicao);
}

// Hidden with a condition (AplicaFiltro), shown without one (the Filtro button). Hidden,
// the builder's window is never made: its OK alone gives the same statement.
void TF_EntryGrid2::filtra(const QString* condicao) {
    // The filter acts on MainTableFiltro, falling back to MainTable; with neither nothing happens.
    db::Query* q = MainTableFiltro ? MainTableFiltro.data() : MainTable.data();
    if (!q) return;
    const QString before = q->SQLText();
    // Before FormShow has captured a statement, the current one is the base.
    const QString base = SQL_INICIAL_Filtro.isEmpty() ? before : SQL_INICIAL_Filtro;
    QString result;
    QString criterio;
    QString ordem;
    QList<TParametroFiltro> parametros;
    if (condicao) {
        // The hidden path reuses the last criterion, the normalized last order and the current
        // query's parameters, and adds `condicao` to them.
        criterio = ULTIMO_CRITERIO_Filtro;
        ordem = TF_FiltroGlobal::OrdemNormal(ULTIMO_ORDER_BY_Filtro);
        parametros = TF_FiltroGlobal::Parametros(*q);
        // A throwaway query on the database named Data_Base is what Comando builds the statement
        // against.
        db::Query teste;
        teste.SetDatabaseName(QStringLiteral("Data_Base"));
        result =
            TF_FiltroGlobal::Comando(teste, base, criterio, *condicao, ordem, parametros, this);
    } else {
        TF_FiltroGlobal builder(this);
        builder.SQL_MAINTABLE = base;
        builder.MemoWhere->setPlainText(ULTIMO_CRITERIO_Filtro);
        builder.CONDICAO_EXTRA = ULTIMA_CONDICAO_EXTRA;
        builder.SetOrdem(ULTIMO_ORDER_BY_Filtro);
        // The builder shows its window; its criterion, order and parameter values are read back
        // after it returns.
        result = builder.Filtro(q, false);
        criterio = builder.MemoWhere->toPlainText();
        ordem = builder.Ordem();
        parametros = builder.ParametersValues;
    }
    // Compared with case: a search for the same text in other letters is another search.
    if (result == before) return;

    // Nothing is remembered unless the statement changed, so an unchanged filter leaves the
    // previous criterion and order in place.
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    // Only AplicaFiltro replaces the extra condition; the builder path keeps the stored one.
    if (condicao) ULTIMA_CONDICAO_EXTRA = *condicao;
    TWaitCursor wait;
    q->Close();
    q->SetSQLText(result);
    // Parameters are set by name on the new statement, after its text is set and before it opens.
    for (const TParametroFiltro& p : parametros) {
        db::Param& param = q->ParamByName(p.Nome);
        param.SetKind(p.Tipo);
        param.SetValue(p.Valor);
    }
    q->Open();
}

void TF_EntryGrid2::OnCliqueTitulo(db::Field* Column) {
    // A null column, or one with no dataset, does nothing.
    db::Query* q = Column ? Column->DataSet() : nullptr;
    if (!q) return;
    // Toggling makes repeated clicks on one title alternate between ascending and descending.
    ordena(q, Column, this, true);
}

void OrdenaGrade(TDBGrid* grid, db::Field* column) {
    db::Query* q = column ? column->DataSet() : nullptr;
    if (!q) return;
    // OrdenaGrade does not toggle, and it looks for the list form from the grid upward, then from
    // the query.
    ordena(q, column, grid, false);
}
