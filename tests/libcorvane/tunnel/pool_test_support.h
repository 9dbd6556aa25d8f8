#pragma once
// Shared pieces of the bridge pool tests: a manual clock, a fixed network
// behind the pool's network seam, catalog records, a recorder of the host
// callbacks, and a loop helper for the test's io_context.

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>

#include <arpa/inet.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "libcorvane/api/account_data.h"
#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/api/connection_exports.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"
#include "libcorvane/tunnel/bridge_pool_network.h"
#include "tests/libcorvane/catalog/catalog_test_support.h"

namespace libcorvane::test {

// Time as the pools see it: moves only when a test moves it.
struct ManualClock {
    static inline std::int64_t value = 1'000'000'000'000;
    static std::int64_t now() noexcept { return value; }
    static void advance(std::chrono::nanoseconds by) { value += by.count(); }
};

inline std::shared_ptr<BridgeServer> make_bridge(std::uint32_t id, std::uint16_t tcp_port, std::uint16_t udp_port,
                                                 bool ipv6 = true, std::uint32_t ipv4 = 0x7F000001) {
    const std::string bytes = serialize(bridge_message(static_cast<int>(id), "127.0.0.1"));
    auto bridge = std::make_shared<BridgeServer>(bytes.data(), bytes.size(), 0);
    bridge->ipv4 = ipv4;
    bridge->ipv6 = {};
    if (ipv6) {
        bridge->ipv6[15] = 1;
    }
    bridge->tcp_port = Port{tcp_port};
    bridge->udp_port = Port{udp_port};
    bridge->high_udp_port = Port{0};
    return bridge;
}

inline std::shared_ptr<FinalServer> make_final_server(std::uint32_t id, const std::string& alias) {
    pb::FinalServer message = final_message(static_cast<int>(id));
    message.set_alias(alias);
    const std::string bytes = serialize(message);
    return std::make_shared<FinalServer>(bytes.data(), bytes.size());
}

inline std::shared_ptr<App> make_app(std::uint32_t id) {
    pb::App message;
    message.set_id(id);
    message.set_name("app-" + std::to_string(id));
    return std::make_shared<App>(&message, FinalServerMap{}, DatacenterMap{});
}

// Publishes a catalogue of these apps and signs a user in.
inline void publish_apps_and_user(const std::vector<std::shared_ptr<App>>& apps,
                                  const std::string& email = "player@example.test") {
    auto catalogue = std::make_shared<AppCatalogue>();
    for (const auto& app : apps) {
        (*catalogue)[app->id] = app;
    }
    publish_app_catalogue(catalogue);
    account_data().email = email;
    account_data().asn = "AS64500";
}

// A network whose routes, pings and spare bridges the test sets.
class FixedNetwork : public BridgePoolNetwork {
public:
    FixedNetwork() { interfaces_list.push_back(std::make_shared<NetworkInterface>()); }

    std::shared_ptr<BridgeServer> find_bridge_server(BridgeServerID id) const override {
        const auto it = bridges.find(id.value);
        return it == bridges.end() ? nullptr : it->second;
    }
    std::shared_ptr<FinalServer> find_final_server(FinalServerID id) const override {
        const auto it = finals.find(id.value);
        return it == finals.end() ? nullptr : it->second;
    }
    std::shared_ptr<CommunityServer> find_community_server(CommunityServerID id) const override {
        const auto it = community_servers.find(id.value);
        return it == community_servers.end() ? nullptr : it->second;
    }
    std::vector<std::shared_ptr<NetworkInterface>> interfaces() const override { return interfaces_list; }

    Error get_ping_from_client_to_bridge(NetworkInterfaceID iface, BridgeServerID bridge,
                                         DualStackPing& out) const override {
        const auto it = pings.find({iface.value, bridge.value});
        if (it == pings.end()) {
            return Error("No ping for specified network interface");
        }
        out = it->second;
        return {};
    }

    Error find_best_routes(const RouteTarget& target, FinalServerID, Port, RouteSearchFlags, std::size_t count,
                           InitialRoutesByInterface& out) const override {
        last_target = target;
        if (routes_error) {
            return Error(std::string(*routes_error));
        }
        for (const auto& [iface, list] : routes) {
            BestInitialRoutes best;
            for (const auto& route : list) {
                if (best.count < count && best.count < 4) {
                    best.routes[best.count++] = route;
                }
            }
            out[NetworkInterfaceID{iface}] = best;
        }
        return {};
    }

    int find_spare_bridge(const App&, FinalServerID, std::span<const std::uint32_t> excluded, bool,
                          const NetworkInterface&, InitialRoute& out) const override {
        spare_searches.emplace_back(excluded.begin(), excluded.end());
        for (const std::uint32_t id : spare_candidates) {
            if (std::find(excluded.begin(), excluded.end(), id) == excluded.end()) {
                out = InitialRoute{BridgeServerID{id}, BridgeServerID{0}, 0, 0};
                return kSuccess;
            }
        }
        return kNotFound;
    }

    int search_final_server(const App&, const CommunityServer*, std::optional<std::uint32_t> region,
                            std::optional<std::uint8_t> continents, const CORVANE_HOST_ADDRESS&, Port,
                            BridgePoolDescriptor, FinalServerID& out, bool& registered) const override {
        last_region = region;
        last_continents = continents;
        if (auto_final_server_code != kSuccess) {
            return auto_final_server_code;
        }
        out = auto_final_server;
        registered = auto_route_registered;
        return kSuccess;
    }

    // Routes for the default interface (id 0), best first.
    void set_routes(std::vector<InitialRoute> list) { routes[0] = std::move(list); }

