#include "MaterialFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "materials/Motivo_Bloqueio.h"

void MaterialTest::TearDown() {
    // Nothing a test did not ask for was shown.
    for (const ui::ShownModal& m : fundo.Shown())
        ADD_FAILURE() << "shown: " << m.text.toStdString() << m.formName.toStdString();
    lista.reset();
    module.reset();
    DataModule_Library = nullptr;
}

void MaterialTest::Abre(const QString& usuario) {
    lista.reset();
    module.reset();
    connection = temp.open(usuario);
    module = std::make_unique<TDataModule_Library>();
    DataModule_Library = module.get();
    module->Database1->Attach(connection.get());
    Exec(QStringLiteral("BEGIN korva.pkg_korva.set_empresa(1); END;"));
    abc = Codigo(QStringLiteral("PARAFUSO ABC"));
    // Reasons of our own: to block and to unblock.
    Exec(
        QStringLiteral("INSERT INTO KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL (ID_MOTIVO_BLOQUEIO_"
                       "MATERIAL, DESCRICAO, ATIVO, TIPO) SELECT 901, 'TESTE BLOQUEIO', 1, "
                       "'B' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM "
                       "KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL WHERE ID_MOTIVO_BLOQUEIO_MATERIAL "
                       "= 901)"));
    Exec(
        QStringLiteral("INSERT INTO KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL (ID_MOTIVO_BLOQUEIO_"
                       "MATERIAL, DESCRICAO, ATIVO, TIPO) SELECT 902, 'TESTE DESBLOQUEIO', 1, "
                       "'D' FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM "
                       "KORVA_MAT.MOTIVO_BLOQUEIO_MATERIAL WHERE ID_MOTIVO_BLOQUEIO_MATERIAL "
                       "= 902)"));
}

void MaterialTest::Mostra() {
    lista = std::make_unique<TF_Material>();
    lista->show();
    QApplication::processEvents();
}

QVariant MaterialTest::Exec(const QString& sql) {
    auto cursor = connection->execute(sql, {});
    QVector<QVariant> row;
    return cursor->next(row) ? row.value(0) : QVariant();
}

QStringList MaterialTest::Coluna(const QString& campo) const {
    QStringList values;
    db::Query* q = lista->Q_Material;
    for (q->First(); !q->Eof(); q->Next()) values << q->FieldByName(campo)->AsString();
    q->First();
    return values;
}

QStringList MaterialTest::Codigos() const {
    return Coluna(QStringLiteral("CODIGO_MATERIAL"));
}

QStringList MaterialTest::Nomes() const {
    return Coluna(QStringLiteral("NOME"));
}

qint64 MaterialTest::Codigo(const QString& nome) {
    return Exec(
               QStringLiteral("SELECT CODIGO_MATERIAL FROM KORVA_MAT.MATERIAL WHERE NOME = '") +
               nome + QStringLiteral("'"))
        .toLongLong();
}

bool MaterialTest::Listado(qint64 codigo) const {
    return lista->Q_Material->Locate(QStringLiteral("CODIGO_MATERIAL"), codigo);
}

void MaterialTest::Pesquisa(const QString& campo, const QString& operador,
                           const QString& texto, QRadioButton* caixa) {
    lista->ComboBox1->setCurrentText(campo);
    lista->ComboBox2->setCurrentText(operador);
    lista->Word_Search->setText(texto);
    if (caixa) caixa->setChecked(true);
    lista->B_Pesquisa->click();
}

void MaterialTest::Bloqueia(ui::ScriptedModals& script, const QString& motivo) {
    script.OnForm([motivo](QWidget& f) {
        auto& dialog = static_cast<TF_Motivo_Bloqueio&>(f);
        dialog.edtMotivo->setText(motivo);
        dialog.B_OK->click();
    });
    lista->b_bloquear->click();
}
