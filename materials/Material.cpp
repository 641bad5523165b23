/*
 * Lists the materials, products or services in the families and groups the database user
 * maintains, either active or blocked, in one grid with a search panel above, and opens
 * TF_Material_Detalhe for a row. The kind radios and the situation group rebind :tipo_material and
 * :SITUACAO and reopen Q_Material through bindAndOpen. Changing the kind also swaps the first grid
 * column, the search choices from Escolhas, and which audit columns show. The search turns the
 * chosen label, operator and text into a filter. Blocking writes a history row through Q_Bloquear,
 * reopens the list and returns to the same row. FormShow checks the configuration once, then
 * prepares the list.
 */
#include "materials/Material.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "db/Database.h"
#include "framework/PesquisaBase.h"
#include "materials/Material_Detalhe.h"
#include "materials/Motivo_Bloqueio.h"
#include "session/Consultas.h"
#include "session/Sessao.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/Modal.h"

// The destructor clears it only while it still points at that form.
TF_Material* F_Material = nullptr;

namespace {

// One row per material; in "Produtos" one row per product of the material.
const char* const kListSql = R"(SELECT /*PRG# 1731*/ M.*,
       P.DATA_CRIACAO DATA_CRIACAO_PRODUTO, P.USUARIO_CRIACAO USUARIO_CRIACAO_PRODUTO,
       P.DATA_ALTERACAO DATA_ALTERACAO_PRODUTO, P.USUARIO_ALTERACAO USUARIO_ALTERACAO_PRODUTO,
       P.CODIGO_PRODUTO, to_number(korva.so_numero(P.codigo_produto)) CODIGO_PRODUTO_NUMERO,
       P.CODIGO_BARRA_PRODUTO, P.DESCRICAO_PRODUTO, P.PRODUTO_MATERIAL, P.NOME_PRODUTO, P.INDICE_MISTURA,
       LE.DESCRICAO DESCRICAO_LAYOUT_EXP,
       CF.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL_PRODUTO,
       M.SITUACAO TIPO,
       TD.CODIGO_TIPO_DEVOLUCAO, TD.DESCRICAO DESCRICAO_TIPO_DEVOLUCAO,
       GI.CODIGO_GRUPO_ICMS, GI.DESCRICAO,
       EFD.CODIGO_TIPO_EFD, EFD.DESCRICAO DESC_TIPO_EFD,
       GE.CODIGO_GENERO, SUBSTR(GE.DESCRICAO, 1, 150) DESC_GENERO,
       CIN.CODIGO_CLASSIFICACAO, SUBSTR(CIN.DESCRICAO, 1, 150) DESC_CLASSIFICACAO,
       GP.DESCRICAO DESCRICAO_GRUPO_PICKING
  FROM KORVA_MAT.V_MATERIAL M
  JOIN KORVA_MAT.GRUPO_USUARIO GU ON GU.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   AND GU.CODIGO_GRUPO = M.CODIGO_GRUPO AND GU.USUARIO = TRIM(USER) AND GU.MANUTENCAO = 1
  LEFT JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
   AND (M.TIPO_MATERIAL = 'P' OR P.CODIGO_PRODUTO = (SELECT MIN(P2.CODIGO_PRODUTO) FROM KORVA_VEN.PRODUTO P2
        WHERE P2.CODIGO_MATERIAL = M.CODIGO_MATERIAL))
  LEFT JOIN KORVA_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = M.ID_LAYOUT_EXP
  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL
  LEFT JOIN KORVA_MAT.TIPO_DEVOLUCAO TD ON TD.ID_TIPO_DEVOLUCAO = M.TIPO_DEVOLUCAO_DEFAULT
  LEFT JOIN KORVA_VEN.GRUPO_ICMS GI ON GI.SEQUENCIAL_GRUPO_ICMS = M.SEQUENCIAL_GRUPO_ICMS
  LEFT JOIN KORVA_FIS.TIPO_ITEM_EFD EFD ON EFD.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
  LEFT JOIN KORVA_FIS.GENERO_ITEM GE ON GE.ID_GENERO_ITEM = M.ID_GENERO_ITEM
  LEFT JOIN KORVA_FIS.CLASSIFICACAO_ITEM_NFE CIN ON CIN.ID_CLASSIFICACAO_ITEM_NFE = M.ID_CLASSIFICACAO_ITEM_NFE
  LEFT JOIN KORVA_VEN.GRUPO_PICKING GP ON GP.ID_GRUPO_PICKING = M.ID_GRUPO_PICKING
 WHERE M.TIPO_MATERIAL = :tipo_material
   AND M.SITUACAO = :SITUACAO)";

