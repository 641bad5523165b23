#include "framework/Disposicao.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>

#include "ui/PageControl.h"

namespace {

// The column of `parent`, made when it has none yet.
QBoxLayout* coluna(QWidget* parent) {
    if (auto* column = qobject_cast<QBoxLayout*>(parent->layout())) return column;
    return new QVBoxLayout(parent);
}

}  // namespace

TPageControl* NovasPaginas(QWidget* parent, const QString& name) {
    auto* pages = new TPageControl(parent);
    pages->setObjectName(name);
    coluna(parent)->addWidget(pages, 1);
    return pages;
}

TTabSheet* NovaPagina(TPageControl* pages, const QString& name, const TTexto& caption) {
    TTabSheet* page = pages->AddPage(name, caption);
    new QVBoxLayout(page);
    return page;
}

QWidget* NovaCaixa(QWidget* parent, const QString& name) {
    auto* box = new QWidget(parent);
    if (!name.isEmpty()) box->setObjectName(name);
    new QFormLayout(box);
    coluna(parent)->addWidget(box);
    return box;
}

QGroupBox* NovoGrupo(QWidget* parent, const QString& name, const TTexto& title) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    ui::Traduz(box, "title", title);
    new QFormLayout(box);
    coluna(parent)->addWidget(box);
    return box;
}
