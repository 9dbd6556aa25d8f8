#include "client/core/datacenter.h"

#include <arpa/inet.h>

#include "client/core/datacenter_catalog.h"

namespace corvane {

Datacenters::Datacenters() : map(8) {
    map.max_load_factor(1.0f);
}

void Datacenters::add(const libcorvane::DatacenterInfo& info) {
    // Built whole before the map is touched: a failure leaves the map as it was.
    auto datacenter = std::make_shared<Datacenter>();
    datacenter->id = libcorvane::DatacenterID{info.id};
    datacenter->city_id = info.city_id;
    if (info.alias != nullptr) {
        datacenter->alias.assign(info.alias, info.alias_length);
    }
    datacenter->ranges.reserve(info.range_count);
    for (std::size_t i = 0; i < info.range_count; ++i) {
        const auto [mask, subnet] = info.ranges[i];
        datacenter->ranges.emplace_back(mask, subnet);
        if (subnet < datacenter->lowest_range_start) {
            datacenter->lowest_range_start = subnet;
        }
        const std::uint32_t end = subnet + ~mask;  // modulo 2^32
        if (end > datacenter->highest_range_end) {
            datacenter->highest_range_end = end;
        }
    }
    datacenter->address = htonl(info.game_ping_ipv4);
    datacenter->protocol = info.game_ping_protocol;
    datacenter->port = info.game_ping_port;
    if (info.game_ping_payload_length != 0) {
        datacenter->payload.assign(info.game_ping_payload, info.game_ping_payload + info.game_ping_payload_length);
    }
    map[datacenter->id] = std::move(datacenter);
}

std::shared_ptr<Datacenter> find_datacenter(const Datacenters& catalog, std::uint32_t id) {
    const auto found = catalog.map.find(libcorvane::DatacenterID{id});
    return found == catalog.map.end() ? nullptr : found->second;
}

std::shared_ptr<Datacenters> make_empty_datacenters() {
    return std::make_shared<Datacenters>();
}

bool can_probe(const Datacenter& dc) {
    if (dc.address == 0) {
        return false;
    }
    switch (dc.protocol) {
    case 1: return true;
    case 2: return dc.port != 0;
    case 3: return dc.port != 0 && !dc.payload.empty();
    default: return false;
    }
}

}  // namespace corvane
