/*
 * Feeds report rows from a db::Query in one of two modes. Stream executes the query's SQL and
 * parameters again on a cursor of its own and converts each row as it is read. DataSet moves the
 * query itself, and puts it back on its old record when the provider is destroyed. doFirst starts
 * a walk and doNext goes on with it. value and text read the current row by field name; in Stream
 * the names are matched case-insensitively through the upper-case index.
 */
#include "report/QueryDataProvider.h"

#include "db/Field.h"

namespace report {

QueryDataProvider::QueryDataProvider(db::Query& query, Mode mode) : query_(query), mode_(mode) {
    if (mode_ == Mode::DataSet) {
        // A bookmark is taken only from an open query; a zero bookmark_ tells the destructor there
        // is nothing to return to.
        if (query_.Active()) bookmark_ = query_.GetBookmark();
        query_.DisableControls();
    }
}

QueryDataProvider::~QueryDataProvider() {
    if (mode_ != Mode::DataSet) return;
    // Errors are swallowed so that EnableControls, which pairs with the constructor's
    // DisableControls, still runs and the destructor never throws.
    try {
        if (bookmark_ && query_.Active() && query_.BookmarkValid(bookmark_))
            query_.GotoBookmark(bookmark_);
    } catch (...) {
        // Going back is a courtesy to the screen; the report is already done.
    }
    query_.EnableControls();
}

QueryDataProvider::Mode QueryDataProvider::modeFor(const db::Query& query) {
    // A fresh statement would not see pending cached updates or a record being edited or inserted,
    // so those cases walk the query itself.
    const bool pending = query.CachedUpdates() && query.UpdatesPending();
    const bool editing =
        query.State() == db::DataSetState::Edit || query.State() == db::DataSetState::Insert;
    return pending || editing ? Mode::DataSet : Mode::Stream;
}

bool QueryDataProvider::doFirst() {
    if (mode_ == Mode::DataSet) {
        if (!query_.Active()) query_.Open();
        query_.First();
        return !query_.IsEmpty();
    }
    // The old cursor goes before the new statement runs, so a restart never holds two cursors.
    cursor_.reset();
    cursor_ = query_.OpenConnection().execute(query_.SQLText(), query_.Params().ToBindList());
    columns_.clear();
    index_.clear();
    // Without a cursor there are no columns, and read() then reports no row.
    const int count = cursor_ ? cursor_->columnCount() : 0;
    for (int i = 0; i < count; ++i) {
        columns_.append(cursor_->column(i));
        index_.insert(columns_.last().name.toUpper(), i);
    }
    return read();
}

bool QueryDataProvider::doNext() {
    if (mode_ == Mode::DataSet) {
        query_.Next();
        return !query_.Eof();
    }
    return read();
}

bool QueryDataProvider::doSeek(qint64 index) {
    // DataSet only: the query keeps the rows it has read.
    if (!query_.Active()) query_.Open();
    // Record numbers count from 1: index 0 asks for record 1. A seek past the last row leaves
    // RecNo elsewhere, which gives false.
    query_.SetRecNo(static_cast<int>(index) + 1);
    return query_.RecNo() == index + 1;
}

bool QueryDataProvider::read() {
    if (!cursor_) return false;
    if (!cursor_->next(values_)) {
        cursor_.reset();  // the engine's statement goes at once
        values_.clear();
        return false;
    }
    // Sized to the column count, so value() and text() can index values_ by column.
    values_.resize(columns_.size());
    for (int i = 0; i < columns_.size(); ++i) {
        QVariant& v = values_[i];
        // Date-times from the cursor are turned into wall-clock time before any item reads them.
        if (v.metaType().id() == QMetaType::QDateTime) v = db::toWallClock(v.toDateTime());
    }
    return true;
}

int QueryDataProvider::column(const QString& name) const {
    return index_.value(name.toUpper(), -1);
}

bool QueryDataProvider::hasField(const QString& name) const {
    if (mode_ == Mode::DataSet) return query_.FindField(name) != nullptr;
    return column(name) >= 0;
}

QVariant QueryDataProvider::value(const QString& name) const {
    if (mode_ == Mode::DataSet) {
        const db::Field* field = query_.FindField(name);
        return field && row() >= 0 ? field->Value() : QVariant();
    }
    const int c = column(name);
    return c >= 0 && c < values_.size() ? values_.at(c) : QVariant();
}

QString QueryDataProvider::text(const QString& name) const {
    // In Stream the open query's field is still looked up, so its display format applies; a column
    // without one falls back to valueToText by its kind.
    const db::Field* field = query_.Active() ? query_.FindField(name) : nullptr;
    if (mode_ == Mode::DataSet) return field && row() >= 0 ? field->DisplayText() : QString();
    const int c = column(name);
    if (c < 0 || c >= values_.size()) return {};
    // A field of the open query carries the display format the screen gave it.
    return field ? field->TextOf(values_.at(c))
                 : db::valueToText(columns_.at(c).kind, values_.at(c));
}

}  // namespace report
