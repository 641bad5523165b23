#include "MainForm.h"

#include "U_Material.h"

std::unique_ptr<QWidget> CreateMainForm() {
    auto form = std::make_unique<TF_Material>();
    F_Material = form.get();
    return form;
}
