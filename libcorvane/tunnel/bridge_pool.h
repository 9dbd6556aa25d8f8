#pragma once
// A bridge pool carries one redirected application connection (a TCP or UDP
// flow towards its destination server, DS) through relay servers: one to
// four bridge sockets along routes from the route search, each sent the
// connection set-up request naming the final server (FS) and the DS. Every
// upstream packet goes over all sockets at once and the first copy to arrive
// wins; downstream packets are confirmed, deduplicated and (for TCP) put in
// order. Once a second the pool keeps its sockets alive and replaces broken
// or silent ones with sockets to spare bridges.
//
// Upstream is towards the DS, downstream back to the application. A TCP
// connection whose sockets are all UDP sockets is an "unreliable tunnel":
// smaller packets, lost downstream packets re-requested every second. One
// with UDP routes sends the smaller packets too while no TCP bridge socket
// works, and at other times packets that fit one datagram unfragmented on
// any path, so that its UDP sockets can carry every packet once its TCP
// bridges break. No UDP socket sends a datagram longer than a bridge reads.
// A TCP connection also sends an unconfirmed packet again by itself once
// its retransmission timer runs out, over its UDP sockets, while no TCP
// stream confirms what it carries: a datagram lost at the end of what the
// app sends is asked for by no bridge.
//
// The members are spread over four sources: bridge_pool.cpp (construction,
// start, set-up exchange, dispatch, FIN/RST, close), bridge_pool_sockets.cpp
// (socket creation and reading), bridge_pool_data_path.cpp (numbering,
// confirmation, ordering, retransmission) and bridge_pool_liveness.cpp (the
// tick and the spare-bridge failover).
//
// Thread: everything runs on the host I/O thread, without locks. Completion
// handlers hold shared references to the pool and the socket; a handler that
// finds the pool closing returns at once.

#include <boost/asio/io_context.hpp>
#include <boost/container/small_vector.hpp>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/records.h"
#include "libcorvane/tunnel/bridge_pool_descriptor.h"
#include "libcorvane/tunnel/bridge_pool_network.h"
#include "libcorvane/tunnel/bridge_pool_socket.h"
#include "libcorvane/tunnel/message_buffer.h"
#include "libcorvane/tunnel/outbound_packet.h"
#include "libcorvane/tunnel/outbound_packet_list.h"
#include "libcorvane/tunnel/process_information.h"
#include "libcorvane/tunnel/round_trip_estimator.h"
#include "libcorvane/tunnel/tunnel_format.h"

namespace libcorvane {

// The steady clock in nanoseconds; tests put a manual clock here.
using NowFunction = std::int64_t (*)() noexcept;

class BridgePool : public std::enable_shared_from_this<BridgePool> {
public:
    enum Flag : std::uint8_t {
        kCounted = 0x01,         // counted in the live-pool total
        kClosing = 0x02,
        kClosed = 0x04,
        kTcpConnection = 0x08,
        kUdpConnection = 0x10,
        kUpstreamPaused = 0x20,
        kHasTcpSockets = 0x40,
        kAppSentFin = 0x80,
    };
    enum DsFlag : std::uint8_t { kDsFin = 0x01, kDsRst = 0x02 };

    struct Routes {
        std::uint8_t tcp_routes = 0;
        std::uint8_t udp_routes = 0;
        std::uint8_t prefer_local = 0;
        std::uint8_t prefer_ipv6 = 0;
    };

    static constexpr std::uint32_t kProtocolTcp = 2;
    static constexpr std::uint32_t kProtocolUdp = 4;

