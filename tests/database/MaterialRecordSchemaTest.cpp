/*
 * Checks the schema behind the material and product record. An old file must upgrade to exactly
 * what a fresh one is. The views must give the columns and joined descriptions the screens read.
 * The stock and cost functions must compute from daily balances and the ledger. Package procedures
 * must write inside the caller's transaction, the demo must fill every page, and deletes must
 * cascade to a material's owned rows but never to its stock history. Files reads stored files
 * through a raw read-only sqlite3 handle, with no session and no migration, so layouts can be
 * compared directly. linhas and executa run statements through a db::Connection; TEST_P cases run
 * for each engine KORVA_ON_BOTH_ENGINES instantiates.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "EngineDatabase.h"
#include "SqlHelpers.h"
#include "TestDatabase.h"
#include "database/EmbeddedConnection.h"
#include "database/OracleFunctions.h"
#include "database/SessionState.h"
#include "db/FieldKind.h"

using database::EmbeddedConnection;
using korva::test::errorOf;
using korva::test::scalar;
using korva::test::TempDatabase;
using MaterialRecordSchema = korva::test::EngineDemoTest;

// Lets gtest print a QString quoted, and a QStringList joined by / inside braces, when an
// expectation fails.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{' << l.join(QStringLiteral(" / ")).toStdString() << '}';
}

namespace {

// Deleter for the unique_ptr, so the raw sqlite3 handle is closed when a Files is destroyed.
struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

// The files of a database read directly, as they are stored: no session, no migration.
class Files {
public:
    // The main file is opened read-only, so reading never migrates or changes it. A failed open is
    // only a non-fatal failure.
    explicit Files(const QString& path) {
        sqlite3* raw = nullptr;
        const QByteArray main = path.toUtf8();
        EXPECT_EQ(sqlite3_open_v2(main.constData(), &raw, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        db_.reset(raw);
        database::registerOracleFunctions(raw, &state_);  // the date collation of the keys
        // The autonomous store and the sequences file are the main path with .auto and .seq
        // appended. They are attached under the names the queries below use.
        rows(QStringLiteral("ATTACH DATABASE '%1.auto' AS korva_auto").arg(path));
        rows(QStringLiteral("ATTACH DATABASE '%1.seq' AS seq").arg(path));
    }

    // Every row of a statement, each as its columns joined by "|".
    QStringList rows(const QString& sql) const {
        QStringList out;
        sqlite3_stmt* st = nullptr;
        const QByteArray text = sql.toUtf8();
        // A statement that will not prepare is recorded as a non-fatal failure and yields an empty
        // list, which then fails any comparison.
        if (sqlite3_prepare_v2(db_.get(), text.constData(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(db_.get());
            return out;
        }
        // Rows are gathered until stepping stops returning SQLITE_ROW.
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                // NULL is shown as <null> so it differs from empty text: a row of 5, NULL and x
                // becomes 5|<null>|x.
                columns << (v ? QString::fromUtf8(v) : QStringLiteral("<null>"));
            }
            out << columns.join(QLatin1Char('|'));
        }
        sqlite3_finalize(st);
        return out;
    }

    // Tables, views, indexes and triggers of both stores, as created.
    QStringList objects() const {
        // Objects with no sql text, such as automatic indexes, are left out. Ordering by store,
        // type and name lets two files' lists compare element by element.
        return rows(QStringLiteral(R"(
SELECT 'main', type, name, sql FROM main.sqlite_master WHERE sql IS NOT NULL
UNION ALL
SELECT 'auto', type, name, sql FROM korva_auto.sqlite_master WHERE sql IS NOT NULL
ORDER BY 1, 2, 3)"));
    }

    // Only each sequence's name, start and increment are listed, so files whose sequences have
    // advanced differently still compare equal.
    QStringList sequences() const {
        return rows(QStringLiteral(
            "SELECT NAME, START_WITH, INCREMENT_BY FROM seq.KORVA_SEQUENCE ORDER BY NAME"));
    }

    // Maps each table of both stores, written as main."NAME" or korva_auto."NAME", to its row
    // count as text. value(0) turns a failed count into an empty string.
    QMap<QString, QString> rowCounts() const {
        QMap<QString, QString> counts;
        const QStringList tables = rows(QStringLiteral(R"(
SELECT 'main."' || name || '"' FROM main.sqlite_master WHERE type = 'table'
UNION ALL
SELECT 'korva_auto."' || name || '"' FROM korva_auto.sqlite_master WHERE type = 'table')"));
        for (const QString& t : tables)
            counts[t] = rows(QStringLiteral("SELECT count(*) FROM ") + t).value(0);
        return counts;
    }

private:
    // state_ is declared before db_, so db_ is destroyed first. The handle therefore closes while
    // the state its registered functions were given still exists.
    database::SessionState state_;
    std::unique_ptr<sqlite3, CloseDb> db_;
};

// Every row of a statement, each as its values joined by "|" (NULL as nothing).
QStringList linhas(db::Connection& c, const QString& sql, const db::BindList& binds = {}) {
    QStringList out;
    auto cur = c.execute(sql, binds);
    QVector<QVariant> row;
    while (cur->next(row)) {
        QStringList values;
        for (const QVariant& v : row) values << v.toString();
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

// Runs the statements one at a time, in order. The first to fail throws, and the rest are not run.
void executa(db::Connection& c, std::initializer_list<const char*> statements) {
    for (const char* sql : statements) c.execute(QString::fromUtf8(sql));
}

// The columns the product's record writes, in the order of its insert.
const char* const kColunasProduto =
    "SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, SEQUENCIAL_LINHA, CLASSIFICACAO_FISCAL, "
    "CODIGO_UNIDADE_MEDIDA, ALIQUOTA_ICMS, PESO_BRUTO, PESO_LIQUIDO, ESPECIE_VOLUME, MARCA, "
    "DESCRICAO, SEQUENCIAL_GRUPO_ICMS, DESCRICAO_FATURAMENTO, CODIGO_SITUACAO_TRIBUTARIA, TIPO, "
    "DESCRICAO_EXPORTACAO, SIF, QUANTIDADE_CAIXA, QUANTIDADE_CAIXA_PALLET, SITUACAO, "
    "USUARIO_APROVACAO, DIAS_VALIDADE, DIAS_INCUBACAO, CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, "
    "CODIGO_UNIDADE_PESO, ROMANEIO_COMPOSICAO, ID_TAMANHO, EMBALAGEM, VOLUME, CODIGO_BARRA, "
    "PADRAO_CODIGO_BARRA, SUBSTITUICAO_PIS_COFINS, METODO_CONVERSAO_UNIDADE, ID_EMBALAGEM, "
    "ID_CLASSIFICACAO_FISCAL, SUBSTITUICAO_RETENCAO, VALOR_UNITARIO_RETENCAO, ALIQUOTA_RETENCAO, "
    "DESCONTA_DIFERENCA_ICMS, EMBALAGEM_INDIVIDUAL, EMBALAGEM_COLETIVA, REGISTRO_ROTULO, "
    "DESCRICAO_MINISTERIO, CONVERTE_CAIXA, QUANTIDADE_EMBALAGEM, TEMPO_INCUBACAO, "
    "DESCRICAO_CERTIFICADO, NBM, TIPO_FRETE, COMESTIVEL, CREDITO_PRESUMIDO, OBSERVACAO, "
    "TIPO_CLASSIFICACAO, DESCRICAO_ETIQUETA, UTILIZA_PAGAMENTO_ICMS, ID_TIPO_CONSERVACAO, SEXO, "
    "PERMITE_CARREGAR_PRODUCAO_DIA, REGISTRO_MINISTERIO, CODIGO_TIPO_EMBALAGEM, ID_GRUPO, "
    "TARA_PRODUCAO, PRINCIPAL, QUANTIDADE_MINIMA_PECAS, QUANTIDADE_MAXIMA_PECAS, NATUREZA, "
    "CODIGO_INAC, RENDIMENTO_PADRAO, PERMITE_PESO_PADRAO, HAM, EMITIR_ETIQUETA, "
    "UNIDADE_MEDIDA_INDEA, CODIGO_EMBALAGEM_INDEA, ID_FICHA_TECNICA, ID_INSPECAO_FEDERAL, "
    "DESTACA_IPI_BASE_CALCULO_ICMS, PERMITE_PEDIDO_SEM_LEITOR, MOVIMENTACAO_PRODUCAO, "
    "TIPO_UNIDADE_EXPEDICAO, TARA_CARRETILHA, TARA_GANCHEIRA, APURACAO_QUANTIDADE_EXPEDIDA, "
    "RENDIMENTO_COMPOSTO, FATOR_RASTREABILIDADE_DESOSSA, UTILIZA_GANCHEIRA, "
    "VALIDA_PRODUCAO_PESO_PADRAO, VARIACAO_PESO_PADRAO_MINIMO, VARIACAO_PESO_PADRAO_MAXIMO, "
    "PERCENTUAL_LIMITE_PESO, TIPO_PESO_PADRAO, CPE, LIMITE_PESO_MINIMO, LIMITE_PESO_MAXIMO, "
    "PERTENCE_VARIAS_FAMILIAS, FORMA_EXPEDICAO_PADRAO, EXIGE_EXPEDIR_TODAS_ETIQUETAS, "
    "MULTIPLAS_ETQ_EXPEDICAO, IMPRIMIR_ETIQUETA_PRODUCAO, EPDV_QUANTIDADE_SECUNDARIA, "
    "ID_LAYOUT_ETQ_INTERNA, FORMA_MOVIMENTACAO, TIPO_PECA, INF_PESO_BRUTO_FECHA_ROMANEIO, "
    "ENDERECAR_AUTOMATICAMENTE, ID_CAMARA, ID_ENDERECO_ALMOXARIFADO, TARA_VARA, "
    "VALIDAR_LIMITE_PESO, TIPO_LIMITE_PESO, PESO_EXPED_MINIMO, PESO_EXPED_MAXIMO, "
    "UTILIZA_RECIPIENTE_INDUSTRIAL, INGREDIENTES, EXIGE_ETIQUETA_INTERNA, CODIGO_GRUPO, "
    "TIPO_LINHA, ID_CATEGORIA_SIF, UTILIZA_ATUALIZACAO_ETQ_RECP, TARA_BALANCIM, "
    "UTILIZA_PRE_PESAGEM, CALCULA_VALIDADE_SOBRE, UTILIZA_ETQ_PESO_PREFIXO2";

}  // namespace

// This test uses the embedded engine alone, because it creates and reads the stored files
// directly.
TEST(MaterialRecordSchemaEmbedded, AVersion5DatabaseUpgradesToWhatAFreshOneIs) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("versao5.db"));
    // create at version 5 writes a demo file as that version left it.
    EmbeddedConnection::create(path, true, 5);
    {
        // The raw reader lives in its own scope, so its handle is closed before the file is opened
        // for upgrade.
        const Files v5(path);
        ASSERT_EQ(v5.rows(QStringLiteral("SELECT max(VERSAO) FROM KORVA__VERSAO_SCHEMA")),
                  QStringList{QStringLiteral("5")});
        // The family table has no TIPO_PRODUTO column yet, which confirms the file is of the
        // earlier layout.
        ASSERT_EQ(v5.rows(QStringLiteral("SELECT count(*) FROM pragma_table_info("
                                         "'KORVA_MAT__FAMILIA') WHERE name = 'TIPO_PRODUTO'")),
                  QStringList{QStringLiteral("0")});
    }
    // opened by this program, the file is upgraded; rows of the earlier version take the
    // defaults of the columns added to them
    EmbeddedConnection::open(path, QStringLiteral("KORVA")).reset();
    {
        const Files v6(path);
        // Each comparison gives 1 when every row carries the added columns' defaults. The third
        // checks that the product table is not empty, since 0 = 0 would pass on an empty table.
        EXPECT_EQ(v6.rows(QStringLiteral(R"(
SELECT (SELECT count(*) FROM KORVA_MAT__FAMILIA WHERE CLASSIFICACAO_XYZ = 'X' AND IMPRIME_INVENTARIO = 1)
       = (SELECT count(*) FROM KORVA_MAT__FAMILIA),
       (SELECT count(*) FROM KORVA_VEN__PRODUTO WHERE QUANTIDADE_MAXIMA_PECAS = 99 AND TIPO_FRETE = 'C')
       = (SELECT count(*) FROM KORVA_VEN__PRODUTO),
       (SELECT count(*) FROM KORVA_VEN__PRODUTO) > 0)")),
                  QStringList{QStringLiteral("1|1|1")});
    }
    // what `korva-db create --demo` does to an existing file
    EmbeddedConnection::create(path, true);

    // A fresh demo file is the reference. Objects, sequence definitions and per-table row counts
    // must match the upgraded file exactly.
    const TempDatabase fresh(true);
    const Files upgraded(path), made(fresh.path());
    EXPECT_EQ(upgraded.objects(), made.objects());
    EXPECT_EQ(upgraded.sequences(), made.sequences());
    EXPECT_EQ(upgraded.rowCounts(), made.rowCounts());

    // and the upgraded file opens as any other, its new material codes above the old ones
    auto c = EmbeddedConnection::open(path, QStringLiteral("DEMO"));
    // The next material code must be above every existing code, so no material has a code at or
    // above it.
    const qint64 codigo =
        scalar(*c, QStringLiteral("SELECT KORVA_MAT.SQ_CODIGO_MATERIAL.NEXTVAL FROM DUAL"))
            .toLongLong();
    EXPECT_EQ(scalar(*c,
                     QStringLiteral(
                         "SELECT COUNT(*) FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL >= :C"),
                     {{QStringLiteral("C"), codigo, db::FieldKind::Integer}})
                  .toInt(),
              0);
}

TEST_P(MaterialRecordSchema, ViewsGiveWhatTheRecordAndItsListsRead) {
    auto c = database.open();
    // These are the reference rows the product and the views join to. Material 90003 gets two
    // conversions, CX as its default unit and PCT not.
    executa(
        *c,
        {
            R"(INSERT INTO KORVA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, SIGLA, DESCRICAO)
           VALUES (9001, 901, 'TST', 'LINHA DE TESTE'))",
            R"(INSERT INTO KORVA_VEN.TAMANHO (ID_TAMANHO, CODIGO_TAMANHO, SIGLA, SUFIXO)
           VALUES (9001, 901, 'GG', '-GG'))",
            R"(INSERT INTO KORVA_VEN.EMBALAGEM (ID_EMBALAGEM, DESCRICAO, PESO)
           VALUES (9001, 'CAIXA', 0.25))",
            R"(INSERT INTO KORVA_PCP.FICHA_TECNICA (ID_FICHA_TECNICA, CODIGO_FICHA_TECNICA, DESCRICAO,
                                                CAMINHO_DOCUMENTO)
           VALUES (9001, 901, 'FICHA DE TESTE', '/fichas/901.pdf'))",
            R"(INSERT INTO KORVA_PCP.GRUPO (ID_GRUPO, CODIGO_GRUPO, DESCRICAO)
           VALUES (9001, 901, 'TRASEIRO'))",
            R"(INSERT INTO KORVA_MAT.TIPO_EMBALAGEM (CODIGO_TIPO_EMBALAGEM, DESCRICAO)
           VALUES (901, 'SACARIA'))",
            R"(INSERT INTO KORVA_MAT.EMBALAGEM (CODIGO_EMBALAGEM, DESCRICAO) VALUES (901, 'SACO 25KG'))",
            R"(INSERT INTO KORVA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO,
                                           CODIGO_UNIDADE_MEDIDA)
           VALUES (90003, 'PARAFUSO DE TESTE', 4, 3, 'PC'))",
            R"(INSERT INTO KORVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL)
           VALUES (9001, 'DISTRIBUIDORA DE TESTE LTDA'))",
            R"(INSERT INTO KORVA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR,
             CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO, CODIGO_MATERIAL_FORNECEDOR)
           VALUES (KORVA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL, 9001, 90003, 'PARAFUSO M6', 'P-6'))",
            R"(INSERT INTO KORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO,
                                                    FATOR_CONVERSAO, UNIDADE_DEFAULT)
           VALUES (90003, 'CX', 100, 1))",
            R"(INSERT INTO KORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO,
                                                    FATOR_CONVERSAO, UNIDADE_DEFAULT)
           VALUES (90003, 'PCT', 10, 0))",
        });

    // A product written as its record writes it, every column named.
    const QStringList colunas =
        QString::fromLatin1(kColunasProduto).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    // Guards the column list: it must hold 123 names, as in the record's insert.
    ASSERT_EQ(colunas.size(), 123);
    // Values are given only for the columns the joins and constraints need. Every other column
    // gets value()'s default, an invalid QVariant.
    const QMap<QString, QVariant> valores = {
        {QStringLiteral("SEQUENCIAL_PRODUTO"), 90001},
        {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("90001")},
        {QStringLiteral("CODIGO_MATERIAL"), 10001},
        {QStringLiteral("DESCRICAO"), QStringLiteral("PARAFUSO DE TESTE")},
        {QStringLiteral("SEQUENCIAL_LINHA"), 9001},
        {QStringLiteral("ID_TAMANHO"), 9001},
        {QStringLiteral("SEQUENCIAL_GRUPO_ICMS"), 1},
        {QStringLiteral("ID_EMBALAGEM"), 9001},
        {QStringLiteral("ID_FICHA_TECNICA"), 9001},
        {QStringLiteral("ID_GRUPO"), 9001},
        {QStringLiteral("CODIGO_TIPO_EMBALAGEM"), 901},
        {QStringLiteral("CODIGO_EMBALAGEM_INDEA"), 901},
        {QStringLiteral("SITUACAO"), 0},
        {QStringLiteral("USUARIO_APROVACAO"), 0},
    };
    db::BindList binds;
    for (const QString& coluna : colunas) {
        const QVariant v = valores.value(coluna);
        // Int values bind as Integer and all others as Text. SITUACAO 0 is Integer, CODIGO_PRODUTO
        // "90001" is Text, and an absent MARCA is an invalid QVariant bound as Text.
        binds.append({coluna, v,
                      v.typeId() == QMetaType::Int ? db::FieldKind::Integer : db::FieldKind::Text});
    }
    // The template's leading colon plus the join with ", :" gives one bind per column. For columns
    // A and B it yields INSERT INTO KORVA_VEN.PRODUTO (A, B) VALUES (:A, :B).
    c->execute(QStringLiteral("INSERT INTO KORVA_VEN.PRODUTO (%1) VALUES (:%2)")
                   .arg(colunas.join(QStringLiteral(", ")), colunas.join(QStringLiteral(", :"))),
               binds);
    // A label of type E in warehouse 3 for product 90001; the label check below expects to find
    // warehouse 3.
    executa(*c, {R"(INSERT INTO KORVA_VEN.ETIQUETA (ID_ETIQUETA, SEQUENCIAL_PRODUTO,
                                                   CODIGO_ALMOXARIFADO, TIPO)
                   VALUES (9001, 90001, 3, 'E'))"});

    // the list of products reads every column the record writes back, one row per product
    QSet<QString> lidas;
    {
        // WHERE 1 = 0 returns no rows but still describes every column of the view. Names are
        // upper-cased before comparing.
        auto cur = c->execute(QStringLiteral("SELECT * FROM KORVA_VEN.V_PRODUTO WHERE 1 = 0"));
        for (int i = 0; i < cur->columnCount(); ++i) lidas.insert(cur->column(i).name.toUpper());
    }
    for (const QString& coluna : colunas)
        EXPECT_TRUE(lidas.contains(coluna)) << coluna.toStdString();
    // Equal counts show that the view's joins give one row per product, neither dropping nor
    // repeating any.
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.V_PRODUTO")).toInt(),
              scalar(*c, QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PRODUTO")).toInt());

    struct Caso {
        const char* sql;
        QStringList esperado;
    };
    // In the first case the package weight 0.25 reads 0,250 (CAIXA): three decimals, a comma, and
    // the package's description. ICMS group 1 reads as code 100 with its description. In the
    // second, UNIDADE_DEFAULT 1 reads Sim and 0 reads Não, and each unit code gets its
    // description.
    const Caso casos[] = {
        {R"(SELECT DESCRICAO_PRODUTO, CODIGO_LINHA, DESCRICAO_LINHA, CODIGO_TAMANHO, SIGLA_TAMANHO,
                   CODIGO_GRUPO_ICMS, DESCRICAO_GRUPO_ICMS, DESCRICAO_PESO_EMBALAGEM,
                   CODIGO_FICHA_TECNICA, DESCRICAO_FICHA_TECNICA, CAMINHO_DOCUMENTO,
                   CODIGO_GRUPO_RENDIMENTO, DESCRICAO_GRUPO_RENDIMENTO, DESCRICAO_TIPO_EMBALAGEM,
                   DESCRICAO_INDEA
              FROM KORVA_VEN.V_PRODUTO WHERE SEQUENCIAL_PRODUTO = 90001)",
         {QStringLiteral("PARAFUSO DE TESTE|901|LINHA DE TESTE|901|GG|100|TRIBUTAÇÃO NORMAL|"
                         "0,250 (CAIXA)|901|FICHA DE TESTE|/fichas/901.pdf|901|TRASEIRO|SACARIA|"
                         "SACO 25KG")}},
        {R"(SELECT UNIDADE_MEDIDA_CONVERSAO, UNIDADE_DEFAULT, DESCRICAO_DEFAULT, UNIDADE_MEDIDA
              FROM KORVA_MAT.V_CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = 90003 ORDER BY 1)",
         {QStringLiteral("CX|1|Sim|CAIXA"), QStringLiteral("PCT|0|Não|PACOTE")}},
        {R"(SELECT CODIGO_FORNECEDOR, DESCRICAO, CODIGO_MATERIAL_FORNECEDOR, RAZAO_SOCIAL_FORNECEDOR
              FROM KORVA_MAT.V_MATERIAL_FORNECEDOR WHERE CODIGO_MATERIAL = 90003)",
         {QStringLiteral("9001|PARAFUSO M6|P-6|DISTRIBUIDORA DE TESTE LTDA")}},
        // the inactive warehouse 10 is not offered
        {R"(SELECT CODIGO_ALMOXARIFADO, CODIGO_EMPRESA, RAZAO_SOCIAL_EMPRESA
              FROM KORVA_MAT.V_ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO IN (6, 9, 10) ORDER BY 1)",
         {QStringLiteral("6|2|Comercial Agropecuária Serra Azul Ltda."),
          QStringLiteral("9|1|Frigorífico Vale do Taquari S.A.")}},
        // the label check of a product's save
        {R"(SELECT v.codigo_almoxarifado FROM korva.v_posicao_etiqueta v
             WHERE v.sequencial_produto = 90001 AND v.cancelado = 0 AND v.expedido = 0
               AND v.tipo = 'E'
            UNION ALL
            SELECT v.codigo_almoxarifado FROM korva.v_posicao_etiqueta v
             WHERE v.sequencial_produto = 90001 AND v.cancelado = 0 AND v.expedido = 0
               AND v.tipo = 'G' AND v.liberado_entrada = 1 AND v.liberado_saida = 0)",
         {QStringLiteral("3")}},
    };
    // Each query's rows, joined by | with NULL as nothing, must equal the expected list in order.
    for (const Caso& k : casos)
        EXPECT_EQ(linhas(*c, QString::fromUtf8(k.sql)), k.esperado) << k.sql;
}

// Warehouses of the demo: 1 of the plant, 6 of the second company, 10 inactive.
TEST_P(MaterialRecordSchema, AWarehouseIsOfferedOnlyWhenActiveAndOfACompanyTheUserMayUse) {
    struct Caso {
        const char* usuario;
        int almoxarifado;
        const char* nome;  // empty: refused
    };
    const Caso casos[] = {
        {"COMPRAS", 1, "ALMOXARIFADO CENTRAL"},
        {"COMPRAS", 6, ""},
        {"FISCAL", 6, "DEPÓSITO CENTRAL"},
        {"FISCAL", 1, ""},
        {"KORVA", 10, ""},
        {"KORVA", 6, "DEPÓSITO CENTRAL"},
    };
    // permissao_empresa gives 1 only for a company the session's user may use, so the same
    // warehouse is found or not depending on who asks. COMPRAS reaches warehouse 1's company,
    // FISCAL warehouse 6's, and KORVA both. Inactive warehouse 10 is refused even for KORVA.
    const QString busca = QStringLiteral(R"(
SELECT NOME FROM KORVA_MAT.V_ALMOXARIFADO
 WHERE codigo_almoxarifado = :C AND korva.permissao_empresa(codigo_empresa) = 1)");
    for (const Caso& k : casos) {
        // Each case opens its own session as its user, because the permission follows the
        // session's user.
        auto c = database.open(QString::fromLatin1(k.usuario));
        // A refused case finds no row, which compares as the empty name.
        EXPECT_EQ(scalar(*c, busca, {{QStringLiteral("C"), k.almoxarifado, db::FieldKind::Integer}})
                      .toString(),
                  QString::fromUtf8(k.nome))
            << k.usuario << " " << k.almoxarifado;
    }
}

TEST_P(MaterialRecordSchema, StockFunctionsReadTheDailyBalancesAndTheLedger) {
    auto c = database.open();
    // warehouses 1 and 9 of the plant (9 does not value its stock), 6 of the second company
    executa(
        *c,
        {
            R"(INSERT INTO KORVA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO,
                                           CUSTO_MERCADO)
           VALUES (90001, 'PARAFUSO DE TESTE', 4, 3, 2.5))",
            R"(INSERT INTO KORVA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL)
           SELECT CODIGO_ALMOXARIFADO, 90001 FROM KORVA_MAT.ALMOXARIFADO
            WHERE CODIGO_ALMOXARIFADO IN (1, 9, 6))",
            R"(INSERT INTO KORVA_MAT.SALDO_ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, DATA_SALDO,
                                                QUANTIDADE, VALOR)
           SELECT S.A, 90001, TO_DATE(S.D, 'DD/MM/YYYY'), S.Q, S.V
             FROM (SELECT 1 A, '10/01/2024' D, 100 Q, 250 V FROM DUAL UNION ALL
                   SELECT 1, '20/01/2024', 40, 110 FROM DUAL UNION ALL
                   SELECT 9, '15/01/2024', 1000, 0 FROM DUAL UNION ALL
                   SELECT 6, '12/01/2024', 10, 30 FROM DUAL) S)",
            R"(INSERT INTO KORVA_MAT.CONTA_CORRENTE_ESTOQUE (ID_CONTA_CORRENTE_ESTOQUE,
             CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, DATA_MOVIMENTO, TIPO_MOVIMENTO, QUANTIDADE)
           SELECT KORVA_MAT.SQ_CONTA_CORRENTE_ESTOQUE.NEXTVAL, M.A, 90001,
                  TO_DATE(M.D, 'DD/MM/YYYY HH24:MI'), M.T, 1
             FROM (SELECT 1 A, '05/01/2024 09:00' D, 'E' T FROM DUAL UNION ALL
                   SELECT 1, '18/01/2024 14:30', 'S' FROM DUAL UNION ALL
                   SELECT 1, '25/01/2024 08:00', 'E' FROM DUAL UNION ALL
                   SELECT 6, '02/02/2024 10:00', 'S' FROM DUAL) M)",
        });

    // Warehouse 1 holds 100 worth 250 from 10 January and 40 worth 110 from 20 January. So 9
    // January gives 0, 10 January at 18:00 and 19 January give 100, and 20 January gives 40.
    // Warehouse 2 has no balance and gives 0; a NULL warehouse gives NULL, read as empty.
    struct Caso {
        const char* expressao;
        const char* esperado;
    };
    // custo_medio matches value over quantity of the company's newest valued balances. On 20
    // January company 1 gets 110 / 40 = 2.75, leaving out warehouse 9, whose 1000 at 0 would make
    // it 110 / 1040. Company 2 gets 30 / 10 = 3. On 11 January company 1 gets 250 / 100 = 2.5,
    // while company 2, with no balance before 12 January, falls back to the market cost of 2.5.
    const Caso casos[] = {
        // the stock on a day is the newest balance up to it, whatever the hour asked
        {"KORVA_MAT.estoque_atual_almoxarifado(90001, 1, TO_DATE('09/01/2024', 'DD/MM/YYYY'))",
         "0"},
        {"KORVA_MAT.estoque_atual_almoxarifado(90001, 1, "
         "TO_DATE('10/01/2024 18:00', 'DD/MM/YYYY HH24:MI'))",
         "100"},
        {"KORVA_MAT.estoque_atual_almoxarifado(90001, 1, TO_DATE('19/01/2024', 'DD/MM/YYYY'))",
         "100"},
        {"KORVA_MAT.estoque_atual_almoxarifado(90001, 1, TO_DATE('20/01/2024', 'DD/MM/YYYY'))",
         "40"},
        {"KORVA_MAT.estoque_atual_almoxarifado(90001, 9, SYSDATE)", "1000"},
        {"KORVA_MAT.estoque_atual_almoxarifado(90001, 2, SYSDATE)", "0"},
        {"KORVA_MAT.estoque_atual_almoxarifado(90001, NULL, SYSDATE)", ""},
        // the average of the company's valued stock; the market cost before there is any
        {"KORVA_MAT.custo_medio(90001, TO_DATE('09/01/2024', 'DD/MM/YYYY'), 1)", "2.5"},
        {"KORVA_MAT.custo_medio(90001, TO_DATE('11/01/2024', 'DD/MM/YYYY'), 1)", "2.5"},
        {"KORVA_MAT.custo_medio(90001, TO_DATE('20/01/2024', 'DD/MM/YYYY'), 1)", "2.75"},
        {"KORVA_MAT.custo_medio(90001, TO_DATE('20/01/2024', 'DD/MM/YYYY'), 2)", "3"},
        {"KORVA_MAT.custo_medio(90001, TO_DATE('11/01/2024', 'DD/MM/YYYY'), 2)", "2.5"},
        {"KORVA_MAT.custo_medio(99999, SYSDATE, 1)", ""},
        // the last entry up to a day counts that whole day
        {"TO_CHAR(KORVA_MAT.data_ultima_entrada(90001, TO_DATE('24/01/2024', 'DD/MM/YYYY')), "
         "'DD/MM/YYYY HH24:MI')",
         "05/01/2024 09:00"},
        {"TO_CHAR(KORVA_MAT.data_ultima_entrada(90001, TO_DATE('25/01/2024', 'DD/MM/YYYY')), "
         "'DD/MM/YYYY HH24:MI')",
         "25/01/2024 08:00"},
        {"KORVA_MAT.data_ultima_entrada(90001, TO_DATE('04/01/2024', 'DD/MM/YYYY'))", ""},
        {"TO_CHAR(KORVA_MAT.data_ultima_saida(90001), 'DD/MM/YYYY HH24:MI')", "02/02/2024 10:00"},
        {"KORVA_MAT.data_ultima_saida(10001)", ""},
    };
    // data_ultima_entrada looks only at E moves up to the end of the given day. On 24 January it
    // skips the S of 18 January and finds 5 January 09:00. At midnight of 25 January it still
    // finds 08:00 that day, and on 4 January it finds nothing. data_ultima_saida finds warehouse
    // 6's exit of 2 February.
    for (const Caso& k : casos)
        EXPECT_EQ(scalar(*c, QStringLiteral("SELECT %1 FROM DUAL").arg(QLatin1String(k.expressao)))
                      .toString(),
                  QString::fromLatin1(k.esperado))
            << k.expressao;

    // the stock page: every warehouse with balances, its quantity now and the average cost
    EXPECT_EQ(linhas(*c, QStringLiteral(R"(
SELECT A.CODIGO_ALMOXARIFADO,
       KORVA_MAT.estoque_atual_almoxarifado(90001, A.CODIGO_ALMOXARIFADO, SYSDATE),
       KORVA_MAT.custo_medio(90001, SYSDATE, A.CODIGO_EMPRESA)
  FROM KORVA_MAT.ALMOXARIFADO A
 WHERE EXISTS (SELECT 1 FROM KORVA_MAT.SALDO_ESTOQUE S
                WHERE S.CODIGO_MATERIAL = 90001 AND S.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO)
 ORDER BY 1)")),
              QStringList({QStringLiteral("1|40|2.75"), QStringLiteral("6|10|3"),
                           QStringLiteral("9|1000|2.75")}));
}

TEST_P(MaterialRecordSchema, ProceduresWriteInsideTheCallersTransaction) {
    auto c = database.open();
    executa(
        *c,
        {
            R"(INSERT INTO KORVA_VEN.LINHA (SEQUENCIAL_LINHA, CODIGO_LINHA, SIGLA, DESCRICAO)
           VALUES (9001, 901, 'TST', 'LINHA DE TESTE'))",
            R"(UPDATE KORVA_MAT.FAMILIA SET SEQUENCIAL_LINHA = 9001, ESPECIE_VOLUME = 'CAIXA'
            WHERE CODIGO_FAMILIA = 5)",
            R"(INSERT INTO KORVA_MAT.MATERIAL (CODIGO_MATERIAL, TIPO_MATERIAL, NOME, CODIGO_FAMILIA,
             CODIGO_GRUPO, CODIGO_ALMOXARIFADO, CLASSIFICACAO_FISCAL)
           VALUES (90002, 'P', 'MAMINHA DE TESTE', 5, 1, 3, '0201.30.00'))",
            // a product just generated, and one whose warehouse and species were chosen
            R"(INSERT INTO KORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_MATERIAL)
           VALUES (90011, '90011', 90002))",
            R"(INSERT INTO KORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, CODIGO_MATERIAL,
                                          CODIGO_ALMOXARIFADO, ESPECIE_VOLUME)
           VALUES (90012, '90012', 90002, 4, ' '))",
            R"(INSERT INTO KORVA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA,
                                               CODIGO_EMPRESA, DESCRICAO, CANCELADO)
           SELECT 9001, '901', 1, 'VAREJO', 0 FROM DUAL UNION ALL
           SELECT 9002, '902', 1, 'ANTIGA', 1 FROM DUAL UNION ALL
           SELECT 9003, '903', 2, 'SERRA AZUL', 0 FROM DUAL UNION ALL
           SELECT 9004, '904', 1, 'ATACADO', 0 FROM DUAL)",
        });

    // as the product's generation calls it: a block in a block, the material's code as text
    const QString gera = QStringLiteral(
        " begin  \n  begin \n"
        "   KORVA_ven.pkg_produto.setar_parametros_inciais(:p_codigo_material); \n"
        "  end;  \n end;   ");
    const auto gerar = [&](const char* material) {
        c->execute(gera, {{QStringLiteral("p_codigo_material"), QString::fromLatin1(material)}});
    };
    const QString produtos = QStringLiteral(R"(
SELECT SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, CODIGO_GRUPO, CLASSIFICACAO_FISCAL,
       SEQUENCIAL_LINHA, ESPECIE_VOLUME, METODO_CONVERSAO_UNIDADE
  FROM KORVA_VEN.PRODUTO WHERE CODIGO_MATERIAL = 90002 ORDER BY 1)");
    // The rows before the call are kept. Run inside a transaction and rolled back, the procedure's
    // writes must vanish, which shows they joined the caller's transaction.
    const QStringList antes = linhas(*c, produtos);
    c->startTransaction();
    gerar("90002");
    c->rollback();
    EXPECT_EQ(linhas(*c, produtos), antes);
    gerar("90002");
    EXPECT_EQ(linhas(*c, produtos),
              QStringList({QStringLiteral("90011|3|1|0201.30.00|9001|CAIXA|E"),
                           QStringLiteral("90012|4|1|0201.30.00|9001| |E")}));
    // An unknown material raises the procedure's own ORA-20001 with exactly this text.
    EXPECT_EQ(errorOf([&] { gerar("99999"); }),
              QStringLiteral("ORA-20001: Material 99999 não cadastrado."));
    // Called inside a SELECT, the routine that writes is refused with ORA-14551.
    EXPECT_TRUE(errorOf([&] {
                    scalar(*c, QStringLiteral("SELECT korva_ven.pkg_produto."
                                              "setar_parametros_inciais(90002) FROM DUAL"));
                }).startsWith(QStringLiteral("ORA-14551")));

    // the price dialog: into one table chosen (2), or into all of the product's company (1)
    const QString inclui = QStringLiteral(R"(
BEGIN
  korva_ven.pkg_item_preco.inclui_produto_item_preco(:p_preco, :p_sequencial_produto,
    :p_sequencial_tabela_preco, :p_escolha_user, :permite_desconto, :venda_liberada,
    :permite_alterar_preco, :sob_consulta);
END;)");
    // The price binds as Float and the table as Integer. The table may be an invalid QVariant when
    // choice 1 picks the tables itself.
    const auto incluir = [&](double preco, const QVariant& tabela, int escolha, int desconto) {
        c->execute(inclui,
                   {{QStringLiteral("p_preco"), preco, db::FieldKind::Float},
                    {QStringLiteral("p_sequencial_produto"), 90011, db::FieldKind::Integer},
                    {QStringLiteral("p_sequencial_tabela_preco"), tabela, db::FieldKind::Integer},
                    {QStringLiteral("p_escolha_user"), escolha, db::FieldKind::Integer},
                    {QStringLiteral("permite_desconto"), desconto, db::FieldKind::Integer},
                    {QStringLiteral("venda_liberada"), 1, db::FieldKind::Integer},
                    {QStringLiteral("permite_alterar_preco"), 0, db::FieldKind::Integer},
                    {QStringLiteral("sob_consulta"), 0, db::FieldKind::Integer}});
    };
    incluir(10, 9001, 2, 0);
    incluir(12.5, 9001, 2, 1);  // the item there takes the new price
    // Choice 1 with no table gives 9 to active table 9004. Table 9001 keeps its 12.5 with discount
    // 1, and cancelled 9002 and company 2's 9003 get nothing.
    incluir(9, QVariant(), 1, 0);
    // Only the test's own tables, numbered above 9000, are read.
    EXPECT_EQ(linhas(*c, QStringLiteral(R"(
SELECT SEQUENCIAL_TABELA_PRECO, PRECO, PERMITE_DESCONTO, VENDA_LIBERADA FROM KORVA_VEN.ITEM_PRECO
 WHERE SEQUENCIAL_PRODUTO = 90011 AND SEQUENCIAL_TABELA_PRECO > 9000 ORDER BY 1)")),
              QStringList({QStringLiteral("9001|12.5|1|1"), QStringLiteral("9004|9|0|1")}));
    // Naming the cancelled table 9002 directly fails with ORA-20001.
    EXPECT_EQ(errorOf([&] { incluir(5, 9002, 2, 0); }),
              QStringLiteral("ORA-20001: Tabela de preço 9002 não cadastrada ou cancelada."));
}

// The demo's showcase cut has something on every page of its record, and what the demo fills
// in leaves the rows' change stamps as they were.
TEST_P(MaterialRecordSchema, DemoShowsEveryPageOfTheRecord) {
    auto c = database.open();
    // The material and the products are found by name or attribute as subqueries rather than by
    // code, then spliced into the count queries.
    const QString material = QStringLiteral(
        "(SELECT CODIGO_MATERIAL FROM KORVA_MAT.MATERIAL WHERE NOME = 'ALCATRA BOVINA RESFRIADA')");
    const QString produto = QStringLiteral(
                                "(SELECT SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO"
                                " WHERE QUANTIDADE_CAIXA = 1 AND CODIGO_MATERIAL = %1)")
                                .arg(material);
    const QString diesel = QStringLiteral(R"(
(SELECT P.SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO P
   JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
  WHERE M.NOME = 'OLEO DIESEL B S10 REVENDA'))");
    struct Pagina {
        const char* nome;
        const char* contagem;  // %1 the material, %2 its principal product, %3 the diesel's
    };
    const Pagina paginas[] = {
        {"equivalent units",
         "SELECT COUNT(*) FROM KORVA_MAT.UNIDADE_EQUIVALENTE"
         " WHERE CODIGO_MATERIAL = %1"},
        {"warehouse rows with an address",
         "SELECT COUNT(*) FROM KORVA_MAT.ESTOQUE"
         " WHERE ID_ENDERECO_ALMOXARIFADO IS NOT NULL"
         " AND CODIGO_MATERIAL = %1"},
        {"stock", "SELECT COUNT(*) FROM KORVA_MAT.SALDO_ESTOQUE WHERE CODIGO_MATERIAL = %1"},
        {"default conversion",
         "SELECT COUNT(*) FROM KORVA_MAT.V_CONVERSAO_UNIDADE"
         " WHERE DESCRICAO_DEFAULT = 'Sim' AND CODIGO_MATERIAL = %1"},
        {"suppliers",
         "SELECT COUNT(*) FROM KORVA_MAT.V_MATERIAL_FORNECEDOR"
         " WHERE CODIGO_MATERIAL = %1"},
        {"products made by size",
         "SELECT COUNT(*) FROM KORVA_MAT.FAMILIA F"
         " JOIN KORVA_MAT.FAMILIA_TAMANHO T"
         " ON T.CODIGO_FAMILIA = F.CODIGO_FAMILIA"
         " WHERE F.TIPO_PRODUTO = 'T' AND F.SEQUENCIAL_LINHA IS NOT NULL"
         " AND F.CODIGO_FAMILIA = 5"},
        {"products",
         "SELECT COUNT(*) FROM KORVA_VEN.V_PRODUTO"
         " WHERE CODIGO_LINHA IS NOT NULL AND CODIGO_MATERIAL = %1"},
        {"quotas",
         "SELECT COUNT(*) FROM KORVA_VEN.COTA_VENDA_PRODUTO WHERE SEQUENCIAL_PRODUTO = %2"},
        {"observations",
         "SELECT COUNT(*) FROM KORVA_MAT.OBSERVACAO_MATERIAL"
         " WHERE CODIGO_MATERIAL = %1"},
        {"change log", "SELECT COUNT(*) FROM KORVA.PARAMETRO_LOG WHERE CHAVE_TABELA = TO_CHAR(%1)"},
        {"audit trail",
         "SELECT COUNT(*) FROM BRIVENTO$AUD.LOG_AUDITORIA WHERE CHAVE = TO_CHAR(%1)"},
        {"blocking history",
         "SELECT COUNT(*) FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL"
         " WHERE CODIGO_MATERIAL = %1"},
        {"price tables", "SELECT COUNT(*) FROM KORVA_VEN.ITEM_PRECO WHERE SEQUENCIAL_PRODUTO = %2"},
        {"single-phase fuel in force",
         "SELECT COUNT(*) FROM KORVA_MAT.MATERIAL M"
         " JOIN KORVA_FIS.COMBUSTIVEIS_TRIB_MONOFASIC C"
         " ON C.CODIGO_PRODUTO_ANP = M.CODIGO_PRODUTO_ANP"
         " AND C.FIM_VIGENCIA IS NULL"
         " WHERE M.NOME = 'OLEO DIESEL B S10 REVENDA'"},
        {"fuel origin",
         "SELECT COUNT(*) FROM KORVA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL"
         " WHERE SEQUENCIAL_PRODUTO = %3"},
    };
    for (const Pagina& p : paginas) {
        // replace is used rather than arg. With arg(a, b, c), a query holding only %2 would
        // receive the first argument, the material, in place of the product.
        const QString contagem = QString::fromLatin1(p.contagem)
                                     .replace(QLatin1String("%1"), material)
                                     .replace(QLatin1String("%2"), produto)
                                     .replace(QLatin1String("%3"), diesel);
        // Every page's count must be above zero.
        EXPECT_GT(scalar(*c, contagem).toInt(), 0) << p.nome;
    }
    EXPECT_EQ(scalar(*c, QStringLiteral("SELECT SITUACAO FROM KORVA_MAT.MATERIAL"
                                        " WHERE CODIGO_MATERIAL = %1")
                             .arg(material))
                  .toString(),
              QStringLiteral("D"));

    // every material can be saved: it has its default purchase unit
    EXPECT_EQ(scalar(*c, QStringLiteral(R"(
SELECT COUNT(*) FROM KORVA_MAT.MATERIAL M
 WHERE NOT EXISTS (SELECT 1 FROM KORVA_MAT.CONVERSAO_UNIDADE C
                    WHERE C.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND C.UNIDADE_DEFAULT = 1))"))
                  .toInt(),
              0);
    // the stamps are the demo's fixed dates, never the day it was built
    for (const char* tabela : {"KORVA_MAT.MATERIAL", "KORVA_VEN.PRODUTO"})
        EXPECT_EQ(scalar(*c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DATA_CRIACAO IS NULL"
                                            " OR DATA_ALTERACAO >= TRUNC(SYSDATE)")
                                 .arg(QLatin1String(tabela)))
                      .toInt(),
                  0)
            << tabela;
}

// Deleting a material takes the rows it owns with it; its stock history keeps it.
TEST_P(MaterialRecordSchema, ADeletedMaterialTakesItsOwnRowsButNotItsStockHistory) {
    auto c = database.open();
    // Each material gets the same six owned rows: two stock rows, one conversion, one equivalent
    // unit, one supplier row and one observation. The single bind M fills every :M in the block.
    for (int material : {90004, 90005})
        c->execute(QStringLiteral(R"(
BEGIN
  INSERT INTO KORVA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_FAMILIA, CODIGO_GRUPO,
                                  CODIGO_UNIDADE_MEDIDA, CODIGO_ALMOXARIFADO)
  VALUES (:M, 'ARRUELA DE TESTE', 4, 3, 'PC', 2);
  INSERT INTO KORVA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (2, :M);
  INSERT INTO KORVA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) VALUES (1, :M);
  INSERT INTO KORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO,
                                           FATOR_CONVERSAO, UNIDADE_DEFAULT)
  VALUES (:M, 'PC', 1, 1);
  INSERT INTO KORVA_MAT.UNIDADE_EQUIVALENTE (ID_UNIDADE_EQUIVALENTE, CODIGO_MATERIAL,
                                             CODIGO_UNIDADE_MEDIDA, FATOR_CONVERSAO)
  VALUES (KORVA_MAT.SQ_UNIDADE_EQUIVALENTE.NEXTVAL, :M, 'CX', 100);
  INSERT INTO KORVA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR,
                                             CODIGO_MATERIAL, CODIGO_MATERIAL_FORNECEDOR)
  VALUES (KORVA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL, 1, :M, 'A-1');
  INSERT INTO KORVA_MAT.OBSERVACAO_MATERIAL (ID_OBSERVACAO_MATERIAL, CODIGO_MATERIAL, OBSERVACAO)
  VALUES (KORVA_MAT.SQ_OBSERVACAO_MATERIAL.NEXTVAL, :M, 'COMPRAR SOMENTE ZINCADA');
END;)"),
                   {{QStringLiteral("M"), material, db::FieldKind::Integer}});
    // the second one came into the warehouse once
    c->execute(QStringLiteral(R"(
INSERT INTO KORVA_MAT.CONTA_CORRENTE_ESTOQUE (ID_CONTA_CORRENTE_ESTOQUE, CODIGO_ALMOXARIFADO,
  CODIGO_MATERIAL, DATA_MOVIMENTO, TIPO_MOVIMENTO, QUANTIDADE)
VALUES (KORVA_MAT.SQ_CONTA_CORRENTE_ESTOQUE.NEXTVAL, 1, 90005, SYSDATE, 'E', 10))"));

    // Sums a material's owned rows: 6 after setup, and 0 once they are all gone.
    const QString restantes = QStringLiteral(R"(
SELECT (SELECT COUNT(*) FROM KORVA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = :M)
     + (SELECT COUNT(*) FROM KORVA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :M)
     + (SELECT COUNT(*) FROM KORVA_MAT.UNIDADE_EQUIVALENTE WHERE CODIGO_MATERIAL = :M)
     + (SELECT COUNT(*) FROM KORVA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_MATERIAL = :M)
     + (SELECT COUNT(*) FROM KORVA_MAT.OBSERVACAO_MATERIAL WHERE CODIGO_MATERIAL = :M)
  FROM DUAL)");
    const auto linhasDe = [&](int material) {
        return scalar(*c, restantes, {{QStringLiteral("M"), material, db::FieldKind::Integer}})
            .toInt();
    };
    const auto exclui = [&](int material) {
        c->execute(QStringLiteral("DELETE KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :M"),
                   {{QStringLiteral("M"), material, db::FieldKind::Integer}});
    };
    exclui(90004);
    // Deleting 90004 takes all six owned rows with it.
    EXPECT_EQ(linhasDe(90004), 0);
    // 90005 has a ledger move, so its delete fails with ORA-02292. Its six rows remain, showing
    // the failed delete removed none of them.
    EXPECT_TRUE(errorOf([&] { exclui(90005); }).startsWith(QStringLiteral("ORA-02292")));
    EXPECT_EQ(linhasDe(90005), 6);
}

// Instantiates this file's TEST_P cases through KORVA_ON_BOTH_ENGINES.
KORVA_ON_BOTH_ENGINES(MaterialRecordSchema);
