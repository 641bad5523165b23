#include "Exemplo.h"

#include <QFormLayout>
#include <QLabel>

#include "ui/Abort.h"
#include "framework/PesquisaGlobal2.h"
#include "db/MasterLink.h"
#include "ui/Modal.h"
#include "session/Consultas.h"

void CriaTabelasExemplo() {
    const QStringList statements{
        QStringLiteral("CREATE TABLE KORVA_MAT.EXEMPLO (\n"
                       "  CODIGO        NUMBER(6) NOT NULL,\n"
                       "  DESCRICAO     VARCHAR2(40) NOT NULL,\n"
                       "  ATIVO         NUMBER(1),\n"
                       "  ORIGEM        VARCHAR2(1),\n"
                       "  DATA_CADASTRO DATE,\n"
                       "  VALOR         NUMBER(15,2),\n"
                       "  OBSERVACAO    VARCHAR2(200),\n"
                       "  CONSTRAINT PK_EXEMPLO PRIMARY KEY (CODIGO))"),
        QStringLiteral("CREATE TABLE KORVA_MAT.EXEMPLO_ITEM (\n"
                       "  CODIGO     NUMBER(6) NOT NULL REFERENCES KORVA_MAT.EXEMPLO (CODIGO),\n"
                       "  ITEM       NUMBER(3) NOT NULL,\n"
                       "  DESCRICAO  VARCHAR2(40),\n"
                       "  UNIDADE    VARCHAR2(3),\n"
                       "  PERCENTUAL NUMBER(5,2),\n"
                       "  PADRAO     VARCHAR2(1))"),
    };
    for (const QString& sql : statements) {
        db::Query q;
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SetSQLText(sql);
        q.ExecSQL();
    }
}

TExemplo::TExemplo() {
    Q_Exemplo = new db::Query(this);
    Q_Exemplo->setObjectName(QStringLiteral("Q_Exemplo"));
    Q_Exemplo->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Exemplo->SetSQL({QStringLiteral("SELECT /*PRG# 9901*/ E.CODIGO, E.DESCRICAO, E.ATIVO, "
                                      "E.ORIGEM, E.DATA_CADASTRO, E.VALOR, E.OBSERVACAO"),
                       QStringLiteral("  FROM KORVA_MAT.EXEMPLO E"),
                       QStringLiteral("/* Clausula ORDER BY */"),
                       QStringLiteral("ORDER BY E.CODIGO")});
    Q_Exemplo->SetCachedUpdates(true);
    Upd_Exemplo = new db::UpdateSql(this);
    Upd_Exemplo->setObjectName(QStringLiteral("Upd_Exemplo"));
    Upd_Exemplo->SetInsertSQL(
        {QStringLiteral("INSERT /*PRG# 9901*/ INTO KORVA_MAT.EXEMPLO (CODIGO, DESCRICAO, ATIVO, "
                        "ORIGEM, DATA_CADASTRO, VALOR, OBSERVACAO)"),
         QStringLiteral("VALUES (:CODIGO, :DESCRICAO, :ATIVO, :ORIGEM, :DATA_CADASTRO, :VALOR, "
                        ":OBSERVACAO)")});
    Upd_Exemplo->SetModifySQL(
        {QStringLiteral("UPDATE /*PRG# 9901*/ KORVA_MAT.EXEMPLO SET CODIGO = :CODIGO, "
                        "DESCRICAO = :DESCRICAO, ATIVO = :ATIVO, ORIGEM = :ORIGEM,"),
         QStringLiteral("  DATA_CADASTRO = :DATA_CADASTRO, VALOR = :VALOR, "
                        "OBSERVACAO = :OBSERVACAO"),
         QStringLiteral(" WHERE CODIGO = :OLD_CODIGO")});
    Upd_Exemplo->SetDeleteSQL(
        {QStringLiteral("DELETE /*PRG# 9901*/ KORVA_MAT.EXEMPLO WHERE CODIGO = :OLD_CODIGO")});
    Q_Exemplo->SetUpdateObject(Upd_Exemplo);
    DS_Exemplo = new db::DataSource(this);
    DS_Exemplo->setObjectName(QStringLiteral("DS_Exemplo"));
    DS_Exemplo->SetDataSet(Q_Exemplo);
}

namespace {

template <class T>
T* control(QWidget* parent, QFormLayout* rows, const char* name, const char* label) {
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    rows->addRow(QString::fromUtf8(label), w);
    return w;
}

}  // namespace

