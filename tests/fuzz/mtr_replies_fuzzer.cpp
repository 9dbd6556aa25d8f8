// Fuzz target of the route test's ICMP replies: a datagram as the echo
// socket gives it (raw IPv4 with its IP header; raw IPv6 and datagram
// sockets without), read against one request, then carried in the reply
// buffer the route test reads. Errors (time exceeded above all) count only
// with the request quoted; nothing may read past the datagram or the
// quoted header. The first byte chooses the socket: bit 0 IPv6, bit 1 raw,
// bit 2 the datagram coming from the target rather than from a router.

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "client/network/icmp_reply.h"
#include "libcorvane/icmp/icmp_echo.h"

namespace {

using namespace libcorvane;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

constexpr std::uint16_t kIdentifier = 0x1234;
constexpr std::uint16_t kSequence = 0x0042;
const std::uint8_t kTarget6[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
const std::uint8_t kRouter6[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::uint32_t kTarget4 = 0xC6336407;  // 198.51.100.7
constexpr std::uint32_t kRouter4 = 0xC00002FE;  // 192.0.2.254

bool valid(IcmpStatus status) {
    switch (status) {
    case IcmpStatus::kSuccess:
    case IcmpStatus::kDestinationNetUnreachable:
    case IcmpStatus::kDestinationHostUnreachable:
    case IcmpStatus::kDestinationProtocolUnreachable:
    case IcmpStatus::kDestinationPortUnreachable:
    case IcmpStatus::kTtlExpiredInTransit:
    case IcmpStatus::kTtlExpiredInReassembly:
    case IcmpStatus::kParameterProblem:
    case IcmpStatus::kGeneralFailure:
        return true;
    default:
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t choice = data[0];
    const bool v6 = (choice & 1) != 0;
    const bool from_target = (choice & 4) != 0;
    icmp::EchoMatch match;
    match.family = v6 ? 6 : 4;
    match.raw = (choice & 2) != 0;
    match.identifier = kIdentifier;
    match.sequence = kSequence;
    match.destination_v4 = htonl(kTarget4);
    std::memcpy(match.destination_v6, kTarget6, 16);

    sockaddr_storage from{};
    CORVANE_HOST_ADDRESS sender{};
    if (v6) {
        auto& address = reinterpret_cast<sockaddr_in6&>(from);
        address.sin6_family = AF_INET6;
        std::memcpy(address.sin6_addr.s6_addr, from_target ? kTarget6 : kRouter6, 16);
        sender.family = 6;
        std::memcpy(sender.ipv6, address.sin6_addr.s6_addr, 16);
    } else {
        auto& address = reinterpret_cast<sockaddr_in&>(from);
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(from_target ? kTarget4 : kRouter4);
        sender.family = 4;
        sender.ipv4 = from_target ? kTarget4 : kRouter4;
    }

    // Exactly the datagram's bytes, so that a read past it is seen.
    const std::vector<std::uint8_t> datagram(data + 1, data + size);
    const auto outcome = icmp::parse_received(datagram.data(), datagram.size(), from, match);
    if (!outcome) {
        return 0;
    }
    require(valid(outcome->status));
    require(outcome->replying.family == sender.family);
    require(std::memcmp(&outcome->replying, &sender, sizeof sender) == 0);
    // An echo reply counts only from the target; an error only on a raw
    // socket (datagram sockets get theirs through the error queue).
    require(outcome->status != IcmpStatus::kSuccess || from_target);
    require(outcome->status == IcmpStatus::kSuccess || match.raw);

    // As the pinger hands it to the route test.
    corvane::IcmpReplyBuffer buffer;
    buffer.count = 1;
    buffer.reply.address = outcome->replying;
    buffer.reply.status = outcome->status;
    std::vector<std::uint8_t> bytes(corvane::kIcmpReplyBufferSize);
    std::memcpy(bytes.data(), &buffer, sizeof buffer);
    const auto reply = corvane::parse_icmp_reply(bytes.data(), static_cast<unsigned>(bytes.size()));
    require(reply && reply->status == outcome->status);
    const QHostAddress replier = corvane::replying_address(*reply);
    require(v6 ? replier.protocol() == QAbstractSocket::IPv6Protocol
               : replier.toIPv4Address() == sender.ipv4);
    return 0;
}
