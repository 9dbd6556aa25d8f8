#include "libcorvane/tunnel/outbound_packet_list.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace libcorvane {

void OutboundPacketList::push_back(std::shared_ptr<OutboundPacket> packet) {
    if (!packet || !packet->number) {
        throw std::logic_error("Only numbered packets wait for confirmation");
    }
    const std::uint64_t number = *packet->number;
    if (!entries_.empty() && entries_.back().number >= number) {
        throw std::logic_error("Packet numbers must rise");
    }
    entries_.push_back({number, std::move(packet)});
    ++live_;
}

std::size_t OutboundPacketList::index_of(std::uint64_t number) const noexcept {
    const auto first = entries_.begin() + static_cast<std::ptrdiff_t>(begin_);
    const auto it = std::lower_bound(first, entries_.end(), number,
                                     [](const Entry& e, std::uint64_t n) { return e.number < n; });
    if (it == entries_.end() || it->number != number || !it->packet) {
        return entries_.size();
    }
    return static_cast<std::size_t>(it - entries_.begin());
}

std::shared_ptr<OutboundPacket> OutboundPacketList::find(std::uint64_t number) const noexcept {
    const std::size_t i = index_of(number);
    return i == entries_.size() ? nullptr : entries_[i].packet;
}

bool OutboundPacketList::erase(std::uint64_t number) noexcept {
    const std::size_t i = index_of(number);
    if (i == entries_.size()) {
        return false;
    }
    release(i);
    tidy();
    return true;
}

void OutboundPacketList::release(std::size_t index) noexcept {
    entries_[index].packet->queued = false;
    entries_[index].packet.reset();
    --live_;
}

void OutboundPacketList::tidy() noexcept {
    if (live_ == 0) {
        entries_.clear();
        begin_ = 0;
        return;
    }
    while (begin_ < entries_.size() && !entries_[begin_].packet) {
        ++begin_;
    }
    // Holes in the middle (removed out of order) and a long removed front are
    // dropped once they outweigh the live packets; erasing moves elements
    // within the storage and allocates nothing.
    const std::size_t holes = entries_.size() - live_;
    if (holes > 64 && holes > live_) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.packet; }),
                       entries_.end());
        begin_ = 0;
    }
}

void OutboundPacketList::clear() noexcept {
    for (Entry& e : entries_) {
        if (e.packet) {
            e.packet->queued = false;
        }
    }
    entries_.clear();
    begin_ = 0;
    live_ = 0;
}

}  // namespace libcorvane
