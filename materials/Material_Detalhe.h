#pragma once

// "Detalhes Suprimento": the record of one material, product or service, edited on the main
// window's own query (Q_Material, through DS_Material). The kind chosen lays the pages out;
// the code fields check and describe their codes as they are left; the save checks the row,
// writes what follows from it and publishes it, all in one transaction.

#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "framework/DetailGrid2.h"
#include "products/RegistroMaterial.h"

namespace db {
class UpdateSql;
}
class QComboBox;
class QGroupBox;
class QTableView;
class QLabel;
class TDBCheckBox;
class TDBComboBox;
class TDBEdit;
class TDBMemo;
class TDBNumEdit;
class TDBRadioGroup;
class TDateEdit;
class TF_Material;
class TF_Material_Detalhe_Produto;
class TLookupField;
class TPageControl;
class TTabSheet;

class TF_Material_Detalhe : public TF_DetailGrid2, public TRegistroMaterial {
    Q_OBJECT

public:
    // Edits the rows of `owner`'s list; the list owns the form.
    explicit TF_Material_Detalhe(TF_Material* owner);
    ~TF_Material_Detalhe() override;

    // The statement of the material's products (Q_Produto), with :CODIGO_MATERIAL.
    static QString ProdutoSql();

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
    TGradeFilha G_Produto;         // b_adiciona_produto, b_modifica_produto, b_exclui_produto
    TGradeFilha G_Cota;            // b_adiciona_cota, b_exclui_cota
    TSpeedButton* b_tabela_preco;  // "Tabela Preços"

    // --- "Observação"
    TTabSheet* ts_Observacao;
    TDBMemo* M_OBSERVACAO;
    TGradeFilha G_Observacao;  // b_AdicionaObservacao, b_ModificaObservacao, b_ExcluiObservacao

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
    // The product's line and ICMS group, while billing is enabled.
    TLookupField* L_Linha_Produto;
    TLookupField* L_Grupo_Icms_Produto;
    TSpeedButton* B_GerarProduto;  // "Gerar Produto" / "Atualizar Produto"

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
    // The fuel origin of the current product: Btn_IncluiOrigemCombustivel,
    // Btn_ExcluiOrigemCombustivel.
    TGradeFilha G_Origem_Combustivel;

    // --- "Histórico Alteração"
    TTabSheet* ts_Historico;
    TDateEdit* D_DataInicial;
    TDateEdit* D_DataFinal;
    QComboBox* C_Tabela;  // "<<TODAS>>", "PRODUTO", "MATERIAL"
    TSpeedButton* B_Pesquisar;
    QTableView* G_Historico;  // read-only
    // --- "Histórico de Bloqueio ", "Etiqueta"
    TTabSheet* ts_Bloqueio;
    TDBGrid* G_Bloqueio;
    TTabSheet* ts_Etiqueta;

    // --- the lists of the pages ("Geral", "Estoque", "Compra")
    TGradeFilha G_Unidade_Equivalente;  // b_add_equivalente, b_upd_equivalente, b_del_equivalente
    TDBGrid* G_Estoque;
    QLabel* L_Estoque_Total;      // "Estoque Atual"
    TGradeFilha G_Enderecamento;  // b_Adiciona1, b_Modifica1, b_Exclui1
    QLabel* L_Ultima_Entrada;
    QLabel* L_Ultima_Saida;
    TGradeFilha G_Conversao_Unidade;  // b_adiciona, b_modifica, b_exclui
    TGradeFilha G_Fornecedor;         // SpeedButton1, SpeedButton5, SpeedButton2
    QAction* SelecionarTudo1;         // "Selecciona&r Tudo"

    // --- datasets
    db::Query* Q_Produto;
    // The principal product's values written to the products in other units.
    db::Query* Q_AlteraProdutos;
    db::UpdateSql* Upd_Produto;
    db::DataSource* DSQ_Produto;
    db::Query* Q_Cota;
    db::UpdateSql* Upd_Cota;
    db::DataSource* DS_Cota;
    db::Query* Q_Enderecamento;
    db::UpdateSql* Upd_Enderecamento;
    db::DataSource* DS_Enderecamento;
    db::Query* Q_Estoque;
    db::DataSource* DS_Estoque;
    db::Query* Q_Informativo;
    db::Query* Q_Conversao_Unidade;
    db::UpdateSql* Upd_Conversao_Unidade;
    db::DataSource* DS_Conversao_Unidade;
    db::Query* Q_Unidade_Equivalente;
    db::UpdateSql* Upd_Unidade_Equivalente;
    db::DataSource* DS_Unidade_Equivalente;
    db::Query* Q_Fornecedor;
    db::UpdateSql* Upd_Fornecedor;
    db::DataSource* DS_Fornecedor;
    db::Query* Q_Observacao;
    db::UpdateSql* Upd_Observacao;
    db::DataSource* DS_Observacao;
    db::Query* Q_Origem_Combustivel;
    db::UpdateSql* Upd_Origem_Combustivel;
    db::DataSource* DS_Origem_Combustivel;
    db::Query* Q_Historico;
    db::DataSource* DS_Historico;
    db::Query* Q_Bloqueio;
    db::DataSource* DS_Bloqueio;
    db::Query* Q_ValidaVigencia;

    // The kind of the row: 'M', 'P' or 'S'.
    QString TipoMaterial() const;
    // Lays the pages and fields out for the kind of the row.
    void AplicaTipo();
    void RG_TIPO_MATERIALClick();

    // --- events of the main window's query, which are the record's
    void Q_MaterialAfterInsert();
    void Q_MaterialBeforePost();
    void Q_MaterialAfterPost();
    void Q_MaterialBeforeDelete();
    // The commit step: runs inside the save's transaction once the row is written.
    void GravaOnCommit(bool exclusao);

