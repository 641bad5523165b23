// What the product record does as it runs, in that order: the steps of every show, the
// code's exit with the bar code it brings, the exits of the code fields, the guards of
// single settings.

#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

#include "db/Field.h"
#include "framework/Declaracoes.h"
#include "products/LinhaProduto.h"
#include "products/Material_Detalhe_Produto.h"
#include "products/RegistroMaterial.h"
#include "session/Consultas.h"
#include "session/Sessao.h"
#include "ui/Abort.h"
#include "ui/Arquivos.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/Edicao.h"
#include "ui/LinkLabel.h"
#include "ui/Modal.h"
#include "ui/NumEdit.h"
#include "ui/PageControl.h"

namespace {

// Only an integer value of 1 counts as checked; any other value reads as unchecked.
bool marcado(const db::Field* f) {
    return f->AsInteger() == 1;
}

// Writes a field only when the value changes: a rule run again leaves the row as it was.
void escreve(db::Field* f, const QVariant& valor) {
    // Compares the QVariant values and calls SetValue only when they differ.
    if (f->Value() != valor) f->SetValue(valor);
}

}  // namespace

// --- what the rules read

db::Field* TF_Material_Detalhe_Produto::campo(const char* name) const {
    // Every rule reads its fields from the product dataset of material_, looked up by their
    // Latin-1 name.
    return material_.ProdutoDataSet()->FieldByName(QString::fromLatin1(name));
}

bool TF_Material_Detalhe_Produto::inserindo() const {
    return material_.ProdutoDataSet()->State() == db::DataSetState::Insert;
}

bool TF_Material_Detalhe_Produto::editando() const {
    const db::DataSetState state = material_.ProdutoDataSet()->State();
    // True in both Insert and Edit state, the two states in which a rule may write to the row.
    return state == db::DataSetState::Insert || state == db::DataSetState::Edit;
}

bool TF_Material_Detalhe_Produto::principal() const {
    const db::Field* unidade =
        material_.MaterialDataSet()->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    // True only when the box holds one unit and the product's unit equals the material's. For
    // example, quantity 1 with "KG"/"KG" gives true; quantity 12, or units "KG"/"UN", give false.
    return campo("QUANTIDADE_CAIXA")->AsInteger() == 1 &&
           campo("CODIGO_UNIDADE_MEDIDA")->AsString() == unidade->AsString();
}

QVariant TF_Material_Detalhe_Produto::codigoMaterial() const {
    return material_.MaterialDataSet()->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value();
}

bool TF_Material_Detalhe_Produto::administrador() const {
    // Tells whether the current user has the KORVA_ADMIN role, checked through consultas_.
    return PossuiRole(QStringLiteral("KORVA_ADMIN"), &consultas_);
}

std::optional<QVariantList> TF_Material_Detalhe_Produto::linha(
    const char* sql, const QVariantMap& parametros) const {
    return primeiraLinha(QString::fromUtf8(sql), parametros);
}

// Each statement keeps its query while the form lives: every show asks the same ones again.
std::optional<QVariantList> TF_Material_Detalhe_Produto::primeiraLinha(
    const QString& sql, const QVariantMap& parametros) const {
    return consultas_.PrimeiraLinha(ComPrograma(sql, kPrograma), parametros);
}

bool TF_Material_Detalhe_Produto::existe(const char* sql, const QVariantMap& parametros) const {
    // True when the statement returns at least one row; the row's content is ignored.
    return primeiraLinha(QString::fromUtf8(sql), parametros).has_value();
}

bool TF_Material_Detalhe_Produto::possui(const char* tabela) const {
    // The table name is pasted into the SQL text, while the product's SEQUENCIAL_PRODUTO is bound
    // as a parameter. For example, possui("KORVA_VEN.COMPOSICAO") asks "SELECT 1 FROM
    // KORVA_VEN.COMPOSICAO WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO".
    return primeiraLinha(
               QStringLiteral("SELECT 1 FROM %1 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO")
                   .arg(QLatin1String(tabela)),
               {{QStringLiteral("SEQUENCIAL_PRODUTO"), campo("SEQUENCIAL_PRODUTO")->Value()}})
        .has_value();
}

void TF_Material_Detalhe_Produto::habilita(TLookupField* lookup, bool editavel) {
    QWidget* editor = lookup->Editor();
    // Sets both the edit state and the enabled state of the lookup's editor, then every tool
    // button found under the editor's parent.
    HabilitaEdicao(editor, editavel);
    editor->setEnabled(editavel);
    for (auto* button : editor->parentWidget()->findChildren<QToolButton*>())
        button->setEnabled(editavel);
}

// --- showing a product

