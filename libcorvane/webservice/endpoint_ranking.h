#pragma once
// The worker's ranking pass: a fresh HTTPS connection to every endpoint at
// once, each timed by one ping on the established connection.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace libcorvane {

class HttpsConnection;
class StopSignal;

// One endpoint of a ranking pass.
struct RankedEndpoint {
    std::string host;
    std::uint16_t port = 0;
    // Open only when a pong came back over it, and then ready for a
    // request. An endpoint that could not be reached keeps its unconnected
    // connection, which tells why; after a failed ping there is none, since
    // that ping's reply may still be on its way.
    std::shared_ptr<HttpsConnection> connection;
    // Reached, but no pong came back: a request for this endpoint needs a
    // connection of its own.
    bool connect_anew = false;
};

// Pings every endpoint in parallel, stores the best one in the web service,
// posts the ranked list to the web-services-pinged handler, and fills
// `ranked` in rank order (one per endpoint).
// 0, 16 without endpoints, 3 without the ping request. Worker thread only.
// Every connection watches `stop`, when given, and ends at `deadline` (the
// request's), from its connect on.
[[nodiscard]] int corvane_webservice_connect(
    std::uint64_t timeout_seconds, std::vector<RankedEndpoint>& ranked,
    const std::shared_ptr<StopSignal>& stop = nullptr,
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());

}  // namespace libcorvane
