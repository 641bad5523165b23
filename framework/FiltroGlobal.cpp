/*
 * A filter dialog over a query's columns that builds two things: a criterion typed or assembled in
 * MemoWhere, and an ordering moved between two lists. Filtro loads a query's fields into the lists
 * and its parameters into ParametersValues, then shows the dialog or runs OK directly. The
 * operator buttons append text built from the column selected in ListFieldWhere. Values are
 * formatted by the column's kind, which kinds_ stores under the lowercased name. B_OKClick
 * trial-opens the wrapped statement through Comando and keeps the result in ResultCommand.
 * Ordering text travels as "NAME" or "NAME desc" items.
 */
#include "framework/FiltroGlobal.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

#include "db/Formats.h"
#include "db/StatementEditor.h"
#include "framework/PesquisaBase.h"
#include "ui/Abort.h"
#include "ui/DBMemo.h"
#include "ui/Modal.h"
#include "ui/PageControl.h"

TF_FiltroGlobal* F_FiltroGlobal = nullptr;

namespace {

const QString kDesc = QStringLiteral(" desc");

// The match ignores case, so both "DATA DESC" and "DATA desc" count.
bool endsWithDesc(const QString& item) {
    return item.endsWith(kDesc, Qt::CaseInsensitive);
}

QString withoutDesc(const QString& item) {
    // Example: "DATA desc" has 9 characters; removing the 5 of " desc" leaves "DATA".
    return endsWithDesc(item) ? item.left(item.size() - kDesc.size()).trimmed() : item;
}

// The list as a comma text: an item with a blank, a comma or a double quote goes between
// double quotes, its own double quotes doubled.
QString commaText(const QStringList& items) {
    QStringList parts;
    for (const QString& item : items) {
        // An empty item is quoted too, so it stays a distinct entry in the comma text.
        const bool quote = item.isEmpty() || item.contains(QLatin1Char(' ')) ||
                           item.contains(QLatin1Char(',')) || item.contains(QLatin1Char('"'));
        parts << (quote ? db::sql::QuotedName(item) : item);
    }
    return parts.join(QLatin1Char(','));
}

// The items of an ordering list, each "NAME" or "NAME desc". Takes a comma text as well as
// a list of quoted columns ("\"A\", \"B\" desc").
QStringList orderItems(const QString& text) {
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && text.at(i).isSpace()) ++i;
        QString name;
        // Inside quotes, a doubled quote stands for one quote character, so "a""b" yields a"b. The
        // closing quote ends the name.
        if (i < n && text.at(i) == QLatin1Char('"')) {
            for (++i; i < n; ++i) {
                if (text.at(i) != QLatin1Char('"')) {
                    name += text.at(i);
                } else if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                    name += QLatin1Char('"');
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        }
        QString rest;
        // Everything up to the next comma is gathered here: the whole item when unquoted, or a
        // trailing " desc" after a quoted name.
        for (; i < n && text.at(i) != QLatin1Char(','); ++i) rest += text.at(i);
        // Stepping past the end when there is no final comma is harmless, because the loop
        // condition stops there.
        ++i;  // the comma
        rest = rest.trimmed();
        // Example: with the text "A", "B" desc, the first pass gives name A and an empty rest, so
        // the item is A. The second pass gives name B and rest "desc", so the item is "B desc".
        QString item = rest.isEmpty() ? name : (name.isEmpty() ? rest : name + ' ' + rest);
        item = item.trimmed();
        if (item.isEmpty()) continue;
        // The suffix is rewritten in lower case, so "X DESC" is stored as "X desc".
        items << (endsWithDesc(item) ? withoutDesc(item) + kDesc : item);
    }
    return items;
}

QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int row = 0; row < list->count(); ++row) items << list->item(row)->text();
    return items;
}

QListWidget* newList(QWidget* parent, const char* name, bool sorted) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(sorted);
    return list;
}

