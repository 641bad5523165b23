#pragma once

// The main window on a fresh demo database, as the host leaves the session (company 1), and
// what the material tests share to drive it and read the database.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "Interacao.h"
#include "TestDatabase.h"
#include "database/EmbeddedConnection.h"
#include "materials/Material.h"
#include "session/DataModule_Library.h"
#include "ui/Modal.h"

class QRadioButton;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& s, std::ostream* os) {
    *os << '{' << s.join(QStringLiteral(" | ")).toStdString() << '}';
}

class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override { Abre(QStringLiteral("KORVA")); }
    void TearDown() override;

    // A session of `usuario` with the module attached, as the host leaves it.
    void Abre(const QString& usuario);
    // The main window, shown.
    void Mostra();

    // Runs a statement on the session; the first value of the first row.
    QVariant Exec(const QString& sql);
    // A column of the rows listed, in order; the materials' codes and names.
    QStringList Coluna(const QString& campo) const;
    QStringList Codigos() const;
    QStringList Nomes() const;
    qint64 Codigo(const QString& nome);
    bool Listado(qint64 codigo) const;
    void Pesquisa(const QString& campo, const QString& operador, const QString& texto,
                  QRadioButton* caixa = nullptr);
    // Blocks or unblocks the current row answering the reason dialog with `motivo`.
    void Bloqueia(ui::ScriptedModals& script, const QString& motivo);

    ui::ScriptedModals fundo;
    qint64 abc = 0;  // an active material of the demo data
    korva::test::TempDatabase temp{true};
    std::unique_ptr<database::EmbeddedConnection> connection;
    std::unique_ptr<TDataModule_Library> module;
    std::unique_ptr<TF_Material> lista;
};
