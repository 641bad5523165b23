/*
 * Builds the product detail form that the material record opens: a header of product fields and a
 * page control with nested sub-pages, holding edits, radio groups, combos and code lookups bound
 * to the form's data source, which is set to the material record's product list while the form is
 * shown. The constructor runs in a fixed order: the form's own statements and data sets, then
 * ClientArea's layout and header, then the pages, then each builder that fills pages an earlier
 * step made, and only then events and side forms. Code fields are declared as
 * TLookupField::Declaracao values through codigo and the descreve and pesquisa helpers, which tag
 * the dialog statements they build with kPrograma. Rows go into whichever box the last Linhas call
 * named, so each builder names its box before adding fields. The form owns its side forms through
 * formasLaterais_, and F_Material_Detalhe_Produto points at the live instance.
 */
#include "products/Material_Detalhe_Produto.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Declaracoes.h"
#include "framework/Disposicao.h"
#include "products/Material_Detalhe_Produto_Template.h"
#include "products/Material_Receituario_Detalhe.h"
#include "products/ProdutoDetalheGuiaEan13.h"
#include "products/Produto_Detalhe_Composicao_Certificado.h"
#include "products/Produto_Detalhe_Composicao_Produto.h"
#include "products/Produto_Detalhe_Descricao.h"
#include "products/Produto_Detalhe_Tabela_Nutricional.h"
#include "products/RegistroMaterial.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/DBSpinEdit.h"
#include "ui/Edicao.h"
#include "ui/LinkLabel.h"
#include "ui/NumEdit.h"
#include "ui/PageControl.h"

// Null until a form finishes its constructor, so code reaching the form through this pointer must
// check it first.
TF_Material_Detalhe_Produto* F_Material_Detalhe_Produto = nullptr;

namespace {

// Object and field names given as C strings pass through here. Every name this form passes is
// ASCII, so Latin-1 reads it unchanged.
QString nome(const char* name) {
    return QString::fromLatin1(name);
}

// A lookup dialog's statement, with the form's tag.
std::function<QString()> pesquisa(const char* sql) {
    // Captures only the pointer, and the lambda runs whenever the dialog opens, long after this
    // returns, so `sql` must outlive the form; each caller passes a string literal. The tag is
    // added on each call, so every opening builds a freshly tagged statement.
    return [sql] {
        return ComPrograma(QString::fromUtf8(sql), TF_Material_Detalhe_Produto::kPrograma);
    };
}

// The first dialog on the statement as written, giving back its code column.
constexpr auto kPrimeira = TLookupField::Declaracao::Dialogo::Pesquisa;
// The dialog with its search panel, giving back the first column.
constexpr auto kPalavra = TLookupField::Declaracao::Dialogo::Pesquisa2;

// A code field that only describes its code (DESCRICAO of `tabela` by `chave`, kept in
// `campoDescricao` when given): an unknown code empties the description.
TLookupField::Declaracao descreve(TLookupField::Declaracao::Dialogo dialogo, const char* sql,
                                  const char* tabela, const char* chave, const char* campoDescricao,
                                  int colunaResultado) {
    // Fills only what a lookup that just describes its code needs; fields left out (campos,
    // cadastro, aceito, parametros and the rest) keep their defaults. Designated initializers must
    // follow Declaracao's declared order, so a new field goes in its declared place. For example,
    // L_Layout_Etq_Interna passes kPalavra and column 1, so its dialog gets operator 1 and returns
    // id_layout_exp, the first select column.
    return {.pesquisa = pesquisa(sql),
            .operador = dialogo == kPalavra ? 1 : 3,  // "Contendo" in either dialog
            .tabela = QString::fromLatin1(tabela),
            .chave = QString::fromLatin1(chave),
            .descricao = QStringLiteral("DESCRICAO"),
            .campoDescricao = QString::fromLatin1(campoDescricao),
            .colunaResultado = colunaResultado,
            .dialogo = dialogo};
}

// A control of a row of several, bound to `field`.
template <class C>
C* campoNa(QWidget* linha, const char* name, db::DataSource* source, const char* field) {
    // Places the control in a row made by NovaLinha instead of giving it a labelled row of its
    // own, so one label can cover an edit and its unit, such as the volume and "M3".
    C* control = NaLinha<C>(linha, nome(name));
    // Callers pass DataSource(). The field name goes through nome, so it must be ASCII.
    control->Bind(source, nome(field));
    return control;
}

// Two pages side by side: the boxes of rows of a long page.
QWidget* duasColunas(QWidget* page) {
    // Returns a row widget whose horizontal layout has no margins, so the boxes added to it stand
    // side by side, flush with the page. AlignTop keeps a shorter column at the top instead of
    // centring it.
    auto* colunas = new QWidget(page);
    auto* line = new QHBoxLayout(colunas);
    line->setContentsMargins(0, 0, 0, 0);
    line->setAlignment(Qt::AlignTop);
    // The page must already have a QBoxLayout, or qobject_cast yields null. The row is appended
    // after whatever that layout already holds.
    qobject_cast<QBoxLayout*>(page->layout())->addWidget(colunas);
    return colunas;
}

// Items and values pair by position: the first label stores the first value. Both lists must be
// the same length and order. `columns` sets how many buttons share a row, so three options with 3
// columns make one line, and RG_FORMA_MOVIMENTACAO's three with 1 column make a stack.
void radios(TDBRadioGroup* group, const QList<TTexto>& items, const QStringList& values,
            int columns) {
    group->SetItems(items);
    group->SetValues(values);
    group->SetColumns(columns);
}

// Called once all the listed edits exist, since each pointer is read here. An edit listed in two
// calls keeps the count from the later one.
void decimais(std::initializer_list<TDBNumEdit*> edits, int decimals) {
    for (TDBNumEdit* e : edits) e->SetDecimals(decimals);
}

}  // namespace

// Order matters. The queries and DS_Tipo_Conservacao must exist before criaProducao binds the
// conservation combo to them. ClientArea needs its layout before the header box and pages join it.
// criaPaginas must precede every builder. criaGeral makes ts_Expedicao, ts_Fiscal and ts_ePDV for
// the three builders after it, and criaInformacoes makes the four sub-pages filled after it.
TF_Material_Detalhe_Produto::TF_Material_Detalhe_Produto(TRegistroMaterial& material,
                                                         QWidget* parent)
    : TF_DetailGrid2(parent), material_(material) {
    setObjectName(QStringLiteral("F_Material_Detalhe_Produto"));
    SetCaption(TEXTO("Detalhes Produto"));
    // The same tag is given to each statement this form creates through NovaConsulta and to each
    // dialog statement built by pesquisa.
    SetPrograma(kPrograma);
    // The material record reopens the product list often; the hidden form's controls need
    // not hear of it.
    SetDataSourceWhileShown(material.ProdutoSource());
    resize(1000, 720);
    // Products are added from the material record, never from here.
    Novo1->setEnabled(false);

    // The conservation types, ordered by description, that LC_TIPO_CONSERVACAO lists. The product
    // stores ID_TIPO_CONSERVACAO and the combo shows DESCRICAO.
    Q_Tipo_Conservacao = NovaConsulta(
        this, QStringLiteral("Q_Tipo_Conservacao"),
        QStringLiteral("SELECT ID_TIPO_CONSERVACAO, DESCRICAO FROM KORVA_VEN.TIPO_CONSERVACAO "
                       "ORDER BY DESCRICAO"),
        kPrograma);
    // Parented to the form, which therefore owns it. The combo reads its list through this source,
    // not the query directly.
    DS_Tipo_Conservacao = new db::DataSource(this);
    DS_Tipo_Conservacao->setObjectName(QStringLiteral("DS_Tipo_Conservacao"));
    DS_Tipo_Conservacao->SetDataSet(Q_Tipo_Conservacao);
    // The material list's read, with its program's tag.
    Q_Codigo_Produto = NovaConsulta(
        this, QStringLiteral("Q_Codigo_Produto"),
        QStringLiteral("SELECT /*PRG# 1731*/ 1 FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = "
                       ":CODIGO_PRODUTO"),
        kPrograma);
    // Finds the contracts whose product-code range holds :CODIGO_PRODUTO, both ends included as
    // BETWEEN is. For a range of 100 to 500, codes 100 and 500 both match. When ranges overlap,
    // the lowest ID_EAN_HOMOLOGADO comes first.
    Q_Contrato_EAN =
        NovaConsulta(this, QStringLiteral("Q_Contrato_EAN"), QStringLiteral(R"(SELECT CONTRATO
  FROM KORVA_MAT.EAN_HOMOLOGADO
 WHERE :CODIGO_PRODUTO BETWEEN FAIXA_PRODUTO_INICIAL AND FAIXA_PRODUTO_FINAL
 ORDER BY ID_EAN_HOMOLOGADO)"),
                     kPrograma);
    // Asks the database function for the check digit of :P_BARCODE of kind :P_TIPO, read from
    // column DIGITO of the single DUAL row.
    Q_Digito_Barcode = NovaConsulta(
        this, QStringLiteral("Q_Digito_Barcode"),
        QStringLiteral("SELECT KORVA.GERA_DIGITO_BARCODE(:P_TIPO, :P_BARCODE) DIGITO FROM DUAL"),
        kPrograma);
    // An UPDATE, not a read. It writes CAMINHO_DOCUMENTO straight to the technical sheet keyed by
    // :CODIGO_FICHA_TECNICA, apart from the product list the form edits.
    Q_Documento_Ficha = NovaConsulta(this, QStringLiteral("Q_Documento_Ficha"),
                                     QStringLiteral(R"(UPDATE KORVA_PCP.FICHA_TECNICA
   SET CAMINHO_DOCUMENTO = :CAMINHO_DOCUMENTO
 WHERE CODIGO_FICHA_TECNICA = :CODIGO_FICHA_TECNICA)"),
                                     kPrograma);

    criaDatasets();

    // Created before any child of ClientArea, so the header box and then PageControl1 can join it
    // in creation order, the header on top.
    new QVBoxLayout(ClientArea);
    // Must exist before criaCabecalho, which adds its rows to this box.
    Panel_Cabecalho = NovaCaixa(ClientArea, QStringLiteral("Panel_Cabecalho"));
    criaCabecalho();
    // Makes PageControl1 and every top-level page. Every builder after it fills one of those pages
    // or a sub-page made on one, so none can run earlier.
    criaPaginas();
    criaGeral();
    criaExpedicao();
    criaFiscal();
    // Fills ts_ePDV, made in criaGeral, and ts_Composicao, made in criaPaginas.
    criaEpdvComposicao();
    criaInformacoes();
    // This builder and the two after it fill ts_Faturamento, ts_Producao, ts_Rendimento and
    // ts_Recepcao, which criaInformacoes creates, so they must follow it.
    criaFaturamento();
    criaProducao();
    criaRendimentoRecepcao();
    criaNutricionalIndea();
    criaListas();
    // Comes after every builder, so each control and list it may refer to already exists.
    ligaEventos();
    // Last but one, because the side forms take the DS_ lists and material_'s product source,
    // which the steps above have set up.
    criaFormasLaterais();
    // Set only once construction has finished. Code run from the steps above still sees the
    // previous value, either nullptr or an older form.
    F_Material_Detalhe_Produto = this;
}

