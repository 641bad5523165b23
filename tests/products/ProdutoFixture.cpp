/*
 * Builds the scaffolding the product-form tests share. MaterialFalso owns a material query and a
 * product query, both with cached updates. The product query writes through an UpdateSql whose
 * insert and update statements are generated from kColunas, and its insert and post hooks fill
 * defaults from the material row and call a test hook. ProdutoTest opens a temporary database for
 * each test, attaches the library data module, selects company 1 and builds the form on the
 * material found by name. Altera and Novo hand the modal form to a driver, while TearDown fails
 * the test for any modal that reached the background script.
 */
#include "ProdutoFixture.h"

#include <QApplication>

#include "materials/Material_Detalhe.h"
#include "session/Consultas.h"
#include "ui/Abort.h"

namespace {

// Reads one material row plus the smallest product code among that material's products, as
// CODIGO_PRODUTO; it is that column that the product-kind test checks after the form closes. Abre
// binds :CODIGO_MATERIAL.
const char* const kMaterial = R"(SELECT M.*,
       (SELECT MIN(P.CODIGO_PRODUTO) FROM KORVA_VEN.PRODUTO P
         WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL) CODIGO_PRODUTO
  FROM KORVA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL)";

// The columns the product's record writes; the description only on insert.
const char* const kColunas[] = {
    "SEQUENCIAL_PRODUTO",
    "CODIGO_PRODUTO",
    "SEQUENCIAL_LINHA",
    "CLASSIFICACAO_FISCAL",
    "CODIGO_UNIDADE_MEDIDA",
    "ALIQUOTA_ICMS",
    "PESO_BRUTO",
    "PESO_LIQUIDO",
    "ESPECIE_VOLUME",
    "MARCA",
    "SEQUENCIAL_GRUPO_ICMS",
    "DESCRICAO_FATURAMENTO",
    "CODIGO_SITUACAO_TRIBUTARIA",
    "TIPO",
    "DESCRICAO_EXPORTACAO",
    "SIF",
    "QUANTIDADE_CAIXA",
    "QUANTIDADE_CAIXA_PALLET",
    "DIAS_VALIDADE",
    "DIAS_INCUBACAO",
    "CODIGO_ALMOXARIFADO",
    "CODIGO_MATERIAL",
    "CODIGO_UNIDADE_PESO",
    "ROMANEIO_COMPOSICAO",
    "ID_TAMANHO",
    "EMBALAGEM",
    "VOLUME",
    "CODIGO_BARRA",
    "PADRAO_CODIGO_BARRA",
    "SUBSTITUICAO_PIS_COFINS",
    "METODO_CONVERSAO_UNIDADE",
    "ID_EMBALAGEM",
    "ID_CLASSIFICACAO_FISCAL",
    "SUBSTITUICAO_RETENCAO",
    "VALOR_UNITARIO_RETENCAO",
    "ALIQUOTA_RETENCAO",
    "DESCONTA_DIFERENCA_ICMS",
    "EMBALAGEM_INDIVIDUAL",
    "EMBALAGEM_COLETIVA",
    "REGISTRO_ROTULO",
    "DESCRICAO_MINISTERIO",
    "CONVERTE_CAIXA",
    "QUANTIDADE_EMBALAGEM",
    "TEMPO_INCUBACAO",
    "DESCRICAO_CERTIFICADO",
    "NBM",
    "TIPO_FRETE",
    "COMESTIVEL",
    "CREDITO_PRESUMIDO",
    "OBSERVACAO",
    "TIPO_CLASSIFICACAO",
    "DESCRICAO_ETIQUETA",
    "UTILIZA_PAGAMENTO_ICMS",
    "ID_TIPO_CONSERVACAO",
    "SEXO",
    "PERMITE_CARREGAR_PRODUCAO_DIA",
    "REGISTRO_MINISTERIO",
    "CODIGO_TIPO_EMBALAGEM",
    "ID_GRUPO",
    "TARA_PRODUCAO",
    "PRINCIPAL",
    "QUANTIDADE_MINIMA_PECAS",
    "QUANTIDADE_MAXIMA_PECAS",
    "NATUREZA",
    "CODIGO_INAC",
    "RENDIMENTO_PADRAO",
    "PERMITE_PESO_PADRAO",
    "HAM",
    "EMITIR_ETIQUETA",
    "UNIDADE_MEDIDA_INDEA",
    "CODIGO_EMBALAGEM_INDEA",
    "ID_FICHA_TECNICA",
    "ID_INSPECAO_FEDERAL",
    "DESTACA_IPI_BASE_CALCULO_ICMS",
    "PERMITE_PEDIDO_SEM_LEITOR",
    "MOVIMENTACAO_PRODUCAO",
    "TIPO_UNIDADE_EXPEDICAO",
    "TARA_CARRETILHA",
    "TARA_GANCHEIRA",
    "APURACAO_QUANTIDADE_EXPEDIDA",
    "RENDIMENTO_COMPOSTO",
    "FATOR_RASTREABILIDADE_DESOSSA",
    "UTILIZA_GANCHEIRA",
    "VALIDA_PRODUCAO_PESO_PADRAO",
    "VARIACAO_PESO_PADRAO_MINIMO",
    "VARIACAO_PESO_PADRAO_MAXIMO",
    "PERCENTUAL_LIMITE_PESO",
    "TIPO_PESO_PADRAO",
    "CPE",
    "LIMITE_PESO_MINIMO",
    "LIMITE_PESO_MAXIMO",
    "PERTENCE_VARIAS_FAMILIAS",
    "FORMA_EXPEDICAO_PADRAO",
    "EXIGE_EXPEDIR_TODAS_ETIQUETAS",
    "MULTIPLAS_ETQ_EXPEDICAO",
    "IMPRIMIR_ETIQUETA_PRODUCAO",
    "EPDV_QUANTIDADE_SECUNDARIA",
    "ID_LAYOUT_ETQ_INTERNA",
    "FORMA_MOVIMENTACAO",
    "TIPO_PECA",
    "INF_PESO_BRUTO_FECHA_ROMANEIO",
    "ENDERECAR_AUTOMATICAMENTE",
    "ID_CAMARA",
    "ID_ENDERECO_ALMOXARIFADO",
    "TARA_VARA",
    "VALIDAR_LIMITE_PESO",
    "TIPO_LIMITE_PESO",
    "PESO_EXPED_MINIMO",
    "PESO_EXPED_MAXIMO",
    "UTILIZA_RECIPIENTE_INDUSTRIAL",
    "INGREDIENTES",
    "EXIGE_ETIQUETA_INTERNA",
    "CODIGO_GRUPO",
    "TIPO_LINHA",
    "ID_CATEGORIA_SIF",
    "UTILIZA_ATUALIZACAO_ETQ_RECP",
    "TARA_BALANCIM",
    "UTILIZA_PRE_PESAGEM",
    "CALCULA_VALIDADE_SOBRE",
    "UTILIZA_ETQ_PESO_PREFIXO2",
};

