#pragma once

// A second example registry, list and record on one table, made of nothing but its
// declarations: what a new simple registry needs.

#include "framework/EntryGrid2.h"

class TF_Exemplo_Cor : public TF_EntryGrid2 {
    Q_OBJECT

public:
    explicit TF_Exemplo_Cor(QWidget* parent = nullptr);
};
