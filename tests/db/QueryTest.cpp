/*
 * Exercises db::Query against the fake connection: parameter parsing and binding, reading rows
 * only as navigation needs them, field kinds and text conversion, editing with old values, event
 * order, and writing rows at once or from the cache through the UpdateSql statements. The fixture
 * opens a five-row MATERIAL result built by materials(), which the script rebuilds on every
 * execute from the current value of rows. Tests read conn.reads to count rows pulled, conn.calls
 * for every statement with its binds, conn.dml for the writes, and the transaction counters to
 * tell the query's own transaction from one the test opened.
 */
#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QStringList>
#include <algorithm>
#include <ctime>

#include "db/DataSource.h"
#include "db/Database.h"
#include "db/Errors.h"
#include "db/MasterLink.h"
#include "FakeConnection.h"
#include "db/Query.h"
#include "db/UpdateSql.h"

using db::DataSetState;
using db::FieldKind;
using db::LocateOption;
using db::UpdateKind;
using db::UpdateStatus;

namespace {

// MATERIAL rows: CODIGO = i + 1, DESCRICAO = "Item <i + 1>", PRECO = (i + 1) * 1.5,
// DATA = 1 Jan 2024 + i days.
fake::Result materials(int count) {
    fake::Result r;
    r.columns = {fake::col("CODIGO", FieldKind::Integer),
                 fake::col("DESCRICAO", FieldKind::Text, 40), fake::col("PRECO", FieldKind::BCD),
                 fake::col("DATA", FieldKind::Date)};
    r.count = count;
    r.row = [](int i) {
        // Row index 2, for example, gives CODIGO 3, Item 3, PRECO 4.5 and 3 Jan 2024 at midnight,
        // values the Locate cases rely on.
        return QVector<QVariant>{qint64(i + 1), QStringLiteral("Item %1").arg(i + 1), (i + 1) * 1.5,
                                 QDateTime(QDate(2024, 1, 1).addDays(i), QTime(0, 0))};
    };
    return r;
}

template <class F>
QString errorOf(F&& f) {
    try {
        f();
    } catch (const db::DatabaseError& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        database.SetAliasName(QStringLiteral("QueryTest"));
        database.Attach(&conn);
        q.SetDatabase(&database);
        q.SetSQL({QStringLiteral("SELECT CODIGO, DESCRICAO, PRECO, DATA"),
                  QStringLiteral("FROM KORVA_MAT.MATERIAL")});
        // Rebuilt on every execute, so changing rows between opens changes the next result.
        conn.select = [this](const QString&, const db::BindList&) { return materials(rows); };
    }

    // The insert spells :Descricao in mixed case, the modify finds the row by :OLD_CODIGO and the
    // delete by :codigo, the plain field name, so binds are matched without regard to case and
    // :codigo must carry the stored value on delete.
    void useUpdateObject() {
        upd.SetInsertSQL({QStringLiteral("INSERT INTO KORVA_MAT.MATERIAL (CODIGO, DESCRICAO)"),
                          QStringLiteral("VALUES (:CODIGO, :Descricao)")});
        upd.SetModifySQL({QStringLiteral("UPDATE KORVA_MAT.MATERIAL SET CODIGO = :CODIGO,"),
                          QStringLiteral(" DESCRICAO = :DESCRICAO WHERE CODIGO = :OLD_CODIGO")});
        upd.SetDeleteSQL({QStringLiteral("DELETE KORVA_MAT.MATERIAL WHERE CODIGO = :codigo")});
        q.SetUpdateObject(&upd);
    }

    // Two pending rows: the first one's description "Alterado", and a new row 6.
    void alterFirstAndAppendSix() {
        // Callers turn on cached updates first; the Append goes after the last row, so with five
        // rows the new one is the sixth buffer.
        q.First();
        q.Edit();
        q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Alterado"));
        q.Post();
        q.Append();
        q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(6);
        q.Post();
    }

    QStringList descriptions() {
        QStringList list;
        // Column 1 is DESCRICAO; only buffered rows are listed, so nothing more is read.
        for (int i = 0; i < q.BufferCount(); ++i) list << q.BufferValue(i, 1).toString();
        return list;
    }

    fake::Connection conn;
    db::Database database;
    db::UpdateSql upd;
    db::Query q;
    int rows = 5;
};

// --- parameters -------------------------------------------------------------------------

TEST(ParamsTest, NamesComeFromTheTextOutsideStringsAndComments) {
    const struct {
        const char* sql;
        QStringList names;
    } cases[] = {
        {"SELECT * FROM T WHERE A = :A AND B = :b", {"A", "b"}},
        {"WHERE X = ':NOT' AND Y = :Y", {"Y"}},
        {"WHERE X = 'it''s :NOT' AND Y=:Y", {"Y"}},
        {"-- :C is a comment\nWHERE Z = :Z", {"Z"}},
        {"/*PRG# 1731*/ /* :D */ WHERE :1 = 1", {"1"}},
        {"BEGIN x := :V; END;", {"V"}},
        {"WHERE A = :A OR B = :a", {"A"}},
        {"SELECT \"X:Y\" FROM T WHERE T.A=:P1", {"P1"}},
        {"WHERE TO_CHAR(D, 'hh24:mi:ss') = :HORA", {"HORA"}},
        {"SELECT a::text FROM t", {}},
        {"VALUES (:CODIGO,:OLD_CODIGO)", {"CODIGO", "OLD_CODIGO"}},
        // A statement still being written: what an open quote or comment holds is no bind.
        {"WHERE A = :A AND B = 'open :B", {"A"}},
        {"WHERE A = :A /* open :C", {"A"}},
        {"SELECT \"open :D", {}},
    };
    // The cases show names come in order of first use, a repeated name in other case keeps its
    // first spelling, and a colon inside quotes, comments, :: or := is no bind.
    for (const auto& c : cases)
        EXPECT_EQ(db::Params::ParseNames(QString::fromUtf8(c.sql)), c.names) << c.sql;
}

TEST_F(QueryTest, ParamsAreFoundWithoutRegardToCaseAndBoundByKind) {
    q.SetSQL({QStringLiteral("SELECT * FROM KORVA_MAT.MATERIAL"),
              QStringLiteral("WHERE CODIGO = :Codigo AND DESCRICAO = :1 AND DATA > :data")});
    // Three names, found by ParamByName in any case; :1 is a name like any other.
    ASSERT_EQ(q.ParamCount(), 3);
    q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(7);
    q.ParamByName(QStringLiteral("1")).SetAsString(QString());
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    EXPECT_EQ(errorOf([&] { q.ParamByName(QStringLiteral("NOPE")); }),
              QStringLiteral("Parameter 'NOPE' not found"));
    EXPECT_EQ(q.FindParam(QStringLiteral("nope")), nullptr);

    q.Open();
    // Binds follow the order of the names in the text and carry the kind of the setter used:
    // SetAsInteger gives Integer with a qint64 value.
    const auto& binds = conn.calls.back().binds;
    ASSERT_EQ(binds.size(), 3);
    EXPECT_EQ(binds[0].value, QVariant(qint64(7)));
    EXPECT_EQ(binds[0].kind, FieldKind::Integer);
    EXPECT_FALSE(binds[1].value.isValid()) << "empty text is bound as NULL";
    EXPECT_EQ(binds[2].kind, FieldKind::DateTime);
    // The lines given to SetSQL are joined with a newline before execute.
    EXPECT_EQ(conn.calls.back().sql,
              QStringLiteral("SELECT * FROM KORVA_MAT.MATERIAL\n"
                             "WHERE CODIGO = :Codigo AND DESCRICAO = :1 AND DATA > :data"));

    // A new statement keeps the values of the parameters it still names, and closes.
    q.SetSQL({QStringLiteral("SELECT * FROM KORVA_MAT.MATERIAL WHERE CODIGO = :CODIGO")});
    EXPECT_FALSE(q.Active());
    EXPECT_EQ(q.ParamByName(QStringLiteral("codigo")).AsInteger(), 7);
}

TEST_F(QueryTest, AParameterWithoutValueIsRefused) {
    // A parameter never given a value stops Open before execute; Clear gives it a value, NULL, and
    // Open proceeds.
    q.SetSQL({QStringLiteral("SELECT * FROM T WHERE A = :A")});
    EXPECT_EQ(errorOf([&] { q.Open(); }), QStringLiteral("No value for parameter 'A'"));
    EXPECT_FALSE(q.Active());
    q.ParamByName(QStringLiteral("a")).Clear();
    q.Open();
    EXPECT_FALSE(conn.calls.back().binds[0].value.isValid());
}

// --- cursor and navigation ----------------------------------------------------------------

TEST_F(QueryTest, RowsAreReadOnlyAsTheyAreNeeded) {
    // With 20000 rows, Open reads 1 and nine Next calls read 9 more; First reads none, Locate of
    // code 50 reads up to row 50, and RecordCount reads the rest to count them.
    rows = 20000;
    q.Open();
    EXPECT_EQ(conn.reads, 1);
    for (int i = 0; i < 9; ++i) q.Next();
    EXPECT_EQ(conn.reads, 10);
    EXPECT_EQ(q.RecNo(), 10);
    EXPECT_EQ(q.FieldByName(QStringLiteral("descricao"))->AsString(), QStringLiteral("Item 10"));
    q.First();
    EXPECT_EQ(conn.reads, 10) << "going back reads nothing";
    ASSERT_TRUE(q.Locate(QStringLiteral("CODIGO"), 50));
    EXPECT_EQ(conn.reads, 50);
    EXPECT_FALSE(q.AllFetched());
    EXPECT_EQ(q.RecordCount(), 20000);
    EXPECT_EQ(conn.reads, 20000);
    EXPECT_TRUE(q.AllFetched());
    EXPECT_EQ(q.RecNo(), 50) << "counting does not move";
}

TEST_F(QueryTest, NavigationFlagsFollowTheOriginalRules) {
    // Open sits on row 1 with Bof set; Prior there changes nothing.
    q.Open();
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecNo(), 1);
    q.Prior();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecNo(), 1);
    // MoveBy returns how far it went: from row 1 with five rows it goes 4 and sets Eof on the last
    // row, which Prior then clears.
    EXPECT_EQ(q.MoveBy(10), 4) << "stops on the last row";
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecNo(), 5);
    q.Prior();
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecNo(), 4);
    q.SetRecNo(2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO"))->AsInteger(), 2);
    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecNo(), 5);

    // The usual loop visits every row once.
    QStringList seen;
    // Next on the last row sets Eof without moving, so the loop stops after row 5 instead of
    // reading it twice.
    for (q.First(); !q.Eof(); q.Next()) seen << q.FieldByName(QStringLiteral("CODIGO"))->AsString();
    EXPECT_EQ(seen, QStringList({"1", "2", "3", "4", "5"}));

    // The bookmark taken on row 5 brings the query back there from row 1.
    const db::Bookmark b = q.GetBookmark();
    q.First();
    q.GotoBookmark(b);
    EXPECT_EQ(q.RecNo(), 5);
}

