#pragma once
// The tunnel message format spoken with the relay bridges, over TCP (messages
// back to back on the stream, each delimited by its header) and over UDP (one
// message per datagram). There is no checksum: integrity is the transport's.
//
// Message:
//   offset 0  1 byte   version, always 1
//   offset 1  3 bytes  body length, unsigned little-endian (at most 0xFFFFFF)
//   offset 4  body     fields back to back, in the order they were written
//
// Field:
//   descriptor  1 byte     bits 0-1: ID byte count (0..3)
//                          bits 2-3: length byte count (0..3); bits 4-7: zero
//   ID          0..3 bytes unsigned little-endian
//   length      0..3 bytes value length, unsigned little-endian
//   value       length bytes
//
// Writers always use the minimal byte count for IDs, lengths and integer
// values (so 0 has no bytes at all); readers accept any count from 0 to 3.
// Example: field 1 = 5 is 05 01 01 05, and the message holding only it is
// 01 04 00 00 05 01 01 05.
//
// Value kinds: unsigned integers are little-endian and minimal (a reader takes
// at most the integer's width and ignores further bytes; empty reads as 0);
// byte strings are sent as they are (texts without a terminating NUL); flags
// are one byte, non-zero meaning set.
//
// Session messages (everything a bridge pool sends after the set-up request)
// start with fields 1 (message ID), 2 (the byte 2) and 3 (16-byte session GID)
// and then carry their own fields. Readers look only at field 1 and the
// message's own fields.

#include <array>
#include <cstddef>
#include <cstdint>

namespace libcorvane {

inline constexpr std::uint8_t kTunnelVersion = 1;
inline constexpr std::size_t kTunnelHeaderSize = 4;
inline constexpr std::uint32_t kMaxFieldId = 0xFFFFFF;
inline constexpr std::size_t kMaxValueLength = 0xFFFFFF;
inline constexpr std::size_t kMaxBodyLength = 0xFFFFFF;
// What one receive may hold: a whole message on a TCP socket, a datagram on
// a UDP socket.
inline constexpr std::size_t kMaxTcpMessageSize = 0x100000;
inline constexpr std::size_t kMaxUdpDatagramSize = 16640;

enum TunnelField : std::uint32_t {
    kFieldMessageId = 1,                // unsigned, 32 bits
    kFieldFs = 2,                       // one byte, always 2
    kFieldSessionGid = 3,               // 16 bytes
    kFieldConnectionFlags = 10,         // one byte, TunnelConnectionFlag bits
    kFieldFinalServerAlias = 11,        // text
    kFieldDestinationIpv4 = 12,         // unsigned 32 bits, first octet most significant
    kFieldDestinationIpv6 = 13,         // 16 bytes, network order
    kFieldDestinationPort = 14,         // unsigned, 16 bits
    kFieldEncryptedIdentity = 16,       // identity block after encryption
    kFieldIdentityLength = 17,          // unsigned 64 bits: identity size before padding
    kFieldIdentityMarker = 18,          // one byte, always 0x2E
    kFieldUserEmail = 19,               // text
    kFieldBridgePair = 21,              // two big-endian 32-bit bridge IDs
    kFieldUserNetwork = 23,             // text: the user's autonomous system
    kFieldConnectionStatus = 26,        // unsigned, 32 bits; TunnelConnectionStatus
    kFieldPingNumber = 30,              // unsigned, 32 bits
    kFieldPacketNumber = 34,            // unsigned, 64 bits; from 1 in each direction
    kFieldPayload = 35,                 // bytes
    kFieldConfirmationRequested = 37,   // flag
    kFieldConfirmedPacketNumber = 43,   // unsigned, 64 bits
    kFieldFirstPacketNumber = 50,       // unsigned, 64 bits
    kFieldLastPacketNumber = 51,        // unsigned, 64 bits
    kFieldNewServerPort = 57,           // unsigned, 16 bits
    kFieldApplicationId = 60,           // unsigned, 32 bits
    kFieldCommunityServerId = 61,       // unsigned, 32 bits
    kFieldProcessName = 62,             // text
    kFieldProcessId = 63,               // unsigned, 32 bits
};

// Values of field 1.
enum TunnelMessage : std::uint32_t {
    kMessageBridgePing = 1,
    kMessageBridgePong = 2,
    kMessageConnectionSetupRequest = 3,
    kMessageConnectionResponse = 4,
    kMessageRoutingPacket = 5,
    kMessageServerPortChanged = 6,
    kMessageKeepAliveRequest = 7,
    kMessageKeepAliveResponse = 8,
    kMessageDataPacket = 9,
    kMessageConfirmation = 10,
    kMessageTcpFin = 11,
    kMessageTcpRst = 12,
    kMessageRetransmissionRequest = 13,
    kMessageProcessInformation = 14,
};

// Bits of field 10.
enum TunnelConnectionFlag : std::uint8_t {
    kConnectionIsUdp = 0x01,
    kConnectionHasTcpBridges = 0x04,
    kConnectionHasUdpBridges = 0x08,
};

// Values of field 26 in a connection response; 5, 8 and above 12 are unknown.
enum TunnelConnectionStatus : std::uint32_t {
    kStatusBridgeClosed = 0,
    kStatusFsConnecting = 1,
    kStatusAccepted = 2,
    kStatusFsOffline = 3,
    kStatusRefused = 4,
    kStatusTooManyConnections = 6,
    kStatusTooManyUserConnections = 7,
    kStatusDsOffline = 9,
    kStatusInvalidToken = 10,
    kStatusIncompatibleBridge = 11,
    kStatusIncompatibleFs = 12,
};

inline constexpr std::uint8_t kFsFieldValue = 2;
inline constexpr std::uint8_t kIdentityMarker = 0x2E;
inline constexpr std::size_t kSessionGidSize = 16;

using SessionGid = std::array<std::uint8_t, kSessionGidSize>;
using TunnelFixedMessage = std::array<std::uint8_t, 8>;

// The messages that are always the same eight bytes: a field 1 alone.
inline constexpr TunnelFixedMessage kTcpBridgePing = {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01};
inline constexpr TunnelFixedMessage kTcpBridgePong = {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02};
// Sent on a UDP socket right after the bridge moved it to a new port. The
// bridges expect exactly these bytes, whose message ID is 5.
inline constexpr TunnelFixedMessage kRoutingPacket = {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x05};

// The reason text handed to the host for a connection status. Status 3 is a
// token the host compares exactly; unknown statuses give "<unknown>".
const char* connection_status_text(std::uint32_t status) noexcept;

}  // namespace libcorvane
