#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "database/EmbeddedConnection.h"
#include "database/OracleFunctions.h"
#include "database/SessionState.h"
#include "TestDatabase.h"

using database::EmbeddedConnection;
using korva::test::TempDatabase;

namespace {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// The files of a database read directly, as they are stored: no session, no migration.
class Files {
public:
    explicit Files(const QString& path) {
        sqlite3* raw = nullptr;
        const QByteArray main = path.toUtf8();
        EXPECT_EQ(sqlite3_open_v2(main.constData(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        db_.reset(raw);
        database::registerOracleFunctions(raw, &state_);  // the date collation of the keys
        rows(QStringLiteral("ATTACH DATABASE '%1.auto' AS korva_auto").arg(path));
        rows(QStringLiteral("ATTACH DATABASE '%1.seq' AS seq").arg(path));
    }

    // Every row of a statement, each as its columns joined by "|".
    QStringList rows(const QString& sql) const {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db_.get(), text.constData(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db_.get());
            return out;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                columns << (v ? QString::fromUtf8(v) : QStringLiteral("<null>"));
            }
            out << columns.join(QLatin1Char('|'));
        }
        sqlite3_finalize(st);
        return out;
    }

    // Tables, views, indexes and triggers of both stores, as created.
    QStringList objects() const {
        return rows(QStringLiteral(
            "SELECT 'main', type, name, sql FROM main.sqlite_master WHERE sql IS NOT NULL UNION ALL "
            "SELECT 'auto', type, name, sql FROM korva_auto.sqlite_master WHERE sql IS NOT NULL "
            "ORDER BY 1, 2, 3"));
    }

    QStringList sequences() const {
        return rows(QStringLiteral("SELECT NAME, START_WITH, INCREMENT_BY FROM seq.KORVA_SEQUENCE ORDER BY NAME"));
    }

    QMap<QString, QString> rowCounts() const {
        QMap<QString, QString> counts;
        for (const QString& t : rows(QStringLiteral(
                 "SELECT 'main.\"' || name || '\"' FROM main.sqlite_master WHERE type = 'table' UNION ALL "
                 "SELECT 'korva_auto.\"' || name || '\"' FROM korva_auto.sqlite_master WHERE type = 'table'")))
            counts[t] = rows(QStringLiteral("SELECT count(*) FROM ") + t).value(0);
        return counts;
    }

private:
    database::SessionState state_;
    std::unique_ptr<sqlite3, CloseDb> db_;
};

}  // namespace

TEST(MaterialRecordSchema, AVersion5DatabaseUpgradesToWhatAFreshOneIs) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("versao5.db"));
    EmbeddedConnection::create(path, true, 5);
    {
        const Files v5(path);
        ASSERT_EQ(v5.rows(QStringLiteral("SELECT max(VERSAO) FROM KORVA__VERSAO_SCHEMA")),
                  QStringList{QStringLiteral("5")});
        ASSERT_EQ(v5.rows(QStringLiteral("SELECT count(*) FROM pragma_table_info('KORVA_MAT__FAMILIA') "
                                         "WHERE name = 'TIPO_PRODUTO'")),
                  QStringList{QStringLiteral("0")});
    }
    // what `korva-db create --demo` does to an existing file
    EmbeddedConnection::create(path, true);

    const TempDatabase fresh(true);
    const Files upgraded(path), made(fresh.path());
    EXPECT_EQ(upgraded.objects(), made.objects());
    EXPECT_EQ(upgraded.sequences(), made.sequences());
    EXPECT_EQ(upgraded.rowCounts(), made.rowCounts());

    // rows of the earlier version took the defaults of the columns added to them
    const QStringList legacy = upgraded.rows(QStringLiteral(
        "SELECT (SELECT count(*) FROM KORVA_MAT__FAMILIA WHERE CLASSIFICACAO_XYZ = 'X' AND IMPRIME_INVENTARIO = 1), "
        "       (SELECT count(*) FROM KORVA_MAT__FAMILIA), "
        "       (SELECT count(*) FROM KORVA_VEN__PRODUTO WHERE QUANTIDADE_MAXIMA_PECAS = 99 AND TIPO_FRETE = 'C'), "
        "       (SELECT count(*) FROM KORVA_VEN__PRODUTO)"));
    ASSERT_EQ(legacy.size(), 1);
    const QStringList n = legacy[0].split(QLatin1Char('|'));
    EXPECT_EQ(n[0], n[1]);
    EXPECT_EQ(n[2], n[3]);
    EXPECT_GT(n[3].toInt(), 0);

    // and the upgraded file opens as any other
    auto c = EmbeddedConnection::open(path, QStringLiteral("DEMO"));
    auto cur = c->execute(QStringLiteral("SELECT KORVA_MAT.SQ_CODIGO_MATERIAL.NEXTVAL FROM DUAL"));
    QVector<QVariant> row;
    ASSERT_TRUE(cur->next(row));
    const qint64 code = row[0].toLongLong();
    cur.reset();
    cur = c->execute(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL >= :C"),
                     {{QStringLiteral("C"), code, db::FieldKind::Integer}});
    ASSERT_TRUE(cur->next(row));
    EXPECT_EQ(row[0].toInt(), 0) << "the sequence starts above the materials already registered";
}
