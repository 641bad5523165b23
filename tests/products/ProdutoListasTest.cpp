// The product's lists: what each reads for the product shown, and what their buttons do with
// their rows. A row's own form is stood in for by a plain record form that types the values
// and saves, as the user would.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QTest>

#include "ProdutoFixture.h"
#include "db/Database.h"
#include "db/Errors.h"
#include "db/Field.h"
#include "framework/DetailGrid2.h"
#include "framework/PesquisaBase.h"
#include "ui/DBCheckBox.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"

namespace {

using Preenche = std::function<void(db::Query&)>;

// Fixture for the list tests. Each test starts on product 1014 of the material named CUPIM BOVINO
// RESFRIADO, and the helpers below count the rows stored in the database, drive the side forms and
// pick rows in lookup dialogs.
class ProdutoListasTest : public ProdutoTest {
protected:
    void SetUp() override {
        ProdutoTest::SetUp();
        // Tests that need another product call Mostra again; the ones that do not rely on this
        // starting product.
        Mostra("CUPIM BOVINO RESFRIADO", "1014");
    }

    // Finds the material's code by its name with a query, opens that material with Abre and then
    // goes to the product by code. The name is decoded as UTF-8 before it goes into the SQL.
    void Mostra(const char* material, const char* produto) {
        Abre(Exec(QStringLiteral("SELECT CODIGO_MATERIAL FROM KORVA_MAT.MATERIAL WHERE NOME = '%1'")
                      .arg(QString::fromUtf8(material)))
                 .toLongLong());
        Vai(QString::fromLatin1(produto));
    }

    // Returns the product's sequential key as read from the database. It is used both to count a
    // list's rows and to compare with the key a new row receives.
    QVariant Sequencial(const char* produto) {
        return Exec(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO WHERE "
                                   "CODIGO_PRODUTO = '%1'")
                        .arg(QLatin1String(produto)));
    }
    // The stored rows of a list's table for a product.
    qint64 Linhas(const char* tabela, const char* produto) {
        // Counts what is stored, not what the form's datasets hold, so a row still pending or
        // rolled back does not count. For example, with the two stored compositions of 1014 it
        // returns 2.
        return Exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SEQUENCIAL_PRODUTO = %2")
                        .arg(QLatin1String(tabela))
                        .arg(Sequencial(produto).toLongLong()))
            .toLongLong();
    }

    // The side form that edits the rows; `preenche` types into the row, then "Grava".
    std::unique_ptr<TF_DetailGrid2> lado = std::make_unique<TF_DetailGrid2>();
    // Builds a script step for the side form. When the form opens, it is treated as a
    // TDetailGridBase, preenche writes into the row being edited, and the form's Save button is
    // clicked. The side form itself is the lado member, which the fixture owns; tests only hand
    // its pointer to the product form's Detalhe_ slots.
    static ui::ScriptedModals::FormDriver Grava(Preenche preenche) {
        return [preenche](QWidget& w) {
            auto& d = static_cast<TDetailGridBase&>(w);
            preenche(*d.MainTable);
            d.B_Grava->click();
        };
    }
};

// Sets a field by name; the value goes in as a QVariant, so a null QVariant gives a null field.
void Valor(db::Query& q, const char* campo, const QVariant& valor) {
    q.FieldByName(QString::fromLatin1(campo))->SetValue(valor);
}

// The lookup dialog's row whose column headed `titulo` holds `valor`, chosen; none: cancelled.
ui::ScriptedModals::FormDriver Escolhe(const QString& titulo, const QString& valor) {
    // Looks for the column whose alias equals titulo, then walks its rows until one holds valor.
    // OK is clicked while that row is current, so it is the one the dialog returns.
    return [titulo, valor](QWidget& w) {
        auto& d = dynamic_cast<TPesquisaBase&>(w);
        // An empty value cancels the dialog, which is how tests model a user giving up.
        if (valor.isEmpty()) return d.B_Cancela->click();
        for (db::Field* f : d.Query->Fields()) {
            if (ColumnAlias(*d.Query, f->FieldName()) != titulo) continue;
            for (d.Query->First(); !d.Query->Eof(); d.Query->Next())
                if (f->AsString() == valor) return d.B_OK->click();
        }
        // A value not offered is recorded as a test failure, and the dialog is still cancelled so
        // the test can go on.
        ADD_FAILURE() << "not offered: " << valor.toStdString();
        d.B_Cancela->click();
    };
}

// The values of a field, row by row.
QStringList Coluna(db::Query* q, const char* campo) {
    // Reads one field over every row and then goes back to the first row, so later steps, such as
    // a delete, act on the first row. An empty dataset gives an empty list.
    QStringList values;
    for (q->First(); !q->Eof(); q->Next())
        values << q->FieldByName(QString::fromLatin1(campo))->AsString();
    q->First();
    return values;
}

}  // namespace

// --- reading

TEST_F(ProdutoListasTest, EachListReadsTheRowsOfTheProductShown) {
    // One reading case: the material and product to show, the name of the list's query on the
    // form, the field to read and the values expected in it, in order.
    struct Caso {
        const char* material;
        const char* produto;
        const char* lista;
        const char* campo;
        QStringList valores;
    };
    const Caso casos[] = {
        {"CUPIM BOVINO RESFRIADO", "1014", "Q_Composicao", "CODIGO_PRODUTO", {"1015", "1018"}},
        {"CUPIM BOVINO RESFRIADO", "1014", "Q_Composicao", "PERCENTUAL_PESO", {"60", "40"}},
        {"PATINHO BOVINO RESFRIADO", "1009", "Q_Grupo_Produto", "CODIGO_PRODUTO", {"1007", "1022"}},
        {"CUPIM BOVINO RESFRIADO", "1014", "Q_Descricao", "IDIOMA", {"ESPAÑOL", "ENGLISH", "中文"}},
        {"CUPIM BOVINO RESFRIADO",
         "1014",
         "Q_Descricao",
         "DESCRICAO",
         {"GIBA DE RES REFRIGERADA", "CHILLED BEEF HUMP", "(UNICODE)"}},
        {"CUPIM BOVINO RESFRIADO", "1014", "Q_Composicao_Certificado", "PERCENTUAL", {"97", "3"}},
        {"CUPIM BOVINO RESFRIADO", "1014", "Q_Tabela_Nutricional", "CODIGO", {"1", "2", "3", "4"}},
        {"CUPIM BOVINO RESFRIADO",
         "1014",
         "Q_EAN13",
         "DESCRICAO_PADRAO",
         {"GTIN-8", "GTIN-12", "GTIN-13", "GTIN-14", "Uso Interno"}},
        {"SAL MINERAL BOVINOS 80P 25KG",
         "AG-0037",
         "Q_Receituario",
         "DOSES_APLICACAO",
         {"     0.080 KG/UN", "     0.100 KG/UN"}},
        {"SAL MINERAL BOVINOS 80P 25KG",
         "AG-0037",
         "Q_Receituario",
         "DESCRICAO_PRAGA",
         {"", "CIGARRINHA-DAS-PASTAGENS"}},
        {"CUPIM BOVINO RESFRIADO", "1014", "Q_Similar_Pallet", "CODIGO_PRODUTO", {"1010", "1011"}},
        {"CUPIM BOVINO RESFRIADO",
         "1014",
         "Q_ComposicaoRastreabilidade",
         "CODIGO_PRODUTO",
         {"1015", "1018"}},
        {"CUPIM BOVINO RESFRIADO", "1014", "qryTemplate", "ARQUIVO", {"<nenhum>"}},
        {"CUPIM BOVINO RESFRIADO",
         "1014",
         "qryTemplate",
         "DESC_PRODUTO",
         {"CUPIM BOVINO RESFRIADO"}},
        // another product reads its own
        {"PATINHO BOVINO RESFRIADO", "1009", "Q_Composicao", "CODIGO_PRODUTO", {}},
    };
    // Each case shows its own material and product, so a list that kept the rows of the previous
    // product would fail the later cases.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.produto) + " " + c.lista + "." + c.campo);
        Mostra(c.material, c.produto);
        Altera([&](TF_Material_Detalhe_Produto& f) {
            // The list's query is found among the form's children by object name; a name that
            // matches nothing ends this case.
            auto* q = f.findChild<db::Query*>(QString::fromLatin1(c.lista));
            ASSERT_NE(q, nullptr);
            const QStringList lidos = Coluna(q, c.campo);
            // Rows the demo gives every product may come first or after.
            qsizetype at = 0;
            // The expected values must appear in the same relative order, with other rows allowed
            // around them. For "1015", "1018" in 1014's composition, searching from 0 finds 1015
            // at some index i, and 1018 is then searched only after i, so a reversed order fails.
            // After a miss, at becomes 0 and the next value is searched from the start again.
            for (const QString& v : c.valores) {
                const qsizetype found = lidos.indexOf(v, at);
                EXPECT_GE(found, 0) << v.toStdString() << " in " << lidos.join(u'|').toStdString();
                at = found + 1;
            }
            // An empty expectation checks nothing inside the loop, so the whole column must be
            // empty: 1009 must not show 1014's composition.
            if (c.valores.isEmpty()) EXPECT_EQ(lidos, QStringList());
            Desiste(f);
        });
    }
}

