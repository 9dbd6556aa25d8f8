#include "libcorvane/routing/socket_icmp_transport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/generic/raw_protocol.hpp>
#include <boost/asio/steady_timer.hpp>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace libcorvane {
namespace {

using boost::system::error_code;

constexpr std::size_t kReceiveBufferSize = 1500;

error_code last_error() noexcept {
    return error_code(errno, boost::system::system_category());
}

}  // namespace

// One echo in flight. Handlers hold it by shared reference, so it (and the
// completion it carries) goes away with the last pending operation.
struct SocketIcmpTransport::Exchange : std::enable_shared_from_this<Exchange> {
    Exchange(boost::asio::io_context& io) : socket(io), timer(io) {}

    boost::asio::generic::raw_protocol::socket socket;
    boost::asio::steady_timer timer;
    Completion done;
    icmp::EchoMatch match;
    std::chrono::steady_clock::time_point sent_at;
    bool finished = false;
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(kReceiveBufferSize);

    void start(std::chrono::milliseconds timeout) {
        timer.expires_after(timeout);
        timer.async_wait([self = shared_from_this()](const error_code& ec) {
            if (!ec) {
                self->finish({}, std::nullopt);
            }
        });
        wait();
    }

    void wait() {
        socket.async_wait(boost::asio::socket_base::wait_read,
                          [self = shared_from_this()](const error_code& ec) { self->on_readable(ec); });
    }

    void on_readable(const error_code& ec) {
        if (finished) {
            return;
        }
        if (ec) {
            if (ec != boost::asio::error::operation_aborted) {
                finish(ec, std::nullopt);
            }
            return;
        }
        if (auto outcome = icmp::drain(socket.native_handle(), match, buffer)) {
            finish({}, reply_with(outcome->status));
            return;
        }
        wait();
    }

    void finish(const error_code& ec, std::optional<IcmpEchoReply> reply) {
        if (finished) {
            return;
        }
        finished = true;
        timer.cancel();
        error_code ignored;
        socket.close(ignored);
        auto callback = std::move(done);
        done = nullptr;
        if (callback) {
            callback(ec, reply);
        }
    }

    std::uint32_t elapsed_ms() const noexcept {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - sent_at).count();
        return ms < 0 ? 0u : static_cast<std::uint32_t>(ms);
    }

    IcmpEchoReply reply_with(IcmpStatus status) const noexcept { return {status, elapsed_ms()}; }
};

SocketIcmpTransport::SocketIcmpTransport(boost::asio::io_context& io, Mode mode)
    : io_(io), mode_(mode) {}

SocketIcmpTransport::~SocketIcmpTransport() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

error_code SocketIcmpTransport::open(int family) {
    if (family != 4 && family != 6) {
        return make_error_code(boost::system::errc::address_family_not_supported);
    }
    if (fd_ >= 0) {
        return make_error_code(boost::system::errc::already_connected);
    }
    const auto kind = mode_ == Mode::kRaw        ? icmp::SocketKind::kRaw
                      : mode_ == Mode::kDatagram ? icmp::SocketKind::kDatagram
                                                 : icmp::SocketKind::kAuto;
    icmp::EchoSocket socket;
    if (const auto ec = icmp::open_echo_socket(family, kind, socket)) {
        return ec;
    }
    fd_ = socket.fd;
    family_ = family;
    raw_ = socket.raw;
    return {};
}

error_code SocketIcmpTransport::send_echo(const IcmpEchoRequest& request, Completion done) {
    if (fd_ < 0 || request.destination.family != family_) {
        return make_error_code(boost::system::errc::bad_file_descriptor);
    }
    const icmp::EchoSocket echo_socket{fd_, family_, raw_};
    if (family_ == 4) {
        if (request.source.family == 4 && request.source.ipv4 != 0) {
            sockaddr_in source{};
            source.sin_family = AF_INET;
            source.sin_addr.s_addr = htonl(request.source.ipv4);
            if (::bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof(source)) != 0) {
                return last_error();
            }
        }
    } else {
        static const std::uint8_t kZero[16]{};
        if (request.source.family == 6 && std::memcmp(request.source.ipv6, kZero, 16) != 0) {
            sockaddr_in6 source{};
            source.sin6_family = AF_INET6;
            std::memcpy(source.sin6_addr.s6_addr, request.source.ipv6, 16);
            source.sin6_scope_id = request.source_scope;
            if (::bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof(source)) != 0) {
                return last_error();
            }
        }
    }

    auto exchange = std::make_shared<Exchange>(io_);
    const auto identifier = icmp::echo_identifier(0);
    const auto sequence = icmp::next_echo_sequence();
    exchange->match = icmp::make_match(echo_socket, request.destination, identifier, sequence);
    const auto packet = icmp::build_echo_request(family_, identifier, sequence, request.payload);

    exchange->sent_at = std::chrono::steady_clock::now();
    if (const auto ec = icmp::send_echo_request(echo_socket, request.destination, packet)) {
        return ec;
    }

    const int domain = family_ == 4 ? AF_INET : AF_INET6;
    const int protocol = family_ == 4 ? int(IPPROTO_ICMP) : int(IPPROTO_ICMPV6);
    error_code ec;
    exchange->socket.assign(boost::asio::generic::raw_protocol(domain, protocol), fd_, ec);
    if (ec) {
        return ec;
    }
    fd_ = -1;  // the exchange owns the descriptor now
    exchange->done = std::move(done);
    exchange->start(request.timeout);
    return {};
}

}  // namespace libcorvane
