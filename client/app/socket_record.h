#pragma once
// The client's record of one bridge socket of the core library, for the
// route views: made when the library reports the socket, fed with its
// round-trip times, marked closed at the end. Keyed by the core socket's
// identity, which the record does not keep alive.
//
// Threads: GUI thread.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "libcorvane/routing/initial_route.h"

namespace libcorvane {
class BridgePoolSocket;
struct BridgePoolSocketStartupInfo;
}  // namespace libcorvane

namespace corvane {

class RttSamplesService;
struct BridgeServer;

struct Socket {
    explicit Socket(const libcorvane::BridgePoolSocketStartupInfo& info);

    const libcorvane::BridgePoolSocket* key = nullptr;
    std::uint64_t connection_id = 0;
    // The network interface the socket runs on (0 when the library gave none).
    libcorvane::NetworkInterfaceID interface_id{};
    libcorvane::InitialRoute route;
    std::int64_t created_at = 0;  // steady clock, nanoseconds
    std::uint32_t protocol = 0;   // 2 TCP, 4 UDP
    std::uint8_t ip_version = 0;
    bool closed = false;

    std::optional<std::int32_t> last_rtt;
    std::int32_t min_rtt = std::numeric_limits<std::int32_t>::max();
    std::int32_t max_rtt = std::numeric_limits<std::int32_t>::min();
    std::int64_t rtt_count = 0;
    std::int32_t rtt_sum = 0;
    RttSamplesService* samples = nullptr;
    // The library's socket, for its byte counters; not kept alive here.
    std::weak_ptr<libcorvane::BridgePoolSocket> socket;
    // The bridge, filled from the network map by the connection details.
    std::shared_ptr<const BridgeServer> bridge_server;
};

}  // namespace corvane