QLabel* newLabel(QWidget* parent, const char* name, const TTexto& caption) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    ui::Traduz(label, caption);
    return label;
}

TSpeedButton* newButton(QWidget* parent, const char* name, const TTexto& caption,
                        const TTexto& hint = {}) {
    auto* button = new TSpeedButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    ui::Traduz(button, caption);
    if (!hint.isEmpty()) ui::Traduz(button, "toolTip", hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    button->setMinimumSize(QSize(34, 22));
    return button;
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent) : TFilter(parent) {
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    SetCaption(TEXTO("Filtro"));
    resize(560, 360);

    Query1 = new db::Query(this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query1->SetDatabaseName(QStringLiteral("Data_Base"));

    auto* client = new QVBoxLayout(ClientArea);
    client->setContentsMargins(4, 4, 4, 4);
    PageControl1 = new TPageControl(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    client->addWidget(PageControl1);

    // Criterion page.
    TabSheet1 = PageControl1->AddPage(QStringLiteral("TabSheet1"), TEXTO("Critério de Seleção"));
    auto* criterio = new QGridLayout(TabSheet1);
    Label1 = newLabel(TabSheet1, "Label1", TEXTO("Campos disponíveis"));
    ListFieldWhere = newList(TabSheet1, "ListFieldWhere", true);
    Label2 = newLabel(TabSheet1, "Label2", TEXTO("Critério"));
    MemoWhere = new TMemo(TabSheet1);
    MemoWhere->setObjectName(QStringLiteral("MemoWhere"));
    SpeedButton1 = newButton(TabSheet1, "SpeedButton1", TEXTO("&Limpar"));
    SpeedButton2 = newButton(TabSheet1, "SpeedButton2", TEXTO("&Restaurar"));
    auto* memoButtons = new QHBoxLayout;
    memoButtons->addWidget(SpeedButton1);
    memoButtons->addWidget(SpeedButton2);
    memoButtons->addStretch();

    GroupBox1 = new QGroupBox(TabSheet1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    ui::Traduz(GroupBox1, "title", TEXTO("Operadores"));
    auto* operadores = new QGridLayout(GroupBox1);
    SpeedButton3 = newButton(GroupBox1, "SpeedButton3", QStringLiteral("="), TEXTO("Igual"));
    SpeedButton6 = newButton(GroupBox1, "SpeedButton6", QStringLiteral("<>"), TEXTO("Diferente"));
    SpeedButton14 = newButton(GroupBox1, "SpeedButton14", QStringLiteral("<"), TEXTO("Menor"));
    SpeedButton16 = newButton(GroupBox1, "SpeedButton16", QStringLiteral(">"), TEXTO("Maior"));
    SpeedButton13 =
        newButton(GroupBox1, "SpeedButton13", QStringLiteral("<="), TEXTO("Menor ou Igual"));
    SpeedButton15 =
        newButton(GroupBox1, "SpeedButton15", QStringLiteral(">="), TEXTO("Maior ou Igual"));
    SpeedButton4 =
        newButton(GroupBox1, "SpeedButton4", QStringLiteral("("), TEXTO("Abre Parênteses"));
    SpeedButton5 =
        newButton(GroupBox1, "SpeedButton5", QStringLiteral(")"), TEXTO("Fecha Parênteses"));
    SpeedButton9 = newButton(GroupBox1, "SpeedButton9", TEXTO("E"));
    SpeedButton8 = newButton(GroupBox1, "SpeedButton8", TEXTO("OU"));
    SpeedButton7 = newButton(GroupBox1, "SpeedButton7", TEXTO("Iniciado por"));
    SpeedButton11 = newButton(GroupBox1, "SpeedButton11", TEXTO("Contendo"));
    SpeedButton10 = newButton(GroupBox1, "SpeedButton10", TEXTO("Finalizado por"));
    SpeedButton12 = newButton(GroupBox1, "SpeedButton12", TEXTO("Período"));
    TSpeedButton* const small[] = {SpeedButton3,  SpeedButton6,  SpeedButton14, SpeedButton16,
                                   SpeedButton13, SpeedButton15, SpeedButton4,  SpeedButton5,
                                   SpeedButton9,  SpeedButton8};
    int at = 0;
    for (TSpeedButton* b : small) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The ten short buttons fill two rows of five. Example: the seventh button has index 6 and
        // lands in row 1, column 1.
        operadores->addWidget(b, at / 5, at % 5);
        ++at;
    }
    for (TSpeedButton* b : {SpeedButton7, SpeedButton11, SpeedButton10, SpeedButton12})
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The four wide buttons take rows 2 and 3. Each row is split into spans of two columns and
    // three columns below the short buttons.
    operadores->addWidget(SpeedButton7, 2, 0, 1, 2);
    operadores->addWidget(SpeedButton11, 2, 2, 1, 3);
    operadores->addWidget(SpeedButton10, 3, 0, 1, 2);
    operadores->addWidget(SpeedButton12, 3, 2, 1, 3);

    criterio->addWidget(Label1, 0, 0);
    criterio->addWidget(ListFieldWhere, 1, 0, 3, 1);
    criterio->addWidget(Label2, 0, 1);
    criterio->addWidget(MemoWhere, 1, 1);
    criterio->addLayout(memoButtons, 2, 1);
    criterio->addWidget(GroupBox1, 3, 1);
    criterio->setColumnStretch(0, 2);
    criterio->setColumnStretch(1, 3);
    criterio->setRowStretch(1, 1);

    // Ordering page.
    TabSheet2 = PageControl1->AddPage(QStringLiteral("TabSheet2"), TEXTO("Classificação"));
    auto* classificacao = new QGridLayout(TabSheet2);
    Label3 = newLabel(TabSheet2, "Label3", TEXTO("Campos disponíveis"));
    ListFieldOrder = newList(TabSheet2, "ListFieldOrder", true);
    Label4 = newLabel(TabSheet2, "Label4", TEXTO("Classificar por"));
    ListFieldOrderSelect = newList(TabSheet2, "ListFieldOrderSelect", false);
    B_adiciona = newButton(TabSheet2, "B_adiciona", TEXTO("&Adiciona >>"));
    B_Remove = newButton(TabSheet2, "B_Remove", TEXTO("<< &Remove"));
    ckDesc = new QCheckBox(TabSheet2);
    ckDesc->setObjectName(QStringLiteral("ckDesc"));
    ui::Traduz(ckDesc, TEXTO("Decrescente"));
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    moves->addWidget(B_adiciona);
    moves->addWidget(B_Remove);
    moves->addWidget(ckDesc);
    moves->addStretch();
    classificacao->addWidget(Label3, 0, 0);
    classificacao->addWidget(ListFieldOrder, 1, 0);
    classificacao->addLayout(moves, 1, 1);
    classificacao->addWidget(Label4, 0, 2);
    classificacao->addWidget(ListFieldOrderSelect, 1, 2);

    const auto appends = [this](TSpeedButton* button, const QString& text) {
        ui::Connect(button, &QToolButton::clicked, this, [this, text] { append(text); });
    };
    appends(SpeedButton9, QStringLiteral(" AND "));
    appends(SpeedButton8, QStringLiteral(" OR "));
    appends(SpeedButton4, QStringLiteral(" ( "));
    appends(SpeedButton5, QStringLiteral(" ) "));
    const auto compares = [this](TSpeedButton* button, const QString& op, const TTexto& title) {
        ui::Connect(button, &QToolButton::clicked, this,
                    [this, op, title] { Expressao(op, title.Traduzido()); });
    };
    compares(SpeedButton3, QStringLiteral("="), TEXTO("Valor igual a"));
    compares(SpeedButton6, QStringLiteral("<>"), TEXTO("Diferente de"));
    compares(SpeedButton14, QStringLiteral("<"), TEXTO("Menor que"));
    compares(SpeedButton16, QStringLiteral(">"), TEXTO("Maior que"));
    compares(SpeedButton13, QStringLiteral("<="), TEXTO("Menor ou igual a"));
    compares(SpeedButton15, QStringLiteral(">="), TEXTO("Maior ou igual a"));
    const auto likes = [this](TSpeedButton* button, const QString& before, const QString& after) {
        ui::Connect(button, &QToolButton::clicked, this, [this, button, before, after] {
            // The button's own translated caption becomes the title of the input box.
            ExpressaoLike(button->text(), before, after);
        });
    };
    const QString percent = QStringLiteral("%");
    likes(SpeedButton7, QString(), percent);
    likes(SpeedButton11, percent, percent);
    likes(SpeedButton10, percent, QString());
    ui::Connect(SpeedButton12, &QToolButton::clicked, this, &TF_FiltroGlobal::periodo);
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] { MemoWhere->clear(); });
    ui::Connect(SpeedButton2, &QToolButton::clicked, this,
                [this] { MemoWhere->setPlainText(StrWhere); });
    ui::Connect(B_adiciona, &QToolButton::clicked, this, &TF_FiltroGlobal::B_adicionaClick);
    ui::Connect(B_Remove, &QToolButton::clicked, this, &TF_FiltroGlobal::B_RemoveClick);
    ui::Connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this,
                &TF_FiltroGlobal::ListFieldOrderDblClick);
    ui::Connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
                &TF_FiltroGlobal::ListFieldOrderSelectDblClick);
}