void TF_Material_Detalhe_Produto::FormShow() {
    // 1.
    v_codigo_produto = campo("CODIGO_PRODUTO")->Value();
    // 2. The pages of the company's line of business.
    const QString ramo = RamoAtividade(EmpresaAtual(&consultas_), &consultas_);
    // The company's line of business is fetched once and compared with two fixed codes; any other
    // value hides both groups of pages.
    const bool frigorifico = ramo == QLatin1String("FRIG");
    const bool agricola = ramo == QLatin1String("AGRI");
    for (TTabSheet* page : {ts_Certificado, ts_Tabela_Nutricional, ts_Similares_Pallet})
        page->SetTabVisible(frigorifico);
    ts_INDEA->SetTabVisible(agricola);
    // The prescription page needs both an agricultural company and principal(): one unit per box
    // in the material's own unit.
    ts_Receituario->SetTabVisible(agricola && principal());
    // 3.
    FirstTabField = E_CODIGO_PRODUTO;
    // FirstTabField is assigned before the base show runs; the child lists are opened only after
    // it.
    TF_DetailGrid2::FormShow();
    AbreListas();
    // Closing and reopening re-runs the conservation-type query on every show.
    Q_Tipo_Conservacao->Close();
    Q_Tipo_Conservacao->Open();
    // 4. Set once, when the product is made.
    const bool novo = inserindo();
    // RG_TIPO_CLASSIFICACAO and the weight-unit lookup are enabled only while inserting.
    RG_TIPO_CLASSIFICACAO->setEnabled(novo);
    habilita(L_Unidade_Peso, novo);
    // 5.
    PageControl1->SetActivePage(ts_Geral);
    // 6. A product packing several material units takes these from the material.
    GB_Expedicao->setEnabled(principal());
    // The fiscal group follows the same principal() test as the shipping group.
    GB_Fiscal->setEnabled(principal());
    // 7.
    RegrasRetencao();
    // 8. Tares only for the employees allowed to change them.
    V_PERMITE_ALTERAR_TARA_PRODUTO =
        BuscaCampo(QStringLiteral("KORVA_RH.FUNCIONARIO"),
                   QStringLiteral("PERMITE_ALTERAR_TARA_PRODUTO"), QStringLiteral("USERNAME"),
                   QString(), UsuarioAtual(&consultas_), &consultas_)
            .toInt();
    // Any nonzero value of PERMITE_ALTERAR_TARA_PRODUTO allows tares to be edited.
    const bool taras = V_PERMITE_ALTERAR_TARA_PRODUTO != 0;
    for (QWidget* tara :
         {static_cast<QWidget*>(N_EMBALAGEM_COLETIVA),
          static_cast<QWidget*>(N_EMBALAGEM_INDIVIDUAL), static_cast<QWidget*>(N_TARA_CARRETILHA),
          static_cast<QWidget*>(N_TARA_GANCHEIRA)})
        HabilitaEdicao(tara, taras);
    habilita(L_Embalagem, taras);
    // The hanger checkbox follows the same permission, but through read-only instead of enabled.
    CB_UTILIZA_GANCHEIRA->SetReadOnly(!taras);
    // 9.
    L_Classificacao_Fiscal->Confere();
    // 10. Without EAN validation the bar code is only generated.
    const bool ean =
        BuscaConfiguracao(QStringLiteral("VALIDAR_EAN_PRODUTO"), &consultas_).toInt() == 1;
    // The bar code is editable and enabled only when VALIDAR_EAN_PRODUTO is 1.
    HabilitaEdicao(E_CODIGO_BARRA, ean);
    E_CODIGO_BARRA->setEnabled(ean);
    // 11.
    RegrasPesoPadrao();
    // 12. Stock already moved: the way it is counted stays.
    RG_APURACAO_QUANTIDADE_EXPEDIDA->SetReadOnly(possui("KORVA_VEN.CONTA_CORRENTE_PRODUTO"));
    // 13.
    MostraDocumento();
    // 14.
    RegrasPedidoManual();
    // 15.
    RegrasEnderecamento();
    // 16.
    RegrasFaixaPeso();
    // 17.
    RegrasComposicaoSimilares();
    // 18.
    if (!novo) RG_FORMA_EXPEDICAO_PADRAO->setEnabled(administrador());
    // What the guards below switched for the product before follows the product shown.
    RegrasTipoPeca(false);
    // Production movement "A" enables the movement form; any other value disables it.
    RG_FORMA_MOVIMENTACAO->setEnabled(campo("MOVIMENTACAO_PRODUCAO")->AsString() ==
                                      QLatin1String("A"));
}

void TF_Material_Detalhe_Produto::RegrasRetencao() {
    const bool retencao = marcado(campo("SUBSTITUICAO_RETENCAO"));
    // Both retention rows are shown or hidden together from SUBSTITUICAO_RETENCAO.
    MostraLinha(N_VALOR_UNITARIO_RETENCAO, retencao);
    MostraLinha(N_ALIQUOTA_RETENCAO, retencao);
}

