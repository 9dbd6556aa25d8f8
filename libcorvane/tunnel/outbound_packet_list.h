#pragma once
// The pool's data packets that still wait for confirmation, in sending
// order. Packets are appended with rising numbers, so a number is found by
// binary search; removed packets leave a hole that is reclaimed as the front
// advances, so neither lookups nor removals walk the whole list and steady
// use allocates nothing.
//
// Thread: the pool's (the host I/O thread).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "libcorvane/tunnel/outbound_packet.h"

namespace libcorvane {

class OutboundPacketList {
public:
    bool empty() const noexcept { return live_ == 0; }
    std::size_t size() const noexcept { return live_; }

    // `packet` has a number above every number in the list.
    void push_back(std::shared_ptr<OutboundPacket> packet);

    // The packet with this number, or null.
    std::shared_ptr<OutboundPacket> find(std::uint64_t number) const noexcept;
    // Removes the packet with this number; false when it is not listed.
    bool erase(std::uint64_t number) noexcept;

    // Calls f(const std::shared_ptr<OutboundPacket>&) for each packet in
    // order. f must not change the list.
    template <typename F>
    void for_each(F&& f) const {
        for (std::size_t i = begin_; i < entries_.size(); ++i) {
            if (entries_[i].packet) {
                f(entries_[i].packet);
            }
        }
    }

    // The first packet in order for which pred(const OutboundPacket&)
    // holds, or null.
    template <typename Pred>
    std::shared_ptr<OutboundPacket> find_first(Pred&& pred) const {
        for (std::size_t i = begin_; i < entries_.size(); ++i) {
            if (entries_[i].packet && pred(*entries_[i].packet)) {
                return entries_[i].packet;
            }
        }
        return nullptr;
    }

    // Removes every packet for which pred(const OutboundPacket&) holds and
    // calls removed(const OutboundPacket&) for each, in order. Returns the
    // number removed.
    template <typename Pred, typename Removed>
    std::size_t remove_if(Pred&& pred, Removed&& removed) {
        std::size_t count = 0;
        for (std::size_t i = begin_; i < entries_.size(); ++i) {
            if (entries_[i].packet && pred(*entries_[i].packet)) {
                removed(*entries_[i].packet);
                release(i);
                ++count;
            }
        }
        tidy();
        return count;
    }

    void clear() noexcept;

private:
    struct Entry {
        std::uint64_t number = 0;
        std::shared_ptr<OutboundPacket> packet;  // null once removed
    };

    std::size_t index_of(std::uint64_t number) const noexcept;
    void release(std::size_t index) noexcept;
    void tidy() noexcept;

    std::vector<Entry> entries_;
    std::size_t begin_ = 0;  // entries before it are all removed
    std::size_t live_ = 0;
};

}  // namespace libcorvane
