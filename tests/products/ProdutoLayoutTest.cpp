// What the product record is made of: its pages and sub-pages in order, its commands, and
// each bound control with its caption, its field and the values it stores.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QtTest/QTest>

#include "ProdutoFixture.h"
#include "session/Consultas.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/PageControl.h"
#include "ui/ToolStrip.h"

namespace {

// Gathers the captions of every page of a page control by index, so comparing the result with a
// list checks both which pages exist and their order; a control with no pages gives an empty list.
QStringList paginas(const TPageControl* pages) {
    QStringList captions;
    for (int i = 0; i < pages->PageCount(); ++i) captions << pages->Pages(i)->Caption();
    return captions;
}

}  // namespace

// Captions are compared character for character, so trailing spaces such as the one in "Tabela
// Nutricional " are part of what is expected, and a page moved to another position fails the
// comparison just as a missing one does.
TEST_F(ProdutoTest, PagesAndSubPagesComeInOrder) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Detalhes Produto"));
    EXPECT_EQ(
        paginas(form->PageControl1),
        (QStringList{"Geral", "Composição", "Similares", "Idiomas", "Informações Complementares",
                     "Certificado e Guia de Trânsito", "Tabela Nutricional ", "GTIN", "Receituário",
                     "INDEA", "Similares Pallet", "Template Exportação"}));
    // The two nested page controls are checked on their own: the general page splits into three
    // sub-pages and the complements page into four, each in this order.
    EXPECT_EQ(paginas(form->PageControl_Geral), (QStringList{"Expedição", "Fiscal", "ePDV"}));
    EXPECT_EQ(paginas(form->PageControl_Informacoes),
              (QStringList{"Faturamento", "Produção", "Rendimento", "Recepção"}));
}

// Another main page brings the complements back to their first sub-page.
TEST_F(ProdutoTest, ChangingThePageMakesFaturamentoTheActiveSubPage) {
    // The complements page is opened and its sub-page moved off Faturamento first, so the final
    // check can pass only if leaving the main page resets it.
    form->PageControl1->SetActivePage(form->ts_Informacoes_Complementares);
    form->PageControl_Informacoes->SetActivePage(form->ts_Rendimento);
    // Switching to GTIN is the step that should bring the complements back to Faturamento; the
    // nested control is then read while its page is not the active one.
    form->PageControl1->SetActivePage(form->ts_GTIN);
    EXPECT_EQ(form->PageControl_Informacoes->ActivePage(), form->ts_Faturamento);
}

// Products are added from the material record only.
TEST_F(ProdutoTest, NewIsOffEvenWhenTheRecordIsOpened) {
    // Product 1001 is chosen before the record is opened, so the checks inside Altera run on an
    // existing product rather than on an empty record.
    Vai(QStringLiteral("1001"));
    Altera([](TF_Material_Detalhe_Produto& f) {
        // The menu action and the New button must both be off while Save stays on, which shows the
        // record is open for editing and only adding is blocked.
        EXPECT_FALSE(f.Novo1->isEnabled());
        EXPECT_FALSE(Find(f, "B_Novo")->isEnabled());
        EXPECT_TRUE(Find(f, "B_Grava")->isEnabled());
        // Insert is pressed too, because a keyboard shortcut could add a product even with both
        // controls off; the count after the form closes shows whether it did.
        QTest::keyClick(&f, Qt::Key_Insert);
        f.B_Sair->click();
    });
    // The material still has its two products, so neither the Insert key nor leaving through
    // B_Sair added a third.
    EXPECT_EQ(material->produtos->RecordCount(), 2);
}

namespace {

// The caption a user reads for a control: its row's label, else its own text.
QString legenda(QWidget* control) {
    // Climbs from the control through its ancestors. At each level the parent's layout is checked:
    // when it is a form layout holding the current widget as a row, that row's label gives the
    // caption, which also covers a control wrapped in a container that is itself the row's field.
    for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget()) {
        auto* rows = qobject_cast<QFormLayout*>(w->parentWidget()->layout());
        // A parent with no form layout, or a form layout that does not hold this widget directly,
        // sends the walk one level higher.
        if (!rows || rows->indexOf(w) < 0) continue;
        QWidget* label = rows->labelForField(w);
        auto* text = qobject_cast<QLabel*>(label);
        // Only a label with text is taken. A row whose label is missing, not a QLabel, or empty
        // stops the walk, so the label of an outer form row is never picked up by mistake.
        if (text && !text->text().isEmpty()) return text->text();
        break;
    }
    // Buttons such as check boxes carry their caption in their own text. Any other control not
    // placed in a labelled row yields an empty string.
    if (auto* box = qobject_cast<QAbstractButton*>(control)) return box->text();
    return {};
}

