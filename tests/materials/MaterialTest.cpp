// The main window on the demo database, driven as a user does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QtTest/QTest>
#include <memory>

#include "MaterialFixture.h"
#include "SessionProcess.h"
#include "materials/Material.h"
#include "materials/Motivo_Bloqueio.h"
#include "report/ReportLayout.h"
#include "report/ReportPreview.h"
#include "report/ReportViewer.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/Modal.h"

// The defaults when the window opens: kind material, search on "Material" with "Contendo", and
// only active ('D') materials listed. Codigos walks the whole dataset, so its size is the full
// number of rows listed.
TEST_F(MaterialTest, OpensOnActiveMaterialsWithTheirColumns) {
    Mostra();
    EXPECT_EQ(lista->windowTitle(), QStringLiteral("Suprimentos"));
    EXPECT_EQ(lista->ComboBox1->currentText(), QStringLiteral("Material"));
    EXPECT_EQ(lista->ComboBox2->currentText(), QStringLiteral("Contendo"));
    EXPECT_EQ(lista->v_RamoAtividade, QStringLiteral("FRIG"));
    ASSERT_FALSE(lista->Q_Material->IsEmpty());
    EXPECT_EQ(Exec(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.MATERIAL WHERE "
                                  "TIPO_MATERIAL = 'M' AND SITUACAO = 'D'"))
                  .toInt(),
              Codigos().size());  // KORVA maintains every group
    EXPECT_EQ(lista->DBGrid1->ColumnTitle(0), QStringLiteral("Material"));
    // For materials the grid shows DATA_CRIACAO and hides the product date; products and services
    // show the reverse.
    EXPECT_TRUE(lista->DBGrid1->ColumnVisible(QStringLiteral("DATA_CRIACAO")));
    EXPECT_FALSE(lista->DBGrid1->ColumnVisible(QStringLiteral("DATA_CRIACAO_PRODUTO")));
    EXPECT_EQ(lista->b_bloquear->text(), QStringLiteral("&Bloquear"));
    EXPECT_FALSE(lista->Permisses1->isVisible());
}

// Worked formats: 1234567.5 shows as "1.234.567,50" (dot thousands, comma decimals, two places);
// 12 shows as "12,00 %"; 1.234567 rounds to five places, "1,23457"; 0.0205 rounds to three places,
// "0,021".
TEST_F(MaterialTest, TheListsDisplayFormatsShowInItsGrid) {
    Exec(QStringLiteral("UPDATE KORVA_MAT.MATERIAL SET ESTOQUE_MINIMO = 1234567.5, "
                        "REDUCAO_ICMS = 12, PRECO_VISTA = 1000, CUSTO_MERCADO = 1.234567, "
                        "PESO_BRUTO = 0.0205 WHERE CODIGO_MATERIAL = ") +
         QString::number(abc));
    Mostra();
    ASSERT_TRUE(Listado(abc));
    TDBGrid* grid = lista->DBGrid1;
    // Maps the field to its grid column and reads the displayed text at the current row, so the
    // check covers the grid's formatting rather than the field's raw value.
    const auto shown = [&](const char* field) {
        const int column = grid->QueryModel()->ColumnForField(
            lista->Q_Material->FieldByName(QString::fromLatin1(field)));
        return grid->model()->index(lista->Q_Material->CurrentIndex(), column).data().toString();
    };
    EXPECT_EQ(shown("ESTOQUE_MINIMO"), QStringLiteral("1.234.567,50"));
    EXPECT_EQ(shown("REDUCAO_ICMS"), QStringLiteral("12,00 %"));
    EXPECT_EQ(shown("PRECO_VISTA"), QStringLiteral("1.000,00"));
    EXPECT_EQ(shown("CUSTO_MERCADO"), QStringLiteral("1,23457"));
    EXPECT_EQ(shown("PESO_BRUTO"), QStringLiteral("0,021"));
}

