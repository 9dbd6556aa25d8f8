/*
 * Serves a list of server rows to a Qt view, working out each role on demand from the row's server
 * pointer and its ping. Two paths write pings afterwards: measured values matched by server id,
 * and route estimates that go only to rows still at 0. The first tells the views with dataChanged,
 * the second with a model reset. The estimates read the network map through a function pointer
 * that all instances of the model share.
 */
#include "client/models/fs_list_model.h"

#include "client/apps/app.h"
#include "client/apps/apps_host.h"
#include "client/routes/network_map.h"

namespace corvane {

namespace {

// The destination port the estimates ask about.
constexpr libcorvane::Port kEstimatePort{50000};

// The cast gives null for a map of another type, so one null test in the caller covers no host, no
// map and a foreign map.
std::shared_ptr<const NetworkMap> host_network_map() {
    auto* host = AppsHost::instance();
    return host != nullptr ? std::dynamic_pointer_cast<const NetworkMap>(host->network_map()) : nullptr;
}

FsListModel::NetworkMapSource g_network_map_source = &host_network_map;

}  // namespace

// Null restores the default source. A replacement stays in force for all models until it is set
// back.
void FsListModel::setNetworkMapSourceForTests(NetworkMapSource source) {
    g_network_map_source = source != nullptr ? source : &host_network_map;
}

FsListModel::FsListModel(std::vector<Row> rows, QObject* parent)
    : QAbstractListModel(parent),
      rows_(std::move(rows)),
      roleNames_{{Qt::DisplayRole, "display"},
                 {Id, "id"},
                 {Ping, "ping"},
                 {CountryCode, "countryCode"},
                 {RawPing, "rawPing"},
                 {RawContinent, "rawContinent"},
                 {IsUpdatePingButton, "isUpdatePingButton"}} {}

int FsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant FsListModel::data(const QModelIndex& index, int role) const {
    // A valid index has a row of at least 0, so only the upper bound needs a test before the
    // unsigned cast.
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.server ? row.server->name : QString();
    case Id:
        return row.server ? row.server->id : 0;
    case Ping:
        // A ping of -1 shows as "-" just like 0, but only 0 turns IsUpdatePingButton on.
        return row.ping <= 0 ? QStringLiteral("-") : QStringLiteral("%1").arg(row.ping);
    case CountryCode:
        return row.server ? QString::fromStdString(row.server->country_code) : QString();
    case RawPing:
        return row.ping;
    case RawContinent:
        return row.server ? static_cast<int>(row.server->continent) : 0;
    case IsUpdatePingButton:
        return row.ping == 0;
    default:
        return {};
    }
}

void FsListModel::updatePings(const std::unordered_map<libcorvane::FinalServerID, std::int32_t>& pings) {
    for (Row& row : rows_) {
        if (!row.server) {
            continue;
        }
        const auto found = pings.find(libcorvane::FinalServerID{static_cast<std::uint32_t>(row.server->id)});
        if (found != pings.end()) {
            row.ping = found->second;
        }
    }
    // Without rows the last index would be row -1, which is no valid end for dataChanged.
    if (rows_.empty()) {
        return;
    }
    // The update button and the sort key follow the ping: announce them too,
    // so that the button goes as soon as a ping arrives.
    emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, 0), {Ping, RawPing, IsUpdatePingButton});
}

void FsListModel::updateEstimatedPings(const App* app) {
    if (app == nullptr) {
        return;
    }
    const std::shared_ptr<const NetworkMap> map = g_network_map_source();
    if (!map) {
        return;
    }
    bool asked = false;
    for (Row& row : rows_) {
        // A negative ping is an answer too and is kept; only 0 is asked about.
        if (row.ping != 0 || !row.server) {
            continue;
        }
        asked = true;
        const libcorvane::FinalServerID id{static_cast<std::uint32_t>(row.server->id)};
        const RouteTable routes = map->get_best_initial_routes_for_app(*app, id, kEstimatePort);
        // Without an estimate the row stays at 0, so the next call asks again.
        row.ping = map->get_best_estimated_ping(routes, id).value_or(0);
    }
    // A reset makes views drop their selection and rebuild, so it is spared when no row was asked
    // about.
    if (asked) {
        beginResetModel();
        endResetModel();
    }
}

}  // namespace corvane
