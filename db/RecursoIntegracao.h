#pragma once

// The integration API's configuration as both the forms (before they publish) and the
// publication's connection read it: one statement, so that they never disagree on whether a
// registry is published. It lives here because both the session routines and the
// integration layer reach the database through this layer only.

#include <QString>
#include <optional>

#include "db/Query.h"

namespace db {

class Database;

// The statement on one session, kept by whoever asks often (every publication does).
class RecursoIntegracao {
public:
    // `sessao` null is the session "Data_Base".
    explicit RecursoIntegracao(Database* sessao);

    // The service path (`STORED_PROCEDURE`, empty when the row has none) of the first
    // resource named `recurso` (any case) of an API whose name contains `api` (any case) and
    // that has a URL; nothing when there is no such resource.
    std::optional<QString> Servico(const QString& api, const QString& recurso);

private:
    Query consulta_;
};

// The same, asked once.
std::optional<QString> ServicoDoRecurso(Database* sessao, const QString& api,
                                        const QString& recurso);

}  // namespace db