TEST_F(MaterialTest, TheConfigurationCanHandTheRegistryToAnotherScreen) {
    Exec(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET ATIVA_CAD_PRODUTO_SUPRIMENTO = 1"));
    // The script is created before Mostra because the error message appears while the window
    // opens.
    ui::ScriptedModals script;
    Mostra();
    EXPECT_EQ(script.Messages(),
              QStringList{QStringLiteral(
                  "É necessário configurar o sistema para ativar a utilização deste cadastro! "
                  "Desative o parâmetro \"Ativa Cadastro Produto/Suprimento\" nas Configurações "
                  "do Sistema!\" ")});
    EXPECT_EQ(script.Shown().value(0).icon, ui::Icon::Error);
    EXPECT_FALSE(lista->vAtivaCadProdutoSuprimento);
    EXPECT_FALSE(lista->Q_Material->Active());
    // The short wait lets the window hide after the message; the visibility check below depends on
    // it.
    QTest::qWait(10);
    EXPECT_FALSE(lista->isVisible());
}

// Only the case option changes between the rows. With RadioMaiuscula the lower-case text finds the
// upper-case name, with RadioMinuscula the upper-case text does not, and with RadioIdentico only
// the same case matches.
TEST_F(MaterialTest, SearchCaseOptionsChangeOnlyTheValue) {
    Mostra();
    struct Case {
        const char* typed;
        // A pointer to member lets each case name its radio button before the window exists. It is
        // resolved on the live window at the call below.
        QRadioButton* TF_Material::*option;
        bool found;
    };
    const Case cases[] = {
        {"parafuso abc", &TF_Material::RadioMaiuscula, true},
        {"PARAFUSO ABC", &TF_Material::RadioMinuscula, false},
        {"PARAFUSO ABC", &TF_Material::RadioIdentico, true},
        {"parafuso abc", &TF_Material::RadioIdentico, false},
    };
    for (const Case& c : cases) {
        Pesquisa(QStringLiteral("Material"), QStringLiteral("Contendo"),
                 QString::fromLatin1(c.typed), lista.get()->*c.option);
        EXPECT_EQ(Nomes().contains(QStringLiteral("PARAFUSO ABC")), c.found) << c.typed;
    }
    // Starting with, and a comparison.
    Pesquisa(QStringLiteral("Material"), QStringLiteral("Iniciado"), QStringLiteral("parafuso ab"),
             lista->RadioMaiuscula);
    EXPECT_EQ(Nomes(), QStringList{QStringLiteral("PARAFUSO ABC")});
    const QString codigo = QString::number(Codigo(QStringLiteral("PARAFUSO ABC")));
    // No case option is passed, so RadioMaiuscula stays checked from the previous search.
    Pesquisa(QStringLiteral("Código Material"), QStringLiteral("="), codigo);
    EXPECT_EQ(Codigos(), QStringList{codigo});
}

TEST_F(MaterialTest, AQuoteInTheSearchFindsTheName) {
    Mostra();
    // "d'agua 5" is a substring of exactly one name, so the quote is matched as an ordinary
    // character.
    Pesquisa(QStringLiteral("Material"), QStringLiteral("Contendo"), QStringLiteral("d'agua 5"),
             lista->RadioMaiuscula);
    EXPECT_EQ(Nomes(), QStringList{QStringLiteral("CAIXA D'AGUA 500L")});
    // A quote cannot end the literal early.
    Pesquisa(QStringLiteral("Material"), QStringLiteral("="), QStringLiteral("X' OR '1' = '1"));
    EXPECT_TRUE(Codigos().isEmpty());
}

TEST_F(MaterialTest, ASearchSurvivesSwitchesOfSituationAndKindUntilCleared) {
    Mostra();
    Pesquisa(QStringLiteral("Material"), QStringLiteral("Iniciado"), QStringLiteral("PARAFUSO"));
    const int ativos = Codigos().size();
    ASSERT_GT(ativos, 0);
    // The index is set and the click handler is called directly, as a user's click would run it.
    lista->rgAtivosBloqueados->SetItemIndex(1);
    lista->rgAtivosBloqueadosClick();
    // The "PARAFUSO" filter stays in force on the blocked list. Its row count must equal the
    // blocked 'M' materials with that prefix in the database.
    for (const QString& nome : Nomes()) EXPECT_TRUE(nome.startsWith(QStringLiteral("PARAFUSO")));
    EXPECT_EQ(Nomes().size(), Exec(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.MATERIAL "
                                                  "WHERE NOME LIKE 'PARAFUSO%' AND SITUACAO = "
                                                  "'B' AND TIPO_MATERIAL = 'M'"))
                                  .toInt());
    lista->rgAtivosBloqueados->SetItemIndex(0);
    lista->rgAtivosBloqueadosClick();
    EXPECT_EQ(Codigos().size(), ativos);

    // Clearing the box and leaving it removes the search.
    lista->Word_Search->setFocus();
    lista->Word_Search->clear();
    // Moving the focus to the grid is what makes the window notice the emptied box. processEvents
    // lets that focus change be handled before the rows are counted.
    lista->DBGrid1->setFocus();
    QApplication::processEvents();
    EXPECT_GT(Codigos().size(), ativos);
}

