/*
 * Shows the running connections as a two-level tree: one row per app, with the app's connections
 * below it. The app row itself stands for one of them, the group's current connection, so only the
 * others are children. CorvaneApp's signals add and remove connections, while a timer that exists
 * only as long as there are apps refreshes the figures and lets the busiest connection take over
 * the app row. A second, permanent timer decides when to ask for a rating of a game. Positions in
 * the tree are computed from each group's rows and its current position, so whatever changes
 * either must tell the views in matching steps.
 */
#include "client/models/connections_model.h"

#include <boost/format.hpp>

#include <algorithm>

#include "client/app/client_base.h"
#include "client/app/connection.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/apps/app.h"
#include "client/apps/apps_host.h"
#include "client/apps/apps_registry.h"
#include "client/apps/final_server_directory.h"
#include "client/core/disk_storage.h"
#include "client/core/final_server.h"
#include "client/log/log.h"
#include "client/models/language_watch.h"
#include "libcorvane/catalog/app.h"

namespace corvane {

namespace {

// Points to the model constructed last; the destructor clears it only if it still points to that
// model.
ConnectionsModel* g_instance = nullptr;

// Compared with the app's session_duration(): a session of 179 seconds raises no prompt, one of
// 180 may.
constexpr std::int64_t kCsatSessionSeconds = 180;
constexpr std::int64_t kCsatPauseNs = 172'800'000'000'000;  // 48 hours

// The steady clock ignores changes of the system time, so these cannot shorten or stretch a pause.
// Its values mean nothing after a restart and must not be stored.
std::int64_t steady_now_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// An app without a catalogue entry does not count as a game.
bool is_game(const App& app) {
    return app.catalogue_app != nullptr && app.catalogue_app->is_game;
}

AppsRegistry* registry() {
    auto* host = AppsHost::instance();
    return host != nullptr ? host->apps_registry() : nullptr;
}

}  // namespace

ConnectionsModel::Environment ConnectionsModel::Environment::application() {
    Environment env;
    env.now = &steady_now_ns;
    env.hasClientBase = [] {
        auto* app = CorvaneApp::instance();
        return app != nullptr && app->clientBase() != nullptr;
    };
    env.location = [](const Connection& connection) -> std::optional<QString> {
        auto* app = CorvaneApp::instance();
        auto base = app != nullptr ? app->clientBase() : nullptr;
        if (!base) {
            return std::nullopt;
        }
        return connection.destinationLocation(base.get());
    };
    // Without storage, or when the setting cannot be read, the answer is false, so the prompt
    // stays allowed.
    env.dontShowCsat = [] {
        auto* host = AppsHost::instance();
        DiskStorage* storage = host != nullptr ? host->storage() : nullptr;
        if (storage == nullptr) {
            return false;
        }
        try {
            return storage->dont_show_csat.value().toBool();
        } catch (const std::exception&) {
            return false;
        }
    };
    env.rates = [](const Connection& connection) {
        return std::make_pair(connection.upstream_rate.rate(), connection.downstream_rate.rate());
    };
    env.showCsat = [](const QString& connectionId, const QString& appName, const QString& appIcon) {
        emit ErrorInterface::instance()->displayCsat(connectionId, appName, appIcon);
    };
    return env;
}

// Null when current names no row, for example in a group whose last row was just cleared.
std::shared_ptr<Connection> ConnectionsModel::Group::currentConnection() const {
    if (current < 0 || current >= static_cast<int>(rows.size())) {
        return nullptr;
    }
    return rows[static_cast<std::size_t>(current)]->connection;
}

ConnectionsModel::ConnectionsModel(QObject* parent) : ConnectionsModel(Environment::application(), parent) {}

ConnectionsModel::ConnectionsModel(Environment environment, QObject* parent)
    : QAbstractItemModel(parent), env_(std::move(environment)) {
    roleNames_ = {{Qt::DisplayRole, "display"}, {Id, "id"},
                  {GameName, "gameName"},       {AppId, "appId"},
                  {AppIcon, "appIcon"},         {CountryCode, "countryCode"},
                  {Connections, "connections"}, {UsesMultiInternet, "usesMultiInternet"}};
    // Connections that were there before the model are added through the same path as new ones,
    // after the signals are connected.
    if (auto* app = CorvaneApp::instance()) {
        connect(app, &CorvaneApp::connection_created, this, &ConnectionsModel::addConnection);
        connect(app, &CorvaneApp::connection_closed, this, &ConnectionsModel::removeConnection);
        connect(app, &CorvaneApp::proxy_stopped, this, &ConnectionsModel::clear);
        for (const auto& connection : app->connections()) {
            addConnection(connection);
        }
    }
    csatTimer_ = new QTimer(this);
    connect(csatTimer_, &QTimer::timeout, this, &ConnectionsModel::checkCsat);
    // Runs for the model's whole life, unlike the statistics timer, which updateStatsTimer makes
    // and deletes.
    csatTimer_->start(env_.csatInterval);
    new LanguageWatch(this, [this] { announceAddressTexts(); });
    g_instance = this;
}

// Column 2 is the one whose text can hold a translated word, so only its display text is
// announced: once per app row and once for the whole range of its children.
void ConnectionsModel::announceAddressTexts() {
    const QList<int> roles{Qt::DisplayRole};
    for (int i = 0; i < static_cast<int>(groups_.size()); ++i) {
        const QModelIndex group = index(i, 2);
        emit dataChanged(group, group, roles);
        const int children = rowCount(index(i, 0));
        if (children > 0) {
            const QModelIndex parent = index(i, 0);
            emit dataChanged(index(0, 2, parent), index(children - 1, 2, parent), roles);
        }
    }
}

ConnectionsModel::~ConnectionsModel() {
    // The overlay may still ask at exit: it must not reach a freed model.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

ConnectionsModel* ConnectionsModel::instance() {
    return g_instance;
}

// ---- Tree ----

ConnectionsModel::Group* ConnectionsModel::findGroup(int appId) const {
    for (const auto& group : groups_) {
        if (group->appId == appId) {
            return group.get();
        }
    }
    return nullptr;
}

// Compares addresses without reading through the pointer, so a group that is no longer in the list
// gives -1.
int ConnectionsModel::groupRow(const Group* group) const {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (groups_[i].get() == group) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Indexes name positions, not connections: an app row carries no pointer,
// a connection row its app's group. So an index held by a view stays right
// when a refresh shows other connections in the same rows.
QModelIndex ConnectionsModel::index(int row, int column, const QModelIndex& parent) const {
    // hasIndex checks the row and column against rowCount and columnCount, so the access to
    // groups_ below stays in range.
    if (!hasIndex(row, column, parent)) {
        return {};
    }
    if (parent.isValid()) {
        if (parent.internalPointer() != nullptr) {
            return {};  // connection rows have no children
        }
        // The pointer is converted to Node* before it is stored as void*. parent() and rowOf()
        // cast back through Node* as well; storing a Group* directly would break that pairing.
        return createIndex(row, column, static_cast<Node*>(groups_[static_cast<std::size_t>(parent.row())].get()));
    }
    return createIndex(row, column, nullptr);
}

QModelIndex ConnectionsModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalPointer() == nullptr) {
        return {};
    }
    const auto* group = static_cast<const Group*>(static_cast<Node*>(child.internalPointer()));
    const int row = groupRow(group);
    if (row < 0) {
        if (Log::enabled()) {
            Log::error(boost::format("[ConnectionsModel] Invalid group: %1%") % static_cast<const void*>(group));
        }
        return {};
    }
    // The parent is always in column 0, the only column that has children.
    return createIndex(row, 0, nullptr);
}

int ConnectionsModel::rowCount(const QModelIndex& parent) const {
    if (parent.column() > 0) {
        return 0;
    }
    if (!parent.isValid()) {
        return static_cast<int>(groups_.size());
    }
    // A connection row has no children, and an old index may name an app row that no longer
    // exists.
    if (parent.internalPointer() != nullptr || parent.row() >= static_cast<int>(groups_.size())) {
        return 0;
    }
    // One connection is shown by the app row itself: three connections give two children, one
    // gives none. The lower bound covers a group emptied during removal, which would otherwise
    // give -1.
    return std::max(0, static_cast<int>(groups_[static_cast<std::size_t>(parent.row())]->rows.size()) - 1);
}

int ConnectionsModel::columnCount(const QModelIndex&) const {
    return kColumns;
}

Qt::ItemFlags ConnectionsModel::flags(const QModelIndex& index) const {
    return index.isValid() ? QAbstractItemModel::flags(index) : Qt::NoItemFlags;
}

// Turns a tree position into a position in the group's rows. An app row means the current
// connection, and children skip it: with four rows and current at 1, children 0, 1 and 2 are rows
// 0, 2 and 3. An index past the end gives null.
const ConnectionsModel::Row* ConnectionsModel::rowOf(const QModelIndex& index) const {
    const Group* group = nullptr;
    int position = 0;
    if (index.internalPointer() == nullptr) {
        if (index.row() >= static_cast<int>(groups_.size())) {
            return nullptr;
        }
        group = groups_[static_cast<std::size_t>(index.row())].get();
        position = group->current;
    } else {
        group = static_cast<const Group*>(static_cast<Node*>(index.internalPointer()));
        position = index.row() + (index.row() >= group->current ? 1 : 0);
    }
    if (position < 0 || position >= static_cast<int>(group->rows.size())) {
        return nullptr;
    }
    return group->rows[static_cast<std::size_t>(position)].get();
}

QVariant ConnectionsModel::display(const Row& row, int column) const {
    const Connection& c = *row.connection;
    switch (column) {
    case 0:
        return c.app != nullptr ? c.app->name : QString();
    case 1:
        return row.fsName;
    case 2:
        // Empty as long as no location lookup has answered, which differs from an answer with an
        // unknown location.
        return row.location ? addressText(c, *row.location) : QString();
    case 3:
        return c.protocol == Connection::kTcp ? QStringLiteral("TCP") : QStringLiteral("UDP");
    case 4:
        // The total comes first, then the rate per second; column 5 has the same layout for
        // received bytes.
        return QVariantList{QVariant::fromValue<quint64>(row.sent), QVariant::fromValue<quint64>(row.sentPerSecond)};
    case 5:
        return QVariantList{QVariant::fromValue<quint64>(row.received),
                            QVariant::fromValue<quint64>(row.receivedPerSecond)};
    case 6: {
        const auto ping = c.lastPing();
        // A question mark stands for a connection that has no ping yet.
        return ping ? QString::number(*ping) : QStringLiteral("?");
    }
    case 7:
    case 8:
        return QString();
    default:
        return {};
    }
}

QVariant ConnectionsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.column() < 0) {
        return {};
    }
    const Row* row = rowOf(index);
    if (row == nullptr || !row->connection) {
        return {};
    }
    const Connection& c = *row->connection;
    // Rows always have an app when they are added; 0 is the fallback if the pointer is null.
    const int appId = c.app != nullptr ? static_cast<int>(c.app->id.value) : 0;
    switch (role) {
    case Qt::DisplayRole:
        return display(*row, index.column());
    case Id:
        return QVariant::fromValue<quint64>(c.descriptor);
    case GameName:
        return c.app != nullptr ? c.app->name : QString();
    case AppId:
        return appId;
    case AppIcon:
        return QStringLiteral("image://appicon/%1").arg(appId);
    case CountryCode:
        return row->fsCountryCode;
    case Connections:
        // Counts the children, so the connection shown by the app row itself is not included.
        return index.column() == 0 ? rowCount(index) : 0;
    case UsesMultiInternet:
        return c.uses_multi_internet;
    default:
        return {};
    }
}

