#pragma once

// Small pieces every engine handle shares: opening a file, running native statements,
// binding values and turning the engine's failures into the errors Oracle would raise.

#include <QString>

#include "db/Connection.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_context;
struct sqlite3_value;

namespace database::sqlite {

// A prepared statement freed with the object.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3* handle, const char* sql);  // throws on a preparation error
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return st_; }
    // Steps to the end; throws the engine's error.
    void run();
    // True while a row is there; throws the engine's error.
    bool step();

private:
    sqlite3* handle_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
};

// Opens an existing file (`create` also makes a missing one) with URI names allowed, the
// busy time-out set and nothing else. Throws with a clear message.
sqlite3* openFile(const QString& path, bool create);
void closeFile(sqlite3* handle) noexcept;

// Runs native statements; throws the engine's message.
void exec(sqlite3* handle, const QString& script);
void exec(sqlite3* handle, const char* script);
// The error of a failed native statement: "busy" as Oracle's ORA-00054, else the message.
[[noreturn]] void throwCommandError(int rc, const QString& message);

// "file:PATH?mode=rw": attaching such a name never creates the file.
QString existingFileUri(const QString& path);

void bindValue(sqlite3_stmt* st, int index, const QVariant& v);
void bindAll(sqlite3_stmt* st, const db::BindList& binds);

// Turns a failed call into the error Oracle would have raised, so the database's wording
// routine (and the user) see the same kinds of messages.
[[noreturn]] void throwEngineError(sqlite3* handle, int rc, const QString& sql);

// "KORVA_MAT__MATERIAL.CODIGO" -> "KORVA_MAT.MATERIAL.CODIGO".
QString logicalName(QString name);

// The kind of a column from its declared type.
db::FieldKind kindFromDeclared(const QString& declared, int* size, int* precision, int* scale);

// "yyyy-MM-dd HH:mm:ss": the engine's own form of a date.
bool looksLikeStorageDate(const unsigned char* s, int n);

}  // namespace database::sqlite
