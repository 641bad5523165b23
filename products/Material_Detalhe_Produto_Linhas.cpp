// What the product's lists do with their rows: the buttons of each page, the look-ups that
// add rows at once, and the checks before a row is posted. Whatever opens a side form or
// writes a row stores the product first, so that the row refers to a stored product.

#include <QScopeGuard>
#include <cmath>

#include "db/Database.h"
#include "db/Errors.h"
#include "db/Field.h"
#include "framework/Declaracoes.h"
#include "framework/PesquisaGlobal2.h"
#include "products/Material_Detalhe_Produto.h"
#include "products/RegistroMaterial.h"
#include "session/Consultas.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/Edicao.h"
#include "ui/Modal.h"

namespace {

// Handles what the product form's detail lists do with rows: the add, modify and delete buttons,
// the look-ups that add a row straight away, and the checks run before a row is posted.
// GravaProdutoAntes stores the product and puts it back in edit before a side form or write.
// Changes are written either through a list's cached updates, applied by ArmazenaLinha in the
// database's own transaction, or through standalone statements, after which Reabre rereads the
// list. Checks stop a post with ui::Abort after a message, except a missing composition component,
// which throws db::DatabaseError. Percentage totals go through SomaPercentuais, which adds in
// millionths and rounds to hundredths.
db::Field* campoDe(const db::Query* q, const char* name) {
    return q->FieldByName(QString::fromLatin1(name));
}

// A value in millionths, the unit in which shares are added: decimals, not binary fractions.
qint64 milionesimos(double value) {
    // Scales and then rounds to the nearest integer, so 33.335 becomes 33335000 and decimal shares
    // add up without binary drift.
    return std::llround(value * 1e6);
}

// `millionths` rounded to hundredths, half to even, in hundredths.
qint64 centesimosMeioPar(qint64 millionths) {
    const qint64 unidade = 10000;  // millionths in a hundredth
    // Integer division truncates toward zero, so a negative total leaves a negative remainder. The
    // remainder is moved into 0 to 9999 by borrowing one from the quotient: -1 gives a quotient of
    // -1 and a remainder of 9999.
    qint64 q = millionths / unidade;
    qint64 r = millionths % unidade;
    if (r < 0) {
        r += unidade;
        --q;
    }
    // Above half rounds up; exactly half rounds up only from an odd quotient. 100005000 gives
    // 10000 with remainder 5000 and stays 10000, while 100015000 gives 10001 with remainder 5000
    // and becomes 10002.
    if (r > unidade / 2 || (r == unidade / 2 && (q % 2 != 0))) ++q;
    return q;
}

// The TF_PesquisaGlobal2 dialog in word-search style; Null when nothing was chosen.
QVariant pesquisa(const QString& sql, int coluna, int colunaPesquisa, int operador) {
    // Uses the shared F_PesquisaGlobal2 dialog when it exists. Otherwise it makes a private one,
    // which is destroyed when this call returns.
    TF_PesquisaGlobal2* dialogo = F_PesquisaGlobal2;
    std::unique_ptr<TF_PesquisaGlobal2> proprio;
    if (!dialogo) dialogo = (proprio = std::make_unique<TF_PesquisaGlobal2>()).get();
    return dialogo->Open(sql, coluna, colunaPesquisa, operador, TPesquisaStyle::pgWordSearch);
}

// Passed as the operator argument of pesquisa.
constexpr int kContendo = 1;
constexpr int kIniciado = 2;

// A list not yet opened counts the same as one with no rows.
bool vazia(const db::Query* q) {
    return !q->Active() || q->IsEmpty();
}

// True while a row is being inserted or edited but not yet posted.
bool editandoLinha(const db::Query* q) {
    return q->State() == db::DataSetState::Insert || q->State() == db::DataSetState::Edit;
}

}  // namespace

// Each value becomes millionths, the integers are summed exactly, and the total is rounded half to
// even to hundredths. For example, 60, 30 and 10.006 give 100006000, which rounds to 10001
// hundredths (100.01), above 100. With 10.004 instead, the total is 100.00.
double TF_Material_Detalhe_Produto::SomaPercentuais(const QList<double>& valores) {
    qint64 soma = 0;
    for (const double v : valores) soma += milionesimos(v);
    return double(centesimosMeioPar(soma)) / 100.0;
}

// --- storing the product before its rows

