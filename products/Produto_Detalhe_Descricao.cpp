/*
 * Builds the side form for a product's description in one language: a language lookup and two text
 * edits not bound to the row. FormShow reads both texts from KORVA_VEN.PRODUTO_PCP and converts
 * them from hex when the language's UNICODE flag is set. Grava fills the row's two description
 * columns before the base save. After a commit that is not a deletion, gravaTextos writes the
 * edits' texts to PRODUTO_PCP by an UPDATE, hex-encoded for a Unicode language. The typed texts
 * therefore reach the table through that update.
 */
#include "products/Produto_Detalhe_Descricao.h"

#include <QLineEdit>

#include "db/Query.h"
#include "framework/Declaracoes.h"
#include "products/FormasLaterais.h"
#include "products/LinhaProduto.h"
#include "products/Material_Detalhe_Produto.h"
#include "session/TextoHex.h"

TF_Produto_Detalhe_Descricao* F_Produto_Detalhe_Descricao = nullptr;

TF_Produto_Detalhe_Descricao::TF_Produto_Detalhe_Descricao(db::DataSource* descricao,
                                                           QWidget* parent)
    : TF_DetailGrid2(parent) {
    PreparaFormaLateral(*this, QStringLiteral("F_Produto_Detalhe_Descricao"),
                        TEXTO("Detalhe Descrição Produto"), descricao);
    L_Idioma = CampoPesquisa(
        QStringLiteral("E_ID_IDIOMA"), TEXTO("Idioma"), QStringLiteral("ID_IDIOMA"),
        PesquisaPorPalavra(R"(SELECT descricao "Descrição", Id_Idioma "Código"
  FROM KORVA_PCP.IDIOMA
 WHERE descricao LIKE :WordSearch)",
                           kPrograma, 2, "KORVA_PCP.IDIOMA", "ID_IDIOMA", "DESCRICAO", "IDIOMA"));
    // The two plain QLineEdits hold no binding: FormShow loads their text and gravaTextos saves
    // it.
    Edit_Descricao = Controle<QLineEdit>(QStringLiteral("Edit_Descricao"), TEXTO("Descrição"));
    Edit_Descricao_Ministerio = Controle<QLineEdit>(QStringLiteral("Edit_Descricao_Ministerio"),
                                                    TEXTO("Descrição Ministério"));
    // Runs after a commit; a deletion writes nothing.
    OnCommit = [this](bool exclusao) {
        if (!exclusao) gravaTextos();
    };
}

// Any flag but 0 is a Unicode language, as the list reads it.
bool TF_Produto_Detalhe_Descricao::Unicode(const QVariant& idIdioma) {
    // A null or empty id counts as not Unicode without a query. An unknown id returns no row and
    // is not Unicode either, and NVL turns a null flag into 0.
    if (idIdioma.isNull() || idIdioma.toString().isEmpty()) return false;
    const auto linha = PrimeiraLinha(
        QStringLiteral("SELECT NVL(UNICODE, 0) FROM KORVA_PCP.IDIOMA WHERE ID_IDIOMA = :ID_IDIOMA"),
        {{QStringLiteral("ID_IDIOMA"), idIdioma}}, kPrograma);
    return linha && linha->first().toDouble() != 0;
}

void TF_Produto_Detalhe_Descricao::FormShow() {
    FirstTabField = L_Idioma->Editor();
    TF_DetailGrid2::FormShow();
    const auto campo = [this](const char* nome) {
        return MainTable->FieldByName(QString::fromLatin1(nome))->Value();
    };
    // The inner join gives no row when the language is missing from IDIOMA; both edits are then
    // left empty.
    const auto linha = PrimeiraLinha(
        QStringLiteral(R"(SELECT P.DESCRICAO, P.DESCRICAO_MINISTERIO, NVL(I.UNICODE, 0) UNICODE
  FROM KORVA_VEN.PRODUTO_PCP P
  JOIN KORVA_PCP.IDIOMA I ON I.ID_IDIOMA = P.ID_IDIOMA
 WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND P.ID_PRODUTO_PCP = :ID_PRODUTO_PCP
   AND P.ID_IDIOMA = :ID_IDIOMA)"),
        {{QStringLiteral("SEQUENCIAL_PRODUTO"), campo("SEQUENCIAL_PRODUTO")},
         {QStringLiteral("ID_PRODUTO_PCP"), campo("ID_PRODUTO_PCP")},
         {QStringLiteral("ID_IDIOMA"), campo("ID_IDIOMA")}},
        kPrograma);
    // A UNICODE of 1 sends the stored texts through HexParaTexto before display; 0 or no row shows
    // them as stored.
    const bool unicode = linha && linha->at(2).toDouble() != 0;
    const auto texto = [&](int coluna) {
        if (!linha) return QString();
        const QString guardado = linha->at(coluna).toString();
        return unicode ? HexParaTexto(guardado) : guardado;
    };
    Edit_Descricao->setText(texto(0));
    Edit_Descricao_Ministerio->setText(texto(1));
}

void TF_Produto_Detalhe_Descricao::Grava() {
    // ExecutaOnExit runs the pending exit handlers first, so the row's ID_IDIOMA is up to date
    // before it decides the encoding.
    ExecutaOnExit();
    const bool unicode = Unicode(MainTable->FieldByName(QStringLiteral("ID_IDIOMA"))->Value());
    // A browsing dataset is put into edit so both columns can be set.
    if (MainTable->State() == db::DataSetState::Browse) MainTable->Edit();
    // For a Unicode language the row gets TextoUnicode() in both columns instead of the typed
    // texts.
    MainTable->FieldByName(QStringLiteral("DESCRICAO"))
        ->SetValue(unicode ? TextoUnicode() : Edit_Descricao->text());
    MainTable->FieldByName(QStringLiteral("DESCRICAO_MINISTERIO"))
        ->SetValue(unicode ? TextoUnicode() : Edit_Descricao_Ministerio->text());
    TF_DetailGrid2::Grava();
}

void TF_Produto_Detalhe_Descricao::gravaTextos() {
    // The flag is read again here, so the language in the row at commit time decides the encoding,
    // not the one shown at FormShow.
    const bool unicode = Unicode(MainTable->FieldByName(QStringLiteral("ID_IDIOMA"))->Value());
    const auto guardado = [unicode](const QLineEdit* edit) {
        return unicode ? TextoParaHex(edit->text()) : edit->text();
    };
    // A separate query on the 'Data_Base' connection; ComPrograma tags its SQL with the program.
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SetSQLText(ComPrograma(QStringLiteral(R"(UPDATE KORVA_VEN.PRODUTO_PCP
   SET DESCRICAO = :DESCRICAO,
       DESCRICAO_MINISTERIO = :DESCRICAO_MINISTERIO
 WHERE SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND ID_PRODUTO_PCP = :ID_PRODUTO_PCP
   AND ID_IDIOMA = :ID_IDIOMA)"),
                             kPrograma));
    q.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(guardado(Edit_Descricao));
    q.ParamByName(QStringLiteral("DESCRICAO_MINISTERIO"))
        .SetAsString(guardado(Edit_Descricao_Ministerio));
    // The three keys come from the current row, so only PRODUTO_PCP rows matching product, record
    // and language are updated. With no match, nothing changes.
    for (const char* chave : {"SEQUENCIAL_PRODUTO", "ID_PRODUTO_PCP", "ID_IDIOMA"})
        q.ParamByName(QString::fromLatin1(chave))
            .SetValue(MainTable->FieldByName(QString::fromLatin1(chave))->Value());
    q.ExecSQL();
}
