/*
 * Tests the material schema through real connections. They check that a material's situation
 * follows its newest blocking-history row, and that creation and change stamps come from the
 * writing session's clock and user. They also check that the material view keeps one row per
 * material, that the material list shows only what the user may maintain with one row per product,
 * and that no column of the list repeats. The helpers insert the fixings material 90001 and read
 * back its situation. Each test opens its own connections, so rows inserted in one test are not
 * relied on by another.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QMap>
#include <QSet>

#include "database/EmbeddedConnection.h"
#include "db/FieldKind.h"
#include "EngineDatabase.h"
#include "SqlHelpers.h"
#include "TestDatabase.h"

using korva::test::scalar;
using korva::test::TempDatabase;
using MaterialSchema = korva::test::EngineDemoTest;

namespace {

// Engines may hand a date column back either as a QDateTime or as stored text, so both forms are
// turned into a QDateTime here and can be compared directly.
QDateTime dateOf(const QVariant& v) {
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime() : db::fromStorageDate(v.toString());
}

// A material of the fixings group without product, warehouse or unit.
constexpr qint64 kMaterial = 90001;

// Only the code, name, family 4 and group 3 are given. Every other column, including SITUACAO and
// the creation stamps, is left to the schema.
void insertMaterial(db::Connection& c, qint64 code = kMaterial) {
    c.execute(
        QStringLiteral(
            "INSERT INTO KORVA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO) "
            "VALUES (:C, 'PARAFUSO DE TESTE', 4, 3)"),
        {{QStringLiteral("C"), code, db::FieldKind::Integer}});
}

// Always reads kMaterial, whatever code insertMaterial was called with.
QString situacao(db::Connection& c) {
    return scalar(
               c,
               QStringLiteral("SELECT SITUACAO FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :C"),
               {{QStringLiteral("C"), kMaterial, db::FieldKind::Integer}})
        .toString();
}

// The material list: what the user may maintain, of one kind and situation, one row per
// sales product.
const QString kListaMateriais = QStringLiteral(R"(
SELECT /*PRG# 1731*/ M.*,
       P.DATA_CRIACAO DATA_CRIACAO_PRODUTO, P.USUARIO_CRIACAO USUARIO_CRIACAO_PRODUTO,
       P.DATA_ALTERACAO DATA_ALTERACAO_PRODUTO, P.USUARIO_ALTERACAO USUARIO_ALTERACAO_PRODUTO,
       P.CODIGO_PRODUTO, to_number(korva.so_numero(P.codigo_produto)) CODIGO_PRODUTO_NUMERO,
       P.CODIGO_BARRA_PRODUTO, P.DESCRICAO_PRODUTO, P.PRODUTO_MATERIAL, P.NOME_PRODUTO,
       P.INDICE_MISTURA, L.DESCRICAO DESCRICAO_LAYOUT_EXP,
       CF.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL_PRODUTO, M.SITUACAO TIPO,
       TD.CODIGO_TIPO_DEVOLUCAO, TD.DESCRICAO DESCRICAO_TIPO_DEVOLUCAO,
       GI.CODIGO_GRUPO_ICMS, GI.DESCRICAO,
       TE.CODIGO_TIPO_EFD, TE.DESCRICAO DESC_TIPO_EFD,
       GE.CODIGO_GENERO, SUBSTR(GE.DESCRICAO, 1, 150) DESC_GENERO,
       CI.CODIGO_CLASSIFICACAO, SUBSTR(CI.DESCRICAO, 1, 150) DESC_CLASSIFICACAO,
       GP.DESCRICAO DESCRICAO_GRUPO_PICKING
  FROM KORVA_MAT.V_MATERIAL M
  JOIN KORVA_MAT.GRUPO_USUARIO GU
    ON GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO
  LEFT JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
  LEFT JOIN KORVA_VEN.LAYOUT_EXP L ON L.ID_LAYOUT_EXP = M.ID_LAYOUT_EXP
  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL
  LEFT JOIN KORVA_MAT.TIPO_DEVOLUCAO TD ON TD.ID_TIPO_DEVOLUCAO = M.TIPO_DEVOLUCAO_DEFAULT
  LEFT JOIN KORVA_VEN.GRUPO_ICMS GI ON GI.SEQUENCIAL_GRUPO_ICMS = M.SEQUENCIAL_GRUPO_ICMS
  LEFT JOIN KORVA_FIS.TIPO_ITEM_EFD TE ON TE.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
  LEFT JOIN KORVA_FIS.GENERO_ITEM GE ON GE.ID_GENERO_ITEM = M.ID_GENERO_ITEM
  LEFT JOIN KORVA_FIS.CLASSIFICACAO_ITEM_NFE CI ON CI.ID_CLASSIFICACAO_ITEM_NFE = M.ID_CLASSIFICACAO_ITEM_NFE
  LEFT JOIN KORVA_VEN.GRUPO_PICKING GP ON GP.ID_GRUPO_PICKING = M.ID_GRUPO_PICKING
 WHERE GU.USUARIO = TRIM(USER)
   AND GU.MANUTENCAO = 1
   AND M.Tipo_Material = :tipo_material
   AND M.SITUACAO = :SITUACAO
