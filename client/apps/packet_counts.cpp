#include "client/apps/packet_counts.h"

#include <algorithm>

namespace corvane {

int PacketCounts::loss_percent() const {
    if (packets == 0) {
        return 0;
    }
    const std::uint64_t shown = std::min(lost, packets);
    // Half a percent and more rounds up.
    return static_cast<int>((shown * 200 / packets + 1) / 2);
}

PacketCounts PacketCounts::since(const PacketCounts& earlier) const {
    return {packets > earlier.packets ? packets - earlier.packets : 0, lost > earlier.lost ? lost - earlier.lost : 0};
}

PacketCounts& PacketCounts::operator+=(const PacketCounts& other) {
    packets += other.packets;
    lost += other.lost;
    return *this;
}

}  // namespace corvane