TF_Exemplo_Detalhe::TF_Exemplo_Detalhe(db::DataSource* source, QWidget* parent)
    : TF_DetailGrid2(parent) {
    setObjectName(QStringLiteral("F_Exemplo_Detalhe"));
    SetCaption(QStringLiteral("Exemplo"));
    auto* rows = new QFormLayout(ClientArea);
    E_Codigo = control<TDBEdit>(ClientArea, rows, "E_Codigo", "Código");
    E_Descricao = control<TDBEdit>(ClientArea, rows, "E_Descricao", "Descrição");
    CB_Ativo = control<TDBCheckBox>(ClientArea, rows, "CB_Ativo", "Ativo");
    RG_Origem = control<TDBRadioGroup>(ClientArea, rows, "RG_Origem", "Origem");
    RG_Origem->SetItems({QStringLiteral("Nacional"), QStringLiteral("Importado")});
    RG_Origem->SetValues({QStringLiteral("N"), QStringLiteral("I")});
    RG_Origem->SetColumns(2);
    D_Cadastro = control<TDBDateEdit>(ClientArea, rows, "D_Cadastro", "Cadastro");
    N_Valor = control<TDBNumEdit>(ClientArea, rows, "N_Valor", "Valor");
    M_Observacao = control<TDBMemo>(ClientArea, rows, "M_Observacao", "Observação");
    G_Itens = control<TDBGrid>(ClientArea, rows, "G_Itens", "Itens");
    for (auto [edit, field] :
         {std::pair<TDBEdit*, const char*>{E_Codigo, "CODIGO"}, {E_Descricao, "DESCRICAO"}}) {
        edit->SetDataSource(source);
        edit->SetDataField(QString::fromLatin1(field));
    }
    CB_Ativo->SetDataSource(source);
    CB_Ativo->SetDataField(QStringLiteral("ATIVO"));
    RG_Origem->SetDataSource(source);
    RG_Origem->SetDataField(QStringLiteral("ORIGEM"));
    D_Cadastro->SetDataSource(source);
    D_Cadastro->SetDataField(QStringLiteral("DATA_CADASTRO"));
    N_Valor->SetDataSource(source);
    N_Valor->SetDataField(QStringLiteral("VALOR"));
    M_Observacao->SetDataSource(source);
    M_Observacao->SetDataField(QStringLiteral("OBSERVACAO"));

    // The items follow the row being edited; they are written as each one is posted.
    Q_Itens = new db::Query(this);
    Q_Itens->setObjectName(QStringLiteral("Q_Itens"));
    Q_Itens->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Itens->SetSQL({QStringLiteral("SELECT I.CODIGO, I.ITEM, I.DESCRICAO, I.UNIDADE, "
                                    "U.DESCRICAO DESCRICAO_UNIDADE, I.PERCENTUAL, I.PADRAO"),
                     QStringLiteral("  FROM KORVA_MAT.EXEMPLO_ITEM I"),
                     QStringLiteral("  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA U "
                                    "ON U.CODIGO_UNIDADE_MEDIDA = I.UNIDADE"),
                     QStringLiteral(" WHERE I.CODIGO = :CODIGO"),
                     QStringLiteral(" ORDER BY I.ITEM")});
    Upd_Itens = new db::UpdateSql(this);
    Upd_Itens->setObjectName(QStringLiteral("Upd_Itens"));
    Upd_Itens->SetInsertSQL(
        {QStringLiteral("INSERT INTO KORVA_MAT.EXEMPLO_ITEM (CODIGO, ITEM, DESCRICAO, UNIDADE, "
                        "PERCENTUAL, PADRAO)"),
         QStringLiteral("VALUES (:CODIGO, :ITEM, :DESCRICAO, :UNIDADE, :PERCENTUAL, :PADRAO)")});
    Upd_Itens->SetModifySQL(
        {QStringLiteral("UPDATE KORVA_MAT.EXEMPLO_ITEM SET DESCRICAO = :DESCRICAO, "
                        "UNIDADE = :UNIDADE, PERCENTUAL = :PERCENTUAL, PADRAO = :PADRAO"),
         QStringLiteral(" WHERE CODIGO = :OLD_CODIGO AND ITEM = :OLD_ITEM")});
    Upd_Itens->SetDeleteSQL({QStringLiteral(
        "DELETE KORVA_MAT.EXEMPLO_ITEM WHERE CODIGO = :OLD_CODIGO AND ITEM = :OLD_ITEM")});
    Q_Itens->SetUpdateObject(Upd_Itens);
    DS_Itens = new db::DataSource(this);
    DS_Itens->SetDataSet(Q_Itens);

    // A unit typed or chosen must exist; its description comes with it.
    db::Field* unidade = Q_Itens->AddField(QStringLiteral("UNIDADE"));
    unidade->OnValidate = [this](db::Field& f) {
        if (!f.IsNull() &&
            !BuscaCampo(QStringLiteral("KORVA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                        QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), f.AsString())
                 .isValid()) {
            ui::MessageBox(QStringLiteral("Unidade não cadastrada."), QStringLiteral("Atenção"),
                           ui::Icon::Warning, ui::Button::Ok, this);
            ui::Abort();
        }
    };
    unidade->OnChange = [](db::Field& f) {
        f.DataSet()
            ->FieldByName(QStringLiteral("DESCRICAO_UNIDADE"))
            ->SetValue(
                BuscaCampo(QStringLiteral("KORVA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                           QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), f.AsString()));
    };

    TColumn item{QStringLiteral("ITEM"), QStringLiteral("Item"), 40};
    item.ReadOnly = true;
    TColumn codigoUnidade{QStringLiteral("UNIDADE"), QStringLiteral("Und"), 50};
    codigoUnidade.OnLookup = [this](db::Field*) {
        TF_PesquisaGlobal2 pesquisa(this);
        return pesquisa.Open(QStringLiteral("SELECT CODIGO_UNIDADE_MEDIDA \"Código\", "
                                            "DESCRICAO \"Descrição\" "
                                            "FROM KORVA_MAT.UNIDADE_MEDIDA"),
                             1, 2, 1, pgWordSearch);
    };
    TColumn descricaoUnidade{QStringLiteral("DESCRICAO_UNIDADE"), QStringLiteral("Unidade"), 100};
    descricaoUnidade.ReadOnly = true;
    TColumn percentual{QStringLiteral("PERCENTUAL"), QStringLiteral("%"), 70};
    percentual.DisplayFormat = QStringLiteral(" ,0.00%;-,0.00%");
    percentual.FooterSum = true;
    TColumn padrao{QStringLiteral("PADRAO"), QStringLiteral("Padrão"), 50};
    padrao.CheckBox = true;
    padrao.ValueChecked = QStringLiteral("S");
    padrao.ValueUnchecked = QStringLiteral("N");
    G_Itens->SetColumns({item,
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 160},
                         codigoUnidade,
                         descricaoUnidade,
                         percentual,
                         padrao});
    // The standard item stands out.
    G_Itens->OnRowTextColor = [this](int row) {
        return G_Itens->RowValue(row, QStringLiteral("PADRAO")).toString() == QLatin1String("S")
                   ? QColor(Qt::blue)
                   : QColor();
    };
    G_Itens->SetDataSource(DS_Itens);
    AssignPopupMenu2(G_Itens);
    db::SetMasterSource(*Q_Itens, source, QStringLiteral("CODIGO"));

    // A code is a positive number.
    E_Codigo->OnExit = [this](QWidget*) {
        const db::Field* f = E_Codigo->Field();
        if (f && !f->IsNull() && f->AsInteger() <= 0) {
            ui::MessageBox(QStringLiteral("Código deve ser maior que zero."),
                           QStringLiteral("Atenção"), ui::Icon::Warning, ui::Button::Ok, this);
            ui::Abort();
        }
    };
}

void TF_Exemplo_Detalhe::FormShow() {
    FirstTabField = MainTable && MainTable->State() == db::DataSetState::Insert
                        ? static_cast<QWidget*>(E_Codigo)
                        : E_Descricao;
    TF_DetailGrid2::FormShow();
}

TF_Exemplo_Detalhe5::TF_Exemplo_Detalhe5(db::DataSource* source, QWidget* parent)
    : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_Exemplo_Detalhe5"));
    SetCaption(QStringLiteral("Exemplo"));
    auto* rows = new QFormLayout(ClientArea);
    E_Codigo = control<TDBEdit>(ClientArea, rows, "E_Codigo", "Código");
    E_Descricao = control<TDBEdit>(ClientArea, rows, "E_Descricao", "Descrição");
    N_Valor = control<TDBNumEdit>(ClientArea, rows, "N_Valor", "Valor");
    E_Codigo->SetDataSource(source);
    E_Codigo->SetDataField(QStringLiteral("CODIGO"));
    E_Descricao->SetDataSource(source);
    E_Descricao->SetDataField(QStringLiteral("DESCRICAO"));
    N_Valor->SetDataSource(source);
    N_Valor->SetDataField(QStringLiteral("VALOR"));
    FirstTabField = E_Descricao;
}