void TF_Material_Detalhe_Produto::GravaProdutoAntes(bool semFilhas) {
    // Does nothing when NO_Update is set or editando() is false; only then is no store made.
    if (NO_Update || !editando()) return;
    // The child-table check would ask for the very rows about to be added.
    if (semFilhas) material_.SetValidarTabelasFilhas(false);
    // The guard turns the check back on even when Grava throws.
    const auto volta = qScopeGuard([&] {
        if (semFilhas) material_.SetValidarTabelasFilhas(true);
    });
    Grava();
    // Puts the product back in edit after Grava so the form keeps editing it.
    material_.ProdutoDataSet()->Edit();
}

void TF_Material_Detalhe_Produto::AdicionaLinha(TDetailGridBase* detalhe, db::Query* lista,
                                                bool semFilhas) {
    GravaProdutoAntes(semFilhas);
    if (detalhe) detalhe->NovoRegistro(lista);
}

void TF_Material_Detalhe_Produto::ModificaLinha(TDetailGridBase* detalhe, db::Query* lista,
                                                bool semFilhas) {
    GravaProdutoAntes(semFilhas);
    if (!detalhe) return;
    // With NO_Update unset, the side form opens under its own program.
    if (!NO_Update) return detalhe->AlteraRegistro(lista);
    // The product's rights rule its rows: a side form of a program of its own opens them
    // view-only as well.
    const int programa = detalhe->Programa();
    // Restores the side form's program even if AlteraRegistro throws.
    const auto volta = qScopeGuard([&] { detalhe->SetPrograma(programa); });
    detalhe->SetPrograma(kPrograma);
    detalhe->AlteraRegistro(lista);
}

void TF_Material_Detalhe_Produto::FormActivate() {
    TF_DetailGrid2::FormActivate();
    // Applies only when NO_Update is set. The Modifica buttons of these seven lists are enabled so
    // their rows can be opened, and ModificaLinha then opens them under kPrograma.
    if (!NO_Update) return;
    for (const TGradeFilha* lista :
         {&Lista_Composicao, &Lista_Descricao, &Lista_Certificado, &Lista_Nutricional, &Lista_EAN13,
          &Lista_Receituario, &Lista_Template})
        lista->Modifica->setEnabled(true);
}

void TF_Material_Detalhe_Produto::ExcluiLinhaLista(TDetailGridBase* detalhe, db::Query* lista) {
    // A closed or empty list has no current row to delete.
    if (vazia(lista)) return;
    // A list with a side form deletes through that form; the others use ExcluiLinha.
    if (detalhe)
        detalhe->ExcluiRegistro(lista);
    else
        ExcluiLinha(lista);
}

void TF_Material_Detalhe_Produto::excluiComProduto(TDetailGridBase* detalhe, db::Query* lista,
                                                   bool semFilhas) {
    // Checked before GravaProdutoAntes, so an empty list never causes the product to be stored.
    if (vazia(lista)) return;
    GravaProdutoAntes(semFilhas);
    ExcluiLinhaLista(detalhe, lista);
}

void TF_Material_Detalhe_Produto::ArmazenaLinha(db::Query* lista) {
    db::Database* d = lista->Database();
    try {
        // The list's cached changes are applied inside the database's own transaction.
        d->InOwnTransaction([&] { lista->ApplyUpdates(); });
    } catch (...) {
        // On failure, a row still in insert or edit, or changes not yet applied, are cancelled so
        // the list does not keep a change the database refused. The error then goes on to the
        // caller.
        if (editandoLinha(lista) || lista->UpdatesPending()) lista->CancelUpdates();
        throw;
    }
}

void TF_Material_Detalhe_Produto::Reabre(db::Query* lista) {
    const QVariant produto = sequencialProduto();
    // The list is closed and opened, unlike the Reopen in AbreListas. The prescription list's
    // parameter is id_produto; the others use SEQUENCIAL_PRODUTO.
    lista->Close();
    lista
        ->ParamByName(lista == Q_Receituario ? QStringLiteral("id_produto")
                                             : QStringLiteral("SEQUENCIAL_PRODUTO"))
        .SetValue(produto);
    lista->Open();
}

qint64 TF_Material_Detalhe_Produto::chaveProduto() const {
    // Returned as an integer so it can fill the %1 of search SQL built with QString::arg.
    return campo("SEQUENCIAL_PRODUTO")->AsInteger();
}

// --- "Composição"

