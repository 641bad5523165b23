// Leaving each code field: a code found brings its description and the fields that come
// with it, an unknown one and an empty one leave them empty (or are refused with their
// message where the field requires it). Typed values only ever reach statements bound.

#include <QApplication>
#include <QLabel>

#include "ProdutoFixture.h"
#include "ui/DBEdit.h"
#include "ui/Edicao.h"
#include "ui/NumEdit.h"

namespace {

class ProdutoSaidasTest : public ProdutoTest {
protected:
    void SetUp() override {
        ProdutoTest::SetUp();
        Ramo(QStringLiteral("AGRI"));
        Tara(1);
        Exec(
            QStringLiteral("INSERT INTO KORVA_PCP.GRUPO (ID_GRUPO, CODIGO_GRUPO, DESCRICAO, ATIVO) "
                           "VALUES (4, 40, 'COSTELA', 0)"));
        Exec(
            QStringLiteral("UPDATE KORVA_VEN.PRODUTO SET ENDERECAR_AUTOMATICAMENTE = 1 WHERE "
                           "CODIGO_PRODUTO = '1001'"));
        material->Abre(picanha);
        Vai(QStringLiteral("1001"));
    }
    // Types over a control (emptying it for "") and leaves it with Tab.
    static void Sai(QWidget* control, const QString& texto) {
        FocaControle(control);
        static_cast<QLineEdit*>(control)->selectAll();
        Keys(control, texto.isEmpty() ? QStringLiteral("\b") : texto);
        Press(Qt::Key_Tab);
    }
};

struct Saida {
    const char* editor;
    const char* digitado;
    const char* descricao;                              // the label beside the code
    QList<std::pair<const char*, const char*>> campos;  // fields brought ("" for none)
    const char* mensagem;                               // "" for none
};

}  // namespace

