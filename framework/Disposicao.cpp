/*
 * Helpers that lay out record forms: each makes a widget with its own layout and appends it to its
 * parent's column, which `coluna` creates on first use. Boxes and groups carry a form layout, so
 * labelled rows from NovaLinha can go into them. A row is a horizontal strip that controls and
 * unit labels fill from the left.
 */
#include "framework/Disposicao.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

#include "ui/PageControl.h"

namespace {

// The column of `parent`, made when it has none yet.
QBoxLayout* coluna(QWidget* parent) {
    // A box layout the parent already has is reused, whether vertical or horizontal, so a column
    // can also sit in a row; only a parent with no layout gets a new vertical column.
    if (auto* column = qobject_cast<QBoxLayout*>(parent->layout())) return column;
    return new QVBoxLayout(parent);
}

}  // namespace

TPageControl* NovasPaginas(QWidget* parent, const QString& name) {
    auto* pages = new TPageControl(parent);
    pages->setObjectName(name);
    // Stretch 1 gives the page control whatever height the earlier widgets in the column leave.
    coluna(parent)->addWidget(pages, 1);
    return pages;
}

TTabSheet* NovaPagina(TPageControl* pages, const QString& name, const TTexto& caption) {
    TTabSheet* page = pages->AddPage(name, caption);
    // Each page gets its column now, so anything added to it later finds a box layout waiting.
    new QVBoxLayout(page);
    return page;
}

QWidget* NovaColuna(QWidget* parent, const QString& name) {
    auto* column = new QWidget(parent);
    if (!name.isEmpty()) column->setObjectName(name);
    new QVBoxLayout(column);
    // Zero margins keep a nested column's boxes flush with those of the parent's column.
    column->layout()->setContentsMargins(0, 0, 0, 0);
    coluna(parent)->addWidget(column);
    return column;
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

QWidget* NovaLinha(QWidget* rows, const TTexto& label) {
    auto* linha = new QWidget(rows);
    auto* line = new QHBoxLayout(linha);
    line->setContentsMargins(0, 0, 0, 0);
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* caption = new QLabel(rows);
    ui::Traduz(caption, label);
    // `rows` must carry the QFormLayout of NovaCaixa or NovoGrupo; the caption is a child of
    // `rows`, not of the row, and sits in the label cell beside it.
    qobject_cast<QFormLayout*>(rows->layout())->addRow(caption, linha);
    return linha;
}

QLabel* NovoRotulo(QWidget* linha, const TTexto& texto) {
    auto* label = new QLabel(linha);
    ui::Traduz(label, texto);
    qobject_cast<QBoxLayout*>(linha->layout())->addWidget(label);
    return label;
}
