/*
 * Builds the state every controls test starts from: a copied database attached to database_, two
 * tables with rows, and query_ over PECA with cached updates written back through update_. source_
 * is what controls added by Add bind to, so the construction order ends with it.
 */
#include "ControlsFixture.h"

// connection_ can open temp_ here because temp_ is declared first and so is built first; the
// layout takes window_ as its parent.
ControlsTest::ControlsTest() : connection_(temp_.open()), layout_(new QVBoxLayout(&window_)) {
    database_.Attach(connection_.get());
    Exec(QStringLiteral(
        "CREATE TABLE KORVA_MAT.PECA (CODIGO NUMBER(6) PRIMARY KEY, NOME VARCHAR2(20), "
        "CADASTRO DATE, PRECO NUMBER(15,2), QUANTIDADE NUMBER(6), ATIVO VARCHAR2(1), "
        "TIPO VARCHAR2(1), UNIDADE VARCHAR2(3), NOTA CLOB)"));
    Exec(QStringLiteral(
        "CREATE TABLE KORVA_MAT.UNIDADE_PECA (SIGLA VARCHAR2(3), DESCRICAO VARCHAR2(20))"));
    Exec(QStringLiteral("INSERT INTO KORVA_MAT.UNIDADE_PECA VALUES ('UN', 'Unidade')"));
    Exec(QStringLiteral("INSERT INTO KORVA_MAT.UNIDADE_PECA VALUES ('KG', 'Quilo')"));
    Exec(
        QStringLiteral("INSERT INTO KORVA_MAT.PECA VALUES (1, 'Eixo', "
                       "TO_DATE('05/01/2024', 'DD/MM/YYYY'), 10.5, 3, 'S', 'M', 'KG', 'longa')"));
    // Row 2 gives only CODIGO, NOME and ATIVO, so CADASTRO, PRECO, QUANTIDADE, TIPO, UNIDADE and
    // NOTA stay null for the empty-display checks.
    Exec(
        QStringLiteral("INSERT INTO KORVA_MAT.PECA (CODIGO, NOME, ATIVO) VALUES (2, 'Mola', 'N')"));
    query_.SetDatabase(&database_);
    query_.SetSQL(
        {QStringLiteral("SELECT CODIGO, NOME, CADASTRO, PRECO, QUANTIDADE, ATIVO, TIPO, "
                        "UNIDADE, NOTA FROM KORVA_MAT.PECA ORDER BY CODIGO")});
    query_.SetCachedUpdates(true);
    // Only NOME, CADASTRO and PRECO are written back, matched by the row's old CODIGO.
    update_.SetModifySQL({QStringLiteral(
        "UPDATE KORVA_MAT.PECA SET NOME = :NOME, CADASTRO = :CADASTRO, PRECO = :PRECO "
        "WHERE CODIGO = :OLD_CODIGO")});
    query_.SetUpdateObject(&update_);
    source_.SetDataSet(&query_);
}

ControlsTest::~ControlsTest() {
    database_.Detach();
}

void ControlsTest::Exec(const QString& sql) {
    db::Query q;
    q.SetDatabase(&database_);
    q.SetSQLText(sql);
    q.ExecSQL();
}

void ControlsTest::Show() {
    window_.show();
    QApplication::setActiveWindow(&window_);
    QApplication::processEvents();
}