// The side forms live with the form, each on the list it edits; they are windows of their
// own, not children of this form.
void TF_Material_Detalhe_Produto::criaFormasLaterais() {
    // The material record's product list. The composition and EAN-13 side forms receive it
    // alongside their own list.
    db::DataSource* produto = material_.ProdutoSource();
    // Reads the raw pointer into the named member before moving ownership into formasLaterais_;
    // after the move `forma` is empty. The member stays valid while this form lives, and the
    // vector frees the side forms with it.
    const auto guarda = [this](TDetailGridBase*& detalhe, std::unique_ptr<TDetailGridBase> forma) {
        detalhe = forma.get();
        formasLaterais_.push_back(std::move(forma));
    };
    guarda(Detalhe_Composicao,
           std::make_unique<TF_Produto_Detalhe_Composicao_Produto>(DS_Composicao, produto));
    guarda(Detalhe_Descricao, std::make_unique<TF_Produto_Detalhe_Descricao>(DS_Descricao));
    guarda(Detalhe_Certificado,
           std::make_unique<TF_Produto_Detalhe_Composicao_Certificado>(DS_Composicao_Certificado));
    guarda(Detalhe_Nutricional,
           std::make_unique<TF_Produto_Detalhe_Tabela_Nutricional>(DS_Tabela_Nutricional));
    guarda(Detalhe_EAN13, std::make_unique<TF_ProdutoDetalheGuiaEan13>(DS_EAN13, produto));
    guarda(Detalhe_Receituario, std::make_unique<TF_Material_Receituario_Detalhe>(DS_Receituario));
    guarda(Detalhe_Template, std::make_unique<TF_Material_Detalhe_Produto_Template>(dsTemplate));
}

TF_Material_Detalhe_Produto::~TF_Material_Detalhe_Produto() {
    // Clears the global only if it still names this form. Destroying an older form after a newer
    // one was built leaves the newer pointer in place.
    if (F_Material_Detalhe_Produto == this) F_Material_Detalhe_Produto = nullptr;
}

TLookupField* TF_Material_Detalhe_Produto::codigo(const char* name, const TTexto& label,
                                                  const char* field,
                                                  TLookupField::Declaracao declaracao) {
    // Every code field of the form is made through here. `name` and `field` must be ASCII, as nome
    // reads Latin-1.
    return CampoPesquisa(nome(name), label, nome(field), std::move(declaracao));
}

void TF_Material_Detalhe_Produto::criaPaginas() {
    // Made after the header box, so it sits below it in ClientArea. The pages that follow appear
    // as tabs in this order.
    PageControl1 = NovasPaginas(ClientArea, QStringLiteral("PageControl1"));
    ts_Geral = NovaPagina(PageControl1, QStringLiteral("ts_Geral"), TEXTO("Geral"));
    ts_Composicao = NovaPagina(PageControl1, QStringLiteral("ts_Composicao"), TEXTO("Composição"));
    ts_Similares = NovaPagina(PageControl1, QStringLiteral("ts_Similares"), TEXTO("Similares"));
    ts_Idiomas = NovaPagina(PageControl1, QStringLiteral("ts_Idiomas"), TEXTO("Idiomas"));
    ts_Informacoes_Complementares =
        NovaPagina(PageControl1, QStringLiteral("ts_Informacoes_Complementares"),
                   TEXTO("Informações Complementares"));
    ts_Certificado = NovaPagina(PageControl1, QStringLiteral("ts_Certificado"),
                                TEXTO("Certificado e Guia de Trânsito"));
    ts_Tabela_Nutricional = NovaPagina(PageControl1, QStringLiteral("ts_Tabela_Nutricional"),
                                       TEXTO("Tabela Nutricional "));
    ts_GTIN = NovaPagina(PageControl1, QStringLiteral("ts_GTIN"), TEXTO("GTIN"));
    ts_Receituario =
        NovaPagina(PageControl1, QStringLiteral("ts_Receituario"), TEXTO("Receituário"));
    ts_INDEA = NovaPagina(PageControl1, QStringLiteral("ts_INDEA"), TEXTO("INDEA"));
    ts_Similares_Pallet =
        NovaPagina(PageControl1, QStringLiteral("ts_Similares_Pallet"), TEXTO("Similares Pallet"));
    ts_Template_Exportacao = NovaPagina(PageControl1, QStringLiteral("ts_Template_Exportacao"),
                                        TEXTO("Template Exportação"));
    // Another page of the form always comes back to the first sub-page of the complements.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { PageControl_Informacoes->SetActivePage(ts_Faturamento); });
}

void TF_Material_Detalhe_Produto::criaCabecalho() {
    // Linhas(box) names the box that the following Campo calls fill, one labelled row each.
    // Linhas() with no argument gives that box back, which NovaLinha uses for rows of several
    // controls.
    Linhas(Panel_Cabecalho);
    E_CODIGO_PRODUTO = Campo<TDBEdit>(QStringLiteral("E_CODIGO_PRODUTO"), TEXTO("Código"),
                                      QStringLiteral("CODIGO_PRODUTO"));
    E_DESCRICAO_PRODUTO = Campo<TDBEdit>(QStringLiteral("E_DESCRICAO_PRODUTO"), TEXTO("Descrição"),
                                         QStringLiteral("DESCRICAO_PRODUTO"));
    E_DESCRICAO_FATURAMENTO =
        Campo<TDBEdit>(QStringLiteral("E_DESCRICAO_FATURAMENTO"), TEXTO("Descrição Faturamento"),
                       QStringLiteral("DESCRICAO_FATURAMENTO"));
    E_DESCRICAO_EXPORTACAO =
        Campo<TDBEdit>(QStringLiteral("E_DESCRICAO_EXPORTACAO"), TEXTO("Descrição Exportação"),
                       QStringLiteral("DESCRICAO_EXPORTACAO"));
}

