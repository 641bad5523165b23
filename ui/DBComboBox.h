#pragma once

// Combo boxes: TComboBox (with an exit handler); TDBComboBox, whose field holds the chosen
// item's text, or its entry of Values when given; TDBLookupComboBox, whose items are the
// rows of another query (ListField shown, KeyField stored). A choice from the list is
// written at once; text typed into an editable combo when it is left.

#include <QComboBox>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "ui/ExitControl.h"
#include "ui/FieldDataLink.h"

class TComboBox : public QComboBox, public TExitControl {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);

    // Runs after the user chose an item or typed.
    std::function<void(QWidget* Sender)> OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class TDBComboBox : public TComboBox, public TDataControl {
    Q_OBJECT

public:
    explicit TDBComboBox(QWidget* parent = nullptr);

    void SetItems(const QStringList& items);
    // The value stored for each item, in item order; empty: the item's text.
    const QStringList& Values() const { return values_; }
    void SetValues(const QStringList& values);

protected:
    void CommitValue() override { link_.UpdateRecord(); }

private:
    void load();
    void chosen();

    QStringList values_;
};

class TDBLookupComboBox : public TComboBox, public TDataControl {
    Q_OBJECT

public:
    explicit TDBLookupComboBox(QWidget* parent = nullptr);

    db::DataSource* ListSource() const { return listSource_; }
    void SetListSource(db::DataSource* source);
    const QString& KeyField() const { return keyField_; }
    void SetKeyField(const QString& name);
    const QString& ListField() const { return listField_; }
    void SetListField(const QString& name);
    // The key of the chosen row; null when none.
    QVariant KeyValue() const;

protected:
    void CommitValue() override { link_.UpdateRecord(); }

private:
    void rebuild();
    void load();
    void chosen();

    QPointer<db::DataSource> listSource_;
    QList<QMetaObject::Connection> listConnections_;
    QString keyField_;
    QString listField_;
};
