/*
 * Shows the child rows of one top-level row of a ConnectionsModel as a flat table, passing cell
 * reads on to the source under appIndex_. resync() finds that group by app id and starts again
 * with a reset; after that the source's signals keep rowCount_ and appIndex_ in step. The row
 * count is a cached copy, changed between the begin and end calls that views rely on. Removals
 * take two steps, with pending_ carrying the decision from the first signal to the second.
 */
#include "client/models/app_connections_model.h"

#include <boost/format.hpp>

#include <utility>

#include "client/log/log.h"
#include "client/models/connections_model.h"

namespace corvane {

AppConnectionsModel::AppConnectionsModel(QObject* parent) : QAbstractTableModel(parent) {}

// A flat table: cells have no children.
int AppConnectionsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCount_;
}

int AppConnectionsModel::columnCount(const QModelIndex& parent) const {
    return source_ != nullptr && !parent.isValid() ? source_->columnCount() : 0;
}

QHash<int, QByteArray> AppConnectionsModel::roleNames() const {
    return QAbstractTableModel::roleNames();
}

QVariant AppConnectionsModel::data(const QModelIndex& index, int role) const {
    if (source_ == nullptr || !appIndex_.isValid()) {
        return {};
    }
    return source_->data(source_->index(index.row(), index.column(), appIndex_), role);
}

QObject* AppConnectionsModel::connectionsModel() const {
    return source_.data();
}

// The source and the app id may be set in either order: whichever setter comes second runs
// resync(). Null, or an object that is not a ConnectionsModel, is ignored without a signal.
void AppConnectionsModel::setConnectionsModel(QObject* model) {
    if (source_ != nullptr) {
        Log::error("App connections: changing model not supported");
        return;
    }
    auto* connections = qobject_cast<ConnectionsModel*>(model);
    if (connections == nullptr) {
        return;
    }
    source_ = connections;
    emit connectionsModelChanged(model);
    if (appId_ >= 0) {
        resync();
    }
}

void AppConnectionsModel::setAppId(int val) {
    if (val == appId_) {
        return;
    }
    appId_ = val;
    // The signal goes out before resync(), so a directly connected handler still finds the rows of
    // the former app.
    emit appIdChanged(val);
    if (source_ != nullptr) {
        resync();
    }
}

void AppConnectionsModel::resetAppId() {
    if (appId_ != -1) {
        // Writing through the property system ends in setAppId(-1); findAppGroup() then finds
        // nothing and the table empties.
        setProperty("appId", -1);
    }
}

void AppConnectionsModel::resync() {
    // resync() runs again for each new app id and each source reset, so the connections are made
    // once; a second set would count every insertion twice.
    if (!connected_) {
        connect(source_, &QAbstractItemModel::modelReset, this, &AppConnectionsModel::resync);
        connect(source_, &QAbstractItemModel::rowsInserted, this, &AppConnectionsModel::onSourceRowsInserted);
        connect(source_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &AppConnectionsModel::onSourceRowsAboutToBeRemoved);
        connect(source_, &QAbstractItemModel::rowsRemoved, this, &AppConnectionsModel::onSourceRowsRemoved);
        connect(source_, &QAbstractItemModel::dataChanged, this, &AppConnectionsModel::onSourceDataChanged);
        connected_ = true;
    }
    // With an empty source the range is 0 to -1, and the search ends without reading a row.
    const QModelIndex found = findAppGroup(0, source_->rowCount() - 1);
    beginResetModel();
    appIndex_ = found;
    rowCount_ = found.isValid() ? source_->rowCount(found) : 0;
    endResetModel();
    if (Log::enabled()) {
        Log::debug(boost::format("[AppConnectionsModel] initial rows is %1%") % rowCount_);
    }
}

QModelIndex AppConnectionsModel::findAppGroup(int first, int last) const {
    if (appId_ < 0) {
        return {};
    }
    for (int row = first; row <= last; ++row) {
        const QVariant id = source_->data(source_->index(row, 0), ConnectionsModel::AppId);
        bool ok = false;
        // ok is read after toInt() has set it. Without it, a value that is not a number would
        // convert to 0 and match app id 0.
        if (id.isValid() && id.toInt(&ok) == appId_ && ok) {
            if (Log::enabled()) {
                Log::debug(boost::format("[AppConnectionsModel] app found at index %1%") % row);
            }
            return source_->index(row, 0);
        }
    }
    return {};
}

