/*
 * Sends back whatever arrives over TCP or UDP and keeps counts of it for a test to compare. Each
 * TCP connection and each UDP socket has one operation pending at a time and one buffer, so data
 * is echoed in the order it came and the next read waits for the echo. EchoStandin creates,
 * queries and destroys its servers through its own thread, where their handlers run too, and that
 * is why nothing here takes a lock. Handlers may still run after a close, so they check a closed
 * flag before doing more.
 */
#include "tests/standins/relay/echo_servers.h"

#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <array>

namespace relay_standin {

using boost::asio::ip::tcp;
using boost::asio::ip::udp;

// Owned by the server's map and by the handler that is pending. After finish() the map entry is
// gone, and the object lives until that last handler has returned.
class TcpEchoServer::Connection : public std::enable_shared_from_this<Connection> {
public:
    // The counters are shared, so they outlive the server if a handler still holds the connection.
    // The echo limit is copied, so a later change on the server affects new connections only.
    Connection(TcpEchoServer& server, tcp::socket socket)
        : server_(server), socket_(std::move(socket)), stats_(server.stats_), end_after_(server.end_after_) {
        boost::system::error_code ec;
        socket_.set_option(tcp::no_delay(true), ec);
    }

    void read() {
        socket_.async_read_some(
            boost::asio::buffer(buffer_),
            [self = shared_from_this()](const boost::system::error_code& ec, std::size_t bytes) {
                if (self->closed_) {
                    return;
                }
                // The client's FIN is answered with a FIN, then the socket is closed. If this side
                // ended first, the second shutdown does nothing more and its error is ignored.
                if (ec == boost::asio::error::eof) {
                    ++self->stats_->tcp_fins;
                    // Everything read was echoed already (reads wait for writes).
                    boost::system::error_code ignored;
                    self->socket_.shutdown(tcp::socket::shutdown_send, ignored);
                    self->finish();
                    return;
                }
                if (ec) {
                    if (ec == boost::asio::error::connection_reset) {
                        ++self->stats_->tcp_resets;
                    }
                    self->finish();
                    return;
                }
                self->stats_->tcp_bytes += bytes;
                // Reading goes on after this side's FIN, so the client's further bytes, its FIN or
                // its reset are still counted.
                if (self->ended_) {
                    self->read();  // past its own FIN: nothing more goes back
                    return;
                }
                // async_write completes only when all bytes are out or an error occurs. The buffer
                // must stay untouched until then, so the next read starts in this handler.
                boost::asio::async_write(
                    self->socket_, boost::asio::buffer(self->buffer_.data(), bytes),
                    [self, bytes](const boost::system::error_code& write_error, std::size_t) {
                        if (!self->closed_ && (write_error == boost::asio::error::connection_reset ||
                                               write_error == boost::asio::error::broken_pipe)) {
                            ++self->stats_->tcp_resets;  // the reset seen while echoing
                        }
                        if (write_error || self->closed_) {
                            self->finish();
                            return;
                        }
                        self->echoed_ += bytes;
                        // A chunk is never cut at the limit: with a limit of 100000 and two full
                        // reads of 65536, the FIN follows after 131072 bytes. Zero means no limit.
                        if (self->end_after_ != 0 && self->echoed_ >= self->end_after_) {
                            boost::system::error_code ignored;
                            self->socket_.shutdown(tcp::socket::shutdown_send, ignored);
                            self->ended_ = true;
                        }
                        self->read();
                    });
            });
    }

    // A linger time of zero makes the close send a reset instead of a FIN, so the option must be
    // set before finish() closes the socket.
    void reset() {
        boost::system::error_code ec;
        socket_.set_option(tcp::socket::linger(true, 0), ec);
        finish();
    }

    // Can be called again without effect. Erasing the map entry may drop an owner, so the caller
    // has to hold a reference of its own, as the handlers and reset_connections() do.
    void finish() {
        if (closed_) {
            return;
        }
        closed_ = true;
        boost::system::error_code ec;
        socket_.close(ec);
        if (!server_closing_) {
            server_.connections_.erase(this);
        }
    }