TEST_F(QueryTest, AnEmptyResultIsBofAndEof) {
    // An empty result gives RecNo 0 and NULL fields; Delete is refused, and Edit turns into
    // Insert.
    rows = 0;
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_TRUE(q.Bof());
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecNo(), 0);
    EXPECT_TRUE(q.FieldByName(QStringLiteral("CODIGO"))->IsNull());
    EXPECT_EQ(errorOf([&] { q.Delete(); }),
              QStringLiteral("Cannot perform this operation on an empty dataset"));
    q.Edit();  // as the original layer: editing nothing inserts
    EXPECT_EQ(q.State(), DataSetState::Insert);
}

TEST_F(QueryTest, LocateHonoursItsOptions) {
    q.Open();
    const struct {
        const char* fields;
        QVariant values;
        db::LocateOptions options;
        int recNo;  // 0: not found
    } cases[] = {
        {"DESCRICAO", QStringLiteral("Item 3"), {}, 3},
        {"DESCRICAO", QStringLiteral("item 3"), {}, 0},
        {"descricao", QStringLiteral("item 3"), LocateOption::CaseInsensitive, 3},
        {"DESCRICAO", QStringLiteral("Item"), {}, 0},
        {"DESCRICAO", QStringLiteral("Item"), LocateOption::PartialKey, 1},
        {"DESCRICAO", QStringLiteral("ITEM 4"),
         LocateOption::PartialKey | LocateOption::CaseInsensitive, 4},
        {"CODIGO;DESCRICAO", QVariantList{2, QStringLiteral("Item 2")}, {}, 2},
        {"CODIGO;DESCRICAO", QVariantList{2, QStringLiteral("Item 3")}, {}, 0},
        {"CODIGO", QStringLiteral("5"), {}, 5},
        {"CODIGO", QStringLiteral("abc"), {}, 0},
        {"PRECO", 4.5, {}, 3},
        {"DATA", QStringLiteral("02/01/2024"), {}, 2},
    };
    // Every case starts on row 2: an exact text match is case sensitive, PartialKey matches a
    // prefix, several fields take a QVariantList in the same order, and text is converted to the
    // field's kind, so 5 finds code 5, abc finds nothing without an error, 4.5 finds row 3 (3 ×
    // 1.5) and 02/01/2024 finds row 2.
    for (const auto& c : cases) {
        q.SetRecNo(2);
        const bool found = q.Locate(QString::fromLatin1(c.fields), c.values, c.options);
        EXPECT_EQ(found, c.recNo != 0) << c.fields << " " << c.values.toString().toStdString();
        EXPECT_EQ(q.RecNo(), found ? c.recNo : 2) << "a failed search does not move";
    }
    // Lookup returns the DESCRICAO of code 4 and leaves the position on row 2.
    EXPECT_EQ(q.Lookup(QStringLiteral("CODIGO"), 4, QStringLiteral("DESCRICAO")),
              QVariant(QStringLiteral("Item 4")));
    EXPECT_EQ(q.RecNo(), 2);
}

// --- fields -------------------------------------------------------------------------------

class FieldKindsTest : public QueryTest {
protected:
    // One row with a column of each kind, the second T holding NULL; the query is opened in browse
    // state for every test.
    void SetUp() override {
        QueryTest::SetUp();
        conn.select = [](const QString&, const db::BindList&) {
            return fake::table(
                {fake::col("T", FieldKind::Text, 10), fake::col("I", FieldKind::Integer),
                 fake::col("F", FieldKind::Float), fake::col("N", FieldKind::BCD),
                 fake::col("D", FieldKind::Date), fake::col("DT", FieldKind::DateTime),
                 fake::col("M", FieldKind::Memo), fake::col("B", FieldKind::Blob),
                 fake::col("L", FieldKind::Boolean), fake::col("T", FieldKind::Text)},
                {{QStringLiteral("abc"), qint64(42), 0.1, 1234.5,
                  QDateTime(QDate(2024, 3, 5), QTime(0, 0)),
                  QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0)), QStringLiteral("long text"),
                  QByteArray("\x01\x02", 2), true, QVariant()}});
        };
        q.Open();
    }
};

