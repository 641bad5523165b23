/*
 * Base of the record forms. It builds the tool strip, the form's menu and the child-list menu, and
 * drives one record of MainTable through insert or edit, save, delete and close. NovoRegistro and
 * AlteraRegistro set MainTable, read the program's restrictions and show the form modally. Save
 * and delete run inside a transaction of the table's database and drop the cached change on
 * failure. A view-only opening disables the saving controls on activation and records their states
 * until the next NovoRegistro restores them; child grids share PopupMenu2, whose items click the
 * buttons of the grid that last had the focus.
 */
#include "framework/DetailGridBase.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QShowEvent>

#include "db/Database.h"
#include "db/Errors.h"
#include "framework/Restricoes.h"
#include "session/Consultas.h"
#include "ui/Abort.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/Modal.h"
#include "ui/ToolStrip.h"

namespace {

// Entries 1 to 512 of the original table; entry 0 is the show handler.
constexpr size_t kMaxSavedObjects = 512;

// A separator, or an action attached to no menu, doesn't count.
bool isMenuItem(const QAction* a) {
    if (a->isSeparator()) return false;
    const QList<QObject*> owners = a->associatedObjects();
    return std::any_of(owners.begin(), owners.end(),
                       [](QObject* o) { return qobject_cast<QMenu*>(o) != nullptr; });
}

// Keeps a menu item enabled exactly while its button is; it goes with the item.
class SegueBotao : public QObject {
public:
    // Parented to the item, so it is deleted along with the item.
    SegueBotao(QAbstractButton* botao, QAction* item) : QObject(item), item_(item) {
        botao->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange)
            item_->setEnabled(static_cast<QWidget*>(watched)->isEnabled());
        // Returning false lets the button still get its own event.
        return false;
    }

private:
    QAction* item_;
};

bool isEditing(const db::Query* q) {
    return q && (q->State() == db::DataSetState::Edit || q->State() == db::DataSetState::Insert);
}

}  // namespace

bool CanFocus(const QWidget* widget) {
    // Null gives false. Visibility is taken relative to the window, so a control on a form not yet
    // shown can still count, as FormShow needs.
    return widget && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus &&
           widget->isVisibleTo(widget->window());
}

