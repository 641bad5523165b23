#pragma once

// Record form base, first generation (most record forms of the module). A derived form's
// show handler sets FirstTabField and calls this FormShow.

#include "framework/DetailGridBase.h"

class TF_DetailGrid2 : public TDetailGridBase {
    Q_OBJECT

public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);

    // Runs ExecutaOnExit first.
    void Grava() override;
    // When a data-aware edit has the focus: its text reaches the field and its exit handler
    // runs; the focus stays there. An error of the handler stops the save.
    void ExecutaOnExit() override;

protected:
    void FormShow() override;
    QString DeleteQuestion() const override;
    QString SaveQuestion() const override;
    void ConfirmTyping() override;

private:
    static Generation Geracao();
};
