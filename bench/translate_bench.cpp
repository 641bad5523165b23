// Translation of a screen's statement, as done before every prepare that misses the
// connection's cache. It should stay well under a millisecond.
#include <benchmark/benchmark.h>

#include <QString>

#include "database/SqlTranslator.h"

namespace {

// One text that carries a program tag, line and block comments, several functions, a package call,
// USER, outer joins, a correlated EXISTS, two binds and both clause markers. A single translation
// therefore goes through many rewrites.
const char* const kScreenQuery = R"(/*PRG# 1731*/
SELECT M.CODIGO_EMPRESA,
       M.CODIGO_MATERIAL,
       M.DESCRICAO || ' (' || NVL(U.SIGLA, '') || ')' DESCRICAO_COMPLETA, -- shown in the grid
       M.DESCRICAO_REDUZIDA,
       G.CODIGO_GRUPO || '.' || LPAD(S.CODIGO_SUBGRUPO, 3, '0') GRUPO_SUBGRUPO,
       G.DESCRICAO GRUPO,
       S.DESCRICAO SUBGRUPO,
       DECODE(M.ATIVO, 'S', 'Sim', 'N', 'Nao', '') ATIVO,
       DECODE(M.TIPO, 1, 'Suprimento', 2, 'Servico', 'Outro') TIPO,
       NVL(M.ESTOQUE_MINIMO, 0) ESTOQUE_MINIMO,
       NVL(M.ESTOQUE_MAXIMO, 0) ESTOQUE_MAXIMO,
       TO_CHAR(M.DT_CADASTRO, 'DD/MM/YYYY') DT_CADASTRO,
       TO_CHAR(NVL(M.DT_ALTERACAO, SYSDATE), 'DD/MM/YYYY HH24:MI:SS') DT_ALTERACAO,
       CASE WHEN M.NCM IS NULL THEN 'Sem NCM'
            ELSE SUBSTR(M.NCM, 1, 4) || '.' || SUBSTR(M.NCM, 5, 2) || '.' || SUBSTR(M.NCM, 7, 2)
       END NCM_FORMATADO,
       MA.DESCRICAO MARCA,
       NVL(KORVA.PKG_KORVA.GET_NO_INSERT, 0) NO_INSERT,
       KORVA.SO_NUMERO(M.CODIGO_BARRAS) CODIGO_BARRAS,
       USER USUARIO
  FROM KORVA_MAT.MATERIAL M
  JOIN KORVA_MAT.GRUPO G
    ON G.CODIGO_EMPRESA = M.CODIGO_EMPRESA
   AND G.CODIGO_GRUPO = M.CODIGO_GRUPO
  JOIN KORVA_MAT.SUBGRUPO S
    ON S.CODIGO_EMPRESA = M.CODIGO_EMPRESA
   AND S.CODIGO_GRUPO = M.CODIGO_GRUPO
   AND S.CODIGO_SUBGRUPO = M.CODIGO_SUBGRUPO
  LEFT JOIN KORVA_MAT.UNIDADE U
    ON U.CODIGO_UNIDADE = M.CODIGO_UNIDADE
  LEFT JOIN KORVA_MAT.MARCA MA
    ON MA.CODIGO_MARCA = M.CODIGO_MARCA
 WHERE M.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND M.DESCRICAO LIKE :DESCRICAO || '%'
   AND EXISTS (SELECT 1 FROM KORVA.USUARIO_EMPRESA UE
                WHERE UE.CODIGO_EMPRESA = M.CODIGO_EMPRESA AND UE.USUARIO = USER)
 /* Clausula WHERE */
 ORDER BY M.DESCRICAO, M.CODIGO_MATERIAL
 /* Clausula ORDER BY */)";

void BM_TranslateScreenQuery(benchmark::State& state) {
    // The predicate decides which names the translator treats as routines. Only the
    // double-underscore form of the package call answers true, so the other function call in the
    // text is not one.
    const db::SqlTranslator translator([](const QString& name) {
        return name == QLatin1String("KORVA__PKG_KORVA__GET_NO_INSERT");
    });
    // Converted once, outside the loop, so each iteration times translate alone.
    const QString sql = QString::fromUtf8(kScreenQuery);
    for (auto _ : state) {
        db::Translation tr = translator.translate(sql);
        // Keeps the result from being discarded, which would let the translation be skipped.
        benchmark::DoNotOptimize(tr);
    }
    // Reports the statement's length next to its time, so the time can be related to the size of
    // the text.
    state.counters["chars"] = double(sql.size());
}
BENCHMARK(BM_TranslateScreenQuery)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