// --- composition

TEST_F(ProdutoListasTest, ACompositionRowIsCheckedInOrderBeforeItIsPosted) {
    // The material's default warehouse is 3; warehouse 4 has a stock row, 1 neither, 10 is
    // inactive. Warehouse 3 holds 60 + 40 already.
    Exec(
        QStringLiteral("INSERT INTO KORVA_MAT.ESTOQUE (CODIGO_ALMOXARIFADO, CODIGO_MATERIAL) "
                       "SELECT 4, CODIGO_MATERIAL FROM KORVA_MAT.MATERIAL WHERE NOME = 'CUPIM "
                       "BOVINO RESFRIADO'"));
    // The three messages are kept as values because several cases expect the same text.
    const QString almoxarifado = QStringLiteral(
        "ATENÇÃO: Almoxarifado inexistente ou não permitido ! É necessário informar o "
        "Almoxarifado Padrão ou algum pertencente aos Depósitos!");
    const QString soma3 = QStringLiteral(
        "A soma dos Percentuais para este produto e almoxarifado 3 não pode ultrapassar 100%!");
    const QString peso =
        QStringLiteral("ATENÇÃO: É Necessário informar o Percentual de Peso para a Composição");
    // One composition row: the warehouse and product typed, the weight share (a null QVariant
    // leaves it empty), the product's ROMANEIO_COMPOSICAO flag, the expected message with its icon
    // and, when not empty, its title.
    struct Caso {
        int almoxarifado;
        const char* produto;
        QVariant percentual;
        int romaneio;
        QString mensagem;  // empty: stored
        ui::Icon icone;
        QString titulo;
    };
    // The cases show the order of the checks. The warehouse comes first: 1 and 10 fail even with
    // an unknown product. In warehouse 3 the total comes before the product, so "9999" still gets
    // the total message. The total is rounded to two decimals, half to even: 100 + 0.005 = 100.005
    // becomes 100.00 and is accepted, while 100 + 0.015 = 100.015 becomes 100.02 and is refused. A
    // zero or empty share gets a warning unless the flag is 1.
    const Caso casos[] = {
        {1, "9999", 50.0, 0, almoxarifado, ui::Icon::Error, {}},  // the first check wins
        {10, "1010", 50.0, 0, almoxarifado, ui::Icon::Error, {}},
        {3, "9999", 0.01, 0, soma3, ui::Icon::Error, {}},
        // shares added as decimals, rounded half to even
        {3, "1010", 0.005, 0, {}, {}, {}},
        {3, "1010", 0.015, 0, soma3, ui::Icon::Error, {}},
        {4, "9999", 100.0, 0, QStringLiteral("Produto não encontrado!"), ui::Icon::Error, {}},
        {4, "1010", 100.0, 0, {}, {}, {}},
        {4, "1010", 0.0, 0, peso, ui::Icon::Warning, QStringLiteral(".:: Advertência ::.")},
        {4, "1010", QVariant(), 0, peso, ui::Icon::Warning, QStringLiteral(".:: Advertência ::.")},
        {4, "1010", 0.0, 1, {}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                         .arg(c.almoxarifado)
                         .arg(QLatin1String(c.produto))
                         .arg(c.percentual.toString())
                         .arg(c.romaneio)
                         .toStdString());
        // Removes whatever an earlier case stored while keeping the two starting rows of 60 and
        // 40, so every case begins from the same two rows.
        Exec(QStringLiteral("DELETE KORVA_VEN.COMPOSICAO WHERE PERCENTUAL_PESO NOT IN (60, 40)"));
        // The flag is written to the database before Mostra, so the form reads it when the product
        // is shown.
        Exec(QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET ROMANEIO_COMPOSICAO = %1 WHERE "
                            "CODIGO_PRODUTO = '1014'")
                 .arg(c.romaneio));
        Mostra("CUPIM BOVINO RESFRIADO", "1014");
        // The product form opens the fixture's plain side form for compositions, which the Grava
        // step fills and saves.
        form->Detalhe_Composicao = lado.get();
        Altera([&](TF_Material_Detalhe_Produto& f) {
            ui::ScriptedModals script;
            script.OnForm(Grava([&](db::Query& q) {
                Valor(q, "CODIGO_ALMOXARIFADO", c.almoxarifado);
                Valor(q, "CODIGO_PRODUTO", QString::fromLatin1(c.produto));
                Valor(q, "QUANTIDADE", 1);
                Valor(q, "PERCENTUAL_PESO", c.percentual);
            }));
            f.Lista_Composicao.Adiciona->click();
            // No scripted step left unused means the side form really opened; without it, the
            // message checks below could pass on an empty script.
            ASSERT_EQ(script.Unused(), 0);
            const QStringList esperadas =
                c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem};
            EXPECT_EQ(script.Messages(), esperadas);
            for (const ui::ShownModal& m : script.Shown()) {
                if (m.kind != ui::ShownModal::Kind::Message) continue;
                EXPECT_EQ(m.icon, c.icone);
                if (!c.titulo.isEmpty()) EXPECT_EQ(m.title, c.titulo);
            }
            // The form's list must agree with what was decided: a third row only when the row was
            // accepted.
            EXPECT_EQ(f.Q_Composicao->RecordCount(), c.mensagem.isEmpty() ? 3 : 2);
            Desiste(f);
        });
        // The database is checked after Altera returns as well, so a row shown in the form but
        // never stored, or stored despite a message, is caught.
        EXPECT_EQ(Linhas("KORVA_VEN.COMPOSICAO", "1014"), c.mensagem.isEmpty() ? 3 : 2);
    }
}

// A new row starts as stock written off nowhere, no bonus, no weight; a row changed without
// touching its zero share is accepted.
TEST_F(ProdutoListasTest, ANewCompositionRowsDefaultsAndAChangeKeepingAZeroShare) {
    // Every stored share is set to 0, so the row changed below already holds a zero share before
    // the user edits it.
    Exec(QStringLiteral("UPDATE KORVA_VEN.COMPOSICAO SET PERCENTUAL_PESO = 0"));
    form->Detalhe_Composicao = lado.get();
    Altera([&](TF_Material_Detalhe_Produto& f) {
        ui::ScriptedModals script;
        // This step only inspects the new row's defaults and clicks nothing, so no row is added by
        // it.
        script.OnForm([&](QWidget& w) {
            db::Query& q = *static_cast<TDetailGridBase&>(w).MainTable;
            // The new row is already tied to the product shown, compared with the key read from
            // the database.
            EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->Value(),
                      Sequencial("1014"));
            // The row's own sequence is filled before the user types anything.
            EXPECT_FALSE(q.FieldByName(QStringLiteral("SEQUENCIAL_COMPOSICAO"))->IsNull());
            for (const char* campo : {"BAIXA_ESTOQUE", "BONIFICADO", "PERCENTUAL_PESO"})
                EXPECT_EQ(q.FieldByName(QString::fromLatin1(campo))->AsString(),
                          QStringLiteral("0"))
                    << campo;
        });
        f.Lista_Composicao.Adiciona->click();
        // Only the quantity changes; the share keeps its stored 0 and must not raise the
        // zero-share warning that a new row would get.
        script.OnForm(Grava([](db::Query& q) { Valor(q, "QUANTIDADE", 2); }));
        f.Lista_Composicao.Modifica->click();
        EXPECT_EQ(script.Messages(), QStringList());
        Desiste(f);
    });
    // A stored maximum quantity of 2 shows that the change was saved.
    EXPECT_EQ(Exec(QStringLiteral("SELECT MAX(QUANTIDADE) FROM KORVA_VEN.COMPOSICAO")).toInt(), 2);
}

