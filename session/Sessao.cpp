/*
 * Answers the screens' questions about the session on the "Data_Base" connection: host parameters,
 * server clock, company, user, business line and roles. Each routine runs one statement and reads
 * at most one row. Routines that take a TConsultasGuardadas pointer pass it on to TConsultaCurta,
 * and DataServidor passes null. The others prepare a local db::Query with PreparaConsulta, which
 * goes out of scope on return or on an exception.
 */
#include "session/Sessao.h"

#include "db/Field.h"
#include "session/Consultas.h"

QString LeParametrosSessao() {
    QStringList lines;
    {
        db::Query q;
        PreparaConsulta(
            q,
            QStringLiteral(
                R"(select * from korva.korva_session where name like '*BDE*%' order by n_value)"));
        q.Open();
        for (; !q.Eof(); q.Next()) {
            QString name = q.FieldByName(QStringLiteral("NAME"))->AsString();
            // Every "*BDE*" in the name is removed: a NAME of "*BDE*Server" with C_VALUE "x"
            // becomes the line "Server=x".
            name.remove(QStringLiteral("*BDE*"));
            lines << name + QLatin1Char('=') + q.FieldByName(QStringLiteral("C_VALUE"))->AsString();
        }
    }
    // Deletes every prefixed row, also when none were read, so a second call finds nothing and
    // returns empty text.
    db::Query del;
    PreparaConsulta(del, QStringLiteral(R"(delete korva.korva_session where name like '*BDE*%')"));
    del.ExecSQL();
    return lines.join(QStringLiteral("\r\n"));
}

QDateTime DataServidor() {
    // Asked at every opening of a record: on the session's kept statement.
    const TConsultaCurta q(QStringLiteral(R"(select sysdate Data from dual)"), nullptr);
    q->Open();
    return q->FieldByName(QStringLiteral("DATA"))->AsDateTime();
}

qint64 EmpresaAtual(TConsultasGuardadas* guardadas) {
    const TConsultaCurta q(
        QStringLiteral(R"(select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual)"), guardadas);
    q->Open();
    return q->FieldByName(QStringLiteral("EMPRESA"))->AsInteger();
}

QString NomeEmpresa(qint64 empresa) {
    if (empresa <= 0) return QStringLiteral("<Todas>");
    db::Query q;
    PreparaConsulta(
        q, QStringLiteral(
               R"(select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa)"));
    q.ParamByName(QStringLiteral("empresa")).SetAsInteger(empresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NOME"))->AsString().toUpper();
}

QPixmap LogotipoEmpresa() {
    try {
        db::Query q;
        PreparaConsulta(q, QStringLiteral(R"(SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA)"));
        q.Open();
        if (q.IsEmpty()) return {};
        const db::Field* f = q.FieldByName(QStringLiteral("LOGOTIPO"));
        if (f->IsNull()) return {};
        QPixmap picture;
        // loadFromData leaves the pixmap null when the bytes are not an image it can read, which
        // gives the same result as having no logo.
        picture.loadFromData(f->AsBytes());
        return picture;
    } catch (...) {
        // A missing logo never stops a screen or a listing.
        return {};
    }
}

QString UsuarioAtual(TConsultasGuardadas* guardadas) {
    const TConsultaCurta q(QStringLiteral(R"(select user USER from dual)"), guardadas);
    q->Open();
    return q->FieldByName(QStringLiteral("USER"))->AsString();
}

QString RamoAtividade(qint64 empresa, TConsultasGuardadas* guardadas) {
    const TConsultaCurta q(QStringLiteral(R"(SELECT RAMO_ATIVIDADE FROM KORVA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)"),
                           guardadas);
    q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
    q->Open();
    return q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("RAMO_ATIVIDADE"))->AsString();
}

bool PossuiRole(const QString& role, TConsultasGuardadas* guardadas) {
    // A row comes back only when the current user is itself the grantee of the named role in
    // sys.sysauth$; the selected columns are never read, only whether a row exists.
    const TConsultaCurta q(QStringLiteral(R"(SELECT name USERNAME, user# USER_ID
    FROM sys.user$
    WHERE exists (select * from sys.sysauth$ privs, sys.user$ role
                          where privs.grantee# = user$.user#
                            and privs.privilege# = role.user#
                            and role.name = :ROLE)
      AND name = USER)"),
                           guardadas);
    q->ParamByName(QStringLiteral("ROLE")).SetAsString(role);
    q->Open();
    return !q->IsEmpty();
}
