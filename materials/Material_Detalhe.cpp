/*
 * The record form for the material list's current row, built in the constructor as a header (code,
 * kind, description) above a page control of ten pages. The cria methods fill most pages with
 * fields bound to the owner's Q_Material through DS_Material, so the form always shows the row the
 * list is on. Lookup fields are declared through descreve, which pairs a dialog SELECT tagged with
 * the form's program number with the table, key and description column used to describe a typed
 * code. On each show, FormShow fixes what insert or change may edit, then AplicaTipo shows pages
 * and rows by the row's kind, and each click on the kind re-applies it.
 */
#include "materials/Material_Detalhe.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/Declaracoes.h"
#include "framework/LookupField.h"
#include "materials/Material.h"
#include "ui/Abort.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/Edicao.h"
#include "ui/ExitControl.h"
#include "ui/NumEdit.h"
#include "ui/PageControl.h"

namespace {

// The program number given to SetPrograma and, through ComPrograma, to every lookup statement of
// this form.
constexpr int kPrograma = 1733;

// A lookup dialog's statement, tagged as the form's own.
std::function<QString()> pesquisa(const char* sql) {
    // The lambda keeps only the pointer, so `sql` must outlive it; every caller passes a string
    // literal. The tagged statement is rebuilt on each call.
    return [sql] { return ComPrograma(QString::fromUtf8(sql), kPrograma); };
}

// A box of labelled rows inside `parent`'s column.
QWidget* novaCaixa(QWidget* parent, const QString& name = {}) {
    // `parent` must already carry a box layout, or qobject_cast yields null: the pages from
    // novaPagina and ClientArea's column both have one.
    auto* box = new QWidget(parent);
    if (!name.isEmpty()) box->setObjectName(name);
    // The form layout is installed on the box by construction; the Campo and CampoPesquisa calls
    // after a Linhas call add their rows to the box that Linhas named.
    new QFormLayout(box);
    qobject_cast<QBoxLayout*>(parent->layout())->addWidget(box);
    return box;
}

// Same as novaCaixa but titled: the title goes through ui::Traduz on the "title" property, so the
// group gets a captioned frame inside the page.
QGroupBox* novoGrupo(QWidget* parent, const QString& name, const TTexto& title) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    ui::Traduz(box, "title", title);
    new QFormLayout(box);
    qobject_cast<QBoxLayout*>(parent->layout())->addWidget(box);
    return box;
}

// The vertical layout lets novaCaixa and novoGrupo stack boxes on the page, in the order they are
// called.
TTabSheet* novaPagina(TPageControl* pages, const char* name, const TTexto& caption) {
    TTabSheet* page = pages->AddPage(QString::fromLatin1(name), caption);
    new QVBoxLayout(page);
    return page;
}

// A code field with nothing more than a description: a code that does not exist only
// empties it.
TLookupField::Declaracao descreve(const char* sql, const char* tabela, const char* chave,
                                  const char* descricao, const char* campoDescricao,
                                  int colunaResultado) {
    // The search column is the other of the first two result columns. Example: Família's SELECT
    // lists Nome then Código, so colunaResultado 2 takes the code and the dialog searches column
    // 1, the name. Any colunaResultado other than 1 searches column 1.
    return {.pesquisa = pesquisa(sql),
            .colunaPesquisa = colunaResultado == 1 ? 2 : 1,
            .tabela = QString::fromLatin1(tabela),
            .chave = QString::fromLatin1(chave),
            .descricao = QString::fromLatin1(descricao),
            .campoDescricao = QString::fromLatin1(campoDescricao),
            .colunaResultado = colunaResultado};
}

}  // namespace

