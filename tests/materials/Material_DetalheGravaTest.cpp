// Saving the material record: the checks before the row is posted, what follows it, the
// commit step with its publication, and closing and deleting.

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <optional>

#include "MaterialFixture.h"
#include "db/Database.h"
#include "framework/LookupField.h"
#include "integration/echo/EchoServer.h"
#include "materials/Material_Detalhe.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/NumEdit.h"
#include "ui/PageControl.h"

namespace {

// Test fixture for saving the detail form, built on MaterialDetalheTest with helpers that read
// back committed rows, press save, clear a material's history and switch company. Exec is made
// public because the case lambdas below receive a MaterialGravaTest& and call t.Exec; a protected
// member reached through such a reference would not be accessible from the test body.
class MaterialGravaTest : public MaterialDetalheTest {
public:
    using MaterialTest::Exec;
    // Looks a field up by name in lista's Q_Material dataset, the row the open detail form edits.
    // Tests set values here directly to bring the row into the state a check must catch. Names are
    // plain ASCII, hence fromLatin1.
    db::Field* F(const char* name) {
        return lista->Q_Material->FieldByName(QString::fromLatin1(name));
    }

protected:
    // Returns the first value of the query as text, so a count reads as "2" and a concatenation as
    // "a|b", and each check is a single string comparison.
    QString Valor(const QString& sql) { return Exec(sql).toString(); }
    // Reads the name from the table, not the dataset, so it shows whether a save actually reached
    // the database rather than what the form still holds.
    QString Nome(qint64 codigo) {
        return Valor(
            QStringLiteral("SELECT NOME FROM KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = %1")
                .arg(codigo));
    }
    // Clicks the save button as a user would, so the form's own click handler runs every check;
    // setting fields and calling a save routine directly would skip that path.
    static void Grava(TF_Material_Detalhe& f) { QTest::mouseClick(f.B_Grava, Qt::LeftButton); }
    // Without its stock and blocking history, which the database keeps it for.
    void SemHistorico(qint64 codigo) {
        // Deletes the rows in the listed tables that point at the material. Labels hang on the
        // material's products, not on the material itself, so they are found through a subquery on
        // PRODUTO.
        for (const char* sql :
             {"DELETE KORVA_MAT.SALDO_ESTOQUE WHERE CODIGO_MATERIAL = %1",
              "DELETE KORVA_MAT.CONTA_CORRENTE_ESTOQUE WHERE CODIGO_MATERIAL = %1",
              "DELETE KORVA_MAT.HISTORICO_BLOQUEIO_MATERIAL WHERE CODIGO_MATERIAL = %1",
              "DELETE KORVA_VEN.ETIQUETA WHERE SEQUENCIAL_PRODUTO IN (SELECT SEQUENCIAL_PRODUTO "
              "FROM KORVA_VEN.PRODUTO WHERE CODIGO_MATERIAL = %1)"})
            Exec(QString::fromLatin1(sql).arg(codigo));
    }
    // The resold diesel is kept in a warehouse of the second company, where it is maintained.
    qint64 Diesel() {
        // Sets company 2 through the package on this session before the material is looked up by
        // name.
        Exec(QStringLiteral("BEGIN korva.pkg_korva.set_empresa(2); END;"));
        return Material(QStringLiteral("OLEO DIESEL B S10 REVENDA"));
    }
};

}  // namespace