    // --- entry rules
    void E_CODIGO_FAMILIAExit();
    void E_CODIGO_BARRAExit();
    void E_CODIGO_PRODUTO_ANPExit();
    void CB_PAPEL_IMUNEClick();
    // Whether the fuel-agency code has single-phase taxation today, and its origin setting
    // (0 when it has none).
    bool TributacaoMonofasicaHoje(int* origem = nullptr) const;

    // --- saving
    void Grava() override;
    void B_GravaClick() override;
    void B_NovoClick() override;
    // The fuel-origin shares add up to 100% (each rounded to hundredths).
    void VerificaOrigemCombustivel();
    // A product material whose family controls quotas has a quota for its principal product.
    void VerificaCotas();
    // Saves the material before a side row is added (with `tag` as Tag) and leaves it in
    // edit state.
    void SalvaPrimeiro(int tag = 0);

    // --- pages
    void PageControl1Change();
    // Products made from the family's sizes or units, when the material has none.
    void GeraProdutos();
    void CB_HABILITA_FATURAMENTOClick();
    void B_GerarProdutoClick();
    void b_adiciona_cotaClick();
    void b_exclui_cotaClick();
    // An observation is not a reason to save the material: one never saved gets none yet.
    void b_AdicionaObservacaoClick();
    void b_Exclui1Click();
    void Btn_IncluiOrigemCombustivelClick();
    void Btn_ExcluiOrigemCombustivelClick();
    void SpeedButton2Click();
    void b_tabela_precoClick();
    void B_PesquisarClick();
    // The changes of one VALORES1 text: {field, old value, new value}.
    static QList<QStringList> Valores(const QString& valores1);
    // Enables the product's line, ICMS group and "Gerar Produto" while billing is enabled.
    void HabilitaFaturamento(bool habilitado);
    // Reopens the lists that follow the material.
    void AbreListas();
    // Sets the quota buttons by the current product.
    void Q_ProdutoAfterScroll();

    // --- the product record and the rules of the product list
    TF_Material_Detalhe_Produto* ProdutoForm() const { return produtoForm_; }
    void b_adiciona_produtoClick();
    void b_modifica_produtoClick();
    void Q_ProdutoAfterInsert();
    void Q_ProdutoBeforePost();
    void Q_ProdutoAfterPost();
    // The display formats of the list, then what follows the current product.
    void Q_ProdutoAfterOpen();

    // TRegistroMaterial
    db::Query* ProdutoDataSet() const override { return Q_Produto; }
    db::DataSource* ProdutoSource() const override { return DSQ_Produto; }
    db::Query* MaterialDataSet() const override;
    bool ValidarTabelasFilhas() const override { return ValidarTabelasFilhasProduto; }
    void SetValidarTabelasFilhas(bool value) override { ValidarTabelasFilhasProduto = value; }
    void validaTabelasFilhasProduto() override;
    bool validarEstoqueProduto() override;
    qint64 AlmoxarifadoEtiquetas() const override { return cod_almoxarifado; }

protected:
    void FormShow() override;
    bool FormCloseQuery() override;

private:
    TF_Material* owner_;
    TF_Material_Detalhe_Produto* produtoForm_ = nullptr;
    // True while the products of the family are made; false outside.
    bool gerandoProdutos_ = false;
    // True while a product's classification is posted into the material.
    bool postandoMaterial_ = false;
    enum class CaixaProduto { Advertencia, Atencao, Erro, Aviso };
    [[noreturn]] void recusaProduto(const QString& texto, CaixaProduto caixa,
                                    QWidget* mostra = nullptr);
    // The sales line of the material's family.
    QVariant linhaDaFamilia() const;
    static QString alteraProdutosSql();
    // The code the form was shown with, put back after a duplicate one.
    QVariant codigoInicial_;
    // The origin setting of the single-phase fuel (ORIGEM_COMBUSTIVEL).
    int origemCombustivel_ = 0;
    bool mostrando_ = false;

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
    void criaDatasets();
    // A side row is added after the material is saved (with `tag` as Tag), to the list
    // reopened for it; its record form opens it.
    void adiciona(db::Query* lista, const char* parametro, int tag = 0);
    // The current row of a side list, in its record form.
    void modifica(TDetailGridBase* form, db::Query* lista);
    bool guardado() const;
    void armazena(db::Query& q);
    void tributacaoInicial(db::Query& tributacao);
    void Q_EnderecamentoBeforePost();
    void Q_Origem_CombustivelBeforePost();
    // The rows of the change history as the grid shows them.
    class Historico;
    Historico* historico_ = nullptr;
    db::Field* campo(const QString& name) const;
    bool inserindo() const;
    bool editando() const;
    // The material's code, for the statements of its lists.
    qint64 codigo() const;
    // Writes `value` into `field` of the record when it differs (putting it in edit state).
    void define(const QString& field, const QVariant& value);
    // A refusal: the message, the focus to `control` (activating its page), a silent stop.
    [[noreturn]] void recusa(const QString& message, ui::Icon icon, QWidget* control = nullptr,
                             TTabSheet* page = nullptr);
    [[noreturn]] void advertencia(const QString& message, QWidget* control, TTabSheet* page);
    void habilitaCombustivel();
    void estoquePadrao();
    void vinculaFornecedores();
    std::unique_ptr<db::Query> vinculaFornecedores_;
    void publica();
    void criaProduto(const QString& tipo);
    void gravaProduto();
    bool temProduto();
    void abreOrigemCombustivel();
};
