/*
 * The report preview window's constructor builds a tool bar (print, close, a paging group and a
 * zoom group), the viewer, a status line, and a popup menu whose items only forward to those
 * controls. Execute keeps the report and shows the window modally. FormShow clears Executed and
 * calls NumEdit1Enter, which prepares the report once per showing and hands the document to the
 * viewer. The page box is the keyboard hub: an event filter re-runs NumEdit1Enter on focus and
 * lets menu shortcuts win, and NumEdit1KeyDown handles Enter and scrolling keys. The viewer's page
 * and status signals write back into the page box and the status label.
 */
#include "framework/Preview.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "report/Report.h"
#include "report/ReportDocument.h"
#include "report/ReportViewer.h"
#include "ui/Modal.h"
#include "ui/NumEdit.h"
#include "ui/ToolStrip.h"

using report::ReportViewer;

TF_Preview* F_Preview = nullptr;

namespace {

// The combo items are built from these rows in this order, so a combo index is also an index into
// this array. The first row matches the page-width zoom the viewer starts with.
const ReportViewer::ZoomChoice kZoom[] = {
    {QT_TRANSLATE_NOOP("TF_Preview", "Largura da Página"), ReportViewer::ZoomSetting::PageWidth},
    {QT_TRANSLATE_NOOP("TF_Preview", "Página Inteira"), ReportViewer::ZoomSetting::WholePage},
    {QT_TRANSLATE_NOOP("TF_Preview", "Tamanho Normal"), ReportViewer::ZoomSetting::Percentage, 100},
    {"10%", ReportViewer::ZoomSetting::Percentage, 10},
    {"25%", ReportViewer::ZoomSetting::Percentage, 25},
    {"50%", ReportViewer::ZoomSetting::Percentage, 50},
    {"75%", ReportViewer::ZoomSetting::Percentage, 75},
    {"100%", ReportViewer::ZoomSetting::Percentage, 100},
    {"150%", ReportViewer::ZoomSetting::Percentage, 150},
};

// Scrolling steps of the page keys.
constexpr int kPageSteps = 10;

QFrame* panel(QWidget* parent, const char* name) {
    auto* p = new QFrame(parent);
    p->setObjectName(QLatin1String(name));
    return p;
}

QLabel* label(QWidget* parent, const char* name, const TTexto& caption) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    ui::Traduz(l, caption);
    return l;
}

// Buttons without a caption (the paging arrows) show only their icon, and captioned ones show the
// text under it; the fixed size keeps the layouts from stretching them.
TSpeedButton* button(QWidget* parent, const char* name, const TTexto& caption, const TTexto& hint,
                     QStyle::StandardPixmap glyph, QSize size) {
    auto* b = new TSpeedButton(parent);
    b->setObjectName(QLatin1String(name));
    ui::Traduz(b, caption);
    ui::Traduz(b, "toolTip", hint);
    b->setIcon(parent->style()->standardIcon(glyph));
    b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    b->setFixedSize(size);
    return b;
}

// A group of the tool bar: its title over its controls.
QHBoxLayout* group(QFrame* frame, QLabel* title) {
    frame->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(4, 1, 4, 2);
    column->setSpacing(1);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    column->addLayout(row);
    return row;
}

}  // namespace