TDetailGridBase::TDetailGridBase(QWidget* parent, const Generation& g) : TForm(parent) {
    SetPosition(TPosition::ScreenCenter);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    const TFormFrame frame = MakeFormFrame(this, g.buttonSize);
    Panel_ToolBar = frame.ToolStrip;
    ClientArea = frame.ClientArea;
    rows_ = ClientArea;
    PopupMenu1 = NewPopupMenu(QStringLiteral("PopupMenu1"));
    // Insert is also Adiciona1's key; while a child grid has the focus, eventFilter blanks the
    // form's duplicate so Insert adds a child row.
    Novo1 = AddMenuItem(PopupMenu1, QStringLiteral("Novo1"), g.novo, QKeySequence(Qt::Key_Insert));
    Grava1 = AddMenuItem(PopupMenu1, QStringLiteral("Grava1"), g.grava,
                         QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = AddMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    Sair1 = AddMenuItem(PopupMenu1, QStringLiteral("Sair1"), g.sair, QKeySequence(Qt::Key_Escape));
    SetPopupMenu(PopupMenu1);

    if (g.separators) Panel_ToolBar->AddSeparator(QStringLiteral("Template_Separator1"));
    // Each button is tied to its menu item; viewOnly skips such buttons and leaves them to follow
    // the item.
    B_Novo = Panel_ToolBar->AddButton(Novo1, QStringLiteral("B_Novo"), g.novo, g.novoHint,
                                      QStringLiteral("document-new"));
    B_Grava = Panel_ToolBar->AddButton(Grava1, QStringLiteral("B_Grava"), g.grava, g.gravaHint,
                                       QStringLiteral("document-save"));
    if (g.separators) Panel_ToolBar->AddSeparator(QStringLiteral("Template_Separator2"));
    B_Sair = Panel_ToolBar->AddButton(Sair1, QStringLiteral("B_Sair"), g.sair, g.sairHint,
                                      QStringLiteral("application-exit"));

    PopupMenu2 = NewPopupMenu(QStringLiteral("PopupMenu2"));
    const auto childItem = [this](const char* name, const TTexto& caption, QKeySequence key) {
        QAction* a = PopupMenu2->addAction(QString());
        ui::Traduz(a, caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        // Active only while the focus is inside a widget these items were added to, that is, a
        // child grid given to AssignPopupMenu2.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        return a;
    };
    Adiciona1 = childItem("Adiciona1", g.adiciona, QKeySequence(Qt::Key_Insert));
    Modifica1 = childItem("Modifica1", g.modificaItem, g.modifica);
    Exclui1 = childItem("Exclui1", g.exclui, QKeySequence(Qt::CTRL | Qt::Key_Delete));

    SetKeyPreview(true);
    ui::Connect(Adiciona1, &QAction::triggered, this,
                [this] { itemDaLista(&TGradeFilha::Adiciona); });
    ui::Connect(Modifica1, &QAction::triggered, this,
                [this] { itemDaLista(&TGradeFilha::Modifica); });
    ui::Connect(Exclui1, &QAction::triggered, this, [this] { itemDaLista(&TGradeFilha::Exclui); });
    ui::Connect(Novo1, &QAction::triggered, this, [this] { B_NovoClick(); });
    ui::Connect(Grava1, &QAction::triggered, this, [this] { B_GravaClick(); });
    ui::Connect(Sair1, &QAction::triggered, this, [this] { B_SairClick(); });
    Regras = new TFieldRules(this);

    // FormCreate
    OnCommit = [](bool) {};
}

TDetailGridBase::~TDetailGridBase() = default;

void TDetailGridBase::SetDataSourceWhileShown(db::DataSource* source) {
    // Made once and reused. Every call copies the dataset and auto-edit flag of the given source;
    // a null source leaves no dataset and auto-edit on.
    if (!ownSource_) ownSource_ = new db::DataSource(this);
    // Starts enabled only if the form is already visible; the show and hide handlers switch it
    // afterwards.
    ownSource_->SetEnabled(isVisible());
    ownSource_->SetDataSet(source ? source->DataSet() : nullptr);
    ownSource_->SetAutoEdit(!source || source->AutoEdit());
    source_ = ownSource_;
}

void TDetailGridBase::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as a restore from minimized, and
    // leave the source as it is.
    if (ownSource_ && !event->spontaneous()) ownSource_->SetEnabled(true);
    TForm::showEvent(event);
}

void TDetailGridBase::hideEvent(QHideEvent* event) {
    TForm::hideEvent(event);
    // Disabled only after the base has handled the hide.
    if (ownSource_ && !event->spontaneous()) ownSource_->SetEnabled(false);
}

void TDetailGridBase::addRow(const TTexto& label, QWidget* control) {
    auto* rows = qobject_cast<QFormLayout*>(rows_->layout());
    // The first row creates the form layout on the rows area.
    if (!rows) rows = new QFormLayout(rows_);
    auto* caption = new QLabel(rows_);
    ui::Traduz(caption, label);
    rows->addRow(caption, control);
}

TDBCheckBox* TDetailGridBase::Marca(const QString& name, const TTexto& caption,
                                    const QString& field) {
    // The caption goes on the box itself rather than into a row label, so Campo gets an empty
    // label.
    auto* box = Campo<TDBCheckBox>(name, TTexto(), field);
    ui::Traduz(box, caption);
    return box;
}

TLookupField* TDetailGridBase::CampoPesquisa(const QString& name, const TTexto& label,
                                             const QString& field,
                                             TLookupField::Declaracao declaracao) {
    auto* row = new QWidget(rows_);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* code = new TDBEdit(row);
    code->setObjectName(name);
    code->Bind(source_, field);
    auto* button = new QToolButton(row);
    button->setObjectName(name + QStringLiteral("_Pesquisa"));
    button->setIcon(ui::Glyph(QStringLiteral("edit-find"), button->style()));
    // The buttons take no focus, so Tab moves from the code edit straight to the next field.
    button->setFocusPolicy(Qt::NoFocus);
    auto* description = new QLabel(row);
    description->setObjectName(name + QStringLiteral("_Descricao"));
    line->addWidget(code);
    line->addWidget(button);
    line->addWidget(description, 1);
    // Copied before the declaration is moved into the lookup, since the move would leave it empty.
    const std::function<void()> cadastro = declaracao.cadastro;
    auto* lookup = new TLookupField(code, button, description, *Regras, std::move(declaracao));
    if (cadastro) {
        auto* registry = new QToolButton(row);
        registry->setObjectName(name + QStringLiteral("_Cadastro"));
        registry->setIcon(ui::Glyph(QStringLiteral("document-properties"), registry->style()));
        registry->setFocusPolicy(Qt::NoFocus);
        ui::Connect(registry, &QToolButton::clicked, this, [lookup, cadastro] {
            lookup->Esquece();
            cadastro();
        });
        line->addWidget(registry);
    }
    addRow(label, row);
    return lookup;
}

void TDetailGridBase::MostraLinha(QWidget* control, bool visible) {
    // Walks up from the control to the ancestor that is itself a row of a form layout, so a
    // lookup's edit hides the whole row with its label and buttons. A control outside any form row
    // is hidden alone.
    for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget()) {
        auto* rows = qobject_cast<QFormLayout*>(w->parentWidget()->layout());
        if (rows && rows->indexOf(w) >= 0) {
            rows->setRowVisible(w, visible);
            return;
        }
    }
    if (control) control->setVisible(visible);
}