// The history row of a block or an unblock; the one statement of the form without its tag.
const char* const kBloquearSql = R"(INSERT INTO KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL
  (ID_HISTORICO_BLOQUEIO_MATERIAL, CODIGO_MATERIAL, DATA, MOTIVO, TIPO, USUARIO, ID_MOTIVO_BLOQUEIO_MATERIAL)
SELECT KORVA_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL.NEXTVAL, :CODIGO_MATERIAL, SYSDATE, M.DESCRICAO, M.TIPO, USER,
       M.ID_MOTIVO_BLOQUEIO_MATERIAL
  FROM KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL M
 WHERE M.ID_MOTIVO_BLOQUEIO_MATERIAL = :ID_MOTIVO_BLOQUEIO_MATERIAL)";

// Grid columns 10 to 13 (the material's audit) and 14 to 17 (the product's), 1-based.
constexpr int kAuditoriaMaterial = 9;
// Zero-based indices into DBGrid1's columns: 9 is DATA_CRIACAO and 13 is DATA_CRIACAO_PRODUTO,
// each the first of four audit columns. Adding or moving a grid column before them shifts both, so
// they must follow the NovaGrade list.
constexpr int kAuditoriaProduto = 13;

// Creates a radio button owned by parent, names and translates it, and adds it to the layout. The
// caller checks and connects it.
QRadioButton* radio(QWidget* parent, QLayout* layout, const char* name, const TTexto& caption) {
    auto* r = new QRadioButton(parent);
    r->setObjectName(QString::fromLatin1(name));
    ui::Traduz(r, caption);
    layout->addWidget(r);
    return r;
}

}  // namespace

// What a search may choose for each kind: the label in ComboBox1 and the column it
// searches, then the column searched for any other label.
const TColunasPesquisa& TF_Material::Escolhas(const QString& tipo) {
    // Function-local statics are built once on the first call and shared by every form. The second
    // member is the column searched for a label outside the list, such as a label left over from
    // another kind.
    static const TColunasPesquisa materiais{
        {
            {TEXTO("Código Material"), QStringLiteral("codigo_material")},
            {TEXTO("Material"), QStringLiteral("nome")},
            {TEXTO("Código Familia"), QStringLiteral("codigo_familia")},
            {TEXTO("Familia"), QStringLiteral("familia")},
            {TEXTO("Código Grupo"), QStringLiteral("codigo_grupo")},
            {TEXTO("Grupo"), QStringLiteral("grupo")},
            {TEXTO("NCM"), QStringLiteral("codigo_ncm")},
            {TEXTO("Almoxarifado"), QStringLiteral("nome_almoxarifado")},
            {TEXTO("Marca"), QStringLiteral("descricao_marca")},
            {TEXTO("Unidade Medida"), QStringLiteral("unidade_medida")},
            {TEXTO("XYZ"), QStringLiteral("XYZ")},
            {TEXTO("Classificacao Fiscal"), QStringLiteral("codigo_classificacao_fiscal")},
            {TEXTO("Data Criação"), QStringLiteral("data_criacao")},
            {TEXTO("Usuário Criação"), QStringLiteral("usuario_criacao")},
            {TEXTO("Data Alteração"), QStringLiteral("data_alteracao")},
            {TEXTO("Usuário Alteração"), QStringLiteral("usuario_alteracao")},
        },
        QStringLiteral("usuario_alteracao"),
    };
    static const TColunasPesquisa produtos{
        {
            {TEXTO("Código Produto"), QStringLiteral("codigo_produto")},
            {TEXTO("Produto"), QStringLiteral("descricao_produto")},
            {TEXTO("Código Familia"), QStringLiteral("codigo_familia")},
            {TEXTO("Familia"), QStringLiteral("familia")},
            {TEXTO("Código Grupo"), QStringLiteral("codigo_grupo")},
            {TEXTO("Grupo"), QStringLiteral("grupo")},
            {TEXTO("NCM"), QStringLiteral("codigo_ncm")},
            {TEXTO("Código Barra Produto"), QStringLiteral("codigo_barra_produto")},
            {TEXTO("Classificação Fiscal Produto"), QStringLiteral("Classificacao_Fiscal_Produto")},
            {TEXTO("Data Criação"), QStringLiteral("data_criacao_produto")},
            {TEXTO("Usuário Criação"), QStringLiteral("usuario_criacao_produto")},
            {TEXTO("Data Alteração"), QStringLiteral("data_alteracao_produto")},
            {TEXTO("Usuário Alteração"), QStringLiteral("usuario_alteracao_produto")},
        },
        QStringLiteral("usuario_alteracao_produto"),
    };
    static const TColunasPesquisa servicos{
        {
            {TEXTO("Código Serviço"), QStringLiteral("codigo_material")},
            {TEXTO("Serviço"), QStringLiteral("nome")},
            {TEXTO("Código Familia"), QStringLiteral("codigo_familia")},
            {TEXTO("Familia"), QStringLiteral("familia")},
            {TEXTO("Código Grupo"), QStringLiteral("codigo_grupo")},
            {TEXTO("Grupo"), QStringLiteral("grupo")},
            {TEXTO("NCM"), QStringLiteral("codigo_ncm")},
        },
        QStringLiteral("grupo"),
    };

    // Any kind other than S or P, including M and an empty text, gets the materials set.
    if (tipo == QLatin1String("S")) return servicos;
    if (tipo == QLatin1String("P")) return produtos;
    return materiais;
}

