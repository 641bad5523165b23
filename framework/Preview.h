#pragma once

// The preview window of the designed reports: one page at a time with paging, zoom and
// printing. The report's pages are produced when the page box first takes the focus, which
// it does as the window is shown, so every showing produces the report again.
//
// Keys in the page box: Enter goes to the typed page; Page Up/Down scroll by ten steps and,
// at the top or bottom of a page, go on to the bottom of the page before or the top of the
// page after; Home/End scroll to the top/bottom, with Ctrl to the first/last page; the arrow
// keys scroll by one step.

#include <memory>

#include "report/PreviewPrinter.h"
#include "ui/Form.h"

class QComboBox;
class QFrame;
class QLabel;
class TNumEdit;
class TSpeedButton;

namespace report {
class Document;
class Report;
class ReportViewer;
}  // namespace report

class TF_Preview : public TForm, public report::PreviewPrinter {
    Q_OBJECT

public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    report::ReportViewer* ppViewer1;
    QFrame* Panel1;
    QLabel* Label1;
    QLabel* L_Status;
    QFrame* ToolBar1;
    TSpeedButton* B_Imprime;
    QFrame* ToolButton7;
    TSpeedButton* B_Sair;
    QFrame* Panel4;
    QFrame* Panel2;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton6;
    TNumEdit* NumEdit1;
    QLabel* Label2;
    QFrame* Panel3;
    QLabel* Label3;
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* N1;
    QAction* Irparapgina1;
    QAction* Zoom1;
    QAction* N3;
    QAction* Sair1;
    QComboBox* AdrockComboBox1;

    // Shows `report` in the window, modally; returns when the window is closed.
    void Execute(report::Report* report);
    // The report has been produced in this showing.
    bool ReportExecuted() const { return Executed; }

    void NumEdit1Enter();
    void NumEdit1Exit();
    void NumEdit1KeyDown(int& key, Qt::KeyboardModifiers shift);
    void AdrockComboBox1Change();
    void B_ImprimeClick();
    void B_SairClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ppViewer1PageChange();
    void ppViewer1StatusChange();

    report::Report* report_ = nullptr;
    std::unique_ptr<report::Document> document_;
    bool Executed = false;
};

extern TF_Preview* F_Preview;

// The caller's part around Execute: the window is created with `owner` as its owner, kept in
// F_Preview while it is shown and released afterwards, also when showing fails.
void VisualizaRelatorio(report::Report* report, QWidget* owner = nullptr);