TEST_F(ProdutoListasTest, ShippedItemsKeepTheCompositionAndTheLastDeletionClearsTheFlag) {
    // Marking the product for composition shipping is what the delete guard reads.
    Exec(QStringLiteral(
        "UPDATE KORVA_VEN.PRODUTO SET ROMANEIO_COMPOSICAO = 1 WHERE CODIGO_PRODUTO = '1014'"));
    Mostra("CUPIM BOVINO RESFRIADO", "1014");
    Altera([&](TF_Material_Detalhe_Produto& f) {
        ui::ScriptedModals script;
        // No answer is scripted: the refusal must come before any delete question.
        f.Lista_Composicao.Exclui->click();
        // Exactly one modal, the refusal itself, with the product code 1014 in its text.
        ASSERT_EQ(script.Shown().size(), 1);
        EXPECT_EQ(script.Shown()[0].text,
                  QStringLiteral("Atenção! A Composição não pode ser excluída!\nExistem Pedidos "
                                 "Expedidos com o Produto 1014."));
        EXPECT_EQ(script.Shown()[0].title, QStringLiteral("Atenção"));
        EXPECT_EQ(script.Shown()[0].icon, ui::Icon::Warning);
        // Both composition rows are still stored after the refusal.
        EXPECT_EQ(Linhas("KORVA_VEN.COMPOSICAO", "1014"), 2);

        // Shipped for another company only: deleted after the question.
        Exec(QStringLiteral("UPDATE KORVA_VEN.PEDIDO SET CODIGO_EMPRESA = 2"));
        // Each pass answers Yes once and deletes one row: first 1 row is left and the flag stays
        // checked, then 0 are left and deleting the last row clears the flag on the form.
        for (int restam : {1, 0}) {
            ui::ScriptedModals exclui;
            exclui.Answer(ui::mrYes);
            f.Lista_Composicao.Exclui->click();
            // Each pass uses a fresh script, so its messages hold only the question of that
            // delete.
            EXPECT_EQ(exclui.Messages(), QStringList{QStringLiteral("Deseja excluir registro?")});
            EXPECT_EQ(Linhas("KORVA_VEN.COMPOSICAO", "1014"), restam);
            EXPECT_EQ(f.CB_ROMANEIO_COMPOSICAO->isChecked(), restam > 0);
        }
        // No composition left: similar products may come.
        EXPECT_TRUE(f.Lista_Similares.Adiciona->isEnabled());
        // With no composition left, the similar-product buttons are enabled again within the same
        // edit.
        EXPECT_TRUE(f.Lista_Similares.Exclui->isEnabled());
        Desiste(f);
    });
}

// Composition and similar products exclude each other by what is stored, after each row.
TEST_F(ProdutoListasTest, CompositionAndSimilarProductsExcludeEachOther) {
    // One product and whether each list's buttons are enabled when its record is opened.
    struct Caso {
        const char* material;
        const char* produto;
        bool composicao;  // its buttons enabled
        bool similares;
    };
    // 1014 has compositions, so its similar products are off; 1009 has similar products, so its
    // composition is off; 1010 has neither, so both are on.
    const Caso casos[] = {
        {"CUPIM BOVINO RESFRIADO", "1014", true, false},
        {"PATINHO BOVINO RESFRIADO", "1009", false, true},
        {"LAGARTO BOVINO RESFRIADO", "1010", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.produto);
        Mostra(c.material, c.produto);
        Altera([&](TF_Material_Detalhe_Produto& f) {
            for (TSpeedButton* b : {f.Lista_Composicao.Adiciona, f.Lista_Composicao.Modifica,
                                    f.Lista_Composicao.Exclui})
                EXPECT_EQ(b->isEnabled(), c.composicao);
            // The similar-product list has no Modifica button, so only Adiciona and Exclui are
            // checked.
            for (TSpeedButton* b : {f.Lista_Similares.Adiciona, f.Lista_Similares.Exclui})
                EXPECT_EQ(b->isEnabled(), c.similares);
            Desiste(f);
        });
    }
    // A composition stored for the free product closes its similar products, at once.
    form->Detalhe_Composicao = lado.get();
    // The form is still on 1010, the last product shown in the loop, which is the product with
    // neither list.
    Altera([&](TF_Material_Detalhe_Produto& f) {
        ui::ScriptedModals script;
        script.OnForm(Grava([](db::Query& q) {
            // Warehouse 3 with a 100 share on product 1011 passes every composition check, so the
            // row is stored without a message.
            Valor(q, "CODIGO_ALMOXARIFADO", 3);
            Valor(q, "CODIGO_PRODUTO", QStringLiteral("1011"));
            Valor(q, "PERCENTUAL_PESO", 100);
        }));
        f.Lista_Composicao.Adiciona->click();
        EXPECT_EQ(script.Messages(), QStringList());
        // The similar-product buttons turn off right after the save, without reopening the record.
        EXPECT_FALSE(f.Lista_Similares.Adiciona->isEnabled());
        EXPECT_FALSE(f.Lista_Similares.Exclui->isEnabled());
        Desiste(f);
    });
}

// --- similar products, typed in their grid

