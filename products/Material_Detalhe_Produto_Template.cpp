/*
 * A detail form for one product export template row. The constructor binds each field to a column
 * of the template data source: text fields in upper case, whole and three-decimal numbers, dates,
 * and lookups that check a code against its table. It also adds a row with a label file and
 * buttons to load, view and clear that file, and a button to view the chosen print image. `botoes`
 * keeps the label and buttons matching the current row. It runs on show, when the record changes,
 * when one of three followed fields changes, and after each file action. Loading writes the file's
 * bytes with its own UPDATE, then posts the name through the data set in the same transaction.
 */
#include "products/Material_Detalhe_Produto_Template.h"

#include <QFileInfo>
#include <QLabel>

#include "db/Database.h"
#include "db/Query.h"
#include "framework/Declaracoes.h"
#include "framework/Disposicao.h"
#include "products/FormasLaterais.h"
#include "products/LinhaProduto.h"
#include "ui/Arquivos.h"
#include "ui/DBEdit.h"
#include "ui/DateEdit.h"
#include "ui/Edicao.h"
#include "ui/NumEdit.h"
#include "ui/ToolStrip.h"

TF_Material_Detalhe_Produto_Template* F_Material_Detalhe_Produto_Template = nullptr;

// `template_` is both the form's data source and the source of the signals that refresh the
// buttons, so it must outlive the form's connections.
TF_Material_Detalhe_Produto_Template::TF_Material_Detalhe_Produto_Template(
    db::DataSource* template_, QWidget* parent)
    : TF_DetailGrid5(parent) {
    PreparaFormaLateral(*this, QStringLiteral("F_Material_Detalhe_Produto_Template"),
                        TEXTO("Template de Exportação"), template_);

    // Every text field made through this lambda forces upper case on input.
    const auto texto = [this](const char* name, const TTexto& label, const char* field) {
        auto* edit = Campo<TDBEdit>(QString::fromLatin1(name), label, QString::fromLatin1(field));
        edit->SetCharCase(TEditCharCase::UpperCase);
        return edit;
    };
    E_ID_PRODUTO_TEMPLATE_EXPORTACAO =
        Campo<TDBEdit>(QStringLiteral("E_ID_PRODUTO_TEMPLATE_EXPORTACAO"), TEXTO("Código"),
                       QStringLiteral("ID_PRODUTO_TEMPLATE_EXPORTACAO"));
    // The key can't be edited or tabbed into; the file UPDATE and both view queries read it as the
    // row's identity.
    HabilitaEdicao(E_ID_PRODUTO_TEMPLATE_EXPORTACAO, false);
    E_ID_PRODUTO_TEMPLATE_EXPORTACAO->setFocusPolicy(Qt::NoFocus);
    E_DESCRICAO_PRODUTO =
        texto("E_DESCRICAO_PRODUTO", TEXTO("Descrição Produto"), "DESCRICAO_PRODUTO");
    E_EMBALAGEM_PRIMARIA =
        texto("E_EMBALAGEM_PRIMARIA", TEXTO("Embalagem Primária"), "EMBALAGEM_PRIMARIA");
    E_EMBALAGEM_SECUNDARIA =
        texto("E_EMBALAGEM_SECUNDARIA", TEXTO("Embalagem Secundária"), "EMBALAGEM_SECUNDARIA");
    E_ETIQUETA_INTERNA = texto("E_ETIQUETA_INTERNA", TEXTO("Etiqueta Interna"), "ETIQUETA_INTERNA");
    E_ETIQUETA_EXTERNA = texto("E_ETIQUETA_EXTERNA", TEXTO("Etiqueta Externa"), "ETIQUETA_EXTERNA");
    E_TESTEIRA = texto("E_TESTEIRA", TEXTO("Testeira"), "TESTEIRA");
    E_PADRAO_LIMPEZA = texto("E_PADRAO_LIMPEZA", TEXTO("Padrão Limpeza"), "PADRAO_LIMPEZA");
    E_SIF_DIPOA = texto("E_SIF_DIPOA", TEXTO("SIF/DIPOA"), "SIF_DIPOA");
    N_QUANTIDADE_PECAS =
        Campo<TDBNumEdit>(QStringLiteral("N_QUANTIDADE_PECAS"), TEXTO("Quantidade Peças"),
                          QStringLiteral("QUANTIDADE_PECAS"));
    // Piece counts take whole numbers only, while tara and standard weight below keep three
    // decimals, as in 1.250.
    N_QUANTIDADE_PECAS->SetDecimals(0);
    N_TARA = Campo<TDBNumEdit>(QStringLiteral("N_TARA"), TEXTO("Tara"), QStringLiteral("TARA"));
    N_PESO_PADRAO = Campo<TDBNumEdit>(QStringLiteral("N_PESO_PADRAO"), TEXTO("Peso Padrão"),
                                      QStringLiteral("PESO_PADRAO"));
    for (TDBNumEdit* n : {N_TARA, N_PESO_PADRAO}) n->SetDecimals(3);
    E_VALIDADE =
        Campo<TDBEdit>(QStringLiteral("E_VALIDADE"), TEXTO("Validade"), QStringLiteral("VALIDADE"));
    D_PREVISAO_INICIO_PRODUCAO = Campo<TDBDateEdit>(QStringLiteral("D_PREVISAO_INICIO_PRODUCAO"),
                                                    TEXTO("Previsão Início Produção"),
                                                    QStringLiteral("PREVISAO_INICIO_PRODUCAO"));
    D_PREVISAO_EMBARQUE =
        Campo<TDBDateEdit>(QStringLiteral("D_PREVISAO_EMBARQUE"), TEXTO("Previsão Embarque"),
                           QStringLiteral("PREVISAO_EMBARQUE"));

    // A code that is not registered is refused with its own warning.
    const auto codigo = [this](const char* name, const TTexto& label, const char* field,
                               const char* sql, const char* tabela, const char* chave,
                               const char* campoDescricao, const TTexto& mensagem) {
        // The lookup query is built only when a search runs, tagged with `kPrograma`; `tabela` and
        // `chave` say where a typed code is checked, and `campoDescricao` names the row field that
        // shows the matching `DESCRICAO`.
        return CampoPesquisa(
            QString::fromLatin1(name), label, QString::fromLatin1(field),
            {.pesquisa = [sql] { return ComPrograma(QString::fromUtf8(sql), kPrograma); },
             .tabela = QString::fromLatin1(tabela),
             .chave = QString::fromLatin1(chave),
             .descricao = QStringLiteral("DESCRICAO"),
             .mensagem = mensagem,
             .campoDescricao = QString::fromLatin1(campoDescricao)});
    };
    // Only technical sheets of type 'P' are offered.
    L_Ficha_Tecnica = codigo(
        "E_CODIGO_FICHA_TECNICA", TEXTO("Ficha Técnica"), "CODIGO_FICHA_TECNICA",
        R"(SELECT codigo_ficha_tecnica "Código", descricao "Descrição" FROM korva_pcp.ficha_tecnica WHERE tipo = 'P')",
        "KORVA_PCP.FICHA_TECNICA", "CODIGO_FICHA_TECNICA", "DESC_FICHA_TECNICA",
        TEXTO("Ficha Técnica inválida ou não cadastrada."));
    // Both layout lookups share this query and table and differ only in label, field and
    // description field.
    constexpr const char* kLayouts =
        R"(SELECT id_layout_exp "Código", descricao "Descrição" FROM korva_ven.layout_exp )";
    L_Layout_Interna =
        codigo("E_LAYOUT_INTERNA", TEXTO("Etiqueta Interna"), "LAYOUT_INTERNA", kLayouts,
               "KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", "DESCRICAO_LAYOUT_INTERNA",
               TEXTO("Etiqueta Interna inválida ou não cadastrada."));
    L_Layout_Testeira =
        codigo("E_LAYOUT_TESTEIRA", TEXTO("Etiqueta Testeira"), "LAYOUT_TESTEIRA", kLayouts,
               "KORVA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", "DESCRICAO_LAYOUT_TESTEIRA",
               TEXTO("Etiqueta Testeira inválida ou não cadastrada."));

    // The image's own view button beside its description.
    L_Imagem_Etiqueta = codigo(
        "E_ID_IMAGEM_ETIQUETA", TEXTO("Arquivo Imagem (Impressão)"), "ID_IMAGEM_ETIQUETA",
        R"(SELECT ID_IMAGEM_ETIQUETA "Código", DESCRICAO "Descrição" FROM KORVA_VEN.IMAGEM_ETIQUETA )",
        "KORVA_VEN.IMAGEM_ETIQUETA", "ID_IMAGEM_ETIQUETA", "DESC_IMAGEM_ETIQUETA",
        TEXTO("Arquivo de Imagem inválido ou não cadastrado."));
    // The view button is placed on the row holding the image lookup's editor, found through that
    // editor's parent widget.
    QWidget* linhaImagem = L_Imagem_Etiqueta->Editor()->parentWidget();
    B_Visualiza_Imagem = NaLinha<TSpeedButton>(linhaImagem, QStringLiteral("B_Visualiza_Imagem"));
    ui::Traduz(B_Visualiza_Imagem, TEXTO("Visualizar"));

    // This row has no bound editor: the label shows the stored file name, and the buttons act on
    // the row through the handlers below.
    QWidget* arquivo = NovaLinha(Linhas(), TEXTO("Arquivo Etiqueta"));
    LB_Arquivo = NaLinha<QLabel>(arquivo, QStringLiteral("LB_Arquivo"));
    B_Carrega_Arquivo = NaLinha<TSpeedButton>(arquivo, QStringLiteral("B_Carrega_Arquivo"));
    ui::Traduz(B_Carrega_Arquivo, TEXTO("Carregar Arquivo"));
    B_Visualiza_Arquivo = NaLinha<TSpeedButton>(arquivo, QStringLiteral("B_Visualiza_Arquivo"));
    ui::Traduz(B_Visualiza_Arquivo, TEXTO("Visualizar Arquivo"));
    B_Exclui_Arquivo = NaLinha<TSpeedButton>(arquivo, QStringLiteral("B_Exclui_Arquivo"));
    ui::Traduz(B_Exclui_Arquivo, TEXTO("Excluir Arquivo"));

    ui::Connect(B_Carrega_Arquivo, &QToolButton::clicked, this,
                [this] { B_Carrega_ArquivoClick(); });
    ui::Connect(B_Visualiza_Arquivo, &QToolButton::clicked, this,
                [this] { B_Visualiza_ArquivoClick(); });
    ui::Connect(B_Exclui_Arquivo, &QToolButton::clicked, this, [this] { B_Exclui_ArquivoClick(); });
    ui::Connect(B_Visualiza_Imagem, &QToolButton::clicked, this,
                [this] { B_Visualiza_ImagemClick(); });
    // The buttons follow the row's name and image as they change.
    const auto segue = [this] { ui::Guarded(this, [this] { botoes(); }); };
    connect(template_, &db::DataSource::recordChanged, this, segue);
    // A null field is treated like a change to any field, so the buttons refresh then too.
    connect(template_, &db::DataSource::dataChanged, this, [segue](db::Field* f) {
        // Built once and compared case-insensitively, so field names in any case match.
        static const QStringList seguidos{QStringLiteral("NOME_ARQUIVO_ETIQUETA"),
                                          QStringLiteral("ID_IMAGEM_ETIQUETA"),
                                          QStringLiteral("DESC_IMAGEM_ETIQUETA")};
        if (!f || seguidos.contains(f->FieldName(), Qt::CaseInsensitive)) segue();
    });
    // Tabbing starts at the description, since the code field takes no focus.
    FirstTabField = E_DESCRICAO_PRODUTO;
}

