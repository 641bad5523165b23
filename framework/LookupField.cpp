#include "framework/LookupField.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "db/DataSource.h"
#include "framework/PesquisaGlobal5.h"
#include "session/Consultas.h"
#include "ui/ExitControl.h"
#include "ui/FieldDataLink.h"
#include "ui/FieldRules.h"
#include "ui/Modal.h"
#include "ui/NumEdit.h"

TLookupField::TLookupField(QWidget* editor, QAbstractButton* button, QLabel* descricao,
                           TFieldRules& rules, Declaracao declaracao)
    : QObject(editor), editor_(editor), label_(descricao), d_(std::move(declaracao)) {
    editor->installEventFilter(this);
    if (button) ui::Connect(button, &QAbstractButton::clicked, this, [this] { Pesquisa(); });
    rules.Exists(
        editor, [this](const QVariant& codigo) { return confere(codigo); }, d_.mensagem,
        [this] { recusado(); }, d_.titulo);
    // A bound code shows its description as each record comes.
    if (auto* bound = dynamic_cast<TDataControl*>(editor); bound && bound->DataSource()) {
        db::DataSource* source = bound->DataSource();
        const auto again = [this] { ui::Guarded(this, [this] { Atualiza(); }); };
        connect(source, &db::DataSource::recordChanged, this, again);
        connect(source, &db::DataSource::datasetOpened, this, again);
        connect(source, &db::DataSource::reset, this, again);
    }
}

QVariant TLookupField::Codigo() const {
    return TFieldRules::ValueOf(editor_);
}

bool TLookupField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        ui::Guarded(this, [this] { Pesquisa(); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TLookupField::Pesquisa() {
    editor_->setFocus(Qt::OtherFocusReason);
    TF_PesquisaGlobal5* lookup = F_PesquisaGlobal5;
    std::unique_ptr<TF_PesquisaGlobal5> own;
    if (!lookup) lookup = (own = std::make_unique<TF_PesquisaGlobal5>()).get();
    const QVariant chosen =
        lookup->Open(d_.pesquisa(), 1, d_.colunaPesquisa, d_.operador, pgWordSearch);
    if (chosen.isNull()) return;
    escreve(chosen);
    if (TExitControl* exit = ui::ExitControlOf(editor_)) exit->DoExit();
}

// The chosen code goes where typing would put it.
void TLookupField::escreve(const QVariant& codigo) {
    if (auto* bound = dynamic_cast<TDataControl*>(editor_.data())) {
        TFieldDataLink& link = bound->DataLink();
        if (link.Edit() && link.Field()) link.Field()->SetValue(codigo);
    } else if (auto* number = qobject_cast<TNumEdit*>(editor_)) {
        number->SetValue(codigo.toDouble());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor_)) {
        line->setText(codigo.toString());
    }
}

QVariant TLookupField::descricao(const QVariant& codigo) const {
    return BuscaCampo(d_.tabela, d_.descricao, d_.chave, d_.condicao ? d_.condicao() : QString(),
                      codigo);
}

void TLookupField::mostra(const QVariant& texto) {
    if (label_) label_->setText(texto.toString());
    auto* bound = dynamic_cast<TDataControl*>(editor_.data());
    db::Query* q = bound ? bound->DataLink().DataSet() : nullptr;
    db::Field* f = q && !d_.campoDescricao.isEmpty() ? q->FindField(d_.campoDescricao) : nullptr;
    if (f && bound->DataLink().Editing() && f->Value() != texto) f->SetValue(texto);
}

bool TLookupField::confere(const QVariant& codigo) {
    if (codigo.isNull() || codigo.toString().isEmpty()) {
        mostra({});
        return true;
    }
    const QVariant texto = descricao(codigo);
    if (texto.isNull()) return false;
    mostra(texto);
    return true;
}

void TLookupField::recusado() {
    mostra({});
    if (!d_.limpaCodigo) return;
    if (auto* bound = dynamic_cast<TDataControl*>(editor_.data())) {
        if (db::Field* f = bound->Field(); f && bound->DataLink().Editing()) f->Clear();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor_)) {
        line->clear();
    }
}

void TLookupField::Atualiza() {
    const QVariant codigo = Codigo();
    if (label_)
        label_->setText(codigo.isNull() || codigo.toString().isEmpty()
                            ? QString()
                            : descricao(codigo).toString());
}
