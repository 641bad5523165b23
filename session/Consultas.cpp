/*
 * Runs lookups on the "Data_Base" alias. A query comes from one of three places: a caller's
 * TConsultasGuardadas, a store kept as a child of the session Database and reached through
 * ConsultaGuardada, or a short-lived query of its own. TConsultaCurta chooses among them in that
 * order and closes a borrowed query when it goes out of scope. BuscaCampo and BuscaRegistro build
 * "SELECT … WHERE key = :1" statements; the other routines are separate one-statement helpers.
 */
#include "session/Consultas.h"

#include <QRegularExpression>
#include <map>
#include <stdexcept>

#include "db/Database.h"
#include "db/Errors.h"
#include "db/Field.h"

void PreparaConsulta(db::Query& q, const QString& sql) {
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SetSQLText(sql);
}

TConsultasGuardadas::TConsultasGuardadas() = default;
TConsultasGuardadas::~TConsultasGuardadas() = default;

db::Query& TConsultasGuardadas::Consulta(const QString& sql) {
    // operator[] makes an empty slot the first time a text is seen; the slot is filled and
    // prepared only then. Every call closes the query, so the caller binds and opens it afresh.
    std::unique_ptr<db::Query>& q = consultas_[sql];
    if (!q) {
        q = std::make_unique<db::Query>();
        PreparaConsulta(*q, sql);
    }
    q->Close();
    return *q;
}

std::optional<QVariantList> TConsultasGuardadas::PrimeiraLinha(const QString& sql,
                                                               const QVariantMap& parametros) {
    // The temporary TConsultaCurta lives to the end of this statement, so the query is closed
    // after the row has been copied out.
    return LePrimeiraLinha(*TConsultaCurta(sql, this), parametros);
}

TConsultaCurta::TConsultaCurta(const QString& sql, TConsultasGuardadas* guardadas) {
    if (guardadas) {
        q_ = &guardadas->Consulta(sql);
        return;
    }
    if (db::Database::find(QStringLiteral("Data_Base"))) {
        q_ = &ConsultaGuardada(sql);
        return;
    }
    PreparaConsulta(propria_.emplace(), sql);
    q_ = &*propria_;
}

TConsultaCurta::~TConsultaCurta() {
    // A query of its own is destroyed along with the optional; only a borrowed kept query needs
    // closing. Exceptions are swallowed because a destructor must not throw.
    if (propria_) return;
    try {
        q_->Close();
    } catch (...) {
        // A plain statement has no events to refuse its close; it is closed again before
        // its next reading anyway.
    }
}

std::optional<QVariantList> LePrimeiraLinha(db::Query& q, const QVariantMap& parametros) {
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    QVariantList row;
    // Values are taken in the order of the fields.
    for (const db::Field* f : q.Fields()) row << f->Value();
    return row;
}

namespace {

// The statements the session keeps, freed with its Database.
class GuardadasDaSessao : public QObject {
public:
    using QObject::QObject;
    std::unique_ptr<TConsultasGuardadas> guardadas = std::make_unique<TConsultasGuardadas>();
};

// Lookups with a code written into their condition make a statement of each: past this
// many, the kept ones are let go and kept anew.
constexpr size_t kConsultasGuardadas = 64;

}  // namespace

db::Query& ConsultaGuardada(const QString& sql) {
    const QString alias = QStringLiteral("Data_Base");
    db::Database* database = db::Database::find(alias);
    if (!database) throw db::DatabaseError(QStringLiteral("Database '%1' not found").arg(alias));
    // by its C++ type: without a meta-object of its own, findChild would take any child
    GuardadasDaSessao* sessao = nullptr;
    // The store is looked for among the Database's direct children. On first use it is created
    // with the Database as its parent, so Qt deletes it along with the Database.
    for (QObject* filho : database->children())
        if ((sessao = dynamic_cast<GuardadasDaSessao*>(filho))) break;
    if (!sessao) sessao = new GuardadasDaSessao(database);
    // Once 64 texts are kept, the whole map is replaced by an empty one and filling starts again.
    if (sessao->guardadas->Quantas() >= kConsultasGuardadas)
        sessao->guardadas = std::make_unique<TConsultasGuardadas>();
    return sessao->guardadas->Consulta(sql);
}

namespace {

// The text of a key value as the module writes values into text.
QString variantText(const QVariant& v) {
    // A value whose kind cannot be told is written as Text.
    return db::valueToText(db::kindOfValue(v).value_or(db::FieldKind::Text), v);
}

QString lookupStatement(const QString& tabela, const QString& campos, const QString& campoChave,
                        const QString& condicao) {
    // For example, ("T", "A", "K", "X > 0") gives "SELECT A FROM T WHERE K = :1\nAND (X > 0)". The
    // parentheses keep an OR in the condition inside its own clause.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :1").arg(campos, tabela, campoChave);
    // The extra condition is a line of its own.
    if (!condicao.isEmpty()) sql += QStringLiteral("\nAND (%1)").arg(condicao);
    return sql;
}

}  // namespace

