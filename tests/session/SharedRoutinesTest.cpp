/*
 * Tests the shared session routines: session parameters, server clock and company data, field,
 * record and configuration lookups, sequences, roles, record change checks, the IN-clause work
 * table, active flags, monophase taxation and deferral. It also tests the widget helpers for
 * read-only editing, focus and hex text. The database tests run on SessionTest, which gives each
 * test a fresh demo database attached to the data module, so inserts and updates made in one test
 * never reach another. The widget and hex tests are plain gtest tests and open no database.
 */
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cstdlib>
#include <functional>

#include "db/Errors.h"
#include "ui/Modal.h"
#include "SessionFixture.h"
#include "session/Cadastros.h"
#include "session/Consultas.h"
#include "session/Sessao.h"
#include "session/TextoHex.h"
#include "ui/Edicao.h"

using db::FieldKind;

namespace {

// Reads a lookup's QVariant as text, so results compare directly with string literals.
QString text(const QVariant& v) {
    return v.toString();
}

}  // namespace

using KorvaTest = SessionTest;

// Only rows whose NAME starts with "*BDE*" are read. Every "*BDE*" is stripped from the name
// ("*BDE*A*BDE*B" becomes "AB"), and the lines come in N_VALUE order, joined by CRLF, then those
// rows are deleted.
TEST_F(KorvaTest, SessionParametersAreReadInOrderAndDeleted) {
    const auto put = [&](const QString& name, const QString& value, int order) {
        exec(QStringLiteral(
                 "INSERT INTO KORVA.KORVA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:N, :V, :O)"),
             {{QStringLiteral("N"), name},
              {QStringLiteral("V"), value},
              {QStringLiteral("O"), order, FieldKind::Integer}});
    };
    // The orders 2, 1, 3, 4 are given out of sequence, so the expected text shows the rows being
    // sorted by N_VALUE, not read in insertion order.
    put(QStringLiteral("*BDE*USER NAME"), QStringLiteral("DEMO"), 2);
    put(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 1);
    // A null C_VALUE is written as an empty value, as in "PASSWORD=".
    put(QStringLiteral("*BDE*PASSWORD"), QString(), 3);
    put(QStringLiteral("*BDE*A*BDE*B"), QStringLiteral("x"), 4);
    put(QStringLiteral("OUTRO"), QStringLiteral("fica"), 0);
    // The prefix is only recognised at the start of the name, so this row stays in the table.
    put(QStringLiteral("X*BDE*LANGUAGE"), QStringLiteral("fica"), 0);

    EXPECT_EQ(LeParametrosSessao(),
              QStringLiteral("LANGUAGE=3\r\nUSER NAME=DEMO\r\nPASSWORD=\r\nAB=x"));
    // Only the two rows without the leading prefix remain.
    EXPECT_EQ(count(QStringLiteral("KORVA.KORVA_SESSION")), 2);
    // The first read consumed its rows, so a second read finds nothing and returns an empty
    // string.
    EXPECT_EQ(LeParametrosSessao(), QString());
}

TEST_F(KorvaTest, ServerClockAndSessionData) {
    // Moves the embedded connection's clock two days ahead; DataServidor must take its time from
    // the session, not from the local machine.
    connection->state().clockOffsetSecs = 2 * 86400;
    const QDateTime server = DataServidor();
    const QDateTime expected = db::toWallClock(QDateTime::currentDateTime().addDays(2));
    // Allows 60 seconds between the two clock readings.
    EXPECT_LT(std::abs(server.secsTo(expected)), 60);
    EXPECT_EQ(UsuarioAtual(), QStringLiteral("KORVA"));
    EXPECT_EQ(EmpresaAtual(), 1);
    // EmpresaAtual reads the company again after the package call changes it, so the value is not
    // kept from the first call.
    exec(QStringLiteral("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(2); END;"));
    EXPECT_EQ(EmpresaAtual(), 2);
    EXPECT_EQ(RamoAtividade(1), QStringLiteral("FRIG"));
    // An unknown company has no activity branch and gives an empty string, not an error.
    EXPECT_EQ(RamoAtividade(99), QString());
}