db::Database& TDetailGridBase::database() {
    db::Database* d = MainTable ? MainTable->Database() : nullptr;
    // Thrown both when there is no MainTable and when the table has no database.
    if (!d) throw db::DatabaseError(QStringLiteral("Database 'Data_Base' not found"));
    return *d;
}

void TDetailGridBase::readRestrictions(db::Query* query) {
    // A null query reads the restrictions with no database.
    const TRestricoes r = LeRestricoes(query ? query->Database() : nullptr, programa_);
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
}

void TDetailGridBase::NovoRegistro(db::Query* query) {
    readRestrictions(query);
    // Controls that a previous view-only opening switched off come back before the insert.
    restoreSavedObjects();
    MainTable = query;
    // An insert never opens view-only, so FormActivate leaves the controls on.
    SaveObjectsNow = false;
    Novo();
    // Set up after Novo, so it cancels the insert on any way out of the modal loop, an exception
    // included. If Novo itself throws, no guard is in place yet.
    const auto leave = qScopeGuard([this] { leaveEditing(); });
    ShowModal();
}

void TDetailGridBase::AlteraRegistro(db::Query* query) {
    MainTable = query;
    readRestrictions(query);
    SetShowHandlerInstalled(true);  // the controls a view-only opening switched off stay so
    // A table without update rights opens view-only; viewOnly runs when the form activates.
    SaveObjectsNow = NO_Update;
    Altera();
    const auto leave = qScopeGuard([this] { leaveEditing(); });
    ShowModal();
}

void TDetailGridBase::leaveEditing() {
    // Nothing to cancel when MainTable is null or is neither editing nor inserting.
    if (!isEditing(MainTable)) return;
    try {
        MainTable->Cancel();
    } catch (...) {
        // The form is closed; whatever its query's events say can no longer matter here.
    }
}

void TDetailGridBase::excluiRegistro(db::Query* query, bool ask, int answer) {
    if (ask)
        answer = ui::MessageDlg(DeleteQuestion(), ui::Icon::Question,
                                ui::Button::Yes | ui::Button::No, this);
    // With ask false, the caller's answer decides. Any answer but yes leaves MainTable and the
    // data as they were.
    if (answer != ui::mrYes) return;
    MainTable = query;
    // OnCommit(true) runs inside the transaction, so an error it raises reaches the catch in
    // exclui and drops the cached delete.
    exclui(query, [this] { OnCommit(true); });
}

