/*
 * Dialog that asks for a block-reason code. The user types it in edtMotivo or looks it up with
 * btnMotivo, and its description appears in txtMotivo. Regras holds two checks: the code is
 * required, and the TLookupField requires it to exist among active reasons whose TIPO equals
 * tipoMotivo. tipoMotivo is read only when a search or validation runs, so the opener must set it
 * before either happens. OK1 and Cancela1 carry Return and Escape, and B_OKClick closes with mrOk
 * after checking the rules.
 */
#include "materials/Motivo_Bloqueio.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "db/StatementEditor.h"
#include "framework/PesquisaBase.h"
#include "ui/Modal.h"

TF_Motivo_Bloqueio::TF_Motivo_Bloqueio(QWidget* parent) : TFilter(parent) {
    setObjectName(QStringLiteral("F_Motivo_Bloqueio"));
    SetCaption(TEXTO("Informe o motivo..."));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(420, 120);
    auto* row = new QHBoxLayout(ClientArea);
    Label1 = new QLabel(ClientArea);
    Label1->setObjectName(QStringLiteral("Label1"));
    ui::Traduz(Label1, TEXTO("Motivo"));
    edtMotivo = new TNumEdit(ClientArea);
    edtMotivo->setObjectName(QStringLiteral("edtMotivo"));
    // The code is a whole number, so it is shown without decimals.
    edtMotivo->SetDecimals(0);
    edtMotivo->SetShowSeparator(true);
    edtMotivo->setMaximumWidth(90);
    btnMotivo = new QToolButton(ClientArea);
    btnMotivo->setObjectName(QStringLiteral("btnMotivo"));
    btnMotivo->setIcon(QIcon::fromTheme(QStringLiteral("edit-find")));
    // The button takes no focus, so Tab moves straight on from the code.
    btnMotivo->setFocusPolicy(Qt::NoFocus);
    txtMotivo = new QLabel(ClientArea);
    txtMotivo->setObjectName(QStringLiteral("txtMotivo"));
    row->addWidget(Label1);
    row->addWidget(edtMotivo);
    row->addWidget(btnMotivo);
    row->addWidget(txtMotivo, 1);

    PopupMenu1 = NewPopupMenu(QStringLiteral("PopupMenu1"));
    OK1 =
        AddMenuItem(PopupMenu1, QStringLiteral("OK1"), TEXTO("&OK"), QKeySequence(Qt::Key_Return));
    Cancela1 = AddMenuItem(PopupMenu1, QStringLiteral("Cancela1"), TEXTO("&Cancela"),
                           QKeySequence(Qt::Key_Escape));
    SetPopupMenu(PopupMenu1);
    SetCommands(OK1, Cancela1);

    Regras = new TFieldRules(this);
    Regras->Required(edtMotivo,
                     TEXTO("Atenção! É obrigatório informar o motivo. Por favor verifique!"));
    // The validation condition and the search text use the same active and type filters. A code
    // picked from the search then passes the typed-code check.
    const auto condicao = [this] {
        return QStringLiteral("ATIVO = 1 AND TIPO = ") + db::sql::QuotedText(tipoMotivo);
    };
    Motivo_ = new TLookupField(
        edtMotivo, btnMotivo, txtMotivo, *Regras,
        {.pesquisa =
             [this] {
                 // The code is the first column of the search result.
                 return QStringLiteral(
                            R"(SELECT MBM.ID_MOTIVO_BLOQUEIO_MATERIAL "Código", MBM.DESCRICAO "Descrição" FROM KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL MBM WHERE MBM.ATIVO = 1 AND MBM.TIPO = )") +
                        db::sql::QuotedText(tipoMotivo);
             },
         .tabela = QStringLiteral("KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL"),
         .chave = QStringLiteral("ID_MOTIVO_BLOQUEIO_MATERIAL"),
         .descricao = QStringLiteral("DESCRICAO"),
         .condicao = condicao,
         .mensagem = TEXTO("Atenção! Motivo não localizado. Por favor verifique!")});
}

// Both the code and the description are cleared on each show, so a reason from an earlier use is
// not carried over.
void TF_Motivo_Bloqueio::FormShow() {
    edtMotivo->clear();
    txtMotivo->clear();
    edtMotivo->setFocus(Qt::OtherFocusReason);
}

void TF_Motivo_Bloqueio::B_OKClick() {
    // The rules are checked before the modal result is set.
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
