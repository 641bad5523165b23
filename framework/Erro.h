#pragma once

// The error form: every error that no screen handled ends in its Translate, which asks the
// database for the user's wording and keeps the raw text as technical information. Errors
// of the online accounting integration ("CTB_ONLINE") lead to the list of accounting
// inconsistencies instead.

#include <QDialog>
#include <QString>
#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

class TF_Erro : public QDialog {
    Q_OBJECT

public:
    explicit TF_Erro(QWidget* parent = nullptr);
    ~TF_Erro() override;

    // The application-wide exception handler. A failure of the translation itself goes out
    // of here, to be reported instead of the first error.
    void Translate(QObject* Sender, std::exception_ptr E);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    QLabel* Image1;
    QLabel* Image2;
    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

    const QString& MensagemTecnica() const { return sMensagemTecnica; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void mostraMensagem(const QString& raw);
    void processaInconsistencias();

    QString sMensagemTecnica;
    bool showing_ = false;
};

extern TF_Erro* F_Erro;
