// The product's ten lists: their statements and datasets, the defaults of a new row, and
// their reading for the product shown, in the order the form reads them.

#include "db/UpdateSql.h"
#include "framework/Declaracoes.h"
#include "products/Material_Detalhe_Produto.h"
#include "products/RegistroMaterial.h"
#include "session/Consultas.h"

namespace {

// Holds the SQL for the product form's ten detail lists and builds them. criaDatasets turns each
// set of statements into a query, an update object and a data source, and stores these in the
// form's members. It also hangs on each list the defaults of a new row, its pre-post checks and
// its display formats; the checks themselves live with the row handling. AbreListas then rereads
// every list for the product the form shows, so criaDatasets must have run first. Every list's
// rows point back to the product through SEQUENCIAL_PRODUTO, which chaveDe and AbreListas both
// read from the product's current field.
constexpr const char* kComposicaoSql = R"(SELECT C.ID_COMPOSICAO SEQUENCIAL_COMPOSICAO,
       C.SEQUENCIAL_PRODUTO,
       C.SEQUENCIAL_PRODUTO_FILHO,
       C.CODIGO_ALMOXARIFADO,
       C.QUANTIDADE,
       C.BAIXA_ESTOQUE,
       C.BONIFICADO,
       C.PERCENTUAL_FINANCEIRO,
       C.PERCENTUAL_PESO,
       P.CODIGO_PRODUTO,
       P.DESCRICAO,
       A.NOME
  FROM KORVA_VEN.COMPOSICAO C
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO
  JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = C.CODIGO_ALMOXARIFADO
 WHERE C.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 ORDER BY C.ID_COMPOSICAO)";
// The table's key column is ID_COMPOSICAO; the list calls it SEQUENCIAL_COMPOSICAO.
constexpr const char* kInsereComposicaoSql = R"(INSERT INTO KORVA_VEN.COMPOSICAO
  (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO, CODIGO_ALMOXARIFADO, QUANTIDADE,
   BAIXA_ESTOQUE, BONIFICADO, PERCENTUAL_FINANCEIRO, PERCENTUAL_PESO)
VALUES
  (:SEQUENCIAL_COMPOSICAO, :SEQUENCIAL_PRODUTO, :SEQUENCIAL_PRODUTO_FILHO, :CODIGO_ALMOXARIFADO,
   :QUANTIDADE, :BAIXA_ESTOQUE, :BONIFICADO, :PERCENTUAL_FINANCEIRO, :PERCENTUAL_PESO))";
// The WHERE uses the OLD_SEQUENCIAL_COMPOSICAO parameter, and SEQUENCIAL_PRODUTO is not in the SET
// list. An edit can therefore change the component, warehouse, flags and shares, but it cannot
// move the row to another product.
constexpr const char* kAlteraComposicaoSql = R"(UPDATE KORVA_VEN.COMPOSICAO
   SET SEQUENCIAL_PRODUTO_FILHO = :SEQUENCIAL_PRODUTO_FILHO,
       CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO,
       QUANTIDADE = :QUANTIDADE,
       BAIXA_ESTOQUE = :BAIXA_ESTOQUE,
       BONIFICADO = :BONIFICADO,
       PERCENTUAL_FINANCEIRO = :PERCENTUAL_FINANCEIRO,
       PERCENTUAL_PESO = :PERCENTUAL_PESO
 WHERE ID_COMPOSICAO = :OLD_SEQUENCIAL_COMPOSICAO)";
// The row is deleted by its key alone; the product does not enter the WHERE.
constexpr const char* kExcluiComposicaoSql =
    "DELETE FROM KORVA_VEN.COMPOSICAO WHERE ID_COMPOSICAO = :OLD_SEQUENCIAL_COMPOSICAO";

// criaDatasets sets no insert, update or delete statement for this list; it declares the table,
// key and columns instead. The inner join drops any row whose child product is not in PRODUTO.
constexpr const char* kRastreabilidadeSql = R"(SELECT R.ID_COMPOSICAO_RASTREABILIDADE,
       R.SEQUENCIAL_PRODUTO,
       R.SEQUENCIAL_PRODUTO_FILHO,
       P.CODIGO_PRODUTO,
       P.DESCRICAO
  FROM KORVA_VEN.COMPOSICAO_RASTREABILIDADE R
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = R.SEQUENCIAL_PRODUTO_FILHO
 WHERE R.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 ORDER BY R.ID_COMPOSICAO_RASTREABILIDADE)";

// The LEFT JOIN keeps a row even when its substituted product is missing; that row then has a null
// code and description. The description is aliased DESCRICAO_PRODUTO, the field
// Q_Grupo_ProdutoBeforePost tests to tell a typed code from one chosen through the look-up.
constexpr const char* kGrupoProdutoSql = R"(SELECT G.ID_GRUPO_PRODUTO,
       G.SEQUENCIAL_PRODUTO,
       G.PRODUTO_SUBSTITUIDO,
       P.CODIGO_PRODUTO,
       P.DESCRICAO DESCRICAO_PRODUTO
  FROM KORVA_VEN.GRUPO_PRODUTO G
  LEFT JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = G.PRODUTO_SUBSTITUIDO
 WHERE G.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 ORDER BY G.ID_GRUPO_PRODUTO)";
