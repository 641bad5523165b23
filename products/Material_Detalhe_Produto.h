#pragma once

// "Detalhes Produto": one sales product of a material, edited on the material record's
// product dataset (Q_Produto through DSQ_Produto), which holds the product rules. The
// material record opens it to add, change or delete a product; its own "Novo" is off.

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "db/Query.h"
#include "framework/DetailGrid2.h"
#include "session/Consultas.h"

class QGroupBox;
class QToolButton;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TDBNumEdit;
class TDBRadioGroup;
class TDBSpinEdit;
class TLinkLabel;
class TPageControl;
class TRegistroMaterial;
class TTabSheet;
namespace db {
class UpdateSql;
}  // namespace db

class TF_Material_Detalhe_Produto : public TF_DetailGrid2 {
    Q_OBJECT

public:
    static constexpr int kPrograma = 1737;

    // Edits the products of `material`, which owns the form.
    explicit TF_Material_Detalhe_Produto(TRegistroMaterial& material, QWidget* parent = nullptr);
    ~TF_Material_Detalhe_Produto() override;

    // --- header
    QWidget* Panel_Cabecalho;
    TDBEdit* E_CODIGO_PRODUTO;
    TDBEdit* E_DESCRICAO_PRODUTO;
    TDBEdit* E_DESCRICAO_FATURAMENTO;
    TDBEdit* E_DESCRICAO_EXPORTACAO;

    // --- pages, in order
    TPageControl* PageControl1;
    TTabSheet* ts_Geral;
    TPageControl* PageControl_Geral;
    TTabSheet* ts_Expedicao;
    TTabSheet* ts_Fiscal;
    TTabSheet* ts_ePDV;
    TTabSheet* ts_Composicao;
    TTabSheet* ts_Similares;
    TTabSheet* ts_Idiomas;
    TTabSheet* ts_Informacoes_Complementares;
    TPageControl* PageControl_Informacoes;
    TTabSheet* ts_Faturamento;
    TTabSheet* ts_Producao;
    TTabSheet* ts_Rendimento;
    TTabSheet* ts_Recepcao;
    TTabSheet* ts_Certificado;
    TTabSheet* ts_Tabela_Nutricional;
    TTabSheet* ts_GTIN;
    TTabSheet* ts_Receituario;
    TTabSheet* ts_INDEA;
    TTabSheet* ts_Similares_Pallet;
    TTabSheet* ts_Template_Exportacao;

    // --- "Geral"
    TLookupField* L_Unidade_Venda;
    TLookupField* L_Linha;
    TDBEdit* E_CODIGO_BARRA;
    TLookupField* L_Unidade_Peso;  // "Unidade Impressão Nota"
    TDBEdit* E_EMBALAGEM;
    TDBMemo* M_OBSERVACAO;
    TDBRadioGroup* RG_NATUREZA;
    TLookupField* L_Ficha_Tecnica;
    QToolButton* B_Anexa_Documento;   // "+"
    QToolButton* B_Remove_Documento;  // "-"
    TLinkLabel* LB_Documento;         // the document's name, or "Nenhum"

    // --- "Expedição"
    QWidget* GB_Expedicao;
    TDBNumEdit* N_PESO_BRUTO;
    TDBNumEdit* N_PESO_LIQUIDO;
    TDBEdit* E_ESPECIE_VOLUME;
    TDBNumEdit* N_VOLUME;
    TLookupField* L_Embalagem;  // "Peso Embalagem"
    TDBRadioGroup* RG_TIPO_UNIDADE_EXPEDICAO;
    TDBNumEdit* N_QUANTIDADE_EMBALAGEM;
    TDBNumEdit* N_PERCENTUAL_LIMITE_PESO;
    TDBRadioGroup* RG_FORMA_EXPEDICAO_PADRAO;
    TDBCheckBox* CB_ROMANEIO_COMPOSICAO;
    TDBCheckBox* CB_EMITIR_ETIQUETA;
    TDBCheckBox* CB_PERMITE_PEDIDO_SEM_LEITOR;
    TDBCheckBox* CB_PERMITE_CARREGAR_PRODUCAO_DIA;
    TDBCheckBox* CB_EXIGE_EXPEDIR_TODAS_ETIQUETAS;
    TDBCheckBox* CB_MULTIPLAS_ETQ_EXPEDICAO;
    TDBCheckBox* CB_INF_PESO_BRUTO_FECHA_ROMANEIO;
    TDBCheckBox* CB_VALIDAR_LIMITE_PESO;
    TDBRadioGroup* RG_TIPO_LIMITE_PESO;
    QWidget* Panel_Faixa_Peso;
    TDBNumEdit* N_PESO_EXPED_MINIMO;
    TDBNumEdit* N_PESO_EXPED_MAXIMO;
    TDBCheckBox* CB_UTILIZA_ETQ_PESO_PREFIXO2;

