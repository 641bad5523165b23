#pragma once

// The reason asked when a material is blocked or unblocked: a code of
// KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL of the kind being done, active, typed or looked up.

#include <QString>

#include "framework/Filter.h"
#include "framework/LookupField.h"
#include "ui/FieldRules.h"
#include "ui/NumEdit.h"

class QAction;
class QLabel;
class QToolButton;

class TF_Motivo_Bloqueio : public TFilter {
    Q_OBJECT

public:
    explicit TF_Motivo_Bloqueio(QWidget* parent = nullptr);

    // "B" a reason for blocking, "D" for unblocking.
    QString tipoMotivo;

    QLabel* Label1;
    TNumEdit* edtMotivo;
    QToolButton* btnMotivo;
    QLabel* txtMotivo;
    QMenu* PopupMenu1;
    QAction* OK1;
    QAction* Cancela1;

    // The code typed; 0 when none.
    qint64 Motivo() const { return static_cast<qint64>(edtMotivo->Value()); }
    // The reason must be given, and exist, be active and of the kind being done.
    void ValidaMotivo() { Regras->CheckAll(); }
    void btnMotivoClick() { Motivo_->Pesquisa(); }
    void B_OKClick() override;

protected:
    void FormShow() override;
    bool FormKeyPress(QKeyEvent* event) override;

private:
    TFieldRules* Regras;
    TLookupField* Motivo_;
};
