/*
 * Keeps the row cursor that every data provider shares, and gives the in-memory provider its field
 * lookup. first, next and seek keep row_ in step with the subclass's doFirst, doNext and doSeek,
 * and set it to -1 whenever there is no current row. MemoryDataProvider maps upper-cased names to
 * columns and reads the row given by row().
 */
#include "report/DataProvider.h"

namespace report {

bool DataProvider::first() {
    row_ = doFirst() ? 0 : -1;
    return row_ == 0;
}

bool DataProvider::next() {
    if (row_ < 0) return false;
    if (doNext()) {
        ++row_;
        return true;
    }
    row_ = -1;
    return false;
}

bool DataProvider::seek(qint64 index) {
    if (index < 0) return false;
    if (index == row_) return true;
    if (randomAccess()) {
        row_ = doSeek(index) ? index : -1;
        return row_ == index;
    }
    // A forward-only provider restarts when there is no current row or the target lies behind it.
    // For example, going from row 5 to row 2 takes first() and then two next() calls.
    if (row_ < 0 || index < row_) {
        if (!first()) return false;
    }
    while (row_ >= 0 && row_ < index) next();
    return row_ == index;
}

bool DataProvider::doSeek(qint64) {
    return false;
}

QString DataProvider::text(const QString& name) const {
    return value(name).toString();
}

MemoryDataProvider::MemoryDataProvider(const QStringList& fields, QVector<QVariantList> rows)
    : rows_(std::move(rows)) {
    for (int i = 0; i < fields.size(); ++i) index_.insert(fields.at(i).toUpper(), i);
}

bool MemoryDataProvider::hasField(const QString& name) const {
    return index_.contains(name.toUpper());
}

QVariant MemoryDataProvider::value(const QString& name) const {
    const qint64 r = row();
    if (r < 0 || r >= rows_.size()) return {};
    const int column = index_.value(name.toUpper(), -1);
    return column < 0 ? QVariant() : rows_.at(r).value(column);
}

}  // namespace report
