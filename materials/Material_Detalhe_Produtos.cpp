// The rules of the material's product list (Q_Produto): what a new product starts with, what
// is derived and checked before one is posted, and what follows a post. Every change of a
// product passes here, whether typed in the product record or made by the material record.

#include <QScopeGuard>
#include <memory>

#include "db/Database.h"
#include "db/Query.h"
#include "framework/Declaracoes.h"
#include "framework/LookupField.h"
#include "materials/Material.h"
#include "materials/Material_Detalhe.h"
#include "products/Material_Detalhe_Produto.h"
#include "session/Consultas.h"
#include "session/Sessao.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBSpinEdit.h"
#include "ui/Edicao.h"
#include "ui/Modal.h"
#include "ui/PageControl.h"

// The statements of the product rules.
namespace regras_produto {

// The number that tagged passes to ComPrograma with each statement it is given.
constexpr int kPrograma = 1733;

// Finds the line code through the family's Sequencial_Linha. linhaDaFamilia uses it to fill
// CODIGO_LINHA of a new product.
const char* const kLinhaFamiliaSql = R"(SELECT L.CODIGO_LINHA
  FROM KORVA_MAT.Familia F, KORVA_VEN.Linha L
 WHERE L.Sequencial_Linha = F.Sequencial_Linha
   AND F.CODIGO_FAMILIA = :CODIGO_FAMILIA)";
// Any row means the product code is taken. Step 5 runs this query again after each increment.
const char* const kCodigoExisteSql =
    R"(SELECT 1 FROM korva_ven.produto WHERE codigo_produto = :codigo_produto)";
// Column 0 is the type and column 1 the id. Step 11 reads them by position in that order.
const char* const kFichaTecnicaSql = R"(SELECT tipo, id_ficha_tecnica
  FROM korva_pcp.ficha_tecnica
 WHERE codigo_ficha_tecnica = :codigo_ficha_tecnica)";
// Column 0 goes to ID_CLASSIFICACAO_FISCAL and column 1, the NCM code, to CLASSIFICACAO_FISCAL.
const char* const kClassificacaoSql = R"(SELECT id_classificacao_fiscal, codigo_ncm
  FROM korva_fis.classificacao_fiscal
 WHERE codigo_classificacao = :codigo_classificacao)";
// A nonzero flag for the material's family and group lets a product of type P post with
// DIAS_VALIDADE at zero or below.
const char* const kExportaPdvSql = R"(SELECT exportar_modulo_pdv
  FROM korva_mat.grupo
 WHERE codigo_familia = :codigo_familia
   AND codigo_grupo = :codigo_grupo)";
// Another product with the bar code: any row but this product's own, whatever its code now.
const char* const kCodigoBarraSql = R"(SELECT 1 
  FROM korva_ven.produto 
 WHERE codigo_barra   = :codigo_barra 
   AND sequencial_produto <> :sequencial_produto )";
// Each row is one component's weight percentage and the child product's description, which is used
// in the refusal message.
const char* const kComposicaoSql = R"( select cp.percentual_peso  , pr.descricao
 from korva_ven.composicao cp ,
      korva_ven.produto pr
 where cp.sequencial_produto = :SEQUENCIAL_PRODUTO
   and pr.sequencial_produto = cp.sequencial_produto_filho )";
// Turns the typed chamber code into the ID_CAMARA the address query filters on.
const char* const kCamaraSql =
    R"(SELECT ID_CAMARA FROM KORVA_MAT.CAMARA WHERE CODIGO_CAMARA = :CODIGO_CAMARA)";
// The address must lie in a warehouse the material is kept in and in the chamber chosen.
const char* const kEnderecoSql = R"(SELECT E.ID_ENDERECO_ALMOXARIFADO
  FROM KORVA_MAT.ENDERECO_ALMOXARIFADO E
 WHERE E.BUSCA = :BUSCA
   AND E.CODIGO_ALMOXARIFADO IN (SELECT ES.CODIGO_ALMOXARIFADO FROM KORVA_MAT.ESTOQUE ES
                                  WHERE ES.CODIGO_MATERIAL = :CODIGO_MATERIAL)
   AND E.ID_CAMARA = :ID_CAMARA)";
// Two kinds of labels count as active stock: type E rows that are neither cancelled nor shipped,
// and type G rows released for entry but not for exit. Only the first row's warehouse is read.
const char* const kEtiquetasSql = R"(SELECT v.codigo_almoxarifado
  FROM korva.v_posicao_etiqueta v
 WHERE v.sequencial_produto = :sequencial_produto
   AND v.cancelado = 0
   AND v.expedido = 0
   AND v.tipo = 'E'
UNION ALL
SELECT v.codigo_almoxarifado
  FROM korva.v_posicao_etiqueta v
 WHERE v.sequencial_produto = :sequencial_produto
   AND v.tipo = 'G'
   AND v.liberado_entrada = 1
   AND v.liberado_saida = 0)";
// Existence checks for the product's child rows: an empty result means the language or GTIN is
// missing.
const char* const kIdiomasSql =
    R"(SELECT 1 FROM KORVA_VEN.PRODUTO_PCP WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)";
const char* const kGtinSql =
    R"(SELECT 1 FROM KORVA_VEN.PRODUTO_EAN WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)";
// The material's products in units other than its own, which follow its principal product.
const char* const kOutrasUnidadesSql = R"(SELECT P.SEQUENCIAL_PRODUTO
  FROM KORVA_VEN.PRODUTO P
  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
 WHERE P.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND P.CODIGO_UNIDADE_MEDIDA <> M.CODIGO_UNIDADE_MEDIDA)";