    // --- "Fiscal"
    QWidget* GB_Fiscal;
    TLookupField* L_Classificacao_Fiscal;
    TDBEdit* E_CODIGO_NCM;
    QWidget* Panel_Destaca_IPI;
    TDBCheckBox* CB_DESTACA_IPI_BASE_CALCULO_ICMS;
    TLookupField* L_Grupo_Icms;
    TDBCheckBox* CB_SUBSTITUICAO_PIS_COFINS;
    TDBCheckBox* CB_SUBSTITUICAO_RETENCAO;
    TDBNumEdit* N_VALOR_UNITARIO_RETENCAO;
    TDBNumEdit* N_ALIQUOTA_RETENCAO;
    TDBCheckBox* CB_DESCONTA_DIFERENCA_ICMS;

    // --- "ePDV", "Composição"
    TDBRadioGroup* RG_EPDV_QUANTIDADE_SECUNDARIA;
    TDBRadioGroup* RG_CONVERTE_CAIXA;

    // --- "Informações Complementares"
    QGroupBox* GB_Embalagem;
    TDBNumEdit* N_EMBALAGEM_COLETIVA;
    TDBNumEdit* N_EMBALAGEM_INDIVIDUAL;
    QGroupBox* GB_Tara_Terciaria;
    TDBNumEdit* N_TARA_CARRETILHA;
    TDBNumEdit* N_TARA_VARA;
    TDBNumEdit* N_TARA_BALANCIM;
    TDBCheckBox* CB_UTILIZA_GANCHEIRA;
    TDBNumEdit* N_TARA_GANCHEIRA;
    TDBCheckBox* CB_UTILIZA_RECIPIENTE_INDUSTRIAL;
    // "Faturamento"
    TDBRadioGroup* RG_TIPO_CLASSIFICACAO;  // "Tipo"
    TDBEdit* E_DESCRICAO_MINISTERIO;
    TDBEdit* E_DESCRICAO_CERTIFICADO;
    TDBRadioGroup* RG_TIPO_FRETE;
    TDBEdit* E_NBM;
    TDBCheckBox* CB_COMESTIVEL;
    TDBCheckBox* CB_UTILIZA_PAGAMENTO_ICMS;
    TDBNumEdit* N_CREDITO_PRESUMIDO;
    TDBCheckBox* CB_PRINCIPAL;
    TDBEdit* E_CODIGO_INAC;
    TDBEdit* E_HAM;
    TDBComboBox* C_TIPO_PECA;
    // "Produção"
    TDBSpinEdit* SE_FATOR_RASTREABILIDADE_DESOSSA;
    TDBSpinEdit* SE_DIAS_VALIDADE;
    TDBEdit* E_REGISTRO_ROTULO;
    TDBEdit* E_DESCRICAO_ETIQUETA;
    TLookupField* L_Inspecao_Federal;  // "Grupo SIF"
    TDBNumEdit* N_TEMPO_INCUBACAO;
    TDBLookupComboBox* LC_TIPO_CONSERVACAO;
    QToolButton* B_Cadastro_Tipo_Conservacao;
    TDBComboBox* C_MOVIMENTACAO_PRODUCAO;
    TDBRadioGroup* RG_FORMA_MOVIMENTACAO;
    TDBSpinEdit* SE_QUANTIDADE_CAIXA_PALLET;
    TDBEdit* E_CPE;
    TLookupField* L_Layout_Etq_Interna;
    TDBRadioGroup* RG_SEXO;
    TDBComboBox* C_TIPO_LINHA;
    TLookupField* L_Categoria_Sif;
    TDBRadioGroup* RG_CALCULA_VALIDADE_SOBRE;
    QGroupBox* GB_Pecas_Caixa;
    TDBNumEdit* N_QUANTIDADE_MINIMA_PECAS;
    TDBNumEdit* N_QUANTIDADE_MAXIMA_PECAS;
    TDBCheckBox* CB_PERMITE_PESO_PADRAO;
    TDBRadioGroup* RG_TIPO_PESO_PADRAO;
    TDBNumEdit* N_VARIACAO_PESO_PADRAO_MINIMO;
    TDBNumEdit* N_VARIACAO_PESO_PADRAO_MAXIMO;
    TDBRadioGroup* RG_APURACAO_QUANTIDADE_EXPEDIDA;
    QGroupBox* GB_Limite_Peso;
    TDBNumEdit* N_LIMITE_PESO_MINIMO;
    TDBNumEdit* N_LIMITE_PESO_MAXIMO;
    TDBCheckBox* CB_IMPRIMIR_ETIQUETA_PRODUCAO;
    TDBCheckBox* CB_ENDERECAR_AUTOMATICAMENTE;
    TLookupField* L_Camara;
    TLookupField* L_Endereco;
    TDBCheckBox* CB_EXIGE_ETIQUETA_INTERNA;
    TDBCheckBox* CB_UTILIZA_PRE_PESAGEM;
    // "Rendimento", "Recepção"
    TLookupField* L_Grupo_Rendimento;
    TDBCheckBox* CB_RENDIMENTO_COMPOSTO;
    TDBCheckBox* CB_PERTENCE_VARIAS_FAMILIAS;
    TDBCheckBox* CB_UTILIZA_ATUALIZACAO_ETQ_RECP;

