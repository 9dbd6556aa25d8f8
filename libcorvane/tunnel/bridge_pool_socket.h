#pragma once
// One TCP or UDP socket of a bridge pool, connected to the first bridge of
// its route and bound to the address of one network interface. It owns the
// send queue (one send in flight at a time), the receive buffer, the
// suspension of downstream reading and the byte counters. What it sends and
// what the pool does with what it reads belong to BridgePool.
//
// A send takes everything queued at once, so that a busy flow costs a system
// call per batch rather than per message: a TCP socket writes the queued
// bodies as one gathered write, a UDP socket hands several waiting datagrams
// to the kernel in one sendmmsg, and a run of datagrams of one size in one
// message of it, which the kernel cuts apart (UDP segmentation offload).
//
// Thread: the host I/O thread. Always owned through std::shared_ptr; the
// host may hold one (from the socket callbacks) and use the address as the
// socket's identity.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "libcorvane/api/log.h"
#include "libcorvane/catalog/bridge_server.h"
#include "libcorvane/routing/initial_route.h"
#include "libcorvane/routing/network_interface.h"
#include "libcorvane/tunnel/bridge_pool_descriptor.h"
#include "libcorvane/tunnel/handler_memory.h"
#include "libcorvane/tunnel/message_buffer.h"
#include "libcorvane/tunnel/packet_queue.h"

namespace libcorvane {

class BridgePoolSocket;

// The socket lines that recur per packet while a bridge cannot be reached,
// counted rather than each written. A pool's sockets share them: the pool
// replaces a broken socket at every tick, and the cause stays the same. So
// does each line of such a replacement: the search for a spare route, the
// spare socket made and its connect, its failure, and the end of the socket
// it replaced.
struct SocketLogRepeats {
    explicit SocketLogRepeats(RepeatedLine::Clock clock = &steady_clock_now) noexcept
        : send_failed(clock),
          not_ready(clock),
          ipv4_retry(clock),
          spare_search(clock),
          exclusions_cleared(clock),
          spare_found(clock),
          spare_missing(clock),
          constructed(clock),
          connecting(clock),
          connect_failed(clock),
          closed(clock),
          destructed(clock),
          too_long(clock, std::numeric_limits<std::int64_t>::max()) {}
    RepeatedLine send_failed;         // "Cannot send packet: ..."
    RepeatedLine not_ready;           // "Not connected yet, the packet will be sent later"
    RepeatedLine ipv4_retry;          // "Attempt to use IPv4 for bridge ..."
    RepeatedLine spare_search;        // "Search for spare bridge to replace socket of bridge ..."
    RepeatedLine exclusions_cleared;  // "Clear ignored bridges to try again..."
    RepeatedLine spare_found;         // "Found spare route via bridge ..."
    RepeatedLine spare_missing;       // "No spare route found, current route will be reused..."
    RepeatedLine constructed;         // "Constructed socket ..." of a spare socket
    RepeatedLine connecting;          // "Connect bridge ..." of a spare socket
    RepeatedLine connect_failed;      // "Cannot connect: ..." of any socket
    RepeatedLine closed;              // "Close..." of a replaced socket
    RepeatedLine destructed;          // "Destructed" of a replaced socket
    // "Cannot send packet ...: Message too long": written once, then
    // counted until the pool closes, for on such a path every datagram of
    // that size fails alike.
    RepeatedLine too_long;
};

// Handed to the host when a socket is made (valid during the call).
struct BridgePoolSocketStartupInfo {
    BridgePoolDescriptor descriptor = 0;
    std::shared_ptr<BridgePoolSocket> socket;
    InitialRoute route;
    std::int64_t created_at = 0;  // steady clock, nanoseconds
    std::uint32_t protocol = 0;   // 2 TCP, 4 UDP
    std::uint8_t ip_version = 0;  // 4 or 6
    NetworkInterfaceID network_interface_id{};  // the interface the socket runs on
};

class BridgePoolSocket : public std::enable_shared_from_this<BridgePoolSocket> {
public:
    enum Kind : int { kTcp = 0, kUdp = 1 };

    enum Flag : std::uint8_t {
        kIpv4 = 0x01,
        kIpv6 = 0x02,
        kReady = 0x04,     // set-up request sent: the sender may run
        kAccepted = 0x08,  // the bridge accepted the connection
        kClosed = 0x10,
        kBroken = 0x20,    // the pool's tick replaces the socket
        kSending = 0x40,   // one send in flight
    };

    using Underlying = std::variant<std::monostate, boost::asio::ip::tcp::socket, boost::asio::ip::udp::socket>;

