/*
 * Builds the example registry the framework tests run against. CriaTabelasExemplo creates its
 * tables, and DeclaracaoExemplo describes the main list query. TExemplo keeps the query, update
 * and source that TRegistro::Declara yields for that declaration. TF_Exemplo_Detalhe edits the
 * current row of a given source and adds a child grid of items whose :CODIGO follows that row,
 * with a unit column checked against KORVA_MAT.UNIDADE_MEDIDA and looked up through a search
 * dialog. TF_Exemplo_Detalhe5 puts three of the same fields on the other record form base. The
 * tables must exist before any of these queries is opened.
 */
#include "Exemplo.h"

#include "db/MasterLink.h"
#include "framework/PesquisaGlobal2.h"
#include "session/Consultas.h"
#include "ui/Abort.h"
#include "ui/Modal.h"

void CriaTabelasExemplo() {
    // The statements run in list order, and EXEMPLO_ITEM's CODIGO references EXEMPLO, so EXEMPLO
    // has to be created before it.
    for (const char* sql : {R"(CREATE TABLE KORVA_MAT.EXEMPLO (
  CODIGO        NUMBER(6) NOT NULL,
  DESCRICAO     VARCHAR2(40) NOT NULL,
  ATIVO         NUMBER(1),
  ORIGEM        VARCHAR2(1),
  DATA_CADASTRO DATE,
  VALOR         NUMBER(15,2),
  OBSERVACAO    VARCHAR2(200),
  CONSTRAINT PK_EXEMPLO PRIMARY KEY (CODIGO)))",
                            R"(CREATE TABLE KORVA_MAT.EXEMPLO_ITEM (
  CODIGO     NUMBER(6) NOT NULL REFERENCES KORVA_MAT.EXEMPLO (CODIGO),
  ITEM       NUMBER(3) NOT NULL,
  DESCRICAO  VARCHAR2(40),
  UNIDADE    VARCHAR2(3),
  PERCENTUAL NUMBER(5,2),
  PADRAO     VARCHAR2(1)))",
                            R"(CREATE TABLE KORVA_MAT.EXEMPLO_COR (
  CODIGO_COR NUMBER(4) NOT NULL,
  DESCRICAO  VARCHAR2(30),
  UNIDADE    VARCHAR2(3),
  TONS       NUMBER(3),
  CONSTRAINT PK_EXEMPLO_COR PRIMARY KEY (CODIGO_COR)))"}) {
        // Each statement gets its own query on the session named Data_Base, and nothing here
        // catches a failure of ExecSQL, so a failure reaches the caller.
        db::Query q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SetSQLText(QString::fromUtf8(sql));
        q.ExecSQL();
    }
}

// TExemplo and the list form TF_Exemplo both use this, so they run the same statement. The list's
// ORDER BY follows the marker comment, the same marker the filter tests find ahead of the order
// clause TF_FiltroGlobal builds. The key CODIGO matches the table's primary key.
TRegistro::Declaracao DeclaracaoExemplo() {
    return {
        .entidade = QStringLiteral("Exemplo"),
        .programa = 9901,
        .sql = QStringLiteral(
            R"(SELECT E.CODIGO, E.DESCRICAO, E.ATIVO, E.ORIGEM, E.DATA_CADASTRO, E.VALOR, E.OBSERVACAO
  FROM KORVA_MAT.EXEMPLO E
/* Clausula ORDER BY */
ORDER BY E.CODIGO)"),
        .tabela = QStringLiteral("KORVA_MAT.EXEMPLO"),
        .chave = {QStringLiteral("CODIGO")}};
}

// Gives a test the query, update and source a list form would own, so a record form can be built
// on DS_Exemplo with no list form around it.
TExemplo::TExemplo() {
    const TRegistro r = TRegistro::Declara(this, DeclaracaoExemplo());
    Q_Exemplo = r.Query;
    Upd_Exemplo = r.Update;
    DS_Exemplo = r.Source;
}