void TF_Material_Detalhe_Produto::B_Adiciona_ComposicaoClick() {
    // Stores the product and opens the row form, then reapplies the rules between composition and
    // similars.
    AdicionaLinha(Detalhe_Composicao, Q_Composicao, false);
    RegrasComposicaoSimilares();
}

void TF_Material_Detalhe_Produto::B_Modifica_ComposicaoClick() {
    ModificaLinha(Detalhe_Composicao, Q_Composicao, false);
    RegrasComposicaoSimilares();
}

void TF_Material_Detalhe_Produto::B_Exclui_ComposicaoClick() {
    if (vazia(Q_Composicao)) return;
    // The company is the one that owns the row's warehouse. The deletion is refused while any
    // shipped order item of this product belongs to that company.
    const QVariant empresa =
        BuscaCampo(QStringLiteral("KORVA_MAT.ALMOXARIFADO"), QStringLiteral("CODIGO_EMPRESA"),
                   QStringLiteral("CODIGO_ALMOXARIFADO"), QString(),
                   campoDe(Q_Composicao, "CODIGO_ALMOXARIFADO")->Value());
    if (existe(R"(SELECT 1
  FROM KORVA_VEN.ITEM_PEDIDO I
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
 WHERE I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND I.EXPEDIDO = 1
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA)",
               {{QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto()},
                {QStringLiteral("CODIGO_EMPRESA"), empresa}})) {
        ui::MessageBox(tr("Atenção! A Composição não pode ser excluída!") + QLatin1Char('\n') +
                           tr("Existem Pedidos Expedidos com o Produto %1.")
                               .arg(campo("CODIGO_PRODUTO")->AsString()),
                       tr("Atenção"), ui::Icon::Warning, ui::Button::Ok, this);
        return;
    }
    ExcluiLinhaLista(Detalhe_Composicao, Q_Composicao);
    // Once the last component is gone, ROMANEIO_COMPOSICAO is reset to 0, putting the product in
    // edit first when needed.
    if (Q_Composicao->IsEmpty() && campo("ROMANEIO_COMPOSICAO")->AsInteger() != 0) {
        if (!editando()) material_.ProdutoDataSet()->Edit();
        campo("ROMANEIO_COMPOSICAO")->SetAsInteger(0);
    }
    RegrasComposicaoSimilares();
}