    std::map<std::uint32_t, std::shared_ptr<BridgeServer>> bridges;
    std::map<std::uint32_t, std::shared_ptr<FinalServer>> finals;
    std::map<std::uint32_t, std::shared_ptr<CommunityServer>> community_servers;
    std::vector<std::shared_ptr<NetworkInterface>> interfaces_list;
    std::map<std::pair<std::uint32_t, std::uint32_t>, DualStackPing> pings;
    std::map<std::uint32_t, std::vector<InitialRoute>> routes;
    std::optional<std::string> routes_error;
    std::vector<std::uint32_t> spare_candidates;
    FinalServerID auto_final_server{0};
    int auto_final_server_code = kSuccess;
    bool auto_route_registered = true;

    mutable std::optional<RouteTarget> last_target;
    mutable std::vector<std::vector<std::uint32_t>> spare_searches;
    mutable std::optional<std::uint32_t> last_region;
    mutable std::optional<std::uint8_t> last_continents;
};

inline InitialRoute route(std::uint32_t first, std::uint32_t second = 0, std::uint8_t flags = 0) {
    return InitialRoute{BridgeServerID{first}, BridgeServerID{second}, 10, flags};
}

// Everything the library told the host, per descriptor. The callback
// variables are plain function pointers, so one recorder is current at a time.
struct HostRecorder {
    struct Connection {
        std::string received;
        std::vector<std::string> rejections;
        int fins = 0, rsts = 0, close_initiated = 0, closed = 0, pings = 0;
        std::vector<bool> buffer_states;
        // {packets, lost} as each report gave them, and whether the
        // connection had been reported closed by then.
        std::vector<std::pair<std::uint64_t, std::uint64_t>> packet_counts;
        bool counted_after_closed = false;
    };

    HostRecorder() {
        current() = this;
        corvane_callback_connection_rejected = [](BridgePoolDescriptor d, const char* reason) {
            current()->connections[d].rejections.emplace_back(reason);
        };
        corvane_callback_connection_payload_received = [](BridgePoolDescriptor d, const char* data, std::size_t n) {
            current()->connections[d].received.append(data, n);
            if (current()->on_payload) {
                current()->on_payload(d, data, n);
            }
        };
        corvane_callback_connection_upstream_buffer_state_changed = [](BridgePoolDescriptor d, bool state) {
            current()->connections[d].buffer_states.push_back(state);
            if (current()->on_buffer_state) {
                current()->on_buffer_state(d, state);
            }
        };
        corvane_callback_connection_ping_measured = [](BridgePoolDescriptor d, Ping) {
            ++current()->connections[d].pings;
        };
        corvane_callback_connection_packets_counted = [](BridgePoolDescriptor d, std::uint64_t packets,
                                                         std::uint64_t lost) {
            auto& c = current()->connections[d];
            c.packet_counts.emplace_back(packets, lost);
            c.counted_after_closed = c.counted_after_closed || c.closed != 0;
        };
        corvane_callback_connection_tcp_fin_received = [](BridgePoolDescriptor d) { ++current()->connections[d].fins; };
        corvane_callback_connection_tcp_rst_received = [](BridgePoolDescriptor d) { ++current()->connections[d].rsts; };
        corvane_callback_connection_close_initiated = [](BridgePoolDescriptor d) {
            ++current()->connections[d].close_initiated;
        };
        corvane_callback_connection_closed = [](BridgePoolDescriptor d) { ++current()->connections[d].closed; };
        corvane_callback_connection_socket_created = [](const BridgePoolSocketStartupInfo* info) {
            current()->sockets_created.push_back(*info);
        };
        corvane_callback_connection_socket_rtt_measured = [](const std::shared_ptr<BridgePoolSocket>&, Ping) {
            ++current()->socket_rtts;
        };
        corvane_callback_connection_socket_closed = [](const std::shared_ptr<BridgePoolSocket>& socket) {
            current()->sockets_closed.push_back(socket.get());
        };
    }
    ~HostRecorder() {
        corvane_callback_connection_rejected = nullptr;
        corvane_callback_connection_payload_received = nullptr;
        corvane_callback_connection_upstream_buffer_state_changed = nullptr;
        corvane_callback_connection_ping_measured = nullptr;
        corvane_callback_connection_packets_counted = nullptr;
        corvane_callback_connection_tcp_fin_received = nullptr;
        corvane_callback_connection_tcp_rst_received = nullptr;
        corvane_callback_connection_close_initiated = nullptr;
        corvane_callback_connection_closed = nullptr;
        corvane_callback_connection_socket_created = nullptr;
        corvane_callback_connection_socket_rtt_measured = nullptr;
        corvane_callback_connection_socket_closed = nullptr;
        current() = nullptr;
    }
    HostRecorder(const HostRecorder&) = delete;
    HostRecorder& operator=(const HostRecorder&) = delete;

    static HostRecorder*& current() {
        static HostRecorder* r = nullptr;
        return r;
    }

    std::map<BridgePoolDescriptor, Connection> connections;
    std::vector<BridgePoolSocketStartupInfo> sockets_created;
    std::vector<const BridgePoolSocket*> sockets_closed;
    int socket_rtts = 0;
    std::function<void(BridgePoolDescriptor, const char*, std::size_t)> on_payload;
    std::function<void(BridgePoolDescriptor, bool)> on_buffer_state;
};

// Runs the io_context until the predicate holds; false after `limit` of
// real time (a safety net against hangs, not a measurement).
inline bool run_until(boost::asio::io_context& io, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        io.restart();
        io.run_for(std::chrono::milliseconds(5));
    }
    return true;
}

inline CORVANE_HOST_ADDRESS ipv4_address(std::uint32_t host_order) {
    CORVANE_HOST_ADDRESS a{};
    a.family = 4;
    a.ipv4 = host_order;
    return a;
}

}  // namespace libcorvane::test