// Every field name used with this helper is Latin-1 and looked up on `MainTable`.
db::Field* TF_Material_Detalhe_Produto_Template::campo(const char* name) const {
    return MainTable->FieldByName(QString::fromLatin1(name));
}

void TF_Material_Detalhe_Produto_Template::FormShow() {
    // The base form shows first, so the table state read by `botoes` is current.
    TF_DetailGrid5::FormShow();
    botoes();
}

void TF_Material_Detalhe_Produto_Template::botoes() {
    // Signals can arrive while the table is closed; then nothing is touched.
    if (!MainTable || !MainTable->Active()) return;
    const QString nome = campo("NOME_ARQUIVO_ETIQUETA")->AsString();
    // An empty name shows "<nenhum>" instead of a blank label.
    LB_Arquivo->setText(nome.isEmpty() ? QStringLiteral("<nenhum>") : nome);
    // A view-only opening keeps every button but "Sair" off.
    const bool pode = !SaveObjectsNow && SavedObjectsCount() == 0;
    B_Carrega_Arquivo->setEnabled(pode);
    // Viewing or clearing needs a stored name; loading only needs the form to be editable.
    B_Visualiza_Arquivo->setEnabled(pode && !nome.isEmpty());
    B_Exclui_Arquivo->setEnabled(pode && !nome.isEmpty());
    // The image's description is there exactly when the image is (the list reads it, its
    // exit writes it).
    B_Visualiza_Imagem->setEnabled(pode && !campo("ID_IMAGEM_ETIQUETA")->IsNull() &&
                                   !campo("DESC_IMAGEM_ETIQUETA")->AsString().isEmpty());
}

