#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace db {

// A statement held as lines, as components keep their SQL. Its owner hears of every
// change: before it (a query closes) and after it (parameters are read again).
class Strings {
public:
    using Hook = std::function<void()>;
    Strings(Hook before = {}, Hook after = {})
        : before_(std::move(before)), after_(std::move(after)) {}
    Strings(const Strings&) = delete;

    Strings& operator=(const QStringList& lines) {
        change([&] { lines_ = lines; });
        return *this;
    }
    Strings& operator=(const Strings& other) { return *this = other.lines_; }

    void Add(const QString& line) {
        change([&] { lines_.append(line); });
    }
    void Insert(int index, const QString& line) {
        change([&] { lines_.insert(index, line); });
    }
    void Delete(int index) {
        change([&] { lines_.removeAt(index); });
    }
    void Clear() {
        change([&] { lines_.clear(); });
    }
    // Lines joined with "\n"; joined once per change, as a query asks for it at every open.
    QString Text() const {
        if (!textKnown_) {
            text_ = lines_.join(QLatin1Char('\n'));
            textKnown_ = true;
        }
        return text_;
    }
    void SetText(const QString& text) {
        QString t = text;
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        if (t.endsWith(QLatin1Char('\n'))) t.chop(1);
        *this = t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
    }

    int Count() const { return static_cast<int>(lines_.size()); }
    const QString& operator[](int index) const { return lines_.at(index); }
    const QStringList& Lines() const { return lines_; }
    operator const QStringList&() const { return lines_; }
    friend bool operator==(const Strings& a, const QStringList& b) { return a.lines_ == b; }

private:
    template <class F>
    void change(F&& f) {
        if (before_) before_();
        f();
        textKnown_ = false;
        text_.clear();
        if (after_) after_();
    }

    QStringList lines_;
    mutable QString text_;
    mutable bool textKnown_ = false;
    Hook before_;
    Hook after_;
};

}  // namespace db
