#pragma once

// Every change that searching and sorting make to a statement, in one place: the markers
// "/* Clausula WHERE */" and "/* Clausula ORDER BY */", the wrappers that let any statement
// be filtered or sorted without knowing its structure, the ordering with its ASC/DESC
// toggle, and the search comparisons with their literals. Markers and keywords are found
// by the SQL tokenizer: a text inside a string, a quoted name or another comment is never
// taken for one, and what stands inside parentheses belongs to a subquery.

#include <QString>

namespace db::sql {

inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");
// What an ordering by a title click ends with; the next click on the same column turns it.
inline const QString kAscending = QStringLiteral(" ASC /* ORDER ASC */");
inline const QString kDescending = QStringLiteral(" DESC /* ORDER DESC */");

// A name as the statements quote it: in double quotes, inner double quotes doubled.
QString QuotedName(const QString& name);
// A text as an SQL string literal: in single quotes, every single quote doubled, so that no
// value can end the literal.
QString QuotedText(const QString& text);
// The name a statement gives a column between double quotes ("Descrição"), whatever letter
// case `name` comes in; `name` itself when the statement does not quote it.
QString SpelledName(const QString& sql, const QString& name);

// The comparison of a search with the trimmed value: a LIKE match for "Contendo" (the value
// between two "%"), "Iniciado" ("%" after it) and "Finalizado" ("%" before it), else the
// operator itself ("=", "<", ...).
QString Predicado(const QString& operador, const QString& valor);

// The letter case a search compares in.
enum class LetterCase { Upper, Lower, AsTyped };
QString InCase(const QString& text, LetterCase letterCase);
// The condition line of a lookup search: "WHERE " and the quoted column, compared through
// Upper or Lower when the case asks for it, with the text in that case.
QString SearchCondition(const QString& column, LetterCase letterCase, const QString& operador,
                        const QString& text);

// A statement being changed by a search or a sort. Lines are joined with "\n", as a
// query's statement is.
class StatementEditor {
public:
    explicit StatementEditor(QString text) : text_(std::move(text)) {}

    const QString& Text() const { return text_; }

    // --- List forms.
    // Whether the statement is ordered ascending by `column` through a title click, so that
    // the next click sorts it descending.
    bool AscendingBy(const QString& column) const;
    // The next title click on `column`: descending after an ascending one, else ascending.
    void ToggleOrderBy(const QString& column);
    // Cuts the statement at its last ORDER BY marker outside parentheses (a wrapped
    // statement keeps its own, marker and all, inside), or wraps it as
    // "SELECT * FROM (...) X" when it has none, then appends the marker line and the line
    // "ORDER BY" + the quoted column + `direction`.
    void OrderBy(const QString& column, const QString& direction = {});

    // --- Filters: the base statement wrapped as "SELECT * FROM ( ... ) X", restricted by
    // `condition` and followed by `ordering` (both left out when empty). The trial adds
    // "1 = 0": the database checks the condition without a row being read.
    static QString Filtered(const QString& base, const QString& condition, const QString& ordering);
    static QString FilterTrial(const QString& base, const QString& condition,
                               const QString& ordering);
    // A criterion and an extra condition, each in parentheses, joined by AND.
    static QString Combined(const QString& criterion, const QString& extra);
    // The ordering part of a filter for a list of quoted columns; none for an empty list.
    static QString FilterOrdering(const QString& columns);

    // --- Lookup dialogs: the caller's statement in five lines, "SELECT * FROM (", the
    // statement, ")", the WHERE marker and the ORDER BY marker, and an ordering by
    // `orderColumn` when one is given.
    static StatementEditor Lookup(const QString& statement, const QString& orderColumn);
    // Puts `condition` after the last WHERE marker in place of the lines up to the last
    // ORDER BY marker (the previous search goes, the ordering stays). False, and nothing
    // changes, for a statement without both markers in that order.
    bool SetCondition(const QString& condition);

    // --- OrdenaConsulta: the statement rebuilt as a single line around its first WHERE and
    // ORDER BY, ordered by `column` (toggled as a title click does), unless its ordering is
    // already exactly that column.
    QString Reordered(const QString& column) const;

private:
    QString text_;
};

}  // namespace db::sql