TEST_F(FieldKindsTest, FieldsTakeKindAndSizeFromTheCursor) {
    ASSERT_EQ(q.FieldCount(), 10);
    EXPECT_EQ(q.Fields()[9]->FieldName(), QStringLiteral("T_1")) << "repeated names get a suffix";
    const struct {
        const char* name;
        FieldKind kind;
        const char* text;
    } cases[] = {
        {"T", FieldKind::Text, "abc"},        {"I", FieldKind::Integer, "42"},
        {"F", FieldKind::Float, "0.1"},       {"N", FieldKind::BCD, "1234.5"},
        {"D", FieldKind::Date, "05/03/2024"}, {"DT", FieldKind::DateTime, "05/03/2024 14:30:00"},
        {"M", FieldKind::Memo, "long text"},  {"L", FieldKind::Boolean, "True"},
        {"T_1", FieldKind::Text, ""},
    };
    for (const auto& c : cases) {
        // Names are looked up in lower case to show that FieldByName ignores case.
        const db::Field* f = q.FieldByName(QString::fromLatin1(c.name).toLower());
        EXPECT_EQ(f->Kind(), c.kind) << c.name;
        EXPECT_EQ(f->AsString(), QString::fromUtf8(c.text)) << c.name;
    }
    EXPECT_EQ(q.FieldByName(QStringLiteral("T"))->Size(), 10);
    EXPECT_TRUE(q.FieldByName(QStringLiteral("T_1"))->IsNull());
    // An Integer field answers AsFloat too, and a BCD field is right aligned.
    EXPECT_EQ(q.FieldByName(QStringLiteral("I"))->AsFloat(), 42.0);
    EXPECT_EQ(q.FieldByName(QStringLiteral("B"))->AsBytes(), QByteArray("\x01\x02", 2));
    EXPECT_TRUE(q.FieldByName(QStringLiteral("L"))->AsBoolean());
    EXPECT_EQ(q.FieldByName(QStringLiteral("N"))->Alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(q.FindField(QStringLiteral("X")), nullptr);
    EXPECT_EQ(errorOf([&] { q.FieldByName(QStringLiteral("X")); }),
              QStringLiteral("Field 'X' not found"));
}

TEST_F(FieldKindsTest, WritingNeedsEditOrInsertState) {
    // Field writes are refused in browse state, and the value read stays as it was.
    EXPECT_EQ(
        errorOf([&] { q.FieldByName(QStringLiteral("T"))->SetAsString(QStringLiteral("x")); }),
        QStringLiteral("Dataset not in edit or insert mode"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("T"))->AsString(), QStringLiteral("abc"));
}

TEST_F(FieldKindsTest, TextIsConvertedToTheFieldsKind) {
    // Empty text becomes NULL for every kind, integers are trimmed, BCD takes either the comma or
    // the dot as decimal mark with the other as thousands, dates accept days and months without
    // leading zeros and refuse 31/02, and a date-time text may stop at minutes.
    const struct {
        const char* field;
        const char* text;
        QVariant expected;  // invalid: NULL
        const char* error;  // empty when accepted
    } cases[] = {
        {"T", "", QVariant(), ""},
        {"T", "xyz", QStringLiteral("xyz"), ""},
        {"I", "12", qint64(12), ""},
        {"I", " -7 ", qint64(-7), ""},
        {"I", "", QVariant(), ""},
        {"I", "12,5", QVariant(), "'12,5' is not a valid integer value"},
        {"N", "12,5", 12.5, ""},
        {"N", "12.5", 12.5, ""},
        {"N", "1.234,56", 1234.56, ""},
        {"N", "1,234.56", 1234.56, ""},
        {"F", "abc", QVariant(), "'abc' is not a valid floating point value"},
        {"D", "05/03/2024", db::makeDateTime(QDate(2024, 3, 5)), ""},
        {"D", "5/3/2024", db::makeDateTime(QDate(2024, 3, 5)), ""},
        {"D", "31/02/2024", QVariant(), "'31/02/2024' is not a valid date"},
        {"DT", "05/03/2024 08:15", db::makeDateTime(QDate(2024, 3, 5), QTime(8, 15)), ""},
        {"L", "False", false, ""},
        {"M", "", QVariant(), ""},
    };
    // Each case clears the field first, so a refused text is shown to leave NULL rather than a
    // previous case's value.
    q.Edit();
    for (const auto& c : cases) {
        db::Field* f = q.FieldByName(QString::fromLatin1(c.field));
        f->Clear();
        const QString error = errorOf([&] { f->SetAsString(QString::fromUtf8(c.text)); });
        if (*c.error) {
            EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.field << " " << c.text;
            EXPECT_TRUE(f->IsNull()) << "a refused text leaves the value alone";
        } else {
            EXPECT_EQ(error, QStringLiteral("<no error>")) << c.field << " " << c.text;
            EXPECT_EQ(f->Value(), c.expected) << c.field << " " << c.text;
        }
    }
}

// Summer time in Brazil used to start at midnight: 4 Nov 2018 00:00 never happened on the
// local clock there. The date is a date all the same.
TEST_F(FieldKindsTest, ADateWhereTheLocalClockJumpedIsStillThatDate) {
    const QByteArray saved = qgetenv("TZ");
    // TZ is switched for the whole process and tzset makes the C library read it again; the guard
    // restores the saved value, or unsets TZ when it had none, when the test ends.
    qputenv("TZ", "America/Sao_Paulo");
    tzset();
    const auto restore = qScopeGuard([&] {
        saved.isNull() ? qunsetenv("TZ") : qputenv("TZ", saved);
        tzset();
    });
    q.Edit();
    db::Field* d = q.FieldByName(QStringLiteral("D"));
    // Set both as text and as a QDate, the field keeps 4 Nov 2018 as its date.
    d->SetAsString(QStringLiteral("04/11/2018"));
    EXPECT_EQ(d->AsString(), QStringLiteral("04/11/2018"));
    EXPECT_EQ(d->AsDateTime().date(), QDate(2018, 11, 4));
    d->SetValue(QDate(2018, 11, 4));
    EXPECT_EQ(d->AsString(), QStringLiteral("04/11/2018"));

    db::Param p(QStringLiteral("D"));
    p.SetAsDate(QDate(2018, 11, 4));
    // A Param set from a QDate gives the storage text of that day at 00:00:00.
    EXPECT_EQ(db::toStorageDate(p.AsDateTime()), QStringLiteral("2018-11-04 00:00:00"));
}

TEST_F(FieldKindsTest, ReadOnlyFieldsRefuseWrites) {
    db::Field* f = q.FieldByName(QStringLiteral("I"));
    // ReadOnly is checked on write even in edit state, with the field's name in the message.
    f->SetReadOnly(true);
    q.Edit();
    EXPECT_EQ(errorOf([&] { f->SetAsInteger(1); }), QStringLiteral("Field 'I' cannot be modified"));
}

// --- editing ------------------------------------------------------------------------------

TEST_F(QueryTest, EditKeepsOldValuesAndCancelRestoresThem) {
    // Cached, so Post only moves the change into the cache: OldValue stays the value read until it
    // is applied.
    q.SetCachedUpdates(true);
    q.Open();
    q.Next();
    db::Field* d = q.FieldByName(QStringLiteral("DESCRICAO"));
    q.Edit();
    d->SetAsString(QStringLiteral("Novo"));
    EXPECT_EQ(d->OldValue(), QVariant(QStringLiteral("Item 2")));
    EXPECT_EQ(d->Value(), QVariant(QStringLiteral("Novo")));
    EXPECT_TRUE(q.Modified());
    q.Cancel();
    EXPECT_EQ(q.State(), DataSetState::Browse);
    EXPECT_EQ(d->AsString(), QStringLiteral("Item 2"));
    EXPECT_FALSE(q.UpdatesPending());

    q.Edit();
    d->SetAsString(QStringLiteral("Novo"));
    q.Post();
    EXPECT_EQ(d->AsString(), QStringLiteral("Novo"));
    EXPECT_EQ(d->OldValue(), QVariant(QStringLiteral("Item 2")));
    EXPECT_EQ(q.UpdateStatus(), UpdateStatus::Modified);
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_TRUE(conn.dml.empty()) << "cached: nothing written before ApplyUpdates";
}

TEST_F(QueryTest, ValidateHandlerMayRefuseAValue) {
    q.Open();
    db::Field* d = q.FieldByName(QStringLiteral("DESCRICAO"));
    QStringList seen;
    // The handler runs on the new value before it is kept; throwing leaves the previous value and
    // skips OnChange, so only the accepted Bom counts as a change.
    d->OnValidate = [&](db::Field& f) {
        seen << f.AsString();
        if (f.AsString() == QLatin1String("X")) throw db::DatabaseError(QStringLiteral("Inválido"));
    };
    int changes = 0;
    d->OnChange = [&](db::Field&) { ++changes; };
    q.Edit();
    d->SetAsString(QStringLiteral("Bom"));
    EXPECT_EQ(errorOf([&] { d->SetAsString(QStringLiteral("X")); }), QStringLiteral("Inválido"));
    EXPECT_EQ(seen, QStringList({"Bom", "X"})) << "the handler sees the new value";
    EXPECT_EQ(d->AsString(), QStringLiteral("Bom"));
    EXPECT_EQ(changes, 1);
}

TEST_F(QueryTest, RequiredFieldsMustHaveAValue) {
    q.SetCachedUpdates(true);
    q.Open();
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetRequired(true);
    q.Insert();
    q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(9);
    // Required is checked at Post, and a refused Post leaves the row in insert state for the user
    // to fill.
    EXPECT_EQ(errorOf([&] { q.Post(); }), QStringLiteral("Field 'DESCRICAO' must have a value"));
    EXPECT_EQ(q.State(), DataSetState::Insert);
}

TEST_F(QueryTest, InsertGoesBeforeTheCurrentRowAndAppendAfterTheLast) {
    rows = 300;
    q.SetCachedUpdates(true);
    q.Open();
    // Open reads row 1 and FetchMore(2) two more, so three rows are in the buffer.
    q.FetchMore(2);
    q.SetRecNo(2);
    // Insert opens a row before the current one: it becomes RecNo 2 and Item 2 moves to buffer
    // index 2.
    q.Insert();
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(q.BufferValue(2, 1), QVariant(QStringLiteral("Item 2")));
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Inserido"));
    q.Post();
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(q.UpdateStatus(), UpdateStatus::Inserted);
    EXPECT_EQ(conn.reads, 3) << "insert reads nothing more";

    // Append first reads the remaining rows, then adds a 302nd after the 300 read and the one
    // inserted; Cancel drops it and leaves the last row, 301, current.
    q.Append();
    EXPECT_EQ(conn.reads, 300) << "append goes after the last row";
    EXPECT_EQ(q.RecNo(), 302);
    q.Cancel();
    EXPECT_EQ(q.RecNo(), 301);
    EXPECT_EQ(q.BufferCount(), 301);

    // Cancelling an insert returns to the row that was current.
    q.SetRecNo(10);
    // With Inserido at row 2, row 10 holds Item 9; cancelling the insert made there returns to it.
    q.Insert();
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("x"));
    q.Cancel();
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Item 9"));
    EXPECT_EQ(q.RecordCount(), 301);
}

