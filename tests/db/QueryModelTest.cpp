/*
 * Checks how db::QueryModel presents a db::Query to Qt views over the fake connection. The fixture
 * scripts a result of rows generated rows, 1000 by default, in three columns, and records the
 * model's structural signals in log and the rows named by dataChanged in changed. Each test then
 * compares the exact insert, remove and reset notices the model emits as the query opens, fetches,
 * edits, inserts, deletes, cancels and closes.
 */
#include <gtest/gtest.h>

#include "db/Database.h"
#include "db/Errors.h"
#include "FakeConnection.h"
#include "db/QueryModel.h"

using db::FieldKind;

namespace {

class QueryModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        database.SetAliasName(QStringLiteral("QueryModelTest"));
        database.Attach(&conn);
        q.SetDatabase(&database);
        q.SetCachedUpdates(true);
        q.SetSQL({QStringLiteral("SELECT CODIGO, DESCRICAO, PRECO FROM KORVA_MAT.MATERIAL")});
        // The script reads rows when the query executes, so a test may change it before Open.
        conn.select = [this](const QString&, const db::BindList&) {
            fake::Result r;
            r.columns = {fake::col("CODIGO", FieldKind::Integer),
                         fake::col("DESCRICAO", FieldKind::Text, 40),
                         fake::col("PRECO", FieldKind::BCD)};
            r.count = rows;
            r.row = [](int i) {
                return QVector<QVariant>{qint64(i + 1), QStringLiteral("Item %1").arg(i + 1),
                                         (i + 1) * 2.5};
            };
            return r;
        };
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { log << "reset"; });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int f, int l) {
                             log << QStringLiteral("inserted %1-%2").arg(f).arg(l);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int f, int l) {
                             log << QStringLiteral("removed %1-%2").arg(f).arg(l);
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& a, const QModelIndex&) { changed << a.row(); });
    }

    QString text(int row, int column) { return model.data(model.index(row, column)).toString(); }

    fake::Connection conn;
    db::Database database;
    db::Query q;
    // Declared after q, so it is built with a live query and destroyed before it.
    db::QueryModel model{&q};
    int rows = 1000;
    QStringList log;     // structure
    QList<int> changed;  // rows repainted
};

TEST_F(QueryModelTest, RowsArriveInBatchesAsTheViewAsks) {
    q.Open();
    // Open reads one row and the model shows only that; fetchMore adds 100 more, reported as one
    // insert of rows 1 to 100.
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(conn.reads, 1);
    ASSERT_TRUE(model.canFetchMore(QModelIndex()));
    model.fetchMore(QModelIndex());
    EXPECT_EQ(model.rowCount(), 101);
    EXPECT_EQ(conn.reads, 101);
    EXPECT_EQ(log, QStringList({"reset", "inserted 1-100"}));

    // Rows the query reads by itself appear in the model too.
    q.Last();
    EXPECT_EQ(model.rowCount(), 1000);
    EXPECT_FALSE(model.canFetchMore(QModelIndex()));
    EXPECT_EQ(model.CurrentRow(), 999);
}

