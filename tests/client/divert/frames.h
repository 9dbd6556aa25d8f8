#pragma once
// Ethernet frames for the diversion tests, built and checked here on their
// own (not through the client's packet helpers), so that a fault in those
// helpers is not mirrored in the tests.

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::frames {

inline constexpr std::uint8_t kFin = 0x01, kSyn = 0x02, kRst = 0x04, kPsh = 0x08, kAck = 0x10;

struct Spec {
    std::uint8_t protocol = 6;
    std::string src = "192.168.77.1";
    std::string dst = "192.168.77.2";
    std::uint16_t sport = 40000;
    std::uint16_t dport = 7000;
    std::uint8_t flags = kSyn;
    std::uint32_t seq = 1000;
    std::uint32_t ack = 0;
    std::vector<std::uint8_t> payload;
    std::uint16_t id = 0x1234;
};

// A frame with valid checksums (IPv6 when the addresses are).
std::vector<std::uint8_t> build(const Spec& spec);
// The IPv4 fragments of a UDP datagram, each carrying at most `piece` bytes
// of the UDP header and payload (a multiple of 8).
std::vector<std::vector<std::uint8_t>> fragments(const Spec& spec, std::size_t piece);

// Reads of a frame.
struct View {
    explicit View(const std::vector<std::uint8_t>& frame) : f(frame) {}
    bool v6() const { return f[12] == 0x86; }
    std::size_t ip() const { return 14; }
    std::size_t l4() const { return v6() ? 54 : 14 + (f[14] & 0x0F) * 4u; }
    std::string src() const;
    std::string dst() const;
    std::uint16_t sport() const { return u16(l4()); }
    std::uint16_t dport() const { return u16(l4() + 2); }
    std::uint8_t flags() const { return f[l4() + 13]; }
    std::uint32_t seq() const { return u32(l4() + 4); }
    std::uint32_t ack() const { return u32(l4() + 8); }
    std::uint16_t u16(std::size_t at) const { return static_cast<std::uint16_t>((f[at] << 8) | f[at + 1]); }
    std::uint32_t u32(std::size_t at) const { return (std::uint32_t(u16(at)) << 16) | u16(at + 2); }
    // The IPv4 header and the transport checksums verify (for a whole packet).
    bool checksums_ok() const;
    const std::vector<std::uint8_t>& f;
};

// RFC 1071 over the bytes, with an initial sum; 0 when the data verifies.
std::uint16_t fold(const std::uint8_t* data, std::size_t size, std::uint32_t sum = 0);

}  // namespace corvane::frames
