#include "client/routes/core_route_queries.h"

#include "libcorvane/api/route_queries.h"

namespace corvane {

CoreRouteQueries CoreRouteQueries::real() {
    CoreRouteQueries q;
    q.client_to_bridge = &libcorvane::get_ping_from_client_to_bridge;
    q.bridge_to_bridge = &libcorvane::get_ping_from_bridge_to_bridge;
    q.bridge_to_final = &libcorvane::get_ping_from_bridge_to_final;
    q.best_initial_routes = &libcorvane::get_best_initial_routes;
    return q;
}

}  // namespace corvane
