#pragma once
// The process-wide list of the service's endpoints (host and port), which the
// host may replace at any time, and the ranked records handed to the host.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <boost/container/small_vector.hpp>

#include "libcorvane/api/export.h"

namespace libcorvane {

struct WebServiceEndpoint {
    std::string host;
    std::uint16_t port = 0;
    // Milliseconds of the last successful exported ranking; a failed ping
    // keeps the earlier value.
    std::optional<std::int32_t> ping;
};

using WebServiceEndpoints = boost::container::small_vector<std::shared_ptr<WebServiceEndpoint>, 4>;

// One ranked endpoint as the web-services-pinged handler receives it.
struct PingedWebService {
    std::string host;
    std::uint16_t port = 0;
    std::int32_t ping = 0;
};

using PingedWebServices = boost::container::small_vector<PingedWebService, 5>;

// A copy of the list, sharing the endpoint objects.
CORVANE_API WebServiceEndpoints get_webservice_endpoints__threadsafe();

// Pings every endpoint on the calling thread and returns the list sorted by
// ping (endpoints without one last, in list order). Any thread, any time.
CORVANE_API WebServiceEndpoints ping_webservices_and_sort_by_ping__threadsafe();

}  // namespace libcorvane

// Replaces the endpoint list with `count` endpoints; count 0 empties it. Returns 0.
CORVANE_C_API int corvane_set_webservice_addresses(const char** hosts, const unsigned short* ports,
                                                   std::size_t count);

// The best endpoint of the latest ranking: a copy of its host to release with
// corvane_free, and its port. 3 without a web service, 16 before any ranking.
CORVANE_C_API int corvane_get_best_webservice_endpoint(char** host, unsigned short* port);
