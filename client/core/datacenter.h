#pragma once
// The client's datacenter records of one login, by id. The map is built while
// the core library reports the initial data (on the core I/O thread, before
// the record reaches the GUI thread) and only read afterwards.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "libcorvane/api/start_records.h"
#include "libcorvane/catalog/catalog_ids.h"

namespace corvane {

struct Datacenter {
    libcorvane::DatacenterID id;
    std::uint32_t lowest_range_start = 0xFFFFFFFFu;
    std::uint32_t highest_range_end = 0;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;  // {mask, subnet}, host order
    std::uint32_t city_id = 0;
    std::string alias;
    std::uint32_t address = 0;  // IPv4, network byte order; 0 for none
    std::uint32_t protocol = 0;  // 1 ICMP, 2 TCP, 3 UDP
    std::uint16_t port = 0;
    std::vector<std::uint8_t> payload;
};

// Whether the client can probe the datacenter itself for a ping: it has an
// address, and a port (TCP) or a port and a payload (UDP) where the
// protocol needs them.
bool can_probe(const Datacenter& dc);

class Datacenters {
public:
    Datacenters();

    // Builds the record and stores it under its id, replacing an earlier one.
    void add(const libcorvane::DatacenterInfo& info);

    std::unordered_map<libcorvane::DatacenterID, std::shared_ptr<Datacenter>> map;
};

}  // namespace corvane
