/*
 * File-level operations on the set of files that makes up one embedded database: building the set
 * from the main path, checking it can be opened, removing it, moving a finished set into place and
 * copying one. Every failure is raised as db::DatabaseError with a message naming the file. The
 * order of all() is used both for copying and, in publishAs, for renaming, so the main file is
 * always handled last.
 */
#include "database/StoreFiles.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "db/Errors.h"

namespace database {

namespace {

// Asks the operating system whether the path may be written; works for directories as well as
// files.
bool writable(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

void rename(const QString& from, const QString& to) {
    // Raises a failed rename with the system's reason from errno.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        throw db::DatabaseError(QStringLiteral("Não foi possível mover %1 para %2: %3")
                                    .arg(from, to, QString::fromLocal8Bit(std::strerror(errno))));
}

}  // namespace

StoreFiles StoreFiles::of(const QString& mainPath) {
    // Paths are made absolute first so that every name of the set shares one directory; "/d/x.db"
    // gives "/d/x.db.auto" and "/d/x.db.seq".
    const QString path = QFileInfo(mainPath).absoluteFilePath();
    return {path, path + QStringLiteral(".auto"), path + QStringLiteral(".seq")};
}

QStringList StoreFiles::allWithJournals() const {
    QStringList out;
    // Three journal names per file, so twelve paths for the set.
    for (const QString& f : all())
        out << f << f + QStringLiteral("-wal") << f + QStringLiteral("-shm")
            << f + QStringLiteral("-journal");
    return out;
}

void StoreFiles::checkOpenable() const {
    // The checks run from cheapest to most specific, so the message names the first problem met:
    // missing, empty, not an engine file, then companion missing, then not writable.
    const QFileInfo info(main);
    if (!info.exists())
        throw db::DatabaseError(QStringLiteral("Banco de dados não encontrado: %1").arg(main));
    if (info.size() == 0)
        throw db::DatabaseError(
            QStringLiteral("O arquivo %1 não contém um banco de dados do sistema.").arg(main));
    QFile f(main);
    // The engine's files begin with a fixed 16-byte header including its NUL; anything shorter or
    // different is refused.
    if (!f.open(QIODevice::ReadOnly) || f.read(16) != QByteArray("SQLite format 3\0", 16))
        throw db::DatabaseError(
            QStringLiteral("O arquivo %1 não é um banco de dados do sistema.").arg(main));
    if (!QFileInfo::exists(autonomous))
        throw db::DatabaseError(
            QStringLiteral("O arquivo complementar %1 do banco de dados está ausente.").arg(autonomous));
    // The engine writes beside the files (its journals) even to read: a database it may not
    // write is refused before anything is created there.
    QStringList mustWrite{main, autonomous, info.absolutePath()};
    if (QFileInfo::exists(sequences)) mustWrite << sequences;
    for (const QString& p : mustWrite)
        if (!writable(p))
            throw db::DatabaseError(
                QStringLiteral("O banco de dados %1 não pode ser gravado (%2 está protegido contra "
                               "gravação).")
                    .arg(main, p));
}

void StoreFiles::remove() const {
    // QFile::remove's result is ignored, so missing or undeletable files do not stop the loop.
    for (const QString& f : allWithJournals()) QFile::remove(f);
}

void StoreFiles::publishAs(const StoreFiles& target) const {
    // If a rename throws, the files already moved stay under their new names.
    rename(sequences, target.sequences);
    rename(autonomous, target.autonomous);
    rename(main, target.main);
}

void StoreFiles::copyTo(const StoreFiles& target) const {
    const QStringList from = all();
    const QStringList to = target.all();
    for (int i = 0; i < from.size(); ++i) {
        // QFile::copy does not overwrite an existing file, so each target is removed first; files
        // are paired by position in all().
        QFile::remove(to.at(i));
        if (!QFile::copy(from.at(i), to.at(i)))
            throw db::DatabaseError(QStringLiteral("Não foi possível copiar %1.").arg(from.at(i)));
    }
}

}  // namespace database
