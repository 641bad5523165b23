// "Detalhe Descrição Produto": the two texts of a language are edited in full Unicode; a
// language marked UNICODE keeps them as hexadecimal (four digits a character, low byte
// first) and its row and list read "(UNICODE)", any other keeps them as typed.

#include <QLineEdit>

#include "LateraisFixture.h"
#include "Casos.h"
#include "products/Produto_Detalhe_Descricao.h"
#include "session/TextoHex.h"

namespace {

class DescricaoIdiomaTest : public LateraisTest {
protected:
    void SetUp() override {
        LateraisTest::SetUp();
        descricao = std::make_unique<TF_Produto_Detalhe_Descricao>(form->DS_Descricao);
    }
    void Edita(bool novo, ui::ScriptedModals& script,
               const std::function<void(TF_Produto_Detalhe_Descricao&)>& drive) {
        LateraisTest::Edita<TF_Produto_Detalhe_Descricao>(*descricao, form->Q_Descricao, novo,
                                                          script, drive);
    }
    // The stored texts of the language.
    QStringList Guardado(int idioma) {
        return {
            Linha(QStringLiteral("DESCRICAO"), QStringLiteral("KORVA_VEN.PRODUTO_PCP"),
                  QStringLiteral("ID_IDIOMA = %1").arg(idioma))
                .toString(),
            Linha(QStringLiteral("DESCRICAO_MINISTERIO"), QStringLiteral("KORVA_VEN.PRODUTO_PCP"),
                  QStringLiteral("ID_IDIOMA = %1").arg(idioma))
                .toString()};
    }
    // The texts of the language's row as the list shows them.
    QStringList Lista(int idioma) {
        EXPECT_TRUE(form->Q_Descricao->Locate(QStringLiteral("ID_IDIOMA"), idioma));
        return {form->Q_Descricao->FieldByName(QStringLiteral("DESCRICAO"))->AsString(),
                form->Q_Descricao->FieldByName(QStringLiteral("DESCRICAO_MINISTERIO"))->AsString()};
    }

    std::unique_ptr<TF_Produto_Detalhe_Descricao> descricao;
};

struct CasoTexto {
    int idioma;  // 4: the demo's Unicode language; 1: Portuguese
    const char* descricao;
    const char* ministerio;
};

void PrintTo(const CasoTexto& c, std::ostream* os) {
    *os << "idioma " << c.idioma << ' ';
    korva::test::PrintTexto(os, c.descricao);
}

class DescricaoIdiomaTextoTest : public DescricaoIdiomaTest,
                                 public ::testing::WithParamInterface<CasoTexto> {};

}  // namespace

