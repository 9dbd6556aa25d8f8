#include "client/network/icmp_reply.h"

#include <cstring>

#include "client/network/address_conversion.h"

namespace corvane {

std::optional<IcmpEchoReplyRecord> parse_icmp_reply(const void* data, unsigned size) {
    if (data == nullptr || size < sizeof(IcmpReplyBuffer)) {
        return std::nullopt;
    }
    IcmpReplyBuffer buffer;
    std::memcpy(&buffer, data, sizeof(buffer));
    if (buffer.count == 0) {
        return std::nullopt;
    }
    return buffer.reply;
}

QHostAddress replying_address(const IcmpEchoReplyRecord& reply) {
    boost::asio::ip::address address;
    if (!host_address_to_asio(reply.address, address)) {
        return QHostAddress();
    }
    return to_qhostaddress(address);
}

}  // namespace corvane
