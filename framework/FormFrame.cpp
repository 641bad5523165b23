/*
 * Lays a form out as one column with no margins or spacing: the tool strip on top, then a client
 * area named "ClientArea" that takes all remaining height.
 */
#include "framework/FormFrame.h"

#include <QVBoxLayout>

TFormFrame MakeFormFrame(QWidget* form, QSize buttonSize) {
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* strip = new TToolStrip(form, buttonSize);
    column->addWidget(strip);
    auto* client = new QWidget(form);
    client->setObjectName(QStringLiteral("ClientArea"));
    column->addWidget(client, 1);
    return {strip, client};
}
