#pragma once
// ICMP and ICMPv6 echo over Linux ICMP sockets, at the level of one socket
// descriptor: open, build and send a request, and read back the outcome that
// belongs to it (an echo reply, or an ICMP error quoting the request). A raw
// socket needs CAP_NET_RAW; a datagram ("ping") socket needs the caller's
// group inside net.ipv4.ping_group_range of its network namespace.
//
// Stateless apart from the sequence counter; callers own the descriptors and
// wait for readability themselves.

#include <boost/system/error_code.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <sys/socket.h>
#include <time.h>

#include "libcorvane/api/records.h"

namespace libcorvane {

// Outcome of one echo, in the status vocabulary of the system's echo API.
enum class IcmpStatus : std::uint32_t {
    kSuccess = 0,
    kDestinationNetUnreachable = 11002,
    kDestinationHostUnreachable = 11003,
    kDestinationProtocolUnreachable = 11004,
    kDestinationPortUnreachable = 11005,
    kTimedOut = 11010,
    kTtlExpiredInTransit = 11013,
    kTtlExpiredInReassembly = 11014,
    kParameterProblem = 11015,
    kGeneralFailure = 11050,
};

namespace icmp {

enum class SocketKind { kAuto, kRaw, kDatagram };

struct EchoSocket {
    int fd = -1;
    int family = 0;  // 4 or 6
    bool raw = false;
};

// What identifies one echo among the replies a socket sees. Raw sockets see
// every ICMP message of the host, so they match on identifier, sequence and
// destination; datagram sockets get their identifier from the kernel.
struct EchoMatch {
    int family = 4;
    bool raw = false;
    std::uint16_t identifier = 0;
    std::uint16_t sequence = 0;
    std::uint32_t destination_v4 = 0;  // network byte order
    std::uint8_t destination_v6[16]{};
};

struct EchoOutcome {
    IcmpStatus status = IcmpStatus::kSuccess;
    // Who answered: the target for an echo reply, the reporting router or
    // host for an error; family 0 when the system did not say.
    CORVANE_HOST_ADDRESS replying{};
    // When the kernel took the answer in (CLOCK_REALTIME), on sockets that
    // asked for it (enable_receive_timestamps).
    std::optional<timespec> received_at;
};

// Opens a non-blocking, close-on-exec ICMP socket; kAuto tries raw first,
// then datagram. Datagram sockets get their ICMP errors queued (IP_RECVERR).
boost::system::error_code open_echo_socket(int family, SocketKind kind, EchoSocket& out);

// Asks the kernel to stamp each datagram with its arrival time, so that a
// round trip does not include the wait until the reader gets to it.
boost::system::error_code enable_receive_timestamps(const EchoSocket& socket);

// The kernel's arrival time among a received message's control data.
std::optional<timespec> receive_timestamp(const msghdr& msg) noexcept;

// Sets the unicast time-to-live (hop limit for IPv6) of the socket's echoes.
boost::system::error_code set_echo_ttl(const EchoSocket& socket, std::uint8_t ttl);

// The Internet checksum (RFC 1071) of the bytes.
std::uint16_t checksum(const std::uint8_t* data, std::size_t size) noexcept;

// The identifier raw echoes carry: the process id, mixed with `user` so that
// two echo users of one process (the core library and the client) differ.
std::uint16_t echo_identifier(std::uint16_t user) noexcept;

// A sequence number unique within this copy of the code.
std::uint16_t next_echo_sequence() noexcept;

// An echo request: type 8 (ICMPv6: 128), the identifier and sequence, the
// payload. The IPv4 checksum is filled in; the kernel computes ICMPv6's.
std::vector<std::uint8_t> build_echo_request(int family, std::uint16_t identifier,
                                             std::uint16_t sequence,
                                             std::span<const std::uint8_t> payload);

// Fills a socket address for the target; returns its size.
socklen_t make_destination(const CORVANE_HOST_ADDRESS& target, sockaddr_storage& out);

// The match for a request sent to `target` (family 4 or 6).
EchoMatch make_match(const EchoSocket& socket, const CORVANE_HOST_ADDRESS& target,
                     std::uint16_t identifier, std::uint16_t sequence);

// Sends the request; an error is the socket's errno.
boost::system::error_code send_echo_request(const EchoSocket& socket,
                                            const CORVANE_HOST_ADDRESS& target,
                                            std::span<const std::uint8_t> packet);

// One received datagram as the socket gave it (raw IPv4 includes the IP
// header): the outcome when it belongs to the echo.
std::optional<EchoOutcome> parse_received(const std::uint8_t* data, std::size_t size,
                                          const sockaddr_storage& from, const EchoMatch& match);

// Reads the socket's error queue (datagram sockets) for an error about the echo.
std::optional<EchoOutcome> read_error_queue(int fd, const EchoMatch& match,
                                            std::span<std::uint8_t> buffer);

// Reads everything queued on the socket without blocking; the first outcome
// that belongs to the echo, if any arrived.
std::optional<EchoOutcome> drain(int fd, const EchoMatch& match, std::span<std::uint8_t> buffer);

IcmpStatus status_of_ipv4_error(std::uint8_t type, std::uint8_t code) noexcept;
IcmpStatus status_of_ipv6_error(std::uint8_t type, std::uint8_t code) noexcept;

}  // namespace icmp
}  // namespace libcorvane