TEST_F(ProdutoListasTest, ASimilarProductIsTypedOrLookedUpAndStoredAtOnce) {
    // One similar-product case: a typed code, or when digitado is null a code picked with F3 in
    // the lookup, the messages expected and the list afterwards.
    struct Caso {
        const char* digitado;  // null: looked up by F3
        const char* escolhido;
        QStringList mensagens;
        QStringList codigos;  // the list afterwards, and what is stored
    };
    // A known code is added at the end, an unknown one is refused with a message, and an empty one
    // leaves the list as it was without any message.
    const Caso casos[] = {
        {"1012", nullptr, {}, {"1007", "1022", "1012"}},
        {nullptr, "1013", {}, {"1007", "1022", "1013"}},
        {"XYZ", nullptr, {"Produto não encontrado!"}, {"1007", "1022"}},
        {"", nullptr, {}, {"1007", "1022"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado ? c.digitado : c.escolhido);
        // Removes 1012 and 1013 from 1009's similar products, so each case starts from 1007 and
        // 1022.
        Exec(
            QStringLiteral("DELETE KORVA_VEN.GRUPO_PRODUTO WHERE PRODUTO_SUBSTITUIDO IN (SELECT "
                           "SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO IN "
                           "('1012', '1013'))"));
        Mostra("PATINHO BOVINO RESFRIADO", "1009");
        Altera([&](TF_Material_Detalhe_Produto& f) {
            ui::ScriptedModals script;
            // Adiciona opens a new row in the grid itself rather than a side form, so the grid
            // must be editable with the code column selected.
            f.Lista_Similares.Adiciona->click();
            TDBGrid* grade = f.Lista_Similares.Grid;
            EXPECT_FALSE(grade->ReadOnly());
            EXPECT_EQ(grade->SelectedIndex(), 0);
            // Any other column brings the user back to the code.
            grade->SetSelectedIndex(1);
            EXPECT_EQ(grade->SelectedIndex(), 0);
            if (c.digitado) {
                // The code is written straight into the row's field, then Up is pressed in the
                // grid to leave the row; the messages and stored rows checked below show what
                // happened when leaving.
                f.Q_Grupo_Produto->FieldByName(QStringLiteral("CODIGO_PRODUTO"))
                    ->SetAsString(QString::fromLatin1(c.digitado));
                grade->setFocus();
                Press(Qt::Key_Up);
            } else {
                // F3 in the grid opens the lookup, and Escolhe picks the row whose "Código" column
                // holds the code.
                script.OnForm(Escolhe(QStringLiteral("Código"), QString::fromLatin1(c.escolhido)));
                grade->setFocus();
                Press(Qt::Key_F3);
            }
            EXPECT_EQ(script.Messages(), c.mensagens);
            // A refused or empty row may still be pending in the dataset; it is cancelled so the
            // list read next holds only rows kept in the list.
            if (f.Q_Grupo_Produto->State() != db::DataSetState::Browse) f.Q_Grupo_Produto->Cancel();
            // The form's list must match the expected codes, with the new code last.
            EXPECT_EQ(Coluna(f.Q_Grupo_Produto, "CODIGO_PRODUTO"), c.codigos);
            Desiste(f);
        });
        QStringList armazenados;
        // The stored similar products of 1009 are read by joining the product table twice, once
        // for the listed product and once for 1009, ordered by the row key so the newest row comes
        // last.
        auto cursor = connection->execute(
            QStringLiteral("SELECT S.CODIGO_PRODUTO FROM KORVA_VEN.GRUPO_PRODUTO G JOIN "
                           "KORVA_VEN.PRODUTO S ON S.SEQUENCIAL_PRODUTO = G.PRODUTO_SUBSTITUIDO "
                           "JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = "
                           "G.SEQUENCIAL_PRODUTO WHERE P.CODIGO_PRODUTO = '1009' ORDER BY "
                           "G.ID_GRUPO_PRODUTO"),
            {});
        // next fills the row vector until no row is left; the first column is the code.
        for (QVector<QVariant> row; cursor->next(row);) armazenados << row.value(0).toString();
        // What is stored must match the form's list exactly, so a refused code must not reach the
        // database.
        EXPECT_EQ(armazenados, c.codigos);
    }
}

TEST_F(ProdutoListasTest, AComposedProductGetsNoSimilarProducts) {
    Altera([&](TF_Material_Detalhe_Produto& f) {
        // The buttons are off for a composed product; their actions refuse as well.
        ui::ScriptedModals script;
        // The click handlers are called directly because the buttons are off for 1014; the handler
        // itself must refuse with the message.
        f.B_Adiciona_SimilarClick();
        EXPECT_EQ(script.Messages(),
                  QStringList{QStringLiteral("Atenção! Não é possivel cadastrar Produtos "
                                             "Similares para este produto pois o mesmo é um "
                                             "produto composto.")});
        // The grid stays read-only after the refusal.
        EXPECT_TRUE(f.Lista_Similares.Grid->ReadOnly());
        // The delete handler is called the same way; the message count staying at 1 shows it added
        // no message of its own.
        f.B_Exclui_SimilarClick();
        EXPECT_EQ(script.Messages().size(), 1);
        Desiste(f);
    });
}

// --- traceability

TEST_F(ProdutoListasTest, TraceabilityRowsAreAddedByLookUpAndDeletedAtOnce) {
    Altera([&](TF_Material_Detalhe_Produto& f) {
        ui::ScriptedModals script;
        // The lookup must not offer 1015, already listed, and then 1016 is picked through Escolhe.
        script.OnForm([](QWidget& w) {
            auto& d = dynamic_cast<TPesquisaBase&>(w);
            // Only products not listed yet.
            EXPECT_TRUE(d.Query->SQLText().contains(QStringLiteral("/*PRG #7877 */")));
            EXPECT_FALSE(d.Query->Locate(QStringLiteral("Código"), QStringLiteral("1015")));
            Escolhe(QStringLiteral("Código"), QStringLiteral("1016"))(w);
        });
        // The new row is stored at once, with no side form and no save of the product: the list
        // shows three codes and the database holds three rows.
        f.Lista_Rastreabilidade.Adiciona->click();
        EXPECT_EQ(Coluna(f.Q_ComposicaoRastreabilidade, "CODIGO_PRODUTO"),
                  (QStringList{"1015", "1018", "1016"}));
        EXPECT_EQ(Linhas("KORVA_VEN.COMPOSICAO_RASTREABILIDADE", "1014"), 3);
        // Given up: nothing.
        script.OnForm(Escolhe(QStringLiteral("Código"), QString()));
        // The cancelled lookup leaves the stored count at 3.
        f.Lista_Rastreabilidade.Adiciona->click();
        EXPECT_EQ(Linhas("KORVA_VEN.COMPOSICAO_RASTREABILIDADE", "1014"), 3);

        // Answers are used in order: the first delete gets No and keeps the row, the second gets
        // Yes and removes one.
        script.Answer(ui::mrNo).Answer(ui::mrYes);
        f.Lista_Rastreabilidade.Exclui->click();
        EXPECT_EQ(Linhas("KORVA_VEN.COMPOSICAO_RASTREABILIDADE", "1014"), 3);
        f.Lista_Rastreabilidade.Exclui->click();
        EXPECT_EQ(Linhas("KORVA_VEN.COMPOSICAO_RASTREABILIDADE", "1014"), 2);
        // Both deletes asked the same question, so the two answers above were each spent on one
        // click.
        EXPECT_EQ(script.Messages(),
                  (QStringList{"Deseja excluir registro?", "Deseja excluir registro?"}));
        Desiste(f);
    });
}

// A deletion that fails takes back only itself: the product keeps what the user typed.
TEST_F(ProdutoListasTest, AFailedTraceabilityDeletionKeepsTheProductsEdits) {
    Altera([&](TF_Material_Detalhe_Produto& f) {
        // An edit of the product that is not saved, which must survive the failed delete.
        f.MainTable->FieldByName(QStringLiteral("EMBALAGEM"))->SetAsString(QStringLiteral("X"));
        // Every commit now throws, so the delete fails after the user has answered Yes.
        f.OnCommit = [](bool) { throw db::DatabaseError(QStringLiteral("falhou")); };
        ui::ScriptedModals script;
        script.Answer(ui::mrYes);
        f.Lista_Rastreabilidade.Exclui->click();
        // The error text is shown as a message after the question.
        EXPECT_EQ(script.Messages(), (QStringList{"Deseja excluir registro?", "falhou"}));
        EXPECT_EQ(Linhas("KORVA_VEN.COMPOSICAO_RASTREABILIDADE", "1014"), 2);
        // The row stays both in the database and in the form's list, so the failed delete was
        // undone in the list as well.
        EXPECT_EQ(f.Q_ComposicaoRastreabilidade->RecordCount(), 2);
        // The typed packaging value is still in the product record, so undoing the delete did not
        // cancel the product's edit.
        EXPECT_EQ(f.MainTable->FieldByName(QStringLiteral("EMBALAGEM"))->AsString(),
                  QStringLiteral("X"));
        // The commit hook is reset before leaving so that leaving does not hit the throwing hook.
        f.OnCommit = [](bool) {};
        Desiste(f);
    });
}

// --- certificate

TEST_F(ProdutoListasTest, CertificateSharesAddUpToAHundredAtMost) {
    // Stored: 97 and 3.
    struct Caso {
        // Whether the row is new or the stored 97 is changed, the share typed, and whether the
        // save is accepted.
        bool novo;  // else the 97 changed
        double percentual;
        bool aceito;
    };
    // Shares are compared after rounding to two decimals: adding 0.004 to 97 + 3 gives 100.004,
    // which is 100.00 and accepted, while 0.006 gives 100.006, which is 100.01 and refused.
    // Changing the 97 to 97.004 gives 100.004 again, to 96 gives 99, and to 98 gives 101, which is
    // refused.
    const Caso casos[] = {
        {true, 0.004, true},   // 100.004 is 100.00
        {true, 0.006, false},  // 100.01
        {true, 1, false},     {false, 97.004, true}, {false, 96, true}, {false, 98, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.percentual);
        // Puts the first row back at 97 in case an earlier case changed it.
        Exec(
            QStringLiteral("UPDATE KORVA_VEN.COMPOSICAO_CERTIFICADO SET PERCENTUAL = 97 WHERE "
                           "PERCENTUAL > 90"));
        // Removes any row an earlier case added, leaving 97 and 3.
        Exec(QStringLiteral(
            "DELETE KORVA_VEN.COMPOSICAO_CERTIFICADO WHERE PERCENTUAL NOT IN (97, 3)"));
        Mostra("CUPIM BOVINO RESFRIADO", "1014");
        form->Detalhe_Certificado = lado.get();
        Altera([&](TF_Material_Detalhe_Produto& f) {
            ui::ScriptedModals script;
            script.OnForm(Grava([&](db::Query& q) {
                Valor(q, "DESCRICAO", QStringLiteral("SAL"));
                Valor(q, "PERCENTUAL", c.percentual);
            }));
            (c.novo ? f.Lista_Certificado.Adiciona : f.Lista_Certificado.Modifica)->click();
            EXPECT_EQ(script.Messages(),
                      c.aceito ? QStringList()
                               : QStringList{QStringLiteral("Porcentagem não deve ultrapassar a "
                                                            "100% !")});
            // Every message in this test, the refusal included, carries the Information icon.
            for (const ui::ShownModal& m : script.Shown())
                if (m.kind == ui::ShownModal::Kind::Message)
                    EXPECT_EQ(m.icon, ui::Icon::Information);
            Desiste(f);
        });
        // The stored count grows only for an accepted new row; an accepted change keeps 2 rows.
        EXPECT_EQ(Linhas("KORVA_VEN.COMPOSICAO_CERTIFICADO", "1014"), c.novo && c.aceito ? 3 : 2);
    }
}

// --- nutrition

TEST_F(ProdutoListasTest, NutritionLinesAreNumberedAndCopiedFromAnotherProduct) {
    form->Detalhe_Nutricional = lado.get();
    Mostra("LAGARTO BOVINO RESFRIADO", "1010");
    form->Detalhe_Nutricional = lado.get();
    Altera([&](TF_Material_Detalhe_Produto& f) {
        ui::ScriptedModals script;
        // Copying twice adds the lines twice, codes and all.
        for (int vez = 0; vez < 2; ++vez) {
            // Each copy opens the product lookup, which picks 1014, whose four lines are copied
            // onto 1010.
            script.OnForm(Escolhe(QStringLiteral("Código"), QStringLiteral("1014")));
            f.B_Copia_Nutricional->click();
        }
        // Copying twice keeps the codes of 1014 instead of renumbering them, and the expected
        // order 1, 1, 2, 2, ... shows the list is read in code order rather than in the order rows
        // were added.
        EXPECT_EQ(Coluna(f.Q_Tabela_Nutricional, "CODIGO"),
                  (QStringList{"1", "1", "2", "2", "3", "3", "4", "4"}));
        script.OnForm(Grava([](db::Query& q) {
            // The next line's code is one more than the highest listed: after 1 to 4 it is 5.
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO"))->AsInteger(), 5);
            Valor(q, "DESCRICAO", QStringLiteral("FIBRAS"));
        }));
        f.Lista_Nutricional.Adiciona->click();
        // Eight copied lines plus the one added make nine stored rows for 1010.
        EXPECT_EQ(Linhas("KORVA_VEN.TABELA_NUTRICIONAL", "1010"), 9);
        EXPECT_EQ(script.Messages(), QStringList());
        Desiste(f);
    });
    // A product without lines starts at 1.
    Mostra("MUSCULO BOVINO RESFRIADO", "1011");
    form->Detalhe_Nutricional = lado.get();
    Altera([&](TF_Material_Detalhe_Produto& f) {
        ui::ScriptedModals script;
        script.OnForm(Grava([](db::Query& q) {
            // 1011 has no lines, so its first code is 1; the step saves without a description.
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO"))->AsInteger(), 1);
        }));
        f.Lista_Nutricional.Adiciona->click();
        Desiste(f);
    });
}

// The copy runs inside whatever transaction is open and leaves its end to its owner.
TEST_F(ProdutoListasTest, TheNutritionCopyCommitsNoTransactionItDidNotStart) {
    Mostra("LAGARTO BOVINO RESFRIADO", "1010");
    Altera([&](TF_Material_Detalhe_Produto& f) {
        // The transaction belongs to the database of the nutrition list, and the test opens it
        // before the copy.
        db::Database* d = f.Q_Tabela_Nutricional->Database();
        d->StartTransaction();
        ui::ScriptedModals script;
        script.OnForm(Escolhe(QStringLiteral("Código"), QStringLiteral("1014")));
        f.B_Copia_Nutricional->click();
        // The copy must leave the test's transaction open; committing or ending it would make this
        // fail.
        EXPECT_TRUE(d->InTransaction());
        d->Rollback();
        // Rolling back removes every copied line, which shows none were committed on their own.
        EXPECT_EQ(Linhas("KORVA_VEN.TABELA_NUTRICIONAL", "1010"), 0);
        Desiste(f);
    });
}

// --- GTIN

TEST_F(ProdutoListasTest, AGtinIsCheckedByItsStandardLengthFirst) {
    struct Caso {
        const char* padrao;
        const char* codigo;
        const char* mensagem;  // null: stored
        const char* armazenado;
        const char* descricao;
    };
    // Length is checked before the characters: "A78912340007" has 12 characters, so GTIN-13
    // reports the length, not the letter. A code is trimmed before both checks, so " 7891234000736
    // " is accepted and stored as 13 digits, and no check digit is verified. "UI" takes any text,
    // spaces and dashes included.
    const Caso casos[] = {
        {"8", "7891234",
         "É necessario que o código de Barras tenha 8 caracteres para o padrão GTIN-08!"},
        {"8", "7891234A", "Para padrão GTIN-08 é permitido somente números!"},
        {"8", "78912340", nullptr, "78912340", "GTIN-08"},
        {"12", "78912340073",
         "É necessario que o código de Barras tenha 12 caracteres para o padrão GTIN-12!"},
        {"12", "78912340073X", "Para padrão GTIN-12 é permitido somente números!"},
        {"13", "789123400073",
         "É necessario que o código de Barras tenha 13 caracteres para o padrão GTIN-13!"},
        {"13", "789123400073A", "Para padrão GTIN-13 é permitido somente números!"},
        {"13", "A78912340007",
         "É necessario que o código de Barras tenha 13 caracteres para o padrão GTIN-13!"},
        // trimmed, and no check digit
        {"13", " 7891234000736 ", nullptr, "7891234000736", "GTIN-13"},
        {"14", "1789123400073",
         "É necessario que o código de Barras tenha 14 caracteres para o padrão GTIN-14!"},
        {"14", "1789123400073-", "Para padrão GTIN-14 é permitido somente números!"},
        {"14", "17891234000732", nullptr, "17891234000732", "GTIN-14"},
        {"UI", "CX-ABC 1", nullptr, "CX-ABC 1", "Uso Interno"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.padrao) + " '" + c.codigo + "'");
        // Every case types company 2, so removing its rows first lets each case store afresh and
        // be read back alone.
        Exec(QStringLiteral("DELETE KORVA_VEN.PRODUTO_EAN WHERE CODIGO_EMPRESA = 2"));
        Mostra("CUPIM BOVINO RESFRIADO", "1014");
        form->Detalhe_EAN13 = lado.get();
        Altera([&](TF_Material_Detalhe_Produto& f) {
            ui::ScriptedModals script;
            script.OnForm(Grava([&](db::Query& q) {
                // A new row starts with the "UI" standard before the user changes it.
                EXPECT_EQ(q.FieldByName(QStringLiteral("PADRAO"))->AsString(),
                          QStringLiteral("UI"));
                Valor(q, "CODIGO_EMPRESA", 2);
                Valor(q, "PADRAO", QString::fromLatin1(c.padrao));
                Valor(q, "CODIGO_EAN", QString::fromLatin1(c.codigo));
            }));
            f.Lista_EAN13.Adiciona->click();
            EXPECT_EQ(script.Messages(),
                      c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
            for (const ui::ShownModal& m : script.Shown())
                if (m.kind == ui::ShownModal::Kind::Message) EXPECT_EQ(m.icon, ui::Icon::Error);
            if (!c.mensagem) {
                // For an accepted code, the row of company 2 must be in the list with the
                // description of its standard, such as "GTIN-08".
                ASSERT_TRUE(f.Q_EAN13->Locate(QStringLiteral("CODIGO_EMPRESA"), 2));
                EXPECT_EQ(f.Q_EAN13->FieldByName(QStringLiteral("DESCRICAO_PADRAO"))->AsString(),
                          QString::fromLatin1(c.descricao));
            }
            Desiste(f);
        });
        // Read back from the database: a refused case must leave no row for company 2, which reads
        // as an empty string.
        EXPECT_EQ(Exec(QStringLiteral("SELECT CODIGO_EAN FROM KORVA_VEN.PRODUTO_EAN WHERE "
                                      "CODIGO_EMPRESA = 2"))
                      .toString(),
                  c.mensagem ? QString() : QString::fromLatin1(c.armazenado));
    }
}

// --- storing the product first

TEST_F(ProdutoListasTest, ListsStoreTheProductFirstWithoutAskingForTheRowsBeingAdded) {
    struct Caso {
        const char* botao;
        bool semFilhas;  // the check of the language and GTIN rows off during the save
    };
    // Language and GTIN buttons save the product with the check of those rows off; the other lists
    // save it with the check on.
    const Caso casos[] = {
        {"B_Adiciona_EAN13", true},       {"B_Modifica_EAN13", true},
        {"B_Exclui_EAN13", true},         {"B_Adiciona_Descricao", true},
        {"B_Modifica_Descricao", true},   {"B_Adiciona_Certificado", false},
        {"B_Exclui_Nutricional", false},  {"B_Adiciona_Receituario", false},
        {"B_Adiciona_Composicao", false}, {"B_Modifica_Template", false},
    };
    // Every button is run twice: once with the product's save succeeding, once with it throwing.
    for (const bool falha : {false, true}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.botao) + (falha ? " failing" : ""));
            Mostra("CUPIM BOVINO RESFRIADO", "1014");
            QList<bool> flags;
            // The hook runs each time the material is about to save and records the validar flag
            // at that moment; in the failing run it throws after recording.
            material->antesDeGravar = [&] {
                flags << material->validar;
                if (falha) throw db::DatabaseError(QStringLiteral("recusado"));
            };
            Altera([&](TF_Material_Detalhe_Produto& f) {
                // A change is made so that the product has something to save before the list acts.
                f.MainTable->FieldByName(QStringLiteral("EMBALAGEM"))
                    ->SetAsString(QStringLiteral("CAIXA 20"));
                ui::ScriptedModals script;
                // A No answer makes the delete buttons stop at their question, so no row is
                // removed.
                script.Answer(ui::mrNo);  // a delete question
                Find<QAbstractButton>(f, c.botao)->click();
                // Exactly one save per click, with the flag off only for the language and GTIN
                // buttons.
                EXPECT_EQ(flags, QList<bool>{!c.semFilhas});
                // The flag is restored after the save, in the failing run as well.
                EXPECT_TRUE(material->validar);
                // The product stays in edit mode whether or not its save succeeded.
                EXPECT_EQ(f.MainTable->State(), db::DataSetState::Edit);
                if (falha) {
                    EXPECT_TRUE(script.Messages().contains(QStringLiteral("recusado")));
                    // On failure the error is the only modal, so neither the side form nor a
                    // question opened after the refused save.
                    EXPECT_EQ(script.Shown().size(), 1);  // nothing opened after it
                }
                Desiste(f);
            });
            // The stored packaging shows whether the save reached the database: "CAIXA 20" after a
            // success, empty after a failure.
            EXPECT_EQ(Gravado(QStringLiteral("1014"), QStringLiteral("EMBALAGEM")).toString(),
                      falha ? QString() : QStringLiteral("CAIXA 20"));
            // Clears the packaging so the next case starts from an empty stored value.
            Exec(QStringLiteral(
                "UPDATE KORVA_VEN.PRODUTO SET EMBALAGEM = NULL WHERE CODIGO_PRODUTO = '1014'"));
        }
    }
}