    // Upstream packets above this many unconfirmed pause a TCP application
    // whose packets are whole payloads.
    static constexpr std::size_t kPauseThreshold = 100;
    // So do this many bytes of them: a payload is never split, so with the
    // count alone an application that writes large blocks would have 100 of
    // them waiting. A connection whose packets are cut to fit a datagram
    // pauses by these bytes alone, so that its window holds as much as one
    // whose packets are whole.
    static constexpr std::size_t kPauseBytes = 1 << 20;
    // Payload per data packet on an unreliable tunnel.
    static constexpr std::size_t kUnreliableChunk = 444;
    // What a data packet's header and fields add to its payload, at most.
    static constexpr std::size_t kDataPacketOverhead = 64;
    // The longest datagram that crosses any path without IP fragments: one
    // of the smallest MTU IPv6 allows, 1280 (1280 - 40 - 8), over IPv4 as
    // well. Tunnels, VPNs and PPPoE links below 1500 are common, and some
    // drop fragments.
    static constexpr std::size_t kUnfragmentedDatagram = 1232;
    // Payload per data packet of a TCP connection with UDP routes while a TCP
    // bridge socket works: a packet made then may have to go over a UDP
    // socket later, when the TCP bridges break, and a path that drops IP
    // fragments carries nothing longer.
    static constexpr std::size_t kUdpRouteChunk = kUnfragmentedDatagram - kDataPacketOverhead;
    // A TCP connection with UDP routes (or UDP sockets alone) whose oldest
    // unconfirmed packet has waited this long as the oldest, with no packet
    // confirmed the first time meanwhile or the oldest sent again
    // kStuckPacketTries times, makes no progress: its packets cannot cross,
    // and the connection is reset rather than left frozen, however far the
    // retransmission timer has backed off, and whatever sockets came, went
    // or broke meanwhile. Only a TCP stream that confirms holds it off
    // (kStalledStreamWait), without moving its clock.
    // Loss alone does not trip it, for what crosses is confirmed; nor does a
    // destination that is only slow to read, for its relay still confirms
    // what arrives; nor an outage without a socket that sends, for the last
    // copy (kStuckProbeWait) waits for one, and the pool's silence bound
    // ends an outage whose bridges are not heard.
    static constexpr std::int64_t kStuckPacketAge = 10'000'000'000;
    // An oldest packet sent again this often in that time, each copy lost,
    // makes no progress though packets behind it are confirmed; once the
    // bound has run out it goes again once a kStuckProbeWait until it has.
    static constexpr std::uint32_t kStuckPacketTries = 10;
    // Once the bound has run out, the oldest packet goes once more and the
    // connection is reset only if this copy, too, is not confirmed within
    // this wait. The copy goes over a socket that sends; while none does
    // (an outage, a replacement still being set up) the bound waits for
    // the copy the next socket's set-up sends.
    static constexpr std::int64_t kStuckProbeWait = 1'000'000'000;
    // A TCP stream that a bridge accepted and that still works carries the
    // connection while it confirms: neither the retransmission timer nor
    // the no-progress bound counts on UDP meanwhile. Once it has confirmed
    // nothing for this long, and the oldest packet no socket confirmed is
    // as old, it carries nothing, however alive its socket: its kernel
    // sees every byte acknowledged and its bridge may still ask for
    // keep-alives, yet no packet gets through it.
    static constexpr std::int64_t kStalledStreamWait = 3'000'000'000;
    // How far ahead of the expected number a downstream packet may be. Beyond
    // it a TCP packet is dropped unconfirmed (a bridge resends it later) and a
    // UDP packet is delivered with only the latest missing numbers recorded.
    // The bytes held ahead of a TCP gap are bounded as well, by
    // pending_downstream_byte_limit().
    static constexpr std::uint64_t kMaxDownstreamGap = 16384;
    static constexpr std::size_t kMaxMissingUdpNumbers = 4096;

    // A connection's data packets, both directions together, and how many of
    // them did not get through. Upstream, a packet is lost when no relay
    // confirmed it before the pool gave it up; downstream, a number below
    // the highest received is lost when it never came while it could still
    // be delivered. A copy over any route is enough, so duplication over
    // several routes lowers the figure.
    struct PacketCounts {
        std::uint64_t packets = 0;
        std::uint64_t lost = 0;
        bool operator==(const PacketCounts&) const = default;
    };

