#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace database {

class EmbeddedConnection;

// What the engine keeps per session: the things Oracle keeps in the session and the
// module reads back through USER, SYSDATE and the KORVA packages.
struct SessionState {
    QString user;             // upper case, as USER gives it
    qint64 company = 1;       // KORVA.PKG_KORVA.SET_EMPRESA / Get_Empresa
    int program = 0;          // program of the last tagged statement ("/*PRG# n*/")
    qint64 clockOffsetSecs = 0;  // tests move the server clock; never set in production
    EmbeddedConnection* session = nullptr;  // for routines that write on their own
    // The local date and time, moved by clockOffsetSecs (what SYSDATE gives).
    QDateTime now() const;
};

}  // namespace database
