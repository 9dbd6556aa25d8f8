// The game page's routes view, its route pings, the network-map runs for
// the page's choice, the session time, the IPv6 test and the community
// servers' pings.

#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>

#include <boost/format.hpp>

#include <algorithm>
#include <exception>

#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/controllers/app_settings.h"
#include "client/controllers/game_page_controller.h"
#include "client/log/log.h"
#include "client/models/session_duration.h"
#include "client/network/community_servers_ping.h"
#include "client/network/game_page_network_interfaces_model.h"
#include "client/routes/network_map.h"
#include "client/routes/ping_task.h"
#include "client/routes/user_ping_report.h"
#include "libcorvane/api/ping_protocols.h"

namespace corvane {

namespace {

// The destination port the route searches ask about.
constexpr libcorvane::Port kRoutesPort{50000};

std::shared_ptr<const NetworkMap> network_map() {
    auto* app = CorvaneApp::instance();
    return app != nullptr ? std::dynamic_pointer_cast<const NetworkMap>(app->networkMap()) : nullptr;
}

QString ping_text(const std::optional<libcorvane::Ping>& ping) {
    return ping ? QStringLiteral("%1").arg(*ping) : QStringLiteral("timeout");
}

QString alias_of(std::uint8_t continent) {
    return QString::fromStdString(continent_to_alias(continent));
}

}  // namespace

int GamePageController::totalRoutes() const {
    const int tcp = supportsTcp_ ? numTcpRoutesForTcp() + numUdpRoutesForTcp() : 0;
    const int udp = supportsUdp_ ? numTcpRoutesForUdp() + numUdpRoutesForUdp() : 0;
    return std::max(tcp, udp);
}

void GamePageController::refreshRoutes() {
    if (!network_map() || app_ == nullptr) {
        return;
    }
    try {
        update(hasRoute_, app_->has_fs(), &GamePageController::hasRouteChanged);
        interfaceRoutes_.clear();
        displayed_.clear();
        const int n = totalRoutes();
        if (automaticFs_) {
            staticFs_.reset();
            update(canApplyRoutes_, n != 0, &GamePageController::canApplyRoutesChanged);
            buildAutomaticRoutesView();
        } else if (staticFs_) {
            // A server chosen by hand drops the automatic choice; the pages
            // showing the continent or region hear of it.
            const bool had_continent = autoContinent_ != 0;
            const bool had_region = autoRegion_.value_or(0) != 0;
            autoContinent_ = 0;
            autoRegion_ = 0;
            if (had_continent) {
                emit autoFsContinentChanged(autoFsContinent());
            }
            if (had_region) {
                emit autoFsRegionChanged(0);
            }
            if (n != 0) {
                buildManualRoutesView(true);
            }
        } else {
            routes_ = QJsonArray();
            emit routesChanged(routes_);
            update(canApplyRoutes_, false, &GamePageController::canApplyRoutesChanged);
        }
        updateLatency();
    } catch (const std::exception& e) {
        CorvaneApp::instance()->showError(QStringLiteral("Routes"), QString::fromUtf8(e.what()));
    }
}

void GamePageController::buildAutomaticRoutesView() {
    const int n = totalRoutes();
    QString region;
    if (app_ != nullptr && app_->has_regions()) {
        const Region* found = app_->find_region(autoRegion_);
        region = found != nullptr ? found->name : QString();
    } else {
        region = alias_of(autoContinent_);
    }
    const QString automatic = tr("Auto");
    QJsonArray routes;
    for (int i = 0; i < n; ++i) {
        routes.append(QJsonObject{{"bsName", automatic},
                                  {"bsRegion", region},
                                  {"bsRoute", automatic},
                                  {"bsPing", automatic},
                                  {"fsPing", automatic}});
    }
    routes_ = routes;
    emit routesChanged(routes_);
}

std::vector<GamePageController::RouteViewEntry> GamePageController::selectBestRoutesAcrossInterfaces(
    std::size_t count) const {
    std::vector<RouteViewEntry> best;
    const auto map = network_map();
    if (count == 0 || !map || !staticFs_) {
        return best;
    }
    const libcorvane::FinalServerID fs{static_cast<std::uint32_t>(staticFs_->id)};
    for (const auto& [interface, routes] : interfaceRoutes_) {
        for (const auto& route : routes) {
            const auto estimate = map->estimate_route_ping(interface, route, fs);
            if (!estimate) {
                Log::error("Cannot estimate route ping, skip");
                continue;
            }
            if (best.size() < count) {
                best.push_back(RouteViewEntry{route, interface, estimate});
                continue;
            }
            // The first of the highest estimates goes when this one is lower.
            auto worst = best.begin();
            for (auto it = best.begin(); it != best.end(); ++it) {
                if (it->estimate.value_or(INT32_MIN) > worst->estimate.value_or(INT32_MIN)) {
                    worst = it;
                }
            }
            if (*estimate < worst->estimate.value_or(INT32_MIN)) {
                *worst = RouteViewEntry{route, interface, estimate};
            }
        }
    }
    std::stable_sort(best.begin(), best.end(), [](const RouteViewEntry& a, const RouteViewEntry& b) {
        if (!a.estimate || !b.estimate) {
            return !a.estimate && b.estimate;
        }
        return *a.estimate < *b.estimate;
    });
    return best;
}

void GamePageController::buildManualRoutesView(bool recompute) {
    if (!staticFs_ || app_ == nullptr) {
        return;
    }
    const auto map = network_map();
    if (!map) {
        return;
    }
    const libcorvane::FinalServerID fs{static_cast<std::uint32_t>(staticFs_->id)};
    const int n = totalRoutes();
    if (recompute) {
        interfaceRoutes_ = map->get_best_routes(*app_, fs, kRoutesPort, preferLocalRoutes_, preferIPv6Routes_,
                                                static_cast<std::uint64_t>(std::max(n, 0)));
        bool any = false;
        for (const auto& entry : interfaceRoutes_) {
            any = any || !entry.second.empty();
        }
        update(canApplyRoutes_, any, &GamePageController::canApplyRoutesChanged);
        update(serverUnavailable_, !any, &GamePageController::serverUnavailableChanged);
    }
    displayed_.clear();

    auto tag = [this](libcorvane::NetworkInterfaceID id, const std::vector<Route>& routes) {
        for (const auto& route : routes) {
            displayed_.push_back(RouteViewEntry{route, id, std::nullopt});
        }
    };
    if (CorvaneApp::instance()->isMultiInternetEnabled()) {
        auto* model = qobject_cast<GamePageNetworkInterfacesModel*>(CorvaneApp::instance()->gamePageNetworkInterfacesModel());
        if (model == nullptr) {
            Log::error("Network interfaces model is not defined.");
            return;
        }
        const auto* row = model->at(networkInterfaceListIndex_);
        if (row == nullptr) {
            networkInterfaceListIndex_ = 0;
            emit networkInterfaceListIndexChanged(0);
            row = model->at(0);
        }
        if (row == nullptr) {
            Log::error("Requested network interface list item does not exist.");
            return;
        }
        if (const auto* weak = std::get_if<std::weak_ptr<NetworkInterface>>(row)) {
            const auto iface = weak->lock();
            if (!iface) {
                Log::error("Network interface does not exists.");
                return;
            }
            const libcorvane::NetworkInterfaceID id{static_cast<std::uint32_t>(iface->id)};
            const auto found = interfaceRoutes_.find(id);
            if (found == interfaceRoutes_.end()) {
                Log::error(QStringLiteral("No routes for interface %1").arg(iface->id).toStdString());
                return;
            }
            tag(id, found->second);
        } else if (std::get<GamePageNetworkInterfacesModel::SpecialRow>(*row) == 0) {
            displayed_ = selectBestRoutesAcrossInterfaces(static_cast<std::size_t>(std::max(n, 0)));
        }
    } else {
        const libcorvane::NetworkInterfaceID id{0};
        const auto found = interfaceRoutes_.find(id);
        if (found == interfaceRoutes_.end()) {
            Log::error("No routes for default network interface.");
            return;
        }
        tag(id, found->second);
    }

    QJsonArray routes;
    for (const auto& entry : displayed_) {
        const auto& bridges = entry.route.bridges;
        if (bridges.empty()) {
            continue;
        }
        QJsonObject object;
        QString family;
        for (std::size_t hop = 0; hop < bridges.size(); ++hop) {
            const auto& bridge = bridges[hop];
            if (hop == 0) {
                const auto ping = map->find_best_ping_from_us_to_bs(entry.interface, bridge->id);
                std::optional<libcorvane::Ping> chosen;
                bool ipv6 = false;
                bool any = true;
                if (ping.ipv4 && ping.ipv6) {
                    ipv6 = *ping.ipv6 <= *ping.ipv4;
                } else if (ping.ipv6) {
                    ipv6 = true;
                } else if (!ping.ipv4) {
                    any = false;
                }
                if (entry.route.ipv6 || (any && ipv6)) {
                    family = tr("IPv6 route");
                    chosen = ping.ipv6;
                } else if (any) {
                    family = tr("IPv4 route");
                    chosen = ping.ipv4;
                }
                object.insert("bsName", bridge->name);
                object.insert("bsRegion", alias_of(bridge->continent));
                object.insert("bsRoute", family);
                object.insert("bsPing", ping_text(chosen));
            } else if (hop == 1) {
                object.insert("bs2Name", bridge->name);
                object.insert("bs2Region", alias_of(bridge->continent));
                object.insert("bs2Route", family);
                object.insert("bs2Ping", ping_text(map->find_ping_from_bs_to_bs(bridges[0]->id, bridge->id)));
            } else {
                Log::error("[GamePage] at most 2 BS in a route are supported");
                break;
            }
        }
        object.insert("fsPing", ping_text(map->find_ping_from_bs_to_fs(bridges.back()->id, fs)));
        routes.append(object);
    }
    if (!displayed_.empty()) {
        const auto& first = displayed_.front();
        if (const auto estimate = map->estimate_route_ping(first.interface, first.route, fs)) {
            update(lastEstimatedPing_, static_cast<int>(*estimate), &GamePageController::lastEstimatedPingChanged);
        } else {
            Log::error("Cannot estimate ping for the best displayed route");
        }
    }
    routes_ = routes;
    emit routesChanged(routes_);
}

void GamePageController::refreshRoutesView(bool ping) {
    if (selecting_ || app_ == nullptr) {
        return;
    }
    if (automaticFs_) {
        buildAutomaticRoutesView();
    } else {
        buildManualRoutesView(true);
    }
    if (ping) {
        updateRoutesPing();
    }
}

bool GamePageController::updateRoutesPing() {
    auto* app = CorvaneApp::instance();
    const auto client_base = app != nullptr ? app->clientBase() : nullptr;
    if (!client_base) {
        stopPeriodicRoutesPing();
        return false;
    }
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(options_.clock().time_since_epoch()).count();
    const std::int64_t elapsed = (now - lastPingRequest_) / 1000000;
    if (elapsed < 1000) {
        Log::warning(boost::format("Request to update pings will be rejected because previous update was done %1% "
                                   "ms. ago") %
                     elapsed);
        return true;
    }
    lastPingRequest_ = now;
    if (displayed_.empty()) {
        Log::debug("No static routes available, request to update pings will be rejected");
        return automaticFs_;
    }
    auto* task = new PingTask(client_base, false, false, this, options_.pingRoutes);
    for (const auto& entry : displayed_) {
        if (!entry.route.bridges.empty()) {
            task->bridgeIds.push_back(entry.route.bridges.front()->id.value);
        }
    }
    connect(task, &PingTask::done, this, &GamePageController::updateLatency);
    connect(task, &PingTask::done, task, &QObject::deleteLater);
    if (!task->start()) {
        return false;
    }
    return true;
}

void GamePageController::updateLatency() {
    if (!network_map() || app_ == nullptr || !staticFs_ || automaticFs_) {
        return;
    }
    Log::debug("[GamePage] Update latency");
    buildManualRoutesView(false);
}

void GamePageController::startPeriodicRoutesPing() {
    if (periodicPingTimer_ != nullptr) {
        return;
    }
    periodicPingTimer_ = new QTimer(this);
    connect(periodicPingTimer_, &QTimer::timeout, this, [this] {
        if (read_setting(&DiskStorage::realtime_optimization).toBool()) {
            updateRoutesPing();
        }
    });
    periodicPingTimer_->start(options_.periodicRoutesPing);
    Log::debug("[GamePage] Periodic routes ping update started");
}

void GamePageController::stopPeriodicRoutesPing() {
    if (periodicPingTimer_ == nullptr) {
        return;
    }
    periodicPingTimer_->stop();
    periodicPingTimer_->deleteLater();
    periodicPingTimer_ = nullptr;
    Log::debug("[GamePage] Periodic routes ping update stopped");
}

void GamePageController::runNetworkMapForSelectedFs(int reason) {
    if (app_ == nullptr) {
        return;
    }
    Log::debug("[GamePage] network map for selected FS");
    std::vector<std::uint8_t> continents;
    if (read_setting(&DiskStorage::smart_optimization2).toBool()) {
        if (automaticFs_ && app_->has_regions()) {
            const Region* region = app_->find_region(autoRegion_);
            if (region != nullptr && region->id) {
                continents = {region->continent};
            } else {
                continents = app_->final_server_continents(0);
            }
        } else if (automaticFs_) {
            if (autoContinent_ == 0) {
                Log::debug("[GamePage] for all continents");
            } else if (Log::enabled()) {
                Log::debug(boost::format("[GamePage] for auto continent: %1%") % continent_to_alias(autoContinent_));
            }
            continents = app_->final_server_continents(autoContinent_);
        } else if (staticFs_) {
            if (Log::enabled()) {
                Log::debug(boost::format("[GamePage] for continent: %1%") % continent_to_alias(staticFs_->continent));
            }
            continents = {staticFs_->continent};
        }
    }
    if (auto* controller = CorvaneApp::instance()->services().networkMapController()) {
        controller->schedule_ping_for_explicit_optimization(reason, continents, 1);
    }
}

void GamePageController::updateAppSessionTime() {
    QString text;
    if (app_ != nullptr && (app_->session_start() || app_->session_duration() != 0)) {
        text = formatSessionDuration(app_->session_duration());
    }
    update(appSessionTime_, text, &GamePageController::appSessionTimeChanged);
}

// ---- IPv6 test ----

void GamePageController::recheckIPv6Availability() {
    if (ipv6Socket_ != nullptr) {
        Log::debug("IPv6 test already in progress");
        return;
    }
    using Lower = libcorvane::LowerPingProtocols;
    int lower = Lower::m_user_protocols.load();
    if (lower == Lower::kNotSet) {
        lower = Lower::m_remote_protocols.load();
    }
    if (lower == Lower::kNotSet) {
        lower = Lower::kDefault;
    }
    if (lower != Lower::kIpv4AndIpv6) {
        ipv6Available_ = false;
        return;
    }
    ipv6Socket_ = new QTcpSocket(this);
    ipv6Timer_ = new QTimer(this);
    ipv6Timer_->setSingleShot(true);
    connect(ipv6Socket_, &QTcpSocket::connected, this, [this] {
        Log::debug("Test IPv6 socket connected");
        releaseIpv6Test();
        ipv6Available_ = true;
    });
    connect(ipv6Socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (Log::enabled()) {
            Log::debug(boost::format("Test IPv6 socket error: %1%") % static_cast<int>(error));
        }
        releaseIpv6Test();
        ipv6Available_ = false;
    });
    connect(ipv6Timer_, &QTimer::timeout, this, [this] {
        Log::debug("Test IPv6 socket timed out");
        releaseIpv6Test();
        ipv6Available_ = false;
    });
    Log::debug("Start IPv6 test");
    ipv6Timer_->start(options_.ipv6TestTimeout);
    ipv6Socket_->connectToHost(options_.ipv6TestHost, options_.ipv6TestPort, QIODevice::ReadWrite,
                               QAbstractSocket::IPv6Protocol);
}

