#pragma once

#include "framework/PesquisaGlobal5.h"

// The module-wide lookup dialog of the listings, F_PesquisaGlobal5Report. It lives until
// the library is unloaded, after the session data module is gone: it must not touch the
// database once LibExit has run (its query stays closed when it is not in use).
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5Report() override;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
