#pragma once

// What both generations of record forms share (TF_DetailGrid2, TF_DetailGrid5). A record
// form edits one row of a query owned by another form: the owner hands the query over with
// NovoRegistro, AlteraRegistro or ExcluiRegistro, the form puts it into insert or edit
// state, shows itself modally and saves through the query's cached updates inside a
// transaction. A save or delete that starts inside a transaction someone else opened joins
// it: only the code that started a transaction commits it or rolls it back.
//
// A record form is mostly declarations: the owner's data source (SetDataSource), its
// fields (Campo: a labelled control bound to a field in one call) and their rules
// (Regras), which are checked as the user leaves a control and again before every save.

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "db/DataSource.h"
#include "db/Query.h"
#include "framework/FormFrame.h"
#include "framework/LookupField.h"
#include "ui/DBGrid.h"
#include "ui/FieldDataLink.h"
#include "ui/FieldRules.h"
#include "ui/Form.h"

class QAbstractButton;
class QAction;
class QMenu;
class TDBCheckBox;

class TDetailGridBase : public TForm {
    Q_OBJECT

public:
    // What tells the two generations apart on the tool strip and in the child menu, and
    // their texts: each generation has its own words and its own translations.
    struct Generation {
        QSize buttonSize;
        bool separators;  // Template_Separator1 and 2
        QKeySequence modifica;
        TTexto novo, novoHint, grava, gravaHint, sair, sairHint;
        TTexto adiciona, modificaItem, exclui;
    };

    ~TDetailGridBase() override;

    // The query being edited, handed over by its owner.
    db::Query* MainTable = nullptr;
    // The control that gets the focus when the form is shown.
    QWidget* FirstTabField = nullptr;
    // The user's restrictions, read whenever a record is opened.
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Runs inside the saving transaction: true for a deletion, false for a save.
    std::function<void(bool Exclusao)> OnCommit;
    int ButtonResult = 0;

    // --- declarations
    // The program whose rights the form reads (0: its owner's, or the user's general ones).
    void SetPrograma(int programa) { programa_ = programa; }
    int Programa() const { return programa_; }
    // The owner's data source of the query the form edits; its fields bind to it.
    void SetDataSource(db::DataSource* source) { source_ = source; }
    // The same, the controls told through a source of the form's own that speaks only while
    // the form shows: a hidden form need not hear of every reopen of its owner's list.
    void SetDataSourceWhileShown(db::DataSource* source);
    db::DataSource* DataSource() const { return source_; }
    // The controls declared from now on go into the rows of `area` (a page, a box); the
    // client area's at first.
    void Linhas(QWidget* area) { rows_ = area; }
    QWidget* Linhas() const { return rows_; }
    // A control named `name` under the caption `label` in the form's rows.
    template <class C>
    C* Controle(const QString& name, const TTexto& label) {
        auto* control = new C(rows_);
        control->setObjectName(name);
        addRow(label, control);
        return control;
    }
    // The same, bound to `field`.
    template <class C>
    C* Campo(const QString& name, const TTexto& label, const QString& field) {
        C* control = Controle<C>(name, label);
        control->Bind(source_, field);
        return control;
    }
    // A check box bound to `field` in the form's rows, the caption its own.
    TDBCheckBox* Marca(const QString& name, const TTexto& caption, const QString& field);
    // A code field with its lookup in the form's rows: the data-aware edit `name` bound to
    // `field`, the search button `name`_Pesquisa and the description `name`_Descricao (and
    // `name`_Cadastro, the button of its registry, when it declares one).
    TLookupField* CampoPesquisa(const QString& name, const TTexto& label, const QString& field,
                                TLookupField::Declaracao declaracao);
    // Shows or hides the row that holds `control`, its caption with it.
    static void MostraLinha(QWidget* control, bool visible);
    // The rules of the form's fields.
    TFieldRules* Regras;

    TToolStrip* Panel_ToolBar;
    TSpeedButton* B_Novo;
    TSpeedButton* B_Grava;
    TSpeedButton* B_Sair;
    QWidget* ClientArea;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* N1;
    QAction* Sair1;
    // For grids of child rows; the derived form gives the items their handlers.
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;

    // Inserts a new row into `query` and edits it.
    void NovoRegistro(db::Query* query);
    // Edits the current row of `query`, or shows it when the user may not change rows.
    void AlteraRegistro(db::Query* query);
    // Asks the delete question and deletes the current row of `query`.
    void ExcluiRegistro(db::Query* query) { excluiRegistro(query, true, 0); }
    // The same for a row of a child list of this form's record, which is stored at once
    // (OnCommit is this form's own and does not run).
    void ExcluiLinha(db::Query* query);

