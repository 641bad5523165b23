#include "Exemplo.h"

#include <QFormLayout>
#include <QLabel>

#include "Abort.h"
#include "Modal.h"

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
                       "  CODIGO    NUMBER(6) NOT NULL REFERENCES KORVA_MAT.EXEMPLO (CODIGO),\n"
                       "  ITEM      NUMBER(3) NOT NULL,\n"
                       "  DESCRICAO VARCHAR2(40))"),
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

    Q_Itens = new db::Query(this);
    Q_Itens->setObjectName(QStringLiteral("Q_Itens"));
    Q_Itens->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Itens->SetSQL(
        {QStringLiteral("SELECT ITEM, DESCRICAO FROM KORVA_MAT.EXEMPLO_ITEM "
                        "WHERE CODIGO = :CODIGO ORDER BY ITEM")});
    DS_Itens = new db::DataSource(this);
    DS_Itens->SetDataSet(Q_Itens);
    G_Itens->SetDataSource(DS_Itens);
    AssignPopupMenu2(G_Itens);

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
    Q_Itens->Close();
    Q_Itens->ParamByName(QStringLiteral("CODIGO"))
        .SetValue(MainTable ? MainTable->FieldByName(QStringLiteral("CODIGO"))->Value()
                            : QVariant());
    Q_Itens->Open();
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