// Each check before the row is posted stops the save with its message, on its page and
// field; the checks run in order, so a row failing two shows the first.
TEST_F(MaterialGravaTest, TheChecksBeforePostingStopTheSaveInOrder) {
    // An active row of kind 'S', used only by the last case so the validity check is seen with the
    // service wording.
    const qint64 servico = Ativo('S');
    // One check before posting: how to break the row, the modal expected (text, icon, optional
    // title), the page it must leave active and the widget that must hold focus.
    struct Case {
        const char* name;
        std::function<void(MaterialGravaTest&, TF_Material_Detalhe&)> prepara;
        const char* message;
        ui::Icon icon;
        // A pointer to member names the expected page before any form exists; it is resolved per
        // form with f.*c.page when the case is checked.
        TTabSheet* TF_Material_Detalhe::*page;  // null: the page stays
        std::function<QWidget*(TF_Material_Detalhe&)> focus;
        qint64 material = 0;  // abc when 0
        // Null leaves the title unchecked.
        const char* title = nullptr;
    };
    // Builds a preparation that sets one field. The name and value are captured by copy because
    // the lambda outlives this call.
    const auto campo = [](const char* name, const QVariant& value) {
        return [name, value](MaterialGravaTest& t, TF_Material_Detalhe&) {
            t.F(name)->SetValue(value);
        };
    };
    const auto sql = [](const char* statement) {
        return [statement](MaterialGravaTest& t, TF_Material_Detalhe&) {
            t.Exec(QString::fromUtf8(statement));
        };
    };
    // The order matters: "almoxarifado antes dos pesos" breaks both the warehouse and the net
    // weight and expects the warehouse message, which is how the order of the checks is shown. In
    // the validity cases %1 and %2 stand for the code and the typed name.
    const std::vector<Case> cases{
        {"tipo de devolução", campo("CODIGO_TIPO_DEVOLUCAO", 9),
         "ATENÇÃO: Tipo de Devolução inexistente ou a empresa não tem permissão !", ui::Icon::Error,
         nullptr, nullptr},
        {"almoxarifado", campo("CODIGO_ALMOXARIFADO", QVariant()),
         "É obrigatório informar o Almoxarifado Padrão!", ui::Icon::Warning,
         &TF_Material_Detalhe::ts_Estoque,
         [](TF_Material_Detalhe& f) { return f.L_Almoxarifado->Editor(); }, 0,
         ".:: Advertência ::."},
        {"almoxarifado antes dos pesos",
         [](MaterialGravaTest& t, TF_Material_Detalhe&) {
             // Both faults in one row; only the first check's message may appear.
             t.F("CODIGO_ALMOXARIFADO")->Clear();
             t.F("PESO_LIQUIDO")->SetAsFloat(0);
         },
         "É obrigatório informar o Almoxarifado Padrão!", ui::Icon::Warning,
         &TF_Material_Detalhe::ts_Estoque,
         [](TF_Material_Detalhe& f) { return f.L_Almoxarifado->Editor(); }, 0,
         ".:: Advertência ::."},
        {"ANP", campo("CODIGO_PRODUTO_ANP", 12345),
         "O código de produto ANP deve ter 9 posições! Por favor, verifique!", ui::Icon::Error,
         nullptr, nullptr},
        {"peso líquido", campo("PESO_LIQUIDO", 0),
         "O \"Peso Líquido/Peso Bruto\" do produto deve ser preenchido e maior que zero!",
         ui::Icon::Warning, &TF_Material_Detalhe::ts_Geral,
         [](TF_Material_Detalhe& f) { return f.N_PESO_LIQUIDO; }, 0, ".:: Advertência ::."},
        {"peso bruto", campo("PESO_BRUTO", QVariant()),
         "O \"Peso Líquido/Peso Bruto\" do produto deve ser preenchido e maior que zero!",
         ui::Icon::Warning, &TF_Material_Detalhe::ts_Geral,
         [](TF_Material_Detalhe& f) { return f.N_PESO_BRUTO; }, 0, ".:: Advertência ::."},
        {"tipo EFD",
         [](MaterialGravaTest& t, TF_Material_Detalhe&) {
             // Both EFD type fields are cleared, so neither can satisfy the check.
             t.F("CODIGO_TIPO_EFD")->Clear();
             t.F("ID_TIPO_ITEM_EFD")->Clear();
         },
         "É necessário informar o campo Tipo na Aba EFD. Por favor, verifique!", ui::Icon::Error,
         nullptr, nullptr},
        {"NCM sempre",
         [](MaterialGravaTest& t, TF_Material_Detalhe&) {
             // 'T' requires an NCM on every row, whatever its EFD type.
             t.Exec(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET OBRIGATORIO_NCM = 'T'"));
             t.F("CODIGO_CLASSIFICACAO_FISCAL")->Clear();
             t.F("CODIGO_NCM")->Clear();
         },
         "Campo Código NCM não preenchido! É necessário informar a Classificação Fiscal na Aba "
         "Geral. Por favor, verifique!",
         ui::Icon::Error, nullptr, nullptr},
        {"NCM por tipo EFD",
         [](MaterialGravaTest& t, TF_Material_Detalhe&) {
             // 'O' requires the NCM only for some EFD types. "00" is not among those the message
             // exempts, so the cleared NCM is refused.
             t.Exec(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET OBRIGATORIO_NCM = 'O'"));
             t.F("CODIGO_CLASSIFICACAO_FISCAL")->Clear();
             t.F("CODIGO_NCM")->Clear();
             t.F("CODIGO_TIPO_EFD")->SetAsString(QStringLiteral("00"));
         },
         "Para Materiais do Tipo EFD diferente de  07, 08, 09, 10 e 99, o preenchimento do "
         "Campo NCM é obrigatório! Por favor, informe a Classificação Fiscal na Aba Geral!",
         ui::Icon::Error, nullptr, nullptr},
        {"vigência do material",
         [](MaterialGravaTest& t, TF_Material_Detalhe&) {
             // Per the expected message, this classification's NCM is out of its validity period.
             // The material and the service cases differ only in the noun the message uses.
             t.F("CODIGO_CLASSIFICACAO_FISCAL")->SetAsString(QStringLiteral("142"));
         },
         "O NCM 3402.20.00 informado para o Material <%1-%2> com o término "
         "<31/03/2022> está fora da vigência, por favor, verifique!",
         ui::Icon::Warning, nullptr, nullptr},
        {"vigência do serviço",
         [](MaterialGravaTest& t, TF_Material_Detalhe&) {
             t.F("CODIGO_CLASSIFICACAO_FISCAL")->SetAsString(QStringLiteral("142"));
         },
         "O NCM 3402.20.00 informado para o Serviço <%1-%2> com o término <31/03/2022> está "
         "fora da vigência, por favor, verifique!",
         ui::Icon::Warning, nullptr, nullptr, servico},
    };
    // The list is shown once; each case then opens its row through Altera and cancels it
    // afterwards.
    Mostra();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row code is read per case so that 0 can mean the fixture's abc.
        const qint64 material = c.material ? c.material : abc;
        // The list is switched to the service kind before the service row is opened. The switch is
        // never undone, which is why the service case comes last.
        if (material == servico) lista->RadioButton3->click();
        // The old name is read first. The form gets it with " X" appended, and after the case the
        // table must still hold the old name.
        const QString nome = Nome(material);
        Altera(material, [&](TF_Material_Detalhe& f) {
            const qsizetype antes = script.Shown().size();
            // Every case starts on Observacao, so a check that leaves the page alone (page null)
            // can be told apart from one that moves it.
            f.PageControl1->SetActivePage(f.ts_Observacao);
            c.prepara(*this, f);
            // Each case changes the name, so a check that wrongly let the save through would show
            // up in Nome after the case.
            Digita(f.E_NOME, nome + QStringLiteral(" X"));
            Grava(f);
            EXPECT_TRUE(f.isVisible());
            // Exactly one new modal: the first failing check stops the save before any later check
            // can show anything.
            ASSERT_EQ(script.Shown().size(), antes + 1);
            const ui::ShownModal& m = script.Shown().last();
            // For example, with material 42 and stored name "SABAO" the expected text contains
            // "<42-SABAO X>", the code and the name as typed.
            EXPECT_EQ(m.text.toStdString(),
                      QString::fromUtf8(c.message)
                          .replace(QStringLiteral("%1"), QString::number(material))
                          .replace(QStringLiteral("%2"), nome + QStringLiteral(" X"))
                          .toStdString());
            EXPECT_EQ(m.icon, c.icon);
            if (c.title) EXPECT_EQ(m.title, QString::fromUtf8(c.title));
            EXPECT_EQ(f.PageControl1->ActivePage(), c.page ? f.*c.page : f.ts_Observacao);
            if (c.focus) EXPECT_EQ(QApplication::focusWidget(), c.focus(f));
            // Still in Edit: the row was never posted to the dataset.
            EXPECT_EQ(lista->Q_Material->State(), db::DataSetState::Edit);
            f.Cancela();
        });
        EXPECT_EQ(Nome(material), nome);
        // Restores 'T' after each case so that the 'O' set by the EFD case does not carry into the
        // cases after it.
        Exec(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET OBRIGATORIO_NCM = 'T'"));
    }
}

// The NCM rules by their edges: a material of EFD type "07" needs no NCM, a classification
// ending today is still in force, and a product is not held to its validity.
TEST_F(MaterialGravaTest, WhatPassesTheNcmChecks) {
    // From here on the NCM is required only by EFD type.
    Exec(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET OBRIGATORIO_NCM = 'O'"));
    // Classification 101 now ends today; the save below must still accept it as in force.
    Exec(
        QStringLiteral("UPDATE KORVA_FIS.CLASSIFICACAO_FISCAL SET FIM_VIGENCIA = "
                       "TRUNC(SYSDATE) WHERE CODIGO_CLASSIFICACAO = '101'"));
    // EFD type "07" is exempt, so a row with no classification and no NCM saves and the form
    // closes.
    Altera(abc, [&](TF_Material_Detalhe& f) {
        F("CODIGO_CLASSIFICACAO_FISCAL")->Clear();
        F("CODIGO_NCM")->Clear();
        F("CODIGO_TIPO_EFD")->SetAsString(QStringLiteral("07"));
        Grava(f);
        EXPECT_FALSE(f.isVisible());
    });
    Altera(abc, [&](TF_Material_Detalhe& f) {
        // Typing the classification code fills CODIGO_NCM through the lookup. The saved MATERIAL
        // row then carries that NCM, as the query after this block shows.
        Digita(f.L_Classificacao_Fiscal->Editor(), QStringLiteral("101"));
        EXPECT_EQ(F("CODIGO_NCM")->AsString(), QStringLiteral("0102.29.90"));
        Grava(f);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT CLASSIFICACAO_FISCAL FROM KORVA_MAT.MATERIAL WHERE "
                                   "CODIGO_MATERIAL = %1")
                        .arg(abc)),
              QStringLiteral("0102.29.90"));
    // A product given the same out-of-force classification that the checks test refuses for a
    // material or service; here it saves.
    const qint64 produto = Ativo('P');
    lista->RadioButton2->click();
    Altera(produto, [&](TF_Material_Detalhe& f) {
        F("CODIGO_CLASSIFICACAO_FISCAL")->SetAsString(QStringLiteral("142"));
        Grava(f);
        EXPECT_FALSE(f.isVisible());
    });
    // Not a single message was shown anywhere in the test, warning or error.
    EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join('|').toStdString();
}

// A single-phase fuel needs its biodiesel blend and the origin of its fuel.
TEST_F(MaterialGravaTest, ASinglePhaseFuelNeedsItsBlendAndItsOrigin) {
    // The diesel row is single-phase, which is the only case these checks apply to.
    const qint64 diesel = Diesel();
    const QString indice = QStringLiteral(
        "O Campo \"Fiscal -> Combustível -> Índice Mistura do "
        "Biodiesel\" deve ser %1");
    // The origin statements are never undone. Zeroing the RJ share comes before deleting every
    // origin row, so each case still sees the rows it needs.
    const struct {
        const char* name;
        QVariant indice;
        const char* origem;  // statement run first, if any
        QString message;
    } cases[] = {
        {"sem índice", QVariant(), nullptr, indice.arg(QStringLiteral("preenchido!"))},
        {"índice zero", 0, nullptr,
         indice.arg(QStringLiteral("maior que zero e menor ou igual a 100!"))},
        {"índice acima de 100", 100.5, nullptr,
         indice.arg(QStringLiteral("maior que zero e menor ou igual a 100!"))},
        {"origem zerada", 14,
         "UPDATE KORVA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL SET PERCENTUAL_ORIGEM_UF = 0 WHERE "
         "UF_ORIGEM_PRODUTOR = 'RJ'",
         QStringLiteral("Há \"Origem do Combustível\" com valores zerados para o campo "
                        "\"Percentual Originário para a UF\". Este campo deve ser maior que "
                        "zero e menor ou igual a 100.")},
        {"sem origem", 14, "DELETE KORVA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL",
         QStringLiteral("A Origem do Combustível deve ser preenchido")},
    };
    Mostra();
    lista->RadioButton2->click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs before the form opens, so the form loads the changed origin rows.
        if (c.origem) Exec(QString::fromLatin1(c.origem));
        Altera(diesel, [&](TF_Material_Detalhe& f) {
            // Confirms the form has taken the row as single-phase; otherwise none of these checks
            // would run.
            EXPECT_TRUE(f.vTributacaoMonofasica);
            F("INDICE_MISTURA")->SetValue(c.indice);
            const qsizetype antes = script.Shown().size();
            QTest::mouseClick(f.B_Novo, Qt::LeftButton);  // saves without the shares' total
            // One modal per case, with the first failing fuel rule.
            ASSERT_EQ(script.Shown().size(), antes + 1);
            EXPECT_EQ(script.Shown().last().text, c.message);
            EXPECT_TRUE(f.isVisible());
            f.Cancela();
        });
    }
}

// After the row is posted: the products take the name of their material, its stock row in
// the default warehouse is written once, and a kind other than material still needs its
// EFD type.
TEST_F(MaterialGravaTest, WhatFollowsTheRowPosted) {
    const qint64 alcatra = Material(QStringLiteral("ALCATRA BOVINA RESFRIADA"));
    // The name is longer than 60 characters, so the products' billing description takes only its
    // first 60, which end in "NOTA FI", while DESCRICAO keeps the whole name.
    const QString nome = QStringLiteral(
        "ALCATRA BOVINA RESFRIADA COM NOME MUITO LONGO PARA A "
        "NOTA FISCAL ELETRONICA");
    Mostra();
    lista->RadioButton2->click();
    Altera(alcatra, [&](TF_Material_Detalhe& f) {
        Digita(f.E_NOME, nome);
        Digita(f.L_Almoxarifado->Editor(), QStringLiteral("1"));
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    // Both of the material's products take the new name, counted as "2".
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PRODUTO WHERE "
                                   "CODIGO_MATERIAL = %1 AND DESCRICAO = '%2' AND "
                                   "DESCRICAO_FATURAMENTO = '%3'")
                        .arg(alcatra)
                        .arg(nome, nome.left(60))),
              QStringLiteral("2"));
    // Three columns concatenated so one comparison checks the stock row written in warehouse 1.
    EXPECT_EQ(Valor(QStringLiteral("SELECT CODIGO_UNIDADE_MEDIDA || XYZ || ATIVO FROM "
                                   "KORVA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = %1 AND "
                                   "CODIGO_ALMOXARIFADO = 1")
                        .arg(alcatra)),
              QStringLiteral("KGX1"));
    // The flag is false after the save that wrote the stock row and true after a later save of the
    // same material, which finds the row already there.
    EXPECT_FALSE(lista->existeAlmoxarifadoEstoque);
    Altera(alcatra, [&](TF_Material_Detalhe& f) {
        Digita(f.N_PESO_BRUTO, QStringLiteral("2"));
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
    });
    EXPECT_TRUE(lista->existeAlmoxarifadoEstoque);

    // With the row already posted, a product without an EFD type is still refused, and the page
    // moves from Compra to EFD.
    Altera(alcatra, [&](TF_Material_Detalhe& f) {
        F("CODIGO_TIPO_EFD")->Clear();
        f.PageControl1->SetActivePage(f.ts_Compra);
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(script.Messages().last(),
                  QStringLiteral("O campo \"TIPO\" da aba EFD precisa ser informado, verifique !"));
        EXPECT_EQ(f.PageControl1->ActivePage(), f.ts_EFD);
        f.Cancela();
    });
}

