#pragma once
// A bridge that the test plays by hand: a UDP socket and a TCP acceptor on
// loopback, on the test's own io_context. It records every message a pool
// sends and lets the test answer with messages written by the relay
// stand-in's encoder (never the library's own codec).

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <netinet/udp.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "tests/standins/relay/messages.h"
#include "tests/standins/relay/wire.h"

namespace libcorvane::test {

class ScriptedBridge {
public:
    struct Received {
        bool tcp = false;
        std::uint32_t id = 0;
        std::vector<std::uint8_t> bytes;
    };

    explicit ScriptedBridge(boost::asio::io_context& io)
        : io_(io),
          udp_(io, boost::asio::ip::udp::endpoint(boost::asio::ip::address_v4::loopback(), 0)),
          acceptor_(io, boost::asio::ip::tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0)) {
        receive_udp();
        accept();
    }

    std::uint16_t udp_port() const { return udp_.local_endpoint().port(); }
    std::uint16_t tcp_port() const { return acceptor_.local_endpoint().port(); }

    // Messages with this ID, in arrival order.
    std::vector<const Received*> of(std::uint32_t id) const {
        std::vector<const Received*> out;
        for (const auto& r : received) {
            if (r.id == id) {
                out.push_back(&r);
            }
        }
        return out;
    }
    std::size_t count(std::uint32_t id) const { return of(id).size(); }

    // The session this bridge serves: that of the last set-up request it
    // received (kept when `received` is cleared), else of the first message
    // that names one. A pool closed before may still send its last words.
    relay_standin::Gid gid() const {
        if (setup_gid_) {
            return *setup_gid_;
        }
        relay_standin::Gid gid{};
        for (const auto& r : received) {
            if (const auto field = relay_standin::wire::find_field(r.bytes, relay_standin::wire::kSessionGid);
                field && field->size() == gid.size()) {
                std::copy(field->begin(), field->end(), gid.begin());
                break;
            }
        }
        return gid;
    }

    // To the pool's UDP socket (the last peer heard) or its TCP connection.
    void send_udp(const std::vector<std::uint8_t>& message) {
        if (udp_peer_) {
            udp_.send_to(boost::asio::buffer(message), *udp_peer_);
        }
    }
    void send_tcp(const std::vector<std::uint8_t>& message) {
        if (tcp_) {
            boost::asio::write(tcp_->socket, boost::asio::buffer(message));
        }
    }
    // Datagrams to the pool's UDP socket as one segmented send (UDP_SEGMENT),
    // each as long as the first but the last, which may be shorter: the
    // kernel takes them apart, or a socket that reads coalesced gets them
    // in one read.
    void send_udp_segmented(const std::vector<std::vector<std::uint8_t>>& datagrams) {
        if (!udp_peer_ || datagrams.empty()) {
            return;
        }
        std::vector<iovec> vectors;
        for (const auto& d : datagrams) {
            vectors.push_back(iovec{const_cast<std::uint8_t*>(d.data()), d.size()});
        }
        alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(std::uint16_t))> control{};
        msghdr header{};
        header.msg_name = udp_peer_->data();
        header.msg_namelen = static_cast<socklen_t>(udp_peer_->size());
        header.msg_iov = vectors.data();
        header.msg_iovlen = vectors.size();
        header.msg_control = control.data();
        header.msg_controllen = control.size();
        cmsghdr* c = CMSG_FIRSTHDR(&header);
        c->cmsg_level = SOL_UDP;
        c->cmsg_type = UDP_SEGMENT;
        c->cmsg_len = CMSG_LEN(sizeof(std::uint16_t));
        const auto segment = static_cast<std::uint16_t>(datagrams.front().size());
        std::memcpy(CMSG_DATA(c), &segment, sizeof segment);
        segmented_sent = ::sendmsg(udp_.native_handle(), &header, 0) >= 0;
    }
    bool segmented_sent = false;
    void send(const std::vector<std::uint8_t>& message) {
        if (tcp_) {
            send_tcp(message);
        } else {
            send_udp(message);
        }
    }
    // Ends the stream towards the pool (it reads EOF after what was sent) and
    // keeps reading what the pool sends back.
    void shutdown_tcp_send() {
        if (tcp_) {
            boost::system::error_code ignored;
            tcp_->socket.shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
        }
    }
    // Aborts the stream: the pool reads a reset, not an end of stream.
    void reset_tcp() {
        if (tcp_) {
            boost::system::error_code ignored;
            tcp_->socket.set_option(boost::asio::socket_base::linger(true, 0), ignored);
            tcp_->socket.close(ignored);
            tcp_.reset();
        }
    }
    void close_tcp() {
        if (tcp_) {
            boost::system::error_code ignored;
            tcp_->socket.close(ignored);
            tcp_.reset();
        }
    }
    void close() {
        boost::system::error_code ignored;
        udp_.close(ignored);
        acceptor_.close(ignored);
        close_tcp();
    }

    std::vector<Received> received;

