// Initialization and core start: the long-lived models, the update check,
// the core library host with the user's routing settings, and the two small
// services that belong to them (memory report, statistics request).

#include <QJsonObject>
#include <QNetworkReply>
#include <QTimer>

#include <boost/format.hpp>

#include <cstdio>
#include <stdexcept>

#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/app/diagnostics.h"
#include "client/core/build_literals.h"
#include "client/core/command_line_interface.h"
#include "client/core/disk_storage.h"
#include "client/core/memory_usage.h"
#include "client/core/reply_limit.h"
#include "client/log/log.h"
#include "libcorvane/api/library_settings.h"
#include "libcorvane/api/lifecycle.h"
#include "libcorvane/api/ping_protocols.h"

namespace corvane {

void CorvaneApp::init(DiskStorage* storage) {
    if (initialized_) {
        throw std::runtime_error("App already initialized");
    }
    initialized_ = true;
    storage_ = storage;

    if (CommandLineInterface::is_set("print-memory-usage")) {
        memoryUsageTimer_ = new QTimer(this);
        memoryUsageTimer_->setTimerType(Qt::PreciseTimer);
        connect(memoryUsageTimer_, &QTimer::timeout, this, &CorvaneApp::printMemoryUsage);
        memoryUsageTimer_->start(1000);
    }

    portalApiUrl_ = cli_.portalapi.empty() ? build_literals::default_portal_api_url()
                                           : QStringLiteral("https://") + QString::fromStdString(cli_.portalapi);

    appsModel_ = services_->createAppsModel(this);
    gameOverlay_ = services_->createGameOverlay(this);
    recentApps_ = services_->createRecentApps(this);
    lastSessionData_ = services_->createLastSessionData(this);
    communityServersModel_ = services_->createCommunityServersModel(this);
    networkInterfacesModel_ = services_->createNetworkInterfacesModel(this);
    gamePageNetworkInterfacesModel_ = services_->createGamePageNetworkInterfacesModel(networkInterfacesModel_, this);

    services_->divertDrivers().probe();

    multiInternetEnabled_ = storage_ != nullptr && storage_->multi_internet_enabled.value().toBool();
    if (const auto driver = divertDriver(); !driver || *driver != DivertDriver::nfsdk) {
        multiInternetEnabled_ = false;
    }
    connect(this, &CorvaneApp::divertDriverChanged, this, &CorvaneApp::onDivertDriverChanged);

    installSocketCallbacks();

    webServiceIsBuiltIn_ = cli_.ws == build_literals::builtin_webservice_address();

    if (userMessagesBeforeLogin()) {
        startUserMessages();
    }

    const bool skip_update = CommandLineInterface::is_set("skip-update") || debugBannersEnabled();
    QTimer::singleShot(0, this, [this, skip_update] {
        if (skip_update) {
            start(true);
        } else {
            runUpdateCheck();
        }
    });
}

void CorvaneApp::runUpdateCheck() {
    if (appUpdater_ == nullptr) {
        appUpdater_ = services_->createAppUpdater(this);
    }
    emit checkUpdates(false);
    auto start_core = [this] {
        QTimer::singleShot(0, this, [this] {
            emit checkUpdates(true);
            start(true);
        });
    };
    connect(
        appUpdater_, &AppUpdaterService::updates_checked, appUpdater_,
        [this, start_core](const std::optional<AppUpdate>& update) {
            if (quitting_) {
                QCoreApplication::quit();
            }
            if (update) {
                return;  // the updater's own flow takes over
            }
            start_core();
        },
        Qt::DirectConnection);
    appUpdater_->check();
}

void CorvaneApp::start(bool emitStarted) {
    if (storage_ != nullptr) {
        storage_->email.set_cached(false);
        storage_->auth_token_enc2.set_cached(false);
        storage_->jwt_token.set_cached(false);
    }

    ClientBase::WebServiceCallbacks callbacks;
    callbacks.alert_received = services_->alertCallback();
    callbacks.authentication_expired = &CorvaneApp::authenticationExpiredOnCoreThread;
    clientBase_ = std::make_shared<ClientBase>(callbacks);
    if (!clientBase_->init(cli_)) {
        throw std::runtime_error("Cannot initialize client base");
    }

    clientBase_->post_and_wait([storage = storage_, client = clientBase_->client()] {
        if (storage == nullptr) {
            return;
        }
        corvane_set_allow_multibridge_routes(client, storage->dual_bridge.value().toBool());
        corvane_use_high_udp_ports(storage->high_udp_ports.value().toBool());
        corvane_details_set_qualitative_socket_qos(nullptr, storage->high_qos.value().toBool());
        corvane_set_background_routes_updating(nullptr, storage->realtime_optimization.value().toBool());
    });

    const auto [upper, lower] = services_->userPingProtocols(storage_);
    libcorvane::UpperPingProtocols::m_user_protocols.store(static_cast<libcorvane::UpperPingProtocols::Code>(upper));
    libcorvane::LowerPingProtocols::m_user_protocols.store(static_cast<libcorvane::LowerPingProtocols::Code>(lower));

    fastKeys_ = services_->createFastKeys();
    if (storage_ != nullptr && storage_->quick_keys.value().toBool()) {
        fastKeys_->enable();
    } else {
        fastKeys_->disable();
    }

    if (Diagnostics::is_connected()) {
        const auto driver = divertDriver();
        auto& drivers = services_->divertDrivers();
        Diagnostics::send(
            "redir_drivers",
            QJsonObject{{QStringLiteral("current_driver"), driver ? divert_driver_to_string(*driver) : QString()},
                        {QStringLiteral("winpktfilter_available"), drivers.is_available(DivertDriver::winpkf)},
                        {QStringLiteral("nfsdk_available"), drivers.is_available(DivertDriver::nfsdk)}});
        reportSystemConfig();
    }

    trafficShaper_ = services_->createTrafficShaper(this);

    emit trafficShaperLoaded();
    if (emitStarted) {
        emit started();
    }
    coreStarted_ = true;
    setStatus(AppStatus::started);
}

void CorvaneApp::printMemoryUsage() {
    // One previous sample for the whole process.
    static ProcessMemoryCounters previous;
    const auto now = read_process_memory_counters();
    if (!now) {
        if (Log::enabled()) {
            Log::error("Cannot get memory process informations");
        }
        return;
    }
    const std::string report = memory_usage_report(previous, *now);
    previous = *now;
    std::fprintf(stderr, "%s\n", report.c_str());
    Log::debug(report);
}

void CorvaneApp::requestStats() {
    auto* getter = services_->createWebServiceGetter(QStringLiteral("Stats"), this);
    connect(getter, &WebServiceGetter::finished, this, [this, getter](QNetworkReply* reply) {
        reply->deleteLater();
        getter->deleteLater();
        const ReplyBody body = read_reply_body(reply, kStatsReplyLimit);
        if (!body.ok()) {
            Log::error("Cannot get corvane stats: " + body.error.toStdString());
            return;
        }
        statsJson_ = QString::fromUtf8(body.body);
        emit corvaneStatsJsonChanged(statsJson_);
    });
    getter->set_reply_limit(kStatsReplyLimit);
    QNetworkRequest request;
    for (const auto& [name, value] : build_literals::stats_headers()) {
        request.setRawHeader(name, value);
    }
    getter->get(request, build_literals::stats_path());
}

}  // namespace corvane