TF_Material::TF_Material(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Material"));
    SetCaption(TEXTO("Suprimentos"));
    resize(980, 600);
    Permisses1->setVisible(false);

    // The same program number is tagged in the list statement's comment.
    SetPrograma(1731);
    // DeclaraLista supplies the list's query, update object and data source, which are kept in the
    // three members below.
    const TRegistro lista =
        DeclaraLista({.entidade = QStringLiteral("Material"), .sql = QString::fromUtf8(kListSql)});
    Q_Material = lista.Query;
    Upd_Material = lista.Update;
    DS_Material = lista.Source;
    // The unit table is opened only by ConfereConfiguracao, after the configuration check passes.
    TB_Unidade_Medida = new db::Table(this);
    TB_Unidade_Medida->setObjectName(QStringLiteral("TB_Unidade_Medida"));
    TB_Unidade_Medida->SetDatabaseName(QStringLiteral("Data_Base"));
    TB_Unidade_Medida->SetTableName(QStringLiteral("KORVA_MAT.UNIDADE_MEDIDA"));
    DS_Unidade_Medida = new db::DataSource(this);
    DS_Unidade_Medida->setObjectName(QStringLiteral("DS_Unidade_Medida"));
    DS_Unidade_Medida->SetDataSet(TB_Unidade_Medida);
    Q_Bloquear =
        NovaConsulta(this, QStringLiteral("Q_Bloquear"), QString::fromUtf8(kBloquearSql), 0);
    Q_VerificaEstoqueAlmoxarifado =
        NovaConsulta(this, QStringLiteral("Q_VerificaEstoqueAlmoxarifado"), QString(), Programa());

    // Commands of the list: each menu item with its button on the tool strip.
    Bloquear1 = AddMenuItem(PopupMenu1, QStringLiteral("Bloquear1"), TEXTO("&Bloquear"),
                            QKeySequence(Qt::CTRL | Qt::Key_B));
    Copiar1 = AddMenuItem(PopupMenu1, QStringLiteral("Copiar1"), TEXTO("&Copiar"),
                          QKeySequence(Qt::CTRL | Qt::Key_C));
    ToolButton7 = Panel_ToolBar->AddSeparator(QStringLiteral("ToolButton7"), 8);
    b_bloquear = Panel_ToolBar->AddButton(
        Bloquear1, QStringLiteral("b_bloquear"), TEXTO("&Bloquear"),
        TEXTO("Bloquear /Desbloquear Materiais"), QStringLiteral("changes-prevent"), 9);
    ToolButton8 = Panel_ToolBar->AddSeparator(QStringLiteral("ToolButton8"), 10);
    SpeedButton1 =
        Panel_ToolBar->AddButton(Copiar1, QStringLiteral("SpeedButton1"), TEXTO("&Copiar"),
                                 TEXTO("Copiar Materiais"), QStringLiteral("edit-copy"), 11);
    // A hidden item: out of the menu but on the window, since an invisible action's
    // shortcut never fires.
    MudarFoco1 = new QAction(this);
    MudarFoco1->setObjectName(QStringLiteral("MudarFoco1"));
    ui::Traduz(MudarFoco1, TEXTO("Alterar Foco"));
    MudarFoco1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab));
    // Added to the form itself, so Ctrl+Tab fires while the window is active even though the
    // action appears in no menu.
    addAction(MudarFoco1);

    // Kind, search and situation above the grid.
    auto* top = new QHBoxLayout;
    GroupBox1 = new QGroupBox(ClientArea);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* kinds = new QVBoxLayout(GroupBox1);
    RadioButton1 = radio(GroupBox1, kinds, "RadioButton1", TEXTO("Materiais"));
    RadioButton2 = radio(GroupBox1, kinds, "RadioButton2", TEXTO("Produtos"));
    RadioButton3 = radio(GroupBox1, kinds, "RadioButton3", TEXTO("Serviços"));
    // Materials is checked first, matching the "M" that prepara binds and the choices set below.
    RadioButton1->setChecked(true);
    top->addWidget(GroupBox1);

    GroupBox2 = new QGroupBox(ClientArea);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    PainelPesquisa = new TPainelPesquisa(GroupBox2, TPainelPesquisa::Forma::Rotulada,
                                         TPainelPesquisa::Operadores::ContendoPrimeiro, true);
    PainelPesquisa->setObjectName(QStringLiteral("PainelPesquisa"));
    // Starts with the materials choices, matching the first radio.
    PainelPesquisa->SetColunas(Escolhas(QStringLiteral("M")));
    (new QVBoxLayout(GroupBox2))->addWidget(PainelPesquisa);
    // Assigns the panel's TControlesPesquisa part onto this form's, before the search controls are
    // connected below.
    static_cast<TControlesPesquisa&>(*this) = *PainelPesquisa;
    top->addWidget(GroupBox2, 1);

    rgAtivosBloqueados = new TRadioGroup(ClientArea);
    rgAtivosBloqueados->setObjectName(QStringLiteral("rgAtivosBloqueados"));
    rgAtivosBloqueados->SetItems({TEXTO("Ativos"), TEXTO("Bloqueados")});
    rgAtivosBloqueados->SetColumns(2);
    // Index 0, "Ativos", maps to situation D and index 1 to B in Situacao.
    rgAtivosBloqueados->SetItemIndex(0);
    top->addWidget(rgAtivosBloqueados);

    auto* layout = new QVBoxLayout(ClientArea);
    layout->addLayout(top);
    const auto centred = [](const char* field, const TTexto& title, int width) {
        return TColumn{QString::fromLatin1(field), title, width, {}, true, Qt::AlignHCenter};
    };
    DBGrid1 = NovaGrade({
        centred("CODIGO_MATERIAL", TEXTO("Material"), 70),
        centred("NOME", TEXTO("Nome"), 280),
        centred("CODIGO_UNIDADE_MEDIDA", TEXTO("Und"), 40),
        centred("DESCRICAO_IDENTIFICACAO", TEXTO("Identificação"), 110),
        centred("FAMILIA", TEXTO("Família"), 140),
        centred("GRUPO", TEXTO("Grupo"), 140),
        centred("CODIGO_NCM", TEXTO("NCM"), 80),
        centred("CODIGO_ALMOXARIFADO", TEXTO("Depósito"), 60),
        centred("NOME_ALMOXARIFADO", TEXTO("Almoxarifado"), 140),
        centred("DATA_CRIACAO", TEXTO("Data Criação"), 120),
        centred("USUARIO_CRIACAO", TEXTO("Usuário Criação"), 100),
        centred("DATA_ALTERACAO", TEXTO("Data Alteração"), 120),
        centred("USUARIO_ALTERACAO", TEXTO("Usuário Alteração"), 100),
        centred("DATA_CRIACAO_PRODUTO", TEXTO("Data Criação"), 120),
        centred("USUARIO_CRIACAO_PRODUTO", TEXTO("Usuário Criação"), 100),
        centred("DATA_ALTERACAO_PRODUTO", TEXTO("Data Alteração"), 120),
        centred("USUARIO_ALTERACAO_PRODUTO", TEXTO("Usuário Alteração"), 100),
    });
    DBGrid1->SetRowSelect(true);
    // The product audit columns start hidden, since the list opens as materials.
    for (int i = kAuditoriaProduto; i < kAuditoriaProduto + 4; ++i)
        DBGrid1->SetColumnVisible(DBGrid1->Columns().at(i).FieldName, false);

    // Handlers.
    ui::Connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    ui::Connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    ui::Connect(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
    // Any click reaches rgAtivosBloqueadosClick, which ignores a click that does not change the
    // situation.
    rgAtivosBloqueados->OnClick = [this](QWidget*) { rgAtivosBloqueadosClick(); };
    ui::Connect(B_Pesquisa, &QToolButton::clicked, this, [this] { B_PesquisaClick(); });
    // The filter on the search box selects its text on focus and searches when focus leaves it.
    Word_Search->installEventFilter(this);
    ui::Connect(Bloquear1, &QAction::triggered, this, [this] { b_bloquearClick(); });
    ui::Connect(Copiar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    ui::Connect(MudarFoco1, &QAction::triggered, this, [this] { MudarFoco1Click(); });
    // Always ascending. The base's toggle followed by a plain sort ends the same way, so the
    // plain sort alone spares a second run of the statement.
    DBGrid1->OnTitleClick = [this](db::Field* column) { OrdenaGrade(DBGrid1, column); };
    // TIPO is the material's SITUACAO, so blocked rows are drawn red and all others black.
    DBGrid1->OnRowTextColor = [this](int row) {
        return DBGrid1->RowValue(row, QStringLiteral("TIPO")).toString() == QLatin1String("B")
                   ? QColor(Qt::red)
                   : QColor(Qt::black);
    };
    // Display formats are applied on each open, since reopening may create new field objects.
    Q_Material->AfterOpen = [this](db::Query&) { Q_MaterialAfterOpen(); };
    // Each move to another row refreshes the block button's caption.
    Q_Material->AfterScroll = [this](db::Query&) { Q_MaterialAfterScroll(); };
    // The detail form gets this form as parent. F_Material_Detalhe keeps it for B_NovoClick and
    // B_AlteraClick to set Tipo_Operacao.
    F_Material_Detalhe = SetRecordForm(new TF_Material_Detalhe(this));
}

TF_Material::~TF_Material() {
    if (F_Material == this) F_Material = nullptr;
}

bool TF_Material::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Word_Search) {
        switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::MouseButtonDblClick:
                // After the click has placed the cursor.
                QTimer::singleShot(0, Word_Search, [this] { Word_Search->selectAll(); });
                break;
            case QEvent::FocusOut: {
                // Leaving the box for another control searches, as the button does.
                const auto reason = static_cast<QFocusEvent*>(event)->reason();
                // Focus lost to another window or to a popup does not search, so switching away
                // leaves the filter as it was.
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                    ui::Guarded(this, [this] { B_PesquisaClick(); });
                break;
            }
            default:
                break;
        }
    }
    // Every event still goes on to the base filter; none is consumed here.
    return TF_EntryGrid2::eventFilter(watched, event);
}

