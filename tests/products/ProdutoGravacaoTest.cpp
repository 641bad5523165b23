// "Grava" asks the material record for the product's child tables, and stops asking for a
// product a failed save left being inserted; closing asks Yes, No or Cancel for changes,
// checks the child tables and gives a product-kind material its product's code.

#include "ProdutoFixture.h"
#include "db/Errors.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Edicao.h"

namespace {

class ProdutoGravacaoTest : public ProdutoTest {
protected:
    // Types over a control and leaves it.
    static void Digita(QWidget* control, const QString& texto) {
        FocaControle(control);
        static_cast<QLineEdit*>(control)->selectAll();
        Keys(control, texto);
        Press(Qt::Key_Tab);
    }
    int Produtos(const char* codigo) {
        return Exec(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO "
                                   "= '%1'")
                        .arg(QLatin1String(codigo)))
            .toInt();
    }
};

}  // namespace

// The flag is on while the save posts; a save that fails leaves it on only for a product
// that was already stored.
TEST_F(ProdutoGravacaoTest, GravaAsksForTheChildTablesAndAFailedNewProductStopsAsking) {
    QList<bool> aoGravar;
    material->antesDeGravar = [&] { aoGravar << material->validar; };
    material->validar = false;
    Novo([&](TF_Material_Detalhe_Produto& f) {
        Digita(f.E_CODIGO_PRODUTO, QStringLiteral("9001"));
        f.B_Grava->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(aoGravar, QList<bool>{true});
    EXPECT_TRUE(material->validar);
    EXPECT_EQ(Produtos("9001"), 1);
    EXPECT_EQ(Gravado(QStringLiteral("9001"), QStringLiteral("DESCRICAO")).toString(),
              QStringLiteral("PICANHA BOVINA RESFRIADA"));

    // Refused by the product's checks (silently, after their message), or by the database.
    for (const bool silencioso : {true, false}) {
        SCOPED_TRACE(silencioso);
        material->antesDeGravar = [&] {
            if (silencioso) ui::Abort();
            throw db::DatabaseError(QStringLiteral("ORA-00001: restrição exclusiva violada"));
        };
        ui::ScriptedModals script;
        Novo(script, [&](TF_Material_Detalhe_Produto& f) {
            Digita(f.E_CODIGO_PRODUTO, QStringLiteral("9002"));
            f.B_Grava->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.MainTable->State(), db::DataSetState::Insert);
            EXPECT_FALSE(material->validar);
            material->antesDeGravar = {};
            Desiste(f);
        });
        EXPECT_EQ(script.Messages().size(), silencioso ? 0 : 1);
        EXPECT_EQ(Produtos("9002"), 0);
        material->validar = true;
    }

    // A stored product that fails to save keeps the flag.
    material->antesDeGravar = [] { ui::Abort(); };
    Vai(QStringLiteral("1001"));
    Altera([&](TF_Material_Detalhe_Produto& f) {
        Digita(f.E_DESCRICAO_FATURAMENTO, QStringLiteral("PICANHA"));
        f.B_Grava->click();
        EXPECT_TRUE(material->validar);
        material->antesDeGravar = {};
        Desiste(f);
    });
}

// Yes saves and checks the child tables; No gives the changes up; Cancel keeps the form
// open. Untouched, nothing is asked, and the row being changed is checked.
TEST_F(ProdutoGravacaoTest, CloseWithYesNoAndCancel) {
    const QString pergunta = QStringLiteral("Dados alterados. Deseja gravar o registro?");
    struct Caso {
        int resposta;  // mrNone: nothing typed
        bool fechou;
        const char* gravado;
        QList<bool> verificacoes;
    };
    const Caso casos[] = {
        {ui::mrCancel, false, "CONTRA", {}},
        {ui::mrNo, true, "CONTRA", {}},
        {ui::mrYes, true, "PICANHA", {true}},
        {ui::mrNone, true, "PICANHA", {false}},
    };
    Exec(
        QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET DESCRICAO_FATURAMENTO = 'CONTRA' WHERE "
                       "CODIGO_PRODUTO = '1001'"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        material->Abre(picanha);
        Vai(QStringLiteral("1001"));
        material->verificacoes.clear();
        material->validar = false;
        ui::ScriptedModals script;
        Altera(script, [&](TF_Material_Detalhe_Produto& f) {
            if (c.resposta != ui::mrNone) {
                Digita(f.E_DESCRICAO_FATURAMENTO, QStringLiteral("PICANHA"));
                script.Answer(c.resposta);
            }
            Press(Qt::Key_Escape);
            EXPECT_EQ(!f.isVisible(), c.fechou);
            if (!c.fechou) Desiste(f);
        });
        EXPECT_EQ(script.Messages(),
                  c.resposta == ui::mrNone ? QStringList() : QStringList{pergunta});
        EXPECT_EQ(
            Gravado(QStringLiteral("1001"), QStringLiteral("DESCRICAO_FATURAMENTO")).toString(),
            QString::fromLatin1(c.gravado));
        EXPECT_EQ(material->verificacoes, c.verificacoes);
    }
}

// A product-kind material being changed takes its product's code as it closes (the code it
// was given back when the changes were given up).
TEST_F(ProdutoGravacaoTest, AProductKindMaterialTakesTheProductsCode) {
    for (const bool editando : {false, true}) {
        SCOPED_TRACE(editando);
        material->Abre(picanha);
        if (editando) material->material->Edit();
        Vai(QStringLiteral("2001"));
        ui::ScriptedModals script;
        script.Answer(ui::mrNo);
        Altera(script, [&](TF_Material_Detalhe_Produto& f) {
            Digita(f.E_CODIGO_PRODUTO, QStringLiteral("2099"));
            f.B_Sair->click();
        });
        EXPECT_EQ(material->material->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->AsString(),
                  editando ? QStringLiteral("2001") : QStringLiteral("1001"));
        material->material->Cancel();
    }
}
