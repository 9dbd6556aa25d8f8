#include "libcorvane/icmp/icmp_echo.h"

#include <arpa/inet.h>
#include <linux/errqueue.h>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace libcorvane::icmp {
namespace {

using boost::system::error_code;

constexpr std::size_t kIcmpHeaderSize = 8;
constexpr std::size_t kIpv6HeaderSize = 40;

std::atomic<std::uint16_t> g_sequence{0};

error_code last_error() noexcept { return error_code(errno, boost::system::system_category()); }

std::uint16_t read_be16(const std::uint8_t* p) noexcept {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

bool is_ipv4_error_type(std::uint8_t type) noexcept { return type == 3 || type == 11 || type == 12; }
bool is_ipv6_error_type(std::uint8_t type) noexcept { return type >= 1 && type <= 4; }

CORVANE_HOST_ADDRESS address_of(const sockaddr_storage& from) noexcept {
    CORVANE_HOST_ADDRESS a{};
    if (from.ss_family == AF_INET) {
        a.family = 4;
        a.ipv4 = ntohl(reinterpret_cast<const sockaddr_in&>(from).sin_addr.s_addr);
    } else if (from.ss_family == AF_INET6) {
        a.family = 6;
        std::memcpy(a.ipv6, reinterpret_cast<const sockaddr_in6&>(from).sin6_addr.s6_addr, 16);
    }
    return a;
}

CORVANE_HOST_ADDRESS address_of(const sockaddr* from) noexcept {
    sockaddr_storage storage{};
    if (from->sa_family == AF_INET) {
        std::memcpy(&storage, from, sizeof(sockaddr_in));
    } else if (from->sa_family == AF_INET6) {
        std::memcpy(&storage, from, sizeof(sockaddr_in6));
    }
    return address_of(storage);
}

bool from_destination(const EchoMatch& m, const sockaddr_storage& from) noexcept {
    if (m.family == 4 && from.ss_family == AF_INET) {
        return reinterpret_cast<const sockaddr_in&>(from).sin_addr.s_addr == m.destination_v4;
    }
    if (m.family == 6 && from.ss_family == AF_INET6) {
        return std::memcmp(reinterpret_cast<const sockaddr_in6&>(from).sin6_addr.s6_addr,
                           m.destination_v6, 16) == 0;
    }
    return false;
}

// Whether an echo header (as sent, or quoted in an error) is the echo's.
bool is_our_request(const EchoMatch& m, const std::uint8_t* icmp, std::size_t size,
                    std::uint8_t type) noexcept {
    if (size < kIcmpHeaderSize || icmp[0] != type) {
        return false;
    }
    return read_be16(icmp + 6) == m.sequence && (!m.raw || read_be16(icmp + 4) == m.identifier);
}

}  // namespace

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

error_code open_echo_socket(int family, SocketKind kind, EchoSocket& out) {
    if (family != 4 && family != 6) {
        return make_error_code(boost::system::errc::address_family_not_supported);
    }
    const int domain = family == 4 ? AF_INET : AF_INET6;
    const int protocol = family == 4 ? int(IPPROTO_ICMP) : int(IPPROTO_ICMPV6);
    int fd = -1;
    bool raw = false;
    error_code error;
    if (kind != SocketKind::kDatagram) {
        fd = ::socket(domain, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
        raw = fd >= 0;
        if (fd < 0) {
            error = last_error();
        }
    }
    if (fd < 0 && kind != SocketKind::kRaw) {
        fd = ::socket(domain, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
        if (fd < 0) {
            error = last_error();
        }
    }
    if (fd < 0) {
        return error;
    }
    const int on = 1;
    if (!raw) {
        if (family == 4) {
            ::setsockopt(fd, SOL_IP, IP_RECVERR, &on, sizeof(on));
        } else {
            ::setsockopt(fd, SOL_IPV6, IPV6_RECVERR, &on, sizeof(on));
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
        ::setsockopt(fd, IPPROTO_ICMPV6, ICMP6_FILTER, &filter, sizeof(filter));
    }
    out = EchoSocket{fd, family, raw};
    return {};
}

error_code enable_receive_timestamps(const EchoSocket& socket) {
    const int on = 1;
    return ::setsockopt(socket.fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof(on)) == 0 ? error_code{}
                                                                                     : last_error();
}

std::optional<timespec> receive_timestamp(const msghdr& msg) noexcept {
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c != nullptr; c = CMSG_NXTHDR(const_cast<msghdr*>(&msg), c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS &&
            c->cmsg_len >= CMSG_LEN(sizeof(timespec))) {
            timespec at;
            std::memcpy(&at, CMSG_DATA(c), sizeof(at));
            return at;
        }
    }
    return std::nullopt;
}

error_code set_echo_ttl(const EchoSocket& socket, std::uint8_t ttl) {
    const int value = ttl;
    const int rc = socket.family == 4
        ? ::setsockopt(socket.fd, IPPROTO_IP, IP_TTL, &value, sizeof(value))
        : ::setsockopt(socket.fd, IPPROTO_IPV6, IPV6_UNICAST_HOPS, &value, sizeof(value));
    return rc == 0 ? error_code{} : last_error();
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

std::uint16_t echo_identifier(std::uint16_t user) noexcept {
    return static_cast<std::uint16_t>((::getpid() & 0xFFFF) ^ user);
}

std::uint16_t next_echo_sequence() noexcept { return ++g_sequence; }

std::vector<std::uint8_t> build_echo_request(int family, std::uint16_t identifier,
                                             std::uint16_t sequence,
                                             std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> packet(kIcmpHeaderSize + payload.size());
    packet[0] = family == 4 ? 8 : 128;
    packet[4] = static_cast<std::uint8_t>(identifier >> 8);
    packet[5] = static_cast<std::uint8_t>(identifier);
    packet[6] = static_cast<std::uint8_t>(sequence >> 8);
    packet[7] = static_cast<std::uint8_t>(sequence);
    if (!payload.empty()) {
        std::memcpy(packet.data() + kIcmpHeaderSize, payload.data(), payload.size());
    }
    if (family == 4) {
        // ICMPv6 checksums cover a pseudo-header; the kernel fills them in.
        const std::uint16_t sum = checksum(packet.data(), packet.size());
        packet[2] = static_cast<std::uint8_t>(sum >> 8);
        packet[3] = static_cast<std::uint8_t>(sum);
    }
    return packet;
}

socklen_t make_destination(const CORVANE_HOST_ADDRESS& target, sockaddr_storage& out) {
    out = sockaddr_storage{};
    if (target.family == 4) {
        auto& d = reinterpret_cast<sockaddr_in&>(out);
        d.sin_family = AF_INET;
        d.sin_addr.s_addr = htonl(target.ipv4);
        return sizeof(sockaddr_in);
    }
    auto& d = reinterpret_cast<sockaddr_in6&>(out);
    d.sin6_family = AF_INET6;
    std::memcpy(d.sin6_addr.s6_addr, target.ipv6, 16);
    return sizeof(sockaddr_in6);
}

EchoMatch make_match(const EchoSocket& socket, const CORVANE_HOST_ADDRESS& target,
                     std::uint16_t identifier, std::uint16_t sequence) {
    EchoMatch m;
    m.family = socket.family;
    m.raw = socket.raw;
    m.identifier = identifier;
    m.sequence = sequence;
    if (target.family == 4) {
        m.destination_v4 = htonl(target.ipv4);
    } else {
        std::memcpy(m.destination_v6, target.ipv6, 16);
    }
    return m;
}

error_code send_echo_request(const EchoSocket& socket, const CORVANE_HOST_ADDRESS& target,
                             std::span<const std::uint8_t> packet) {
    sockaddr_storage destination;
    const socklen_t size = make_destination(target, destination);
    if (::sendto(socket.fd, packet.data(), packet.size(), MSG_NOSIGNAL,
                 reinterpret_cast<sockaddr*>(&destination), size) < 0) {
        return last_error();
    }
    return {};
}

std::optional<EchoOutcome> parse_received(const std::uint8_t* data, std::size_t size,
                                          const sockaddr_storage& from, const EchoMatch& m) {
    const std::uint8_t* icmp = data;
    if (m.family == 4 && m.raw) {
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
    if (m.family == 4) {
        if (type == 0) {
            if (is_our_request(m, icmp, size, 0) && from_destination(m, from)) {
                return EchoOutcome{IcmpStatus::kSuccess, address_of(from), std::nullopt};
            }
            return std::nullopt;
        }
        if (m.raw && is_ipv4_error_type(type)) {
            const std::uint8_t* inner = icmp + kIcmpHeaderSize;
            const std::size_t inner_size = size - kIcmpHeaderSize;
            if (inner_size < 20) {
                return std::nullopt;
            }
            const std::size_t inner_header = static_cast<std::size_t>(inner[0] & 0x0F) * 4;
            std::uint32_t inner_destination;
            std::memcpy(&inner_destination, inner + 16, 4);
            if (inner_header < 20 || inner_size < inner_header + kIcmpHeaderSize ||
                inner[9] != IPPROTO_ICMP || inner_destination != m.destination_v4 ||
                !is_our_request(m, inner + inner_header, inner_size - inner_header, 8)) {
                return std::nullopt;
            }
            return EchoOutcome{status_of_ipv4_error(type, code), address_of(from), std::nullopt};
        }
        return std::nullopt;
    }
    if (type == 129) {
        if (is_our_request(m, icmp, size, 129) && from_destination(m, from)) {
            return EchoOutcome{IcmpStatus::kSuccess, address_of(from), std::nullopt};
        }
        return std::nullopt;
    }
    if (m.raw && is_ipv6_error_type(type)) {
        const std::uint8_t* inner = icmp + kIcmpHeaderSize;
        const std::size_t inner_size = size - kIcmpHeaderSize;
        if (inner_size < kIpv6HeaderSize + kIcmpHeaderSize || inner[6] != IPPROTO_ICMPV6 ||
            std::memcmp(inner + 24, m.destination_v6, 16) != 0 ||
            !is_our_request(m, inner + kIpv6HeaderSize, inner_size - kIpv6HeaderSize, 128)) {
            return std::nullopt;
        }
        return EchoOutcome{status_of_ipv6_error(type, code), address_of(from), std::nullopt};
    }
    return std::nullopt;
}

std::optional<EchoOutcome> read_error_queue(int fd, const EchoMatch& m,
                                            std::span<std::uint8_t> buffer) {
    for (;;) {
        alignas(cmsghdr) std::uint8_t control[512];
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
            // The extended error is followed by the offender's address.
            const auto* err = reinterpret_cast<const sock_extended_err*>(CMSG_DATA(c));
            const std::uint8_t request_type = m.family == 4 ? 8 : 128;
            if (!is_our_request(m, buffer.data(), static_cast<std::size_t>(n), request_type)) {
                continue;
            }
            EchoOutcome outcome;
            outcome.replying = address_of(SO_EE_OFFENDER(err));
            outcome.received_at = receive_timestamp(msg);
            if (err->ee_origin == SO_EE_ORIGIN_ICMP) {
                outcome.status = status_of_ipv4_error(err->ee_type, err->ee_code);
            } else if (err->ee_origin == SO_EE_ORIGIN_ICMP6) {
                outcome.status = status_of_ipv6_error(err->ee_type, err->ee_code);
            } else {
                // A local error (no route appeared after sending, and so on).
                outcome.status = IcmpStatus::kGeneralFailure;
            }
            return outcome;
        }
    }
}

std::optional<EchoOutcome> drain(int fd, const EchoMatch& m, std::span<std::uint8_t> buffer) {
    int errors = 0;
    for (;;) {
        if (!m.raw) {
            if (auto r = read_error_queue(fd, m, buffer)) {
                return r;
            }
        }
        sockaddr_storage from{};
        iovec iov{buffer.data(), buffer.size()};
        alignas(cmsghdr) std::uint8_t control[CMSG_SPACE(sizeof(timespec)) + 64];
        msghdr msg{};
        msg.msg_name = &from;
        msg.msg_namelen = sizeof(from);
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        msg.msg_control = control;
        msg.msg_controllen = sizeof(control);
        const ssize_t n = ::recvmsg(fd, &msg, MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                return m.raw ? std::nullopt : read_error_queue(fd, m, buffer);
            }
            // A pending ICMP error is reported once through recv; its
            // details are in the error queue, read on the next turn.
            if (++errors > 16) {
                return std::nullopt;
            }
            continue;
        }
        if (auto r = parse_received(buffer.data(), static_cast<std::size_t>(n), from, m)) {
            r->received_at = receive_timestamp(msg);
            return r;
        }
    }
}

}  // namespace libcorvane::icmp