// ---- Rows ----

QString ConnectionsModel::addressText(const Connection& connection, const QString& location) {
    // Prefers the IPv4 destination when it is set, as the details page does.
    const bool mapped = !connection.dst_addr_v4.is_unspecified() && connection.dst_addr_v4.is_v4();
    const boost::asio::ip::address& address = mapped ? connection.dst_addr_v4 : connection.dst_addr;
    QString text = QString::fromStdString(address.to_string());
    if (address.is_v6()) {
        // Keeps the first and last seven characters, so a text of 28 characters becomes 17 with
        // the dots.
        if (text.size() >= 15) {
            text = text.left(7) + QStringLiteral("...") + text.right(7);
        }
        // The brackets separate the colons within an IPv6 address from the one before the port.
        text = QLatin1Char('[') + text + QLatin1Char(']');
    }
    const QString where = location.isEmpty() ? tr("Unknown") : location;
    return QStringLiteral("%1\n%2:%3").arg(where, text).arg(connection.dst_port);
}

// Values that cannot be looked up keep what the row held before, so a missing map or server does
// not blank a name already shown.
void ConnectionsModel::refreshTexts(Row& row) const {
    const Connection& connection = *row.connection;
    const std::optional<QString> location = env_.location ? env_.location(connection) : std::nullopt;
    if (location) {
        row.location = *location;
    } else {
        Log::error("[Connections] Client base not defined");
    }
    if (auto* host = AppsHost::instance()) {
        if (auto map = host->network_map()) {
            if (auto fs = map->get_final_server(connection.fs_id)) {
                row.fsName = fs->name;
                row.fsCountryCode = QString::fromStdString(fs->country_code);
            }
        }
    }
}

