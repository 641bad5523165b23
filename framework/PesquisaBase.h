#pragma once

// What the lookup dialogs share: the tool strip with OK and Cancela (and a hidden Tabela),
// the search panel, the read-only grid over Query, the keys (Enter in the grid or a double
// click chooses, Esc cancels, F3 searches, Enter in the search panel searches and moves to
// the grid) and the way a choice comes back: the ResultField column of the chosen row, or
// Null when the user cancelled or there was no row.

#include <QString>
#include <QVariant>

#include "db/DataSource.h"
#include "db/Query.h"
#include "framework/FormFrame.h"
#include "ui/DBGrid.h"
#include "ui/Form.h"

class QAction;
class QMenu;

// Whether a lookup dialog offers its search panel.
enum TPesquisaStyle { pgSingle, pgWordSearch };

class TPesquisaBase : public TForm {
    Q_OBJECT

public:
    db::Query* Query;
    db::DataSource* DataSource1;
    TDBGrid* DBGrid1;
    TToolStrip* Panel_ToolBar;
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;
    TSpeedButton* B_Tabela;
    QFrame* Panel1;
    QMenu* PopupMenu1;
    QAction* OK1;
    QAction* Cancela1;
    QAction* Pesquisar1;

    // 1-based column of the value to give back.
    int ResultField = 1;
    QWidget* TableForm = nullptr;

    virtual void B_OKClick();
    virtual void B_CancelaClick();

protected:
    // `searchCaption`: the F3 item's caption; `enterItem`: the name of the item that runs the
    // search with Enter in the search panel.
    TPesquisaBase(QWidget* parent, const TTexto& searchCaption, const QString& enterItem);

    // Shows the dialog modally and gives the choice; Query is closed afterwards.
    QVariant ShowAndChoose();
    // Runs the search the panel describes (F3).
    virtual void RunSearch() = 0;
    // Enter in the search panel.
    void SearchAndGoToGrid();
    // The item that runs the search with Enter in the search panel.
    QAction* EnterSearchItem() const { return enterSearch_; }

private:
    QAction* enterSearch_;
};

// Shows the hourglass while an operation runs.
class TWaitCursor {
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The name a statement gives a column, as written between double quotes in it ("Descrição"),
// whatever letter case the engine reports the column's name in; the field's name when the
// statement does not quote it.
QString ColumnAlias(const db::Query& query, const QString& fieldName);
// Every column of an open query is titled with its alias.
void LabelColumns(db::Query& query);
