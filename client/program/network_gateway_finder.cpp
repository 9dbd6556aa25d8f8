#include "client/program/network_gateway_finder.h"

#include "client/network/gateway_finder.h"

namespace corvane {

NetworkGatewayFinder::NetworkGatewayFinder(QObject* parent)
    : GatewayFinderService(parent), finder_(new GatewayFinder(this)) {
    connect(finder_, &GatewayFinder::found, this, &GatewayFinderService::found);
    connect(finder_, &GatewayFinder::failed, this, &GatewayFinderService::failed);
}

void NetworkGatewayFinder::find_default(const QString& host, std::uint16_t port, bool allow_ipv6) {
    finder_->find_default(host, port, allow_ipv6 ? GatewayFinder::yes : GatewayFinder::no);
}

}  // namespace corvane
