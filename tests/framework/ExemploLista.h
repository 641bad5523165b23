#pragma once

// The example registry's list form: the full list + record pair a registry builds on the
// list form base.

#include "Exemplo.h"
#include "framework/EntryGrid2.h"

class TF_Exemplo : public TF_EntryGrid2 {
    Q_OBJECT

public:
    explicit TF_Exemplo(QWidget* parent = nullptr);

    db::Query* Q_Exemplo;
    db::DataSource* DS_Exemplo;
    TDBGrid* DBGrid1;
    TF_Exemplo_Detalhe* F_Exemplo_Detalhe;
};
