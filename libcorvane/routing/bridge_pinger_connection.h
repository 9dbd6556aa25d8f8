#pragma once
// One TCP or UDP ping exchange of a bridge pinger: a socket, a deadline and
// up to pings_per_connection pings sent one after another, each after the
// previous reply. Every operation counts in the pinger's `pending`.
//
// Thread: the host's io_context thread. Owned by std::shared_ptr; every
// handler holds one, so the connection lives until its last one completes.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <variant>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/records.h"
#include "libcorvane/routing/bridge_ping.h"
#include "libcorvane/routing/bridge_pinger.h"

namespace libcorvane {

class BridgePingerConnection : public std::enable_shared_from_this<BridgePingerConnection> {
public:
    // Throws std::logic_error "Invalid IP-address version" for a version
    // other than 4 or 6.
    BridgePingerConnection(std::shared_ptr<BridgePinger> pinger, std::uint32_t protocol, std::uint8_t ip_version);
    ~BridgePingerConnection();
    BridgePingerConnection(const BridgePingerConnection&) = delete;
    BridgePingerConnection& operator=(const BridgePingerConnection&) = delete;

    // Open (and bind) the socket, arm the deadline and start the exchange.
    // An error leaves nothing in flight.
    Error start_tcp(const CORVANE_HOST_ADDRESS& target);
    Error start_udp(const CORVANE_HOST_ADDRESS& target);

    // Sends the next ping of the exchange.
    Error send_ping_packet();

private:
    using Tcp = boost::asio::ip::tcp;
    using Udp = boost::asio::ip::udp;

    // Builds the next ping in the buffer.
    Error prepare_ping();
    // Starts the asynchronous send of the prepared ping.
    Error launch_send();
    // Binds the UDP socket to the cached endpoint or the interface address;
    // `from_cache` tells whether the cached one was taken.
    Error bind_udp(bool& from_cache);
    void remember_local_endpoint();
    void arm_deadline();
    void cancel_deadline();
    void close_socket();

    void on_connected(const boost::system::error_code& error);
    void on_sent(const boost::system::error_code& error);
    void on_received(const boost::system::error_code& error, std::size_t received);
    void on_deadline(const boost::system::error_code& error);
    // Counts the reply (valid or not) as one of the connection's pings.
    void after_reply();

    std::shared_ptr<BridgePinger> pinger_;
    std::shared_ptr<BridgePinger::UserData> user_data_;
    std::variant<std::monostate, Tcp::socket, Udp::socket> socket_;
    boost::asio::steady_timer deadline_;
    std::uint32_t protocol_;
    std::uint8_t ip_version_;
    std::array<std::uint8_t, kBridgePingBufferSize> buffer_{};
    std::size_t message_size_ = 0;
    std::uint32_t packet_index_ = 1;
    std::chrono::steady_clock::time_point sent_at_{};
    // 0 for TCP; the number of the last UDP ping otherwise.
    std::uint32_t packet_number_ = 0;
};

}  // namespace libcorvane
