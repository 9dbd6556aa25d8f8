#include "libcorvane/api/connection_exports.h"

#include <cstdio>
#include <exception>

#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/api/log.h"
#include "libcorvane/tunnel/bridge_pool.h"
#include "libcorvane/tunnel/bridge_pool_network.h"
#include "libcorvane/tunnel/bridge_pool_registry.h"

void (*corvane_callback_connection_rejected)(libcorvane::BridgePoolDescriptor, const char*) = nullptr;
void (*corvane_callback_connection_payload_received)(libcorvane::BridgePoolDescriptor, const char*,
                                                     std::size_t) = nullptr;
void (*corvane_callback_connection_upstream_buffer_state_changed)(libcorvane::BridgePoolDescriptor, bool) = nullptr;
void (*corvane_callback_connection_ping_measured)(libcorvane::BridgePoolDescriptor, libcorvane::Ping) = nullptr;
void (*corvane_callback_connection_packets_counted)(libcorvane::BridgePoolDescriptor, std::uint64_t,
                                                    std::uint64_t) = nullptr;
void (*corvane_callback_connection_tcp_fin_received)(libcorvane::BridgePoolDescriptor) = nullptr;
void (*corvane_callback_connection_tcp_rst_received)(libcorvane::BridgePoolDescriptor) = nullptr;
void (*corvane_callback_connection_close_initiated)(libcorvane::BridgePoolDescriptor) = nullptr;
void (*corvane_callback_connection_closed)(libcorvane::BridgePoolDescriptor) = nullptr;
void (*corvane_callback_connection_socket_created)(const libcorvane::BridgePoolSocketStartupInfo*) = nullptr;
void (*corvane_callback_connection_socket_rtt_measured)(const std::shared_ptr<libcorvane::BridgePoolSocket>&,
                                                        libcorvane::Ping) = nullptr;
void (*corvane_callback_connection_socket_closed)(const std::shared_ptr<libcorvane::BridgePoolSocket>&) = nullptr;
void (*corvane_callback_file_descriptor_created)(int) = nullptr;
void (*corvane_callback_file_descriptor_closed)(int) = nullptr;
int (*corvane_callback_file_descriptor_async_read_some)(int, char*, std::size_t) = nullptr;
void (*corvane_details_callback_connection_rtt_spike_detected)() = nullptr;

namespace libcorvane {

namespace {

// Runs `action` on the pool of a descriptor. Before corvane_initialize
// there is no registry: the call is refused instead of throwing across the
// library boundary.
template <typename Action>
[[nodiscard]] int with_pool(BridgePoolDescriptor descriptor, Action&& action) noexcept {
    try {
        BridgePoolRegistry* registry = bridge_pool_registry();
        if (registry == nullptr) {
            return kNotInitialized;
        }
        const std::shared_ptr<BridgePool> pool = registry->find(descriptor);
        if (!pool) {
            return kNotFound;
        }
        return action(*pool, *registry);
    } catch (const std::exception& e) {
        log_error("Exception: %s", e.what());
        return kException;
    } catch (...) {
        return kException;
    }
}

Error create_connection(boost::asio::io_context& io, const CreateConnectionArgs& args, BridgePoolStartupInfo* info) {
    BridgePoolRegistry* registry = bridge_pool_registry();
    if (registry == nullptr) {
        return Error("Not initialized.");
    }
    BridgePoolDescriptor descriptor = 0;
    if (const int rc = registry->allocate_descriptor(descriptor); rc != kSuccess) {
        return Error::from_code("Cannot generate bridge pool descriptor", rc);
    }
    if (args.protocol != BridgePool::kProtocolTcp && args.protocol != BridgePool::kProtocolUdp) {
        return Error("Invalid protocol");
    }
    try {
        const std::shared_ptr<BridgePoolNetwork> network = bridge_pool_network();
        if (!network) {
            return Error("Network map does not exist (not started?)");
        }
        AppID app_id;
        std::shared_ptr<CommunityServer> community_server;
        if (const auto* id = std::get_if<AppID>(&args.target)) {
            app_id = *id;
        } else if (const auto* server_id = std::get_if<CommunityServerID>(&args.target)) {
            community_server = network->find_community_server(*server_id);
            if (!community_server) {
                return Error::format("CommunityServer #{} not found", server_id->value);
            }
            app_id = community_server->original_app_id;
        } else {
            return Error("Must be specified ID of application or community server");
        }
        if (!app_catalogue()) {
            return Error("Applications does not exist (not started?)");
        }
        std::shared_ptr<App> app = find_app(app_id);
        if (!app) {
            return Error::format("App #{} not found", app_id.value);
        }
        if (args.tcp_routes > 4 || args.udp_routes > 4) {
            return Error("Invalid number of routes to use (negative or greater than allowed)");
        }
        if (args.tcp_routes + args.udp_routes > 4) {
            return Error("Exceeded total allowed number of routes to use");
        }

        FinalServerID final_server_id;
        if (args.fs_mode == kFinalServerStatic) {
            final_server_id = FinalServerID{args.fs_value};
            log_debug_format("[Connection #{}] Use static FS #{}", descriptor, final_server_id.value);
        } else {
            log_debug_format("[Connection #{}] Search FS automatically...", descriptor);
            std::optional<std::uint32_t> region;
            std::optional<std::uint8_t> continents;
            if (args.fs_mode == kFinalServerInRegion) {
                region = args.fs_value;
            } else if (args.fs_mode == kFinalServerOnContinents) {
                continents = static_cast<std::uint8_t>(args.fs_value & 0xFF);
            }
            bool registered = false;
            const int rc = network->search_final_server(*app, community_server.get(), region, continents,
                                                        args.destination, Port{args.port}, descriptor,
                                                        final_server_id, registered);
            if (rc != kSuccess) {
                return Error::from_code("Cannot find FS automatically", rc);
            }
            if (!registered) {
                char destination[kAddressTextSize];
                host_address_to_string(args.destination, destination);
                log_warning("No registered route for app #%d and %s", static_cast<int>(app->id.value), destination);
            }
        }
        std::shared_ptr<FinalServer> final_server = network->find_final_server(final_server_id);
        if (!final_server) {
            return Error::format("FS {} not found", final_server_id.value);
        }

        const std::int64_t now = registry->now();
        Error error;
        std::shared_ptr<BridgePool> pool;
        try {
            const BridgePool::Routes routes{args.tcp_routes, args.udp_routes,
                                            static_cast<std::uint8_t>(args.route_flags & 0x01),
                                            static_cast<std::uint8_t>((args.route_flags >> 1) & 0x01)};
            pool = std::make_shared<BridgePool>(io, descriptor, network, std::move(app), std::move(community_server),
                                                args.protocol, routes, std::move(final_server), args.destination,
                                                args.port, now, error, args.process, registry->clock());
        } catch (const std::exception& e) {
            return Error::format("Cannot construct bridge pool: {}", e.what());
        }
        if (!error.ok()) {
            return error;
        }
        if (info != nullptr) {
            info->descriptor = descriptor;
            info->final_server_id = final_server_id;
            info->global_connection_id[0] = '\0';
            try {
                std::snprintf(info->global_connection_id, sizeof info->global_connection_id, "%s",
                              pool->session_gid_text().c_str());
            } catch (const std::exception& e) {
                log_error("Cannot copy global connection ID to the result: %s", e.what());
            }
        }
        registry->store(descriptor, std::move(pool));
        return {};
    } catch (const std::exception& e) {
        return Error(std::string(e.what()));
    }
}

}  // namespace

}  // namespace libcorvane