void TDetailGridBase::ExcluiLinha(db::Query* query) {
    // A null, closed or empty query asks nothing. Unlike ExcluiRegistro, this leaves MainTable
    // unchanged and doesn't call OnCommit.
    if (!query || !query->Active() || query->IsEmpty()) return;
    if (ui::MessageDlg(DeleteQuestion(), ui::Icon::Question, ui::Button::Yes | ui::Button::No,
                       this) != ui::mrYes)
        return;
    exclui(query, [] {});
}

// A refused delete puts the row back in its list.
void TDetailGridBase::exclui(db::Query* query, const std::function<void()>& depois) {
    db::Database* d = query ? query->Database() : nullptr;
    if (!d) throw db::DatabaseError(QStringLiteral("Database 'Data_Base' not found"));
    try {
        d->InOwnTransaction([&] {
            query->Delete();
            query->ApplyUpdates();
            depois();
        });
    } catch (...) {
        // Cached updates are dropped before the error goes on to the caller.
        query->CancelUpdates();
        throw;
    }
}

void TDetailGridBase::Novo() {
    MainTable->Insert();
}

void TDetailGridBase::Altera() {
    MainTable->Edit();
}

void TDetailGridBase::Grava() {
    if (!MainTable) return;
    // The field rules are checked before the transaction opens.
    Regras->CheckAll();
    try {
        database().InOwnTransaction([&] {
            MainTable->Post();
            MainTable->ApplyUpdates();
            // false tells OnCommit that it follows a save; a delete passes true.
            OnCommit(false);
        });
    } catch (...) {
        try {
            // Puts the row back in edit so the user can correct it and save again.
            Altera();
        } catch (...) {
            // The save's own error is the one to report.
        }
        throw;
    }
}

void TDetailGridBase::Cancela() {
    // Drops every cached change of the table.
    if (MainTable) MainTable->CancelUpdates();
}

void TDetailGridBase::B_NovoClick() {
    // A failed save throws here, so no new record is started.
    Grava();
    Novo();
    // Skipped on a view-only form, where the show handler is off.
    if (ShowHandlerInstalled()) FormShow();
}

void TDetailGridBase::B_GravaClick() {
    Grava();
    // Close runs only after a save that didn't throw.
    Close();
}

void TDetailGridBase::B_SairClick() {
    Close();
}

void TDetailGridBase::FormActivate() {
    // View-only is applied on activation, once per opening, since viewOnly clears the flag.
    if (SaveObjectsNow) viewOnly();
}

// Everything that could save is switched off; the editors stay as they are, and Sair. A
// grid of any kind (plain, table view, banded view) becomes read-only.
void TDetailGridBase::viewOnly() {
    SaveObjectsNow = false;
    SetShowHandlerInstalled(false);
    const QList<QObject*> components = findChildren<QObject*>();
    for (QObject* o : components) {
        // At most 512 entries are kept; components past that keep their state and are not
        // restored.
        if (savedObjects_.size() >= kMaxSavedObjects) break;
        if (auto* button = qobject_cast<TSpeedButton*>(o)) {
            // A command's button follows its menu item.
            if (button->defaultAction() || o->objectName() == QLatin1String("B_Sair")) continue;
            // The state is recorded before disabling, so the restore gives back what the button
            // had.
            savedObjects_.push_back({o, SavedObject::Kind::Button, button->isEnabled()});
            button->setEnabled(false);
        } else if (auto* item = qobject_cast<QAction*>(o);
                   item && isMenuItem(item) && o->objectName() != QLatin1String("Sair1")) {
            // Sair1 stays enabled, so the menu and Esc can still close the form.
            savedObjects_.push_back({o, SavedObject::Kind::MenuItem, item->isEnabled()});
            item->setEnabled(false);
        } else if (auto* grid = qobject_cast<TDBGrid*>(o)) {
            // The grid's previous read-only flag is kept, so a grid that was already read-only
            // stays so after the restore.
            savedObjects_.push_back({o, SavedObject::Kind::Grid, grid->ReadOnly()});
            grid->SetReadOnly(true);
        }
    }
}