void TF_Material::FormShow() {
    // A list that cannot be prepared is no window to work in: it closes, as one that never
    // showed, and the error goes on to the user.
    try {
        // The configuration is checked on the first show only. A refusal returns without
        // preparing, and the form closes itself.
        if (!configurada_ && !ConfereConfiguracao()) return;
        prepara();
    } catch (...) {
        // The close is queued, so it happens after the exception has left this call and reached
        // the user.
        QTimer::singleShot(0, this, [this] { Close(); });
        throw;
    }
}

bool TF_Material::ConfereConfiguracao() {
    // Set before the check, so even a refused configuration is not checked again on a later show.
    configurada_ = true;
    // A registry the configuration hands to another screen is not prepared at all.
    if (BuscaConfiguracao(QStringLiteral("ATIVA_CAD_PRODUTO_SUPRIMENTO")).toInt() == 1) {
        vAtivaCadProdutoSuprimento = false;
        // Passes false to SetShowHandlerInstalled once this registry is refused here.
        SetShowHandlerInstalled(false);
        ui::MessageDlg(
            tr("É necessário configurar o sistema para ativar a utilização deste cadastro! "
               "Desative o parâmetro \"Ativa Cadastro Produto/Suprimento\" nas Configurações "
               "do Sistema!\" "),
            ui::Icon::Error, ui::Button::Ok, this);
        // Queued like the close in FormShow, so the show in progress finishes first.
        QTimer::singleShot(0, this, [this] { Close(); });
        return false;
    }
    // Only the accepted path opens the unit table.
    TB_Unidade_Medida->Open();
    return true;
}

