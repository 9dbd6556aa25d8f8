// Fuzz target of the initial-data load without sockets: the reply is
// gunzipped (an input that is not gzip is taken as the message itself, so
// that the decoder is reached directly too), decoded into catalog records,
// and the geo dictionary, the network map (with the start's dropping of the
// apps' final servers it left out), the community servers and the route
// search run on whatever decoded. Nothing may crash or leak; every
// route found must lead through bridges the map holds, best first, with at
// most the routes asked for.

#include <boost/asio/io_context.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/api/log.h"
#include "libcorvane/api/start_sequence.h"
#include "libcorvane/catalog/community_server.h"
#include "libcorvane/catalog/decoded_initial_data.h"
#include "libcorvane/catalog/geo_dictionary.h"
#include "libcorvane/routing/client_ping.h"
#include "libcorvane/routing/network_map.h"
#include "libcorvane/webservice/decompressor.h"

namespace {

using namespace libcorvane;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

CORVANE_HOST_ADDRESS ipv4(std::uint32_t host_order) {
    CORVANE_HOST_ADDRESS address{};
    address.family = 4;
    address.ipv4 = host_order;
    return address;
}

void check_routes(const NetworkMap& map, const BestInitialRoutesMap& found, std::size_t asked) {
    for (const auto& [interface, best] : found) {
        require(best.count <= BestInitialRoutes::kCapacity && best.count <= asked);
        for (std::size_t i = 0; i < best.count; ++i) {
            const InitialRoute& route = best.routes[i];
            require(map.find_bridge_server(route.first_bridge) != nullptr);
            require(!route.is_dual() || map.find_bridge_server(route.second_bridge) != nullptr);
            require(route.ping <= 65535);
        }
    }
}

void search_routes(const NetworkMap& map, const AppCatalogue& apps) {
    for (const auto& [id, app] : apps) {
        for (const auto& [fs_id, fs] : map.final_servers()) {
            for (const std::size_t count : {std::size_t{1}, BestInitialRoutes::kCapacity}) {
                BestInitialRoutesMap found;
                if (map.find_best_routes(id, fs_id, Port{27015}, {0, 1, 1}, count, found).ok()) {
                    check_routes(map, found, count);
                }
            }
            InitialRoute spare;
            if (map.default_interface() &&
                map.find_spare_bridge(*app, fs_id, nullptr, 0, true, *map.default_interface(), spare) == kSuccess) {
                require(map.find_bridge_server(spare.first_bridge) != nullptr);
            }
        }
        for (const std::uint32_t address : {0x0A000001u, 0x14000001u, 0xC0A80001u}) {
            FinalServerID chosen{0};
            bool registered = false;
            if (map.search_final_server(*app, nullptr, std::nullopt, std::nullopt, ipv4(address), Port{27015}, 1,
                                        chosen, registered) == kSuccess) {
                require(map.find_final_server(chosen) != nullptr);
            }
        }
    }
    for (const auto& [id, server] : map.community_servers()) {
        for (const auto& [fs_id, fs] : map.final_servers()) {
            BestInitialRoutesMap found;
            if (map.find_best_routes(id, fs_id, Port{27015}, {}, 2, found).ok()) {
                check_routes(map, found, 2);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A small output bound keeps a gzip bomb from ending the run on memory.
    static const bool configured = [] {
        Decompressor::set_max_output_size(std::size_t{4} << 20);
        return true;
    }();
    (void)configured;

    DecodedInitialData decoded;
    std::uint8_t* inflated = nullptr;
    std::size_t inflated_size = 0;
    if (Decompressor::inflate_gzip(data, size, &inflated, &inflated_size) == kSuccess) {
        decoded.bytes.assign(reinterpret_cast<const char*>(inflated), inflated_size);
        std::free(inflated);
    } else {
        decoded.bytes.assign(reinterpret_cast<const char*>(data), size);
    }
    try {
        if (decode_initial_data(decoded, 0x5345 /* "ES" */) != kSuccess) {
            return 0;
        }
    } catch (const std::exception&) {
        return 0;  // a datacenter or final server that cannot be built fails the load
    }

    GeoDictionary geo(decoded.cities);
    for (const std::uint32_t address : {0x0A000001u, 0x14000001u, 0xC0A80001u, 0x0A000001u}) {
        if (const auto city = geo.lookup(decoded.datacenters, ipv4(address))) {
            require(city->country_code != 0);
        }
    }

    auto apps = std::make_shared<AppCatalogue>(decoded.apps);
    publish_app_catalogue(apps);
    boost::asio::io_context io;
    std::shared_ptr<NetworkMap> map;
    try {
        map = std::make_shared<NetworkMap>(io, NetworkMapOptions{}, decoded, 1);
    } catch (const std::exception&) {
        publish_app_catalogue(nullptr);
        return 0;
    }
    map->adopt_datacenters(decoded.datacenters);
    // As the start does once the map is built: the apps keep only the final
    // servers the map holds.
    keep_mapped_final_servers(*apps, *map);
    for (const auto& message : decoded.message.sorted_community_servers()) {
        try {
            map->add_community_server(std::make_shared<CommunityServer>(&message, map.get()));
        } catch (const std::exception&) {
        }
    }
    // Client pings from the ids, so that the search has routes to rank.
    for (const auto& [id, bridge] : map->bridges()) {
        store_client_ping(bridge->pings, map->default_interface()->id,
                          DualStackPing{static_cast<Ping>(1 + id.value % 300), std::nullopt});
    }
    search_routes(*map, *apps);
    map->stop();
    publish_app_catalogue(nullptr);
    return 0;
}
