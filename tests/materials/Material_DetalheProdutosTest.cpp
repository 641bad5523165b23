// The rules of a material's products, as the product record opened from the material record
// meets them: the checks before a post with their boxes and the page they show, the values a
// new product starts with and the columns stored, the products in other units that follow a
// principal one, and two workstations storing products at once.

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest/QTest>

#include "MaterialFixture.h"
#include "db/Query.h"
#include "framework/LookupField.h"
#include "materials/Material_Detalhe.h"
#include "products/Material_Detalhe_Produto.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/FieldDataLink.h"
#include "ui/PageControl.h"

namespace {

using Produto = std::function<void(TF_Material_Detalhe&, TF_Material_Detalhe_Produto&)>;

// Fixture for the product record's tests. SetUp leaves the material list shown, with the material
// "ALCATRA BOVINA RESFRIADA" looked up. Its code is kept in alcatra, and every helper opens
// products through that material.
class MaterialProdutosTest : public MaterialDetalheTest {
protected:
    void SetUp() override {
        // The base SetUp runs first, because Material, Mostra and lista belong to
        // MaterialDetalheTest and need what it prepares.
        MaterialDetalheTest::SetUp();
        // The code Material returns is what Altera later opens and what the other workstation's
        // insert puts into CODIGO_MATERIAL.
        alcatra = Material(QStringLiteral("ALCATRA BOVINA RESFRIADA"));
        Mostra();
        // Clicked only after Mostra, once the list it sits on is on screen.
        lista->RadioButton2->click();
    }
    // Returns the result of Exec as text, so callers compare strings: a COUNT(*) that finds no row
    // reads "0".
    QString Valor(const QString& sql) { return Exec(sql).toString(); }
    // coluna goes unquoted into the select list, so it may also be a scalar subquery that refers
    // to PRODUTO, as the new-product test uses to read codes from other tables.
    QString Gravado(const QString& codigo, const QString& coluna) {
        return Valor(QStringLiteral("SELECT %1 FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '%2'")
                         .arg(coluna, codigo));
    }
    // The material's product `codigo` opened with "Modifica" (or a new one with "Adiciona"
    // when empty), handed with the material record to `drive`.
    void Abre(const QString& codigo, const Produto& drive) {
        // Everything happens inside the material record that Altera opens for alcatra. The product
        // record is reached from its products page, as a user reaches it.
        Altera(alcatra, [&](TF_Material_Detalhe& m) {
            m.PageControl1->SetActivePage(m.ts_Produtos);
            // Set only when a form actually shows. Without it, a drive that never runs would let
            // the test pass with nothing checked (see the expectation below).
            bool aberto = false;
            // The handler runs when the next form shows. The static_cast relies on that form being
            // the product record, which the button clicked below opens.
            script.OnForm([&](QWidget& w) {
                aberto = true;
                Activate(&w);
                drive(m, static_cast<TF_Material_Detalhe_Produto&>(w));
            });
            // An empty code takes the add path, and any other code takes the path that modifies an
            // existing row.
            if (codigo.isEmpty()) {
                m.Q_Produto->Close();  // the add button waits for a material without products
                m.Q_Produto->Open();
                m.b_adiciona_produtoClick();
            } else {
                // Locate makes the product the current row of Q_Produto, which is the row Modifica
                // opens. A code not found stops here, before anything is clicked.
                ASSERT_TRUE(m.Q_Produto->Locate(QStringLiteral("CODIGO_PRODUTO"), codigo));
                QTest::mouseClick(m.G_Produto.Modifica, Qt::LeftButton);
            }
            // The product record was shown and driven by the time the click returns, so it works
            // as a modal opened from the button.
            EXPECT_TRUE(aberto);
            // Runs after drive has finished, so anything the product record stored is already in
            // the database when the material record is cancelled.
            m.Cancela();
        });
    }
    // Closes the product record giving its changes up.
    void Desiste(TF_Material_Detalhe_Produto& f) {
        // The answer is queued before the click, because the question is asked while the click
        // runs. No is the answer that closes without storing.
        script.Answer(ui::mrNo);
        f.B_Sair->click();
    }
    // QVariantMap iterates in key order, so fields are set alphabetically, not in the order
    // written. For example, CODIGO_LINHA is set before SEQUENCIAL_LINHA. A default QVariant is
    // passed to SetValue as it is.
    static void Define(db::Query* p, const QVariantMap& valores) {
        for (auto it = valores.cbegin(); it != valores.cend(); ++it)
            p->FieldByName(it.key())->SetValue(it.value());
    }
    // Defined after the refusal cases. Exceptions override the value listed for a column; every
    // other listed column must match the stored row.
    void Confere(const QString& codigo, const QVariantMap& mostrado, const QVariantMap& excecoes);
    // A snapshot of every field of p as text, keyed by field name.
    static QVariantMap Valores(db::Query* p);
    // Zero until SetUp looks the material up.
    qint64 alcatra = 0;
};

// One refused post: what is prepared in the database, the values typed, the box and the
// page and sub-page it shows.
struct Recusa {
    // Printed by PrintTo, and turned into the test's name by the instantiation below.
    const char* nome;
    // SQL run before the product record opens; empty runs nothing. Several cases change demo
    // products 1004 and 2004 so a check has something to find.
    QString preparo;
    // Typed into Q_Produto before the post, and expected to be still there after the refusal.
    QVariantMap valores;
    QString mensagem;
    QString titulo;  // the box's title; empty for message dialogs
    // Always compared, even when the title is not.
    ui::Icon icone;
    // objectName of the page PageControl1 must show after the refusal.
    QString pagina;
    // Empty when the page has no sub-pages to check. The page control it is looked up in is chosen
    // from pagina.
    QString subpagina;
};

// Lets googletest print a failing case by its name instead of its raw bytes. It is found by
// argument-dependent lookup because it shares Recusa's namespace.
void PrintTo(const Recusa& r, std::ostream* os) {
    *os << r.nome;
}

// The title shared by most warning boxes. Cases that leave titulo empty skip the title check.
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

QList<Recusa> recusas() {
    // Turns the written pairs into a map. QVariantMap::insert replaces, so a key written twice
    // keeps its last value.
    const auto v = [](std::initializer_list<std::pair<const char*, QVariant>> l) {
        QVariantMap m;
        for (const auto& [k, x] : l) m.insert(QString::fromLatin1(k), x);
        return m;
    };
    // A default (null) QVariant, used to clear a field.
    const QVariant nulo;
    // Some cases break two rules at once to fix which check comes first. With ESPECIE_VOLUME null
    // and CODIGO_LINHA 999, the species box is the one expected. With both weight limits null, the
    // minimum's box is expected.
    return {
        {"code",
         {},
         v({{"CODIGO_PRODUTO", QStringLiteral("  ")}}),
         QStringLiteral("É obrigatório informar o Código do Produto!"),
         kAdvertencia,
         ui::Icon::Warning,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
        {"unknown sheet",
         {},
         v({{"CODIGO_FICHA_TECNICA", 99999}}),
         QStringLiteral("Ficha técnica inexistente !"),
         {},
         ui::Icon::Error,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
        {"classification",
         {},
         v({{"CODIGO_CLASSIFICACAO_FISCAL", nulo}}),
         QStringLiteral("ATENÇÃO: O campo Classificação Fiscal deve ser preenchido. Por favor "
                        "verifique!"),
         {},
         ui::Icon::Error,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Fiscal")},
        {"species",
         {},
         v({{"ESPECIE_VOLUME", nulo}}),
         QStringLiteral("É obrigatório informar o campo \"Espécie\"!"),
         kAdvertencia,
         ui::Icon::Warning,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
        {"ICMS group",
         {},
         v({{"CODIGO_GRUPO_ICMS", 999}}),
         QStringLiteral("É obrigatório informar o campo \"Grupo ICMS\"!"),
         kAdvertencia,
         ui::Icon::Warning,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Fiscal")},
        {"gross weight",
         {},
         v({{"PESO_BRUTO", -1}}),
         QStringLiteral("O \"Peso Líquido/Peso Bruto\" do produto deve ser maior do que zero!"),
         kAdvertencia,
         ui::Icon::Warning,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
        {"collective packaging",
         {},
         v({{"EMBALAGEM_COLETIVA", -0.5}}),
         QStringLiteral("O \"Peso da Embalagem Coletiva\" do produto não pode ser menor que zero!"),
         kAdvertencia,
         ui::Icon::Warning,
         QStringLiteral("ts_Informacoes_Complementares"),
         {}},
        {"line",
         {},
         v({{"CODIGO_LINHA", 999}, {"SEQUENCIAL_LINHA", nulo}}),
         QStringLiteral("É obrigatório informar a Linha do Produto!"),
         kAdvertencia,
         ui::Icon::Warning,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
        {"bar code",
         {},
         v({{"CODIGO_BARRA", nulo}}),
         QStringLiteral("É obrigatório informar o Código de Barras do Produto!"),
         kAdvertencia,
         ui::Icon::Warning,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
        {"conservation",
         {},
         v({{"ID_TIPO_CONSERVACAO", nulo}}),
         QStringLiteral("É obrigatório informar o Tipo de Conservação do Produto!"),
         kAdvertencia,
         ui::Icon::Warning,
         QStringLiteral("ts_Informacoes_Complementares"),
         QStringLiteral("ts_Producao")},
        {"shelf life",
         {},
         v({{"DIAS_VALIDADE", 0}}),
         QStringLiteral("O campo Dias Validade deve ser maior que 0 (zero)!"),
         kAdvertencia,
         ui::Icon::Warning,
         QStringLiteral("ts_Informacoes_Complementares"),
         QStringLiteral("ts_Producao")},
        {"pieces per package",
         {},
         v({{"APURACAO_QUANTIDADE_EXPEDIDA", 1}, {"QUANTIDADE_EMBALAGEM", nulo}}),
         QStringLiteral("Operação não permitida! A Apuração do Estoque deste produto está "
                        "configurada por Peças da Etiqueta e não foi informado o campo \"Qde "
                        "Peças Embalagem\".\rInforme este campo na aba \"Geral\""),
         QStringLiteral("Atenção"),
         ui::Icon::Warning,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
        {"bar code of another product",
         QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET CODIGO_BARRA = '7890000000017' WHERE "
                        "CODIGO_PRODUTO = '2004'"),
         v({{"CODIGO_BARRA", QStringLiteral("7890000000017")}}),
         QStringLiteral("ATENÇÃO: O Código de Barras informado já foi cadastrado e não pode ser "
                        "duplicado! Por favor Verifique "),
         kAdvertencia, ui::Icon::Warning, QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
        {"languages",
         QStringLiteral("DELETE KORVA_VEN.PRODUTO_PCP WHERE SEQUENCIAL_PRODUTO = (SELECT "
                        "SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '1004')"),
         v({{"OBSERVACAO", QStringLiteral("x")}}),
         QStringLiteral("É obrigatório informar ao menos um Idioma para o Produto!"),
         kAdvertencia,
         ui::Icon::Warning,
         QStringLiteral("ts_Idiomas"),
         {}},
        {"GTIN",
         QStringLiteral("DELETE KORVA_VEN.PRODUTO_EAN WHERE SEQUENCIAL_PRODUTO = (SELECT "
                        "SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '1004')"),
         v({{"OBSERVACAO", QStringLiteral("x")}}),
         QStringLiteral("É obrigatório informar ao menos registro GTIN"),
         kAdvertencia,
         ui::Icon::Warning,
         QStringLiteral("ts_GTIN"),
         {}},
        {"variable standard weight",
         {},
         v({{"PERMITE_PESO_PADRAO", 1},
            {"TIPO_PESO_PADRAO", QStringLiteral("V")},
            {"VARIACAO_PESO_PADRAO_MINIMO", nulo}}),
         QStringLiteral("Variação Mínima deve ser maior ou igual a zero!"),
         {},
         ui::Icon::Warning,
         QStringLiteral("ts_Informacoes_Complementares"),
         QStringLiteral("ts_Producao")},
        {"movement",
         {},
         v({{"FORMA_MOVIMENTACAO", nulo}}),
         QStringLiteral("É Necessário Informar a Forma de Movimentação do Produto!"),
         {},
         ui::Icon::Warning,
         QStringLiteral("ts_Informacoes_Complementares"),
         QStringLiteral("ts_Producao")},
        {"movement with active labels",
         QStringLiteral("INSERT INTO KORVA_VEN.ETIQUETA (ID_ETIQUETA, SEQUENCIAL_PRODUTO, "
                        "CODIGO_ALMOXARIFADO, TIPO, LIBERADO_ENTRADA) SELECT 900, "
                        "SEQUENCIAL_PRODUTO, 3, 'G', 1 FROM KORVA_VEN.PRODUTO WHERE "
                        "CODIGO_PRODUTO = '1004'"),
         v({{"FORMA_MOVIMENTACAO", QStringLiteral("S")}}),
         QStringLiteral("Não foi possível alterar a Forma de Movimentação pois existem etiquetas "
                        "ativas no estoque(Almoxarifado 3). Efetue um inventário para que as "
                        "etiquetas sejam canceladas e então proceda com a alteração!"),
         {},
         ui::Icon::Error,
         QStringLiteral("ts_Informacoes_Complementares"),
         QStringLiteral("ts_Producao")},
        {"composition without weight share",
         QStringLiteral(
             "INSERT INTO KORVA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, "
             "SEQUENCIAL_PRODUTO_FILHO, PERCENTUAL_PESO) SELECT 900, P.SEQUENCIAL_PRODUTO, "
             "F.SEQUENCIAL_PRODUTO, 0 FROM KORVA_VEN.PRODUTO P, KORVA_VEN.PRODUTO F WHERE "
             "P.CODIGO_PRODUTO = '1004' AND F.CODIGO_PRODUTO = '2004'"),
         v({{"ROMANEIO_COMPOSICAO", 1}}),
         QStringLiteral("ATENÇÃO: É Necessário informar o Percentual de Peso para a Composição, "
                        "Produto: ALCATRA BOVINA RESFRIADA CX 20KG"),
         kAdvertencia, ui::Icon::Warning, QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
        {"net above gross",
         {},
         v({{"PESO_LIQUIDO", 30}, {"PESO_BRUTO", 20}}),
         QStringLiteral("ATENÇÃO: O Peso Bruto não Pode ser Menor que o Peso Líquido, Verifique "
                        "a aba \"Geral/Expedição\"! "),
         kAdvertencia,
         ui::Icon::Warning,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
        {"address without chamber",
         {},
         v({{"CODIGO_CAMARA", nulo}, {"CODIGO_ENDERECO", 101}}),
         QStringLiteral("Informe a Câmara!"),
         {},
         ui::Icon::Warning,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
        {"weight range: the minimum before the maximum",
         {},
         v({{"VALIDAR_LIMITE_PESO", 1}, {"PESO_EXPED_MINIMO", nulo}, {"PESO_EXPED_MAXIMO", nulo}}),
         QStringLiteral("Atenção! Foi marcada a opção Validar Faixa Peso, porém não foi informado "
                        "Peso Mínimo. Por favor, verifique!"),
         {},
         ui::Icon::Error,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
        {"label update by lot",
         {},
         v({{"UTILIZA_ATUALIZACAO_ETQ_RECP", 1}, {"FORMA_MOVIMENTACAO", QStringLiteral("L")}}),
         QStringLiteral("Só é permitido realizar Processo de Atualização Etiqueta nos Produtos "
                        "com Movimentação Automática com Código de Barra!"),
         {},
         ui::Icon::Warning,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
        {"weight label prefix",
         {},
         v({{"UTILIZA_ETQ_PESO_PREFIXO2", 1}}),
         QStringLiteral("Só é permitido marcar \"Utiliza etiqueta de peso (prefixo \"2\") para "
                        "separar ou expedir\", caso o produto não permita \"Peso Padrão\" e for "
                        "\"Etiqueta por Lote\"!"),
         {},
         ui::Icon::Warning,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
        {"species before line",
         {},
         v({{"ESPECIE_VOLUME", nulo}, {"CODIGO_LINHA", 999}, {"SEQUENCIAL_LINHA", nulo}}),
         QStringLiteral("É obrigatório informar o campo \"Espécie\"!"),
         kAdvertencia,
         ui::Icon::Warning,
         QStringLiteral("ts_Geral"),
         QStringLiteral("ts_Expedicao")},
    };
}

}  // namespace

// Each Recusa becomes one run of the refusal test on a fresh fixture, so the preparation SQL of
// one case does not reach another.
class MaterialProdutosRecusaTest : public MaterialProdutosTest,
                                   public ::testing::WithParamInterface<Recusa> {};

// Each check refuses the post with its own box, shows the page and sub-page of the field to
// correct and keeps the row as typed; nothing is stored.
TEST_P(MaterialProdutosRecusaTest, RefusesWithItsBoxAndPage) {
    const Recusa& c = GetParam();
    // Runs before the product record opens, so the record loads the prepared rows. For example,
    // product 2004 already carries the bar code the case types into 1004.
    if (!c.preparo.isEmpty()) Exec(c.preparo);
    // Read before the record opens. The languages and GTIN cases type OBSERVACAO as "x", so a post
    // that went through would change this column.
    const QString antes = Gravado(QStringLiteral("1004"), QStringLiteral("OBSERVACAO"));
    Abre(QStringLiteral("1004"), [&](TF_Material_Detalhe& m, TF_Material_Detalhe_Produto& f) {
        // Geral/Expedição is made current first. For cases that expect another page, the result
        // then shows that the check moved there.
        f.PageControl1->SetActivePage(f.ts_Geral);
        f.PageControl_Geral->SetActivePage(f.ts_Expedicao);
        // The number of boxes shown so far. Exactly one more must follow the click: a second box,
        // or none, fails.
        const int vistas = int(script.Shown().size());
        Define(m.Q_Produto, c.valores);
        f.B_Grava->click();
        ASSERT_EQ(int(script.Shown().size()), vistas + 1);
        // The box the check just showed.
        const ui::ShownModal& box = script.Shown().last();
        EXPECT_EQ(box.text, c.mensagem);
        if (!c.titulo.isEmpty()) EXPECT_EQ(box.title, c.titulo);
        EXPECT_EQ(box.icon, c.icone);
        // A refusal leaves the product record open, and Q_Produto still in Edit, so the row was
        // not posted.
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(m.Q_Produto->State(), db::DataSetState::Edit);
        // Compared as text. A null QVariant's toString() is empty, so a field cleared by the case
        // must still read as empty.
        for (auto it = c.valores.cbegin(); it != c.valores.cend(); ++it)
            EXPECT_EQ(m.Q_Produto->FieldByName(it.key())->AsString(), it.value().toString())
                << it.key().toStdString();
        EXPECT_EQ(f.PageControl1->ActivePage()->objectName(), c.pagina);
        if (!c.subpagina.isEmpty()) {
            // Sub-pages are checked under PageControl_Geral for ts_Geral and under
            // PageControl_Informacoes otherwise. The ts_Idiomas and ts_GTIN cases give no
            // sub-page.
            TPageControl* sub = c.pagina == QLatin1String("ts_Geral") ? f.PageControl_Geral
                                                                      : f.PageControl_Informacoes;
            EXPECT_EQ(sub->ActivePage()->objectName(), c.subpagina);
        }
        // Closes without storing, so the next comparison sees the database as it was.
        Desiste(f);
    });
    // Only the one column read before is compared. It is the column the languages and GTIN cases
    // type.
    EXPECT_EQ(Gravado(QStringLiteral("1004"), QStringLiteral("OBSERVACAO")), antes);
}

// Names may hold only letters, digits and underscores. Each run of other characters becomes one
// "_", so "weight range: the minimum before the maximum" becomes
// "weight_range_the_minimum_before_the_maximum".
INSTANTIATE_TEST_SUITE_P(Checks, MaterialProdutosRecusaTest, ::testing::ValuesIn(recusas()),
                         [](const ::testing::TestParamInfo<Recusa>& info) {
                             QString nome = QString::fromLatin1(info.param.nome);
                             nome.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")),
                                          QStringLiteral("_"));
                             return nome.toStdString();
                         });

// Columns the product's statements do not write: the database's, the virtual ones, and what
// only other screens write.
const QStringList kNaoEscritas = {
    QStringLiteral("PRODUTO_MATERIAL"),  QStringLiteral("CODIGO_BARRA_PRODUTO"),
    QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("DATA_CRIACAO"),
    QStringLiteral("USUARIO_CRIACAO"),   QStringLiteral("DATA_ALTERACAO"),
    QStringLiteral("USUARIO_ALTERACAO"), QStringLiteral("NOME_PRODUTO"),
    QStringLiteral("INDICE_MISTURA"),    QStringLiteral("TRIBUTA_IPI"),
    QStringLiteral("ALIQUOTA_IPI")};

// The stored row of product `codigo` against the values the product list held when it was
// posted: each column the same but the ones `excecoes` gives.
void MaterialProdutosTest::Confere(const QString& codigo, const QVariantMap& mostrado,
                                   const QVariantMap& excecoes) {
    // A query of its own, separate from Q_Produto, so it reads what was stored rather than what
    // the list holds.
    db::Query gravado;
    gravado.SetDatabaseName(QStringLiteral("Data_Base"));
    gravado.SetSQLText(
        QStringLiteral("SELECT * FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = '%1'").arg(codigo));
    gravado.Open();
    // A missing row stops here. Otherwise the loop would compare nothing and only the count below
    // would fail.
    ASSERT_FALSE(gravado.IsEmpty());
    int conferidas = 0;
    for (const db::Field* coluna : gravado.Fields()) {
        const QString nome = coluna->FieldName();
        // Columns absent from the snapshot, and those listed in kNaoEscritas, are skipped.
        if (!mostrado.contains(nome) || kNaoEscritas.contains(nome)) continue;
        ++conferidas;
        // For example, with SITUACAO in excecoes as "0", a row shown with SITUACAO 1 must be
        // stored as "0".
        const QVariant esperado =
            excecoes.contains(nome) ? excecoes.value(nome) : mostrado.value(nome);
        // Both sides are compared as text, so types need not agree.
        EXPECT_EQ(coluna->AsString(), esperado.toString()) << nome.toStdString();
    }
    // A floor on the number of compared columns. It keeps a change in field names from leaving
    // most columns silently unchecked.
    EXPECT_GE(conferidas, 123);
}

// Taken inside AfterPost, so it holds what the list held at the post, including values the post
// itself changed.
QVariantMap MaterialProdutosTest::Valores(db::Query* p) {
    QVariantMap valores;
    for (const db::Field* field : p->Fields())
        valores.insert(field->FieldName(), field->AsString());
    return valores;
}

// A product changed and saved stores what it shows, column by column, with its situation and
// approval back to 0, empty shelf life and incubation as 0, and its description left as the
// material gave it.
TEST_F(MaterialProdutosTest, AnUpdatedProductIsStoredColumnByColumn) {
    // Non-zero values put in beforehand, so the save can be seen setting them back to 0.
    Exec(
        QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET SITUACAO = 1, USUARIO_APROVACAO = 7 WHERE "
                       "CODIGO_PRODUTO = '1004'"));
    // DESCRICAO is read before the change and expected to stay. The row types DESCRICAO_PRODUTO,
    // which kNaoEscritas keeps out of the comparison.
    const QString descricao = Gravado(QStringLiteral("1004"), QStringLiteral("DESCRICAO"));
    QVariantMap mostrado;
    Abre(QStringLiteral("1004"), [&](TF_Material_Detalhe& m, TF_Material_Detalhe_Produto& f) {
        // DIAS_INCUBACAO is cleared here and expected stored as "0".
        Define(m.Q_Produto, {{QStringLiteral("OBSERVACAO"), QStringLiteral("NOVA")},
                             {QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("OUTRA")},
                             {QStringLiteral("DIAS_INCUBACAO"), QVariant()}});
        // The handler already set is kept and called after the snapshot, so the record's own
        // after-post work still runs.
        const db::Query::Event depois = m.Q_Produto->AfterPost;
        m.Q_Produto->AfterPost = [&](db::Query& q) {
            mostrado = Valores(&q);
            depois(q);
        };
        f.B_Grava->click();
        // Restored right after the click, because the replacement captures depois, a local of this
        // lambda, by reference.
        m.Q_Produto->AfterPost = depois;
        // A successful save closes the product record.
        EXPECT_FALSE(f.isVisible());
        // The material is named after its product.
        EXPECT_EQ(m.E_NOME->text(), QStringLiteral("OUTRA"));
    });
    // A successful save shows no message.
    EXPECT_EQ(script.Messages(), QStringList());
    // Besides the exceptions, every written column must equal what the list held when it was
    // posted.
    Confere(QStringLiteral("1004"), mostrado,
            {{QStringLiteral("DESCRICAO"), descricao},
             {QStringLiteral("SITUACAO"), QStringLiteral("0")},
             {QStringLiteral("USUARIO_APROVACAO"), QStringLiteral("0")},
             {QStringLiteral("DIAS_INCUBACAO"), QStringLiteral("0")}});
    EXPECT_EQ(Gravado(QStringLiteral("1004"), QStringLiteral("OBSERVACAO")),
              QStringLiteral("NOVA"));
}

namespace {

// A new product: the code typed, the codes another workstation stores meanwhile, whether the
// material is billed, and what is stored or the error that stops the save.
struct Numeracao {
    // Test name, printed by PrintTo and used as the instance name.
    const char* nome;
    // Written to HABILITA_FATURAMENTO of the material before the product is added.
    int faturado;
    // Codes another process stores after the row is typed and before it is posted.
    QStringList tomados;
    QString digitado;
    // The code expected in the posted row. When empty, the save must fail and nothing must be
    // stored.
    QString gravado;
    // The expected exception text, written with the embedded engine's wording; empty when the save
    // succeeds.
    QString erro;
};

void PrintTo(const Numeracao& n, std::ostream* os) {
    *os << n.nome;
}

class MaterialProdutosNovoTest : public MaterialProdutosTest,
                                 public ::testing::WithParamInterface<Numeracao> {
protected:
    // Stores a product of this code from another process, as another workstation does.
    void OutraEstacao(const QString& codigo) {
        // A separate process, so the insert goes through its own connection, as another
        // workstation's would, rather than the test's.
        QProcess p;
        // The tool gets the "sql" command and temp.name(); the statement itself is written to its
        // standard input.
        p.start(QStringLiteral(KORVA_DB_TOOL), {QStringLiteral("sql"), temp.name()});
        p.write(QStringLiteral("INSERT INTO KORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
                               "CODIGO_MATERIAL, DESCRICAO) VALUES (KORVA_VEN.SQ_PRODUTO.NEXTVAL, "
                               "'%1', %2, 'OUTRA ESTAÇÃO')\n/\n")
                    .arg(codigo)
                    .arg(alcatra)
                    .toUtf8());
        // Closes the tool's input. Without it, the wait below would last until its timeout.
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(30000));
        // On failure, the tool's error output is printed with the assertion.
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
};

}  // namespace

// A billed material's new product whose code another workstation took meanwhile is stored
// under the next free integer code; a material not billed keeps the code (the database refuses
// it), and a code that is no integer cannot move on. What is stored is what the list held,
// column by column, with the defaults of a new product.
TEST_P(MaterialProdutosNovoTest, StoresUnderTheNextFreeCode) {
    const Numeracao& n = GetParam();
    // Set before the material record opens. The cases use 1 to let a taken code move on and 0 to
    // keep it.
    Exec(QStringLiteral("UPDATE KORVA_MAT.MATERIAL SET HABILITA_FATURAMENTO = %1 WHERE "
                        "CODIGO_MATERIAL = %2")
             .arg(n.faturado)
             .arg(alcatra));
    // Refreshed so the list holds the changed flag before the material record is opened from it.
    lista->Q_Material->Refresh();
    // Product 1004's classification code, read through a subquery on its id. It is copied into the
    // new product so the classification check passes.
    const QString classificacao = Gravado(
        QStringLiteral("1004"),
        QStringLiteral("(SELECT CODIGO_CLASSIFICACAO FROM KORVA_FIS.CLASSIFICACAO_FISCAL C WHERE "
                       "C.ID_CLASSIFICACAO_FISCAL = PRODUTO.ID_CLASSIFICACAO_FISCAL)"));
    // Product 1004's ICMS group code, read the same way, for the same reason.
    const QString grupo = Gravado(
        QStringLiteral("1004"),
        QStringLiteral(
            "(SELECT CODIGO_GRUPO_ICMS FROM KORVA_VEN.GRUPO_ICMS G WHERE G.SEQUENCIAL_GRUPO_ICMS = "
            "PRODUTO.SEQUENCIAL_GRUPO_ICMS)"));
    QVariantMap mostrado;
    QVariantMap defaults;
    // Stays empty when the post and the apply go through.
    QString erro;
    // Stored as "Gerar Produto" stores it: the product record asks for a free code itself.
    Altera(alcatra, [&](TF_Material_Detalhe& m) {
        db::Query* p = m.Q_Produto;
        // The defaults are read right after Append, before Define overwrites CODIGO_PRODUTO and
        // DESCRICAO.
        p->Append();
        for (const char* c :
             {"CODIGO_PRODUTO", "DESCRICAO", "TIPO", "CODIGO_LINHA", "CONVERTE_CAIXA",
              "QUANTIDADE_MAXIMA_PECAS", "TIPO_CLASSIFICACAO", "TIPO_LIMITE_PESO",
              "CALCULA_VALIDADE_SOBRE", "TARA_VARA", "PRINCIPAL"})
            defaults.insert(QString::fromLatin1(c),
                            p->FieldByName(QString::fromLatin1(c))->AsString());
        // Fills the fields the refusal cases show as required, so only the code decides the
        // outcome.
        Define(p, {{QStringLiteral("CODIGO_PRODUTO"), n.digitado},
                   {QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"), classificacao},
                   {QStringLiteral("ESPECIE_VOLUME"), QStringLiteral("CAIXA")},
                   {QStringLiteral("CODIGO_GRUPO_ICMS"), grupo},
                   {QStringLiteral("ID_TIPO_CONSERVACAO"), 1},
                   {QStringLiteral("DIAS_VALIDADE"), 30},
                   {QStringLiteral("CODIGO_BARRA"), QStringLiteral("7890000000994")},
                   {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("CX")},
                   {QStringLiteral("QUANTIDADE_CAIXA"), 10}});
        // The codes are taken only now, so the typed code is free when typed and taken at the
        // post. In taken_meanwhile, 100 and 101 go to the other process, and the row typed as 100
        // is stored as 102.
        for (const QString& codigo : n.tomados) OutraEstacao(codigo);
        const db::Query::Event depois = p->AfterPost;
        p->AfterPost = [&](db::Query& q) {
            mostrado = Valores(&q);
            depois(q);
        };
        // Restores the handler however the lambda is left, because the replacement refers by
        // reference to depois, a local here.
        const auto restaura = qScopeGuard([&] { p->AfterPost = depois; });
        // Before its languages and GTINs exist, as the product's lists save it.
        m.SetValidarTabelasFilhas(false);
        try {
            // Post and apply run in one transaction of their own. Any exception is caught and
            // turned into the text that erro is compared with.
            p->Database()->InOwnTransaction([p] {
                p->Post();
                p->ApplyUpdates();
            });
        } catch (...) {
            erro = ui::ExceptionMessage(std::current_exception());
        }
        // Cancelled whether or not the save went through, after everything stored has been
        // applied.
        m.Cancela();
    });
    // A new product's code starts as the material's code, and its description as the material's
    // name.
    EXPECT_EQ(defaults.value(QStringLiteral("CODIGO_PRODUTO")).toString(),
              QString::number(alcatra));
    EXPECT_EQ(defaults.value(QStringLiteral("DESCRICAO")).toString(),
              QStringLiteral("ALCATRA BOVINA RESFRIADA"));
    // Parallel to nomes: esperados[i] is the default expected for nomes[i], so both lists must
    // keep the same length and order.
    const QStringList esperados = {
        QStringLiteral("T"),  QStringLiteral("101"), QStringLiteral("A"),
        QStringLiteral("99"), QStringLiteral("CSO"), QStringLiteral("L"),
        QStringLiteral("E"),  QStringLiteral("0"),   QStringLiteral("1")};
    const QStringList nomes = {QStringLiteral("TIPO"),
                               QStringLiteral("CODIGO_LINHA"),
                               QStringLiteral("CONVERTE_CAIXA"),
                               QStringLiteral("QUANTIDADE_MAXIMA_PECAS"),
                               QStringLiteral("TIPO_CLASSIFICACAO"),
                               QStringLiteral("TIPO_LIMITE_PESO"),
                               QStringLiteral("CALCULA_VALIDADE_SOBRE"),
                               QStringLiteral("TARA_VARA"),
                               QStringLiteral("PRINCIPAL")};
    for (int i = 0; i < nomes.size(); ++i)
        EXPECT_EQ(defaults.value(nomes[i]).toString(), esperados[i]) << nomes[i].toStdString();
    // the server names the unique constraint, as Oracle does; the embedded engine its column
    EXPECT_EQ(erro, korva::test::programEngine() == korva::test::Engine::Server
                        ? QString(n.erro).replace(QStringLiteral("KORVA_VEN.PRODUTO.CODIGO_PRODUTO"),
                                                  QStringLiteral("KORVA_VEN.UK_PRODUTO_CODIGO"))
                        : n.erro);
    // With no stored code expected, the row must not exist. The bar code typed above identifies
    // it.
    if (n.gravado.isEmpty()) {
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PRODUTO WHERE "
                                       "CODIGO_BARRA = '7890000000994'")),
                  QStringLiteral("0"));
        return;
    }
    // The snapshot from AfterPost already holds the moved code. In taken_meanwhile, 100 typed
    // becomes 102.
    EXPECT_EQ(mostrado.value(QStringLiteral("CODIGO_PRODUTO")).toString(), n.gravado);
    // The stored row is compared against the list's values. Along with the exceptions given,
    // ALIQUOTA_ICMS must be stored as "0".
    Confere(n.gravado, mostrado,
            {{QStringLiteral("DESCRICAO"), QStringLiteral("ALCATRA BOVINA RESFRIADA")},
             {QStringLiteral("SITUACAO"), QStringLiteral("0")},
             {QStringLiteral("USUARIO_APROVACAO"), QStringLiteral("0")},
             {QStringLiteral("DIAS_INCUBACAO"), QStringLiteral("0")},
             {QStringLiteral("ALIQUOTA_ICMS"), QStringLiteral("0")}});
}

// not_billed keeps 100 and fails on the unique code. not_an_integer has its typed code taken and
// fails because "A1" cannot be read as an integer.
INSTANTIATE_TEST_SUITE_P(
    Codes, MaterialProdutosNovoTest,
    ::testing::Values(
        Numeracao{"free", 1, {}, QStringLiteral("100"), QStringLiteral("100"), {}},
        Numeracao{"taken_meanwhile",
                  1,
                  {QStringLiteral("100"), QStringLiteral("101")},
                  QStringLiteral("100"),
                  QStringLiteral("102"),
                  {}},
        Numeracao{"not_billed",
                  0,
                  {QStringLiteral("100")},
                  QStringLiteral("100"),
                  {},
                  QStringLiteral(
                      "ORA-00001: unique constraint (KORVA_VEN.PRODUTO.CODIGO_PRODUTO) violated")},
        Numeracao{"not_an_integer",
                  1,
                  {QStringLiteral("A1")},
                  QStringLiteral("A1"),
                  {},
                  QStringLiteral("'A1' is not a valid integer value")}),
    [](const ::testing::TestParamInfo<Numeracao>& info) { return std::string(info.param.nome); });

namespace {

// A product changed in the product record: which one, whether its save fails afterwards (its
// code taken by the other product), and what the other product then holds.
struct Propagacao {
    // Test name, used by PrintTo and as the instance name.
    const char* nome;
    // Code of the product opened and changed in the product record.
    QString alterado;
    // Code of the other product, whose columns are checked afterwards. In falha cases it is also
    // the code typed over the changed product's code.
    QString outro;
    // When true, the changed product takes the other one's code, so its save fails on the unique
    // code after the post.
    bool falha;
    // Whether the other product is expected to hold the new values after the save.
    bool segue;
};

void PrintTo(const Propagacao& p, std::ostream* os) {
    *os << p.nome;
}

class MaterialProdutosPropagacaoTest : public MaterialProdutosTest,
                                       public ::testing::WithParamInterface<Propagacao> {};

}  // namespace

// Saving a principal product (the material's unit, a box of one) gives its weights, species,
// tax fields and classification to the products in other units; a product in another unit
// gives nothing, and a save that fails after the post leaves the others as they were.
TEST_P(MaterialProdutosPropagacaoTest, OnlyAPrincipalProductGivesItsValues) {
    const Propagacao& c = GetParam();
    // Parallel to novos by index: colunas[i] is set to novos[i].
    const QStringList colunas = {QStringLiteral("PESO_BRUTO"),
                                 QStringLiteral("PESO_LIQUIDO"),
                                 QStringLiteral("ESPECIE_VOLUME"),
                                 QStringLiteral("VOLUME"),
                                 QStringLiteral("SUBSTITUICAO_PIS_COFINS"),
                                 QStringLiteral("PERCENTUAL_LIMITE_PESO")};
    const QStringList novos = {QStringLiteral("21.5"),  QStringLiteral("20.25"),
                               QStringLiteral("FARDO"), QStringLiteral("2.5"),
                               QStringLiteral("1"),     QStringLiteral("7")};
    QStringList antes;
    // The other product's values before the change, expected back whenever segue is false.
    for (const QString& coluna : colunas) antes << Gravado(c.outro, coluna);
    Abre(c.alterado, [&](TF_Material_Detalhe& m, TF_Material_Detalhe_Produto& f) {
        for (int i = 0; i < colunas.size(); ++i)
            m.Q_Produto->FieldByName(colunas[i])->SetAsString(novos[i]);
        // Gives the changed product the other one's code, so the save hits the unique constraint
        // after the post.
        if (c.falha)
            m.Q_Produto->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->SetAsString(c.outro);
        f.B_Grava->click();
        if (c.falha) {
            // Exactly one error is collected, starting "ORA-00001". takeFirst removes it from
            // erros.
            ASSERT_EQ(erros.size(), 1);
            EXPECT_TRUE(erros.takeFirst().startsWith(QStringLiteral("ORA-00001")));
            // The failed save leaves no transaction open on Database1.
            EXPECT_FALSE(module->Database1->InTransaction());
            // The failed record stays open, so it is closed without storing.
            Desiste(f);
        }
    });
    // With principal, 2004 must now hold PESO_BRUTO "21.5". With box and with the failed save, it
    // holds what it had before.
    for (int i = 0; i < colunas.size(); ++i)
        EXPECT_EQ(Gravado(c.outro, colunas[i]), c.segue ? novos[i] : antes[i])
            << colunas[i].toStdString();
    // The changed product stores "FARDO" unless its save failed, in which case it keeps "CAIXA".
    EXPECT_EQ(Gravado(c.alterado, QStringLiteral("ESPECIE_VOLUME")),
              c.falha ? QStringLiteral("CAIXA") : QStringLiteral("FARDO"));
}

// principal changes 1004 and expects 2004 to follow. box changes 2004 and expects 1004 untouched.
// The failing case expects 2004 untouched.
INSTANTIATE_TEST_SUITE_P(
    Units, MaterialProdutosPropagacaoTest,
    ::testing::Values(
        Propagacao{"principal", QStringLiteral("1004"), QStringLiteral("2004"), false, true},
        Propagacao{"box", QStringLiteral("2004"), QStringLiteral("1004"), false, false},
        Propagacao{"principal_whose_save_fails", QStringLiteral("1004"), QStringLiteral("2004"),
                   true, false}),
    [](const ::testing::TestParamInfo<Propagacao>& info) { return std::string(info.param.nome); });

// The demo's product 1004, opened from its material as the user does, has something on each
// page of its own fields (the lists' pages aside, which the lists fill).
TEST_F(MaterialProdutosTest, TheDemoProductFillsEveryPage) {
    Abre(QStringLiteral("1004"), [&](TF_Material_Detalhe&, TF_Material_Detalhe_Produto& f) {
        // Hidden tabs are skipped, so only pages the user can open count.
        for (TTabSheet* pagina : f.findChildren<TTabSheet*>()) {
            if (!pagina->TabVisible()) continue;
            int vinculados = 0;
            QStringList preenchidos;
            for (QWidget* w : pagina->findChildren<QWidget*>()) {
                // Only data-aware controls bound to a field count. Other widgets on the page are
                // ignored.
                auto* controle = dynamic_cast<TDataControl*>(w);
                const db::Field* field = controle ? controle->Field() : nullptr;
                if (!field) continue;
                ++vinculados;
                // A field counts as filled when it is not null and does not read "0". For example,
                // a page whose only bound field holds 0 fails.
                if (!field->IsNull() && field->AsString() != QLatin1String("0"))
                    preenchidos << field->FieldName();
            }
            // Pages with no bound control at all, such as the lists' pages, are not checked.
            if (vinculados > 0)
                EXPECT_FALSE(preenchidos.isEmpty()) << pagina->objectName().toStdString();
        }
        // Closes without storing, so the demo row is left as it was.
        Desiste(f);
    });
}
