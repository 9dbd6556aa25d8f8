#pragma once
// A DNS server on a UDP socket (loopback, or port 53 inside a test's own
// network namespace) that answers from a per-name table. A name without an
// entry gets NXDOMAIN with an SOA in the authority section. Knobs per entry:
// response code, answer and authority records (any odd record the encoder
// can write), a cut after N bytes with the TC bit set, silence, its first N
// queries lost, and a delay before the answer; a delay for every answer of
// the server; PTR answers for reverse lookups. Names compare
// case-insensitively, as DNS servers do.
// One server per address: several may run side by side, each on its own.

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/standins/dns/dns_message.h"

namespace dns_standin {

struct Entry {
    std::uint8_t rcode = kNoError;
    std::vector<Record> answers;    // owner names default to the question
    std::vector<Record> authority;
    std::optional<std::size_t> truncate_to;  // bytes; sets TC
    bool silent = false;
    int lost = 0;  // the first N queries go unanswered, as if lost on the way
    std::chrono::milliseconds delay{0};  // added to the server's latency
};

class DnsServer {
public:
    // address "127.0.0.1" or "::1"; port 0 picks a free one.
    explicit DnsServer(const std::string& address = "127.0.0.1", std::uint16_t port = 0);
    ~DnsServer();
    DnsServer(const DnsServer&) = delete;
    DnsServer& operator=(const DnsServer&) = delete;

    std::uint16_t port() const { return port_; }

    // The entry for a name and query type; type 0 matches every type.
    void set(const std::string& name, std::uint16_t type, Entry entry);
    // The name's A record. A name that exists has no other records: every
    // other type gets an empty answer, not NXDOMAIN, so that a resolver
    // asking A and AAAA keeps the A.
    void set_address(const std::string& name, const std::string& ipv4);
    // Answers the reverse lookup of `address` ("1.2.3.4", "fd00::1") with `name`.
    void set_name_of(const std::string& address, const std::string& name);
    // Every answer leaves this long after its query arrived.
    void set_latency(std::chrono::milliseconds latency);
    // The response the server would send for a query (also used directly).
    std::vector<std::uint8_t> answer(const std::vector<std::uint8_t>& query_bytes);
    // Queries received, decoded, oldest first.
    std::vector<Question> queries() const;

private:
    struct Pending {
        std::chrono::steady_clock::time_point due;
        std::vector<std::uint8_t> bytes;
        std::vector<std::uint8_t> to;  // the sender's socket address
    };

    void run();
    // The answer and how long it waits.
    std::vector<std::uint8_t> answer(const std::vector<std::uint8_t>& query_bytes, std::chrono::milliseconds& delay);

    int socket_ = -1;
    int wake_[2] = {-1, -1};
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::uint16_t>, Entry> entries_;
    std::vector<Question> queries_;
    std::chrono::milliseconds latency_{0};
    std::thread thread_;
};

// Sends one query over UDP to 127.0.0.1:port and returns the raw answer
// (empty after the timeout).
std::vector<std::uint8_t> ask(std::uint16_t port, const std::vector<std::uint8_t>& query_bytes, int timeout_ms = 2000);

}  // namespace dns_standin
