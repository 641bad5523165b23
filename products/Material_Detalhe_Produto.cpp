#include "products/Material_Detalhe_Produto.h"

#include <QAction>
#include <QVBoxLayout>

#include "framework/Disposicao.h"
#include "products/RegistroMaterial.h"
#include "ui/PageControl.h"

TF_Material_Detalhe_Produto* F_Material_Detalhe_Produto = nullptr;

namespace {

constexpr int kPrograma = 1737;

}  // namespace

TF_Material_Detalhe_Produto::TF_Material_Detalhe_Produto(TRegistroMaterial& material,
                                                         QWidget* parent)
    : TF_DetailGrid2(parent), material_(material) {
    setObjectName(QStringLiteral("F_Material_Detalhe_Produto"));
    SetCaption(TEXTO("Detalhes Produto"));
    SetPrograma(kPrograma);
    SetDataSource(material.ProdutoSource());
    resize(960, 680);
    // Products are added from the material record, never from here.
    Novo1->setEnabled(false);

    new QVBoxLayout(ClientArea);
    Panel_Cabecalho = NovaCaixa(ClientArea, QStringLiteral("Panel_Cabecalho"));
    criaPaginas();
    F_Material_Detalhe_Produto = this;
}

TF_Material_Detalhe_Produto::~TF_Material_Detalhe_Produto() {
    if (F_Material_Detalhe_Produto == this) F_Material_Detalhe_Produto = nullptr;
}

void TF_Material_Detalhe_Produto::criaPaginas() {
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
    ts_Similares_Pallet = NovaPagina(PageControl1, QStringLiteral("ts_Similares_Pallet"),
                                     TEXTO("Similares Pallet"));
    ts_Template_Exportacao = NovaPagina(PageControl1, QStringLiteral("ts_Template_Exportacao"),
                                        TEXTO("Template Exportação"));

    PageControl_Geral = NovasPaginas(ts_Geral, QStringLiteral("PageControl_Geral"));
    ts_Expedicao = NovaPagina(PageControl_Geral, QStringLiteral("ts_Expedicao"), TEXTO("Expedição"));
    ts_Fiscal = NovaPagina(PageControl_Geral, QStringLiteral("ts_Fiscal"), TEXTO("Fiscal"));
    ts_ePDV = NovaPagina(PageControl_Geral, QStringLiteral("ts_ePDV"), TEXTO("ePDV"));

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
    // Another page of the form always comes back to the first sub-page of the complements.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { PageControl_Informacoes->SetActivePage(ts_Faturamento); });
}
