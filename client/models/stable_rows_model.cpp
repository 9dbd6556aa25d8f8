/*
 * Stands between a source model and a view and turns the source's row changes into changes at the
 * end plus refreshed content. The source's signals go to changedFrom(), which notes the lowest row
 * touched and posts one flush(); flush() compares the row count last told to the view with the
 * source's and announces the difference. Values are not stored but read through from the source
 * when asked.
 */
#include "client/models/stable_rows_model.h"

#include <algorithm>

namespace corvane {

StableRowsModel::StableRowsModel(QObject* parent) : QAbstractListModel(parent) {}

void StableRowsModel::setSource(QAbstractItemModel* source) {
    if (source == source_) {
        return;
    }
    // Signals of the former source must stop before its replacement is set, or they would mark
    // rows of the new one as stale.
    for (const auto& connection : connections_) {
        disconnect(connection);
    }
    connections_.clear();
    // A full reset, because another source may bring other role names, which views read again only
    // then.
    beginResetModel();
    source_ = source;
    rows_ = source != nullptr ? source->rowCount() : 0;
    stale_from_ = kNoneStale;
    if (source != nullptr) {
        connections_ = {
            connect(source, &QAbstractItemModel::rowsInserted, this,
                    [this](const QModelIndex& parent, int first, int) {
                        if (!parent.isValid()) {
                            changedFrom(first);
                        }
                    }),
            connect(source, &QAbstractItemModel::rowsRemoved, this,
                    [this](const QModelIndex& parent, int first, int) {
                        if (!parent.isValid()) {
                            changedFrom(first);
                        }
                    }),
            connect(source, &QAbstractItemModel::rowsMoved, this,
                    [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
                        // Rows above both the old and the new place keep their position: moving
                        // row 5 up to 2 makes the rows from 2 on stale.
                        changedFrom(std::min(start, row));
                    }),
            connect(source, &QAbstractItemModel::layoutChanged, this, [this] { changedFrom(0); }),
            connect(source, &QAbstractItemModel::modelReset, this, &StableRowsModel::reset),
            connect(source, &QAbstractItemModel::dataChanged, this, &StableRowsModel::forwardData),
            // By then the guarded source reads as none: no rows.
            connect(source, &QObject::destroyed, this,
                    [this] {
                        connections_.clear();
                        reset();
                        emit sourceChanged();
                    }),
        };
    }
    endResetModel();
    emit sourceChanged();
}

int StableRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant StableRowsModel::data(const QModelIndex& index, int role) const {
    // Checked against the source, not rows_: until the flush the view may still ask for rows that
    // the source has already lost.
    if (source_ == nullptr || !index.isValid() || index.row() >= source_->rowCount()) {
        return {};
    }
    return source_->index(index.row(), 0).data(role);
}

bool StableRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (source_ == nullptr || !index.isValid() || index.row() >= source_->rowCount()) {
        return false;
    }
    return source_->setData(source_->index(index.row(), 0), value, role);
}

QHash<int, QByteArray> StableRowsModel::roleNames() const {
    return source_ != nullptr ? source_->roleNames() : QHash<int, QByteArray>{};
}

void StableRowsModel::flush() {
    // Cleared before anything is emitted, so a source change set off by the signals below can post
    // a flush of its own.
    flush_posted_ = false;
    if (source_ == nullptr) {
        return;
    }
    const int before = rows_;
    const int now = source_->rowCount();
    // rows_ changes between the begin and end calls, so the view sees the old count before and the
    // new one after. Going from 10 rows to 4 removes 4 to 9; going from 4 to 10 adds the same
    // range.
    if (now < before) {
        beginRemoveRows({}, now, before - 1);
        rows_ = now;
        endRemoveRows();
    } else if (now > before) {
        beginInsertRows({}, before, now - 1);
        rows_ = now;
        endInsertRows();
    }
    // Only rows that existed before and still do need a refresh; added rows are read anyway. With
    // 10 rows cut to 4 and row 2 the first stale, rows 2 and 3 are announced.
    const int last = std::min(before, now) - 1;
    const int first = stale_from_;
    stale_from_ = kNoneStale;
    // With nothing stale, first is the largest int and the test fails.
    if (first <= last) {
        emit dataChanged(index(first), index(last));
    }
}

void StableRowsModel::changedFrom(int first) {
    stale_from_ = std::min(stale_from_, std::max(0, first));
    // One queued call serves the whole burst. If flush() is called directly in the meantime, the
    // queued call still arrives but finds equal counts and nothing stale.
    if (!flush_posted_) {
        flush_posted_ = true;
        QMetaObject::invokeMethod(this, &StableRowsModel::flush, Qt::QueuedConnection);
    }
}

// Rows from the first stale one on are told of at the next flush anyway.
void StableRowsModel::forwardData(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                  const QList<int>& roles) {
    if (topLeft.parent().isValid()) {
        return;
    }
    // Stops before the first stale row and at the last row the view knows. With 10 rows and row 4
    // stale, a change of rows 2 to 7 is passed on as 2 to 3.
    const int last = std::min({bottomRight.row(), rows_ - 1, stale_from_ - 1});
    if (topLeft.row() <= last) {
        emit dataChanged(index(topLeft.row()), index(last), roles);
    }
}

void StableRowsModel::reset() {
    beginResetModel();
    rows_ = source_ != nullptr ? source_->rowCount() : 0;
    // The view reads everything again after a reset, so earlier marks are void and a flush still
    // queued will have nothing to tell.
    stale_from_ = kNoneStale;
    endResetModel();
}

}  // namespace corvane