using libcorvane::BridgePool;
using libcorvane::BridgePoolDescriptor;
using libcorvane::BridgePoolRegistry;

libcorvane::Error corvane_create_connection(boost::asio::io_context& io, const libcorvane::CreateConnectionArgs& args,
                                            libcorvane::BridgePoolStartupInfo* info) {
    try {
        return libcorvane::create_connection(io, args, info);
    } catch (const std::exception& e) {
        return libcorvane::Error(std::string(e.what()));
    } catch (...) {
        return libcorvane::Error(libcorvane::error_text(libcorvane::kException));
    }
}

int corvane_start_connection(CORVANE_CLIENT_BASE*, BridgePoolDescriptor descriptor, const char* data,
                             std::size_t size) {
    return libcorvane::with_pool(descriptor,
                                 [&](BridgePool& pool, BridgePoolRegistry&) { return pool.start(data, size); });
}

int corvane_send_payload(CORVANE_CLIENT_BASE*, BridgePoolDescriptor descriptor, const void* data, std::size_t size) {
    return libcorvane::with_pool(descriptor,
                                 [&](BridgePool& pool, BridgePoolRegistry&) { return pool.send_payload(data, size); });
}

int corvane_suspend_downstream(CORVANE_CLIENT_BASE*, BridgePoolDescriptor descriptor, int ms) {
    return libcorvane::with_pool(descriptor, [&](BridgePool& pool, BridgePoolRegistry&) {
        pool.suspend_downstream(ms);
        return 0;
    });
}

int corvane_send_tcp_fin(CORVANE_CLIENT_BASE*, BridgePoolDescriptor descriptor) {
    return libcorvane::with_pool(descriptor, [](BridgePool& pool, BridgePoolRegistry&) {
        pool.send_tcp_fin();
        return 0;
    });
}

int corvane_send_tcp_rst(CORVANE_CLIENT_BASE*, BridgePoolDescriptor descriptor) {
    return libcorvane::with_pool(descriptor, [](BridgePool& pool, BridgePoolRegistry&) {
        pool.send_tcp_rst();
        return 0;
    });
}

int corvane_close_connection(CORVANE_CLIENT_BASE*, BridgePoolDescriptor descriptor, const char* reason) {
    return libcorvane::with_pool(descriptor, [&](BridgePool& pool, BridgePoolRegistry&) {
        pool.close(reason != nullptr ? reason : "API-call");
        return 0;
    });
}
