#pragma once

#include <QWidget>
#include <memory>

// The module's main window for executa_material: the material list.
std::unique_ptr<QWidget> CreateMainForm();
