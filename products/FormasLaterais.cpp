/*
 * Helpers for the product's side forms. PreparaFormaLateral names the form, gives it the product
 * program and its list's data source, and sets a form layout on its client area.
 * PesquisaPorPalavra builds a lookup declaration with word search on, whose search SQL is tagged
 * with the given program each time it runs.
 */
#include "products/FormasLaterais.h"

#include <QFormLayout>

#include "framework/Declaracoes.h"
#include "framework/DetailGridBase.h"
#include "products/Material_Detalhe_Produto.h"

void PreparaFormaLateral(TDetailGridBase& form, const QString& name, const TTexto& caption,
                         db::DataSource* lista) {
    form.setObjectName(name);
    form.SetCaption(caption);
    form.SetPrograma(TF_Material_Detalhe_Produto::kPrograma);
    // The list reopens with every product shown; the hidden side form need not hear of it.
    form.SetDataSourceWhileShown(lista);
    new QFormLayout(form.ClientArea);
    form.Linhas(form.ClientArea);
}

TLookupField::Declaracao PesquisaPorPalavra(const char* sql, int programa, int coluna,
                                            const char* tabela, const char* chave,
                                            const char* descricao, const char* campoDescricao) {
    return {
        .pesquisa = [sql = QString::fromUtf8(sql), programa] { return ComPrograma(sql, programa); },
        .tabela = QString::fromLatin1(tabela),
        .chave = QString::fromLatin1(chave),
        .descricao = QString::fromLatin1(descricao),
        .campoDescricao = QString::fromLatin1(campoDescricao),
        .colunaResultado = coluna,
        .dialogo = TLookupField::Declaracao::Dialogo::Pesquisa,
        .palavra = true};
}
