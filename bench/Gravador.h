#pragma once

// The session a screen works on in a benchmark: every statement passes on to the embedded
// session and is kept while asked, so the engine can then run the very same statements.

#include <benchmark/benchmark.h>

#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

#include "db/Connection.h"

namespace bench {

// The session the module works on, passing every statement on and keeping them while asked.
class Gravador : public db::Connection {
public:
    struct Passo {
        enum class Tipo { Executa, Inicia, Confirma, Desfaz } tipo;
        QString sql;
        db::BindList binds;
    };

    explicit Gravador(db::Connection& sessao) : sessao_(sessao) {}
    bool gravando = false;
    std::vector<Passo> passos;

    std::unique_ptr<db::Cursor> execute(const QString& sql, const db::BindList& binds) override {
        if (gravando) passos.push_back({Passo::Tipo::Executa, sql, binds});
        return sessao_.execute(sql, binds);
    }
    bool inTransaction() const override { return sessao_.inTransaction(); }
    void startTransaction() override {
        if (gravando) passos.push_back({Passo::Tipo::Inicia, {}, {}});
        sessao_.startTransaction();
    }
    void commit() override {
        if (gravando) passos.push_back({Passo::Tipo::Confirma, {}, {}});
        sessao_.commit();
    }
    void rollback() override {
        if (gravando) passos.push_back({Passo::Tipo::Desfaz, {}, {}});
        sessao_.rollback();
    }
    QString userName() const override { return sessao_.userName(); }
    QString databaseName() const override { return sessao_.databaseName(); }
    void* nativeHandle() const override { return sessao_.nativeHandle(); }

private:
    db::Connection& sessao_;
};

// Runs `acao` once keeping what it sends, and gives the statements.
inline std::vector<Gravador::Passo> Grava(Gravador& gravador, const std::function<void()>& acao) {
    gravador.passos.clear();
    gravador.gravando = true;
    acao();
    gravador.gravando = false;
    return std::move(gravador.passos);
}

// The engine running the kept statements on `c`, every row read (each value as text when
// `comoTexto`, as a screen shows it).
inline void Repete(db::Connection& c, const std::vector<Gravador::Passo>& passos,
                   bool comoTexto = false) {
    QVector<QVariant> row;
    for (const Gravador::Passo& p : passos) {
        switch (p.tipo) {
            case Gravador::Passo::Tipo::Executa: {
                auto cursor = c.execute(p.sql, p.binds);
                while (cursor->next(row))
                    for (const QVariant& v : row) {
                        if (comoTexto)
                            benchmark::DoNotOptimize(v.toString());
                        else
                            benchmark::DoNotOptimize(v);
                    }
                break;
            }
            case Gravador::Passo::Tipo::Inicia:
                c.startTransaction();
                break;
            case Gravador::Passo::Tipo::Confirma:
                c.commit();
                break;
            case Gravador::Passo::Tipo::Desfaz:
                c.rollback();
                break;
        }
    }
}

}  // namespace bench