void TF_Material_Detalhe_Produto::criaGeral() {
    // The box comes before PageControl_Geral on ts_Geral, so these fields sit above the Expedição,
    // Fiscal and ePDV sub-pages.
    Linhas(NovaCaixa(ts_Geral));
    // Both unit fields share one declaration: dialog column 2, which is the code because the
    // select lists the description first; the description read from UNIDADE_MEDIDA; and the
    // registry's code copied into the bound field. No campoDescricao is given. Only the accepted
    // and chosen hooks differ between the two fields.
    const auto unidade = [this](const char* name, const TTexto& label, const char* field,
                                std::function<void()> aceito, std::function<void()> escolhido) {
        return codigo(
            name, label, field,
            {.pesquisa = pesquisa(
                 R"(SELECT Descricao "Descrição", Codigo_Unidade_Medida "Código" FROM KORVA_Mat.Unidade_Medida)"),
             .tabela = QStringLiteral("KORVA_MAT.UNIDADE_MEDIDA"),
             .chave = QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
             .descricao = QStringLiteral("DESCRICAO"),
             .colunaResultado = 2,
             // The code as the registry writes it; none when it is unknown.
             .campos = {{QString::fromLatin1(field), QStringLiteral("CODIGO_UNIDADE_MEDIDA")}},
             .cadastro = [] {},
             .aceito = std::move(aceito),
             .dialogo = kPrimeira,
             .escolhido = std::move(escolhido)});
    };
    // Accepting a sales unit runs igualaUnidades, and choosing one in the dialog moves focus to
    // the print unit. L_Unidade_Peso is made further down, but the lambda reads it only when it
    // runs, after the constructor has set it.
    L_Unidade_Venda = unidade(
        "E_CODIGO_UNIDADE_MEDIDA", TEXTO("Unidade Venda"), "CODIGO_UNIDADE_MEDIDA",
        [this] { igualaUnidades(); }, [this] { FocaControle(L_Unidade_Peso->Editor()); });
    // The dialog lists lines whose code, as text, starts with what is typed: parametros binds
    // :CODIGO_LINHA and the statement appends '%', so typing 12 lists 12, 120 and 1234. The chosen
    // line's SEQUENCIAL_LINHA is copied into the row. L_Linha is read inside the lambda, which
    // runs only after this assignment.
    L_Linha = codigo(
        "E_CODIGO_LINHA", TEXTO("Linha"), "CODIGO_LINHA",
        {.pesquisa = pesquisa(
             R"(SELECT descricao "Descrição", Codigo_Linha "Código" FROM KORVA_VEN.Linha WHERE TO_CHAR(Codigo_Linha) LIKE :CODIGO_LINHA || '%')"),
         .tabela = QStringLiteral("KORVA_VEN.LINHA"),
         .chave = QStringLiteral("CODIGO_LINHA"),
         .descricao = QStringLiteral("DESCRICAO"),
         .campoDescricao = QStringLiteral("DESCRICAO_LINHA"),
         .colunaResultado = 2,
         .campos = {{QStringLiteral("SEQUENCIAL_LINHA"), QStringLiteral("SEQUENCIAL_LINHA")}},
         .cadastro = [] {},
         .dialogo = kPrimeira,
         // The lines whose code starts with what is typed.
         .parametros =
             [this](db::Query& q) {
                 // The editor must be a QLineEdit for this cast. Its text is bound unchanged.
                 q.ParamByName(QStringLiteral("CODIGO_LINHA"))
                     .SetAsString(static_cast<QLineEdit*>(L_Linha->Editor())->text());
             }});
    E_CODIGO_BARRA = Campo<TDBEdit>(QStringLiteral("E_CODIGO_BARRA"), TEXTO("Código Barras"),
                                    QStringLiteral("CODIGO_BARRA"));
    // Passes no hooks, so accepting a print unit neither evens the units nor moves focus.
    L_Unidade_Peso = unidade("E_CODIGO_UNIDADE_PESO", TEXTO("Unidade Impressão Nota"),
                             "CODIGO_UNIDADE_PESO", {}, {});
    E_EMBALAGEM = Campo<TDBEdit>(QStringLiteral("E_EMBALAGEM"), TEXTO("Embalagem"),
                                 QStringLiteral("EMBALAGEM"));
    M_OBSERVACAO = Campo<TDBMemo>(QStringLiteral("M_OBSERVACAO"), TEXTO("Observação"),
                                  QStringLiteral("OBSERVACAO"));
    // Caps the memo so it does not take the box's spare height from the rows below it.
    M_OBSERVACAO->setMaximumHeight(60);
    RG_NATUREZA = Campo<TDBRadioGroup>(QStringLiteral("RG_NATUREZA"), TEXTO("Natureza"),
                                       QStringLiteral("NATUREZA"));
    // Produto stores P, Serviço S and Mercadoria para Revenda M. Three columns put the three
    // options on one line.
    radios(RG_NATUREZA, {TEXTO("Produto"), TEXTO("Serviço"), TEXTO("Mercadoria para Revenda")},
           {QStringLiteral("P"), QStringLiteral("S"), QStringLiteral("M")}, 3);
    // Searched by word: with palavra set, the search box fills :WordSearch, which the statement
    // compares with LIKE against the upper-cased description, listing only sheets of tipo 'P'. The
    // sheet's CAMINHO_DOCUMENTO is copied into the row, and accepting a sheet runs
    // MostraDocumento.
    L_Ficha_Tecnica = codigo(
        "E_CODIGO_FICHA_TECNICA", TEXTO("Ficha Técnica"), "CODIGO_FICHA_TECNICA",
        {.pesquisa = pesquisa(
             R"(SELECT Descricao "Descrição", Codigo_Ficha_Tecnica "Código" FROM KORVA_PCP.FICHA_TECNICA WHERE tipo = 'P' AND UPPER(Descricao) LIKE :WordSearch)"),
         .tabela = QStringLiteral("KORVA_PCP.FICHA_TECNICA"),
         .chave = QStringLiteral("CODIGO_FICHA_TECNICA"),
         .descricao = QStringLiteral("DESCRICAO"),
         .campoDescricao = QStringLiteral("DESCRICAO_FICHA_TECNICA"),
         .colunaResultado = 2,
         .campos = {{QStringLiteral("CAMINHO_DOCUMENTO"), QStringLiteral("CAMINHO_DOCUMENTO")}},
         .aceito = [this] { MostraDocumento(); },
         .dialogo = kPrimeira,
         .palavra = true});
    // A row of several controls: attach and remove buttons, then the link label. The label takes
    // its first text through ui::Traduz, as the form's other fixed texts do.
    QWidget* documento = NovaLinha(Linhas(), TEXTO("Documento"));
    B_Anexa_Documento = NaLinha<QToolButton>(documento, QStringLiteral("B_Anexa_Documento"));
    B_Anexa_Documento->setText(QStringLiteral("+"));
    B_Remove_Documento = NaLinha<QToolButton>(documento, QStringLiteral("B_Remove_Documento"));
    B_Remove_Documento->setText(QStringLiteral("-"));
    LB_Documento = NaLinha<TLinkLabel>(documento, QStringLiteral("LB_Documento"));
    ui::Traduz(LB_Documento, TEXTO("Nenhum"));

    // Created after the field box, so the Expedição, Fiscal and ePDV tabs sit below the general
    // fields on ts_Geral.
    PageControl_Geral = NovasPaginas(ts_Geral, QStringLiteral("PageControl_Geral"));
    ts_Expedicao =
        NovaPagina(PageControl_Geral, QStringLiteral("ts_Expedicao"), TEXTO("Expedição"));
    ts_Fiscal = NovaPagina(PageControl_Geral, QStringLiteral("ts_Fiscal"), TEXTO("Fiscal"));
    ts_ePDV = NovaPagina(PageControl_Geral, QStringLiteral("ts_ePDV"), TEXTO("ePDV"));
}

