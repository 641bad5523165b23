/*
 * Adds a product to price tables through the database procedure in kIncluiSql, in one of two
 * modes. In "Todas" (option index 0) Grava makes a single call with the price from N_Preco, the
 * four checkbox flags, no table and choice 1. In "Específica" (index 1) Q_Tabela_Preco lists the
 * candidate tables in G_Tabela_Preco, and the user types a price and flags on each row. Grava then
 * calls the procedure once per row whose price is not zero, with that row's table and choice 2.
 * RG_OpcaoClick must run before either mode is used, because it decides which controls show and
 * whether the query is open.
 */
#include "materials/Material_Detalhe_Tabela_Preco.h"

#include <QCheckBox>
#include <QScreen>
#include <QVBoxLayout>

#include "db/Database.h"
#include "db/Query.h"
#include "framework/Declaracoes.h"
#include "framework/Disposicao.h"
#include "session/Consultas.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/NumEdit.h"

namespace {

// Program code passed to SetPrograma and attached to every statement this dialog prepares, through
// NovaConsulta and ComPrograma.
constexpr int kProgramaTabelaPreco = 1733;

// The tables of the companies of the material's warehouse that hold no item of the product
// yet and are not cancelled.
const char* const kTabelasSql = R"(SELECT * FROM (
SELECT DISTINCT T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.CODIGO_EMPRESA, T.DESCRICAO,
       0.00 PRECO, 0 PERMITE_DESCONTO, 1 VENDA_LIBERADA, 0 PERMITE_ALTERAR_PRECO, 0 SOB_CONSULTA
  FROM KORVA_VEN.TABELA_PRECO T, KORVA_VEN.PRODUTO P, KORVA_MAT.MATERIAL M,
       KORVA_MAT.ALMOXARIFADO A
 WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
   AND A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO
   AND T.CODIGO_EMPRESA = A.CODIGO_EMPRESA
   AND T.CANCELADO <> 1
   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PRECO I
                    WHERE I.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
                      AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)) X
 ORDER BY TO_NUMBER(KORVA.SO_NUMERO(X.NUMERO_TABELA)))";
// Counts the products with the given code that are sold in their material's own unit of measure
// with one per box. Grava treats a count of 0 as "not a principal product".
const char* const kPrincipalSql = R"(SELECT COUNT(1) produto_principal
  FROM korva_ven.produto pr,
       korva_mat.material m
 WHERE pr.codigo_material       = m.codigo_material
   AND pr.codigo_produto        = :p_codigo_produto
   AND pr.codigo_unidade_medida = m.codigo_unidade_medida
   AND pr.quantidade_caixa      = 1)";
// Its parameter names must match the ones inclui sets: the four flag parameters are the
// lower-cased kMarcas names.
const char* const kIncluiSql = R"(BEGIN
  korva_ven.pkg_item_preco.inclui_produto_item_preco(:p_preco, :p_sequencial_produto,
    :p_sequencial_tabela_preco, :p_escolha_user, :permite_desconto, :venda_liberada,
    :permite_alterar_preco, :sob_consulta);
END;)";
// The flag columns, in the order of the procedure's flag parameters. Grava builds the checkbox
// list in this same order, and it reads the grid fields by these names, so all three must stay
// aligned.
const char* const kMarcas[] = {"PERMITE_DESCONTO", "VENDA_LIBERADA", "PERMITE_ALTERAR_PRECO",
                               "SOB_CONSULTA"};

}  // namespace