// --- pallet

TEST_F(ProdutoListasTest, PalletProductsAreAddedByLookUpAndDeletedAfterTheQuestion) {
    Altera([&](TF_Material_Detalhe_Produto& f) {
        ui::ScriptedModals script;
        // Neither 1014, the product itself, nor 1010 and 1011, already listed, may be offered;
        // then 1012 is picked.
        script.OnForm([](QWidget& w) {
            auto& d = dynamic_cast<TPesquisaBase&>(w);
            // Neither the product itself nor those listed already.
            for (const char* fora : {"1014", "1010", "1011"})
                EXPECT_FALSE(d.Query->Locate(QStringLiteral("Código"), QString::fromLatin1(fora)))
                    << fora;
            Escolhe(QStringLiteral("Código"), QStringLiteral("1012"))(w);
        });
        // The pick is added to the list at once, after the two codes already listed.
        f.Lista_Similar_Pallet.Adiciona->click();
        EXPECT_EQ(Coluna(f.Q_Similar_Pallet, "CODIGO_PRODUTO"),
                  (QStringList{"1010", "1011", "1012"}));
        // Coluna left the first row current, so the delete answered Yes removes 1010.
        script.Answer(ui::mrYes);
        f.Lista_Similar_Pallet.Exclui->click();
        EXPECT_EQ(script.Messages(), QStringList{QStringLiteral("Deseja excluir o Registro? ")});
        // 1010 is gone from the form's list, and 1011 and 1012 are left.
        EXPECT_EQ(Coluna(f.Q_Similar_Pallet, "CODIGO_PRODUTO"), (QStringList{"1011", "1012"}));
        // Two rows are stored: the added 1012 and 1011.
        EXPECT_EQ(Linhas("KORVA_VEN.PRODUTO_SIMILAR_PALLET", "1014"), 2);
        Desiste(f);
    });
    // On an empty list nothing is asked nor deleted.
    Mostra("LAGARTO BOVINO RESFRIADO", "1010");
    Altera([&](TF_Material_Detalhe_Produto& f) {
        // 1010 has no pallet products, so the click is expected to neither ask nor delete; no
        // answer is scripted here.
        f.Lista_Similar_Pallet.Exclui->click();
        Desiste(f);
    });
}

