// Many workstations saving at once: separate sessions, each in a thread of its own, write
// materials and their blocking history in transactions as the screens do.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "EngineDatabase.h"
#include "SqlHelpers.h"

using korva::test::scalar;

namespace {

using ManySessions = korva::test::EngineDemoTest;

// The list's blocking history row and the record's save of the name, in one transaction.
const QString kHistorico = QStringLiteral(R"(
INSERT INTO KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL
  (ID_HISTORICO_BLOQUEIO_MATERIAL, CODIGO_MATERIAL, DATA, MOTIVO, TIPO, USUARIO, ID_MOTIVO_BLOQUEIO_MATERIAL)
SELECT KORVA_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL.NEXTVAL, :CODIGO_MATERIAL, SYSDATE,
       M.DESCRICAO, M.TIPO, USER, M.ID_MOTIVO_BLOQUEIO_MATERIAL
  FROM KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL M
 WHERE M.ID_MOTIVO_BLOQUEIO_MATERIAL = :ID_MOTIVO_BLOQUEIO_MATERIAL)");
const QString kNome = QStringLiteral(
    "UPDATE KORVA_MAT.MATERIAL SET NOME = :NOME WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL");

constexpr int kSaves = 8;

void saves(db::Connection& c, qint64 material, const QString& who, QString& error) {
    try {
        for (int k = 0; k < kSaves; ++k) {
            c.startTransaction();
            c.execute(kNome, {{QStringLiteral("NOME"), QStringLiteral("%1 %2").arg(who).arg(k)},
                              {QStringLiteral("CODIGO_MATERIAL"), material, db::FieldKind::Integer}});
            c.execute(kHistorico, {{QStringLiteral("CODIGO_MATERIAL"), material, db::FieldKind::Integer},
                                   {QStringLiteral("ID_MOTIVO_BLOQUEIO_MATERIAL"), k % 2 ? 6 : 1,
                                    db::FieldKind::Integer}});
            c.commit();
        }
    } catch (const db::DatabaseError& e) {
        error = e.message();
        c.rollback();
    }
}

qint64 historyOf(db::Connection& c, qint64 material) {
    return scalar(c, QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL "
                                    "WHERE CODIGO_MATERIAL = :C"),
                  {{QStringLiteral("C"), material, db::FieldKind::Integer}})
        .toLongLong();
}

// Six workstations on six materials and two on the same one: no save is lost, none waits
// for ever, and the shared material ends as the last save left it with every history row.
TEST_P(ManySessions, SaveAtOnceWithoutLosingARow) {
    auto check = database.open();
    const qint64 shared = 10050;
    std::vector<qint64> materials = {10001, 10002, 10003, 10004, 10006, 10007, shared, shared};
    std::vector<qint64> before;
    for (qint64 m : materials) before.push_back(historyOf(*check, m));

    std::vector<std::unique_ptr<db::Connection>> sessions;
    for (size_t i = 0; i < materials.size(); ++i) sessions.push_back(database.open());
    std::vector<QString> errors(materials.size());
    std::vector<std::thread> workstations;
    for (size_t i = 0; i < materials.size(); ++i)
        workstations.emplace_back(saves, std::ref(*sessions[i]), materials[i],
                                  QStringLiteral("ESTACAO %1").arg(i), std::ref(errors[i]));
    for (auto& w : workstations) w.join();

    for (size_t i = 0; i < materials.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(errors[i].toStdString(), "");
        const int savers = materials[i] == shared ? 2 : 1;
        EXPECT_EQ(historyOf(*check, materials[i]), before[i] + savers * kSaves);
    }
    const QString last = scalar(*check, QStringLiteral("SELECT NOME FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = %1")
                                            .arg(shared))
                             .toString();
    EXPECT_TRUE(last == QStringLiteral("ESTACAO 6 %1").arg(kSaves - 1) ||
                last == QStringLiteral("ESTACAO 7 %1").arg(kSaves - 1))
        << last.toStdString();
    EXPECT_EQ(scalar(*check, QStringLiteral("SELECT NOME FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = 10003"))
                  .toString()
                  .toStdString(),
              "ESTACAO 2 7");
}

KORVA_ON_BOTH_ENGINES(ManySessions);

}  // namespace
