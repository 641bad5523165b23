#pragma once

// The list form every registry opens on: a grid over the registry's main query, the tool
// strip and context menu with New, Change, Delete, Filter, Print and Exit, sorting by a
// click on a column title, and the user's rights read on every show. It never edits a row
// itself: New, Change and Delete hand the current row of MainTable to the registry's record
// form, which the derived form creates and owns.
//
// Sorting and filtering wrap the statement instead of parsing it: everything from the line
// "/* Clausula ORDER BY */" on is the current ordering, and a filter is built on the
// statement as it was when the form was first shown.

#include <QPointer>
#include <QString>

#include "ui/Form.h"
#include "framework/FormFrame.h"
#include "db/Query.h"

class QAction;
class QMenu;
class TDBGrid;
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

    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();

protected:
    void FormShow() override;
    // Closes MainTable; a derived form's destructor runs it before releasing its record form.
    void FormDestroy();
    bool FormKeyPress(QKeyEvent* event) override;

private:
    void filtra(const QString* condicao);
    bool destroyed_ = false;
};

// Sorts the grid's query ascending by the clicked column.
void OrdenaGrade(TDBGrid* grid, db::Field* column);