    // --- "Tabela Nutricional ", "INDEA"
    TDBMemo* M_INGREDIENTES;
    TDBEdit* E_REGISTRO_MINISTERIO;
    TLookupField* L_Tipo_Embalagem;
    TLookupField* L_Unidade_Indea;
    TLookupField* L_Embalagem_Indea;

    // --- the product's lists (their pages)
    TGradeFilha Lista_Composicao;   // "Composição"
    QGroupBox* GB_Rastreabilidade;  // "Composição Rastreabilidade"
    TGradeFilha Lista_Rastreabilidade;
    TGradeFilha Lista_Similares;        // "Similares"
    TGradeFilha Lista_Descricao;        // "Idiomas"
    TGradeFilha Lista_Certificado;      // "Certificado e Guia de Trânsito"
    TGradeFilha Lista_Nutricional;      // "Tabela Nutricional "
    TSpeedButton* B_Copia_Nutricional;  // "Copia"
    TGradeFilha Lista_EAN13;            // "GTIN"
    TGradeFilha Lista_Receituario;      // "Receituário"
    TGradeFilha Lista_Similar_Pallet;   // "Similares Pallet"
    TGradeFilha Lista_Template;         // "Template Exportação"

    // The lists' datasets, read for the product shown (AbreListas), in this order.
    db::Query* Q_Composicao;  // cached; its key SEQUENCIAL_COMPOSICAO
    db::UpdateSql* Upd_Composicao;
    db::DataSource* DS_Composicao;
    db::Query* Q_Grupo_Produto;  // similar products: inserted and deleted only
    db::UpdateSql* Upd_Grupo_Produto;
    db::DataSource* DS_Grupo_Produto;
    db::Query* Q_Descricao;  // per language; its texts are stored by the description form
    db::UpdateSql* Upd_Descricao;
    db::DataSource* DS_Descricao;
    db::Query* Q_Composicao_Certificado;
    db::UpdateSql* Upd_Composicao_Certificado;
    db::DataSource* DS_Composicao_Certificado;
    db::Query* Q_Tabela_Nutricional;
    db::UpdateSql* Upd_Tabela_Nutricional;
    db::DataSource* DS_Tabela_Nutricional;
    db::Query* Q_EAN13;
    db::UpdateSql* Upd_EAN13;
    db::DataSource* DS_EAN13;
    db::Query* Q_Receituario;  // parameter id_produto
    db::UpdateSql* Upd_Receituario;
    db::DataSource* DS_Receituario;
    db::Query* Q_Similar_Pallet;  // read only, written by the two statements below
    db::DataSource* DS_Similar_Pallet;
    db::Query* Q_Insere_Pallet;  // :SEQUENCIAL_PRODUTO, :CODIGO_PRODUTO of the other product
    db::Query* Q_Exclui_Pallet;  // :ID_PRODUTO_SIMILAR_PALLET
    db::Query* Q_ComposicaoRastreabilidade;
    db::UpdateSql* Upd_ComposicaoRastreabilidade;
    db::DataSource* DS_ComposicaoRastreabilidade;
    db::Query* qryTemplate;
    db::UpdateSql* updTemplate;
    db::DataSource* dsTemplate;
    // Reads the ten lists for the product's SEQUENCIAL_PRODUTO.
    void AbreListas();

