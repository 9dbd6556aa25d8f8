#include "client/divert/fragment_assembler.h"

#include <algorithm>
#include <cstring>

#include "client/platform/net/packet_headers.h"

namespace corvane {

FragmentKey fragment_key(const std::uint8_t* ipv4) {
    FragmentKey key;
    std::memcpy(&key.source, ipv4 + 12, 4);
    std::memcpy(&key.destination, ipv4 + 16, 4);
    key.identification = ipv4_identification(ipv4);
    key.protocol = ipv4[9];
    return key;
}

FragmentAssembler::Group& FragmentAssembler::group(const FragmentKey& key, std::chrono::steady_clock::time_point now) {
    prune(now);
    auto found = groups_.find(key);
    if (found != groups_.end()) return found->second;
    if (groups_.size() >= kMaxGroups) {
        // The oldest group gives way; a flood of first fragments cannot grow the table.
        auto oldest = std::min_element(groups_.begin(), groups_.end(),
                                       [](const auto& a, const auto& b) { return a.second.created < b.second.created; });
        groups_.erase(oldest);
    }
    Group& made = groups_[key];
    made.created = now;
    return made;
}

FragmentAssembler::Group* FragmentAssembler::find(const FragmentKey& key) {
    auto found = groups_.find(key);
    return found != groups_.end() ? &found->second : nullptr;
}

void FragmentAssembler::place(Group& group, const std::uint8_t* frame, std::size_t frame_length,
                              const std::uint8_t* ipv4) {
    const std::uint32_t offset = ipv4_fragment_offset(ipv4);
    const std::uint32_t header = static_cast<std::uint32_t>(ipv4[0] & 0x0F) * 4;
    const std::uint32_t length = ipv4_payload_length(ipv4);
    const std::uint8_t* piece = ipv4 + header;
    if (group.broken) return;
    if (offset + length > 65535 - 20) {
        group.broken = true;
        return;
    }
    for (const auto& [at, size] : group.pieces) {
        if (offset < at + size && at < offset + length) {
            group.broken = true;  // an overlap: refuse to guess which bytes win
            return;
        }
    }
    if (!ipv4_more_fragments(ipv4)) {
        if (group.has_last) {
            group.broken = true;
            return;
        }
        group.has_last = true;
        group.total = offset + length;
    }
    if (group.has_last && offset + length > group.total) {
        group.broken = true;
        return;
    }
    group.pieces.emplace_back(offset, length);
    group.covered += length;
    if (group.payload.size() < offset + length) group.payload.resize(offset + length);
    std::memcpy(group.payload.data() + offset, piece, length);
    if (keep_frames_) {
        Frame copy{offset, std::vector<std::uint8_t>(frame, frame + frame_length)};
        auto at = std::upper_bound(group.frames.begin(), group.frames.end(), offset,
                                   [](std::uint32_t o, const Frame& f) { return o < f.offset; });
        group.frames.insert(at, std::move(copy));
    }
}

std::optional<FragmentAssembler::Group> FragmentAssembler::take(const FragmentKey& key) {
    auto found = groups_.find(key);
    if (found == groups_.end()) return std::nullopt;
    Group taken = std::move(found->second);
    groups_.erase(found);
    return taken;
}

void FragmentAssembler::prune(std::chrono::steady_clock::time_point now) {
    if (now - last_prune_ < std::chrono::seconds(1)) return;
    last_prune_ = now;
    std::erase_if(groups_, [now](const auto& entry) { return now - entry.second.created > kMaxAge; });
}

}  // namespace corvane