/* Clausula WHERE */)");

}  // namespace

// The steps share one history, so each expected value depends on the rows every earlier step left
// behind.
TEST_P(MaterialSchema, SituationFollowsTheNewestHistoryRow) {
    auto c = database.open();
    insertMaterial(*c);
    // A material with no history yet reads as "D", the same as after ExcluiTodos at the end.
    EXPECT_EQ(situacao(*c), "D");

    // The list's blocking statement, with the date open so rows can be placed in time.
    const QString registra = QStringLiteral(R"(
INSERT INTO KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL
  (ID_HISTORICO_BLOQUEIO_MATERIAL, CODIGO_MATERIAL, DATA, MOTIVO, TIPO, USUARIO, ID_MOTIVO_BLOQUEIO_MATERIAL)
SELECT KORVA_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL.NEXTVAL, :CODIGO_MATERIAL, NVL(:DATA, SYSDATE),
       M.DESCRICAO, M.TIPO, USER, M.ID_MOTIVO_BLOQUEIO_MATERIAL
  FROM KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL M
 WHERE M.ID_MOTIVO_BLOQUEIO_MATERIAL = :ID_MOTIVO_BLOQUEIO_MATERIAL)");
    // past lies before any SYSDATE row and later lies after all of them, so the dated steps can
    // land older or newer than the undated ones.
    const QDateTime past = db::makeDateTime(QDate(2020, 5, 4), QTime(8, 0));
    const QDateTime later = db::makeDateTime(QDate(2099, 1, 2), QTime(10, 30));
    enum Acao { Registra, ExcluiUltimo, ExcluiTodos };
    struct Passo {
        const char* nome;
        Acao acao;
        int motivo;  // 1 blocks, 6 unblocks (demo reasons)
        QDateTime data;
        const char* esperado;
    };
    // Worked trace: block now gives B, and unblock gives D. The 2020 block is not the newest, so D
    // stays. The 2099 block is the newest, so B. The 2099 unblock, inserted after it with the same
    // date, gives D. Deleting that unblock leaves the 2099 block newest, so B. With no rows left,
    // D.
    const Passo passos[] = {
        {"block now", Registra, 1, {}, "B"},
        {"unblock right after", Registra, 6, {}, "D"},
        {"an older block changes nothing", Registra, 1, past, "D"},
        {"block at a later time", Registra, 1, later, "B"},
        {"unblock at that same second: the later row wins", Registra, 6, later, "D"},
        {"dropping the newest row goes back to the one before", ExcluiUltimo, 0, {}, "B"},
        {"no history at all is active", ExcluiTodos, 0, {}, "D"},
    };
    for (const Passo& p : passos) {
        switch (p.acao) {
            case Registra:
                // Steps with no date leave DATA empty so NVL stamps the row with the session's
                // SYSDATE. The reason code picks the description, type and reason id copied from
                // MOTIVO_BLOQUEIO_MATERIAL.
                c->execute(registra,
                           {{QStringLiteral("CODIGO_MATERIAL"), kMaterial, db::FieldKind::Integer},
                            {QStringLiteral("DATA"), p.data, db::FieldKind::DateTime},
                            {QStringLiteral("ID_MOTIVO_BLOQUEIO_MATERIAL"), p.motivo,
                             db::FieldKind::Integer}});
                break;
            case ExcluiUltimo:
                // Ids come from NEXTVAL, so the highest id for material 90001 is the row inserted
                // last. Here that is the 2099 unblock, not necessarily the newest date.
                c->execute(QStringLiteral(R"(
DELETE KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL
 WHERE ID_HISTORICO_BLOQUEIO_MATERIAL = (SELECT MAX(ID_HISTORICO_BLOQUEIO_MATERIAL)
                                           FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL
                                          WHERE CODIGO_MATERIAL = 90001))"));
                break;
            case ExcluiTodos:
                // Clears every history row of the material, so the situation must fall back to its
                // state with no history.
                c->execute(QStringLiteral(
                    "DELETE KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL WHERE CODIGO_MATERIAL = 90001"));
                break;
        }
        EXPECT_EQ(situacao(*c), QString::fromLatin1(p.esperado)) << p.nome;
    }
}

// Two sessions on one database, DEMO and COMPRAS, write the rows. The stamps can then be traced to
// the session and user that wrote them.
TEST(MaterialSchemaEmbedded, CreationAndChangeAreStampedWithTheSessionsDateAndUser) {
    TempDatabase t(true);
    auto demo = t.open(QStringLiteral("DEMO"));
    auto compras = t.open(QStringLiteral("COMPRAS"));
    // The creating session's clock runs two days behind, so the two stamps cannot meet.
    demo->state().clockOffsetSecs = -2 * 86400;
    // The PRODUTO case refers to material 90001, so that material must exist before the loop.
    insertMaterial(*demo);
    struct Caso {
        const char* tabela;
        const char* chave;
        const char* inclui;
        const char* altera;
    };
    // one insert names the stamps and leaves them empty, the other leaves them out
    const Caso casos[] = {
        {"KORVA_MAT.MATERIAL", "CODIGO_MATERIAL = 90002",
         "INSERT INTO KORVA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO, "
         "DATA_CRIACAO, USUARIO_CRIACAO) VALUES (90002, 'ARRUELA DE TESTE', 4, 3, NULL, NULL)",
         "UPDATE KORVA_MAT.MATERIAL SET NOME = 'ARRUELA DE PRESSAO' WHERE CODIGO_MATERIAL = 90002"},
        {"KORVA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO = 90003",
         "INSERT INTO KORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_MATERIAL, "
         "DESCRICAO) "
         "VALUES (90003, '99001', 90001, 'PARAFUSO DE TESTE')",
         "UPDATE KORVA_VEN.PRODUTO SET DESCRICAO = 'PARAFUSO DE TESTE ZINCADO' WHERE "
         "SEQUENCIAL_PRODUTO = 90003"},
    };
    for (const Caso& k : casos) {
        const QString tabela = QString::fromLatin1(k.tabela);
        const QString onde =
            QStringLiteral(" FROM %1 WHERE %2").arg(tabela, QLatin1String(k.chave));
        // SYSDATE on the demo session, read just before and just after the insert, brackets the
        // creation stamp. This proves it came from that session's shifted clock.
        const QDateTime antes = dateOf(scalar(*demo, QStringLiteral("SELECT SYSDATE FROM DUAL")));
        demo->execute(QString::fromLatin1(k.inclui));
        const QDateTime depois = dateOf(scalar(*demo, QStringLiteral("SELECT SYSDATE FROM DUAL")));
        const QDateTime criacao =
            dateOf(scalar(*demo, QStringLiteral("SELECT DATA_CRIACAO") + onde));
        EXPECT_TRUE(criacao >= antes && criacao <= depois) << k.tabela;
        // The creating user is the demo session's user, whether the insert named the stamp columns
        // as NULL or left them out.
        EXPECT_EQ(scalar(*demo, QStringLiteral("SELECT USUARIO_CRIACAO") + onde).toString(), "DEMO")
            << k.tabela;
        // An insert sets no change stamps, so both must stay null until the update.
        EXPECT_TRUE(scalar(*demo, QStringLiteral("SELECT DATA_ALTERACAO") + onde).isNull())
            << k.tabela;
        EXPECT_TRUE(scalar(*demo, QStringLiteral("SELECT USUARIO_ALTERACAO") + onde).isNull())
            << k.tabela;

        // The update runs on the other session, whose clock has no offset.
        compras->execute(QString::fromLatin1(k.altera));
        const QDateTime alteracao =
            dateOf(scalar(*compras, QStringLiteral("SELECT DATA_ALTERACAO") + onde));
        // Creation was stamped two days behind, about 172800 seconds before the change. Anything
        // over one day shows the change stamp came from the COMPRAS clock and not from the
        // creator's.
        EXPECT_GT(criacao.secsTo(alteracao), 86400) << k.tabela;
        EXPECT_EQ(scalar(*compras, QStringLiteral("SELECT USUARIO_ALTERACAO") + onde).toString(),
                  "COMPRAS")
            << k.tabela;
        // the change leaves the creation stamps as they were
        EXPECT_EQ(dateOf(scalar(*compras, QStringLiteral("SELECT DATA_CRIACAO") + onde)), criacao)
            << k.tabela;
        // The creating user must still read DEMO, even though COMPRAS made the last write.
        EXPECT_EQ(scalar(*compras, QStringLiteral("SELECT USUARIO_CRIACAO") + onde).toString(),
                  "DEMO")
            << k.tabela;
    }
}

// The material inserted here has none of the optional references. It must still appear in the
// view, and its description columns must be null.
TEST_P(MaterialSchema, ViewHasOneRowPerMaterialWithItsDescriptions) {
    auto c = database.open();
    insertMaterial(*c);  // no product, unit, warehouse nor classification
    const QString contaView = QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.V_MATERIAL");
    const QString contaTabela = QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.MATERIAL");
    // Equal counts over the whole table mean the view neither drops materials lacking references
    // nor repeats any.
    EXPECT_EQ(scalar(*c, contaView).toLongLong(), scalar(*c, contaTabela).toLongLong());
    // materials sold in several products are still one row each
    EXPECT_GT(
        scalar(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PRODUTO")).toLongLong(),
        scalar(*c, QStringLiteral("SELECT COUNT(DISTINCT CODIGO_MATERIAL) FROM KORVA_VEN.PRODUTO"))
            .toLongLong());

    // Columns are read by position in the order selected: family, group, situation, unit,
    // warehouse, NCM.
    auto cur = c->execute(
        QStringLiteral("SELECT FAMILIA, GRUPO, SITUACAO, UNIDADE_MEDIDA, NOME_ALMOXARIFADO, "
                       "CODIGO_NCM FROM KORVA_MAT.V_MATERIAL WHERE CODIGO_MATERIAL = 90001"));
    QVector<QVariant> row;
    // Stops the test if material 90001 is absent, since the indexing below would then read an
    // empty row.
    ASSERT_TRUE(cur->next(row));
    // These are the demo descriptions of family 4 and group 3, reached through the view's joins.
    EXPECT_EQ(row[0].toString(), "MANUTENÇÃO INDUSTRIAL");
    EXPECT_EQ(row[1].toString(), "FIXAÇÃO");
    EXPECT_EQ(row[2].toString(), "D");
    EXPECT_TRUE(row[3].isNull() && row[4].isNull() && row[5].isNull());
    // Releases the cursor before more statements run on the same connection.
    cur.reset();

    // A "dd/mm/yyyy" text compares with the view's dates as a date, as with the table's.
    const QString antes2023 = QStringLiteral(" WHERE DATA_CRIACAO < '01/01/2023'");
    // The count must be above zero, otherwise equal counts would prove nothing about how the view
    // compares dates.
    const qint64 naTabela = scalar(*c, contaTabela + antes2023).toLongLong();
    EXPECT_GT(naTabela, 0);
    EXPECT_EQ(scalar(*c, contaView + antes2023).toLongLong(), naTabela);
}

// Each case runs the list as one user for one type and situation. It checks the result against
// counts taken by a separate query that does not use the view.
TEST_P(MaterialSchema, MaterialListShowsWhatTheUserMaintainsOneRowPerProduct) {
    struct Caso {
        const char* usuario;
        const char* tipo;
        const char* situacao;
        bool vazio;
    };
    // FISCAL has rows of its own, but no right to maintain
    const Caso casos[] = {
        {"KORVA", "M", "D", false},   {"KORVA", "M", "B", false}, {"KORVA", "P", "D", false},
        {"KORVA", "S", "D", false},   {"DEMO", "M", "D", false},  {"DEMO", "P", "B", false},
        {"COMPRAS", "M", "D", false}, {"FISCAL", "P", "D", true},
    };
    // Keyed by user, type and situation run together, as in "KORVAMD" for KORVA, M, D.
    QMap<QString, bool> viuEletricos;
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.usuario) + " " + k.tipo + " " + k.situacao);
        // The connection is opened as the case's user, so USER inside both queries is that user.
        auto c = database.open(QString::fromLatin1(k.usuario));
        // Bind names match the list's :tipo_material and :SITUACAO placeholders.
        const db::BindList binds = {{QStringLiteral("tipo_material"), QString::fromLatin1(k.tipo)},
                                    {QStringLiteral("SITUACAO"), QString::fromLatin1(k.situacao)}};

        // Independent counts: the materials the user's groups allow, and their products.
        QSet<qint64> permitidos;
        QMap<qint64, int> produtos;
        {
            // Written with EXISTS against the base table, so several matching GRUPO_USUARIO rows
            // cannot multiply a material. Its product count is 0 when the material has no product.
            auto cur = c->execute(QStringLiteral(R"(
SELECT M.CODIGO_MATERIAL,
       (SELECT COUNT(*) FROM KORVA_VEN.PRODUTO P WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL)
  FROM KORVA_MAT.MATERIAL M
 WHERE M.TIPO_MATERIAL = :tipo_material AND M.SITUACAO = :SITUACAO
   AND EXISTS (SELECT 1 FROM KORVA_MAT.GRUPO_USUARIO GU
                WHERE GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO
                  AND GU.USUARIO = USER AND GU.MANUTENCAO = 1))"),
                                  binds);
            QVector<QVariant> row;
            while (cur->next(row)) {
                permitidos.insert(row[0].toLongLong());
                produtos[row[0].toLongLong()] = row[1].toInt();
            }
        }

        auto cur = c->execute(kListaMateriais, binds);
        int colMaterial = -1, colProduto = -1, colNumero = -1, colDescricao = -1, colTipo = -1,
            colFamilia = -1, colGrupo = -1;
        // Columns are found by name, because M.* makes their positions depend on the view's column
        // order.
        for (int i = 0; i < cur->columnCount(); ++i) {
            const QString n = cur->column(i).name;
            if (n == "CODIGO_MATERIAL") colMaterial = i;
            if (n == "CODIGO_PRODUTO") colProduto = i;
            if (n == "CODIGO_PRODUTO_NUMERO") colNumero = i;
            if (n == "DESCRICAO_PRODUTO") colDescricao = i;
            if (n == "TIPO") colTipo = i;
            if (n == "CODIGO_FAMILIA") colFamilia = i;
            if (n == "CODIGO_GRUPO") colGrupo = i;
        }
        // Every needed column must exist. Otherwise the -1 indexes below would read outside the
        // row.
        ASSERT_TRUE(colMaterial >= 0 && colProduto >= 0 && colNumero >= 0 && colDescricao >= 0 &&
                    colTipo >= 0 && colFamilia >= 0 && colGrupo >= 0);
        QMap<qint64, int> linhas;
        qint64 total = 0;
        bool eletricos = false;
        QVector<QVariant> row;
        while (cur->next(row)) {
            ++total;
            // Counts rows per material, so a material can be matched against its number of
            // products.
            ++linhas[row[colMaterial].toLongLong()];
            // TIPO is the list's alias of M.SITUACAO, so every row must carry the bound situation.
            EXPECT_EQ(row[colTipo].toString(), QString::fromLatin1(k.situacao));
            // Family 4 with group 4 is the group the closing checks treat as electrical materials.
            eletricos = eletricos || (row[colFamilia].toInt() == 4 && row[colGrupo].toInt() == 4);
            const QString produto = row[colProduto].toString();
            // A row joined to a product always has a description, while a material with no product
            // has neither.
            EXPECT_EQ(produto.isEmpty(), row[colDescricao].isNull());
            // Only codes without a dash are checked numerically. For example, product "99001" must
            // give CODIGO_PRODUTO_NUMERO 99001.
            if (!produto.isEmpty() && !produto.contains(QLatin1Char('-'))) {
                EXPECT_EQ(row[colNumero].toLongLong(), produto.toLongLong())
                    << produto.toStdString();
            }
        }
        // Only the FISCAL case expects an empty list.
        EXPECT_EQ(total == 0, k.vazio);
        // The list must show exactly the materials the separate query allows, no more and no
        // fewer.
        EXPECT_EQ(QSet<qint64>(linhas.keyBegin(), linhas.keyEnd()), permitidos);
        for (auto it = linhas.cbegin(); it != linhas.cend(); ++it)
            EXPECT_EQ(it.value(), std::max(1, produtos.value(it.key()))) << it.key();
        viuEletricos[QString::fromLatin1(k.usuario) + k.tipo + k.situacao] = eletricos;
    }
    // the electrical materials are listed, but not to DEMO, who has no right on their group
    EXPECT_TRUE(viuEletricos.value(QStringLiteral("KORVAMD")));
    EXPECT_FALSE(viuEletricos.value(QStringLiteral("DEMOMD")));
}