// criaDatasets gives this list no modify statement, so only inserts and deletes are written from
// this file.
constexpr const char* kInsereGrupoProdutoSql = R"(INSERT INTO KORVA_VEN.GRUPO_PRODUTO
  (ID_GRUPO_PRODUTO, SEQUENCIAL_PRODUTO, PRODUTO_SUBSTITUIDO)
VALUES
  (:ID_GRUPO_PRODUTO, :SEQUENCIAL_PRODUTO, :PRODUTO_SUBSTITUIDO))";
constexpr const char* kExcluiGrupoProdutoSql =
    "DELETE FROM KORVA_VEN.GRUPO_PRODUTO WHERE ID_GRUPO_PRODUTO = :OLD_ID_GRUPO_PRODUTO";

// A language written in another script keeps its texts as hex: the list only says so.
constexpr const char* kDescricaoSql = R"(SELECT D.ID_PRODUTO_PCP,
       D.ID_IDIOMA,
       D.SEQUENCIAL_PRODUTO,
       I.DESCRICAO IDIOMA,
       NVL(I.UNICODE, 0) UNICODE,
       DECODE(NVL(I.UNICODE, 0), 0, SUBSTR(D.DESCRICAO, 1, 255), '(UNICODE)') DESCRICAO,
       DECODE(NVL(I.UNICODE, 0), 0, SUBSTR(D.DESCRICAO_MINISTERIO, 1, 255), '(UNICODE)') DESCRICAO_MINISTERIO
  FROM KORVA_VEN.PRODUTO_PCP D
  JOIN KORVA_PCP.IDIOMA I ON I.ID_IDIOMA = D.ID_IDIOMA
 WHERE D.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 ORDER BY D.ID_IDIOMA, D.ID_PRODUTO_PCP)";
// The texts themselves are the description form's to store.
constexpr const char* kInsereDescricaoSql = R"(INSERT INTO KORVA_VEN.PRODUTO_PCP
  (ID_PRODUTO_PCP, ID_IDIOMA, SEQUENCIAL_PRODUTO, DESCRICAO, DESCRICAO_MINISTERIO)
VALUES
  (:ID_PRODUTO_PCP, :ID_IDIOMA, :SEQUENCIAL_PRODUTO, '(UNICODE)', '(UNICODE)'))";
// Only the language and the product are written. DESCRICAO and DESCRICAO_MINISTERIO are left out
// because the list holds only their first 255 characters or the '(UNICODE)' marker.
constexpr const char* kAlteraDescricaoSql = R"(UPDATE KORVA_VEN.PRODUTO_PCP
   SET ID_IDIOMA = :ID_IDIOMA,
       SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 WHERE ID_PRODUTO_PCP = :OLD_ID_PRODUTO_PCP)";
constexpr const char* kExcluiDescricaoSql =
    "DELETE FROM KORVA_VEN.PRODUTO_PCP WHERE ID_PRODUTO_PCP = :OLD_ID_PRODUTO_PCP";

// This list is read as a plain query. Like the traceability, nutrition and GTIN lists, its writes
// are declared in criaDatasets from the table, key and columns, not from SQL in this file.
constexpr const char* kCertificadoSql = R"(SELECT ID_COMPOSICAO_CERTIFICADO,
       SEQUENCIAL_PRODUTO,
       DESCRICAO,
       QUANTIDADE,
       PERCENTUAL
  FROM KORVA_VEN.COMPOSICAO_CERTIFICADO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 ORDER BY ID_COMPOSICAO_CERTIFICADO)";

// Rows are ordered first by CODIGO, the number proximoCodigoNutricional gives each new row, so
// they show in the order they were numbered; rows with the same code fall back to the key.
constexpr const char* kNutricionalSql = R"(SELECT ID_TABELA_NUTRICIONAL,
       SEQUENCIAL_PRODUTO,
       CODIGO,
       DESCRICAO,
       QUANTIDADE,
       PERCENTUAL_DIARIO
  FROM KORVA_VEN.TABELA_NUTRICIONAL
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 ORDER BY CODIGO, ID_TABELA_NUTRICIONAL)";

// PADRAO shows as 'UI' when it is null, while DESCRICAO_PADRAO decodes the raw column, so a null
// PADRAO and 'UI' both read as 'Uso Interno'. DESCRICAO_PADRAO is not among the columns the list
// is declared with in criaDatasets.
constexpr const char* kEan13Sql = R"(SELECT ID_PRODUTO_EAN,
       SEQUENCIAL_PRODUTO,
       CODIGO_EMPRESA,
       EMPRESA,
       CODIGO_EAN,
       NVL(PADRAO, 'UI') PADRAO,
       DECODE(PADRAO, '8', 'GTIN-8', '12', 'GTIN-12', '13', 'GTIN-13', '14', 'GTIN-14',
              'Uso Interno') DESCRICAO_PADRAO
  FROM KORVA_VEN.PRODUTO_EAN
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 ORDER BY ID_PRODUTO_EAN)";

