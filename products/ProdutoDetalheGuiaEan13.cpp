/*
 * Builds the side form for one GTIN row of a product: a company lookup, the company's name, the
 * bar code, and a combo of fixed standards read from a query owned by the form. Accepting a
 * company on a new row copies the product's own bar code into the row, unless that company already
 * holds it in PRODUTO_EAN. The bar code editor swallows printable non-digit keys unless the row's
 * standard is 'UI'. FormShow reopens the standards query on each show and positions it on the
 * row's standard through DescricaoPadrao, which the combo's change also calls.
 */
#include "products/ProdutoDetalheGuiaEan13.h"

#include <QKeyEvent>

#include "framework/Declaracoes.h"
#include "products/FormasLaterais.h"
#include "products/LinhaProduto.h"
#include "products/Material_Detalhe_Produto.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"

TF_ProdutoDetalheGuiaEan13* F_ProdutoDetalheGuiaEan13 = nullptr;

TF_ProdutoDetalheGuiaEan13::TF_ProdutoDetalheGuiaEan13(db::DataSource* gtin,
                                                       db::DataSource* produto, QWidget* parent)
    : TF_DetailGrid2(parent), produto_(produto) {
    PreparaFormaLateral(*this, QStringLiteral("F_ProdutoDetalheGuiaEan13"), TEXTO("Detalhes GTIN"),
                        gtin);

    // The standards are fixed; their texts are the ones the list shows after a post.
    Q_padrao = NovaConsulta(this, QStringLiteral("Q_padrao"),
                            QStringLiteral(R"(SELECT CODIGO, DESCRICAO FROM (
SELECT '8' CODIGO, 'GTIN-08' DESCRICAO FROM DUAL UNION ALL
SELECT '12', 'GTIN-12' FROM DUAL UNION ALL
SELECT '13', 'GTIN-13' FROM DUAL UNION ALL
SELECT '14', 'GTIN-14' FROM DUAL UNION ALL
SELECT 'UI', 'Uso Interno' FROM DUAL)
ORDER BY DESCRICAO)"),
                            kPrograma);
    DS_padrao = new db::DataSource(this);
    DS_padrao->setObjectName(QStringLiteral("DS_padrao"));
    DS_padrao->SetDataSet(Q_padrao);

    // Companies are searched by legal name, and the SQL carries the product record's program.
    TLookupField::Declaracao empresa = PesquisaPorPalavra(
        R"(SELECT codigo_empresa "Codigo", razao_social "Razão social"
  FROM KORVA_FIS.EMPRESA
 WHERE razao_social LIKE :WordSearch)",
        kPrograma, 1, "KORVA_FIS.EMPRESA", "CODIGO_EMPRESA", "RAZAO_SOCIAL", "");
    // Accepting a company from the search runs E_CODIGO_EMPRESAExit, so a new row gets the
    // product's bar code proposed right away.
    empresa.aceito = [this] { E_CODIGO_EMPRESAExit(); };
    L_Empresa = CampoPesquisa(QStringLiteral("E_CODIGO_EMPRESA"), TEXTO("Código Empresa"),
                              QStringLiteral("CODIGO_EMPRESA"), std::move(empresa));
    E_EMPRESA =
        Campo<TDBEdit>(QStringLiteral("E_EMPRESA"), TEXTO("Empresa"), QStringLiteral("EMPRESA"));
    E_CODIGO_EAN = Campo<TDBEdit>(QStringLiteral("E_CODIGO_EAN"), TEXTO("Código Barras"),
                                  QStringLiteral("CODIGO_EAN"));
    // The form's own eventFilter sees the bar code editor's keys first.
    E_CODIGO_EAN->installEventFilter(this);
    LC_PADRAO = Campo<TDBLookupComboBox>(QStringLiteral("LC_PADRAO"), TEXTO("Padrão"),
                                         QStringLiteral("PADRAO"));
    // The combo stores CODIGO in PADRAO and shows DESCRICAO from DS_padrao.
    LC_PADRAO->SetKeyField(QStringLiteral("CODIGO"));
    LC_PADRAO->SetListField(QStringLiteral("DESCRICAO"));
    LC_PADRAO->SetListSource(DS_padrao);
    // A change of standard moves Q_padrao to the new code; the returned text is discarded here.
    LC_PADRAO->OnChange = [this](QWidget*) { DescricaoPadrao(); };
    // the standards are read on each show: the form is made before any session opens
    FirstTabField = L_Empresa->Editor();
}

void TF_ProdutoDetalheGuiaEan13::FormShow() {
    FirstTabField = L_Empresa->Editor();
    L_Empresa->Confere();
    TF_DetailGrid2::FormShow();
    // Close then Open rereads the standards in the session open at show time, after the base show
    // has set up the row.
    Q_padrao->Close();
    Q_padrao->Open();
    DescricaoPadrao();
}

// Locate moves Q_padrao's current row as it searches. The result is empty when there is no table,
// no PADRAO field, a closed query, or a code outside the five.
QString TF_ProdutoDetalheGuiaEan13::DescricaoPadrao() {
    const db::Field* padrao = MainTable ? MainTable->FindField(QStringLiteral("PADRAO")) : nullptr;
    if (!padrao || !Q_padrao->Active() ||
        !Q_padrao->Locate(QStringLiteral("CODIGO"), padrao->AsString()))
        return {};
    return Q_padrao->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
}

void TF_ProdutoDetalheGuiaEan13::E_CODIGO_EMPRESAExit() {
    // Only a row being inserted gets a proposal, so picking a company on a stored row never
    // overwrites its code.
    if (!MainTable || MainTable->State() != db::DataSetState::Insert) return;
    const QVariant barra =
        produto_->DataSet()->FieldByName(QStringLiteral("CODIGO_BARRA"))->Value();
    // Any PRODUTO_EAN row with the product's bar code for the chosen company counts. Bar code
    // 7891234567895 already held by company 1 leaves CODIGO_EAN untouched for company 1 and sets
    // it for a company without it.
    const bool temCodigo =
        PrimeiraLinha(QStringLiteral(R"(SELECT 1 FROM KORVA_VEN.PRODUTO_EAN
 WHERE CODIGO_EAN = :CODIGO_EAN
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA)"),
                      {{QStringLiteral("CODIGO_EAN"), barra},
                       {QStringLiteral("CODIGO_EMPRESA"),
                        MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()}},
                      kPrograma)
            .has_value();
    // A product with a null bar code matches no row under SQL's '=', so the null is written into
    // CODIGO_EAN.
    if (!temCodigo) MainTable->FieldByName(QStringLiteral("CODIGO_EAN"))->SetValue(barra);
}

// Bar codes of a GTIN standard are digits; an internal one may hold anything.
bool TF_ProdutoDetalheGuiaEan13::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the bar code editor are filtered, and only while a table is bound.
    if (watched == E_CODIGO_EAN && event->type() == QEvent::KeyPress && MainTable) {
        const QString texto = static_cast<QKeyEvent*>(event)->text();
        const db::Field* padrao = MainTable->FindField(QStringLiteral("PADRAO"));
        // A key is swallowed when its first character is printable but not '0'..'9' and the row
        // has a PADRAO other than 'UI'. Backspace, arrows and Ctrl shortcuts carry no printable
        // text and pass. With no PADRAO field, every key passes.
        if (!texto.isEmpty() && texto.at(0).isPrint() &&
            (texto.at(0) < QLatin1Char('0') || texto.at(0) > QLatin1Char('9')) && padrao &&
            padrao->AsString() != QLatin1String("UI"))
            return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}