TEST_F(QueryModelTest, ColumnsAreTheVisibleFieldsWithTheirLabels) {
    q.Open();
    // Hiding CODIGO removes its column, so DESCRICAO becomes column 0 and PRECO column 1, shown
    // through its label and its format: 2.5 becomes 2,50.
    q.FieldByName(QStringLiteral("CODIGO"))->SetVisible(false);
    q.FieldByName(QStringLiteral("PRECO"))->SetDisplayLabel(QStringLiteral("Preço"));
    q.FieldByName(QStringLiteral("PRECO"))->SetDisplayFormat(QStringLiteral("#,##0.00"));
    ASSERT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("DESCRICAO"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Preço"));
    EXPECT_EQ(text(0, 0), QStringLiteral("Item 1"));
    EXPECT_EQ(text(0, 1), QStringLiteral("2,50"));
    const int align = model.data(model.index(0, 1), Qt::TextAlignmentRole).toInt();
    EXPECT_EQ(align & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(model.FieldForColumn(1), q.FieldByName(QStringLiteral("PRECO")));
}

TEST_F(QueryModelTest, EditingACellEditsThatRowOfTheQuery) {
    q.Open();
    model.fetchMore(QModelIndex());
    changed.clear();
    // Model row 2 is RecNo 3; setData moves the query there, opens an edit and repaints that row.
    ASSERT_TRUE(model.setData(model.index(2, 1), QStringLiteral("Trocado")));
    EXPECT_EQ(q.RecNo(), 3);
    EXPECT_EQ(q.State(), db::DataSetState::Edit);
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Trocado"));
    EXPECT_EQ(text(2, 1), QStringLiteral("Trocado"));
    EXPECT_TRUE(changed.contains(2));

    // Moving to another row posts the edit, as the grid of the original did.
    ASSERT_TRUE(model.setData(model.index(4, 2), QStringLiteral("7,25")));
    // The write on model row 4 first posted the edit on RecNo 3, whose buffer index is 2, then
    // edited PRECO from the text 7,25.
    EXPECT_EQ(q.BufferStatus(2), db::UpdateStatus::Modified);
    EXPECT_EQ(q.FieldByName(QStringLiteral("PRECO"))->AsFloat(), 7.25);

    // A value the field refuses is reported, not thrown through the view.
    QString reported;
    QObject::connect(&model, &db::QueryModel::errorOccurred,
                     [&](const QString& m) { reported = m; });
    // The refusal arrives through errorOccurred and setData returns false, so no exception reaches
    // the view.
    EXPECT_FALSE(model.setData(model.index(4, 0), QStringLiteral("x")));
    EXPECT_EQ(reported, QStringLiteral("'x' is not a valid integer value"));
}

TEST_F(QueryModelTest, InsertDeleteAndReopenReachTheModel) {
    rows = 3;
    q.Open();
    // FetchMore reads all three rows and Next makes model row 1 current, so the insert lands at
    // row 1, and its cancel and the delete of Item 2 each remove row 1 again.
    q.FetchMore(10);
    q.Next();
    log.clear();
    q.Insert();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.CurrentRow(), 1);
    q.Cancel();
    q.Delete();
    EXPECT_EQ(log, QStringList({"inserted 1-1", "removed 1-1", "removed 1-1"}));
    EXPECT_EQ(text(1, 1), QStringLiteral("Item 3"));
    // The result replaced under the same columns arrives as rows, the header kept.
    log.clear();
    changed.clear();
    // CancelUpdates brings back Item 2 under the same columns: the model repaints the rows it had,
    // from row 0, and adds only the one extra row at the end instead of a reset.
    q.CancelUpdates();
    EXPECT_EQ(log, QStringList({"inserted 2-2"}));
    EXPECT_TRUE(changed.contains(0));
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(text(1, 1), QStringLiteral("Item 2"));
    log.clear();
    q.Close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(log, QStringList({"removed 0-2"}));
    log.clear();
    // Reopening keeps the columns and shows the single row read so far.
    q.Open();
    EXPECT_EQ(log, QStringList({"inserted 0-0"}));
    EXPECT_EQ(model.columnCount(), 3);
}

TEST_F(QueryModelTest, AResultWithOtherColumnsResetsTheModel) {
    q.Open();
    log.clear();
    q.Close();
    conn.select = [](const QString&, const db::BindList&) {
        fake::Result r;
        r.columns = {fake::col("NOME", FieldKind::Text, 40)};
        r.count = 2;
        r.row = [](int i) { return QVector<QVariant>{QStringLiteral("Nome %1").arg(i + 1)}; };
        return r;
    };
    q.Open();
    // With other columns the old row is removed first, then a full reset brings the new header.
    EXPECT_EQ(log, QStringList({"removed 0-0", "reset"}));
    ASSERT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("NOME"));
    EXPECT_EQ(text(0, 0), QStringLiteral("Nome 1"));
}

}  // namespace
