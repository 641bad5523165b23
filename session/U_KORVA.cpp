/*
 * Gathers the routines the screens share: session and company lookups, single-row reads by key,
 * sequence values, scratch rows for IN-lists, order and tax checks, and switching form controls
 * between editable and read-only. Every database routine sets up a local db::Query through
 * prepare, so the query is released on return or exception; only AbreConsulta hands its query to
 * the caller. Values written as text go through variantText so dates and decimals are formatted
 * the same way. The widget routines share one ComboLock filter and paint read-only controls in the
 * menu palette's window colour.
 */
#include "session/U_KORVA.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <stdexcept>

#include "db/Errors.h"
#include "db/Field.h"
#include "ui/Modal.h"

namespace {

// Alias of the connection every statement here runs on, applied by prepare and by AbreConsulta.
constexpr auto kAlias = "Data_Base";

void prepare(db::Query& q, const QStringList& lines) {
    q.SetDatabaseName(QString::fromLatin1(kAlias));
    q.SetSQL(lines);
}

// The text of a key value as the module writes values into text.
QString variantText(const QVariant& v) {
    // Invalid and null values both give empty text, so a null key in BuscaCampo binds as an empty
    // string.
    if (!v.isValid() || v.isNull()) return {};
    switch (v.metaType().id()) {
        case QMetaType::QDateTime:
            // Date-times pass through the data layer's wall-clock conversion before formatting;
            // dates are widened to a date-time but formatted as dates only; floats use the data
            // layer's number text; every other type uses QVariant's own text.
            return db::displayDate(db::toWallClock(v.toDateTime()));
        case QMetaType::QDate:
            return db::displayDate(db::makeDateTime(v.toDate()), db::FieldKind::Date);
        case QMetaType::Double:
        case QMetaType::Float:
            return db::valueToText(db::FieldKind::Float, v.toDouble());
        default:
            return v.toString();
    }
}

QColor menuColour() {
    // Read-only controls take this colour, so they look like the application's menus.
    return QApplication::palette("QMenu").color(QPalette::Window);
}

void paint(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

// Keeps a read-only combo box from being changed by the mouse, the wheel or the keys;
// it can still take the focus and be read.
class ComboLock : public QObject {
public:
    // One function-local static shared by every locked combo; it lives until program exit, so the
    // filter stays valid for as long as any combo holds it.
    static ComboLock* instance() {
        static ComboLock lock;
        return &lock;
    }

protected:
    // Returning true swallows the event: clicks and the wheel never reach the combo. Key presses
    // are swallowed except Tab, Backtab, Return, Enter and Escape, so the focus can still move and
    // those keys keep working.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::Wheel:
                return true;
            case QEvent::KeyPress: {
                const int key = static_cast<QKeyEvent*>(event)->key();
                return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Return &&
                       key != Qt::Key_Enter && key != Qt::Key_Escape;
            }
            default:
                return false;
        }
    }
};

// Multi-line text controls; HabilitaEdicao keeps these in the Tab order when read-only.
bool isMemo(const QWidget* w) {
    return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

}  // namespace

QString LeParametrosSessao() {
    QStringList lines;
    {
        db::Query q;
        prepare(
            q, {QStringLiteral(
                   "select * from korva.korva_session where name like '*BDE*%' order by n_value")});
        q.Open();
        for (; !q.Eof(); q.Next()) {
            QString name = q.FieldByName(QStringLiteral("NAME"))->AsString();
            name.remove(QStringLiteral("*BDE*"));
            lines << name + QLatin1Char('=') + q.FieldByName(QStringLiteral("C_VALUE"))->AsString();
        }
    }
    db::Query del;
    prepare(del, {QStringLiteral("delete korva.korva_session where name like '*BDE*%'")});
    del.ExecSQL();
    return lines.join(QStringLiteral("\r\n"));
}

QDateTime DataServidor() {
    db::Query q;
    prepare(q, {QStringLiteral("select sysdate Data from dual")});
    q.Open();
    return q.FieldByName(QStringLiteral("DATA"))->AsDateTime();
}