    // Reports failures through `error`; a null process throws std::logic_error.
    BridgePool(boost::asio::io_context& io, BridgePoolDescriptor descriptor,
               std::shared_ptr<BridgePoolNetwork> network, std::shared_ptr<App> app,
               std::shared_ptr<CommunityServer> community_server, std::uint32_t protocol, Routes routes,
               std::shared_ptr<FinalServer> final_server, const CORVANE_HOST_ADDRESS& destination,
               std::uint16_t destination_port, std::int64_t now, Error& error,
               std::shared_ptr<ProcessInformation> process, NowFunction clock = nullptr);
    ~BridgePool();

    BridgePool(const BridgePool&) = delete;
    BridgePool& operator=(const BridgePool&) = delete;

    // --- driven by the exports ---
    [[nodiscard]] int start(const void* payload, std::size_t size);
    [[nodiscard]] int send_payload(const void* bytes, std::size_t count);
    void send_tcp_fin();
    void send_tcp_rst();
    void close(const char* reason);
    void suspend_downstream(int ms);
    // When the library lets go of the pool without closing it (terminate):
    // stops every socket without a word to the host, so that no pending
    // read keeps the pool alive and talking to its bridges.
    void abandon() noexcept;
    // --- driven by the registry, once a second ---
    void tick(std::int64_t now);

    // --- messages and socket events ---
    void dispatch_message(const std::shared_ptr<BridgePoolSocket>& socket, std::span<const std::uint8_t> message,
                          std::int64_t now);
    void on_bridge_socket_connected(const std::shared_ptr<BridgePoolSocket>& socket,
                                    const boost::system::error_code& error);
    void on_connection_setup_request_sent(const std::shared_ptr<BridgePoolSocket>& socket,
                                          const boost::system::error_code& error, std::size_t bytes);

    // --- sockets ---
    // A `spare` socket replaces a broken one; its lines are counted.
    Error create_socket(const InitialRoute& route, int kind, int ip_version,
                        const std::shared_ptr<NetworkInterface>& network_interface, bool spare = false);
    [[nodiscard]] int receive_data(const std::shared_ptr<BridgePoolSocket>& socket, std::size_t position,
                                   std::size_t count);
    [[nodiscard]] int receive_data_from_tcp_bridge(const std::shared_ptr<BridgePoolSocket>& socket,
                                                   std::size_t position, std::size_t count);
    [[nodiscard]] int receive_data_from_udp_bridge(const std::shared_ptr<BridgePoolSocket>& socket);
    void on_tcp_bridge_sent_data(const std::shared_ptr<BridgePoolSocket>& socket,
                                 const boost::system::error_code& error, std::size_t bytes);
    // A UDP socket has datagrams to read (or an error to tell).
    void on_udp_bridge_readable(const std::shared_ptr<BridgePoolSocket>& socket,
                                const boost::system::error_code& error);
    // One datagram as read: a whole message is dispatched, a short one
    // logged.
    void handle_datagram(const std::shared_ptr<BridgePoolSocket>& socket, std::span<const std::uint8_t> datagram,
                         std::int64_t now);
    // Reads and hands on the datagrams that wait, a batch at a time, until
    // none waits or the host suspends the downstream; false when a read
    // failed (the socket is then broken).
    bool read_waiting_datagrams(const std::shared_ptr<BridgePoolSocket>& socket, std::int64_t now);

