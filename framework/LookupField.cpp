/*
 * Binds a code editor to a lookup. The constructor hooks F3, the button and a bound dataset's
 * record changes into the lookup, and adds a "must exist" rule to the form's rules. A code is
 * checked through confere, which reads the row (linha), shows it (mostra) and keeps a found row in
 * encontrado_, so checking the same code and condition again skips the read. Pesquisa runs the
 * declared dialog, writes the chosen code as typing would (escreve) and then triggers the editor's
 * exit handling, so a chosen code goes through the same rule and description as a typed one.
 */
#include "framework/LookupField.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "db/DataSource.h"
#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaGlobal2.h"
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
    rules.Add(editor, {.kind = TFieldRules::Rule::Kind::Exists,
                       .message = d_.mensagem,
                       .title = d_.titulo,
                       .exists =
                           [this](const QVariant& codigo) {
                               // The rule passes when the code exists, or when no message is
                               // declared at all (neither text nor mensagemDe); confere runs first
                               // either way, so the description is always shown.
                               return confere(codigo) || (d_.mensagem.isEmpty() && !d_.mensagemDe);
                           },
                       .refused = [this] { recusado(); },
                       .icon = d_.icone,
                       .messageOf = d_.mensagemDe});
    if (TExitControl* exit = ui::ExitControlOf(editor)) {
        // The exit handler already installed runs first; if it throws to refuse the code, aceito
        // is not reached, so its defaults follow only a code that passed.
        exit->OnExit = [this, checked = std::move(exit->OnExit)](QWidget* sender) {
            if (checked) checked(sender);
            if (d_.aceito) d_.aceito();
        };
    }
    // A bound code shows its description as each record comes.
    if (auto* bound = dynamic_cast<TDataControl*>(editor); bound && bound->DataSource()) {
        db::DataSource* source = bound->DataSource();
        // The cache is dropped before the description is read, so the new record's code is looked
        // up afresh even when it equals the last one.
        const auto again = [this] {
            Esquece();
            ui::Guarded(this, [this] { Atualiza(); });
        };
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
        // F3 is consumed here and never reaches the editor.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TLookupField::Pesquisa() {
    editor_->setFocus(Qt::OtherFocusReason);
    // The cache is dropped and antes may refuse by throwing, both before any dialog opens; a null
    // choice returns with the editor untouched, and escolhido runs only after the written code
    // went through Confere.
    Esquece();
    if (d_.antes) d_.antes();
    const QVariant chosen = escolhe();
    if (chosen.isNull()) return;
    escreve(chosen);
    Confere();
    if (d_.escolhido) d_.escolhido();
}

namespace {

// The module-wide dialog, or one of the caller's own where the module has none (tests).
template <class Dialog>
Dialog* dialogo(Dialog* global, std::unique_ptr<Dialog>& own) {
    // A dialog made here belongs to the caller's unique_ptr and is destroyed when escolhe returns.
    return global ? global : (own = std::make_unique<Dialog>()).get();
}

}  // namespace

QVariant TLookupField::escolhe() const {
    switch (d_.dialogo) {
        case Declaracao::Dialogo::Pesquisa: {
            std::unique_ptr<TF_PesquisaGlobal> own;
            TF_PesquisaGlobal* lookup = dialogo(F_PesquisaGlobal, own);
            lookup->Query->Close();
            lookup->Query->SetSQLText(d_.pesquisa());
            // Parameters are given after the statement is set, since the statement's text defines
            // them.
            if (d_.parametros) d_.parametros(*lookup->Query);
            lookup->ResultField = d_.colunaResultado;
            lookup->WordSearch = d_.palavra;
            return lookup->Open();
        }
        case Declaracao::Dialogo::Pesquisa2: {
            std::unique_ptr<TF_PesquisaGlobal2> own;
            return dialogo(F_PesquisaGlobal2, own)
                ->Open(d_.pesquisa(), d_.colunaResultado, d_.colunaPesquisa, d_.operador,
                       pgWordSearch);
        }
        case Declaracao::Dialogo::Pesquisa5:
            break;
    }
    // Pesquisa5, and any value the switch does not return for, ends here.
    std::unique_ptr<TF_PesquisaGlobal5> own;
    return dialogo(F_PesquisaGlobal5, own)
        ->Open(d_.pesquisa(), d_.colunaResultado, d_.colunaPesquisa, d_.operador, pgWordSearch);
}

// The chosen code goes where typing would put it.
void TLookupField::escreve(const QVariant& codigo) {
    if (auto* bound = dynamic_cast<TDataControl*>(editor_.data())) {
        TFieldDataLink& link = bound->DataLink();
        // A bound editor gets the code through its field, and only when the link enters editing
        // and has a field; otherwise nothing is written.
        if (link.Edit() && link.Field()) link.Field()->SetValue(codigo);
    } else if (auto* number = qobject_cast<TNumEdit*>(editor_)) {
        // A code that is not numeric becomes 0 here, which a number edit treats as holding no
        // code.
        number->SetValue(codigo.toDouble());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor_)) {
        line->setText(codigo.toString());
    }
}

