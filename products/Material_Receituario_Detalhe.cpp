/*
 * Builds the side form that edits one prescription row. The constructor lays out every field bound
 * to the row and makes the coded ones word-search lookups. It hooks the exit of the dose editor
 * and of both unit editors so that each exit recomputes the dosage text. Dosagem has the database
 * format dose, dose unit and area unit into one text, and only while the dataset is in edit or
 * insert. It then writes that text into the stored dosage column and the list's computed column.
 * FormShow sets the crop lookup as the first tab stop before the base show runs.
 */
#include "products/Material_Receituario_Detalhe.h"

#include "db/Query.h"
#include "framework/Declaracoes.h"
#include "products/FormasLaterais.h"
#include "products/LinhaProduto.h"
#include "ui/DBEdit.h"
#include "ui/Edicao.h"
#include "ui/ExitControl.h"
#include "ui/NumEdit.h"

TF_Material_Receituario_Detalhe* F_Material_Receituario_Detalhe = nullptr;

TF_Material_Receituario_Detalhe::TF_Material_Receituario_Detalhe(db::DataSource* receituario,
                                                                 QWidget* parent)
    : TF_DetailGrid2(parent) {
    PreparaFormaLateral(*this, QStringLiteral("F_Material_Receituario_Detalhe"),
                        TEXTO("Detalhes do Receituário"), receituario);

    // Every code is chosen by its description and given back as the code; its description
    // goes into the row.
    const auto codigo = [this](const char* name, const TTexto& label, const char* field,
                               const char* tabela, const char* chave, const char* descricao,
                               const char* campoDescricao) {
        // The search lists the key as "Código" and the description as "Descrição", and filters the
        // description with LIKE on :wordsearch. The table, key and description names are lowered.
        // For the crop it reads SELECT codigo_cultura "Código", descricao "Descrição" FROM
        // korva_agr.cultura WHERE descricao like :wordsearch.
        const QByteArray sql =
            QStringLiteral(
                "SELECT %2 \"Código\", %3 \"Descrição\"\nFROM %1\nWHERE %3 like :wordsearch ")
                .arg(QString::fromLatin1(tabela).toLower(), QString::fromLatin1(chave).toLower(),
                     QString::fromLatin1(descricao).toLower())
                .toUtf8();
        // Only the SQL text uses the lower-case names. Table, key and description go to
        // PesquisaPorPalavra as written, and campoDescricao names the row column that receives the
        // chosen description.
        return CampoPesquisa(QString::fromLatin1(name), label, QString::fromLatin1(field),
                             PesquisaPorPalavra(sql.constData(), kPrograma, 1, tabela, chave,
                                                descricao, campoDescricao));
    };
    L_Cultura = codigo("E_CODIGO_CULTURA", TEXTO("Código Cultura"), "CODIGO_CULTURA",
                       "KORVA_AGR.CULTURA", "CODIGO_CULTURA", "DESCRICAO", "DESCRICAO_CULTURA");
    L_Praga = codigo("E_CODIGO_PRAGA", TEXTO("Código Praga"), "CODIGO_PRAGA", "KORVA_AGR.PRAGA",
                     "CODIGO_PRAGA", "NOME_VULGAR", "DESCRICAO_PRAGA");
    L_Forma_Aplicacao = codigo("E_CODIGO_FORMA_APLICACAO", TEXTO("Código Forma Aplicação"),
                               "CODIGO_FORMA_APLICACAO", "KORVA_AGR.FORMA_APLICACAO",
                               "CODIGO_FORMA_APLICACAO", "DESCRICAO", "DESCRICAO_FORMA_APLICACAO");
    const auto texto = [this](const char* name, const TTexto& label, const char* field) {
        return Campo<TDBEdit>(QString::fromLatin1(name), label, QString::fromLatin1(field));
    };
    E_DIAGNOSTICO = texto("E_DIAGNOSTICO", TEXTO("Diagnóstico"), "DIAGNOSTICO");
    N_AREA = Campo<TDBNumEdit>(QStringLiteral("N_AREA"), TEXTO("Área"), QStringLiteral("AREA"));
    // Area unit and dose unit search the same table by the same key but fill different row columns
    // (UNIDADE_MEDIDA_AREA, CODIGO_UNIDADE_MEDIDA), so the two units are chosen independently.
    L_Unidade_Medida_Area =
        codigo("E_UNIDADE_MEDIDA_AREA", TEXTO("Unidade Medida Área"), "UNIDADE_MEDIDA_AREA",
               "KORVA_MAT.UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA", "DESCRICAO",
               "DESCRICAO_UNIDADE_MEDIDA_AREA");
    N_DOSE = Campo<TDBNumEdit>(QStringLiteral("N_DOSE"), TEXTO("Dose"), QStringLiteral("DOSE"));
    L_Unidade_Medida = codigo("E_CODIGO_UNIDADE_MEDIDA", TEXTO("Unidade Medida"),
                              "CODIGO_UNIDADE_MEDIDA", "KORVA_MAT.UNIDADE_MEDIDA",
                              "CODIGO_UNIDADE_MEDIDA", "DESCRICAO", "DESCRICAO_UNIDADE_MEDIDA");
    // The dose keeps three decimals, the same count the '99990D000' mask in Dosagem prints.
    N_AREA->SetDecimals(2);
    N_DOSE->SetDecimals(3);
    E_DOSAGEM_APLICACAO =
        texto("E_DOSAGEM_APLICACAO", TEXTO("Dosagem de Aplicação"), "DOSAGEM_APLICACAO");
    // The dosage is only computed: editing is disabled and it takes no focus, so tabbing passes
    // over it.
    HabilitaEdicao(E_DOSAGEM_APLICACAO, false);
    E_DOSAGEM_APLICACAO->setFocusPolicy(Qt::NoFocus);
    E_FORMULACAO = texto("E_FORMULACAO", TEXTO("Formulação"), "FORMULACAO");
    E_CONCENTRACAO = texto("E_CONCENTRACAO", TEXTO("Concentração"), "CONCENTRACAO");
    E_MODALIDADE_APLICACAO =
        texto("E_MODALIDADE_APLICACAO", TEXTO("Modalidade Aplicação"), "MODALIDADE_APLICACAO");
    E_INTERVALO_SEGURANCA =
        texto("E_INTERVALO_SEGURANCA", TEXTO("Intervalo Segurança"), "INTERVALO_SEGURANCA");
    E_MANEJO = texto("E_MANEJO", TEXTO("Manejo"), "MANEJO");
    E_RECOMENDACAO = texto("E_RECOMENDACAO", TEXTO("Recomendação"), "RECOMENDACAO");
    E_EPOCA_APLICACAO = texto("E_EPOCA_APLICACAO", TEXTO("Epoca Aplicação"), "EPOCA_APLICACAO");
    E_NUMERO_APLICACAO =
        texto("E_NUMERO_APLICACAO", TEXTO("Número Aplicações"), "NUMERO_APLICACAO");

    // The dosage follows the dose and its units as they are left.
    for (QWidget* w : {static_cast<QWidget*>(N_DOSE), L_Unidade_Medida->Editor(),
                       L_Unidade_Medida_Area->Editor()}) {
        // A widget without an exit control is left unhooked. The earlier OnExit is moved into the
        // new handler and still runs first, so its work is kept and the dosage is recomputed after
        // it.
        if (TExitControl* exit = ui::ExitControlOf(w)) {
            exit->OnExit = [this, antes = std::move(exit->OnExit)](QWidget* sender) {
                if (antes) antes(sender);
                Dosagem();
            };
        }
    }
}

