#pragma once

// The one binding between a data-aware control and a field of a query, reached through a
// DataSource. The control fills itself from the field in OnDataChange (which runs with
// Loading() true, so filling never counts as a change by the user) and writes itself into
// the field in OnUpdateData, which runs only when the user changed the control.

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "db/DataSource.h"
#include "db/Field.h"
#include "db/Query.h"

namespace ui {
// How many characters a control may take for `f`: a text field's size, else 0 (no limit).
inline int LimiteDoTexto(const db::Field* f) {
    return f && f->Kind() == db::FieldKind::Text && f->Size() > 0 ? f->Size() : 0;
}
}  // namespace ui

class TFieldDataLink : public QObject {
    Q_OBJECT

public:
    explicit TFieldDataLink(QObject* parent = nullptr);
    ~TFieldDataLink() override;

    db::DataSource* DataSource() const { return source_; }
    void SetDataSource(db::DataSource* source);
    const QString& FieldName() const { return fieldName_; }
    void SetFieldName(const QString& name);

    db::Query* DataSet() { return dataSet(); }
    const db::Query* DataSet() const { return dataSet(); }
    // The bound field of the open dataset; null when closed or when there is no such field.
    db::Field* Field() { return field(); }
    const db::Field* Field() const { return field(); }
    bool Active() const;
    // The dataset is in edit or insert state.
    bool Editing() const;
    // Puts the dataset into edit state when the source allows it; true when it is editing.
    // Throws what the dataset's events throw.
    bool Edit();

    // The user changed the control since it was last filled.
    void Modified() { modified_ = true; }
    bool IsModified() const { return modified_; }
    bool Loading() const { return loading_ > 0; }
    // Fills the control from the field again, dropping what the user typed.
    void Reset();
    // Writes the control into the field when the user changed it. Throws when the value is
    // refused; the control then keeps what was typed.
    void UpdateRecord();
    // A choice the user made in the control (a check, a radio button, a list item) goes
    // into the field at once: the dataset goes into edit state and the value is written.
    // False when the dataset cannot edit or refuses the value; the control then shows the
    // field again. Throws what the dataset refuses, after that.
    bool Commit();

    std::function<void()> OnDataChange;
    std::function<void()> OnUpdateData;
    std::function<void()> OnStateChange;

private:
    void connectSource();
    db::Query* dataSet() const;
    db::Field* field() const;

    QPointer<db::DataSource> source_;
    QString fieldName_;
    // The field last found, while its query's fields stay the ones it was found among.
    mutable db::Field* found_ = nullptr;
    mutable quint64 foundIn_ = 0;
    QList<QMetaObject::Connection> connections_;
    bool modified_ = false;
    int loading_ = 0;
};

// The binding every data-aware control offers: its source, its field's name, the field.
class TDataControl {
public:
    db::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    const QString& DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    // Binds the control to `field` of the dataset behind `source`, in one call.
    void Bind(db::DataSource* source, const QString& field) {
        link_.SetDataSource(source);
        link_.SetFieldName(field);
    }
    db::Field* Field() { return link_.Field(); }
    const db::Field* Field() const { return link_.Field(); }
    TFieldDataLink& DataLink() { return link_; }
    const TFieldDataLink& DataLink() const { return link_; }

protected:
    // The link is a child of the control it binds.
    explicit TDataControl(QObject* control) : link_(control) {}
    ~TDataControl() = default;
    TDataControl(const TDataControl&) = delete;
    TDataControl& operator=(const TDataControl&) = delete;
    TFieldDataLink link_;
};
