/*
 * Builds the Exemplo list form from the shared declaration, with a three-column grid whose value
 * column is right aligned. TF_Exemplo_Detalhe is its record form, bound to the list's source so
 * that it edits the list's current row.
 */
#include "ExemploLista.h"

TF_Exemplo::TF_Exemplo(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName(QStringLiteral("F_Exemplo"));
    SetCaption(QStringLiteral("Exemplos"));
    const TRegistro lista = DeclaraLista(DeclaracaoExemplo());
    Q_Exemplo = lista.Query;
    DS_Exemplo = lista.Source;
    DBGrid1 = NovaGrade({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 240},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor"), 90, Qt::AlignRight}});
    F_Exemplo_Detalhe = SetRecordForm(new TF_Exemplo_Detalhe(DS_Exemplo, this));
}