// Inside the save: a material without suppliers takes its group's, and without a default
// conversion unit it is not saved (unless an internal save says so).
TEST_F(MaterialGravaTest, TheCommitStepLinksSuppliersAndWantsADefaultConversion) {
    // Concatenates the count with the MAX of each column. With no rows the MAX values are NULL,
    // and Oracle concatenates NULL as empty, giving "0||||".
    const auto fornecedores = [this] {
        return Valor(QStringLiteral("SELECT COUNT(*) || '|' || MAX(CODIGO_FORNECEDOR) || '|' || "
                                    "MAX(DESCRICAO) || '|' || MAX(CODIGO_UNIDADE_MEDIDA) || '|' "
                                    "|| MAX(CODIGO_MATERIAL_FORNECEDOR) FROM "
                                    "KORVA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_MATERIAL = %1")
                         .arg(abc));
    };
    ASSERT_EQ(fornecedores(), QStringLiteral("0||||"));
    // Saved twice under two names, the link stays a single row whose description is still
    // "PARAFUSO ABC 0" from the first save, so the second save neither adds a link nor rewrites
    // the existing one.
    for (int vez = 0; vez < 2; ++vez) {
        Altera(abc, [&](TF_Material_Detalhe& f) {
            Digita(f.E_NOME, QStringLiteral("PARAFUSO ABC ") + QString::number(vez));
            QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        });
        EXPECT_EQ(fornecedores(), QStringLiteral("1|1|PARAFUSO ABC 0|PC|%1").arg(abc));
    }
    // A supplier of its own: the group's are not added.
    const qint64 outro = Material(QStringLiteral("ALCATRA BOVINA RESFRIADA"));
    lista->RadioButton2->click();
    Altera(outro, [&](TF_Material_Detalhe& f) { QTest::mouseClick(f.B_Grava, Qt::LeftButton); });
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.MATERIAL_FORNECEDOR WHERE "
                                   "CODIGO_MATERIAL = %1")
                        .arg(outro)),
              QStringLiteral("1"));

    // Back to the material kind before abc is opened again.
    lista->RadioButton1->click();
    // No conversion unit of abc is left marked as default.
    Exec(QStringLiteral("UPDATE KORVA_MAT.CONVERSAO_UNIDADE SET UNIDADE_DEFAULT = 0 WHERE "
                        "CODIGO_MATERIAL = %1")
             .arg(abc));
    Altera(abc, [&](TF_Material_Detalhe& f) {
        Digita(f.E_NOME, QStringLiteral("PARAFUSO SEM CONVERSAO"));
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(script.Messages().last(),
                  QStringLiteral("É necessário ter uma unidade conversão marcada como default !"));
        EXPECT_EQ(script.Shown().last().icon, ui::Icon::Error);
        // The refused save left the stored name from the earlier loop.
        EXPECT_EQ(Nome(abc), QStringLiteral("PARAFUSO ABC 1"));
        // Entering "Compra" saves without asking for it.
        f.PageControl1->SetActivePage(f.ts_Compra);
        // The internal save wrote the new name to the table, yet the form stays in Edit with Tag
        // 0.
        EXPECT_EQ(Nome(abc), QStringLiteral("PARAFUSO SEM CONVERSAO"));
        EXPECT_EQ(f.Tag, 0);
        EXPECT_EQ(lista->Q_Material->State(), db::DataSetState::Edit);
        f.Cancela();
    });
}

