/*
 * Implements the C session entry points on the engine's connection. An opened session is a
 * released db::Connection pointer, and errors are copied into the caller's buffer instead of
 * crossing the C boundary as exceptions.
 */
#include <cstring>
#include <exception>

#include "database/Engines.h"
#include "db/Errors.h"
#include "host/KorvaExports.h"

namespace {

// Copies at most size-1 bytes of UTF-8 and always terminates the buffer. For example, size 8 with
// a 20-byte message writes 7 bytes and a NUL at error[7].
void writeError(char* error, int size, const QString& message) {
    if (!error || size <= 0) return;
    const QByteArray text = message.toUtf8();
    const int n = std::min<int>(size - 1, int(text.size()));
    std::memcpy(error, text.constData(), size_t(n));
    error[n] = '\0';
}

}  // namespace

// The session handle is the engine's connection; the host owns it and closes it.
KORVA_EXPORT void* korva_db_open(const char* database, const char* user, char* error, int error_size) {
    // Clearing the buffer first means an empty string signals success.
    writeError(error, error_size, QString());
    try {
        database::installConnectionFactory();
        auto c = database::openSession(QString::fromUtf8(database ? database : ""),
                                       QString::fromUtf8(user ? user : ""));
        return c.release();
    } catch (const db::DatabaseError& e) {
        writeError(error, error_size, e.message());
    } catch (const std::exception& e) {
        writeError(error, error_size, QString::fromUtf8(e.what()));
    }
    return nullptr;
}

KORVA_EXPORT void korva_db_close(void* session) { delete static_cast<db::Connection*>(session); }
