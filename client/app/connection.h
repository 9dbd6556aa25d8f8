#pragma once
// One proxied flow: a game's TCP connection or UDP flow that the local
// server turned into a tunnel connection of the core library. The local
// server makes it (std::make_shared) once the library accepted the
// connection, keeps it under its descriptor until the library reports it
// closed, and feeds its counters and ping figures; the application object,
// the models, the ping monitor and the zombie closer read it.
//
// Threads: made and fed on the core I/O thread. The byte counters and the
// closed flag are atomic; the ping figures sit behind stats_mutex; the rate
// meters are read off-thread without a lock (display only). The packet
// counts share stats_mutex, so a reader sees both of a pair. app_side is the
// local server's own and is touched only on the core I/O thread.
// start_report_sent and end_time belong to the GUI thread.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/circular_buffer.hpp>
#include <boost/smart_ptr/local_shared_ptr.hpp>

#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "client/apps/packet_counts.h"
#include "client/platform/net/proxy_conn.h"
#include "client/app/proxy_conn_owner.h"
#include "libcorvane/api/connection_exports.h"
#include "libcorvane/api/log.h"


namespace corvane {

class App;
class ClientBase;

// Bytes per second over the last five completed seconds (never the current
// one): a bucket for each of those five and one for the second that is
// still filling, so what the current second holds never pushes out one of
// the five.
class ByteRateMeter {
public:
    using Now = std::int64_t (*)();  // steady-clock seconds

    explicit ByteRateMeter(Now now = &steady_seconds) : now_(now) {}
    void add(std::int32_t bytes);
    std::uint32_t rate() const;

    static std::int64_t steady_seconds();

private:
    struct Bucket {
        std::atomic<std::int64_t> second{0};
        std::atomic<std::int32_t> bytes{0};
    };
    static constexpr std::int64_t kWindowSeconds = 5;

    Now now_;
    std::array<Bucket, kWindowSeconds + 1> buckets_;
    std::atomic<std::uint64_t> current_{0};
};

struct PingStats {
    std::int32_t min = 2147483647;
    std::int32_t max = -2147483647 - 1;
    std::uint64_t count = 0;
    std::int64_t sum = 0;
};

struct JitterStats {
    std::uint64_t count = 0;
    std::int64_t sum = 0;
};

struct PingSummary {
    std::int32_t min = 0;
    std::int32_t avg = 0;
    std::int32_t max = 0;
    std::int32_t jitter = 0;
    std::int32_t last = 0;
    // A sample was taken: on a fast path every figure may read 0 ms.
    bool measured = false;
    bool operator==(const PingSummary&) const = default;
};

// Tells a round trip well above the recent ones: more than three standard
// deviations and 3 ms above the mean of up to ten stored samples, once at
// least three are stored. The very first sample is not stored.
class RttSpikeDetector {
public:
    bool isSpike(std::int32_t rtt);

private:
    bool first_seen_ = false;
    boost::circular_buffer<std::int32_t> samples_{10};
};

// Buffers of the local server: single-thread reference counts.
using SharedBuffer = boost::local_shared_ptr<std::vector<char>>;
using SharedTcpSocket = boost::local_shared_ptr<boost::asio::ip::tcp::socket>;

// The local server's end of a TCP connection.
struct TcpAppSide {
    SharedTcpSocket app_socket;
    std::uint8_t ds_sent_fin = 0;
    std::uint8_t app_sent_fin = 0;
    std::deque<SharedBuffer> downstream_queue;
    bool reading_enabled = true;
    // One read of the game's socket at a time: a read's bytes are handed to
    // the tunnel when its completion runs, and the completions of two reads
    // need not run in the order the socket filled them.
    SharedBuffer read_buffer;
    bool read_in_flight = false;
    // "Downstream queue is not empty": a game that reads slower than the
    // tunnel carries fills its socket hundreds of times a second.
    libcorvane::RepeatedLine downstream_suspends{&steady_now};