QVariant BuscaConfiguracao(const QString& coluna, TConsultasGuardadas* guardadas) {
    const TConsultaCurta q(QStringLiteral("SELECT %1 FROM KORVA.CONFIG_KORVA").arg(coluna),
                           guardadas);
    q->Open();
    // The first column of the first row.
    return q->IsEmpty() ? QVariant() : q->Fields().at(0)->Value();
}

QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                    const QString& condicao, const QVariant& chave,
                    TConsultasGuardadas* guardadas) {
    const TConsultaCurta q(lookupStatement(tabela, campo, campoChave, condicao), guardadas);
    // The key is bound as text, so the database compares the column with text.
    q->ParamByName(QStringLiteral("1")).SetAsString(variantText(chave));
    q->Open();
    return q->IsEmpty() ? QVariant() : q->Fields().at(0)->Value();
}

std::unique_ptr<db::Params> BuscaRegistro(const QString& tabela, const QString& campos,
                                          const QString& campoChave, const QString& condicao,
                                          const QVariant& chave) {
    const TConsultaCurta consulta(lookupStatement(tabela, campos, campoChave, condicao), nullptr);
    db::Query& q = *consulta;
    // Unlike BuscaCampo, the key is bound with its own type.
    q.ParamByName(QStringLiteral("1")).SetValue(chave);
    q.Open();
    if (q.IsEmpty()) return nullptr;
    auto params = std::make_unique<db::Params>();
    for (const db::Field* f : q.Fields()) {
        db::Param& p = params->Add(f->FieldName());
        if (f->IsLargeObject())
            p.SetValue(f->Value());
        else
            p.SetAsString(f->AsString());  // a null column gives empty text
        p.SetKind(f->Kind());
    }
    return params;
}

qint64 ProximoSequencial(const QString& sequence) {
    const QString name = sequence.trimmed();
    const auto missing = [&] {
        return db::DatabaseError(QStringLiteral("Sequence %1 não existe!").arg(name));
    };
    // Only a sequence's name ever reaches the statement's text.
    static const QRegularExpression plainName(
        QStringLiteral("^[A-Za-z0-9_$#]+(\\.[A-Za-z0-9_$#]+)?$"));
    if (!plainName.match(name).hasMatch()) throw missing();
    try {
        db::Query q;
        PreparaConsulta(q, QStringLiteral("SELECT %1.NEXTVAL SEQUENCIAL FROM DUAL").arg(name));
        q.Open();
        return q.FieldByName(QStringLiteral("SEQUENCIAL"))->AsInteger();
    } catch (...) {
        // Any failure while reading the sequence is reported as the same missing-sequence error.
        throw missing();
    }
}

bool RegistroModificado(const db::Query* query) {
    // An inactive query, or one with no current record (RecNo 0), counts as unmodified.
    if (!query || !query->Active() || query->RecNo() == 0) return false;
    const db::DataSetState state = query->State();
    // Large objects rely on their Modified flag. While editing, each field's new and old values
    // are compared as text; while inserting, any non-null field counts as a change. In other
    // states only large objects are checked.
    for (const db::Field* f : query->Fields()) {
        if (f->IsLargeObject()) {
            if (f->Modified()) return true;
        } else if (state == db::DataSetState::Edit) {
            if (f->TextOf(f->NewValue()) != f->TextOf(f->OldValue())) return true;
        } else if (state == db::DataSetState::Insert) {
            if (!f->IsNull()) return true;
        }
    }
    return false;
}

void LimpaClausulaIn(qint64 chave) {
    db::Query q;
    PreparaConsulta(q, QStringLiteral(R"(DELETE KORVA.CLAUSULA_IN WHERE CHAVE = :Chave)"));
    q.ParamByName(QStringLiteral("Chave")).SetAsInteger(chave);
    q.ExecSQL();
}

void InsereClausulaIn(qint64 chave, const QVariant& valor) {
    const std::optional<db::FieldKind> kind =
        valor.isNull() ? std::nullopt : db::kindOfValue(valor);
    const bool numero = kind == db::FieldKind::Integer || kind == db::FieldKind::Float;
    const bool data = kind == db::FieldKind::Date || kind == db::FieldKind::DateTime;
    if (!numero && !data && kind != db::FieldKind::Text)
        throw std::invalid_argument("Tipo de dado inválido!");
    // For example, an integer gives "INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES (
    // :CHAVE , :DADOS )".
    const QString sql = QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , ") +
                        (numero ? QStringLiteral("NUMERO ) ")
                         : data ? QStringLiteral("DATA )")
                                : QStringLiteral("CARACTER ) ")) +
                        QStringLiteral("VALUES ( :CHAVE , :DADOS )");
    db::Query q;
    PreparaConsulta(q, sql);
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    db::Param& dados = q.ParamByName(QStringLiteral("DADOS"));
    if (data)
        dados.SetValue(valor);  // kept as a date, as the database turns the text into one
    else
        dados.SetAsString(variantText(valor));
    q.ExecSQL();
}

std::unique_ptr<db::Query> AbreConsulta(const QString& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SetSQLText(sql);
    // Opened at once, so a failure throws here and the unique_ptr frees the query.
    q->Open();
    return q;
}
