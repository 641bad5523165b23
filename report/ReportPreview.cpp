/*
 * Builds the standard preview window: a tool bar of actions, a page spin box and a zoom list,
 * above a ReportViewer and a status label. The viewer's signals keep the spin box and status label
 * in step, and the spin box and zoom list drive the viewer back. Saving and printing report
 * through the replaceable AskFileName and ShowError callbacks. runPreview shows the dialog through
 * a replaceable process-wide runner, or through exec() when none is set.
 */
#include "report/ReportPreview.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "report/ReportDocument.h"
#include "report/ReportOutput.h"
#include "report/ReportViewer.h"
#include "ui/Texto.h"

namespace report {

namespace {

// A function-local static is built on first use and shared by every call. It is empty until
// setPreviewRunner sets it.
PreviewRunner& runner() {
    static PreviewRunner instance;
    return instance;
}

// A ReportError keeps its message as a QString. Other exceptions give what(), which is read as
// UTF-8.
QString errorText(const std::exception& e) {
    if (const auto* r = dynamic_cast<const ReportError*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// The order matches the zoom combo box items, so a combo index is also an index into this array.
// QT_TRANSLATE_NOOP only marks the captions; they are translated when TraduzItens fills the box.
const ReportViewer::ZoomChoice kZooms[] = {
    {QT_TRANSLATE_NOOP("report::PreviewDialog", "Página Inteira"), ReportViewer::ZoomSetting::WholePage},
    {QT_TRANSLATE_NOOP("report::PreviewDialog", "Largura da Página"), ReportViewer::ZoomSetting::PageWidth},
    {QT_TRANSLATE_NOOP("report::PreviewDialog", "Tamanho Normal"), ReportViewer::ZoomSetting::Percentage, 100},
    {"50%", ReportViewer::ZoomSetting::Percentage, 50},
    {"75%", ReportViewer::ZoomSetting::Percentage, 75},
    {"150%", ReportViewer::ZoomSetting::Percentage, 150},
    {"200%", ReportViewer::ZoomSetting::Percentage, 200},
};

}  // namespace

void setPreviewRunner(PreviewRunner r) {
    runner() = std::move(r);
}

void runPreview(PreviewDialog& dialog) {
    if (runner())
        runner()(dialog);
    else
        dialog.exec();
}

QString fileNameFromTitle(const QString& title) {
    QString name;
    for (const QChar c : title.trimmed()) {
        const bool refused = c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c);
        name += refused ? QChar(u'_') : c;
    }
    while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("relatorio") : name;
}

PreviewDialog::PreviewDialog(Document& document, QWidget* parent)
    : QDialog(parent), document_(document) {
    setObjectName(QStringLiteral("PreviewDialog"));
    ui::Traduz(this, "windowTitle",
               document.title().isEmpty() ? TEXTO("Visualização") : TTexto(document.title()));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // This is the size the window returns to when it leaves the maximised state set next.
    resize(979, 692);
    setWindowState(windowState() | Qt::WindowMaximized);

    // These are only defaults. savePdf and print read the callbacks when they run and skip them
    // when empty, so callers can replace them after construction.
    AskFileName = [](QWidget* p, const QString& suggested) {
        return QFileDialog::getSaveFileName(p, tr("Salvar como"), suggested,
                                            tr("Arquivo PDF (*.pdf)"));
    };
    ShowError = [](QWidget* p, const QString& message) {
        QMessageBox::warning(p, tr("Visualização"), message);
    };

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Each action gets a style icon, a translated text, an optional shortcut and a slot. The slot
    // is connected with this dialog as context, so the connection ends with the dialog.
    auto addAction = [&](const char* name, const TTexto& text, QStyle::StandardPixmap icon,
                         const QKeySequence& key, auto slot) {
        QAction* action = toolBar->addAction(style()->standardIcon(icon), QString());
        action->setObjectName(QLatin1String(name));
        ui::Traduz(action, text);
        if (!key.isEmpty()) action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    addAction("A_SalvarPdf", TEXTO("Salvar como PDF"), QStyle::SP_DialogSaveButton,
              QKeySequence::Save, [this] { savePdf(); });
    addAction("A_Imprime", TEXTO("Imprimir"), QStyle::SP_FileIcon, QKeySequence::Print,
              [this] { print(); });
    toolBar->addSeparator();
    addAction("A_Primeira", TEXTO("Primeira página"), QStyle::SP_MediaSkipBackward, {},
              [this] { viewer_->firstPage(); });
    addAction("A_Anterior", TEXTO("Página anterior"), QStyle::SP_ArrowLeft, {},
              [this] { viewer_->priorPage(); });
    pageBox_ = new QSpinBox(toolBar);
    pageBox_->setObjectName(QStringLiteral("E_Pagina"));
    // The floor of 1 keeps the range valid when the report has no pages.
    pageBox_->setRange(1, std::max(1, document.pageCount()));
    showPageCount();
    // With keyboard tracking off, a typed number moves the viewer only when editing finishes, not
    // at every digit.
    pageBox_->setKeyboardTracking(false);
    toolBar->addWidget(pageBox_);
    addAction("A_Proxima", TEXTO("Próxima página"), QStyle::SP_ArrowRight, {},
              [this] { viewer_->nextPage(); });
    addAction("A_Ultima", TEXTO("Última página"), QStyle::SP_MediaSkipForward, {},
              [this] { viewer_->lastPage(); });
    toolBar->addSeparator();
    zoomBox_ = new QComboBox(toolBar);
    zoomBox_->setObjectName(QStringLiteral("CB_Zoom"));
    QList<TTexto> zooms;
    for (const auto& z : kZooms) zooms << TTexto("report::PreviewDialog", z.caption);
    ui::TraduzItens(zoomBox_, zooms);
    toolBar->addWidget(zoomBox_);
    toolBar->addSeparator();
    addAction("A_Fechar", TEXTO("Fechar"), QStyle::SP_DialogCloseButton, {}, [this] { reject(); });

    viewer_ = new ReportViewer(this);
    viewer_->setObjectName(QStringLiteral("Viewer"));
    // The starting zoom is also the combo box's first entry, so the two agree before any choice is
    // made.
    viewer_->setZoomSetting(ReportViewer::ZoomSetting::WholePage);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("L_Status"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(viewer_, 1);
    layout->addWidget(status_);

    connect(viewer_, &ReportViewer::pageChanged, this, &PreviewDialog::pageShown);
    connect(viewer_, &ReportViewer::statusChanged, status_, &QLabel::setText);
    connect(pageBox_, &QSpinBox::valueChanged, viewer_, &ReportViewer::gotoPage);
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, &PreviewDialog::zoomChosen);
    // setDocument comes after the connections, so its first pageChanged and statusChanged already
    // fill the spin box and the status label.
    viewer_->setDocument(&document);
    viewer_->setFocus();
}

void PreviewDialog::showPageCount() {
    pageBox_->setSuffix(tr(" de %1").arg(document_.pageCount()));
}

void PreviewDialog::changeEvent(QEvent* event) {
    // The page-count suffix is built with tr(), so it must be rebuilt when the language changes.
    if (event->type() == QEvent::LanguageChange) showPageCount();
    QDialog::changeEvent(event);
}

void PreviewDialog::pageShown(int number) {
    // Blocking the spin box's signals stops this value from calling gotoPage again. The 0 sent
    // when there is no page is raised to the box's minimum, 1.
    const QSignalBlocker block(pageBox_);
    pageBox_->setValue(std::max(1, number));
}

void PreviewDialog::zoomChosen(int index) {
    // The combo box sends -1 when it is cleared. Any index outside the list is ignored.
    if (index < 0 || index >= static_cast<int>(std::size(kZooms))) return;
    viewer_->setZoom(kZooms[index]);
    viewer_->setFocus();
}

bool PreviewDialog::savePdf() {
    // The suggestion goes in the home folder and is named after the window title, which may be
    // translated. For example, the title "Sales" gives Sales.pdf there.
    const QString suggested =
        QDir::home().filePath(fileNameFromTitle(windowTitle()) + QStringLiteral(".pdf"));
    QString name = AskFileName ? AskFileName(this, suggested) : QString();
    if (name.isEmpty()) return false;
    // An extension in any letter case is kept, so "a.PDF" stays as it is, while "a" becomes
    // "a.pdf".
    if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) name += QStringLiteral(".pdf");
    try {
        // ReportError and any other std::exception both reach ShowError, and the method then
        // reports failure.
        writePdf(document_, name);
        return true;
    } catch (const std::exception& e) {
        if (ShowError) ShowError(this, errorText(e));
        return false;
    }
}

bool PreviewDialog::print() {
    try {
        // Exceptions thrown while printing are shown through ShowError and count as a failure.
        return printViewed(*viewer_, windowTitle(), this);
    } catch (const std::exception& e) {
        if (ShowError) ShowError(this, errorText(e));
        return false;
    }
}

}  // namespace report