TEST_F(MaterialTest, KindsChangeTheFirstColumnTheChoicesAndTheAuditColumns) {
    Mostra();
    // RadioButton2 switches to products. The first column, the search field choice, the audit date
    // columns and the listed kind all follow the switch.
    lista->RadioButton2->click();
    EXPECT_EQ(lista->DBGrid1->ColumnTitle(0), QStringLiteral("Produto"));
    // The demo company's branch is FRIG: products by their numeric code.
    EXPECT_EQ(lista->DBGrid1->ColumnField(0)->FieldName(), QStringLiteral("CODIGO_PRODUTO_NUMERO"));
    EXPECT_EQ(lista->ComboBox1->currentText(), QStringLiteral("Produto"));
    EXPECT_FALSE(lista->DBGrid1->ColumnVisible(QStringLiteral("DATA_CRIACAO")));
    EXPECT_TRUE(lista->DBGrid1->ColumnVisible(QStringLiteral("DATA_CRIACAO_PRODUTO")));
    ASSERT_FALSE(lista->Q_Material->IsEmpty());
    EXPECT_EQ(lista->Q_Material->FieldByName(QStringLiteral("TIPO_MATERIAL"))->AsString(),
              QStringLiteral("P"));

    lista->RadioButton3->click();
    EXPECT_EQ(lista->DBGrid1->ColumnTitle(0), QStringLiteral("Serviço"));
    // The services view offers seven search fields. NomeCampo maps a caption to the lower-case
    // column searched.
    EXPECT_EQ(lista->ComboBox1->count(), 7);
    EXPECT_FALSE(lista->DBGrid1->ColumnVisible(QStringLiteral("DATA_CRIACAO")));
    EXPECT_TRUE(lista->DBGrid1->ColumnVisible(QStringLiteral("DATA_CRIACAO_PRODUTO")));
    EXPECT_EQ(lista->NomeCampo(QStringLiteral("Grupo")), QStringLiteral("grupo"));
    EXPECT_EQ(lista->NomeCampo(QStringLiteral("Código Serviço")),
              QStringLiteral("codigo_material"));
}

TEST_F(MaterialTest, BlockingAsksForAGoodReasonAndMovesTheRow) {
    Mostra();
    ASSERT_TRUE(Listado(abc));
    // Counted before any attempt, so that the refused and cancelled attempts below can be shown to
    // write no history row.
    const int historico =
        Exec(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL")).toInt();
    ui::ScriptedModals script;
    // A reason to unblock is not one to block; 0 is no reason at all.
    script.OnForm([](QWidget& f) {
        auto& dialog = static_cast<TF_Motivo_Bloqueio&>(f);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Informe o motivo..."));
        EXPECT_EQ(dialog.tipoMotivo, QStringLiteral("B"));
        // 902 is an unblock reason, so it is refused for blocking and the dialog stays open. Then
        // 0 is refused as no reason, and Cancel ends the attempt. The two messages arrive in that
        // order.
        dialog.edtMotivo->setText(QStringLiteral("902"));
        dialog.B_OK->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.edtMotivo->setText(QStringLiteral("0"));
        dialog.B_OK->click();
        EXPECT_TRUE(dialog.isVisible());
        dialog.B_Cancela->click();
    });
    lista->b_bloquear->click();
    EXPECT_EQ(script.Messages(),
              (QStringList{QStringLiteral("Atenção! Motivo não localizado. Por favor verifique!"),
                           QStringLiteral(
                               "Atenção! É obrigatório informar o motivo. Por favor verifique!")}));
    EXPECT_EQ(
        Exec(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL")).toInt(),
        historico);

    ASSERT_TRUE(Listado(abc));
    Bloqueia(script, QStringLiteral("901"));
    EXPECT_FALSE(Listado(abc));
    // Ordered newest first; Exec reads only the first row, so this is the newest history row for
    // the material.
    EXPECT_EQ(
        Exec(QStringLiteral(
                 "SELECT MOTIVO || '|' || TIPO || '|' || USUARIO FROM "
                 "KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL WHERE CODIGO_MATERIAL = "
                 "(SELECT CODIGO_MATERIAL FROM KORVA_MAT.MATERIAL WHERE NOME = 'PARAFUSO ABC') "
                 "ORDER BY ID_HISTORICO_BLOQUEIO_MATERIAL DESC"))
            .toString(),
        QStringLiteral("TESTE BLOQUEIO|B|KORVA"));
    // Blocking must leave no transaction open on the module's database.
    EXPECT_FALSE(module->Database1->InTransaction());

    lista->rgAtivosBloqueados->SetItemIndex(1);
    lista->rgAtivosBloqueadosClick();
    ASSERT_TRUE(Listado(abc));
    EXPECT_EQ(lista->b_bloquear->text(), QStringLiteral("Des&bloquear"));
    // RecNo counts from 1 while model rows count from 0, so 1 is subtracted to reach the row's
    // cell.
    const int row = lista->Q_Material->RecNo() - 1;
    const QModelIndex cell = lista->DBGrid1->model()->index(row, 0);
    EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));

    // And back: the reason dialog now asks for an unblocking reason.
    Bloqueia(script, QStringLiteral("902"));
    EXPECT_FALSE(Listado(abc));
    EXPECT_EQ(Exec(QStringLiteral("SELECT SITUACAO FROM KORVA_MAT.MATERIAL WHERE "
                                  "NOME = 'PARAFUSO ABC'"))
                  .toString(),
              QStringLiteral("D"));
}