void TF_Material_Detalhe_Produto::RegrasPesoPadrao() {
    const bool permite = marcado(campo("PERMITE_PESO_PADRAO"));
    RG_TIPO_PESO_PADRAO->setEnabled(permite);
    // The two variation limits need both the permission box and weight type "V"; with the box off,
    // they are disabled whatever the type says.
    const bool variavel = permite && campo("TIPO_PESO_PADRAO")->AsString() == QLatin1String("V");
    N_VARIACAO_PESO_PADRAO_MINIMO->setEnabled(variavel);
    N_VARIACAO_PESO_PADRAO_MAXIMO->setEnabled(variavel);
}

void TF_Material_Detalhe_Produto::MostraDocumento() {
    const QString nome = ui::NomeArquivo(campo("CAMINHO_DOCUMENTO")->AsString(), QString());
    // An empty file name shows the "Nenhum" caption in place of a name.
    ui::Traduz(LB_Documento, nome.isEmpty() ? TEXTO("Nenhum") : TTexto(nome));
}

void TF_Material_Detalhe_Produto::RegrasPedidoManual() {
    const bool manual = marcado(campo("PERMITE_PEDIDO_SEM_LEITOR"));
    // During a show, FormShow later sets this enabled state again for an existing product, from
    // the administrator check.
    RG_FORMA_EXPEDICAO_PADRAO->setEnabled(manual);
    // With manual orders off, shipping form "L" is written, but only while the row is being
    // edited.
    if (!manual && editando()) escreve(campo("FORMA_EXPEDICAO_PADRAO"), QStringLiteral("L"));
}

void TF_Material_Detalhe_Produto::RegrasEnderecamento() {
    const bool automatico = marcado(campo("ENDERECAR_AUTOMATICAMENTE"));
    // The chamber and address lookups are enabled, with a white background, only under automatic
    // addressing; otherwise they take the palette's button colour, and their tool buttons follow.
    for (TLookupField* lookup : {L_Camara, L_Endereco}) {
        lookup->Editor()->setEnabled(automatico);
        ui::PintaFundo(lookup->Editor(),
                       automatico ? QColor(Qt::white) : palette().color(QPalette::Button));
        for (auto* button : lookup->Editor()->parentWidget()->findChildren<QToolButton*>())
            button->setEnabled(automatico);
    }
    // Fields are cleared only when addressing is not automatic and the row is editable; when the
    // row is only being browsed, nothing is written.
    if (automatico || !editando()) return;
    // All five chamber and address fields are set to null.
    for (const char* name : {"CODIGO_CAMARA", "DESCRICAO_CAMARA", "ID_ENDERECO_ALMOXARIFADO",
                             "DESCRICAO_ENDERECO", "CODIGO_ENDERECO"})
        escreve(campo(name), QVariant());
}

void TF_Material_Detalhe_Produto::RegrasFaixaPeso() {
    const bool valida = marcado(campo("VALIDAR_LIMITE_PESO"));
    RG_TIPO_LIMITE_PESO->setEnabled(valida);
    Panel_Faixa_Peso->setEnabled(valida);
}

void TF_Material_Detalhe_Produto::RegrasComposicaoSimilares() {
    // The two lists lock each other. A product with rows in GRUPO_PRODUTO cannot edit its
    // composition, and one with COMPOSICAO rows cannot add or delete similars.
    const bool similares = possui("KORVA_VEN.GRUPO_PRODUTO");
    const bool composto = possui("KORVA_VEN.COMPOSICAO");
    for (TSpeedButton* b :
         {Lista_Composicao.Adiciona, Lista_Composicao.Modifica, Lista_Composicao.Exclui})
        b->setEnabled(!similares);
    for (TSpeedButton* b : {Lista_Similares.Adiciona, Lista_Similares.Exclui})
        b->setEnabled(!composto);
}

void TF_Material_Detalhe_Produto::RegrasGancheira() {
    N_TARA_GANCHEIRA->setEnabled(marcado(campo("UTILIZA_GANCHEIRA")));
}

void TF_Material_Detalhe_Produto::RegrasTipoPeca(bool limpa) {
    // Classification "CCO" enables the piece type. limpa is true only from the classification
    // click, so a show never clears TIPO_PECA.
    const bool tendal = campo("TIPO_CLASSIFICACAO")->AsString() == QLatin1String("CCO");
    C_TIPO_PECA->setEnabled(tendal);
    if (!tendal && limpa && editando()) escreve(campo("TIPO_PECA"), QVariant());
}

// --- the product code and its bar code

void TF_Material_Detalhe_Produto::E_CODIGO_PRODUTOExit() {
    // Nothing runs when the code editor cannot take focus.
    if (!CanFocus(E_CODIGO_PRODUTO)) return;
    // The duplicate check happens only on insert. A code that already exists is replaced by the
    // one read at show time, and the focus goes back to the code field before ui::Abort.
    if (inserindo()) {
        Q_Codigo_Produto->Close();
        Q_Codigo_Produto->ParamByName(QStringLiteral("CODIGO_PRODUTO"))
            .SetAsString(campo("CODIGO_PRODUTO")->AsString());
        Q_Codigo_Produto->Open();
        const bool existe = !Q_Codigo_Produto->IsEmpty();
        Q_Codigo_Produto->Close();
        if (existe) {
            ui::MessageDlg(tr("ATENÇÃO: Já existe um produto cadastrado com este código!"),
                           ui::Icon::Error, ui::Button::Ok, this);
            campo("CODIGO_PRODUTO")->SetValue(v_codigo_produto);
            FocaControle(E_CODIGO_PRODUTO);
            ui::Abort();
        }
    }
    // Runs whether or not the product is being inserted; GeraCodigoBarra makes its own checks.
    GeraCodigoBarra();
}

