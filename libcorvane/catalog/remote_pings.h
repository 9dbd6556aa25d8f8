#pragma once
// Pings that the service's servers measured among themselves, in three
// sorted tables, each guarded by its own borrow cell. Built once from a
// downloaded message (on the web-service worker) and then only read, on the
// host's I/O thread, by the ping queries and the network map.

#include <cstdint>

#include <boost/container/flat_map.hpp>

#include "libcorvane/catalog/borrow_cell.h"

namespace Corvane_WebService_Protocol_L2 {
class RemotePings3;
}

namespace libcorvane {

class RemotePings {
public:
    // Other server id -> ping in milliseconds as the service sent it,
    // saturated at 2147483647.
    using Pings = boost::container::flat_map<std::int32_t, std::int32_t>;
    // Bridge or final-server id -> its pings; ids never exceed 2147483647.
    using ServerTable = boost::container::flat_map<std::int32_t, Pings>;
    // Datacenter id (any unsigned value) -> pings from final servers to it.
    using DatacenterTable = boost::container::flat_map<std::uint32_t, Pings>;

    // Throws boost::numeric::positive_overflow for a bridge or final-server
    // id above 2147483647. Entries whose id list is longer than their ping
    // list keep only the ids that have a ping (logged); surplus pings are
    // ignored.
    explicit RemotePings(const Corvane_WebService_Protocol_L2::RemotePings3& message);

    RemotePings(const RemotePings&) = delete;
    RemotePings& operator=(const RemotePings&) = delete;

    // From bridge -> to bridge.
    BorrowCell<ServerTable> bridge_to_bridge;
    // Final server -> bridge.
    BorrowCell<ServerTable> final_to_bridge;
    // Datacenter -> final server.
    BorrowCell<DatacenterTable> datacenter_to_final;
};

}  // namespace libcorvane