// Checks the demo names the list's searches rely on, with each match and its situation listed in
// code order.
TEST_P(MaterialSchema, DemoNamesTheListSearchesFor) {
    auto c = database.open();
    struct Caso {
        const char* padrao;
        const char* nomes;  // materials with their situation, in code order
    };
    // LIKE is case sensitive here. The upper-case pattern finds only "PARAFUSO ABC", and the
    // lower-case one finds only the lower-case name.
    const Caso casos[] = {
        {"%PARAFUSO ABC%", "PARAFUSO ABC (D)"},
        {"%parafuso abc%", "parafuso abc galvanizado (D)"},
        {"%D'AGUA%", "CAIXA D'AGUA 500L (D), CAIXA D'AGUA 1000L (B)"},
        {"LUVA NITRILICA G", "LUVA NITRILICA G (D)"},
        {"OLEO DIESEL S10", "OLEO DIESEL S10 (D)"},
        {"CAIXA PAPELAO 40X30", "CAIXA PAPELAO 40X30 (D)"},
    };
    for (const Caso& k : casos) {
        auto cur = c->execute(
            QStringLiteral("SELECT NOME || ' (' || SITUACAO || ')' FROM KORVA_MAT.MATERIAL "
                           "WHERE NOME LIKE :P AND TIPO_MATERIAL = 'M' ORDER BY CODIGO_MATERIAL"),
            {{QStringLiteral("P"), QString::fromUtf8(k.padrao)}});
        QStringList nomes;
        QVector<QVariant> row;
        while (cur->next(row)) nomes << row[0].toString();
        // Joining with ", " lets a whole match list, such as the two D'AGUA boxes, be compared as
        // one string.
        EXPECT_EQ(nomes.join(QLatin1String(", ")).toStdString(), k.nomes) << k.padrao;
    }
}