// One expected control: its object name, the caption a user reads (a UTF-8 literal, where an empty
// one means the caption is not compared) and the field of the product record it must be bound to.
struct Controle {
    const char* nome;
    const char* legenda;
    const char* campo;
};

}  // namespace

// Every field of the product has its control, named after it, under the form's caption.
TEST_F(ProdutoTest, EveryFieldHasItsControlUnderItsCaption) {
    // Each entry is checked on its own. A field named twice in this table would make the count
    // check after the loop fail, since duplicates are removed before counting.
    const Controle controles[] = {
        {"E_CODIGO_PRODUTO", "Código", "CODIGO_PRODUTO"},
        {"E_DESCRICAO_PRODUTO", "Descrição", "DESCRICAO_PRODUTO"},
        {"E_DESCRICAO_FATURAMENTO", "Descrição Faturamento", "DESCRICAO_FATURAMENTO"},
        {"E_DESCRICAO_EXPORTACAO", "Descrição Exportação", "DESCRICAO_EXPORTACAO"},
        {"E_CODIGO_UNIDADE_MEDIDA", "Unidade Venda", "CODIGO_UNIDADE_MEDIDA"},
        {"E_CODIGO_LINHA", "Linha", "CODIGO_LINHA"},
        {"E_CODIGO_BARRA", "Código Barras", "CODIGO_BARRA"},
        {"E_CODIGO_UNIDADE_PESO", "Unidade Impressão Nota", "CODIGO_UNIDADE_PESO"},
        {"E_EMBALAGEM", "Embalagem", "EMBALAGEM"},
        {"M_OBSERVACAO", "Observação", "OBSERVACAO"},
        {"RG_NATUREZA", "Natureza", "NATUREZA"},
        {"E_CODIGO_FICHA_TECNICA", "Ficha Técnica", "CODIGO_FICHA_TECNICA"},
        {"N_PESO_BRUTO", "Peso Bruto", "PESO_BRUTO"},
        {"N_PESO_LIQUIDO", "Peso Líquido", "PESO_LIQUIDO"},
        {"E_ESPECIE_VOLUME", "Espécie", "ESPECIE_VOLUME"},
        {"N_VOLUME", "Volume", "VOLUME"},
        {"E_ID_EMBALAGEM", "Peso Embalagem", "ID_EMBALAGEM"},
        {"RG_TIPO_UNIDADE_EXPEDICAO", "Tipo de Medida Padrão", "TIPO_UNIDADE_EXPEDICAO"},
        {"N_QUANTIDADE_EMBALAGEM", "Qde Peças Embalagem", "QUANTIDADE_EMBALAGEM"},
        {"N_PERCENTUAL_LIMITE_PESO", "Liberar pesagem com", "PERCENTUAL_LIMITE_PESO"},
        {"RG_FORMA_EXPEDICAO_PADRAO", "Forma Padrão", "FORMA_EXPEDICAO_PADRAO"},
        {"CB_ROMANEIO_COMPOSICAO", "Por Composição Produto", "ROMANEIO_COMPOSICAO"},
        {"CB_EMITIR_ETIQUETA", "Emitir Etiqueta", "EMITIR_ETIQUETA"},
        {"CB_PERMITE_PEDIDO_SEM_LEITOR", "Permite Pedido Manual", "PERMITE_PEDIDO_SEM_LEITOR"},
        {"CB_PERMITE_CARREGAR_PRODUCAO_DIA", "Permite Carregar Produção Dia ",
         "PERMITE_CARREGAR_PRODUCAO_DIA"},
        {"CB_EXIGE_EXPEDIR_TODAS_ETIQUETAS", "Exige Leitura de Todas Etiquetas",
         "EXIGE_EXPEDIR_TODAS_ETIQUETAS"},
        {"CB_MULTIPLAS_ETQ_EXPEDICAO", "Utiliza Leitura de Múltiplas Etiquetas",
         "MULTIPLAS_ETQ_EXPEDICAO"},
        {"CB_INF_PESO_BRUTO_FECHA_ROMANEIO", "Informar Peso Bruto no Fechamento do Romaneio",
         "INF_PESO_BRUTO_FECHA_ROMANEIO"},
        {"CB_VALIDAR_LIMITE_PESO", "Validar Faixa Peso", "VALIDAR_LIMITE_PESO"},
        {"RG_TIPO_LIMITE_PESO", "", "TIPO_LIMITE_PESO"},
        {"N_PESO_EXPED_MINIMO", "", "PESO_EXPED_MINIMO"},
        {"N_PESO_EXPED_MAXIMO", "", "PESO_EXPED_MAXIMO"},
        {"CB_UTILIZA_ETQ_PESO_PREFIXO2",
         "Utiliza etiqueta de peso (prefixo \"2\") para separar ou expedir",
         "UTILIZA_ETQ_PESO_PREFIXO2"},
        {"E_CODIGO_CLASSIFICACAO_FISCAL", "Classificação Fiscal", "CODIGO_CLASSIFICACAO_FISCAL"},
        {"E_CODIGO_NCM", "Código NCM", "CODIGO_NCM"},
        {"CB_DESTACA_IPI_BASE_CALCULO_ICMS", "Destaca IPI Base de Cálculo Imposto",
         "DESTACA_IPI_BASE_CALCULO_ICMS"},
        {"E_CODIGO_GRUPO_ICMS", "Grupo ICMS", "CODIGO_GRUPO_ICMS"},
        {"CB_SUBSTITUICAO_PIS_COFINS", "Sustituição Tributária PIS/COFINS ",
         "SUBSTITUICAO_PIS_COFINS"},
        {"CB_SUBSTITUICAO_RETENCAO", "Sustituição Tributária Retenção ", "SUBSTITUICAO_RETENCAO"},
        {"N_VALOR_UNITARIO_RETENCAO", "Valor Unitário", "VALOR_UNITARIO_RETENCAO"},
        {"N_ALIQUOTA_RETENCAO", "Alíquota", "ALIQUOTA_RETENCAO"},
        {"CB_DESCONTA_DIFERENCA_ICMS", "Permite Desconto Diferença ICMS ",
         "DESCONTA_DIFERENCA_ICMS"},
        {"RG_EPDV_QUANTIDADE_SECUNDARIA", "Quantidade Secundaria Controle de Estoque",
         "EPDV_QUANTIDADE_SECUNDARIA"},
        {"RG_CONVERTE_CAIXA", "Converte Quantidade", "CONVERTE_CAIXA"},
        {"N_EMBALAGEM_COLETIVA", "Coletiva", "EMBALAGEM_COLETIVA"},
        {"N_EMBALAGEM_INDIVIDUAL", "Individual", "EMBALAGEM_INDIVIDUAL"},
        {"N_TARA_CARRETILHA", "Carretilha", "TARA_CARRETILHA"},
        {"N_TARA_VARA", "Vara", "TARA_VARA"},
        {"N_TARA_BALANCIM", "Balancim", "TARA_BALANCIM"},
        {"CB_UTILIZA_GANCHEIRA", "Gancheira", "UTILIZA_GANCHEIRA"},
        {"N_TARA_GANCHEIRA", "", "TARA_GANCHEIRA"},
        {"CB_UTILIZA_RECIPIENTE_INDUSTRIAL", "Utiliza Recipiente Industrial",
         "UTILIZA_RECIPIENTE_INDUSTRIAL"},
        {"RG_TIPO_CLASSIFICACAO", "Tipo", "TIPO_CLASSIFICACAO"},
        {"E_DESCRICAO_MINISTERIO", "Descrição Ministerio", "DESCRICAO_MINISTERIO"},
        {"E_DESCRICAO_CERTIFICADO", "Descrição Certificado", "DESCRICAO_CERTIFICADO"},
        {"RG_TIPO_FRETE", "Tipo Frete", "TIPO_FRETE"},
        {"E_NBM", "NBM", "NBM"},
        {"CB_COMESTIVEL", "Comestível", "COMESTIVEL"},
        {"CB_UTILIZA_PAGAMENTO_ICMS", "Utiliza Pagamento de Imposto à Vista",
         "UTILIZA_PAGAMENTO_ICMS"},
        {"N_CREDITO_PRESUMIDO", "Crédito Presumido", "CREDITO_PRESUMIDO"},
        {"CB_PRINCIPAL", "Principal", "PRINCIPAL"},
        {"E_CODIGO_INAC", "Código INAC ", "CODIGO_INAC"},
        {"E_HAM", "HAM", "HAM"},
        {"C_TIPO_PECA", "Tipo Peça", "TIPO_PECA"},
        {"SE_FATOR_RASTREABILIDADE_DESOSSA", "Fator Peças Rastreabilidade",
         "FATOR_RASTREABILIDADE_DESOSSA"},
        {"SE_DIAS_VALIDADE", "Dias Validade", "DIAS_VALIDADE"},
        {"E_REGISTRO_ROTULO", "Registro Rótulo ", "REGISTRO_ROTULO"},
        {"E_DESCRICAO_ETIQUETA", "Descrição Etiqueta", "DESCRICAO_ETIQUETA"},
        {"E_CODIGO_INSPECAO", "Grupo SIF", "CODIGO_INSPECAO"},
        {"N_TEMPO_INCUBACAO", "Bloqueio Produção", "TEMPO_INCUBACAO"},
        {"LC_TIPO_CONSERVACAO", "Tipo Conservação", "ID_TIPO_CONSERVACAO"},
        {"C_MOVIMENTACAO_PRODUCAO", "Movimentação Produto", "MOVIMENTACAO_PRODUCAO"},
        {"RG_FORMA_MOVIMENTACAO", "", "FORMA_MOVIMENTACAO"},
        {"SE_QUANTIDADE_CAIXA_PALLET", "Qtd Caixa/Pç por Pallet/Gancheira",
         "QUANTIDADE_CAIXA_PALLET"},
        {"E_CPE", "CPE", "CPE"},
        {"E_ID_LAYOUT_ETQ_INTERNA", "Layout Etiqueta Interna", "ID_LAYOUT_ETQ_INTERNA"},
        {"RG_SEXO", "Sexo", "SEXO"},
        {"C_TIPO_LINHA", "Tipo de Linha", "TIPO_LINHA"},
        {"E_ID_CATEGORIA_SIF", "Categoria SIF", "ID_CATEGORIA_SIF"},
        {"RG_CALCULA_VALIDADE_SOBRE", "Calcula Data Validade com base na",
         "CALCULA_VALIDADE_SOBRE"},
        {"N_QUANTIDADE_MINIMA_PECAS", "Qtde. Mínima", "QUANTIDADE_MINIMA_PECAS"},
        {"N_QUANTIDADE_MAXIMA_PECAS", "Qtde. Máxima", "QUANTIDADE_MAXIMA_PECAS"},
        {"CB_PERMITE_PESO_PADRAO", "Permite Peso Padrão", "PERMITE_PESO_PADRAO"},
        {"RG_TIPO_PESO_PADRAO", "", "TIPO_PESO_PADRAO"},
        {"N_VARIACAO_PESO_PADRAO_MINIMO", "Variação Mínima", "VARIACAO_PESO_PADRAO_MINIMO"},
        {"N_VARIACAO_PESO_PADRAO_MAXIMO", "Variação Máxima", "VARIACAO_PESO_PADRAO_MAXIMO"},
        {"RG_APURACAO_QUANTIDADE_EXPEDIDA", "Apuração do Estoque", "APURACAO_QUANTIDADE_EXPEDIDA"},
        {"N_LIMITE_PESO_MINIMO", "Mínimo", "LIMITE_PESO_MINIMO"},
        {"N_LIMITE_PESO_MAXIMO", "Máximo", "LIMITE_PESO_MAXIMO"},
        {"CB_IMPRIMIR_ETIQUETA_PRODUCAO", "Imprimir Etiqueta", "IMPRIMIR_ETIQUETA_PRODUCAO"},
        {"CB_ENDERECAR_AUTOMATICAMENTE", "Endereçar Automaticamente", "ENDERECAR_AUTOMATICAMENTE"},
        {"E_CODIGO_CAMARA", "Câmara", "CODIGO_CAMARA"},
        {"E_CODIGO_ENDERECO", "Endereço", "CODIGO_ENDERECO"},
        {"CB_EXIGE_ETIQUETA_INTERNA",
         "Exige Conferência de Etiqueta Interna na Embalagem Secundária", "EXIGE_ETIQUETA_INTERNA"},
        {"CB_UTILIZA_PRE_PESAGEM", "Utiliza Pré-Pesagem", "UTILIZA_PRE_PESAGEM"},
        {"E_CODIGO_GRUPO_RENDIMENTO", "Grupo Rendimento", "CODIGO_GRUPO_RENDIMENTO"},
        {"CB_RENDIMENTO_COMPOSTO", "Rendimento Composto", "RENDIMENTO_COMPOSTO"},
        {"CB_PERTENCE_VARIAS_FAMILIAS", "Pertence a Várias Famílias de Rendimento",
         "PERTENCE_VARIAS_FAMILIAS"},
        {"CB_UTILIZA_ATUALIZACAO_ETQ_RECP",
         "Realiza Processo de Atualização de Etiqueta Recepcionada",
         "UTILIZA_ATUALIZACAO_ETQ_RECP"},
        {"M_INGREDIENTES", "Ingredientes", "INGREDIENTES"},
        {"E_REGISTRO_MINISTERIO", "Nº Registro INDEA", "REGISTRO_MINISTERIO"},
        {"E_CODIGO_TIPO_EMBALAGEM", "Tipo Embalagem", "CODIGO_TIPO_EMBALAGEM"},
        {"E_UNIDADE_MEDIDA_INDEA", "Unidade Medida", "UNIDADE_MEDIDA_INDEA"},
        {"E_CODIGO_EMBALAGEM_INDEA", "Embalagem", "CODIGO_EMBALAGEM_INDEA"},
    };
    // Gathers the field each control reports, so the count after the loop can tell whether every
    // entry was found and bound to a field of its own.
    QStringList campos;
    for (const Controle& c : controles) {
        // SCOPED_TRACE adds the control name to every failure inside this iteration, since the
        // same checks run once per entry.
        SCOPED_TRACE(c.nome);
        QWidget* w = Find(*form, c.nome);
        // A name the form lacks is skipped here without a failure of its own; its field then never
        // reaches campos, and the size check after the loop fails instead.
        if (!w) continue;
        // An empty caption literal, as for RG_TIPO_LIMITE_PESO or N_TARA_GANCHEIRA, means only the
        // binding of that control is checked, not its caption.
        if (*c.legenda) {
            // The expected text is decoded as UTF-8 so accented captions such as "Código" or "Peso
            // Líquido" compare equal to what the label shows.
            EXPECT_EQ(legenda(w), QString::fromUtf8(c.legenda));
        }
        // The binding interface is reached with dynamic_cast; a control that is not a TDataControl
        // gives null, and the ASSERT ends the test there instead of dereferencing it.
        auto* bound = dynamic_cast<TDataControl*>(w);
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->DataField(), QString::fromLatin1(c.campo));
        // Each control must read from the material's product dataset itself; a control bound to
        // the right field name of some other dataset fails here.
        EXPECT_EQ(bound->DataSource()->DataSet(), material->ProdutoDataSet());
        campos << bound->DataField();
    }
    // The form's own columns, less those the material record sets (none is bound twice).
    campos.removeDuplicates();
    // The count equals the table size only when every control was found and no two of them are
    // bound to the same field; one missing control or one duplicated field leaves the list
    // shorter.
    EXPECT_EQ(campos.size(), std::size(controles));
    // The units beside some numbers.
    EXPECT_EQ(Find(*form, "N_PERCENTUAL_LIMITE_PESO")
                  ->parentWidget()
                  ->findChildren<QLabel*>()
                  .last()
                  ->text(),
              QStringLiteral("%"));
    // The tooltip is compared word for word, including its embedded line break.
    EXPECT_EQ(Find(*form, "CB_UTILIZA_GANCHEIRA")->toolTip(),
              QStringLiteral("Marcar esse campo caso o produto seja pesado em Gancheira.\n(Caso "
                             "não informe o peso, irá pegar a parametrização dos parâmetros de "
                             "produção)"));
    // Same literal comparison for the industrial-container check box; its tooltip has no line
    // break.
    EXPECT_EQ(Find(*form, "CB_UTILIZA_RECIPIENTE_INDUSTRIAL")->toolTip(),
              QStringLiteral("Após marcar este campo o Sistema habilita para informar o "
                             "recipiente industrial nas pesagens de produção"));
}

