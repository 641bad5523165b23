// The host contract's session API and the korva-db tool, driven as a host and a user do.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "EngineDatabase.h"
#include "db/Connection.h"
#include "TestDatabase.h"

namespace {

// Loads the library named by KORVA_MATERIAL_LIB when the struct is constructed and unloads it when
// the struct is destroyed, so each fixture instance holds its own reference to the library.
struct Library {
    // Stays null if the library cannot be loaded; SetUp reports this with dlerror() before any
    // symbol is used. RTLD_LOCAL keeps the library's symbols out of the global lookup, so the test
    // reaches them only through get.
    void* handle = dlopen(KORVA_MATERIAL_LIB, RTLD_NOW | RTLD_LOCAL);
    ~Library() {
        if (handle) dlclose(handle);
    }
    // Returns whatever dlsym finds, cast to the function type F; a missing export gives a null
    // pointer, which SetUp checks.
    template <typename F>
    F get(const char* name) const {
        return reinterpret_cast<F>(dlsym(handle, name));
    }
};

struct ToolRun {
    int status;
    QString out, err;
};

// Runs the tool with args and writes input to its standard input. Closing the write channel gives
// the tool end-of-file, so it stops reading statements. The call waits up to 60 seconds. The
// status is -1 when the process did not exit normally, for example after a crash, so a crash never
// passes as exit code 0.
ToolRun korvaDb(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral(KORVA_DB_TOOL), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

using Open = void* (*)(const char*, const char*, char*, int);
using Close = void (*)(void*);

// The library's session API, as a host finds it.
class SessionApi : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(lib.handle, nullptr) << dlerror();
        ASSERT_TRUE(open && close);
    }
    Library lib;
    // Default member initializers run in declaration order, so lib has already called dlopen when
    // these lookups run.
    Open open = lib.get<Open>("korva_db_open");
    Close close = lib.get<Close>("korva_db_close");
};

}  // namespace

// A session opens as the user on either engine, a file by its path or a server database by
// its address, and the host closes it.
class SessionApiOnEngines : public SessionApi, public ::testing::WithParamInterface<korva::test::Engine> {};

TEST_P(SessionApiOnEngines, OpensAsTheUserAndCloses) {
    // The expected count of 3 rows in KORVA_FIS.EMPRESA below depends on the data this database is
    // created with.
    const korva::test::EngineDatabase database(GetParam(), true);
    // The buffer starts as "x" so the later EXPECT_STREQ shows that a successful open writes an
    // empty message rather than leaving the buffer untouched.
    char error[256] = "x";
    void* session = open(database.name().toUtf8().constData(), "demo", error, sizeof error);
    ASSERT_NE(session, nullptr) << error;
    EXPECT_STREQ(error, "");
    {
        // The session handle is a db::Connection. The braces end the cursor's lifetime before
        // close(session) releases the connection the cursor was made on.
        auto cur = static_cast<db::Connection*>(session)->execute(
            QStringLiteral("SELECT USER U, COUNT(*) N FROM KORVA_FIS.EMPRESA"));
        QVector<QVariant> row;
        EXPECT_TRUE(cur->next(row));
        // The session was opened as "demo", and USER reports the name upper-cased.
        EXPECT_EQ(row.value(0).toString(), "DEMO");
        EXPECT_EQ(row.value(1).toInt(), 3);
    }
    close(session);
}

KORVA_ON_BOTH_ENGINES(SessionApiOnEngines);

// What cannot be opened gives no session and the engine's message: an unknown user of a file,
// an address libpq cannot read, a server that is not there.
TEST_F(SessionApi, ReportsWhyItCannotOpen) {
    korva::test::TempDatabase t(true);
    struct Case {
        QByteArray database;
        const char* user;
        const char* message;
    };
    // Each case pairs an input with a fragment of the expected message: an unknown user on a file
    // database, an address with an unknown query parameter, and a server port where nothing
    // listens.
    const Case cases[] = {
        {t.path().toUtf8(), "NINGUEM", "ORA-01017"},
        {"postgresql://127.0.0.1/korva?cor=azul", "KORVA", "Endereço do servidor de banco de dados inválido"},
        {"postgresql://127.0.0.1:1/korva", "KORVA", "Não foi possível conectar ao servidor de banco de dados"},
    };
    for (const Case& k : cases) {
        char error[256] = "x";
        EXPECT_EQ(open(k.database.constData(), k.user, error, sizeof error), nullptr) << k.database.constData();
        EXPECT_TRUE(QString::fromUtf8(error).contains(QString::fromUtf8(k.message))) << error;
    }
    // a short buffer gets a cut, terminated message
    char small[8];
    // With an 8-byte buffer, the message is cut to 7 characters plus the terminator, so strlen
    // must be exactly 7.
    EXPECT_EQ(open("/nao/existe.db", "KORVA", small, sizeof small), nullptr);
    EXPECT_EQ(std::strlen(small), 7u);
}