TEST_F(QueryTest, DefaultsOfANewRecordDoNotCountAsChanges) {
    q.Open();
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetRequired(false);
    // Values set by OnNewRecord are the new row's defaults and do not mark it modified; the PRECO
    // written afterwards does.
    q.OnNewRecord = [](db::Query& ds) {
        ds.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Padrão"));
        ds.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(99);
    };
    q.Insert();
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Padrão"));
    EXPECT_FALSE(q.Modified());
    EXPECT_FALSE(q.RecordModified());
    q.FieldByName(QStringLiteral("PRECO"))->SetAsString(QStringLiteral("1,5"));
    EXPECT_TRUE(q.RecordModified());
    q.Cancel();

    // In edit state a change is a value that differs from the stored one, as text.
    q.Edit();
    EXPECT_FALSE(q.RecordModified());
    // 1.50 reads as the stored 1.5, so typing it makes no change; the new description does.
    q.FieldByName(QStringLiteral("PRECO"))->SetAsString(QStringLiteral("1.50"));
    EXPECT_FALSE(q.RecordModified()) << "same value typed again";
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Outro"));
    EXPECT_TRUE(q.RecordModified());
    q.Cancel();
    EXPECT_FALSE(q.RecordModified());
}

TEST_F(QueryTest, LargeObjectsCarryAModifiedFlag) {
    conn.select = [](const QString&, const db::BindList&) {
        return fake::table({fake::col("ID", FieldKind::Integer), fake::col("OBS", FieldKind::Memo)},
                           {{qint64(1), QStringLiteral("texto")}});
    };
    q.Open();
    db::Field* obs = q.FieldByName(QStringLiteral("OBS"));
    q.Edit();
    EXPECT_FALSE(obs->Modified());
    // Unlike PRECO above, writing the same text again still marks OBS and the record changed;
    // Cancel clears the flag.
    obs->SetAsString(QStringLiteral("texto"));
    EXPECT_TRUE(obs->Modified()) << "a large object counts as changed once written";
    EXPECT_TRUE(q.RecordModified());
    q.Cancel();
    EXPECT_FALSE(obs->Modified());
}

// --- events -------------------------------------------------------------------------------