void TF_Material_Detalhe_Produto::Q_ComposicaoBeforePost() {
    db::Query* q = Q_Composicao;
    const QVariant almoxarifado = campoDe(q, "CODIGO_ALMOXARIFADO")->Value();
    // 1. The material's default warehouse, or one where it has stock, among the active ones.
    if (!existe(R"(SELECT 1
  FROM KORVA_MAT.V_ALMOXARIFADO V
 WHERE V.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
   AND (V.CODIGO_ALMOXARIFADO = (SELECT M.CODIGO_ALMOXARIFADO
                                   FROM KORVA_MAT.MATERIAL M
                                  WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL)
        OR EXISTS (SELECT 1
                     FROM KORVA_MAT.ESTOQUE E
                    WHERE E.CODIGO_MATERIAL = :CODIGO_MATERIAL
                      AND E.CODIGO_ALMOXARIFADO = V.CODIGO_ALMOXARIFADO)))",
                {{QStringLiteral("CODIGO_ALMOXARIFADO"), almoxarifado},
                 {QStringLiteral("CODIGO_MATERIAL"), campo("CODIGO_MATERIAL")->Value()}})) {
        ui::MessageDlg(tr("ATENÇÃO: Almoxarifado inexistente ou não permitido ! É necessário "
                          "informar o Almoxarifado Padrão ou algum pertencente aos Depósitos!"),
                       ui::Icon::Error, ui::Button::Ok, this);
        // Focus goes to the warehouse editor of the side form when that form and that editor
        // exist.
        if (Detalhe_Composicao)
            if (auto* editor = Detalhe_Composicao->findChild<QWidget*>(
                    QStringLiteral("E_CODIGO_ALMOXARIFADO")))
                FocaControle(editor);
        ui::Abort();
    }
    // 2. The weight shares of one warehouse add up to 100 at most.
    QList<double> pesos{campoDe(q, "PERCENTUAL_PESO")->AsFloat()};
    {
        // Reads the other stored rows of this product and warehouse, excluding this row by its
        // key, so an edited row's stored share is not counted again next to its new value.
        db::Query outros;
        PreparaConsulta(outros,
                        ComPrograma(QStringLiteral(R"(SELECT NVL(PERCENTUAL_PESO, 0) PERCENTUAL_PESO
  FROM KORVA_VEN.COMPOSICAO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO
   AND ID_COMPOSICAO <> :SEQUENCIAL_COMPOSICAO)"),
                                    kPrograma));
        outros.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetValue(sequencialProduto());
        outros.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetValue(almoxarifado);
        outros.ParamByName(QStringLiteral("SEQUENCIAL_COMPOSICAO"))
            .SetValue(campoDe(q, "SEQUENCIAL_COMPOSICAO")->Value());
        outros.Open();
        for (; !outros.Eof(); outros.Next())
            pesos << outros.FieldByName(QStringLiteral("PERCENTUAL_PESO"))->AsFloat();
    }
    if (SomaPercentuais(pesos) > 100) {
        ui::MessageDlg(tr("A soma dos Percentuais para este produto e almoxarifado %1 não pode "
                          "ultrapassar 100%!")
                           .arg(campoDe(q, "CODIGO_ALMOXARIFADO")->AsString()),
                       ui::Icon::Error, ui::Button::Ok, this);
        ui::Abort();
    }
    // 3. The component must exist; the row keeps its key.
    const std::optional<QVariantList> componente = linha(
        "SELECT SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = "
        ":CODIGO_PRODUTO",
        {{QStringLiteral("CODIGO_PRODUTO"), campoDe(q, "CODIGO_PRODUTO")->Value()}});
    // An unknown code stops the post with db::DatabaseError instead of a message and ui::Abort.
    if (!componente) throw db::DatabaseError(tr("Produto não encontrado!"));
    if (campoDe(q, "SEQUENCIAL_PRODUTO_FILHO")->Value() != componente->at(0))
        campoDe(q, "SEQUENCIAL_PRODUTO_FILHO")->SetValue(componente->at(0));
    // 4. A weight share is needed unless the product ships by its composition.
    db::Field* peso = campoDe(q, "PERCENTUAL_PESO");
    // The share counts as changed on insert, on a new value, or on a change between null and not
    // null. A stored row whose share was already 0 can therefore be posted again without one.
    const bool mudou = q->State() == db::DataSetState::Insert ||
                       peso->OldValue().toDouble() != peso->AsFloat() ||
                       peso->OldValue().isNull() != peso->IsNull();
    if (mudou && peso->AsFloat() == 0 && campo("ROMANEIO_COMPOSICAO")->AsInteger() == 0) {
        ui::MessageBox(tr("ATENÇÃO: É Necessário informar o Percentual de Peso para a Composição"),
                       tr(".:: Advertência ::."), ui::Icon::Warning, ui::Button::Ok, this);
        ui::Abort();
    }
}

// --- "Composição Rastreabilidade"

void TF_Material_Detalhe_Produto::B_Adiciona_RastreabilidadeClick() {
    // The search offers only products not yet linked to this one.
    const QVariant codigo =
        pesquisa(QStringLiteral(R"(SELECT /*PRG #7877 */ P.CODIGO_PRODUTO "Código",
       P.DESCRICAO "Descrição"
  FROM KORVA_VEN.PRODUTO P
 WHERE NOT EXISTS (SELECT 1
                     FROM KORVA_VEN.COMPOSICAO_RASTREABILIDADE R
                    WHERE R.SEQUENCIAL_PRODUTO = %1
                      AND R.SEQUENCIAL_PRODUTO_FILHO = P.SEQUENCIAL_PRODUTO)
 ORDER BY P.DESCRICAO)")
                     .arg(chaveProduto()),
                 1, 2, kIniciado);
    // When nothing is chosen, the product is not stored.
    if (codigo.isNull()) return;
    GravaProdutoAntes(false);
    const std::optional<QVariantList> filho = linha(
        "SELECT SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO "
        "WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO",
        {{QStringLiteral("CODIGO_PRODUTO"), codigo}});
    // A code not found in PRODUTO adds no row.
    if (!filho) return;
    db::Query* q = Q_ComposicaoRastreabilidade;
    // OnNewRecord fills the key and the product, and the three fields below come from the chosen
    // product. The row is then posted, applied at once and the list reread.
    q->Append();
    campoDe(q, "SEQUENCIAL_PRODUTO_FILHO")->SetValue(filho->at(0));
    campoDe(q, "CODIGO_PRODUTO")->SetValue(filho->at(1));
    campoDe(q, "DESCRICAO")->SetValue(filho->at(2));
    q->Post();
    ArmazenaLinha(q);
    Reabre(q);
}