TF_Material_Detalhe::TF_Material_Detalhe(TF_Material* owner)
    : TF_DetailGrid2(owner), owner_(owner) {
    setObjectName(QStringLiteral("F_Material_Detalhe"));
    SetCaption(TEXTO("Detalhes Suprimento"));
    SetPrograma(kPrograma);
    // The form edits the list's own data source rather than a copy, so field reads and writes here
    // act on the list's current row.
    SetDataSource(owner->DS_Material);
    resize(900, 640);

    // The column must be on ClientArea before novaCaixa below, which adds the header box to
    // ClientArea's layout.
    auto* column = new QVBoxLayout(ClientArea);
    Linhas(novaCaixa(ClientArea, QStringLiteral("Panel_Cabecalho")));
    criaCabecalho();
    PageControl1 = new TPageControl(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Stretch 1 gives the pages all height the header leaves.
    column->addWidget(PageControl1, 1);
    ts_Geral = novaPagina(PageControl1, "ts_Geral", TEXTO("Geral"));
    ts_Estoque = novaPagina(PageControl1, "ts_Estoque", TEXTO("Estoque"));
    ts_Compra = novaPagina(PageControl1, "ts_Compra", TEXTO("Compra"));
    ts_Produtos = novaPagina(PageControl1, "ts_Produtos", TEXTO("Produtos"));
    ts_Observacao = novaPagina(PageControl1, "ts_Observacao", TEXTO("Observação"));
    ts_Faturamento = novaPagina(PageControl1, "ts_Faturamento", TEXTO("Faturamento"));
    ts_EFD = novaPagina(PageControl1, "ts_EFD", TEXTO("EFD"));
    ts_Historico = novaPagina(PageControl1, "ts_Historico", TEXTO("Histórico Alteração"));
    ts_Bloqueio = novaPagina(PageControl1, "ts_Bloqueio", TEXTO("Histórico de Bloqueio "));
    ts_Etiqueta = novaPagina(PageControl1, "ts_Etiqueta", TEXTO("Etiqueta"));
    // The cria methods run only after every page exists, since each fills its page through the ts_
    // members.
    criaGeral();
    criaEstoque();
    criaCompra();
    criaProdutos();
    criaObservacao();
    criaFaturamento();
    criaEfd();
    criaHistoricos();
    criaEtiqueta();
}

TF_Material_Detalhe::~TF_Material_Detalhe() = default;

void TF_Material_Detalhe::criaCabecalho() {
    E_CODIGO_MATERIAL = Campo<TDBEdit>(QStringLiteral("E_CODIGO_MATERIAL"), TEXTO("Código"),
                                       QStringLiteral("CODIGO_MATERIAL"));
    RG_TIPO_MATERIAL = Campo<TDBRadioGroup>(QStringLiteral("RG_TIPO_MATERIAL"), TEXTO("Tipo"),
                                            QStringLiteral("TIPO_MATERIAL"));
    // Items and values pair by position: Material stores "M", Produto "P", Serviço "S", the same
    // letters TipoMaterial and AplicaTipo test.
    RG_TIPO_MATERIAL->SetItems({TEXTO("Material"), TEXTO("Produto"), TEXTO("Serviço")});
    RG_TIPO_MATERIAL->SetValues({QStringLiteral("M"), QStringLiteral("P"), QStringLiteral("S")});
    RG_TIPO_MATERIAL->SetColumns(3);
    // A click re-lays out the form for the new kind at once, before the row is saved.
    RG_TIPO_MATERIAL->OnClick = [this](QWidget*) { RG_TIPO_MATERIALClick(); };
    E_NOME = Campo<TDBEdit>(QStringLiteral("E_NOME"), TEXTO("Descrição"), QStringLiteral("NOME"));
}

void TF_Material_Detalhe::criaGeral() {
    Linhas(novaCaixa(ts_Geral));
    L_Familia = CampoPesquisa(
        QStringLiteral("E_CODIGO_FAMILIA"), TEXTO("Família"), QStringLiteral("CODIGO_FAMILIA"),
        descreve(R"(SELECT NOME "Nome", CODIGO_FAMILIA "Código" FROM KORVA_MAT.FAMILIA)",
                 "KORVA_MAT.FAMILIA", "CODIGO_FAMILIA", "NOME", "FAMILIA", 2));
    L_Grupo = CampoPesquisa(
        QStringLiteral("E_CODIGO_GRUPO"), TEXTO("Grupo"), QStringLiteral("CODIGO_GRUPO"),
        descreve(R"(SELECT NOME "Nome", CODIGO_GRUPO "Código" FROM KORVA_MAT.GRUPO)",
                 "KORVA_MAT.GRUPO", "CODIGO_GRUPO", "NOME", "GRUPO", 2));
    L_Identificacao = CampoPesquisa(
        QStringLiteral("E_CODIGO_IDENTIFICACAO"), TEXTO("Identificação"),
        QStringLiteral("CODIGO_IDENTIFICACAO"),
        descreve(
            R"(SELECT DESCRICAO "Descrição", CODIGO_IDENTIFICACAO "Código" FROM KORVA_MAT.IDENTIFICACAO)",
            "KORVA_MAT.IDENTIFICACAO", "CODIGO_IDENTIFICACAO", "DESCRICAO",
            "DESCRICAO_IDENTIFICACAO", 2));
    L_Unidade_Medida = CampoPesquisa(
        QStringLiteral("E_CODIGO_UNIDADE_MEDIDA"), TEXTO("Unidade Medida"),
        QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
        descreve(
            R"(SELECT DESCRICAO "Descrição", CODIGO_UNIDADE_MEDIDA "Código" FROM KORVA_MAT.UNIDADE_MEDIDA)",
            "KORVA_MAT.UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA", "DESCRICAO", "UNIDADE_MEDIDA",
            2));
    // The cast assumes the lookup's editor is a TEdit; unit codes are typed in upper case.
    static_cast<TEdit*>(L_Unidade_Medida->Editor())->SetCharCase(TEditCharCase::UpperCase);
    L_Marca = CampoPesquisa(
        QStringLiteral("E_CODIGO_MARCA"), TEXTO("Marca"), QStringLiteral("CODIGO_MARCA"),
        descreve(R"(SELECT DESCRICAO "Nome", CODIGO_MARCA "Código" FROM KORVA_MAT.MARCA)",
                 "KORVA_MAT.MARCA", "CODIGO_MARCA", "DESCRICAO", "DESCRICAO_MARCA", 2));
    C_XYZ = Campo<TDBComboBox>(QStringLiteral("C_XYZ"), TEXTO("XYZ"), QStringLiteral("XYZ"));
    C_XYZ->SetItems({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    E_CODIGO_BARRA = Campo<TDBEdit>(QStringLiteral("E_CODIGO_BARRA"), TEXTO("Código de Barras"),
                                    QStringLiteral("CODIGO_BARRA"));
    C_PADRAO_CODIGO_BARRA = Campo<TDBComboBox>(QStringLiteral("C_PADRAO_CODIGO_BARRA"),
                                               TEXTO("Padrão"),
                                               QStringLiteral("PADRAO_CODIGO_BARRA"));
    // Labels are translated for display only; the stored value comes from SetValues by position,
    // so "Uso Interno" stores "UI" and GTIN-13 stores "13".
    ui::TraduzItens(C_PADRAO_CODIGO_BARRA,
                    {TEXTO("Uso Interno"), QStringLiteral("GTIN-8"), QStringLiteral("GTIN-12"),
                     QStringLiteral("GTIN-13"), QStringLiteral("GTIN-14")});
    C_PADRAO_CODIGO_BARRA->SetValues({QStringLiteral("UI"), QStringLiteral("8"),
                                      QStringLiteral("12"), QStringLiteral("13"),
                                      QStringLiteral("14")});
    // colunaResultado 1 takes CODIGO_CLASSIFICACAO, so the dialog searches column 2, which in this
    // query is the NCM code.
    L_Classificacao_Fiscal = CampoPesquisa(
        QStringLiteral("E_CODIGO_CLASSIFICACAO_FISCAL"), TEXTO("Classificação Fiscal"),
        QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"),
        descreve(
            R"(SELECT CODIGO_CLASSIFICACAO "Código", CODIGO_NCM "Código NCM", SUBSTR(DESCRICAO, 1, 255) "Descrição" FROM KORVA_FIS.CLASSIFICACAO_FISCAL)",
            "KORVA_FIS.CLASSIFICACAO_FISCAL", "CODIGO_CLASSIFICACAO", "DESCRICAO",
            "DESCRICAO_CLASSIFICACAO_FISCAL", 1));
    E_CODIGO_NCM =
        Campo<TDBEdit>(QStringLiteral("E_CODIGO_NCM"), TEXTO("NCM"), QStringLiteral("CODIGO_NCM"));
    // NCM is shown but cannot be typed into here.
    HabilitaEdicao(E_CODIGO_NCM, false);
    CB_DESTACA_IPI_BASE_CALCULO_ICMS = Campo<TDBCheckBox>(
        QStringLiteral("CB_DESTACA_IPI_BASE_CALCULO_ICMS"), TEXTO("Destaca IPI Base de Cálculo Imposto"),
        QStringLiteral("DESTACA_IPI_BASE_CALCULO_ICMS"));
    N_PESO_LIQUIDO = Campo<TDBNumEdit>(QStringLiteral("N_PESO_LIQUIDO"), TEXTO("Peso Líquido"),
                                       QStringLiteral("PESO_LIQUIDO"));
    N_PESO_BRUTO = Campo<TDBNumEdit>(QStringLiteral("N_PESO_BRUTO"), TEXTO("Peso Bruto"),
                                     QStringLiteral("PESO_BRUTO"));
    // Both weights keep three decimals, e.g. 12.345.
    for (TDBNumEdit* peso : {N_PESO_LIQUIDO, N_PESO_BRUTO}) peso->SetDecimals(3);
    CB_UTILIZA_LOTE_VALIDADE = Campo<TDBCheckBox>(
        QStringLiteral("CB_UTILIZA_LOTE_VALIDADE"), TEXTO("Utiliza Controle de Lote de Validade"),
        QStringLiteral("UTILIZA_LOTE_VALIDADE"));
    // The box stores "S" or "N" in the column instead of its default checked and unchecked values.
    CB_UTILIZA_LOTE_VALIDADE->SetValueChecked(QStringLiteral("S"));
    CB_UTILIZA_LOTE_VALIDADE->SetValueUnchecked(QStringLiteral("N"));
    // Only layouts with ATIVO = 1 are offered in the dialog.
    L_Layout_Exp = CampoPesquisa(
        QStringLiteral("E_ID_LAYOUT_EXP"), TEXTO("Tipo Etiqueta"), QStringLiteral("ID_LAYOUT_EXP"),
        descreve(
            R"(SELECT ID_LAYOUT_EXP "Código", DESCRICAO "Descrição" FROM KORVA_VEN.LAYOUT_EXP WHERE ATIVO = 1)",
            "KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", "DESCRICAO", "DESCRICAO_LAYOUT_EXP", 1));
    N_DURABILIDADE_EPI = Campo<TDBNumEdit>(QStringLiteral("N_DURABILIDADE_EPI"),
                                           TEXTO("Durabilidade EPI"),
                                           QStringLiteral("DURABILIDADE_EPI"));
    N_DURABILIDADE_EPI->SetDecimals(0);
    RG_TIPO_VALIDACAO_DURABILIDADE = Campo<TDBRadioGroup>(
        QStringLiteral("RG_TIPO_VALIDACAO_DURABILIDADE"), TEXTO("Validação Durabilidade"),
        QStringLiteral("TIPO_VALIDACAO_DURABILIDADE"));
    RG_TIPO_VALIDACAO_DURABILIDADE->SetItems({TEXTO("Material"), TEXTO("Grupo")});
    RG_TIPO_VALIDACAO_DURABILIDADE->SetValues({QStringLiteral("M"), QStringLiteral("G")});
    RG_TIPO_VALIDACAO_DURABILIDADE->SetColumns(2);
    // The dialog lists only the devolution types of the current company, by the package function
    // in the WHERE clause.
    L_Tipo_Devolucao = CampoPesquisa(
        QStringLiteral("E_CODIGO_TIPO_DEVOLUCAO"), TEXTO("Tipo Devolução"),
        QStringLiteral("CODIGO_TIPO_DEVOLUCAO"),
        descreve(
            R"(SELECT CODIGO_TIPO_DEVOLUCAO "Código", DESCRICAO "Descrição", CODIGO_EMPRESA "Empresa" FROM KORVA_MAT.TIPO_DEVOLUCAO WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA)",
            "KORVA_MAT.TIPO_DEVOLUCAO", "CODIGO_TIPO_DEVOLUCAO", "DESCRICAO",
            "DESCRICAO_TIPO_DEVOLUCAO", 1));
    CB_APLICACAO_DIRETA = Campo<TDBCheckBox>(QStringLiteral("CB_APLICACAO_DIRETA"),
                                             TEXTO("Aplicação Direta"),
                                             QStringLiteral("APLICACAO_DIRETA"));
    N_REDUCAO_ICMS = Campo<TDBNumEdit>(QStringLiteral("N_REDUCAO_ICMS"), TEXTO("Redução ICMS"),
                                       QStringLiteral("REDUCAO_ICMS"));
    // The group sits on the Geral page below the box; Linhas sends the next row into it. FormShow
    // shows it only for kind "M".
    GB_Transferencia = novoGrupo(ts_Geral, QStringLiteral("GB_Transferencia"),
                                 TEXTO("Transferência"));
    Linhas(GB_Transferencia);
    L_Grupo_Icms = CampoPesquisa(
        QStringLiteral("E_CODIGO_GRUPO_ICMS"), TEXTO("Grupo ICMS"),
        QStringLiteral("CODIGO_GRUPO_ICMS"),
        descreve(
            R"(SELECT DESCRICAO "Descrição", CODIGO_GRUPO_ICMS "Código" FROM KORVA_VEN.GRUPO_ICMS)",
            "KORVA_VEN.GRUPO_ICMS", "CODIGO_GRUPO_ICMS", "DESCRICAO", "DESCRICAO", 2));
}

// The Estoque page, always visible whatever the kind.
void TF_Material_Detalhe::criaEstoque() {
    Linhas(novaCaixa(ts_Estoque));
    // Warehouses are filtered to the current company, as for Tipo Devolução.
    L_Almoxarifado = CampoPesquisa(
        QStringLiteral("E_CODIGO_ALMOXARIFADO"), TEXTO("Almoxarifado Padrão"),
        QStringLiteral("CODIGO_ALMOXARIFADO"),
        descreve(
            R"(SELECT NOME "Nome", CODIGO_ALMOXARIFADO "Código" FROM KORVA_MAT.ALMOXARIFADO WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA)",
            "KORVA_MAT.ALMOXARIFADO", "CODIGO_ALMOXARIFADO", "NOME", "NOME_ALMOXARIFADO", 2));
    N_ESTOQUE_MINIMO = Campo<TDBNumEdit>(QStringLiteral("N_ESTOQUE_MINIMO"),
                                         TEXTO("Estoque Mínimo"), QStringLiteral("ESTOQUE_MINIMO"));
    N_ESTOQUE_MAXIMO = Campo<TDBNumEdit>(QStringLiteral("N_ESTOQUE_MAXIMO"),
                                         TEXTO("Estoque Máximo"), QStringLiteral("ESTOQUE_MAXIMO"));
    L_Grupo_Picking = CampoPesquisa(
        QStringLiteral("E_ID_GRUPO_PICKING"), TEXTO("Grupo de Separação"),
        QStringLiteral("ID_GRUPO_PICKING"),
        descreve(
            R"(SELECT DESCRICAO "Descrição", ID_GRUPO_PICKING "Código" FROM KORVA_VEN.GRUPO_PICKING)",
            "KORVA_VEN.GRUPO_PICKING", "ID_GRUPO_PICKING", "DESCRICAO", "DESCRICAO_GRUPO_PICKING",
            2));
}

void TF_Material_Detalhe::criaCompra() {
    Linhas(novaCaixa(ts_Compra));
    RG_FORMA_COMPRA = Campo<TDBRadioGroup>(QStringLiteral("RG_FORMA_COMPRA"),
                                           TEXTO("Forma de Compra"), QStringLiteral("FORMA_COMPRA"));
    RG_FORMA_COMPRA->SetItems(
        {TEXTO("Processo de Compra"), TEXTO("Compra Direta"), TEXTO("Ambos")});
    // Processo de Compra stores "PC", Compra Direta "DI", Ambos "AM".
    RG_FORMA_COMPRA->SetValues({QStringLiteral("PC"), QStringLiteral("DI"), QStringLiteral("AM")});
    RG_FORMA_COMPRA->SetColumns(3);
    N_LEAD_TIME = Campo<TDBNumEdit>(QStringLiteral("N_LEAD_TIME"), TEXTO("Lead Time"),
                                    QStringLiteral("LEAD_TIME"));
    N_MINIMO_PARTICIPANTE = Campo<TDBNumEdit>(QStringLiteral("N_MINIMO_PARTICIPANTE"),
                                              TEXTO("Mínimo de Participantes"),
                                              QStringLiteral("MINIMO_PARTICIPANTE"));
    // Lead time and minimum participants are whole numbers.
    for (TDBNumEdit* inteiro : {N_LEAD_TIME, N_MINIMO_PARTICIPANTE}) inteiro->SetDecimals(0);
    CB_PERMITIR_ALTERACAO_COMPRA = Campo<TDBCheckBox>(
        QStringLiteral("CB_PERMITIR_ALTERACAO_COMPRA"), TEXTO("Permitir Alteração na Compra"),
        QStringLiteral("PERMITIR_ALTERACAO_COMPRA"));
    CB_PERMITIR_ALTERACAO_COMPRA->SetValueChecked(QStringLiteral("S"));
    CB_PERMITIR_ALTERACAO_COMPRA->SetValueUnchecked(QStringLiteral("N"));
    N_CUSTO_MERCADO = Campo<TDBNumEdit>(QStringLiteral("N_CUSTO_MERCADO"),
                                        TEXTO("Valor Última Compra"), QStringLiteral("CUSTO_MERCADO"));
    // The last purchase value keeps five decimals.
    N_CUSTO_MERCADO->SetDecimals(5);
}

// The Produtos page gets no fields here; AplicaTipo only decides whether it shows, and only for
// kind "P".
void TF_Material_Detalhe::criaProdutos() {}

void TF_Material_Detalhe::criaObservacao() {
    Linhas(novaCaixa(ts_Observacao));
    M_OBSERVACAO = Campo<TDBMemo>(QStringLiteral("M_OBSERVACAO"), TEXTO("Observação"),
                                  QStringLiteral("OBSERVACAO"));
}

// Hidden for products by AplicaTipo; its service group shows only for kind "S".
void TF_Material_Detalhe::criaFaturamento() {
    Linhas(novaCaixa(ts_Faturamento));
    CB_HABILITA_FATURAMENTO = Campo<TDBCheckBox>(QStringLiteral("CB_HABILITA_FATURAMENTO"),
                                                 TEXTO("Habilita para o Faturamento"),
                                                 QStringLiteral("HABILITA_FATURAMENTO"));
    N_PRECO_VISTA = Campo<TDBNumEdit>(QStringLiteral("N_PRECO_VISTA"), TEXTO("Preço à Vista"),
                                      QStringLiteral("PRECO_VISTA"));
    N_PRECO_PRAZO = Campo<TDBNumEdit>(QStringLiteral("N_PRECO_PRAZO"), TEXTO("Preço a Prazo"),
                                      QStringLiteral("PRECO_PRAZO"));
    N_PRECO_ATACADO = Campo<TDBNumEdit>(QStringLiteral("N_PRECO_ATACADO"),
                                        TEXTO("Preço Atacado"), QStringLiteral("PRECO_ATACADO"));
    GB_Faturamento_Servicos = novoGrupo(ts_Faturamento, QStringLiteral("GB_Faturamento_Servicos"),
                                        TEXTO("Faturamento de Serviços"));
    Linhas(GB_Faturamento_Servicos);
    C_TIPO_SERVICO = Campo<TDBComboBox>(QStringLiteral("C_TIPO_SERVICO"), TEXTO("Tipo Serviço"),
                                        QStringLiteral("TIPO_SERVICO"));
    ui::TraduzItens(C_TIPO_SERVICO,
                    {TEXTO("Mensalidade"), TEXTO("Valor Total"), TEXTO("Horas"), TEXTO("Km")});
    // Stored values by position: Mensalidade "M", Valor Total "V", Horas "H", Km "K".
    C_TIPO_SERVICO->SetValues(
        {QStringLiteral("M"), QStringLiteral("V"), QStringLiteral("H"), QStringLiteral("K")});
    C_QUANTIDADE_SERVICO = Campo<TDBComboBox>(QStringLiteral("C_QUANTIDADE_SERVICO"),
                                              TEXTO("Apontamento"),
                                              QStringLiteral("QUANTIDADE_SERVICO"));
    ui::TraduzItens(C_QUANTIDADE_SERVICO, {TEXTO("Usuarios"), TEXTO("Sob demanda"), TEXTO("Horas")});
    // Stored values: Usuarios "U", Sob demanda "D", Horas "H".
    C_QUANTIDADE_SERVICO->SetValues(
        {QStringLiteral("U"), QStringLiteral("D"), QStringLiteral("H")});
    // The query lists the id first and CODIGO_ATIVIDADE second; colunaResultado 2 returns
    // CODIGO_ATIVIDADE, the key, and the dialog searches column 1, the id.
    L_Atividade = CampoPesquisa(
        QStringLiteral("E_CODIGO_ATIVIDADE"), TEXTO("Código Atividade"),
        QStringLiteral("CODIGO_ATIVIDADE"),
        descreve(
            R"(SELECT ID_CODIGO_ATIVIDADE "Código", CODIGO_ATIVIDADE "Atividade", DESCRICAO "Descrição" FROM KORVA_MAT.CODIGO_ATIVIDADE ORDER BY CODIGO_ATIVIDADE)",
            "KORVA_MAT.CODIGO_ATIVIDADE", "CODIGO_ATIVIDADE", "DESCRICAO", "DESCRICAO_ATIVIDADE",
            2));
    E_CODIGO_LST = Campo<TDBEdit>(QStringLiteral("E_CODIGO_LST"), TEXTO("Código LST"),
                                  QStringLiteral("CODIGO_LST"));
}

void TF_Material_Detalhe::criaEfd() {
    Linhas(novaCaixa(ts_EFD));
    L_Tipo_Efd = CampoPesquisa(
        QStringLiteral("E_CODIGO_TIPO_EFD"), TEXTO("Tipo"), QStringLiteral("CODIGO_TIPO_EFD"),
        descreve(
            R"(SELECT CODIGO_TIPO_EFD "Código", DESCRICAO "Descrição" FROM KORVA_FIS.TIPO_ITEM_EFD)",
            "KORVA_FIS.TIPO_ITEM_EFD", "CODIGO_TIPO_EFD", "DESCRICAO", "DESC_TIPO_EFD", 1));
    // The description column is given as the SUBSTR expression, so a typed code's description is
    // cut to 150 characters like the dialog's.
    L_Genero = CampoPesquisa(
        QStringLiteral("E_CODIGO_GENERO"), TEXTO("Gênero"), QStringLiteral("CODIGO_GENERO"),
        descreve(
            R"(SELECT CODIGO_GENERO "Código", SUBSTR(DESCRICAO, 1, 150) "Descrição" FROM KORVA_FIS.GENERO_ITEM)",
            "KORVA_FIS.GENERO_ITEM", "CODIGO_GENERO", "SUBSTR(DESCRICAO, 1, 150)", "DESC_GENERO",
            1));
    L_Classificacao_Nfe = CampoPesquisa(
        QStringLiteral("E_CODIGO_CLASSIFICACAO"), TEXTO("Classificação Item NF-e"),
        QStringLiteral("CODIGO_CLASSIFICACAO"),
        descreve(
            R"(SELECT CODIGO_CLASSIFICACAO "Código", SUBSTR(DESCRICAO, 1, 150) "Descrição" FROM KORVA_FIS.CLASSIFICACAO_ITEM_NFE)",
            "KORVA_FIS.CLASSIFICACAO_ITEM_NFE", "CODIGO_CLASSIFICACAO",
            "SUBSTR(DESCRICAO, 1, 150)", "DESC_CLASSIFICACAO", 1));
    E_CODIGO_EX_IPI = Campo<TDBEdit>(QStringLiteral("E_CODIGO_EX_IPI"), TEXTO("Código EX IPI"),
                                     QStringLiteral("CODIGO_EX_IPI"));
    N_ALIQUOTA_ICMS_INTERNO = Campo<TDBNumEdit>(QStringLiteral("N_ALIQUOTA_ICMS_INTERNO"),
                                                TEXTO("Alíquota ICMS Interno (%)"),
                                                QStringLiteral("ALIQUOTA_ICMS_INTERNO"));
    GB_Combustivel = novoGrupo(ts_EFD, QStringLiteral("GB_Combustivel"), TEXTO("Combustível"));
    Linhas(GB_Combustivel);
    E_CODIGO_PRODUTO_ANP = Campo<TDBEdit>(QStringLiteral("E_CODIGO_PRODUTO_ANP"),
                                          TEXTO("Código Produto ANP"),
                                          QStringLiteral("CODIGO_PRODUTO_ANP"));
    N_ANP_PERCENTUAL_MIXGN = Campo<TDBNumEdit>(QStringLiteral("N_ANP_PERCENTUAL_MIXGN"),
                                               TEXTO("Percentual Gás Natural (GLP)"),
                                               QStringLiteral("ANP_PERCENTUAL_MIXGN"));
    // The gas percentage keeps four decimals.
    N_ANP_PERCENTUAL_MIXGN->SetDecimals(4);
    E_DESCRICAO_PRODUTO_ANP = Campo<TDBEdit>(QStringLiteral("E_DESCRICAO_PRODUTO_ANP"),
                                             TEXTO("Descrição Produto ANP"),
                                             QStringLiteral("DESCRICAO_PRODUTO_ANP"));
    CB_PAPEL_IMUNE = Campo<TDBCheckBox>(QStringLiteral("CB_PAPEL_IMUNE"), TEXTO("Papel Imune"),
                                        QStringLiteral("PAPEL_IMUNE"));
    E_NUMERO_RECOPI = Campo<TDBEdit>(QStringLiteral("E_NUMERO_RECOPI"), TEXTO("Número RECOPI"),
                                     QStringLiteral("NUMERO_RECOPI"));
    GB_Biodiesel = novoGrupo(ts_EFD, QStringLiteral("GB_Biodiesel"), TEXTO("Biodiesel"));
    Linhas(GB_Biodiesel);
    N_INDICE_MISTURA = Campo<TDBNumEdit>(QStringLiteral("N_INDICE_MISTURA"),
                                         TEXTO("Índice Mistura do Biodiesel"),
                                         QStringLiteral("INDICE_MISTURA"));
}

// The Histórico and Bloqueio pages get no fields here.
void TF_Material_Detalhe::criaHistoricos() {}

// The Etiqueta page; FormShow hides it on each show, so its fields are built but not reachable by
// tab.
void TF_Material_Detalhe::criaEtiqueta() {
    Linhas(novaCaixa(ts_Etiqueta));
    const struct {
        const char* campo;
        TTexto rotulo;
    } campos[] = {
        {"RAZAO_SOCIAL_FABRICANTE", TEXTO("Fabricante")},
        {"CGC_FABRICANTE", TEXTO("CNPJ Fabricante")},
        {"PAIS_ORIGEM", TEXTO("País de Origem")},
        {"COMPOSICAO1", TEXTO("Composição 1")},
        {"COMPOSICAO2", TEXTO("Composição 2")},
        {"COMPOSICAO3", TEXTO("Composição 3")},
        {"ARQUIVO1", TEXTO("Arquivo 1")},
        {"ARQUIVO2", TEXTO("Arquivo 2")},
        {"ARQUIVO3", TEXTO("Arquivo 3")},
        {"ARQUIVO4", TEXTO("Arquivo 4")},
        {"ARQUIVO5", TEXTO("Arquivo 5")},
    };
    // Each entry makes an edit named "E_" plus its column, e.g. "E_PAIS_ORIGEM" bound to
    // PAIS_ORIGEM; the widgets are kept in no member.
    for (const auto& c : campos)
        Campo<TDBEdit>(QStringLiteral("E_") + QString::fromLatin1(c.campo), c.rotulo,
                       QString::fromLatin1(c.campo));
    // Width is built like the edits and likewise kept in no member.
    Campo<TDBNumEdit>(QStringLiteral("N_LARGURA"), TEXTO("Largura"), QStringLiteral("LARGURA"));
}

// Reads the owner's query, so the value is the list's current row, including unsaved edits.
db::Field* TF_Material_Detalhe::campo(const QString& name) const {
    return owner_->Q_Material->FieldByName(name);
}

// True only while the owner's query is inserting, i.e. after New rather than Change.
bool TF_Material_Detalhe::inserindo() const {
    return owner_->Q_Material->State() == db::DataSetState::Insert;
}

QString TF_Material_Detalhe::TipoMaterial() const {
    const db::Field* f = owner_->Q_Material->FindField(QStringLiteral("TIPO_MATERIAL"));
    // A missing column or a null kind falls back to "M", so a new row with no kind yet is laid out
    // as a material.
    return f && !f->IsNull() ? f->AsString() : QStringLiteral("M");
}

void TF_Material_Detalhe::RG_TIPO_MATERIALClick() {
    AplicaTipo();
}

// What each kind shows: its pages and the fields that mean something for it.
void TF_Material_Detalhe::AplicaTipo() {
    // Example for "P": the Produtos page shows, Faturamento hides, lot control and label type
    // show, bar code, NCM and fiscal classification hide, and Aplicação Direta is disabled.
    const QString tipo = TipoMaterial();
    const bool material = tipo == QLatin1String("M");
    const bool produto = tipo == QLatin1String("P");
    const bool servico = tipo == QLatin1String("S");
    // Re-set on each call so a page hidden by no kind stays visible.
    ts_Estoque->SetTabVisible(true);
    ts_Produtos->SetTabVisible(produto);
    ts_Faturamento->SetTabVisible(!produto);
    // For services the box keeps the state FormShow gave it, which is disabled.
    if (!servico) CB_APLICACAO_DIRETA->setEnabled(material);
    MostraLinha(CB_UTILIZA_LOTE_VALIDADE, produto);
    MostraLinha(E_CODIGO_BARRA, !produto);
    MostraLinha(C_PADRAO_CODIGO_BARRA, !produto);
    MostraLinha(L_Layout_Exp->Editor(), produto);
    MostraLinha(N_PESO_LIQUIDO, !servico);
    MostraLinha(N_PESO_BRUTO, !servico);
    MostraLinha(N_DURABILIDADE_EPI, material);
    MostraLinha(RG_TIPO_VALIDACAO_DURABILIDADE, material);
    MostraLinha(L_Tipo_Devolucao->Editor(), material);
    MostraLinha(L_Classificacao_Fiscal->Editor(), !produto);
    MostraLinha(E_CODIGO_NCM, !produto);
    MostraLinha(CB_DESTACA_IPI_BASE_CALCULO_ICMS, material);
    // The group shows only for "S", whatever the Faturamento page shows.
    GB_Faturamento_Servicos->setVisible(servico);
}

void TF_Material_Detalhe::FormShow() {
    // The label page is hidden on each show, whatever the kind.
    ts_Etiqueta->SetTabVisible(false);
    // Kept as the code the row had when the form opened, before any edit.
    codigoInicial_ = campo(QStringLiteral("CODIGO_MATERIAL"))->Value();
    const bool novo = inserindo();
    // The kind and the code are editable only while inserting; a changed row keeps both.
    RG_TIPO_MATERIAL->SetReadOnly(!novo);
    HabilitaEdicao(E_CODIGO_MATERIAL, novo);
    E_CODIGO_MATERIAL->setEnabled(novo);
    // Set before the base FormShow runs: a new row starts at the code, an existing one at the
    // description.
    FirstTabField = novo ? static_cast<QWidget*>(E_CODIGO_MATERIAL) : E_NOME;
    TF_DetailGrid2::FormShow();
    Tag = 0;
    // Set before AplicaTipo, which leaves this box alone for services, so a service opens with it
    // disabled.
    CB_APLICACAO_DIRETA->setEnabled(TipoMaterial() != QLatin1String("S"));
    PageControl1->SetActivePage(ts_Geral);
    AplicaTipo();
    // Set only here and not in AplicaTipo, so a kind clicked during an insert leaves the group as
    // it was on show.
    GB_Transferencia->setVisible(TipoMaterial() == QLatin1String("M"));
    // Focus goes to the description on each show, even for a new row.
    E_NOME->setFocus(Qt::OtherFocusReason);
    ValidarTabelasFilhasProduto = true;
}
