#pragma once

// Shared routines used by the screens of every part of the module. Each routine that reads
// the database runs one statement on its own short-lived query on "Data_Base" and frees it
// before returning, also when it fails.

#include <QDateTime>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <memory>

#include "db/Param.h"
#include "db/Query.h"

class QWidget;

namespace db {
class Field;
}

// The host's connection parameters, read and deleted from KORVA.KORVA_SESSION: one
// "KEY=VALUE" line per parameter, lines separated by CR LF.
QString LeParametrosSessao();
// SYSDATE of the server (wall-clock time, as every date of the data layer).
QDateTime DataServidor();
qint64 EmpresaAtual();
// "<Todas>" for a code <= 0 (without reading anything); else the company's name in upper
// case, empty when there is no such company.
QString NomeEmpresa(qint64 empresa);
// The current company's logo; a null pixmap when there is none or it cannot be read.
QPixmap LogotipoEmpresa();
QString UsuarioAtual();
QString RamoAtividade(qint64 empresa);
// One column of KORVA.CONFIG_KORVA; null when the table is empty.
QVariant BuscaConfiguracao(const QString& coluna);
// The value of `campo` in the first row of `tabela` whose `campoChave` equals `chave`
// (compared as text), with `condicao` as an extra condition when given; null when none.
QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                    const QString& condicao, const QVariant& chave);
// Like BuscaCampo for a comma-separated list of columns: one parameter per column, named and
// typed after it, holding its value as text (empty for null). None when there is no row.
std::unique_ptr<db::Params> BuscaRegistro(const QString& tabela, const QString& campos,
                                          const QString& campoChave, const QString& condicao,
                                          const QVariant& chave);
// Next value of a sequence; "Sequence X não existe!" when it cannot be read.
qint64 ProximoSequencial(const QString& sequence);
bool PossuiRole(const QString& role);
// The current record of `query` holds changes not yet posted.
bool RegistroModificado(const db::Query* query);
// Scratch rows of KORVA.CLAUSULA_IN that stand in for long IN-lists, kept apart by key.
void LimpaClausulaIn(qint64 chave);
void InsereClausulaIn(qint64 chave, const QVariant& valor);
// An open query on "Data_Base" with `sql`; the caller owns it.
std::unique_ptr<db::Query> AbreConsulta(const QString& sql);
// True when the order category may be used; tells the user why not.
bool CategoriaPedidoAtiva(qint64 sequencial);
double LayoutExpAtivo(qint64 idLayoutExp);
int EntidadeAtiva(qint64 idEntidade);
bool ApiIntegracaoDisponivel(const QString& nomeApi, const QString& nomeRecurso);
bool TributacaoMonofasica(const QString& codigo);
// Enables the deferral percentage edit for a deferring tax situation; otherwise disables
// it and zeroes its field. `flag` -1 reads the situation's own flag.
void AjustaDiferimento(const QString& codigo, QWidget* edit, db::Field* field, int flag);
// Switches an edit, memo, date, number or combo control between editable and read-only.
void HabilitaEdicao(QWidget* control, bool editavel);
// Focuses a control, first activating the pages that hold it.
void FocaControle(QWidget* control);
QString TextoParaHex(const QString& texto);
QString HexParaTexto(const QString& hex);