void TF_Material_Detalhe_Produto::criaExpedicao() {
    // One box, so that a product packing several material units greys it whole.
    GB_Expedicao = new QWidget(ts_Expedicao);
    GB_Expedicao->setObjectName(QStringLiteral("GB_Expedicao"));
    // Horizontal, so the two boxes made on it below stand side by side.
    new QHBoxLayout(GB_Expedicao);
    // Joins ts_Expedicao's existing layout; the page must already have one.
    ts_Expedicao->layout()->addWidget(GB_Expedicao);
    Linhas(NovaCaixa(GB_Expedicao));
    N_PESO_BRUTO = Campo<TDBNumEdit>(QStringLiteral("N_PESO_BRUTO"), TEXTO("Peso Bruto"),
                                     QStringLiteral("PESO_BRUTO"));
    N_PESO_LIQUIDO = Campo<TDBNumEdit>(QStringLiteral("N_PESO_LIQUIDO"), TEXTO("Peso Líquido"),
                                       QStringLiteral("PESO_LIQUIDO"));
    E_ESPECIE_VOLUME = Campo<TDBEdit>(QStringLiteral("E_ESPECIE_VOLUME"), TEXTO("Espécie"),
                                      QStringLiteral("ESPECIE_VOLUME"));
    // Value and unit label share one labelled row. N_VOLUME gets four decimals at the end of this
    // builder.
    QWidget* volume = NovaLinha(Linhas(), TEXTO("Volume"));
    N_VOLUME = campoNa<TDBNumEdit>(volume, "N_VOLUME", DataSource(), "VOLUME");
    NovoRotulo(volume, TEXTO("M3"));
    // The field stores ID_EMBALAGEM and shows weight with description in DESCRICAO_PESO_EMBALAGEM.
    // PESO 1.5 and DESCRICAO 'Caixa' become '1.500' through TO_CHAR, then '1,500 (Caixa)' after
    // REPLACE. A null weight reads '0,000 (Caixa)'.
    L_Embalagem = codigo(
        "E_ID_EMBALAGEM", TEXTO("Peso Embalagem"), "ID_EMBALAGEM",
        {.pesquisa = pesquisa(
             R"(SELECT DESCRICAO "Descrição", ID_EMBALAGEM "Código" FROM KORVA_VEN.EMBALAGEM)"),
         .tabela = QStringLiteral("KORVA_VEN.EMBALAGEM"),
         .chave = QStringLiteral("ID_EMBALAGEM"),
         // Three decimals at any weight, without the blank of the sign; no weight reads 0.
         .descricao = QStringLiteral("REPLACE(TO_CHAR(NVL(PESO, 0), 'FM999999990.000'), '.', ',') "
                                     "|| ' (' || DESCRICAO || ')'"),
         .campoDescricao = QStringLiteral("DESCRICAO_PESO_EMBALAGEM"),
         .colunaResultado = 2,
         .cadastro = [] {},
         .dialogo = kPrimeira});
    // Unidade stores U, and Quilos stores P, not Q.
    RG_TIPO_UNIDADE_EXPEDICAO = Campo<TDBRadioGroup>(QStringLiteral("RG_TIPO_UNIDADE_EXPEDICAO"),
                                                     TEXTO("Tipo de Medida Padrão"),
                                                     QStringLiteral("TIPO_UNIDADE_EXPEDICAO"));
    radios(RG_TIPO_UNIDADE_EXPEDICAO, {TEXTO("Unidade"), TEXTO("Quilos")},
           {QStringLiteral("U"), QStringLiteral("P")}, 2);
    // Set to whole numbers at the end of this builder.
    N_QUANTIDADE_EMBALAGEM =
        Campo<TDBNumEdit>(QStringLiteral("N_QUANTIDADE_EMBALAGEM"), TEXTO("Qde Peças Embalagem"),
                          QStringLiteral("QUANTIDADE_EMBALAGEM"));
    // Percent beside its edit in one row, with four decimals.
    QWidget* limite = NovaLinha(Linhas(), TEXTO("Liberar pesagem com"));
    N_PERCENTUAL_LIMITE_PESO = campoNa<TDBNumEdit>(limite, "N_PERCENTUAL_LIMITE_PESO", DataSource(),
                                                   "PERCENTUAL_LIMITE_PESO");
    NovoRotulo(limite, TEXTO("%"));
    // Leitor stores L, and Manual stores B, not M.
    RG_FORMA_EXPEDICAO_PADRAO =
        Campo<TDBRadioGroup>(QStringLiteral("RG_FORMA_EXPEDICAO_PADRAO"), TEXTO("Forma Padrão"),
                             QStringLiteral("FORMA_EXPEDICAO_PADRAO"));
    radios(RG_FORMA_EXPEDICAO_PADRAO, {TEXTO("Leitor"), TEXTO("Manual")},
           {QStringLiteral("L"), QStringLiteral("B")}, 2);

    // The second box of GB_Expedicao, right of the first. The check boxes and the weight-range row
    // go here.
    Linhas(NovaCaixa(GB_Expedicao));
    // Shorthand for a bound check box in the current box. Names pass through nome, so they must be
    // ASCII.
    const auto marca = [this](const char* name, const TTexto& label, const char* field) {
        return Campo<TDBCheckBox>(nome(name), label, nome(field));
    };
    CB_ROMANEIO_COMPOSICAO =
        marca("CB_ROMANEIO_COMPOSICAO", TEXTO("Por Composição Produto"), "ROMANEIO_COMPOSICAO");
    CB_EMITIR_ETIQUETA = marca("CB_EMITIR_ETIQUETA", TEXTO("Emitir Etiqueta"), "EMITIR_ETIQUETA");
    CB_PERMITE_PEDIDO_SEM_LEITOR =
        marca("CB_PERMITE_PEDIDO_SEM_LEITOR", TEXTO("Permite Pedido Manual"),
              "PERMITE_PEDIDO_SEM_LEITOR");
    CB_PERMITE_CARREGAR_PRODUCAO_DIA =
        marca("CB_PERMITE_CARREGAR_PRODUCAO_DIA", TEXTO("Permite Carregar Produção Dia "),
              "PERMITE_CARREGAR_PRODUCAO_DIA");
    CB_EXIGE_EXPEDIR_TODAS_ETIQUETAS =
        marca("CB_EXIGE_EXPEDIR_TODAS_ETIQUETAS", TEXTO("Exige Leitura de Todas Etiquetas"),
              "EXIGE_EXPEDIR_TODAS_ETIQUETAS");
    CB_MULTIPLAS_ETQ_EXPEDICAO =
        marca("CB_MULTIPLAS_ETQ_EXPEDICAO", TEXTO("Utiliza Leitura de Múltiplas Etiquetas"),
              "MULTIPLAS_ETQ_EXPEDICAO");
    CB_INF_PESO_BRUTO_FECHA_ROMANEIO = marca("CB_INF_PESO_BRUTO_FECHA_ROMANEIO",
                                             TEXTO("Informar Peso Bruto no Fechamento do Romaneio"),
                                             "INF_PESO_BRUTO_FECHA_ROMANEIO");
    CB_VALIDAR_LIMITE_PESO =
        marca("CB_VALIDAR_LIMITE_PESO", TEXTO("Validar Faixa Peso"), "VALIDAR_LIMITE_PESO");
    // Follows the Validar Faixa Peso check, and the minimum and maximum row follows it, keeping
    // the weight-range settings together. Líquido stores L and Bruto B.
    RG_TIPO_LIMITE_PESO = Campo<TDBRadioGroup>(QStringLiteral("RG_TIPO_LIMITE_PESO"), TTexto(),
                                               QStringLiteral("TIPO_LIMITE_PESO"));
    radios(RG_TIPO_LIMITE_PESO, {TEXTO("Líquido"), TEXTO("Bruto")},
           {QStringLiteral("L"), QStringLiteral("B")}, 2);
    // Unlike the form's other rows of several controls, this one gets an object name. Its own
    // labels name each edit.
    Panel_Faixa_Peso = NovaLinha(Linhas(), TTexto());
    Panel_Faixa_Peso->setObjectName(QStringLiteral("Panel_Faixa_Peso"));
    NovoRotulo(Panel_Faixa_Peso, TEXTO("Minimo"));
    N_PESO_EXPED_MINIMO = campoNa<TDBNumEdit>(Panel_Faixa_Peso, "N_PESO_EXPED_MINIMO", DataSource(),
                                              "PESO_EXPED_MINIMO");
    NovoRotulo(Panel_Faixa_Peso, TEXTO("Máximo"));
    N_PESO_EXPED_MAXIMO = campoNa<TDBNumEdit>(Panel_Faixa_Peso, "N_PESO_EXPED_MAXIMO", DataSource(),
                                              "PESO_EXPED_MAXIMO");
    CB_UTILIZA_ETQ_PESO_PREFIXO2 =
        marca("CB_UTILIZA_ETQ_PESO_PREFIXO2",
              TEXTO("Utiliza etiqueta de peso (prefixo \"2\") para separar ou expedir"),
              "UTILIZA_ETQ_PESO_PREFIXO2");
    // Runs after every edit in the four lists exists. Weights get three decimals, volume and
    // percent four, and the package count none.
    decimais({N_PESO_BRUTO, N_PESO_LIQUIDO, N_PESO_EXPED_MINIMO, N_PESO_EXPED_MAXIMO}, 3);
    decimais({N_VOLUME, N_PERCENTUAL_LIMITE_PESO}, 4);
    decimais({N_QUANTIDADE_EMBALAGEM}, 0);
}

