#pragma once

// A group of radio buttons, one per item, laid out in Columns: TRadioGroup, and its
// data-aware twin TDBRadioGroup, whose field holds the chosen item's entry of Values (or
// the item's caption as the program writes it, whatever language it is shown in, without
// Values). A click writes the field at once.

#include <QGroupBox>
#include <QList>
#include <QStringList>
#include <functional>

#include "ui/FieldDataLink.h"
#include "ui/Texto.h"

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit TRadioGroup(QWidget* parent = nullptr);

    const QList<TTexto>& Items() const { return items_; }
    void SetItems(const QList<TTexto>& items);
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    // -1: none chosen.
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Button(int index) const;
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    // Runs before the user's choice of item `index` is taken; raising refuses it, and the
    // choice before stays (in the field too).
    std::function<void(QWidget* Sender, int index)> OnChoosing;
    // Runs after the user chose an item.
    std::function<void(QWidget* Sender)> OnClick;

protected:
    // The user clicked item `index`; gives false to keep the previous choice.
    virtual bool Choose(int index);
    // The items were laid out again.
    virtual void ItemsChanged() {}

private:
    void layoutButtons();

    QList<TTexto> items_;
    int columns_ = 1;
    bool readOnly_ = false;
    QButtonGroup* group_;
    QGridLayout* grid_;
};

class TDBRadioGroup : public TRadioGroup, public TDataControl {
    Q_OBJECT

public:
    explicit TDBRadioGroup(QWidget* parent = nullptr);

    const QStringList& Values() const { return values_; }
    void SetValues(const QStringList& values);

protected:
    bool Choose(int index) override;
    void ItemsChanged() override { link_.Reset(); }

private:
    QString valueOf(int index) const;

    QStringList values_;
};