TEST(KorvaDbTool, CreatesQueriesAndFailsWithTheEnginesMessage) {
    QTemporaryDir dir;
    const QString db = dir.filePath("d.db");
    ASSERT_EQ(korvaDb({"create", db, "--demo"}).status, 0);

    // Statements are separated by "/" lines. With --company 3, Get_Empresa first returns 3. The
    // PL/SQL block prints nothing, and the last query returns 2.
    const ToolRun ok = korvaDb({"sql", db, "--company", "3"},
                           "select NVL(null,'x') a, DECODE(null,null,1,2) b, USER u, "
                           "KORVA.PKG_KORVA.Get_Empresa e from dual\n/\n"
                           "select to_date('05/03/2024 10:20:30','DD/MM/YYYY HH24:MI:SS') d, 2.5 n, '' v from dual\n/\n"
                           "BEGIN\n  KORVA.PKG_KORVA.SET_EMPRESA(2);\nEND;\n/\n"
                           "select korva.pkg_korva.get_empresa e from dual\n/\n");
    EXPECT_EQ(ok.status, 0) << ok.err.toStdString();
    // Each query prints one tab-separated row of upper-cased column names and then its data rows.
    // In the second query, '' prints as an empty field, and the date keeps the DD/MM/YYYY
    // HH24:MI:SS layout.
    EXPECT_EQ(ok.out, "A\tB\tU\tE\nx\t1\tKORVA\t3\nD\tN\tV\n05/03/2024 10:20:30\t2.5\t\nE\n2\n");

    // The first query succeeds and the second refers to a missing table. Execution stops there, so
    // the "2" of the third query never appears on stdout.
    const ToolRun bad = korvaDb({"sql", db}, "select 1 from dual\n/\nselect * from korva_mat.nao_existe\n/\nselect 2 from dual\n/\n");
    EXPECT_NE(bad.status, 0);
    EXPECT_TRUE(bad.err.contains("ORA-00942")) << bad.err.toStdString();
    EXPECT_FALSE(bad.out.contains("2\n")) << "stops at the first error";

    // re-running create on an existing database is an upgrade, not a failure
    EXPECT_EQ(korvaDb({"create", db}).status, 0);
    // Nothing was created at this path in the temporary directory, and the tool must exit non-zero
    // for it.
    const ToolRun notOurs = korvaDb({"sql", dir.filePath("texto.db")}, "select 1 from dual\n");
    EXPECT_NE(notOurs.status, 0);
}

// The same statements print the same on a file and on a server database of the demo.
TEST(KorvaDbTool, PrintsTheSameOnAServerAsOnAFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath("demo.db");
    ASSERT_EQ(korvaDb({"create", file, "--demo"}).status, 0);
    // The server database is compared against a file made by the tool's own create --demo, so both
    // are expected to hold the same demo data.
    const korva::test::EngineDatabase server(korva::test::Engine::Server, true);
    const QByteArray statements =
        "select codigo_material, nome, tipo_material, codigo_unidade_medida, custo_mercado,"
        " nvl(peso_liquido, -1) peso from korva_mat.material where codigo_material <= 10040"
        " order by codigo_material\n/\n"
        "select codigo_familia, count(*) n, sum(custo_mercado) custo, min(nome) primeiro"
        " from korva_mat.material group by codigo_familia order by 1\n/\n"
        "select to_date('05/03/2024 10:20:30','DD/MM/YYYY HH24:MI:SS') d,"
        " trunc(to_date('05/03/2024 10:20:30','DD/MM/YYYY HH24:MI:SS')) t, 2.5 n, 1.0/4 q, -7 i,"
        " '' v, 'a' || null || 'b' c, DECODE(null,null,1,2) m, USER u from dual\n/\n"
        "BEGIN\n  KORVA.PKG_KORVA.SET_EMPRESA(2);\nEND;\n/\n"
        "select korva.pkg_korva.get_empresa e from dual\n/\n"
        "update korva_mat.grupo set nome = 'SAL GROSSO' where codigo_familia = 1 and codigo_grupo = 2\n/\n"
        "select codigo_familia, codigo_grupo, nome from korva_mat.grupo where codigo_familia = 1"
        " order by codigo_grupo\n/\n"
        "select * from korva_mat.nao_existe\n/\n"
        "select 'nunca' from dual\n/\n";
    const ToolRun onFile = korvaDb({"sql", file, "--company", "3"}, statements);
    const ToolRun onServer = korvaDb({"sql", server.name(), "--company", "3"}, statements);
    // Both runs must end with exit code exactly 1 because of the missing table. The statements
    // after it (the 'nunca' query) never run.
    EXPECT_EQ(onFile.status, 1);
    EXPECT_EQ(onServer.status, 1);
    EXPECT_TRUE(onServer.err.startsWith("ORA-00942")) << onServer.err.toStdString();
    EXPECT_TRUE(onFile.err.startsWith("ORA-00942")) << onFile.err.toStdString();
    EXPECT_TRUE(onFile.out.contains("SAL GROSSO")) << onFile.out.toStdString();
    EXPECT_FALSE(onFile.out.contains("nunca"));
    // Apart from the error, the whole standard output must be identical on both engines, including
    // the update's effect on the grupo query.
    EXPECT_EQ(onServer.out.toStdString(), onFile.out.toStdString());
}