void ConnectionsModel::addConnection(std::shared_ptr<Connection> connection) {
    // Rows are grouped by app, so a connection without one is not listed.
    if (!connection || connection->app == nullptr) {
        return;
    }
    const int appId = static_cast<int>(connection->app->id.value);
    Group* group = findGroup(appId);

    auto row = std::make_unique<Row>();
    // Still null for a new app; it is set below before the row is published, because
    // handPingFigures reads through it.
    row->group = group;
    row->connection = connection;
    refreshTexts(*row);

    int groupIndex = 0;
    bool firstChild = false;
    if (group == nullptr) {
        // A new app's row comes with its connection, so that the views
        // read its values as it appears.
        groupIndex = static_cast<int>(groups_.size());
        beginInsertRows({}, groupIndex, groupIndex);
        auto created = std::make_unique<Group>();
        created->appId = appId;
        row->group = created.get();
        connection->featured = true;
        created->rows.push_back(std::move(row));
        groups_.push_back(std::move(created));
        endInsertRows();
    } else {
        groupIndex = groupRow(group);
        const int n = static_cast<int>(group->rows.size());
        // The app had only its own row until now, so this connection turns it into a row that can
        // be expanded.
        firstChild = n == 1;
        // The new row goes to the end, behind the current one, so its child position is one less
        // than its row position: with three connections the children are 0 and 1, and the new one
        // becomes child 2, which is n - 1.
        beginInsertRows(index(groupIndex, 0), n - 1, n - 1);
        group->rows.push_back(std::move(row));
        endInsertRows();
    }
    if (groups_.size() == 1) {
        emit connectionsModelEmptyChanged();
    }
    announceChildCount(groupIndex, firstChild);
    updateStatsTimer();
}

