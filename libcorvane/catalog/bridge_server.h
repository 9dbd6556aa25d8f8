#pragma once
// A bridge server (BS): a relay the client connects to. Built once from its
// message of the initial data; afterwards only `pings` changes, written by
// the network map's ping sessions on the host I/O thread.

#include <boost/container/small_vector.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/ping.h"

namespace libcorvane {

class BridgeServer {
public:
    static constexpr std::uint8_t kInUserCountry = 0x01;

    // Parses one serialized BridgeServer message. `user_country_code` is the
    // signed-in user's code, packed as in packed_country_code.h (0 when
    // unknown). Throws std::runtime_error with a fixed text on bad input.
    BridgeServer(const void* bytes, std::size_t count, std::uint16_t user_country_code);

    // "a.b.c.d", eight unshortened hexadecimal groups, both joined by " or ",
    // or empty when the bridge has no address.
    std::string address_string() const;

    bool in_user_country() const noexcept { return (flags & kInUserCountry) != 0; }

    BridgeServerID id;
    std::uint8_t flags = 0;
    std::uint32_t ipv4 = 0;                   // host byte order, 0 = none
    std::array<std::uint8_t, 16> ipv6{};      // network byte order, all zero = none
    Port tcp_port;
    Port udp_port;
    Port high_udp_port;                       // 0 = none
    std::array<char, 2> country_code{};       // both 0 when absent
    std::uint8_t continent = 0;
    // Measured client-to-bridge pings, sorted by interface id.
    boost::container::small_vector<std::pair<NetworkInterfaceID, DualStackPing>, 2> pings;
    std::uint32_t tier = 0;
    std::string name;
    std::string group_alias;
    std::string git_branch;
};

}  // namespace libcorvane