void AppConnectionsModel::onSourceRowsInserted(const QModelIndex& parent, int first, int last) {
    if (appId_ < 0) {
        return;
    }
    if (Log::enabled()) {
        Log::debug(boost::format("[AppConnectionsModel] rows inserted parent_valid=%1%, app_index_valid=%2%") %
                   (parent.isValid() ? 1 : 0) % (appIndex_.isValid() ? 1 : 0));
    }
    if (!parent.isValid()) {
        return;
    }
    if (!appIndex_.isValid()) {
        // The group may still be unknown when its children arrive, so the row that received them
        // is checked, and no other.
        const QModelIndex found = findAppGroup(parent.row(), parent.row());
        if (found.isValid()) {
            appIndex_ = found;
        }
    }
    // The unsigned cast turns away a reversed range and one too long to count: a difference of -1
    // becomes 4294967295, and 2147483647 would overflow the + 1 below.
    if (parent != appIndex_ || static_cast<std::uint32_t>(last - first) > 2147483646u) {
        return;
    }
    const int n = last - first + 1;
    beginInsertRows({}, first, last);
    rowCount_ += n;
    endInsertRows();
    if (Log::enabled()) {
        Log::debug(boost::format("[AppConnectionsModel] insert %1% rows: now has %2% rows") % n % rowCount_);
    }
}

// Removals are announced while the source still holds the rows, so that
// views read the rows that go, not the ones that moved up.
void AppConnectionsModel::onSourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
    if (appId_ < 0 || !appIndex_.isValid()) {
        return;
    }
    if (!parent.isValid()) {
        // The app's own group is going: its rows go with it, and the group
        // index must not outlive it.
        if (appIndex_.row() >= first && appIndex_.row() <= last) {
            // The reset opened here stays open until onSourceRowsRemoved() closes it, as pending_
            // records.
            pending_ = Pending::group;
            beginResetModel();
        }
        return;
    }
    if (parent == appIndex_) {
        pending_ = Pending::rows;
        beginRemoveRows({}, first, last);
    }
}

void AppConnectionsModel::onSourceRowsRemoved(const QModelIndex&, int first, int last) {
    // Taking the value and clearing it in one step lets each begin call be matched by one end
    // call.
    const Pending pending = std::exchange(pending_, Pending::none);
    if (pending == Pending::group) {
        rowCount_ = 0;
        appIndex_ = QPersistentModelIndex();
        endResetModel();
        return;
    }
    if (pending != Pending::rows) {
        return;
    }
    const int n = last - first + 1;
    // With 5 rows, removing rows 1 to 2 gives n = 2 and leaves 3. When no row is left the group
    // index is dropped too, and the next insertion under the group looks it up again.
    if (n < rowCount_) {
        rowCount_ -= n;
    } else {
        rowCount_ = 0;
        appIndex_ = QPersistentModelIndex();
    }
    endRemoveRows();
    if (Log::enabled()) {
        Log::debug(boost::format("[AppConnectionsModel] remove %1% rows: now has %2% rows") % n % rowCount_);
    }
}

void AppConnectionsModel::onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                              const QList<int>& roles) {
    if (!topLeft.isValid() || !topLeft.parent().isValid() || topLeft.parent() != appIndex_) {
        return;
    }
    const int f = topLeft.row();
    if (f >= rowCount_) {
        return;
    }
    // The range is cut to the rows announced so far: with 4 rows, a change of rows 2 to 6 is
    // passed on as 2 to 3.
    const int l = std::min(bottomRight.row(), rowCount_ - 1);
    if (l < 0 || l < f) {
        return;
    }
    if (Log::enabled()) {
        Log::debug(boost::format("[AppConnectionsModel] update rows %1% - %2%") % f % l);
    }
    emit dataChanged(index(f, topLeft.column()), index(l, bottomRight.column()), roles);
}

}  // namespace corvane