TF_FiltroGlobal::~TF_FiltroGlobal() {
    // The global pointer is cleared only when it refers to this dialog, so it never points at a
    // deleted dialog.
    if (F_FiltroGlobal == this) F_FiltroGlobal = nullptr;
}

QString TF_FiltroGlobal::Filtro(db::Query* query, bool hidden) {
    MTable = query;
    SQLCommand = query->SQLText();
    ParametersValues = Parametros(*query);
    ParametersCount = static_cast<int>(ParametersValues.size());

    // Columns as the statement spells them, so that a quoted alias finds its column.
    const QStringList chosen = itemsOf(ListFieldOrderSelect);
    kinds_.clear();
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    for (const db::Field* f : query->Fields()) {
        const QString name = ColumnAlias(*query, f->FieldName());
        // Storing the key in lower case lets FormataValor and B_RemoveClick find the column
        // whatever case the list text has.
        kinds_.insert(name.toLower(), f->Kind());
        ListFieldWhere->addItem(name);
        const bool ordered = chosen.contains(name, Qt::CaseInsensitive) ||
                             chosen.contains(name + kDesc, Qt::CaseInsensitive);
        if (!ordered) ListFieldOrder->addItem(name);
    }
    StrWhere = MemoWhere->toPlainText();

    // In hidden mode the dialog is never shown. The result is built at once from the current memo
    // and ordering, and Comando may abort here.
    if (hidden) {
        B_OKClick();
        return ResultCommand;
    }
    // The result is reset so that a dialog reused after an earlier OK does not report OK again.
    setResult(ui::mrNone);
    // On cancel the query's current statement is returned unchanged.
    return ShowModal() == ui::mrOk ? ResultCommand : query->SQLText();
}