TF_Preview::TF_Preview(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("F_Preview"));
    SetCaption(TEXTO("Visualização"));
    SetPosition(TPosition::ScreenCenter);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // The resize sets the size the window returns to when it leaves the maximized state.
    resize(979, 692);
    setWindowState(windowState() | Qt::WindowMaximized);

    ppViewer1 = new ReportViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setDeadSpace(30);
    ppViewer1->setZoomSetting(ReportViewer::ZoomSetting::PageWidth);
    ppViewer1->setFocusPolicy(Qt::NoFocus);  // the keys go through the page box

    Panel1 = panel(this, "Panel1");
    Panel1->setFixedHeight(15);
    Label1 = label(Panel1, "Label1", QString());
    L_Status = label(Panel1, "L_Status", QStringLiteral("..."));
    auto* status = new QHBoxLayout(Panel1);
    status->setContentsMargins(4, 0, 4, 0);
    status->addWidget(Label1);
    status->addWidget(L_Status, 1);

    ToolBar1 = panel(this, "ToolBar1");
    ToolBar1->setFixedHeight(55);
    auto* tools = new QHBoxLayout(ToolBar1);
    tools->setContentsMargins(2, 2, 2, 2);
    tools->setSpacing(2);
    const QSize big(65, 50);
    B_Imprime = button(ToolBar1, "B_Imprime", TEXTO("&Imprime"), TEXTO("Imprimir o relatório"),
                       QStyle::SP_DesktopIcon, big);
    ToolButton7 = panel(ToolBar1, "ToolButton7");
    ToolButton7->setFrameShape(QFrame::VLine);
    B_Sair = button(ToolBar1, "B_Sair", TEXTO("&Sair"), TEXTO("Fechar a janela"),
                    QStyle::SP_DialogCloseButton, big);
    Panel4 = panel(ToolBar1, "Panel4");
    tools->addWidget(B_Imprime);
    tools->addWidget(ToolButton7);
    tools->addWidget(B_Sair);
    tools->addWidget(Panel4);
    tools->addStretch();

    auto* groups = new QHBoxLayout(Panel4);
    groups->setContentsMargins(8, 0, 0, 0);
    Panel2 = panel(Panel4, "Panel2");
    Label2 = label(Panel2, "Label2", TEXTO("Paginação"));
    QHBoxLayout* paging = group(Panel2, Label2);
    const QSize small(26, 24);
    SpeedButton3 = button(Panel2, "SpeedButton3", {}, TEXTO("Primeira página"),
                          QStyle::SP_MediaSkipBackward, small);
    SpeedButton4 = button(Panel2, "SpeedButton4", {}, TEXTO("Página anterior"),
                          QStyle::SP_MediaSeekBackward, small);
    NumEdit1 = new TNumEdit(Panel2);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    ui::Traduz(NumEdit1, "toolTip", TEXTO("Ir para a página ..."));
    NumEdit1->SetAlignment(Qt::AlignCenter);
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(true);
    NumEdit1->SetValue(1);
    NumEdit1->setFixedWidth(60);
    SpeedButton5 = button(Panel2, "SpeedButton5", {}, TEXTO("Próxima página"),
                          QStyle::SP_MediaSeekForward, small);
    SpeedButton6 = button(Panel2, "SpeedButton6", {}, TEXTO("Última página"),
                          QStyle::SP_MediaSkipForward, small);
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(SpeedButton4),
                       static_cast<QWidget*>(NumEdit1), static_cast<QWidget*>(SpeedButton5),
                       static_cast<QWidget*>(SpeedButton6)})
        paging->addWidget(w);
    Panel3 = panel(Panel4, "Panel3");
    Label3 = label(Panel3, "Label3", TEXTO("Zoom"));
    QHBoxLayout* zoom = group(Panel3, Label3);
    AdrockComboBox1 = new QComboBox(Panel3);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    ui::Traduz(AdrockComboBox1, "toolTip", TEXTO("Zoom"));
    AdrockComboBox1->setEditable(false);
    QList<TTexto> zooms;
    // Each caption is translated in the "TF_Preview" context under which QT_TRANSLATE_NOOP marked
    // it; the percentage rows pass through as they are.
    for (const auto& z : kZoom) zooms << TTexto("TF_Preview", z.caption);
    ui::TraduzItens(AdrockComboBox1, zooms);
    zoom->addWidget(AdrockComboBox1);
    groups->addWidget(Panel2);
    groups->addWidget(Panel3);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(ppViewer1, 1);
    layout->addWidget(Panel1);

    PopupMenu1 = NewPopupMenu(QStringLiteral("PopupMenu1"));
    Imprime1 = AddMenuItem(PopupMenu1, QStringLiteral("Imprime1"), TEXTO("Imprime"),
                           QKeySequence(Qt::CTRL | Qt::Key_P));
    N1 = AddMenuSeparator(PopupMenu1, QStringLiteral("N1"));
    Irparapgina1 = AddMenuItem(PopupMenu1, QStringLiteral("Irparapgina1"),
                               TEXTO("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = AddMenuItem(PopupMenu1, QStringLiteral("Zoom1"), TEXTO("Zoom"),
                        QKeySequence(Qt::CTRL | Qt::Key_Z));
    N3 = AddMenuSeparator(PopupMenu1, QStringLiteral("N3"));
    // Escape closes the window through the menu item, which clicks B_Sair.
    Sair1 = AddMenuItem(PopupMenu1, QStringLiteral("Sair1"), TEXTO("Sair"),
                        QKeySequence(Qt::Key_Escape));
    SetPopupMenu(PopupMenu1);

    setTabOrder(NumEdit1, AdrockComboBox1);
    NumEdit1->setFocus();
    // The filter handles the page box's focus-in and shortcut-override events; see eventFilter.
    NumEdit1->installEventFilter(this);
    // Leaving the page box goes to the typed page, just as Enter does.
    NumEdit1->OnExit = [this](QWidget*) { NumEdit1Exit(); };
    NumEdit1->OnKeyDown = [this](QWidget*, int& key, Qt::KeyboardModifiers shift) {
        NumEdit1KeyDown(key, shift);
    };

    connect(ppViewer1, &ReportViewer::pageChanged, this, [this] { ppViewer1PageChange(); });
    connect(ppViewer1, &ReportViewer::statusChanged, this, [this] { ppViewer1StatusChange(); });
    ui::Connect(AdrockComboBox1, &QComboBox::activated, this, &TF_Preview::AdrockComboBox1Change);
    ui::Connect(SpeedButton3, &QToolButton::clicked, this, [this] { ppViewer1->firstPage(); });
    ui::Connect(SpeedButton4, &QToolButton::clicked, this, [this] { ppViewer1->priorPage(); });
    ui::Connect(SpeedButton5, &QToolButton::clicked, this, [this] { ppViewer1->nextPage(); });
    ui::Connect(SpeedButton6, &QToolButton::clicked, this, [this] { ppViewer1->lastPage(); });
    ui::Connect(B_Imprime, &QToolButton::clicked, this, &TF_Preview::B_ImprimeClick);
    ui::Connect(B_Sair, &QToolButton::clicked, this, &TF_Preview::B_SairClick);
    // Printing from the menu clicks the button, so both paths prepare the report through
    // B_ImprimeClick.
    ui::Connect(Imprime1, &QAction::triggered, this, [this] { B_Imprime->click(); });
    ui::Connect(Sair1, &QAction::triggered, this, [this] { B_Sair->click(); });
    ui::Connect(Irparapgina1, &QAction::triggered, this, [this] { NumEdit1->setFocus(); });
    ui::Connect(Zoom1, &QAction::triggered, this, [this] { AdrockComboBox1->setFocus(); });
}

