/*
 * Side form for one equivalent-unit row of the material, edited through the material form's
 * DS_Unidade_Equivalente. The row has a unit lookup, a conversion factor with six decimals, and a
 * method that stores 'E' or 'A'. E_Proporcao is recomputed from the row on show and on every
 * change the data source reports while the form is visible. The global pointer refers to the
 * latest instance built.
 */
#include "materials/Material_Detalhe_Unidade_Equivalente.h"

#include <QLineEdit>

#include "materials/Material_Detalhe.h"
#include "ui/DBRadioGroup.h"
#include "ui/NumEdit.h"

TF_Material_Detalhe_Unidade_Equivalente* F_Material_Detalhe_Unidade_Equivalente = nullptr;

TF_Material_Detalhe_Unidade_Equivalente::TF_Material_Detalhe_Unidade_Equivalente(
    TF_Material_Detalhe* material)
    : TF_Material_Lateral(material, QStringLiteral("F_Material_Detalhe_Unidade_Equivalente"),
                          TEXTO("Detalhes Unidade Equivalente"), material->DS_Unidade_Equivalente) {
    L_Unidade = CampoUnidade(QStringLiteral("E_CODIGO_UNIDADE_MEDIDA"), TEXTO("Unidade"),
                             QStringLiteral("CODIGO_UNIDADE_MEDIDA"), "DESCRICAO_UNIDADE_MEDIDA");
    N_FATOR_CONVERSAO =
        Campo<TDBNumEdit>(QStringLiteral("N_FATOR_CONVERSAO"), TEXTO("Fator Conversão"),
                          QStringLiteral("FATOR_CONVERSAO"));
    N_FATOR_CONVERSAO->SetDecimals(6);
    RG_METODO_CONVERSAO_UNIDADE =
        Campo<TDBRadioGroup>(QStringLiteral("RG_METODO_CONVERSAO_UNIDADE"), TEXTO("Método"),
                             QStringLiteral("METODO_CONVERSAO_UNIDADE"));
    RG_METODO_CONVERSAO_UNIDADE->SetItems({TEXTO("Unidade Menor"), TEXTO("Unidade Maior")});
    // Values line up with the items by position: 'E' is "Unidade Menor" and 'A' is "Unidade
    // Maior".
    RG_METODO_CONVERSAO_UNIDADE->SetValues({QStringLiteral("E"), QStringLiteral("A")});
    RG_METODO_CONVERSAO_UNIDADE->SetColumns(2);
    E_Proporcao = Controle<QLineEdit>(QStringLiteral("E_Proporcao"), TEXTO("Proporção"));
    E_Proporcao->setReadOnly(true);
    // The unit, factor and method reach the row as they are left or clicked.
    connect(DataSource(), &db::DataSource::dataChanged, this, [this] {
        // A hidden form skips the recomputation. FormShow brings the text up to date when the form
        // appears.
        if (isVisible()) ui::Guarded(this, [this] { CalculaProporcao(); });
    });
    F_Material_Detalhe_Unidade_Equivalente = this;
}

// The global is cleared only if it still points here, so an instance built later keeps its
// registration.
TF_Material_Detalhe_Unidade_Equivalente::~TF_Material_Detalhe_Unidade_Equivalente() {
    if (F_Material_Detalhe_Unidade_Equivalente == this)
        F_Material_Detalhe_Unidade_Equivalente = nullptr;
}

void TF_Material_Detalhe_Unidade_Equivalente::FormShow() {
    FirstTabField = L_Unidade->Editor();
    TF_DetailGrid2::FormShow();
    CalculaProporcao();
}

void TF_Material_Detalhe_Unidade_Equivalente::CalculaProporcao() {
    // With no open table, the text is left as it was.
    if (!MainTable || !MainTable->Active()) return;
    const QString principal = DoMaterial("CODIGO_UNIDADE_MEDIDA").toString();
    const QString unidade =
        MainTable->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->AsString();
    // The factor as its plain number, with the decimal comma.
    const db::Field* campoFator = MainTable->FieldByName(QStringLiteral("FATOR_CONVERSAO"));
    // Up to 15 significant digits, with a comma for the decimal point. For example, 0.5 becomes
    // "0,5" and 12 becomes "12". A null factor leaves a gap, as in "1 UN =  CX".
    const QString fator = campoFator->IsNull() ? QString()
                                               : QString::number(campoFator->AsFloat(), 'g', 15)
                                                     .replace(QLatin1Char('.'), QLatin1Char(','));
    // Only "E" gives the smaller-unit reading. Any other value, including empty, gives the
    // larger-unit one. With principal UN, row unit CX, factor 0.5 and 'E', the text is "1 UN = 0,5
    // CX".
    const bool menor =
        MainTable->FieldByName(QStringLiteral("METODO_CONVERSAO_UNIDADE"))->AsString() ==
        QLatin1String("E");
    E_Proporcao->setText(menor ? QStringLiteral("1 %1 = %2 %3").arg(principal, fator, unidade)
                               : QStringLiteral("1 %1 = %2 %3").arg(unidade, fator, principal));
}
