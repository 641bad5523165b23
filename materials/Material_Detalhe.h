#pragma once

// "Detalhes Suprimento": the record of one material, product or service, edited on the main
// window's own query (Q_Material, through DS_Material). The kind chosen lays the pages out;
// the code fields check and describe their codes as they are left; the save checks the row,
// writes what follows from it and publishes it, all in one transaction.

#include <QPointer>
#include <QString>

#include "framework/DetailGrid2.h"

class QGroupBox;
class QLabel;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBMemo;
class TDBNumEdit;
class TDBRadioGroup;
class TF_Material;
class TLookupField;
class TPageControl;
class TTabSheet;

class TF_Material_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    // Edits the rows of `owner`'s list; the list owns the form.
    explicit TF_Material_Detalhe(TF_Material* owner);
    ~TF_Material_Detalhe() override;

    // What the next save reports to the integration publisher: 'I' insert, 'U' update,
    // 'N' nothing.
    QString Tipo_Operacao = QStringLiteral("N");
    // 'S' when the next save must be published.
    QString EnviaWebHooks = QStringLiteral("N");
    // Nonzero while a fuel-origin row is being added.
    int IncluiOrigemCombustivel = 0;
    // The fuel-agency code has single-phase taxation today.
    bool vTributacaoMonofasica = false;
    // A product saved must have its language and GTIN rows.
    bool ValidarTabelasFilhasProduto = true;
    // The warehouse that still holds labelled stock of the product.
    qint64 cod_almoxarifado = 0;
    // 1 while an internal save must not ask for the default conversion unit; 0 when shown.
    int Tag = 0;

    // --- header
    TDBEdit* E_CODIGO_MATERIAL;
    TDBRadioGroup* RG_TIPO_MATERIAL;  // "Tipo"
    TDBEdit* E_NOME;
    TPageControl* PageControl1;

    // --- "Geral"
    TTabSheet* ts_Geral;
    TLookupField* L_Familia;
    TLookupField* L_Grupo;
    TLookupField* L_Identificacao;
    TLookupField* L_Unidade_Medida;
    TLookupField* L_Marca;
    TDBComboBox* C_XYZ;
    TDBEdit* E_CODIGO_BARRA;
    TDBComboBox* C_PADRAO_CODIGO_BARRA;
    TLookupField* L_Classificacao_Fiscal;
    TDBEdit* E_CODIGO_NCM;
    TDBCheckBox* CB_DESTACA_IPI_BASE_CALCULO_ICMS;
    TDBNumEdit* N_PESO_LIQUIDO;
    TDBNumEdit* N_PESO_BRUTO;
    TDBCheckBox* CB_UTILIZA_LOTE_VALIDADE;
    TLookupField* L_Layout_Exp;  // "Tipo Etiqueta"
    TDBNumEdit* N_DURABILIDADE_EPI;
    TDBRadioGroup* RG_TIPO_VALIDACAO_DURABILIDADE;
    TLookupField* L_Tipo_Devolucao;
    TDBCheckBox* CB_APLICACAO_DIRETA;
    TDBNumEdit* N_REDUCAO_ICMS;
    QGroupBox* GB_Transferencia;
    TLookupField* L_Grupo_Icms;

    // --- "Estoque"
    TTabSheet* ts_Estoque;
    TLookupField* L_Almoxarifado;
    TDBNumEdit* N_ESTOQUE_MINIMO;
    TDBNumEdit* N_ESTOQUE_MAXIMO;
    TLookupField* L_Grupo_Picking;

    // --- "Compra"
    TTabSheet* ts_Compra;
    TDBRadioGroup* RG_FORMA_COMPRA;
    TDBNumEdit* N_LEAD_TIME;
    TDBNumEdit* N_MINIMO_PARTICIPANTE;
    TDBCheckBox* CB_PERMITIR_ALTERACAO_COMPRA;
    TDBNumEdit* N_CUSTO_MERCADO;

    // --- "Produtos"
    TTabSheet* ts_Produtos;

    // --- "Observação"
    TTabSheet* ts_Observacao;
    TDBMemo* M_OBSERVACAO;

    // --- "Faturamento"
    TTabSheet* ts_Faturamento;
    TDBCheckBox* CB_HABILITA_FATURAMENTO;  // "Habilita para o Faturamento"
    TDBNumEdit* N_PRECO_VISTA;
    TDBNumEdit* N_PRECO_PRAZO;
    TDBNumEdit* N_PRECO_ATACADO;
    QGroupBox* GB_Faturamento_Servicos;  // "Faturamento de Serviços"
    TDBComboBox* C_TIPO_SERVICO;
    TDBComboBox* C_QUANTIDADE_SERVICO;
    TLookupField* L_Atividade;
    TDBEdit* E_CODIGO_LST;

    // --- "EFD"
    TTabSheet* ts_EFD;
    TLookupField* L_Tipo_Efd;
    TLookupField* L_Genero;
    TLookupField* L_Classificacao_Nfe;
    TDBEdit* E_CODIGO_EX_IPI;
    TDBNumEdit* N_ALIQUOTA_ICMS_INTERNO;
    QGroupBox* GB_Combustivel;
    TDBEdit* E_CODIGO_PRODUTO_ANP;
    TDBNumEdit* N_ANP_PERCENTUAL_MIXGN;
    TDBEdit* E_DESCRICAO_PRODUTO_ANP;
    TDBCheckBox* CB_PAPEL_IMUNE;  // "Papel Imune"
    TDBEdit* E_NUMERO_RECOPI;
    QGroupBox* GB_Biodiesel;
    TDBNumEdit* N_INDICE_MISTURA;

    // --- "Histórico Alteração", "Histórico de Bloqueio ", "Etiqueta"
    TTabSheet* ts_Historico;
    TTabSheet* ts_Bloqueio;
    TTabSheet* ts_Etiqueta;

    // The kind of the row: 'M', 'P' or 'S'.
    QString TipoMaterial() const;
    // Lays the pages and fields out for the kind of the row.
    void AplicaTipo();
    void RG_TIPO_MATERIALClick();

protected:
    void FormShow() override;

private:
    TF_Material* owner_;
    // The code the form was shown with, put back after a duplicate one.
    QVariant codigoInicial_;

    void criaCabecalho();
    void criaGeral();
    void criaEstoque();
    void criaCompra();
    void criaProdutos();
    void criaObservacao();
    void criaFaturamento();
    void criaEfd();
    void criaHistoricos();
    void criaEtiqueta();
    db::Field* campo(const QString& name) const;
    bool inserindo() const;
};