// Members are destroyed before QWidget deletes its child viewer, so document_ is freed while the
// viewer still exists. Detaching it first keeps the viewer from holding a freed document.
TF_Preview::~TF_Preview() {
    ppViewer1->setDocument(nullptr);
}

void TF_Preview::Execute(report::Report* report) {
    // The previous showing's document is dropped; report_ is only borrowed and must outlive the
    // showing.
    ppViewer1->setDocument(nullptr);
    document_.reset();
    report_ = report;
    ShowModal();
}

void TF_Preview::FormShow() {
    // Resetting Executed makes this showing produce the report again.
    Executed = false;
    {
        // Signals are blocked during the reset so that no handler runs for an index change that
        // the viewer does not need.
        const QSignalBlocker quiet(AdrockComboBox1);
        AdrockComboBox1->setCurrentIndex(0);  // the viewer already starts at page width
    }
    NumEdit1->setFocus(Qt::OtherFocusReason);
    // The page box is the first control to take the focus; the report is produced then,
    // also where the window system gives no focus to a window being shown.
    NumEdit1Enter();
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
    // Only the first focus-in of a showing prepares the report; after that Executed makes
    // NumEdit1Enter return at once.
    if (watched == NumEdit1 && event->type() == QEvent::FocusIn)
        ui::Guarded(this, [this] { NumEdit1Enter(); });
    // The menu's keys win over the page box's own (Ctrl+Z is its undo).
    if (watched == NumEdit1 && event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* a : PopupMenu1->actions()) {
            // Actions without a shortcut, such as the separators, are skipped.
            if (!a->shortcut().isEmpty() && a->shortcut() == pressed) {
                // An ignored ShortcutOverride tells Qt the widget does not want the key, so the
                // matching action's shortcut fires; returning true keeps the edit from seeing the
                // event.
                event->ignore();
                return true;
            }
        }
    }
    return TForm::eventFilter(watched, event);
}

