#pragma once
// The client's record of one relay bridge of a sign-in's initial data.
// Plain and immutable once built; shared by pointer, so a holder keeps it
// alive after the network map is gone.

#include <QString>

#include <boost/asio/ip/address.hpp>
#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <string>

#include "libcorvane/catalog/catalog_ids.h"

namespace corvane {

struct BridgeServerEntry;

struct BridgeServer {
    // Throws std::invalid_argument "No valid IP address assigned" when the
    // record carries neither an IPv4 nor an IPv6 address.
    explicit BridgeServer(const BridgeServerEntry& entry);

    libcorvane::BridgeServerID id;
    // IPv4 first when the bridge has one, then IPv6; never empty.
    boost::container::small_vector<boost::asio::ip::address, 2> addresses;
    std::uint16_t tcp_port = 0;
    std::uint16_t udp_port = 0;
    QString name;
    std::string country_code;
    // One continent bit.
    std::uint8_t continent = 0;
};

}  // namespace corvane
