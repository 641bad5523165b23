#pragma once

// The module's main window "Suprimentos": the materials, products or services the user may
// maintain, active or blocked, with the search panel, blocking with a reason kept in the
// history, printing and sorting. New, Change and Delete hand the current row to the
// material record form.

#include <QPointer>
#include <QString>

#include "db/DataSource.h"
#include "db/Query.h"
#include "db/Table.h"
#include "db/UpdateSql.h"
#include "framework/EntryGrid2.h"
#include "framework/PainelPesquisa.h"

class QGroupBox;
class QRadioButton;
class TDBGrid;
class TF_Material_Detalhe;
class TRadioGroup;

class TF_Material : public TF_EntryGrid2, public TControlesPesquisa {
    Q_OBJECT

public:
    explicit TF_Material(QWidget* parent = nullptr);
    ~TF_Material() override;

    // False when the configuration forbids this registry: the window closes once shown.
    bool vAtivaCadProdutoSuprimento = true;
    // The company's activity branch ("FRIG": products listed by their numeric code).
    QString v_RamoAtividade;

    db::Query* Q_Material;
    db::DataSource* DS_Material;
    db::UpdateSql* Upd_Material;
    db::Table* TB_Unidade_Medida;
    db::DataSource* DS_Unidade_Medida;
    db::Query* Q_Bloquear;
    db::Query* Q_VerificaEstoqueAlmoxarifado;
    // Whether the last save found the material's stock row in its default warehouse.
    bool existeAlmoxarifadoEstoque = false;
    // The record form of the list's rows; the list owns it.
    TF_Material_Detalhe* F_Material_Detalhe;

    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QGroupBox* GroupBox2;
    TPainelPesquisa* PainelPesquisa;  // the search, inside GroupBox2
    TRadioGroup* rgAtivosBloqueados;
    TDBGrid* DBGrid1;
    QFrame* ToolButton7;
    TSpeedButton* b_bloquear;
    QFrame* ToolButton8;
    TSpeedButton* SpeedButton1;
    QAction* MudarFoco1;
    QAction* Bloquear1;
    QAction* Copiar1;

    // "M", "P" or "S" by the checked kind.
    QString TipoMaterial() const;
    // "D" or "B" by the situation chosen.
    QString Situacao() const;
    // Reopens the list for the kind and situation chosen; a search in force stays.
    void MudaQueries();
    // The column a search choice names for the kind bound.
    QString NomeCampo(const QString& escolha) const;
    // The comparison of a search: the operator and the value as a literal.
    static QString Predicado(const QString& operador, const QString& valor);

    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void rgAtivosBloqueadosClick();
    void B_PesquisaClick();
    void b_bloquearClick();
    void SpeedButton1Click();
    // New and Change tell the record form what its save reports to the publisher.
    void B_NovoClick() override;
    void B_AlteraClick() override;
    // A deleted material leaves "Produtos" with all of its rows.
    void B_ExcluiClick() override;
    void MudarFoco1Click();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The configuration is read when the window is first shown: false (after the message,
    // with the window closing) when it hands the registry to another screen.
    bool ConfereConfiguracao();
    void prepara();
    void Q_MaterialAfterOpen();
    void Q_MaterialAfterScroll();
    void kindChosen(const QString& primeiraColuna, const TTexto& titulo);
    static const TColunasPesquisa& Escolhas(const QString& tipo);
    void bindAndOpen(const QString& tipo, const QString& situacao);
    void bloqueia(qint64 codigoMaterial, qint64 motivo);
    void relocate(const QVariant& material, const QVariant& produto);
    bool Listado(const QVariant& material);

    bool configurada_ = false;
};

extern TF_Material* F_Material;
