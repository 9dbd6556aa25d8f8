#include "libcorvane/routing/client_ping.h"

#include <algorithm>
#include <stdexcept>

namespace libcorvane {
namespace {

auto lower_bound_of(ClientPings& pings, NetworkInterfaceID interface) {
    return std::lower_bound(pings.begin(), pings.end(), interface,
                            [](const auto& entry, NetworkInterfaceID id) { return entry.first < id; });
}

}  // namespace

const DualStackPing* find_client_ping(const ClientPings& pings, NetworkInterfaceID interface) noexcept {
    const auto it = std::lower_bound(pings.begin(), pings.end(), interface,
                                     [](const auto& entry, NetworkInterfaceID id) { return entry.first < id; });
    return it != pings.end() && it->first == interface ? &it->second : nullptr;
}

void store_client_ping(ClientPings& pings, NetworkInterfaceID interface, const DualStackPing& value) {
    const auto it = lower_bound_of(pings, interface);
    if (it != pings.end() && it->first == interface) {
        it->second = value;
    } else {
        pings.emplace(it, interface, value);
    }
}

std::optional<Ping>& client_ping_slot(ClientPings& pings, NetworkInterfaceID interface, std::uint8_t ip_version) {
    if (ip_version != 4 && ip_version != 6) {
        throw std::logic_error("Invalid IP-address version");
    }
    auto it = lower_bound_of(pings, interface);
    if (it == pings.end() || it->first != interface) {
        it = pings.emplace(it, interface, DualStackPing{});
    }
    return ip_version == 4 ? it->second.ipv4 : it->second.ipv6;
}

std::optional<LowerPing> lower_ping(const DualStackPing& ping) noexcept {
    if (ping.ipv4 && (!ping.ipv6 || *ping.ipv6 > *ping.ipv4)) {
        return LowerPing{*ping.ipv4, false};
    }
    if (ping.ipv6) {
        return LowerPing{*ping.ipv6, true};
    }
    return std::nullopt;
}

}  // namespace libcorvane
