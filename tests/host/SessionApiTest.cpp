// The host contract's session API and the korva-db tool, driven as a host and a user do.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "db/Connection.h"
#include "TestDatabase.h"

namespace {

struct Library {
    void* handle = dlopen(KORVA_MATERIAL_LIB, RTLD_NOW | RTLD_LOCAL);
    ~Library() {
        if (handle) dlclose(handle);
    }
    template <typename F>
    F get(const char* name) const {
        return reinterpret_cast<F>(dlsym(handle, name));
    }
};

struct ToolRun {
    int status;
    QString out, err;
};

ToolRun korvaDb(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral(KORVA_DB_TOOL), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

TEST(SessionApi, OpensAsTheUserAndReportsWhyItCannot) {
    Library lib;
    ASSERT_NE(lib.handle, nullptr) << dlerror();
    using Open = void* (*)(const char*, const char*, char*, int);
    using Close = void (*)(void*);
    auto open = lib.get<Open>("korva_db_open");
    auto close = lib.get<Close>("korva_db_close");
    ASSERT_TRUE(open && close);

    korva::test::TempDatabase t(true);
    char error[256] = "x";
    void* session = open(t.path().toUtf8().constData(), "demo", error, sizeof error);
    ASSERT_NE(session, nullptr) << error;
    EXPECT_STREQ(error, "");
    auto* c = static_cast<db::Connection*>(session);
    auto cur = c->execute(QStringLiteral("SELECT USER U FROM DUAL"));
    QVector<QVariant> row;
    ASSERT_TRUE(cur->next(row));
    EXPECT_EQ(row[0].toString(), "DEMO");
    cur.reset();
    close(session);

    EXPECT_EQ(open(t.path().toUtf8().constData(), "NINGUEM", error, sizeof error), nullptr);
    EXPECT_TRUE(QString::fromUtf8(error).startsWith("ORA-01017")) << error;
    // a short buffer gets a cut, terminated message
    char small[8];
    EXPECT_EQ(open("/nao/existe.db", "KORVA", small, sizeof small), nullptr);
    EXPECT_EQ(std::strlen(small), 7u);
}

TEST(KorvaDbTool, CreatesQueriesAndFailsWithTheEnginesMessage) {
    QTemporaryDir dir;
    const QString db = dir.filePath("d.db");
    ASSERT_EQ(korvaDb({"create", db, "--demo"}).status, 0);

    const ToolRun ok = korvaDb({"sql", db, "--company", "3"},
                           "select NVL(null,'x') a, DECODE(null,null,1,2) b, USER u, "
                           "KORVA.PKG_KORVA.Get_Empresa e from dual\n/\n"
                           "select to_date('05/03/2024 10:20:30','DD/MM/YYYY HH24:MI:SS') d, 2.5 n, '' v from dual\n/\n"
                           "BEGIN\n  KORVA.PKG_KORVA.SET_EMPRESA(2);\nEND;\n/\n"
                           "select korva.pkg_korva.get_empresa e from dual\n/\n");
    EXPECT_EQ(ok.status, 0) << ok.err.toStdString();
    EXPECT_EQ(ok.out, "A\tB\tU\tE\nx\t1\tKORVA\t3\nD\tN\tV\n05/03/2024 10:20:30\t2.5\t\nE\n2\n");

    const ToolRun bad = korvaDb({"sql", db}, "select 1 from dual\n/\nselect * from korva_mat.nao_existe\n/\nselect 2 from dual\n/\n");
    EXPECT_NE(bad.status, 0);
    EXPECT_TRUE(bad.err.contains("ORA-00942")) << bad.err.toStdString();
    EXPECT_FALSE(bad.out.contains("2\n")) << "stops at the first error";

    // re-running create on an existing database is an upgrade, not a failure
    EXPECT_EQ(korvaDb({"create", db}).status, 0);
    const ToolRun notOurs = korvaDb({"sql", dir.filePath("texto.db")}, "select 1 from dual\n");
    EXPECT_NE(notOurs.status, 0);
}
