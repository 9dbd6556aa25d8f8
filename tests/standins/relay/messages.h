#pragma once
// Whole messages of the tunnel protocol as the relay (and, for the
// stand-in's own tests, a client) writes them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/standins/relay/wire.h"

namespace relay_standin {

using Gid = std::array<std::uint8_t, 16>;

// Connection statuses a bridge answers with (field 26).
inline constexpr std::uint32_t kStatusBridgeClosed = 0;
inline constexpr std::uint32_t kStatusFsConnecting = 1;
inline constexpr std::uint32_t kStatusAccepted = 2;
inline constexpr std::uint32_t kStatusFsOffline = 3;
inline constexpr std::uint32_t kStatusRefused = 4;
inline constexpr std::uint32_t kStatusTooManyOnFs = 6;
inline constexpr std::uint32_t kStatusTooManyForUser = 7;
inline constexpr std::uint32_t kStatusDestinationOffline = 9;
inline constexpr std::uint32_t kStatusInvalidToken = 10;
inline constexpr std::uint32_t kStatusIncompatibleBridge = 11;
inline constexpr std::uint32_t kStatusIncompatibleFs = 12;

// Starts a session message: field 1 (the ID), field 2 (the FS byte) and
// field 3 (the session GID). Append the message's own fields, then finish().
wire::Writer session_message(std::vector<std::uint8_t>& out, std::uint32_t id, const Gid& gid);

// A session message without fields of its own (keep-alives, FIN, RST).
std::vector<std::uint8_t> bare_session_message(std::uint32_t id, const Gid& gid);

std::vector<std::uint8_t> connection_response(const Gid& gid, std::uint32_t status);
std::vector<std::uint8_t> data_packet(const Gid& gid, std::uint64_t number, wire::Bytes payload,
                                      bool confirmation_requested);
std::vector<std::uint8_t> confirmation(const Gid& gid, std::uint64_t number);
std::vector<std::uint8_t> retransmission_request(const Gid& gid, std::uint64_t first,
                                                 std::uint64_t last);
std::vector<std::uint8_t> server_port_changed(const Gid& gid, std::uint16_t port);

// Bridge pings. TCP: eight fixed bytes each way. UDP: field 1 and the
// ping number (field 30), echoed in the pong.
inline constexpr std::array<std::uint8_t, 8> kTcpPing{1, 4, 0, 0, 5, 1, 1, 1};
inline constexpr std::array<std::uint8_t, 8> kTcpPong{1, 4, 0, 0, 5, 1, 1, 2};
// The routing packet a client sends to a bridge's new port.
inline constexpr std::array<std::uint8_t, 8> kRoutingPacket{1, 4, 0, 0, 5, 1, 1, 5};

std::vector<std::uint8_t> udp_ping(std::uint32_t number);
std::vector<std::uint8_t> udp_pong(std::uint32_t number);

}  // namespace relay_standin