TEST_F(QueryTest, EventsRunInTheOriginalOrder) {
    useUpdateObject();
    QStringList log;
    // rec builds a handler that logs its name; name points at a string literal, which outlives the
    // handlers.
    auto rec = [&log](const char* name) { return [&log, name](db::Query&) { log << name; }; };
    q.BeforeOpen = rec("BeforeOpen");
    q.AfterOpen = rec("AfterOpen");
    q.BeforeClose = rec("BeforeClose");
    q.AfterClose = rec("AfterClose");
    q.BeforeInsert = rec("BeforeInsert");
    q.OnNewRecord = rec("OnNewRecord");
    q.AfterInsert = rec("AfterInsert");
    q.BeforeEdit = rec("BeforeEdit");
    q.AfterEdit = rec("AfterEdit");
    q.BeforePost = rec("BeforePost");
    q.AfterPost = rec("AfterPost");
    q.BeforeCancel = rec("BeforeCancel");
    q.AfterCancel = rec("AfterCancel");
    q.BeforeDelete = rec("BeforeDelete");
    q.AfterDelete = rec("AfterDelete");
    q.BeforeScroll = rec("BeforeScroll");
    q.AfterScroll = rec("AfterScroll");

    // Open ends with AfterScroll; Insert scrolls between BeforeInsert and OnNewRecord; Post, Edit
    // and Cancel stay on the row and fire no scroll; Delete scrolls between BeforeDelete and
    // AfterDelete. Without cached updates, Post and Delete write through upd.
    q.Open();
    q.Next();
    q.Insert();
    q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(50);
    q.Post();
    q.Edit();
    q.Cancel();
    q.Delete();
    q.Close();
    EXPECT_EQ(log, QStringList({"BeforeOpen",   "AfterOpen",    "AfterScroll",  "BeforeScroll",
                                "AfterScroll",  "BeforeInsert", "BeforeScroll", "OnNewRecord",
                                "AfterInsert",  "AfterScroll",  "BeforePost",   "AfterPost",
                                "BeforeEdit",   "AfterEdit",    "BeforeCancel", "AfterCancel",
                                "BeforeDelete", "BeforeScroll", "AfterDelete",  "AfterScroll",
                                "BeforeClose",  "AfterClose"}));
}

TEST_F(QueryTest, AnExceptionInABeforeHandlerAbortsTheOperation) {
    useUpdateObject();
    const auto abort = [](db::Query&) { throw db::DatabaseError(QStringLiteral("Abortado")); };
    struct Case {
        const char* name;
        // A pointer to the Event member lets one table set, and later clear, each handler on the
        // same query.
        db::Query::Event db::Query::*event;
        std::function<void(db::Query&)> prepare;
        std::function<void(db::Query&)> operation;
        DataSetState state;
        int rows;
    };
    const Case cases[] = {
        {"BeforeOpen", &db::Query::BeforeOpen, [](db::Query& q) { q.Close(); },
         [](db::Query& q) { q.Open(); }, DataSetState::Inactive, 0},
        {"BeforeEdit", &db::Query::BeforeEdit, nullptr, [](db::Query& q) { q.Edit(); },
         DataSetState::Browse, 1},
        {"BeforeInsert", &db::Query::BeforeInsert, nullptr, [](db::Query& q) { q.Insert(); },
         DataSetState::Browse, 1},
        {"OnNewRecord", &db::Query::OnNewRecord, nullptr, [](db::Query& q) { q.Append(); },
         DataSetState::Browse, 1},
        {"BeforePost", &db::Query::BeforePost, [](db::Query& q) { q.Edit(); },
         [](db::Query& q) { q.Post(); }, DataSetState::Edit, 1},
        {"BeforeCancel", &db::Query::BeforeCancel, [](db::Query& q) { q.Edit(); },
         [](db::Query& q) { q.Cancel(); }, DataSetState::Edit, 1},
        {"BeforeDelete", &db::Query::BeforeDelete, nullptr, [](db::Query& q) { q.Delete(); },
         DataSetState::Browse, 1},
        {"BeforeScroll", &db::Query::BeforeScroll, nullptr, [](db::Query& q) { q.Next(); },
         DataSetState::Browse, 1},
    };
    // One row: a blocked Insert or Append must leave exactly that row, and a blocked Open none.
    rows = 1;
    for (const Case& c : cases) {
        q.Close();
        q.Open();
        if (c.prepare) c.prepare(q);
        // The handler is set only after prepare, so the Close and Edit of prepare run unblocked.
        q.*(c.event) = abort;
        EXPECT_EQ(errorOf([&] { c.operation(q); }), QStringLiteral("Abortado")) << c.name;
        EXPECT_EQ(q.State(), c.state) << c.name;
        EXPECT_EQ(q.BufferCount(), c.rows) << c.name;
        // The handler is removed before Cancel, so leaving edit state is not blocked in the
        // BeforeCancel case.
        q.*(c.event) = nullptr;
        q.Cancel();
    }
    // Neither the blocked Post nor the blocked Delete got as far as a write.
    EXPECT_TRUE(conn.dml.empty());
}

// --- writing rows -------------------------------------------------------------------------

TEST_F(QueryTest, WithoutCachedUpdatesPostWritesAtOnceAndKeepsTheEditOnFailure) {
    useUpdateObject();
    q.Open();
    q.Edit();
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Novo"));
    // With cached updates off, Post writes at once; a failed UPDATE leaves the row in edit state
    // with the typed value, ready for the retry below.
    conn.failWhen = [](const QString& sql) { return sql.startsWith(QLatin1String("UPDATE")); };
    EXPECT_EQ(errorOf([&] { q.Post(); }), QStringLiteral("ORA-00001: unique constraint violated"));
    EXPECT_EQ(q.State(), DataSetState::Edit);
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Novo"));

    conn.failWhen = nullptr;
    // The retry writes once, binding the new DESCRICAO and the row's stored key 1 as OLD_CODIGO,
    // and the written value becomes the old one.
    q.Post();
    ASSERT_EQ(conn.dml.size(), 1u);
    EXPECT_EQ(conn.dml[0].bind(QStringLiteral("DESCRICAO")), QVariant(QStringLiteral("Novo")));
    EXPECT_EQ(conn.dml[0].bind(QStringLiteral("OLD_CODIGO")), QVariant(qint64(1)));
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->OldValue(),
              QVariant(QStringLiteral("Novo")));
    EXPECT_FALSE(q.UpdatesPending());

    // Delete writes at once as well and drops row 1 from the buffer, so index 0 holds Item 2.
    q.Delete();
    EXPECT_EQ(conn.dml.back().sql,
              QStringLiteral("DELETE KORVA_MAT.MATERIAL WHERE CODIGO = :codigo"));
    EXPECT_EQ(q.BufferValue(0, 1), QVariant(QStringLiteral("Item 2")));
}

TEST_F(QueryTest, ApplyUpdatesWritesPendingRowsInOrderWithNewAndOldValues) {
    useUpdateObject();
    q.SetCachedUpdates(true);
    q.Open();
    q.Edit();
    q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(10);
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Dez"));
    // Next posts the edit before moving; the Delete then removes row 2, and Append adds code 6
    // after the last row.
    q.Next();  // posts
    q.Delete();
    q.Append();
    q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(6);
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Seis"));
    q.Post();
    ASSERT_TRUE(q.UpdatesPending());
    EXPECT_TRUE(conn.dml.empty());

    q.ApplyUpdates();
    // Writes follow the buffer order: the UPDATE of row 1 with old key 1 and new key 10, the
    // DELETE of row 2 bound by its stored code 2, then the INSERT of 6.
    ASSERT_EQ(conn.dml.size(), 3u);
    EXPECT_TRUE(conn.dml[0].sql.startsWith(QLatin1String("UPDATE")));
    EXPECT_EQ(conn.dml[0].bind(QStringLiteral("CODIGO")), QVariant(qint64(10)));
    EXPECT_EQ(conn.dml[0].bind(QStringLiteral("OLD_CODIGO")), QVariant(qint64(1)));
    EXPECT_EQ(conn.dml[0].bind(QStringLiteral("descricao")), QVariant(QStringLiteral("Dez")));
    EXPECT_TRUE(conn.dml[1].sql.startsWith(QLatin1String("DELETE")));
    EXPECT_EQ(conn.dml[1].bind(QStringLiteral("codigo")), QVariant(qint64(2)));
    EXPECT_TRUE(conn.dml[2].sql.startsWith(QLatin1String("INSERT")));
    EXPECT_EQ(conn.dml[2].bind(QStringLiteral("Descricao")), QVariant(QStringLiteral("Seis")));
    EXPECT_EQ(conn.starts, 1) << "without a transaction of the caller it uses its own";
    EXPECT_EQ(conn.commits, 1);

    EXPECT_FALSE(q.UpdatesPending()) << "confirmed when its transaction committed";
    q.First();
    // After the commit the written values are the old ones: code 10 is now OldValue, and the
    // deleted Item 2 is gone from the buffer.
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO"))->OldValue(), QVariant(qint64(10)));
    EXPECT_EQ(descriptions(), QStringList({"Dez", "Item 3", "Item 4", "Item 5", "Seis"}));
}