void TF_Material_Detalhe_Produto::criaFiscal() {
    // Named and kept as a member; the fiscal rows go into it.
    GB_Fiscal = NovaCaixa(ts_Fiscal, QStringLiteral("GB_Fiscal"));
    Linhas(GB_Fiscal);
    // No colunaResultado is given. The select lists code, NCM and description in that order. The
    // chosen classification's CODIGO_NCM is copied into the row, and accepting a code runs
    // tributacao. The description is the first 255 characters, upper-cased, as the dialog shows
    // it.
    L_Classificacao_Fiscal = codigo(
        "E_CODIGO_CLASSIFICACAO_FISCAL", TEXTO("Classificação Fiscal"),
        "CODIGO_CLASSIFICACAO_FISCAL",
        {.pesquisa = pesquisa(
             R"(SELECT codigo_classificacao "Código", codigo_ncm "Código NCM", UPPER(SUBSTR(descricao, 1, 255)) "Descrição" FROM KORVA_FIS.CLASSIFICACAO_FISCAL)"),
         .tabela = QStringLiteral("KORVA_FIS.CLASSIFICACAO_FISCAL"),
         .chave = QStringLiteral("CODIGO_CLASSIFICACAO"),
         .descricao = QStringLiteral("UPPER(SUBSTR(DESCRICAO, 1, 255))"),
         .campoDescricao = QStringLiteral("DESCRICAO_CLASSIFICACAO"),
         .campos = {{QStringLiteral("CODIGO_NCM"), QStringLiteral("CODIGO_NCM")}},
         .cadastro = [] {},
         .aceito = [this] { tributacao(); },
         // The code, not the NCM beside it.
         .dialogo = kPrimeira});
    E_CODIGO_NCM = Campo<TDBEdit>(QStringLiteral("E_CODIGO_NCM"), TEXTO("Código NCM"),
                                  QStringLiteral("CODIGO_NCM"));
    // Read-only because its value arrives from the chosen classification through campos. Typing
    // here would put it out of step with the classification.
    HabilitaEdicao(E_CODIGO_NCM, false);
    // An unlabelled row holding one check box, whose own text serves as its label.
    Panel_Destaca_IPI = NovaLinha(Linhas(), TTexto());
    Panel_Destaca_IPI->setObjectName(QStringLiteral("Panel_Destaca_IPI"));
    CB_DESTACA_IPI_BASE_CALCULO_ICMS =
        campoNa<TDBCheckBox>(Panel_Destaca_IPI, "CB_DESTACA_IPI_BASE_CALCULO_ICMS", DataSource(),
                             "DESTACA_IPI_BASE_CALCULO_ICMS");
    ui::Traduz(CB_DESTACA_IPI_BASE_CALCULO_ICMS, TEXTO("Destaca IPI Base de Cálculo Imposto"));
    // The code is the second select column, hence colunaResultado 2.
    L_Grupo_Icms = codigo(
        "E_CODIGO_GRUPO_ICMS", TEXTO("Grupo ICMS"), "CODIGO_GRUPO_ICMS",
        {.pesquisa = pesquisa(
             R"(SELECT descricao "Descrição", Codigo_Grupo_Icms "Código" FROM KORVA_VEN.Grupo_Icms)"),
         .tabela = QStringLiteral("KORVA_VEN.GRUPO_ICMS"),
         .chave = QStringLiteral("CODIGO_GRUPO_ICMS"),
         .descricao = QStringLiteral("DESCRICAO"),
         .campoDescricao = QStringLiteral("DESCRICAO_GRUPO_ICMS"),
         .colunaResultado = 2,
         .cadastro = [] {},
         .dialogo = kPrimeira});
    CB_SUBSTITUICAO_PIS_COFINS = Campo<TDBCheckBox>(QStringLiteral("CB_SUBSTITUICAO_PIS_COFINS"),
                                                    TEXTO("Sustituição Tributária PIS/COFINS "),
                                                    QStringLiteral("SUBSTITUICAO_PIS_COFINS"));
    CB_SUBSTITUICAO_RETENCAO = Campo<TDBCheckBox>(QStringLiteral("CB_SUBSTITUICAO_RETENCAO"),
                                                  TEXTO("Sustituição Tributária Retenção "),
                                                  QStringLiteral("SUBSTITUICAO_RETENCAO"));
    N_VALOR_UNITARIO_RETENCAO =
        Campo<TDBNumEdit>(QStringLiteral("N_VALOR_UNITARIO_RETENCAO"), TEXTO("Valor Unitário"),
                          QStringLiteral("VALOR_UNITARIO_RETENCAO"));
    // Rate beside a percent label. This rate and the unit value both get four decimals below.
    QWidget* aliquota = NovaLinha(Linhas(), TEXTO("Alíquota"));
    N_ALIQUOTA_RETENCAO =
        campoNa<TDBNumEdit>(aliquota, "N_ALIQUOTA_RETENCAO", DataSource(), "ALIQUOTA_RETENCAO");
    NovoRotulo(aliquota, TEXTO("%"));
    CB_DESCONTA_DIFERENCA_ICMS = Campo<TDBCheckBox>(QStringLiteral("CB_DESCONTA_DIFERENCA_ICMS"),
                                                    TEXTO("Permite Desconto Diferença ICMS "),
                                                    QStringLiteral("DESCONTA_DIFERENCA_ICMS"));
    decimais({N_VALOR_UNITARIO_RETENCAO, N_ALIQUOTA_RETENCAO}, 4);
}

void TF_Material_Detalhe_Produto::criaEpdvComposicao() {
    // Peso stores 1 and Quantidade 2.
    Linhas(NovaCaixa(ts_ePDV));
    RG_EPDV_QUANTIDADE_SECUNDARIA =
        Campo<TDBRadioGroup>(QStringLiteral("RG_EPDV_QUANTIDADE_SECUNDARIA"),
                             TEXTO("Quantidade Secundaria Controle de Estoque"),
                             QStringLiteral("EPDV_QUANTIDADE_SECUNDARIA"));
    radios(RG_EPDV_QUANTIDADE_SECUNDARIA, {TEXTO("Peso"), TEXTO("Quantidade")},
           {QStringLiteral("1"), QStringLiteral("2")}, 2);
    // Cotas stores C, Vendas V and Ambos A.
    Linhas(NovaCaixa(ts_Composicao));
    RG_CONVERTE_CAIXA =
        Campo<TDBRadioGroup>(QStringLiteral("RG_CONVERTE_CAIXA"), TEXTO("Converte Quantidade"),
                             QStringLiteral("CONVERTE_CAIXA"));
    radios(RG_CONVERTE_CAIXA, {TEXTO("Cotas"), TEXTO("Vendas"), TEXTO("Ambos")},
           {QStringLiteral("C"), QStringLiteral("V"), QStringLiteral("A")}, 3);
}

void TF_Material_Detalhe_Produto::criaInformacoes() {
    // The two-column row at the top of the complements page. Its three children, the packing
    // group, the tertiary-tare group and a plain box, stand side by side.
    QWidget* taras = duasColunas(ts_Informacoes_Complementares);
    // The title keeps its surrounding spaces.
    GB_Embalagem = NovoGrupo(taras, QStringLiteral("GB_Embalagem"), TEXTO(" Embalagem "));
    Linhas(GB_Embalagem);
    N_EMBALAGEM_COLETIVA =
        Campo<TDBNumEdit>(QStringLiteral("N_EMBALAGEM_COLETIVA"), TEXTO("Coletiva"),
                          QStringLiteral("EMBALAGEM_COLETIVA"));
    N_EMBALAGEM_INDIVIDUAL =
        Campo<TDBNumEdit>(QStringLiteral("N_EMBALAGEM_INDIVIDUAL"), TEXTO("Individual"),
                          QStringLiteral("EMBALAGEM_INDIVIDUAL"));
    GB_Tara_Terciaria =
        NovoGrupo(taras, QStringLiteral("GB_Tara_Terciaria"), TEXTO("Tara Terciária"));
    Linhas(GB_Tara_Terciaria);
    N_TARA_CARRETILHA = Campo<TDBNumEdit>(QStringLiteral("N_TARA_CARRETILHA"), TEXTO("Carretilha"),
                                          QStringLiteral("TARA_CARRETILHA"));
    N_TARA_VARA = Campo<TDBNumEdit>(QStringLiteral("N_TARA_VARA"), TEXTO("Vara"),
                                    QStringLiteral("TARA_VARA"));
    N_TARA_BALANCIM = Campo<TDBNumEdit>(QStringLiteral("N_TARA_BALANCIM"), TEXTO("Balancim"),
                                        QStringLiteral("TARA_BALANCIM"));
    Linhas(NovaCaixa(taras));
    // An unlabelled row: the check box's own text, then the tare edit beside it.
    QWidget* gancheira = NovaLinha(Linhas(), TTexto());
    CB_UTILIZA_GANCHEIRA =
        campoNa<TDBCheckBox>(gancheira, "CB_UTILIZA_GANCHEIRA", DataSource(), "UTILIZA_GANCHEIRA");
    ui::Traduz(CB_UTILIZA_GANCHEIRA, TEXTO("Gancheira"));
    // The tool tip goes through ui::Traduz by property name, so it is translated like the visible
    // text.
    ui::Traduz(CB_UTILIZA_GANCHEIRA, "toolTip",
               TEXTO("Marcar esse campo caso o produto seja pesado em Gancheira.\n(Caso não "
                     "informe o peso, irá pegar a parametrização dos parâmetros de produção)"));
    N_TARA_GANCHEIRA =
        campoNa<TDBNumEdit>(gancheira, "N_TARA_GANCHEIRA", DataSource(), "TARA_GANCHEIRA");
    CB_UTILIZA_RECIPIENTE_INDUSTRIAL = Campo<TDBCheckBox>(
        QStringLiteral("CB_UTILIZA_RECIPIENTE_INDUSTRIAL"), TEXTO("Utiliza Recipiente Industrial"),
        QStringLiteral("UTILIZA_RECIPIENTE_INDUSTRIAL"));
    ui::Traduz(CB_UTILIZA_RECIPIENTE_INDUSTRIAL, "toolTip",
               TEXTO("Após marcar este campo o Sistema habilita para informar o recipiente "
                     "industrial nas pesagens de produção"));
    // Each packing and tare weight gets three decimals.
    decimais({N_EMBALAGEM_COLETIVA, N_EMBALAGEM_INDIVIDUAL, N_TARA_CARRETILHA, N_TARA_VARA,
              N_TARA_BALANCIM, N_TARA_GANCHEIRA},
             3);

    // Sits below the taras row. The handler connected in criaPaginas reads this control and
    // ts_Faturamento when it runs, so both must exist before PageControl1 next changes page.
    PageControl_Informacoes =
        NovasPaginas(ts_Informacoes_Complementares, QStringLiteral("PageControl_Informacoes"));
    ts_Faturamento =
        NovaPagina(PageControl_Informacoes, QStringLiteral("ts_Faturamento"), TEXTO("Faturamento"));
    ts_Producao =
        NovaPagina(PageControl_Informacoes, QStringLiteral("ts_Producao"), TEXTO("Produção"));
    ts_Rendimento =
        NovaPagina(PageControl_Informacoes, QStringLiteral("ts_Rendimento"), TEXTO("Rendimento"));
    ts_Recepcao =
        NovaPagina(PageControl_Informacoes, QStringLiteral("ts_Recepcao"), TEXTO("Recepção"));
}

