// The product's lists, one per page: their grids and buttons. What they list and what their
// buttons open belong to the lists' own forms; until then the buttons do nothing.

#include <QGroupBox>
#include <QVBoxLayout>

#include "framework/Disposicao.h"
#include "products/Material_Detalhe_Produto.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

namespace {

TColumn coluna(const char* field, const TTexto& title) {
    return TColumn{.FieldName = QString::fromLatin1(field), .Title = title};
}

// The box of `layout` (or of one inside it) that holds `widget`.
QBoxLayout* caixaDe(QLayout* layout, QWidget* widget) {
    if (!layout) return nullptr;
    if (layout->indexOf(widget) >= 0) return qobject_cast<QBoxLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* found = caixaDe(layout->itemAt(i)->layout(), widget)) return found;
    return nullptr;
}

}  // namespace

void TF_Material_Detalhe_Produto::criaListas() {
    const auto nada = [] {};
    const auto botao = [&](const char* name, const TTexto& caption) {
        return TBotao{QString::fromLatin1(name), caption, nada};
    };
    Lista_Composicao = GradeFilha(
        ts_Composicao, QStringLiteral("DBGrid_Composicao"), nullptr,
        {coluna("CODIGO_ALMOXARIFADO", TEXTO("Almoxarifado")),
         coluna("CODIGO_PRODUTO", TEXTO("Produto")), coluna("DESCRICAO", TEXTO("Descrição")),
         coluna("QUANTIDADE", TEXTO("Quantidade")),
         coluna("PERCENTUAL_FINANCEIRO", TEXTO("%Financeiro")),
         coluna("PERCENTUAL_PESO", TEXTO("% Peso"))},
        botao("B_Adiciona_Composicao", TEXTO("Adi&ciona")),
        botao("B_Modifica_Composicao", TEXTO("Modifica")),
        botao("B_Exclui_Composicao", TEXTO("E&xclui")));
    GB_Rastreabilidade = NovoGrupo(ts_Composicao, QStringLiteral("GB_Rastreabilidade"),
                                   TEXTO("Composição Rastreabilidade"));
    delete GB_Rastreabilidade->layout();
    new QVBoxLayout(GB_Rastreabilidade);
    Lista_Rastreabilidade = GradeFilha(
        GB_Rastreabilidade, QStringLiteral("DBGrid_Rastreabilidade"), nullptr,
        {coluna("CODIGO_PRODUTO", TEXTO("Produto")), coluna("DESCRICAO", TEXTO("Descrição"))},
        botao("B_Adiciona_Rastreabilidade", TEXTO("Adi&ciona")), {},
        botao("B_Exclui_Rastreabilidade", TEXTO("E&xclui")));
    Lista_Similares = GradeFilha(ts_Similares, QStringLiteral("DBGrid_Similares"), nullptr,
                                 {coluna("CODIGO_PRODUTO", TEXTO("Produto")),
                                  coluna("DESCRICAO_PRODUTO", TEXTO("Descrição"))},
                                 botao("B_Adiciona_Similar", TEXTO("Adiciona")), {},
                                 botao("B_Exclui_Similar", TEXTO("Exclui")));
    Lista_Descricao =
        GradeFilha(ts_Idiomas, QStringLiteral("DBGrid_Idiomas"), nullptr,
                   {coluna("ID_IDIOMA", TEXTO("Código")), coluna("IDIOMA", TEXTO("Idioma")),
                    coluna("DESCRICAO", TEXTO("Descrição")),
                    coluna("DESCRICAO_MINISTERIO", TEXTO("Descrição Ministério"))},
                   botao("B_Adiciona_Descricao", TEXTO("Adiciona")),
                   botao("B_Modifica_Descricao", TEXTO("Modifica")),
                   botao("B_Exclui_Descricao", TEXTO("Exclui")));
    Lista_Certificado = GradeFilha(
        ts_Certificado, QStringLiteral("DBGrid_Certificado"), nullptr,
        {coluna("DESCRICAO", TEXTO("Descrição")), coluna("QUANTIDADE", TEXTO("Quantidade")),
         coluna("PERCENTUAL", TEXTO("Percentual"))},
        botao("B_Adiciona_Certificado", TEXTO("Adiciona")),
        botao("B_Modifica_Certificado", TEXTO("Modifica")),
        botao("B_Exclui_Certificado", TEXTO("Exclui")));
    Lista_Nutricional =
        GradeFilha(ts_Tabela_Nutricional, QStringLiteral("DBGrid_Nutricional"), nullptr,
                   {coluna("CODIGO", TEXTO("Código")), coluna("DESCRICAO", TEXTO("Descrição")),
                    coluna("QUANTIDADE", TEXTO("Quantidade")),
                    coluna("PERCENTUAL_DIARIO", TEXTO("Percentual Diário "))},
                   botao("B_Adiciona_Nutricional", TEXTO("Adiciona")),
                   botao("B_Modifica_Nutricional", TEXTO("Modifica")),
                   botao("B_Exclui_Nutricional", TEXTO("Exclui")));
    // "Copia" stands under the list's own buttons.
    B_Copia_Nutricional = new TSpeedButton(ts_Tabela_Nutricional);
    B_Copia_Nutricional->setObjectName(QStringLiteral("B_Copia_Nutricional"));
    ui::Traduz(B_Copia_Nutricional, TEXTO("Copia"));
    if (QBoxLayout* buttons =
            caixaDe(Lista_Nutricional.Exclui->parentWidget()->layout(), Lista_Nutricional.Exclui))
        buttons->insertWidget(buttons->indexOf(Lista_Nutricional.Exclui) + 1, B_Copia_Nutricional);
    Lista_EAN13 = GradeFilha(
        ts_GTIN, QStringLiteral("DBGrid_EAN13"), nullptr,
        {coluna("CODIGO_EMPRESA", TEXTO("Código Empresa")),
         coluna("CODIGO_EAN", TEXTO("Código Barras")), coluna("EMPRESA", TEXTO("Empresa")),
         coluna("DESCRICAO_PADRAO", TEXTO("Padrão"))},
        botao("B_Adiciona_EAN13", TEXTO("Adiciona")), botao("B_Modifica_EAN13", TEXTO("Modifica")),
        botao("B_Exclui_EAN13", TEXTO("Exclui")));
    Lista_Receituario = GradeFilha(
        ts_Receituario, QStringLiteral("DBGrid_Receituario"), nullptr,
        {coluna("DESCRICAO_CULTURA", TEXTO("Descrição Cultura")),
         coluna("DESCRICAO_PRAGA", TEXTO("Praga")),
         coluna("DOSES_APLICACAO", TEXTO("Doses de Aplicação")),
         coluna("DOSE", TEXTO("Quantidade")),
         coluna("DESCRICAO_UNIDADE_MEDIDA", TEXTO("Descrição Unidade Medida ")),
         coluna("FORMULACAO", TEXTO("Formulação")), coluna("CONCENTRACAO", TEXTO("Concentração")),
         coluna("DESCRICAO_FORMA_APLICACAO", TEXTO("Descrição Forma Aplicação"))},
        botao("B_Adiciona_Receituario", TEXTO("Adiciona")),
        botao("B_Modifica_Receituario", TEXTO("Modifica")),
        botao("B_Exclui_Receituario", TEXTO("Exclui")));
    Lista_Similar_Pallet = GradeFilha(
        ts_Similares_Pallet, QStringLiteral("DBGrid_Similar_Pallet"), nullptr,
        {coluna("CODIGO_PRODUTO", TEXTO("Produto")), coluna("DESCRICAO", TEXTO("Descrição"))},
        botao("B_Adiciona_Pallet", TEXTO("&Adiciona")), {},
        botao("B_Exclui_Pallet", TEXTO("&Exclui")));
    Lista_Template = GradeFilha(
        ts_Template_Exportacao, QStringLiteral("DBGrid_Template"), nullptr,
        {coluna("CODIGO_PRODUTO", TEXTO("Produto")), coluna("DESC_PRODUTO", TEXTO("Descrição"))},
        {}, botao("B_Modifica_Template", TEXTO("Modifica")),
        botao("B_Exclui_Template", TEXTO("&Exclui")));
}