void TDetailGridBase::restoreSavedObjects() {
    // The show handler comes back together with the controls.
    SetShowHandlerInstalled(true);
    // Latest first: a component saved twice (two view-only openings in a row) gets the state
    // it had before the first.
    for (auto it = savedObjects_.rbegin(); it != savedObjects_.rend(); ++it) {
        QObject* o = it->component;
        // Null entries are skipped.
        if (!o) continue;
        switch (it->kind) {
            case SavedObject::Kind::Grid:
                static_cast<TDBGrid*>(o)->SetReadOnly(it->state);
                break;
            case SavedObject::Kind::MenuItem:
                static_cast<QAction*>(o)->setEnabled(it->state);
                break;
            case SavedObject::Kind::Button:
                static_cast<QWidget*>(o)->setEnabled(it->state);
                break;
        }
    }
    // Cleared, so the next view-only opening starts a fresh record.
    savedObjects_.clear();
}

bool TDetailGridBase::FormCloseQuery() {
    // Nothing to ask when there is no table, no update right, or no cached updates.
    if (!MainTable || NO_Update || !MainTable->CachedUpdates()) return true;
    // What is typed in the focused editor is taken into the row before deciding whether the row
    // changed.
    if (isEditing(MainTable)) ConfirmTyping();
    if (!MainTable->UpdatesPending() && !RegistroModificado(MainTable)) return true;
    switch (ui::MessageDlg(SaveQuestion(), ui::Icon::Question,
                           ui::Button::Yes | ui::Button::No | ui::Button::Cancel, this)) {
        case ui::mrYes:
            // A failed save throws out of here, so the form doesn't close.
            Grava();
            return true;
        case ui::mrNo:
            // No discards the cached changes and lets the form close.
            Cancela();
            return true;
        default:
            // Cancel, or dismissing the dialog, keeps the form open.
            return false;
    }
}

bool TDetailGridBase::FormKeyPress(QKeyEvent* event) {
    return ApplyEnterRule(event, TEnterRule::KeepMemo);
}

void TDetailGridBase::AssignPopupMenu2(QWidget* grid) {
    // The menu opens at the clicked point, mapped from grid to screen coordinates.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid](const QPoint& at) { PopupMenu2->popup(grid->mapToGlobal(at)); });
    // Added to the grid so that their keys work while the focus is inside it.
    grid->addActions({Adiciona1, Modifica1, Exclui1});
    // The form's eventFilter tracks this grid's focus for itemDaLista and for the shortcut swap.
    grid->installEventFilter(this);
    childGrids_.append(grid);
}

TDetailGridBase::TGradeFilha TDetailGridBase::GradeFilha(
    QWidget* area, const QString& name, db::DataSource* source, const QList<TColumn>& columns,
    const TBotao& adiciona, const TBotao& modifica, const TBotao& exclui) {
    TGradeFilha lista;
    auto* line = new QHBoxLayout;
    lista.Grid = new TDBGrid(area);
    lista.Grid->setObjectName(name);
    lista.Grid->SetReadOnly(true);  // rows change through the buttons
    lista.Grid->SetColumns(columns);
    lista.Grid->SetDataSource(source);
    line->addWidget(lista.Grid, 1);
    auto* buttons = new QVBoxLayout;
    const auto botao = [&](const TBotao& b) -> TSpeedButton* {
        // A button without a name isn't made and its member stays null, which the double click and
        // itemDaLista both allow for.
        if (b.name.isEmpty()) return nullptr;
        auto* button = new TSpeedButton(area);
        button->setObjectName(b.name);
        ui::Traduz(button, b.caption);
        ui::Connect(button, &QToolButton::clicked, this, b.click);
        buttons->addWidget(button);
        return button;
    };
    lista.Adiciona = botao(adiciona);
    lista.Modifica = botao(modifica);
    lista.Exclui = botao(exclui);
    buttons->addStretch();
    line->addLayout(buttons);
    // area must already have a box layout; the list line takes its stretch.
    qobject_cast<QBoxLayout*>(area->layout())->addLayout(line, 1);
    if (TSpeedButton* muda = lista.Modifica) {
        // A double click modifies only while that button is enabled, so it does nothing on a
        // view-only form.
        lista.Grid->OnDblClick = [muda](QWidget*) {
            if (muda->isEnabled()) muda->click();
        };
    }
    AssignPopupMenu2(lista.Grid);
    listas_.append(lista);
    return lista;
}