void TF_Material_Detalhe_Produto::B_Exclui_RastreabilidadeClick() {
    db::Query* q = Q_ComposicaoRastreabilidade;
    if (vazia(q)) return;
    if (ui::MessageDlg(tr("Deseja excluir registro?"), ui::Icon::Question,
                       ui::Button::Yes | ui::Button::No, this) != ui::mrYes)
        return;
    // A failure takes back this deletion only: the product's own edits stay.
    try {
        // OnCommit(true) runs inside the same transaction, after the deletion is applied.
        q->Database()->InOwnTransaction([&] {
            q->Delete();
            q->ApplyUpdates();
            OnCommit(true);
        });
    } catch (...) {
        // Drops the unapplied deletion from the list's cache before rethrowing.
        q->CancelUpdates();
        throw;
    }
}

// --- "Similares"

void TF_Material_Detalhe_Produto::B_Adiciona_SimilarClick() {
    // Similars and composition exclude each other: a product with composition rows gets a
    // read-only grid and no new row.
    GravaProdutoAntes(false);
    if (possui("KORVA_VEN.COMPOSICAO")) {
        Lista_Similares.Grid->SetReadOnly(true);
        ui::MessageDlg(tr("Atenção! Não é possivel cadastrar Produtos Similares para este produto "
                          "pois o mesmo é um produto composto."),
                       ui::Icon::Error, ui::Button::Ok, this);
        return;
    }
    // The new row is edited in the grid itself, starting from its first column.
    Q_Grupo_Produto->Append();
    Lista_Similares.Grid->SetReadOnly(false);
    Lista_Similares.Grid->setFocus();
    Lista_Similares.Grid->SetSelectedIndex(0);
}

void TF_Material_Detalhe_Produto::DBGrid_SimilaresColEnter() {
    TDBGrid* grid = Lista_Similares.Grid;
    // Applies only while the grid is editable and the list is open. Entering any column puts the
    // row in edit and sends the cursor back to the first column.
    if (grid->ReadOnly() || !Q_Grupo_Produto->Active()) return;
    if (!editandoLinha(Q_Grupo_Produto)) Q_Grupo_Produto->Edit();
    if (grid->SelectedIndex() != 0) grid->SetSelectedIndex(0);
}

QVariant TF_Material_Detalhe_Produto::DBGrid_SimilaresLookup() {
    if (!editandoLinha(Q_Grupo_Produto)) return {};
    GravaProdutoAntes(false);
    Lista_Similares.Grid->setFocus();
    // The search offers products other than this one that are not yet among its similars.
    const QVariant sequencial = pesquisa(QStringLiteral(R"(SELECT P.CODIGO_PRODUTO "Código",
       P.DESCRICAO "Descrição",
       P.SEQUENCIAL_PRODUTO "Sequencial"
  FROM KORVA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO <> %1
   AND NOT EXISTS (SELECT 1
                     FROM KORVA_VEN.GRUPO_PRODUTO G
                    WHERE G.SEQUENCIAL_PRODUTO = %1
                      AND G.PRODUTO_SUBSTITUIDO = P.SEQUENCIAL_PRODUTO))")
                                             .arg(chaveProduto()),
                                         3, 2, kContendo);
    if (sequencial.isNull()) return {};
    campoDe(Q_Grupo_Produto, "PRODUTO_SUBSTITUIDO")->SetValue(sequencial);
    campoDe(Q_Grupo_Produto, "DESCRICAO_PRODUTO")
        ->SetValue(BuscaCampo(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                              QStringLiteral("SEQUENCIAL_PRODUTO"), QString(), sequencial));
    // Posting runs Q_Grupo_ProdutoBeforePost and then the AfterPost, which writes the row at once.
    Q_Grupo_Produto->Post();
    // The row holds its code already: nothing for the cell to write.
    return {};
}

