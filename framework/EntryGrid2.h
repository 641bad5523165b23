#pragma once

// The list form every registry opens on: a grid over the registry's main query, the tool
// strip and context menu with New, Change, Delete, Filter, Print and Exit (one action per
// command, its button and menu item both), sorting by a click on a column title, and the
// user's rights for the screen's program read on every show. It never edits a row itself:
// New, Change and Delete hand the current row of MainTable to the record form it owns.
//
// A registry's list is mostly declarations: its program (SetPrograma), its main query
// (DeclaraLista), its grid (NovaGrade or SetGrid) and its record form (SetRecordForm). The
// base gives the commands their usual behaviour; a screen overrides only what it does
// differently.
//
// Sorting and filtering wrap the statement instead of parsing it: everything from the line
// "/* Clausula ORDER BY */" on is the current ordering, and a filter is built on the
// statement as it was when the form was first shown.

#include <QPointer>
#include <QString>
#include <memory>

#include "db/Query.h"
#include "framework/Declaracoes.h"
#include "framework/FormFrame.h"
#include "ui/DBGrid.h"
#include "ui/Form.h"

class QAction;
class QMenu;
class TDetailGridBase;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;

class TF_EntryGrid2 : public TForm {
    Q_OBJECT

public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);
    ~TF_EntryGrid2() override;

    // The registry's main query; set by the derived form when it is created.
    QPointer<db::Query> MainTable;
    // The query the filter acts on: MainTable unless chosen before the form is shown.
    QPointer<db::Query> MainTableFiltro;
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    // Comma-separated quoted column names, each optionally followed by " desc".
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // What B_PrintClick prints: the first one set.
    TDBGrid* Grid = nullptr;
    TcxGridDBTableView* cxGridTV = nullptr;
    TcxGridDBBandedTableView* cxGridBandTV = nullptr;

    // --- declarations
    // The screen's program: the tag its declared statements carry unless they carry their
    // own, and the program whose rights it and its record form read.
    void SetPrograma(int programa) { programa_ = programa; }
    int Programa() const { return programa_; }
    // The main query, its update statements and its data source; MainTable from now on.
    // Its program is the screen's unless it names one.
    TRegistro DeclaraLista(TRegistro::Declaracao declaracao);
    // The data source of MainTable, once declared.
    db::DataSource* MainSource() const { return mainSource_; }
    // The grid that shows the list: Print lists it (and is enabled when `imprime`), a
    // double click changes its row, a title click sorts it and a right click opens the
    // form's menu.
    void SetGrid(TDBGrid* grid, bool imprime = true);
    // A read-only grid "DBGrid1" with `columns` over MainSource, below what the client area
    // holds, made the list's grid.
    TDBGrid* NovaGrade(const QList<TColumn>& columns, bool imprime = true);
    // The record form the commands hand MainTable's row to. The list owns it and releases
    // it after closing MainTable; its program is the list's unless it has one.
    template <class F>
    F* SetRecordForm(F* form) {
        adoptRecordForm(form);
        return form;
    }
    TDetailGridBase* RecordForm() { return recordForm_.get(); }
    const TDetailGridBase* RecordForm() const { return recordForm_.get(); }

    TToolStrip* Panel_ToolBar;
    TSpeedButton* B_Novo;
    TSpeedButton* B_Altera;
    TSpeedButton* B_Exclui;
    QFrame* ToolButton5;
    TSpeedButton* B_Filtro;
    TSpeedButton* B_Print;
    QFrame* ToolButton6;
    TSpeedButton* B_Sair;
    QWidget* ClientArea;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* N1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* N2;
    QAction* Sair1;
    QAction* N3;
    QAction* Permisses1;

    // Must be called before the form is shown.
    void SetMaintableFiltro(db::Query* query);
    // The last criterion combined with `Condicao`, without showing the filter builder.
    void AplicaFiltro(const QString& Condicao);
    // Title click of a grid over a query: ascending, then descending, then ascending again.
    void OnCliqueTitulo(db::Field* Column);

    // The record form's NovoRegistro, AlteraRegistro and ExcluiRegistro with MainTable.
    virtual void B_NovoClick();
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();

protected:
    void FormShow() override;
    // Closes MainTable, then releases the record form; the base's destructor runs it.
    void FormDestroy();
    bool FormKeyPress(QKeyEvent* event) override;

private:
    void filtra(const QString* condicao);
    void adoptRecordForm(TDetailGridBase* form);

    bool destroyed_ = false;
    int programa_ = 0;
    db::DataSource* mainSource_ = nullptr;
    std::unique_ptr<TDetailGridBase> recordForm_;
};

// Sorts the grid's query ascending by the clicked column.
void OrdenaGrade(TDBGrid* grid, db::Field* column);
