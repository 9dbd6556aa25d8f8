#include "libcorvane/routing/socket_icmp_transport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/errqueue.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/generic/raw_protocol.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace libcorvane {
namespace {

using boost::system::error_code;

constexpr std::size_t kIcmpHeaderSize = 8;
constexpr std::size_t kIpv6HeaderSize = 40;
constexpr std::size_t kReceiveBufferSize = 1500;

// Raw sockets see every echo reply of the host, so raw exchanges carry an
// identifier of this process and a sequence number unique within it.
std::atomic<std::uint16_t> g_sequence{0};

std::uint16_t process_identifier() noexcept {
    static const auto id = static_cast<std::uint16_t>(::getpid() & 0xFFFF);
    return id;
}

error_code last_error() noexcept {
    return error_code(errno, boost::system::system_category());
}

std::uint16_t read_be16(const std::uint8_t* p) noexcept {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

std::uint16_t checksum(const std::uint8_t* data, std::size_t size) noexcept {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        sum += read_be16(data + i);
    }
    if (size % 2 != 0) {
        sum += static_cast<std::uint32_t>(data[size - 1]) << 8;
    }
    while (sum >> 16) {
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(~sum);
}

IcmpStatus status_of_ipv4_error(std::uint8_t type, std::uint8_t code) noexcept {
    switch (type) {
    case 3:
        switch (code) {
        case 0: case 6: return IcmpStatus::kDestinationNetUnreachable;
        case 1: case 7: return IcmpStatus::kDestinationHostUnreachable;
        case 2: return IcmpStatus::kDestinationProtocolUnreachable;
        case 3: return IcmpStatus::kDestinationPortUnreachable;
        default: return IcmpStatus::kGeneralFailure;
        }
    case 11:
        return code == 0 ? IcmpStatus::kTtlExpiredInTransit : IcmpStatus::kTtlExpiredInReassembly;
    case 12:
        return IcmpStatus::kParameterProblem;
    default:
        return IcmpStatus::kGeneralFailure;
    }
}

IcmpStatus status_of_ipv6_error(std::uint8_t type, std::uint8_t code) noexcept {
    switch (type) {
    case 1:
        switch (code) {
        case 0: return IcmpStatus::kDestinationNetUnreachable;
        case 3: return IcmpStatus::kDestinationHostUnreachable;
        case 4: return IcmpStatus::kDestinationPortUnreachable;
        default: return IcmpStatus::kGeneralFailure;
        }
    case 3:
        return code == 0 ? IcmpStatus::kTtlExpiredInTransit : IcmpStatus::kTtlExpiredInReassembly;
    case 4:
        return IcmpStatus::kParameterProblem;
    default:
        return IcmpStatus::kGeneralFailure;
    }
}

bool is_ipv4_error_type(std::uint8_t type) noexcept { return type == 3 || type == 11 || type == 12; }
bool is_ipv6_error_type(std::uint8_t type) noexcept { return type >= 1 && type <= 4; }

}  // namespace

// One echo in flight. Handlers hold it by shared reference, so it (and the
// completion it carries) goes away with the last pending operation.
struct SocketIcmpTransport::Exchange : std::enable_shared_from_this<Exchange> {
    Exchange(boost::asio::io_context& io) : socket(io), timer(io) {}

    boost::asio::generic::raw_protocol::socket socket;
    boost::asio::steady_timer timer;
    Completion done;
    int family = 4;
    bool raw = false;
    std::uint16_t identifier = 0;
    std::uint16_t sequence = 0;
    std::uint32_t destination_v4 = 0;  // network byte order
    std::uint8_t destination_v6[16]{};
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
        if (auto reply = drain()) {
            finish({}, reply);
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

    // Reads everything queued; returns the first outcome that belongs to
    // this echo.
    std::optional<IcmpEchoReply> drain() {
        const int fd = socket.native_handle();
        int errors = 0;
        for (;;) {
            if (!raw) {
                if (auto r = read_error_queue(fd)) {
                    return r;
                }
            }
            sockaddr_storage from{};
            iovec iov{buffer.data(), buffer.size()};
            msghdr msg{};
            msg.msg_name = &from;
            msg.msg_namelen = sizeof(from);
            msg.msg_iov = &iov;
            msg.msg_iovlen = 1;
            const ssize_t n = ::recvmsg(fd, &msg, MSG_DONTWAIT);
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK) {
                    return raw ? std::nullopt : read_error_queue(fd);
                }
                // A pending ICMP error is reported once through recv; its
                // details are in the error queue, read on the next turn.
                if (++errors > 16) {
                    return std::nullopt;
                }
                continue;
            }
            if (auto r = parse(buffer.data(), static_cast<std::size_t>(n), from)) {
                return r;
            }
        }
    }