TEST_F(KorvaTest, NomeEmpresa) {
    EXPECT_EQ(NomeEmpresa(1), QStringLiteral("FRIGORÍFICO VALE DO TAQUARI S.A."));
    EXPECT_EQ(NomeEmpresa(99), QString());
    // "<Todas>" needs no database at all.
    module->Database1->Detach();
    // Zero and negative codes both mean every company.
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(NomeEmpresa(-3), QStringLiteral("<Todas>"));
    // With no database, a real company code throws rather than returning an empty name.
    EXPECT_THROW(NomeEmpresa(1), db::DatabaseError);
}

TEST_F(KorvaTest, LogotipoEmpresa) {
    // The demo company starts with no logo, which gives a null image.
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    // Encodes an 8 by 4 red image as PNG in memory, so the stored blob is a valid picture.
    image.save(&buffer, "PNG");
    const auto setLogo = [&](const QByteArray& bytes) {
        exec(QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 1"),
             {{QStringLiteral("L"), bytes, FieldKind::Blob}});
    };
    setLogo(png);
    // The decoded size matches the source, which proves the blob was read and decoded.
    EXPECT_EQ(LogotipoEmpresa().size(), QSize(8, 4));
    // Bytes that are not an image give a null image, not an exception.
    setLogo(QByteArray("não é uma figura"));
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    module->Database1->Detach();
    EXPECT_TRUE(LogotipoEmpresa().isNull());  // any failure: no logo
}

TEST_F(KorvaTest, BuscaConfiguracao) {
    const QVariant ativa = BuscaConfiguracao(QStringLiteral("ATIVA_CAD_PRODUTO_SUPRIMENTO"));
    // A stored 0 is a valid, non-null value, so callers can tell it apart from a missing key.
    EXPECT_FALSE(ativa.isNull());
    EXPECT_EQ(ativa.toInt(), 0);
    // The key is given in lower case and still matches OBRIGATORIO_NCM.
    EXPECT_EQ(text(BuscaConfiguracao(QStringLiteral("obrigatorio_ncm"))), QStringLiteral("T"));
    exec(QStringLiteral("DELETE KORVA.CONFIG_KORVA"));
    // With the configuration table empty, the result is an invalid QVariant.
    EXPECT_FALSE(BuscaConfiguracao(QStringLiteral("OBRIGATORIO_NCM")).isValid());
}

// The arguments are: table, wanted column, key column, extra condition, key value. The key value
// may be a number or a string.
TEST_F(KorvaTest, BuscaCampo) {
    const QString table = QStringLiteral("KORVA_FIS.EMPRESA");
    EXPECT_EQ(text(BuscaCampo(table, QStringLiteral("NOME_FANTASIA"),
                              QStringLiteral("CODIGO_EMPRESA"), QString(), 2)),
              QStringLiteral("Serra Azul"));
    EXPECT_EQ(text(BuscaCampo(table, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CNPJ"),
                              QString(), QStringLiteral("98.765.432/0001-10"))),
              QStringLiteral("Comercial Agropecuária Serra Azul Ltda."));
    // No row for key 77 gives an invalid QVariant.
    EXPECT_FALSE(BuscaCampo(table, QStringLiteral("NOME_FANTASIA"),
                            QStringLiteral("CODIGO_EMPRESA"), QString(), 77)
                     .isValid());
    // The extra condition narrows the row found.
    EXPECT_TRUE(BuscaCampo(table, QStringLiteral("NOME_FANTASIA"), QStringLiteral("CODIGO_EMPRESA"),
                           QStringLiteral("UF = 'MS'"), 1)
                    .isValid());
    // Company 1 satisfies the "UF = 'MS'" condition above, so this condition, true only for SP,
    // leaves no row.
    EXPECT_FALSE(BuscaCampo(table, QStringLiteral("NOME_FANTASIA"),
                            QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("UF = 'SP' OR 1 = 0"),
                            1)
                     .isValid());
}

