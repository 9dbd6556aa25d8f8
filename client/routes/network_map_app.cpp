// The best-route queries of the client network map for an app: its route
// target and preferences.

#include <algorithm>

#include "client/apps/app.h"
#include "client/routes/network_map.h"

namespace corvane {

RouteTable NetworkMap::get_best_routes(const App& app, libcorvane::FinalServerID final_server, libcorvane::Port port,
                                       bool prefer_local_bridges, bool prefer_ipv6,
                                       std::uint64_t routes_wanted) const {
    // The selected community server when there is one, else the app itself.
    CoreRouteQueries::Target target = app.id;
    if (const auto community = app.community_server_id()) {
        target = *community;
    }
    return get_best_routes(target, final_server, port, prefer_local_bridges, prefer_ipv6, routes_wanted);
}

std::uint64_t NetworkMap::routes_wanted_for(const App& app) {
    const std::uint64_t tcp =
        app.supports_tcp ? std::uint64_t{app.tcp_routes_for_tcp_connection()} + app.udp_routes_for_tcp_connection() : 0;
    const std::uint64_t udp =
        app.supports_udp ? std::uint64_t{app.tcp_routes_for_udp_connection()} + app.udp_routes_for_udp_connection() : 0;
    return std::max(tcp, udp);
}

RouteTable NetworkMap::get_best_initial_routes_for_app(const App& app, libcorvane::FinalServerID final_server,
                                                       libcorvane::Port port) const {
    return get_best_routes(app, final_server, port, app.prefers_local_bridges(), app.prefers_ipv6_routes(),
                           routes_wanted_for(app));
}

}  // namespace corvane
