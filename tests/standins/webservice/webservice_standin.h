#pragma once
// One HTTPS/1.1 endpoint of the web-service stand-in: keep-alive, on
// 127.0.0.1 and ::1 with one port, with a certificate for "localhost" from a
// test CA. It answers through a StandinService that several endpoints share
// and applies its own fault knobs. Runs its own I/O thread; every method may
// be called from any thread.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "tests/standins/test_ca.h"

namespace corvane::standins {

class StandinService;

enum class PongFault {
    kNone,
    kExtraByte,  // the token plus one byte
    kOtherBody,  // 200 with another text
    kNotFound,   // 404
};

struct EndpointFaults {
    // Added before every reply (pings included).
    std::chrono::milliseconds latency{0};
    PongFault pong = PongFault::kNone;
    // Every reply carries "Connection: close" and the connection ends after it.
    bool close_after_reply = false;
    // Requests whose path starts with one of these are never answered.
    std::set<std::string> stall_paths;
    // Requests over the connections accepted so far (numbered up to this)
    // are never answered either: connections a router on the way forgot
    // without a word, while new ones are served.
    std::size_t silent_up_to_connection = 0;
    // Replies to requests whose path starts with one of these are written
    // one byte at a time (each in a TLS record of its own), `drip_interval`
    // apart: a service that answers, but too slowly for any deadline.
    std::set<std::string> drip_paths;
    std::chrono::milliseconds drip_interval{1000};
    // Replies to requests whose path starts with one of these are held
    // back `hold` (after `latency`), then sent whole: a service that
    // answers after the client has given up.
    std::set<std::string> held_paths;
    std::chrono::milliseconds hold{0};
    // A request whose path starts with one of these kills the endpoint: no
    // reply, every connection dropped, nothing accepted any more.
    std::set<std::string> die_on_paths;
    // A reply header longer than a client's 64 KiB limit.
    bool oversized_header = false;
    // A Content-Length one byte over a client's 10 MiB limit.
    bool oversized_body = false;
};

class WebServiceStandin {
public:
    // Serves `certificate`, or one for "localhost", 127.0.0.1 and ::1 from `ca`.
    WebServiceStandin(std::shared_ptr<StandinService> service, const TestCa& ca, int id = 0,
                      std::optional<IssuedCertificate> certificate = std::nullopt);
    WebServiceStandin(const WebServiceStandin&) = delete;
    WebServiceStandin& operator=(const WebServiceStandin&) = delete;
    ~WebServiceStandin();

    std::uint16_t port() const;
    bool listens_on_ipv6() const;
    int id() const;

    void set_faults(const EndpointFaults& faults);
    EndpointFaults faults() const;
    // Stops accepting and drops every connection; returns once done.
    void die();
    bool dead() const;
    // TLS connections accepted so far (handshake done).
    std::size_t connections_accepted() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace corvane::standins
