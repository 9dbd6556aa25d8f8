#include "client/program/program_services.h"

#include <optional>

#include "client/app/corvane_app.h"
#include "client/network/game_page_network_interfaces_model.h"
#include "client/network/network_interfaces_model.h"
#include "client/network/tunnel_kick.h"
#include "client/proxy/divert_driver_probes.h"
#include "client/proxy/zombie_conn_closer.h"
#include "client/routes/network_map.h"
#include "client/routes/ping_protocols.h"
#include "client/routes/rtt_samples.h"

namespace corvane {

DivertDriverProbe& ProgramServices::divertDrivers() {
    static DivertDriverProbes probes;
    return probes;
}

ZombieCloserService* ProgramServices::createZombieCloser(QObject* parent) {
    return new ZombieConnCloser(CorvaneApp::instance()->clientBase(), parent);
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

NetworkInterfacesService* ProgramServices::createNetworkInterfacesModel(QObject* parent) {
    return new NetworkInterfacesModel(parent);
}

QObject* ProgramServices::createGamePageNetworkInterfacesModel(NetworkInterfacesService* source, QObject* parent) {
    return new GamePageNetworkInterfacesModel(qobject_cast<NetworkInterfacesModel*>(source), parent);
}

TunnelKickService* ProgramServices::createTunnelKick(QObject* parent) {
    return new TunnelKick(parent);
}

}  // namespace corvane
