/*
 * Manages two translators installed into QCoreApplication. TsiLangDispatcher switches between the
 * Portuguese source texts and a compiled .qm file for Spanish or English, keeping at most one of
 * those installed. TcxLocalizer parses an INI-like file with one hash per section of
 * "Contexto|Texto=Tradução" lines. While active, it installs a translator that answers from the
 * chosen section. Both replace a translator by removing the old one before installing the new one.
 */
#include "session/Languages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <algorithm>
#include <stdexcept>

// --- TsiLangDispatcher

TsiLangDispatcher::TsiLangDispatcher(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
}

TsiLangDispatcher::~TsiLangDispatcher() = default;

void TsiLangDispatcher::SetActiveLanguage(int language) {
    // Any value other than Spanish or English becomes Portuguese.
    if (language != Spanish && language != English) language = Portuguese;
    // Nothing is done only when the language is unchanged and the translator state matches it:
    // none for Portuguese, one otherwise. A load that failed earlier is therefore retried on the
    // next call.
    if (language == active_ && (language == Portuguese) == !translator_) return;
    // The texts are written in Portuguese: it needs no translator.
    std::unique_ptr<QTranslator> next;
    if (language != Portuguese) {
        next = std::make_unique<QTranslator>();
        const QString file = language == Spanish ? QStringLiteral(":/i18n/korva_es.qm")
                                                 : QStringLiteral(":/i18n/korva_en.qm");
        // When the file is missing, only a warning is given; the source texts are shown, but
        // active_ still records the requested language.
        if (!next->load(file)) {
            qWarning("Arquivo de tradução ausente: %s", qPrintable(file));
            next.reset();
        }
    }
    // The old translator is removed before the unique_ptr frees it.
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_ = std::move(next);
    if (translator_) QCoreApplication::installTranslator(translator_.get());
    active_ = language;
    // The open windows speak the new language when the switch returns, not at the next turn
    // of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// --- TcxLocalizer

class TcxLocalizer::Translator : public QTranslator {
public:
    explicit Translator(const QHash<QString, QString>* texts) : texts_(texts) {}
    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        // Looks up "context|source"; a miss returns an empty string, which QCoreApplication treats
        // as no translation.
        if (!context || !sourceText) return {};
        return texts_->value(QString::fromUtf8(context) + QLatin1Char('|') +
                             QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return texts_->isEmpty(); }

private:
    // Points into TcxLocalizer::texts_ and is valid only while that vector is unchanged.
    const QHash<QString, QString>* texts_;
};

TcxLocalizer::TcxLocalizer(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("cxLocalizer"));
}

TcxLocalizer::~TcxLocalizer() = default;

void TcxLocalizer::LoadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo de tradução %1.")
                                     .arg(fileName)
                                     .toStdString());
    QStringList names;
    std::vector<QHash<QString, QString>> texts;
    int number = 0;
    const auto damaged = [&](const char* why) {
        return std::runtime_error(QStringLiteral("Arquivo de tradução inválido: %1, linha %2 (%3).")
                                      .arg(fileName)
                                      .arg(number)
                                      .arg(QString::fromUtf8(why))
                                      .toStdString());
    };
    // The whole file is read as UTF-8; trimming each line removes a trailing "\r".
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        ++number;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // "[]" is rejected, while "[ ]" gives an empty name.
            if (!line.endsWith(QLatin1Char(']')) || line.size() < 3) throw damaged("seção");
            names << line.mid(1, line.size() - 2).trimmed();
            texts.emplace_back();
            continue;
        }
        if (texts.empty()) throw damaged("texto fora de uma seção");
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        // The bar must come before "=" and must not be first: "Grid|OK=Ok" maps "Grid|OK" to "Ok",
        // while "|OK=x" and "OK=a|b" are rejected. A repeated key overwrites the earlier one.
        if (eq < 0 || bar < 1 || bar > eq) throw damaged("esperado Contexto|Texto=Tradução");
        texts.back().insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    // The file is fully parsed before this point, so a bad file throws with nothing replaced. The
    // translator is taken down before the hashes it points into are swapped.
    const bool wasActive = active_;
    SetActive(false);
    names_ = names;
    texts_ = std::move(texts);
    language_ = 1;
    SetActive(wasActive);
}

void TcxLocalizer::SetLanguage(int language) {
    const int count = int(texts_.size());
    // Clamped to 1..count; for example, 5 with two sections gives 2, and 0 gives 1.
    language_ = count == 0 ? 1 : std::clamp(language, 1, count);
    if (active_) reinstall();
}

void TcxLocalizer::SetActive(bool active) {
    active_ = active;
    reinstall();
}

void TcxLocalizer::reinstall() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    // When inactive or with no sections, no translator is installed.
    if (!active_ || texts_.empty()) return;
    translator_ = std::make_unique<Translator>(&texts_[size_t(language_ - 1)]);
    QCoreApplication::installTranslator(translator_.get());
}
