#include "client/program/program_services.h"

#include "client/network/game_page_network_interfaces_model.h"
#include "client/network/network_interfaces_model.h"
#include "client/network/tunnel_kick.h"

namespace corvane {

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