void TF_Material_Detalhe_Produto::GeraCodigoBarra() {
    // Without EAN validation set to 1, the bar code is left alone.
    if (BuscaConfiguracao(QStringLiteral("VALIDAR_EAN_PRODUTO")).toInt() != 1) return;
    db::Field* barra = campo("CODIGO_BARRA");
    // An existing bar code is kept when editing; during insert it is always rebuilt.
    if (!barra->AsString().isEmpty() && !inserindo()) return;
    // The contract whose range holds the code, compared as numbers: a code that is no
    // number lies in none.
    bool numero = false;
    // Surrounding spaces are trimmed before the number is read. For example, "  0012345 " gives
    // 12345; "AB12" is no number, so no contract is looked up.
    const qint64 codigo = campo("CODIGO_PRODUTO")->AsString().trimmed().toLongLong(&numero);
    QString contrato;
    if (numero) {
        Q_Contrato_EAN->Close();
        Q_Contrato_EAN->ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetAsInteger(codigo);
        Q_Contrato_EAN->Open();
        if (!Q_Contrato_EAN->IsEmpty())
            contrato = Q_Contrato_EAN->FieldByName(QStringLiteral("CONTRATO"))->AsString();
        Q_Contrato_EAN->Close();
    }
    // No contract, either from a non-numeric code or from an empty query, shows a message,
    // refocuses the code and aborts.
    if (contrato.isEmpty()) {
        ui::MessageDlg(tr("Contrato EAN não encontrado para o código do produto!"),
                       ui::Icon::Information, ui::Button::Ok, this);
        FocaControle(E_CODIGO_PRODUTO);
        ui::Abort();
    }
    // The item: the code's last three digits, zeros before a shorter one.
    const QString item = QStringLiteral("%1").arg(codigo, 3, 10, QLatin1Char('0')).right(3);
    const QString corpo = contrato + item;
    Q_Digito_Barcode->Close();
    // The digit query gets the type parameter 13 and the body text.
    Q_Digito_Barcode->ParamByName(QStringLiteral("P_TIPO")).SetAsInteger(13);
    Q_Digito_Barcode->ParamByName(QStringLiteral("P_BARCODE")).SetAsString(corpo);
    Q_Digito_Barcode->Open();
    const QString digito = Q_Digito_Barcode->FieldByName(QStringLiteral("DIGITO"))->AsString();
    Q_Digito_Barcode->Close();
    // The bar code is stored as the body followed by the check digit the query returned. For
    // example, contract "1234" with item "045" gives "1234045" plus that digit.
    barra->SetAsString(corpo + digito);
}

// --- exits of the code fields

void TF_Material_Detalhe_Produto::igualaUnidades() {
    // Runs only while inserting, and only when the two unit codes differ.
    if (!inserindo()) return;
    db::Field* venda = campo("CODIGO_UNIDADE_MEDIDA");
    db::Field* nota = campo("CODIGO_UNIDADE_PESO");
    if (venda->AsString() == nota->AsString()) return;
    if (ui::MessageDlg(tr("Igualar \"Unidade Venda\" e \"Unidade Impressão Nota\" ?"),
                       ui::Icon::Question, ui::Button::Ok | ui::Button::Cancel, this) == ui::mrOk)
        nota->SetValue(venda->Value());
}

void TF_Material_Detalhe_Produto::tributacao() {
    const QVariant codigo = campo("CODIGO_CLASSIFICACAO_FISCAL")->Value();
    // A null classification means not taxed, and no lookup is made. Otherwise the classification
    // counts as taxed when its CODIGO_TIPO_TRIBUTACAO is 1.
    const bool tributado =
        !codigo.isNull() && BuscaCampo(QStringLiteral("KORVA_FIS.CLASSIFICACAO_FISCAL"),
                                       QStringLiteral("CODIGO_TIPO_TRIBUTACAO"),
                                       QStringLiteral("CODIGO_CLASSIFICACAO"), QString(), codigo,
                                       &consultas_)
                                    .toInt() == 1;
    Panel_Destaca_IPI->setVisible(tributado);
    // When not taxed, the IPI panel is hidden and, while editing, DESTACA_IPI_BASE_CALCULO_ICMS is
    // set to 0.
    if (!tributado && editando()) escreve(campo("DESTACA_IPI_BASE_CALCULO_ICMS"), 0);
}

