/*
 * Tags a screen's SQL with its program number and assembles a registry's query, update object and
 * data source. ComPrograma tokenizes the statement to find its first keyword and any comment that
 * already carries a tag. Declara builds each object under the owner, links the update object to
 * the query and points the source at the query.
 */
#include "framework/Declaracoes.h"

#include "db/DataSource.h"
#include "db/Errors.h"
#include "db/Query.h"
#include "db/SqlTokenizer.h"
#include "db/UpdateSql.h"

namespace {

// "PRG" then "#", blanks anywhere between and after, as the engine reads a tag.
bool isTag(QStringView comment) {
    for (qsizetype p = comment.indexOf(u"PRG", 0, Qt::CaseInsensitive); p >= 0;
         p = comment.indexOf(u"PRG", p + 3, Qt::CaseInsensitive)) {
        qsizetype j = p + 3;
        while (j < comment.size() && comment[j].isSpace()) ++j;
        if (j < comment.size() && comment[j] == u'#') return true;
    }
    return false;
}

}  // namespace

QString TagPrograma(int programa) {
    return QStringLiteral("/*PRG# %1*/").arg(programa);
}

QString ComPrograma(const QString& sql, int programa) {
    // A program of zero or less leaves the statement untouched.
    if (programa <= 0) return sql;
    db::sql::Tokens tokens;
    try {
        tokens = db::sql::tokenize(sql);
    } catch (const db::DatabaseError&) {
        return sql;  // the engine reports what is wrong with it when it runs
    }
    // Only comments or blanks: there is no keyword to follow.
    if (tokens.tokens.empty()) return sql;
    for (const db::sql::Comment& c : tokens.comments)
        if (isTag(QStringView(sql).mid(c.start, c.length))) return sql;
    const db::sql::Token& first = tokens.tokens.front();
    const qsizetype end = first.start + first.length;
    return sql.left(end) + QLatin1Char(' ') + TagPrograma(programa) + sql.mid(end);
}

db::Query* NovaConsulta(QObject* owner, const QString& name, const QString& sql, int programa) {
    auto* q = new db::Query(owner);
    q->setObjectName(name);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SetSQLText(ComPrograma(sql, programa));
    return q;
}

TRegistro TRegistro::Declara(QObject* owner, const Declaracao& d) {
    TRegistro r;
    r.Query = NovaConsulta(owner, QStringLiteral("Q_") + d.entidade, d.sql, d.programa);
    r.Query->SetCachedUpdates(true);
    r.Update = new db::UpdateSql(owner);
    r.Update->setObjectName(QStringLiteral("Upd_") + d.entidade);
    // Without a table no statements are generated, and the screen gives its own.
    if (!d.tabela.isEmpty())
        r.Update->SetTable(d.tabela, d.chave, d.colunas,
                           d.programa > 0 ? TagPrograma(d.programa) : QString());
    r.Query->SetUpdateObject(r.Update);
    r.Source = new db::DataSource(owner);
    r.Source->setObjectName(QStringLiteral("DS_") + d.entidade);
    r.Source->SetDataSet(r.Query);
    return r;
}