// Runs on every show once configured. It selects the Material label and the Contendo operator,
// opens the list as materials in the current situation, runs the base show, then reads the current
// company's activity branch, which RadioButton2Click uses.
void TF_Material::prepara() {
    ComboBox1->setCurrentIndex(ComboBox1->findData(QStringLiteral("Material")));
    PainelPesquisa->EscolheOperador(QStringLiteral("Contendo"));
    bindAndOpen(QStringLiteral("M"), Situacao());
    TF_EntryGrid2::FormShow();
    auto q = AbreConsulta(QStringLiteral(
        R"(select /*PRG# 1731*/ ramo_atividade from korva_fis.empresa where codigo_empresa = KORVA.PKG_KORVA.Get_Empresa )"));
    // An empty result leaves the branch empty, so products then show CODIGO_PRODUTO.
    v_RamoAtividade = q->IsEmpty() ? QString() : q->Fields().at(0)->AsString();
}

// Turns the radio state into the kind letter; M when neither of the other two is checked.
QString TF_Material::TipoMaterial() const {
    if (RadioButton2->isChecked()) return QStringLiteral("P");
    if (RadioButton3->isChecked()) return QStringLiteral("S");
    return QStringLiteral("M");
}

QString TF_Material::Situacao() const {
    // D for "Ativos" and for any index other than 1, including none selected.
    return rgAtivosBloqueados->ItemIndex() == 1 ? QStringLiteral("B") : QStringLiteral("D");
}

