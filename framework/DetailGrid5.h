#pragma once

// Record form base, second generation. Its questions follow the interface language, and
// the value being typed in whatever control has the focus is checked before a save and
// before the close question. A derived form sets FirstTabField in its constructor.

#include "framework/DetailGridBase.h"

class TF_DetailGrid5 : public TDetailGridBase {
    Q_OBJECT

public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    // Deletes the current row of `query`, asking first when `Pergunta` (IDS_0), else taking
    // `Retorno` as the answer (6: yes).
    void ExcluiRegistro(db::Query* query, bool Pergunta, int Retorno);
    using TDetailGridBase::ExcluiRegistro;
    // The control that has the focus is left as the user would leave it (its value reaches
    // the field, its exit check runs); the focus stays there.
    void ExecutaOnExit() override;

    void B_NovoClick() override;
    void B_GravaClick() override;

    QString IDS_0() const;
    QString IDS_1() const;

protected:
    void FormShow() override;
    QString DeleteQuestion() const override { return IDS_0(); }
    QString SaveQuestion() const override { return IDS_1(); }
    void ConfirmTyping() override { ExecutaOnExit(); }

private:
    static Generation Geracao();
};
