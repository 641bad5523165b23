#pragma once

// Files the user chooses and files we open for the user. A file kept in the database (a
// label, a picture, a document) is written into a private folder of ours under its own
// name and opened with the application the desktop associates with it, through the modal
// seam. A name read from the database is never a path: it is reduced to a name that stays
// inside that folder.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

// The file chosen in the open-file dialog; empty when the user gave up. A file whose
// extension is none of `extensoes` (compared exactly as written; none: any file) is refused
// with `recusa`, one that is not there with "O arquivo não foi encontrado!" (error boxes),
// and gives empty too.
QString EscolheArquivo(const QString& titulo, const QString& filtro, const QStringList& extensoes,
                       const QString& recusa, QWidget* parent = nullptr);
// The bytes of the file at `caminho`; false after "O arquivo não foi encontrado!" when it
// cannot be read.
bool LeArquivo(const QString& caminho, QByteArray& dados, QWidget* parent = nullptr);

// The folder the files we open are written to: a folder of this process inside "korva" in
// the user's runtime folder when there is one (ours, not a link, only we may enter it), else
// a temporary folder of this process; only we may enter it. Empty when neither can be made.
QString PastaArquivos();

// `nome` (a stored name, or a path written on any system) as a file name inside that
// folder: what follows its last "/" or "\", without control characters or leading dots;
// `reserva` when nothing is left. With `extensoes` (lower case, with the dot), a name
// ending in none of them, in any case, gets `extensaoPadrao` added.
QString NomeArquivo(const QString& nome, const QString& reserva, const QStringList& extensoes = {},
                    const QString& extensaoPadrao = {});

// Writes `dados` under `nome` (made safe as above) into the folder, readable by the user
// alone, and opens it. A file that cannot be written or opened is reported (an error box)
// and gives false; so is a file with no contents at all (null: nothing stored).
bool AbreArquivo(const QString& nome, const QByteArray& dados, QWidget* parent = nullptr);
// Opens a copy of the file at `caminho` from the folder, under its own name; a file no
// longer there is reported as LeArquivo reports it, never opened empty.
bool AbreCopia(const QString& caminho, QWidget* parent = nullptr);

// Removes this process's folder: nothing we wrote outlives the module, and what other copies
// of it wrote stays theirs.
void EsvaziaPastaArquivos();

}  // namespace ui
