#pragma once
// The measured client-to-bridge pings kept in each bridge's `pings` list
// (sorted by interface id), and how the route search reads them.

#include <cstdint>
#include <optional>

#include "libcorvane/catalog/bridge_server.h"
#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/ping.h"

namespace libcorvane {

using ClientPings = decltype(BridgeServer::pings);

// The entry of an interface, or null.
const DualStackPing* find_client_ping(const ClientPings& pings, NetworkInterfaceID interface) noexcept;
// Sets the entry of an interface, inserting it in order when missing.
void store_client_ping(ClientPings& pings, NetworkInterfaceID interface, const DualStackPing& value);
// The slot of one IP version (4 or 6) in an entry, inserted when missing.
// Throws std::logic_error "Invalid IP-address version" for another version.
std::optional<Ping>& client_ping_slot(ClientPings& pings, NetworkInterfaceID interface, std::uint8_t ip_version);

// The lower of the two values, IPv6 on equal values; none without a value.
struct LowerPing {
    Ping value = 0;
    bool over_ipv6 = false;
};
std::optional<LowerPing> lower_ping(const DualStackPing& ping) noexcept;

}  // namespace libcorvane
