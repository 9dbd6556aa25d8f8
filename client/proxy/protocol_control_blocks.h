#pragma once
// What the packet diversion recorded for each flow it turned around to the
// local server: the flow as the game sent it, its app, rule and owner. The
// diversion side writes it, the local server reads it back when the flow
// arrives. A UDP block, and a NetFilter TCP block, is erased when the flow's
// tunnel connection closes; a packet-filter TCP block by the diversion, once
// the turned-around connection's teardown is complete. On the NetFilter
// back-end it also carries the queue of upstream UDP datagrams from the
// driver's threads to the local server; on both, how far the local
// server's stop has come.
//
// One per proxy run, shared by the diversion object and the local server.
//
// Threads: every map has its own lock and every user holds it for each
// access; nobody holds two of tcp_lock, udp_mutex and upstream_mutex at
// once. The only nesting is a UDP block's creation mutex: the diversion side
// try-locks it under udp_mutex and lets go at once; the local server takes
// udp_mutex while it holds it (see UdpControlBlock).

#include <boost/asio/ip/address.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unordered_map>

#include "client/platform/net/proxy_conn.h"
#include "client/app/divert_driver.h"
#include "client/app/proxy_conn_owner.h"


namespace corvane {

class App;
struct ProxyRule;

class Connection;

// Diversion-side tracking of a redirected TCP handshake and teardown.
enum TcpFlowState : std::int32_t {
    Closed = 0,
    SynSeen = 1,
    SynAckSeen = 2,
    Established = 3,
    FinSeen = 4,
    BothFinsSeen = 5,
};

// A TCP flow's block is found by what the local server can tell of the
// connection it accepts. On the packet filter the turned-around connection
// comes from the flow's server at the game's port, and the system may give
// one local port to connections to several servers at once: the server is
// part of the key. On NetFilter the redirected connect comes from the game's
// own address, which tells one flow from another no better than the port:
// the server stays unspecified there. Its port is the game's unless the
// redirect's address translation had to pick another (an earlier
// connection from the game's port held the replies); connection tracking
// then names the game's port and the server the connect asked for.
struct TcpControlBlockKey {
    std::uint8_t is_ipv4 = 0;
    std::uint16_t port = 0;  // the game's local port, host order
    boost::asio::ip::address server = {};  // packet filter only
    bool operator==(const TcpControlBlockKey&) const = default;

    // The key of a flow as the game sends it (local side -> server).
    static TcpControlBlockKey of(DivertDriver driver, const ProxyConn& flow);
};

struct TcpControlBlock {
    App* app = nullptr;  // null until a SYN or connect request filled it
    ProxyConn conn;
    std::int32_t state = TcpFlowState::Closed;
    std::shared_ptr<ProxyConnOwner> owner;
    std::shared_ptr<ProxyRule> rule;
    std::uint64_t endpoint_id = 0;  // NetFilter only: the connecting socket's
    // Packet filter: the sequence number of the game's SYN. A SYN with the
    // same number on the same four-tuple is the game's kernel sending it
    // again, not a new connection.
    std::uint32_t syn_seq = 0;
    // The flow's tunnel connection, once the local server made it: a
    // switch-off of the app resets it. On NetFilter its close erases the
    // block, and only while the block names it: a later connect on the
    // four-tuple files a fresh block (a new socket, or a new SYN on the
    // packet filter), which an earlier connection neither claims nor erases.
    std::weak_ptr<Connection> connection;
    // Packet filter: the teardown of the turned-around flow. For each side's
    // FIN, once seen, the acknowledgement number that covers it, and whether
    // the other side has sent that acknowledgement. The local server's
    // socket may close while its last data and FIN are still on their way to
    // the game; the block, which turns them around, lives until both FINs are
    // acknowledged (or a reset ends the flow).
    std::optional<std::uint32_t> app_fin_end;
    std::optional<std::uint32_t> ls_fin_end;
    bool app_fin_acked = false;
    bool ls_fin_acked = false;
};

struct UdpControlBlockKey {
    std::uint16_t port = 0;  // the game's local port, host order
    boost::asio::ip::address address;  // the destination server's address
    bool operator==(const UdpControlBlockKey&) const = default;
};

struct UdpControlBlock {
    UdpControlBlock();

