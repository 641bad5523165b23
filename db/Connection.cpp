/*
 * Lookup of named bind values and the process-wide point through which sessions are opened.
 * BindsInOrder speeds up matching by position until the first mismatch; the factory is installed
 * once by the engine layer and consulted on every openConnection call.
 */
#include "db/Connection.h"

#include "db/Errors.h"

namespace db {

namespace {
ConnectionFactory& factory() {
    // A function-local static is created on first use, whichever of setConnectionFactory and
    // openConnection runs first.
    static ConnectionFactory f;
    return f;
}
}  // namespace

const BindValue* findBind(const BindList& binds, const QString& name) {
    // The first bind of a name wins when a name repeats.
    for (const auto& b : binds)
        if (b.name.compare(name, Qt::CaseInsensitive) == 0) return &b;
    return nullptr;
}

const BindValue* BindsInOrder::find(int position, const QString& name) {
    if (inOrder_ && position < binds_.size() &&
        binds_[position].name.compare(name, Qt::CaseInsensitive) == 0)
        return &binds_[position];
    // After one miss every later call searches the whole list: with binds A, B and variables A, A,
    // B, the second A is not at position 1, so that call and the one for B both search by name.
    inOrder_ = false;
    return findBind(binds_, name);
}

void setConnectionFactory(ConnectionFactory f) { factory() = std::move(f); }

std::unique_ptr<Connection> openConnection(const QMap<QString, QString>& params) {
    // An empty factory means no engine has installed one yet.
    if (!factory()) throw DatabaseError(QStringLiteral("Nenhum banco de dados disponível."));
    return factory()(params);
}

}  // namespace db