// The parameters are exactly the sixteen names of kValoresDerivados plus SEQUENCIAL_PRODUTO.
// Q_ProdutoAfterPost binds them by name from that array, so the two lists must change together.
const char* const kAlteraProdutosSql = R"(update /*PRG# 1733*/ KORVA_VEN.PRODUTO
   set ALIQUOTA_IPI = :ALIQUOTA_IPI,
       PESO_BRUTO = :PESO_BRUTO,
       PESO_LIQUIDO = :PESO_LIQUIDO,
       ESPECIE_VOLUME = :ESPECIE_VOLUME,
       SEQUENCIAL_GRUPO_ICMS = :SEQUENCIAL_GRUPO_ICMS,
       ROMANEIO_COMPOSICAO = :ROMANEIO_COMPOSICAO,
       SUBSTITUICAO_RETENCAO = :SUBSTITUICAO_RETENCAO,
       VALOR_UNITARIO_RETENCAO = :VALOR_UNITARIO_RETENCAO,
       ALIQUOTA_RETENCAO = :ALIQUOTA_RETENCAO,
       VOLUME = :VOLUME,
       TRIBUTA_IPI = :TRIBUTA_IPI,
       DESTACA_IPI_BASE_CALCULO_ICMS = :DESTACA_IPI_BASE_CALCULO_ICMS,
       SUBSTITUICAO_PIS_COFINS = :SUBSTITUICAO_PIS_COFINS,
       DESCONTA_DIFERENCA_ICMS = :DESCONTA_DIFERENCA_ICMS,
       PERCENTUAL_LIMITE_PESO = :PERCENTUAL_LIMITE_PESO,
       ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL
 where SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)";
// What a principal product hands to the products in other units.
const char* const kValoresDerivados[] = {
    "ALIQUOTA_IPI",
    "PESO_BRUTO",
    "PESO_LIQUIDO",
    "ESPECIE_VOLUME",
    "SEQUENCIAL_GRUPO_ICMS",
    "ROMANEIO_COMPOSICAO",
    "SUBSTITUICAO_RETENCAO",
    "VALOR_UNITARIO_RETENCAO",
    "ALIQUOTA_RETENCAO",
    "VOLUME",
    "TRIBUTA_IPI",
    "DESTACA_IPI_BASE_CALCULO_ICMS",
    "SUBSTITUICAO_PIS_COFINS",
    "DESCONTA_DIFERENCA_ICMS",
    "PERCENTUAL_LIMITE_PESO",
    "ID_CLASSIFICACAO_FISCAL",
};

// Passes the statement and kPrograma to ComPrograma. The bar code, composition and label queries
// skip it and are prepared as written.
QString tagged(const char* sql) {
    return ComPrograma(QString::fromUtf8(sql), kPrograma);
}

}  // namespace regras_produto

// Returns the update as written, not through tagged; the text already carries its own program
// marker comment.
QString TF_Material_Detalhe::alteraProdutosSql() {
    return QString::fromUtf8(regras_produto::kAlteraProdutosSql);
}

// --- a new product

QVariant TF_Material_Detalhe::linhaDaFamilia() const {
    // Looks up the line of the material's CODIGO_FAMILIA. If nothing is found, the result is a
    // null QVariant, the new product's CODIGO_LINHA stays null, and step 17 then refuses the post
    // unless SEQUENCIAL_LINHA is filled some other way.
    db::Query linha;
    PreparaConsulta(linha, regras_produto::tagged(regras_produto::kLinhaFamiliaSql));
    linha.ParamByName(QStringLiteral("CODIGO_FAMILIA"))
        .SetValue(campo(QStringLiteral("CODIGO_FAMILIA"))->Value());
    linha.Open();
    return linha.IsEmpty() ? QVariant() : linha.Fields().at(0)->Value();
}