// A chamber with addresses in a warehouse where the material is kept.
std::optional<QVariantList> TF_Material_Detalhe_Produto::camara(const QVariant& codigo) const {
    // Returns the chamber's description. It gives no row when the chamber has no address in a
    // warehouse holding stock of this material.
    return primeiraLinha(
        R"(SELECT C.DESCRICAO
  FROM KORVA_MAT.CAMARA C
 WHERE C.CODIGO_CAMARA = :CODIGO_CAMARA
   AND EXISTS (SELECT 1
                 FROM KORVA_MAT.ENDERECO_ALMOXARIFADO E
                 JOIN KORVA_MAT.ESTOQUE ES ON ES.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO
                WHERE E.ID_CAMARA = C.ID_CAMARA
                  AND ES.CODIGO_MATERIAL = :CODIGO_MATERIAL))",
        {{QStringLiteral("CODIGO_CAMARA"), codigo},
         {QStringLiteral("CODIGO_MATERIAL"), codigoMaterial()}});
}

// An active address of the chosen chamber in a warehouse where the material is kept.
std::optional<QVariantList> TF_Material_Detalhe_Produto::endereco(const QVariant& codigo) const {
    // Matches the typed code against BUSCA, keeps only active addresses of the chamber in
    // CODIGO_CAMARA, and returns the description and id.
    return primeiraLinha(
        R"(SELECT E.DESCRICAO, E.ID_ENDERECO_ALMOXARIFADO
  FROM KORVA_MAT.ENDERECO_ALMOXARIFADO E
  JOIN KORVA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA
 WHERE E.BUSCA = :BUSCA
   AND E.ATIVO = 1
   AND C.CODIGO_CAMARA = :CODIGO_CAMARA
   AND E.CODIGO_ALMOXARIFADO IN (SELECT ES.CODIGO_ALMOXARIFADO
                                   FROM KORVA_MAT.ESTOQUE ES
                                  WHERE ES.CODIGO_MATERIAL = :CODIGO_MATERIAL))",
        {{QStringLiteral("BUSCA"), codigo},
         {QStringLiteral("CODIGO_CAMARA"), campo("CODIGO_CAMARA")->Value()},
         {QStringLiteral("CODIGO_MATERIAL"), codigoMaterial()}});
}

bool TF_Material_Detalhe_Produto::temCamara() const {
    return !campo("CODIGO_CAMARA")->AsString().isEmpty();
}

void TF_Material_Detalhe_Produto::enderecoSemCamara() {
    // Warns only when an address is filled in and the chamber is empty.
    if (temCamara() || campo("CODIGO_ENDERECO")->AsString().isEmpty()) return;
    ui::MessageDlg(tr("Atenção! É necessário informar a Câmara!"), ui::Icon::Error, ui::Button::Ok,
                   this);
    // After the focus has left the address for where the user sent it.
    QTimer::singleShot(0, L_Camara->Editor(),
                       [editor = L_Camara->Editor()] { FocaControle(editor); });
}

// --- guards of single settings

void TF_Material_Detalhe_Produto::CB_ROMANEIO_COMPOSICAOClick() {
    // Only checking the box is tested; unchecking is always allowed.
    if (!marcado(campo("ROMANEIO_COMPOSICAO"))) return;
    // Any product of the material will do, as it always did.
    if (existe(R"(SELECT 1
  FROM KORVA_VEN.COMPOSICAO C
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
 WHERE P.CODIGO_MATERIAL = :CODIGO_MATERIAL)",
               {{QStringLiteral("CODIGO_MATERIAL"), campo("CODIGO_MATERIAL")->Value()}}))
        return;
    ui::MessageDlg(tr("ATENÇÃO: Não é possível ativar este parametro pois não há Composições "
                      "cadastradas para o produto!"),
                   ui::Icon::Error, ui::Button::Ok, this);
    // With no composition for any product of the material, the box is unchecked again.
    campo("ROMANEIO_COMPOSICAO")->SetAsInteger(0);
}

void TF_Material_Detalhe_Produto::RG_APURACAO_QUANTIDADE_EXPEDIDAChoosing(int index) {
    // Only the first option (index 0) is checked.
    if (index != 0) return;
    // A composition row counts whether the product is the parent or the child in it.
    if (!existe(R"(SELECT 1
  FROM KORVA_VEN.COMPOSICAO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
    OR SEQUENCIAL_PRODUTO_FILHO = :SEQUENCIAL_PRODUTO)",
                {{QStringLiteral("SEQUENCIAL_PRODUTO"), campo("SEQUENCIAL_PRODUTO")->Value()}}))
        return;
    // Refused before it is taken: the former choice stays in the row.
    ui::MessageDlg(tr("Este Produto possui \"Composição Produto\" cadastrada. Para Apurar "
                      "Expedição \"Por etiquetas\" lidas o produto não deve fazer parte de "
                      "nenhuma composição."),
                   ui::Icon::Error, ui::Button::Ok, this);
    ui::Abort();
}

