#pragma once

// A check box bound to a field that holds one value when checked and another when not
// (1/0, 'S'/'N'). A click writes the field at once; a null or other value shows unchecked.

#include <QCheckBox>
#include <functional>

#include "ui/FieldDataLink.h"

class TDBCheckBox : public QCheckBox, public TDataControl {
    Q_OBJECT

public:
    explicit TDBCheckBox(QWidget* parent = nullptr);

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

    QString valueChecked_ = QStringLiteral("1");
    QString valueUnchecked_ = QStringLiteral("0");
    bool readOnly_ = false;
};
