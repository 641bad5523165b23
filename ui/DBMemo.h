#pragma once

// Multi-line text: TMemo (with an exit handler) and its data-aware twin TDBMemo. Tab
// leaves the memo, as in every other control.

#include <QPlainTextEdit>
#include <functional>

#include "ExitControl.h"
#include "FieldDataLink.h"

class TMemo : public QPlainTextEdit, public TExitControl {
    Q_OBJECT

public:
    explicit TMemo(QWidget* parent = nullptr);

    QString Text() const { return toPlainText(); }
    void SetText(const QString& text) { setPlainText(text); }
    std::function<void(QWidget* Sender)> OnChange;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class TDBMemo : public TMemo {
    Q_OBJECT

public:
    explicit TDBMemo(QWidget* parent = nullptr);

    db::DataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(db::DataSource* source) { link_.SetDataSource(source); }
    const QString& DataField() const { return link_.FieldName(); }
    void SetDataField(const QString& name) { link_.SetFieldName(name); }
    db::Field* Field() const { return link_.Field(); }
    TFieldDataLink& DataLink() { return link_; }

protected:
    void CommitValue() override;

private:
    void edited();

    TFieldDataLink link_;
};