void TF_Material_Detalhe_Produto::criaFaturamento() {
    // First column: classification, descriptions, freight and NBM. The second box, made further
    // down, holds the check boxes and codes.
    QWidget* colunas = duasColunas(ts_Faturamento);
    Linhas(NovaCaixa(colunas));
    RG_TIPO_CLASSIFICACAO =
        Campo<TDBRadioGroup>(QStringLiteral("RG_TIPO_CLASSIFICACAO"), TEXTO("Tipo"),
                             QStringLiteral("TIPO_CLASSIFICACAO"));
    // Four options in two columns give two rows. Tendal stores CCO, Desossa CSO, Miúdos MIU and
    // Sub - Produto SUB.
    radios(RG_TIPO_CLASSIFICACAO,
           {TEXTO("Tendal"), TEXTO("Desossa"), TEXTO("Miúdos"), TEXTO("Sub - Produto")},
           {QStringLiteral("CCO"), QStringLiteral("CSO"), QStringLiteral("MIU"),
            QStringLiteral("SUB")},
           2);
    E_DESCRICAO_MINISTERIO =
        Campo<TDBEdit>(QStringLiteral("E_DESCRICAO_MINISTERIO"), TEXTO("Descrição Ministerio"),
                       QStringLiteral("DESCRICAO_MINISTERIO"));
    E_DESCRICAO_CERTIFICADO =
        Campo<TDBEdit>(QStringLiteral("E_DESCRICAO_CERTIFICADO"), TEXTO("Descrição Certificado"),
                       QStringLiteral("DESCRICAO_CERTIFICADO"));
    RG_TIPO_FRETE = Campo<TDBRadioGroup>(QStringLiteral("RG_TIPO_FRETE"), TEXTO("Tipo Frete"),
                                         QStringLiteral("TIPO_FRETE"));
    // Carne stores C, Sebo S and Farinha F.
    radios(RG_TIPO_FRETE, {TEXTO("Carne"), TEXTO("Sebo"), TEXTO("Farinha")},
           {QStringLiteral("C"), QStringLiteral("S"), QStringLiteral("F")}, 3);
    E_NBM = Campo<TDBEdit>(QStringLiteral("E_NBM"), TEXTO("NBM"), QStringLiteral("NBM"));
    // The second column of the Faturamento row.
    Linhas(NovaCaixa(colunas));
    CB_COMESTIVEL = Campo<TDBCheckBox>(QStringLiteral("CB_COMESTIVEL"), TEXTO("Comestível"),
                                       QStringLiteral("COMESTIVEL"));
    CB_UTILIZA_PAGAMENTO_ICMS = Campo<TDBCheckBox>(QStringLiteral("CB_UTILIZA_PAGAMENTO_ICMS"),
                                                   TEXTO("Utiliza Pagamento de Imposto à Vista"),
                                                   QStringLiteral("UTILIZA_PAGAMENTO_ICMS"));
    N_CREDITO_PRESUMIDO =
        Campo<TDBNumEdit>(QStringLiteral("N_CREDITO_PRESUMIDO"), TEXTO("Crédito Presumido"),
                          QStringLiteral("CREDITO_PRESUMIDO"));
    N_CREDITO_PRESUMIDO->SetDecimals(4);
    CB_PRINCIPAL = Campo<TDBCheckBox>(QStringLiteral("CB_PRINCIPAL"), TEXTO("Principal"),
                                      QStringLiteral("PRINCIPAL"));
    E_CODIGO_INAC = Campo<TDBEdit>(QStringLiteral("E_CODIGO_INAC"), TEXTO("Código INAC "),
                                   QStringLiteral("CODIGO_INAC"));
    E_HAM = Campo<TDBEdit>(QStringLiteral("E_HAM"), TEXTO("HAM"), QStringLiteral("HAM"));
    // Items and values pair by position. QString() comes first in both lists, and Traseiro stores
    // 1 up to DI+TR+PA, which stores 6. Items given as QStringLiteral are codes and are not
    // translated.
    C_TIPO_PECA = Campo<TDBComboBox>(QStringLiteral("C_TIPO_PECA"), TEXTO("Tipo Peça"),
                                     QStringLiteral("TIPO_PECA"));
    ui::TraduzItens(C_TIPO_PECA,
                    {QString(), TEXTO("Traseiro"), QStringLiteral("PA"), TEXTO("Dianteiro"),
                     QStringLiteral("TR+PA"), TEXTO("Corte Menor"), QStringLiteral("DI+TR+PA")});
    C_TIPO_PECA->SetValues({QString(), QStringLiteral("1"), QStringLiteral("2"),
                            QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                            QStringLiteral("6")});
}