// The lookups keep their queries on the session's Database: each call reads the database
// again, one that fails leaves the next working, and a session detached is not read.
TEST_F(KorvaTest, KeptLookupsReadTheSessionAtEveryCall) {
    const QString table = QStringLiteral("KORVA_FIS.EMPRESA");
    const auto nome = [&] {
        return text(BuscaCampo(table, QStringLiteral("NOME_FANTASIA"),
                               QStringLiteral("CODIGO_EMPRESA"), QString(), 2));
    };
    // The same lookup is run again below after an error, an update and a detach.
    EXPECT_EQ(nome(), QStringLiteral("Serra Azul"));
    // A column that does not exist throws, and the next call must still work.
    EXPECT_THROW(BuscaCampo(table, QStringLiteral("NAO_EXISTE"), QStringLiteral("CODIGO_EMPRESA"),
                            QString(), 2),
                 db::DatabaseError);
    exec(QStringLiteral(
        "UPDATE KORVA_FIS.EMPRESA SET NOME_FANTASIA = 'Serra' WHERE CODIGO_EMPRESA = 2"));
    // The updated name is seen, so no earlier result is reused.
    EXPECT_EQ(nome(), QStringLiteral("Serra"));
    module->Database1->Detach();
    // Once the session is detached, the lookup throws instead of using an old connection.
    EXPECT_THROW(nome(), db::DatabaseError);
    module->Database1->Attach(connection.get());
    // Reattaching the same connection makes the lookup work again.
    EXPECT_EQ(nome(), QStringLiteral("Serra"));
}

// BuscaRegistro returns one parameter per listed column, in the listed order. Each parameter is
// named after its column, typed from the column and holds the value as text; when no row matches,
// it returns nullptr.
TEST_F(KorvaTest, BuscaRegistroGivesOneTypedTextParameterPerColumn) {
    const auto params = BuscaRegistro(QStringLiteral("KORVA_FIS.EMPRESA"),
                                      QStringLiteral("CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO"),
                                      QStringLiteral("CODIGO_EMPRESA"), QString(), qint64(2));
    // ASSERT stops the test before the pointer is dereferenced.
    ASSERT_NE(params, nullptr);
    ASSERT_EQ(params->Count(), 3);
    EXPECT_EQ((*params)[0].Name(), QStringLiteral("CODIGO_EMPRESA"));
    EXPECT_EQ((*params)[0].Kind(), FieldKind::Integer);
    EXPECT_EQ((*params)[0].AsString(), QStringLiteral("2"));
    EXPECT_EQ((*params)[1].AsString(), QStringLiteral("Comercial Agropecuária Serra Azul Ltda."));
    EXPECT_EQ((*params)[2].Name(), QStringLiteral("LOGOTIPO"));
    // A null column gives an empty string.
    EXPECT_EQ((*params)[2].AsString(), QString());  // a null column
    EXPECT_EQ(BuscaRegistro(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                            QStringLiteral("CODIGO_EMPRESA"), QString(), 404),
              nullptr);
}

TEST_F(KorvaTest, ProximoSequencial) {
    // The surrounding spaces are trimmed before the sequence is used.
    const qint64 first = ProximoSequencial(QStringLiteral("  KORVA_FIS.SQ_CONTA_CONTABIL  "));
    // Two calls in a row give consecutive values from this demo sequence.
    EXPECT_EQ(ProximoSequencial(QStringLiteral("KORVA_FIS.SQ_CONTA_CONTABIL")), first + 1);
    // A missing sequence and a name carrying more SQL text both fail with the same "does not
    // exist" message. The message names the trimmed text.
    for (const QString& name : {QStringLiteral(" KORVA.SQ_NAO_EXISTE "),
                                QStringLiteral("KORVA.SQ_CLAUSULA_IN.NEXTVAL FROM DUAL; --")}) {
        try {
            ProximoSequencial(name);
            // Reached only if no exception was thrown.
            ADD_FAILURE() << name.toStdString();
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Sequence %1 não existe!").arg(name.trimmed()));
        }
    }
}

