/*
 * Shared fixture for the material tests. MaterialTest opens a session as a given user, builds a
 * fresh data module that the global DataModule_Library points to, attaches it to that session and
 * seeds a block reason and an unblock reason. Its helpers drive the list window's search and block
 * controls and read rows back from the window's query or straight from the database. Abre must run
 * before Mostra, and Mostra before any helper that reads `lista`. MaterialDetalheTest opens the
 * record form through New or Change, hands it to a driver callback and types into it as a user
 * would. It also collects every exception reported to the application's handler and fails at
 * teardown if any arrived.
 */
#include "MaterialFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "framework/LookupField.h"
#include "materials/Material_Detalhe.h"
#include "materials/Motivo_Bloqueio.h"
#include "ui/DBEdit.h"
#include "ui/Edicao.h"
#include "ui/NumEdit.h"
#include "ui/PageControl.h"

// Teardown releases objects in the reverse of the order Abre created them: the window, then the
// module, then the global pointer to it, so the global never points at a freed module.
void MaterialTest::TearDown() {
    // Nothing a test did not ask for was shown.
    for (const ui::ShownModal& m : fundo.Shown())
        ADD_FAILURE() << "shown: " << m.text.toStdString() << m.formName.toStdString();
    lista.reset();
    module.reset();
    DataModule_Library = nullptr;
}

// Abre can run again in the middle of a test to switch user. The window and the module are dropped
// before the connection is replaced, so the module is never left attached to a connection that has
// already been destroyed.
void MaterialTest::Abre(const QString& usuario) {
    lista.reset();
    module.reset();
    connection = temp.open(usuario);
    module = std::make_unique<TDataModule_Library>();
    // The global is set before the module is attached and before any window is built, so anything
    // that reaches the module through DataModule_Library finds this session's module.
    DataModule_Library = module.get();
    module->Database1->Attach(connection.get());
    Exec(QStringLiteral("BEGIN korva.pkg_korva.set_empresa(1); END;"));
    // An exact name match. If no material has this name, Exec returns a null QVariant and `abc`
    // becomes 0.
    abc = Codigo(QStringLiteral("PARAFUSO ABC"));
    // Reasons of our own: to block and to unblock.
    Exec(
        QStringLiteral("INSERT INTO KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL (ID_MOTIVO_BLOQUEIO_"
                       "MATERIAL, DESCRICAO, ATIVO, TIPO) SELECT 901, 'TESTE BLOQUEIO', 1, "
                       "'B' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM "
                       "KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL WHERE ID_MOTIVO_BLOQUEIO_MATERIAL "
                       "= 901)"));
    // Each insert is guarded by NOT EXISTS, so a second Abre on the same database (as the per-user
    // loop in the tests does) adds nothing. Reason 901 has TIPO 'B' and 902 has 'D'; the tests
    // type these codes into the reason dialog.
    Exec(
        QStringLiteral("INSERT INTO KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL (ID_MOTIVO_BLOQUEIO_"
                       "MATERIAL, DESCRICAO, ATIVO, TIPO) SELECT 902, 'TESTE DESBLOQUEIO', 1, "
                       "'D' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM "
                       "KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL WHERE ID_MOTIVO_BLOQUEIO_MATERIAL "
                       "= 902)"));
}

// Each call builds a new window and replaces any earlier one. processEvents lets the work queued
// by show() run before the test inspects the window.
void MaterialTest::Mostra() {
    lista = std::make_unique<TF_Material>();
    lista->show();
    QApplication::processEvents();
}

// The statement runs with no bound parameters. Only the first column of the first row is read, so
// an INSERT or UPDATE, or a query with no rows, gives an invalid QVariant whose toInt or
// toLongLong is 0.
QVariant MaterialTest::Exec(const QString& sql) {
    auto cursor = connection->execute(sql, {});
    QVector<QVariant> row;
    return cursor->next(row) ? row.value(0) : QVariant();
}

// Walks the whole dataset and then rewinds to the first row. Calling it moves the current row, so
// a test that located a row must locate it again before acting on it.
QStringList MaterialTest::Coluna(const QString& campo) const {
    QStringList values;
    db::Query* q = lista->Q_Material;
    for (q->First(); !q->Eof(); q->Next()) values << q->FieldByName(campo)->AsString();
    q->First();
    return values;
}

QStringList MaterialTest::Codigos() const {
    return Coluna(QStringLiteral("CODIGO_MATERIAL"));
}

QStringList MaterialTest::Nomes() const {
    return Coluna(QStringLiteral("NOME"));
}

qint64 MaterialTest::Codigo(const QString& nome) {
    return Exec(QStringLiteral("SELECT CODIGO_MATERIAL FROM KORVA_MAT.MATERIAL WHERE NOME = '") +
                nome + QStringLiteral("'"))
        .toLongLong();
}

// Locate both tests for the row and makes it current, which is what Bloqueia then acts on.
bool MaterialTest::Listado(qint64 codigo) const {
    return lista->Q_Material->Locate(QStringLiteral("CODIGO_MATERIAL"), codigo);
}

