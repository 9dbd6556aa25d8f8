#pragma once
// Fragmented IPv4 datagrams of the diversion's packet thread: the
// fragments of one datagram are grouped by source, destination, protocol
// and identification, held as whole frames and placed by their offset into
// the reassembled transport payload. A datagram is complete when its last
// fragment came and the pieces cover it without gap or overlap; groups
// older than 30 s are forgotten.
//
// Threads: the packet thread only; no lock.

#include <chrono>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/platform/net/proxy_conn.h"

namespace corvane {

struct FragmentKey {
    std::uint32_t source = 0;       // as in the header
    std::uint32_t destination = 0;  // as in the header
    std::uint16_t identification = 0;
    std::uint8_t protocol = 0;
    bool operator==(const FragmentKey&) const = default;
};

// The key of an IPv4 header.
FragmentKey fragment_key(const std::uint8_t* ipv4);

struct FragmentKeyHash {
    std::size_t operator()(const FragmentKey& key) const noexcept {
        return (static_cast<std::size_t>(key.source) * 31 + key.destination) * 65599 +
               (static_cast<std::size_t>(key.identification) << 8) + key.protocol;
    }
};

class FragmentAssembler {
public:
    static constexpr std::chrono::seconds kMaxAge{30};
    static constexpr std::size_t kMaxGroups = 1024;

    struct Frame {
        std::uint32_t offset = 0;         // of its piece in the datagram, bytes
        std::vector<std::uint8_t> bytes;  // the whole Ethernet frame
    };
    struct Group {
        std::chrono::steady_clock::time_point created;
        ProxyConn conn;                   // of the first fragment
        bool has_first = false;
        bool has_last = false;
        bool broken = false;              // an overlapping or oversized piece came
        std::uint32_t total = 0;          // datagram length, known with the last piece
        std::uint32_t covered = 0;
        std::uint16_t src_port_net = 0;   // of the first fragment
        std::uint16_t dst_port_net = 0;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> pieces;  // {offset, length}
        std::vector<Frame> frames;        // in offset order
        std::vector<std::uint8_t> payload;  // transport header and data
    };

    explicit FragmentAssembler(bool keep_frames = true) : keep_frames_(keep_frames) {}

    // The group of the key, made when absent; older groups are dropped first.
    Group& group(const FragmentKey& key, std::chrono::steady_clock::time_point now);
    Group* find(const FragmentKey& key);
    // Places one fragment (its frame and its IP payload); the frame must have
    // passed the length checks.
    void place(Group& group, const std::uint8_t* frame, std::size_t frame_length, const std::uint8_t* ipv4);
    static bool complete(const Group& group) {
        return group.has_last && !group.broken && group.covered == group.total;
    }
    std::optional<Group> take(const FragmentKey& key);
    void erase(const FragmentKey& key) { groups_.erase(key); }
    std::size_t size() const { return groups_.size(); }

private:
    void prune(std::chrono::steady_clock::time_point now);

    const bool keep_frames_;
    std::unordered_map<FragmentKey, Group, FragmentKeyHash> groups_;
    std::chrono::steady_clock::time_point last_prune_{};
};

}  // namespace corvane