TEST_F(KorvaTest, PossuiRole) {
    EXPECT_TRUE(PossuiRole(QStringLiteral("KORVA_USER")));
    EXPECT_FALSE(PossuiRole(QStringLiteral("DBA")));
    // KORVA is the session user (see UsuarioAtual above), not a role granted to that user.
    EXPECT_FALSE(PossuiRole(QStringLiteral("KORVA")));  // a user, not a role the user holds
}

TEST_F(KorvaTest, RegistroModificado) {
    db::Query q;
    q.SetDatabaseName(QStringLiteral("data_base"));
    q.SetSQL(
        {QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO FROM KORVA_FIS.EMPRESA"),
         QStringLiteral(" WHERE CODIGO_EMPRESA = 1")});
    // A null query and a query that is not open both count as unmodified.
    EXPECT_FALSE(RegistroModificado(nullptr));
    EXPECT_FALSE(RegistroModificado(&q));
    q.Open();
    EXPECT_FALSE(RegistroModificado(&q));
    db::Field* name = q.FieldByName(QStringLiteral("RAZAO_SOCIAL"));
    q.Edit();
    name->SetAsString(name->AsString());
    // Writing back the same text is not a change, so the comparison is by value, not by the edit
    // state.
    EXPECT_FALSE(RegistroModificado(&q));  // the same text
    name->SetAsString(QStringLiteral("Outra"));
    EXPECT_TRUE(RegistroModificado(&q));
    // Cancel discards the edit, so the next Edit starts again from the stored values.
    q.Cancel();
    q.Edit();
    // A blob column counts as a change too.
    q.FieldByName(QStringLiteral("LOGOTIPO"))->SetAsBytes(QByteArray("x"));
    EXPECT_TRUE(RegistroModificado(&q));
    q.Cancel();
    q.Insert();
    // A freshly inserted row with no values set is not yet modified.
    EXPECT_FALSE(RegistroModificado(&q));
    q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(9);
    EXPECT_TRUE(RegistroModificado(&q));
}

// Values are stored under a key (CHAVE): integers and doubles go to NUMERO, text to CARACTER and
// dates to DATA. Booleans and null values are rejected.
TEST_F(KorvaTest, ClausulaIn) {
    // Clearing a key that has no rows must not fail.
    LimpaClausulaIn(7);
    InsereClausulaIn(7, 10);
    InsereClausulaIn(7, 2.5);
    InsereClausulaIn(7, QStringLiteral("O'Brien"));
    InsereClausulaIn(7, QDate(2026, 3, 15));
    // Key 8 is filled only to show that clearing key 7 leaves it alone.
    InsereClausulaIn(8, qint64(1));
    try {
        InsereClausulaIn(7, true);
        ADD_FAILURE();
    } catch (const std::exception& e) {
        // A rejected type gives this message and inserts no row.
        EXPECT_STREQ(e.what(), "Tipo de dado inválido!");
    }
    EXPECT_THROW(InsereClausulaIn(7, QVariant()), std::exception);
    // The two rejected values added nothing, so the four accepted values are all that key 7 holds.
    EXPECT_EQ(count(QStringLiteral("KORVA.CLAUSULA_IN WHERE CHAVE = 7")), 4);
    EXPECT_EQ(count(QStringLiteral("KORVA.CLAUSULA_IN WHERE CHAVE = 7 AND NUMERO IN (10, 2.5)")),
              2);
    // The apostrophe is stored intact.
    EXPECT_EQ(text(exec(QStringLiteral(
                  "SELECT CARACTER FROM KORVA.CLAUSULA_IN WHERE CARACTER IS NOT NULL"))),
              QStringLiteral("O'Brien"));
    // The date is stored as that day, which the TO_DATE comparison matches.
    EXPECT_EQ(
        count(QStringLiteral("KORVA.CLAUSULA_IN WHERE DATA = TO_DATE('15/03/2026', 'dd/mm/yyyy')")),
        1);
    LimpaClausulaIn(7);
    // Only key 8's row is left.
    EXPECT_EQ(count(QStringLiteral("KORVA.CLAUSULA_IN")), 1);
}

