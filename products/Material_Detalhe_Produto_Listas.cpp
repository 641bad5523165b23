// The product's lists, one per page: their grids and buttons. What they list and what their
// buttons open belong to the lists' own forms; until then the buttons do nothing.

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Disposicao.h"
#include "products/Material_Detalhe_Produto.h"
#include "ui/DBGrid.h"
#include "ui/Modal.h"
#include "ui/PageControl.h"

namespace {

// Builds a grid column from a Latin-1 field name and a title, with nothing else set. For example,
// coluna("DESCRICAO", TEXTO("Descrição")) gives FieldName "DESCRICAO" with that title.
TColumn coluna(const char* field, const TTexto& title) {
    return TColumn{.FieldName = QString::fromLatin1(field), .Title = title};
}

// The box of `layout` (or of one inside it) that holds `widget`.
QBoxLayout* caixaDe(QLayout* layout, QWidget* widget) {
    // The search is depth first. An item that holds a widget or a spacer instead of a layout gives
    // null here, which ends that branch.
    if (!layout) return nullptr;
    // When the widget sits directly in this layout, the search stops here. It returns the layout
    // if it is a box; for any other kind of layout the cast gives null, and no deeper layout is
    // tried.
    if (layout->indexOf(widget) >= 0) return qobject_cast<QBoxLayout*>(layout);
    // Otherwise each child item is searched in turn, and the first box found is the result.
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* found = caixaDe(layout->itemAt(i)->layout(), widget)) return found;
    return nullptr;
}

}  // namespace