    // --- data path ---
    std::shared_ptr<OutboundPacket> create_outbound_packet(std::uint32_t message_id, std::size_t reserve,
                                                           std::int64_t now, std::size_t* used = nullptr);
    // The sockets a packet goes over.
    enum class Over : std::uint8_t {
        kEverySocket,
        kUdpSockets,
        // Every socket but those that lag far behind (BridgePoolSocket::lags),
        // unless all do: a confirmation queued behind a lagging socket's
        // backlog comes too late to matter, the others carry it.
        kSocketsKeepingUp,
    };
    [[nodiscard]] int send_outbound_packet(const std::shared_ptr<OutboundPacket>& packet, std::int64_t now,
                                           Over over = Over::kEverySocket);
    [[nodiscard]] int on_data_packet(const std::shared_ptr<BridgePoolSocket>& socket,
                                     std::span<const std::uint8_t> message, std::int64_t now);
    [[nodiscard]] int on_confirmation(const std::shared_ptr<BridgePoolSocket>& socket,
                                      std::span<const std::uint8_t> message, std::int64_t now);
    [[nodiscard]] int on_retransmission_request(const std::shared_ptr<BridgePoolSocket>& socket,
                                                std::span<const std::uint8_t> message, std::int64_t now);
    void deliver_payload(const std::uint8_t* bytes, std::size_t count, std::int64_t now);
    [[nodiscard]] int request_retransmission(const BridgePoolSocket* socket, std::uint64_t first, std::uint64_t last,
                                             std::int64_t now);
    [[nodiscard]] int request_retransmission_walk(const BridgePoolSocket* socket, std::uint64_t first,
                                                  std::uint64_t last, std::int64_t now);
    [[nodiscard]] int request_and_remember_retransmission(const BridgePoolSocket* socket, std::uint64_t first,
                                                          std::uint64_t last, std::int64_t now);
    [[nodiscard]] int send_retransmission_request(std::uint64_t first, std::uint64_t last, std::int64_t now);
    std::size_t purge_outbound_packets(std::int64_t now);
    void log_outbound_packets() const;

    // --- liveness ---
    void replace_socket(std::size_t slot, std::int64_t now);
    [[nodiscard]] int exclude_spare_bridge(std::uint32_t bridge_id);

    // --- state, for the exports and for tests ---
    BridgePoolDescriptor descriptor() const noexcept { return descriptor_; }
    std::uint8_t flags() const noexcept { return flags_; }
    std::uint8_t ds_flags() const noexcept { return ds_flags_; }
    bool closing() const noexcept { return (flags_ & kClosing) != 0; }
    bool closed() const noexcept { return (flags_ & kClosed) != 0; }
    bool tcp() const noexcept { return (flags_ & kTcpConnection) != 0; }
    bool udp() const noexcept { return (flags_ & kUdpConnection) != 0; }
    // A TCP connection without TCP bridge sockets.
    bool unreliable() const noexcept { return (flags_ & (kTcpConnection | kHasTcpSockets)) == kTcpConnection; }
    // A TCP connection that no TCP bridge socket carries now: it has none,
    // or none that a bridge accepted and that still works, as while its
    // bridges refuse TCP or before the first accepts. What it sends is then
    // only on UDP sockets. The packet cut goes by it, and so does the hold of
    // the app's FIN.
    bool without_working_tcp_socket() const noexcept;
    // Whether some socket sends what is queued on it now.
    bool any_socket_sends() const noexcept;
    const SessionGid& session_gid() const noexcept { return session_gid_; }
    // 36 lower-case hexadecimal characters in groups 8-4-4-4-12.
    std::string session_gid_text() const;
    const std::vector<std::shared_ptr<BridgePoolSocket>>& sockets() const noexcept { return sockets_; }
    const OutboundPacketList& unconfirmed() const noexcept { return unconfirmed_; }
    std::size_t unconfirmed_count() const noexcept { return unconfirmed_count_; }
    // Body bytes of those packets.
    std::size_t unconfirmed_bytes() const noexcept { return unconfirmed_bytes_; }
    std::uint64_t next_downstream_number() const noexcept { return next_downstream_number_; }
    std::uint64_t last_upstream_number() const noexcept { return last_upstream_number_; }
    const std::vector<std::uint32_t>& spare_exclusions() const noexcept { return spare_exclusions_; }
    std::size_t pending_downstream() const noexcept { return pending_downstream_.size(); }
    std::size_t pending_downstream_bytes() const noexcept { return pending_downstream_bytes_; }
    std::size_t missing_downstream() const noexcept { return missing_downstream_.size(); }
    std::size_t requested_retransmissions() const noexcept { return requested_retransmissions_.size(); }
    std::int64_t last_received_at() const noexcept { return last_received_at_; }
    // When the last data packet or confirmation came in (0: none yet).
    std::int64_t last_data_at() const noexcept { return last_data_at_; }
    std::int64_t last_sent_at() const noexcept { return last_sent_at_; }
    std::int64_t now() const noexcept { return clock_(); }
    PacketCounts packet_counts() const noexcept;