// Returns exactly two statements, the insert at index 0 and the update at index 1, and the
// constructor relies on that order. For "MARCA", colunas gets MARCA, valores gets :MARCA and
// atribuicoes gets "MARCA = :MARCA". DESCRICAO takes its value from the dataset field
// DESCRICAO_PRODUTO.
QStringList statements() {
    QStringList colunas, valores, atribuicoes;
    for (const char* c : kColunas) {
        const QString coluna = QString::fromLatin1(c);
        colunas << coluna;
        valores << QLatin1Char(':') + coluna;
        // The key is not reassigned; the update finds the row through :OLD_SEQUENCIAL_PRODUTO
        // instead.
        if (coluna != QLatin1String("SEQUENCIAL_PRODUTO"))
            atribuicoes << coluna + QStringLiteral(" = :") + coluna;
    }
    // One arg call with two strings fills %1 and %2 in a single pass, so text already substituted
    // is not scanned again for markers.
    return {QStringLiteral("INSERT INTO KORVA_VEN.PRODUTO (%1, DESCRICAO) VALUES (%2, "
                           ":DESCRICAO_PRODUTO)")
                .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))),
            QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET %1 WHERE SEQUENCIAL_PRODUTO = "
                           ":OLD_SEQUENCIAL_PRODUTO")
                .arg(atribuicoes.join(QStringLiteral(", ")))};
}

}  // namespace