// This list's parameter is named id_produto, not SEQUENCIAL_PRODUTO like the others, which is why
// AbreListas and Reabre name it separately. The LEFT JOINs keep a row whose culture, pest,
// application form or units are missing. DOSES_APLICACAO is built from the dose, unit and area
// unit in the same way the insert and update build DOSAGEM_APLICACAO.
constexpr const char* kReceituarioSql = R"(SELECT R.ID_RECEITUARIO,
       R.SEQUENCIAL_PRODUTO,
       R.ID_CULTURA,
       C.CODIGO_CULTURA,
       C.DESCRICAO DESCRICAO_CULTURA,
       R.ID_PRAGA,
       P.CODIGO_PRAGA,
       P.NOME_VULGAR DESCRICAO_PRAGA,
       R.ID_FORMA_APLICACAO,
       F.CODIGO_FORMA_APLICACAO,
       F.DESCRICAO DESCRICAO_FORMA_APLICACAO,
       R.DOSAGEM_APLICACAO,
       TO_CHAR(R.DOSE, '99990D000') || ' ' || R.CODIGO_UNIDADE_MEDIDA || '/' ||
         R.UNIDADE_MEDIDA_AREA DOSES_APLICACAO,
       R.DIAGNOSTICO,
       R.AREA,
       R.DOSE,
       R.CODIGO_UNIDADE_MEDIDA,
       U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,
       R.UNIDADE_MEDIDA_AREA,
       UA.DESCRICAO DESCRICAO_UNIDADE_MEDIDA_AREA,
       R.FORMULACAO,
       R.CONCENTRACAO,
       R.MODALIDADE_APLICACAO,
       R.INTERVALO_SEGURANCA,
       R.MANEJO,
       R.RECOMENDACAO,
       R.EPOCA_APLICACAO,
       R.NUMERO_APLICACAO
  FROM KORVA_AGR.RECEITUARIO R
  LEFT JOIN KORVA_AGR.CULTURA C ON C.ID_CULTURA = R.ID_CULTURA
  LEFT JOIN KORVA_AGR.PRAGA P ON P.ID_PRAGA = R.ID_PRAGA
  LEFT JOIN KORVA_AGR.FORMA_APLICACAO F ON F.ID_FORMA_APLICACAO = R.ID_FORMA_APLICACAO
  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = R.CODIGO_UNIDADE_MEDIDA
  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA UA ON UA.CODIGO_UNIDADE_MEDIDA = R.UNIDADE_MEDIDA_AREA
 WHERE R.SEQUENCIAL_PRODUTO = :id_produto
 ORDER BY R.ID_RECEITUARIO)";
// The dosage text is stored as the list shows it; the codes become their ids.
constexpr const char* kInsereReceituarioSql = R"(INSERT INTO KORVA_AGR.RECEITUARIO
  (ID_RECEITUARIO, ID_CULTURA, SEQUENCIAL_PRODUTO, DOSAGEM_APLICACAO, DIAGNOSTICO, AREA, DOSE,
   CODIGO_UNIDADE_MEDIDA, FORMULACAO, CONCENTRACAO, MODALIDADE_APLICACAO, INTERVALO_SEGURANCA,
   MANEJO, RECOMENDACAO, EPOCA_APLICACAO, UNIDADE_MEDIDA_AREA, NUMERO_APLICACAO, ID_PRAGA,
   ID_FORMA_APLICACAO)
VALUES
  (:ID_RECEITUARIO,
   (SELECT ID_CULTURA FROM KORVA_AGR.CULTURA WHERE CODIGO_CULTURA = :CODIGO_CULTURA),
   :SEQUENCIAL_PRODUTO,
   TO_CHAR(:DOSE, '99990D000') || ' ' || :CODIGO_UNIDADE_MEDIDA || '/' || :UNIDADE_MEDIDA_AREA,
   :DIAGNOSTICO, NVL(:AREA, 0), :DOSE, :CODIGO_UNIDADE_MEDIDA, :FORMULACAO, :CONCENTRACAO,
   :MODALIDADE_APLICACAO, :INTERVALO_SEGURANCA, :MANEJO, :RECOMENDACAO, :EPOCA_APLICACAO,
   :UNIDADE_MEDIDA_AREA, :NUMERO_APLICACAO,
   (SELECT ID_PRAGA FROM KORVA_AGR.PRAGA WHERE CODIGO_PRAGA = :CODIGO_PRAGA),
   (SELECT ID_FORMA_APLICACAO FROM KORVA_AGR.FORMA_APLICACAO
     WHERE CODIGO_FORMA_APLICACAO = :CODIGO_FORMA_APLICACAO)))";
