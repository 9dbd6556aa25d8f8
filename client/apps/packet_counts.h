#pragma once
// A tunnel's data packets, both directions together, and how many of them
// did not get through, as the core library counts them: one connection's,
// or summed over the connections of an app's session.

#include <cstdint>

namespace corvane {

struct PacketCounts {
    std::uint64_t packets = 0;
    std::uint64_t lost = 0;

    // The lost share in whole percent, rounded to the nearest; 0 without a
    // data packet.
    int loss_percent() const;
    // What one connection counted after `earlier`, an older reading of its
    // own counts; never below none.
    PacketCounts since(const PacketCounts& earlier) const;
    PacketCounts& operator+=(const PacketCounts& other);
    bool operator==(const PacketCounts&) const = default;
};

}  // namespace corvane