// A new material: its kind and code are locked by its first save, and the fuel-origin
// shares need add up to 100 only as whole hundredths.
TEST_F(MaterialGravaTest, ANewMaterialIsSavedAfterItsDefaultConversion) {
    // Filled inside the form, where the new row gets its code, and used after the form closes.
    qint64 codigo = 0;
    Novo([&](TF_Material_Detalhe& f) {
        Preenche(f, QStringLiteral("ARRUELA LISA 1/2"));
        codigo = F("CODIGO_MATERIAL")->AsInteger();
        // Entering Compra saves the new row, as the earlier test showed. After that the kind can
        // no longer be chosen and the code field is disabled.
        f.PageControl1->SetActivePage(f.ts_Compra);
        EXPECT_TRUE(f.RG_TIPO_MATERIAL->ReadOnly());
        EXPECT_FALSE(f.E_CODIGO_MATERIAL->isEnabled());
        // Adds the default conversion unit the final save asks for; without it the save is refused
        // as in the previous test.
        ConversaoPadrao(codigo);
        QTest::mouseClick(f.B_Grava, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    // Every saved column in one string, separated by "|".
    EXPECT_EQ(Valor(QStringLiteral("SELECT NOME || '|' || TIPO_MATERIAL || '|' || "
                                   "CODIGO_UNIDADE_MEDIDA || '|' || CODIGO_ALMOXARIFADO || '|' || "
                                   "LOTE_ECONOMICO || '|' || ID_TIPO_ITEM_EFD || '|' || "
                                   "CLASSIFICACAO_FISCAL FROM "
                                   "KORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = %1")
                        .arg(codigo)),
              QStringLiteral("ARRUELA LISA 1/2|M|PC|2|1|8|7318.15.00"));
    EXPECT_TRUE(Listado(codigo));
}

// Only the RJ origin is removed. DECODE gives the SP row the first value and every other row the
// second. With one other row, 60 plus 39.995 is accepted, 60 plus 39.98 is short of 100 and 60
// plus 40.01 is over.
TEST_F(MaterialGravaTest, TheFuelOriginSharesAddUpToAHundredAsWholeHundredths) {
    const qint64 diesel = Diesel();
    Exec(QStringLiteral(
        "DELETE KORVA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL WHERE UF_ORIGEM_PRODUTOR = 'RJ'"));
    const struct {
        double sp, pr;
        const char* message;
    } cases[] = {
        {60, 39.995, nullptr},
        {60, 39.98,
         "Atenção! A soma total dos percentuais dos itens da \"Origem do Combustível\" deve ser "
         "igual a 100%."},
        {60, 40.01,
         "Atenção! A soma total dos percentuais dos itens da \"Origem do Combustível\" não pode "
         "ultrapassar 100%."},
    };
    Mostra();
    lista->RadioButton2->click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pr);
        Exec(QStringLiteral("UPDATE KORVA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL SET PERCENTUAL_ORIGEM_UF "
                            "= DECODE(UF_ORIGEM_PRODUTOR, 'SP', %1, %2)")
                 .arg(c.sp)
                 .arg(c.pr));
        Altera(diesel, [&](TF_Material_Detalhe& f) {
            const qsizetype antes = script.Shown().size();
            QTest::mouseClick(f.B_Grava, Qt::LeftButton);
            // No message expected: the save passes, the form closes and no modal is added.
            if (!c.message) {
                EXPECT_FALSE(f.isVisible());
                EXPECT_EQ(script.Shown().size(), antes);
                return;
            }
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(script.Shown().last().text, QString::fromUtf8(c.message));
            EXPECT_EQ(f.PageControl1->ActivePage(), f.ts_EFD);
            // Leaving is refused the same way.
            QTest::mouseClick(f.B_Sair, Qt::LeftButton);
            EXPECT_TRUE(f.isVisible());
            // Two modals in all: one for the refused save and one for the refused exit.
            EXPECT_EQ(script.Shown().size(), antes + 2);
            f.hide();
        });
    }
}

namespace {

// The integration service on a loopback port, "BriventoWebhooks" pointing at it, and the
// module's session able to open the log's own session.
class MaterialPublicacaoTest : public MaterialGravaTest {
protected:
    // Each variable's previous value, or its absence, is recorded before it is overwritten, so
    // TearDown can restore it or unset it. They are set before the base SetUp runs, so everything
    // it starts already sees them.
    void SetUp() override {
        for (const auto& [nome, valor] : ambiente_) {
            anteriores_.append({nome, qEnvironmentVariableIsSet(nome)
                                          ? std::optional<QByteArray>(qgetenv(nome))
                                          : std::nullopt});
            qputenv(nome, valor);
        }
        MaterialGravaTest::SetUp();
        module->Database1->SetParams(
            {QStringLiteral("SERVER NAME=") + temp.name(), QStringLiteral("USER NAME=KORVA"),
             QStringLiteral("PASSWORD="), QStringLiteral("DEFAULT COMPANY=1")});
        // The echo server's port goes into the URL of the integration row, so publications from
        // the save reach the test server.
        const int porta = echo.inicia();
        Exec(QStringLiteral("UPDATE KORVA_MAT.INTEGRACAO_API SET URL = 'http://127.0.0.1:%1' "
                            "WHERE NOME = 'BriventoWebhooks'")
                 .arg(porta));
    }
    // Reverses SetUp: the base first, then the server is stopped, then the environment is
    // restored.
    void TearDown() override {
        MaterialGravaTest::TearDown();
        echo.para();
        for (const auto& [nome, valor] : anteriores_) {
            if (valor)
                qputenv(nome, *valor);
            else
                qunsetenv(nome);
        }
    }
    // The operations the service received, in order ("insert", "update").
    QStringList Operacoes() const {
        QStringList out;
        for (const auto& r : echo.requisicoes()) {
            const QString corpo = QString::fromStdString(r.corpo);
            const qsizetype at = corpo.indexOf(QStringLiteral("\"operacao\":\""));
            out << corpo.mid(at + 12, corpo.indexOf(QLatin1Char('"'), at + 12) - at - 12);
        }
        return out;
    }
    // The refusal comes as HTTP 200 with an error status in the body, so the save must read the
    // body, not only the status code.
    void Recusa() {
        echo.defineResposta(200, std::string(R"({"status":"Erro","message":"Produto recusado"})"));
    }

    integration::echo::EchoServer echo;

private:
    // The config path points into a fresh temporary directory, where this fixture writes no file.
    QTemporaryDir config_;
    // Declared after config_, so config_ is already constructed when this initializer calls its
    // filePath.
    const QList<QPair<const char*, QByteArray>> ambiente_{
        {"KORVA_CONFIG", config_.filePath(QStringLiteral("nenhum.conf")).toUtf8()},
        {"no_proxy", "127.0.0.1,localhost"},
        {"KORVA_HTTP_TIMEOUT", "10"}};
    QList<QPair<const char*, std::optional<QByteArray>>> anteriores_;
};

}  // namespace

// A change of what the service knows is published inside the save; a service is never
// published, and a refused publication undoes the whole save.
TEST_F(MaterialPublicacaoTest, AChangedMaterialIsPublishedInsideItsSave) {
    // Renaming changes something the service knows, so the save sends one "update" to /produtos,
    // and EnviaWebHooks is "N" afterwards.
    Altera(abc, [&](TF_Material_Detalhe& f) {
        Digita(f.E_NOME, QStringLiteral("PARAFUSO PUBLICADO"));
        Grava(f);
        EXPECT_EQ(f.EnviaWebHooks, QStringLiteral("N"));
    });
    ASSERT_EQ(Operacoes(), QStringList{QStringLiteral("update")});
    EXPECT_EQ(QString::fromStdString(echo.requisicoes().back().caminho),
              QStringLiteral("/produtos"));
    // What the service does not know goes unpublished.
    Altera(abc, [&](TF_Material_Detalhe& f) {
        // Minimum stock is not sent to the service, so no second request follows.
        Digita(f.N_ESTOQUE_MINIMO, QStringLiteral("5"));
        Grava(f);
    });
    EXPECT_EQ(Operacoes().size(), 1);

    // With the suppliers deleted and warehouse 1 entered, this save would also add a supplier link
    // and a stock row. After the refusal neither exists, the name is unchanged and no transaction
    // is left open, so the whole save was rolled back.
    Recusa();
    Exec(
        QStringLiteral("DELETE KORVA_MAT.MATERIAL_FORNECEDOR WHERE CODIGO_MATERIAL = %1").arg(abc));
    Altera(abc, [&](TF_Material_Detalhe& f) {
        Digita(f.E_NOME, QStringLiteral("PARAFUSO RECUSADO"));
        Digita(f.L_Almoxarifado->Editor(), QStringLiteral("1"));
        Grava(f);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(lista->Q_Material->State(), db::DataSetState::Edit);
        // The form still holds the refused name, ready for another try.
        EXPECT_EQ(F("NOME")->AsString(), QStringLiteral("PARAFUSO RECUSADO"));
        f.Cancela();
    });
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.takeFirst().startsWith(QStringLiteral("Erro ao comunicar com o WebHooks ")));
    EXPECT_EQ(Nome(abc), QStringLiteral("PARAFUSO PUBLICADO"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = "
                                   "%1 AND CODIGO_ALMOXARIFADO = 1")
                        .arg(abc)),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.MATERIAL_FORNECEDOR WHERE "
                                   "CODIGO_MATERIAL = %1")
                        .arg(abc)),
              QStringLiteral("0"));
    EXPECT_FALSE(module->Database1->InTransaction());

    // Forgets earlier requests so the empty check below concerns only the service save.
    echo.limpa();
    lista->RadioButton3->click();
    Altera(Ativo('S'), [&](TF_Material_Detalhe& f) {
        Digita(f.E_NOME, QStringLiteral("SERVICO RENOMEADO"));
        Grava(f);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(echo.requisicoes().empty());
}

// A new material whose first save was refused is still new to the service.
TEST_F(MaterialPublicacaoTest, ANewMaterialRefusedOnceIsPublishedAsNewNext) {
    Recusa();
    // The first save is refused and the second accepted. Both are sent as "insert" and only one
    // row exists, so the refusal left nothing the service would have to update.
    Novo([&](TF_Material_Detalhe& f) {
        Preenche(f, QStringLiteral("ARRUELA PUBLICADA"));
        f.Tag = 1;  // as the saves before a side row is added
        Grava(f);
        EXPECT_TRUE(f.isVisible());
        ASSERT_EQ(erros.size(), 1);
        erros.clear();
        // Replaces the refusal before the second save.
        echo.defineResposta(200, std::nullopt);
        Grava(f);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Operacoes(), (QStringList{QStringLiteral("insert"), QStringLiteral("insert")}));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.MATERIAL WHERE NOME = "
                                   "'ARRUELA PUBLICADA'")),
              QStringLiteral("1"));
}