// Two workstations block the same material at once: this one waits for the other's
// transaction, and both history rows stay, the newest deciding the situation.
TEST_F(MaterialTest, TwoWorkstationsBlockingOneMaterialKeepBothHistoryRows) {
    Mostra();
    ASSERT_TRUE(Listado(abc));
    korva::test::SessionProcess outra(temp.name(), QStringLiteral("COMPRAS"));
    ASSERT_TRUE(outra.startError().isEmpty()) << outra.startError().toStdString();
    // The other session opens a transaction and inserts a block history row for the same material
    // with reason 901, leaving it uncommitted.
    ASSERT_EQ(outra.send(QStringLiteral("begin")), "ok");
    ASSERT_EQ(
        outra.send(QStringLiteral(
                       "exec INSERT INTO KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL "
                       "(ID_HISTORICO_BLOQUEIO_MATERIAL, CODIGO_MATERIAL, DATA, MOTIVO, TIPO, "
                       "USUARIO, ID_MOTIVO_BLOQUEIO_MATERIAL) SELECT "
                       "KORVA_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL.NEXTVAL, %1, SYSDATE, "
                       "DESCRICAO, TIPO, USER, ID_MOTIVO_BLOQUEIO_MATERIAL FROM "
                       "KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL WHERE ID_MOTIVO_BLOQUEIO_MATERIAL = 901")
                       .arg(abc)),
        "ok 1");
    // the other commits while this one's blocking waits for it (or before: the same end)
    outra.post(QStringLiteral("sleep 300"));
    outra.post(QStringLiteral("commit"));

    // Bloqueia runs while the other session's row is still pending. The two answers read below
    // belong to the posted sleep and commit.
    ui::ScriptedModals script;
    Bloqueia(script, QStringLiteral("901"));
    EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join('|').toStdString();
    EXPECT_EQ(outra.answer(), "ok");
    EXPECT_EQ(outra.answer(), "ok");
    EXPECT_FALSE(Listado(abc));
    ASSERT_EQ(
        outra.send(QStringLiteral("query SELECT USUARIO, TIPO FROM "
                                  "KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL WHERE "
                                  "CODIGO_MATERIAL = %1 ORDER BY ID_HISTORICO_BLOQUEIO_MATERIAL")
                       .arg(abc)),
        "ok");
    // Ordered by id, so the COMPRAS row, which took its sequence value first, comes before this
    // session's KORVA row.
    EXPECT_EQ(outra.rows(),
              (QStringList{QStringLiteral("COMPRAS\tB"), QStringLiteral("KORVA\tB")}));
    EXPECT_EQ(
        Exec(QStringLiteral("SELECT SITUACAO FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = %1")
                 .arg(abc))
            .toString(),
        QStringLiteral("B"));
}

