#include "materials/Motivo_Bloqueio.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "ui/Abort.h"
#include "db/StatementEditor.h"
#include "framework/PesquisaGlobal5.h"
#include "ui/Modal.h"
#include "framework/PesquisaBase.h"
#include "session/Consultas.h"

TF_Motivo_Bloqueio::TF_Motivo_Bloqueio(QWidget* parent) : TFilter(parent) {
    setObjectName(QStringLiteral("F_Motivo_Bloqueio"));
    SetCaption(tr("Informe o motivo..."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(420, 120);
    auto* row = new QHBoxLayout(ClientArea);
    Label1 = new QLabel(tr("Motivo"), ClientArea);
    Label1->setObjectName(QStringLiteral("Label1"));
    edtMotivo = new TNumEdit(ClientArea);
    edtMotivo->setObjectName(QStringLiteral("edtMotivo"));
    edtMotivo->SetDecimals(0);
    edtMotivo->SetShowSeparator(true);
    edtMotivo->setMaximumWidth(90);
    btnMotivo = new QToolButton(ClientArea);
    btnMotivo->setObjectName(QStringLiteral("btnMotivo"));
    btnMotivo->setIcon(QIcon::fromTheme(QStringLiteral("edit-find")));
    btnMotivo->setFocusPolicy(Qt::NoFocus);
    txtMotivo = new QLabel(ClientArea);
    txtMotivo->setObjectName(QStringLiteral("txtMotivo"));
    row->addWidget(Label1);
    row->addWidget(edtMotivo);
    row->addWidget(btnMotivo);
    row->addWidget(txtMotivo, 1);

    PopupMenu1 = NewPopupMenu(QStringLiteral("PopupMenu1"));
    OK1 = AddMenuItem(PopupMenu1, QStringLiteral("OK1"), tr("&OK"), QKeySequence(Qt::Key_Return));
    Cancela1 = AddMenuItem(PopupMenu1, QStringLiteral("Cancela1"), tr("&Cancela"),
                           QKeySequence(Qt::Key_Escape));
    SetPopupMenu(PopupMenu1);
    ui::Connect(OK1, &QAction::triggered, this, [this] { B_OK->click(); });
    ui::Connect(Cancela1, &QAction::triggered, this, [this] { B_Cancela->click(); });
    ui::Connect(btnMotivo, &QToolButton::clicked, this, [this] { btnMotivoClick(); });

    edtMotivo->OnExit = [this](QWidget*) { ValidaMotivo(); };
    edtMotivo->OnKeyDown = [this](QWidget*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_F3) {
            key = 0;
            btnMotivoClick();
        }
    };
}

void TF_Motivo_Bloqueio::FormShow() {
    edtMotivo->clear();
    txtMotivo->clear();
    edtMotivo->setFocus(Qt::OtherFocusReason);
}

void TF_Motivo_Bloqueio::btnMotivoClick() {
    edtMotivo->setFocus(Qt::OtherFocusReason);
    TF_PesquisaGlobal5* lookup = F_PesquisaGlobal5;
    std::unique_ptr<TF_PesquisaGlobal5> own;
    if (!lookup) lookup = (own = std::make_unique<TF_PesquisaGlobal5>()).get();
    const QVariant chosen = lookup->Open(
        QStringLiteral("SELECT MBM.ID_MOTIVO_BLOQUEIO_MATERIAL \"Código\", MBM.DESCRICAO "
                       "\"Descrição\" FROM KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL MBM WHERE "
                       "MBM.ATIVO = 1 AND MBM.TIPO = ") +
            db::sql::QuotedText(tipoMotivo),
        1, 2, 3, pgWordSearch);
    if (chosen.isNull()) return;
    edtMotivo->SetValue(chosen.toDouble());
    ValidaMotivo();
}

void TF_Motivo_Bloqueio::ValidaMotivo() {
    const qint64 codigo = Motivo();
    if (codigo == 0) {
        txtMotivo->clear();
        return;
    }
    const QVariant descricao = BuscaCampo(
        QStringLiteral("KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL"), QStringLiteral("DESCRICAO"),
        QStringLiteral("ID_MOTIVO_BLOQUEIO_MATERIAL"),
        QStringLiteral("ATIVO = 1 AND TIPO = ") + db::sql::QuotedText(tipoMotivo), codigo);
    if (descricao.isNull()) {
        ui::MessageDlg(tr("Atenção! Motivo não localizado. Por favor verifique!"),
                       ui::Icon::Warning, ui::Button::Ok, this);
        txtMotivo->clear();
        ui::Abort();
    }
    txtMotivo->setText(descricao.toString());
}

void TF_Motivo_Bloqueio::B_OKClick() {
    if (Motivo() == 0) {
        ui::MessageDlg(tr("Atenção! É obrigatório informar o motivo. Por favor verifique!"),
                       ui::Icon::Warning, ui::Button::Ok, this);
        return;
    }
    ValidaMotivo();
    SetModalResult(ui::mrOk);
}

bool TF_Motivo_Bloqueio::FormKeyPress(QKeyEvent* event) {
    // Enter is OK here, from the code box too.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        OK1->trigger();
        return true;
    }
    return TFilter::FormKeyPress(event);
}
