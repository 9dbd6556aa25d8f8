#pragma once
// Settings, fault knobs and inspection records of the relay stand-in.

#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/standins/relay/identity.h"
#include "tests/standins/relay/setup_request.h"

namespace relay_standin {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Faults of one bridge; they act on whole messages of every socket the
// bridge serves and can be changed while it runs.
struct FaultKnobs {
    double drop_incoming = 0;   // chance that a received message is ignored
    double drop_outgoing = 0;   // chance that a message to send is dropped
    double drop_outgoing_data = 0;  // ... a data packet to send, copies sent again included; no other message
    double drop_incoming_data = 0;  // ... a data packet received; no other message
    // Chance that a session's message over a UDP socket is lost, each way:
    // keep-alives, data (copies included), confirmations, FIN, RST,
    // retransmission requests. Set-up, pings and port changes still go, so
    // that a lossy path costs no set-up's wait; TCP sockets lose nothing.
    double drop_udp_session = 0;
    double duplicate = 0;       // chance that a sent message goes out twice
    double reorder = 0;         // chance that a message is held back behind the next one
    milliseconds delay{0};      // added to everything the bridge sends, pongs included
    // Added to the confirmations of the client's data packets on top of
    // `delay`, as from a relay that confirms a while after it got a packet:
    // the client's window fills long before the first confirmation comes.
    milliseconds confirm_delay{0};
    bool silent = false;        // the bridge sends nothing at all
    bool answer_pings = true;
    // Lose the end of a TCP flow and nothing else: every TCP FIN a client
    // sends is ignored on arrival; every TCP FIN or RST for a client is not
    // sent (the copies sent again with keep-alives included).
    bool drop_client_fin = false;
    bool drop_fin_to_client = false;
    bool drop_rst_to_client = false;
    // Bytes per second each TCP connection of the bridge is read at, as a
    // relay on a slow link takes them (0: as fast as they come). What the
    // client sends beyond that waits in its own socket.
    std::size_t tcp_read_rate = 0;
    // Status of the answer to a set-up request; none: never answer.
    std::optional<std::uint32_t> status = 2;
};

struct BridgeConfig {
    std::uint32_t id = 0;
    boost::asio::ip::address_v4 ipv4 = boost::asio::ip::address_v4::loopback();
    bool ipv6 = true;            // also listen on ::1, with the same ports
    std::uint16_t tcp_port = 0;  // 0: any free port
    std::uint16_t udp_port = 0;
    bool high_udp_port = false;  // a second UDP port
    FaultKnobs faults;
};

struct RelayConfig {
    std::vector<BridgeConfig> bridges;
    IdentityIv identity_iv = default_identity_iv();
    std::string expected_email;  // empty: any e-mail is accepted
    // Where the final-server side may connect. Loopback only unless a test
    // that made its own namespace says otherwise.
    std::function<bool(const boost::asio::ip::address&)> allow_destination =
        [](const boost::asio::ip::address& a) { return a.is_loopback(); };
    // A network namespace (an open descriptor of it; -1: none) that the
    // final-server side reaches the destinations off loopback from, as a
    // relay on the network does: their traffic never crosses the
    // namespace the relay listens in (the demo's, where its client runs).
    int destination_netns = -1;
    std::size_t tcp_chunk = 16384;  // downstream payload per packet, TCP sockets only
    // ... when the pool uses UDP sockets; cut further, if need be, so that
    // no data packet is longer than wire::kMaxDatagramOnAnyPath.
    std::size_t udp_chunk = 1200;
    // Unconfirmed downstream before reading stops: this many packets of
    // tcp_chunk, or as many bytes of packets cut for UDP sockets, so that a
    // flow with UDP sockets has as much in flight as one without ...
    std::size_t downstream_window = 1024;
    // ... and for a flow with UDP sockets, which lose packets on the way,
    // never more payload bytes than the client's pool holds out of order
    // (its pending_downstream_byte_limit, 4 MiB by default): the pool drops,
    // unconfirmed, what it cannot hold behind a lost packet, and every
    // packet it dropped would be sent again.
    std::size_t client_pending_limit = std::size_t{4} << 20;
    std::uint64_t max_gap = 1u << 20;      // packet numbers further ahead are dropped
    std::size_t max_missing_udp = 1024;    // late UDP packets remembered per session
    milliseconds tick{100};
    milliseconds keepalive_after{1000};      // idle time before a keep-alive request
    milliseconds resend_after{300};          // unconfirmed downstream, no TCP socket in the session
    milliseconds resend_after_reliable{2000};
    milliseconds fin_grace{200};             // after a FIN that came over UDP
    milliseconds udp_leg_idle{10000};        // a UDP socket this quiet is dropped from its session
    milliseconds session_idle{30000};
    milliseconds finished_linger{5000};
    std::uint64_t seed = 1;
    std::function<void(const std::string&)> log;  // none: quiet
};

// Defaults for `count` bridges with IDs first_id, first_id + 1, ...
std::vector<BridgeConfig> make_bridges(std::size_t count, std::uint32_t first_id = 1);

struct BridgeEndpoints {
    std::uint32_t id = 0;
    boost::asio::ip::address_v4 ipv4;
    std::optional<boost::asio::ip::address_v6> ipv6;
    std::uint16_t tcp_port = 0;
    std::uint16_t udp_port = 0;
    std::uint16_t high_udp_port = 0;  // 0: none
};

struct BridgeStats {
    std::uint32_t id = 0;
    bool ipv4_alive = true;
    bool ipv6_alive = true;
    std::uint64_t tcp_pings = 0, udp_pings = 0;
    std::uint64_t setup_requests = 0, accepted = 0, refused = 0, unanswered = 0;
    std::uint64_t malformed = 0, identity_refused = 0, destination_refused = 0;
    std::uint64_t routing_packets = 0;
    // UDP datagrams received that IP sends as fragments at MTU 1500 (longer
    // than wire::kMaxUnfragmentedDatagram), and of those the ones longer
    // than wire::kMaxUdpDatagram, which were read cut short.
    std::uint64_t udp_fragmented_in = 0, udp_cut_in = 0;
    std::uint64_t messages_in = 0, messages_out = 0;
    std::uint64_t dropped_in = 0, dropped_out = 0, duplicated = 0, reordered = 0;
    // Of those dropped, the data packets each way and the confirmations sent.
    std::uint64_t dropped_in_data = 0, dropped_out_data = 0, dropped_out_confirmations = 0;
    // Of those that went, the data packets sent (copies included) and the
    // confirmations received.
    std::uint64_t data_out = 0, confirmations_in = 0;
    std::size_t tcp_connections = 0, udp_legs = 0;
    std::string last_error;
};

struct ProcessInformation {
    bool received = false;
    std::uint32_t app_id = 0;
    std::optional<std::uint32_t> community_server_id;
    std::string name;
    std::uint32_t pid = 0;
};

struct LegInfo {
    std::uint32_t bridge_id = 0;
    bool tcp = false;
    int family = 4;
    std::uint16_t local_port = 0;  // the bridge port the leg is served from now
};

struct SessionInfo {
    SetupRequest request;
    std::vector<LegInfo> legs;
    std::size_t legs_ever = 0;
    ProcessInformation process;
    bool destination_connected = false;
    std::uint64_t upstream_packets = 0, upstream_bytes = 0, upstream_duplicates = 0;
    std::uint64_t downstream_packets = 0, downstream_bytes = 0, downstream_resent = 0;
    std::uint64_t confirmations_sent = 0, confirmations_received = 0;
    std::uint64_t retransmission_requests_sent = 0, retransmission_requests_received = 0;
    std::uint64_t keepalive_requests_received = 0, keepalive_requests_sent = 0;
    std::uint64_t gap_dropped = 0;
    bool client_fin = false, destination_fin = false, fin_sent = false;
    bool client_rst = false, destination_rst = false;
};

struct RelaySnapshot {
    std::vector<BridgeStats> bridges;
    std::vector<SessionInfo> sessions;

    const BridgeStats* bridge(std::uint32_t id) const;
};

}  // namespace relay_standin
