#pragma once

// The product record's side forms on a product of the demo that has a row in every list
// (CUPIM BOVINO RESFRIADO, principal product), its lists read as the product record reads
// them; each side form made as the product record makes it, and opened on its list.

#include <functional>

#include "ProdutoFixture.h"
#include "framework/DetailGridBase.h"

class LateraisTest : public ProdutoTest {
protected:
    void SetUp() override;

    // Opens `lateral` on `lista`, for a new row or the current one, with the form handed to
    // `drive`; message boxes meanwhile are answered by `script`.
    template <class F>
    void Edita(F& lateral, db::Query* lista, bool novo, ui::ScriptedModals& script,
               const std::function<void(F&)>& drive) {
        script.OnForm([&](QWidget& w) {
            Activate(&w);
            drive(static_cast<F&>(w));
        });
        if (novo) {
            lateral.NovoRegistro(lista);
        } else {
            lateral.AlteraRegistro(lista);
        }
    }
    // Types `texto` into the editor `name` of `form` and leaves it with Tab.
    static void Digita(QWidget& form, const char* name, const QString& texto);
    // The column of the product's row in `tabela` found by `condicao`.
    QVariant Linha(const QString& coluna, const QString& tabela, const QString& condicao);

    QString codigo;     // the product's code
    qint64 sequencial;  // its SEQUENCIAL_PRODUTO
};