// Culture, pest and application form arrive as codes and are turned into ids by scalar subqueries;
// a code with no match sets the id to null. AREA is stored as 0 when it is left empty, as in the
// insert.
constexpr const char* kAlteraReceituarioSql = R"(UPDATE KORVA_AGR.RECEITUARIO
   SET ID_CULTURA = (SELECT ID_CULTURA FROM KORVA_AGR.CULTURA WHERE CODIGO_CULTURA = :CODIGO_CULTURA),
       SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,
       DOSAGEM_APLICACAO = TO_CHAR(:DOSE, '99990D000') || ' ' || :CODIGO_UNIDADE_MEDIDA || '/' ||
                           :UNIDADE_MEDIDA_AREA,
       DIAGNOSTICO = :DIAGNOSTICO,
       AREA = NVL(:AREA, 0),
       DOSE = :DOSE,
       CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA,
       FORMULACAO = :FORMULACAO,
       CONCENTRACAO = :CONCENTRACAO,
       MODALIDADE_APLICACAO = :MODALIDADE_APLICACAO,
       INTERVALO_SEGURANCA = :INTERVALO_SEGURANCA,
       MANEJO = :MANEJO,
       RECOMENDACAO = :RECOMENDACAO,
       EPOCA_APLICACAO = :EPOCA_APLICACAO,
       UNIDADE_MEDIDA_AREA = :UNIDADE_MEDIDA_AREA,
       NUMERO_APLICACAO = :NUMERO_APLICACAO,
       ID_PRAGA = (SELECT ID_PRAGA FROM KORVA_AGR.PRAGA WHERE CODIGO_PRAGA = :CODIGO_PRAGA),
       ID_FORMA_APLICACAO = (SELECT ID_FORMA_APLICACAO FROM KORVA_AGR.FORMA_APLICACAO
                              WHERE CODIGO_FORMA_APLICACAO = :CODIGO_FORMA_APLICACAO)
 WHERE ID_RECEITUARIO = :OLD_ID_RECEITUARIO)";
constexpr const char* kExcluiReceituarioSql =
    "DELETE FROM KORVA_AGR.RECEITUARIO WHERE ID_RECEITUARIO = :OLD_ID_RECEITUARIO";

// This list is read-only. The inner join hides any row whose child product is no longer in
// PRODUTO.
constexpr const char* kSimilarPalletSql = R"(SELECT S.ID_PRODUTO_SIMILAR_PALLET,
       S.SEQUENCIAL_PRODUTO,
       S.SEQUENCIAL_PRODUTO_FILHO,
       P.CODIGO_PRODUTO,
       P.DESCRICAO
  FROM KORVA_VEN.PRODUTO_SIMILAR_PALLET S
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO_FILHO
 WHERE S.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 ORDER BY S.ID_PRODUTO_SIMILAR_PALLET)";
// The key comes from the sequence inside the statement and the child product comes from its code,
// so B_Adiciona_PalletClick binds only the product and the chosen code.
constexpr const char* kInserePalletSql = R"(INSERT INTO KORVA_VEN.PRODUTO_SIMILAR_PALLET
  (ID_PRODUTO_SIMILAR_PALLET, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_FILHO)
VALUES
  (KORVA_VEN.SQ_PRODUTO_SIMILAR_PALLET.NEXTVAL, :SEQUENCIAL_PRODUTO,
   (SELECT SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO)))";
// Unlike the other deletes, this one binds the plain key name rather than an OLD_ one, because it
// runs as a standalone query. B_Exclui_PalletClick binds the value from the current row.
constexpr const char* kExcluiPalletSql =
    "DELETE FROM KORVA_VEN.PRODUTO_SIMILAR_PALLET WHERE ID_PRODUTO_SIMILAR_PALLET = "
    ":ID_PRODUTO_SIMILAR_PALLET";

// The inner join on PRODUTO joins the product itself and supplies its own code and description.
// ARQUIVO shows '<nenhum>' when no label file is set, while NOME_ARQUIVO_ETIQUETA keeps the raw
// null that the statements write back.
constexpr const char* kTemplateSql = R"(SELECT T.ID_PRODUTO_TEMPLATE_EXPORTACAO,
       T.SEQUENCIAL_PRODUTO,
       T.DESCRICAO_PRODUTO,
       T.EMBALAGEM_PRIMARIA,
       T.EMBALAGEM_SECUNDARIA,
       T.ETIQUETA_INTERNA,
       T.ETIQUETA_EXTERNA,
       T.TESTEIRA,
       T.SIF_DIPOA,
       T.QUANTIDADE_PECAS,
       T.TARA,
       T.VALIDADE,
       T.PADRAO_LIMPEZA,
       T.PREVISAO_INICIO_PRODUCAO,
       T.ID_FICHA_TECNICA,
       T.LAYOUT_TESTEIRA,
       T.LAYOUT_INTERNA,
       T.PESO_PADRAO,
       T.PREVISAO_EMBARQUE,
       T.ID_IMAGEM_ETIQUETA,
       T.NOME_ARQUIVO_ETIQUETA,
       NVL(T.NOME_ARQUIVO_ETIQUETA, '<nenhum>') ARQUIVO,
       P.CODIGO_PRODUTO,
       P.DESCRICAO DESC_PRODUTO,
       F.CODIGO_FICHA_TECNICA,
       F.DESCRICAO DESC_FICHA_TECNICA,
       I.DESCRICAO DESC_IMAGEM_ETIQUETA,
       LT.DESCRICAO DESCRICAO_LAYOUT_TESTEIRA,
       LI.DESCRICAO DESCRICAO_LAYOUT_INTERNA
  FROM KORVA_VEN.PRODUTO_TEMPLATE_EXPORTACAO T
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = T.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_PCP.FICHA_TECNICA F ON F.ID_FICHA_TECNICA = T.ID_FICHA_TECNICA
  LEFT JOIN KORVA_VEN.IMAGEM_ETIQUETA I ON I.ID_IMAGEM_ETIQUETA = T.ID_IMAGEM_ETIQUETA
  LEFT JOIN KORVA_VEN.LAYOUT_EXP LT ON LT.ID_LAYOUT_EXP = T.LAYOUT_TESTEIRA
  LEFT JOIN KORVA_VEN.LAYOUT_EXP LI ON LI.ID_LAYOUT_EXP = T.LAYOUT_INTERNA
 WHERE T.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
 ORDER BY T.ID_PRODUTO_TEMPLATE_EXPORTACAO)";