// Fills a freshly inserted product row from the material record and from fixed defaults, so a
// product the material creates by itself can pass Q_ProdutoBeforePost without being typed in.
void TF_Material_Detalhe::Q_ProdutoAfterInsert() {
    // Writes into the product row by field name.
    const auto set = [this](const char* name, const QVariant& value) {
        Q_Produto->FieldByName(QString::fromLatin1(name))->SetValue(value);
    };
    // Reads the material record's field of the same name.
    const auto material = [this](const char* name) {
        return campo(QString::fromLatin1(name))->Value();
    };
    set("SEQUENCIAL_PRODUTO", ProximoSequencial(QStringLiteral("KORVA_VEN.SQ_PRODUTO")));
    set("CODIGO_PRODUTO", QString::number(codigo()));
    set("DESCRICAO_PRODUTO", material("NOME"));
    set("DESCRICAO", material("NOME"));
    // A billing description the row already holds is kept; only a null one takes the material's
    // name.
    if (Q_Produto->FieldByName(QStringLiteral("DESCRICAO_FATURAMENTO"))->IsNull())
        set("DESCRICAO_FATURAMENTO", material("NOME"));
    // These ten fields carry the same names in the material and the product and are copied
    // straight across.
    for (const char* name :
         {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "CLASSIFICACAO_FISCAL", "CODIGO_UNIDADE_MEDIDA",
          "PESO_BRUTO", "PESO_LIQUIDO", "DESTACA_IPI_BASE_CALCULO_ICMS", "CODIGO_BARRA",
          "PADRAO_CODIGO_BARRA", "CODIGO_GRUPO"})
        set(name, material(name));
    set("TIPO",
        BuscaCampo(QStringLiteral("KORVA_MAT.Familia"), QStringLiteral("tipo_produto"),
                   QStringLiteral("CODIGO_FAMILIA"), QString(), material("CODIGO_FAMILIA")));
    set("CODIGO_LINHA", linhaDaFamilia());
    // QUANTIDADE_CAIXA 1 together with the material's own unit is what makes Q_ProdutoAfterPost
    // treat the product as principal and push its values to the other units.
    for (const char* name :
         {"QUANTIDADE_CAIXA", "PRINCIPAL", "QUANTIDADE_MINIMA_PECAS", "PERMITE_PEDIDO_SEM_LEITOR",
          "IMPRIMIR_ETIQUETA_PRODUCAO", "EPDV_QUANTIDADE_SECUNDARIA", "TIPO_LINHA"})
        set(name, 1);
    set("QUANTIDADE_MAXIMA_PECAS", 99);
    // Single-letter choices written as text. With MOVIMENTACAO_PRODUCAO "A", the
    // FORMA_MOVIMENTACAO "C" set here keeps step 19 from refusing the new product.
    const std::pair<const char*, const char*> escolhas[] = {
        {"METODO_CONVERSAO_UNIDADE", "E"},
        {"CONVERTE_CAIXA", "A"},
        {"TIPO_FRETE", "C"},
        {"TIPO_CLASSIFICACAO", "CSO"},
        {"NATUREZA", "P"},
        {"SEXO", "S"},
        {"MOVIMENTACAO_PRODUCAO", "A"},
        {"TIPO_UNIDADE_EXPEDICAO", "U"},
        {"TIPO_PESO_PADRAO", "A"},
        {"FORMA_EXPEDICAO_PADRAO", "L"},
        {"FORMA_MOVIMENTACAO", "C"},
        {"TIPO_LIMITE_PESO", "L"},
        {"CALCULA_VALIDADE_SOBRE", "E"},
    };
    for (const auto& [name, value] : escolhas) set(name, QString::fromLatin1(value));
    // Zeroing PERMITE_PESO_PADRAO, VALIDAR_LIMITE_PESO and UTILIZA_ETQ_PESO_PREFIXO2 means a
    // default product skips the weight-variation, weight-range and prefix-2 checks before posting.
    for (const char* name : {"TRIBUTA_IPI",
                             "ALIQUOTA_IPI",
                             "SUBSTITUICAO_PIS_COFINS",
                             "SUBSTITUICAO_RETENCAO",
                             "VOLUME",
                             "ROMANEIO_COMPOSICAO",
                             "DESCONTA_DIFERENCA_ICMS",
                             "CREDITO_PRESUMIDO",
                             "COMESTIVEL",
                             "EMBALAGEM_INDIVIDUAL",
                             "EMBALAGEM_COLETIVA",
                             "UTILIZA_PAGAMENTO_ICMS",
                             "PERMITE_CARREGAR_PRODUCAO_DIA",
                             "TARA_PRODUCAO",
                             "RENDIMENTO_PADRAO",
                             "PERMITE_PESO_PADRAO",
                             "EMITIR_ETIQUETA",
                             "TARA_GANCHEIRA",
                             "TARA_CARRETILHA",
                             "APURACAO_QUANTIDADE_EXPEDIDA",
                             "RENDIMENTO_COMPOSTO",
                             "FATOR_RASTREABILIDADE_DESOSSA",
                             "UTILIZA_GANCHEIRA",
                             "VALIDA_PRODUCAO_PESO_PADRAO",
                             "VARIACAO_PESO_PADRAO_MINIMO",
                             "VARIACAO_PESO_PADRAO_MAXIMO",
                             "PERCENTUAL_LIMITE_PESO",
                             "PERTENCE_VARIAS_FAMILIAS",
                             "EXIGE_EXPEDIR_TODAS_ETIQUETAS",
                             "MULTIPLAS_ETQ_EXPEDICAO",
                             "ENDERECAR_AUTOMATICAMENTE",
                             "TARA_VARA",
                             "VALIDAR_LIMITE_PESO",
                             "UTILIZA_RECIPIENTE_INDUSTRIAL",
                             "EXIGE_ETIQUETA_INTERNA",
                             "UTILIZA_ATUALIZACAO_ETQ_RECP",
                             "UTILIZA_PRE_PESAGEM",
                             "UTILIZA_ETQ_PESO_PREFIXO2"})
        set(name, 0);
}

// --- before a product is posted

// A refused product: the message, then, while the product record shows, the page and field to
// correct; the post stops without a second message.
void TF_Material_Detalhe::recusaProduto(const QString& texto, CaixaProduto caixa, QWidget* mostra) {
    // The four kinds differ only in title and icon. Advertencia and Atencao use a titled message
    // box; Erro and Aviso use the plain dialog.
    switch (caixa) {
        case CaixaProduto::Advertencia:
            ui::MessageBox(texto, QStringLiteral(".:: Advertência ::."), ui::Icon::Warning,
                           ui::Button::Ok, this);
            break;
        case CaixaProduto::Atencao:
            ui::MessageBox(texto, QStringLiteral("Atenção"), ui::Icon::Warning, ui::Button::Ok,
                           this);
            break;
        case CaixaProduto::Erro:
            ui::MessageDlg(texto, ui::Icon::Error, ui::Button::Ok, this);
            break;
        case CaixaProduto::Aviso:
            ui::MessageDlg(texto, ui::Icon::Warning, ui::Button::Ok, this);
            break;
    }
    // Focus moves only when a control is given and the product form is on screen, so products
    // posted while hidden just show the message.
    if (mostra && produtoForm_->isVisible()) FocaControle(mostra);
    // Callers read a lookup's fields right after refusing an empty result, for example in the
    // ficha técnica and address checks. That is only correct because this call ends the post.
    ui::Abort();
}

