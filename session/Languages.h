#pragma once

// The interface languages. Portuguese is the language the texts are written in; Spanish and
// English come from the translation files compiled into the module. Switching the language
// installs another translator and hands every open window a LanguageChange at once, on
// which each text (ui/Texto) is set again.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

class TsiLangDispatcher : public QObject {
    Q_OBJECT

public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit TsiLangDispatcher(QObject* parent = nullptr);
    ~TsiLangDispatcher() override;

    int ActiveLanguage() const { return active_; }
    // Any number but 2 and 3 gives Portuguese.
    void SetActiveLanguage(int language);
    static QStringList LangNames() {
        return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
    }

private:
    int active_ = Portuguese;
    std::unique_ptr<QTranslator> translator_;
};

// Built-in texts of Qt's own widgets (the context menu of an edit, the buttons of a standard
// dialog), read from the installation's translation file. The file holds one section per
// language, in order, each with lines "Context|Source text=Translation"; lines starting
// with ';' or '#' are comments.
class TcxLocalizer : public QObject {
    Q_OBJECT

public:
    explicit TcxLocalizer(QObject* parent = nullptr);
    ~TcxLocalizer() override;

    // Throws std::runtime_error when the file cannot be read or a line does not fit.
    void LoadFromFile(const QString& fileName);
    QStringList Languages() const { return names_; }
    int Language() const { return language_; }
    // Clamped to the languages the file holds (1 is the first).
    void SetLanguage(int language);
    bool Active() const { return active_; }
    void SetActive(bool active);

private:
    class Translator;
    void reinstall();

    QStringList names_;
    std::vector<QHash<QString, QString>> texts_;  // per language: "context|source" -> text
    int language_ = 1;
    bool active_ = false;
    std::unique_ptr<Translator> translator_;
};