    // Pools alive that were counted (for the log lines).
    static std::size_t live_total() noexcept;

private:
    void log_construction() const;
    [[nodiscard]] int build_setup_request();
    void log_initial_routes(const std::vector<std::shared_ptr<NetworkInterface>>& interfaces,
                            const InitialRoutesByInterface& routes) const;
    void send_setup_request(const std::shared_ptr<BridgePoolSocket>& socket);
    // Socket options after the connect; false when the socket cannot go on.
    bool configure_connected_socket(const std::shared_ptr<BridgePoolSocket>& socket);
    void start_reading(const std::shared_ptr<BridgePoolSocket>& socket);
    void on_connection_response(const std::shared_ptr<BridgePoolSocket>& socket,
                                std::span<const std::uint8_t> message);
    void on_keep_alive_request(const std::shared_ptr<BridgePoolSocket>& socket, std::int64_t now);
    Error on_server_port_changed(const std::shared_ptr<BridgePoolSocket>& socket,
                                 std::span<const std::uint8_t> message);
    [[nodiscard]] int send_session_message(std::uint32_t message_id, std::int64_t now);
    void set_upstream_paused(bool paused);
    // A TCP connection with UDP routes whose TCP bridge sockets do not work
    // (none accepted yet, or all refused): only its UDP sockets carry what
    // it sends now, so its packets are cut as an unreliable tunnel's, to fit
    // a datagram whole. A path that drops IP fragments carries nothing
    // longer.
    bool carried_by_udp_alone() const noexcept {
        return without_working_tcp_socket() && (unreliable() || routes_.udp_routes > 0);
    }
    // The most payload one data packet takes now.
    std::size_t payload_limit(std::size_t count) const noexcept;
    // A numbered packet that no socket of the pool can carry, now or after
    // a replacement (longer than a datagram, and no TCP socket): a UDP
    // connection loses that datagram, with a line that names it. A TCP
    // connection's packets never get there, since they are cut to fit a
    // datagram whenever it has UDP routes; were one to, the connection would
    // be reset, for the stream could never go on past it.
    void on_uncarriable_packet(const OutboundPacket& packet);
    // Sends the app's TCP RST once the current handler is done (its caller
    // may be walking the packet list that the close lets go of).
    void schedule_reset();
    // Until when a TCP stream spares the retransmission timer and the
    // no-progress bound (kStalledStreamWait), with `oldest` the oldest
    // packet no socket confirmed (null: found here); 0 while none does.
    std::int64_t tcp_stream_spares_until(std::int64_t now, const OutboundPacket* oldest = nullptr) const;
    // Whether the connection makes no progress (kStuckPacketAge); it then
    // resets the connection, unless a confirmation read with the request
    // shows the packet crossed, with a line that names the oldest unconfirmed
    // packet, its size and why. Asked at each resend of a packet (`sent`,
    // which can be no older than the oldest) and at each tick.
    bool stuck(std::int64_t now, const OutboundPacket* sent = nullptr);
    // Packets cut to fit a datagram: a TCP connection that has, or may
    // come to have, only UDP sockets.
    bool cuts_packets() const noexcept { return tcp() && (unreliable() || routes_.udp_routes > 0); }
    // Sends each unconfirmed packet whose timer ran out again, over the UDP
    // sockets, while no TCP socket carries the stream (a TCP stream loses
    // nothing, and a new socket gets every unconfirmed packet at its
    // set-up); due at retransmit_at_.
    void resend_overdue_packets(std::int64_t now);
    bool has_datagram_socket() const noexcept;
    // A message whose session GID is not the pool's: another session's, to
    // a local port this pool took over, or a datagram delayed on the way.
    // Messages without a GID are the pool's.
    bool foreign_session(std::span<const std::uint8_t> message) const noexcept;
    bool udp_payload_expired(std::int64_t now) const noexcept;
    // True once the destination has owed an answer to the application's FIN
    // for longer than the setting allows.
    bool fin_answer_overdue(std::int64_t now) const noexcept;
    void add_delivery_entries(OutboundPacket& packet);
    void cancel_confirmation_requests();
    void log_usage(const char* what, std::size_t used, std::size_t reserve) const;
    bool upstream_window_full() const noexcept {
        return unconfirmed_bytes_ >= kPauseBytes || (unconfirmed_count_ >= kPauseThreshold && !cuts_packets());
    }
    // While held (the messages of one read being handed on), sends only
    // queue, so that what they answer leaves together; the release starts
    // every socket's sender.
    void hold_sends() noexcept { ++send_holds_; }
    void release_sends() noexcept;
    class SendHold {
    public:
        explicit SendHold(BridgePool& pool) noexcept : pool_(pool) { pool_.hold_sends(); }
        ~SendHold() { pool_.release_sends(); }
        SendHold(const SendHold&) = delete;
        SendHold& operator=(const SendHold&) = delete;

