/*
 * Builds a complete registry for KORVA_MAT.EXEMPLO_COR in one constructor, with no form classes of
 * its own. It declares the list and its grid, then sets a plain TF_DetailGrid2 as the record form.
 * That form gets fields, a unit lookup field and validation rules, all on the list's main source.
 * Program 9902 sets it apart from the Exemplo registry's 9901.
 */
#include "ExemploCor.h"

#include "framework/DetailGrid2.h"
#include "ui/DBEdit.h"
#include "ui/NumEdit.h"

TF_Exemplo_Cor::TF_Exemplo_Cor(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Exemplo_Cor"));
    SetCaption(QStringLiteral("Cores"));
    SetPrograma(9902);
    DeclaraLista({.entidade = QStringLiteral("Exemplo_Cor"),
                  .sql = QStringLiteral(R"(SELECT C.CODIGO_COR, C.DESCRICAO, C.UNIDADE, C.TONS
  FROM KORVA_MAT.EXEMPLO_COR C
/* Clausula ORDER BY */
ORDER BY C.CODIGO_COR)"),
                  .tabela = QStringLiteral("KORVA_MAT.EXEMPLO_COR"),
                  .chave = {QStringLiteral("CODIGO_COR")}});
    // The grid leaves TONS out, so it is edited only on the record form.
    NovaGrade({{QStringLiteral("CODIGO_COR"), QStringLiteral("Código"), 60},
               {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 200},
               {QStringLiteral("UNIDADE"), QStringLiteral("Und"), 50}});

    auto* detalhe = SetRecordForm(new TF_DetailGrid2(this));
    detalhe->setObjectName(QStringLiteral("F_Exemplo_Cor_Detalhe"));
    detalhe->SetCaption(QStringLiteral("Cor"));
    // The record form edits the list's own main source, and so works on the list's current row.
    detalhe->SetDataSource(MainSource());
    auto* codigo = detalhe->Campo<TDBEdit>(QStringLiteral("E_Codigo"), QStringLiteral("Código"),
                                           QStringLiteral("CODIGO_COR"));
    auto* descricao = detalhe->Campo<TDBEdit>(
        QStringLiteral("E_Descricao"), QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"));
    // The unit field searches UNIDADE_MEDIDA and checks a typed code against
    // CODIGO_UNIDADE_MEDIDA, showing DESCRICAO. The message and limpaCodigo set what a code that
    // is not found does.
    detalhe->CampoPesquisa(
        QStringLiteral("E_Unidade"), QStringLiteral("Unidade"), QStringLiteral("UNIDADE"),
        {.pesquisa =
             [] {
                 return QStringLiteral(
                     R"(SELECT CODIGO_UNIDADE_MEDIDA "Código", DESCRICAO "Descrição" FROM KORVA_MAT.UNIDADE_MEDIDA)");
             },
         .tabela = QStringLiteral("KORVA_MAT.UNIDADE_MEDIDA"),
         .chave = QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
         .descricao = QStringLiteral("DESCRICAO"),
         .mensagem = QStringLiteral("ATENÇÃO! Unidade Medida não localizada, por favor verifique!"),
         .limpaCodigo = true});
    auto* tons = detalhe->Campo<TDBNumEdit>(QStringLiteral("N_Tons"), QStringLiteral("Tons"),
                                            QStringLiteral("TONS"));
    // Each rule returns the rule set, so the calls chain. TONS must lie between 1 and 12
    // inclusive, as its message says.
    detalhe->Regras->Required(codigo, QStringLiteral("Informe o código."))
        .Positive(codigo, QStringLiteral("O código deve ser maior que zero."))
        .Required(descricao, QStringLiteral("Informe a descrição."))
        .InRange(tons, 1, 12, QStringLiteral("Os tons vão de 1 a 12."));
    detalhe->FirstTabField = codigo;
}
