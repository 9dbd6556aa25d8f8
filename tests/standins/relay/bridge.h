#pragma once
// One stand-in bridge: a TCP port and a UDP port (and optionally a high UDP
// port) on its IPv4 loopback address and on ::1. It answers bridge pings,
// checks set-up requests and answers them with its configured status, and
// hands accepted sockets to the relay's session for their GID.
//
// Thread: the relay's io_context thread. Owned by the relay for its whole
// life, also after it is killed, so legs may keep a reference.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <map>
#include <memory>
#include <optional>

#include "tests/standins/relay/config.h"
#include "tests/standins/relay/leg.h"

namespace relay_standin {

class Relay;
class TcpConnection;
class UdpPort;
class UdpLeg;

class Bridge {
public:
    Bridge(Relay& relay, BridgeConfig config);
    ~Bridge();

    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    // Binds every port; throws boost::system::system_error when it cannot.
    void open();
    void shutdown();

    std::uint32_t id() const noexcept { return config_.id; }
    Relay& relay() noexcept { return relay_; }
    const FaultKnobs& faults() const noexcept { return config_.faults; }
    void set_faults(const FaultKnobs& faults) { config_.faults = faults; }
    BridgeStats& counters() noexcept { return stats_; }
    // Counts a message that is not sent after all.
    void count_dropped_out(wire::Bytes message) noexcept;
    BridgeEndpoints endpoints() const;
    BridgeStats stats() const;

    // Faults: stop serving one family (4 or 6) or both (0), as a dead
    // server would; close every TCP connection and forget every UDP peer.
    void kill(int family);
    void close_connections();
    // Moves every UDP session peer to a fresh port: a port-change notice
    // goes out, and the peer follows once its routing packet arrives.
    std::size_t change_udp_ports();

    // Called each tick.
    void release_held();

    // From the sockets.
    void on_message(Leg& leg, wire::Bytes message);
    // `datagram` is what was read of a datagram `length` bytes long.
    void on_datagram(UdpPort& port, const boost::asio::ip::udp::endpoint& peer, wire::Bytes datagram,
                     std::size_t length);
    void forget(TcpConnection* connection);
    void note_error(std::string text);

private:
    struct Family {
        std::optional<boost::asio::ip::tcp::acceptor> acceptor;
        std::shared_ptr<UdpPort> udp, high_udp;
        bool alive = false;
    };

    Family& family(int f) { return families_[f == 4 ? 0 : 1]; }
    void accept(int f);
    // The drop fault, the count and the message ID every incoming message
    // goes through; empty when it goes no further.
    std::optional<std::uint32_t> take_incoming(wire::Bytes message, const char* transport);
    void handle_setup(Leg& leg, wire::Bytes message);
    void respond(Leg& leg, const Gid& gid, std::uint32_t status);
    void send_pong(UdpPort& port, const boost::asio::ip::udp::endpoint& peer,
                   const MessagePtr& pong);
    std::shared_ptr<UdpPort> open_udp(const boost::asio::ip::address& address, std::uint16_t port);

    Relay& relay_;
    BridgeConfig config_;
    BridgeStats stats_;
    Family families_[2];
    std::vector<std::shared_ptr<UdpPort>> moved_ports_;
    std::map<TcpConnection*, std::shared_ptr<TcpConnection>> connections_;
    std::uint16_t tcp_port_ = 0, udp_port_ = 0, high_udp_port_ = 0;
};

}  // namespace relay_standin