    // Without `repeats` the socket counts its repeated lines on its own. A
    // `spare` socket replaces a broken one: its construction is counted.
    BridgePoolSocket(boost::asio::io_context& io, BridgePoolDescriptor descriptor, int kind, const InitialRoute& route,
                     std::shared_ptr<NetworkInterface> network_interface, std::int64_t now,
                     std::shared_ptr<SocketLogRepeats> repeats = {}, bool spare = false);
    ~BridgePoolSocket();

    BridgePoolSocket(const BridgePoolSocket&) = delete;
    BridgePoolSocket& operator=(const BridgePoolSocket&) = delete;

    // Appends to the send queue; activate() then sends when it can. A UDP
    // socket takes no packet longer than a bridge reads from a datagram
    // (kMaxUdpDatagramSize): it would arrive cut short, or not at all where
    // the path drops IP fragments. False when the packet was not taken.
    // A socket that lags (see lags()) first lets go of the packets at the
    // front of its queue whose copies it no longer owes.
    bool enqueue(std::shared_ptr<OutboundPacket> packet);
    // Empties the send queue and hands over what it held, oldest first.
    PacketQueue take_queue() noexcept;
    // Starts sending the queued packets, oldest first, when no send is in
    // flight and the set-up request has been sent.
    void activate();
    // Sends the whole queue now (at the pool's close): a datagram socket with
    // plain sends, a stream asynchronously, kept open by close() until the
    // queue is out or the drain deadline passes.
    void send_queued_packets_now();
    // The app's reset: after it no queued byte matters, so it replaces the
    // queue; a stream finishes the message it is halfway through first.
    // close() then keeps a stream open until the reset has reached the
    // bridge (the bridge answered the end of stream that follows it), at
    // most kResetDeadline: closed earlier, the kernel could answer the
    // bridge's next bytes with a TCP reset and drop the message unsent.
    void send_ahead(std::shared_ptr<OutboundPacket> packet);
    static constexpr std::chrono::milliseconds kResetDeadline{1000};
    // Idempotent. Tells the host (when some owner still holds the socket),
    // unless `tell_host` is false.
    void close(bool tell_host = true);
    // close() of a socket the pool replaces: its closing and its destruction
    // are counted.
    void close_replaced();

    void mark_broken() noexcept { flags_ |= kBroken; }
    void set_flag(Flag flag) noexcept { flags_ |= flag; }

    BridgePoolDescriptor descriptor() const noexcept { return descriptor_; }
    const InitialRoute& route() const noexcept { return route_; }
    const std::shared_ptr<BridgeServer>& bridge() const noexcept { return bridge_; }
    void set_bridge(std::shared_ptr<BridgeServer> bridge) noexcept { bridge_ = std::move(bridge); }
    const std::shared_ptr<NetworkInterface>& network_interface() const noexcept { return interface_; }
    int kind() const noexcept { return kind_; }
    std::uint8_t flags() const noexcept { return flags_; }
    bool has(Flag flag) const noexcept { return (flags_ & flag) != 0; }
    bool closed() const noexcept { return has(kClosed); }
    bool broken() const noexcept { return has(kBroken); }

    std::int64_t last_activity_at() const noexcept { return last_activity_at_; }
    void set_last_activity_at(std::int64_t at) noexcept { last_activity_at_ = at; }
    // When the bridge last confirmed a packet over this socket (0: never).
    std::int64_t confirmed_at() const noexcept { return confirmed_at_; }
    void set_confirmed_at(std::int64_t at) noexcept { confirmed_at_ = at; }
    std::int64_t suspended_until() const noexcept { return suspended_until_; }
    void set_suspended_until(std::int64_t at) noexcept { suspended_until_ = at; }
    // Made on first use; cancelled and dropped by close().
    boost::asio::steady_timer& suspend_timer();

    MessageBuffer& receive_buffer() noexcept { return receive_buffer_; }
    // TCP: the bytes at the front of the receive buffer that hold data (a
    // message not yet whole); the rest of the buffer is room for the next
    // read.
    std::size_t receive_used() const noexcept { return receive_used_; }
    void set_receive_used(std::size_t used) noexcept { receive_used_ = used; }
    MessageBuffer& request_buffer() noexcept { return request_buffer_; }
    Underlying& underlying() noexcept { return socket_; }
    // Operation state of the one send and the one read in flight.
    HandlerMemory& send_memory() noexcept { return send_memory_; }
    HandlerMemory& read_memory() noexcept { return read_memory_; }
    std::size_t queued() const noexcept { return send_queue_.size(); }
    std::size_t queued_bytes() const noexcept { return send_queue_.bytes(); }
    // A socket whose queue holds this much lags behind the others: the
    // copies it has not sent of packets that another socket got through are
    // no longer owed (the pool settles its delivery entry) and are not sent,
    // as a socket that joins late sends only what is unconfirmed. Else a
    // path slower than the others would queue the whole transfer.
    static constexpr std::size_t kLagBytes = 1 << 20;
    bool lags() const noexcept { return send_queue_.bytes() >= kLagBytes; }
    // Packets of the send in flight.
    std::size_t in_flight() const noexcept { return in_flight_.size(); }

