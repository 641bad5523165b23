#pragma once

// A check box bound to a field that holds one value when checked and another when not
// (1/0, 'S'/'N'). A click writes the field at once; a null or other value shows unchecked.

#include <QCheckBox>
#include <functional>

#include "FieldDataLink.h"

class TDBCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit TDBCheckBox(QWidget* parent = nullptr);

    db::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    const QString& DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::Field* Field() const { return link_.Field(); }
    TFieldDataLink& DataLink() { return link_; }

    const QString& ValueChecked() const { return valueChecked_; }
    void SetValueChecked(const QString& value);
    const QString& ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(const QString& value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    // Runs after a click changed the box (and its field).
    std::function<void(QWidget* Sender)> OnClick;

protected:
    void nextCheckState() override;

private:
    void toggle();

    TFieldDataLink link_;
    QString valueChecked_ = QStringLiteral("1");
    QString valueUnchecked_ = QStringLiteral("0");
    bool readOnly_ = false;
};