TEST_F(MaterialTest, AFailedHistoryRowLeavesNothingAndTheListAsItWas) {
    Mostra();
    ASSERT_TRUE(Listado(abc));
    // The history statement fails: nothing is written, no transaction stays open.
    lista->Q_Bloquear->SQL().Add(QStringLiteral(" AND 1 = (SELECT 1 FROM KORVA_MAT.NAO_EXISTE)"));
    ui::ScriptedModals script;
    script.OnForm([](QWidget& f) {
        auto& dialog = static_cast<TF_Motivo_Bloqueio&>(f);
        dialog.edtMotivo->setText(QStringLiteral("901"));
        dialog.B_OK->click();
    });
    // Called directly so that the exception reaches the test. Afterwards no transaction may remain
    // open, the situation stays 'D' and the row is still listed.
    EXPECT_ANY_THROW(lista->b_bloquearClick());
    EXPECT_FALSE(module->Database1->InTransaction());
    EXPECT_EQ(Exec(QStringLiteral("SELECT SITUACAO FROM KORVA_MAT.MATERIAL WHERE "
                                  "NOME = 'PARAFUSO ABC'"))
                  .toString(),
              QStringLiteral("D"));
    EXPECT_TRUE(Listado(abc));
}

TEST_F(MaterialTest, UnblockingAProductTellsAboutTheWorkflowEvenWhenTheListEmpties) {
    Exec(
        QStringLiteral("UPDATE KORVA_MAT.PARAMETRO_MATERIAIS SET UTILIZA_WORKFLOW_PRODUTOS = 1 "
                       "WHERE CODIGO_EMPRESA = 1"));
    // A single blocked product: unblocking it empties the list.
    const qint64 produto = Exec(QStringLiteral("SELECT MIN(CODIGO_MATERIAL) FROM "
                                               "KORVA_MAT.MATERIAL WHERE TIPO_MATERIAL = 'P'"))
                               .toLongLong();
    // Every product already blocked gets an unblocking history row and the chosen product gets a
    // blocking row. That leaves it the only product in the blocked list.
    Exec(
        QStringLiteral("INSERT INTO KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_"
                       "BLOQUEIO_MATERIAL, CODIGO_MATERIAL, TIPO, MOTIVO) SELECT "
                       "KORVA_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL.NEXTVAL, CODIGO_MATERIAL, "
                       "'D', 'TESTE' FROM KORVA_MAT.MATERIAL WHERE TIPO_MATERIAL = 'P' AND "
                       "SITUACAO = 'B'"));
    Exec(QStringLiteral("INSERT INTO KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL (ID_HISTORICO_"
                        "BLOQUEIO_MATERIAL, CODIGO_MATERIAL, TIPO, MOTIVO) VALUES "
                        "(KORVA_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL.NEXTVAL, %1, 'B', 'TESTE')")
             .arg(produto));
    Mostra();
    lista->RadioButton2->click();
    lista->rgAtivosBloqueados->SetItemIndex(1);
    lista->rgAtivosBloqueadosClick();
    ASSERT_TRUE(Listado(produto));
    const QString workflow = QStringLiteral(
        "Está ativo o Workflow para aprovação de desbloqueio. Esse processo deverá ser "
        "efetivado no Workflow.");

    ui::ScriptedModals script;
    // The workflow message appears even when the reason dialog is cancelled.
    script.OnForm([](QWidget& f) { static_cast<TF_Motivo_Bloqueio&>(f).B_Cancela->click(); });
    lista->b_bloquear->click();
    EXPECT_EQ(script.Messages(), QStringList{workflow});

    // Unblocking the only row empties the list; the message is still shown and the button goes
    // back to blocking.
    Bloqueia(script, QStringLiteral("902"));
    EXPECT_TRUE(lista->Q_Material->IsEmpty());
    EXPECT_EQ(script.Messages(), (QStringList{workflow, workflow}));
    EXPECT_EQ(lista->b_bloquear->text(), QStringLiteral("&Bloquear"));

    // Blocking tells nothing.
    lista->rgAtivosBloqueados->SetItemIndex(0);
    lista->rgAtivosBloqueadosClick();
    ASSERT_TRUE(Listado(produto));
    Bloqueia(script, QStringLiteral("901"));
    // `script` keeps every message since it was created, so a size still of 2 means blocking
    // showed none.
    EXPECT_EQ(script.Messages().size(), 2);
}