TEST_F(QueryTest, AFailedApplyLeavesEveryRowPendingWithTheUsersValues) {
    useUpdateObject();
    q.SetCachedUpdates(true);
    q.Open();
    // Row 1 is modified and row 6 appended; the UPDATE is written first, then the INSERT fails.
    alterFirstAndAppendSix();
    conn.failWhen = [](const QString& sql) { return sql.startsWith(QLatin1String("INSERT")); };

    // The caller's transaction, as the record form opens it.
    database.StartTransaction();
    EXPECT_EQ(errorOf([&] { q.ApplyUpdates(); }),
              QStringLiteral("ORA-00001: unique constraint violated"));
    EXPECT_TRUE(conn.inTx) << "the caller's transaction is the caller's to end";
    // The test ends its own transaction, which takes the written UPDATE back, so both rows must
    // stay pending.
    database.Rollback();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(q.UpdateStatus(), UpdateStatus::Inserted);
    // The refused insert is the current row, so Edit shows the user's code 6 again; Cancel keeps
    // the posted values.
    q.Edit();  // the record form puts the row back into edit state
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO"))->AsInteger(), 6);
    q.Cancel();
    EXPECT_EQ(q.BufferValue(0, 1), QVariant(QStringLiteral("Alterado")));

    // Fixed, applied again: both rows are written once each.
    conn.failWhen = nullptr;
    conn.dml.clear();
    // No transaction is open now, so the query uses one of its own; the only rollback counted is
    // the test's, none from the earlier failed apply inside the caller's transaction.
    q.ApplyUpdates();
    EXPECT_EQ(conn.dml.size(), 2u);
    EXPECT_EQ(conn.rollbacks, 1);
}

TEST_F(QueryTest, ApplyRollsBackItsOwnTransactionOnFailure) {
    useUpdateObject();
    q.SetCachedUpdates(true);
    q.Open();
    q.Delete();
    q.Delete();
    // failWhen is asked before a write is logged, so it fires on the second DELETE, when one is
    // already in dml.
    conn.failWhen = [&](const QString&) { return conn.dml.size() == 1; };
    // The query began this transaction itself, so it rolls it back before rethrowing and keeps
    // both deletes pending.
    EXPECT_THROW(q.ApplyUpdates(), db::DatabaseError);
    EXPECT_EQ(conn.rollbacks, 1) << "the first delete must not stay written";
    EXPECT_FALSE(conn.inTx);
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(QueryTest, AnApplyInsideAnOuterTransactionIsConfirmedOnlyByItsCommit) {
    useUpdateObject();
    q.SetCachedUpdates(true);
    // Each case runs the apply either on the query or through Database::ApplyUpdates, inside a
    // transaction the test opens, and then commits or rolls that transaction back.
    const struct {
        const char* name;
        bool throughDatabase;
        bool commit;
    } cases[] = {
        {"query, commit", false, true},
        {"query, rollback", false, false},
        {"database, commit", true, true},
        {"database, rollback", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        q.Close();
        q.Open();
        alterFirstAndAppendSix();
        const auto apply = [&] {
            if (c.throughDatabase)
                database.ApplyUpdates({&q});
            else
                q.ApplyUpdates();
        };
        conn.dml.clear();
        database.StartTransaction();
        // Inside the outer transaction the rows written are no longer pending, but their old
        // values stay as read until the commit.
        apply();
        EXPECT_EQ(conn.dml.size(), 2u);
        EXPECT_TRUE(conn.inTx) << "the outer transaction is its owner's to end";
        EXPECT_FALSE(q.UpdatesPending()) << "written: nothing left to save";
        // A second apply finds nothing to write for the rows the transaction already holds.
        apply();
        EXPECT_EQ(conn.dml.size(), 2u) << "what the transaction holds is not written twice";

        if (c.commit) {
            // The commit confirms them: status Unmodified and OldValue Alterado, and a further
            // apply writes nothing.
            database.Commit();
            EXPECT_FALSE(q.UpdatesPending());
            q.First();
            EXPECT_EQ(q.UpdateStatus(), UpdateStatus::Unmodified);
            EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->OldValue(),
                      QVariant(QStringLiteral("Alterado")));
            apply();
            EXPECT_EQ(conn.dml.size(), 2u);
        } else {
            // The rollback drops what was written, so both rows are pending again with OldValue
            // Item 1, and the retry binds OLD_CODIGO 1 once more.
            database.Rollback();
            EXPECT_TRUE(q.UpdatesPending());
            q.First();
            EXPECT_EQ(q.UpdateStatus(), UpdateStatus::Modified);
            EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(),
                      QStringLiteral("Alterado"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->OldValue(),
                      QVariant(QStringLiteral("Item 1")));
            // The retry writes both again, in a transaction of its own, and confirms them.
            apply();
            ASSERT_EQ(conn.dml.size(), 4u);
            EXPECT_EQ(conn.dml[2].bind(QStringLiteral("OLD_CODIGO")), QVariant(qint64(1)));
            EXPECT_TRUE(conn.dml[3].sql.startsWith(QLatin1String("INSERT")));
            EXPECT_FALSE(q.UpdatesPending());
        }
    }
}

TEST_F(QueryTest, ARowChangedAfterItWasWrittenIsWrittenFromWhatTheTransactionHolds) {
    useUpdateObject();
    q.SetCachedUpdates(true);
    q.Open();
    q.Edit();
    // Code 1 becomes 10 and row 6 is appended; the UPDATE is written, the INSERT refused, and the
    // test's transaction stays open.
    q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(10);
    q.Post();
    q.Append();
    q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(6);
    q.Post();
    conn.failWhen = [](const QString& sql) { return sql.startsWith(QLatin1String("INSERT")); };
    database.StartTransaction();
    EXPECT_THROW(q.ApplyUpdates(), db::DatabaseError);
    ASSERT_EQ(conn.dml.size(), 1u);  // the update went through before the insert failed

    // The outer work goes on: the row written is not written again, the one refused is.
    conn.failWhen = nullptr;
    q.First();
    q.Edit();
    // The row now holds 10 in the transaction, so the change to 11 is written with OLD_CODIGO 10,
    // not the 1 first read; the refused INSERT follows.
    q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(11);
    q.Post();
    EXPECT_TRUE(q.UpdatesPending());
    q.ApplyUpdates();
    ASSERT_EQ(conn.dml.size(), 3u);
    EXPECT_EQ(conn.dml[1].bind(QStringLiteral("CODIGO")), QVariant(qint64(11)));
    EXPECT_EQ(conn.dml[1].bind(QStringLiteral("OLD_CODIGO")), QVariant(qint64(10)));
    EXPECT_TRUE(conn.dml[2].sql.startsWith(QLatin1String("INSERT")));

    // A new row the transaction holds, deleted again, is deleted there too.
    q.Last();
    // Row 6 was written inside the transaction, so deleting it issues a DELETE bound with its code
    // 6.
    q.Delete();
    q.ApplyUpdates();
    ASSERT_EQ(conn.dml.size(), 4u);
    EXPECT_TRUE(conn.dml[3].sql.startsWith(QLatin1String("DELETE")));
    EXPECT_EQ(conn.dml[3].bind(QStringLiteral("codigo")), QVariant(qint64(6)));

    // After the commit code 11 is row 1's old value, and CancelUpdates has nothing left to undo.
    database.Commit();
    EXPECT_FALSE(q.UpdatesPending());
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO"))->OldValue(), QVariant(qint64(11)));
    q.CancelUpdates();
    EXPECT_EQ(descriptions(), QStringList({"Item 1", "Item 2", "Item 3", "Item 4", "Item 5"}));
}

TEST_F(QueryTest, CancelUpdatesRestoresTheRowsAsRead) {
    useUpdateObject();
    q.SetCachedUpdates(true);
    q.Open();
    q.Edit();
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Alterado"));
    q.Post();
    q.SetRecNo(3);
    q.Delete();
    // After Item 3 is deleted Item 4 is current; deleting it leaves Item 5 current, and Insert
    // puts Novo before it.
    q.Delete();  // deletes Item 4
    q.Insert();
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Novo"));
    q.Post();
    q.First();
    // Outro goes before row 1, which holds Alterado.
    q.Insert();
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("Outro"));
    q.Post();
    EXPECT_EQ(descriptions(), QStringList({"Outro", "Alterado", "Item 2", "Novo", "Item 5"}));

    // CancelUpdates drops both inserts, restores both deleted rows where they were read and undoes
    // the edit, so ApplyUpdates then has no statement to write.
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(descriptions(), QStringList({"Item 1", "Item 2", "Item 3", "Item 4", "Item 5"}));
    q.ApplyUpdates();
    EXPECT_TRUE(conn.dml.empty());
}

