#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "db/Connection.h"
#include "db/FieldKind.h"

namespace db {

// One named bind variable of a statement (":CODIGO", ":1"). Each setter also sets the
// kind, as the value is sent to the engine with it.
class Param {
public:
    explicit Param(QString name) : name_(std::move(name)) {}

    const QString& Name() const { return name_; }
    FieldKind Kind() const { return kind_; }
    void SetKind(FieldKind kind);
    // False until a value (null included) is given; such a parameter is refused on open.
    bool Bound() const { return bound_; }

    const QVariant& Value() const { return value_; }
    void SetValue(const QVariant& value);  // kind taken from the variant's type
    bool IsNull() const { return !value_.isValid() || value_.isNull(); }
    void Clear();

    QString AsString() const;
    void SetAsString(const QString& value);
    qint64 AsInteger() const;
    void SetAsInteger(qint64 value);
    double AsFloat() const;
    void SetAsFloat(double value);
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& value);
    void SetAsDate(const QDate& value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);
    void SetAsBytes(const QByteArray& value);

    BindValue ToBind() const { return {name_, value_, kind_}; }

private:
    void set(const QVariant& value, FieldKind kind);

    QString name_;
    QVariant value_;
    FieldKind kind_ = FieldKind::Text;
    bool bound_ = false;
};

// The parameters of one statement, one per distinct name (names compared without regard
// to case), in order of first appearance.
class Params {
public:
    Params() = default;
    Params(const Params&) = delete;
    Params& operator=(const Params&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    Param& operator[](int index) const { return *items_.at(static_cast<size_t>(index)); }
    Param* FindParam(const QString& name) const;
    // Throws DatabaseError "Parameter 'X' not found".
    Param& ParamByName(const QString& name) const;
    Param& Add(const QString& name);
    void Clear() { items_.clear(); }

    // Rebuilds the list from a statement's text; a parameter that keeps its name keeps its
    // kind and value.
    void ParseSQL(const QString& sql);
    // Every parameter as a bind; throws "No value for parameter 'X'" for one never set.
    BindList ToBindList() const;

    // Names of the bind variables in a statement, in order, without duplicates. Colons
    // inside strings, quoted names and comments are not bind variables; "::" and ":=" are
    // not either.
    static QStringList ParseNames(const QString& sql);

private:
    std::vector<std::unique_ptr<Param>> items_;
};

}  // namespace db