// A new row stores its texts as its language keeps them, and they come back unchanged.
TEST_P(DescricaoIdiomaTextoTest, TextsGoRoundTheirLanguagesStoredForm) {
    const CasoTexto c = GetParam();
    const QString texto = QString::fromUtf8(c.descricao);
    const QString ministerio = QString::fromUtf8(c.ministerio);
    const bool unicode = c.idioma == 4;
    Exec(QStringLiteral("DELETE FROM KORVA_VEN.PRODUTO_PCP WHERE ID_IDIOMA = %1").arg(c.idioma));
    form->AbreListas();
    ui::ScriptedModals script;
    Edita(true, script, [&](TF_Produto_Detalhe_Descricao& f) {
        EXPECT_EQ(f.Edit_Descricao->text(), QString());
        Digita(f, "E_ID_IDIOMA", QString::number(c.idioma));
        f.Edit_Descricao->setText(texto);
        f.Edit_Descricao_Ministerio->setText(ministerio);
        f.B_Grava->click();
    });
    EXPECT_EQ(script.Messages(), QStringList());
    EXPECT_EQ(Guardado(c.idioma), unicode
                                      ? (QStringList{TextoParaHex(texto), TextoParaHex(ministerio)})
                                      : (QStringList{texto, ministerio}));
    if (unicode) {
        EXPECT_EQ(Guardado(c.idioma)[0].size(), texto.size() * 4);
    }
    const QString mostrado = TF_Produto_Detalhe_Descricao::TextoUnicode();
    EXPECT_EQ(Lista(c.idioma),
              unicode ? (QStringList{mostrado, mostrado}) : (QStringList{texto, ministerio}));
    form->AbreListas();
    EXPECT_EQ(Lista(c.idioma),
              unicode ? (QStringList{mostrado, mostrado}) : (QStringList{texto, ministerio}));

    Edita(false, script, [&](TF_Produto_Detalhe_Descricao& f) {
        EXPECT_EQ(f.Edit_Descricao->text(), texto);
        EXPECT_EQ(f.Edit_Descricao_Ministerio->text(), ministerio);
        f.Close();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Textos, DescricaoIdiomaTextoTest,
    ::testing::Values(CasoTexto{4, "冷藏牛峰肉", "牛肉 (冷藏)"},
                      CasoTexto{4, "Cupim à moda: ção, ñ, ü", "Ministério — ª"},
                      CasoTexto{4, "Carne 🐂🔥 pronta", "🥩"},
                      CasoTexto{1, "CUPIM BOVINO CONGELADO à vácuo", "Cupim bovino"}));

// The demo's stored hexadecimal shows as its characters; moved to a language of plain
// texts, the same texts are stored as typed and the list shows them.
TEST_F(DescricaoIdiomaTest, AStoredUnicodeRowShowsItsTextsAndMovesToAPlainLanguage) {
    // the product's own plain row goes first: a language holds one row per product
    Exec(QStringLiteral("DELETE FROM KORVA_VEN.PRODUTO_PCP WHERE ID_IDIOMA = 1"));
    form->AbreListas();
    ASSERT_TRUE(form->Q_Descricao->Locate(QStringLiteral("ID_IDIOMA"), 4));
    ui::ScriptedModals script;
    Edita(false, script, [&](TF_Produto_Detalhe_Descricao& f) {
        EXPECT_EQ(f.Edit_Descricao->text(), QStringLiteral("冷藏牛峰肉"));
        EXPECT_EQ(f.Edit_Descricao_Ministerio->text(), QStringLiteral("冷藏牛峰肉 (牛肉)"));
        Digita(f, "E_ID_IDIOMA", QStringLiteral("1"));
        EXPECT_EQ(Find<QLabel>(f, "E_ID_IDIOMA_Descricao")->text(), QStringLiteral("PORTUGUÊS"));
        f.B_Grava->click();
    });
    EXPECT_EQ(script.Messages(), QStringList());
    form->AbreListas();
    EXPECT_EQ(Lista(1),
              (QStringList{QStringLiteral("冷藏牛峰肉"), QStringLiteral("冷藏牛峰肉 (牛肉)")}));
}

// The texts are stored in the row's own save: when that fails nothing is stored and the
// form stays open with what was typed.
TEST_F(DescricaoIdiomaTest, ATextsFailureUndoesTheRowAndKeepsTheFormOpen) {
    Exec(QStringLiteral("DELETE FROM KORVA_VEN.PRODUTO_PCP WHERE ID_IDIOMA = 4"));
    form->AbreListas();
    const int antes = Exec(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PRODUTO_PCP")).toInt();
    ui::ScriptedModals script;
    Edita(true, script, [&](TF_Produto_Detalhe_Descricao& f) {
        Digita(f, "E_ID_IDIOMA", QStringLiteral("4"));
        f.Edit_Descricao->setText(QStringLiteral("牛肉"));
        // The language goes away between the row's insert and its texts' update.
        const auto commit = f.OnCommit;
        f.OnCommit = [&](bool exclusao) {
            commit(exclusao);
            throw std::runtime_error("falha ao gravar os textos");
        };
        f.B_Grava->click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Edit_Descricao->text(), QStringLiteral("牛肉"));
        f.OnCommit = commit;
        script.Answer(ui::mrNo);
        f.Close();
    });
    EXPECT_EQ(script.Messages(),
              (QStringList{QStringLiteral("falha ao gravar os textos"),
                           QStringLiteral("Dados alterados. Deseja gravar o registro?")}));
    EXPECT_EQ(Exec(QStringLiteral("SELECT COUNT(*) FROM KORVA_VEN.PRODUTO_PCP")).toInt(), antes);
}