TEST_F(QueryTest, ADeletedRowIsFoundByTheValuesTheDatabaseHolds) {
    // A row changed and then deleted: the delete statement must name the stored row even
    // where it uses :FIELD rather than :OLD_FIELD.
    useUpdateObject();
    q.SetCachedUpdates(true);
    q.Open();
    q.Edit();
    // Code 1 is changed to 77 and the row deleted: the delete binds :codigo yet receives 1, the
    // stored value, and the modify is dropped.
    q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(77);
    q.Post();
    q.Delete();
    q.ApplyUpdates();
    ASSERT_EQ(conn.dml.size(), 1u) << "only the delete: the change never needs writing";
    EXPECT_EQ(conn.dml[0].bind(QStringLiteral("CODIGO")), QVariant(qint64(1)));

    // An inserted row that is deleted again never reaches the database.
    conn.dml.clear();
    // CommitUpdates clears the cache before the next case.
    q.CommitUpdates();
    q.Append();
    q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(8);
    q.Post();
    q.Delete();
    EXPECT_FALSE(q.UpdatesPending());
}

TEST_F(QueryTest, RevertRecordUndoesOneRow) {
    useUpdateObject();
    q.SetCachedUpdates(true);
    q.Open();
    q.Edit();
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("A"));
    // Next posts A on row 1; B is posted on row 2 and RevertRecord restores only that row, so the
    // apply writes one UPDATE with A.
    q.Next();
    q.Edit();
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("B"));
    q.Post();
    q.RevertRecord();
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Item 2"));
    q.ApplyUpdates();
    ASSERT_EQ(conn.dml.size(), 1u);
    EXPECT_EQ(conn.dml[0].bind(QStringLiteral("DESCRICAO")), QVariant(QStringLiteral("A")));
}

TEST_F(QueryTest, RefreshReadsAgainAndKeepsThePosition) {
    q.Open();
    q.SetRecNo(4);
    rows = 3;
    // Refresh executes the select again; with only three rows row 4 is gone, so the query stops on
    // row 3, the nearest.
    q.Refresh();
    EXPECT_EQ(q.RecNo(), 3) << "the row is gone: as near as possible";
    EXPECT_EQ(conn.calls.size(), 2u);

    q.SetCachedUpdates(true);
    q.Edit();
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("x"));
    q.Post();
    // With a change in the cache Refresh is refused and the change stays.
    EXPECT_EQ(errorOf([&] { q.Refresh(); }),
              QStringLiteral("Cannot refresh a dataset with pending updates"));
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(QueryTest, FieldsKeepTheirSettingsAcrossReopening) {
    // A field added before Open is matched to the column of the same name in any case and takes
    // its kind from the cursor; its label and OnChange survive the close and a new statement.
    db::Field* declared = q.AddField(QStringLiteral("descricao"));
    declared->SetDisplayLabel(QStringLiteral("Descrição"));
    int changes = 0;
    declared->OnChange = [&](db::Field&) { ++changes; };
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO")), declared);
    EXPECT_EQ(declared->Kind(), FieldKind::Text);
    q.Close();
    q.SetSQL({QStringLiteral("SELECT * FROM KORVA_MAT.MATERIAL ORDER BY 2")});
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO")), declared);
    EXPECT_EQ(declared->DisplayLabel(), QStringLiteral("Descrição"));
    q.Edit();
    declared->SetAsString(QStringLiteral("x"));
    EXPECT_EQ(changes, 1);
}

TEST_F(QueryTest, ExecSqlReportsRowsAffected) {
    q.SetSQL({QStringLiteral("UPDATE KORVA_MAT.MATERIAL SET ATIVO = 1 WHERE CODIGO = :C")});
    q.ParamByName(QStringLiteral("c")).SetAsInteger(3);
    // The UPDATE is not a SELECT, so the fake logs it in dml and reports one affected row; ExecSQL
    // leaves the query inactive.
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1);
    EXPECT_FALSE(q.Active());
    ASSERT_EQ(conn.dml.size(), 1u);
    EXPECT_EQ(conn.dml[0].bind(QStringLiteral("C")), QVariant(qint64(3)));
}

// --- data sources -------------------------------------------------------------------------

TEST_F(QueryTest, DataSourcesHearWhatHappens) {
    q.SetCachedUpdates(true);
    db::DataSource ds;
    ds.SetDataSet(&q);
    QStringList heard;
    QObject::connect(&ds, &db::DataSource::stateChanged, [&] { heard << "state"; });
    QObject::connect(&ds, &db::DataSource::recordChanged, [&] { heard << "record"; });
    QObject::connect(&ds, &db::DataSource::dataChanged,
                     [&](db::Field* f) { heard << (f ? f->FieldName() : QStringLiteral("all")); });
    QObject::connect(&ds, &db::DataSource::datasetOpened, [&] { heard << "opened"; });
    QObject::connect(&ds, &db::DataSource::updateRecordRequested, [&] { heard << "update"; });

    q.Open();
    // Open is heard as opened, a state change, a record change and a change of all fields.
    EXPECT_EQ(heard, QStringList({"opened", "state", "record", "all"}));
    heard.clear();
    q.Edit();
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("x"));
    q.Post();
    // Edit changes state, the write names DESCRICAO, and Post first asks the controls for the
    // record's values (update) and then changes state back.
    EXPECT_EQ(heard, QStringList({"state", "DESCRICAO", "update", "state"}));

    heard.clear();
    // While controls are disabled two Next calls are heard by no one; EnableControls sends one
    // record, all and state in their place.
    q.DisableControls();
    q.Next();
    q.Next();
    EXPECT_TRUE(heard.isEmpty());
    q.EnableControls();
    EXPECT_EQ(heard, QStringList({"record", "all", "state"}));

    heard.clear();
    // Disabling the source may itself be heard, so heard is cleared after it; a disabled source
    // reports Inactive.
    ds.SetEnabled(false);
    heard.clear();
    q.Next();
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(ds.State(), DataSetState::Inactive);
}

