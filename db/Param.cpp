/*
 * Param stores one bind value together with its kind and a bound flag. Every setter goes through
 * set(), which marks the parameter bound, so Params::ToBindList accepts it. Getters convert the
 * stored value to the kind they are asked for and return a neutral value on null. Params owns its
 * parameters by name, compared without regard to case. ParseSQL rebuilds that list from the bind
 * tokens of a statement and carries over the Param objects whose names remain, so values set
 * before a change of text survive it.
 */
#include "db/Param.h"

#include "db/Errors.h"
#include "db/Field.h"
#include "db/SqlTokenizer.h"

namespace db {

// This is the single point where a value enters a parameter. It records the kind with the value
// and sets bound_, so even a NULL given through Clear or SetValue counts as a value at open.
void Param::set(const QVariant& value, FieldKind kind) {
    value_ = value;
    kind_ = kind;
    bound_ = true;
}

void Param::SetKind(FieldKind kind) {
    kind_ = kind;
    // A non-null value is converted to the new kind so that value and kind stay in agreement; a
    // null stays null with only its kind changed.
    if (!IsNull()) value_ = convertValue(kind, value_, name_);
}

void Param::SetValue(const QVariant& value) {
    // An invalid or null variant clears the value but keeps the current kind, and the parameter
    // still becomes bound.
    if (!value.isValid() || value.isNull()) {
        set(QVariant(), kind_);
        return;
    }
    // A type that kindOfValue does not recognise falls back to text through SetAsString, so an
    // empty string binds as NULL. If kindOfValue reports Integer, the value is stored widened to
    // qint64.
    switch (kindOfValue(value).value_or(FieldKind::Text)) {
        case FieldKind::Boolean:
            set(value, FieldKind::Boolean);
            break;
        case FieldKind::Integer:
            set(value.toLongLong(), FieldKind::Integer);
            break;
        case FieldKind::Float:
            set(value.toDouble(), FieldKind::Float);
            break;
        case FieldKind::Date:
            set(makeDateTime(value.toDate()), FieldKind::Date);
            break;
        case FieldKind::DateTime:
            set(toWallClock(value.toDateTime()), FieldKind::DateTime);
            break;
        case FieldKind::Time:
            set(makeDateTime(QDate(1899, 12, 30), value.toTime()), FieldKind::Time);
            break;
        case FieldKind::Blob:
            set(value, FieldKind::Blob);
            break;
        default:
            SetAsString(value.toString());
            break;
    }
}

void Param::Clear() {
    set(QVariant(), kind_);
}

QString Param::AsString() const {
    // The text is produced by valueToText for the current kind, not by the variant's own
    // conversion.
    return valueToText(kind_, value_);
}

void Param::SetAsString(const QString& value) {
    // Empty text travels as NULL, as the database stores it.
    set(value.isEmpty() ? QVariant() : QVariant(value), FieldKind::Text);
}

qint64 Param::AsInteger() const {
    // The getters answer 0, 0.0, an invalid date-time or false for null, and otherwise convert a
    // copy to the requested kind; kind_ and value_ stay unchanged.
    return IsNull() ? 0 : convertValue(FieldKind::Integer, value_, name_).toLongLong();
}

void Param::SetAsInteger(qint64 value) {
    set(value, FieldKind::Integer);
}

double Param::AsFloat() const {
    return IsNull() ? 0.0 : convertValue(FieldKind::Float, value_, name_).toDouble();
}

void Param::SetAsFloat(double value) {
    set(value, FieldKind::Float);
}

QDateTime Param::AsDateTime() const {
    return IsNull() ? QDateTime() : convertValue(FieldKind::DateTime, value_, name_).toDateTime();
}

void Param::SetAsDateTime(const QDateTime& value) {
    set(value.isValid() ? QVariant(toWallClock(value)) : QVariant(), FieldKind::DateTime);
}

void Param::SetAsDate(const QDate& value) {
    set(value.isValid() ? QVariant(makeDateTime(value)) : QVariant(), FieldKind::Date);
}

bool Param::AsBoolean() const {
    return !IsNull() && convertValue(FieldKind::Boolean, value_, name_).toBool();
}

void Param::SetAsBoolean(bool value) {
    set(value, FieldKind::Boolean);
}

void Param::SetAsBytes(const QByteArray& value) {
    set(value.isNull() ? QVariant() : QVariant(value), FieldKind::Blob);
}

// ---------------------------------------------------------------------------------------

Param* Params::FindParam(const QString& name) const {
    // The scan is linear and case-insensitive, and the first match wins; the list never holds two
    // parameters of one name.
    for (const auto& p : items_)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

Param& Params::ParamByName(const QString& name) const {
    if (Param* p = FindParam(name)) return *p;
    throw DatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

Param& Params::Add(const QString& name) {
    // An existing parameter of that name is returned as it is, with its kind and value, rather
    // than duplicated.
    if (Param* p = FindParam(name)) return *p;
    items_.push_back(std::make_unique<Param>(name));
    return *items_.back();
}

void Params::ParseSQL(const QString& sql) {
    // The old list is swapped out. Names still present move their Param objects across, which
    // leaves null slots that the lambda skips with `p &&`. The rest are destroyed when `old`
    // leaves scope. Example: ":A, :B" becoming ":B, :C" keeps B's value, adds an unbound C and
    // drops A.
    std::vector<std::unique_ptr<Param>> old;
    old.swap(items_);
    for (const QString& name : ParseNames(sql)) {
        auto it = std::find_if(old.begin(), old.end(), [&](const auto& p) {
            return p && p->Name().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (it != old.end()) {
            items_.push_back(std::move(*it));
        } else {
            items_.push_back(std::make_unique<Param>(name));
        }
    }
}

BindList Params::ToBindList() const {
    BindList binds;
    binds.reserve(Count());
    // The binds follow the order of the statement's first appearances. A parameter never set
    // throws before anything is executed; a cleared one binds as NULL.
    for (const auto& p : items_) {
        if (!p->Bound())
            throw DatabaseError(QStringLiteral("No value for parameter '%1'").arg(p->Name()));
        binds.append(p->ToBind());
    }
    return binds;
}

QStringList Params::ParseNames(const QString& sql) {
    // A statement still being written may hold an open quote: what follows it is no bind.
    QStringList names;
    // Only Bind tokens count. With RunsToEnd, an unterminated quote swallows the rest of the text.
    for (const sql::Token& t : sql::tokenize(sql, sql::Unterminated::RunsToEnd).tokens) {
        if (t.type != sql::TokenType::Bind) continue;
        // The token text loses its leading colon: ":CODIGO" gives "CODIGO".
        const QString name = sql.mid(t.start + 1, t.length - 1);
        // The first spelling is kept: ":a ... :A" yields the single name "a".
        if (!names.contains(name, Qt::CaseInsensitive)) names.append(name);
    }
    return names;
}

}  // namespace db
