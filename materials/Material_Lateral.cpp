/*
 * Base for the side forms of the material record. The constructor makes the material form the
 * parent, copies its program and binds the given data source. The helpers read fields of the
 * material's current row, reopen a list by the material's code, tag SQL with the material's
 * program, and build lookup declarations for code fields.
 */
#include "materials/Material_Lateral.h"

#include "framework/Declaracoes.h"
#include "materials/Material_Detalhe.h"
#include "ui/DBEdit.h"

TF_Material_Lateral::TF_Material_Lateral(TF_Material_Detalhe* material, const QString& name,
                                         const TTexto& caption, db::DataSource* source)
    : TF_DetailGrid2(material), material_(material) {
    setObjectName(name);
    SetCaption(caption);
    // Copying the program makes these statements carry the same tag as the material form's own.
    SetPrograma(material->Programa());
    SetDataSource(source);
}

QVariant TF_Material_Lateral::DoMaterial(const char* field) const {
    // Reads the material form's current MainTable row, so the field must exist in that query.
    return material_->MainTable->FieldByName(QString::fromLatin1(field))->Value();
}

void TF_Material_Lateral::Reabre(db::Query* lista, const char* parametro) const {
    // The list is closed before its parameter changes, so Open runs with the material's code. The
    // value keeps its variant type.
    lista->Close();
    lista->ParamByName(QString::fromLatin1(parametro)).SetValue(DoMaterial("CODIGO_MATERIAL"));
    lista->Open();
}

QString TF_Material_Lateral::Tagged(const char* sql) const {
    return ComPrograma(QString::fromUtf8(sql), material_->Programa());
}

TLookupField::Declaracao TF_Material_Lateral::Descreve(const char* sql, int coluna,
                                                       const char* tabela, const char* chave,
                                                       const char* descricao,
                                                       const char* campoDescricao) const {
    // The search text is tagged each time a search runs. The lambda keeps the raw sql pointer and
    // this, so the text must outlive the form, as string literals do.
    return {.pesquisa = [this, sql] { return Tagged(sql); },
            .tabela = QString::fromLatin1(tabela),
            .chave = QString::fromLatin1(chave),
            .descricao = QString::fromLatin1(descricao),
            .campoDescricao = QString::fromLatin1(campoDescricao),
            .colunaResultado = coluna,
            .dialogo = TLookupField::Declaracao::Dialogo::Pesquisa};
}

TLookupField* TF_Material_Lateral::CampoUnidade(const QString& name, const TTexto& label,
                                                const QString& field, const char* campoDescricao) {
    // The search lists description then code, and column 2, the code, is the one returned to the
    // field.
    TLookupField* unidade = CampoPesquisa(
        name, label, field,
        Descreve(
            R"(select descricao "Descrição", codigo_unidade_medida "Código" from korva_mat.unidade_medida )",
            2, "KORVA_MAT.UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA", "DESCRICAO", campoDescricao));
    static_cast<TDBEdit*>(unidade->Editor())->SetCharCase(TEditCharCase::UpperCase);
    return unidade;
}
