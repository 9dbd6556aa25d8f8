#pragma once
// The worker's ranking pass: a fresh HTTPS connection to every endpoint at
// once, each timed by one ping on the established connection.

#include <cstdint>
#include <memory>
#include <vector>

namespace libcorvane {

class HttpsConnection;
class StopSignal;

// Pings every endpoint in parallel, stores the best one in the web service,
// posts the ranked list to the web-services-pinged handler, and fills
// `connections` in rank order (one per endpoint, connected or not).
// 0, 16 without endpoints, 3 without the ping request. Worker thread only.
// Every connection watches `stop`, when given, from its connect on.
[[nodiscard]] int corvane_webservice_connect(std::uint64_t timeout_seconds,
                                             std::vector<std::shared_ptr<HttpsConnection>>& connections,
                                             const std::shared_ptr<StopSignal>& stop = nullptr);

}  // namespace libcorvane