void TF_Material_Detalhe_Produto::criaProducao() {
    // The left column gets a box here. The right column, from NovaColuna further down, stacks
    // groups and boxes.
    QWidget* colunas = duasColunas(ts_Producao);
    Linhas(NovaCaixa(colunas));
    SE_FATOR_RASTREABILIDADE_DESOSSA = Campo<TDBSpinEdit>(
        QStringLiteral("SE_FATOR_RASTREABILIDADE_DESOSSA"), TEXTO("Fator Peças Rastreabilidade"),
        QStringLiteral("FATOR_RASTREABILIDADE_DESOSSA"));
    SE_DIAS_VALIDADE = Campo<TDBSpinEdit>(QStringLiteral("SE_DIAS_VALIDADE"),
                                          TEXTO("Dias Validade"), QStringLiteral("DIAS_VALIDADE"));
    E_REGISTRO_ROTULO =
        Campo<TDBEdit>(QStringLiteral("E_REGISTRO_ROTULO"), TEXTO("Registro Rótulo "),
                       QStringLiteral("REGISTRO_ROTULO"));
    E_DESCRICAO_ETIQUETA =
        Campo<TDBEdit>(QStringLiteral("E_DESCRICAO_ETIQUETA"), TEXTO("Descrição Etiqueta"),
                       QStringLiteral("DESCRICAO_ETIQUETA"));
    // A word dialog with operator 1. The select lists the code first. The chosen inspection's
    // ID_INSPECAO_FEDERAL is copied into the row, and its description is kept in
    // DESCRICAO_CERTIFICADO_INSPECAO.
    L_Inspecao_Federal = codigo(
        "E_CODIGO_INSPECAO", TEXTO("Grupo SIF"), "CODIGO_INSPECAO",
        {.pesquisa = pesquisa(
             R"(SELECT codigo_inspecao "Código", descricao "Descrição" FROM KORVA_PEC.INSPECAO_FEDERAL)"),
         .operador = 1,  // "Contendo"
         .tabela = QStringLiteral("KORVA_PEC.INSPECAO_FEDERAL"),
         .chave = QStringLiteral("CODIGO_INSPECAO"),
         .descricao = QStringLiteral("DESCRICAO"),
         .campoDescricao = QStringLiteral("DESCRICAO_CERTIFICADO_INSPECAO"),
         .campos = {{QStringLiteral("ID_INSPECAO_FEDERAL"), QStringLiteral("ID_INSPECAO_FEDERAL")}},
         .dialogo = kPalavra});
    // Hours beside the edit, which gets no decimals at the end of this builder.
    QWidget* bloqueio = NovaLinha(Linhas(), TEXTO("Bloqueio Produção"));
    N_TEMPO_INCUBACAO =
        campoNa<TDBNumEdit>(bloqueio, "N_TEMPO_INCUBACAO", DataSource(), "TEMPO_INCUBACAO");
    NovoRotulo(bloqueio, TEXTO("hs"));
    QWidget* conservacao = NovaLinha(Linhas(), TEXTO("Tipo Conservação"));
    // Stores the product's ID_TIPO_CONSERVACAO and lists DS_Tipo_Conservacao's rows by DESCRICAO.
    // The key field must name a column of Q_Tipo_Conservacao.
    LC_TIPO_CONSERVACAO = campoNa<TDBLookupComboBox>(conservacao, "LC_TIPO_CONSERVACAO",
                                                     DataSource(), "ID_TIPO_CONSERVACAO");
    LC_TIPO_CONSERVACAO->SetListSource(DS_Tipo_Conservacao);
    LC_TIPO_CONSERVACAO->SetKeyField(QStringLiteral("ID_TIPO_CONSERVACAO"));
    LC_TIPO_CONSERVACAO->SetListField(QStringLiteral("DESCRICAO"));
    LC_TIPO_CONSERVACAO->setMinimumWidth(180);
    B_Cadastro_Tipo_Conservacao =
        NaLinha<QToolButton>(conservacao, QStringLiteral("B_Cadastro_Tipo_Conservacao"));
    B_Cadastro_Tipo_Conservacao->setIcon(QIcon::fromTheme(QStringLiteral("document-properties")));
    // Kept out of the tab order, so tabbing goes from the combo to the next row.
    B_Cadastro_Tipo_Conservacao->setFocusPolicy(Qt::NoFocus);
    // Manual stores M and Automático A.
    C_MOVIMENTACAO_PRODUCAO =
        Campo<TDBComboBox>(QStringLiteral("C_MOVIMENTACAO_PRODUCAO"), TEXTO("Movimentação Produto"),
                           QStringLiteral("MOVIMENTACAO_PRODUCAO"));
    ui::TraduzItens(C_MOVIMENTACAO_PRODUCAO, {TEXTO("Manual"), TEXTO("Automático")});
    C_MOVIMENTACAO_PRODUCAO->SetValues({QStringLiteral("M"), QStringLiteral("A")});
    // One column, so Com Código de Barras (C), Sem Código de Barras (S) and Agrupar por Lote (L)
    // stack.
    RG_FORMA_MOVIMENTACAO = Campo<TDBRadioGroup>(QStringLiteral("RG_FORMA_MOVIMENTACAO"), TTexto(),
                                                 QStringLiteral("FORMA_MOVIMENTACAO"));
    radios(
        RG_FORMA_MOVIMENTACAO,
        {TEXTO("Com Código de Barras"), TEXTO("Sem Código de Barras"), TEXTO("Agrupar por Lote")},
        {QStringLiteral("C"), QStringLiteral("S"), QStringLiteral("L")}, 1);
    SE_QUANTIDADE_CAIXA_PALLET = Campo<TDBSpinEdit>(QStringLiteral("SE_QUANTIDADE_CAIXA_PALLET"),
                                                    TEXTO("Qtd Caixa/Pç por Pallet/Gancheira"),
                                                    QStringLiteral("QUANTIDADE_CAIXA_PALLET"));
    E_CPE = Campo<TDBEdit>(QStringLiteral("E_CPE"), TEXTO("CPE"), QStringLiteral("CPE"));
    // Uses descreve with the word dialog and column 1, which is id_layout_exp, first in the
    // select. The description is kept in DESCRICAO_LAYOUT_ETQ_INTERNA.
    L_Layout_Etq_Interna = codigo(
        "E_ID_LAYOUT_ETQ_INTERNA", TEXTO("Layout Etiqueta Interna"), "ID_LAYOUT_ETQ_INTERNA",
        descreve(
            kPalavra,
            R"(SELECT id_layout_exp "Código", descricao "Descrição" FROM KORVA_VEN.LAYOUT_EXP)",
            "KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", "DESCRICAO_LAYOUT_ETQ_INTERNA", 1));
    // Macho stores M, Fêmea F and Sem Sexo S.
    RG_SEXO =
        Campo<TDBRadioGroup>(QStringLiteral("RG_SEXO"), TEXTO("Sexo"), QStringLiteral("SEXO"));
    radios(RG_SEXO, {TEXTO("Macho"), TEXTO("Fêmea"), TEXTO("Sem Sexo")},
           {QStringLiteral("M"), QStringLiteral("F"), QStringLiteral("S")}, 3);
    // Automático stores 0 and Manual 1.
    C_TIPO_LINHA = Campo<TDBComboBox>(QStringLiteral("C_TIPO_LINHA"), TEXTO("Tipo de Linha"),
                                      QStringLiteral("TIPO_LINHA"));
    ui::TraduzItens(C_TIPO_LINHA, {TEXTO("Automático"), TEXTO("Manual")});
    C_TIPO_LINHA->SetValues({QStringLiteral("0"), QStringLiteral("1")});
    // Reads from the V_CATEGORIA_SIF view. Column 1 is id_categoria_sif, and the description is
    // kept in DESC_CATEGORIA_SIF.
    L_Categoria_Sif = codigo(
        "E_ID_CATEGORIA_SIF", TEXTO("Categoria SIF"), "ID_CATEGORIA_SIF",
        descreve(
            kPalavra,
            R"(SELECT id_categoria_sif "Código", descricao "Descrição" FROM KORVA_VEN.V_CATEGORIA_SIF)",
            "KORVA_VEN.V_CATEGORIA_SIF", "ID_CATEGORIA_SIF", "DESC_CATEGORIA_SIF", 1));
    // Data Produção stores E and Data Abate A.
    RG_CALCULA_VALIDADE_SOBRE = Campo<TDBRadioGroup>(QStringLiteral("RG_CALCULA_VALIDADE_SOBRE"),
                                                     TEXTO("Calcula Data Validade com base na"),
                                                     QStringLiteral("CALCULA_VALIDADE_SOBRE"));
    radios(RG_CALCULA_VALIDADE_SOBRE, {TEXTO("Data Produção"), TEXTO("Data Abate")},
           {QStringLiteral("E"), QStringLiteral("A")}, 2);

    // The right column of the production row. The piece group, the standard-weight box, the
    // weight-limit group and a last box stack in it in that order.
    QWidget* direita = NovaColuna(colunas);
    // Minimum and maximum pieces, set to whole numbers at the end of this builder.
    GB_Pecas_Caixa = NovoGrupo(direita, QStringLiteral("GB_Pecas_Caixa"), TEXTO("Peças por Caixa"));
    Linhas(GB_Pecas_Caixa);
    N_QUANTIDADE_MINIMA_PECAS =
        Campo<TDBNumEdit>(QStringLiteral("N_QUANTIDADE_MINIMA_PECAS"), TEXTO("Qtde. Mínima"),
                          QStringLiteral("QUANTIDADE_MINIMA_PECAS"));
    N_QUANTIDADE_MAXIMA_PECAS =
        Campo<TDBNumEdit>(QStringLiteral("N_QUANTIDADE_MAXIMA_PECAS"), TEXTO("Qtde. Máxima"),
                          QStringLiteral("QUANTIDADE_MAXIMA_PECAS"));
    Linhas(NovaCaixa(direita));
    CB_PERMITE_PESO_PADRAO =
        Campo<TDBCheckBox>(QStringLiteral("CB_PERMITE_PESO_PADRAO"), TEXTO("Permite Peso Padrão"),
                           QStringLiteral("PERMITE_PESO_PADRAO"));
    // Peso Automático stores A and Peso Variável V.
    RG_TIPO_PESO_PADRAO = Campo<TDBRadioGroup>(QStringLiteral("RG_TIPO_PESO_PADRAO"), TTexto(),
                                               QStringLiteral("TIPO_PESO_PADRAO"));
    radios(RG_TIPO_PESO_PADRAO, {TEXTO("Peso Automático"), TEXTO("Peso Variável")},
           {QStringLiteral("A"), QStringLiteral("V")}, 2);
    // One row per weight: label, edit, then "Kg". The row goes into whatever box Linhas() holds at
    // the call, so one helper fills both the standard-weight box and GB_Limite_Peso.
    const auto quilos = [this](const char* name, const TTexto& label, const char* field) {
        QWidget* linha = NovaLinha(Linhas(), label);
        auto* edit = campoNa<TDBNumEdit>(linha, name, DataSource(), field);
        NovoRotulo(linha, TEXTO("Kg"));
        return edit;
    };
    N_VARIACAO_PESO_PADRAO_MINIMO = quilos("N_VARIACAO_PESO_PADRAO_MINIMO",
                                           TEXTO("Variação Mínima"), "VARIACAO_PESO_PADRAO_MINIMO");
    N_VARIACAO_PESO_PADRAO_MAXIMO = quilos("N_VARIACAO_PESO_PADRAO_MAXIMO",
                                           TEXTO("Variação Máxima"), "VARIACAO_PESO_PADRAO_MAXIMO");
    // Por Etiqueta stores 0 and Por Peças da Etiqueta 1.
    RG_APURACAO_QUANTIDADE_EXPEDIDA = Campo<TDBRadioGroup>(
        QStringLiteral("RG_APURACAO_QUANTIDADE_EXPEDIDA"), TEXTO("Apuração do Estoque"),
        QStringLiteral("APURACAO_QUANTIDADE_EXPEDIDA"));
    radios(RG_APURACAO_QUANTIDADE_EXPEDIDA, {TEXTO("Por Etiqueta"), TEXTO("Por Peças da Etiqueta")},
           {QStringLiteral("0"), QStringLiteral("1")}, 2);
    GB_Limite_Peso = NovoGrupo(direita, QStringLiteral("GB_Limite_Peso"), TEXTO("Limite Peso"));
    Linhas(GB_Limite_Peso);
    N_LIMITE_PESO_MINIMO = quilos("N_LIMITE_PESO_MINIMO", TEXTO("Mínimo"), "LIMITE_PESO_MINIMO");
    N_LIMITE_PESO_MAXIMO = quilos("N_LIMITE_PESO_MAXIMO", TEXTO("Máximo"), "LIMITE_PESO_MAXIMO");
    Linhas(NovaCaixa(direita));
    CB_IMPRIMIR_ETIQUETA_PRODUCAO = Campo<TDBCheckBox>(
        QStringLiteral("CB_IMPRIMIR_ETIQUETA_PRODUCAO"), TEXTO("Imprimir Etiqueta"),
        QStringLiteral("IMPRIMIR_ETIQUETA_PRODUCAO"));
    CB_ENDERECAR_AUTOMATICAMENTE = Campo<TDBCheckBox>(
        QStringLiteral("CB_ENDERECAR_AUTOMATICAMENTE"), TEXTO("Endereçar Automaticamente"),
        QStringLiteral("ENDERECAR_AUTOMATICAMENTE"));
    // No tabela or chave. The dialog statement comes from pesquisaCamara each time it opens, and a
    // typed code is resolved by camara(c). antes is camaraPrecisaAlmoxarifado, and limpaCodigo is
    // set with a mensagem naming a chamber not found for the default warehouse.
    L_Camara = codigo("E_CODIGO_CAMARA", TEXTO("Câmara"), "CODIGO_CAMARA",
                      {.pesquisa = [this] { return pesquisaCamara(); },
                       .operador = 1,  // "Contendo"
                       .mensagem = TEXTO("Câmara não localizada para o almoxarifado padrão!"),
                       .limpaCodigo = true,
                       .campoDescricao = QStringLiteral("DESCRICAO_CAMARA"),
                       .dialogo = kPalavra,
                       .antes = [this] { camaraPrecisaAlmoxarifado(); },
                       .busca = [this](const QVariant& c) { return camara(c); }});
    // Built like L_Camara, from members: pesquisaEndereco for the dialog and endereco(c) for a
    // typed code. temCamara is its quando, enderecoPrecisaCamara its antes and enderecoSemCamara
    // its aceito. The message uses the error icon, and limpaCodigo is set.
    // ID_ENDERECO_ALMOXARIFADO is listed in campos.
    L_Endereco = codigo("E_CODIGO_ENDERECO", TEXTO("Endereço"), "CODIGO_ENDERECO",
                        {.pesquisa = [this] { return pesquisaEndereco(); },
                         .operador = 1,  // "Contendo"
                         .mensagem = TEXTO("Endereço não cadastrado no Sistema ou não pertence "
                                           "ao Almoxarifado cadastrado no Material, ou não está "
                                           "ativo! Verifique!"),
                         .limpaCodigo = true,
                         .campoDescricao = QStringLiteral("DESCRICAO_ENDERECO"),
                         .icone = ui::Icon::Error,
                         .quando = [this] { return temCamara(); },
                         .campos = {{QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), QString()}},
                         .aceito = [this] { enderecoSemCamara(); },
                         .dialogo = kPalavra,
                         .antes = [this] { enderecoPrecisaCamara(); },
                         .busca = [this](const QVariant& c) { return endereco(c); }});
    CB_EXIGE_ETIQUETA_INTERNA =
        Campo<TDBCheckBox>(QStringLiteral("CB_EXIGE_ETIQUETA_INTERNA"),
                           TEXTO("Exige Conferência de Etiqueta Interna na Embalagem Secundária"),
                           QStringLiteral("EXIGE_ETIQUETA_INTERNA"));
    CB_UTILIZA_PRE_PESAGEM =
        Campo<TDBCheckBox>(QStringLiteral("CB_UTILIZA_PRE_PESAGEM"), TEXTO("Utiliza Pré-Pesagem"),
                           QStringLiteral("UTILIZA_PRE_PESAGEM"));
    // Hours and piece counts are whole numbers, and the four Kg weights get three decimals.
    decimais({N_TEMPO_INCUBACAO, N_QUANTIDADE_MINIMA_PECAS, N_QUANTIDADE_MAXIMA_PECAS}, 0);
    decimais({N_VARIACAO_PESO_PADRAO_MINIMO, N_VARIACAO_PESO_PADRAO_MAXIMO, N_LIMITE_PESO_MINIMO,
              N_LIMITE_PESO_MAXIMO},
             3);
}

