#pragma once
// What the host may ask about routes and places after a start: the best
// initial routes to a final server, the latest measured pings, and the city
// of an address. Each export checks that the network map (and the geo
// dictionary) exist and passes the question on.
//
// Thread: the host's I/O thread; the geo lookup updates the dictionary's
// cache, so lookups must never overlap.

#include <cstddef>
#include <optional>
#include <variant>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/export.h"
#include "libcorvane/api/records.h"
#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/ping.h"
#include "libcorvane/routing/initial_route.h"

// The texts are copied into `storage`, the country code first and the city
// right behind it; nothing is terminated.
struct _CORVANE_GEO_LOCATION {
    const char* country_code;
    std::size_t country_code_length;
    const char* city;
    std::size_t city_length;
    char storage[40];
};

// 0; 17 before a start; 16 for an address outside every known datacenter
// (the record is left as it was); 11 or 1 on internal failures; 79 for a
// null pointer.
CORVANE_C_API int corvane_get_ip_geo_location(CORVANE_CLIENT_BASE* base, const CORVANE_HOST_ADDRESS* address,
                                              _CORVANE_GEO_LOCATION* location);

namespace libcorvane {

CORVANE_API Error get_best_initial_routes(const std::variant<AppID, CommunityServerID>& target, FinalServerID fs,
                                          Port port, GetBestInitialRoutesFlags flags, std::size_t count,
                                          BestInitialRoutesMap& routes);

CORVANE_API Error get_ping_from_client_to_bridge(NetworkInterfaceID interface, BridgeServerID bridge,
                                                 DualStackPing& ping);

// The server-measured ping, tried in both directions.
CORVANE_API Error get_ping_from_bridge_to_bridge(BridgeServerID a, BridgeServerID b, std::optional<Ping>& ping);

CORVANE_API Error get_ping_from_bridge_to_final(BridgeServerID bridge, FinalServerID fs, std::optional<Ping>& ping);

}  // namespace libcorvane
