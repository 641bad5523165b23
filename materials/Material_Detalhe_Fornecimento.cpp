/*
 * Builds the side form for one supplier row of the material. The constructor hands the base class
 * the material's DS_Fornecedor source and then creates each bound field, through CampoPesquisa or
 * Campo, in the order the screen shows them. The supplier is picked with a lookup over
 * KORVA_MAT.Fornecedor. The unit combo lists the units held by the TF_Material that parents the
 * material form. The newest instance is published in F_Material_Detalhe_Fornecimento, and its
 * destructor clears that pointer.
 */
#include "materials/Material_Detalhe_Fornecimento.h"

#include "materials/Material.h"
#include "materials/Material_Detalhe.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"

// Set by each constructor to the newest form, and reset to null only by the destructor of that
// same form.
TF_Material_Detalhe_Fornecimento* F_Material_Detalhe_Fornecimento = nullptr;

// Every field created below is bound to material->DS_Fornecedor, so the form edits whichever
// supplier row that source is on.
TF_Material_Detalhe_Fornecimento::TF_Material_Detalhe_Fornecimento(TF_Material_Detalhe* material)
    : TF_Material_Lateral(material, QStringLiteral("F_Material_Detalhe_Fornecimento"),
                          TEXTO("Detalhes Fornecimento"), material->DS_Fornecedor) {
    // The lookup's query lists razao_social, codigo_fornecedor, cgc and nome_fantasia in that
    // order, under the captions the dialog shows.
    TLookupField::Declaracao fornecedor = Descreve(
        R"(SELECT razao_social "Razão Social", codigo_fornecedor "Código", cgc "CGC", nome_fantasia "Fantasia" FROM KORVA_MAT.Fornecedor)",
        2, "KORVA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR", "RAZAO_SOCIAL", "RAZAO_SOCIAL_FORNECEDOR");
    fornecedor.dialogo = TLookupField::Declaracao::Dialogo::Pesquisa2;
    fornecedor.colunaPesquisa = 1;
    fornecedor.operador = 1;  // "Contendo"
    L_Fornecedor = CampoPesquisa(QStringLiteral("E_CODIGO_FORNECEDOR"), TEXTO("Fornecedor"),
                                 QStringLiteral("CODIGO_FORNECEDOR"), std::move(fornecedor));
    E_DESCRICAO = Campo<TDBEdit>(QStringLiteral("E_DESCRICAO"), TEXTO("Descrição Material "),
                                 QStringLiteral("DESCRICAO"));
    // The description is cut off at 200 characters while typing.
    E_DESCRICAO->setMaxLength(200);
    // The combo stores CODIGO_UNIDADE_MEDIDA in the supplier row and shows the unit's DESCRICAO in
    // its place.
    C_CODIGO_UNIDADE_MEDIDA =
        Campo<TDBLookupComboBox>(QStringLiteral("C_CODIGO_UNIDADE_MEDIDA"), TEXTO("Unidade Medida"),
                                 QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    // The units the material list keeps.
    C_CODIGO_UNIDADE_MEDIDA->SetListSource(
        static_cast<TF_Material*>(material->parentWidget())->DS_Unidade_Medida);
    C_CODIGO_UNIDADE_MEDIDA->SetKeyField(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    C_CODIGO_UNIDADE_MEDIDA->SetListField(QStringLiteral("DESCRICAO"));
    E_CODIGO_MATERIAL_FORNECEDOR =
        Campo<TDBEdit>(QStringLiteral("E_CODIGO_MATERIAL_FORNECEDOR"),
                       TEXTO("Código do Fabricante"), QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"));
    E_CATEGORIA = Campo<TDBEdit>(QStringLiteral("E_CATEGORIA"), TEXTO("Categoria"),
                                 QStringLiteral("CATEGORIA"));
    E_SUBCATEGORIA = Campo<TDBEdit>(QStringLiteral("E_SUBCATEGORIA"), TEXTO("SubCategoría"),
                                    QStringLiteral("SUBCATEGORIA"));
    E_GRUPO = Campo<TDBEdit>(QStringLiteral("E_GRUPO"), TEXTO("Grupo"), QStringLiteral("GRUPO"));
    E_SUBGRUPO =
        Campo<TDBEdit>(QStringLiteral("E_SUBGRUPO"), TEXTO("SubGrupo"), QStringLiteral("SUBGRUPO"));
    // Focus starts on the supplier lookup's editor rather than on the lookup object itself.
    FirstTabField = L_Fornecedor->Editor();
    F_Material_Detalhe_Fornecimento = this;
}

TF_Material_Detalhe_Fornecimento::~TF_Material_Detalhe_Fornecimento() {
    // The pointer is cleared only if it still names this form, so a newer form stays published
    // when an older one is destroyed.
    if (F_Material_Detalhe_Fornecimento == this) F_Material_Detalhe_Fornecimento = nullptr;
}