    void Novo();
    void Altera();
    // Checks the rules, then posts the row and applies it with OnCommit in one
    // transaction; on failure the query is
    // in edit state again with every value, and the error goes on. Inside an outer
    // transaction the row is confirmed by that transaction's commit.
    virtual void Grava();
    // Undoes the query's cached changes.
    void Cancela();
    // Makes the value being typed reach the row and be checked, before saving.
    virtual void ExecutaOnExit() = 0;

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();

    // Gives a grid of child rows PopupMenu2: its shortcuts win over the form's own while the
    // grid has the focus.
    void AssignPopupMenu2(QWidget* grid);

    // A list of child rows on a page: its grid and the buttons that add, change and delete
    // its rows (a null button is a command the list does not have).
    struct TGradeFilha {
        TDBGrid* Grid = nullptr;
        TSpeedButton* Adiciona = nullptr;
        TSpeedButton* Modifica = nullptr;
        TSpeedButton* Exclui = nullptr;
        // The grid's own menu (MenuDaLista); null: the form's PopupMenu2, or none.
        QMenu* Menu = nullptr;
    };
    struct TBotao {
        QString name;  // empty: no such command
        TTexto caption;
        std::function<void()> click;
    };
    // The grid `name` over `source` with `columns` and its buttons, in `area`'s column. A
    // double click changes the row while Modifica is enabled; PopupMenu2's items click the
    // buttons of the list whose grid has the focus.
    TGradeFilha GradeFilha(QWidget* area, const QString& name, db::DataSource* source,
                           const QList<TColumn>& columns, const TBotao& adiciona,
                           const TBotao& modifica = {}, const TBotao& exclui = {});

    // An item of a list's own menu: it clicks `botao` and is enabled exactly while that
    // button is; without a button it stands in the menu disabled and does nothing.
    struct TItemMenu {
        QString name;
        TTexto caption;
        QKeySequence tecla;
        QAbstractButton* botao = nullptr;
    };
    // Gives the list's grid a menu of its own, named `name`, in place of PopupMenu2; with no
    // items the grid has no menu at all. Its keys win over the form's while the grid has the
    // focus, as PopupMenu2's do.
    void MenuDaLista(TGradeFilha& lista, const QString& name, const QList<TItemMenu>& itens);

    // Buttons, menu items and grids a view-only opening switched off, waiting for the next
    // NovoRegistro to switch them back.
    int SavedObjectsCount() const { return static_cast<int>(savedObjects_.size()); }

protected:
    TDetailGridBase(QWidget* parent, const Generation& generation);

    // Deletes the current row of `query` after asking (`ask`; else `answer` stands for the
    // user's), inside a transaction.
    void excluiRegistro(db::Query* query, bool ask, int answer);
    virtual QString DeleteQuestion() const = 0;
    virtual QString SaveQuestion() const = 0;
    // Brings what is being typed into the row before the close question.
    virtual void ConfirmTyping() = 0;

    void FormActivate() override;
    bool FormCloseQuery() override;
    // The form's own source starts speaking before the show's handlers run.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool FormKeyPress(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool SaveObjectsNow = false;

    // Deletes the current row of `query` and applies it in a transaction, running `depois`
    // inside it; a refused delete puts the row back.
    void exclui(db::Query* query, const std::function<void()>& depois);

private:
    struct SavedObject {
        enum class Kind { Button, MenuItem, Grid };
        QPointer<QObject> component;
        Kind kind;
        bool state;  // enabled, or read-only for a grid
    };
    void addRow(const TTexto& label, QWidget* control);
    void readRestrictions(db::Query* query);
    void restoreSavedObjects();
    void viewOnly();
    void leaveEditing();
    db::Database& database();

    int programa_ = 0;
    QWidget* rows_ = nullptr;
    QPointer<db::DataSource> source_;
    // The form's own source of SetDataSourceWhileShown.
    db::DataSource* ownSource_ = nullptr;
    std::vector<SavedObject> savedObjects_;
    QList<QPointer<QWidget>> childGrids_;
    QList<TGradeFilha> listas_;
    // The child list whose grid had the focus last.
    QPointer<TDBGrid> ultimaGrade_;
    void itemDaLista(TSpeedButton* TGradeFilha::*botao);
    QList<QPair<QPointer<QAction>, QKeySequence>> yielded_;
};

// True when `widget` can take the focus now (shown, enabled, reachable).
bool CanFocus(const QWidget* widget);
