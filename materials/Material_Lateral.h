#pragma once

// The record form of a row that hangs off the material record (its units, suppliers,
// warehouse rows, observations): it edits the record's own list, through the record's data
// source, and reads the material being edited.

#include <QString>
#include <QVariant>

#include "framework/DetailGrid2.h"

class TF_Material_Detalhe;

class TF_Material_Lateral : public TF_DetailGrid2 {
    Q_OBJECT

public:
    TF_Material_Lateral(TF_Material_Detalhe* material, const QString& name, const TTexto& caption,
                        db::DataSource* source);

    TF_Material_Detalhe* Material() const { return material_; }
    // A value of the material being edited.
    QVariant DoMaterial(const char* field) const;
    // Reads the record's list `lista` again for the material (its parameter `parametro`).
    void Reabre(db::Query* lista, const char* parametro) const;

protected:
    // A statement with the material record's tag.
    QString Tagged(const char* sql) const;
    // A code field whose description is `descricao` of `tabela` by `chave`, kept in the row's
    // `campoDescricao`; the dialog gives back its column `coluna`. An unknown code only empties
    // the description.
    TLookupField::Declaracao Descreve(const char* sql, int coluna, const char* tabela,
                                      const char* chave, const char* descricao,
                                      const char* campoDescricao) const;
    // A unit of measure, typed in upper case, described in the row's `campoDescricao`.
    TLookupField* CampoUnidade(const QString& name, const TTexto& label, const QString& field,
                               const char* campoDescricao);

private:
    TF_Material_Detalhe* material_;
};
