/*
 * The accounting inconsistency window lists the rows of an inconsistency table in a read-only grid
 * and prints them as a paged listing. Cria builds the form and runs FormCreate, which fills the
 * company and period texts and opens the query; the constructor alone leaves the query closed.
 * Printing runs RelatorioBeforePrint to copy those texts into the report fields, then Relatorio to
 * render a header and every row as HTML in a QTextDocument, then Imprime to lay that document out
 * page by page on the printer with a footer line.
 */
#include "framework/ProcessarContabilizacaoInconsistencia.h"

#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "db/Formats.h"
#include "session/Sessao.h"
#include "ui/Modal.h"

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// Worked example: "a<b\nc" becomes "a&lt;b<br>c", so stored text can neither break the markup nor
// lose its line breaks.
QString html(const QString& text) {
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(885, 560);
    SetCaption(TEXTO("Inconsistências Contábeis"));
    B_Imprime = Panel_ToolBar->AddButton(QStringLiteral("B_Imprime"), TEXTO("&Imprime"),
                                         TEXTO("Imprimir o relatório"),
                                         QStringLiteral("document-print"), 1);

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->SetDatabaseName(QStringLiteral("Data_Base"));
    // The query takes every column plus the first 250 characters of descricao_erro as DESCRICAO
    // for the grid, ordered by date and then by species.
    Q_Inconsistencia->SetSQLText(
        QStringLiteral(R"(select i.*, substr(i.descricao_erro, 1, 250) descricao
  from korva_fis.inconsistencia_contabilizacao i
 order by i.data, i.especie)"));
    DS_Inconsistencia = new db::DataSource(this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia->SetDataSet(Q_Inconsistencia);

    cxGrid1 = new QWidget(ClientArea);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    auto* gridLayout = new QVBoxLayout(cxGrid1);
    gridLayout->setContentsMargins(4, 4, 4, 4);
    cxGrid1DBTableView1 = new TcxGridDBTableView(cxGrid1);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetDataSource(DS_Inconsistencia);
    cxGrid1DBTableView1->SetReadOnly(true);
    cxGrid1DBTableView1->SetRowSelect(true);
    cxGrid1DBTableView1->SetFooterVisible(true);
    cxGrid1DBTableView1->SetColumns({{QStringLiteral("CODIGO_EMPRESA"), TEXTO("Empresa")},
                                     {QStringLiteral("DATA"), TEXTO("Data")},
                                     {QStringLiteral("CHAVE"), TEXTO("Chave")},
                                     {QStringLiteral("ESPECIE"), TEXTO("Espécie")},
                                     {QStringLiteral("DOCUMENTO"), TEXTO("Documento")},
                                     {QStringLiteral("DESCRICAO"), TEXTO("Descrição")}});
    cxGrid1DBTableView1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1DBTableView1->horizontalHeader()->setStretchLastSection(true);
    gridLayout->addWidget(cxGrid1DBTableView1);
    // The hook runs on every open, so each reopen keeps the visible fields limited to the grid's
    // columns.
    Q_Inconsistencia->AfterOpen = [this](db::Query& q) {
        // Only the grid's columns: the listing of the view prints its hidden ones too.
        for (db::Field* f : q.Fields()) f->SetVisible(cxGrid1DBTableView1->ColumnOf(f) != nullptr);
    };
    auto* client = new QVBoxLayout(ClientArea);
    client->setContentsMargins(0, 0, 0, 0);
    client->addWidget(cxGrid1);

    ui::Connect(B_Imprime, &QToolButton::clicked, this,
                &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia>
TF_ProcessarContabilizacaoInconsistencia::Cria() {
    // If FormCreate throws, for example because the query fails to open, the unique_ptr frees the
    // form before the error leaves Cria.
    auto form = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
    form->FormCreate();
    return form;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    sEmpresaContabil = NomeEmpresa(EmpresaAtual());
    sPeriodoContabil =
        db::DateToStr(DataServidor()) + QStringLiteral(" a ") + db::DateToStr(DataServidor());
    Q_Inconsistencia->Open();
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    // Copies the texts FormCreate computed into the fields Relatorio prints; Imprime calls this
    // before every rendering.
    pplbEmpresa = sEmpresaContabil;
    pplbPeriodo = sPeriodoContabil;
}

// The listing prints the full DESCRICAO_ERRO text, while the grid shows the 250-character
// DESCRICAO; every value passes through html().
std::unique_ptr<QTextDocument> TF_ProcessarContabilizacaoInconsistencia::Relatorio() {
    QString body;
    body += QStringLiteral("<h3>%1</h3>").arg(html(tr("Relação Inconsistências Contabilização")));
    body +=
        QStringLiteral("<p><b>%1</b> %2<br><b>%3</b> %4</p>")
            .arg(html(tr("Empresa:")), html(pplbEmpresa), html(tr("Período:")), html(pplbPeriodo));
    body += QStringLiteral(
        R"(<table width="100%" cellspacing="0" cellpadding="3" border="1"><thead><tr>)");
    for (const QString& title :
         {tr("Empresa"), tr("Espécie"), tr("Documento"), tr("Descrição"), tr("Data"), tr("Chave")})
        body += QStringLiteral("<th>%1</th>").arg(html(title));
    body += QStringLiteral("</tr></thead>");
    db::Query& q = *Q_Inconsistencia;
    // A closed query yields a table with only its header row.
    if (q.Active()) {
        // The bookmark and the disabled controls keep the grid from following the walk over the
        // rows; the original row is restored only if its bookmark is still valid.
        const db::Bookmark at = q.GetBookmark();
        q.DisableControls();
        const auto text = [&q](const char* field) {
            return html(q.FieldByName(QString::fromLatin1(field))->AsString());
        };
        for (q.First(); !q.Eof(); q.Next()) {
            body +=
                QStringLiteral(
                    "<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                    .arg(text("CODIGO_EMPRESA"), text("ESPECIE"), text("DOCUMENTO"),
                         text("DESCRICAO_ERRO"),
                         db::DateToStr(q.FieldByName(QStringLiteral("DATA"))->AsDateTime()),
                         text("CHAVE"));
        }
        if (q.BookmarkValid(at)) q.GotoBookmark(at);
        q.EnableControls();
    }
    body += QStringLiteral("</table>");
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(body);
    return doc;
}

void TF_ProcessarContabilizacaoInconsistencia::Imprime(QPrinter& printer) {
    RelatorioBeforePrint();
    const std::unique_ptr<QTextDocument> doc = Relatorio();
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("Não foi possível iniciar a impressão.");
    // The layout is set to the printer's resolution so the page sizes below are in the same device
    // pixels as pageRect.
    doc->documentLayout()->setPaintDevice(&printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // A footer band 2.5 text lines high is kept free on each page. With a page 7000 pixels high
    // and a font 100 pixels high, the footer is 250 and the body 6750.
    const qreal footer = painter.fontMetrics().height() * 2.5;
    const QSizeF body(page.width(), page.height() - footer);
    doc->setPageSize(body);
    const QString emissao = db::DateToStr(QDateTime::currentDateTime());
    // The page count is read only after setPageSize, because it depends on the body size.
    const int pages = doc->pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0) printer.newPage();
        painter.save();
        // Page p is drawn by shifting the document up by p body heights and clipping to that
        // slice. For p = 2 with a body of 6750, the slice runs from y 13500 to 20250 and lands at
        // the top of the sheet.
        painter.translate(0, -p * body.height());
        doc->drawContents(&painter, QRectF(QPointF(0, p * body.height()), body));
        painter.restore();
        // The text line starts 0.3 of the band below the body and is 0.6 of the band high, so it
        // sits centred in the footer.
        const QRectF line(0, body.height() + footer * 0.3, body.width(), footer * 0.6);
        // The three footer texts share one rectangle and differ only in alignment (left, centre,
        // right); page numbers start at 1.
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Korva - Sistemas Corporativos - RB"));
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, tr("Emissão: ") + emissao);
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, tr("Pag.: %1").arg(p + 1));
    }
    painter.end();
}

// The listing goes to the default printer; the band report of the framework takes its
// place once the inconsistency report is designed there.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    // A printer that is not valid, for example when no default printer exists, throws before any
    // rendering is done.
    QPrinter printer(QPrinter::HighResolution);
    if (!printer.isValid()) throw std::runtime_error("Nenhuma impressora disponível.");
    Imprime(printer);
}