// Run again with a new parameter: the events of a close and an open, an edit dropped as a
// close drops it, and listeners told only of the new result; one that fails ends closed.
TEST_F(QueryTest, ReopenIsHeardAsTheNewResultOnly) {
    q.SetSQL({QStringLiteral("SELECT CODIGO, DESCRICAO, PRECO, DATA"),
              QStringLiteral("FROM KORVA_MAT.MATERIAL WHERE CODIGO > :C")});
    q.ParamByName(QStringLiteral("C")).SetAsInteger(0);
    QStringList events;
    q.BeforeClose = [&](db::Query&) { events << "BeforeClose"; };
    q.AfterClose = [&](db::Query&) { events << "AfterClose"; };
    q.BeforeOpen = [&](db::Query&) { events << "BeforeOpen"; };
    q.AfterOpen = [&](db::Query&) { events << "AfterOpen"; };
    // A closed query opens with only the open events.
    q.Reopen();  // a closed query opens
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(events, QStringList({"BeforeOpen", "AfterOpen"}));

    db::DataSource ds;
    ds.SetDataSet(&q);
    QStringList heard;
    QObject::connect(&ds, &db::DataSource::reset, [&] { heard << "reset"; });
    QObject::connect(&ds, &db::DataSource::datasetClosed, [&] { heard << "closed"; });
    QObject::connect(&ds, &db::DataSource::datasetOpened, [&] { heard << "opened"; });
    QObject::connect(&ds, &db::DataSource::stateChanged, [&] { heard << "state"; });
    q.Edit();
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("x"));
    events.clear();
    heard.clear();
    q.ParamByName(QStringLiteral("C")).SetAsInteger(5);
    // Reopen drops the edit as Close would and runs the close and open events, but the data source
    // hears a reset with opened and state, never closed; the new bind C is 5.
    q.Reopen();
    EXPECT_EQ(events, QStringList({"BeforeClose", "AfterClose", "BeforeOpen", "AfterOpen"}));
    EXPECT_EQ(heard, QStringList({"reset", "opened", "state"}));
    EXPECT_EQ(conn.calls.back().bind(QStringLiteral("C")), QVariant(qint64(5)));
    EXPECT_EQ(q.State(), DataSetState::Browse);
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("Item 1"));

    heard.clear();
    conn.failWhen = [](const QString&) { return true; };
    // When the new execute fails the query stays closed, and the data source then does hear
    // closed.
    EXPECT_THROW(q.Reopen(), db::DatabaseError);
    EXPECT_FALSE(q.Active());
    EXPECT_TRUE(heard.contains(QStringLiteral("closed")));
    EXPECT_EQ(ds.State(), DataSetState::Inactive);
}

// Forward only: each row read as Next comes to it, the rows behind let go; going back is
// refused until the query is opened again.
TEST_F(QueryTest, UniDirectionalKeepsOnlyTheRowsAhead) {
    rows = 300;
    q.SetUniDirectional(true);
    q.Open();
    int lidas = 0;
    // Forward only, at most two rows are buffered while the loop reads all 300 in order.
    for (q.First(); !q.Eof(); q.Next()) {
        ++lidas;
        ASSERT_EQ(q.FieldByName(QStringLiteral("CODIGO"))->AsInteger(), lidas);
        ASSERT_EQ(q.RecNo(), lidas);
        ASSERT_LE(q.BufferCount(), 2);
    }
    EXPECT_EQ(lidas, 300);
    EXPECT_EQ(q.RecordCount(), 300);
    EXPECT_EQ(errorOf([&] { q.First(); }),
              QStringLiteral("Operation not allowed on a unidirectional dataset"));
    EXPECT_EQ(errorOf([&] { q.Prior(); }),
              QStringLiteral("Operation not allowed on a unidirectional dataset"));
    EXPECT_EQ(errorOf([&] { q.Locate(QStringLiteral("CODIGO"), 1); }),
              QStringLiteral("Operation not allowed on a unidirectional dataset"));
    // Reopen starts a new read from row 1, allowed though First is not.
    q.Reopen();
    EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO"))->AsInteger(), 1);
    EXPECT_EQ(q.RecNo(), 1);

    // A row with a change still to be written stays.
    q.Close();
    q.SetCachedUpdates(true);
    q.Open();
    // With cached updates row 1 carries a change, so it stays buffered; at row 3 three rows are
    // held, and First reaches row 1 again and shows x.
    q.Edit();
    q.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("x"));
    q.Next();
    q.Next();
    EXPECT_EQ(q.BufferCount(), 3);
    EXPECT_EQ(q.RecNo(), 3);
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("x"));
}

// A child follows its master's key, and is read anew when the master is run again with the
// same key (a master never closed in between).
TEST_F(QueryTest, ChildIsReadAgainWhenItsMasterRunsAgain) {
    q.Open();
    db::DataSource master;
    master.SetDataSet(&q);
    db::Query child;
    child.SetDatabase(&database);
    child.SetSQL({QStringLiteral("SELECT CODIGO, DESCRICAO, PRECO, DATA"),
                  QStringLiteral("FROM KORVA_MAT.ITEM WHERE CODIGO = :CODIGO")});
    // The child's :CODIGO takes the master's CODIGO field; since the master is open, the child
    // opens at once.
    db::SetMasterSource(child, &master, QStringLiteral("CODIGO"));
    // Counts the child's selects among every statement logged.
    const auto leituras = [this] {
        return std::count_if(conn.calls.begin(), conn.calls.end(), [](const auto& c) {
            return c.sql.contains(QLatin1String("KORVA_MAT.ITEM"));
        });
    };
    ASSERT_TRUE(child.Active());
    EXPECT_EQ(leituras(), 1);
    // Each move of the master reads the child again with the new key: Next binds 2, First 1 again.
    q.Next();
    EXPECT_EQ(leituras(), 2);
    EXPECT_EQ(conn.calls.back().bind(QStringLiteral("CODIGO")), QVariant(qint64(2)));
    q.First();
    EXPECT_EQ(leituras(), 3);
    // Reopen lands on the same first row and key 1, yet the child is read again.
    q.Reopen();  // the same first row
    EXPECT_EQ(leituras(), 4);
    EXPECT_EQ(conn.calls.back().bind(QStringLiteral("CODIGO")), QVariant(qint64(1)));
    // Closing the master closes the child, and opening it reads the child a fifth time.
    q.Close();
    EXPECT_FALSE(child.Active());
    q.Open();
    EXPECT_TRUE(child.Active());
    EXPECT_EQ(leituras(), 5);
}

}  // namespace
