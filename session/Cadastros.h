#pragma once

// Checks of other registries the screens share: order categories, export layouts,
// entities, the integration API and the tax situations.

#include <QString>

class QWidget;

namespace db {
class Field;
}

// True when the order category may be used; tells the user why not.
bool CategoriaPedidoAtiva(qint64 sequencial);
double LayoutExpAtivo(qint64 idLayoutExp);
int EntidadeAtiva(qint64 idEntidade);
bool ApiIntegracaoDisponivel(const QString& nomeApi, const QString& nomeRecurso);
bool TributacaoMonofasica(const QString& codigo);
// Enables the deferral percentage edit for a deferring tax situation; otherwise disables
// it and zeroes its field. `flag` -1 reads the situation's own flag.
void AjustaDiferimento(const QString& codigo, QWidget* edit, db::Field* field, int flag);