// --- export templates

TEST_F(ProdutoListasTest, ATemplatesImageAndTechnicalSheetAreCheckedBeforeItIsPosted) {
    // Adds a technical sheet of type 'S' with code 9090, used for the case of a sheet of the wrong
    // type.
    Exec(
        QStringLiteral("INSERT INTO KORVA_PCP.FICHA_TECNICA (ID_FICHA_TECNICA, "
                       "CODIGO_FICHA_TECNICA, DESCRICAO, TIPO) VALUES (90, 9090, 'SEMI', 'S')"));
    // The image of type 'DC' is one the templates refuse, next to the made-up 999 that does not
    // exist.
    const QVariant imagemDc = Exec(QStringLiteral(
        "SELECT ID_IMAGEM_ETIQUETA FROM KORVA_VEN.IMAGEM_ETIQUETA WHERE TIPO = 'DC'"));
    // The highest image of type 'PR' is one the templates accept.
    const QVariant imagemPr = Exec(QStringLiteral(
        "SELECT MAX(ID_IMAGEM_ETIQUETA) FROM KORVA_VEN.IMAGEM_ETIQUETA WHERE TIPO = 'PR'"));
    // The lowest sheet code of type 'P' is one the templates accept.
    const QVariant fichaP = Exec(QStringLiteral(
        "SELECT MIN(CODIGO_FICHA_TECNICA) FROM KORVA_PCP.FICHA_TECNICA WHERE TIPO = 'P'"));
    struct Caso {
        QVariant imagem;
        QVariant ficha;
        const char* mensagem;
        ui::Icon icone;
        QVariant idFicha;  // stored
    };
    // The image is checked before the sheet: the first two cases fail on the image even with a
    // valid sheet, with the Information icon, while sheet errors use the Error icon. An empty
    // sheet is stored as null, and a valid sheet with no image is stored under that sheet's ID.
    const Caso casos[] = {
        {imagemDc,
         fichaP,
         "Imagem não cadastrada ou não é do tipo produtos!",
         ui::Icon::Information,
         {}},
        {999,
         fichaP,
         "Imagem não cadastrada ou não é do tipo produtos!",
         ui::Icon::Information,
         {}},
        {imagemPr, 777, "Ficha técnica inexistente !", ui::Icon::Error, {}},
        {imagemPr,
         9090,
         "A ficha técnica deve ser do tipo 'Produto Acabado' !",
         ui::Icon::Error,
         {}},
        {imagemPr, QVariant(), nullptr, {}, QVariant()},
        {QVariant(), fichaP, nullptr, {}, fichaP},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "stored");
        Mostra("CUPIM BOVINO RESFRIADO", "1014");
        form->Detalhe_Template = lado.get();
        Altera([&](TF_Material_Detalhe_Produto& f) {
            ui::ScriptedModals script;
            script.OnForm(Grava([&](db::Query& q) {
                Valor(q, "ID_IMAGEM_ETIQUETA", c.imagem);
                Valor(q, "CODIGO_FICHA_TECNICA", c.ficha);
            }));
            // Modifica edits the product's template row, which the side form then fills and saves.
            f.Lista_Template.Modifica->click();
            EXPECT_EQ(script.Messages(),
                      c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
            for (const ui::ShownModal& m : script.Shown())
                if (m.kind == ui::ShownModal::Kind::Message) EXPECT_EQ(m.icon, c.icone);
            Desiste(f);
        });
        // A refused save is not read back.
        if (c.mensagem) continue;
        // Reads the sheet ID of the template row as stored in the database.
        const QVariant id = Exec(
            QStringLiteral("SELECT ID_FICHA_TECNICA FROM KORVA_VEN.PRODUTO_TEMPLATE_EXPORTACAO"));
        // A valid sheet must be stored as the ID matching its code, looked up again in the sheet
        // table, not as the code that was typed.
        if (c.idFicha.isNull())
            EXPECT_TRUE(id.isNull());
        else
            EXPECT_EQ(id.toLongLong(),
                      Exec(QStringLiteral("SELECT ID_FICHA_TECNICA FROM KORVA_PCP.FICHA_TECNICA "
                                          "WHERE CODIGO_FICHA_TECNICA = %1")
                               .arg(c.idFicha.toLongLong()))
                          .toLongLong());
    }
}