void GamePageController::releaseIpv6Test() {
    if (ipv6Socket_ == nullptr) {
        return;
    }
    // Later: the socket may be inside its own signal.
    ipv6Socket_->disconnect(this);
    ipv6Socket_->abort();
    ipv6Socket_->deleteLater();
    ipv6Socket_ = nullptr;
    ipv6Timer_->stop();
    ipv6Timer_->deleteLater();
    ipv6Timer_ = nullptr;
}

// ---- community-server pings ----

void GamePageController::updateCommunityServersPing() {
    if (app_ == nullptr || selection_ == nullptr) {
        return;
    }
    if (communityPing_ != nullptr) {
        Log::debug("[GamePage] Community servers ping already in progress");
        return;
    }
    Log::debug("[GamePage] Start community servers ping");
    communityPing_ = options_.communityPing(selection_);
    for (const auto& server : app_->community_servers) {
        communityPing_->addServers(server);
    }
    connect(communityPing_, &CommunityServersPing::serverPinged, selection_,
            [this](std::shared_ptr<CommunityServer>& cs, int rtt) { onCommunityServerPinged(cs, rtt); });
    auto* run = communityPing_;
    connect(run, &CommunityServersPing::allServersPinged, this, [this, run] {
        run->deleteLater();
        // A run of an earlier selection ends unannounced (its context is
        // on its way out).
        if (run->parent() == nullptr || run->parent() != selection_) {
            return;
        }
        Log::debug("[GamePage] Community servers ping done");
        emit communityServersPingDone();
    });
    connect(run, &QObject::destroyed, this, [this, run] {
        if (communityPing_ == run) {
            communityPing_ = nullptr;
        }
    });
    run->start();
}

void GamePageController::onCommunityServerPinged(const std::shared_ptr<CommunityServer>& cs, int rtt) {
    const int id = static_cast<int>(cs->record.id.value);
    for (qsizetype i = 0; i < communityServers_.size(); ++i) {
        QJsonObject entry = communityServers_.at(i).toObject();
        if (entry.value("id").toInt() == id) {
            entry.insert("ping", rtt);
            communityServers_.replace(i, entry);
            emit communityServersChanged(communityServers_);
            break;
        }
    }
    emit communityServerPingUpdated(id, rtt);
}

}  // namespace corvane