QList<TParametroFiltro> TF_FiltroGlobal::Parametros(const db::Query& query) {
    QList<TParametroFiltro> parametros;
    for (int i = 0; i < query.ParamCount(); ++i) {
        const db::Param& p = query.Params()[i];
        // Each parameter's value, name and kind are copied in parameter order. Comando later
        // assigns them to the trial query by name.
        parametros.append({p.Value(), p.Name(), p.Kind()});
    }
    return parametros;
}

QString TF_FiltroGlobal::Ordem() const {
    return AjustaOrdem(commaText(itemsOf(ListFieldOrderSelect)));
}

// Normalises any ordering text into the quoted-column form. Example: DATA DESC,NOME gives "DATA"
// desc, "NOME".
QString TF_FiltroGlobal::OrdemNormal(const QString& ordem) {
    return AjustaOrdem(commaText(orderItems(ordem)));
}

void TF_FiltroGlobal::SetOrdem(const QString& ordem) {
    ListFieldOrderSelect->clear();
    ListFieldOrderSelect->addItems(orderItems(ordem));
}

QString TF_FiltroGlobal::selectedColumn() const {
    const QList<QListWidgetItem*> selected = ListFieldWhere->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void TF_FiltroGlobal::append(const QString& text) {
    MemoWhere->setPlainText(MemoWhere->toPlainText() + text);
}

void TF_FiltroGlobal::Expressao(const QString& operador, const QString& titulo) {
    QString valor;
    // An empty value appends nothing.
    ui::InputQuery(titulo, selectedColumn(), valor, this);
    const QString column = selectedColumn();
    if (column.isEmpty()) {
        ui::MessageDlg(tr("Selecione um campo disponível!"), ui::Icon::Error, ui::Button::Ok, this);
        return;
    }
    if (valor.isEmpty()) return;
    append(QLatin1Char(' ') + db::sql::QuotedName(column) + QLatin1Char(' ') + operador +
           QLatin1Char(' ') + FormataValor(valor));
}

void TF_FiltroGlobal::ExpressaoLike(const QString& titulo, const QString& antes,
                                    const QString& depois) {
    const QString column = selectedColumn();
    // The exception leaves the click handler, so no input box opens.
    if (column.isEmpty()) throw std::runtime_error("Nenhum campo foi selecionado !");
    QString valor;
    ui::InputQuery(titulo, column, valor, this);
    valor = valor.trimmed();
    if (valor.isEmpty()) return;
    append(QLatin1Char(' ') + db::sql::QuotedName(column) + QStringLiteral(" like ") +
           db::sql::QuotedText(antes + valor + depois));
}

void TF_FiltroGlobal::periodo() {
    const QString column = selectedColumn();
    if (column.isEmpty()) {
        ui::MessageDlg(tr("Selecione um campo disponível!"), ui::Icon::Error, ui::Button::Ok, this);
        return;
    }
    QString inicial;
    QString final;
    ui::InputQuery(tr("Valor Inicial"), column, inicial, this);
    ui::InputQuery(tr("Valor Final"), column, final, this);
    // Half a range would leave a broken criterion behind.
    if (inicial.isEmpty() || final.isEmpty()) return;
    const QString de = FormataValor(inicial);
    const QString ate = FormataValor(final);
    append(QLatin1Char(' ') + db::sql::QuotedName(column) + QStringLiteral(" BETWEEN ") + de +
           QStringLiteral(" AND ") + ate);
}

QString TF_FiltroGlobal::FormataValor(const QString& valor) {
    // The kind defaults to Text when the column is unknown. Text and memo values are quoted as
    // text, dates are converted, and any other kind goes in exactly as typed.
    switch (kinds_.value(selectedColumn().toLower(), db::FieldKind::Text)) {
        case db::FieldKind::Text:
        case db::FieldKind::Memo:
            return db::sql::QuotedText(valor);
        case db::FieldKind::Date:
        case db::FieldKind::DateTime: {
            // The format takes a day and month of one or two digits and a four-digit year. An
            // invalid date shows a message and aborts the action, so nothing is appended.
            const QDate date = QDate::fromString(valor.trimmed(), QStringLiteral("d/M/yyyy"));
            if (!date.isValid()) {
                ui::MessageDlg(tr("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"), ui::Icon::Error,
                               ui::Button::Ok, this);
                ui::Abort();
            }
            return QStringLiteral("TO_DATE('") + db::DateToStr(date) +
                   QStringLiteral("', 'DD-MM-YYYY')");
        }
        default:
            return valor;
    }
}

QString TF_FiltroGlobal::AjustaOrdem(const QString& commaText) {
    QStringList columns;
    for (const QString& item : orderItems(commaText)) {
        // Each name is quoted and any " desc" is kept outside the quotes. Example: "DATA desc"
        // becomes "DATA" desc.
        columns << (endsWithDesc(item) ? db::sql::QuotedName(withoutDesc(item)) + kDesc
                                       : db::sql::QuotedName(item));
    }
    return columns.join(QStringLiteral(", "));
}

void TF_FiltroGlobal::B_OKClick() {
    // SQL_MAINTABLE and CONDICAO_EXTRA are used as they stand. ParametersValues comes from the
    // last Filtro, so Filtro has to run first.
    ResultCommand = Comando(*Query1, SQL_MAINTABLE, MemoWhere->toPlainText(), CONDICAO_EXTRA,
                            Ordem(), ParametersValues, this);
    // SetModalResult is reached only if Comando returned without aborting.
    SetModalResult(ui::mrOk);
}

QString TF_FiltroGlobal::Comando(db::Query& teste, const QString& base, const QString& criterio,
                                 const QString& extra, const QString& ordem,
                                 const QList<TParametroFiltro>& parametros, QWidget* parent) {
    using db::sql::StatementEditor;
    // The criterion and the extra condition are trimmed and combined, so that the trial statement
    // and the returned statement use the same condition and ordering.
    const QString condicao = StatementEditor::Combined(criterio.trimmed(), extra.trimmed());
    const QString ordenacao = StatementEditor::FilterOrdering(ordem);
    try {
        teste.Close();
        teste.SetSQLText(StatementEditor::FilterTrial(base, condicao, ordenacao));
        for (const TParametroFiltro& p : parametros) {
            db::Param& param = teste.ParamByName(p.Nome);
            param.SetValue(p.Valor);
            param.SetKind(p.Tipo);
        }
        // The statement is opened and closed again only to prove it runs with these parameters; no
        // rows are used.
        teste.Open();
        teste.Close();
    } catch (...) {
        teste.Close();
        ui::MessageDlg(tr("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui "
                          "erros.\r") +
                           ui::ExceptionMessage(std::current_exception()),
                       ui::Icon::Error, ui::Button::Ok, parent);
        // After showing the message, the abort stops the OK, so the dialog stays open for the
        // criterion to be corrected.
        ui::Abort();
    }
    return StatementEditor::Filtered(base, condicao, ordenacao);
}

void TF_FiltroGlobal::B_CancelaClick() {
    SetModalResult(ui::mrCancel);
}

void TF_FiltroGlobal::B_adicionaClick() {
    const QList<QListWidgetItem*> selected = ListFieldOrder->selectedItems();
    if (selected.isEmpty()) return;
    const QString name = selected.first()->text();
    // takeItem hands the item over, and the unique_ptr deletes it once its text has been copied.
    const std::unique_ptr<QListWidgetItem> taken(
        ListFieldOrder->takeItem(ListFieldOrder->row(selected.first())));
    // When Decrescente is checked the column is added with " desc". The chosen list keeps
    // insertion order, which is the order of sorting.
    ListFieldOrderSelect->addItem(ckDesc->isChecked() ? name + kDesc : name);
}

void TF_FiltroGlobal::B_RemoveClick() {
    const QList<QListWidgetItem*> selected = ListFieldOrderSelect->selectedItems();
    if (selected.isEmpty()) return;
    const QString name = withoutDesc(selected.first()->text());
    const std::unique_ptr<QListWidgetItem> taken(
        ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(selected.first())));
    // A column the query no longer has is just dropped.
    if (kinds_.contains(name.toLower())) ListFieldOrder->addItem(name);
}

void TF_FiltroGlobal::ListFieldOrderDblClick() {
    B_adicionaClick();
}

void TF_FiltroGlobal::ListFieldOrderSelectDblClick() {
    B_RemoveClick();
}