// A tree view keeps per cell whether its row has children (the chevron, the
// click that expands) and learns of a change only through the cells' data
// changes; the row count notice alone reaches column 0. So a group that
// gains its first child or loses its last one is announced in every
// column; otherwise only the badge of column 0 changed.
void ConnectionsModel::announceChildCount(int groupIndex, bool hasChildrenChanged) {
    const QModelIndex top = index(groupIndex, 0);
    // The empty role list tells the views that any role may have changed.
    emit dataChanged(top, index(groupIndex, hasChildrenChanged ? kColumns - 1 : 0), {});
}

void ConnectionsModel::removeConnection(std::shared_ptr<Connection> connection) {
    if (!connection || connection->app == nullptr) {
        return;
    }
    Group* group = findGroup(static_cast<int>(connection->app->id.value));
    if (group == nullptr) {
        return;
    }
    int i = -1;
    for (std::size_t r = 0; r < group->rows.size(); ++r) {
        // Matched by descriptor, so the signal need not carry the same object that the row holds.
        if (group->rows[r]->connection && group->rows[r]->connection->descriptor == connection->descriptor) {
            i = static_cast<int>(r);
            break;
        }
    }
    if (i < 0) {
        return;
    }
    // Its last figures, while its part of the session still runs: a
    // connection shorter than a refresh has given none yet.
    if (env_.hasClientBase && env_.hasClientBase()) {
        handPingFigures(*group->rows[static_cast<std::size_t>(i)]);
    }
    const int groupIndex = groupRow(group);
    const QModelIndex g = index(groupIndex, 0);
    if (i == group->current) {
        connection->featured = false;
        // With a single connection there are no child rows to remove; the app row itself goes
        // further down, where the empty group is erased.
        if (group->rows.size() == 1) {
            group->rows.clear();
        } else {
            // Picks a successor among the other rows, launchers included. When all are idle this
            // is still a valid row, the first one that is not current.
            const int b = busiestRow(*group, true, false);
            // The view loses the successor's child row, because the successor moves up to the app
            // row. With current 2 of five rows and successor 4, child 3 goes; erasing row 2 then
            // leaves the successor at 3, the new current. A successor before the closed row, say
            // 0, keeps its position.
            const int child = b < group->current ? b : b - 1;
            beginRemoveRows(g, child, child);
            group->rows.erase(group->rows.begin() + i);
            group->current = b < i ? b : b - 1;
            endRemoveRows();
            if (auto current = group->currentConnection()) {
                current->featured = true;
            }
            // The app row now shows another connection. Column 0 is left out because
            // announceChildCount announces it below.
            emit dataChanged(index(groupIndex, 1), index(groupIndex, kColumns - 1), {});
        }
    } else {
        const int child = i < group->current ? i : i - 1;
        beginRemoveRows(g, child, child);
        group->rows.erase(group->rows.begin() + i);
        // Erasing an earlier row moves the current one down by one. This has to happen before
        // endRemoveRows, after which views may read the rows again.
        if (i < group->current) {
            --group->current;
        }
        endRemoveRows();
    }
    // Read here because the group may be erased just below, which leaves the pointer dangling. An
    // empty group gives false.
    const bool lastChildGone = group->rows.size() == 1;
    if (group->rows.empty()) {
        beginRemoveRows({}, groupIndex, groupIndex);
        groups_.erase(groups_.begin() + groupIndex);
        endRemoveRows();
    }
    if (groups_.empty()) {
        emit connectionsModelEmptyChanged();
    }
    // If the app's row went too, this position now belongs to the app that moved up, or to none if
    // it was the last.
    if (groupIndex < static_cast<int>(groups_.size())) {
        announceChildCount(groupIndex, lastChildGone);
    }
    updateStatsTimer();
}

