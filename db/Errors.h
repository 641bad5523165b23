#pragma once

#include <QString>
#include <stdexcept>

namespace db {

// Every failure of the data layer travels as this exception; the message is the
// engine's own text (what the error form later hands to the database for wording).
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, int code = 0)
        : std::runtime_error(message.toStdString()), message_(message), code_(code) {}
    const QString& message() const noexcept { return message_; }
    int code() const noexcept { return code_; }

private:
    QString message_;
    int code_;
};

// A construct the dialect translator does not know; never sent half-translated.
class TranslationError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

}  // namespace db