    // Set by the server before it finishes its connections, which keeps them from erasing
    // themselves out of the map it is looping over.
    bool server_closing_ = false;

private:
    TcpEchoServer& server_;
    tcp::socket socket_;
    std::shared_ptr<EchoStats> stats_;
    std::array<std::uint8_t, 64 * 1024> buffer_{};
    const std::uint64_t end_after_;
    std::uint64_t echoed_ = 0;
    bool ended_ = false;  // its FIN sent first
    bool closed_ = false;
};

// Listens as soon as it is constructed; a failed bind throws. For port 0, the number the system
// chose is read back into port_.
TcpEchoServer::TcpEchoServer(boost::asio::io_context& io, const boost::asio::ip::address& address,
                             std::uint16_t port)
    : acceptor_(io) {
    const tcp::endpoint endpoint(address, port);
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    if (address.is_v6()) {
        acceptor_.set_option(boost::asio::ip::v6_only(true));
    }
    acceptor_.bind(endpoint);
    acceptor_.listen();
    port_ = acceptor_.local_endpoint().port();
    accept();
}

TcpEchoServer::~TcpEchoServer() {
    close();
}

void TcpEchoServer::accept() {
    acceptor_.async_accept([this](const boost::system::error_code& ec, tcp::socket socket) {
        // The order counts: a cancelled accept may be reported after the server is gone, and then
        // closed_ must not be read.
        if (ec == boost::asio::error::operation_aborted || closed_) {
            return;
        }
        if (!ec) {
            ++stats_->tcp_accepted;
            // If the client has already gone, its address cannot be read and port 0 is recorded,
            // so the list keeps one entry per accepted connection.
            boost::system::error_code unknown;
            stats_->tcp_peer_ports.push_back(socket.remote_endpoint(unknown).port());
            auto connection = std::make_shared<Connection>(*this, std::move(socket));
            connections_[connection.get()] = connection;
            connection->read();
        }
        accept();
    });
}

void TcpEchoServer::reset_connections() {
    // Each reset erases an entry from connections_, so the loop runs over a copy, which also keeps
    // the connections alive meanwhile.
    auto doomed = connections_;
    for (auto& [raw, connection] : doomed) {
        connection->reset();
    }
}

void TcpEchoServer::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    boost::system::error_code ec;
    acceptor_.close(ec);
    for (auto& [raw, connection] : connections_) {
        connection->server_closing_ = true;
        connection->finish();
    }
    connections_.clear();
}

// Adds to what is there, so the figures of several servers can be summed in one record. tcp_open
// is the number of connections open now, the rest are running totals.
void TcpEchoServer::add_stats(EchoStats& out) const {
    out.tcp_accepted += stats_->tcp_accepted;
    out.tcp_bytes += stats_->tcp_bytes;
    out.tcp_fins += stats_->tcp_fins;
    out.tcp_resets += stats_->tcp_resets;
    out.tcp_open += connections_.size();
    out.tcp_peer_ports.insert(out.tcp_peer_ports.end(), stats_->tcp_peer_ports.begin(), stats_->tcp_peer_ports.end());
}

// Kept apart from the server so that a pending receive, which holds a reference, still has its
// socket and buffer after the server is destroyed.
struct UdpEchoServer::State : std::enable_shared_from_this<State> {
    explicit State(boost::asio::io_context& io) : socket(io) {}

    void receive() {
        socket.async_receive_from(
            boost::asio::buffer(buffer), sender,
            [self = shared_from_this()](const boost::system::error_code& ec, std::size_t bytes) {
                // Only a close ends the loop; after any other error the next receive is started.
                if (ec == boost::asio::error::operation_aborted || self->closed) {
                    return;
                }
                if (!ec) {
                    ++self->stats.udp_datagrams;
                    self->stats.udp_bytes += bytes;
                    auto& ports = self->stats.udp_peer_ports;
                    // Lists each port once: datagrams from 5000, 5000 and 5001 give two ports but
                    // three in udp_datagrams.
                    if (std::find(ports.begin(), ports.end(), self->sender.port()) == ports.end()) {
                        ports.push_back(self->sender.port());
                    }
                    boost::system::error_code ignored;
                    // Sent synchronously, because the next receive overwrites both the buffer and
                    // the sender. A failed send is ignored and the datagram stays counted as
                    // received.
                    self->socket.send_to(boost::asio::buffer(self->buffer.data(), bytes), self->sender, 0,
                                         ignored);
                }
                self->receive();
            });
    }