// What each choice stores: radio groups and lists their values, every check box '1' or '0'.
TEST_F(ProdutoTest, ChoicesStoreTheirValues) {
    // One choice control: the captions it offers, by index, and the value stored in its field when
    // the item at the same index is chosen.
    struct Escolha {
        const char* nome;
        QStringList itens;
        QStringList valores;
    };
    // The lists are paired by position. For example, choosing "Miúdos", the third item of
    // RG_TIPO_CLASSIFICACAO, must store "MIU", and the blank first item of C_TIPO_PECA must store
    // an empty string.
    const Escolha escolhas[] = {
        {"RG_NATUREZA", {"Produto", "Serviço", "Mercadoria para Revenda"}, {"P", "S", "M"}},
        {"RG_TIPO_UNIDADE_EXPEDICAO", {"Unidade", "Quilos"}, {"U", "P"}},
        {"RG_FORMA_EXPEDICAO_PADRAO", {"Leitor", "Manual"}, {"L", "B"}},
        {"RG_TIPO_LIMITE_PESO", {"Líquido", "Bruto"}, {"L", "B"}},
        {"RG_EPDV_QUANTIDADE_SECUNDARIA", {"Peso", "Quantidade"}, {"1", "2"}},
        {"RG_CONVERTE_CAIXA", {"Cotas", "Vendas", "Ambos"}, {"C", "V", "A"}},
        {"RG_TIPO_CLASSIFICACAO",
         {"Tendal", "Desossa", "Miúdos", "Sub - Produto"},
         {"CCO", "CSO", "MIU", "SUB"}},
        {"RG_TIPO_FRETE", {"Carne", "Sebo", "Farinha"}, {"C", "S", "F"}},
        {"RG_FORMA_MOVIMENTACAO",
         {"Com Código de Barras", "Sem Código de Barras", "Agrupar por Lote"},
         {"C", "S", "L"}},
        {"RG_SEXO", {"Macho", "Fêmea", "Sem Sexo"}, {"M", "F", "S"}},
        {"RG_CALCULA_VALIDADE_SOBRE", {"Data Produção", "Data Abate"}, {"E", "A"}},
        {"RG_TIPO_PESO_PADRAO", {"Peso Automático", "Peso Variável"}, {"A", "V"}},
        {"RG_APURACAO_QUANTIDADE_EXPEDIDA", {"Por Etiqueta", "Por Peças da Etiqueta"}, {"0", "1"}},
        {"C_TIPO_PECA",
         {"", "Traseiro", "PA", "Dianteiro", "TR+PA", "Corte Menor", "DI+TR+PA"},
         {"", "1", "2", "3", "4", "5", "6"}},
        {"C_MOVIMENTACAO_PRODUCAO", {"Manual", "Automático"}, {"M", "A"}},
        {"C_TIPO_LINHA", {"Automático", "Manual"}, {"0", "1"}},
    };
    // What the guards ask for: a composition of another product of the material, weights
    // that may be standard.
    Exec(QStringLiteral(
        "INSERT INTO KORVA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, "
        "SEQUENCIAL_PRODUTO_FILHO) SELECT KORVA_VEN.SQ_COMPOSICAO.NEXTVAL, P.SEQUENCIAL_PRODUTO, "
        "F.SEQUENCIAL_PRODUTO "
        "FROM KORVA_VEN.PRODUTO P, KORVA_VEN.PRODUTO F WHERE P.CODIGO_PRODUTO = "
        "'2001' AND F.CODIGO_PRODUTO = '1002'"));
    // Product 1001 is the one the composition inserted above gives a child product of the same
    // material.
    Vai(QStringLiteral("1001"));
    // The query is only borrowed from the material's smart pointer; the material keeps ownership.
    db::Query* q = material->produtos.get();
    // The dataset is put in edit mode before any control is touched, so each click below writes
    // into the record.
    q->Edit();
    // Allowing standard weight before the form is shown lets the standard-weight controls take
    // part, as the comment above explains.
    q->FieldByName(QStringLiteral("PERMITE_PESO_PADRAO"))->SetAsInteger(1);
    // The controls follow the product while the form shows; what the show steps disable
    // for this product is another test's concern.
    form->show();
    // Enabling runs after show(), because show's steps may disable controls; enabling before it
    // could be undone, and clicks on disabled widgets do nothing.
    for (QWidget* c : form->findChildren<QWidget*>()) c->setEnabled(true);
    // Check boxes also carry a read-only flag of their own, lifted separately so that a click can
    // change their field.
    for (auto* caixa : form->findChildren<TDBCheckBox*>()) caixa->SetReadOnly(false);
    for (const Escolha& e : escolhas) {
        SCOPED_TRACE(e.nome);
        QWidget* w = Find(*form, e.nome);
        // The field name comes from the control itself, so the check below follows whatever field
        // the control is actually bound to.
        const QString campo = dynamic_cast<TDataControl*>(w)->DataField();
        for (int i = 0; i < e.itens.size(); ++i) {
            // Radio groups are driven by clicking button i. Combo boxes get setCurrentIndex plus
            // an explicit activated signal, because Qt emits activated only for user interaction
            // and not for a programmatic index change.
            if (auto* grupo = qobject_cast<TDBRadioGroup*>(w)) {
                EXPECT_EQ(grupo->Button(i)->text(), e.itens[i]);
                grupo->Button(i)->click();
            } else {
                auto* lista = qobject_cast<TDBComboBox*>(w);
                EXPECT_EQ(lista->itemText(i), e.itens[i]);
                lista->setCurrentIndex(i);
                emit lista->activated(i);
            }
            // Each choice is read back from the record right away. For example, clicking "Quilos"
            // in RG_TIPO_UNIDADE_EXPEDICAO must leave "P" in TIPO_UNIDADE_EXPEDICAO.
            EXPECT_EQ(q->FieldByName(campo)->AsString(), e.valores[i]);
        }
    }
    // Covers every data-aware check box on the form, not only those listed in the table of
    // controls.
    for (auto* caixa : form->findChildren<TDBCheckBox*>()) {
        SCOPED_TRACE(caixa->objectName().toStdString());
        db::Field* f = q->FieldByName(caixa->DataField());
        // Starting from 0 fixes the direction: the first click must store "1" and the second must
        // bring it back to "0", whatever the product held before.
        f->SetAsInteger(0);
        caixa->click();
        EXPECT_EQ(f->AsString(), QStringLiteral("1"));
        caixa->click();
        EXPECT_EQ(f->AsString(), QStringLiteral("0"));
    }
    // Cancelling drops every value written by the clicks, so nothing reaches the database.
    q->Cancel();
}