// Each list's buttons open its own side form on the list's row.
TEST_F(ProdutoListasTest, EachListOpensItsOwnForm) {
    struct Caso {
        const char* botao;
        const char* classe;
        db::DataSetState estado;
    };
    // Adiciona buttons must open their form on a row in Insert state and Modifica buttons on the
    // current row in Edit state; the expected class names differ from list to list.
    const Caso casos[] = {
        {"B_Adiciona_Composicao", "TF_Produto_Detalhe_Composicao_Produto",
         db::DataSetState::Insert},
        {"B_Modifica_Composicao", "TF_Produto_Detalhe_Composicao_Produto", db::DataSetState::Edit},
        {"B_Adiciona_Descricao", "TF_Produto_Detalhe_Descricao", db::DataSetState::Insert},
        {"B_Modifica_Certificado", "TF_Produto_Detalhe_Composicao_Certificado",
         db::DataSetState::Edit},
        {"B_Adiciona_Nutricional", "TF_Produto_Detalhe_Tabela_Nutricional",
         db::DataSetState::Insert},
        {"B_Modifica_EAN13", "TF_ProdutoDetalheGuiaEan13", db::DataSetState::Edit},
        {"B_Adiciona_Receituario", "TF_Material_Receituario_Detalhe", db::DataSetState::Insert},
        {"B_Modifica_Template", "TF_Material_Detalhe_Produto_Template", db::DataSetState::Edit},
    };
    Altera([&](TF_Material_Detalhe_Produto& f) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.botao);
            ui::ScriptedModals script;
            // The step only checks the form's class and the state of its row and clicks nothing,
            // so nothing is saved.
            script.OnForm([&](QWidget& w) {
                EXPECT_EQ(QString::fromLatin1(w.metaObject()->className()),
                          QString::fromLatin1(c.classe));
                EXPECT_EQ(static_cast<TDetailGridBase&>(w).MainTable->State(), c.estado);
            });
            Find<QAbstractButton>(f, c.botao)->click();
            // The step must be used up, which shows the click opened a form at all.
            EXPECT_EQ(script.Unused(), 0);
        }
        Desiste(f);
    });
}

// A product the user may only see: no list writes a row or stores the product; its rows
// open view-only.
TEST_F(ProdutoListasTest, AViewOnlyProductWritesNoRow) {
    // A restriction row with NO_UPDATE = 1 for the user turns this product view-only, as the
    // disabled buttons below show.
    Exec(
        QStringLiteral("INSERT INTO KORVA.RESTRICAO_PROGRAMA (USUARIO, PROGRAMA, NO_UPDATE) "
                       "VALUES ('KORVA', 1737, 1)"));
    QList<bool> gravou;
    // Any attempt to save the product is recorded, so the empty list at the end shows none was
    // made.
    material->antesDeGravar = [&] { gravou << true; };
    Altera([&](TF_Material_Detalhe_Produto& f) {
        for (const char* botao :
             {"B_Adiciona_Composicao", "B_Exclui_Composicao", "B_Adiciona_Rastreabilidade",
              "B_Exclui_Rastreabilidade", "B_Adiciona_Descricao", "B_Exclui_Descricao",
              "B_Adiciona_Certificado", "B_Exclui_Certificado", "B_Adiciona_Nutricional",
              "B_Exclui_Nutricional", "B_Copia_Nutricional", "B_Adiciona_EAN13", "B_Exclui_EAN13",
              "B_Adiciona_Receituario", "B_Exclui_Receituario", "B_Adiciona_Pallet",
              "B_Exclui_Pallet", "B_Exclui_Template"})
            EXPECT_FALSE(Find<QAbstractButton>(f, botao)->isEnabled()) << botao;
        // The delete key of a list does nothing either.
        f.Lista_Similar_Pallet.Grid->setFocus();
        // Ctrl+D is the pallet list's delete key; the stored count checked at the end shows it
        // removed nothing.
        Press(Qt::Key_D, Qt::ControlModifier);
        for (const char* botao : {"B_Modifica_Composicao", "B_Modifica_EAN13",
                                  "B_Modifica_Certificado", "B_Modifica_Template"}) {
            SCOPED_TRACE(botao);
            ui::ScriptedModals script;
            // A Modifica button still opens its form, but in view-only mode with Save disabled.
            script.OnForm([](QWidget& w) {
                auto& d = static_cast<TDetailGridBase&>(w);
                EXPECT_TRUE(d.NO_Update);
                EXPECT_FALSE(d.B_Grava->isEnabled());
            });
            Find<QAbstractButton>(f, botao)->click();
            EXPECT_EQ(script.Unused(), 0);
        }
        // Leaves through the exit button with a mouse click.
        QTest::mouseClick(f.B_Sair, Qt::LeftButton);
    });
    EXPECT_EQ(gravou, QList<bool>());
    // Both pallet rows are still stored after the delete key and the exit.
    EXPECT_EQ(Linhas("KORVA_VEN.PRODUTO_SIMILAR_PALLET", "1014"), 2);
}

// --- menus

