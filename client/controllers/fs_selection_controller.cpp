#include "client/controllers/fs_selection_controller.h"

#include <QDebug>
#include <QJsonObject>
#include <QPointer>

#include <boost/format.hpp>

#include <chrono>

#include "client/app/corvane_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/log/log.h"
#include "client/models/fs_list_model.h"
#include "client/routes/network_map.h"

namespace corvane {

namespace {

// The destination port the estimates ask about.
constexpr libcorvane::Port kEstimatePort{50000};

std::shared_ptr<const NetworkMap> application_network_map() {
    auto* app = CorvaneApp::instance();
    return app != nullptr ? std::dynamic_pointer_cast<const NetworkMap>(app->networkMap()) : nullptr;
}

}  // namespace

// ---- filter model ----

void FsSelectionController::ServersFilterModel::setContinentFilter(CORVANE_CONTINENT continent) {
    if (continent_ == continent) {
        return;
    }
    continent_ = continent;
    // The sort is dynamic: rows that come back take their sorted place.
    invalidateFilter();
}

void FsSelectionController::ServersFilterModel::setTextFilter(const QString& text) {
    if (text_ == text) {
        return;
    }
    text_ = text;
    invalidateFilter();
}

bool FsSelectionController::ServersFilterModel::filterAcceptsRow(int source_row,
                                                                 const QModelIndex& source_parent) const {
    const QModelIndex index = sourceModel()->index(source_row, 0, source_parent);
    if (continent_ != 0 && index.data(FsListModel::RawContinent).toInt() != continent_) {
        return false;
    }
    if (!text_.isEmpty() && !index.data(Qt::DisplayRole).toString().contains(text_, Qt::CaseInsensitive)) {
        return false;
    }
    return true;
}

// ---- controller ----

FsSelectionController::FsSelectionController(QObject* parent)
    : QObject(parent), filter_(new ServersFilterModel(this)) {}

FsSelectionController::~FsSelectionController() {
    stopPingsLoop();
}

int FsSelectionController::continentIndex(CORVANE_CONTINENT continent) {
    switch (continent) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    case 16: return 4;
    case 32: return 5;
    default:
        Log::error(boost::format("Invalid continent: %1%") % static_cast<char>(continent));
        return 0;
    }
}

CORVANE_CONTINENT FsSelectionController::continentFromIndex(int index) {
    return index >= 0 && index < 6 ? static_cast<CORVANE_CONTINENT>(1U << index) : 0;
}

QString FsSelectionController::selectedContinent() const {
    return QString::fromStdString(continent_to_alias(filter_->continentFilter()));
}

bool FsSelectionController::continentAvailable(const QString& region_code) const {
    const CORVANE_CONTINENT continent = continent_from_alias(region_code.toStdString());
    return continent != 0 && available_[static_cast<std::size_t>(continentIndex(continent))];
}

void FsSelectionController::clear() {
    stopPingsLoop();
    ++generation_;
    if (list_ != nullptr) {
        list_->deleteLater();
        list_ = nullptr;
    }
    filter_->setSourceModel(nullptr);
    setServersFilter(QString());
    available_.fill(false);
    if (!continents_.isEmpty()) {
        continents_ = QJsonArray();
        emit continentsChanged(continents_);
    }
}

bool FsSelectionController::loadServers(App* app, const std::vector<std::uint32_t>& ids) {
    if (app == nullptr) {
        return false;
    }
    const auto map = application_network_map();
    if (!map) {
        return false;
    }
    clear();
    std::vector<FsListModel::Row> rows;
    for (const auto id : ids) {
        auto server = map->get_final_server(id);
        if (!server) {
            continue;
        }
        available_[static_cast<std::size_t>(continentIndex(server->continent))] = true;
        rows.push_back(FsListModel::Row{std::move(server), 0});
    }
    const bool any = !rows.empty();
    list_ = new FsListModel(std::move(rows), this);
    filter_->setSourceModel(list_);
    updateContinents();
    if (any) {
        startPingsLoop(app, ids);
    }
    return true;
}