void TF_Material_Detalhe_Produto::Q_Grupo_ProdutoBeforePost() {
    db::Query* q = Q_Grupo_Produto;
    db::Field* substituido = campoDe(q, "PRODUTO_SUBSTITUIDO");
    db::Field* codigo = campoDe(q, "CODIGO_PRODUTO");
    db::Field* descricao = campoDe(q, "DESCRICAO_PRODUTO");
    // The checks on the code run only from the first grid column, where the code is entered.
    if (Lista_Similares.Grid->SelectedIndex() == 0) {
        // With neither a chosen product nor a typed code, the post stops without a message.
        if (substituido->IsNull() && codigo->AsString().trimmed().isEmpty()) ui::Abort();
        // An empty description marks a code typed in the cell; the look-up always fills the
        // description.
        if (descricao->AsString().isEmpty()) {
            // Typed by hand.
            const std::optional<QVariantList> produto = linha(
                "SELECT SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO "
                "WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO",
                {{QStringLiteral("CODIGO_PRODUTO"), codigo->AsString().trimmed()}});
            if (!produto) {
                ui::MessageDlg(tr("Produto não encontrado!"), ui::Icon::Error, ui::Button::Ok,
                               this);
                ui::Abort();
            }
            substituido->SetValue(produto->at(0));
        }
        // The code and description are reread from the chosen key, so the row shows what is
        // stored; an unknown key leaves both null.
        const std::optional<QVariantList> lido = linha(
            "SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO "
            "WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO",
            {{QStringLiteral("SEQUENCIAL_PRODUTO"), substituido->Value()}});
        codigo->SetValue(lido ? lido->at(0) : QVariant());
        descricao->SetValue(lido ? lido->at(1) : QVariant());
    }
    // Checked on every post, whatever column the grid is in.
    if (possui("KORVA_VEN.COMPOSICAO")) {
        ui::MessageDlg(tr("Atneção! Ja existe composição cadastrada para este produto, não é "
                          "possivel cadastrar produtos similares."),
                       ui::Icon::Error, ui::Button::Ok, this);
        ui::Abort();
    }
}

void TF_Material_Detalhe_Produto::Q_Grupo_ProdutoAfterPost() {
    // Each posted similar is written at once in its own transaction, and the composition rules are
    // reapplied.
    ArmazenaLinha(Q_Grupo_Produto);
    RegrasComposicaoSimilares();
}

void TF_Material_Detalhe_Produto::B_Exclui_SimilarClick() {
    // Nothing is deleted while the product has a composition.
    if (possui("KORVA_VEN.COMPOSICAO") || vazia(Q_Grupo_Produto)) return;
    // An unposted row is dropped first. If it was a new row, the list may now be empty, which is
    // why the check is repeated.
    if (editandoLinha(Q_Grupo_Produto)) Q_Grupo_Produto->Cancel();
    if (vazia(Q_Grupo_Produto)) return;
    if (ui::MessageDlg(tr("Deseja excluir registro?"), ui::Icon::Question,
                       ui::Button::Yes | ui::Button::No, this) != ui::mrYes)
        return;
    Q_Grupo_Produto->Delete();
    ArmazenaLinha(Q_Grupo_Produto);
    RegrasComposicaoSimilares();
}

// --- "Idiomas"

void TF_Material_Detalhe_Produto::Q_DescricaoBeforePost() {
    // Covers a row that reaches posting without the product key that OnNewRecord gives new rows.
    if (campoDe(Q_Descricao, "SEQUENCIAL_PRODUTO")->IsNull())
        campoDe(Q_Descricao, "SEQUENCIAL_PRODUTO")->SetValue(sequencialProduto());
}

// --- "Certificado e Guia de Trânsito"

void TF_Material_Detalhe_Produto::Q_Composicao_CertificadoBeforePost() {
    db::Query* q = Q_Composicao_Certificado;
    // Sums every stored share of the product, including this row's when it is already stored.
    const std::optional<QVariantList> soma = linha(
        "SELECT NVL(SUM(PERCENTUAL), 0) FROM KORVA_VEN.COMPOSICAO_CERTIFICADO "
        "WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO",
        {{QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto()}});
    db::Field* percentual = campoDe(q, "PERCENTUAL");
    // For example, a stored total of 90 with this row at 20, changed to 30, gives 90 + 30 − 20 =
    // 100, which passes; 30.01 gives 100.01 and is refused.
    QList<double> partes{soma ? soma->at(0).toDouble() : 0.0, percentual->AsFloat()};
    // A changed row's stored share is in the sum already.
    if (q->State() != db::DataSetState::Insert) partes << -percentual->OldValue().toDouble();
    if (SomaPercentuais(partes) > 100) {
        ui::MessageDlg(tr("Porcentagem não deve ultrapassar a 100% !"), ui::Icon::Information,
                       ui::Button::Ok, this);
        ui::Abort();
    }
}

