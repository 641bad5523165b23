#pragma once

// The example registry: a table, its list query (as a list form would own it) and a record
// form on each base, to prove the bases end to end.

#include <QObject>

#include "db/DataSource.h"
#include "db/Query.h"
#include "db/UpdateSql.h"
#include "framework/Declaracoes.h"
#include "framework/DetailGrid2.h"
#include "framework/DetailGrid5.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/DateEdit.h"
#include "ui/NumEdit.h"

// KORVA_MAT.EXEMPLO with its items KORVA_MAT.EXEMPLO_ITEM, and KORVA_MAT.EXEMPLO_COR, on the
// session "Data_Base".
void CriaTabelasExemplo();

// The registry's main query, program 9901.
TRegistro::Declaracao DeclaracaoExemplo();

// What the registry's list form owns, for the tests of a record form alone.
class TExemplo : public QObject {
    Q_OBJECT

public:
    TExemplo();
    db::Query* Q_Exemplo;
    db::UpdateSql* Upd_Exemplo;
    db::DataSource* DS_Exemplo;
};

class TF_Exemplo_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Exemplo_Detalhe(db::DataSource* source, QWidget* parent = nullptr);

    TDBEdit* E_Codigo;
    TDBEdit* E_Descricao;
    TDBCheckBox* CB_Ativo;
    TDBRadioGroup* RG_Origem;
    TDBDateEdit* D_Cadastro;
    TDBNumEdit* N_Valor;
    TDBMemo* M_Observacao;
    // The items of the row being edited, in a grid that shows what a record form's child
    // list may need: a read-only column, a code with its lookup and description, a
    // percentage in its own format summed in the footer, a check box and row colours.
    db::Query* Q_Itens;
    db::UpdateSql* Upd_Itens;
    db::DataSource* DS_Itens;
    TDBGrid* G_Itens;

protected:
    void FormShow() override;
};

class TF_Exemplo_Detalhe5 : public TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_Exemplo_Detalhe5(db::DataSource* source, QWidget* parent = nullptr);

    TDBEdit* E_Codigo;
    TDBEdit* E_Descricao;
    TDBNumEdit* N_Valor;
};
