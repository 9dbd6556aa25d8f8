#include "client/routes/bridge_server.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "client/core/initial_data.h"

namespace corvane {

BridgeServer::BridgeServer(const BridgeServerEntry& entry)
    : id{entry.id},
      tcp_port(entry.tcp_port),
      udp_port(entry.udp_port),
      name(entry.name),
      country_code(entry.country_code),
      continent(entry.continent) {
    if (entry.ipv4.family == 4) {
        // The record holds the address in host order.
        addresses.emplace_back(boost::asio::ip::address_v4(entry.ipv4.ipv4));
    }
    if (entry.ipv6.family == 6) {
        boost::asio::ip::address_v6::bytes_type bytes{};
        std::copy_n(entry.ipv6.ipv6, bytes.size(), bytes.begin());
        addresses.emplace_back(boost::asio::ip::address_v6(bytes, 0));
    }
    if (addresses.empty()) {
        throw std::invalid_argument("No valid IP address assigned");
    }
}

}  // namespace corvane