// --- "Tabela Nutricional "

void TF_Material_Detalhe_Produto::B_Copia_NutricionalClick() {
    // The search offers every product but this one as the source.
    const QVariant origem = pesquisa(QStringLiteral(R"(SELECT P.CODIGO_PRODUTO "Código",
       P.DESCRICAO "Descrição",
       P.SEQUENCIAL_PRODUTO "Sequencial"
  FROM KORVA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO <> %1)")
                                         .arg(chaveProduto()),
                                     3, 2, kContendo);
    // The product is stored even when the search was cancelled.
    GravaProdutoAntes(false);
    if (origem.isNull()) return;
    db::Query copia;
    // Copies the source's rows under new keys from the sequence, keeping their codes, descriptions
    // and values; this product's own rows are left as they are.
    PreparaConsulta(copia, ComPrograma(QStringLiteral(R"(INSERT INTO KORVA_VEN.TABELA_NUTRICIONAL
  (ID_TABELA_NUTRICIONAL, SEQUENCIAL_PRODUTO, CODIGO, DESCRICAO, QUANTIDADE, PERCENTUAL_DIARIO)
SELECT KORVA_VEN.SQ_TABELA_NUTRICIONAL.NEXTVAL, :SEQUENCIAL_PRODUTO, CODIGO, DESCRICAO,
       QUANTIDADE, PERCENTUAL_DIARIO
  FROM KORVA_VEN.TABELA_NUTRICIONAL
 WHERE SEQUENCIAL_PRODUTO = :ORIGEM
 ORDER BY CODIGO, ID_TABELA_NUTRICIONAL)"),
                                       kPrograma));
    copia.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO")).SetValue(sequencialProduto());
    copia.ParamByName(QStringLiteral("ORIGEM")).SetValue(origem);
    // Inside whatever transaction is open, committed only by its owner.
    copia.Database()->InOwnTransaction([&] { copia.ExecSQL(); });
    Reabre(Q_Tabela_Nutricional);
}

// --- "GTIN"

void TF_Material_Detalhe_Produto::Q_EAN13BeforePost() {
    db::Query* q = Q_EAN13;
    struct Padrao {
        const char* codigo;
        int tamanho;
        const char* descricao;
    };
    // Only these four PADRAO values are checked. Any other, such as the default 'UI', is described
    // as 'Uso Interno' with no check on the code.
    static constexpr Padrao padroes[] = {
        {"8", 8, "GTIN-08"}, {"12", 12, "GTIN-12"}, {"13", 13, "GTIN-13"}, {"14", 14, "GTIN-14"}};
    const QString padrao = campoDe(q, "PADRAO")->AsString();
    QString descricao = tr("Uso Interno");
    for (const Padrao& p : padroes) {
        if (padrao != QLatin1String(p.codigo)) continue;
        const QString codigo = campoDe(q, "CODIGO_EAN")->AsString().trimmed();
        // The width is padded to two digits, so 8 gives GTIN-08.
        const QString nomePadrao =
            QStringLiteral("GTIN-%1").arg(p.tamanho, 2, 10, QLatin1Char('0'));
        // The length checked is that of the trimmed code, so ' 12345678 ' passes for padrão 8.
        if (codigo.size() != p.tamanho) {
            ui::MessageDlg(tr("É necessario que o código de Barras tenha %1 caracteres para o "
                              "padrão %2!")
                               .arg(p.tamanho)
                               .arg(nomePadrao),
                           ui::Icon::Error, ui::Button::Ok, this);
            ui::Abort();
        }
        // Only the digits 0 to 9 pass; the first other character stops the post.
        for (const QChar c : codigo) {
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
            ui::MessageDlg(tr("Para padrão %1 é permitido somente números!").arg(nomePadrao),
                           ui::Icon::Error, ui::Button::Ok, this);
            ui::Abort();
        }
        // What was checked is what is stored.
        if (campoDe(q, "CODIGO_EAN")->AsString() != codigo)
            campoDe(q, "CODIGO_EAN")->SetAsString(codigo);
        descricao = QString::fromLatin1(p.descricao);
    }
    // Set on every post, so the description always follows PADRAO.
    campoDe(q, "DESCRICAO_PADRAO")->SetAsString(descricao);
}

// --- "Similares Pallet"