    // The side forms that edit one row of a list, through NovoRegistro, AlteraRegistro and
    // ExcluiRegistro with the list's dataset; made with the form, which owns them.
    TDetailGridBase* Detalhe_Composicao = nullptr;
    TDetailGridBase* Detalhe_Descricao = nullptr;
    TDetailGridBase* Detalhe_Certificado = nullptr;
    TDetailGridBase* Detalhe_Nutricional = nullptr;
    TDetailGridBase* Detalhe_EAN13 = nullptr;
    TDetailGridBase* Detalhe_Receituario = nullptr;
    TDetailGridBase* Detalhe_Template = nullptr;

    // Shares added as decimals and rounded to hundredths, half to even.
    static double SomaPercentuais(const QList<double>& valores);

    // The conservation types the drop-down list offers.
    db::Query* Q_Tipo_Conservacao;
    db::DataSource* DS_Tipo_Conservacao;
    // A product of this code already (the read of the material list's program).
    db::Query* Q_Codigo_Produto;
    // The EAN contract whose range holds a product code, and the check digit of a body.
    db::Query* Q_Contrato_EAN;
    db::Query* Q_Digito_Barcode;
    // The technical sheet's document: stored or taken away at once, outside the save.
    db::Query* Q_Documento_Ficha;

    // The product's code when the form was shown: put back after a duplicate one.
    QVariant v_codigo_produto;
    // The user may change the tares (employee's right).
    int V_PERMITE_ALTERAR_TARA_PRODUTO = 0;
    // True while the composite-yield check runs.
    bool alterandoRendimentoComposicao = false;