TEST_F(ProdutoSaidasTest, EachExitFoundUnknownAndEmpty) {
    Exec(
        QStringLiteral("INSERT INTO KORVA_VEN.EMBALAGEM (ID_EMBALAGEM, DESCRICAO, PESO) "
                       "VALUES (8, 'CONTAINER PLÁSTICO', 12.5)"));
    Exec(
        QStringLiteral("INSERT INTO KORVA_VEN.EMBALAGEM (ID_EMBALAGEM, DESCRICAO, PESO) "
                       "VALUES (7, 'A GRANEL', NULL)"));
    const char* inexistente = "Atenção! Família Rendimento Inativa no sistema!";
    const char* endereco =
        "Endereço não cadastrado no Sistema ou não pertence ao Almoxarifado "
        "cadastrado no Material, ou não está ativo! Verifique!";
    const Saida saidas[] = {
        {"E_CODIGO_LINHA", "102", "BOVINOS CONGELADOS", {{"SEQUENCIAL_LINHA", "2"}}, ""},
        {"E_CODIGO_LINHA", "999", "", {{"SEQUENCIAL_LINHA", ""}, {"CODIGO_LINHA", "999"}}, ""},
        {"E_CODIGO_LINHA", "101", "BOVINOS RESFRIADOS", {{"SEQUENCIAL_LINHA", "1"}}, ""},
        {"E_CODIGO_LINHA", "", "", {{"SEQUENCIAL_LINHA", ""}}, ""},
        // the unit is the registry's code; an unknown one is no unit
        {"E_CODIGO_UNIDADE_MEDIDA", "UN", "UNIDADE", {{"CODIGO_UNIDADE_MEDIDA", "UN"}}, ""},
        {"E_CODIGO_UNIDADE_MEDIDA", "XX", "", {{"CODIGO_UNIDADE_MEDIDA", ""}}, ""},
        {"E_CODIGO_UNIDADE_MEDIDA", "KG", "QUILOGRAMA", {{"CODIGO_UNIDADE_MEDIDA", "KG"}}, ""},
        {"E_CODIGO_CLASSIFICACAO_FISCAL",
         "103",
         "CARNES DE ANIMAIS DA ESPÉCIE BOVINA, CONGELADAS - DESOSSADAS",
         {{"CODIGO_NCM", "0202.30.00"}},
         ""},
        {"E_CODIGO_CLASSIFICACAO_FISCAL", "' OR 1=1 --", "", {{"CODIGO_NCM", ""}}, ""},
        {"E_CODIGO_CLASSIFICACAO_FISCAL", "", "", {{"CODIGO_NCM", ""}}, ""},
        {"E_CODIGO_GRUPO_ICMS", "200", "CARNES E MIÚDOS - DIFERIMENTO", {}, ""},
        {"E_CODIGO_GRUPO_ICMS", "9", "", {}, ""},
        {"E_ID_EMBALAGEM", "1", "0,450 (CAIXA PAPELÃO 20 KG)", {}, ""},
        {"E_ID_EMBALAGEM", "9", "", {}, ""},
        // three decimals at any weight, no blank before them, none read as 0
        {"E_ID_EMBALAGEM", "8", "12,500 (CONTAINER PLÁSTICO)", {}, ""},
        {"E_ID_EMBALAGEM", "7", "0,000 (A GRANEL)", {}, ""},
        {"E_CODIGO_FICHA_TECNICA",
         "1001",
         "DESOSSA DO TRASEIRO - CORTES NOBRES",
         {{"CAMINHO_DOCUMENTO", "fichas/1001-desossa-traseiro.pdf"}},
         ""},
        {"E_CODIGO_FICHA_TECNICA", "9", "", {{"CAMINHO_DOCUMENTO", ""}}, ""},
        {"E_CODIGO_INSPECAO",
         "4321",
         "SIF 4321 - FRIGOVALE TRÊS LAGOAS",
         {{"ID_INSPECAO_FEDERAL", "2"}},
         ""},
        {"E_CODIGO_INSPECAO", "1", "", {{"ID_INSPECAO_FEDERAL", ""}}, ""},
        {"E_ID_CATEGORIA_SIF", "2", "CARNES BOVINAS CONGELADAS", {}, ""},
        {"E_ID_CATEGORIA_SIF", "", "", {}, ""},
        {"E_ID_LAYOUT_ETQ_INTERNA", "2", "ETIQUETA PALETE (ANTIGA)", {}, ""},
        {"E_CODIGO_GRUPO_RENDIMENTO", "20", "DIANTEIRO", {{"ID_GRUPO", "2"}}, ""},
        // inactive, unknown: the three fields cleared and the focus kept
        {"E_CODIGO_GRUPO_RENDIMENTO",
         "40",
         "",
         {{"ID_GRUPO", ""}, {"CODIGO_GRUPO_RENDIMENTO", ""}},
         inexistente},
        {"E_CODIGO_GRUPO_RENDIMENTO",
         "77",
         "",
         {{"ID_GRUPO", ""}, {"CODIGO_GRUPO_RENDIMENTO", ""}},
         inexistente},
        {"E_CODIGO_GRUPO_RENDIMENTO", "10", "TRASEIRO", {{"ID_GRUPO", "1"}}, ""},
        {"E_CODIGO_GRUPO_RENDIMENTO", "", "", {{"ID_GRUPO", ""}}, ""},
        // a chamber with addresses in the warehouses that keep the material
        {"E_CODIGO_CAMARA",
         "2",
         "",
         {{"CODIGO_CAMARA", ""}},
         "Câmara não localizada para o almoxarifado padrão!"},
        {"E_CODIGO_CAMARA", "1", "CÂMARA 01 - RESFRIADOS 0 A 4 °C", {}, ""},
        {"E_CODIGO_ENDERECO", "2", "C01-RUA 02", {{"ID_ENDERECO_ALMOXARIFADO", "8"}}, ""},
        {"E_CODIGO_ENDERECO",
         "3",
         "",
         {{"ID_ENDERECO_ALMOXARIFADO", ""}, {"CODIGO_ENDERECO", ""}},
         endereco},
        {"E_CODIGO_ENDERECO", "", "", {{"ID_ENDERECO_ALMOXARIFADO", ""}}, ""},
        {"E_CODIGO_CAMARA", "", "", {{"CODIGO_CAMARA", ""}}, ""},
        {"E_CODIGO_TIPO_EMBALAGEM", "2", "BALDE", {}, ""},
        {"E_CODIGO_TIPO_EMBALAGEM", "5", "", {}, ""},
        {"E_CODIGO_EMBALAGEM_INDEA", "1", "SACO DE RÁFIA 25 KG", {}, ""},
        {"E_CODIGO_EMBALAGEM_INDEA", "", "", {}, ""},
        {"E_UNIDADE_MEDIDA_INDEA", "KG", "QUILOGRAMA", {}, ""},
    };
    Altera([&](TF_Material_Detalhe_Produto& f) {
        for (const Saida& s : saidas) {
            SCOPED_TRACE(std::string(s.editor) + " " + s.digitado);
            ui::ScriptedModals script;
            QWidget* editor = Find(f, s.editor);
            Sai(editor, QString::fromUtf8(s.digitado));
            EXPECT_EQ(Find<QLabel>(f, (std::string(s.editor) + "_Descricao").c_str())->text(),
                      QString::fromUtf8(s.descricao));
            for (const auto& [nome, valor] : s.campos)
                EXPECT_EQ(f.MainTable->FieldByName(QString::fromLatin1(nome))->AsString(),
                          QString::fromUtf8(valor))
                    << nome;
            const QString mensagem = QString::fromUtf8(s.mensagem);
            EXPECT_EQ(script.Messages(),
                      mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
            // A refused code keeps the user where it was typed.
            EXPECT_EQ(QApplication::focusWidget() == editor, !mensagem.isEmpty());
        }
        EXPECT_EQ(f.LB_Documento->text(), QStringLiteral("Nenhum"));
        Desiste(f);
    });
}

// An address needs its chamber first: the user is sent to it.
TEST_F(ProdutoSaidasTest, AnAddressWithoutAChamberSendsTheUserToTheChamber) {
    ui::ScriptedModals script;
    Altera(script, [&](TF_Material_Detalhe_Produto& f) {
        Sai(f.L_Endereco->Editor(), QStringLiteral("1"));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.L_Camara->Editor());
        EXPECT_TRUE(f.MainTable->FieldByName(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"))->IsNull());
        Desiste(f);
    });
    EXPECT_EQ(script.Messages(),
              QStringList{QStringLiteral("Atenção! É necessário informar a Câmara!")});
    EXPECT_EQ(script.Shown().last().icon, ui::Icon::Error);
}

// On a new product the sales unit may make the invoice unit the same.
TEST_F(ProdutoSaidasTest, ANewProductsSalesUnitOffersToBeTheInvoiceUnit) {
    for (const int resposta : {ui::mrCancel, ui::mrOk}) {
        SCOPED_TRACE(resposta);
        ui::ScriptedModals script;
        script.Answer(resposta);
        Novo(script, [&](TF_Material_Detalhe_Produto& f) {
            Sai(f.L_Unidade_Peso->Editor(), QStringLiteral("KG"));
            Sai(f.L_Unidade_Venda->Editor(), QStringLiteral("UN"));
            EXPECT_EQ(f.MainTable->FieldByName(QStringLiteral("CODIGO_UNIDADE_PESO"))->AsString(),
                      resposta == ui::mrOk ? QStringLiteral("UN") : QStringLiteral("KG"));
            Sai(f.L_Unidade_Venda->Editor(), QStringLiteral("UN"));  // asked only when they differ
            Desiste(f);
        });
        EXPECT_EQ(script.Messages().count(
                      QStringLiteral("Igualar \"Unidade Venda\" e \"Unidade Impressão Nota\" ?")),
                  resposta == ui::mrOk ? 1 : 2);
    }
}

// Texts stop at their column's size; number fields take only numbers.
TEST_F(ProdutoSaidasTest, TextsStopAtTheirColumnsSizeAndNumbersRefuseLetters) {
    ui::ScriptedModals script;
    Altera(script, [&](TF_Material_Detalhe_Produto& f) {
        Sai(f.E_DESCRICAO_FATURAMENTO, QString(100, QLatin1Char('A')));
        EXPECT_EQ(f.MainTable->FieldByName(QStringLiteral("DESCRICAO_FATURAMENTO"))->AsString(),
                  QString(90, QLatin1Char('A')));
        Sai(f.N_PESO_BRUTO, QStringLiteral("1x5"));  // a letter is never typed
        EXPECT_EQ(f.MainTable->FieldByName(QStringLiteral("PESO_BRUTO"))->AsFloat(), 15.0);
        Desiste(f);
    });
    EXPECT_EQ(script.Messages(), QStringList());
}