qint64 EmpresaAtual() {
    db::Query q;
    prepare(q, {QStringLiteral("select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual")});
    q.Open();
    return q.FieldByName(QStringLiteral("EMPRESA"))->AsInteger();
}

QString NomeEmpresa(qint64 empresa) {
    if (empresa <= 0) return QStringLiteral("<Todas>");
    db::Query q;
    prepare(q,
            {QStringLiteral(
                "select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    q.ParamByName(QStringLiteral("empresa")).SetAsInteger(empresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NOME"))->AsString().toUpper();
}

QPixmap LogotipoEmpresa() {
    try {
        db::Query q;
        prepare(q, {QStringLiteral("SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA"),
                    QStringLiteral(" WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA")});
        q.Open();
        if (q.IsEmpty()) return {};
        const db::Field* f = q.FieldByName(QStringLiteral("LOGOTIPO"));
        if (f->IsNull()) return {};
        QPixmap picture;
        picture.loadFromData(f->AsBytes());
        return picture;
    } catch (...) {
        // A missing logo never stops a screen or a listing.
        return {};
    }
}

QString UsuarioAtual() {
    db::Query q;
    prepare(q, {QStringLiteral("select user USER from dual")});
    q.Open();
    return q.FieldByName(QStringLiteral("USER"))->AsString();
}

QString RamoAtividade(qint64 empresa) {
    db::Query q;
    prepare(q, {QStringLiteral("SELECT RAMO_ATIVIDADE FROM KORVA_FIS.EMPRESA"),
                QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("RAMO_ATIVIDADE"))->AsString();
}

QVariant BuscaConfiguracao(const QString& coluna) {
    db::Query q;
    prepare(q, {QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM KORVA.CONFIG_KORVA")});
    q.Open();
    // Only the first column of the first row is returned.
    return q.IsEmpty() ? QVariant() : q.Fields().at(0)->Value();
}

namespace {

void lookupStatement(db::Query& q, const QString& tabela, const QString& campos,
                     const QString& campoChave, const QString& condicao) {
    // The key always binds to the parameter ":1": table "T", fields "A,B" and key "ID" give
    // "SELECT A,B FROM T WHERE ID = :1".
    QStringList lines{QStringLiteral("SELECT ") + campos + QStringLiteral(" FROM ") + tabela +
                      QStringLiteral(" WHERE ") + campoChave + QStringLiteral(" = :1")};
    // The extra condition is parenthesised so an OR inside it stays under the AND: "X=1 OR Y=2"
    // becomes "AND (X=1 OR Y=2)".
    if (!condicao.isEmpty()) lines << QStringLiteral("AND (") + condicao + QLatin1Char(')');
    prepare(q, lines);
}

}  // namespace

QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                    const QString& condicao, const QVariant& chave) {
    db::Query q;
    lookupStatement(q, tabela, campo, campoChave, condicao);
    // Binds the key as text from variantText, so a date is formatted first and a null key binds as
    // empty text; BuscaRegistro binds the variant itself.
    q.ParamByName(QStringLiteral("1")).SetAsString(variantText(chave));
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields().at(0)->Value();
}

std::unique_ptr<db::Params> BuscaRegistro(const QString& tabela, const QString& campos,
                                          const QString& campoChave, const QString& condicao,
                                          const QVariant& chave) {
    db::Query q;
    lookupStatement(q, tabela, campos, campoChave, condicao);
    q.ParamByName(QStringLiteral("1")).SetValue(chave);
    q.Open();
    if (q.IsEmpty()) return nullptr;
    auto params = std::make_unique<db::Params>();
    // One parameter per selected column, in the statement's column order, named after the field.
    for (const db::Field* f : q.Fields()) {
        db::Param& p = params->Add(f->FieldName());
        if (f->IsLargeObject())
            p.SetValue(f->Value());
        else
            p.SetAsString(f->AsString());  // a null column gives empty text
        // The kind is set after the value, so each parameter carries its column's type even though
        // most of them hold text.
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
    // Accepts a name or owner.name made of letters, digits, _, $ and #: "korva.seq_pedido" passes,
    // while "seq x" throws the missing-sequence error without running any statement.
    if (!plainName.match(name).hasMatch()) throw missing();
    try {
        db::Query q;
        prepare(q, {QStringLiteral("SELECT ") + name +
                    QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")});
        q.Open();
        return q.FieldByName(QStringLiteral("SEQUENCIAL"))->AsInteger();
    } catch (...) {
        throw missing();
    }
}

bool PossuiRole(const QString& role) {
    db::Query q;
    prepare(q,
            {QStringLiteral("SELECT name USERNAME, user# USER_ID"),
             QStringLiteral("    FROM sys.user$"),
             QStringLiteral("    WHERE exists (select * from sys.sysauth$ privs, sys.user$ role"),
             QStringLiteral("                          where privs.grantee# = user$.user#"),
             QStringLiteral("                            and privs.privilege# = role.user#"),
             QStringLiteral("                            and role.name = :ROLE)"),
             QStringLiteral("      AND name = USER")});
    q.ParamByName(QStringLiteral("ROLE")).SetAsString(role);
    q.Open();
    return !q.IsEmpty();
}

bool RegistroModificado(const db::Query* query) {
    // No query, a closed query, or RecNo 0 all count as unchanged.
    if (!query || !query->Active() || query->RecNo() == 0) return false;
    const db::DataSetState state = query->State();
    for (const db::Field* f : query->Fields()) {
        // Large objects are judged by their Modified flag in any state. Other fields count only in
        // Edit, when the text of the new and old values differs, and in Insert, when any of them
        // is non-null.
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

// Removes every scratch row under the key; InsereClausulaIn only adds rows, so filling the same
// key again without clearing it keeps the earlier rows.
void LimpaClausulaIn(qint64 chave) {
    db::Query q;
    prepare(q, {QStringLiteral("DELETE KORVA.CLAUSULA_IN WHERE CHAVE = :Chave")});
    q.ParamByName(QStringLiteral("Chave")).SetAsInteger(chave);
    q.ExecSQL();
}

void InsereClausulaIn(qint64 chave, const QVariant& valor) {
    enum class Column { Numero, Data, Caracter, None };
    Column column = Column::None;
    // Null or invalid values, and types outside these lists such as bool or QByteArray, leave the
    // column None and throw before any statement runs; Char, SChar and UChar count as numbers.
    if (valor.isValid() && !valor.isNull()) {
        switch (valor.metaType().id()) {
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Float:
            case QMetaType::Double:
            case QMetaType::UChar:
            case QMetaType::SChar:
            case QMetaType::Char:
                column = Column::Numero;
                break;
            case QMetaType::QDate:
            case QMetaType::QDateTime:
                column = Column::Data;
                break;
            case QMetaType::QString:
                column = Column::Caracter;
                break;
            default:
                break;
        }
    }
    if (column == Column::None) throw std::invalid_argument("Tipo de dado inválido!");
    QString sql = QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , ");
    switch (column) {
        case Column::Numero:
            sql += QStringLiteral("NUMERO ) ");
            break;
        case Column::Data:
            sql += QStringLiteral("DATA )");
            break;
        default:
            sql += QStringLiteral("CARACTER ) ");
            break;
    }
    // Numbers and strings are bound as text: the int 42 goes to NUMERO as "42", and a QString goes
    // to CARACTER unchanged.
    sql += QStringLiteral("VALUES ( :CHAVE , :DADOS )");
    db::Query q;
    prepare(q, {sql});
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    db::Param& dados = q.ParamByName(QStringLiteral("DADOS"));
    if (column == Column::Data)
        dados.SetValue(valor);  // kept as a date, as the database turns the text into one
    else
        dados.SetAsString(variantText(valor));
    q.ExecSQL();
}

std::unique_ptr<db::Query> AbreConsulta(const QString& sql) {
    // Opens before returning, so a failing statement throws and the unique_ptr frees the query;
    // SetSQLText takes the whole statement as one string.
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(QString::fromLatin1(kAlias));
    q->SetSQLText(sql);
    q->Open();
    return q;
}

bool CategoriaPedidoAtiva(qint64 sequencial) {
    // Zero means no category was chosen and is accepted without reading anything.
    if (sequencial == 0) return true;
    db::Query q;
    prepare(
        q, {QStringLiteral(" Select Ativa "), QStringLiteral("   from korva_ven.categoria_pedido "),
            QStringLiteral("  where sequencial_categoria_pedido = :sequencial_categoria_pedido")});
    q.ParamByName(QStringLiteral("sequencial_categoria_pedido")).SetAsInteger(sequencial);
    q.Open();
    // A missing category shows a warning and an inactive one shows an error; both cases return
    // false.
    if (q.IsEmpty()) {
        ui::MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"),
                       ui::Icon::Warning, ui::Button::Ok);
        return false;
    }
    if (q.FieldByName(QStringLiteral("ATIVA"))->AsInteger() == 0) {
        ui::MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"),
                       QStringLiteral("Atenção"), ui::Icon::Error, ui::Button::Ok);
        return false;
    }
    return true;
}

double LayoutExpAtivo(qint64 idLayoutExp) {
    db::Query q;
    prepare(q, {QStringLiteral(
                   "SELECT ativo FROM korva_ven.layout_exp WHERE id_layout_exp = :id_layout_exp")});
    q.ParamByName(QStringLiteral("id_layout_exp")).SetAsInteger(idLayoutExp);
    q.Open();
    // No row gives 0, the same value as an inactive layout.
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("ATIVO"))->AsFloat();
}

int EntidadeAtiva(qint64 idEntidade) {
    db::Query q;
    prepare(
        q,
        {QStringLiteral("SELECT ativa FROM korva_ven.entidade WHERE id_entidade = :id_entidade")});
    q.ParamByName(QStringLiteral("id_entidade")).SetAsInteger(idEntidade);
    q.Open();
    // No row gives 0, the same value as an inactive entity.
    return q.IsEmpty() ? 0 : int(q.FieldByName(QStringLiteral("ATIVA"))->AsInteger());
}

bool ApiIntegracaoDisponivel(const QString& nomeApi, const QString& nomeRecurso) {
    db::Query q;
    // The resource name must match whole, ignoring case; the API name only has to appear inside
    // the stored name, so "frete" matches "API FRETE". An API without a URL never counts.
    prepare(q,
            {QStringLiteral("select 1"),
             QStringLiteral("  from korva_mat.integracao_api ia, korva_mat.integracao_recurso ir"),
             QStringLiteral(" where upper(ir.nome_recurso) = upper(:NomeRecurso)"),
             QStringLiteral("   and ir.id_integracao_api = ia.id_integracao_api"),
             QStringLiteral("   and upper(ia.nome) like '%' || upper(:nomeApi) || '%'"),
             QStringLiteral("   and ia.url is not null")});
    q.ParamByName(QStringLiteral("nomeApi")).SetAsString(nomeApi);
    q.ParamByName(QStringLiteral("NomeRecurso")).SetAsString(nomeRecurso);
    q.Open();
    return !q.IsEmpty();
}

bool TributacaoMonofasica(const QString& codigo) {
    {
        db::Query q;
        prepare(
            q,
            {QStringLiteral("select tributacao_monofasica"),
             QStringLiteral("  from korva_fis.situacao_tributaria st"),
             QStringLiteral(" where nvl(st.tributacao_monofasica,0) = 1"),
             QStringLiteral("   and st.codigo_situacao_tributaria = :codigo_situacao_tributaria")});
        q.ParamByName(QStringLiteral("codigo_situacao_tributaria")).SetAsString(codigo);
        q.Open();
        if (q.IsEmpty()) return false;
    }
    // The last two characters are read as the situation number: "102" gives 2 and returns true,
    // "260" gives 60 and returns false. Codes shorter than three characters return false even when
    // the row exists.
    if (codigo.size() < 3) return false;
    bool ok = false;
    const int situacao = codigo.right(2).toInt(&ok);
    if (!ok) return false;
    return situacao == 2 || situacao == 15 || situacao == 53 || situacao == 61;
}

void AjustaDiferimento(const QString& codigo, QWidget* edit, db::Field* field, int flag) {
    // A lookup that finds nothing gives null, whose toInt is 0; an empty code keeps -1. Both cases
    // end in the disabling branch below.
    if (flag == -1 && !codigo.isEmpty())
        flag = BuscaCampo(QStringLiteral("Korva_fis.Situacao_Tributaria"),
                          QStringLiteral("diferimento"),
                          QStringLiteral("codigo_situacao_tributaria"), QString(), codigo)
                   .toInt();
    // Only a flag of exactly 1 enables the edit.
    if (flag == 1) {
        if (edit) {
            edit->setEnabled(true);
            paint(edit, Qt::white);
        }
        return;
    }
    if (edit) edit->setEnabled(false);
    // The field is set to 0 whether or not an edit was given.
    if (field) field->SetAsFloat(0);
    if (edit) paint(edit, menuColour());
}

void HabilitaEdicao(QWidget* control, bool editavel) {
    if (!control) return;
    auto* combo = qobject_cast<QComboBox*>(control);
    // Besides the listed kinds, any widget with a readOnly property counts; all other widgets are
    // left untouched.
    const bool known = combo || qobject_cast<QLineEdit*>(control) || isMemo(control) ||
                       qobject_cast<QAbstractSpinBox*>(control) ||
                       control->metaObject()->indexOfProperty("readOnly") >= 0;
    if (!known) return;
    if (editavel) {
        control->setEnabled(true);
        // Editable controls are enabled and take focus by both Tab and click.
        control->setFocusPolicy(Qt::StrongFocus);
        paint(control, Qt::white);
    } else {
        // Read-only never disables: the value stays readable and selectable. A memo keeps
        // its place in the tab order so long texts can still be scrolled from the keyboard.
        control->setFocusPolicy(isMemo(control) ? Qt::StrongFocus : Qt::ClickFocus);
        paint(control, menuColour());
    }
    if (combo) {
        if (combo->lineEdit()) combo->lineEdit()->setReadOnly(!editavel);
        // Removing the filter first means the shared filter is never stacked on a combo, and it is
        // dropped when the combo becomes editable again.
        combo->removeEventFilter(ComboLock::instance());
        if (!editavel) combo->installEventFilter(ComboLock::instance());
        // QComboBox has no readOnly property of its own, so this stores a dynamic property that
        // later code can read.
        combo->setProperty("readOnly", !editavel);
    } else {
        control->setProperty("readOnly", !editavel);
    }
}

void FocaControle(QWidget* control) {
    if (!control) return;
    QList<QWidget*> path;
    // Collects the chain from the outermost widget below the window down to the control, in that
    // order.
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget()) path.prepend(w);
    for (QWidget* w : path) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        // A widget whose parent is a QStackedWidget inside a QTabWidget is a tab page, so its tab
        // is made current; outer tabs are switched before inner ones.
        if (auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            pages->setCurrentWidget(w);
        // Focus is set on every enabled, focusable widget along the path, so the last one that
        // accepts it, usually the control itself, keeps it.
        if (w->isEnabled() && w->focusPolicy() != Qt::NoFocus) w->setFocus(Qt::OtherFocusReason);
    }
}

QString TextoParaHex(const QString& texto) {
    QString out;
    out.reserve(texto.size() * 4);
    for (const QChar c : texto) {
        const ushort u = c.unicode();
        // Low byte first: "é" (U+00E9) gives "E900".
        out += QStringLiteral("%1%2")
                   .arg(u & 0xFF, 2, 16, QLatin1Char('0'))
                   .arg(u >> 8, 2, 16, QLatin1Char('0'))
                   .toUpper();
    }
    return out;
}

QString HexParaTexto(const QString& hex) {
    QString out;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
        bool okLow = false;
        bool okHigh = false;
        const uint low = hex.mid(i, 2).toUInt(&okLow, 16);
        const uint high = hex.mid(i + 2, 2).toUInt(&okHigh, 16);
        if (!okLow || !okHigh)
            throw std::invalid_argument(QStringLiteral("'%1' não é um valor hexadecimal válido.")
                                            .arg(hex.mid(i, 4))
                                            .toStdString());
        // Rebuilds each code unit from its two bytes, so "E900" gives back U+00E9.
        out += QChar(char16_t(low | (high << 8)));
    }
    return out;
}
