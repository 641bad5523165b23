#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

#include "db/Connection.h"
#include "db/FieldKind.h"
#include "db/Formats.h"

namespace db {

class Query;

// A date as the layer keeps it: wall-clock time without a zone (Qt::UTC), so that no
// change of the local clock (a summer-time start at midnight) can make a date invalid or
// move it. Dates of the engine are brought to this form as they are read.

// Converts a value to the storage form of a kind: text as QString, integer as qint64,
// float/BCD as double, dates as QDateTime, memo as QString, blob as QByteArray, boolean as
// bool. Text is parsed with '.' or ',' as decimal separator and dates as "dd/mm/yyyy";
// empty text is NULL (an invalid QVariant). Throws DatabaseError on text that does not fit;
// `what` names the field or parameter in no message, it is for the caller's context only.
QVariant convertValue(FieldKind kind, const QVariant& value, const QString& what = {});
// The text form of a stored value: "" for NULL, dates through displayDate, numbers with '.'.
QString valueToText(FieldKind kind, const QVariant& value);
// The text a value of a kind shows with a display format: numbers through formatNumber,
// anything else (or no format) as valueToText.
QString displayText(FieldKind kind, const QVariant& value, const QString& format);

// One column of an open query. The value is read from, and written to, the query's
// current record; writing needs the query in edit or insert state.
class Field {
public:
    Field(Query* dataSet, QString name);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    Query* DataSet() const { return dataSet_; }
    const QString& FieldName() const { return name_; }
    int Index() const { return index_; }  // position in the query's Fields, -1 when absent
    FieldKind Kind() const { return kind_; }
    FieldKind DataType() const { return kind_; }
    int Size() const { return size_; }
    int Precision() const { return precision_; }
    int Scale() const { return scale_; }
    const QString& Origin() const { return origin_; }  // table the column comes from
    bool IsLargeObject() const { return kind_ == FieldKind::Memo || kind_ == FieldKind::Blob; }
    bool IsNumeric() const { return isNumericKind(kind_); }

    QVariant Value() const;
    void SetValue(const QVariant& value);
    // Value as the database last gave it (NULL for a row not yet written).
    QVariant OldValue() const;
    QVariant NewValue() const { return Value(); }
    bool IsNull() const;
    void Clear() { SetValue(QVariant()); }

    QString AsString() const;
    void SetAsString(const QString& value);
    qint64 AsInteger() const;
    void SetAsInteger(qint64 value);
    double AsFloat() const;
    void SetAsFloat(double value);
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& value);
    // AsString, or the number formatted with DisplayFormat when one is set.
    QString DisplayText() const;
    // The same rules applied to a value of this field taken from any row.
    QString TextOf(const QVariant& value) const;

    // True when this field holds a change the user made to the current record: a large
    // object by its modified flag; in edit state a value that differs from OldValue as
    // text; in insert state a value that differs from what OnNewRecord filled in (NULL
    // for a field it left alone). Never in browse state.
    bool Changed() const;

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    bool Required() const { return required_; }
    void SetRequired(bool value) { required_ = value; }
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    QString DisplayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    void SetDisplayLabel(const QString& value);
    int DisplayWidth() const;
    void SetDisplayWidth(int value) { displayWidth_ = value; }
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment value) { alignment_ = value; }
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& value) { displayFormat_ = value; }
    // Set when a memo or blob is written in the current record; cleared when the record
    // is left, posted or cancelled.
    bool Modified() const { return modified_; }
    void SetModified(bool value) { modified_ = value; }

    // Runs after the value is stored.
    std::function<void(Field&)> OnChange;
    // Runs with the new value visible through the field; throwing refuses the value.
    std::function<void(Field&)> OnValidate;

private:
    friend class Query;
    void bind(int index, const ColumnInfo& column);
    void unbind() { index_ = -1; }

    Query* dataSet_;
    QString name_;
    int index_ = -1;
    FieldKind kind_ = FieldKind::Text;
    int size_ = 0;
    int precision_ = 0;
    int scale_ = 0;
    QString origin_;
    bool readOnly_ = false;
    bool required_ = false;
    bool visible_ = true;
    bool modified_ = false;
    QString displayLabel_;
    int displayWidth_ = 0;
    Qt::Alignment alignment_;
    QString displayFormat_;
};

}  // namespace db