// Each list's own menu, opened on its grid: its items with their captions, keys and enabling,
// each key pressed in the grid clicking the item's button (a disabled item, nothing). CUPIM's
// product has compositions, so its similar products cannot be added or deleted.
TEST_F(ProdutoListasTest, EachListHasItsOwnMenu) {
    // One menu item: its object name, caption, whether it is enabled, its key sequence and the
    // button that key must click.
    struct Item {
        const char* nome;
        const char* texto;
        bool habilitado;
        QKeySequence tecla;
        const char* botao;  // none: the item has no button to click
    };
    // One grid: the menu its right click must open and the items it carries as actions of the
    // grid.
    struct Caso {
        const char* grade;
        const char* menu;  // the traceability grid has none: the form's own opens
        QList<Item> itens;
    };
    // Insert adds, Return modifies and Ctrl+Delete deletes in most lists; the GTIN, pallet and
    // template lists delete with Ctrl+D, and the nutrition list copies with Ctrl+C.
    const QKeySequence insere(Qt::Key_Insert), muda(Qt::Key_Return),
        apaga(Qt::CTRL | Qt::Key_Delete), ctrlD(Qt::CTRL | Qt::Key_D);
    const Caso casos[] = {
        {"DBGrid_Composicao",
         "PopupMenu_Composicao",
         {{"Adiciona_Composicao1", "Adiciona", true, insere, "B_Adiciona_Composicao"},
          {"Modifica_Composicao1", "Modifica", true, muda, "B_Modifica_Composicao"},
          {"Exclui_Composicao1", "Exclui", true, apaga, "B_Exclui_Composicao"}}},
        {"DBGrid_Rastreabilidade", "PopupMenu1", {}},
        {"DBGrid_Similares",
         "PopupMenu_Similares",
         {{"Adiciona_Similares1", "Adiciona", false, insere, "B_Adiciona_Similar"},
          {"Exclui_Similares1", "Exclui", false, apaga, "B_Exclui_Similar"}}},
        {"DBGrid_Idiomas",
         "PopupMenu_Descricao",
         {{"Adiciona_Descricao1", "Adiciona", true, insere, "B_Adiciona_Descricao"},
          {"Modifica_Descricao1", "Modifica", true, muda, "B_Modifica_Descricao"},
          {"Exclui_Descricao1", "Exclui", true, apaga, "B_Exclui_Descricao"}}},
        {"DBGrid_Certificado",
         "PopupMenu_Certificado",
         {{"Adiciona_Certificado1", "Adiciona", true, insere, "B_Adiciona_Certificado"},
          {"Modifica_Certificado1", "Modifica", true, muda, "B_Modifica_Certificado"},
          {"Exclui_Certificado1", "Exclui", true, apaga, "B_Exclui_Certificado"}}},
        {"DBGrid_Nutricional",
         "PopupMenu_Nutricional",
         {{"Adiciona_Nutricional1", "Adiciona", true, insere, "B_Adiciona_Nutricional"},
          {"Modifica_Nutricional1", "Modifica", true, muda, "B_Modifica_Nutricional"},
          {"Excluir_Nutricional1", "Excluir", true, apaga, "B_Exclui_Nutricional"},
          {"Copiar_Nutricional1", "Copiar", true, QKeySequence(Qt::CTRL | Qt::Key_C),
           "B_Copia_Nutricional"}}},
        {"DBGrid_EAN13",
         "PopupMenu_EAN13",
         {{"Adiciona_EAN131", "Adiciona", true, insere, "B_Adiciona_EAN13"},
          {"Modifica_EAN131", "Modifica", true, muda, "B_Modifica_EAN13"},
          {"Exclui_EAN131", "Exclui", true, ctrlD, "B_Exclui_EAN13"}}},
        {"DBGrid_Receituario",
         "PopupMenu_Receituario",
         {{"Adiciona_Receituario1", "Adiciona", true, insere, "B_Adiciona_Receituario"},
          {"Modifica_Receituario1", "Modifica", true, muda, "B_Modifica_Receituario"},
          {"Exclui_Receituario1", "Exclui", true, apaga, "B_Exclui_Receituario"}}},
        {"DBGrid_Similar_Pallet",
         "PopupMenu_Pallet",
         {{"Adiciona_Pallet1", "Adiciona", true, insere, "B_Adiciona_Pallet"},
          {"Modifica_Pallet1", "Modifica", false, muda, nullptr},
          {"Exclui_Pallet1", "Exclui", true, ctrlD, "B_Exclui_Pallet"}}},
        {"DBGrid_Template",
         "PopupMenu_Template",
         {{"Adiciona_Template1", "Adiciona", false, insere, nullptr},
          {"Modifica_Template1", "Modifica", true, muda, "B_Modifica_Template"},
          {"Exclui_Template1", "Exclui", true, ctrlD, "B_Exclui_Template"}}},
    };
    Altera([&](TF_Material_Detalhe_Produto& f) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.grade);
            auto* grade = Find<TDBGrid>(f, c.grade);
            // Activates every tab sheet around the grid, from the inside out, so the grid is on a
            // shown page before it gets the event.
            for (QWidget* w = grade; w; w = w->parentWidget())
                if (auto* pagina = qobject_cast<TTabSheet*>(w))
                    pagina->PageControl()->SetActivePage(pagina);
            // A right click opens the grid's menu.
            const QPoint ponto = grade->viewport()->rect().center();
            // A mouse context-menu event at the centre of the viewport, with the matching global
            // point, is what a right click delivers.
            QContextMenuEvent clique(QContextMenuEvent::Mouse, ponto,
                                     grade->viewport()->mapToGlobal(ponto));
            // sendEvent delivers the event at once, so the popup is already open when it is read
            // just below.
            QApplication::sendEvent(grade->viewport(), &clique);
            // The open popup is the menu; it is closed again so it does not take the keys sent
            // below.
            QWidget* aberto = QApplication::activePopupWidget();
            EXPECT_EQ(aberto ? aberto->objectName() : QString(), QString::fromLatin1(c.menu));
            if (aberto) aberto->close();
            // The items are read from the grid's own actions, in order; a grid with no actions
            // must expect none.
            const QList<QAction*> acoes = grade->actions();
            ASSERT_EQ(acoes.size(), c.itens.size());
            for (qsizetype i = 0; i < acoes.size(); ++i) {
                const Item& item = c.itens[i];
                SCOPED_TRACE(item.nome);
                QAction* acao = acoes[i];
                EXPECT_EQ(acao->objectName(), QString::fromLatin1(item.nome));
                EXPECT_EQ(acao->text(), QString::fromUtf8(item.texto));
                EXPECT_EQ(acao->isEnabled(), item.habilitado);
                EXPECT_EQ(acao->shortcut(), item.tecla);
                // Its key in the grid clicks its button; questions are answered No, forms
                // closed as they open.
                QAbstractButton* botao = item.botao ? Find<QAbstractButton>(f, item.botao) : nullptr;
                int cliques = 0;
                // The counter is connected with the grid as context so that it can be disconnected
                // by that receiver after this item.
                if (botao)
                    QObject::connect(botao, &QAbstractButton::clicked, grade, [&] { ++cliques; });
                ui::ScriptedModals script;
                // Three No answers cover any questions the click raises, so deletes ask but remove
                // nothing.
                for (int n = 0; n < 3; ++n) script.Answer(ui::mrNo);
                grade->setFocus();
                // The keys go to whichever widget holds the focus after focusing the grid, the way
                // a keyboard user's keys would.
                QTest::keySequence(QApplication::focusWidget(), item.tecla);
                // An enabled item's key clicks its button exactly once; a disabled item's key,
                // such as the similar-product items on CUPIM's product, clicks nothing.
                EXPECT_EQ(cliques, item.habilitado ? 1 : 0);
                // Disconnecting stops the counter, a variable of this pass of the loop, from being
                // reached by later clicks.
                if (botao) QObject::disconnect(botao, &QAbstractButton::clicked, grade, nullptr);
            }
        }
        Desiste(f);
    });
}