    bool from_destination(const sockaddr_storage& from) const noexcept {
        if (family == 4 && from.ss_family == AF_INET) {
            return reinterpret_cast<const sockaddr_in&>(from).sin_addr.s_addr == destination_v4;
        }
        if (family == 6 && from.ss_family == AF_INET6) {
            return std::memcmp(reinterpret_cast<const sockaddr_in6&>(from).sin6_addr.s6_addr,
                               destination_v6, 16) == 0;
        }
        return false;
    }

    // Whether an echo request header (as sent, or quoted in an error) is ours.
    bool is_our_request(const std::uint8_t* icmp, std::size_t size, std::uint8_t type) const noexcept {
        if (size < kIcmpHeaderSize || icmp[0] != type) {
            return false;
        }
        // Datagram sockets get their identifier from the kernel and only see
        // their own traffic.
        return read_be16(icmp + 6) == sequence && (!raw || read_be16(icmp + 4) == identifier);
    }

    std::optional<IcmpEchoReply> parse(const std::uint8_t* data, std::size_t size,
                                       const sockaddr_storage& from) const {
        const std::uint8_t* icmp = data;
        if (family == 4 && raw) {
            // Raw IPv4 sockets deliver the IP header too.
            if (size < 20) {
                return std::nullopt;
            }
            const std::size_t header = static_cast<std::size_t>(data[0] & 0x0F) * 4;
            if (header < 20 || size < header + kIcmpHeaderSize) {
                return std::nullopt;
            }
            icmp = data + header;
            size -= header;
        }
        if (size < kIcmpHeaderSize) {
            return std::nullopt;
        }
        const std::uint8_t type = icmp[0];
        const std::uint8_t code = icmp[1];
        if (family == 4) {
            if (type == 0) {
                if (is_our_request(icmp, size, 0) && from_destination(from)) {
                    return reply_with(IcmpStatus::kSuccess);
                }
                return std::nullopt;
            }
            if (raw && is_ipv4_error_type(type)) {
                const std::uint8_t* inner = icmp + kIcmpHeaderSize;
                const std::size_t inner_size = size - kIcmpHeaderSize;
                if (inner_size < 20) {
                    return std::nullopt;
                }
                const std::size_t inner_header = static_cast<std::size_t>(inner[0] & 0x0F) * 4;
                std::uint32_t inner_destination;
                std::memcpy(&inner_destination, inner + 16, 4);
                if (inner_header < 20 || inner_size < inner_header + kIcmpHeaderSize ||
                    inner[9] != IPPROTO_ICMP || inner_destination != destination_v4 ||
                    !is_our_request(inner + inner_header, inner_size - inner_header, 8)) {
                    return std::nullopt;
                }
                return reply_with(status_of_ipv4_error(type, code));
            }
            return std::nullopt;
        }
        if (type == 129) {
            if (is_our_request(icmp, size, 129) && from_destination(from)) {
                return reply_with(IcmpStatus::kSuccess);
            }
            return std::nullopt;
        }
        if (raw && is_ipv6_error_type(type)) {
            const std::uint8_t* inner = icmp + kIcmpHeaderSize;
            const std::size_t inner_size = size - kIcmpHeaderSize;
            if (inner_size < kIpv6HeaderSize + kIcmpHeaderSize || inner[6] != IPPROTO_ICMPV6 ||
                std::memcmp(inner + 24, destination_v6, 16) != 0 ||
                !is_our_request(inner + kIpv6HeaderSize, inner_size - kIpv6HeaderSize, 128)) {
                return std::nullopt;
            }
            return reply_with(status_of_ipv6_error(type, code));
        }
        return std::nullopt;
    }