TF_Exemplo_Detalhe::TF_Exemplo_Detalhe(db::DataSource* source, QWidget* parent)
    : TF_DetailGrid2(parent) {
    setObjectName(QStringLiteral("F_Exemplo_Detalhe"));
    SetCaption(QStringLiteral("Exemplo"));
    SetDataSource(source);
    // Each Campo call passes the control's object name, its caption and the field of the bound
    // source it edits.
    E_Codigo = Campo<TDBEdit>(QStringLiteral("E_Codigo"), QStringLiteral("Código"),
                              QStringLiteral("CODIGO"));
    E_Descricao = Campo<TDBEdit>(QStringLiteral("E_Descricao"), QStringLiteral("Descrição"),
                                 QStringLiteral("DESCRICAO"));
    CB_Ativo = Campo<TDBCheckBox>(QStringLiteral("CB_Ativo"), QStringLiteral("Ativo"),
                                  QStringLiteral("ATIVO"));
    RG_Origem = Campo<TDBRadioGroup>(QStringLiteral("RG_Origem"), QStringLiteral("Origem"),
                                     QStringLiteral("ORIGEM"));
    // Items and values pair by position: Nacional stores N and Importado stores I, one character
    // each to fit ORIGEM VARCHAR2(1). The two columns put both choices side by side.
    RG_Origem->SetItems({QStringLiteral("Nacional"), QStringLiteral("Importado")});
    RG_Origem->SetValues({QStringLiteral("N"), QStringLiteral("I")});
    RG_Origem->SetColumns(2);
    D_Cadastro = Campo<TDBDateEdit>(QStringLiteral("D_Cadastro"), QStringLiteral("Cadastro"),
                                    QStringLiteral("DATA_CADASTRO"));
    N_Valor = Campo<TDBNumEdit>(QStringLiteral("N_Valor"), QStringLiteral("Valor"),
                                QStringLiteral("VALOR"));
    M_Observacao = Campo<TDBMemo>(QStringLiteral("M_Observacao"), QStringLiteral("Observação"),
                                  QStringLiteral("OBSERVACAO"));
    // A code of zero or below fails this rule with the given message and title.
    Regras->Positive(E_Codigo, QStringLiteral("Código deve ser maior que zero."),
                     QStringLiteral("Atenção"));

    // The items follow the row being edited; they are written as each one is posted.
    const TRegistro itens = TRegistro::Declara(
        this,
        {.entidade = QStringLiteral("Itens"),
         .sql = QStringLiteral(
             R"(SELECT I.CODIGO, I.ITEM, I.DESCRICAO, I.UNIDADE, U.DESCRICAO DESCRICAO_UNIDADE, I.PERCENTUAL, I.PADRAO
  FROM KORVA_MAT.EXEMPLO_ITEM I
  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = I.UNIDADE
 WHERE I.CODIGO = :CODIGO
 ORDER BY I.ITEM)"),
         .tabela = QStringLiteral("KORVA_MAT.EXEMPLO_ITEM"),
         .chave = {QStringLiteral("CODIGO"), QStringLiteral("ITEM")},
         .colunas = {QStringLiteral("CODIGO"), QStringLiteral("ITEM"), QStringLiteral("DESCRICAO"),
                     QStringLiteral("UNIDADE"), QStringLiteral("PERCENTUAL"),
                     QStringLiteral("PADRAO")}});
    // The declaration above lists in colunas every item column except DESCRICAO_UNIDADE, which
    // comes from the join with UNIDADE_MEDIDA and has no column in EXEMPLO_ITEM.
    Q_Itens = itens.Query;
    Q_Itens->SetCachedUpdates(false);
    Upd_Itens = itens.Update;
    DS_Itens = itens.Source;

    // A unit typed or chosen must exist; its description comes with it.
    const auto unidade = [](const db::Field& f) {
        return BuscaCampo(QStringLiteral("KORVA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                          QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), f.AsString());
    };
    db::Field* codigoUnidade = Q_Itens->AddField(QStringLiteral("UNIDADE"));
    // A null unit is allowed. Otherwise a miss shows the warning and ui::Abort stops the
    // validation, so the code typed is not accepted.
    codigoUnidade->OnValidate = [this, unidade](db::Field& f) {
        if (f.IsNull() || unidade(f).isValid()) return;
        ui::MessageBox(QStringLiteral("Unidade não cadastrada."), QStringLiteral("Atenção"),
                       ui::Icon::Warning, ui::Button::Ok, this);
        ui::Abort();
    };
    // Fills DESCRICAO_UNIDADE on the same row from the lookup, because the joined column is
    // otherwise read only when the query is opened.
    codigoUnidade->OnChange = [unidade](db::Field& f) {
        f.DataSet()->FieldByName(QStringLiteral("DESCRICAO_UNIDADE"))->SetValue(unidade(f));
    };

    // Columns are given as field, caption and width. ITEM and the joined description are shown but
    // not edited.
    TColumn item{QStringLiteral("ITEM"), QStringLiteral("Item"), 40};
    item.ReadOnly = true;
    TColumn unidadeColuna{QStringLiteral("UNIDADE"), QStringLiteral("Und"), 50};
    // The search lists the code and description of every unit, and whatever Open returns is handed
    // back to the grid for the UNIDADE cell.
    unidadeColuna.OnLookup = [this](db::Field*) {
        TF_PesquisaGlobal2 pesquisa(this);
        return pesquisa.Open(
            QStringLiteral(
                R"(SELECT CODIGO_UNIDADE_MEDIDA "Código", DESCRICAO "Descrição" FROM KORVA_MAT.UNIDADE_MEDIDA)"),
            1, 2, 1, pgWordSearch);
    };
    TColumn descricaoUnidade{QStringLiteral("DESCRICAO_UNIDADE"), QStringLiteral("Unidade"), 100};
    descricaoUnidade.ReadOnly = true;
    TColumn percentual{QStringLiteral("PERCENTUAL"), QStringLiteral("%"), 70};
    percentual.DisplayFormat = QStringLiteral(" ,0.00%;-,0.00%");
    // The footer shows the sum of PERCENTUAL over the item rows.
    percentual.FooterSum = true;
    TColumn padrao{QStringLiteral("PADRAO"), QStringLiteral("Padrão"), 50};
    // The check box stores S or N in PADRAO, and the row colouring below tests the same S.
    padrao.CheckBox = true;
    padrao.ValueChecked = QStringLiteral("S");
    padrao.ValueUnchecked = QStringLiteral("N");
    G_Itens = Controle<TDBGrid>(QStringLiteral("G_Itens"), QStringLiteral("Itens"));
    G_Itens->SetColumns({item,
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 160},
                         unidadeColuna,
                         descricaoUnidade,
                         percentual,
                         padrao});
    // The standard item stands out.
    G_Itens->OnRowTextColor = [this](int row) {
        // Rows whose PADRAO is S draw their text in blue. The others get an invalid QColor, the
        // no-colour case.
        return G_Itens->RowValue(row, QStringLiteral("PADRAO")).toString() == QLatin1String("S")
                   ? QColor(Qt::blue)
                   : QColor();
    };
    G_Itens->SetDataSource(DS_Itens);
    AssignPopupMenu2(G_Itens);
    // Ties the item query's :CODIGO to CODIGO of the record form's source, so the grid shows the
    // items of the row being edited.
    db::SetMasterSource(*Q_Itens, source, QStringLiteral("CODIGO"));
}

void TF_Exemplo_Detalhe::FormShow() {
    // A new row starts on its key, and a row being edited starts on the description because its
    // key is already set. With no MainTable the description comes first.
    FirstTabField = MainTable && MainTable->State() == db::DataSetState::Insert
                        ? static_cast<QWidget*>(E_Codigo)
                        : E_Descricao;
    // The base runs only after FirstTabField is chosen, so it sees the choice.
    TF_DetailGrid2::FormShow();
}

// The same registry on the TF_DetailGrid5 base, with only code, description and value, and the
// description always first.
TF_Exemplo_Detalhe5::TF_Exemplo_Detalhe5(db::DataSource* source, QWidget* parent)
    : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_Exemplo_Detalhe5"));
    SetCaption(QStringLiteral("Exemplo"));
    SetDataSource(source);
    E_Codigo = Campo<TDBEdit>(QStringLiteral("E_Codigo"), QStringLiteral("Código"),
                              QStringLiteral("CODIGO"));
    E_Descricao = Campo<TDBEdit>(QStringLiteral("E_Descricao"), QStringLiteral("Descrição"),
                                 QStringLiteral("DESCRICAO"));
    N_Valor = Campo<TDBNumEdit>(QStringLiteral("N_Valor"), QStringLiteral("Valor"),
                                QStringLiteral("VALOR"));
    FirstTabField = E_Descricao;
}