void TF_Material_Detalhe_Produto::RendimentoCompostoClick() {
    // The flag blocks nested calls while one is running, and the scope guard clears it on every
    // way out, including an exception.
    if (!isVisible() || alterandoRendimentoComposicao) return;
    alterandoRendimentoComposicao = true;
    const auto fim = qScopeGuard([this] { alterandoRendimentoComposicao = false; });
    // Acts only when the box has just been cleared and the product has rendering-composition
    // family rows. The same check runs for both checkboxes wired to it.
    if (marcado(campo("RENDIMENTO_COMPOSTO")) || !possui("KORVA_PCP.FAMILIA_COMPOSICAO_PRODUTO"))
        return;
    // The row is put into Edit if needed, so that the box can be checked again before the error is
    // shown.
    if (!editando()) material_.ProdutoDataSet()->Edit();
    campo("RENDIMENTO_COMPOSTO")->SetAsInteger(1);
    ui::MessageDlg(tr("Este Produto possui \"Rendimento Composto\" cadastrado nos parâmetros "
                      "de Rendimentos.\rExclua a composição de rendimento para poder "
                      "desmarcá-lo!"),
                   ui::Icon::Error, ui::Button::Ok, this);
    ui::Abort();
}

void TF_Material_Detalhe_Produto::C_MOVIMENTACAO_PRODUCAOCloseUp() {
    db::Field* movimentacao = campo("MOVIMENTACAO_PRODUCAO");
    // Switching to "M" is undone back to "A" while the material's stock validation reports active
    // labels, and the almoxarifado is named in the message.
    if (editando() && material_.validarEstoqueProduto() &&
        movimentacao->AsString() == QLatin1String("M")) {
        movimentacao->SetAsString(QStringLiteral("A"));
        ui::MessageDlg(
            tr("Não foi possível alterar o tipo de movimentação da produção para \"Manual\" "
               "pois existem etiquetas ativas no estoque(Almoxarifado %1). Efetue um "
               "inventário para que as etiquetas sejam canceladas e então proceda com a "
               "alteração!")
                .arg(material_.AlmoxarifadoEtiquetas()),
            ui::Icon::Error, ui::Button::Ok, this);
        ui::Abort();
    }
    // Runs on every change, so the movement form follows the final value.
    RG_FORMA_MOVIMENTACAO->setEnabled(movimentacao->AsString() == QLatin1String("A"));
}

void TF_Material_Detalhe_Produto::RG_TIPO_CLASSIFICACAOClick() {
    RegrasTipoPeca(true);
}

void TF_Material_Detalhe_Produto::CB_PERMITE_PEDIDO_SEM_LEITORClick() {
    // Outside insert, only administrators get the pedido rule applied again.
    if (inserindo() || administrador()) RegrasPedidoManual();
}

void TF_Material_Detalhe_Produto::ligaEventos() {
    E_CODIGO_PRODUTO->OnExit = [this](QWidget*) { E_CODIGO_PRODUTOExit(); };
    CB_ROMANEIO_COMPOSICAO->OnClick = [this](QWidget*) { CB_ROMANEIO_COMPOSICAOClick(); };
    RG_APURACAO_QUANTIDADE_EXPEDIDA->OnChoosing = [this](QWidget*, int index) {
        RG_APURACAO_QUANTIDADE_EXPEDIDAChoosing(index);
    };
    // Both checkboxes run the same RENDIMENTO_COMPOSTO guard.
    for (TDBCheckBox* box : {CB_RENDIMENTO_COMPOSTO, CB_UTILIZA_ATUALIZACAO_ETQ_RECP})
        box->OnClick = [this](QWidget*) { RendimentoCompostoClick(); };
    C_MOVIMENTACAO_PRODUCAO->OnChange = [this](QWidget*) { C_MOVIMENTACAO_PRODUCAOCloseUp(); };
    RG_TIPO_CLASSIFICACAO->OnClick = [this](QWidget*) { RG_TIPO_CLASSIFICACAOClick(); };
    CB_PERMITE_PEDIDO_SEM_LEITOR->OnClick = [this](QWidget*) {
        CB_PERMITE_PEDIDO_SEM_LEITORClick();
    };
    for (TDBCheckBox* box : {CB_SUBSTITUICAO_RETENCAO, CB_DESCONTA_DIFERENCA_ICMS})
        box->OnClick = [this](QWidget*) { RegrasRetencao(); };
    for (TDBCheckBox* box :
         {CB_UTILIZA_GANCHEIRA, CB_UTILIZA_RECIPIENTE_INDUSTRIAL, CB_UTILIZA_PRE_PESAGEM})
        box->OnClick = [this](QWidget*) {
            // The hanger rule runs from these boxes only while the row is editable.
            if (editando()) RegrasGancheira();
        };
    ui::Connect(B_Anexa_Documento, &QToolButton::clicked, this,
                [this] { B_Anexa_DocumentoClick(); });
    ui::Connect(B_Remove_Documento, &QToolButton::clicked, this,
                [this] { B_Remove_DocumentoClick(); });
    LB_Documento->OnClick = [this](QWidget*) { LB_DocumentoClick(); };
    // The hanger state is applied again each time the complementary-information page becomes
    // active.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->ActivePage() == ts_Informacoes_Complementares)
            ui::Guarded(this, [this] { RegrasGancheira(); });
    });
    // The states the show sets follow their settings as the user changes them.
    CB_PERMITE_PESO_PADRAO->OnClick = [this](QWidget*) { RegrasPesoPadrao(); };
    RG_TIPO_PESO_PADRAO->OnClick = [this](QWidget*) { RegrasPesoPadrao(); };
    CB_ENDERECAR_AUTOMATICAMENTE->OnClick = [this](QWidget*) { RegrasEnderecamento(); };
    CB_VALIDAR_LIMITE_PESO->OnClick = [this](QWidget*) { RegrasFaixaPeso(); };
}