TEST_F(KorvaTest, AbreConsultaGivesAnOpenQuery) {
    const auto q =
        AbreConsulta(QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA ORDER BY 1"));
    ASSERT_TRUE(q->Active());
    // The demo data has three companies.
    EXPECT_EQ(q->RecordCount(), 3);
}

TEST_F(KorvaTest, CategoriaPedidoAtiva) {
    // ScriptedModals records each message box that would be shown, so the test can check its text,
    // icon, title and buttons.
    ui::ScriptedModals script;
    EXPECT_TRUE(CategoriaPedidoAtiva(0));
    EXPECT_TRUE(CategoriaPedidoAtiva(1));
    // Active categories (0 and 1) show no message.
    EXPECT_TRUE(script.Shown().isEmpty());
    // A disabled category (3) shows an error, and an unknown one (99) shows a warning; both return
    // false.
    EXPECT_FALSE(CategoriaPedidoAtiva(3));
    EXPECT_FALSE(CategoriaPedidoAtiva(99));
    ASSERT_EQ(script.Shown().size(), 2);
    EXPECT_EQ(script.Shown()[0].text, QStringLiteral("Atenção! Esta categoria está desativada!"));
    EXPECT_EQ(script.Shown()[0].icon, ui::Icon::Error);
    EXPECT_EQ(script.Shown()[1].text, QStringLiteral("Categoria não cadastrada!"));
    EXPECT_EQ(script.Shown()[1].icon, ui::Icon::Warning);
    for (const auto& s : script.Shown()) {
        EXPECT_EQ(s.title, QStringLiteral("Atenção"));
        EXPECT_EQ(s.buttons, ui::Buttons(ui::Button::Ok));
    }
}

TEST_F(KorvaTest, ActiveFlags) {
    // LayoutExpAtivo returns a floating-point flag and EntidadeAtiva an integer; an unknown code
    // gives 0, the same as an inactive one.
    EXPECT_EQ(LayoutExpAtivo(1), 1.0);
    EXPECT_EQ(LayoutExpAtivo(2), 0.0);
    EXPECT_EQ(LayoutExpAtivo(99), 0.0);
    EXPECT_EQ(EntidadeAtiva(1), 1);
    EXPECT_EQ(EntidadeAtiva(2), 0);
    EXPECT_EQ(EntidadeAtiva(99), 0);
}

TEST_F(KorvaTest, ApiIntegracaoDisponivel) {
    // API 901 has a URL and owns the resource 'produto'. API 902 has no URL and owns the resource
    // 'grupo'.
    exec(
        QStringLiteral("INSERT INTO KORVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) "
                       "VALUES (901, 'Webhooks Produtos', 'https://127.0.0.1:1/api')"));
    exec(QStringLiteral(
        "INSERT INTO KORVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME) VALUES (902, 'Sem URL')"));
    exec(QStringLiteral(
        "INSERT INTO KORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO) VALUES (901, 901, 'produto')"));
    exec(QStringLiteral(
        "INSERT INTO KORVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, "
        "NOME_RECURSO) VALUES (902, 902, 'grupo')"));
    // The API name matches case-insensitively and by part: both "webhooks" and "PRODUTOS" find
    // "Webhooks Produtos". The resource name also matches case-insensitively.
    EXPECT_TRUE(ApiIntegracaoDisponivel(QStringLiteral("webhooks"), QStringLiteral("PRODUTO")));
    EXPECT_TRUE(ApiIntegracaoDisponivel(QStringLiteral("PRODUTOS"), QStringLiteral("Produto")));
    // The resource must belong to the API that was found.
    EXPECT_FALSE(ApiIntegracaoDisponivel(QStringLiteral("webhooks"), QStringLiteral("grupo")));
    // An API without a URL is not available.
    EXPECT_FALSE(ApiIntegracaoDisponivel(QStringLiteral("Sem URL"), QStringLiteral("grupo")));
    EXPECT_FALSE(ApiIntegracaoDisponivel(QStringLiteral("outra"), QStringLiteral("produto")));
}

TEST_F(KorvaTest, TributacaoMonofasica) {
    // The extra rows are marked monophase in the table but have a bad shape, or a bad ending, so
    // that each check fails on its own.
    exec(QStringLiteral(
        "INSERT INTO KORVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
        "TRIBUTACAO_MONOFASICA) SELECT '104', 'X', 1 FROM DUAL UNION ALL SELECT '15', 'X', 1 "
        "FROM DUAL UNION ALL SELECT '2AB', 'X', 1 FROM DUAL UNION ALL SELECT '902', 'X', 0 FROM "
        "DUAL"));
    // A code is monophase only when it has three digits, its row has TRIBUTACAO_MONOFASICA set,
    // and its last two digits are one of the situations expected true here (02, 15, 53, 61).
    const std::pair<const char*, bool> cases[] = {
        {"002", true},  {"015", true},  {"053", true},
        {"061", true},  {"000", false},  // not monophase in the table
        {"902", false},                  // ends like one, but the table says no
        {"104", false},  // monophase in the table, but 04 is not a monophase situation
        {"15", false},   // too short
        {"2AB", false},  // not a number
        {"999", false},  // unknown
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(TributacaoMonofasica(QString::fromLatin1(code)), expected) << code;
}

TEST_F(KorvaTest, AjustaDiferimento) {
    QLineEdit edit;
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SetSQL(
        {QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1")});
    q.Open();
    // The field must be in edit mode, so that the routine can write 0 into it.
    q.Edit();
    // CODIGO_EMPRESA serves only as a numeric field to receive the value.
    db::Field* field = q.Fields().front();

    // Without deferral, the edit is disabled, its field is set to 0 and its background is no
    // longer white.
    AjustaDiferimento(QStringLiteral("000"), &edit, field, -1);  // no deferral
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_EQ(field->AsFloat(), 0.0);
    EXPECT_NE(edit.palette().color(QPalette::Base), QColor(Qt::white));

    AjustaDiferimento(QStringLiteral("051"), &edit, field, -1);  // deferral
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::white));

    // With no code, the last argument decides: -1 disables the edit and 1 enables it.
    AjustaDiferimento(QString(), &edit, field, -1);  // no code: the flag stays -1
    EXPECT_FALSE(edit.isEnabled());
    AjustaDiferimento(QString(), &edit, field, 1);
    EXPECT_TRUE(edit.isEnabled());
}

// In read-only mode the helper sets the readOnly property, uses the QMenu window colour as
// background and sets ClickFocus, except for memos, which keep StrongFocus. In editable mode it
// enables the control, clears readOnly, sets StrongFocus and a white background.
TEST(HabilitaEdicaoTest, SwitchesKnownControlsBetweenEditableAndReadOnly) {
    struct Case {
        const char* name;
        std::function<QWidget*()> make;
        bool memo;
    };
    const Case cases[] = {
        {"edit", [] { return new QLineEdit; }, false},
        {"memo", [] { return new QPlainTextEdit; }, true},
        {"rich memo", [] { return new QTextEdit; }, true},
        {"date", [] { return new QDateEdit; }, false},
        {"number", [] { return new QDoubleSpinBox; }, false},
        {"combo", [] { return new QComboBox; }, false},
    };
    const QColor menu = QApplication::palette("QMenu").color(QPalette::Window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> w(c.make());
        // Each control starts disabled, to show that read-only mode leaves the enabled state alone
        // while editable mode turns it on.
        w->setEnabled(false);
        HabilitaEdicao(w.get(), false);
        EXPECT_FALSE(w->isEnabled());  // read-only never touches the enabled state
        EXPECT_TRUE(w->property("readOnly").toBool());
        EXPECT_EQ(w->focusPolicy(), c.memo ? Qt::StrongFocus : Qt::ClickFocus);
        EXPECT_EQ(w->palette().color(QPalette::Base), menu);

        HabilitaEdicao(w.get(), true);
        EXPECT_TRUE(w->isEnabled());
        EXPECT_FALSE(w->property("readOnly").toBool());
        EXPECT_EQ(w->focusPolicy(), Qt::StrongFocus);
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(Qt::white));
    }
    // A control kind the helper does not handle is left untouched: its focus policy is unchanged
    // and no readOnly property is created.
    QCheckBox other;
    const Qt::FocusPolicy before = other.focusPolicy();
    HabilitaEdicao(&other, false);
    EXPECT_EQ(other.focusPolicy(), before);
    EXPECT_FALSE(other.property("readOnly").isValid());
}

// QComboBox has no read-only mode of its own, so the helper must block keyboard changes itself.
// Down is ignored while read-only and moves the selection to item 1 afterwards.
TEST(HabilitaEdicaoTest, AReadOnlyComboKeepsItsValue) {
    QComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const auto down = [&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&combo, &key);
    };
    HabilitaEdicao(&combo, false);
    down();
    EXPECT_EQ(combo.currentIndex(), 0);
    HabilitaEdicao(&combo, true);
    down();
    EXPECT_EQ(combo.currentIndex(), 1);
}

