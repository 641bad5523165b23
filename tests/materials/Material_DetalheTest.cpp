// The material record opened from the main window, driven as a user does.

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QtTest/QTest>
#include <functional>

#include "MaterialFixture.h"
#include "framework/LookupField.h"
#include "materials/Material_Detalhe.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/NumEdit.h"
#include "ui/PageControl.h"

namespace {

class MaterialDetalheTest : public MaterialTest {
protected:
    using Driver = std::function<void(TF_Material_Detalhe&)>;

    TF_Material_Detalhe& Detalhe() { return *lista->F_Material_Detalhe; }
    // The record form as New or Change open it, handed to `drive`.
    void Novo(const Driver& drive) { abre(drive, [this] { lista->B_Novo->click(); }); }
    void Altera(qint64 codigo, const Driver& drive) {
        if (!lista) Mostra();
        ASSERT_TRUE(Listado(codigo));
        abre(drive, [this] { lista->B_Altera->click(); });
    }
    // Whether the row of `control` is shown on its page.
    static bool Visivel(QWidget* control) {
        QWidget* page = control;
        while (page->parentWidget() && !qobject_cast<TTabSheet*>(page)) page = page->parentWidget();
        return control->isVisibleTo(page);
    }

    ui::ScriptedModals script;

private:
    void abre(const Driver& drive, const std::function<void()>& command) {
        if (!lista) Mostra();
        bool shown = false;
        script.OnForm([&](QWidget& f) {
            shown = true;
            Activate(&f);
            drive(static_cast<TF_Material_Detalhe&>(f));
        });
        command();
        EXPECT_TRUE(shown);
        for (const ui::ShownModal& m : script.Shown())
            if (m.kind == ui::ShownModal::Kind::Message && m.icon == ui::Icon::Error &&
                m.title != QLatin1String("Erro"))
                ADD_FAILURE() << "error: " << m.text.toStdString();
    }
};

}  // namespace

TEST_F(MaterialDetalheTest, NewAndChangeOpenTheRecordToBePublishedAsInsertOrUpdate) {
    Novo([&](TF_Material_Detalhe& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Detalhes Suprimento"));
        EXPECT_EQ(f.Tipo_Operacao, QStringLiteral("I"));
        EXPECT_FALSE(f.RG_TIPO_MATERIAL->ReadOnly());
        EXPECT_TRUE(f.E_CODIGO_MATERIAL->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), f.E_NOME);
        EXPECT_EQ(f.Tag, 0);
    });
    EXPECT_EQ(lista->Q_Material->State(), db::DataSetState::Browse);
    Altera(abc, [&](TF_Material_Detalhe& f) {
        EXPECT_EQ(f.Tipo_Operacao, QStringLiteral("U"));
        EXPECT_TRUE(f.RG_TIPO_MATERIAL->ReadOnly());
        EXPECT_FALSE(f.E_CODIGO_MATERIAL->isEnabled());
        EXPECT_EQ(f.E_NOME->text(), QStringLiteral("PARAFUSO ABC"));
        EXPECT_EQ(f.PageControl1->ActivePage(), f.ts_Geral);
        EXPECT_FALSE(f.ts_Etiqueta->TabVisible());
        EXPECT_EQ(QApplication::focusWidget(), f.E_NOME);
        // A bound code shows the description its row brings.
        EXPECT_EQ(f.L_Familia->Descricao()->text(),
                  Exec(QStringLiteral("SELECT NOME FROM KORVA_MAT.FAMILIA WHERE CODIGO_FAMILIA = "
                                      "(SELECT CODIGO_FAMILIA FROM KORVA_MAT.MATERIAL WHERE "
                                      "CODIGO_MATERIAL = %1)")
                           .arg(abc))
                      .toString());
    });
}

// Each kind shows its pages and the fields that mean something for it; a click on the kind
// lays the form out again.
TEST_F(MaterialDetalheTest, TheKindLaysThePagesAndFieldsOut) {
    struct Layout {
        int kind;  // item of "Tipo"
        bool produtos, faturamento, loteValidade, codigoBarra, etiqueta, pesos, epi,
            classificacao, destacaIpi, servicos;
    };
    const Layout layouts[] = {
        {0, false, true, false, true, false, true, true, true, true, false},
        {1, true, false, true, false, true, true, false, false, false, false},
        {2, false, true, false, true, false, false, false, true, false, true},
    };
    Novo([&](TF_Material_Detalhe& f) {
        for (const Layout& l : layouts) {
            SCOPED_TRACE(l.kind);
            Check(f.RG_TIPO_MATERIAL->Button(l.kind));
            EXPECT_TRUE(f.ts_Estoque->TabVisible());
            EXPECT_EQ(f.ts_Produtos->TabVisible(), l.produtos);
            EXPECT_EQ(f.ts_Faturamento->TabVisible(), l.faturamento);
            EXPECT_EQ(Visivel(f.CB_UTILIZA_LOTE_VALIDADE), l.loteValidade);
            EXPECT_EQ(Visivel(f.E_CODIGO_BARRA), l.codigoBarra);
            EXPECT_EQ(Visivel(f.C_PADRAO_CODIGO_BARRA), l.codigoBarra);
            EXPECT_EQ(Visivel(f.L_Layout_Exp->Editor()), l.etiqueta);
            EXPECT_EQ(Visivel(f.N_PESO_LIQUIDO), l.pesos);
            EXPECT_EQ(Visivel(f.N_PESO_BRUTO), l.pesos);
            EXPECT_EQ(Visivel(f.N_DURABILIDADE_EPI), l.epi);
            EXPECT_EQ(Visivel(f.L_Tipo_Devolucao->Editor()), l.epi);
            EXPECT_EQ(Visivel(f.L_Classificacao_Fiscal->Editor()), l.classificacao);
            EXPECT_EQ(Visivel(f.CB_DESTACA_IPI_BASE_CALCULO_ICMS), l.destacaIpi);
            EXPECT_EQ(Visivel(f.GB_Faturamento_Servicos), l.servicos);
        }
        // "Aplicação Direta" is the material's own; a service keeps what it had.
        Check(f.RG_TIPO_MATERIAL->Button(0));
        EXPECT_TRUE(f.CB_APLICACAO_DIRETA->isEnabled());
        Check(f.RG_TIPO_MATERIAL->Button(2));
        EXPECT_TRUE(f.CB_APLICACAO_DIRETA->isEnabled());
        Check(f.RG_TIPO_MATERIAL->Button(1));
        EXPECT_FALSE(f.CB_APLICACAO_DIRETA->isEnabled());
    });
}