    // --- handlers, in the order the form runs them
    void E_CODIGO_PRODUTOExit();
    void GeraCodigoBarra();
    void RegrasPesoPadrao();
    void RegrasPedidoManual();
    void RegrasEnderecamento();
    void RegrasFaixaPeso();
    void RegrasRetencao();
    void RegrasGancheira();
    void RegrasTipoPeca(bool limpa);
    void RegrasComposicaoSimilares();
    void MostraDocumento();
    void CB_ROMANEIO_COMPOSICAOClick();
    void RG_APURACAO_QUANTIDADE_EXPEDIDAChoosing(int index);
    void RendimentoCompostoClick();
    void C_MOVIMENTACAO_PRODUCAOCloseUp();
    void RG_TIPO_CLASSIFICACAOClick();
    void CB_PERMITE_PEDIDO_SEM_LEITORClick();
    void B_Anexa_DocumentoClick();
    void B_Remove_DocumentoClick();
    void LB_DocumentoClick();
    // The lists' buttons and rows.
    void B_Adiciona_ComposicaoClick();
    void B_Modifica_ComposicaoClick();
    void B_Exclui_ComposicaoClick();
    void Q_ComposicaoBeforePost();
    void B_Adiciona_RastreabilidadeClick();
    void B_Exclui_RastreabilidadeClick();
    void B_Adiciona_SimilarClick();
    void B_Exclui_SimilarClick();
    // Entering any column of the similar products edits the row's code.
    void DBGrid_SimilaresColEnter();
    // F3 in the code of a similar product being edited; gives nothing for the cell to write.
    QVariant DBGrid_SimilaresLookup();
    void Q_Grupo_ProdutoBeforePost();
    void Q_Grupo_ProdutoAfterPost();
    void Q_DescricaoBeforePost();
    void Q_Composicao_CertificadoBeforePost();
    void B_Copia_NutricionalClick();
    void Q_EAN13BeforePost();
    void B_Adiciona_PalletClick();
    void B_Exclui_PalletClick();
    void B_Modifica_TemplateClick();
    void qryTemplateBeforePost();
    // Saves and closes with the child tables checked; a product still being inserted
    // afterwards (the save failed) does not ask for them any more.
    void B_GravaClick() override;

protected:
    void FormShow() override;
    // A view-only product still shows its lists' rows: "Modifica" opens them view-only.
    void FormActivate() override;
    bool FormCloseQuery() override;

private:
    void criaPaginas();
    void criaCabecalho();
    void criaGeral();
    void criaExpedicao();
    void criaFiscal();
    void criaEpdvComposicao();
    void criaInformacoes();
    void criaFaturamento();
    void criaProducao();
    void criaRendimentoRecepcao();
    void criaNutricionalIndea();
    void criaListas();
    void criaDatasets();
    void criaFormasLaterais();
    // Stores the product being inserted or changed and edits it again, so that a row added to
    // a list refers to a stored product. `semFilhas`: without asking for its language and
    // GTIN rows (the flag is back on afterwards, whatever the save did).
    void GravaProdutoAntes(bool semFilhas);
    void AdicionaLinha(TDetailGridBase* detalhe, db::Query* lista, bool semFilhas);
    void ModificaLinha(TDetailGridBase* detalhe, db::Query* lista, bool semFilhas);
    // The base's delete of the list's current row (its side form's when it has one).
    void ExcluiLinhaLista(TDetailGridBase* detalhe, db::Query* lista);
    // The same after storing the product; nothing on an empty list.
    void excluiComProduto(TDetailGridBase* detalhe, db::Query* lista, bool semFilhas);
    // Stores a list's pending rows at once; on failure they are undone.
    void ArmazenaLinha(db::Query* lista);
    // Reads a list again for the product.
    void Reabre(db::Query* lista);
    qint64 chaveProduto() const;
    QVariant sequencialProduto() const;
    // The next line number of the product's nutrition table: the largest stored plus 1.
    int proximoCodigoNutricional() const;
    void ligaEventos();
    // The product's field, its value while the form shows it.
    db::Field* campo(const char* name) const;
    bool inserindo() const;
    bool editando() const;
    // A product in its material's unit and packing a single unit of it.
    bool principal() const;
    bool administrador() const;
    QVariant codigoMaterial() const;
    // The first row of the tagged statement `sql` with its parameters bound; none without.
    std::optional<QVariantList> linha(const char* sql, const QVariantMap& parametros) const;
    // The first row of the tagged statement `sql` with its parameters bound; none when it
    // finds none.
    std::optional<QVariantList> primeiraLinha(const QString& sql,
                                              const QVariantMap& parametros) const;
    // Whether the tagged statement `sql` finds a row, with its parameters bound.
    bool existe(const char* sql, const QVariantMap& parametros) const;
    // Whether the product has rows in `tabela` (by its SEQUENCIAL_PRODUTO).
    bool possui(const char* tabela) const;
    // The rows of the chamber and of the address typed, as their exits read them.
    std::optional<QVariantList> camara(const QVariant& codigo) const;
    std::optional<QVariantList> endereco(const QVariant& codigo) const;
    bool temCamara() const;
    // The chamber and address lookups: what they need first, and their statements.
    void camaraPrecisaAlmoxarifado();
    void enderecoPrecisaCamara();
    QString pesquisaCamara() const;
    QString pesquisaEndereco() const;
    // What follows the exits of the sales unit, the fiscal classification and the address.
    void igualaUnidades();
    void tributacao();
    void enderecoSemCamara();
    // An editor with its lookup's buttons, editable or read-only (the menu's colour).
    static void habilita(TLookupField* campo, bool editavel);
    // A code field with its description, as this form's lookups are declared.
    TLookupField* codigo(const char* name, const TTexto& label, const char* field,
                         TLookupField::Declaracao declaracao);

    // The technical sheet's code, after the message that asks for one when there is none.
    QString fichaTecnica();
    // Stores the document's path in the sheet at once; false when no sheet took it.
    bool gravaDocumento(const QVariant& caminho);

    TRegistroMaterial& material_;
    std::vector<std::unique_ptr<TDetailGridBase>> formasLaterais_;
    // The statements of the checks above and of the shared lookups every show asks, kept
    // prepared under their text.
    mutable TConsultasGuardadas consultas_;
};

extern TF_Material_Detalhe_Produto* F_Material_Detalhe_Produto;
