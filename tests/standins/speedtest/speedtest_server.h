#pragma once
// The speed-test service's side, for tests and benchmarks: one HTTP/1.1
// server (plain, keep-alive) that plays the service and its test servers.
//
//   GET  /config.xml          the configuration (client address, provider,
//                             position, ids to leave out, upload streams)
//   GET  /servers.xml         the first server list
//   GET  /servers-extra.xml   the second one
//   GET  /probe/latency       a few bytes
//   GET  /probe/download?w=N&h=N   (N/350)^2 * 245388 bytes
//   POST /probe/upload        a sink: reads the body until the client ends
//                             it; with `upload_answer_after` set, answers
//                             200 after that many bytes (then closes)
//
// It listens on one port of every address given, so that the servers of a
// list can be told apart by the address in their host (Host header).
// Knobs per path, for the next N requests or all: a status, a stall before
// the answer, a body cut short, a body given outright (oversize or broken
// XML), an endless body. Counts requests per path.
//
// Threads: an io_context on a thread of its own; the knobs and counts may
// be used from any thread.

#include <boost/asio/io_context.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace speedtest_standin {

struct ServerEntry {
    std::string id;
    std::string host;  // "address:port"
    std::string name;
    std::string url;   // the upload URL
    std::string country = "Testland";
    double lat = 0;
    double lon = 0;
};

struct Fault {
    int status = 200;
    std::chrono::milliseconds stall{0};   // before the answer; negative: never answer
    std::optional<std::size_t> truncate{};  // close after this many body bytes
    std::optional<std::string> body{};      // in place of the path's own body
    bool endless = false;                 // a body that never ends
};

struct Options {
    std::vector<std::string> addresses{"127.0.0.1"};
    std::uint16_t port = 0;
    // The configuration.
    std::string client_ip = "203.0.113.7";
    std::string isp = "Standin Broadband";
    double lat = 38.7;
    double lon = -9.1;
    std::string settings_element = "server-settings";
    std::optional<std::string> ignore_ids;
    std::optional<std::string> upload_threads;  // the attribute's text
    // The two server lists.
    std::vector<ServerEntry> lists[2];
    // By default never: the client's body has no end, and the client ends
    // each stream itself when its phase is over. An answer while the body is
    // still being sent does not reach the client's HTTP stack, which sees
    // the close that follows as a failed stream.
    std::size_t upload_answer_after = std::numeric_limits<std::size_t>::max();
};

class SpeedtestServer {
public:
    explicit SpeedtestServer(Options options);
    ~SpeedtestServer();
    SpeedtestServer(const SpeedtestServer&) = delete;
    SpeedtestServer& operator=(const SpeedtestServer&) = delete;

    std::uint16_t port() const { return port_; }
    // "http://<first address>:<port>"
    std::string base_url() const;

    // Changes the documents' contents (the server lists, the configuration).
    void update(const std::function<void(Options&)>& change);

    // A server entry on `address` (one of the listening ones).
    ServerEntry server(const std::string& id, const std::string& address, double lat = 38.7, double lon = -9.1) const;

    // The fault for the next `count` requests of `path` (-1: all of them).
    void set_fault(const std::string& path, const Fault& fault, int count = -1);
    void clear_faults();
    // Latency answers of a host ("address:port") wait this long.
    void set_latency_delay(const std::string& host, std::chrono::milliseconds delay);

    int requests(const std::string& path) const;
    // The User-Agent of the last request that had one.
    std::string user_agent() const;
    // Connections accepted so far (latency probes are bare connects).
    int connections() const;
    std::uint64_t upload_bytes() const;
    std::uint64_t download_bytes() const;

    static std::size_t download_size(int n);

    // The documents as served (no faults).
    std::string config_document() const;
    std::string list_document(int index) const;

    // Internal, for the sessions.
    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    boost::asio::io_context io_;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

}  // namespace speedtest_standin