private:
    void record(bool tcp, const std::vector<std::uint8_t>& bytes) {
        Received r{tcp, relay_standin::wire::message_id(bytes).value_or(0), bytes};
        if (r.id == relay_standin::wire::kSetupRequest) {
            if (const auto field = relay_standin::wire::find_field(bytes, relay_standin::wire::kSessionGid);
                field && field->size() == kGidSize) {
                relay_standin::Gid gid{};
                std::copy(field->begin(), field->end(), gid.begin());
                setup_gid_ = gid;
            }
        }
        received.push_back(std::move(r));
    }
    static constexpr std::size_t kGidSize = std::tuple_size_v<relay_standin::Gid>;

    void receive_udp() {
        udp_.async_receive_from(boost::asio::buffer(datagram_), from_,
                                [this](const boost::system::error_code& e, std::size_t n) {
                                    if (e) {
                                        return;
                                    }
                                    udp_peer_ = from_;
                                    record(false, std::vector<std::uint8_t>(datagram_.begin(), datagram_.begin() + n));
                                    receive_udp();
                                });
    }

    struct Connection {
        explicit Connection(boost::asio::ip::tcp::socket s) : socket(std::move(s)) {}
        boost::asio::ip::tcp::socket socket;
        std::vector<std::uint8_t> stream;
    };

    void accept() {
        acceptor_.async_accept([this](const boost::system::error_code& e, boost::asio::ip::tcp::socket s) {
            if (e) {
                return;
            }
            auto connection = std::make_shared<Connection>(std::move(s));
            tcp_ = connection;
            read_header(connection);
            accept();
        });
    }

    void read_header(const std::shared_ptr<Connection>& c) {
        c->stream.assign(4, 0);
        boost::asio::async_read(c->socket, boost::asio::buffer(c->stream), [this, c](const boost::system::error_code& e, std::size_t) {
            if (e) {
                return;
            }
            const std::size_t body = c->stream[1] | (c->stream[2] << 8) | (c->stream[3] << 16);
            c->stream.resize(4 + body);
            boost::asio::async_read(c->socket, boost::asio::buffer(c->stream.data() + 4, body),
                                    [this, c](const boost::system::error_code& e2, std::size_t) {
                                        if (e2) {
                                            return;
                                        }
                                        record(true, c->stream);
                                        read_header(c);
                                    });
        });
    }

    boost::asio::io_context& io_;
    boost::asio::ip::udp::socket udp_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::shared_ptr<Connection> tcp_;
    std::optional<boost::asio::ip::udp::endpoint> udp_peer_;
    std::optional<relay_standin::Gid> setup_gid_;
    boost::asio::ip::udp::endpoint from_;
    std::array<std::uint8_t, 65536> datagram_{};
};

}  // namespace libcorvane::test
