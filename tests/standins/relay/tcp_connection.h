#pragma once
// A client's TCP connection to a bridge: bridge pings, or a set-up request
// followed by the session's messages. Messages are framed by the body length
// in their header; at most 1 MiB each.
//
// Thread: the relay's io_context thread. Owned by its bridge and, once
// joined, by its session.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "tests/standins/relay/leg.h"

namespace relay_standin {

class TcpConnection final : public Leg {
public:
    TcpConnection(Bridge& bridge, boost::asio::ip::tcp::socket socket, int family);

    void start();
    void close() override;
    bool tcp() const noexcept override { return true; }
    bool closed() const noexcept override { return closed_; }
    std::uint16_t local_port() const noexcept override { return local_port_; }

private:
    void read();
    void on_read(const boost::system::error_code& ec, std::size_t bytes);
    // The next read, after a pause that keeps to FaultKnobs::tcp_read_rate.
    void read_after(std::size_t bytes_read);
    void transmit(const MessagePtr& message) override;
    void write();

    boost::asio::ip::tcp::socket socket_;
    std::uint16_t local_port_ = 0;
    std::vector<std::uint8_t> buffer_;
    std::size_t begin_ = 0, end_ = 0;
    boost::asio::steady_timer read_timer_;
    std::deque<MessagePtr> queue_;
    std::vector<MessagePtr> writing_;
    bool write_posted_ = false;
    bool closed_ = false;
};

}  // namespace relay_standin
