#pragma once

// The files of one embedded database. `X.db` holds the tables; `X.db.auto` the tables that
// are written on their own, whatever the writer's transaction does (the integration log,
// the pending accounting postings); `X.db.seq` the sequences. Every commit stays inside one
// file, so a crash can never leave half a transaction across two.

#include <QString>
#include <QStringList>

namespace database {

struct StoreFiles {
    QString main;
    QString autonomous;
    QString sequences;

    static StoreFiles of(const QString& mainPath);
    // The three files, the sequences and the autonomous store first: the main file comes
    // last so that its presence means the others are complete.
    QStringList all() const { return {sequences, autonomous, main}; }
    // Each file with the engine's journals beside it.
    QStringList allWithJournals() const;

    // Refuses, before anything is opened or written, a set of files that is not a complete,
    // writable database of ours. The sequences may still be missing: files of an earlier
    // layout kept them in the autonomous store.
    void checkOpenable() const;

    // Removes every file of the set; missing ones are fine.
    void remove() const;
    // Moves a finished set into place under `target`'s names, the main file last.
    void publishAs(const StoreFiles& target) const;
    // Copies a closed set (tests and tools).
    void copyTo(const StoreFiles& target) const;
};

}  // namespace database