void TF_Material_Detalhe_Produto::criaListas() {
    // Wraps a button spec: its object name, its caption and the handler run on click.
    const auto botao = [](const char* name, const TTexto& caption, std::function<void()> click) {
        return TBotao{QString::fromLatin1(name), caption, std::move(click)};
    };
    // Each GradeFilha call puts one grid on a page, bound to its data source, with its columns in
    // the order given. Its buttons come in Adiciona, Modifica, Exclui order. The result is kept in
    // a member so that the rules and menus below can reach the grid and its buttons.
    Lista_Composicao = GradeFilha(
        ts_Composicao, QStringLiteral("DBGrid_Composicao"), DS_Composicao,
        {coluna("CODIGO_ALMOXARIFADO", TEXTO("Almoxarifado")),
         coluna("CODIGO_PRODUTO", TEXTO("Produto")), coluna("DESCRICAO", TEXTO("Descrição")),
         coluna("QUANTIDADE", TEXTO("Quantidade")),
         coluna("PERCENTUAL_FINANCEIRO", TEXTO("%Financeiro")),
         coluna("PERCENTUAL_PESO", TEXTO("% Peso"))},
        botao("B_Adiciona_Composicao", TEXTO("Adi&ciona"),
              [this] { B_Adiciona_ComposicaoClick(); }),
        botao("B_Modifica_Composicao", TEXTO("Modifica"), [this] { B_Modifica_ComposicaoClick(); }),
        botao("B_Exclui_Composicao", TEXTO("E&xclui"), [this] { B_Exclui_ComposicaoClick(); }));
    // The traceability list gets its own group box on the composition page.
    GB_Rastreabilidade = NovoGrupo(ts_Composicao, QStringLiteral("GB_Rastreabilidade"),
                                   TEXTO("Composição Rastreabilidade"));
    // A widget holds only one layout, so whatever layout the group already had is deleted before
    // the vertical box is set on it. Without the delete, the new layout would not be installed.
    delete GB_Rastreabilidade->layout();
    new QVBoxLayout(GB_Rastreabilidade);
    // An empty {} in a button slot leaves the list without that button; here the slot for Modifica
    // is empty.
    Lista_Rastreabilidade = GradeFilha(
        GB_Rastreabilidade, QStringLiteral("DBGrid_Rastreabilidade"), DS_ComposicaoRastreabilidade,
        {coluna("CODIGO_PRODUTO", TEXTO("Produto")), coluna("DESCRICAO", TEXTO("Descrição"))},
        botao("B_Adiciona_Rastreabilidade", TEXTO("Adi&ciona"),
              [this] { B_Adiciona_RastreabilidadeClick(); }),
        {}, botao("B_Exclui_Rastreabilidade", TEXTO("E&xclui"), [this] {
            B_Exclui_RastreabilidadeClick();
        }));
    // Similar products have no Modifica button either; their rows are edited in the grid itself,
    // as set up further down.
    Lista_Similares = GradeFilha(
        ts_Similares, QStringLiteral("DBGrid_Similares"), DS_Grupo_Produto,
        {coluna("CODIGO_PRODUTO", TEXTO("Produto")),
         coluna("DESCRICAO_PRODUTO", TEXTO("Descrição"))},
        botao("B_Adiciona_Similar", TEXTO("Adiciona"), [this] { B_Adiciona_SimilarClick(); }), {},
        botao("B_Exclui_Similar", TEXTO("Exclui"), [this] { B_Exclui_SimilarClick(); }));
    // The description, certificate, nutrition, GTIN and prescription lists run their buttons
    // through the shared row helpers, each with the list's own detail form and query. The boolean
    // differs per list (true for descriptions and GTIN) and is passed on as given.
    Lista_Descricao =
        GradeFilha(ts_Idiomas, QStringLiteral("DBGrid_Idiomas"), DS_Descricao,
                   {coluna("ID_IDIOMA", TEXTO("Código")), coluna("IDIOMA", TEXTO("Idioma")),
                    coluna("DESCRICAO", TEXTO("Descrição")),
                    coluna("DESCRICAO_MINISTERIO", TEXTO("Descrição Ministério"))},
                   botao("B_Adiciona_Descricao", TEXTO("Adiciona"),
                         [this] { AdicionaLinha(Detalhe_Descricao, Q_Descricao, true); }),
                   botao("B_Modifica_Descricao", TEXTO("Modifica"),
                         [this] { ModificaLinha(Detalhe_Descricao, Q_Descricao, true); }),
                   botao("B_Exclui_Descricao", TEXTO("Exclui"),
                         [this] { ExcluiLinhaLista(Detalhe_Descricao, Q_Descricao); }));
    // From this list on, deletion goes through excluiComProduto instead of ExcluiLinhaLista.
    Lista_Certificado = GradeFilha(
        ts_Certificado, QStringLiteral("DBGrid_Certificado"), DS_Composicao_Certificado,
        {coluna("DESCRICAO", TEXTO("Descrição")), coluna("QUANTIDADE", TEXTO("Quantidade")),
         coluna("PERCENTUAL", TEXTO("Percentual"))},
        botao("B_Adiciona_Certificado", TEXTO("Adiciona"),
              [this] { AdicionaLinha(Detalhe_Certificado, Q_Composicao_Certificado, false); }),
        botao("B_Modifica_Certificado", TEXTO("Modifica"),
              [this] { ModificaLinha(Detalhe_Certificado, Q_Composicao_Certificado, false); }),
        botao("B_Exclui_Certificado", TEXTO("Exclui"),
              [this] { excluiComProduto(Detalhe_Certificado, Q_Composicao_Certificado, false); }));
    Lista_Nutricional = GradeFilha(
        ts_Tabela_Nutricional, QStringLiteral("DBGrid_Nutricional"), DS_Tabela_Nutricional,
        {coluna("CODIGO", TEXTO("Código")), coluna("DESCRICAO", TEXTO("Descrição")),
         coluna("QUANTIDADE", TEXTO("Quantidade")),
         coluna("PERCENTUAL_DIARIO", TEXTO("Percentual Diário "))},
        botao("B_Adiciona_Nutricional", TEXTO("Adiciona"),
              [this] { AdicionaLinha(Detalhe_Nutricional, Q_Tabela_Nutricional, false); }),
        botao("B_Modifica_Nutricional", TEXTO("Modifica"),
              [this] { ModificaLinha(Detalhe_Nutricional, Q_Tabela_Nutricional, false); }),
        botao("B_Exclui_Nutricional", TEXTO("Exclui"),
              [this] { excluiComProduto(Detalhe_Nutricional, Q_Tabela_Nutricional, false); }));
    // "Copia" stands under the list's own buttons.
    B_Copia_Nutricional = new TSpeedButton(ts_Tabela_Nutricional);
    B_Copia_Nutricional->setObjectName(QStringLiteral("B_Copia_Nutricional"));
    ui::Traduz(B_Copia_Nutricional, TEXTO("Copia"));
    // Copia is inserted right after Exclui in whatever box holds Exclui. For example, with
    // Adiciona, Modifica, Exclui at 0, 1, 2, Copia goes to index 3. If no box holding Exclui is
    // found, Copia is put into no layout.
    if (QBoxLayout* buttons =
            caixaDe(Lista_Nutricional.Exclui->parentWidget()->layout(), Lista_Nutricional.Exclui))
        buttons->insertWidget(buttons->indexOf(Lista_Nutricional.Exclui) + 1, B_Copia_Nutricional);
    Lista_EAN13 = GradeFilha(
        ts_GTIN, QStringLiteral("DBGrid_EAN13"), DS_EAN13,
        {coluna("CODIGO_EMPRESA", TEXTO("Código Empresa")),
         coluna("CODIGO_EAN", TEXTO("Código Barras")), coluna("EMPRESA", TEXTO("Empresa")),
         coluna("DESCRICAO_PADRAO", TEXTO("Padrão"))},
        botao("B_Adiciona_EAN13", TEXTO("Adiciona"),
              [this] { AdicionaLinha(Detalhe_EAN13, Q_EAN13, true); }),
        botao("B_Modifica_EAN13", TEXTO("Modifica"),
              [this] { ModificaLinha(Detalhe_EAN13, Q_EAN13, true); }),
        botao("B_Exclui_EAN13", TEXTO("Exclui"),
              [this] { excluiComProduto(Detalhe_EAN13, Q_EAN13, true); }));
    Lista_Receituario = GradeFilha(
        ts_Receituario, QStringLiteral("DBGrid_Receituario"), DS_Receituario,
        {coluna("DESCRICAO_CULTURA", TEXTO("Descrição Cultura")),
         coluna("DESCRICAO_PRAGA", TEXTO("Praga")),
         coluna("DOSES_APLICACAO", TEXTO("Doses de Aplicação")),
         coluna("DOSE", TEXTO("Quantidade")),
         coluna("DESCRICAO_UNIDADE_MEDIDA", TEXTO("Descrição Unidade Medida ")),
         coluna("FORMULACAO", TEXTO("Formulação")), coluna("CONCENTRACAO", TEXTO("Concentração")),
         coluna("DESCRICAO_FORMA_APLICACAO", TEXTO("Descrição Forma Aplicação"))},
        botao("B_Adiciona_Receituario", TEXTO("Adiciona"),
              [this] { AdicionaLinha(Detalhe_Receituario, Q_Receituario, false); }),
        botao("B_Modifica_Receituario", TEXTO("Modifica"),
              [this] { ModificaLinha(Detalhe_Receituario, Q_Receituario, false); }),
        botao("B_Exclui_Receituario", TEXTO("Exclui"),
              [this] { excluiComProduto(Detalhe_Receituario, Q_Receituario, false); }));
    Lista_Similar_Pallet = GradeFilha(
        ts_Similares_Pallet, QStringLiteral("DBGrid_Similar_Pallet"), DS_Similar_Pallet,
        {coluna("CODIGO_PRODUTO", TEXTO("Produto")), coluna("DESCRICAO", TEXTO("Descrição"))},
        botao("B_Adiciona_Pallet", TEXTO("&Adiciona"), [this] { B_Adiciona_PalletClick(); }), {},
        botao("B_Exclui_Pallet", TEXTO("&Exclui"), [this] { B_Exclui_PalletClick(); }));
    // The template list has no Adiciona: its first button slot is {}.
    Lista_Template = GradeFilha(
        ts_Template_Exportacao, QStringLiteral("DBGrid_Template"), dsTemplate,
        {coluna("CODIGO_PRODUTO", TEXTO("Produto")), coluna("DESC_PRODUTO", TEXTO("Descrição"))},
        {}, botao("B_Modifica_Template", TEXTO("Modifica"), [this] { B_Modifica_TemplateClick(); }),
        botao("B_Exclui_Template", TEXTO("&Exclui"),
              [this] { excluiComProduto(Detalhe_Template, qryTemplate, false); }));

    // Copia was made by hand, not through GradeFilha, so its click is wired here.
    ui::Connect(B_Copia_Nutricional, &QToolButton::clicked, this,
                [this] { B_Copia_NutricionalClick(); });

    // The similar products are typed in their grid: only the code, or F3 in it.
    QList<TColumn> similares = Lista_Similares.Grid->Columns();
    // Column 0 is CODIGO_PRODUTO, and its lookup runs DBGrid_SimilaresLookup. Column 1, the
    // description, becomes read-only, so only the code can be typed.
    similares[0].OnLookup = [this](db::Field*) { return DBGrid_SimilaresLookup(); };
    similares[1].ReadOnly = true;
    // similares is a local copy of the columns, so the edits take effect only once the list is
    // written back with SetColumns.
    Lista_Similares.Grid->SetColumns(similares);
    // This signal fires on every change of the current cell; the check below keeps only moves to
    // another column.
    connect(Lista_Similares.Grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                // Moves within one column are ignored. For example, going from row 2, column 0 to
                // row 3, column 0 does nothing, while going to row 2, column 1 runs the handler.
                if (current.column() == previous.column()) return;
                // The column-enter handler runs through ui::Guarded with this form.
                ui::Guarded(this, [this] { DBGrid_SimilaresColEnter(); });
            });

    // Each list's menu: the page's actions with their keys, acting through its buttons.
    const QKeySequence insere(Qt::Key_Insert), muda(Qt::Key_Return),
        apaga(Qt::CTRL | Qt::Key_Delete), ctrlD(Qt::CTRL | Qt::Key_D);
    // Appends the list's name plus "1" to each item's prefix and names the popup after the list.
    // For example, "Adiciona_" with "Composicao" becomes "Adiciona_Composicao1", in a popup named
    // "PopupMenu_Composicao".
    const auto menu = [this](TGradeFilha& lista, const QString& nome, QList<TItemMenu> itens) {
        // itens is taken by value, so the renaming changes only this call's copy.
        for (TItemMenu& item : itens) item.name += nome + QLatin1Char('1');
        MenuDaLista(lista, QStringLiteral("PopupMenu_") + nome, itens);
    };
    // Each menu item pairs a prefix, a caption and a shortcut with the button it acts through.
    const auto item = [](const char* prefixo, const TTexto& caption, QKeySequence tecla,
                         TSpeedButton* botao) {
        return TItemMenu{QString::fromLatin1(prefixo), caption, tecla, botao};
    };
    // Gives a list the three usual items: Insert adds, Return modifies, and the key passed in
    // deletes.
    const auto padrao = [&](TGradeFilha& lista, const char* nome, QKeySequence exclui) {
        menu(lista, QString::fromLatin1(nome),
             {item("Adiciona_", TEXTO("Adiciona"), insere, lista.Adiciona),
              item("Modifica_", TEXTO("Modifica"), muda, lista.Modifica),
              item("Exclui_", TEXTO("Exclui"), exclui, lista.Exclui)});
    };
    // Composition deletes with Ctrl+Delete.
    padrao(Lista_Composicao, "Composicao", apaga);
    // The traceability list gets a menu with an empty name and no items, so its popup is named
    // just "PopupMenu_".
    menu(Lista_Rastreabilidade, QString(), {});
    // Similar products get no Modifica item, in line with their missing button.
    menu(Lista_Similares, QStringLiteral("Similares"),
         {item("Adiciona_", TEXTO("Adiciona"), insere, Lista_Similares.Adiciona),
          item("Exclui_", TEXTO("Exclui"), apaga, Lista_Similares.Exclui)});
    padrao(Lista_Descricao, "Descricao", apaga);
    padrao(Lista_Certificado, "Certificado", apaga);
    // The nutrition items use the captions "Excluir" and "Copiar", and Ctrl+C acts through the
    // hand-made Copia button.
    menu(Lista_Nutricional, QStringLiteral("Nutricional"),
         {item("Adiciona_", TEXTO("Adiciona"), insere, Lista_Nutricional.Adiciona),
          item("Modifica_", TEXTO("Modifica"), muda, Lista_Nutricional.Modifica),
          item("Excluir_", TEXTO("Excluir"), apaga, Lista_Nutricional.Exclui),
          item("Copiar_", TEXTO("Copiar"), QKeySequence(Qt::CTRL | Qt::Key_C),
               B_Copia_Nutricional)});
    // GTIN, pallet and template delete with Ctrl+D instead of Ctrl+Delete.
    padrao(Lista_EAN13, "EAN13", ctrlD);
    padrao(Lista_Receituario, "Receituario", apaga);
    // The pallet list is not changed, nor a template added, from their pages.
    padrao(Lista_Similar_Pallet, "Pallet", ctrlD);
    padrao(Lista_Template, "Template", ctrlD);
}