// Runs the numbered steps in order. The steps first fill derived fields, then check; the first
// refusal stops everything after it, so one post reports at most one problem.
void TF_Material_Detalhe::Q_ProdutoBeforePost() {
    // The product form's widgets are named only to choose which control gets focus on a refusal.
    TF_Material_Detalhe_Produto& f = *produtoForm_;
    db::Query& p = *Q_Produto;
    const auto valor = [&p](const char* name) { return p.FieldByName(QString::fromLatin1(name)); };
    const auto material = [this](const char* name) { return campo(QString::fromLatin1(name)); };
    // Blank means empty once trimmed, so a value of spaces is refused like a missing one, while
    // "0" passes.
    const auto vazio = [&valor](const char* name) {
        return valor(name)->AsString().trimmed().isEmpty();
    };
    // Returns the opened query as an owning pointer, so it lives as long as the caller keeps the
    // result. Pass tag false to prepare the SQL untagged.
    const auto busca = [](const char* sql, const QVariantMap& parametros, bool tag = true) {
        auto q = std::make_unique<db::Query>();
        PreparaConsulta(*q, tag ? regras_produto::tagged(sql) : QString::fromUtf8(sql));
        for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
            q->ParamByName(it.key()).SetValue(it.value());
        q->Open();
        return q;
    };
    // Neither flag holds outside Insert and Edit, so the checks guarded by them are then skipped.
    const bool novo = p.State() == db::DataSetState::Insert;
    const bool alterado = p.State() == db::DataSetState::Edit;
    const QString tipo = TipoMaterial();
    // Compares the current value with the value before editing. It is only consulted together with
    // alterado.
    const auto mudou = [&valor](const char* name) {
        const db::Field* field = valor(name);
        return field->Value() != field->OldValue();
    };

    // 1-3.
    if (valor("UTILIZA_ATUALIZACAO_ETQ_RECP")->IsNull())
        valor("UTILIZA_ATUALIZACAO_ETQ_RECP")->SetAsInteger(0);
    // A zero weight takes the material's weight. For example, product 0 and material 2.5 gives
    // 2.5. If the material is also at zero, the row stays at 0 and step 15 refuses it unless the
    // material type is S.
    if (valor("PESO_BRUTO")->AsFloat() == 0)
        valor("PESO_BRUTO")->SetValue(material("PESO_BRUTO")->Value());
    if (valor("PESO_LIQUIDO")->AsFloat() == 0)
        valor("PESO_LIQUIDO")->SetValue(material("PESO_LIQUIDO")->Value());
    // Reset so that step 20's message shows only the warehouse found during this post.
    cod_almoxarifado = 0;
    // 4.
    if (vazio("CODIGO_PRODUTO"))
        recusaProduto(tr("É obrigatório informar o Código do Produto!"), CaixaProduto::Advertencia,
                      f.E_CODIGO_PRODUTO->isVisible() ? f.E_CODIGO_PRODUTO : nullptr);
    // 5. A code taken meanwhile moves on to the next free one while the material is billed.
    if (novo) {
        // Only for a new product of a billed material, the code moves up by one while it is taken.
        // For example, with 4512 and 4513 taken and 4514 free, the product posts as 4514.
        // Otherwise a taken code is kept as typed.
        while (material("HABILITA_FATURAMENTO")->AsInteger() == 1 &&
               !busca(regras_produto::kCodigoExisteSql,
                      {{QStringLiteral("codigo_produto"), valor("CODIGO_PRODUTO")->AsString()}})
                    ->IsEmpty())
            valor("CODIGO_PRODUTO")
                ->SetAsString(QString::number(valor("CODIGO_PRODUTO")->AsInteger() + 1));
    }
    // 6-9.
    valor("MARCA")->SetValue(material("DESCRICAO_MARCA")->Value());
    // An unknown line code leaves SEQUENCIAL_LINHA as it was; step 17 refuses the post if that is
    // still empty.
    if (!valor("CODIGO_LINHA")->IsNull()) {
        const QVariant linha =
            BuscaCampo(QStringLiteral("KORVA_VEN.Linha"), QStringLiteral("sequencial_linha"),
                       QStringLiteral("Codigo_Linha"), QString(), valor("CODIGO_LINHA")->Value());
        if (!linha.isNull()) valor("SEQUENCIAL_LINHA")->SetValue(linha);
    }
    // Looked up on every post from CODIGO_GRUPO_ICMS and written whatever BuscaCampo returns; an
    // empty result is refused at step 14.
    valor("SEQUENCIAL_GRUPO_ICMS")
        ->SetValue(BuscaCampo(QStringLiteral("KORVA_VEN.Grupo_Icms"),
                              QStringLiteral("sequencial_grupo_icms"),
                              QStringLiteral("Codigo_Grupo_Icms"), QString(),
                              valor("CODIGO_GRUPO_ICMS")->AsInteger()));
    // The size id follows CODIGO_TAMANHO on every post in the same way.
    valor("ID_TAMANHO")
        ->SetValue(BuscaCampo(QStringLiteral("korva_ven.tamanho"), QStringLiteral("id_tamanho"),
                              QStringLiteral("codigo_tamanho"), QString(),
                              valor("CODIGO_TAMANHO")->Value()));
    // 10.
    if (valor("SUBSTITUICAO_RETENCAO")->AsInteger() == 0) {
        // Without substitution, both retention values are forced to zero, so stale numbers never
        // reach the row or the other units.
        valor("VALOR_UNITARIO_RETENCAO")->SetAsFloat(0);
        valor("ALIQUOTA_RETENCAO")->SetAsFloat(0);
    }
    // 11.
    if (!vazio("CODIGO_FICHA_TECNICA")) {
        // Only a typed ficha técnica is checked; a blank one leaves ID_FICHA_TECNICA untouched.
        const auto ficha = busca(
            regras_produto::kFichaTecnicaSql,
            {{QStringLiteral("codigo_ficha_tecnica"), valor("CODIGO_FICHA_TECNICA")->Value()}});
        // Refused if the code is unknown.
        if (ficha->IsEmpty()) recusaProduto(tr("Ficha técnica inexistente !"), CaixaProduto::Erro);
        // Only a ficha of type P is accepted.
        if (ficha->Fields().at(0)->AsString() != QLatin1String("P"))
            recusaProduto(tr("A ficha técnica deve ser do tipo 'Produto Acabado' !"),
                          CaixaProduto::Erro);
        valor("ID_FICHA_TECNICA")->SetValue(ficha->Fields().at(1)->Value());
    }
    // 12. The fiscal classification: the material's, or a product's own.
    const auto classifica = [&](const QVariant& codigo) {
        // If the code is not found, only the id is cleared and CLASSIFICACAO_FISCAL keeps its
        // previous text.
        const auto c = busca(regras_produto::kClassificacaoSql,
                             {{QStringLiteral("codigo_classificacao"), codigo}});
        if (c->IsEmpty()) {
            valor("ID_CLASSIFICACAO_FISCAL")->Clear();
            return;
        }
        valor("ID_CLASSIFICACAO_FISCAL")->SetValue(c->Fields().at(0)->Value());
        valor("CLASSIFICACAO_FISCAL")->SetValue(c->Fields().at(1)->Value());
    };
    // Materials of type M or S impose their bar code fields and their classification on every
    // product. Type P products bring their own classification. For any other type, the
    // classification is left as it is.
    if (tipo == QLatin1String("M") || tipo == QLatin1String("S")) {
        for (const char* name :
             {"CODIGO_BARRA", "PADRAO_CODIGO_BARRA", "DESTACA_IPI_BASE_CALCULO_ICMS"})
            valor(name)->SetValue(material(name)->Value());
        if (material("CODIGO_CLASSIFICACAO_FISCAL")->AsString().isEmpty())
            recusaProduto(
                tr("É obrigatório informar o campo \"Classificação Fiscal\" na aba \"Geral\"!"),
                CaixaProduto::Advertencia);
        classifica(material("CODIGO_CLASSIFICACAO_FISCAL")->Value());
    } else if (tipo == QLatin1String("P")) {
        if (valor("CODIGO_CLASSIFICACAO_FISCAL")->AsString().isEmpty())
            recusaProduto(tr("ATENÇÃO: O campo Classificação Fiscal deve ser preenchido. Por favor "
                             "verifique!"),
                          CaixaProduto::Erro, f.L_Classificacao_Fiscal->Editor());
        classifica(valor("CODIGO_CLASSIFICACAO_FISCAL")->Value());
    }
    // 13-17.
    if (valor("ESPECIE_VOLUME")->AsString().isEmpty())
        recusaProduto(tr("É obrigatório informar o campo \"Espécie\"!"), CaixaProduto::Advertencia,
                      f.E_ESPECIE_VOLUME);
    // Checked after the lookup above, so an unknown ICMS group code is refused here.
    if (vazio("SEQUENCIAL_GRUPO_ICMS"))
        recusaProduto(tr("É obrigatório informar o campo \"Grupo ICMS\"!"),
                      CaixaProduto::Advertencia, f.L_Grupo_Icms->Editor());
    // Materials of type S skip the weight and packaging checks.
    if (tipo != QLatin1String("S")) {
        // When both weights are at zero or below, focus goes to the net weight.
        const bool liquido = valor("PESO_LIQUIDO")->AsFloat() <= 0;
        if (liquido || valor("PESO_BRUTO")->AsFloat() <= 0)
            recusaProduto(
                tr("O \"Peso Líquido/Peso Bruto\" do produto deve ser maior do que zero!"),
                CaixaProduto::Advertencia, liquido ? f.N_PESO_LIQUIDO : f.N_PESO_BRUTO);
        // Paired by index with mensagens below; the two arrays must stay the same length and
        // order.
        const std::pair<const char*, QWidget*> embalagens[] = {
            {"EMBALAGEM_INDIVIDUAL", f.N_EMBALAGEM_INDIVIDUAL},
            {"EMBALAGEM_COLETIVA", f.N_EMBALAGEM_COLETIVA},
            {"TARA_GANCHEIRA", f.N_TARA_GANCHEIRA},
            {"TARA_CARRETILHA", f.N_TARA_CARRETILHA},
        };
        const QString mensagens[] = {
            tr("O \"Peso da Embalagem Individual\" do produto não pode ser menor que zero!"),
            tr("O \"Peso da Embalagem Coletiva\" do produto não pode ser menor que zero!"),
            tr("O \"Peso da Tara Trciária Gancheira\" do produto não pode ser menor que zero!"),
            tr("O \"Peso da Tara Terciária Carretilha\" do produto não pode ser menor que zero!"),
        };
        // Negative values are refused but zero passes; for example, EMBALAGEM_COLETIVA -0.5 is
        // refused and 0 is accepted.
        for (int i = 0; i < 4; ++i)
            if (valor(embalagens[i].first)->AsFloat() < 0)
                recusaProduto(mensagens[i], CaixaProduto::Advertencia, embalagens[i].second);
    }
    // The line is required for every type.
    if (vazio("SEQUENCIAL_LINHA"))
        recusaProduto(tr("É obrigatório informar a Linha do Produto!"), CaixaProduto::Advertencia,
                      f.L_Linha->Editor());
    // 18. What a product of a product material needs.
    if (tipo == QLatin1String("P")) {
        // Only products of type P must carry a bar code of their own.
        if (vazio("CODIGO_BARRA"))
            recusaProduto(tr("É obrigatório informar o Código de Barras do Produto!"),
                          CaixaProduto::Advertencia, f.E_CODIGO_BARRA);
        // What only the product record fills is not asked of the products the material makes
        // by itself: they are completed there afterwards.
        if (f.ts_Informacoes_Complementares->TabVisible() && !gerandoProdutos_) {
            // The conservation type is required only while the supplementary tab is shown and the
            // product is being typed in.
            if (valor("ID_TIPO_CONSERVACAO")->IsNull())
                recusaProduto(tr("É obrigatório informar o Tipo de Conservação do Produto!"),
                              CaixaProduto::Advertencia, f.LC_TIPO_CONSERVACAO);
            // A shelf life of zero or below is accepted only when the material's family and group
            // row exists and has its export flag set.
            if (valor("DIAS_VALIDADE")->AsInteger() <= 0) {
                const auto grupo =
                    busca(regras_produto::kExportaPdvSql,
                          {{QStringLiteral("codigo_familia"), material("CODIGO_FAMILIA")->Value()},
                           {QStringLiteral("codigo_grupo"), material("CODIGO_GRUPO")->Value()}});
                if (grupo->IsEmpty() || grupo->Fields().at(0)->AsInteger() == 0)
                    recusaProduto(tr("O campo Dias Validade deve ser maior que 0 (zero)!"),
                                  CaixaProduto::Advertencia, f.SE_DIAS_VALIDADE);
            }
            // Counting expedition by label pieces needs the pieces-per-package quantity.
            if (valor("APURACAO_QUANTIDADE_EXPEDIDA")->AsInteger() == 1 &&
                valor("QUANTIDADE_EMBALAGEM")->IsNull())
                recusaProduto(tr("Operação não permitida! A Apuração do Estoque deste produto está "
                                 "configurada por Peças da Etiqueta e não foi informado o campo "
                                 "\"Qde Peças Embalagem\".") +
                                  QLatin1Char('\r') + tr("Informe este campo na aba \"Geral\""),
                              CaixaProduto::Atencao);
        }
        // The product's own row is excluded by SEQUENCIAL_PRODUTO, so posting a product again with
        // its unchanged bar code passes.
        if (!vazio("CODIGO_BARRA") &&
            !busca(regras_produto::kCodigoBarraSql,
                   {{QStringLiteral("codigo_barra"), valor("CODIGO_BARRA")->Value()},
                    {QStringLiteral("sequencial_produto"), valor("SEQUENCIAL_PRODUTO")->Value()}},
                   false)
                 ->IsEmpty())
            recusaProduto(tr("ATENÇÃO: O Código de Barras informado já foi cadastrado e não pode "
                             "ser duplicado! Por favor Verifique "),
                          CaixaProduto::Advertencia, f.E_CODIGO_BARRA);
        // Products the material generates by itself skip the language and GTIN checks.
        if (!gerandoProdutos_) validaTabelasFilhasProduto();
        // Both variations must be filled and not negative only when a standard weight is allowed
        // with TIPO_PESO_PADRAO "V".
        if (valor("PERMITE_PESO_PADRAO")->AsInteger() == 1 &&
            valor("TIPO_PESO_PADRAO")->AsString() == QLatin1String("V")) {
            const db::Field* minimo = valor("VARIACAO_PESO_PADRAO_MINIMO");
            if (minimo->IsNull() || minimo->AsFloat() < 0)
                recusaProduto(tr("Variação Mínima deve ser maior ou igual a zero!"),
                              CaixaProduto::Aviso, f.N_VARIACAO_PESO_PADRAO_MINIMO);
            const db::Field* maximo = valor("VARIACAO_PESO_PADRAO_MAXIMO");
            if (maximo->IsNull() || maximo->AsFloat() < 0)
                recusaProduto(tr("Variação Máxima deve ser maior ou igual a zero!"),
                              CaixaProduto::Aviso, f.N_VARIACAO_PESO_PADRAO_MAXIMO);
        }
    }
    // 19-21. How production moves the product.
    const QString movimentacao = valor("MOVIMENTACAO_PRODUCAO")->AsString();
    // Movement "A" needs a FORMA_MOVIMENTACAO.
    if (movimentacao == QLatin1String("A") && valor("FORMA_MOVIMENTACAO")->AsString().isEmpty())
        recusaProduto(tr("É Necessário Informar a Forma de Movimentação do Produto!"),
                      CaixaProduto::Aviso, f.RG_FORMA_MOVIMENTACAO);
    // On an edit, the label query runs before mudou is checked, so it runs on every edit post even
    // when the form is unchanged.
    if (alterado && validarEstoqueProduto() && mudou("FORMA_MOVIMENTACAO")) {
        // The warehouse in the message is the one validarEstoqueProduto just stored.
        const QString texto =
            tr("Não foi possível alterar a Forma de Movimentação pois existem etiquetas ativas no "
               "estoque(Almoxarifado %1). Efetue um inventário para que as etiquetas sejam "
               "canceladas e então proceda com a alteração!")
                .arg(cod_almoxarifado);
        // Cleared before refusing, so the value does not outlive this message.
        cod_almoxarifado = 0;
        recusaProduto(texto, CaixaProduto::Erro, f.RG_FORMA_MOVIMENTACAO);
    }
    // Movement "M" forces FORMA_MOVIMENTACAO to "S", whatever was chosen.
    if (movimentacao == QLatin1String("M"))
        valor("FORMA_MOVIMENTACAO")->SetAsString(QStringLiteral("S"));
    // 22. Every component of the product has its share of the weight.
    if (novo || (alterado && mudou("ROMANEIO_COMPOSICAO"))) {
        // Runs for every new product and for edits that change ROMANEIO_COMPOSICAO. It reads the
        // composition rows already stored for this SEQUENCIAL_PRODUTO.
        const auto composicao = busca(
            regras_produto::kComposicaoSql,
            {{QStringLiteral("SEQUENCIAL_PRODUTO"), valor("SEQUENCIAL_PRODUTO")->Value()}}, false);
        // Stops at the first component with a zero percentage. For example, components at 60 and 0
        // give a message naming the second one.
        for (composicao->First(); !composicao->Eof(); composicao->Next())
            if (composicao->Fields().at(0)->AsFloat() == 0)
                recusaProduto(tr("ATENÇÃO: É Necessário informar o Percentual de Peso para a "
                                 "Composição, Produto: ") +
                                  composicao->Fields().at(1)->AsString(),
                              CaixaProduto::Advertencia);
    }
    // 23.
    if ((novo || (alterado && (mudou("PESO_BRUTO") || mudou("PESO_LIQUIDO")))) &&
        valor("PESO_LIQUIDO")->AsFloat() > valor("PESO_BRUTO")->AsFloat())
        recusaProduto(tr("ATENÇÃO: O Peso Bruto não Pode ser Menor que o Peso Líquido, Verifique "
                         "a aba \"Geral/Expedição\"! "),
                      CaixaProduto::Advertencia);
    // 24.
    G_Produto.Adiciona->setEnabled(p.IsEmpty());
    // 25-26. The cold chamber and the address in it, by their codes.
    const qint64 camara = valor("CODIGO_CAMARA")->AsInteger();
    // The chamber id is set again from the code on every post.
    if (camara != 0) {
        // An unknown chamber leaves none, and then no address is found in it.
        const auto c =
            busca(regras_produto::kCamaraSql, {{QStringLiteral("CODIGO_CAMARA"), camara}});
        // An unknown chamber code clears ID_CAMARA instead of keeping the old id.
        valor("ID_CAMARA")->SetValue(c->IsEmpty() ? QVariant() : c->Fields().at(0)->Value());
    } else {
        // A zero or blank code clears the id.
        valor("ID_CAMARA")->Clear();
    }
    // The address is looked up by its search value among the warehouses that stock this material,
    // and inside the chamber just resolved.
    const qint64 endereco = valor("CODIGO_ENDERECO")->AsInteger();
    if (endereco != 0) {
        // An address without a chamber is refused before any lookup.
        if (camara == 0) recusaProduto(tr("Informe a Câmara!"), CaixaProduto::Aviso);
        const auto e = busca(regras_produto::kEnderecoSql,
                             {{QStringLiteral("BUSCA"), endereco},
                              {QStringLiteral("CODIGO_MATERIAL"), codigo()},
                              {QStringLiteral("ID_CAMARA"), valor("ID_CAMARA")->Value()}});
        // Refused if no address matches.
        if (e->IsEmpty())
            recusaProduto(tr("Endereço Almoxarifado não localizado para a Câmara informada!"),
                          CaixaProduto::Aviso);
        // Only the first matching address is taken.
        valor("ID_ENDERECO_ALMOXARIFADO")->SetValue(e->Fields().at(0)->Value());
    } else {
        // No address code clears the id.
        valor("ID_ENDERECO_ALMOXARIFADO")->Clear();
    }
    // 27-29.
    if (valor("VALIDAR_LIMITE_PESO")->AsInteger() == 1) {
        // The weight range is checked only for being filled; the minimum and maximum are not
        // compared.
        if (valor("PESO_EXPED_MINIMO")->IsNull())
            recusaProduto(tr("Atenção! Foi marcada a opção Validar Faixa Peso, porém não foi "
                             "informado Peso Mínimo. Por favor, verifique!"),
                          CaixaProduto::Erro);
        // Refused if the maximum weight is missing.
        if (valor("PESO_EXPED_MAXIMO")->IsNull())
            recusaProduto(tr("Atenção! Foi marcada a opção Validar Faixa Peso, porém não foi "
                             "informado Peso Máximo. Por favor, verifique!"),
                          CaixaProduto::Erro);
    }
    // Read after step 21, so a movement "M" is seen here as "S".
    const QString forma = valor("FORMA_MOVIMENTACAO")->AsString();
    // Label update is refused for automatic movement by lot.
    if (valor("UTILIZA_ATUALIZACAO_ETQ_RECP")->AsInteger() == 1 &&
        movimentacao == QLatin1String("A") && forma == QLatin1String("L"))
        recusaProduto(tr("Só é permitido realizar Processo de Atualização Etiqueta nos Produtos "
                         "com Movimentação Automática com Código de Barra!"),
                      CaixaProduto::Aviso);
    // The prefix-2 weight label needs a lot form and no standard weight. For example,
    // PERMITE_PESO_PADRAO 1 with the option marked is refused even with FORMA_MOVIMENTACAO "L".
    if (valor("UTILIZA_ETQ_PESO_PREFIXO2")->AsInteger() == 1 &&
        (valor("PERMITE_PESO_PADRAO")->AsInteger() == 1 || forma != QLatin1String("L")))
        recusaProduto(tr("Só é permitido marcar \"Utiliza etiqueta de peso (prefixo \"2\") para "
                         "separar ou expedir\", caso o produto não permita \"Peso Padrão\" e for "
                         "\"Etiqueta por Lote\"!"),
                      CaixaProduto::Aviso);
}