// Both without the program's tag; the label file is written by the template form alone.
constexpr const char* kInsereTemplateSql = R"(INSERT INTO KORVA_VEN.PRODUTO_TEMPLATE_EXPORTACAO
  (ID_PRODUTO_TEMPLATE_EXPORTACAO, SEQUENCIAL_PRODUTO, DESCRICAO_PRODUTO, EMBALAGEM_PRIMARIA,
   EMBALAGEM_SECUNDARIA, ETIQUETA_INTERNA, ETIQUETA_EXTERNA, TESTEIRA, SIF_DIPOA,
   QUANTIDADE_PECAS, TARA, VALIDADE, PADRAO_LIMPEZA, PREVISAO_INICIO_PRODUCAO, ID_FICHA_TECNICA,
   LAYOUT_TESTEIRA, LAYOUT_INTERNA, PESO_PADRAO, PREVISAO_EMBARQUE, ID_IMAGEM_ETIQUETA,
   NOME_ARQUIVO_ETIQUETA)
VALUES
  (:ID_PRODUTO_TEMPLATE_EXPORTACAO, :SEQUENCIAL_PRODUTO, :DESCRICAO_PRODUTO, :EMBALAGEM_PRIMARIA,
   :EMBALAGEM_SECUNDARIA, :ETIQUETA_INTERNA, :ETIQUETA_EXTERNA, :TESTEIRA, :SIF_DIPOA,
   :QUANTIDADE_PECAS, :TARA, :VALIDADE, :PADRAO_LIMPEZA, :PREVISAO_INICIO_PRODUCAO,
   :ID_FICHA_TECNICA, :LAYOUT_TESTEIRA, :LAYOUT_INTERNA, :PESO_PADRAO, :PREVISAO_EMBARQUE,
   :ID_IMAGEM_ETIQUETA, :NOME_ARQUIVO_ETIQUETA))";
// Every column is written, the product key included, for the row found by the OLD_ key parameter.
constexpr const char* kAlteraTemplateSql = R"(UPDATE KORVA_VEN.PRODUTO_TEMPLATE_EXPORTACAO
   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,
       DESCRICAO_PRODUTO = :DESCRICAO_PRODUTO,
       EMBALAGEM_PRIMARIA = :EMBALAGEM_PRIMARIA,
       EMBALAGEM_SECUNDARIA = :EMBALAGEM_SECUNDARIA,
       ETIQUETA_INTERNA = :ETIQUETA_INTERNA,
       ETIQUETA_EXTERNA = :ETIQUETA_EXTERNA,
       TESTEIRA = :TESTEIRA,
       SIF_DIPOA = :SIF_DIPOA,
       QUANTIDADE_PECAS = :QUANTIDADE_PECAS,
       TARA = :TARA,
       VALIDADE = :VALIDADE,
       PADRAO_LIMPEZA = :PADRAO_LIMPEZA,
       PREVISAO_INICIO_PRODUCAO = :PREVISAO_INICIO_PRODUCAO,
       ID_FICHA_TECNICA = :ID_FICHA_TECNICA,
       LAYOUT_TESTEIRA = :LAYOUT_TESTEIRA,
       LAYOUT_INTERNA = :LAYOUT_INTERNA,
       PESO_PADRAO = :PESO_PADRAO,
       PREVISAO_EMBARQUE = :PREVISAO_EMBARQUE,
       ID_IMAGEM_ETIQUETA = :ID_IMAGEM_ETIQUETA,
       NOME_ARQUIVO_ETIQUETA = :NOME_ARQUIVO_ETIQUETA
 WHERE ID_PRODUTO_TEMPLATE_EXPORTACAO = :OLD_ID_PRODUTO_TEMPLATE_EXPORTACAO)";
constexpr const char* kExcluiTemplateSql =
    "DELETE FROM KORVA_VEN.PRODUTO_TEMPLATE_EXPORTACAO WHERE ID_PRODUTO_TEMPLATE_EXPORTACAO = "
    ":OLD_ID_PRODUTO_TEMPLATE_EXPORTACAO";