TEST_F(MaterialTest, AMaterialWithTwoProductsIsListedPerProductAndBlockedOnce) {
    const qint64 material = Exec(QStringLiteral("SELECT MIN(CODIGO_MATERIAL) FROM "
                                                "KORVA_MAT.MATERIAL WHERE TIPO_MATERIAL = 'P' "
                                                "AND SITUACAO = 'D'"))
                                .toLongLong();
    // The material's existing products are removed and exactly two are inserted, so the product
    // view lists it twice.
    Exec(QStringLiteral("DELETE KORVA_VEN.PRODUTO WHERE CODIGO_MATERIAL = %1").arg(material));
    for (const char* codigo : {"90001", "90002"})
        Exec(QStringLiteral("INSERT INTO KORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, "
                            "CODIGO_MATERIAL, DESCRICAO) VALUES (KORVA_VEN.SQ_PRODUTO.NEXTVAL, "
                            "'%1', %2, 'PRODUTO %1')")
                 .arg(QString::fromLatin1(codigo))
                 .arg(material));
    Mostra();
    lista->RadioButton2->click();
    EXPECT_EQ(Codigos().count(QString::number(material)), 2);
    ASSERT_TRUE(
        lista->Q_Material->Locate(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("90002")));
    ui::ScriptedModals script;
    // Blocking from one product row writes one history row for the material and takes both of its
    // product rows off the active list.
    Bloqueia(script, QStringLiteral("901"));
    EXPECT_EQ(Exec(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL "
                                  "WHERE CODIGO_MATERIAL = %1 AND MOTIVO = 'TESTE BLOQUEIO'")
                       .arg(material))
                  .toInt(),
              1);
    EXPECT_EQ(Codigos().count(QString::number(material)), 0);

    // Materials list one row per material however many products it has.
    Exec(QStringLiteral("UPDATE KORVA_MAT.MATERIAL SET TIPO_MATERIAL = 'M' WHERE "
                        "CODIGO_MATERIAL = %1")
             .arg(material));
    // Once its kind is 'M', the blocked materials view lists it once, even though it still has two
    // products.
    lista->RadioButton1->click();
    lista->rgAtivosBloqueados->SetItemIndex(1);
    lista->rgAtivosBloqueadosClick();
    EXPECT_EQ(Codigos().count(QString::number(material)), 1);
}

TEST_F(MaterialTest, AUserSeesOnlyTheGroupsItMaintains) {
    const QString grupo = QStringLiteral(
        "CODIGO_FAMILIA = (SELECT CODIGO_FAMILIA FROM KORVA_MAT.MATERIAL WHERE NOME "
        "= 'PARAFUSO ABC') AND CODIGO_GRUPO = (SELECT CODIGO_GRUPO FROM KORVA_MAT.MATERIAL WHERE "
        "NOME = 'PARAFUSO ABC')");
    // DEMO loses its link to the family and group of "PARAFUSO ABC". COMPRAS gets a link with
    // MANUTENCAO 0: inserted if absent, otherwise updated, so the result is the same either way.
    Exec(QStringLiteral("DELETE KORVA_MAT.GRUPO_USUARIO WHERE USUARIO = 'DEMO' AND ") + grupo);
    Exec(QStringLiteral("INSERT INTO KORVA_MAT.GRUPO_USUARIO (CODIGO_FAMILIA, CODIGO_GRUPO, "
                        "USUARIO, MANUTENCAO) SELECT CODIGO_FAMILIA, CODIGO_GRUPO, 'COMPRAS', 0 "
                        "FROM KORVA_MAT.MATERIAL WHERE NOME = 'PARAFUSO ABC' AND NOT EXISTS "
                        "(SELECT 1 FROM KORVA_MAT.GRUPO_USUARIO WHERE USUARIO = 'COMPRAS' AND ") +
         grupo + QStringLiteral(")"));
    Exec(QStringLiteral("UPDATE KORVA_MAT.GRUPO_USUARIO SET MANUTENCAO = 0 WHERE USUARIO = "
                        "'COMPRAS' AND ") +
         grupo);
    for (const char* usuario : {"DEMO", "COMPRAS"}) {
        // Abre reopens the session as each user in turn, and the seed inserts add nothing the
        // second time.
        Abre(QString::fromLatin1(usuario));
        Mostra();
        EXPECT_FALSE(Listado(abc)) << usuario;
        const QString nomes = Nomes().join(QLatin1Char('|'));
        EXPECT_FALSE(nomes.contains(QStringLiteral("PARAFUSO ABC"))) << usuario;
    }
}