    udp::socket socket;
    udp::endpoint sender;
    // Larger than the biggest UDP payload over IPv4, 65507 bytes, so no datagram is cut short.
    std::array<std::uint8_t, 65536> buffer{};
    EchoStats stats;
    bool closed = false;
};

UdpEchoServer::UdpEchoServer(boost::asio::io_context& io, const boost::asio::ip::address& address,
                             std::uint16_t port)
    : state_(std::make_shared<State>(io)) {
    const udp::endpoint endpoint(address, port);
    auto& socket = state_->socket;
    socket.open(endpoint.protocol());
    if (address.is_v6()) {
        socket.set_option(boost::asio::ip::v6_only(true));
    }
    boost::system::error_code ignored;
    socket.set_option(boost::asio::socket_base::receive_buffer_size(4 * 1024 * 1024), ignored);
    socket.set_option(boost::asio::socket_base::send_buffer_size(4 * 1024 * 1024), ignored);
    socket.bind(endpoint);
    port_ = socket.local_endpoint().port();
    state_->receive();
}

UdpEchoServer::~UdpEchoServer() {
    close();
}

void UdpEchoServer::close() {
    if (state_->closed) {
        return;
    }
    // Set before the socket closes, so a receive that had already completed is neither counted nor
    // echoed.
    state_->closed = true;
    boost::system::error_code ec;
    state_->socket.close(ec);
}

void UdpEchoServer::add_stats(EchoStats& out) const {
    out.udp_datagrams += state_->stats.udp_datagrams;
    out.udp_bytes += state_->stats.udp_bytes;
    // Ports are unique per server only; one seen by both the IPv4 and the IPv6 server appears
    // twice in the sum.
    out.udp_peer_ports.insert(out.udp_peer_ports.end(), state_->stats.udp_peer_ports.begin(),
                              state_->stats.udp_peer_ports.end());
}

EchoStandin::EchoStandin() {
    thread_.call([&] {
        const boost::asio::ip::address v4 = boost::asio::ip::address_v4::loopback();
        const boost::asio::ip::address v6 = boost::asio::ip::address_v6::loopback();
        tcp_v4_ = std::make_unique<TcpEchoServer>(thread_.io(), v4);
        udp_v4_ = std::make_unique<UdpEchoServer>(thread_.io(), v4);
        // A host without IPv6 loopback still gets the IPv4 pair.
        try {
            tcp_v6_ = std::make_unique<TcpEchoServer>(thread_.io(), v6);
            udp_v6_ = std::make_unique<UdpEchoServer>(thread_.io(), v6);
        } catch (const boost::system::system_error&) {
            // IPv6 comes as a pair or not at all: if only the UDP bind fails, the TCP server
            // already made is dropped too, and both ports read 0. A failure of the IPv4 pair is
            // not caught here.
            tcp_v6_.reset();
            udp_v6_.reset();
        }
        tcp4_ = tcp_v4_->port();
        udp4_ = udp_v4_->port();
        tcp6_ = tcp_v6_ ? tcp_v6_->port() : 0;
        udp6_ = udp_v6_ ? udp_v6_->port() : 0;
    });
}

EchoStandin::~EchoStandin() {
    // The servers have to go while the thread still runs, since their sockets belong to its event
    // loop; stop() comes last.
    thread_.call([&] {
        tcp_v4_.reset();
        tcp_v6_.reset();
        udp_v4_.reset();
        udp_v6_.reset();
    });
    thread_.stop();
}

void EchoStandin::reset_tcp_connections() {
    thread_.call([&] {
        tcp_v4_->reset_connections();
        if (tcp_v6_) {
            tcp_v6_->reset_connections();
        }
    });
}

EchoStats EchoStandin::stats() {
    // Summed on the servers' thread, so no handler changes a counter halfway, and returned as a
    // copy.
    return thread_.call([&] {
        EchoStats s;
        for (const auto* server : {tcp_v4_.get(), tcp_v6_.get()}) {
            if (server) {
                server->add_stats(s);
            }
        }
        for (const auto* server : {udp_v4_.get(), udp_v6_.get()}) {
            if (server) {
                server->add_stats(s);
            }
        }
        return s;
    });
}

}  // namespace relay_standin