// The query is closed before binding so the new parameters take effect on Open. The block caption
// is then refreshed for whatever row the new list starts on.
void TF_Material::bindAndOpen(const QString& tipo, const QString& situacao) {
    Q_Material->Close();
    Q_Material->ParamByName(QStringLiteral("tipo_material")).SetAsString(tipo);
    Q_Material->ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao);
    Q_Material->Open();
    Q_MaterialAfterScroll();
}

void TF_Material::MudaQueries() {
    TWaitCursor wait;
    bindAndOpen(TipoMaterial(), Situacao());
}

// The grid's first column is swapped before the list reopens, so the new first column is shown
// with the new list. The search choices follow the kind read from the radios.
void TF_Material::kindChosen(const QString& primeiraColuna, const TTexto& titulo) {
    // Columns hidden by name stay hidden.
    QList<TColumn> columns = DBGrid1->Columns();
    columns[0].FieldName = primeiraColuna;
    columns[0].Title = titulo;
    DBGrid1->SetColumns(columns);
    MudaQueries();
    const QString tipo = TipoMaterial();
    PainelPesquisa->SetColunas(Escolhas(tipo));
    const auto show = [&](int first, bool visible) {
        for (int i = first; i < first + 4; ++i)
            DBGrid1->SetColumnVisible(DBGrid1->Columns().at(i).FieldName, visible);
    };
    // Materials show their four audit columns and hide the product's; products do the reverse.
    if (tipo == QLatin1String("M")) {
        show(kAuditoriaMaterial, true);
        show(kAuditoriaProduto, false);
    } else if (tipo == QLatin1String("P")) {
        show(kAuditoriaMaterial, false);
        show(kAuditoriaProduto, true);
    } else {
        show(kAuditoriaMaterial, false);
    }
    ComboBox1->setCurrentIndex(1);
    PainelPesquisa->EscolheOperador(QStringLiteral("Contendo"));
}

void TF_Material::RadioButton1Click() {
    kindChosen(QStringLiteral("CODIGO_MATERIAL"), TEXTO("Material"));
}

void TF_Material::RadioButton2Click() {
    // For branch FRIG the product column is CODIGO_PRODUTO_NUMERO, which the list statement builds
    // with to_number from the digits of the code, so it sorts as a number. Any other branch shows
    // the code as stored.
    kindChosen(v_RamoAtividade == QLatin1String("FRIG") ? QStringLiteral("CODIGO_PRODUTO_NUMERO")
                                                        : QStringLiteral("CODIGO_PRODUTO"),
               TEXTO("Produto"));
}