// The crop's editor becomes the first tab stop before the base FormShow runs.
void TF_Material_Receituario_Detalhe::FormShow() {
    FirstTabField = L_Cultura->Editor();
    TF_DetailGrid2::FormShow();
}

void TF_Material_Receituario_Detalhe::Dosagem() {
    // Leaving the dose or a unit on a row in browse state changes nothing; a missing MainTable
    // also returns.
    if (!MainTable || MainTable->State() == db::DataSetState::Browse) return;
    const auto valor = [this](const char* nome) {
        return MainTable->FieldByName(QString::fromLatin1(nome))->Value();
    };
    // TO_CHAR with '99990D000' gives the dose with three decimals, the session's decimal character
    // and leading padding; ' unit/area unit' follows. With dose 1.5, units L and HA and a comma
    // separator, the text ends in '1,500 L/HA'. Oracle's || treats null as empty, so a missing
    // area unit leaves '1,500 L/'.
    const auto linha = PrimeiraLinha(
        QStringLiteral("SELECT TO_CHAR(:DOSE, '99990D000') || ' ' || :UNIDADE || '/' || "
                       ":UNIDADE_AREA DOSAGEM FROM DUAL"),
        {{QStringLiteral("DOSE"), valor("DOSE")},
         {QStringLiteral("UNIDADE"), valor("CODIGO_UNIDADE_MEDIDA")},
         {QStringLiteral("UNIDADE_AREA"), valor("UNIDADE_MEDIDA_AREA")}},
        kPrograma);
    // With no row returned, neither column is touched.
    if (!linha) return;
    // The list's computed column too, so that its grid shows the new text at once.
    for (const char* nome : {"DOSAGEM_APLICACAO", "DOSES_APLICACAO"}) {
        db::Field* f = MainTable->FindField(QString::fromLatin1(nome));
        if (f && f->Value() != linha->first()) f->SetValue(linha->first());
    }
}
