#include "libcorvane/routing/ping_routes.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "libcorvane/api/account_data.h"
#include "libcorvane/api/log.h"
#include "libcorvane/api/ping_protocols.h"
#include "libcorvane/routing/client_ping.h"
#include "libcorvane/routing/location_filter.h"
#include "libcorvane/routing/network_map.h"
#include "libcorvane/routing/ping_routes_session.h"

namespace libcorvane {
namespace {

using ping_routes_ns::Session;

std::uint64_t default_experiments(UpperPingProtocols::Code transport) {
    switch (transport) {
    case UpperPingProtocols::kIcmp: return 3;
    case UpperPingProtocols::kTcp:
    case UpperPingProtocols::kUdp:
    case UpperPingProtocols::kTcpAndUdp: return 1;
    default:
        log_warning("Undefined ping protocol");
        return 0;
    }
}

std::uint64_t default_streams(UpperPingProtocols::Code transport) {
    switch (transport) {
    case UpperPingProtocols::kIcmp: return 30;
    case UpperPingProtocols::kTcp:
    case UpperPingProtocols::kTcpAndUdp: return 20;
    case UpperPingProtocols::kUdp: return 10;
    default: return 0;
    }
}

// The bridges to ping, in order, and the continents they are on.
std::vector<std::shared_ptr<BridgeServer>> collect_bridges(const NetworkMap& map, const PingRoutesOptions& options,
                                                           std::uint8_t& continents) {
    std::vector<std::shared_ptr<BridgeServer>> out;
    const std::uint8_t user = account_data().continent;
    const auto consider = [&](const std::shared_ptr<BridgeServer>& bridge) {
        if (!bridge_passes_location_filter(options.continents, bridge->continent, user)) {
            if (logging_enabled()) {
                log_debug_string(Error::format("Skip bridge #{} due to location ({})", bridge->id.value,
                                               continent_letters(bridge->continent))
                                     .message());
            }
            return;
        }
        out.push_back(bridge);
        continents |= bridge->continent;
    };
    if (options.bridge_count != 0) {
        out.reserve(options.bridge_count);
        for (std::uint64_t i = 0; i < options.bridge_count; ++i) {
            const BridgeServerID id = options.bridge_ids[i];
            if (auto bridge = map.find_bridge_server(id)) {
                consider(bridge);
            } else {
                log_warning_format("Bridge #%{} does not exist, ignore", id.value);
            }
        }
    } else {
        out.reserve(map.bridges().size());
        for (const auto& [id, bridge] : map.bridges()) {
            consider(bridge);
        }
    }
    return out;
}

bool measured_from(const BridgeServer& bridge, NetworkInterfaceID interface) {
    const DualStackPing* ping = find_client_ping(bridge.pings, interface);
    return ping != nullptr && (ping->ipv4 || ping->ipv6);
}

}  // namespace

Error corvane_ping_routes(const PingRoutesOptions* options) {
    try {
        if (options == nullptr) {
            return Error("Options is not specified.");
        }
        if (options->bridge_count != 0 && options->bridge_ids == nullptr) {
            return Error("Bridge IDs are not specified");
        }
        const std::shared_ptr<NetworkMap> map = current_network_map();
        if (!map) {
            return Error("Network map does not exist");
        }
        const UpperPingProtocols::Code transport = UpperPingProtocols::effective();
        const std::uint64_t experiments =
            options->experiments != 0 ? options->experiments : default_experiments(transport);

        const auto session = std::make_shared<Session>(map, *options);
        if (options->has_rate_limit_threshold) {
            session->rate_limit_threshold = options->rate_limit_threshold;
        }

        std::uint8_t continents = 0;
        std::vector<std::shared_ptr<BridgeServer>> bridges;
        try {
            bridges = collect_bridges(*map, *options, continents);
        } catch (const std::exception&) {
            return Error("Cannot create the collection of bridges to ping");
        }
        if (options->on_continents_defined != nullptr) {
            options->on_continents_defined(continents, options->user_data);
        }

        const auto interfaces = map->interfaces().shared();
        const std::uint64_t streams = options->streams != 0 ? options->streams : default_streams(transport);
        if (options->on_ranges_defined != nullptr) {
            options->on_ranges_defined(bridges.size(), interfaces->size() * experiments, streams, options->user_data);
        }
        if (options->pings_per_connection >= 256) {
            return Error("Too many pings per connection");
        }
        // Without a chain to put them in, no pinger could run.
        if (streams == 0 && experiments != 0 && !bridges.empty()) {
            return Error("Number of ping streams is not defined");
        }
        if (logging_enabled()) {
            log_debug_string(Error::format("Ping experiments: {} for each of {} network interfaces", experiments,
                                           interfaces->size())
                                 .message());
        }

        std::vector<std::shared_ptr<BridgePinger>> slots;
        for (const auto& interface : *interfaces) {
            slots.assign(streams, nullptr);
            std::size_t position = 0;
            for (std::uint64_t round = 0; round < experiments; ++round) {
                for (const auto& bridge : bridges) {
                    if (options->only_unpinged && measured_from(*bridge, interface->id)) {
                        session->count_done(bridge->continent);
                        continue;
                    }
                    auto pinger = std::make_shared<BridgePinger>(map->io(), bridge, interface);
                    if (options->pings_per_connection != 0) {
                        pinger->pings_per_connection = static_cast<std::uint8_t>(options->pings_per_connection);
                    }
                    pinger->user_data = session;
                    pinger->result_callbacks[1] = &Session::on_result;
                    pinger->finished_callback = &Session::on_finished;
                    pinger->settings = map->pinger_settings;
                    ++session->total;

                    std::shared_ptr<BridgePinger>& slot = slots[position];
                    if (slot) {
                        slot->next = pinger;
                    } else if (const Error error = pinger->start(); !error.ok()) {
                        log_error("Cannot start first chained pinger: %s", error.message());
                        continue;
                    }
                    slot = std::move(pinger);
                    position = (position + 1) % slots.size();
                }
            }
        }
        session->started = true;
        return {};
    } catch (const std::exception& e) {
        return Error(std::string(e.what()));
    }
}

}  // namespace libcorvane