void TF_Material::RadioButton3Click() {
    kindChosen(QStringLiteral("CODIGO_MATERIAL"), TEXTO("Serviço"));
}

void TF_Material::rgAtivosBloqueadosClick() {
    // Clicking the situation already in use does not reopen the list. The kind comes from the
    // bound parameter, not from the radios.
    if (Situacao() == Q_Material->ParamByName(QStringLiteral("SITUACAO")).AsString()) return;
    bindAndOpen(Q_Material->ParamByName(QStringLiteral("tipo_material")).AsString(), Situacao());
}

// Maps a label to a column using the kind the list was opened with. For example, "Produto" with P
// gives descricao_produto, and a label missing from that set gives the set's fallback column.
QString TF_Material::NomeCampo(const QString& escolha) const {
    return Escolhas(Q_Material->ParamByName(QStringLiteral("tipo_material")).AsString())
        .Coluna(escolha);
}

QString TF_Material::Predicado(const QString& operador, const QString& valor) {
    return db::sql::Predicado(operador, valor);
}

// An empty box removes the filter. Otherwise, for example, the label Material gives a filter
// starting with "nome ", followed by the predicate built from the operator and the text.
void TF_Material::B_PesquisaClick() {
    TWaitCursor wait;
    const QString texto = Word_Search->text();
    if (texto.isEmpty()) {
        AplicaFiltro(QString());
        return;
    }
    // Only the value takes the letter case: the column is compared as stored.
    AplicaFiltro(
        NomeCampo(ComboBox1->currentText()) + QLatin1Char(' ') +
        Predicado(PainelPesquisa->Operador(), db::sql::InCase(texto, PainelPesquisa->Caixa())));
}

// A format is set only for a field present in the opened list, since FindField yields null for an
// absent one.
void TF_Material::Q_MaterialAfterOpen() {
    const QList<QPair<const char*, const char*>> formats{
        {"ESTOQUE_MINIMO", "##,###,##0.00"},
        {"ESTOQUE_MAXIMO", "##,###,##0.00"},
        {"REDUCAO_ICMS", "##0.00 %"},
        {"PRECO_VISTA", ",0.00"},
        {"PRECO_PRAZO", ",0.00"},
        {"PRECO_ATACADO", ",0.00"},
        {"LARGURA", ",0.00"},
        {"CUSTO_MERCADO", ",0.00000"},
        {"PESO_BRUTO", "#0.000"},
        {"PESO_LIQUIDO", "#0.000"},
        {"INDICE_MISTURA", "#0.00"},
    };
    for (const auto& [name, format] : formats)
        if (db::Field* f = Q_Material->FindField(QString::fromLatin1(name)))
            f->SetDisplayFormat(QString::fromLatin1(format));
}

// The caption offers "Desbloquear" for a blocked row and "Bloquear" otherwise, including for a
// closed or empty list.
void TF_Material::Q_MaterialAfterScroll() {
    const db::Field* tipo = Q_Material->Active() && !Q_Material->IsEmpty()
                                ? Q_Material->FindField(QStringLiteral("TIPO"))
                                : nullptr;
    ui::Traduz(b_bloquear, tipo && tipo->AsString() == QLatin1String("B") ? TEXTO("Des&bloquear")
                                                                          : TEXTO("&Bloquear"));
}

void TF_Material::relocate(const QVariant& material, const QVariant& produto) {
    // The same product row in "Produtos", the material's row otherwise.
    if (!produto.isNull() && Q_Material->Locate(QStringLiteral("CODIGO_MATERIAL;CODIGO_PRODUTO"),
                                                QVariantList{material, produto}))
        return;
    // Without a product code, or when that product row is not found, the material's row is sought.
    Q_Material->Locate(QStringLiteral("CODIGO_MATERIAL"), material);
}

void TF_Material::bloqueia(qint64 codigoMaterial, qint64 motivo) {
    // The history row is written alone in a transaction of its own, unless the caller's is
    // already open.
    Q_Bloquear->ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetAsInteger(codigoMaterial);
    Q_Bloquear->ParamByName(QStringLiteral("ID_MOTIVO_BLOQUEIO_MATERIAL")).SetAsInteger(motivo);
    Q_Bloquear->OpenConnection();  // reports a missing session before Database() is used
    Q_Bloquear->Database()->InOwnTransaction([this] { Q_Bloquear->ExecSQL(); });
}