    // The most packets one send takes off the queue (as many buffers as
    // one writev or sendmmsg is handed).
    static constexpr std::size_t kMaxBatch = 64;

    std::uint64_t bytes_sent() const noexcept { return bytes_sent_.load(std::memory_order_relaxed); }
    std::uint64_t bytes_received() const noexcept { return bytes_received_.load(std::memory_order_relaxed); }
    void add_bytes_sent(std::uint64_t n) noexcept { bytes_sent_.fetch_add(n, std::memory_order_relaxed); }
    void add_bytes_received(std::uint64_t n) noexcept { bytes_received_.fetch_add(n, std::memory_order_relaxed); }

    // Sockets alive while logging is enabled (for the log lines).
    static std::size_t live_total() noexcept;

private:
    // A view of buffers that Asio copies by pointer, not by element.
    struct GatherView {
        using value_type = boost::asio::const_buffer;
        using const_iterator = const boost::asio::const_buffer*;
        const_iterator first;
        const_iterator last;
        const_iterator begin() const noexcept { return first; }
        const_iterator end() const noexcept { return last; }
    };

    // Takes up to kMaxBatch packets off the queue and starts their write
    // (TCP) or the send of the first (UDP).
    void start_send();
    // Sends the waiting datagrams in batches while the kernel takes them
    // all; false when the socket broke. What is left waits for an
    // asynchronous send.
    bool send_datagram_batches(boost::asio::ip::udp::socket& udp);
    void on_packet_sent(const boost::system::error_code& error, std::size_t bytes);
    std::uint64_t release_in_flight() noexcept;
    // A numbered packet whose delivery entry for this socket is settled:
    // this socket owes no copy of it.
    bool owes_no_copy(const OutboundPacket& packet) const noexcept;
    void drop_copies_not_owed() noexcept;
    void log_send_failure(const boost::system::error_code& error);
    // A datagram the kernel refused as too long for the path (or an ICMP
    // error that said so, reported at the next send): that copy is lost, as
    // on a path that drops it, and the socket goes on.
    void on_datagram_too_long(const OutboundPacket& packet, const boost::system::error_code& error);
    void close_underlying() noexcept;
    void send_next_while_draining();
    // After the reset is written: ends the stream and closes the socket once
    // the bridge has it, or at drain_until_.
    void linger_until_reset_arrives();
    // Starts the next step of the stream's write in flight (gather_ from
    // written_ on): true while one goes, false once the write is done.
    bool write_step(boost::asio::ip::tcp::socket& tcp);
    void on_write_step(const boost::system::error_code& error, std::size_t bytes);

    boost::asio::io_context& io_;
    BridgePoolDescriptor descriptor_;
    InitialRoute route_;
    std::shared_ptr<BridgeServer> bridge_;
    std::shared_ptr<NetworkInterface> interface_;
    MessageBuffer receive_buffer_;
    MessageBuffer request_buffer_;
    std::size_t receive_used_ = 0;
    std::int64_t last_activity_at_;
    std::int64_t confirmed_at_ = 0;
    int kind_;
    Underlying socket_;
    std::uint8_t flags_ = 0;
    bool counted_ = false;
    bool drain_on_close_ = false;  // close() lets the write in flight and the queue follow
    bool reset_queued_ = false;         // send_ahead() took a reset
    bool stop_at_message_end_ = false;  // the write in flight when it came stops at a message's end
    bool reset_shut_ = false;      // the stream was ended after the reset
    std::chrono::steady_clock::time_point drain_until_{};
    std::int64_t suspended_until_ = 0;
    std::optional<boost::asio::steady_timer> suspend_timer_;
    PacketQueue send_queue_;
    std::vector<std::shared_ptr<OutboundPacket>> in_flight_;
    std::vector<boost::asio::const_buffer> gather_;
    // The stream's write in flight: the bytes of gather_ written so far, and
    // the buffers of its current step.
    std::size_t written_ = 0;
    std::array<boost::asio::const_buffer, kMaxBatch> step_;
    HandlerMemory send_memory_;
    HandlerMemory read_memory_;
    std::atomic<std::uint64_t> bytes_sent_{0};
    std::atomic<std::uint64_t> bytes_received_{0};
    std::shared_ptr<SocketLogRepeats> repeats_;
    bool replaced_ = false;
    // Datagrams of one size go as one segmented send until the kernel or
    // the path refuses it.
    bool segmentation_ = true;
    // Whether the destructor writes its line, and the count it carries;
    // decided at the replacement, so the count is the pool's before it
    // closes, however long the socket outlives it.
    bool destructed_line_ = true;
    std::uint64_t destructed_held_ = 0;
};

}  // namespace libcorvane
