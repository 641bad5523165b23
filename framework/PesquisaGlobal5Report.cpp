/*
 * Gives the listings' lookup dialog its own object name; its behaviour is otherwise
 * F_PesquisaGlobal5's.
 */
#include "framework/PesquisaGlobal5Report.h"

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() = default;