// Only the pictures the label printer takes, with their extensions exactly as written.
void TF_Material_Detalhe_Produto_Template::B_Carrega_ArquivoClick() {
    // The chooser gets a filter, the accepted extensions in both cases, and the message shown when
    // a file doesn't match.
    const QString arquivo =
        ui::EscolheArquivo(tr("Carregar Arquivo"), QStringLiteral("*.bmp *.jpg (*.bmp *.jpg)"),
                           {QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".BMP"),
                            QStringLiteral(".JPG")},
                           tr(" Tipo de Arquivo inválido! "), this);
    QByteArray dados;
    // A cancelled choice or a failed read changes nothing and only refreshes the buttons.
    if (arquivo.isEmpty() || !ui::LeArquivo(arquivo, dados, this)) return botoes();
    // An insert or edit in progress is passed through `Grava` and `Altera` before the bytes are
    // written by the row's ID.
    const db::DataSetState state = MainTable->State();
    if (state == db::DataSetState::Insert || state == db::DataSetState::Edit) {
        Grava();
        Altera();
    }
    // The file and its name are stored together or not at all.
    const QString nome = QFileInfo(arquivo).fileName();
    try {
        MainTable->Database()->InOwnTransaction([&] {
            db::Query q;
            // The bytes go through a separate query on the "Data_Base" connection, not through the
            // data set.
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SetSQLText(QStringLiteral(R"(UPDATE KORVA_VEN.PRODUTO_TEMPLATE_EXPORTACAO
SET ARQUIVO_ETIQUETA = :ARQUIVO
WHERE ID_PRODUTO_TEMPLATE_EXPORTACAO = :ID_PRODUTO_TEMPLATE_EXPORTACAO)"));
            q.ParamByName(QStringLiteral("ARQUIVO")).SetAsBytes(dados);
            q.ParamByName(QStringLiteral("ID_PRODUTO_TEMPLATE_EXPORTACAO"))
                .SetValue(campo("ID_PRODUTO_TEMPLATE_EXPORTACAO")->Value());
            q.ExecSQL();
            // `Post` needs an editing state, and the row may be in browse after `Grava`.
            if (MainTable->State() == db::DataSetState::Browse) MainTable->Edit();
            campo("NOME_ARQUIVO_ETIQUETA")->SetValue(nome);
            // The "ARQUIVO" field is optional in the data set; when present it shows the name too.
            if (db::Field* mostrado = MainTable->FindField(QStringLiteral("ARQUIVO")))
                mostrado->SetValue(nome);
            MainTable->Post();
            // The posted name is applied inside the same transaction as the UPDATE.
            MainTable->ApplyUpdates();
        });
    } catch (...) {
        Altera();
        botoes();
        throw;
    }
    Altera();
    botoes();
}

