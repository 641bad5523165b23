/*
 * Builds the side form for one warehouse row of a material, on the material form's
 * DS_Enderecamento. It has a warehouse lookup limited to companies the user is permitted in, an
 * address lookup typed by description and checked on exit, unit, stock limits, active flag,
 * identification and the material's own XYZ class. FormShow lets the warehouse be chosen only for
 * a new row. Grava saves through the base, then reopens the material's Q_Enderecamento. The live
 * instance is published in the global F_Detalhe_Material_Enderecamento.
 */
#include "materials/Detalhe_Material_Enderecamento.h"

#include <QAbstractButton>

#include "db/Query.h"
#include "materials/Material_Detalhe.h"
#include "session/Consultas.h"
#include "ui/Abort.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/Edicao.h"
#include "ui/NumEdit.h"

// Set by the constructor; the destructor clears it only while it still points at that instance.
TF_Detalhe_Material_Enderecamento* F_Detalhe_Material_Enderecamento = nullptr;

namespace {

// Finds an address by its exact description within one warehouse. Status is 1 when ativo is null,
// so only an explicit 0 counts as inactive.
const char* const kEnderecoPorDescricaoSql = R"(select Descricao "Descrição",                   
       id_endereco_almoxarifado "Código",        
      nvl(ativo,1)Status                         
  from korva_mat.endereco_almoxarifado           
 where descricao = :enderecamento                
   and codigo_almoxarifado   = :codigo           )";

}  // namespace