// A reset makes the views drop all their indexes, so no rows need to be removed one by one.
void ConnectionsModel::clear() {
    beginResetModel();
    groups_.clear();
    endResetModel();
    emit connectionsModelEmptyChanged();
    updateStatsTimer();
}

// Has to run after each change that can fill or empty groups_. The timer exists exactly while
// there are apps, so an empty list costs no ticks.
void ConnectionsModel::updateStatsTimer() {
    if (!groups_.empty() && statsTimer_ == nullptr) {
        statsTimer_ = new QTimer(this);
        connect(statsTimer_, &QTimer::timeout, this, &ConnectionsModel::refreshStats);
        statsTimer_->start(env_.statsInterval);
    } else if (groups_.empty() && statsTimer_ != nullptr) {
        statsTimer_->stop();
        // Deleted from the event loop, not at once, so a timeout being delivered does not lose its
        // sender.
        statsTimer_->deleteLater();
        statsTimer_ = nullptr;
    }
}

// ---- Statistics ----

void ConnectionsModel::refreshStats() {
    const bool hasClientBase = env_.hasClientBase && env_.hasClientBase();
    // Every row stays where it is: changes are announced as data changes,
    // by range, for the changed connection rows of each app and for the
    // changed app rows. A view pays for every announcement with all the
    // rows it has made, so there are as few as the tree allows. While no
    // app's current connection changes, only the figures change (the
    // traffic and the ping), and only their texts. When a row shows another
    // connection of its app, its texts change but for the app's name and
    // the two empty columns, and the roles that follow the connection
    // change in every column.
    const auto announce = [this](int first, int last, const QModelIndex& parent, bool repicked) {
        if (repicked) {
            emit dataChanged(index(first, 1, parent), index(last, 6, parent), {Qt::DisplayRole});
            emit dataChanged(index(first, 0, parent), index(last, kColumns - 1, parent),
                             {Id, CountryCode, UsesMultiInternet});
        } else {
            emit dataChanged(index(first, 4, parent), index(last, 6, parent), {Qt::DisplayRole});
        }
    };
    int firstGroup = -1;
    int lastGroup = -1;
    bool anyRepicked = false;
    for (int gi = 0; gi < static_cast<int>(groups_.size()); ++gi) {
        Group& group = *groups_[static_cast<std::size_t>(gi)];
        bool currentChanged = false;
        int firstChild = -1;
        int lastChild = -1;
        for (int j = 0; j < static_cast<int>(group.rows.size()); ++j) {
            // Must run for every row before repickCurrent, which compares the rates stored here.
            if (!updateRowStats(*group.rows[static_cast<std::size_t>(j)], hasClientBase)) {
                continue;
            }
            if (j == group.current) {
                currentChanged = true;
            } else {
                // Child positions are counted with the old current row. They stay usable after a
                // repick because the children before the new current one's place do not move.
                const int child = j < group.current ? j : j - 1;
                firstChild = firstChild < 0 ? child : std::min(firstChild, child);
                lastChild = std::max(lastChild, child);
            }
        }
        const int shiftedFrom = repickCurrent(group);
        const QModelIndex parent = index(gi, 0);
        if (shiftedFrom >= 0) {
            // The children from the new current one's place on show other
            // connections now; those before it only new figures.
            firstChild = firstChild < 0 ? shiftedFrom : std::min(firstChild, shiftedFrom);
            announce(firstChild, rowCount(parent) - 1, parent, true);
            anyRepicked = true;
        } else if (firstChild >= 0) {
            announce(firstChild, lastChild, parent, false);
        }
        if (shiftedFrom >= 0 || currentChanged) {
            firstGroup = firstGroup < 0 ? gi : firstGroup;
            lastGroup = gi;
        }
    }
    if (firstGroup >= 0) {
        // One range covers all changed app rows: if apps 1 and 4 changed, 2 and 3 are announced
        // with them. A single repicked app widens the announced columns and roles for the whole
        // range.
        announce(firstGroup, lastGroup, {}, anyRepicked);
    }
}