TF_Material_Detalhe_Tabela_Preco::TF_Material_Detalhe_Tabela_Preco(QWidget* parent)
    : TF_DetailGrid2(parent) {
    setObjectName(QStringLiteral("F_Material_Detalhe_Tabela_Preco"));
    SetCaption(TEXTO("Detalhes Tabela Preço"));
    SetPrograma(kProgramaTabelaPreco);
    // New is hidden in both the button and the menu item, and B_NovoClick is empty, so Grava is
    // the only path that writes.
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    Novo1->setEnabled(false);

    Q_Tabela_Preco = NovaConsulta(this, QStringLiteral("Q_Tabela_Preco"),
                                  QString::fromUtf8(kTabelasSql), kProgramaTabelaPreco);
    // The grid edits PRECO and the flags of these rows, and Grava reads them back from the
    // dataset. The procedure does the writing.
    Q_Tabela_Preco->SetCachedUpdates(true);
    DS_Tabela_Preco = new db::DataSource(this);
    DS_Tabela_Preco->setObjectName(QStringLiteral("DS_Tabela_Preco"));
    DS_Tabela_Preco->SetDataSet(Q_Tabela_Preco);

    // The layout is parented to ClientArea and becomes its layout. Later lines reach it through
    // ClientArea->layout() and cast it to QBoxLayout.
    new QVBoxLayout(ClientArea);
    RG_Opcao = new TRadioGroup(ClientArea);
    RG_Opcao->setObjectName(QStringLiteral("RG_Opcao"));
    ui::Traduz(RG_Opcao, "title",
               TEXTO(" Escolha em que opção o produto será incluído na tabela de preço "));
    RG_Opcao->SetItems({TEXTO("Todas"), TEXTO("Específica")});
    RG_Opcao->SetColumns(2);
    RG_Opcao->OnClick = [this](QWidget*) { RG_OpcaoClick(); };
    ClientArea->layout()->addWidget(RG_Opcao);

    // N_Preco and the four checkboxes are built right after Linhas(Panel_Todas). The panel is
    // visible only in "Todas" mode.
    Panel_Todas = NovaCaixa(ClientArea, QStringLiteral("Panel_Todas"));
    Linhas(Panel_Todas);
    N_Preco = Controle<TNumEdit>(QStringLiteral("N_Preco"), TEXTO("Preço"));
    N_Preco->SetDecimals(2);
    N_Preco->SetShowSeparator(true);
    // Each checkbox gets an empty label from Controle, and its caption is set on the box itself.
    const auto marca = [this](const char* name, const TTexto& caption) {
        auto* box = Controle<QCheckBox>(QString::fromLatin1(name), TTexto());
        ui::Traduz(box, caption);
        return box;
    };
    CB_Permite_Desconto = marca("CB_Permite_Desconto", TEXTO("Permite Desconto"));
    CB_Venda_Liberada = marca("CB_Venda_Liberada", TEXTO("Venda Liberada"));
    CB_Permite_Alterar_Preco =
        marca("CB_Permite_Alterar_Preco", TEXTO("Permite Alterar Preço Venda"));
    CB_Sob_Consulta = marca("CB_Sob_Consulta", TEXTO("Sob Consulta"));

    // PRECO is the only editable value column besides the flag columns. fixa makes the company,
    // table and description columns read-only.
    TColumn preco{QStringLiteral("PRECO"), TEXTO("Preço"), 90};
    preco.DisplayFormat = QStringLiteral(",0.00");
    const auto fixa = [](const char* field, const TTexto& title, int width) {
        TColumn c{QString::fromLatin1(field), title, width};
        c.ReadOnly = true;
        return c;
    };
    // Each flag column shows the row's 0/1 value as a checkbox 110 wide.
    const auto marcaColuna = [](const char* field, const TTexto& title) {
        TColumn c{QString::fromLatin1(field), title, 110};
        c.CheckBox = true;
        return c;
    };
    G_Tabela_Preco = new TDBGrid(ClientArea);
    G_Tabela_Preco->setObjectName(QStringLiteral("G_Tabela_Preco"));
    G_Tabela_Preco->SetColumns(
        {fixa("CODIGO_EMPRESA", TEXTO("Empresa"), 60), fixa("NUMERO_TABELA", TEXTO("Tabela"), 80),
         fixa("DESCRICAO", TEXTO("Descrição"), 220), preco,
         marcaColuna("PERMITE_DESCONTO", TEXTO("Permite Desconto")),
         marcaColuna("VENDA_LIBERADA", TEXTO("Venda Liberada")),
         marcaColuna("PERMITE_ALTERAR_PRECO", TEXTO("Permite Alterar Preço Venda")),
         marcaColuna("SOB_CONSULTA", TEXTO("Sob Consulta"))});
    G_Tabela_Preco->SetDataSource(DS_Tabela_Preco);
    // Stretch factor 1 lets the grid take the spare height. The stretch added after it takes that
    // space when the grid is hidden.
    qobject_cast<QBoxLayout*>(ClientArea->layout())->addWidget(G_Tabela_Preco, 1);
    qobject_cast<QBoxLayout*>(ClientArea->layout())->addStretch();
    FirstTabField = N_Preco;
}

// The flags are reset on every show to the same defaults the table query gives its rows: only
// Venda Liberada is on. RG_OpcaoClick is called directly so the layout and the query follow index
// 0 before the base FormShow runs.
void TF_Material_Detalhe_Tabela_Preco::FormShow() {
    CB_Permite_Desconto->setChecked(false);
    CB_Venda_Liberada->setChecked(true);
    CB_Permite_Alterar_Preco->setChecked(false);
    CB_Sob_Consulta->setChecked(false);
    RG_Opcao->SetItemIndex(0);
    RG_OpcaoClick();
    TF_DetailGrid2::FormShow();
}