// --- lookups that need something first

void TF_Material_Detalhe_Produto::camaraPrecisaAlmoxarifado() {
    // The chamber lookup needs the material's default warehouse; when it is empty, a warning is
    // shown and the lookup is aborted.
    if (!material_.MaterialDataSet()
             ->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))
             ->AsString()
             .isEmpty())
        return;
    ui::MessageDlg(tr("É necessário informar o Almoxarifado Padrâo!"), ui::Icon::Warning,
                   ui::Button::Ok, this);
    ui::Abort();
}

void TF_Material_Detalhe_Produto::enderecoPrecisaCamara() {
    // Without a chamber, the address lookup is refused and the focus moves to the chamber.
    if (temCamara()) return;
    ui::MessageDlg(tr("Atenção! Informe uma Câmara!"), ui::Icon::Error, ui::Button::Ok, this);
    FocaControle(L_Camara->Editor());
    ui::Abort();
}

// The lookup dialog takes no parameters: the material's and the chamber's codes are
// numbers of their rows, written as numbers.
QString TF_Material_Detalhe_Produto::pesquisaCamara() const {
    // The material code is formatted into the SQL text as an integer. For example, 42 gives "WHERE
    // ES.CODIGO_MATERIAL = 42".
    return ComPrograma(
        QStringLiteral(R"(SELECT DISTINCT C.CODIGO_CAMARA "Código", C.DESCRICAO "Descrição"
  FROM KORVA_MAT.CAMARA C
  JOIN KORVA_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_CAMARA = C.ID_CAMARA
  JOIN KORVA_MAT.ESTOQUE ES ON ES.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO
 WHERE ES.CODIGO_MATERIAL = %1
 ORDER BY C.CODIGO_CAMARA)")
            .arg(codigoMaterial().toLongLong()),
        kPrograma);
}

QString TF_Material_Detalhe_Produto::pesquisaEndereco() const {
    // The chamber code goes in through AsInteger and the material code through toLongLong, in that
    // order, as %1 and %2.
    return ComPrograma(QStringLiteral(R"(SELECT E.BUSCA "Código", E.DESCRICAO "Descrição"
  FROM KORVA_MAT.ENDERECO_ALMOXARIFADO E
  JOIN KORVA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA
 WHERE E.ATIVO = 1
   AND C.CODIGO_CAMARA = %1
   AND E.CODIGO_ALMOXARIFADO IN (SELECT ES.CODIGO_ALMOXARIFADO
                                   FROM KORVA_MAT.ESTOQUE ES
                                  WHERE ES.CODIGO_MATERIAL = %2))")
                           .arg(campo("CODIGO_CAMARA")->AsInteger())
                           .arg(codigoMaterial().toLongLong()),
                       kPrograma);
}

// --- the technical sheet's document: its path is the sheet's, stored at once

QString TF_Material_Detalhe_Produto::fichaTecnica() {
    const QString codigo = campo("CODIGO_FICHA_TECNICA")->AsString();
    // A filled sheet code is returned. An empty one shows a message, focuses the sheet lookup and
    // aborts.
    if (!codigo.isEmpty()) return codigo;
    ui::MessageDlg(tr("É necessário existir uma ficha técnica relacionada ao produto!"),
                   ui::Icon::Error, ui::Button::Ok, this);
    FocaControle(L_Ficha_Tecnica->Editor());
    ui::Abort();
}

bool TF_Material_Detalhe_Produto::gravaDocumento(const QVariant& caminho) {
    Q_Documento_Ficha->ParamByName(QStringLiteral("CAMINHO_DOCUMENTO")).SetValue(caminho);
    Q_Documento_Ficha->ParamByName(QStringLiteral("CODIGO_FICHA_TECNICA"))
        .SetAsString(campo("CODIGO_FICHA_TECNICA")->AsString());
    // The sheet's path is updated in the database first; only afterwards is the product row put
    // into Edit and given the same path.
    Q_Documento_Ficha->ExecSQL();
    if (!editando()) material_.ProdutoDataSet()->Edit();
    escreve(campo("CAMINHO_DOCUMENTO"), caminho);
    // Returns whether any sheet row took the path; 0 rows means no sheet matched the code.
    return Q_Documento_Ficha->RowsAffected() > 0;
}

