#include "libcorvane/catalog/ip_range_set.h"

#include <algorithm>

namespace libcorvane {

void IpRangeSet::build(std::vector<MaskSubnet>& pairs) {
    std::sort(pairs.begin(), pairs.end());
    min = 0xFFFFFFFFu;
    max = 0;
    groups.clear();
    for (const auto& [mask, subnet] : pairs) {
        if (groups.empty() || groups.back().mask != mask) {
            groups.push_back(MaskGroup{mask, {}});
        }
        const std::uint32_t network = subnet & mask;
        groups.back().networks.push_back(network);
        min = std::min(min, network);
        max = std::max(max, network | ~mask);
    }
    // Masking keeps the order for prefix masks; any other mask would break
    // the binary search, so restore the order rather than trust it.
    for (auto& group : groups) {
        if (!std::is_sorted(group.networks.begin(), group.networks.end())) {
            std::sort(group.networks.begin(), group.networks.end());
        }
    }
}

bool IpRangeSet::contains(std::uint32_t ip) const noexcept {
    if (ip < min || ip > max) {
        return false;
    }
    for (const auto& group : groups) {
        if (std::binary_search(group.networks.begin(), group.networks.end(), ip & group.mask)) {
            return true;
        }
    }
    return false;
}

}  // namespace libcorvane
