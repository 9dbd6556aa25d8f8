#pragma once
// The event service's side for the client's tests: an HTTPS/1.1 endpoint on
// 127.0.0.1 with keep-alive that records every request and answers with a
// configurable status and body. Its certificate comes from a test CA (or is
// given, e.g. one from another CA for the trust tests). Runs its own I/O
// thread; every method may be called from any thread.

#include <chrono>
#include <map>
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

// A reply for one path, for the stand-in's use as a plain content host.
struct PathReply {
    unsigned status = 200;
    std::string body;
    // Extra header lines, such as a redirect's Location.
    std::vector<std::pair<std::string, std::string>> headers;
    // Announces the whole body, sends only this many bytes and closes.
    std::optional<std::size_t> truncate_after;
    // With truncate_after: the connection then stays open and silent
    // instead of closing.
    bool silent_after_truncate = false;
    // The reply written a byte at a time, this far apart.
    std::chrono::milliseconds drip{0};
    // No length: the body ends when the connection closes.
    bool no_length = false;
    // Never answered.
    bool stall = false;
    // Waited before the reply is written.
    std::chrono::milliseconds latency{0};
    // In place of `body`: this many filler bytes, made as they are written
    // (a reply far larger than the stand-in wants to hold). With no_length
    // the length is not announced either.
    std::size_t flood = 0;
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

    // Requests to `path` (query excluded) get these replies in turn, the
    // last one again once the list is used up; other paths get set_reply's.
    void set_path_replies(const std::string& path, std::vector<PathReply> replies);
    void set_path_reply(const std::string& path, const PathReply& reply) { set_path_replies(path, {reply}); }
    void clear_path_replies();
    // The most requests that were waiting for their replies at one time.
    std::size_t max_concurrent_requests() const;

    std::vector<EventRequest> requests() const;
    // Those to `path`, query excluded.
    std::vector<EventRequest> requests_to(const std::string& path) const;
    // True once at least `count` requests arrived within `timeout`.
    bool wait_for_requests(std::size_t count, std::chrono::milliseconds timeout) const;
    // TLS handshakes that failed (a client that did not trust the server).
    std::size_t failed_handshakes() const;
    // Bytes of flood bodies the client took (written to the socket) so far.
    std::size_t flood_bytes_written() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace corvane::standins