// --- the child tables and the labels of a product

void TF_Material_Detalhe::validaTabelasFilhasProduto() {
    // ValidarTabelasFilhasProduto switches both checks off while it is false.
    if (!ValidarTabelasFilhasProduto) return;
    TF_Material_Detalhe_Produto& f = *produtoForm_;
    // The product's SEQUENCIAL_PRODUTO is the only parameter both child queries take.
    const QVariant produto = Q_Produto->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->Value();
    // True when the child table has no row for the product.
    const auto falta = [&produto](const char* sql) {
        db::Query q;
        PreparaConsulta(q, regras_produto::tagged(sql));
        q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetValue(produto);
        q.Open();
        return q.IsEmpty();
    };
    // Refusing a new product also turns the flag off, so the following posts skip both child
    // checks.
    const auto recusa = [&](const QString& texto, TTabSheet* pagina) {
        if (Q_Produto->State() == db::DataSetState::Insert) ValidarTabelasFilhasProduto = false;
        recusaProduto(texto, CaixaProduto::Advertencia, pagina);
    };
    // Each child table is demanded only while its tab is shown on the product form. Languages are
    // checked before GTIN, so only one of the two is reported per post.
    if (f.ts_Idiomas->TabVisible() && falta(regras_produto::kIdiomasSql))
        recusa(tr("É obrigatório informar ao menos um Idioma para o Produto!"), f.ts_Idiomas);
    if (f.ts_GTIN->TabVisible() && falta(regras_produto::kGtinSql))
        recusa(tr("É obrigatório informar ao menos registro GTIN"), f.ts_GTIN);
}

