#pragma once

#include <QHash>
#include <QVector>
#include <memory>

#include "db/Connection.h"
#include "report/DataProvider.h"
#include "db/Query.h"

namespace report {

// The rows of a db::Query.
//
// Stream runs the query's statement again, with its parameters, on a cursor of its own and
// hands the rows over as they are read: nothing is kept, so a listing of any length takes
// the same memory, and the query (and the grid over it) keeps its position and its buffer.
// Texts follow the display formats of the query's fields.
//
// DataSet walks the query itself (First/Next), so rows it holds but the database does not
// (pending cached updates) are printed too; every row read stays in the query's buffer. The
// record it was on is current again when the provider goes.
class QueryDataProvider : public DataProvider {
public:
    enum class Mode { Stream, DataSet };

    explicit QueryDataProvider(db::Query& query, Mode mode = Mode::Stream);
    ~QueryDataProvider() override;
    QueryDataProvider(const QueryDataProvider&) = delete;
    QueryDataProvider& operator=(const QueryDataProvider&) = delete;

    // DataSet when the query holds changes the database has not seen, else Stream.
    static Mode modeFor(const db::Query& query);
    Mode mode() const { return mode_; }

    bool hasField(const QString& name) const override;
    QVariant value(const QString& name) const override;
    QString text(const QString& name) const override;

protected:
    bool doFirst() override;
    bool doNext() override;
    bool randomAccess() const override { return mode_ == Mode::DataSet; }
    bool doSeek(qint64 index) override;

private:
    int column(const QString& name) const;
    bool read();

    db::Query& query_;
    Mode mode_;
    // Stream
    std::unique_ptr<db::Cursor> cursor_;
    QVector<db::ColumnInfo> columns_;
    QHash<QString, int> index_;  // upper-case name -> column
    QVector<QVariant> values_;
    // DataSet
    db::Bookmark bookmark_ = 0;
};

}  // namespace report