bool TLookupField::consulta() const {
    return !d_.quando || d_.quando();
}

QString TLookupField::condicao() const {
    return d_.condicao ? d_.condicao() : QString();
}

TLookupField::Linha TLookupField::linha(const QVariant& codigo, const QString& condicao) const {
    Linha l;
    if (d_.busca) {
        const std::optional<QVariantList> row = d_.busca(codigo);
        if (!row) return l;
        l.existe = true;
        l.descricao = row->value(0);
        l.outros = row->mid(1);
        return l;
    }
    // Without campos a single column is read, and a null description counts as not found.
    if (d_.campos.isEmpty()) {
        l.descricao = BuscaCampo(d_.tabela, d_.descricao, d_.chave, condicao, codigo);
        l.existe = !l.descricao.isNull();
        return l;
    }
    // The description is always the first column, then the campos columns in order: descricao
    // "NOME" with campos {{"CID_DESC","CIDADE"}} reads "NOME,CIDADE", and row[1] lands in
    // outros[0], which mostra later writes to CID_DESC.
    QStringList colunas{d_.descricao};
    for (const auto& [campo, coluna] : d_.campos) colunas << coluna;
    const auto row =
        BuscaRegistro(d_.tabela, colunas.join(QLatin1Char(',')), d_.chave, condicao, codigo);
    if (!row) return l;
    l.existe = true;
    l.descricao = (*row)[0].Value();
    for (int i = 1; i < row->Count(); ++i) l.outros << (*row)[i].Value();
    return l;
}

void TLookupField::mostra(const Linha& l) {
    if (label_) label_->setText(l.descricao.toString());
    auto* bound = dynamic_cast<TDataControl*>(editor_.data());
    // Dataset fields are written only while the bound dataset is being edited; while browsing,
    // only the label changes.
    db::Query* q = bound && bound->DataLink().Editing() ? bound->DataLink().DataSet() : nullptr;
    if (!q) return;
    const auto escreve = [q](const QString& nome, const QVariant& valor) {
        db::Field* f = nome.isEmpty() ? nullptr : q->FindField(nome);
        // Only a changed value is written, so an unchanged row is not modified; an empty or
        // unknown field name is skipped.
        if (f && f->Value() != valor) f->SetValue(valor);
    };
    escreve(d_.campoDescricao, l.descricao);
    // When no row was found, outros is empty, so each further field gets an invalid QVariant.
    for (int i = 0; i < d_.campos.size(); ++i) escreve(d_.campos.at(i).first, l.outros.value(i));
}

bool TLookupField::confere(const QVariant& codigo) {
    // An empty code, or a lookup switched off by quando, passes and clears the description and the
    // further fields.
    if (codigo.isNull() || codigo.toString().isEmpty() || !consulta()) {
        mostra({});
        return true;
    }
    const QString onde = condicao();
    // A cache hit needs both the same code and the same extra condition, since the condition can
    // change which row matches.
    if (encontrado_ && encontrado_->codigo == codigo && encontrado_->condicao == onde) {
        mostra(encontrado_->linha);
        return true;
    }
    encontrado_.reset();
    const Linha l = linha(codigo, onde);
    // A row the form reads itself depends on more than the code.
    if (l.existe && !d_.busca) encontrado_ = Encontrado{codigo, onde, l};
    mostra(l);
    return l.existe;
}

// A refused code is kept unless limpaCodigo is set; a bound field is cleared only while its
// dataset is being edited.
void TLookupField::recusado() {
    if (!d_.limpaCodigo) return;
    if (auto* bound = dynamic_cast<TDataControl*>(editor_.data())) {
        if (db::Field* f = bound->Field(); f && bound->DataLink().Editing()) f->Clear();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor_)) {
        line->clear();
    }
}

void TLookupField::Confere() {
    // Without an exit control, nothing is checked.
    if (TExitControl* exit = ui::ExitControlOf(editor_)) exit->DoExit();
}

void TLookupField::Atualiza() {
    if (!label_) return;
    // A description the dataset keeps is shown as it comes, without reading the registry.
    auto* bound = dynamic_cast<TDataControl*>(editor_.data());
    db::Query* q = bound ? bound->DataLink().DataSet() : nullptr;
    // The dataset's own field is used only when the query is active and has campoDescricao; an
    // empty dataset shows a blank label.
    if (const db::Field* f = q && !d_.campoDescricao.isEmpty() && q->Active()
                                 ? q->FindField(d_.campoDescricao)
                                 : nullptr) {
        label_->setText(q->IsEmpty() ? QString() : f->AsString());
        return;
    }
    const QVariant codigo = Codigo();
    // This read neither uses nor fills the cache.
    label_->setText(codigo.isNull() || codigo.toString().isEmpty() || !consulta()
                        ? QString()
                        : linha(codigo, condicao()).descricao.toString());
}