// Tags the statement through ComPrograma with the given program number, then splits it into lines,
// the form that the update object's Set*SQL methods take.
QStringList linhas(const char* sql, int programa) {
    return ComPrograma(QString::fromUtf8(sql), programa).split(QLatin1Char('\n'));
}

// Turns C-string names into a QStringList for a list's key and columns.
QStringList nomes(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* n : list) out << QString::fromLatin1(n);
    return out;
}

// Sets one display format on each named field that exists. A name missing from the query is
// skipped, so a format never fails on a list opened with other columns.
void formato(db::Query* q, std::initializer_list<const char*> fields, const char* format) {
    for (const char* f : fields)
        if (db::Field* field = q->FindField(QString::fromLatin1(f)))
            field->SetDisplayFormat(QString::fromLatin1(format));
}

}  // namespace

// Must run before AbreListas and before any hook set below can fire, because every list member
// those use is assigned here.
void TF_Material_Detalhe_Produto::criaDatasets() {
    // A list declared with a table, key and column names gets no statements from this file. Lists
    // declared with SQL alone get their statements from the statements lambda.
    const auto lista = [this](const char* entidade, const char* sql, const char* tabela = nullptr,
                              QStringList chave = {}, QStringList colunas = {}) {
        return TRegistro::Declara(this, {.entidade = QString::fromLatin1(entidade),
                                         .programa = kPrograma,
                                         .sql = QString::fromUtf8(sql),
                                         .tabela = tabela ? QString::fromLatin1(tabela) : QString(),
                                         .chave = std::move(chave),
                                         .colunas = std::move(colunas)});
    };
    // A null statement leaves that kind of change unset. The program number tags the insert and
    // modify statements and defaults to kPrograma; the template list passes 0.
    const auto statements = [](const TRegistro& r, const char* insere, const char* altera,
                               const char* exclui, int programa = kPrograma) {
        if (insere) r.Update->SetInsertSQL(linhas(insere, programa));
        if (altera) r.Update->SetModifySQL(linhas(altera, programa));
        if (exclui) r.Update->SetDeleteSQL(linhas(exclui, kPrograma));
    };
    // Copies the three handles of a declared list into the form's own members, which the rest of
    // the form and the row code use.
    const auto guarda = [](const TRegistro& r, db::Query*& q, db::UpdateSql*& u,
                           db::DataSource*& ds) {
        q = r.Query;
        u = r.Update;
        ds = r.Source;
    };
    // Shared by every OnNewRecord. A new row takes the next value of the named sequence as its
    // key, plus the product's key as read when the row is created, so each row refers to the
    // product shown.
    const auto chaveDe = [this](db::Query& q, const char* campo, const char* sequencia) {
        q.FieldByName(QString::fromLatin1(campo))
            ->SetAsInteger(ProximoSequencial(QString::fromLatin1(sequencia)));
        q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetValue(sequencialProduto());
    };

    const TRegistro composicao = lista("Composicao", kComposicaoSql);
    statements(composicao, kInsereComposicaoSql, kAlteraComposicaoSql, kExcluiComposicaoSql);
    guarda(composicao, Q_Composicao, Upd_Composicao, DS_Composicao);
    // Besides the key and the product, the two flags and the weight share start at 0. With
    // PERCENTUAL_PESO at 0, Q_ComposicaoBeforePost asks for a share unless the product's
    // ROMANEIO_COMPOSICAO is set.
    Q_Composicao->OnNewRecord = [chaveDe](db::Query& q) {
        chaveDe(q, "SEQUENCIAL_COMPOSICAO", "KORVA_VEN.SQ_COMPOSICAO");
        for (const char* f : {"BAIXA_ESTOQUE", "BONIFICADO", "PERCENTUAL_PESO"})
            q.FieldByName(QString::fromLatin1(f))->SetAsInteger(0);
    };

    // This list is declared with its table, key and columns, so no statements call follows; the
    // row code adds and deletes its rows.
    const TRegistro rastreabilidade = lista(
        "ComposicaoRastreabilidade", kRastreabilidadeSql, "KORVA_VEN.COMPOSICAO_RASTREABILIDADE",
        nomes({"ID_COMPOSICAO_RASTREABILIDADE"}),
        nomes({"ID_COMPOSICAO_RASTREABILIDADE", "SEQUENCIAL_PRODUTO", "SEQUENCIAL_PRODUTO_FILHO"}));
    guarda(rastreabilidade, Q_ComposicaoRastreabilidade, Upd_ComposicaoRastreabilidade,
           DS_ComposicaoRastreabilidade);
    Q_ComposicaoRastreabilidade->OnNewRecord = [chaveDe](db::Query& q) {
        chaveDe(q, "ID_COMPOSICAO_RASTREABILIDADE", "KORVA_VEN.SQ_COMPOSICAO_RASTREABILIDADE");
    };

    const TRegistro grupo = lista("Grupo_Produto", kGrupoProdutoSql);
    statements(grupo, kInsereGrupoProdutoSql, nullptr, kExcluiGrupoProdutoSql);
    guarda(grupo, Q_Grupo_Produto, Upd_Grupo_Produto, DS_Grupo_Produto);
    Q_Grupo_Produto->OnNewRecord = [chaveDe](db::Query& q) {
        chaveDe(q, "ID_GRUPO_PRODUTO", "KORVA_VEN.SQ_GRUPO_PRODUTO");
    };

    const TRegistro descricao = lista("Descricao", kDescricaoSql);
    statements(descricao, kInsereDescricaoSql, kAlteraDescricaoSql, kExcluiDescricaoSql);
    guarda(descricao, Q_Descricao, Upd_Descricao, DS_Descricao);
    Q_Descricao->OnNewRecord = [chaveDe](db::Query& q) {
        chaveDe(q, "ID_PRODUTO_PCP", "KORVA_VEN.SQ_PRODUTO_PCP");
    };

    const TRegistro certificado =
        lista("Composicao_Certificado", kCertificadoSql, "KORVA_VEN.COMPOSICAO_CERTIFICADO",
              nomes({"ID_COMPOSICAO_CERTIFICADO"}),
              nomes({"ID_COMPOSICAO_CERTIFICADO", "SEQUENCIAL_PRODUTO", "DESCRICAO", "QUANTIDADE",
                     "PERCENTUAL"}));
    guarda(certificado, Q_Composicao_Certificado, Upd_Composicao_Certificado,
           DS_Composicao_Certificado);
    Q_Composicao_Certificado->OnNewRecord = [chaveDe](db::Query& q) {
        chaveDe(q, "ID_COMPOSICAO_CERTIFICADO", "KORVA_VEN.SQ_COMPOSICAO_CERTIFICADO");
    };

    const TRegistro nutricional =
        lista("Tabela_Nutricional", kNutricionalSql, "KORVA_VEN.TABELA_NUTRICIONAL",
              nomes({"ID_TABELA_NUTRICIONAL"}),
              nomes({"ID_TABELA_NUTRICIONAL", "SEQUENCIAL_PRODUTO", "CODIGO", "DESCRICAO",
                     "QUANTIDADE", "PERCENTUAL_DIARIO"}));
    guarda(nutricional, Q_Tabela_Nutricional, Upd_Tabela_Nutricional, DS_Tabela_Nutricional);
    // Each new row also takes the product's next nutrition code.
    Q_Tabela_Nutricional->OnNewRecord = [this, chaveDe](db::Query& q) {
        chaveDe(q, "ID_TABELA_NUTRICIONAL", "KORVA_VEN.SQ_TABELA_NUTRICIONAL");
        q.FieldByName(QStringLiteral("CODIGO"))->SetAsInteger(proximoCodigoNutricional());
    };

    const TRegistro ean =
        lista("EAN13", kEan13Sql, "KORVA_VEN.PRODUTO_EAN", nomes({"ID_PRODUTO_EAN"}),
              nomes({"ID_PRODUTO_EAN", "SEQUENCIAL_PRODUTO", "CODIGO_EMPRESA", "EMPRESA",
                     "CODIGO_EAN", "PADRAO"}));
    guarda(ean, Q_EAN13, Upd_EAN13, DS_EAN13);
    // PADRAO starts as 'UI', the same value the list shows for a null one, and Q_EAN13BeforePost
    // does not check length or digits for it.
    Q_EAN13->OnNewRecord = [chaveDe](db::Query& q) {
        chaveDe(q, "ID_PRODUTO_EAN", "KORVA_VEN.SQ_PRODUTO_EAN");
        q.FieldByName(QStringLiteral("PADRAO"))->SetAsString(QStringLiteral("UI"));
    };

    const TRegistro receituario = lista("Receituario", kReceituarioSql);
    statements(receituario, kInsereReceituarioSql, kAlteraReceituarioSql, kExcluiReceituarioSql);
    guarda(receituario, Q_Receituario, Upd_Receituario, DS_Receituario);
    Q_Receituario->OnNewRecord = [chaveDe](db::Query& q) {
        chaveDe(q, "ID_RECEITUARIO", "KORVA_AGR.SQ_RECEITUARIO");
    };

    // Read only: its rows are written by the two statements below, at once.
    Q_Similar_Pallet = NovaConsulta(this, QStringLiteral("Q_Similar_Pallet"),
                                    QString::fromUtf8(kSimilarPalletSql), kPrograma);
    // Only the reading query gets a data source. B_Adiciona_PalletClick and B_Exclui_PalletClick
    // reread it with Reabre after each write.
    DS_Similar_Pallet = new db::DataSource(this);
    DS_Similar_Pallet->setObjectName(QStringLiteral("DS_Similar_Pallet"));
    DS_Similar_Pallet->SetDataSet(Q_Similar_Pallet);
    Q_Insere_Pallet = NovaConsulta(this, QStringLiteral("Q_Insere_Pallet"),
                                   QString::fromUtf8(kInserePalletSql), kPrograma);
    Q_Exclui_Pallet = NovaConsulta(this, QStringLiteral("Q_Exclui_Pallet"),
                                   QString::fromUtf8(kExcluiPalletSql), kPrograma);

    const TRegistro modelo = lista("Template", kTemplateSql);
    statements(modelo, kInsereTemplateSql, kAlteraTemplateSql, kExcluiTemplateSql, 0);
    guarda(modelo, qryTemplate, updTemplate, dsTemplate);
    qryTemplate->setObjectName(QStringLiteral("qryTemplate"));
    updTemplate->setObjectName(QStringLiteral("updTemplate"));
    dsTemplate->setObjectName(QStringLiteral("dsTemplate"));
    qryTemplate->OnNewRecord = [chaveDe](db::Query& q) {
        chaveDe(q, "ID_PRODUTO_TEMPLATE_EXPORTACAO", "KORVA_VEN.SQ_PRODUTO_TEMPLATE_EXPORTACAO");
    };

    // Hooks are set only after all lists are declared. The pre-post checks stop a post with
    // ui::Abort, and Q_Grupo_Produto's AfterPost writes each posted row at once.
    Q_Composicao->BeforePost = [this](db::Query&) { Q_ComposicaoBeforePost(); };
    Q_Grupo_Produto->BeforePost = [this](db::Query&) { Q_Grupo_ProdutoBeforePost(); };
    Q_Grupo_Produto->AfterPost = [this](db::Query&) { Q_Grupo_ProdutoAfterPost(); };
    Q_Descricao->BeforePost = [this](db::Query&) { Q_DescricaoBeforePost(); };
    Q_Composicao_Certificado->BeforePost = [this](db::Query&) {
        Q_Composicao_CertificadoBeforePost();
    };
    Q_EAN13->BeforePost = [this](db::Query&) { Q_EAN13BeforePost(); };
    qryTemplate->BeforePost = [this](db::Query&) { qryTemplateBeforePost(); };

    // Display formats, set again whenever a list's fields are made.
    Q_Composicao->AfterOpen = [](db::Query& q) {
        formato(&q, {"QUANTIDADE"}, "##,###,##0.00");
        formato(&q, {"PERCENTUAL_FINANCEIRO", "PERCENTUAL_PESO"}, "##0.00");
    };
    Q_Composicao_Certificado->AfterOpen = [](db::Query& q) {
        formato(&q, {"QUANTIDADE"}, "##,###,##0.00");
        formato(&q, {"PERCENTUAL"}, "##0.00");
    };
    Q_Receituario->AfterOpen = [](db::Query& q) { formato(&q, {"DOSE", "AREA"}, "##,###,##0.00"); };
    qryTemplate->AfterOpen = [](db::Query& q) { formato(&q, {"TARA", "PESO_PADRAO"}, ",0.000"); };
}

