#include "MainForm.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "U_Datamodule_Library.h"
#include "U_KORVA.h"

TF_Principal::TF_Principal(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("F_Material"));
    resize(900, 600);
    auto* central = new QFrame(this);
    central->setObjectName(QStringLiteral("Panel_Principal"));
    auto* outer = new QVBoxLayout(central);
    auto* title = new QLabel(central);
    title->setObjectName(QStringLiteral("lbTitulo"));
    QFont big = title->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    outer->addStretch(1);
    outer->addWidget(title);
    auto* form = new QFormLayout;
    const auto row = [&](const char* name, const char* caption) {
        auto* label = new QLabel(central);
        siLang.Text(label, caption);
        auto* value = new QLabel(central);
        value->setObjectName(QString::fromLatin1(name));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(label, value);
        return value;
    };
    lbEmpresa = row("lbEmpresa", QT_TR_NOOP("Empresa:"));
    lbUsuario = row("lbUsuario", QT_TR_NOOP("Usuário:"));
    lbBanco = row("lbBanco", QT_TR_NOOP("Banco de dados:"));
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addLayout(form);
    centred->addStretch(1);
    outer->addLayout(centred);
    outer->addStretch(2);
    setCentralWidget(central);

    siLang.Caption(this, QT_TR_NOOP("Suprimentos"));
    siLang.Text(title, QT_TR_NOOP("Suprimentos"));

    const qint64 empresa = EmpresaAtual();
    lbEmpresa->setText(QStringLiteral("%1 - %2").arg(empresa).arg(NomeEmpresa(empresa)));
    lbUsuario->setText(UsuarioAtual());
    lbBanco->setText(DataModule_Library->Database1->Param(QStringLiteral("SERVER NAME")));
}

std::unique_ptr<QWidget> CreateMainForm() {
    return std::make_unique<TF_Principal>();
}
