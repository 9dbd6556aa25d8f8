#include "client/program/program_services.h"

#include <optional>

#include "client/app/corvane_app.h"
#include "client/network/game_page_network_interfaces_model.h"
#include "client/network/network_interfaces_model.h"
#include "client/network/tunnel_kick.h"
#include "client/divert/domain_name_server.h"
#include "client/divert/game_redirector.h"
#include "client/divert/traffic_shaper.h"
#include "client/divert/winpkf_thread.h"
#include "client/app/client_base.h"
#include "client/controllers/network_map_controller.h"
#include "client/proxy/divert_driver_probes.h"
#include "client/proxy/proxy.h"
#include "client/proxy/zombie_conn_closer.h"
#include "client/models/apps_model.h"
#include "client/models/community_servers_model.h"
#include "client/models/connections_model.h"
#include "client/models/last_session_data.h"
#include "client/models/message_dialog.h"
#include "client/models/recent_apps.h"
#include "client/program/route_neighbours.h"
#include "client/routes/network_map.h"
#include "client/routes/ping_protocols.h"
#include "client/routes/rtt_samples.h"
#include "client/tuning/fast_keys.h"
#include "client/tuning/game_overlay.h"
#include "client/tuning/windows_settings.h"

namespace corvane {

DivertDriverProbe& ProgramServices::divertDrivers() {
    static DivertDriverProbes probes;
    return probes;
}

// Held by shared pointers only (see Proxy); a Qt parent would delete it twice.
std::shared_ptr<ProxyService> ProgramServices::createProxy(QObject*) {
    return std::make_shared<Proxy>(
        [](DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> pcbs) -> std::shared_ptr<DivertThread> {
            return std::make_shared<WinpkFilterThread>(driver, std::move(pcbs));
        });
}

ZombieCloserService* ProgramServices::createZombieCloser(QObject* parent) {
    return new ZombieConnCloser(CorvaneApp::instance()->clientBase(), parent);
}

// The overlay asks the application object for the HUD window and the live
// connections, and the connections model for an app's connection.
GameOverlayService* ProgramServices::createGameOverlay(QObject* parent) {
    GameOverlay::Environment environment;
    environment.hud_window = [] {
        auto* app = CorvaneApp::instance();
        return app != nullptr ? static_cast<WindowHandle>(app->hudWindow) : WindowHandle{0};
    };
    environment.live_connections = [] {
        auto* app = CorvaneApp::instance();
        return app != nullptr ? app->connections() : std::vector<std::shared_ptr<Connection>>{};
    };
    environment.connection_for_app = [](std::int32_t app_id) -> std::shared_ptr<Connection> {
        auto* model = ConnectionsModel::instance();
        return model != nullptr ? model->connectionForApp(app_id) : nullptr;
    };
    return new GameOverlay(std::move(environment), parent);
}

std::shared_ptr<FastKeysService> ProgramServices::createFastKeys() {
    return std::make_shared<FastKeys>();
}

WindowsSettingsProbe& ProgramServices::windowsSettings() {
    static WindowsSettings settings;
    return settings;
}

AppsModelService* ProgramServices::createAppsModel(QObject* parent) {
    return new AppsModelHolder(parent);
}

RecentAppsService* ProgramServices::createRecentApps(QObject* parent) {
    return new RecentApps(parent);
}

LastSessionService* ProgramServices::createLastSessionData(QObject* parent) {
    return new LastSessionData(parent);
}

CommunityServersModelService* ProgramServices::createCommunityServersModel(QObject* parent) {
    return new CommunityServersModelHolder(parent);
}

QuestionDialog* ProgramServices::question(const QString& title, const QString& text, const QString& detail) {
    return MessageDialog::question(title, text, detail);
}

std::pair<int, int> ProgramServices::userPingProtocols(DiskStorage* storage) {
    return readUserPingProtocols(storage);
}

std::shared_ptr<ClientNetworkMap> ProgramServices::createNetworkMap() {
    auto* app = CorvaneApp::instance();
    return std::make_shared<NetworkMap>(app != nullptr ? app->clientBase() : nullptr, CoreRouteQueries::real(),
                                        []() -> std::optional<std::uint8_t> {
                                            auto* app = CorvaneApp::instance();
                                            auto* controller =
                                                app != nullptr ? app->services().networkMapController() : nullptr;
                                            if (controller == nullptr) return std::nullopt;
                                            return controller->definedContinents();
                                        });
}

RttSamplesService* ProgramServices::createRttSamples(QObject* parent, int warmupSeconds, bool aggregate) {
    return new RTT_SamplesGenerator(parent, warmupSeconds, aggregate);
}

PingMonitorService* ProgramServices::createPingMonitor(QObject* parent) {
    return new PingMonitor(parent, pingMonitorEnvironment());
}

NetworkMapControllerService* ProgramServices::networkMapController() {
    if (auto* controller = NetworkMapController::instance()) {
        return controller;
    }
    return NotBuiltServices::networkMapController();
}

NetworkInterfacesService* ProgramServices::createNetworkInterfacesModel(QObject* parent) {
    return new NetworkInterfacesModel(parent);
}

QObject* ProgramServices::createGamePageNetworkInterfacesModel(NetworkInterfacesService* source, QObject* parent) {
    return new GamePageNetworkInterfacesModel(qobject_cast<NetworkInterfacesModel*>(source), parent);
}

TunnelKickService* ProgramServices::createTunnelKick(QObject* parent) {
    return new TunnelKick(parent);
}

// Owned by the shared pointers alone (the application object's and the
// diversion's), so it takes no Qt parent.
std::shared_ptr<TrafficShaperService> ProgramServices::createTrafficShaper(QObject*) {
    auto* app = CorvaneApp::instance();
    auto client_base = app->clientBase();
    return std::make_shared<TrafficShaper>(client_base->io_context(), *app->storage(),
                                           [app] { return app->divertDriver(); }, client_base);
}

std::shared_ptr<DomainNameServerService> ProgramServices::createDomainNameServer() {
    return std::make_shared<DomainNameServer>();
}

void ProgramServices::flushDnsCache() {
    flush_windows_dns_cache();
}

std::shared_ptr<CdnRedirector> ProgramServices::createGameRedirector(const std::string& appName,
                                                                     const std::string& source,
                                                                     const std::string& destination) {
    return std::make_shared<GameRedirector>(appName, source, destination);
}

}  // namespace corvane