// Read on each call, not cached, so every list parameter and new-row key uses the product's field
// value as it is at that moment.
QVariant TF_Material_Detalhe_Produto::sequencialProduto() const {
    return campo("SEQUENCIAL_PRODUTO")->Value();
}

// Counts only rows already stored in the table. NVL turns the no-rows case into 0, so a product
// without rows gets 1; stored codes 1, 2 and 5 give 6.
int TF_Material_Detalhe_Produto::proximoCodigoNutricional() const {
    db::Query q;
    PreparaConsulta(q, ComPrograma(QStringLiteral("SELECT NVL(MAX(CODIGO), 0) + 1 CODIGO "
                                                  "FROM KORVA_VEN.TABELA_NUTRICIONAL "
                                                  "WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
                                   kPrograma));
    q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetValue(sequencialProduto());
    q.Open();
    return q.FieldByName(QStringLiteral("CODIGO"))->AsInteger();
}

// Points every list at the product currently shown, in the order below. Every parameter gets the
// same value, read once at the start.
void TF_Material_Detalhe_Produto::AbreListas() {
    const QVariant produto = sequencialProduto();
    // Run again, not closed first: grids and controls hear one new result, not an empty
    // list and then the rows again.
    const auto abre = [&produto](db::Query* q, const char* parametro) {
        q->ParamByName(QString::fromLatin1(parametro)).SetValue(produto);
        q->Reopen();
    };
    abre(Q_Composicao, "SEQUENCIAL_PRODUTO");
    abre(Q_Grupo_Produto, "SEQUENCIAL_PRODUTO");
    abre(Q_Descricao, "SEQUENCIAL_PRODUTO");
    abre(Q_Composicao_Certificado, "SEQUENCIAL_PRODUTO");
    abre(Q_Tabela_Nutricional, "SEQUENCIAL_PRODUTO");
    abre(Q_EAN13, "SEQUENCIAL_PRODUTO");
    abre(Q_Receituario, "id_produto");
    abre(Q_Similar_Pallet, "SEQUENCIAL_PRODUTO");
    abre(Q_ComposicaoRastreabilidade, "SEQUENCIAL_PRODUTO");
    abre(qryTemplate, "SEQUENCIAL_PRODUTO");
}