// The datasets are held by unique_ptr, so the UpdateSql and DataSource keep their raw pointers to
// produtos only while this object lives.
MaterialFalso::MaterialFalso()
    : material(std::make_unique<db::Query>()),
      produtos(std::make_unique<db::Query>()),
      update(std::make_unique<db::UpdateSql>()),
      fonte(std::make_unique<db::DataSource>()) {
    PreparaConsulta(*material, QString::fromUtf8(kMaterial));
    material->SetCachedUpdates(true);
    // Products are read with the SQL that TF_Material_Detalhe::ProdutoSql gives but written
    // through update, so reading and writing use different statements.
    PreparaConsulta(*produtos, TF_Material_Detalhe::ProdutoSql());
    produtos->SetCachedUpdates(true);
    const QStringList sql = statements();
    update->SetInsertSQL({sql[0]});
    update->SetModifySQL({sql[1]});
    update->SetDeleteSQL(
        {QStringLiteral("DELETE FROM KORVA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = "
                        ":OLD_SEQUENCIAL_PRODUTO")});
    // Without this link, posts on produtos would have no insert, modify or delete statements to
    // use.
    produtos->SetUpdateObject(update.get());
    // The form reaches this source through ProdutoSource, and through it the product dataset.
    fonte->SetDataSet(produtos.get());
    // Fills a newly inserted row from the material's current row, so material must already be
    // open, which is why Abre runs before any Novo. For a material whose code is 57,
    // CODIGO_MATERIAL becomes 57, CODIGO_PRODUTO becomes the text "57" and DESCRICAO_PRODUTO
    // becomes the material's NOME. A test typing a code replaces the "57".
    produtos->AfterInsert = [this](db::Query& q) {
        // The few defaults the tests rely on; the material record gives them all.
        const auto campo = [&](const char* nome) {
            return q.FieldByName(QString::fromLatin1(nome));
        };
        const auto doMaterial = [&](const char* nome) {
            return material->FieldByName(QString::fromLatin1(nome))->Value();
        };
        // The key comes from ProximoSequencial on KORVA_VEN.SQ_PRODUTO, so each new row has its
        // own key before it is posted.
        campo("SEQUENCIAL_PRODUTO")
            ->SetValue(ProximoSequencial(QStringLiteral("KORVA_VEN.SQ_PRODUTO")));
        campo("CODIGO_MATERIAL")->SetValue(doMaterial("CODIGO_MATERIAL"));
        campo("CODIGO_PRODUTO")->SetAsString(doMaterial("CODIGO_MATERIAL").toString());
        campo("DESCRICAO_PRODUTO")->SetValue(doMaterial("NOME"));
        campo("CODIGO_UNIDADE_MEDIDA")->SetValue(doMaterial("CODIGO_UNIDADE_MEDIDA"));
        campo("QUANTIDADE_CAIXA")->SetAsInteger(1);
        campo("MOVIMENTACAO_PRODUCAO")->SetAsString(QStringLiteral("A"));
        campo("FORMA_MOVIMENTACAO")->SetAsString(QStringLiteral("C"));
        campo("FORMA_EXPEDICAO_PADRAO")->SetAsString(QStringLiteral("L"));
        campo("PERMITE_PEDIDO_SEM_LEITOR")->SetAsInteger(1);
        campo("TIPO_CLASSIFICACAO")->SetAsString(QStringLiteral("CSO"));
    };
    // An empty antesDeGravar is skipped. Tests refuse a post by throwing from it, either through
    // ui::Abort or with a DatabaseError.
    produtos->BeforePost = [this](db::Query&) {
        if (antesDeGravar) antesDeGravar();
    };
}

