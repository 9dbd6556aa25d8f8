#include "client/controllers/network_map_controller.h"

#include <boost/format.hpp>

#include <algorithm>

#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/core/disk_storage.h"
#include "client/core/initial_data.h"
#include "client/log/log.h"
#include "client/routes/ping_task.h"
#include "client/routes/user_ping_report.h"
#include "libcorvane/api/ping_protocols.h"

namespace corvane {

namespace {

NetworkMapController* g_instance = nullptr;

bool smart_optimization(DiskStorage* storage) {
    return storage == nullptr || storage->smart_optimization2.value().toBool();
}

std::uint8_t known_continent(const ClientNetworkMap& map, std::uint32_t final_server) {
    const auto server = map.get_final_server(final_server);
    return server ? server->continent : 0;
}

}  // namespace

NetworkMapController::NetworkMapController(QObject* parent, PingRoutes ping_routes)
    : QObject(parent), pingRoutes_(std::move(ping_routes)) {
    qRegisterMetaType<CORVANE_CONTINENT>("CORVANE_CONTINENT");
    g_instance = this;
    if (auto* app = CorvaneApp::instance()) {
        connect(app, &CorvaneApp::startNetworkMapAfterLogin, this,
                [this] { schedule_ping_for_explicit_optimization(AfterLogin, {}, 1); });
    }
}

NetworkMapController::~NetworkMapController() {
    // Readers of instance() must not reach a controller that is gone.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

NetworkMapController* NetworkMapController::instance() {
    return g_instance;
}

QString NetworkMapController::ping_protocol_name(int protocol) {
    switch (protocol) {
    case 1: return QStringLiteral("ICMP");
    case 2: return QStringLiteral("TCP");
    case 3: return QStringLiteral("UDP");
    case 4: return QStringLiteral("TCP/UDP");
    default: return {};
    }
}

bool NetworkMapController::isNetworkMapStarted() const {
    auto* app = CorvaneApp::instance();
    return app != nullptr && app->networkMap() != nullptr;
}

bool NetworkMapController::startNetworkMap(bool, QSharedPointer<InitialData> initial_data) {
    if (isNetworkMapStarted()) {
        Log::error("Network map already started");
        return false;
    }
    auto* app = CorvaneApp::instance();
    if (app == nullptr || !initial_data || !app->startNetworkMap(initial_data)) {
        return false;
    }
    quickMode_ = false;
    setStatus(QStringLiteral("Initialization"));
    initialRunPending_ = true;
    return true;
}

std::uint8_t NetworkMapController::enabled_apps_continents() const {
    auto* app = CorvaneApp::instance();
    const auto map = app->networkMap();
    std::uint8_t mask = 0;
    if (!map) {
        return mask;
    }
    for (const auto& [id, game] : app->appsRegistry()->apps) {
        if (game == nullptr || !game->is_enabled()) {
            continue;
        }
        if (const auto fs = game->static_fs()) {
            mask |= known_continent(*map, *fs);
            continue;
        }
        if (game->route_selection_method() != RouteSelectionMethod::dynamic_fs) {
            continue;  // a community server, or nothing chosen
        }
        if (!game->regions.empty()) {
            const Region* region = game->find_region(game->dynamic_fs_region());
            if (region != nullptr && region->id) {
                mask |= region->continent;
                continue;
            }
            for (const auto fs : game->allowed_fs_ids) {
                mask |= known_continent(*map, fs);
            }
            continue;
        }
        const CORVANE_CONTINENT wanted = game->dynamic_fs_continent();
        for (const auto fs : game->allowed_fs_ids) {
            const std::uint8_t continent = known_continent(*map, fs);
            if (wanted == 0 || continent == wanted) {
                mask |= continent;
            }
        }
    }
    return mask;
}

void NetworkMapController::schedule_ping_for_explicit_optimization(int reason,
                                                                   const std::vector<std::uint8_t>& continents,
                                                                   std::int64_t attempt) {
    auto* app = CorvaneApp::instance();
    if (app == nullptr) {
        return;
    }
    std::uint8_t mask = 0;
    if (smart_optimization(app->storage())) {
        if (reason == AfterLogin || reason == MultiInternetChanged || reason == MultiInternetInterfaceChanged) {
            if (app->appsRegistry() == nullptr) {
                return;
            }
            mask |= enabled_apps_continents();
        }
        for (const auto continent : continents) {
            mask |= continent;
        }
        if (mask == 0) {
            Log::debug("NetworkMap: nothing to ping");
            emit networkMapStarted();
            CorvaneApp::postToMainThread(this, [this] { complete_network_map(true); });
            return;
        }
    }

    auto* task = new PingTask(app->clientBase(), quickMode_, true, this, pingRoutes_);
    task->appSelection = reason == AppSelection;
    task->options.continents = mask;

    connect(task, &PingTask::ranges_defined, this, &NetworkMapController::handle_ranges_defined);
    connect(task, &PingTask::continent_defined, this, &NetworkMapController::continentDefined);
    connect(task, &PingTask::route_analyzed, this, &NetworkMapController::handle_route_analyzed);
    if (reason != AppSelection) {
        connect(task, &PingTask::ping_limit_reached, this,
                [this, retry = Retry{attempt, reason, continents}] { handle_ping_limit_reached(retry); });
    }
    connect(task, &PingTask::done, this, [this, task](bool success) {
        Log::debug("NetworkMap: ping for explicit routes optimization is done");
        task->deleteLater();
        complete_network_map(success);
    });

    emit networkMapStarted();
    if (!task->start()) {
        Log::error("Cannot start ping task");
    }
    Log::debug("NetworkMap started");
}

void NetworkMapController::on_network_map_completed(QObject* context, std::function<void(bool success)> handler) {
    connect(this, &NetworkMapController::networkMapCompleted, context, std::move(handler));
}

void NetworkMapController::schedule_ping_for_app(int reason, App* app) {
    auto* corvane = CorvaneApp::instance();
    const auto map = corvane != nullptr ? corvane->networkMap() : nullptr;
    if (!map || app == nullptr) {
        return;
    }
    std::vector<std::uint8_t> continents;
    if (smart_optimization(corvane->storage())) {
        if (app->route_selection_method() != RouteSelectionMethod::dynamic_fs) {
            if (const auto fs = app->static_fs()) {
                if (const std::uint8_t continent = known_continent(*map, *fs)) {
                    continents.push_back(continent);
                }
            }
        } else if (!app->regions.empty()) {
            const Region* region = app->find_region(app->dynamic_fs_region());
            if (region != nullptr && region->id) {
                continents.push_back(region->continent);
            } else {
                continents = app->final_server_continents(0);
            }
        } else {
            continents = app->final_server_continents(app->dynamic_fs_continent());
        }
    }
    schedule_ping_for_explicit_optimization(reason, continents, 1);
}

void NetworkMapController::handle_ranges_defined(int total_routes, int total_experiments) {
    routesAnalysed_ = 0;
    routesDone_ = 0;
    experimentsDone_ = 0;
    totalRoutes_ = total_routes;
    totalExperiments_ = total_experiments;
    if (Log::enabled()) {
        Log::debug(boost::format("NetworkMap ranges defined: %1% x %2%") % totalRoutes_ % totalExperiments_);
    }
    setProgress(0);
    refresh_status();
}

void NetworkMapController::handle_route_analyzed(CORVANE_CONTINENT continent) {
    definedContinents_.fetch_or(continent);
    if (++routesDone_ >= totalRoutes_) {
        ++experimentsDone_;
        routesDone_ = 0;
    }
    ++routesAnalysed_;
    // Reports before any ranges, or with an empty range, leave progress alone.
    const std::int64_t total = static_cast<std::int64_t>(totalRoutes_) * totalExperiments_;
    if (total > 0) {
        const std::int64_t percent = static_cast<std::int64_t>(routesAnalysed_) * 100 / total;
        setProgress(static_cast<int>(std::min<std::int64_t>(percent, 100)));
    }
    refresh_status();
}

void NetworkMapController::refresh_status() {
    setStatus(QStringLiteral("%1 / %2  %3  %4 / %5)")
                  .arg(std::min(experimentsDone_ + 1, totalExperiments_))
                  .arg(totalExperiments_)
                  .arg(tr("(Routes:"))
                  .arg(routesDone_)
                  .arg(totalRoutes_));
}

void NetworkMapController::setStatus(const QString& value) {
    if (status_ != value) {
        status_ = value;
        emit statusChanged(status_);
    }
}

void NetworkMapController::setProgress(int value) {
    if (progress_ != value) {
        progress_ = value;
        emit progressChanged(progress_);
    }
}

void NetworkMapController::complete_network_map(bool success) {
    if (Log::enabled()) {
        Log::debug(boost::format("NetworkMap completed: success = %1%") % (success ? 1 : 0));
    }
    if (initialRunPending_) {
        initialRunPending_ = false;
        if (auto* app = CorvaneApp::instance()) {
            app->onInitialNetworkMapDone();
        }
    }
    emit networkMapCompleted(success);
}

void NetworkMapController::handle_ping_limit_reached(const Retry& retry) {
    if (Log::enabled()) {
        Log::debug(boost::format("NetworkMap error - attemp %1%") % retry.attempt);
    }
    if (retry.attempt >= 4) {
        emit rateLimitError();
        return;
    }
    using Upper = libcorvane::UpperPingProtocols;
    int current = Upper::m_user_protocols.load();
    if (current == Upper::kNotSet) {
        current = Upper::m_remote_protocols.load();
    }
    int next = 0;
    switch (current) {
    case Upper::kNotSet: current = Upper::kIcmp; next = Upper::kTcp; break;
    case Upper::kIcmp: next = Upper::kTcp; break;
    case Upper::kTcp: next = Upper::kUdp; break;
    case Upper::kUdp: next = Upper::kTcpAndUdp; break;
    case Upper::kTcpAndUdp: next = Upper::kIcmp; break;
    default:
        Log::warning("Next ping protocol is not defined");
        return;
    }
    auto* app = CorvaneApp::instance();
    if (app == nullptr) {
        return;
    }
    auto* question = app->services().question(
        QStringLiteral("Rate Limit"),
        tr("Could not discover network by using %1 because your ISP limits number of request.")
            .arg(ping_protocol_name(current)),
        tr("Change the method to %1 and try again?").arg(ping_protocol_name(next)));
    connect(question, &QuestionDialog::accepted, this, [this, retry, next] {
        libcorvane::UpperPingProtocols::m_user_protocols.exchange(static_cast<Upper::Code>(next));
        schedule_ping_for_explicit_optimization(retry.reason, retry.continents, retry.attempt + 1);
    });
    connect(question, &QuestionDialog::rejected, this, &NetworkMapController::rateLimitError);
    question->show();
}

}  // namespace corvane