void TF_Material_Detalhe_Produto::criaRendimentoRecepcao() {
    Linhas(NovaCaixa(ts_Rendimento));
    // Activity is checked twice. The dialog lists only ATIVO = 1 groups whose upper-cased
    // description matches the word, and condicao gives ATIVO = 1 as well, paired with the
    // inactive-family mensagem and limpaCodigo. Column 2 is codigo_grupo, and the group's ID_GRUPO
    // is copied into the row.
    L_Grupo_Rendimento = codigo(
        "E_CODIGO_GRUPO_RENDIMENTO", TEXTO("Grupo Rendimento"), "CODIGO_GRUPO_RENDIMENTO",
        {.pesquisa = pesquisa(
             R"(SELECT descricao "Descrição", codigo_grupo "Código", ativo "Ativo" FROM KORVA_PCP.GRUPO WHERE ativo = 1 AND UPPER(descricao) LIKE :WordSearch)"),
         .tabela = QStringLiteral("KORVA_PCP.GRUPO"),
         .chave = QStringLiteral("CODIGO_GRUPO"),
         .descricao = QStringLiteral("DESCRICAO"),
         .condicao = [] { return QStringLiteral("ATIVO = 1"); },
         .mensagem = TEXTO("Atenção! Família Rendimento Inativa no sistema!"),
         .limpaCodigo = true,
         .campoDescricao = QStringLiteral("DESCRICAO_GRUPO_RENDIMENTO"),
         .colunaResultado = 2,
         .campos = {{QStringLiteral("ID_GRUPO"), QStringLiteral("ID_GRUPO")}},
         .dialogo = kPrimeira,
         .palavra = true});
    CB_RENDIMENTO_COMPOSTO =
        Campo<TDBCheckBox>(QStringLiteral("CB_RENDIMENTO_COMPOSTO"), TEXTO("Rendimento Composto"),
                           QStringLiteral("RENDIMENTO_COMPOSTO"));
    CB_PERTENCE_VARIAS_FAMILIAS =
        Campo<TDBCheckBox>(QStringLiteral("CB_PERTENCE_VARIAS_FAMILIAS"),
                           TEXTO("Pertence a Várias Famílias de Rendimento"),
                           QStringLiteral("PERTENCE_VARIAS_FAMILIAS"));
    // The reception page holds a single check box in its own box.
    Linhas(NovaCaixa(ts_Recepcao));
    CB_UTILIZA_ATUALIZACAO_ETQ_RECP =
        Campo<TDBCheckBox>(QStringLiteral("CB_UTILIZA_ATUALIZACAO_ETQ_RECP"),
                           TEXTO("Realiza Processo de Atualização de Etiqueta Recepcionada"),
                           QStringLiteral("UTILIZA_ATUALIZACAO_ETQ_RECP"));
}

void TF_Material_Detalhe_Produto::criaNutricionalIndea() {
    // The ingredients memo sits on the nutrition page, capped at 90 pixels high.
    Linhas(NovaCaixa(ts_Tabela_Nutricional));
    M_INGREDIENTES = Campo<TDBMemo>(QStringLiteral("M_INGREDIENTES"), TEXTO("Ingredientes"),
                                    QStringLiteral("INGREDIENTES"));
    M_INGREDIENTES->setMaximumHeight(90);
    Linhas(NovaCaixa(ts_INDEA));
    E_REGISTRO_MINISTERIO =
        Campo<TDBEdit>(QStringLiteral("E_REGISTRO_MINISTERIO"), TEXTO("Nº Registro INDEA"),
                       QStringLiteral("REGISTRO_MINISTERIO"));
    // Uses descreve with the first dialog, so operator 3 and column 2, codigo_tipo_embalagem. The
    // description is kept in DESCRICAO_TIPO_EMBALAGEM.
    L_Tipo_Embalagem = codigo(
        "E_CODIGO_TIPO_EMBALAGEM", TEXTO("Tipo Embalagem"), "CODIGO_TIPO_EMBALAGEM",
        descreve(
            kPrimeira,
            R"(SELECT descricao "Descrição", Codigo_Tipo_Embalagem "Código" FROM KORVA_MAT.Tipo_Embalagem)",
            "KORVA_MAT.TIPO_EMBALAGEM", "CODIGO_TIPO_EMBALAGEM", "DESCRICAO_TIPO_EMBALAGEM", 2));
    // Same table as the sales unit, but through descreve, which sets no campos or hooks, unlike
    // the unidade lambda in criaGeral.
    L_Unidade_Indea = codigo(
        "E_UNIDADE_MEDIDA_INDEA", TEXTO("Unidade Medida"), "UNIDADE_MEDIDA_INDEA",
        descreve(
            kPrimeira,
            R"(SELECT descricao "Descrição", codigo_unidade_medida "Código" FROM KORVA_MAT.UNIDADE_MEDIDA)",
            "KORVA_MAT.UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA", "", 2));
    // The code, not the description beside it.
    L_Embalagem_Indea = codigo(
        "E_CODIGO_EMBALAGEM_INDEA", TEXTO("Embalagem"), "CODIGO_EMBALAGEM_INDEA",
        descreve(
            kPrimeira,
            R"(SELECT codigo_embalagem "Código", descricao "Descrição" FROM KORVA_MAT.EMBALAGEM)",
            "KORVA_MAT.EMBALAGEM", "CODIGO_EMBALAGEM", "DESCRICAO_INDEA", 1));
}