    private:
        BridgePool& pool_;
    };
    // Hands the counts to the host when they changed since the last time.
    void report_packet_counts();
    // Gives up the missing UDP numbers that can no longer arrive in time.
    void expire_missing_downstream(std::int64_t now);
    // What is still owed when the pool closes is lost: the unconfirmed
    // upstream packets and the numbers missing downstream.
    void give_up_at_close() noexcept;
    // Sends the application's FIN to the bridges; closes the pool when the
    // destination's FIN came already.
    void pass_tcp_fin(std::int64_t now);
    // Lets go of what a closed pool no longer needs.
    void release_memory() noexcept;
    // The counts of repeated lines not written yet: once their interval has
    // passed, or all of them with `end`.
    void log_held_repeats(bool end);

    boost::asio::io_context& io_;
    BridgePoolDescriptor descriptor_;
    std::shared_ptr<BridgePoolNetwork> network_;
    std::shared_ptr<App> app_;
    std::shared_ptr<FinalServer> final_server_;
    CORVANE_HOST_ADDRESS destination_{};
    std::uint16_t destination_port_ = 0;
    std::shared_ptr<CommunityServer> community_server_;
    std::shared_ptr<ProcessInformation> process_;
    NowFunction clock_;
    std::shared_ptr<SocketLogRepeats> socket_repeats_;
    RepeatedLine obsolete_udp_packets_;  // "Delete obsolete UDP data packet", one per datagram while a bridge is down
    // "Pause getting data from app" and its "Resume": a bulk transfer fills
    // the window hundreds of times a second.
    RepeatedLine upstream_pauses_;
    RepeatedLine upstream_resumes_;
    // "Schedule receiving data ... later" and "Continue receiving data": the
    // host suspends the downstream each time the game's socket is full.
    RepeatedLine downstream_delays_;
    RepeatedLine downstream_continues_;
    // "Request to retransmit packets": while the downstream is suspended a
    // UDP socket is not read, and each datagram the kernel drops is a gap.
    RepeatedLine retransmission_requests_;
    // "Drop packet ...: N bytes already wait": behind a gap that stays open
    // every further packet is dropped.
    RepeatedLine pending_overflows_;
    // "Resend all queued packets instead of keep-alive response": at each
    // keep-alive a bridge asks for while no TCP bridge socket works.
    RepeatedLine keep_alive_resends_;
    // "Drop message ... of another session": what a stale session's bridge
    // still sends to the port recurs at its rate.
    RepeatedLine foreign_messages_;
    // "... fits no bridge socket" of a UDP connection's long datagrams.
    RepeatedLine uncarriable_datagrams_;
    // "Cannot enqueue data packet": each such datagram again.
    RepeatedLine enqueue_failures_;
    // "Resend ... unconfirmed packets, no confirmation within ...": while a
    // path loses datagrams, at each run of the timer.
    RepeatedLine timeout_resends_;
    bool reset_scheduled_ = false;
    std::uint8_t flags_ = 0;
    std::uint8_t ds_flags_ = 0;
    std::vector<std::shared_ptr<BridgePoolSocket>> sockets_;
    OutboundPacketList unconfirmed_;
    // Packets of the list that no socket has confirmed; as wide as a size,
    // so a long UDP flow cannot wrap it.
    std::size_t unconfirmed_count_ = 0;
    std::size_t unconfirmed_bytes_ = 0;
    // Body bytes of the listed packets that a socket confirmed and that wait
    // for the others' confirmations (of their round trips): at most
    // kPauseBytes, so that a socket whose path holds megabytes does not keep
    // every packet of a transfer alive.
    std::size_t kept_confirmed_bytes_ = 0;
    unsigned send_holds_ = 0;
    std::uint64_t next_downstream_number_ = 1;
    std::uint64_t last_upstream_number_ = 0;
    std::uint64_t highest_downstream_number_ = 0;
    std::uint64_t upstream_lost_ = 0;
    std::uint64_t downstream_lost_ = 0;
    PacketCounts reported_counts_;
    SessionGid session_gid_{};
    Routes routes_;
    MessageBuffer setup_request_;
    bool started_ = false;
    std::int64_t last_sent_at_;
    std::int64_t last_received_at_;
    // After the application's FIN: when it went, and when data last came
    // (a data packet or a confirmation); keep-alives do not count.
    std::int64_t app_fin_at_ = 0;
    std::int64_t last_data_at_ = 0;
    // The application's FIN waits for the confirmation of every packet before
    // it while a UDP socket may carry it, or no TCP socket that a bridge
    // accepted works: it travels unnumbered, so a relay that got it before a
    // packet lost or delayed on the way would end the stream short of it.
    bool fin_held_ = false;
    // The app's RST came while no socket worked: the next socket set up
    // sends it, and the connection ends; what comes down meanwhile is not
    // delivered.
    bool rst_pending_ = false;
    // The retransmission timer: the round trip as measured, and when the
    // earliest unconfirmed packet's timer runs out (0: none runs).
    RoundTripEstimator round_trip_;
    std::int64_t retransmit_at_ = 0;
    // When a packet was last confirmed the first time: the upload's progress.
    std::int64_t last_confirmed_at_ = 0;
    // The no-progress bound (stuck()): the stream's oldest unconfirmed
    // packet as last found (none: not looked for since it moved on), and
    // since when it has been the oldest, or later.
    std::optional<std::uint64_t> oldest_unconfirmed_;
    std::int64_t oldest_unconfirmed_since_ = 0;
    // When the last copy sent once the bound had run out went, and whether
    // it waits for a socket that sends (the next set-up sends it); when the
    // oldest last went again while later packets were confirmed.
    std::int64_t stuck_probe_at_ = 0;
    bool stuck_probe_due_ = false;
    std::int64_t stuck_retry_at_ = 0;
    std::int64_t last_udp_upstream_at_ = 0;
    std::int64_t last_udp_downstream_at_ = 0;
    std::vector<std::uint32_t> spare_exclusions_;
    std::map<std::uint64_t, std::vector<std::uint8_t>> pending_downstream_;        // TCP, out of order
    std::size_t pending_downstream_bytes_ = 0;  // payload held in pending_downstream_
    std::map<std::uint64_t, std::int64_t> missing_downstream_;                     // UDP, found missing at
    // Numbers asked for again, with the sockets whose gaps asked for them.
    std::map<std::uint64_t, boost::container::small_vector<const BridgePoolSocket*, 4>> requested_retransmissions_;
    // The last range asked for, and through which socket.
    struct RequestedRange {
        const BridgePoolSocket* socket = nullptr;
        std::uint64_t first = 0;
        std::uint64_t last = 0;
    } last_request_;
};

}  // namespace libcorvane