TF_Detalhe_Material_Enderecamento::TF_Detalhe_Material_Enderecamento(TF_Material_Detalhe* material)
    : TF_Material_Lateral(material, QStringLiteral("F_Detalhe_Material_Enderecamento"),
                          TEXTO("Detalhes Endereçamento"), material->DS_Enderecamento) {
    TLookupField::Declaracao almoxarifado = Descreve(
        "select Nome \"Nome\", codigo_almoxarifado \"Código\" from korva_mat.v_almoxarifado \n"
        " WHERE Nome like :wordsearch AND korva.permissao_empresa(codigo_empresa) = 1 order by "
        "\"Nome\"",
        2, "Korva_Mat.v_Almoxarifado", "codigo_almoxarifado", "NOME", "NOME");
    almoxarifado.palavra = true;
    // Repeats the company permission test that the statement above already applies.
    almoxarifado.condicao = [] {
        return QStringLiteral("korva.permissao_empresa(codigo_empresa) = 1");
    };
    // Maps the CODIGO_EMPRESA column to the field of the same name.
    almoxarifado.campos = {{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_EMPRESA")}};
    // True only for a non-zero warehouse code.
    almoxarifado.quando = [this] { return campo("CODIGO_ALMOXARIFADO")->AsInteger() != 0; };
    almoxarifado.mensagem = TEXTO("Almoxarifado não cadastrado ou não esta ativo no Sistema!");
    almoxarifado.icone = ui::Icon::Error;
    almoxarifado.limpaCodigo = true;
    L_Almoxarifado = CampoPesquisa(QStringLiteral("E_CODIGO_ALMOXARIFADO"), TEXTO("Almoxarifado"),
                                   QStringLiteral("CODIGO_ALMOXARIFADO"), std::move(almoxarifado));

    // The address is typed by its description; its own rule runs as it is left.
    L_Enderecamento = CampoPesquisa(
        QStringLiteral("E_ENDERECAMENTO"), TEXTO("Endereçamento"), QStringLiteral("ENDERECAMENTO"),
        {.pesquisa =
             [this] {
                 // The list is built at each search from the current warehouse code, so it follows
                 // a warehouse changed in the same row. For example, warehouse 12 gives "...where
                 // codigo_almoxarifado =12 and ativo = 1". Only the number from AsInteger enters
                 // the text.
                 return Tagged(
                            "select Descricao \"Descrição\" from korva_mat.endereco_almoxarifado "
                            "where codigo_almoxarifado =") +
                        QString::number(campo("CODIGO_ALMOXARIFADO")->AsInteger()) +
                        QStringLiteral(" and ativo = 1");
             },
         .colunaPesquisa = 1,
         .operador = 1,
         .colunaResultado = 1,
         .quando = [] { return false; },
         .aceito = [this] { enderecamentoExit(); },
         .dialogo = TLookupField::Declaracao::Dialogo::Pesquisa2,
         // Without a warehouse there is no address to offer.
         .antes =
             [this] {
                 // The test is IsNull rather than zero, so a row with no warehouse chosen never
                 // opens the address list.
                 if (campo("CODIGO_ALMOXARIFADO")->IsNull()) ui::Abort();
             }});
    L_Unidade = CampoUnidade(QStringLiteral("E_CODIGO_UNIDADE_MEDIDA"), TEXTO("Unidade Medida"),
                             QStringLiteral("CODIGO_UNIDADE_MEDIDA"), "DESCRICAO_UNIDADE_MEDIDA");
    N_ESTOQUE_MINIMO = Campo<TDBNumEdit>(QStringLiteral("N_ESTOQUE_MINIMO"),
                                         TEXTO("Estoque Mínimo"), QStringLiteral("ESTOQUE_MINIMO"));
    N_ESTOQUE_MAXIMO = Campo<TDBNumEdit>(QStringLiteral("N_ESTOQUE_MAXIMO"),
                                         TEXTO("Estoque Máximo"), QStringLiteral("ESTOQUE_MAXIMO"));
    CB_ATIVO = Marca(QStringLiteral("CB_ATIVO"), TEXTO("Ativo"), QStringLiteral("ATIVO"));
    L_Identificacao = CampoPesquisa(
        QStringLiteral("E_CODIGO_IDENTIFICACAO"), TEXTO("Identificação"),
        QStringLiteral("CODIGO_IDENTIFICACAO"),
        Descreve(
            R"(select descricao "Descrição", codigo_identificacao "Código" from korva_mat.identificacao )",
            2, "Korva_Mat.Identificacao", "CODIGO_IDENTIFICACAO", "descricao",
            "Descricao_Identificacao"));
    // The combo is bound to material->DataSource(), not to this row's source, so a class chosen
    // here is written to the material record being edited.
    C_XYZ = Controle<TDBComboBox>(QStringLiteral("C_XYZ"), TEXTO("Classificação"));
    C_XYZ->SetItems({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    C_XYZ->Bind(material->DataSource(), QStringLiteral("XYZ"));
    F_Detalhe_Material_Enderecamento = this;
}

TF_Detalhe_Material_Enderecamento::~TF_Detalhe_Material_Enderecamento() {
    // Clears the global only when it still points here, so a newer instance registered later is
    // not lost.
    if (F_Detalhe_Material_Enderecamento == this) F_Detalhe_Material_Enderecamento = nullptr;
}

// Every field read in this form goes to MainTable, the warehouse row being edited.
db::Field* TF_Detalhe_Material_Enderecamento::campo(const char* name) const {
    return MainTable->FieldByName(QString::fromLatin1(name));
}

// The warehouse is part of the row's key. Its editor and its search button are therefore enabled
// only in Insert state, and focus starts on the warehouse for a new row and on the address
// otherwise.
void TF_Detalhe_Material_Enderecamento::FormShow() {
    const bool novo = MainTable->State() == db::DataSetState::Insert;
    L_Almoxarifado->Editor()->setEnabled(novo);
    findChild<QAbstractButton*>(QStringLiteral("E_CODIGO_ALMOXARIFADO_Pesquisa"))->setEnabled(novo);
    FirstTabField = novo ? L_Almoxarifado->Editor() : L_Enderecamento->Editor();
    TF_DetailGrid2::FormShow();
}

// Looks up the typed description in the row's warehouse. A blank text does nothing. No match shows
// an error and clears both the address text and its id. An inactive match shows a warning,
// refocuses the field and aborts. Otherwise the address id is stored.
void TF_Detalhe_Material_Enderecamento::enderecamentoExit() {
    const QString texto = campo("ENDERECAMENTO")->AsString();
    if (texto.trimmed().isEmpty()) return;
    db::Query busca;
    // The description is bound as a parameter, never spliced into the text. The warehouse code is
    // passed as the field's Value, keeping its type.
    PreparaConsulta(busca, Tagged(kEnderecoPorDescricaoSql));
    // Only the blank test trims. The untrimmed text is bound and the statement compares with =, so
    // surrounding spaces are part of the match.
    busca.ParamByName(QStringLiteral("enderecamento")).SetAsString(texto);
    busca.ParamByName(QStringLiteral("codigo")).SetValue(campo("CODIGO_ALMOXARIFADO")->Value());
    busca.Open();
    if (busca.IsEmpty()) {
        ui::MessageDlg(tr("Endereçamento não cadastrado no Sistema!"), ui::Icon::Error,
                       ui::Button::Ok, this);
        campo("ID_ENDERECO_ALMOXARIFADO")->Clear();
        campo("ENDERECAMENTO")->Clear();
        return;
    }
    if (busca.FieldByName(QStringLiteral("Status"))->AsInteger() == 0) {
        ui::MessageDlg(
            tr("ATENÇÃO: Endereçamento %1, não está ativo no Sistema. Por favor verifique!")
                .arg(texto),
            ui::Icon::Error, ui::Button::Ok, this);
        FocaControle(L_Enderecamento->Editor());
        ui::Abort();
    }
    // When several rows share the description, the id of the first row read is taken.
    campo("ID_ENDERECO_ALMOXARIFADO")
        ->SetValue(busca.FieldByName(QStringLiteral("Código"))->Value());
}

// The base save comes first, so the reread of Q_Enderecamento for the material shows the saved
// row.
void TF_Detalhe_Material_Enderecamento::Grava() {
    TF_DetailGrid2::Grava();
    Reabre(Material()->Q_Enderecamento, "MATERIAL");
}