// Material is opened first, then products, both on the same parameter. Closing first lets the new
// parameter take effect, and reopening re-reads rows that tests changed through Exec.
void MaterialFalso::Abre(qint64 codigoMaterial) {
    for (db::Query* q : {material.get(), produtos.get()}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsInteger(codigoMaterial);
        q->Open();
    }
}

// Appends the flag as it stands at each call, so verificacoes gives both the number of checks and
// the flag at each one.
void MaterialFalso::validaTabelasFilhasProduto() {
    verificacoes << validar;
}

// Answers with whatever the test put in etiquetas.
bool MaterialFalso::validarEstoqueProduto() {
    return etiquetas;
}

// The global DataModule_Library is pointed at the module before anything uses it. Company 1 is
// selected before the first query. If no material has that name, toLongLong on the empty QVariant
// gives 0.
void ProdutoTest::SetUp() {
    connection = temp.open();
    module = std::make_unique<TDataModule_Library>();
    DataModule_Library = module.get();
    module->Database1->Attach(connection.get());
    Exec(QStringLiteral("BEGIN korva.pkg_korva.set_empresa(1); END;"));
    picanha = Exec(QStringLiteral("SELECT CODIGO_MATERIAL FROM KORVA_MAT.MATERIAL WHERE NOME = "
                                  "'PICANHA BOVINA RESFRIADA'"))
                  .toLongLong();
    Abre(picanha);
}

void ProdutoTest::TearDown() {
    // Nothing a test did not ask for was shown.
    for (const ui::ShownModal& m : fundo.Shown())
        ADD_FAILURE() << "shown: " << m.text.toStdString() << m.formName.toStdString();
    // The form holds a reference to *material, so it is destroyed first. The global pointer is
    // cleared after the module it pointed to is gone.
    form.reset();
    material.reset();
    module.reset();
    DataModule_Library = nullptr;
}

// Runs with no bound parameters. It gives an invalid QVariant when there is no row, which is what
// statements such as UPDATE or DELETE return here.
QVariant ProdutoTest::Exec(const QString& sql) {
    auto cursor = connection->execute(sql, {});
    QVector<QVariant> row;
    return cursor->next(row) ? row.value(0) : QVariant();
}

// The old form still refers to the old material, so it goes before that material is replaced.
void ProdutoTest::Abre(qint64 codigoMaterial) {
    form.reset();
    material = std::make_unique<MaterialFalso>();
    material->Abre(codigoMaterial);
    form = std::make_unique<TF_Material_Detalhe_Produto>(*material);
}

// A failed ASSERT only returns from this helper; the calling test goes on running.
void ProdutoTest::Vai(const QString& codigoProduto) {
    ASSERT_TRUE(material->produtos->Locate(QStringLiteral("CODIGO_PRODUTO"), codigoProduto))
        << codigoProduto.toStdString();
}

// The driver runs while the form is shown modally. The static_cast assumes that the form given to
// OnForm is TF_Material_Detalhe_Produto. Capturing drive by reference is sound because
// AlteraRegistro returns before drive goes out of scope.
void ProdutoTest::Altera(ui::ScriptedModals& script, const Driver& drive) {
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        drive(static_cast<TF_Material_Detalhe_Produto&>(f));
    });
    form->AlteraRegistro(material->produtos.get());
}

void ProdutoTest::Novo(ui::ScriptedModals& script, const Driver& drive) {
    script.OnForm([&](QWidget& f) {
        Activate(&f);
        drive(static_cast<TF_Material_Detalhe_Produto&>(f));
    });
    form->NovoRegistro(material->produtos.get());
}

// With its own script and no answers, any message the driver triggers shows up in Messages and
// fails the expectation.
void ProdutoTest::Altera(const Driver& drive) {
    ui::ScriptedModals script;
    Altera(script, drive);
    EXPECT_EQ(script.Messages(), QStringList());
}

