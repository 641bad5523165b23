#pragma once

// What the product record's side forms share: how each is set up on the list it edits, and
// the lookup they repeat (the first dialog with its search box, on a tagged statement).

#include <QString>

#include "framework/LookupField.h"
#include "ui/Texto.h"

class TDetailGridBase;

namespace db {
class DataSource;
}

// `form` named `name`, titled `caption`, with the product record's rights, its fields bound
// to `lista` and laid out in one box of labelled rows.
void PreparaFormaLateral(TDetailGridBase& form, const QString& name, const TTexto& caption,
                         db::DataSource* lista);

// A code chosen in F_PesquisaGlobal by a word of `sql` (tagged with `programa`; the search
// box fills :WordSearch), the dialog's column `coluna` given back; the description is
// `descricao` of `tabela` by `chave`, kept in the row's `campoDescricao`. An unknown code
// only empties its description.
TLookupField::Declaracao PesquisaPorPalavra(const char* sql, int programa, int coluna,
                                            const char* tabela, const char* chave,
                                            const char* descricao, const char* campoDescricao);