// The record reads the descriptions of what a material points to through the view and the
// list's joins together: each once, so no column of the list hides another of its name.
TEST_P(MaterialSchema, TheRecordReadsEachDescriptionOnceThroughTheViewAndTheList) {
    auto c = database.open();
    auto cur = c->execute(kListaMateriais, {{QStringLiteral("tipo_material"), QStringLiteral("M")},
                                            {QStringLiteral("SITUACAO"), QStringLiteral("D")}});
    QMap<QString, int> vezes;
    // Names are counted in upper case, so two columns that differ only in case still count as a
    // repeat.
    for (int i = 0; i < cur->columnCount(); ++i) ++vezes[cur->column(i).name.toUpper()];
    const QStringList descricoes =
        QStringLiteral(
            "FAMILIA GRUPO DESCRICAO_IDENTIFICACAO UNIDADE_MEDIDA DESCRICAO_MARCA "
            "NOME_ALMOXARIFADO CODIGO_CLASSIFICACAO_FISCAL DESCRICAO_CLASSIFICACAO_FISCAL "
            "CODIGO_NCM CODIGO_PIS_COFINS CODIGO_COFINS CODIGO_TIPO_DEVOLUCAO "
            "DESCRICAO_TIPO_DEVOLUCAO CODIGO_GRUPO_ICMS DESCRICAO DESCRICAO_LAYOUT_EXP "
            "CODIGO_TIPO_EFD DESC_TIPO_EFD CODIGO_GENERO DESC_GENERO CODIGO_CLASSIFICACAO "
            "DESC_CLASSIFICACAO CODIGO_ATIVIDADE DESCRICAO_ATIVIDADE DESCRICAO_TIPO_SERVICO "
            "DESCRICAO_QUANTIDADE_SERVICO DESCRICAO_GRUPO_PICKING SITUACAO INDICE_MISTURA")
            .split(QLatin1Char(' '));
    // Each listed description must appear once. A count of 0 means the view or the list lost it,
    // and 2 means one source hides the other.
    for (const QString& coluna : descricoes)
        EXPECT_EQ(vezes.value(coluna), 1) << coluna.toStdString();
    // Covers every column, not just the listed ones, so any repeated name anywhere in the list
    // fails.
    for (auto it = vezes.cbegin(); it != vezes.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
}

// Instantiates the MaterialSchema TEST_P cases through the project macro, with the parameters it
// supplies.
KORVA_ON_BOTH_ENGINES(MaterialSchema);
