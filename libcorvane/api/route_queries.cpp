#include "libcorvane/api/route_queries.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "libcorvane/api/log.h"
#include "libcorvane/catalog/geo_dictionary.h"
#include "libcorvane/catalog/packed_country_code.h"
#include "libcorvane/routing/network_map.h"

namespace libcorvane {
namespace {

constexpr const char* kNoNetworkMap = "Network map does not exist (not started?)";

// Runs a query on the current map, turning exceptions into their text.
template <typename Query>
Error ask_map(Query query) noexcept {
    try {
        const std::shared_ptr<NetworkMap> map = current_network_map();
        if (!map) {
            return Error(kNoNetworkMap);
        }
        return query(*map);
    } catch (const std::exception& e) {
        return Error(std::string(e.what()));
    }
}

}  // namespace

Error get_best_initial_routes(const std::variant<AppID, CommunityServerID>& target, FinalServerID fs, Port port,
                              GetBestInitialRoutesFlags flags, std::size_t count, BestInitialRoutesMap& routes) {
    return ask_map([&](const NetworkMap& map) { return map.find_best_routes(target, fs, port, flags, count, routes); });
}

Error get_ping_from_client_to_bridge(NetworkInterfaceID interface, BridgeServerID bridge, DualStackPing& ping) {
    return ask_map([&](const NetworkMap& map) { return map.get_ping_from_client_to_bridge(interface, bridge, ping); });
}

Error get_ping_from_bridge_to_bridge(BridgeServerID a, BridgeServerID b, std::optional<Ping>& ping) {
    return ask_map([&](const NetworkMap& map) { return map.get_ping_from_bridge_to_bridge(a, b, ping); });
}

Error get_ping_from_bridge_to_final(BridgeServerID bridge, FinalServerID fs, std::optional<Ping>& ping) {
    return ask_map([&](const NetworkMap& map) { return map.get_ping_from_bridge_to_final(bridge, fs, ping); });
}

}  // namespace libcorvane

int corvane_get_ip_geo_location(CORVANE_CLIENT_BASE*, const CORVANE_HOST_ADDRESS* address,
                                _CORVANE_GEO_LOCATION* location) {
    using namespace libcorvane;
    try {
        auto& dictionary = global_geo_dictionary();
        const std::shared_ptr<NetworkMap> map = current_network_map();
        if (!dictionary || !map) {
            return kNotStarted;
        }
        if (address == nullptr || location == nullptr) {
            return kNullPointer;
        }
        const std::shared_ptr<GeoDictionary::City> city = dictionary->lookup(map->datacenters(), *address);
        if (!city) {
            return kNotFound;
        }
        std::string code;
        try {
            code = unpack_country_code(city->country_code);
        } catch (const std::bad_alloc&) {
            log_error("Cannot serialize country code");
            return kNoMemory;
        }
        constexpr std::size_t kRoom = sizeof(location->storage);
        const std::size_t code_length = std::min(code.size(), kRoom);
        const std::size_t city_length = std::min(city->name.size(), kRoom - code_length);
        std::memcpy(location->storage, code.data(), code_length);
        std::memcpy(location->storage + code_length, city->name.data(), city_length);
        location->country_code = location->storage;
        location->country_code_length = code_length;
        location->city = location->storage + code_length;
        location->city_length = city_length;
        return kSuccess;
    } catch (const std::exception& e) {
        log_error("Exception: %s", e.what());
        return kException;
    }
}
