#pragma once

// The main window on a fresh demo database (on the engine of the program's run), as the host leaves
// the session (company 1), and what the material tests share to drive it and read the database.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "EngineDatabase.h"
#include "Interacao.h"
#include "QtPrinters.h"
#include "materials/Material.h"
#include "session/DataModule_Library.h"
#include "ui/Modal.h"

class QRadioButton;
class TF_Material_Detalhe;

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
    korva::test::EngineDatabase temp{korva::test::programEngine(), true};
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<TDataModule_Library> module;
    std::unique_ptr<TF_Material> lista;
};

// The material record opened from the main window, and errors that reach the application's
// handler kept for the test to see.
class MaterialDetalheTest : public MaterialTest {
protected:
    using Driver = std::function<void(TF_Material_Detalhe&)>;

    void SetUp() override;
    void TearDown() override;

    // The record form as New or Change open it, handed to `drive`.
    void Novo(const Driver& drive);
    void Altera(qint64 codigo, const Driver& drive);
    // Whether `control` (and its row) is shown on its page.
    static bool Visivel(QWidget* control);
    // Types into a code field and leaves it, as the user does.
    static void Digita(QWidget* control, const QString& text);
    // A new material that passes every check: family 4 group 3 (with its defaults), the
    // name, weights, the classification of screws and EFD type "07".
    static void Preenche(TF_Material_Detalhe& f, const QString& nome);
    // The default purchase unit a material needs before it is saved (its own unit).
    void ConversaoPadrao(qint64 codigo);
    qint64 Material(const QString& nome) { return Codigo(nome); }
    // The first active item of a kind.
    qint64 Ativo(char tipo);
    // The values of one column of a list, in order.
    using MaterialTest::Coluna;
    static QStringList Coluna(db::Query* q, const char* campo);

    ui::ScriptedModals script;
    // Errors the application's handler received.
    QStringList erros;

private:
    void abre(const Driver& drive, const std::function<void()>& command);
};
