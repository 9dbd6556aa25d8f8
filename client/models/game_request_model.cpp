/*
 * Turns a stream of packet events into a table with one row per connection, counting packets and
 * bytes in each direction. flows_ gives the row order and stats_ holds the record of each flow;
 * they grow together in rowFor and empty together in clear. Rows are only appended, so the row
 * number kept in a record stays right until the table is cleared. The first column also carries a
 * check box, and numCheckedItems_ tallies its ticks.
 */
#include "client/models/game_request_model.h"

#include <QDateTime>

#include "client/log/log.h"
#include "client/models/language_watch.h"

namespace corvane {

namespace {

// The local time with milliseconds, two blanks between date and time.
QString detected_now() {
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs).replace(QLatin1Char('T'), QStringLiteral("  "));
}

}  // namespace

GameRequestModel::GameRequestModel(QObject* parent) : QAbstractTableModel(parent) {
    // The model is the watch's parent and so deletes it. Only the headers are made with tr(), so a
    // language switch has to announce just sections 0 to 3.
    new LanguageWatch(this, [this] { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); });
}

int GameRequestModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(flows_.size());
}

int GameRequestModel::columnCount(const QModelIndex&) const {
    return kColumns;
}

QHash<int, QByteArray> GameRequestModel::roleNames() const {
    return {{Qt::DisplayRole, "display"}, {Qt::DecorationRole, "decoration"}, {Qt::CheckStateRole, "checkState"}};
}

// The record stays at its address while rows are added, because the map holds it through a
// unique_ptr; clear destroys it. The flow pointer leads into the vector instead, so it must not be
// kept across a new row, which may move the elements.
const GameRequestStats* GameRequestModel::statsAt(int row, const ProxyConn** flow) const {
    if (row < 0 || row >= static_cast<int>(flows_.size())) {
        return nullptr;
    }
    const ProxyConn& conn = flows_[static_cast<std::size_t>(row)];
    if (flow != nullptr) {
        *flow = &conn;
    }
    return stats_.at(conn).get();
}

GameRequestStats* GameRequestModel::statsAt(int row, const ProxyConn** flow) {
    // The const overload does the work. The cast is allowed because the record itself is not
    // const.
    return const_cast<GameRequestStats*>(std::as_const(*this).statsAt(row, flow));
}

QVariant GameRequestModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const GameRequestStats* stats = statsAt(index.row());
    if (stats == nullptr) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return stats->processName;
        case 1:
            return stats->detected;
        case 2:
            return QVariant::fromValue<quint64>(stats->packetsSent);
        case 3:
            return QVariant::fromValue<quint64>(stats->packetsReceived);
        default:
            return {};
        }
    case Qt::CheckStateRole:
        // These are the values of Qt::Checked and Qt::Unchecked.
        return stats->checked != 0 ? 2 : 0;
    case Qt::DecorationRole:
        // For pid 1234 and the name game.exe the provider receives "1234/game.exe"; it reads just
        // the part before the first slash.
        return QStringLiteral("image://processicon/%1/%2").arg(stats->pid).arg(stats->processName);
    default:
        return {};
    }
}

bool GameRequestModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // An invalid index has column -1 and is turned away here too.
    if (index.column() != 0 || role != Qt::CheckStateRole) {
        return false;
    }
    GameRequestStats* stats = statsAt(index.row());
    if (stats == nullptr) {
        return false;
    }
    const bool checked = value.toBool();
    // Setting the same state again succeeds but must not reach the counter below, which would then
    // drift from the number of ticked rows.
    if (checked == (stats->checked != 0)) {
        return true;
    }
    stats->checked = checked ? 1 : 0;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    numCheckedItems_ += checked ? 1 : -1;
    emit numCheckedItemsChanged(numCheckedItems_);
    return true;
}

Qt::ItemFlags GameRequestModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    if (index.column() == 0) {
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
    }
    return Qt::ItemNeverHasChildren;
}

QVariant GameRequestModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case 0:
        return tr("Process");
    case 1:
        return tr("Detected");
    case 2:
        return tr("Packets sent");
    case 3:
        return tr("Packets received");
    default:
        return {};
    }
}

// Finds the record of a flow or appends a row for it. A null owner leaves pid 0 and an empty name.
GameRequestStats& GameRequestModel::rowFor(const ProxyConn& conn, const std::shared_ptr<ProxyConnOwner>& owner) {
    const auto found = stats_.find(conn);
    if (found != stats_.end()) {
        return *found->second;  // the first owner stays
    }
    // The new row's number is the old size: with 3 flows n is 3. Both containers must be filled
    // before endInsertRows, since views may ask for the row's data as soon as it is announced.
    const int n = static_cast<int>(flows_.size());
    beginInsertRows({}, n, n);
    auto stats = std::make_unique<GameRequestStats>();
    if (owner) {
        stats->pid = owner->pid;
        stats->processName = QString::fromStdWString(owner->name);
    }
    stats->detected = detected_now();
    stats->row = n;
    // Taken before the pointer moves into the map; the record stays where it is on the heap.
    GameRequestStats& result = *stats;
    flows_.push_back(conn);
    stats_.emplace(conn, std::move(stats));
    endInsertRows();
    return result;
}

void GameRequestModel::onOutboundPacket(ProxyConn conn, std::shared_ptr<ProxyConnOwner> owner, int payloadSize) {
    if (!enabled) {
        Log::debug("[GameRequest] not enabled");
        return;
    }
    GameRequestStats& stats = rowFor(conn, owner);
    ++stats.packetsSent;
    stats.bytesSent += static_cast<std::uint64_t>(payloadSize);
    const QModelIndex cell = index(stats.row, 2);
    // An empty role list tells views that all roles of the cell may have changed.
    emit dataChanged(cell, cell, {});
}

void GameRequestModel::onInboundPacket(ProxyConn conn, std::shared_ptr<ProxyConnOwner> owner, int payloadSize) {
    if (!enabled) {
        Log::debug("[GameRequest] not enabled");
        return;
    }
    GameRequestStats& stats = rowFor(conn, owner);
    ++stats.packetsReceived;
    stats.bytesReceived += static_cast<std::uint64_t>(payloadSize);
    const QModelIndex cell = index(stats.row, 3);
    emit dataChanged(cell, cell, {});
}

// Ends the life of every record, so pointers from statsAt are void afterwards. The ticks live in
// the records, hence the counter goes to 0 with them. `enabled` keeps its value, so recording can
// go on into the empty table.
void GameRequestModel::clear() {
    beginResetModel();
    stats_.clear();
    flows_.clear();
    numCheckedItems_ = 0;
    emit numCheckedItemsChanged(0);
    endResetModel();
}

}  // namespace corvane
