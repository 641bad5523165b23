/*
 * Finds the demo product from its material's name and stores its code and SEQUENCIAL_PRODUTO
 * before opening the material on it, so Linha is usable only after SetUp. Digita types into one
 * named line editor and leaves it with Tab, as a user would.
 */
#include "LateraisFixture.h"

#include <QLineEdit>

#include "ui/Edicao.h"

void LateraisTest::SetUp() {
    ProdutoTest::SetUp();
    const qint64 cupim = Exec(QStringLiteral("SELECT CODIGO_MATERIAL FROM KORVA_MAT.MATERIAL "
                                             "WHERE NOME = 'CUPIM BOVINO RESFRIADO'"))
                             .toLongLong();
    // QUANTIDADE_CAIXA = 1 picks, among the material's products, the one whose box holds one. The
    // code is kept as text and quoted wherever it is put into a statement.
    codigo =
        Exec(QStringLiteral("SELECT CODIGO_PRODUTO FROM KORVA_VEN.PRODUTO WHERE CODIGO_MATERIAL "
                            "= %1 AND QUANTIDADE_CAIXA = 1")
                 .arg(cupim))
            .toString();
    sequencial = Exec(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM KORVA_VEN.PRODUTO WHERE "
                                     "CODIGO_PRODUTO = '%1'")
                          .arg(codigo))
                     .toLongLong();
    Abre(cupim);
    Vai(codigo);
    form->AbreListas();
}

void LateraisTest::Digita(QWidget& form, const char* name, const QString& texto) {
    auto* editor = Find<QLineEdit>(form, name);
    FocaControle(editor);
    editor->selectAll();
    // Empty text is sent as a backspace over the selection, so Digita(form, name, QString())
    // leaves the editor empty rather than sending no keys at all.
    Keys(editor, texto.isEmpty() ? QStringLiteral("\b") : texto);
    Press(Qt::Key_Tab);
}

QVariant LateraisTest::Linha(const QString& coluna, const QString& tabela,
                             const QString& condicao) {
    // `condicao` is pasted as it stands after the product filter, so it may hold subqueries or
    // ORs, which must be bracketed.
    return Exec(QStringLiteral("SELECT %1 FROM %2 WHERE SEQUENCIAL_PRODUTO = %3 AND %4")
                    .arg(coluna, tabela)
                    .arg(sequencial)
                    .arg(condicao));
}
