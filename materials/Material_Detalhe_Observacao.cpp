/*
 * Builds the side form for one observation of the material, bound to the material's DS_Observacao
 * source. It has a read-only code field and the memo where editing starts. On close, the base
 * class closes first, and then the material's Q_Observacao is reopened by CODIGO_MATERIAL. The
 * newest instance is published in F_Material_Detalhe_Observacao.
 */
#include "materials/Material_Detalhe_Observacao.h"

#include "materials/Material_Detalhe.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/Edicao.h"

TF_Material_Detalhe_Observacao* F_Material_Detalhe_Observacao = nullptr;

TF_Material_Detalhe_Observacao::TF_Material_Detalhe_Observacao(TF_Material_Detalhe* material)
    : TF_Material_Lateral(material, QStringLiteral("F_Material_Detalhe_Observacao"),
                          TEXTO("Material Detalhe Observação"), material->DS_Observacao) {
    E_ID_OBSERVACAO_MATERIAL =
        Campo<TDBEdit>(QStringLiteral("E_ID_OBSERVACAO_MATERIAL"), TEXTO("Código"),
                       QStringLiteral("ID_OBSERVACAO_MATERIAL"));
    // The code is locked twice: at the widget and through HabilitaEdicao. Typing cannot change it
    // either way.
    E_ID_OBSERVACAO_MATERIAL->setReadOnly(true);
    HabilitaEdicao(E_ID_OBSERVACAO_MATERIAL, false);
    M_OBSERVACAO = Campo<TDBMemo>(QStringLiteral("M_OBSERVACAO"), TEXTO("Observação"),
                                  QStringLiteral("OBSERVACAO"));
    // Focus starts on the memo because the code field cannot be edited.
    FirstTabField = M_OBSERVACAO;
    F_Material_Detalhe_Observacao = this;
}

TF_Material_Detalhe_Observacao::~TF_Material_Detalhe_Observacao() {
    // Cleared only if the pointer still names this form.
    if (F_Material_Detalhe_Observacao == this) F_Material_Detalhe_Observacao = nullptr;
}

// The list shows the date and user the database gave the row.
void TF_Material_Detalhe_Observacao::FormClose() {
    TF_Material_Lateral::FormClose();
    // The list query is reopened by the material's CODIGO_MATERIAL, so it shows every observation
    // of the record, including the one just written.
    Reabre(Material()->Q_Observacao, "CODIGO_MATERIAL");
}
