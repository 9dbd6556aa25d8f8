#pragma once
// The IPv4 ranges of one datacenter with a fast membership test. Ranges that
// share a mask share one sorted array, so a test costs one binary search per
// distinct mask after a bounds check that rejects most addresses at once.
// Filled once, then read-only and safe to share between threads.

#include <cstdint>
#include <utility>
#include <vector>

namespace libcorvane {

struct IpRangeSet {
    // (mask, subnet), both IPv4 in host byte order.
    using MaskSubnet = std::pair<std::uint32_t, std::uint32_t>;

    struct MaskGroup {
        std::uint32_t mask = 0;
        // Network addresses (subnet & mask), ascending; repeats possible.
        std::vector<std::uint32_t> networks;
    };

    // Replaces the contents with the given ranges; sorts `pairs` in place.
    void build(std::vector<MaskSubnet>& pairs);

    bool contains(std::uint32_t ip) const noexcept;

    // Lowest network address; 4294967295 while empty.
    std::uint32_t min = 0xFFFFFFFFu;
    // Highest address of any range; 0 while empty.
    std::uint32_t max = 0;
    // Ascending by mask, so /16 comes before /24 before /32.
    std::vector<MaskGroup> groups;
};

}  // namespace libcorvane
