#pragma once
// The relay side's own reading and writing of the tunnel message format.
// It is written apart from the library's codec on purpose: the two sides are
// checked against each other, so they must not share a fault.
//
// Message: byte 0 version (1); bytes 1-3 body length, little-endian; then
// fields back to back. Field: descriptor byte (bits 0-1 ID byte count, bits
// 2-3 length byte count), ID bytes, length bytes (both little-endian,
// minimal when written, any count accepted when read), then the value.
// Unsigned values are little-endian and minimal; 0 is an empty value.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace relay_standin::wire {

using Bytes = std::span<const std::uint8_t>;

inline constexpr std::size_t kHeaderSize = 4;
inline constexpr std::uint32_t kMaxBodyLength = 0xFFFFFF;
// The largest whole message either side accepts on a TCP stream.
inline constexpr std::size_t kMaxTcpMessage = 0x100000;
// What either side reads of one UDP datagram: a longer one is cut short.
inline constexpr std::size_t kMaxUdpDatagram = 16640;
// The longest datagram that IP sends whole at MTU 1500 (IPv4 and UDP
// headers take 28 bytes): a longer one goes as fragments, which some paths
// drop.
inline constexpr std::size_t kMaxUnfragmentedDatagram = 1472;
// The longest datagram that crosses any path whole, down to the smallest
// MTU IPv6 allows (1280, less the IPv6 and UDP headers), over IPv4 as well.
inline constexpr std::size_t kMaxDatagramOnAnyPath = 1232;

enum FieldId : std::uint32_t {
    kMessageId = 1,
    kFs = 2,
    kSessionGid = 3,
    kConnectionFlags = 10,
    kFsAlias = 11,
    kDestinationIpv4 = 12,
    kDestinationIpv6 = 13,
    kDestinationPort = 14,
    kEncryptedIdentity = 16,
    kIdentityLength = 17,
    kIdentityMarker = 18,
    kUserEmail = 19,
    kBridgePair = 21,
    kUserNetwork = 23,
    kConnectionStatus = 26,
    kPingNumber = 30,
    kPacketNumber = 34,
    kPayload = 35,
    kConfirmationRequested = 37,
    kConfirmedNumber = 43,
    kFirstMissing = 50,
    kLastMissing = 51,
    kNewServerPort = 57,
    kAppId = 60,
    kCommunityServerId = 61,
    kProcessName = 62,
    kProcessId = 63,
};

enum MessageId : std::uint32_t {
    kBridgePing = 1,
    kBridgePong = 2,
    kSetupRequest = 3,
    kConnectionResponse = 4,
    kRoutingPacket = 5,
    kServerPortChanged = 6,
    kKeepAliveRequest = 7,
    kKeepAliveResponse = 8,
    kDataPacket = 9,
    kConfirmation = 10,
    kTcpFin = 11,
    kTcpRst = 12,
    kRetransmissionRequest = 13,
    kProcessInformation = 14,
};

inline constexpr std::uint8_t kFsValue = 2;
inline constexpr std::uint8_t kIdentityMarkerValue = 0x2E;

// Appends one message to a byte vector. Field IDs and value lengths above
// 24 bits, or a body above 24 bits, throw std::length_error.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out);

    Writer& bytes(std::uint32_t id, Bytes value);
    Writer& uint(std::uint32_t id, std::uint64_t value);
    // Writes the body length into the header; returns the message's size.
    std::size_t finish();

private:
    std::vector<std::uint8_t>& out_;
    std::size_t start_;
};

struct Field {
    std::uint32_t id = 0;
    Bytes value;
};

// Walks the fields of a whole message in order.
class FieldWalker {
public:
    // Valid when the header is complete and the buffer holds the body.
    explicit FieldWalker(Bytes message);

    bool valid() const noexcept { return valid_; }
    // False at the end, or when a field runs past the body (then malformed()).
    bool next(Field& field);
    bool malformed() const noexcept { return malformed_; }

private:
    Bytes body_;
    std::size_t offset_ = 0;
    bool valid_ = false;
    bool malformed_ = false;
};

// Size of the whole message that starts the buffer (header plus body), or
// nothing when the header is short or the version is not 1.
std::optional<std::size_t> announced_size(Bytes buffer) noexcept;

// The value of the first field with the ID. Nothing when the field is
// absent, the message is short or malformed, or a field before the match
// (or the match) runs past the body.
std::optional<Bytes> find_field(Bytes message, std::uint32_t id) noexcept;

// Reads at most `width` bytes of a little-endian value; empty reads as 0.
std::uint64_t to_uint(Bytes value, std::size_t width) noexcept;

// The message ID (field 1, up to 32 bits), when present.
std::optional<std::uint32_t> message_id(Bytes message) noexcept;

}  // namespace relay_standin::wire