    // Datagram sockets receive ICMP errors about their echoes through the
    // error queue, with the echo they sent as the payload.
    std::optional<IcmpEchoReply> read_error_queue(int fd) {
        for (;;) {
            std::uint8_t control[512];
            iovec iov{buffer.data(), buffer.size()};
            msghdr msg{};
            msg.msg_iov = &iov;
            msg.msg_iovlen = 1;
            msg.msg_control = control;
            msg.msg_controllen = sizeof(control);
            const ssize_t n = ::recvmsg(fd, &msg, MSG_ERRQUEUE | MSG_DONTWAIT);
            if (n < 0) {
                return std::nullopt;
            }
            for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c != nullptr; c = CMSG_NXTHDR(&msg, c)) {
                const bool v4 = c->cmsg_level == SOL_IP && c->cmsg_type == IP_RECVERR;
                const bool v6 = c->cmsg_level == SOL_IPV6 && c->cmsg_type == IPV6_RECVERR;
                if (!v4 && !v6) {
                    continue;
                }
                sock_extended_err err;
                std::memcpy(&err, CMSG_DATA(c), sizeof(err));
                const std::uint8_t request_type = family == 4 ? 8 : 128;
                if (!is_our_request(buffer.data(), static_cast<std::size_t>(n), request_type)) {
                    continue;
                }
                if (err.ee_origin == SO_EE_ORIGIN_ICMP) {
                    return reply_with(status_of_ipv4_error(err.ee_type, err.ee_code));
                }
                if (err.ee_origin == SO_EE_ORIGIN_ICMP6) {
                    return reply_with(status_of_ipv6_error(err.ee_type, err.ee_code));
                }
                // A local error (no route appeared after sending, and so on).
                return reply_with(IcmpStatus::kGeneralFailure);
            }
        }
    }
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
    const int domain = family == 4 ? AF_INET : AF_INET6;
    const int protocol = family == 4 ? int(IPPROTO_ICMP) : int(IPPROTO_ICMPV6);
    error_code error;
    if (mode_ != Mode::kDatagram) {
        fd_ = ::socket(domain, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
        raw_ = fd_ >= 0;
        if (fd_ < 0) {
            error = last_error();
        }
    }
    if (fd_ < 0 && mode_ != Mode::kRaw) {
        fd_ = ::socket(domain, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
        if (fd_ < 0) {
            error = last_error();
        }
    }
    if (fd_ < 0) {
        return error;
    }
    family_ = family;
    const int on = 1;
    if (!raw_) {
        if (family == 4) {
            ::setsockopt(fd_, SOL_IP, IP_RECVERR, &on, sizeof(on));
        } else {
            ::setsockopt(fd_, SOL_IPV6, IPV6_RECVERR, &on, sizeof(on));
        }
    } else if (family == 6) {
        // Only what can answer an echo; the kernel drops the rest early.
        icmp6_filter filter;
        ICMP6_FILTER_SETBLOCKALL(&filter);
        ICMP6_FILTER_SETPASS(ICMP6_ECHO_REPLY, &filter);
        ICMP6_FILTER_SETPASS(ICMP6_DST_UNREACH, &filter);
        ICMP6_FILTER_SETPASS(ICMP6_PACKET_TOO_BIG, &filter);
        ICMP6_FILTER_SETPASS(ICMP6_TIME_EXCEEDED, &filter);
        ICMP6_FILTER_SETPASS(ICMP6_PARAM_PROB, &filter);
        ::setsockopt(fd_, IPPROTO_ICMPV6, ICMP6_FILTER, &filter, sizeof(filter));
    }
    return {};
}

error_code SocketIcmpTransport::send_echo(const IcmpEchoRequest& request, Completion done) {
    if (fd_ < 0 || request.destination.family != family_) {
        return make_error_code(boost::system::errc::bad_file_descriptor);
    }
    auto exchange = std::make_shared<Exchange>(io_);
    exchange->family = family_;
    exchange->raw = raw_;
    exchange->identifier = process_identifier();
    exchange->sequence = ++g_sequence;

    sockaddr_storage destination{};
    socklen_t destination_size = 0;
    if (family_ == 4) {
        if (request.source.family == 4 && request.source.ipv4 != 0) {
            sockaddr_in source{};
            source.sin_family = AF_INET;
            source.sin_addr.s_addr = htonl(request.source.ipv4);
            if (::bind(fd_, reinterpret_cast<sockaddr*>(&source), sizeof(source)) != 0) {
                return last_error();
            }
        }
        auto& d = reinterpret_cast<sockaddr_in&>(destination);
        d.sin_family = AF_INET;
        d.sin_addr.s_addr = htonl(request.destination.ipv4);
        destination_size = sizeof(sockaddr_in);
        exchange->destination_v4 = d.sin_addr.s_addr;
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
        auto& d = reinterpret_cast<sockaddr_in6&>(destination);
        d.sin6_family = AF_INET6;
        std::memcpy(d.sin6_addr.s6_addr, request.destination.ipv6, 16);
        destination_size = sizeof(sockaddr_in6);
        std::memcpy(exchange->destination_v6, request.destination.ipv6, 16);
    }

    std::vector<std::uint8_t> packet(kIcmpHeaderSize + request.payload.size());
    packet[0] = family_ == 4 ? 8 : 128;
    packet[4] = static_cast<std::uint8_t>(exchange->identifier >> 8);
    packet[5] = static_cast<std::uint8_t>(exchange->identifier);
    packet[6] = static_cast<std::uint8_t>(exchange->sequence >> 8);
    packet[7] = static_cast<std::uint8_t>(exchange->sequence);
    if (!request.payload.empty()) {
        std::memcpy(packet.data() + kIcmpHeaderSize, request.payload.data(), request.payload.size());
    }
    if (family_ == 4) {
        // ICMPv6 checksums cover a pseudo-header; the kernel fills them in.
        const std::uint16_t sum = checksum(packet.data(), packet.size());
        packet[2] = static_cast<std::uint8_t>(sum >> 8);
        packet[3] = static_cast<std::uint8_t>(sum);
    }

    exchange->sent_at = std::chrono::steady_clock::now();
    if (::sendto(fd_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&destination),
                 destination_size) < 0) {
        return last_error();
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