TEST_F(MaterialTest, PrintsTheListUnderItsTitle) {
    Mostra();
    QStringList cabecalho;
    // Replacing the preview runner keeps the preview dialog from blocking and captures the first
    // page's header texts. It is reset right after, so later tests get the normal runner.
    report::setPreviewRunner([&](report::PreviewDialog& dialog) {
        cabecalho = dialog.viewer()->currentPage()->texts(report::BandType::PageHeader);
    });
    lista->Imprime1->trigger();
    report::setPreviewRunner({});
    EXPECT_TRUE(cabecalho.contains(QStringLiteral("Listagem Suprimentos")))
        << cabecalho.join('|').toStdString();
}

TEST_F(MaterialTest, MinimisingAndRestoringTheWindowChangesNothing) {
    Mostra();
    lista->RadioButton2->click();
    const QString produto =
        lista->Q_Material->FieldByName(QStringLiteral("DESCRICAO_PRODUTO"))->AsString();
    Pesquisa(QStringLiteral("Produto"), QStringLiteral("="), produto, lista->RadioIdentico);
    const QStringList listados = Codigos();
    const QString instrucao = lista->Q_Material->SQLText();
    const QString inicial = lista->SQL_INICIAL_Filtro;
    // The search must have changed the query's SQL, otherwise the checks after restoring the
    // window would prove nothing.
    ASSERT_NE(instrucao, inicial) << "a search is in force";

    lista->showMinimized();
    QApplication::processEvents();
    lista->showNormal();
    QApplication::processEvents();

    EXPECT_TRUE(lista->RadioButton2->isChecked());
    EXPECT_EQ(lista->Q_Material->ParamByName(QStringLiteral("tipo_material")).AsString(),
              QStringLiteral("P"));
    EXPECT_EQ(lista->Q_Material->SQLText(), instrucao);
    EXPECT_EQ(lista->SQL_INICIAL_Filtro, inicial);
    EXPECT_EQ(lista->ComboBox1->currentText(), QStringLiteral("Produto"));
    EXPECT_EQ(Codigos(), listados);
}

TEST_F(MaterialTest, CtrlTabMovesTheFocusBetweenTheGridAndTheSearch) {
    Mostra();
    // The window must be active for the Ctrl+Tab key events to move the focus.
    QApplication::setActiveWindow(lista.get());
    lista->DBGrid1->setFocus();
    QApplication::processEvents();
    QTest::keyClick(lista->DBGrid1, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), lista->Word_Search);
    QTest::keyClick(lista->Word_Search, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), lista->DBGrid1);
    // The focus switch is not offered as an action in the popup menu.
    EXPECT_FALSE(lista->PopupMenu1->actions().contains(lista->MudarFoco1));
}

// Another workstation commits while this one has its list open and only partly read: the
// list never makes this session read old data or refuse its writes.
TEST_F(MaterialTest, AnotherWorkstationsCommitsReachTheNextStatement) {
    Mostra();
    // The list must still be partly fetched, so its cursor stays open while the other session
    // commits.
    ASSERT_FALSE(lista->Q_Material->AllFetched());
    const qint64 primeiro =
        lista->Q_Material->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->AsInteger();
    korva::test::SessionProcess outra(temp.name());
    ASSERT_TRUE(outra.startError().isEmpty());
    // Sent without "begin", so the other session's rename is committed by the time the answer
    // arrives.
    ASSERT_EQ(outra.send(QStringLiteral("exec UPDATE KORVA_MAT.MATERIAL SET NOME = 'PARAFUSO "
                                        "RENOMEADO' WHERE CODIGO_MATERIAL = %1")
                             .arg(primeiro)),
              "ok 1");

    ui::ScriptedModals script;
    // Blocks the first row, which is current after Mostra. The other session then sees exactly one
    // history row, so this session's write was committed.
    Bloqueia(script, QStringLiteral("901"));
    EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join('|').toStdString();
    ASSERT_EQ(outra.send(QStringLiteral("query SELECT COUNT(*) FROM KORVA_MAT.HISTORICO_BLOQUEIO_"
                                        "MATERIAL WHERE CODIGO_MATERIAL = %1 AND "
                                        "ID_MOTIVO_BLOQUEIO_MATERIAL = 901")
                             .arg(primeiro)),
              "ok");
    EXPECT_EQ(outra.rows(), QStringList{QStringLiteral("1")});

    lista->rgAtivosBloqueados->SetItemIndex(1);
    lista->rgAtivosBloqueadosClick();
    // The renamed name is found in the blocked list, so the next statement reads the other
    // session's committed change.
    Pesquisa(QStringLiteral("Material"), QStringLiteral("Contendo"), QStringLiteral("renomeado"),
             lista->RadioMaiuscula);
    EXPECT_EQ(Nomes(), QStringList{QStringLiteral("PARAFUSO RENOMEADO")});

    // the configuration is read again when the window opens next
    ASSERT_EQ(outra.send(QStringLiteral(
                  "exec UPDATE KORVA.CONFIG_KORVA SET ATIVA_CAD_PRODUTO_SUPRIMENTO = 1")),
              "ok 1");
    // The other session switched on ATIVA_CAD_PRODUTO_SUPRIMENTO, so the new window shows the
    // configuration error. `script` still holds no earlier messages, so this one comes first.
    Mostra();
    EXPECT_TRUE(script.Messages().value(0).startsWith(QStringLiteral("É necessário configurar")));
    EXPECT_FALSE(lista->vAtivaCadProdutoSuprimento);
}

