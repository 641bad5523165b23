/*
 * Checks on the order-category, export-layout, entity and tax-situation tables, each a single
 * query on the session database set up through PreparaConsulta, plus a check on an integration
 * service and a helper that enables or disables a deferral edit. Only CategoriaPedidoAtiva shows a
 * message box. AjustaDiferimento reads the deferral flag through BuscaCampo when none is given.
 */
#include "session/Cadastros.h"

#include <QCoreApplication>
#include <QWidget>

#include "db/Field.h"
#include "db/RecursoIntegracao.h"
#include "session/Consultas.h"
#include "ui/Edicao.h"
#include "ui/Modal.h"

bool CategoriaPedidoAtiva(qint64 sequencial) {
    // Zero means no category was chosen and is accepted without a query.
    if (sequencial == 0) return true;
    db::Query q;
    // The blanks at the ends of the lines are the statement's own.
    PreparaConsulta(q, QStringLiteral(R"( Select Ativa 
   from korva_ven.categoria_pedido 
  where sequencial_categoria_pedido = :sequencial_categoria_pedido)"));
    q.ParamByName(QStringLiteral("sequencial_categoria_pedido")).SetAsInteger(sequencial);
    q.Open();
    // An unknown category gets a warning and a disabled one gets an error icon; both return false.
    if (q.IsEmpty()) {
        ui::MessageBox(QCoreApplication::translate("U_KORVA", "Categoria não cadastrada!"),
                       QCoreApplication::translate("U_KORVA", "Atenção"), ui::Icon::Warning,
                       ui::Button::Ok);
        return false;
    }
    if (q.FieldByName(QStringLiteral("ATIVA"))->AsInteger() == 0) {
        ui::MessageBox(
            QCoreApplication::translate("U_KORVA", "Atenção! Esta categoria está desativada!"),
            QCoreApplication::translate("U_KORVA", "Atenção"), ui::Icon::Error, ui::Button::Ok);
        return false;
    }
    return true;
}

double LayoutExpAtivo(qint64 idLayoutExp) {
    db::Query q;
    PreparaConsulta(
        q, QStringLiteral(
               R"(SELECT ativo FROM korva_ven.layout_exp WHERE id_layout_exp = :id_layout_exp)"));
    q.ParamByName(QStringLiteral("id_layout_exp")).SetAsInteger(idLayoutExp);
    q.Open();
    // A missing layout reads as 0, the same as an inactive one.
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("ATIVO"))->AsFloat();
}

int EntidadeAtiva(qint64 idEntidade) {
    db::Query q;
    PreparaConsulta(
        q,
        QStringLiteral(R"(SELECT ativa FROM korva_ven.entidade WHERE id_entidade = :id_entidade)"));
    q.ParamByName(QStringLiteral("id_entidade")).SetAsInteger(idEntidade);
    q.Open();
    // A missing entity reads as 0, the same as an inactive one.
    return q.IsEmpty() ? 0 : int(q.FieldByName(QStringLiteral("ATIVA"))->AsInteger());
}

bool ApiIntegracaoDisponivel(const QString& nomeApi, const QString& nomeRecurso) {
    // True exactly when db::ServicoDoRecurso returns a value for this API and resource.
    return db::ServicoDoRecurso(nullptr, nomeApi, nomeRecurso).has_value();
}

bool TributacaoMonofasica(const QString& codigo) {
    {
        db::Query q;
        PreparaConsulta(q, QStringLiteral(R"(select tributacao_monofasica
  from korva_fis.situacao_tributaria st
 where nvl(st.tributacao_monofasica,0) = 1
   and st.codigo_situacao_tributaria = :codigo_situacao_tributaria)"));
        q.ParamByName(QStringLiteral("codigo_situacao_tributaria")).SetAsString(codigo);
        q.Open();
        if (q.IsEmpty()) return false;
    }
    // A code found in the table is still rejected when shorter than three characters, and also
    // when its last two characters are not a number, such as "1AB".
    if (codigo.size() < 3) return false;
    bool ok = false;
    const int situacao = codigo.right(2).toInt(&ok);
    if (!ok) return false;
    return situacao == 2 || situacao == 15 || situacao == 53 || situacao == 61;
}

void AjustaDiferimento(const QString& codigo, QWidget* edit, db::Field* field, int flag) {
    // With -1 the flag is read from the table; a missing row gives a null value, whose toInt is 0,
    // so the edit is disabled. An empty code with -1 keeps -1 and is also disabled.
    if (flag == -1 && !codigo.isEmpty())
        flag = BuscaCampo(QStringLiteral("Korva_fis.Situacao_Tributaria"),
                          QStringLiteral("diferimento"),
                          QStringLiteral("codigo_situacao_tributaria"), QString(), codigo)
                   .toInt();
    if (flag == 1) {
        if (edit) {
            edit->setEnabled(true);
            ui::PintaFundo(edit, Qt::white);
        }
        return;
    }
    // Disabling, zeroing and painting are each skipped when their pointer is null.
    if (edit) edit->setEnabled(false);
    if (field) field->SetAsFloat(0);
    if (edit) ui::PintaFundo(edit, ui::CorSomenteLeitura());
}