    // The library's clock.
    static std::int64_t steady_now() noexcept;
};

// The local server's end of a UDP flow.
struct UdpAppSide {
    // "Cannot send upstream data": each datagram the tunnel cannot take
    // (one too long for its relay sockets) again.
    libcorvane::RepeatedLine upstream_failures{&TcpAppSide::steady_now};
    boost::asio::ip::udp::endpoint app_endpoint;   // packet filter: where replies go
    std::shared_ptr<unsigned char[]> udp_options;  // NetFilter: the flow's options record
    std::uint64_t endpoint_id = 0;                 // NetFilter: the game socket
    std::array<unsigned char, 28> remote_address{};  // NetFilter: the destination socket address
};

class Connection {
public:
    Connection(const libcorvane::CreateConnectionArgs& args, const libcorvane::BridgePoolStartupInfo& info, App* app,
               const std::shared_ptr<ProxyConnOwner>& owner, bool is_ipv6, bool launcher,
               std::optional<std::int64_t> report_lifetime, bool uses_multi_internet = false);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Copies the flow's addresses and ports.
    void set_flow(const ProxyConn& conn);

    void addPingSample(std::int32_t rtt);
    std::optional<std::int32_t> lastPing() const;
    bool pingStats(std::int32_t& min, std::int32_t& max, std::int32_t& avg) const;
    PingSummary pingSummary() const;
    // The library's latest counts; the last ones stay after the close.
    void setPacketCounts(PacketCounts counts);
    PacketCounts packetCounts() const;
    // "<country code> <location>", empty when the address is unknown or the
    // client base stops. Blocks until the core I/O thread answered.
    QString destinationLocation(ClientBase* client) const;

    static std::int64_t live_count() noexcept { return live_.load(); }
    // 2 TCP, 4 UDP.
    static constexpr std::uint32_t kTcp = 2;
    static constexpr std::uint32_t kUdp = 4;

    App* const app;
    const libcorvane::BridgePoolDescriptor descriptor;
    const QString id;
    const std::uint32_t protocol;
    const std::shared_ptr<ProxyConnOwner> owner;
    const std::chrono::steady_clock::time_point start_time;
    const bool is_ipv6;
    const bool launcher;
    const std::optional<std::int64_t> report_lifetime;
    std::atomic<bool> closed{false};
    const std::uint32_t fs_id;
    const std::uint32_t community_server_id;
    // 1 static, 2 automatic, 3 by continent, 4 by region.
    const std::uint32_t fs_selection_mode;
    boost::asio::ip::address src_addr = boost::asio::ip::address_v4();
    boost::asio::ip::address dst_addr = boost::asio::ip::address_v4();
    boost::asio::ip::address dst_addr_v4 = boost::asio::ip::address_v4();
    std::uint16_t src_port = 0;
    std::uint16_t dst_port = 0;
    std::atomic<std::uint64_t> upstream_bytes{0};
    std::atomic<std::uint64_t> downstream_bytes{0};
    ByteRateMeter upstream_rate;
    ByteRateMeter downstream_rate;
    bool start_report_sent = false;
    std::optional<std::chrono::steady_clock::time_point> end_time;
    std::variant<TcpAppSide, UdpAppSide> app_side;
    std::optional<RttSpikeDetector> rtt_spike_detector;
    bool created_hook_called = false;
    const bool uses_multi_internet;
    // Set while the connection is the one its app's row in the connections
    // model shows; the in-game overlay reads it. GUI thread writes.
    std::atomic<bool> featured{false};

    std::uint32_t process_id() const { return owner ? owner->pid : 0; }
    TcpAppSide* tcp() { return std::get_if<TcpAppSide>(&app_side); }
    UdpAppSide* udp() { return std::get_if<UdpAppSide>(&app_side); }

private:
    mutable std::mutex stats_mutex_;
    std::optional<std::int32_t> last_ping_;
    PingStats ping_stats_;
    JitterStats jitter_stats_;
    PacketCounts packet_counts_;

    static inline std::atomic<std::int64_t> live_{0};
};

}  // namespace corvane