// Stores the new totals and rates and tells whether any of them differs. The rate is compared as
// well, so a transfer that stops is noticed although its total stays the same.
bool ConnectionsModel::updateRowStats(Row& row, bool hasClientBase) {
    Connection& c = *row.connection;
    bool changed = false;
    const auto [upRate, downRate] = env_.rates ? env_.rates(c) : std::make_pair(0u, 0u);
    const std::uint64_t sent = c.upstream_bytes.load();
    const std::uint64_t sentRate = upRate;
    if (sent != row.sent || sentRate != row.sentPerSecond) {
        row.sent = sent;
        row.sentPerSecond = sentRate;
        changed = true;
    }
    const std::uint64_t received = c.downstream_bytes.load();
    const std::uint64_t receivedRate = downRate;
    if (received != row.received || receivedRate != row.receivedPerSecond) {
        row.received = received;
        row.receivedPerSecond = receivedRate;
        changed = true;
    }
    if (hasClientBase) {
        // Handed over on each tick, even when the traffic figures did not change.
        handPingFigures(row);
    }
    return changed;
}

void ConnectionsModel::handPingFigures(const Row& row) {
    const Connection& c = *row.connection;
    if (c.app == nullptr) {
        return;
    }
    const PingSummary ping = c.pingSummary();
    std::optional<QString> current;
    // Every row's figures go with the id of the app's current connection, not with the row's own.
    if (auto connection = row.group->currentConnection()) {
        current = connection->id;
    }
    c.app->add_connection_stats(ConnectionPingStats{ping.min, ping.avg, ping.max, ping.jitter, ping.measured}, current);
}

// Compares the sum of both rates as last stored by updateRowStats, not the live meters. Sums of
// 500, 1000 and 1000 pick the second row, since a tie keeps the earlier one. Returns -1 with a sum
// of 0 when every row is skipped.
int ConnectionsModel::busiestRow(const Group& group, bool skipCurrent, bool skipLauncher, std::uint64_t* sum) {
    int best = -1;
    std::uint64_t bestSum = 0;
    for (int r = 0; r < static_cast<int>(group.rows.size()); ++r) {
        const Row& row = *group.rows[static_cast<std::size_t>(r)];
        if ((skipCurrent && r == group.current) || (skipLauncher && row.connection->launcher)) {
            continue;
        }
        const std::uint64_t s = row.sentPerSecond + row.receivedPerSecond;
        // The first row that is not skipped is taken even at a rate of 0, so an idle group still
        // gives a result.
        if (best < 0 || s > bestSum) {
            best = r;
            bestSum = s;
        }
    }
    if (sum != nullptr) {
        *sum = bestSum;
    }
    return best;
}

