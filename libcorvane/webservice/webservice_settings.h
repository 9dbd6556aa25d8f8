#pragma once
// Settings of the web-service client: the service's paths, the pong token,
// the update credential, the trust store and the time-outs. Built-in values
// come from the build (webservice_defaults.h); the host or a test may replace
// them before the library starts working. Any thread may read them.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace libcorvane {

struct WebServiceSettings {
    std::string ping_path;
    std::string public_key_path;
    std::string login_path;
    std::string server_events_path;
    std::string remote_pings_path;
    std::string update_path;
    // The exact body of a pong (a GUID in braces, shared with the service).
    std::string pong_token;
    // Value of the update check's Authorization header. Never logged.
    std::string update_authorization;
    // PEM file of the trusted roots; empty means the system's store.
    std::string trust_store_file;
    // Built-in endpoint host names (port 443) the endpoint list starts with.
    std::vector<std::string> default_hosts;
    // Connect and socket time-out of new requests.
    std::uint64_t request_timeout_seconds = 10;
    // Deadline of one whole exchange (connect, TLS, the request and the
    // whole reply), beside each read's time-out: a service that answers a
    // byte now and then ends here. The worker gives each request no more,
    // counted from when it takes the request: the kept connection, a
    // ranking pass and any new connection share it. Three reads' worth, far
    // beyond any reply the service sends; zero turns it off.
    std::chrono::milliseconds exchange_deadline{30000};
    // A kept connection idle longer than this is closed, not used: a NAT or
    // router on the way may have dropped it without a word, and a request
    // sent into it meets only silence. Half the shortest idle time-out in
    // common use (4 min, cloud NATs and load balancers; others allow 350 s
    // and more), leaving room for gateways that forget sooner.
    std::chrono::milliseconds kept_connection_idle_limit{120000};
    // How long the web service's stop waits for its worker once the
    // exchange in flight is cancelled. Only a name lookup outlasts the
    // cancel; a worker still in one is left to end by itself.
    std::chrono::milliseconds stop_wait{1000};
    // Deadline of each step of the exported ranking.
    std::chrono::milliseconds ranking_step_timeout{1000};
};

// A copy of the current settings.
WebServiceSettings webservice_settings();
void set_webservice_settings(WebServiceSettings settings);
// The values the build compiled in.
WebServiceSettings default_webservice_settings();

}  // namespace libcorvane
