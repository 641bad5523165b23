/*
 * Builds and edits SQL statement text for searching and sorting. Free functions quote names and
 * literals and assemble search conditions. outline reads a statement's tokens once and finds the
 * last WHERE and ORDER BY markers and the first WHERE and ORDER BY keywords outside parentheses.
 * The StatementEditor members use those spans to cut, replace or wrap the text kept in text_. The
 * static members only join strings and never tokenize.
 */
#include "db/StatementEditor.h"

#include "db/Errors.h"
#include "db/SqlTokenizer.h"

namespace db::sql {

namespace {

const QString kContendo = QStringLiteral("Contendo");
const QString kIniciado = QStringLiteral("Iniciado");
const QString kFinalizado = QStringLiteral("Finalizado");

// A run of the text: [start, end).
struct Span {
    // -1 means not found. found() checks only start, because every found span sets both ends.
    qsizetype start = -1;
    qsizetype end = -1;
    bool found() const { return start >= 0; }
};

// What searching and sorting need to know of a statement, read in one pass over its tokens.
// Only what stands outside parentheses counts: the rest belongs to subqueries.
struct Outline {
    Span lastWhereMarker;
    Span lastOrderByMarker;
    Span firstWhere;    // the keyword
    Span firstOrderBy;  // from ORDER to the end of BY
};

bool isWord(QStringView text, const Token& t, QLatin1String word) {
    return t.type == TokenType::Ident &&
           text.mid(t.start, t.length).compare(word, Qt::CaseInsensitive) == 0;
}

bool isOp(QStringView text, const Token& t, QChar op) {
    return t.type == TokenType::Op && t.length == 1 && text[t.start] == op;
}

Outline outline(QStringView text) {
    // A statement still being edited by hand may hold an open quote; it then ends there.
    const Tokens tokens = tokenize(text, Unterminated::RunsToEnd);
    Outline out;
    int depth = 0;
    // The cursor into the comment list is shared by all commentsBefore calls. Comments come in
    // text order, so each one is visited once as the tokens advance.
    size_t comment = 0;
    const auto commentsBefore = [&](qsizetype position) {
        for (; comment < tokens.comments.size() && tokens.comments[comment].start < position;
             ++comment) {
            // A comment inside parentheses is skipped but still consumed. A wrapped statement's
            // own markers therefore never count as the outer ones.
            if (depth != 0) continue;
            const Comment& c = tokens.comments[comment];
            const QStringView body = text.mid(c.start, c.length);
            // A comment counts only if its whole text equals the marker. A later match overwrites
            // an earlier one, which leaves the last.
            if (body == kWhereMarker) out.lastWhereMarker = {c.start, c.start + c.length};
            if (body == kOrderByMarker) out.lastOrderByMarker = {c.start, c.start + c.length};
        }
    };
    const std::vector<Token>& t = tokens.tokens;
    for (size_t i = 0; i < t.size(); ++i) {
        // Comments are checked before this token's parenthesis is counted, so a marker just before
        // "(" still counts at the outer depth.
        commentsBefore(t[i].start);
        if (isOp(text, t[i], u'(')) {
            ++depth;
        } else if (isOp(text, t[i], u')')) {
            --depth;
        } else if (depth == 0) {
            if (!out.firstWhere.found() && isWord(text, t[i], QLatin1String("WHERE")))
                out.firstWhere = {t[i].start, t[i].start + t[i].length};
            // BY must be the very next token, so comments or extra spaces between ORDER and BY are
            // allowed. The span ends after BY.
            if (!out.firstOrderBy.found() && isWord(text, t[i], QLatin1String("ORDER")) &&
                i + 1 < t.size() && isWord(text, t[i + 1], QLatin1String("BY")))
                out.firstOrderBy = {t[i].start, t[i + 1].start + t[i + 1].length};
        }
    }
    // Picks up comments after the last token, such as a marker that ends the text.
    commentsBefore(text.size());
    return out;
}

qsizetype lineStart(const QString& text, qsizetype position) {
    // The zero case is needed because Qt's lastIndexOf with a start of -1 searches from the end of
    // the string. When no earlier newline exists, -1 + 1 gives 0.
    return position == 0 ? 0 : text.lastIndexOf(QLatin1Char('\n'), position - 1) + 1;
}

QString withoutFinalBreak(QString s) {
    if (s.endsWith(QLatin1Char('\n'))) s.chop(1);
    return s;
}

}  // namespace

QString QuotedName(const QString& name) {
    QString inner = name;
    // For example, a"b becomes "a""b".
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString QuotedText(const QString& text) {
    QString inner = text;
    inner.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

QString SpelledName(const QString& sql, const QString& name) {
    Tokens tokens;
    try {
        tokens = tokenize(sql);
    } catch (const TranslationError&) {
        return name;  // a statement still being written names nothing yet
    }
    for (const Token& t : tokens.tokens) {
        if (t.type != TokenType::QuotedIdent) continue;
        // Strips the outer quotes and turns each doubled quote back into one before comparing.
        QString spelled = sql.mid(t.start + 1, t.length - 2);
        spelled.replace(QLatin1String("\"\""), QLatin1String("\""));
        // The first quoted token that matches wins. Because case is ignored, the statement's own
        // spelling is returned.
        if (spelled.compare(name, Qt::CaseInsensitive) == 0) return spelled;
    }
    return name;
}

QString Predicado(const QString& operador, const QString& valor) {
    const QString v = valor.trimmed();
    // For example, "Contendo" with " ab " gives LIKE '%ab%', since the value is trimmed first.
    if (operador == kContendo)
        return QStringLiteral("LIKE ") + QuotedText(QLatin1Char('%') + v + QLatin1Char('%'));
    if (operador == kIniciado) return QStringLiteral("LIKE ") + QuotedText(v + QLatin1Char('%'));
    if (operador == kFinalizado) return QStringLiteral("LIKE ") + QuotedText(QLatin1Char('%') + v);
    // Any other operator is used as given, and the value is always quoted as a string: ">=" with 5
    // gives >= '5'.
    return operador + QLatin1Char(' ') + QuotedText(v);
}

QString InCase(const QString& text, LetterCase letterCase) {
    switch (letterCase) {
        case LetterCase::Upper:
            return text.toUpper();
        case LetterCase::Lower:
            return text.toLower();
        case LetterCase::AsTyped:
            break;
    }
    return text;
}

QString SearchCondition(const QString& column, LetterCase letterCase, const QString& operador,
                        const QString& text) {
    QString compared = QuotedName(column);
    // The column goes through the same case function as the text. Upper, "Contendo" and ab on
    // column Nome give WHERE Upper("Nome") LIKE '%AB%'.
    if (letterCase == LetterCase::Upper)
        compared = QStringLiteral("Upper(") + compared + QLatin1Char(')');
    else if (letterCase == LetterCase::Lower)
        compared = QStringLiteral("Lower(") + compared + QLatin1Char(')');
    return QStringLiteral("WHERE ") + compared + QLatin1Char(' ') +
           Predicado(operador, InCase(text, letterCase));
}

bool StatementEditor::AscendingBy(const QString& column) const {
    // Only where the words are the statement's own: the same text inside a literal or a
    // comment orders nothing.
    const QString ordered = QStringLiteral("ORDER BY ") + QuotedName(column) + kAscending;
    // A plain substring test comes first; the text is tokenized only when that test passes.
    if (!text_.contains(ordered, Qt::CaseInsensitive)) return false;
    // Each ORDER identifier token is checked for whether the whole clause, down to the ASC
    // comment, starts there. Case is ignored.
    for (const Token& t : tokenize(text_, Unterminated::RunsToEnd).tokens)
        if (isWord(text_, t, QLatin1String("ORDER")) &&
            QStringView(text_).mid(t.start).startsWith(ordered, Qt::CaseInsensitive))
            return true;
    return false;
}

void StatementEditor::ToggleOrderBy(const QString& column) {
    // AscendingBy reads the text before OrderBy rewrites it.
    OrderBy(column, AscendingBy(column) ? kDescending : kAscending);
}

void StatementEditor::OrderBy(const QString& column, const QString& direction) {
    const Span marker = outline(text_).lastOrderByMarker;
    if (marker.found()) {
        // Everything from the marker on is dropped, the old ORDER BY line included. Trailing
        // newlines are then trimmed so that exactly one newline comes before the new marker.
        text_.truncate(marker.start);
        while (text_.endsWith(QLatin1Char('\n'))) text_.chop(1);
    } else {
        // Without a marker, the old statement and any ordering of its own move inside the subquery
        // aliased X.
        text_ = QStringLiteral("SELECT * FROM (") + text_ + QStringLiteral(") X");
    }
    text_ += QLatin1Char('\n') + kOrderByMarker + QStringLiteral("\nORDER BY ") +
             QuotedName(column) + direction;
}

QString StatementEditor::Filtered(const QString& base, const QString& condition,
                                  const QString& ordering) {
    // For example, Filtered("select a from t", "a = 1", "") gives "SELECT * FROM ( select a from
    // t) X where a = 1".
    const QString where = condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition;
    return QStringLiteral("SELECT * FROM ( ") + base + QStringLiteral(") X") + where + ordering;
}

QString StatementEditor::FilterTrial(const QString& base, const QString& condition,
                                     const QString& ordering) {
    // With no condition the trial condition is just "1 = 0".
    return Filtered(
        base,
        condition.isEmpty() ? QStringLiteral("1 = 0") : condition + QStringLiteral(" and 1 = 0"),
        ordering);
}

QString StatementEditor::Combined(const QString& criterion, const QString& extra) {
    // For example, ("a=1", "b=2") gives "(a=1) AND (b=2)". Two empty inputs give an empty string,
    // which Filtered treats as no condition.
    if (!criterion.isEmpty() && !extra.isEmpty())
        return QLatin1Char('(') + criterion + QStringLiteral(") AND (") + extra + QLatin1Char(')');
    if (!criterion.isEmpty()) return QLatin1Char('(') + criterion + QLatin1Char(')');
    if (!extra.isEmpty()) return QLatin1Char('(') + extra + QLatin1Char(')');
    return {};
}

QString StatementEditor::FilterOrdering(const QString& columns) {
    // The marker goes in front of the ordering, so the filtered statement has an ORDER BY marker
    // outside the subquery.
    return columns.isEmpty() ? QString() : kOrderByMarker + QStringLiteral(" order by ") + columns;
}

StatementEditor StatementEditor::Lookup(const QString& statement, const QString& orderColumn) {
    // The caller's statement sits on lines of its own, so a trailing "--" comment in it ends at
    // the newline and cannot swallow the closing parenthesis.
    QString text = QStringLiteral("SELECT * FROM (\n") + statement + QStringLiteral("\n)\n") +
                   kWhereMarker + QLatin1Char('\n') + kOrderByMarker;
    if (!orderColumn.isEmpty()) text += QStringLiteral("\nORDER BY ") + QuotedName(orderColumn);
    return StatementEditor(text);
}

bool StatementEditor::SetCondition(const QString& condition) {
    const Outline o = outline(text_);
    // Both markers must be found outside parentheses, with the ORDER BY marker after the WHERE
    // marker.
    if (!o.lastWhereMarker.found() || !o.lastOrderByMarker.found() ||
        o.lastOrderByMarker.start < o.lastWhereMarker.start)
        return false;
    // The replaced range runs from the start of the WHERE marker's line to the start of the ORDER
    // BY marker's line. The WHERE marker is rewritten along with the old condition, and the ORDER
    // BY line and everything after it stay.
    const qsizetype from = lineStart(text_, o.lastWhereMarker.start);
    const qsizetype to = lineStart(text_, o.lastOrderByMarker.start);
    text_.replace(from, to - from,
                  kWhereMarker + QLatin1Char('\n') + condition + QLatin1Char('\n'));
    return true;
}

QString StatementEditor::Reordered(const QString& column) const {
    const Outline o = outline(text_);
    const Span where = o.firstWhere;
    const Span orderBy = o.firstOrderBy;
    QString head = text_;
    QString condition;
    QString ordering;
    if (where.found()) {
        // The condition runs up to ORDER BY when that follows WHERE. A missing ORDER BY has start
        // -1, which fails the test, so the condition takes the rest of the text.
        head = text_.left(where.start);
        condition = withoutFinalBreak(orderBy.start > where.start
                                          ? text_.mid(where.end, orderBy.start - where.end)
                                          : text_.mid(where.end));
    } else if (orderBy.found()) {
        head = text_.left(orderBy.start);
    }
    // The ordering is the text after BY. It is compared below with the bare quoted column.
    if (orderBy.found()) ordering = withoutFinalBreak(text_.mid(orderBy.end));

    const QString quoted = QuotedName(column);
    QString text = head;
    if (!condition.trimmed().isEmpty()) text += QStringLiteral(" where ") + condition.trimmed();
    if (ordering.trimmed() != quoted)
        text += QStringLiteral(" order by ") + quoted +
                (AscendingBy(column) ? kDescending : kAscending);
    return text;
}

}  // namespace db::sql
