#pragma once
// One tunnelled connection, keyed by its GID across every socket that set
// it up (on any bridge). It plays the final server: it connects to the
// destination, numbers the destination's bytes into data packets sent over
// every socket, delivers the client's packets once and (for TCP) in order,
// confirms, asks for and honours retransmissions, sends keep-alives, and
// maps FIN and RST both ways.
//
// Thread: the relay's io_context thread. Owned by the relay's session map.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "tests/standins/relay/config.h"
#include "tests/standins/relay/leg.h"

namespace relay_standin {

class Relay;

class Session : public std::enable_shared_from_this<Session> {
public:
    Session(Relay& relay, SetupRequest request);

    void start();
    // Same connection: alias, destination, port, kind and user.
    bool matches(const SetupRequest& request) const;
    const Gid& gid() const noexcept { return info_.request.gid; }

    void add_leg(const std::shared_ptr<Leg>& leg);
    void remove_leg(const Leg* leg);
    void on_message(Leg& leg, std::uint32_t id, wire::Bytes message);

    void tick(Clock::time_point now);
    bool expired(Clock::time_point now) const;
    void close();
    // close() of an expired session: a destination whose client never ended
    // its stream is reset, for the stream it read is not the whole one.
    void give_up();

    SessionInfo info() const;

private:
    struct Sent {
        MessagePtr message;
        bool confirmed = false;
        Clock::time_point sent_at{};
        std::size_t payload = 0;
    };

    bool udp() const noexcept { return info_.request.udp(); }
    bool has_tcp_legs() const;
    // Packets cut to fit a datagram on any path: the client has UDP sockets.
    bool cuts_downstream() const noexcept;
    std::size_t downstream_chunk() const noexcept;
    // Payload bytes the downstream window takes before it is full.
    std::size_t window_room() const noexcept;
    bool window_full() const noexcept;
    void broadcast(const MessagePtr& message);
    void send(Leg& leg, const MessagePtr& message);

    // Client to destination.
    void on_data(Leg& leg, wire::Bytes message, Clock::time_point now);
    void deliver_upstream(wire::Bytes payload);
    void request_gap(Leg& leg, Clock::time_point now, bool again);
    void try_shutdown_destination(Clock::time_point now);
    // Destination to client.
    void emit_downstream(wire::Bytes payload);
    void on_confirmation(wire::Bytes message);
    void on_retransmission_request(Leg& leg, wire::Bytes message);
    void resend_unconfirmed(Leg* only, Clock::time_point now, milliseconds older_than);
    void try_send_fin();
    void finish(Clock::time_point now);

    void connect_tcp();
    void read_tcp();
    void write_tcp();
    void open_udp();
    void read_udp();

    Relay& relay_;
    SessionInfo info_;
    std::vector<std::shared_ptr<Leg>> legs_;
    std::vector<std::shared_ptr<Leg>> broadcast_legs_;

    std::optional<boost::asio::ip::tcp::socket> tcp_;
    std::optional<boost::asio::ip::udp::socket> udp_;
    bool write_in_flight_ = false, read_in_flight_ = false, read_paused_ = false;
    bool destination_shut_ = false;
    // What waits for the destination, and what is being written to it, in
    // blocks of the relay's.
    std::deque<std::vector<std::uint8_t>> outgoing_;
    std::vector<std::vector<std::uint8_t>> writing_;
    std::vector<boost::asio::const_buffer> gather_;
    std::vector<std::uint8_t> read_buffer_;

    std::uint64_t next_upstream_ = 1;
    std::map<std::uint64_t, std::vector<std::uint8_t>> pending_upstream_;  // TCP, out of order
    std::map<std::uint64_t, Clock::time_point> missing_upstream_;          // UDP, late allowed
    Clock::time_point last_upstream_data_{};
    bool fin_over_tcp_ = false;

    std::uint64_t last_downstream_ = 0;
    std::uint64_t window_base_ = 1;  // number of window_.front()
    std::deque<Sent> window_;
    std::size_t window_payload_ = 0;  // payload bytes of window_

    Clock::time_point last_received_{}, last_sent_{}, finished_at_{};
    bool finished_ = false;
    bool closed_ = false;
};

}  // namespace relay_standin
