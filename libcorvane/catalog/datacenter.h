#pragma once
// A datacenter: its IPv4 ranges, its city, and optionally the target used to
// ping its game servers. Built once from its message of the initial data
// (read field by field) and never changed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/ip_range_set.h"

namespace libcorvane {

class Datacenter {
public:
    struct GamePing {
        std::uint32_t ipv4 = 0;  // network byte order
        std::uint8_t protocol = 0;  // 1 ICMP, 2 TCP, 3 UDP
        Port port;
        std::vector<std::uint8_t> payload;
    };

    // An empty record, for hosts that build one by hand.
    Datacenter() = default;
    // Parses one serialized DataCenter message. `scratch` is a work vector
    // the caller reuses across datacenters; it is cleared on entry. Throws
    // std::runtime_error with a fixed text on bad input.
    Datacenter(const void* bytes, std::size_t count, std::vector<IpRangeSet::MaskSubnet>& scratch);

    IpRangeSet ranges;
    DatacenterID id;
    std::uint32_t city_id = 0;
    std::unique_ptr<GamePing> game_ping;
    std::string alias;
};

using DatacenterMap = std::unordered_map<DatacenterID, std::shared_ptr<Datacenter>>;

}  // namespace libcorvane
