/*
 * Shows an unhandled error in a frameless box of fixed size. Translate gets the exception's text
 * and then takes one of two paths. In the usual path it asks the database for the wording to show
 * and keeps the raw text for the copy command. For the accounting marker it records the
 * inconsistencies, lists them in their own form and clears them. While the showing_ flag is set, a
 * second error gets a fresh box on top of the open one.
 */
#include "framework/Erro.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <memory>

#include "db/Query.h"
#include "framework/ProcessarContabilizacaoInconsistencia.h"
#include "ui/Modal.h"
#include "ui/Texto.h"

TF_Erro* F_Erro = nullptr;

namespace {

const QColor kNavy(0, 0, 128);

// White with a soft band at the top and a thin border: the box has no frame of its own.
QPixmap background(const QSize& size) {
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    // A band 56 pixels high fades from light blue at the top edge to white.
    QLinearGradient band(0, 0, 0, 56);
    band.setColorAt(0, QColor(222, 231, 247));
    band.setColorAt(1, Qt::white);
    p.fillRect(QRect(0, 0, size.width(), 56), band);
    p.setPen(QPen(kNavy, 1));
    // Shrinking the rectangle by one pixel keeps the right and bottom edges of the one-pixel
    // border inside the picture; without it those edges would fall just outside.
    p.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    return picture;
}

}  // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Erro"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The background is painted once at construction for the current size, so the fixed size has
    // to be set before this point.
    Image1->setGeometry(rect());
    Image1->setPixmap(background(size()));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(16, 16, 32, 32);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(60, 16, 403, 140);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Text, kNavy);
    // A fully transparent base lets the painted background show through behind the message text.
    memo.setColor(QPalette::Base, QColor(0, 0, 0, 0));
    Memo1->setPalette(memo);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(383, 168, 80, 28);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QPalette button = SpeedButton1->palette();
    button.setColor(QPalette::ButtonText, kNavy);
    SpeedButton1->setPalette(button);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Return and Enter fire the Close item, which ends the box like OK does.
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    // The menu's shortcuts work while the box is shown, as the form's own popup menu.
    addAction(Copiarinformaestcnicas1);
    addAction(Fechar1);

    ui::Traduz(this, "windowTitle", TEXTO("Mensagem"));
    ui::Traduz(SpeedButton1, TEXTO("&OK"));
    ui::Traduz(Copiarinformaestcnicas1, TEXTO("Copiar informações técnicas"));
    ui::Traduz(Fechar1, TEXTO("Fechar"));

    ui::Connect(SpeedButton1, &QToolButton::clicked, this, &TF_Erro::SpeedButton1Click);
    ui::Connect(Fechar1, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);
    ui::Connect(Copiarinformaestcnicas1, &QAction::triggered, this,
                &TF_Erro::Copiarinformaestcnicas1Click);
    // The memo and the box share PopupMenu1, so a right click anywhere opens the same two
    // commands.
    ui::Connect(Memo1, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    ui::Connect(this, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
}

TF_Erro::~TF_Erro() = default;

void TF_Erro::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui::Guarded(this, [&] {
        // Centres the box on the usable area of its own screen each time it is shown.
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    });
}

void TF_Erro::Translate(QObject*, std::exception_ptr E) {
    const QString raw = ui::ExceptionMessage(E);
    // showing_ is set only while a box or the inconsistency form is open. The nested box starts
    // with the flag clear, so it shows the error itself and does not recurse.
    if (showing_) {
        // An error raised while the box is open gets a box of its own on top of it.
        TF_Erro nested;
        nested.Translate(nullptr, E);
        return;
    }
    // Any message containing the marker, wherever it appears in the text, takes the inconsistency
    // path and does not show its own wording.
    if (!raw.contains(QLatin1String("CTB_ONLINE")))
        mostraMensagem(raw);
    else
        processaInconsistencias();
}

void TF_Erro::mostraMensagem(const QString& raw) {
    sMensagemTecnica = raw;
    QString mensagem;
    {
        db::Query q(this);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SetSQLText(
            QStringLiteral(R"(select korva.pkg_erro.mensagem_erro(:1) mensagem from dual)"));
        q.ParamByName(QStringLiteral("1")).SetAsString(raw);
        q.Open();
        mensagem = q.FieldByName(QStringLiteral("MENSAGEM"))->AsString();
    }
    Memo1->setPlainText(mensagem);
    showing_ = true;
    // The guard clears the flag when this method returns, even if ShowModal throws.
    const auto reset = qScopeGuard([this] { showing_ = false; });
    ui::ShowModal(this);
}

void TF_Erro::processaInconsistencias() {
    const auto run = [this](const QString& sql) {
        db::Query q(this);
        q.SetDatabaseName(QStringLiteral("Data_Base"));
        q.SetSQLText(sql);
        q.ExecSQL();
    };
    // Each block is a single line.
    run(QStringLiteral(
        R"(BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;)"));
    const auto clear = [&] {
        run(QStringLiteral(
            R"(BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;)"));
    };
    // The flag stays set while the form is open, so an error raised inside it gets a nested box.
    try {
        showing_ = true;
        auto form = TF_ProcessarContabilizacaoInconsistencia::Cria();
        F_ProcessarContabilizacaoInconsistencia = form.get();
        form->Q_Inconsistencia->Close();
        form->Q_Inconsistencia->Open();
        // When the query returns no rows, the form is not shown.
        if (!form->Q_Inconsistencia->IsEmpty()) ui::ShowModal(form.get());
        F_ProcessarContabilizacaoInconsistencia = nullptr;
        form.reset();
        showing_ = false;
    } catch (...) {
        F_ProcessarContabilizacaoInconsistencia = nullptr;
        showing_ = false;
        clear();
        throw;
    }
    // The success path clears the inconsistencies only after the form has been released.
    clear();
}

void TF_Erro::SpeedButton1Click() {
    ui::SetModalResult(this, ui::mrOk);
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    QString shown = Memo1->toPlainText();
    // Example: a shown text of "a\nb" with technical text "X" gives "****** Mensagem Exibida
    // ******", "a", "b", an empty line, "****** Mensagem Técnica ******" and "X", joined by CR LF.
    // Line breaks inside the technical text are left as they are.
    shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QStringList lines{QStringLiteral("****** Mensagem Exibida ******"), shown, QString(),
                            QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QGuiApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
}