// The field and the operator are chosen by their visible text. A null `caixa` leaves the current
// case option as it is, so an earlier search's option carries over.
void MaterialTest::Pesquisa(const QString& campo, const QString& operador, const QString& texto,
                            QRadioButton* caixa) {
    lista->ComboBox1->setCurrentText(campo);
    lista->ComboBox2->setCurrentText(operador);
    lista->Word_Search->setText(texto);
    if (caixa) caixa->setChecked(true);
    lista->B_Pesquisa->click();
}

// The handler must be registered before the click, because the click opens a modal dialog and does
// not return until the handler has answered it. The window decides between blocking and
// unblocking, and the current row of Q_Material is the one acted on.
void MaterialTest::Bloqueia(ui::ScriptedModals& script, const QString& motivo) {
    script.OnForm([motivo](QWidget& f) {
        auto& dialog = static_cast<TF_Motivo_Bloqueio&>(f);
        dialog.edtMotivo->setText(motivo);
        dialog.B_OK->click();
    });
    lista->b_bloquear->click();
}

// The base SetUp runs first, so the session and module exist before the handler is installed.
// Exceptions then end up as messages in `erros` instead of being reported elsewhere.
void MaterialDetalheTest::SetUp() {
    MaterialTest::SetUp();
    ui::SetExceptionHandler(
        [this](QObject*, std::exception_ptr error) { erros << ui::ExceptionMessage(error); });
}

// The handler is removed before the check, so nothing raised during the base teardown is added to
// `erros` after it has been inspected.
void MaterialDetalheTest::TearDown() {
    ui::SetExceptionHandler({});
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('|')).toStdString();
    MaterialTest::TearDown();
}

void MaterialDetalheTest::Novo(const Driver& drive) {
    abre(drive, [this] { lista->B_Novo->click(); });
}

// If the code is not listed, the ASSERT returns from this method and the form is never opened.
void MaterialDetalheTest::Altera(qint64 codigo, const Driver& drive) {
    if (!lista) Mostra();
    ASSERT_TRUE(Listado(codigo)) << codigo;
    abre(drive, [this] { lista->B_Altera->click(); });
}

// The form handler is registered before `command`, which opens the modal form and blocks until it
// closes. `shown` is captured by reference; that is valid because the handler runs inside
// `command`. Activate makes the form active so that key events reach it.
void MaterialDetalheTest::abre(const Driver& drive, const std::function<void()>& command) {
    if (!lista) Mostra();
    bool shown = false;
    script.OnForm([&](QWidget& f) {
        shown = true;
        Activate(&f);
        drive(static_cast<TF_Material_Detalhe&>(f));
    });
    command();
    EXPECT_TRUE(shown);
}

// Climbs to the nearest TTabSheet, or to the top-level widget, and asks isVisibleTo relative to
// it. A control on a tab that is not currently selected therefore still counts as visible unless
// it or a parent below the page is hidden.
bool MaterialDetalheTest::Visivel(QWidget* control) {
    QWidget* page = control;
    while (page->parentWidget() && !qobject_cast<TTabSheet*>(page)) page = page->parentWidget();
    return control->isVisibleTo(page);
}

// selectAll lets the typed text replace the old value. For empty text, Delete erases that
// selection because Keys types nothing. Tab leaves the field so its exit handling runs.
void MaterialDetalheTest::Digita(QWidget* control, const QString& text) {
    FocaControle(control);  // on its page
    if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->selectAll();
    if (text.isEmpty()) Press(Qt::Key_Delete);
    Keys(control, text);
    Press(Qt::Key_Tab);
}

void MaterialDetalheTest::Preenche(TF_Material_Detalhe& f, const QString& nome) {
    Digita(f.E_NOME, nome);
    Digita(f.L_Familia->Editor(), QStringLiteral("4"));
    Digita(f.L_Grupo->Editor(), QStringLiteral("3"));
    Digita(f.N_PESO_LIQUIDO, QStringLiteral("1"));
    // Typed with a decimal comma, the separator the list's grid also displays.
    Digita(f.N_PESO_BRUTO, QStringLiteral("1,5"));
    Digita(f.L_Classificacao_Fiscal->Editor(), QStringLiteral("119"));
    Digita(f.L_Tipo_Efd->Editor(), QStringLiteral("07"));
}

// Copies the material's own unit as a conversion with factor 1, marked as the default. If no
// material has the code, nothing is inserted.
void MaterialDetalheTest::ConversaoPadrao(qint64 codigo) {
    Exec(QStringLiteral("INSERT INTO KORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, "
                        "UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, UNIDADE_DEFAULT) SELECT "
                        "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, 1, 1 FROM KORVA_MAT.MATERIAL "
                        "WHERE CODIGO_MATERIAL = %1")
             .arg(codigo));
}

QStringList MaterialDetalheTest::Coluna(db::Query* q, const char* campo) {
    QStringList out;
    for (q->First(); !q->Eof(); q->Next())
        out << q->FieldByName(QString::fromLatin1(campo))->AsString();
    q->First();
    return out;
}

// MIN gives the lowest code of that kind with SITUACAO 'D'. With no such row, MIN returns NULL and
// the result is 0.
qint64 MaterialDetalheTest::Ativo(char tipo) {
    return Exec(QStringLiteral("SELECT MIN(CODIGO_MATERIAL) FROM KORVA_MAT.MATERIAL WHERE "
                               "TIPO_MATERIAL = '%1' AND SITUACAO = 'D'")
                    .arg(QLatin1Char(tipo)))
        .toLongLong();
}
