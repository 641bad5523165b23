/*
 * Edits one row of the material's unit conversions, on the material form's own conversion list.
 * The constructor builds the unit, the factor and the "Padrão" mark and registers the form in the
 * global pointer. On show, a row whose unit is the material's own unit has its unit, factor and
 * search button locked. On save, a row marked as default is refused while another unit of the same
 * material already holds the mark.
 */
#include "materials/Material_Detalhe_Conversao_Unidade.h"

#include <QAbstractButton>

#include "db/Query.h"
#include "materials/Material_Detalhe.h"
#include "session/Consultas.h"
#include "ui/Abort.h"
#include "ui/DBCheckBox.h"
#include "ui/Edicao.h"
#include "ui/NumEdit.h"

// The constructor sets this and the destructor clears it only while it still points at that form,
// so the pointer follows the last form built.
TF_Material_Detalhe_Conversao_Unidade* F_Material_Detalhe_Conversao_Unidade = nullptr;

namespace {

// Looks for another conversion row of the same material, in a different unit, already marked as
// default; a row with the same unit as the one being saved never counts.
const char* const kOutroPadraoSql = R"(SELECT *  FROM KORVA_MAT.Conversao_Unidade 
 WHERE (codigo_material = :material
   AND  unidade_medida_conversao <> :unidade 
   AND  unidade_default = 1))";

}  // namespace

TF_Material_Detalhe_Conversao_Unidade::TF_Material_Detalhe_Conversao_Unidade(
    TF_Material_Detalhe* material)
    : TF_Material_Lateral(material, QStringLiteral("F_Material_Detalhe_Conversao_Unidade"),
                          TEXTO("Detalhes Conversão Unidade Medida"),
                          material->DS_Conversao_Unidade) {
    L_Unidade = CampoUnidade(QStringLiteral("E_UNIDADE_MEDIDA_CONVERSAO"), TEXTO("Unidade Compra"),
                             QStringLiteral("UNIDADE_MEDIDA_CONVERSAO"), "UNIDADE_MEDIDA");
    N_FATOR_CONVERSAO =
        Campo<TDBNumEdit>(QStringLiteral("N_FATOR_CONVERSAO"), TEXTO("Fator Conversão"),
                          QStringLiteral("FATOR_CONVERSAO"));
    N_FATOR_CONVERSAO->SetDecimals(4);
    CB_UNIDADE_DEFAULT = Marca(QStringLiteral("CB_UNIDADE_DEFAULT"), TEXTO("Padrão"),
                               QStringLiteral("UNIDADE_DEFAULT"));
    F_Material_Detalhe_Conversao_Unidade = this;
}

TF_Material_Detalhe_Conversao_Unidade::~TF_Material_Detalhe_Conversao_Unidade() {
    if (F_Material_Detalhe_Conversao_Unidade == this)
        F_Material_Detalhe_Conversao_Unidade = nullptr;
}

// The material's own unit converts by 1: neither it nor its factor is changed here.
void TF_Material_Detalhe_Conversao_Unidade::FormShow() {
    const QVariant unidade =
        MainTable->FieldByName(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO"))->Value();
    // A null unit, as on a new row, never matches, so a new row stays fully editable.
    const bool propria = !unidade.isNull() && unidade == DoMaterial("CODIGO_UNIDADE_MEDIDA");
    for (QWidget* editor : {L_Unidade->Editor(), static_cast<QWidget*>(N_FATOR_CONVERSAO)}) {
        editor->setEnabled(!propria);
        HabilitaEdicao(editor, !propria);
    }
    findChild<QAbstractButton*>(QStringLiteral("E_UNIDADE_MEDIDA_CONVERSAO_Pesquisa"))
        ->setEnabled(!propria);
    FirstTabField = L_Unidade->Editor();
    TF_DetailGrid2::FormShow();
}

void TF_Material_Detalhe_Conversao_Unidade::Grava() {
    ExecutaOnExit();
    // Only a row marked as default is checked; an unmarked row saves without the query.
    if (CB_UNIDADE_DEFAULT->isChecked()) {
        db::Query outro;
        PreparaConsulta(outro, Tagged(kOutroPadraoSql));
        outro.ParamByName(QStringLiteral("material")).SetValue(DoMaterial("CODIGO_MATERIAL"));
        outro.ParamByName(QStringLiteral("unidade"))
            .SetValue(MainTable->FieldByName(QStringLiteral("UNIDADE_MEDIDA_CONVERSAO"))->Value());
        outro.Open();
        // For example, marking CX as default while UN is already the default shows the error, puts
        // focus on the mark and stops the save silently through Abort.
        if (!outro.IsEmpty()) {
            ui::MessageDlg(tr("Já existe uma outra unidade conversão marcada como default !"),
                           ui::Icon::Error, ui::Button::Ok, this);
            FocaControle(CB_UNIDADE_DEFAULT);
            ui::Abort();
        }
    }
    TDetailGridBase::Grava();
}
