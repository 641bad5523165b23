#pragma once

// F_FiltroGlobal: the user composes a selection criterion from the list query's own columns
// and picks the ordering; the builder gives back the list's base statement wrapped with
// them. Every criterion is first tried with "1 = 0", so that one the database rejects never
// reaches the list. Hidden, it acts as if OK were pressed at once.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QMap>
#include <QString>
#include <QVariant>

#include "framework/Filter.h"
#include "ui/DBMemo.h"
#include "db/FieldKind.h"
#include "ui/PageControl.h"
#include "db/Query.h"

// One parameter of the filtered query, as it must be bound again on the new statement.
struct TParametroFiltro {
    QVariant Valor;
    QString Nome;
    db::FieldKind Tipo = db::FieldKind::Text;
};

class TF_FiltroGlobal : public TFilter {
    Q_OBJECT

public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);
    ~TF_FiltroGlobal() override;

    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QListWidget* ListFieldWhere;
    TMemo* MemoWhere;
    QGroupBox* GroupBox1;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton6;
    TSpeedButton* SpeedButton7;
    TSpeedButton* SpeedButton8;
    TSpeedButton* SpeedButton9;
    TSpeedButton* SpeedButton10;
    TSpeedButton* SpeedButton11;
    TSpeedButton* SpeedButton12;
    TSpeedButton* SpeedButton13;
    TSpeedButton* SpeedButton14;
    TSpeedButton* SpeedButton15;
    TSpeedButton* SpeedButton16;
    QListWidget* ListFieldOrder;
    QListWidget* ListFieldOrderSelect;
    TSpeedButton* B_adiciona;
    TSpeedButton* B_Remove;
    QCheckBox* ckDesc;
    db::Query* Query1;

    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    QString SQLCommand;
    QString ResultCommand;
    int ParametersCount = 0;
    QList<TParametroFiltro> ParametersValues;

    // Prepares the builder from `query` and gives the statement to run: the built one after
    // OK, the query's own statement after Cancel. Hidden, no window shows and an error of
    // the OK handler reaches the caller.
    QString Filtro(db::Query* query, bool hidden);

    // The ordering as the statements write it ("\"COD\", \"NOME\" desc"), and the other way
    // round: fills ListFieldOrderSelect from such a list (plain names are taken too).
    QString Ordem() const;
    void SetOrdem(const QString& ordem);

    // What OK does, without the builder: the statement for `base` restricted by `criterio`
    // and `extra` and ordered by `ordem` (as Ordem writes it), first tried on `teste` with
    // `parametros`. A criterion the database refuses shows the filter error over `parent`
    // and stops silently.
    static QString Comando(db::Query& teste, const QString& base, const QString& criterio,
                           const QString& extra, const QString& ordem,
                           const QList<TParametroFiltro>& parametros, QWidget* parent);
    // The parameters of `query`, as a filtered statement takes them over.
    static QList<TParametroFiltro> Parametros(const db::Query& query);
    // `ordem` as Ordem gives it back after SetOrdem.
    static QString OrdemNormal(const QString& ordem);

    // An operator button: asks a value and appends the comparison with the selected column.
    void Expressao(const QString& operador, const QString& titulo);
    // A pattern button: `antes` and `depois` are what surrounds the value ("%" or nothing).
    void ExpressaoLike(const QString& titulo, const QString& antes, const QString& depois);
    // The value as a literal for the selected column's kind; a date that does not exist is
    // refused with a message and a silent stop.
    QString FormataValor(const QString& valor);
    // The comma text of ListFieldOrderSelect as an ordering list of quoted columns.
    static QString AjustaOrdem(const QString& commaText);

    void B_OKClick() override;
    void B_CancelaClick() override;
    void B_adicionaClick();
    void B_RemoveClick();
    void ListFieldOrderDblClick();
    void ListFieldOrderSelectDblClick();

private:
    QString selectedColumn() const;
    void append(const QString& text);
    void periodo();

    db::Query* MTable = nullptr;
    QString StrWhere;
    QMap<QString, db::FieldKind> kinds_;  // by column name, without regard to case
};

extern TF_FiltroGlobal* F_FiltroGlobal;
