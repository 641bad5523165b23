#pragma once

// What a screen declares instead of building by hand: its queries on "Data_Base" tagged
// with its program, and a registry's main query with its update statements and its data
// source, named after the entity (Q_X, Upd_X, DS_X).

#include <QString>
#include <QStringList>

class QObject;

namespace db {
class DataSource;
class Query;
class UpdateSql;
}  // namespace db

// "/*PRG# n*/", the tag of program `programa`.
QString TagPrograma(int programa);
// The statement with the program's tag after its first keyword, unless it carries a tag of
// its own (any spacing) or the program is 0.
QString ComPrograma(const QString& sql, int programa);

// A query of `owner` on "Data_Base" named `name`, its statement tagged with `programa`.
db::Query* NovaConsulta(QObject* owner, const QString& name, const QString& sql, int programa);

// A registry's main query as its list form owns it.
struct TRegistro {
    struct Declaracao {
        QString entidade;  // "Exemplo": Q_Exemplo, Upd_Exemplo, DS_Exemplo
        int programa = 0;
        QString sql;
        // The table written and its key: the statements are made from them (UpdateSql::SetTable)
        // unless the screen gives its own.
        QString tabela;
        QStringList chave;
        QStringList colunas;  // the table's columns among the query's; empty: all of them
    };

    db::Query* Query = nullptr;  // cached updates
    db::UpdateSql* Update = nullptr;
    db::DataSource* Source = nullptr;

    static TRegistro Declara(QObject* owner, const Declaracao& declaracao);
};
