#pragma once
// The event service's side for the client's tests: an HTTPS/1.1 endpoint on
// 127.0.0.1 with keep-alive that records every request and answers with a
// configurable status and body. Its certificate comes from a test CA (or is
// given, e.g. one from another CA for the trust tests). Runs its own I/O
// thread; every method may be called from any thread.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/standins/test_ca.h"

namespace corvane::standins {

struct EventRequest {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // Case-insensitive name; the first header of that name.
    std::optional<std::string> header(const std::string& name) const;
};

class EventServiceStandin {
public:
    explicit EventServiceStandin(const TestCa& ca);
    explicit EventServiceStandin(const IssuedCertificate& certificate);
    EventServiceStandin(const EventServiceStandin&) = delete;
    EventServiceStandin& operator=(const EventServiceStandin&) = delete;
    ~EventServiceStandin();

    std::uint16_t port() const;
    // "127.0.0.1:<port>", the form the client's option takes.
    std::string address() const;

    // Every later request gets this reply (200 with "{}" at first).
    void set_reply(unsigned status, const std::string& body);
    // Requests are read and recorded but never answered.
    void set_stalled(bool stalled);

    std::vector<EventRequest> requests() const;
    // True once at least `count` requests arrived within `timeout`.
    bool wait_for_requests(std::size_t count, std::chrono::milliseconds timeout) const;
    // TLS handshakes that failed (a client that did not trust the server).
    std::size_t failed_handshakes() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace corvane::standins