// Answers whether the product still has active labels, and stores the warehouse of the first one
// found in cod_almoxarifado.
bool TF_Material_Detalhe::validarEstoqueProduto() {
    db::Query q;
    // Prepared untagged.
    PreparaConsulta(q, QString::fromUtf8(regras_produto::kEtiquetasSql));
    q.ParamByName(QStringLiteral("sequencial_produto"))
        .SetValue(Q_Produto->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->Value());
    q.Open();
    // With no active labels, cod_almoxarifado is left as it was.
    if (q.IsEmpty()) return false;
    cod_almoxarifado = q.Fields().at(0)->AsInteger();
    return true;
}

// --- after a product is posted

void TF_Material_Detalhe::Q_ProdutoAfterPost() {
    // Runs after each product post. In order, it pushes a principal product's values to the
    // material's other units, lets the material take the product's classification, and renames the
    // material after the product.
    const db::Field* unidade = Q_Produto->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    // 1. A principal product's values go to the products in the material's other units.
    if (Q_Produto->FieldByName(QStringLiteral("QUANTIDADE_CAIXA"))->AsFloat() == 1 &&
        unidade->AsString() == campo(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->AsString()) {
        // These are the material's products whose unit differs from the material's own.
        db::Query outras;
        PreparaConsulta(outras, regras_produto::tagged(regras_produto::kOutrasUnidadesSql));
        outras.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsInteger(codigo());
        outras.Open();
        // The parameters are bound once from the posted row and reused for each product updated
        // below.
        for (const char* name : regras_produto::kValoresDerivados)
            Q_AlteraProdutos->ParamByName(QString::fromLatin1(name))
                .SetValue(Q_Produto->FieldByName(QString::fromLatin1(name))->Value());
        // One update runs per product in another unit. If there are no such products, nothing
        // runs.
        for (outras.First(); !outras.Eof(); outras.Next()) {
            Q_AlteraProdutos->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
                .SetValue(outras.Fields().at(0)->Value());
            Q_AlteraProdutos->ExecSQL();
        }
    }
    // 2. The material follows its product's fiscal classification, when the product has one.
    const QVariant classificacao =
        Q_Produto->FieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))->Value();
    // Only a non-null classification that differs from the material's is copied, and not while
    // this code is already posting the material.
    if (!classificacao.isNull() && !postandoMaterial_ &&
        classificacao != campo(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))->Value()) {
        // Posting the material runs its own rules, which post its products again.
        postandoMaterial_ = true;
        // The flag is lowered when the scope ends, even if posting the material stops with a
        // refusal.
        const auto fim = qScopeGuard([this] { postandoMaterial_ = false; });
        db::Query* m = owner_->Q_Material;
        // The material is put into edit only when it is not already being edited.
        if (!editando()) m->Edit();
        campo(QStringLiteral("ID_CLASSIFICACAO_FISCAL"))->SetValue(classificacao);
        campo(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"))
            ->SetValue(
                Q_Produto->FieldByName(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"))->Value());
        // The material is posted and then put back into edit, so the record stays editable after
        // the product's post.
        m->Post();
        m->Edit();
    }
    // 3. The material is named after its product.
    const db::Field* descricao = Q_Produto->FieldByName(QStringLiteral("DESCRICAO_PRODUTO"));
    // The name box follows the description only when the product form is on screen and the
    // description changed in this post.
    if (produtoForm_->isVisible() && descricao->Value() != descricao->OldValue())
        E_NOME->setText(descricao->AsString());
}

// --- opening the list

void TF_Material_Detalhe::Q_ProdutoAfterOpen() {
    // Display formats grouped by pattern, each applied to the fields listed with it.
    static const std::pair<QString, QStringList> formatos[] = {
        {QStringLiteral("#0.000"),
         {QStringLiteral("peso_bruto"), QStringLiteral("peso_liquido"),
          QStringLiteral("PESO_EXPED_MINIMO"), QStringLiteral("PESO_EXPED_MAXIMO")}},
        {QStringLiteral("##0.00"),
         {QStringLiteral("aliquota_icms"), QStringLiteral("aliquota_ipi"),
          QStringLiteral("credito_presumido")}},
        {QStringLiteral(",0.00"),
         {QStringLiteral("volume"), QStringLiteral("PERCENTUAL_LIMITE_PESO")}},
        {QStringLiteral(",0.000"),
         {QStringLiteral("peso_embalagem"), QStringLiteral("embalagem_individual"),
          QStringLiteral("embalagem_coletiva"), QStringLiteral("Tara_Producao"),
          QStringLiteral("rendimento_padrao"), QStringLiteral("TARA_CARRETILHA"),
          QStringLiteral("VARIACAO_PESO_PADRAO_MINIMO"),
          QStringLiteral("VARIACAO_PESO_PADRAO_MAXIMO"), QStringLiteral("limite_peso_minimo"),
          QStringLiteral("limite_peso_maximo"), QStringLiteral("TARA_VARA"),
          QStringLiteral("TARA_BALANCIM")}},
        {QStringLiteral(",0.0"), {QStringLiteral("TARA_GANCHEIRA")}},
    };
    for (const auto& [formato, campos] : formatos)
        for (const QString& name : campos)
            if (db::Field* field = Q_Produto->FindField(name)) field->SetDisplayFormat(formato);
    // Once the formats are set, it runs the scroll handler for the row the list opened on.
    Q_ProdutoAfterScroll();
}
