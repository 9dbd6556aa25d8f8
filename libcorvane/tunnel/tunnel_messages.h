#pragma once
// Writers of the messages the client sends to a bridge (layout and field IDs
// in tunnel_format.h). They write bytes only; sockets, numbering and logging
// belong to their callers.
//
//   msg  name                      body
//   1    bridge ping               TCP: kTcpBridgePing; UDP: 1, 30 (ping number)
//   3    connection set-up         1, 3, [10], 11, 12 or 13, 14, 16, 17, [21]
//   5    routing packet            kRoutingPacket
//   7/8  keep-alive req./response  session fields only
//   9    data packet               session fields, 34, 35, 37
//   10   confirmation              session fields, 43
//   11   TCP FIN, 12 TCP RST       session fields only
//   13   retransmission request    session fields, 50, 51
//   14   process information       session fields, 60, [61], 62, 63
//
// The writers returning WriteResult name the field that failed with a fixed
// text, which their callers log or throw.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/records.h"
#include "libcorvane/tunnel/identity_block.h"
#include "libcorvane/tunnel/identity_iv.h"
#include "libcorvane/tunnel/tunnel_format.h"

namespace libcorvane {

class MessageBuffer;
class PacketBodyWriter;

struct WriteResult {
    int code = kSuccess;
    const char* failed = nullptr;  // what could not be written; null on success

    bool ok() const noexcept { return code == kSuccess; }
};

// Starts a session message: fields 1 (message ID), 2 (the byte 2) and 3.
// Failures: "Cannot add Field ID", "Cannot add FS", "Cannot add Session GID".
WriteResult write_session_fields(MessageBuffer& out, std::uint32_t message_id, const SessionGid& gid) noexcept;

// After the session fields of message 9: the packet number, the payload and
// the confirmation request (the integer 1). Failures: "Cannot add packet
// number", "Cannot add payload", "Cannot add confirmation flag".
WriteResult write_data_packet_fields(MessageBuffer& out, std::uint64_t number,
                                     std::span<const std::uint8_t> payload) noexcept;

// After the session fields of message 10. Failure: "Cannot add confirmed
// packet number".
WriteResult write_confirmation_fields(MessageBuffer& out, std::uint64_t number) noexcept;

// After the session fields of message 13. Failures: "Cannot add first
// expected packet number", "Cannot add last expected packet number".
WriteResult write_retransmission_request_fields(MessageBuffer& out, std::uint64_t first,
                                                std::uint64_t last) noexcept;

struct ProcessFields {
    std::uint32_t app_id = 0;
    std::optional<std::uint32_t> community_server_id;  // only for a community-server connection
    std::string_view process_name;
    std::uint32_t process_id = 0;
};

// After the session fields of message 14. Throws as PacketBodyWriter does.
void write_process_information_fields(PacketBodyWriter& out, const ProcessFields& process);

// The whole UDP bridge ping into `out`, emptied first: 11 bytes plus the
// packet number's minimal size. Failures: "Cannot add message ID", "Cannot
// add packet number".
WriteResult write_udp_bridge_ping(MessageBuffer& out, std::uint32_t packet_number) noexcept;

struct SetupRequest {
    SessionGid session_gid{};
    std::uint8_t connection_flags = 0;  // TunnelConnectionFlag bits; left out when 0
    std::string_view fs_alias;          // also the identity block's key
    CORVANE_HOST_ADDRESS destination{};
    std::uint16_t destination_port = 0;
    Identity identity;
    IdentityIv iv = identity_iv();
};

// The whole connection set-up request into `out`, emptied first. Returns a
// code of errors.h: kBadIpVersion for a destination that is neither IPv4 nor
// IPv6, or the code of the writer or the cipher that failed.
[[nodiscard]] int write_setup_request(MessageBuffer& out, const SetupRequest& request) noexcept;

// Appends field 21 to a set-up request meant for a route through two
// bridges: both IDs big-endian. Failure: "Cannot add multi-bridge IDs".
WriteResult append_bridge_pair(MessageBuffer& out, std::uint32_t first_bridge, std::uint32_t second_bridge) noexcept;

}  // namespace libcorvane