// One dialog and one statement serve both directions. The row's TIPO chooses the motive kind, D to
// unblock and B to block, and the history row takes its own TIPO from the chosen motive.
void TF_Material::b_bloquearClick() {
    if (!Q_Material->Active() || Q_Material->IsEmpty()) return;
    const QVariant material = Q_Material->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value();
    const QVariant produto = Q_Material->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->Value();
    const bool desbloqueio =
        Q_Material->FieldByName(QStringLiteral("TIPO"))->AsString() == QLatin1String("B");
    // Read before the list is reopened: the row may leave it, or the list may end empty.
    const bool produtoDesbloqueado =
        desbloqueio &&
        Q_Material->FieldByName(QStringLiteral("TIPO_MATERIAL"))->AsString() == QLatin1String("P");

    TF_Motivo_Bloqueio dialog(this);
    dialog.tipoMotivo = desbloqueio ? QStringLiteral("D") : QStringLiteral("B");
    // Runs after the dialog whether it was accepted or not. It refreshes the caption and, after an
    // unblocked product, reads the company's workflow parameter and informs the user when it is 1.
    const auto finish = [&] {
        Q_MaterialAfterScroll();
        if (!produtoDesbloqueado) return;
        const QVariant workflow =
            BuscaCampo(QStringLiteral("KORVA_MAT.PARAMETRO_MATERIAIS"),
                       QStringLiteral("UTILIZA_WORKFLOW_PRODUTOS"),
                       QStringLiteral("CODIGO_EMPRESA"), QString(), EmpresaAtual());
        if (workflow.toInt() == 1)
            ui::MessageDlg(tr("Está ativo o Workflow para aprovação de desbloqueio. Esse "
                              "processo deverá ser efetivado no Workflow."),
                           ui::Icon::Information, ui::Button::Ok, this);
    };
    if (ui::ShowModal(&dialog) == ui::mrOk) {
        // The chosen motive's id selects the description and type written to the history row.
        bloqueia(material.toLongLong(), dialog.Motivo());
        TWaitCursor wait;
        // The list is reopened rather than refreshed, so a row whose situation changed leaves the
        // current Ativos or Bloqueados list.
        Q_Material->Close();
        Q_Material->Open();
        relocate(material, produto);
    }
    finish();
}

void TF_Material::SpeedButton1Click() {}

void TF_Material::B_NovoClick() {
    // Set before the base opens the detail form for entry.
    F_Material_Detalhe->Tipo_Operacao = QStringLiteral("I");
    TF_EntryGrid2::B_NovoClick();
}

void TF_Material::B_ExcluiClick() {
    if (!Q_Material->Active() || Q_Material->IsEmpty()) return;
    // The code is read before the base deletion, which may move or clear the current row.
    const QVariant material = Q_Material->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value();
    TF_EntryGrid2::B_ExcluiClick();
    // The material table decides the outcome: a cancelled or failed deletion leaves the code
    // there, and the list is left as it was.
    const bool excluido =
        BuscaCampo(QStringLiteral("KORVA_MAT.MATERIAL"), QStringLiteral("CODIGO_MATERIAL"),
                   QStringLiteral("CODIGO_MATERIAL"), QString(), material)
            .isNull();
    // Reopens only when the deleted material is still found in the list.
    if (excluido && Listado(material)) {
        TWaitCursor wait;
        Q_Material->Close();
        Q_Material->Open();
    }
}

bool TF_Material::Listado(const QVariant& material) {
    return Q_Material->Locate(QStringLiteral("CODIGO_MATERIAL"), material);
}

void TF_Material::B_AlteraClick() {
    F_Material_Detalhe->Tipo_Operacao = QStringLiteral("U");
    TF_EntryGrid2::B_AlteraClick();
}

void TF_Material::MudarFoco1Click() {
    // Ctrl+Tab moves focus between the grid and the search box; from any other control it goes to
    // the grid.
    if (DBGrid1->hasFocus())
        Word_Search->setFocus(Qt::ShortcutFocusReason);
    else
        DBGrid1->setFocus(Qt::ShortcutFocusReason);
}