    App* app = nullptr;  // null until a diverted datagram filled it
    ProxyConn conn;
    std::shared_ptr<ProxyConnOwner> owner;
    std::shared_ptr<ProxyRule> rule;
    std::weak_ptr<Connection> connection;
    // Held by the local server while it creates the flow's connection.
    std::shared_ptr<std::mutex> is_connection_being_created;
    std::optional<std::chrono::steady_clock::time_point> first_packet_time;
    std::shared_ptr<unsigned char[]> udp_options;  // NetFilter: the flow's options record
    std::uint64_t endpoint_id = 0;                 // NetFilter: the game socket's endpoint id
};

// A datagram the NetFilter side queued for the local server: one block from
// the C allocator, this header followed by the payload.
struct QueuedDatagram {
    std::uint16_t family = 0;    // 4 or 6
    std::uint16_t app_port = 0;  // host order
    unsigned char remote[28] = {};
    char* data = nullptr;
    std::int32_t size = 0;

    // Null when the allocation fails.
    static QueuedDatagram* make(std::uint16_t family, std::uint16_t app_port, const unsigned char* remote,
                                std::size_t remote_size, const char* payload, std::int32_t size);
};

struct FreeDeleter {
    void operator()(QueuedDatagram* d) const noexcept { std::free(d); }
};
using QueuedDatagramPtr = std::unique_ptr<QueuedDatagram, FreeDeleter>;

struct ControlBlockKeyHash {
    std::size_t operator()(const TcpControlBlockKey& key) const noexcept;
    std::size_t operator()(const UdpControlBlockKey& key) const noexcept;
};

class ProtocolControlBlocks {
public:
    static constexpr std::size_t kMaxQueuedDatagrams = 1024;
    static constexpr std::int32_t kMaxQueuedDatagramSize = 16384;

    ProtocolControlBlocks();
    ProtocolControlBlocks(const ProtocolControlBlocks&) = delete;
    ProtocolControlBlocks& operator=(const ProtocolControlBlocks&) = delete;

    std::shared_mutex tcp_lock;
    std::unordered_map<TcpControlBlockKey, TcpControlBlock, ControlBlockKeyHash> tcp_blocks;
    std::mutex udp_mutex;
    std::unordered_map<UdpControlBlockKey, UdpControlBlock, ControlBlockKeyHash> udp_blocks;
    std::mutex upstream_mutex;
    std::deque<QueuedDatagramPtr> upstream_queue;
    // Set by the local server on the NetFilter back-end; run (posted by the
    // producer) when a datagram lands in an empty queue.
    std::function<void()> on_upstream_queued;
    // The local server's stop as the diversion's stop waits for it: set when
    // the stop begins, and once every connection is closed (the game's TCP
    // sockets reset) and its close told to the application.
    std::atomic<bool> server_stopping{false};
    std::atomic<bool> server_closed{false};

    // The producer's side of the upstream queue: false (datagram dropped)
    // while the queue is full or the datagram is too large. `post` runs
    // on_upstream_queued on the local server's thread when the queue was empty.
    bool queue_upstream(QueuedDatagramPtr datagram, const std::function<void(std::function<void()>)>& post);

    // The diversion side's refill of a UDP block for an outbound datagram
    // (NetFilter adds the endpoint id and options through `fill`). The
    // block is left alone while its connection lives, and the datagram is
    // to be dropped while the local server creates one.
    enum class UdpRefill { recorded, connection_alive, creation_under_way };
    UdpRefill refill_udp_block(const UdpControlBlockKey& key, App* app, const ProxyConn& conn,
                               std::shared_ptr<ProxyConnOwner> owner, std::shared_ptr<ProxyRule> rule,
                               const std::function<void(UdpControlBlock&)>& fill = {});
};

}  // namespace corvane
