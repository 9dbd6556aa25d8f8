#include "client/program/route_neighbours.h"

#include "client/app/connection.h"
#include "client/network/address_conversion.h"
#include "client/network/icmp_pinger.h"
#include "client/network/tcp_pinger.h"
#include "client/network/udp_pinger.h"
#include "client/program/network_gateway_finder.h"
#include "client/program/ws_web_service_poster.h"

namespace corvane {

PingMonitor::Environment pingMonitorEnvironment() {
    PingMonitor::Environment e = PingMonitor::Environment::defaults();
    e.pinger = [](int protocol, std::uint16_t port, QObject* parent) -> Pinger* {
        switch (protocol) {
        case 1: return new IcmpPinger(parent);
        case 6: return new TcpPinger(port, parent);
        case 17: return new UdpBridgePinger(port, parent);
        default: return nullptr;
        }
    };
    e.gateway_finder = [](QObject* parent) -> GatewayFinderService* { return new NetworkGatewayFinder(parent); };
    e.destination = [](const Connection& connection) {
        // The IPv4 address inside a mapped one, so IPv4 pingers reach it.
        return to_qhostaddress(connection.dst_addr_v4.is_unspecified() ? connection.dst_addr
                                                                       : connection.dst_addr_v4);
    };
    e.last_ping = [](const Connection& connection) { return connection.lastPing(); };
    return e;
}

PingRuleMonitor::Neighbours pingRuleNeighbours() {
    PingRuleMonitor::Neighbours n = PingRuleMonitor::Neighbours::fromApp();
    n.poster = [](const char* name, QObject* parent) -> WebServicePoster* {
        return new WsWebServicePoster(name, parent);
    };
    return n;
}

}  // namespace corvane
