#pragma once

#include <QMainWindow>
#include <memory>

#include "Languages.h"

class QLabel;

// The main window "Suprimentos" until the material list takes its place: it shows the
// session the module works on.
class TF_Principal : public QMainWindow {
    Q_OBJECT

public:
    explicit TF_Principal(QWidget* parent = nullptr);

    QLabel* lbEmpresa;
    QLabel* lbUsuario;
    QLabel* lbBanco;

private:
    TsiLang siLang{this, staticMetaObject.className()};
};

// The module's main window for executa_material.
std::unique_ptr<QWidget> CreateMainForm();