void FsSelectionController::updateContinents() {
    QJsonArray continents;
    for (int i = 0; i < 6; ++i) {
        if (available_[static_cast<std::size_t>(i)]) {
            continents.append(
                QJsonObject{{"regionCode", QString::fromStdString(continent_to_alias(continentFromIndex(i)))}});
        }
    }
    if (continents != continents_) {
        continents_ = continents;
        emit continentsChanged(continents_);
    }
}

void FsSelectionController::startPingsLoop(App* app, const std::vector<std::uint32_t>& ids) {
    if (loop_.load()) {
        return;
    }
    loop_.store(true);
    worker_ = std::thread([this, app, ids, generation = generation_, map = application_network_map()] {
        updatePingsLoop(app, ids, map, generation);
    });
}

void FsSelectionController::stopPingsLoop() {
    if (!loop_.exchange(false)) {
        return;
    }
    if (worker_.joinable()) {
        worker_.join();
    }
}

void FsSelectionController::updatePingsLoop(App* app, const std::vector<std::uint32_t>& ids,
                                            const std::shared_ptr<const NetworkMap>& map,
                                            std::uint64_t generation) {
    if (!map || app == nullptr) {
        return;
    }
    std::unordered_map<libcorvane::FinalServerID, std::int32_t> results;
    const auto started = std::chrono::steady_clock::now();
    for (const auto id : ids) {
        if (!loop_.load()) {
            return;
        }
        const libcorvane::FinalServerID fs{id};
        const RouteTable routes = map->get_best_initial_routes_for_app(*app, fs, kEstimatePort);
        if (const auto ping = map->get_best_estimated_ping(routes, fs)) {
            results.emplace(fs, *ping);
        }
    }
    if (Log::enabled()) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now() - started)
                                 .count();
        Log::debug(boost::format("Getting FSs pings took %1% ms") % (elapsed / 1000000));
    }
    CorvaneApp::postToMainThread(this, [this, results = std::move(results), generation] {
        if (generation == generation_) {
            applyPings(results);
        }
    });
}

void FsSelectionController::applyPings(const std::unordered_map<libcorvane::FinalServerID, std::int32_t>& results) {
    if (!loop_.load() || list_ == nullptr) {
        return;
    }
    list_->updatePings(results);
    filter_->setSortRole(FsListModel::RawPing);
    filter_->sort(0, Qt::AscendingOrder);
    filter_->invalidate();
}

void FsSelectionController::setSelectedContinent(const QString& val) {
    const CORVANE_CONTINENT continent = continent_from_alias(val.toStdString());
    if (continent == 0 && !val.isEmpty()) {
        qDebug() << QStringLiteral("Bad region code: %1").arg(val);
    }
    filter_->setContinentFilter(continent);
    emit selectedContinentChanged(selectedContinent());
}

void FsSelectionController::resetSelectedContinent() {
    if (!selectedContinent().isEmpty()) {
        setProperty("selectedContinent", QString());
    }
}

void FsSelectionController::setServersFilter(const QString& val) {
    filter_->setTextFilter(val);
    emit serversFilterChanged(val);
}

void FsSelectionController::resetServersFilter() {
    if (!serversFilter().isEmpty()) {
        setProperty("serversFilter", QString());
    }
}

void FsSelectionController::loadMockedData() {
    clear();
    auto server = [](std::int32_t id, const char* name, CORVANE_CONTINENT continent) {
        auto fs = std::make_shared<FinalServer>();
        fs->id = id;
        fs->name = QString::fromLatin1(name);
        fs->continent = continent;
        return fs;
    };
    std::vector<FsListModel::Row> rows{{server(1, "Rome 1", 4), 12}, {server(2, "Milan 2", 4), 20},
                                       {server(3, "SaoPaulo 3", 2), 57}};
    list_ = new FsListModel(std::move(rows), this);
    filter_->setSourceModel(list_);
    available_[1] = true;
    available_[2] = true;
    updateContinents();
}

}  // namespace corvane
