#include "ui/FieldDataLink.h"

#include <QScopeGuard>

TFieldDataLink::TFieldDataLink(QObject* parent) : QObject(parent) {}

TFieldDataLink::~TFieldDataLink() = default;

void TFieldDataLink::SetDataSource(db::DataSource* source) {
    if (source_ == source) return;
    for (const QMetaObject::Connection& c : std::as_const(connections_)) disconnect(c);
    connections_.clear();
    source_ = source;
    connectSource();
    Reset();
}

void TFieldDataLink::SetFieldName(const QString& name) {
    fieldName_ = name;
    foundIn_ = 0;
    Reset();
}

void TFieldDataLink::connectSource() {
    if (!source_) return;
    const auto reload = [this] { Reset(); };
    connections_ << connect(source_, &db::DataSource::dataChanged, this, [this](db::Field* f) {
        // Every control hears every field's change: its own field, kept while the query's
        // fields stay, tells without comparing names.
        if (!f || f == field()) Reset();
    });
    connections_ << connect(source_, &db::DataSource::recordChanged, this, reload);
    connections_ << connect(source_, &db::DataSource::reset, this, reload);
    connections_ << connect(source_, &db::DataSource::datasetOpened, this, reload);
    connections_ << connect(source_, &db::DataSource::datasetClosed, this, reload);
    connections_ << connect(source_, &db::DataSource::stateChanged, this, [this] {
        // Leaving edit state (post, cancel) shows the stored value again where the control
        // still holds what was typed. Every other control shows its field already: a post
        // writes what was typed first, a cancel tells of the record it puts back, and
        // reloading them all was most of what followed a save.
        if (modified_ && !Editing()) Reset();
        if (OnStateChange) OnStateChange();
    });
    // Post and UpdateRecord of the dataset collect what is being typed.
    connections_ << connect(source_, &db::DataSource::updateRecordRequested, this,
                            [this] { UpdateRecord(); });
    connections_ << connect(source_, &QObject::destroyed, this, [this] {
        connections_.clear();
        Reset();
    });
}

db::Query* TFieldDataLink::dataSet() const {
    return source_ && source_->Enabled() ? source_->DataSet() : nullptr;
}

db::Field* TFieldDataLink::field() const {
    db::Query* q = dataSet();
    if (!q || !q->Active() || fieldName_.isEmpty()) return nullptr;
    // Asked at every change of any field; the version tells apart queries and their fields.
    if (foundIn_ != q->FieldsVersion()) {
        found_ = q->FindField(fieldName_);
        foundIn_ = q->FieldsVersion();
    }
    return found_;
}

bool TFieldDataLink::Active() const {
    const db::Query* q = DataSet();
    return q && q->Active();
}

bool TFieldDataLink::Editing() const {
    const db::Query* q = DataSet();
    return q && (q->State() == db::DataSetState::Edit || q->State() == db::DataSetState::Insert);
}

bool TFieldDataLink::Edit() {
    if (Editing()) return true;
    if (!source_ || !Field() || Field()->ReadOnly()) return false;
    source_->Edit();
    return Editing();
}

void TFieldDataLink::Reset() {
    modified_ = false;
    if (!OnDataChange) return;
    ++loading_;
    const auto done = qScopeGuard([this] { --loading_; });
    OnDataChange();
}

void TFieldDataLink::UpdateRecord() {
    if (!modified_ || !OnUpdateData || !Field() || !Editing()) return;
    OnUpdateData();
    modified_ = false;
}

bool TFieldDataLink::Commit() {
    if (!Edit()) {
        Reset();
        return false;
    }
    Modified();
    try {
        UpdateRecord();
    } catch (...) {
        Reset();
        throw;
    }
    return true;
}
