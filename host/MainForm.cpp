/*
 * Creates the material list window, which the caller owns, and points F_Material at it.
 */
#include "host/MainForm.h"

#include "materials/Material.h"

std::unique_ptr<QWidget> CreateMainForm() {
    auto form = std::make_unique<TF_Material>();
    F_Material = form.get();
    return form;
}