void ProdutoTest::Novo(const Driver& drive) {
    ui::ScriptedModals script;
    Novo(script, drive);
    EXPECT_EQ(script.Messages(), QStringList());
}

// Reads the table itself rather than the dataset, so it shows only what was actually stored. Both
// arguments are spliced into the statement text.
QVariant ProdutoTest::Gravado(const QString& codigoProduto, const QString& coluna) {
    return Exec(QStringLiteral("SELECT %1 FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '%2'")
                    .arg(coluna, codigoProduto));
}

// Changes company 1, the one SetUp selected.
void ProdutoTest::Ramo(const QString& ramo) {
    Exec(QStringLiteral(
             "UPDATE KORVA_FIS.EMPRESA SET RAMO_ATIVIDADE = '%1' WHERE CODIGO_EMPRESA = 1")
             .arg(ramo));
}

// Makes sure a KORVA_ADMIN row with USER# 90 exists, removes the grant of privilege 90 to grantee
// 0, and puts it back only when sim is true.
void ProdutoTest::Administrador(bool sim) {
    Exec(
        QStringLiteral("INSERT INTO SYS.USER$ (USER#, NAME, TYPE#) SELECT 90, 'KORVA_ADMIN', 0 "
                       "FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM SYS.USER$ WHERE NAME = "
                       "'KORVA_ADMIN')"));
    Exec(QStringLiteral("DELETE FROM SYS.SYSAUTH$ WHERE GRANTEE# = 0 AND PRIVILEGE# = 90"));
    if (sim) Exec(QStringLiteral("INSERT INTO SYS.SYSAUTH$ (GRANTEE#, PRIVILEGE#) VALUES (0, 90)"));
}

// With no value the row is simply deleted. Otherwise a row with ID_FUNCIONARIO 1 is written,
// carrying the given value in PERMITE_ALTERAR_TARA_PRODUTO.
void ProdutoTest::Tara(std::optional<int> permite) {
    Exec(QStringLiteral("DELETE FROM KORVA_RH.FUNCIONARIO WHERE USERNAME = 'KORVA'"));
    if (permite)
        Exec(QStringLiteral("INSERT INTO KORVA_RH.FUNCIONARIO (ID_FUNCIONARIO, NOME, USERNAME, "
                            "PERMITE_ALTERAR_TARA_PRODUTO) VALUES (1, 'ANA', 'KORVA', %1)")
                 .arg(*permite));
}

// ajuste is appended right after "= 1", so it adds further assignments. For example, ", TIPO_PECA
// = 2" gives "SET ENDERECAR_AUTOMATICAMENTE = 1, TIPO_PECA = 2". Group 4 is inserted with ATIVO 0.
// The reopen makes these rows visible before moving to 1001.
void ProdutoCompletoTest::Prepara(const QString& ajuste) {
    Ramo(QStringLiteral("AGRI"));
    Tara(1);
    Exec(
        QStringLiteral("INSERT INTO KORVA_PCP.GRUPO (ID_GRUPO, CODIGO_GRUPO, DESCRICAO, ATIVO) "
                       "VALUES (4, 40, 'COSTELA', 0)"));
    Exec(QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET ENDERECAR_AUTOMATICAMENTE = 1%1 WHERE "
                        "CODIGO_PRODUTO = '1001'")
             .arg(ajuste));
    material->Abre(picanha);
    Vai(QStringLiteral("1001"));
}

// Answers No to any question. An unchanged form closes without asking; a changed one may only ask
// whether to save.
void ProdutoTest::Desiste(TF_Material_Detalhe_Produto& f) {
    ui::ScriptedModals fecha;
    fecha.Answer(ui::mrNo);
    f.B_Sair->click();
    EXPECT_FALSE(f.isVisible());
    for (const QString& m : fecha.Messages())
        EXPECT_EQ(m, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
}
