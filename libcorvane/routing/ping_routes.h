#pragma once
// Route ping sessions: the client-to-bridge pings of many bridges measured at
// once from every interface of the network map, in chains of bridge pingers
// (a fixed number of chains per interface), with progress callbacks and the
// detection of networks that drop pings at a high rate. Results reach the
// bridges' `pings` lists when the session ends.
//
// Thread: the host's io_context thread for the call, the session and every
// callback.

#include <cstdint>
#include <optional>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/export.h"
#include "libcorvane/api/records.h"
#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/ping.h"

struct CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC {
    std::uint64_t answered = 0;  // finished pingers with a result below 1000 ms
    std::uint64_t total = 0;     // finished pingers
    // Present only when a ping limit was detected: the finished pingers up
    // to and including the last answered one.
    std::optional<std::uint64_t> limit_reached_after;
};

namespace libcorvane {

// Every callback may be null and gets `user_data` back.
struct PingRoutesOptions {
    bool only_unpinged = false;               // skip bridges already measured from the interface
    const BridgeServerID* bridge_ids = nullptr;
    std::uint64_t bridge_count = 0;           // 0: every bridge of the map
    std::uint64_t streams = 0;                // chains per interface; 0: by transport
    std::uint64_t experiments = 0;            // pings of each bridge per interface; 0: by transport
    std::uint64_t pings_per_connection = 0;   // 0: the pinger's default; must be below 256
    std::uint8_t continents = 0;              // continents of the wanted final servers; 0: all
    std::uint64_t rate_limit_threshold = 0;   // percent of unanswered pingers
    bool has_rate_limit_threshold = false;    // false: 60
    CORVANE_USER_DATA user_data{};
    void (*on_ranges_defined)(std::uint64_t bridges, std::uint64_t experiments, std::uint64_t streams,
                              CORVANE_USER_DATA user_data) = nullptr;
    void (*on_continents_defined)(std::uint8_t continents, CORVANE_USER_DATA user_data) = nullptr;
    void (*on_ping_measured)(BridgeServerID bridge, std::uint32_t protocol, std::uint8_t ip_version, Ping value,
                             CORVANE_USER_DATA user_data) = nullptr;
    void (*on_route_analyzed)(std::uint8_t bridge_continent, CORVANE_USER_DATA user_data) = nullptr;
    void (*on_progress)(int percent, CORVANE_USER_DATA user_data) = nullptr;
    void (*on_ping_limit_reached)(CORVANE_USER_DATA user_data) = nullptr;
    void (*on_done)(int status, const CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC* statistic,
                    CORVANE_USER_DATA user_data) = nullptr;
};

// Starts a session. Success means it runs and on_done will come (when set).
// Errors: "Network map does not exist", "Cannot create the collection of
// bridges to ping", "Too many pings per connection".
CORVANE_API Error corvane_ping_routes(const PingRoutesOptions* options);

}  // namespace libcorvane
