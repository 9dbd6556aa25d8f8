#pragma once
// The client's catalog of the relay network for one sign-in: every bridge
// and final server of the initial data, found by id, plus the questions only
// the core library can answer (measured pings, best routes) and the route
// ping estimates built on them.
//
// Filled once right after construction and read-only afterwards.
//
// Threads: construction and fill on the GUI thread; the lookups from any
// thread without a lock (nothing changes after fill). The core queries and
// the estimates block the calling thread until the core I/O thread has run
// each lookup; they must never be called on the core I/O thread. They give up
// with an empty result when the client base is stopping.

#include <QMetaType>
#include <QSharedPointer>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "client/app/app_services.h"
#include "client/routes/bridge_server.h"
#include "client/routes/core_route_queries.h"
#include "client/routes/route.h"
#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/ping.h"

namespace corvane {

class App;
class ClientBase;
class InitialData;

class NetworkMap final : public ClientNetworkMap {
public:
    // The continents whose routes route pinging has reported defined; empty
    // while the process has no network-map controller.
    using DefinedContinents = std::function<std::optional<std::uint8_t>()>;

    explicit NetworkMap(std::shared_ptr<ClientBase> client_base, CoreRouteQueries queries = CoreRouteQueries::real(),
                        DefinedContinents defined_continents = {});

    // Once, right after construction. A record that cannot be built is
    // logged and left out; the rest is stored.
    void fill(const QSharedPointer<InitialData>& initial_data) override;
    void fill(const InitialData& initial_data);

    std::shared_ptr<const BridgeServer> get_bridge_server(libcorvane::BridgeServerID id) const;
    std::shared_ptr<const FinalServer> get_final_server(libcorvane::FinalServerID id) const;
    std::shared_ptr<const FinalServer> get_final_server(std::uint32_t id) const override;
    std::shared_ptr<const FinalServer> find_final_server(std::string_view alias) const override;
    std::vector<std::shared_ptr<const FinalServer>> final_servers() const override;
    std::size_t bridge_count() const { return bridges_->size(); }

    // ---- On the core I/O thread, waited for ----

    // Both pings empty when the library has none.
    libcorvane::DualStackPing find_best_ping_from_us_to_bs(libcorvane::NetworkInterfaceID interface,
                                                          libcorvane::BridgeServerID bridge) const;
    std::optional<libcorvane::Ping> find_ping_from_bs_to_bs(libcorvane::BridgeServerID from,
                                                            libcorvane::BridgeServerID to) const;
    std::optional<libcorvane::Ping> find_ping_from_bs_to_fs(libcorvane::BridgeServerID bridge,
                                                            libcorvane::FinalServerID final_server) const;
    // The library's best routes, with a route that names a bridge this map
    // lacks dropped (logged); an interface the library reported stays even
    // without routes.
    RouteTable get_best_routes(const CoreRouteQueries::Target& target, libcorvane::FinalServerID final_server,
                               libcorvane::Port port, bool prefer_local_bridges, bool prefer_ipv6,
                               std::uint64_t routes_wanted) const;
    RouteTable get_best_routes(const App& app, libcorvane::FinalServerID final_server, libcorvane::Port port,
                               bool prefer_local_bridges, bool prefer_ipv6, std::uint64_t routes_wanted) const;
    // The app's own preferences and the larger of its per-connection route sums.
    RouteTable get_best_initial_routes_for_app(const App& app, libcorvane::FinalServerID final_server,
                                               libcorvane::Port port) const;
    static std::uint64_t routes_wanted_for(const App& app);

    // ---- Estimates: one core trip per leg; they never log ----

    // Client to first bridge (the lower of IPv4 and IPv6, IPv6 on a tie),
    // bridge to bridge, last bridge to the final server; empty when a leg
    // is missing.
    std::optional<std::int32_t> estimate_route_ping(libcorvane::NetworkInterfaceID interface, const Route& route,
                                                    libcorvane::FinalServerID final_server) const;
    // The smallest estimate of the table; empty without the network-map
    // controller, for an unknown final server or one whose continent has not
    // been defined yet.
    std::optional<std::int32_t> get_best_estimated_ping(const RouteTable& routes,
                                                        libcorvane::FinalServerID final_server) const;

private:
    std::shared_ptr<ClientBase> client_base_;
    CoreRouteQueries queries_;
    DefinedContinents defined_continents_;
    using Bridges = std::unordered_map<libcorvane::BridgeServerID, std::shared_ptr<const BridgeServer>>;
    std::shared_ptr<Bridges> bridges_ = std::make_shared<Bridges>();
    std::unordered_map<libcorvane::FinalServerID, std::shared_ptr<const FinalServer>> final_servers_;
};

}  // namespace corvane

// The game page's manual-routes signal carries a final server.
Q_DECLARE_METATYPE(std::shared_ptr<corvane::FinalServer>)