// Any index other than 1, including none, counts as "Todas". The query is closed in both modes and
// reopened only for "Específica", so edits typed in the grid are lost on every switch and the
// tables are read again.
void TF_Material_Detalhe_Tabela_Preco::RG_OpcaoClick() {
    const bool todas = RG_Opcao->ItemIndex() != 1;
    if (!todas) N_Preco->clear();
    Panel_Todas->setVisible(todas);
    G_Tabela_Preco->setVisible(!todas);
    Q_Tabela_Preco->Close();
    if (!todas) {
        Q_Tabela_Preco->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetAsInteger(FProduto);
        Q_Tabela_Preco->Open();
    }
    // Fixed sizes: 468×303 for "Todas" and 957×571 for the grid. The dialog is then centred on its
    // screen's available area, and left where it is when it has no screen.
    resize(todas ? QSize(468, 303) : QSize(957, 571));
    if (const QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
}

// The same prepared statement is reused for every row, so every parameter is set on each call. A
// null tabela clears the table parameter; "Todas" passes null. A missing entry in marcas gives 0,
// through value() and toInt().
void TF_Material_Detalhe_Tabela_Preco::inclui(db::Query& procedimento, const QVariant& preco,
                                              const QVariant& tabela, int escolha,
                                              const QVariantList& marcas) {
    procedimento.ParamByName(QStringLiteral("p_preco")).SetAsFloat(preco.toDouble());
    procedimento.ParamByName(QStringLiteral("p_sequencial_produto")).SetAsInteger(FProduto);
    db::Param& t = procedimento.ParamByName(QStringLiteral("p_sequencial_tabela_preco"));
    if (tabela.isNull())
        t.Clear();
    else
        t.SetAsInteger(tabela.toLongLong());
    procedimento.ParamByName(QStringLiteral("p_escolha_user")).SetAsInteger(escolha);
    for (int i = 0; i < 4; ++i)
        procedimento.ParamByName(QString::fromLatin1(kMarcas[i]).toLower())
            .SetAsInteger(marcas.value(i).toInt());
    procedimento.ExecSQL();
}

void TF_Material_Detalhe_Tabela_Preco::Grava() {
    // ExitFocused and CheckBrowseMode push the value still in the focused editor or in the grid's
    // current row into the data. Without them the last price typed could be missed.
    ui::ExitFocused(this);
    if (Q_Tabela_Preco->Active()) Q_Tabela_Preco->CheckBrowseMode();
    // When configuration produto_principal_tab_preco is 1, a code with a count of 0 shows the
    // error and ui::Abort stops Grava before any call is made.
    if (BuscaConfiguracao(QStringLiteral("produto_principal_tab_preco")).toInt() == 1) {
        db::Query principal;
        PreparaConsulta(principal,
                        ComPrograma(QString::fromUtf8(kPrincipalSql), kProgramaTabelaPreco));
        principal.ParamByName(QStringLiteral("p_codigo_produto")).SetAsString(FCodigoProduto);
        principal.Open();
        if (principal.Fields().at(0)->AsInteger() == 0) {
            ui::MessageDlg(tr("\"%1\" - não é um produto principal.!").arg(FCodigoProduto),
                           ui::Icon::Error, ui::Button::Ok, this);
            ui::Abort();
        }
    }
    db::Query procedimento;
    PreparaConsulta(procedimento, ComPrograma(QString::fromUtf8(kIncluiSql), kProgramaTabelaPreco));
    // Every table or none.
    procedimento.Database()->InOwnTransaction([&] {
        // "Todas": one call with choice 1 and no table, after which the lambda returns.
        if (RG_Opcao->ItemIndex() != 1) {
            inclui(procedimento, N_Preco->Value(), QVariant(), 1,
                   {int(CB_Permite_Desconto->isChecked()), int(CB_Venda_Liberada->isChecked()),
                    int(CB_Permite_Alterar_Preco->isChecked()), int(CB_Sob_Consulta->isChecked())});
            return;
        }
        db::Query& q = *Q_Tabela_Preco;
        // Rows left at price 0 are skipped. For example, rows priced 0, 10.50 and 0 give one call,
        // for the second table, with its own flags read in kMarcas order.
        for (q.First(); !q.Eof(); q.Next()) {
            if (q.FieldByName(QStringLiteral("PRECO"))->AsFloat() == 0) continue;
            QVariantList marcas;
            for (const char* marca : kMarcas)
                marcas << q.FieldByName(QString::fromLatin1(marca))->Value();
            inclui(procedimento, q.FieldByName(QStringLiteral("PRECO"))->Value(),
                   q.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO"))->Value(), 2, marcas);
        }
    });
}