void TF_Material_Detalhe_Produto::B_Anexa_DocumentoClick() {
    // A product without a sheet is stopped before the file dialog opens.
    fichaTecnica();
    const QString arquivo = ui::EscolheArquivo(tr("Documento"), QString(), {}, QString(), this);
    // A cancelled dialog returns an empty name, and nothing changes.
    if (arquivo.isEmpty()) return;
    // The label shows the file before storing; on error it goes back to "Nenhum" below.
    ui::Traduz(LB_Documento, TTexto(ui::NomeArquivo(arquivo, QString())));
    QString erro;
    try {
        // A sheet that took no path was not attached to.
        if (!gravaDocumento(arquivo)) erro = tr("Ficha técnica inexistente !");
    } catch (...) {
        // Any exception from storing becomes the message text.
        erro = ui::ExceptionMessage(std::current_exception());
    }
    if (erro.isEmpty()) return;
    ui::MessageDlg(tr("Erro ao Anexar o Arquivo. Por favor verifique.") + erro, ui::Icon::Error,
                   ui::Button::Ok, this);
    ui::Traduz(LB_Documento, TEXTO("Nenhum"));
    // On failure, the product's path is also cleared, but only if the row is editable.
    if (editando()) escreve(campo("CAMINHO_DOCUMENTO"), QVariant());
}

void TF_Material_Detalhe_Produto::B_Remove_DocumentoClick() {
    fichaTecnica();
    // Removing stores a null path in the sheet and in the row; the result of the update is not
    // checked.
    gravaDocumento(QVariant());
    ui::Traduz(LB_Documento, TEXTO("Nenhum"));
}

void TF_Material_Detalhe_Produto::LB_DocumentoClick() {
    // With no sheet, the label is reset and fichaTecnica shows its message.
    if (campo("CODIGO_FICHA_TECNICA")->AsString().isEmpty()) {
        ui::Traduz(LB_Documento, TEXTO("Nenhum"));
        fichaTecnica();
    }
    const QString caminho = campo("CAMINHO_DOCUMENTO")->AsString();
    // With no stored path, clicking the label starts the attach flow.
    if (caminho.isEmpty()) return B_Anexa_DocumentoClick();
    // A copy under the document's own name, from our folder whatever the stored path says.
    ui::AbreCopia(caminho, this);
}

// --- saving and closing

void TF_Material_Detalhe_Produto::B_GravaClick() {
    // Child-table validation is on for the save; afterwards it is turned off again only if the row
    // is still in Insert.
    material_.SetValidarTabelasFilhas(true);
    const auto depois = qScopeGuard([this] {
        if (inserindo()) material_.SetValidarTabelasFilhas(false);
    });
    TF_DetailGrid2::B_GravaClick();
}

bool TF_Material_Detalhe_Produto::FormCloseQuery() {
    // What is typed in the descriptions reaches the row, and their exits run.
    for (TDBEdit* edit : {E_DESCRICAO_PRODUTO, E_DESCRICAO_FATURAMENTO, E_DESCRICAO_EXPORTACAO})
        if (CanFocus(edit)) edit->setFocus(Qt::OtherFocusReason);
    db::Query* produto = material_.ProdutoDataSet();
    // UpdateRecord writes pending editor values into the row before the check for changes.
    if (editando()) produto->UpdateRecord();
    // NO_Update skips the question entirely.
    if (!NO_Update && (produto->UpdatesPending() || RegistroModificado(produto))) {
        // Yes saves and validates the child tables; No cancels; Cancel, or closing the dialog,
        // returns false and keeps the form open.
        switch (ui::MessageDlg(SaveQuestion(), ui::Icon::Question,
                               ui::Button::Yes | ui::Button::No | ui::Button::Cancel, this)) {
            case ui::mrYes:
                Grava();
                material_.SetValidarTabelasFilhas(true);
                material_.validaTabelasFilhasProduto();
                break;
            case ui::mrNo:
                Cancela();
                break;
            default:
                return false;
        }
    }
    // A product row still in Edit has its child tables validated.
    if (produto->State() == db::DataSetState::Edit) material_.validaTabelasFilhasProduto();
    db::Query* materialRow = material_.MaterialDataSet();
    const db::DataSetState estado = materialRow->State();
    // For material type "P" with the material row in Edit or Insert, the product's code is copied
    // into the material's CODIGO_PRODUTO.
    if (materialRow->FieldByName(QStringLiteral("TIPO_MATERIAL"))->AsString() ==
            QLatin1String("P") &&
        (estado == db::DataSetState::Edit || estado == db::DataSetState::Insert))
        escreve(materialRow->FieldByName(QStringLiteral("CODIGO_PRODUTO")),
                campo("CODIGO_PRODUTO")->Value());
    return true;
}
