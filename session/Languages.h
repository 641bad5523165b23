#pragma once

// The interface languages and the registry of each form's texts. Portuguese is the language
// the texts are written in; Spanish and English come from the translation files compiled
// into the module. Switching the language installs another translator, and Qt then sends
// every open window a LanguageChange, on which each form's texts are set again.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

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

// The translatable texts of one form (one per class level: a base form and its derived form
// each keep their own, with their own class as the context). Each text is set at once and
// again on every language change. Mark the literals with QT_TR_NOOP inside the class so the
// translation files list them.
class TsiLang : public QObject {
    Q_OBJECT

public:
    TsiLang(QWidget* form, const char* context);

    void Caption(QWidget* widget, const char* source);  // window title
    void Text(QObject* target, const char* source);     // "text" of buttons, labels, actions
    void Hint(QObject* target, const char* source);     // tool tip
    void Property(QObject* target, const char* property, const char* source);
    // Anything else that shows a text (a field's label, a column title): `apply` must stay
    // valid as long as the form lives.
    void Custom(std::function<void(const QString&)> apply, const char* source);

    QString Translate(const char* source) const;
    void Retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QPointer<QObject> target;
        QByteArray property;
        std::function<void(const QString&)> apply;
        const char* source;
    };
    void apply(const Entry& e) const;

    QPointer<QWidget> form_;
    QByteArray context_;
    std::vector<Entry> entries_;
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
