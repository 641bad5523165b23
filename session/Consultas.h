#pragma once

// Reading single values and rows by key, sequences, the scratch rows of long IN-lists and
// open queries. Each routine that reads the database runs one statement on "Data_Base",
// closed before it returns, also when it fails. The statements asked again and again keep
// their query: their caller's (`TConsultasGuardadas`), or else the session's
// (`ConsultaGuardada`).

#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <optional>

#include "db/Param.h"
#include "db/Query.h"

// The statement of a short-lived query on "Data_Base".
void PreparaConsulta(db::Query& q, const QString& sql);

// Statements kept prepared while their owner lives, each under its text: a form that asks
// the same ones on every show binds them anew instead of building a query each time.
class TConsultasGuardadas {
public:
    TConsultasGuardadas();
    ~TConsultasGuardadas();
    TConsultasGuardadas(const TConsultasGuardadas&) = delete;
    TConsultasGuardadas& operator=(const TConsultasGuardadas&) = delete;
    // `sql` on "Data_Base", prepared the first time, closed.
    db::Query& Consulta(const QString& sql);
    // The first row of `sql` with `parametros` bound; none when it has none.
    std::optional<QVariantList> PrimeiraLinha(const QString& sql, const QVariantMap& parametros);

    size_t Quantas() const { return consultas_.size(); }

private:
    std::map<QString, std::unique_ptr<db::Query>> consultas_;
};

// The session's kept query of `sql` on "Data_Base", closed: its parameters are read and its
// fields made once, not at every call. The kept queries belong to the session's Database
// and go with it; the caller closes it after use. Throws when there is no such Database.
db::Query& ConsultaGuardada(const QString& sql);

// The query of one reading of `sql`: the kept one of `guardadas`, or without it the
// session's (a short-lived one of its own when "Data_Base" is missing, which then fails as
// it opens); closed when the reading ends, so no kept statement holds what it saw.
class TConsultaCurta {
public:
    TConsultaCurta(const QString& sql, TConsultasGuardadas* guardadas);
    ~TConsultaCurta();
    TConsultaCurta(const TConsultaCurta&) = delete;
    TConsultaCurta& operator=(const TConsultaCurta&) = delete;
    db::Query& operator*() const { return *q_; }
    db::Query* operator->() const { return q_; }

private:
    std::optional<db::Query> propria_;
    db::Query* q_ = nullptr;
};

// The first row of `q` opened with `parametros` bound (named as given); none when it has none.
std::optional<QVariantList> LePrimeiraLinha(db::Query& q, const QVariantMap& parametros);

// One column of KORVA.CONFIG_KORVA; null when the table is empty.
QVariant BuscaConfiguracao(const QString& coluna, TConsultasGuardadas* guardadas = nullptr);
// The value of `campo` in the first row of `tabela` whose `campoChave` equals `chave`
// (compared as text), with `condicao` as an extra condition when given; null when none.
QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                    const QString& condicao, const QVariant& chave,
                    TConsultasGuardadas* guardadas = nullptr);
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
