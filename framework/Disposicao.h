#pragma once

// The shapes record forms repeat in laying their controls out: pages in a column, a box of
// labelled rows, a titled group of rows. Each goes at the end of its parent's column (the
// parent's box layout); TDetailGridBase::Linhas then sends the declared fields into it.

#include <QBoxLayout>
#include <QString>
#include <QWidget>

#include "ui/Texto.h"

class QGroupBox;
class QLabel;
class TPageControl;
class TTabSheet;

// A page control at the end of `parent`'s column, taking the room left.
TPageControl* NovasPaginas(QWidget* parent, const QString& name);
// A page with a column of its own, after the pages `pages` has.
TTabSheet* NovaPagina(TPageControl* pages, const QString& name, const TTexto& caption);
// A column of boxes and groups at the end of `parent`'s column (or row).
QWidget* NovaColuna(QWidget* parent, const QString& name = {});
// A box of labelled rows at the end of `parent`'s column.
QWidget* NovaCaixa(QWidget* parent, const QString& name = {});
// A titled group of labelled rows at the end of `parent`'s column.
QGroupBox* NovoGrupo(QWidget* parent, const QString& name, const TTexto& title);
// A row of `rows` (a box or group of labelled rows) under `label` whose controls stand side
// by side: put them in with NaLinha. Its caption hides with it (MostraLinha).
QWidget* NovaLinha(QWidget* rows, const TTexto& label);
// A control named `name` after those `linha` has.
template <class C>
C* NaLinha(QWidget* linha, const QString& name) {
    auto* control = new C(linha);
    control->setObjectName(name);
    qobject_cast<QBoxLayout*>(linha->layout())->addWidget(control);
    return control;
}
// A text after the controls of `linha` (a unit: "%", "Kg").
QLabel* NovoRotulo(QWidget* linha, const TTexto& texto);