// The query must take `:ID` and return the name first and the bytes second; with no row, nothing
// is opened.
void TF_Material_Detalhe_Produto_Template::visualiza(const QString& sql, const QVariant& chave) {
    const auto linha = PrimeiraLinha(sql, {{QStringLiteral("ID"), chave}}, kPrograma);
    if (!linha) return;
    // The file name is built from the stored name, with the key, the listed extensions and ".jpg"
    // as the other inputs.
    ui::AbreArquivo(
        ui::NomeArquivo(linha->at(0).toString(), chave.toString(),
                        {QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".jpeg")},
                        QStringLiteral(".jpg")),
        linha->at(1).toByteArray(), this);
}

void TF_Material_Detalhe_Produto_Template::B_Visualiza_ArquivoClick() {
    visualiza(QStringLiteral(R"(SELECT NOME_ARQUIVO_ETIQUETA, ARQUIVO_ETIQUETA
  FROM KORVA_VEN.PRODUTO_TEMPLATE_EXPORTACAO
 WHERE ID_PRODUTO_TEMPLATE_EXPORTACAO = :ID)"),
              campo("ID_PRODUTO_TEMPLATE_EXPORTACAO")->Value());
}

void TF_Material_Detalhe_Produto_Template::B_Visualiza_ImagemClick() {
    // For images the stored description serves as the file name.
    visualiza(QStringLiteral(R"(SELECT DESCRICAO_ARQUIVO_IMAGEM_JPG, ARQUIVO_IMAGEM_JPG
  FROM KORVA_VEN.IMAGEM_ETIQUETA
 WHERE ID_IMAGEM_ETIQUETA = :ID)"),
              campo("ID_IMAGEM_ETIQUETA")->Value());
}

// Only the name goes: the stored file stays until another takes its place.
void TF_Material_Detalhe_Produto_Template::B_Exclui_ArquivoClick() {
    // Clearing needs an editing state; nothing is posted here, so the cleared name is kept only
    // when the row is later saved.
    if (MainTable->State() == db::DataSetState::Browse) MainTable->Edit();
    campo("NOME_ARQUIVO_ETIQUETA")->Clear();
    if (db::Field* mostrado = MainTable->FindField(QStringLiteral("ARQUIVO"))) mostrado->Clear();
    botoes();
}