// Leaving with unsaved changes asks, whatever the kind; a product must leave with a product
// in its main unit, or without any it goes.
TEST_F(MaterialGravaTest, ClosingAsksForEveryKindAndAProductNeedsItsProducts) {
    const QString pergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");
    Altera(abc, [&](TF_Material_Detalhe& f) {
        // The row is still untouched, so the exit closes the form without asking.
        QTest::mouseClick(f.B_Sair, Qt::LeftButton);  // untouched: nothing asked
        EXPECT_FALSE(f.isVisible());
    });
    Altera(abc, [&](TF_Material_Detalhe& f) {
        Digita(f.E_NOME, QStringLiteral("PARAFUSO ALTERADO"));
        // The answer is queued for the next modal. Cancel keeps the form open with Tipo_Operacao
        // still "U".
        script.Answer(ui::mrCancel);
        QTest::mouseClick(f.B_Sair, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(script.Messages().last(), pergunta);
        EXPECT_EQ(f.Tipo_Operacao, QStringLiteral("U"));
        // Yes saves and closes, and the operation returns to "N".
        script.Answer(ui::mrYes);
        QTest::mouseClick(f.B_Sair, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.Tipo_Operacao, QStringLiteral("N"));
    });
    EXPECT_EQ(Nome(abc), QStringLiteral("PARAFUSO ALTERADO"));

    // A product whose products are none in its unit stays open; one without products goes.
    const qint64 produto = Ativo('P');
    // Moves all the product's products to unit CX, leaving none in the main unit the message asks
    // for.
    Exec(QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET CODIGO_UNIDADE_MEDIDA = 'CX' WHERE "
                        "CODIGO_MATERIAL = %1")
             .arg(produto));
    lista->RadioButton2->click();
    Altera(produto, [&](TF_Material_Detalhe& f) {
        QTest::mouseClick(f.B_Sair, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(script.Messages().last(),
                  QStringLiteral("ATENÇÃO! É necessário definir um produto com a unidade de "
                                 "venda igual a unidade principal!"));
        f.hide();
    });
    // With no products and no history left, the delete offered on leaving can go through.
    Exec(QStringLiteral("DELETE KORVA_VEN.PRODUTO WHERE CODIGO_MATERIAL = %1").arg(produto));
    SemHistorico(produto);
    const QString exclui = QStringLiteral(
        "Não foi gravado nenhum produto. O Material será excluído! Deseja continuar?");
    Altera(produto, [&](TF_Material_Detalhe& f) {
        // No keeps the form open; Yes deletes the material, which then leaves the table and the
        // list.
        script.Answer(ui::mrNo);
        QTest::mouseClick(f.B_Sair, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(script.Messages().last(), exclui);
        script.Answer(ui::mrYes);
        QTest::mouseClick(f.B_Sair, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM KORVA_MAT.MATERIAL WHERE "
                                   "CODIGO_MATERIAL = %1")
                        .arg(produto)),
              QStringLiteral("0"));
    EXPECT_FALSE(Listado(produto));
}

// "Novo" saves and starts another, unless the family wants quotas its principal product
// lacks.
TEST_F(MaterialGravaTest, NovoWantsTheQuotasOfThePrincipalProduct) {
    const qint64 alcatra = Material(QStringLiteral("ALCATRA BOVINA RESFRIADA"));
    const qint64 picanha = Material(QStringLiteral("PICANHA BOVINA CONGELADA"));
    // With this flag set, Novo checks the quotas of the principal product before saving.
    Exec(
        QStringLiteral("UPDATE KORVA_MAT.FAMILIA SET OBRIGATORIO_CONTROLE_COTA = 1 WHERE "
                       "CODIGO_FAMILIA = 5"));
    Mostra();
    lista->RadioButton2->click();
    Altera(picanha, [&](TF_Material_Detalhe& f) {
        Digita(f.E_NOME, QStringLiteral("PICANHA SEM COTA"));
        // Novo is refused: no new row starts, the dataset stays in Edit on picanha, and its stored
        // name is unchanged.
        QTest::mouseClick(f.B_Novo, Qt::LeftButton);
        EXPECT_EQ(script.Messages().last(),
                  QStringLiteral("ATENÇÃO: É necessário configurar as cotas para o produto "
                                 "principal !"));
        EXPECT_EQ(lista->Q_Material->State(), db::DataSetState::Edit);
        EXPECT_EQ(F("CODIGO_MATERIAL")->AsInteger(), picanha);
        f.Cancela();
    });
    EXPECT_EQ(Nome(picanha), QStringLiteral("PICANHA BOVINA CONGELADA"));
    // The showcase cut has its quotas: it is saved and a new product starts.
    Altera(alcatra, [&](TF_Material_Detalhe& f) {
        Digita(f.E_NOME, QStringLiteral("ALCATRA COM COTA"));
        // Novo saves alcatra and inserts a new row of kind P whose kind can still be chosen, since
        // it has not been saved.
        QTest::mouseClick(f.B_Novo, Qt::LeftButton);
        EXPECT_EQ(lista->Q_Material->State(), db::DataSetState::Insert);
        EXPECT_EQ(F("TIPO_MATERIAL")->AsString(), QStringLiteral("P"));
        EXPECT_FALSE(f.RG_TIPO_MATERIAL->ReadOnly());
    });
    EXPECT_EQ(Nome(alcatra), QStringLiteral("ALCATRA COM COTA"));
}

// A deleted material takes all its products and stock rows with it; a delete the database
// refuses leaves them all.
TEST_F(MaterialGravaTest, DeletingTakesEveryProductAndStockRow) {
    const qint64 alcatra = Material(QStringLiteral("ALCATRA BOVINA RESFRIADA"));
    // Counts the products, stock rows and material rows in one string, starting at "2|2|1".
    const auto contagem = [&](qint64 codigo) {
        return Valor(QStringLiteral("SELECT (SELECT COUNT(*) FROM KORVA_VEN.PRODUTO WHERE "
                                    "CODIGO_MATERIAL = %1) || '|' || (SELECT COUNT(*) FROM "
                                    "KORVA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = %1) || '|' || "
                                    "(SELECT COUNT(*) FROM KORVA_MAT.MATERIAL WHERE "
                                    "CODIGO_MATERIAL = %1) FROM DUAL")
                         .arg(codigo));
    };
    const QString antes = contagem(alcatra);
    ASSERT_EQ(antes, QStringLiteral("2|2|1"));
    Mostra();
    lista->RadioButton2->click();
    ASSERT_TRUE(Listado(alcatra));
    // Its stock history keeps the material: nothing goes.
    script.Answer(ui::mrYes);
    lista->B_Exclui->click();
    EXPECT_EQ(script.Messages().last(), QStringLiteral("Deseja excluir registro?"));
    ASSERT_EQ(erros.size(), 1);
    erros.clear();
    EXPECT_EQ(contagem(alcatra), antes);
    EXPECT_TRUE(Listado(alcatra));
    EXPECT_FALSE(module->Database1->InTransaction());

    // Clears the history and the products' child rows, so only the material, its products and its
    // stock rows remain.
    SemHistorico(alcatra);
    for (const char* filha : {"COTA_VENDA_PRODUTO", "ITEM_PRECO", "COMPOSICAO"})
        Exec(QStringLiteral("DELETE KORVA_VEN.%1 WHERE SEQUENCIAL_PRODUTO IN (SELECT "
                            "SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO WHERE CODIGO_MATERIAL = %2)")
                 .arg(QString::fromLatin1(filha))
                 .arg(alcatra));
    ASSERT_TRUE(Listado(alcatra));
    script.Answer(ui::mrYes);
    // This delete goes through and takes the products and stock rows with it: "0|0|0".
    lista->B_Exclui->click();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    EXPECT_EQ(contagem(alcatra), QStringLiteral("0|0|0"));
    EXPECT_FALSE(Listado(alcatra));
}