// Returns the first child position that shows another connection afterwards, or -1 when nothing
// moved.
int ConnectionsModel::repickCurrent(Group& group) {
    std::uint64_t sum = 0;
    const int b = busiestRow(group, false, false, &sum);
    const int c = group.current;
    // With no traffic at all the current connection stays, so the app row does not jump about
    // while the app is idle.
    if (b < 0 || c < 0 || c >= static_cast<int>(group.rows.size()) || b == c || sum == 0) {
        return -1;
    }
    // The busiest row takes over the app's row; the old current one goes
    // to the end of the children with fresh texts, the children after the
    // new current one's place moving up by one. The tree keeps its shape,
    // so views rebind the cells of those rows instead of making them anew.
    auto old = std::move(group.rows[static_cast<std::size_t>(c)]);
    group.rows.erase(group.rows.begin() + c);
    // With rows A, B, C, D, current B and D the busiest, erasing B leaves A, C, D with D at 2, and
    // B then goes to the end. The children A, C, D become A, C, B, so they differ from position 2
    // on, the value returned.
    group.current = b < c ? b : b - 1;
    // The featured flag moves along with the app row, so the old connection must lose it as the
    // new one gains it.
    old->connection->featured = false;
    refreshTexts(*old);
    group.rows.push_back(std::move(old));
    group.rows[static_cast<std::size_t>(group.current)]->connection->featured = true;
    return group.current;
}

// ---- Rating prompt ----

bool ConnectionsModel::csatSuppressed(int appId, std::int64_t now) {
    const auto found = csatDeadlines_.find(appId);
    if (found == csatDeadlines_.end()) {
        return false;
    }
    // The deadline itself no longer counts as suppressed. An expired entry is erased, so the app
    // starts without a record until its next prompt.
    if (now < found->second) {
        return true;
    }
    csatDeadlines_.erase(found);
    return false;
}

void ConnectionsModel::checkCsat() {
    AppsRegistry* apps = registry();
    if (apps == nullptr) {
        return;
    }
    // The deadlines come from this same clock, so a replacement for env_.now must also count in
    // nanoseconds.
    const std::int64_t now = env_.now ? env_.now() : steady_now_ns();
    // showCsat runs inside this loop, so what it calls directly must not add or remove apps.
    for (const auto& group : groups_) {
        const auto current = group->currentConnection();
        if (!current || current->app == nullptr || !is_game(*current->app)) {
            continue;
        }
        App* app = apps->find_app(group->appId);
        // The stored opt-out is asked last, so the setting is read only for a game that is due for
        // a prompt.
        if (app == nullptr || csatSuppressed(group->appId, now) || app->session_duration() < kCsatSessionSeconds ||
            (env_.dontShowCsat && env_.dontShowCsat())) {
            continue;
        }
        if (Log::enabled()) {
            Log::debug(boost::format("[App session] show CSAT %1%: %2%") % app->name.toStdString() % group->appId);
        }
        if (auto connection = group->currentConnection()) {
            if (env_.showCsat) {
                env_.showCsat(connection->id, app->name, QStringLiteral("image://appicon/%1").arg(group->appId));
            }
            // The pause is kept per app and starts at the check that showed the prompt, so one
            // game's prompt does not hold back another's.
            csatDeadlines_[group->appId] = now + kCsatPauseNs;
        }
    }
}

// Prefers the connection on the app row, unless it belongs to a launcher; then the busiest other
// kind is taken, even an idle one. If the app has launcher connections only, the current one is
// returned after all, and an app without rows gives null.
std::shared_ptr<Connection> ConnectionsModel::connectionForApp(int appId) const {
    const Group* group = findGroup(appId);
    if (group == nullptr) {
        return nullptr;
    }
    auto current = group->currentConnection();
    if (current && !current->launcher) {
        return current;
    }
    const int b = busiestRow(*group, false, true);
    return b >= 0 ? group->rows[static_cast<std::size_t>(b)]->connection : current;
}

}  // namespace corvane
