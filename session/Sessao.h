#pragma once

// The session as the screens ask about it: the host's parameters, the server's clock, the
// company, the user and the user's roles. Each routine runs one statement on its own
// short-lived query on "Data_Base", closed before it returns, also when it fails; those
// asked again and again on a kept one (their caller's `TConsultasGuardadas`, or else the
// session's, see ConsultaGuardada).

#include <QDateTime>
#include <QPixmap>
#include <QString>

class TConsultasGuardadas;

// The host's connection parameters, read and deleted from KORVA.KORVA_SESSION: one
// "KEY=VALUE" line per parameter, lines separated by CR LF.
QString LeParametrosSessao();
// SYSDATE of the server (wall-clock time, as every date of the data layer).
QDateTime DataServidor();
qint64 EmpresaAtual(TConsultasGuardadas* guardadas = nullptr);
// "<Todas>" for a code <= 0 (without reading anything); else the company's name in upper
// case, empty when there is no such company.
QString NomeEmpresa(qint64 empresa);
// The current company's logo; a null pixmap when there is none or it cannot be read.
QPixmap LogotipoEmpresa();
QString UsuarioAtual(TConsultasGuardadas* guardadas = nullptr);
QString RamoAtividade(qint64 empresa, TConsultasGuardadas* guardadas = nullptr);
bool PossuiRole(const QString& role, TConsultasGuardadas* guardadas = nullptr);