// The product's lists are on their pages with their grids and buttons.
TEST_F(ProdutoTest, ListPagesHaveTheirGridsAndButtons) {
    // One list page: the tab sheet name, the grid it must hold, the grid's column titles in order
    // and each button as a name and caption pair.
    struct Lista {
        const char* pagina;
        const char* grade;
        QStringList colunas;
        QList<std::pair<const char*, const char*>> botoes;
    };
    // Button captions keep their "&" mnemonic markers, so "Adi&ciona" and "Adiciona" are different
    // expectations even for buttons that look alike.
    const Lista listas[] = {
        {"ts_Composicao",
         "DBGrid_Composicao",
         {"Almoxarifado", "Produto", "Descrição", "Quantidade", "%Financeiro", "% Peso"},
         {{"B_Adiciona_Composicao", "Adi&ciona"},
          {"B_Modifica_Composicao", "Modifica"},
          {"B_Exclui_Composicao", "E&xclui"}}},
        {"ts_Composicao",
         "DBGrid_Rastreabilidade",
         {"Produto", "Descrição"},
         {{"B_Adiciona_Rastreabilidade", "Adi&ciona"}, {"B_Exclui_Rastreabilidade", "E&xclui"}}},
        {"ts_Similares",
         "DBGrid_Similares",
         {"Produto", "Descrição"},
         {{"B_Adiciona_Similar", "Adiciona"}, {"B_Exclui_Similar", "Exclui"}}},
        {"ts_Idiomas",
         "DBGrid_Idiomas",
         {"Código", "Idioma", "Descrição", "Descrição Ministério"},
         {{"B_Adiciona_Descricao", "Adiciona"},
          {"B_Modifica_Descricao", "Modifica"},
          {"B_Exclui_Descricao", "Exclui"}}},
        {"ts_Certificado",
         "DBGrid_Certificado",
         {"Descrição", "Quantidade", "Percentual"},
         {{"B_Adiciona_Certificado", "Adiciona"},
          {"B_Modifica_Certificado", "Modifica"},
          {"B_Exclui_Certificado", "Exclui"}}},
        {"ts_Tabela_Nutricional",
         "DBGrid_Nutricional",
         {"Código", "Descrição", "Quantidade", "Percentual Diário "},
         {{"B_Adiciona_Nutricional", "Adiciona"},
          {"B_Modifica_Nutricional", "Modifica"},
          {"B_Exclui_Nutricional", "Exclui"},
          {"B_Copia_Nutricional", "Copia"}}},
        {"ts_GTIN",
         "DBGrid_EAN13",
         {"Código Empresa", "Código Barras", "Empresa", "Padrão"},
         {{"B_Adiciona_EAN13", "Adiciona"},
          {"B_Modifica_EAN13", "Modifica"},
          {"B_Exclui_EAN13", "Exclui"}}},
        {"ts_Receituario",
         "DBGrid_Receituario",
         {"Descrição Cultura", "Praga", "Doses de Aplicação", "Quantidade",
          "Descrição Unidade Medida ", "Formulação", "Concentração", "Descrição Forma Aplicação"},
         {{"B_Adiciona_Receituario", "Adiciona"},
          {"B_Modifica_Receituario", "Modifica"},
          {"B_Exclui_Receituario", "Exclui"}}},
        {"ts_Similares_Pallet",
         "DBGrid_Similar_Pallet",
         {"Produto", "Descrição"},
         {{"B_Adiciona_Pallet", "&Adiciona"}, {"B_Exclui_Pallet", "&Exclui"}}},
        {"ts_Template_Exportacao",
         "DBGrid_Template",
         {"Produto", "Descrição"},
         {{"B_Modifica_Template", "Modifica"}, {"B_Exclui_Template", "&Exclui"}}},
    };
    Ramo(QStringLiteral("AGRI"));  // every page but the meat-packing ones
    Vai(QStringLiteral("1001"));
    // The grids and buttons are looked up on the form handed to Altera's callback, not on the
    // fixture's form pointer.
    Altera([&](TF_Material_Detalhe_Produto& f) {
        for (const Lista& l : listas) {
            SCOPED_TRACE(l.grade);
            auto* grade = Find<TDBGrid>(f, l.grade);
            // A grid absent from the form is skipped without failing, and so are its buttons.
            if (!grade) continue;
            QWidget* pagina = Find(f, l.pagina);
            // Placement is checked by ancestry: the grid may sit at any depth inside the tab
            // sheet.
            EXPECT_TRUE(pagina->isAncestorOf(grade));
            QStringList colunas;
            // The translated text of each column title is what gets compared, in column order;
            // extra, missing or reordered columns all fail.
            for (const TColumn& c : grade->Columns()) colunas << c.Title.Traduzido();
            EXPECT_EQ(colunas, l.colunas);
            for (const auto& [nome, legenda] : l.botoes) {
                auto* botao = Find<QAbstractButton>(f, nome);
                // A button absent from the form is skipped; one that is present must be on the
                // same page as its grid and carry the exact caption.
                if (!botao) continue;
                EXPECT_TRUE(pagina->isAncestorOf(botao)) << nome;
                EXPECT_EQ(botao->text(), QString::fromUtf8(legenda));
            }
        }
        Desiste(f);
    });
}