void TDetailGridBase::MenuDaLista(TGradeFilha& lista, const QString& name,
                                  const QList<TItemMenu>& itens) {
    TDBGrid* grid = lista.Grid;
    // Drops every connection from this grid's context-menu signal to this form, the PopupMenu2 one
    // and any menu set earlier alike.
    disconnect(grid, &QWidget::customContextMenuRequested, this, nullptr);
    // The form's child items leave this grid, so their keys no longer act on it.
    for (QAction* a : PopupMenu2->actions()) grid->removeAction(a);
    for (TGradeFilha& l : listas_)
        if (l.Grid == grid) l.Menu = nullptr;
    lista.Menu = nullptr;
    if (itens.isEmpty()) {
        // With no items, the grid gets no context menu at all.
        grid->setContextMenuPolicy(Qt::NoContextMenu);
        return;
    }
    QMenu* menu = NewPopupMenu(name);
    for (const TItemMenu& item : itens) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(item.name);
        ui::Traduz(a, item.caption);
        a->setShortcut(item.tecla);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid->addAction(a);
        QPointer<QAbstractButton> botao = item.botao;
        // An item starts enabled only when its button exists and is enabled, and SegueBotao keeps
        // it so.
        a->setEnabled(botao && botao->isEnabled());
        if (!botao) continue;
        new SegueBotao(botao, a);
        // The button is checked again when the item is triggered, since it may be disabled or gone
        // by then.
        ui::Connect(a, &QAction::triggered, this, [botao] {
            if (botao && botao->isEnabled()) botao->click();
        });
    }
    connect(grid, &QWidget::customContextMenuRequested, this,
            [menu, grid](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    lista.Menu = menu;
    // Every list entry for this grid, as well as the caller's copy, now points at the new menu.
    for (TGradeFilha& l : listas_)
        if (l.Grid == grid) l.Menu = menu;
}

void TDetailGridBase::itemDaLista(TSpeedButton* TGradeFilha::*botao) {
    for (const TGradeFilha& lista : std::as_const(listas_)) {
        // Only the grid that last had the focus counts; before any grid has had it, nothing
        // happens.
        if (lista.Grid != ultimaGrade_) continue;
        // Example: &TGradeFilha::Exclui picks that list's Exclui button; a missing or disabled
        // button makes the item do nothing.
        TSpeedButton* button = lista.*botao;
        if (button && button->isEnabled()) button->click();
        return;
    }
}

bool TDetailGridBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* grid = qobject_cast<TDBGrid*>(watched); grid && childGrids_.contains(grid))
            ultimaGrade_ = grid;
    // Shortcuts taken away on an earlier focus-in are given back first, on focus-out and on a new
    // focus-in alike.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        childGrids_.contains(qobject_cast<QWidget*>(watched))) {
        // As the focused control's own menu comes first, the form's items with the same keys
        // step aside while the grid has the focus.
        for (const auto& [action, key] : std::as_const(yielded_))
            if (action) action->setShortcut(key);
        yielded_.clear();
        if (event->type() == QEvent::FocusIn) {
            for (QAction* mine : static_cast<QWidget*>(watched)->actions()) {
                for (QAction* formItem : actions()) {
                    // Example: with the focus on a grid that holds Adiciona1 on Insert, any form
                    // action also bound to Insert loses the key until the focus leaves the grid.
                    if (mine->shortcut().isEmpty() || formItem->shortcut() != mine->shortcut())
                        continue;
                    yielded_.append({formItem, formItem->shortcut()});
                    formItem->setShortcut(QKeySequence());
                }
            }
        }
    }
    // The event is never consumed here; the base filter decides.
    return TForm::eventFilter(watched, event);
}
