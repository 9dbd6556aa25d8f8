/*
 * Builds Ethernet frames carrying TCP or UDP, cuts IPv4 datagrams into fragments and reads frames
 * back. Offsets count from the start of the Ethernet header: IP begins at 14, the transport header
 * at 34 for IPv4 as built here and at 54 for IPv6. build fills in the fields first and each
 * checksum once the bytes it covers are final; checksums_ok runs the same sum over the finished
 * bytes.
 */
#include "tests/client/divert/frames.h"

#include <arpa/inet.h>

#include <boost/asio/ip/address.hpp>

#include <cstring>

namespace corvane::frames {
namespace {

// Writes in network byte order without a bounds check, so f must already reach at + 1. For 0x86DD
// at 12, f[12] becomes 0x86, the byte View::v6 looks at.
void put16(std::vector<std::uint8_t>& f, std::size_t at, std::uint16_t v) {
    f[at] = static_cast<std::uint8_t>(v >> 8);
    f[at + 1] = static_cast<std::uint8_t>(v);
}
void put32(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v) {
    put16(f, at, static_cast<std::uint16_t>(v >> 16));
    put16(f, at + 2, static_cast<std::uint16_t>(v));
}

// Returns the sum unfolded, so that calls can be chained. An odd last byte counts as the high half
// of a word: 01 02 03 gives 0x0102 + 0x0300 = 0x0402. Only the last block of a chain may therefore
// have an odd size.
std::uint32_t sum_bytes(const std::uint8_t* data, std::size_t size, std::uint32_t sum) {
    for (std::size_t i = 0; i + 1 < size; i += 2) sum += (data[i] << 8) | data[i + 1];
    if (size % 2 != 0) sum += data[size - 1] << 8;
    return sum;
}

// Source and destination lie side by side in both IP headers, so one run covers them: 32 bytes
// from 22, or 8 bytes from 26.
std::uint32_t pseudo(const std::vector<std::uint8_t>& f, bool v6, std::uint8_t protocol, std::size_t length) {
    std::uint32_t sum = 0;
    if (v6) {
        sum = sum_bytes(f.data() + 22, 32, 0);
    } else {
        sum = sum_bytes(f.data() + 26, 8, 0);
    }
    return sum + protocol + static_cast<std::uint32_t>(length);
}

}  // namespace

// One round of folding can carry again, hence the loop: 0x1FFFF becomes 0xFFFF + 1 = 0x10000, then
// 1, and the result is 0xFFFE.
std::uint16_t fold(const std::uint8_t* data, std::size_t size, std::uint32_t sum) {
    sum = sum_bytes(data, size, sum);
    while ((sum >> 16) != 0) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

// The source address alone picks the IP version; a destination of the other family makes the
// conversion below throw. A protocol other than 6 gets the 8-byte UDP layout.
std::vector<std::uint8_t> build(const Spec& spec) {
    const auto src = boost::asio::ip::make_address(spec.src);
    const auto dst = boost::asio::ip::make_address(spec.dst);
    const bool v6 = src.is_v6();
    const std::size_t l4_header = spec.protocol == 6 ? 20 : 8;
    const std::size_t l4 = l4_header + spec.payload.size();
    const std::size_t ip_header = v6 ? 40 : 20;
    // Starting from zeros matters: the checksum fields must be zero while their own sums are
    // taken.
    std::vector<std::uint8_t> f(14 + ip_header + l4, 0);
    for (int i = 0; i < 6; ++i) {
        f[i] = i == 0 ? 0x02 : 0x22;      // the next hop
        f[6 + i] = i == 0 ? 0x02 : 0x11;  // this host
    }
    put16(f, 12, v6 ? 0x86DD : 0x0800);
    if (v6) {
        f[14] = 0x60;
        // The IPv6 length leaves out the 40-byte header, while the IPv4 total length below
        // includes its 20 bytes.
        put16(f, 18, static_cast<std::uint16_t>(l4));
        f[20] = spec.protocol;
        f[21] = 64;
        const auto s = src.to_v6().to_bytes();
        const auto d = dst.to_v6().to_bytes();
        std::memcpy(&f[22], s.data(), 16);
        std::memcpy(&f[38], d.data(), 16);
    } else {
        f[14] = 0x45;
        put16(f, 16, static_cast<std::uint16_t>(20 + l4));
        put16(f, 18, spec.id);
        f[22] = 64;
        f[23] = spec.protocol;
        const auto s = src.to_v4().to_bytes();
        const auto d = dst.to_v4().to_bytes();
        std::memcpy(&f[26], s.data(), 4);
        std::memcpy(&f[30], d.data(), 4);
        put16(f, 24, fold(&f[14], 20));
    }
    const std::size_t t = 14 + ip_header;
    put16(f, t, spec.sport);
    put16(f, t + 2, spec.dport);
    if (spec.protocol == 6) {
        put32(f, t + 4, spec.seq);
        put32(f, t + 8, spec.ack);
        f[t + 12] = 0x50;
        f[t + 13] = spec.flags;
        put16(f, t + 14, 65535);
    } else {
        put16(f, t + 4, static_cast<std::uint16_t>(l4));
    }
    // With no payload the index would be one past the end of the vector, so the copy is skipped.
    if (!spec.payload.empty()) std::memcpy(&f[t + l4_header], spec.payload.data(), spec.payload.size());
    const std::size_t field = t + (spec.protocol == 6 ? 16 : 6);
    put16(f, field, fold(&f[t], l4, pseudo(f, v6, spec.protocol, l4)));
    return f;
}

// Works on IPv4 frames only, as 34 is the Ethernet header plus 20 bytes. The piece must not be
// zero, and offsets are stored in units of 8 bytes. With 1000 bytes of payload and a piece of 512,
// the 1008 bytes split into 512 and 496, and the offset fields are 0x2000 and 0x0040.
std::vector<std::vector<std::uint8_t>> fragments(const Spec& spec, std::size_t piece) {
    const auto whole = build(spec);
    const std::size_t l4 = whole.size() - 34;
    std::vector<std::vector<std::uint8_t>> out;
    for (std::size_t offset = 0; offset < l4; offset += piece) {
        const std::size_t size = std::min(piece, l4 - offset);
        std::vector<std::uint8_t> f(whole.begin(), whole.begin() + 34);
        f.insert(f.end(), whole.begin() + 34 + static_cast<long>(offset),
                 whole.begin() + 34 + static_cast<long>(offset + size));
        put16(f, 16, static_cast<std::uint16_t>(20 + size));
        const bool more = offset + size < l4;
        put16(f, 20, static_cast<std::uint16_t>((more ? 0x2000 : 0) | (offset / 8)));
        // The copied header still has the checksum of the whole packet, which must be cleared
        // before the new sum.
        put16(f, 24, 0);
        put16(f, 24, fold(&f[14], 20));
        out.push_back(std::move(f));
    }
    return out;
}

std::string View::src() const {
    if (v6()) {
        boost::asio::ip::address_v6::bytes_type b;
        std::memcpy(b.data(), &f[22], 16);
        return boost::asio::ip::address_v6(b).to_string();
    }
    boost::asio::ip::address_v4::bytes_type b;
    std::memcpy(b.data(), &f[26], 4);
    return boost::asio::ip::address_v4(b).to_string();
}

std::string View::dst() const {
    if (v6()) {
        boost::asio::ip::address_v6::bytes_type b;
        std::memcpy(b.data(), &f[38], 16);
        return boost::asio::ip::address_v6(b).to_string();
    }
    boost::asio::ip::address_v4::bytes_type b;
    std::memcpy(b.data(), &f[30], 4);
    return boost::asio::ip::address_v4(b).to_string();
}

// The transport length comes from the IP header, so bytes after the packet are ignored. A lone
// fragment of a larger datagram does not verify, because its checksum was taken over the whole.
bool View::checksums_ok() const {
    const std::uint8_t protocol = v6() ? f[20] : f[23];
    std::size_t l4_length = 0;
    if (v6()) {
        l4_length = u16(18);
    } else {
        if (fold(&f[14], (f[14] & 0x0F) * 4u) != 0) return false;
        l4_length = u16(16) - (f[14] & 0x0F) * 4u;
    }
    return fold(&f[l4()], l4_length, pseudo(f, v6(), protocol, l4_length)) == 0;
}

}  // namespace corvane::frames
