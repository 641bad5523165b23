#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace report {

// The rows a report's detail band runs over, read one at a time. A report never keeps more
// than the current row, so what a provider holds decides the memory a long listing takes.
// Field names are compared without regard to case.
class DataProvider {
public:
    virtual ~DataProvider() = default;

    // Moves to the first row (running again whatever produces the rows); false when there
    // is none.
    bool first();
    // Moves to the next row; false after the last one, which leaves no current row.
    bool next();
    // Moves to row `index` (from 0); false when there is no such row. Providers without
    // random access get there from the first row.
    bool seek(qint64 index);
    // The current row, from 0; -1 when there is none.
    qint64 row() const { return row_; }

    virtual bool hasField(const QString& name) const = 0;
    // The value of a field in the current row (dates as QDateTime, NULL as invalid).
    virtual QVariant value(const QString& name) const = 0;
    // The value as the data shows it (its display format); the default is the value as text.
    virtual QString text(const QString& name) const;

protected:
    virtual bool doFirst() = 0;
    virtual bool doNext() = 0;
    virtual bool randomAccess() const { return false; }
    virtual bool doSeek(qint64 index);

private:
    qint64 row_ = -1;
};

// Rows held in memory: small static reports and tests.
class MemoryDataProvider : public DataProvider {
public:
    explicit MemoryDataProvider(const QStringList& fields, QVector<QVariantList> rows = {});

    void append(const QVariantList& row) { rows_.append(row); }
    qint64 count() const { return rows_.size(); }

    bool hasField(const QString& name) const override;
    QVariant value(const QString& name) const override;

protected:
    bool doFirst() override { return !rows_.isEmpty(); }
    bool doNext() override { return row() + 1 < rows_.size(); }
    bool randomAccess() const override { return true; }
    bool doSeek(qint64 index) override { return index < rows_.size(); }

private:
    QHash<QString, int> index_;  // upper-case name -> column
    QVector<QVariantList> rows_;
};

}  // namespace report