// The target sits on the second page of an inner tab widget, inside a group box on the second page
// of the outer tabs. FocaControle must switch every tab widget on the way to the page that holds
// the target, then focus it.
TEST(FocaControleTest, ActivatesThePagesOnTheWayAndFocusesTheControl) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* pages = new QTabWidget(&window);
    layout->addWidget(pages);
    auto* first = new QWidget;
    auto* firstEdit = new QLineEdit(first);
    pages->addTab(first, QStringLiteral("Um"));
    auto* second = new QWidget;
    auto* box = new QGroupBox(second);
    auto* inner = new QTabWidget(box);
    auto* innerFirst = new QWidget;
    auto* innerSecond = new QWidget;
    auto* target = new QLineEdit(innerSecond);
    inner->addTab(innerFirst, QStringLiteral("A"));
    inner->addTab(innerSecond, QStringLiteral("B"));
    pages->addTab(second, QStringLiteral("Dois"));
    // The window must be shown and active, or focusWidget reports nothing.
    window.show();
    QApplication::setActiveWindow(&window);
    firstEdit->setFocus();
    QApplication::processEvents();

    FocaControle(target);
    // Focus changes may arrive as events, so they are processed before the checks.
    QApplication::processEvents();
    EXPECT_EQ(pages->currentWidget(), second);
    EXPECT_EQ(inner->currentWidget(), innerSecond);
    EXPECT_EQ(QApplication::focusWidget(), target);
}

// Each UTF-16 unit becomes two bytes, low byte first, in upper-case hex: 'ç' (U+00E7) gives "E700"
// and '€' (U+20AC) gives "AC20". Lower-case input decodes too, and non-hex digits throw.
TEST(HexTest, TwoBytesPerCharacterLowByteFirst) {
    const std::pair<QString, QString> cases[] = {
        {QString(), QString()},
        {QStringLiteral("A"), QStringLiteral("4100")},
        {QStringLiteral("ção"), QStringLiteral("E700E3006F00")},
        {QStringLiteral("€1"), QStringLiteral("AC203100")},
    };
    for (const auto& [plain, hex] : cases) {
        EXPECT_EQ(TextoParaHex(plain), hex);
        EXPECT_EQ(HexParaTexto(hex), plain);
        EXPECT_EQ(HexParaTexto(hex.toLower()), plain);
    }
    EXPECT_THROW(HexParaTexto(QStringLiteral("41ZZ")), std::exception);
}