// A date searched "Contendo" is compared as the date the user sees.
TEST_F(MaterialTest, ADateSearchedByPartOfItsTextFindsItsRows) {
    Exec(QStringLiteral("UPDATE KORVA_MAT.MATERIAL SET DATA_CRIACAO = TO_DATE('15/02/2022 10:20:00', "
                        "'DD/MM/YYYY HH24:MI:SS') WHERE CODIGO_MATERIAL = %1")
             .arg(abc));
    Mostra();
    Pesquisa(QStringLiteral("Data Criação"), QStringLiteral("Contendo"), QStringLiteral("02/2022"));
    EXPECT_TRUE(Codigos().contains(QString::number(abc)));
    // The loop starts at the first row because Codigos rewound the dataset. Month 2 of 2022 gives
    // 2 × 10000 + 2022 = 22022.
    for (db::Query* q = lista->Q_Material; !q->Eof(); q->Next()) {
        const QDate d = q->FieldByName(QStringLiteral("DATA_CRIACAO"))->AsDateTime().date();
        EXPECT_EQ(d.month() * 10000 + d.year(), 22022);
    }
}

// Whatever is typed, on whatever column, the search finds rows or finds none; on the server a
// text that is no number or date compared with one is refused, as Oracle refuses it.
TEST_F(MaterialTest, ASearchOfAnyShapeNeverFails) {
    Mostra();
    // The texts are a partial date, a number too large for a double, a quote with LIKE wildcards
    // and a backslash, a 300-digit number, and a text with a parenthesis and OR.
    const QStringList texts = {QStringLiteral("02/2022"), QStringLiteral("-1e999"), QStringLiteral("'%_\\"),
                               QString(300, QLatin1Char('9')), QStringLiteral("ção) OR (1 = 1")};
    const bool servidor = korva::test::programEngine() == korva::test::Engine::Server;
    for (QRadioButton* kind : {lista->RadioButton1, lista->RadioButton2, lista->RadioButton3}) {
        kind->click();
        const QStringList choices = [&] {
            QStringList out;
            for (int i = 0; i < lista->ComboBox1->count(); ++i) out << lista->ComboBox1->itemText(i);
            return out;
        }();
        // Every field of every kind is tried with both operators and every text. A new script for
        // each search makes its messages belong to that search only, and `antes` keeps the rows
        // listed before it.
        for (const QString& campo : choices)
            for (const char* operador : {"Contendo", "<"})
                for (const QString& texto : texts) {
                    ui::ScriptedModals script;
                    const QStringList antes = Codigos();
                    Pesquisa(campo, QString::fromLatin1(operador), texto);
                    // On the server engine the only tolerated outcome other than success is the
                    // single conversion-error message, and the list must be left unchanged. Any
                    // other message fails the test at its first case.
                    if (servidor && script.Messages().size() == 1 &&
                        script.Messages()[0].startsWith(QStringLiteral("Erro no filtro!")) &&
                        script.Messages()[0].contains(
                            QStringLiteral("invalid input syntax for type"))) {
                        ASSERT_EQ(Codigos(), antes);  // the list stays as it was
                        continue;
                    }
                    ASSERT_TRUE(script.Shown().isEmpty())
                        << campo.toStdString() << ' ' << operador << ' ' << texto.toStdString() << ": "
                        << script.Messages().join('|').toStdString();
                }
    }
}
