#include "framework/PesquisaColunas.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/Abort.h"

namespace {

const QString kWhere = QStringLiteral("/* Clausula WHERE */");
const QString kOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// The last line that is the marker; a search text that merely contains a marker's words
// stays inside its literal and is never taken for one.
int lastMarker(const QStringList& lines, const QString& marker) {
    for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i)
        if (lines[i].trimmed() == marker) return i;
    return -1;
}

}  // namespace

TPesquisaColunas::TPesquisaColunas(QWidget* parent, const QStringList& operators,
                                   const QString& searchCaption, const QString& enterItem)
    : TPesquisaBase(parent, searchCaption, enterItem) {
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 0, 0, 0);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    row->addWidget(ComboBox1);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(operators);
    row->addWidget(ComboBox2);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    row->addWidget(Word_Search, 1);
    auto* cases = new QVBoxLayout;
    const auto radio = [&](const char* name, const char* caption) {
        auto* b = new QRadioButton(QString::fromUtf8(caption), Panel1);
        b->setObjectName(QString::fromLatin1(name));
        cases->addWidget(b);
        return b;
    };
    RadioMaiuscula = radio("RadioMaiuscula", "&Maiúsculas");
    RadioMinuscula = radio("RadioMinuscula", "Mi&núsculas");
    RadioIdentico = radio("RadioIdentico", "&Idêntico");
    RadioMaiuscula->setChecked(true);
    row->addLayout(cases);
    DBGrid1->OnTitleClick = [this](db::Field* column) { sortBy(column); };
}

QString TPesquisaColunas::Predicado(const QString& Operador, const QString& Valor) const {
    const QString v = Valor.trimmed();
    if (Operador == QLatin1String("Contendo"))
        return QStringLiteral("LIKE ") + QuotedText(QLatin1Char('%') + v + QLatin1Char('%'));
    if (Operador == QLatin1String("Iniciado"))
        return QStringLiteral("LIKE ") + QuotedText(v + QLatin1Char('%'));
    if (Operador == QLatin1String("Finalizado"))
        return QStringLiteral("LIKE ") + QuotedText(QLatin1Char('%') + v);
    return Operador + QLatin1Char(' ') + QuotedText(v);
}

void TPesquisaColunas::Prepare(const QString& statement, int resultField, int searchColumn,
                               int searchOperator, TPesquisaStyle style,
                               const QString& orderColumn) {
    ResultField = resultField;
    style_ = style;
    Query->Close();
    QStringList lines{QStringLiteral("SELECT * FROM ("), statement, QStringLiteral(")"), kWhere,
                      kOrderBy};
    if (!orderColumn.isEmpty()) lines << QStringLiteral("ORDER BY ") + QuotedColumn(orderColumn);
    Query->SetSQL(lines);
    Query->Open();

    RadioMaiuscula->setChecked(true);
    Word_Search->clear();
    const bool search = style == pgWordSearch;
    Panel1->setVisible(search);
    ShowSearchButton(search);
    Pesquisar1->setEnabled(search);
    EnterSearchItem()->setEnabled(search);
    if (search) {
        ComboBox1->clear();
        for (const db::Field* f : Query->Fields()) ComboBox1->addItem(f->DisplayLabel());
        if (searchColumn >= 1 && searchColumn <= ComboBox1->count())
            ComboBox1->setCurrentIndex(searchColumn - 1);
    }
    if (searchOperator >= 1 && searchOperator <= ComboBox2->count())
        ComboBox2->setCurrentIndex(searchOperator - 1);
}

void TPesquisaColunas::Search() {
    TWaitCursor wait;
    QStringList lines = Query->SQL().Lines();
    const int where = lastMarker(lines, kWhere);
    const int orderBy = lastMarker(lines, kOrderBy);
    if (where < 0 || orderBy < where) return;  // no statement of this dialog
    // The previous condition goes; the ordering stays.
    lines.erase(lines.begin() + where, lines.begin() + orderBy);

    const QString column = QuotedColumn(ComboBox1->currentText());
    QString compared = column;
    QString text = Word_Search->text();
    if (RadioMaiuscula->isChecked()) {
        compared = QStringLiteral("Upper(") + column + QLatin1Char(')');
        text = text.toUpper();
    } else if (RadioMinuscula->isChecked()) {
        compared = QStringLiteral("Lower(") + column + QLatin1Char(')');
        text = text.toLower();
    }
    lines.insert(where, kWhere);
    lines.insert(where + 1, QStringLiteral("WHERE ") + compared + QLatin1Char(' ') +
                                Predicado(ComboBox2->currentText(), text));
    Query->Close();
    Query->SetSQL(lines);
    Query->Open();
}

void TPesquisaColunas::sortBy(db::Field* column) {
    if (!column) return;
    TWaitCursor wait;
    QStringList lines = Query->SQL().Lines();
    const int orderBy = lastMarker(lines, kOrderBy);
    if (orderBy >= 0) lines.erase(lines.begin() + orderBy, lines.end());
    lines << kOrderBy << QStringLiteral("ORDER BY ") + QuotedColumn(column->DisplayLabel());
    Query->Close();
    Query->SetSQL(lines);
    Query->Open();
}
