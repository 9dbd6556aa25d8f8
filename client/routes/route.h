#pragma once
// A candidate route of one network interface, and the table of them that the
// best-route queries return.

#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "client/routes/bridge_server.h"
#include "libcorvane/catalog/catalog_ids.h"

namespace corvane {

struct Route {
    // In travel order: the bridge the client connects to first, the one that
    // reaches the final server last. One or two.
    boost::container::small_vector<std::shared_ptr<const BridgeServer>, 2> bridges;
    // The leg from the client to the first bridge goes over IPv6.
    bool ipv6 = false;
    // Empty as the map produces it; callers store their estimate here.
    std::optional<std::int32_t> estimated_ping;
};

// Routes by network interface, in ascending interface id.
using RouteTable =
    boost::container::flat_map<libcorvane::NetworkInterfaceID, std::vector<Route>,
                               std::less<libcorvane::NetworkInterfaceID>,
                               boost::container::small_vector<
                                   std::pair<libcorvane::NetworkInterfaceID, std::vector<Route>>, 2>>;

}  // namespace corvane