void TF_Material_Detalhe_Produto::B_Adiciona_PalletClick() {
    // The search offers products other than this one that are not yet among its pallet similars.
    const QVariant codigo = pesquisa(QStringLiteral(R"(SELECT P.DESCRICAO "Produto",
       P.CODIGO_PRODUTO "Código"
  FROM KORVA_VEN.PRODUTO P
 WHERE P.SEQUENCIAL_PRODUTO <> %1
   AND NOT EXISTS (SELECT 1
                     FROM KORVA_VEN.PRODUTO_SIMILAR_PALLET S
                    WHERE S.SEQUENCIAL_PRODUTO = %1
                      AND S.SEQUENCIAL_PRODUTO_FILHO = P.SEQUENCIAL_PRODUTO))")
                                         .arg(chaveProduto()),
                                     2, 1, kContendo);
    if (codigo.isNull()) return;
    // The product is stored only once a code is chosen.
    GravaProdutoAntes(false);
    Q_Insere_Pallet->ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
        .SetValue(sequencialProduto());
    Q_Insere_Pallet->ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(codigo);
    // The insert runs inside the database's own transaction, and the list is reread after it.
    Q_Insere_Pallet->Database()->InOwnTransaction([&] { Q_Insere_Pallet->ExecSQL(); });
    Reabre(Q_Similar_Pallet);
}

void TF_Material_Detalhe_Produto::B_Exclui_PalletClick() {
    if (vazia(Q_Similar_Pallet)) return;
    if (ui::MessageDlg(tr("Deseja excluir o Registro? "), ui::Icon::Question,
                       ui::Button::Yes | ui::Button::No, this) != ui::mrYes)
        return;
    Q_Exclui_Pallet->ParamByName(QStringLiteral("ID_PRODUTO_SIMILAR_PALLET"))
        .SetValue(campoDe(Q_Similar_Pallet, "ID_PRODUTO_SIMILAR_PALLET")->Value());
    Q_Exclui_Pallet->Database()->InOwnTransaction([&] { Q_Exclui_Pallet->ExecSQL(); });
    Reabre(Q_Similar_Pallet);
}

// --- "Template Exportação"

void TF_Material_Detalhe_Produto::B_Modifica_TemplateClick() {
    ModificaLinha(Detalhe_Template, qryTemplate, false);
    // The list is reread after the side form closes, so the joined values, such as the
    // technical-sheet and layout descriptions, match what was saved.
    Reabre(qryTemplate);
}

void TF_Material_Detalhe_Produto::qryTemplateBeforePost() {
    db::Query* q = qryTemplate;
    const QVariant imagem = campoDe(q, "ID_IMAGEM_ETIQUETA")->Value();
    // An image id, when one is given, must name an image of type 'PR'.
    if (!imagem.isNull() &&
        !existe("SELECT 1 FROM KORVA_VEN.IMAGEM_ETIQUETA WHERE ID_IMAGEM_ETIQUETA = "
                ":ID_IMAGEM_ETIQUETA AND TIPO = 'PR'",
                {{QStringLiteral("ID_IMAGEM_ETIQUETA"), imagem}})) {
        ui::MessageDlg(tr("Imagem não cadastrada ou não é do tipo produtos!"),
                       ui::Icon::Information, ui::Button::Ok, this);
        ui::Abort();
    }
    const QString ficha = campoDe(q, "CODIGO_FICHA_TECNICA")->AsString().trimmed();
    // A blank technical-sheet code clears the id and ends the checks, so the row is stored without
    // a sheet.
    if (ficha.isEmpty()) {
        campoDe(q, "ID_FICHA_TECNICA")->Clear();
        return;
    }
    const std::optional<QVariantList> lida = linha(
        "SELECT ID_FICHA_TECNICA, TIPO FROM KORVA_PCP.FICHA_TECNICA "
        "WHERE CODIGO_FICHA_TECNICA = :CODIGO_FICHA_TECNICA",
        {{QStringLiteral("CODIGO_FICHA_TECNICA"), ficha}});
    if (!lida) {
        ui::MessageDlg(tr("Ficha técnica inexistente !"), ui::Icon::Error, ui::Button::Ok, this);
        ui::Abort();
    }
    if (lida->at(1).toString() != QLatin1String("P")) {
        ui::MessageDlg(tr("A ficha técnica deve ser do tipo 'Produto Acabado' !"), ui::Icon::Error,
                       ui::Button::Ok, this);
        ui::Abort();
    }
    // The typed code decides which id is stored.
    campoDe(q, "ID_FICHA_TECNICA")->SetValue(lida->at(0));
}
