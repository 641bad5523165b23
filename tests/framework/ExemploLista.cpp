#include "ExemploLista.h"

#include <QVBoxLayout>

#include "ui/DBGrid.h"
#include "ui/Modal.h"

TF_Exemplo::TF_Exemplo(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Exemplo"));
    SetCaption(QStringLiteral("Exemplos"));
    Dados = new TExemplo;
    Dados->setParent(this);
    Q_Exemplo = Dados->Q_Exemplo;
    DS_Exemplo = Dados->DS_Exemplo;
    DBGrid1 = new TDBGrid(ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(DS_Exemplo);
    DBGrid1->SetColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 240},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor"), 90, Qt::AlignRight}});
    (new QVBoxLayout(ClientArea))->addWidget(DBGrid1);
    B_Print->setEnabled(true);
    MainTable = Q_Exemplo;
    F_Exemplo_Detalhe = new TF_Exemplo_Detalhe(DS_Exemplo, this);
    DBGrid1->OnTitleClick = [this](db::Field* column) { OnCliqueTitulo(column); };
    DBGrid1->OnDblClick = [this](QWidget*) { B_Altera->click(); };
}

TF_Exemplo::~TF_Exemplo() {
    FormDestroy();
    delete F_Exemplo_Detalhe;
}

void TF_Exemplo::B_NovoClick() {
    F_Exemplo_Detalhe->NovoRegistro(MainTable);
}

void TF_Exemplo::B_AlteraClick() {
    TF_EntryGrid2::B_AlteraClick();
    F_Exemplo_Detalhe->AlteraRegistro(MainTable);
}

void TF_Exemplo::B_ExcluiClick() {
    TF_EntryGrid2::B_ExcluiClick();
    F_Exemplo_Detalhe->ExcluiRegistro(MainTable);
}

void TF_Exemplo::B_PrintClick() {
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick();
}