void TF_Preview::NumEdit1Enter() {
    if (Executed) return;
    Executed = true;
    // The viewer lets go of the old document before it is freed, and gets the new one only after
    // Prepare returns it. A null report leaves the viewer empty but still counts as executed.
    ppViewer1->setDocument(nullptr);
    document_.reset();
    if (!report_) return;
    document_ = report_->Prepare();
    ppViewer1->setDocument(document_.get());
}

void TF_Preview::NumEdit1Exit() {
    // The value is rounded to a whole page number first; for example, 3.6 becomes "4" and then 4.
    ppViewer1->gotoPage(QString::number(NumEdit1->Value(), 'f', 0).toInt());
    ppViewer1PageChange();  // a number past the last page shows the page gone to
}

// Setting key to 0 marks it handled. Enter is always consumed, and other keys only when
// scrollByKey reports it used them. With a single step of 20 pixels, Page Up/Down scroll by 10 ×
// 20 = 200.
void TF_Preview::NumEdit1KeyDown(int& key, Qt::KeyboardModifiers shift) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        NumEdit1Exit();
    else if (!ppViewer1->scrollByKey(key, shift,
                                     kPageSteps * ppViewer1->verticalScrollBar()->singleStep()))
        return;
    key = 0;
}

void TF_Preview::AdrockComboBox1Change() {
    const int index = AdrockComboBox1->currentIndex();
    // An index outside kZoom, such as -1 when nothing is selected, changes nothing.
    if (index >= 0 && index < static_cast<int>(std::size(kZoom))) ppViewer1->setZoom(kZoom[index]);
    // Focus goes back to the page box so the paging keys keep working after a zoom change.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::B_ImprimeClick() {
    // Produces the report first if this showing has not done so yet; otherwise the call does
    // nothing.
    NumEdit1Enter();
    printViewed(*ppViewer1, Caption(), this);
}

void TF_Preview::B_SairClick() {
    Close();
}

void TF_Preview::ppViewer1PageChange() {
    // Keeps the page box in step with the viewer whether the page changed by button, key or
    // scrolling.
    NumEdit1->SetValue(ppViewer1->absolutePageNo());
}

void TF_Preview::ppViewer1StatusChange() {
    L_Status->setText(ppViewer1->status());
}

void VisualizaRelatorio(report::Report* report, QWidget* owner) {
    auto preview = std::make_unique<TF_Preview>(owner);
    F_Preview = preview.get();
    // The guard is declared after the window, so it runs first: F_Preview is cleared before the
    // window is destroyed, also when Execute throws.
    const auto forget = qScopeGuard([] { F_Preview = nullptr; });
    preview->Execute(report);
}
