#pragma once

// Reading single values and rows by key, sequences, the scratch rows of long IN-lists and
// open queries. Each routine that reads the database runs one statement on "Data_Base",
// closed before it returns, also when it fails; the lookups asked again and again keep the
// query of each statement (ConsultaGuardada).

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "db/Param.h"
#include "db/Query.h"

// The statement of a short-lived query on "Data_Base".
void PreparaConsulta(db::Query& q, const QString& sql);
// The query of `sql` on "Data_Base", closed, kept for the statement run again and again:
// its parameters are read and its fields made once, not at every call. The kept queries
// belong to the session's Database and go with it; the caller closes it after use.
db::Query& ConsultaGuardada(const QString& sql);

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
// The current record of `query` holds changes not yet posted.
bool RegistroModificado(const db::Query* query);
// Scratch rows of KORVA.CLAUSULA_IN that stand in for long IN-lists, kept apart by key.
void LimpaClausulaIn(qint64 chave);
void InsereClausulaIn(qint64 chave, const QVariant& valor);
// An open query on "Data_Base" with `sql`; the caller owns it.
std::unique_ptr<db::Query> AbreConsulta(const QString& sql);
