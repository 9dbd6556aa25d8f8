#pragma once
// A socket's queue of packets waiting to be sent, oldest first: a ring that
// grows by doubling and keeps its storage, so steady use allocates nothing.
//
// Thread: its socket's (the host I/O thread).

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "libcorvane/tunnel/outbound_packet.h"

namespace libcorvane {

class PacketQueue {
public:
    bool empty() const noexcept { return size_ == 0; }
    std::size_t size() const noexcept { return size_; }
    // Body bytes of the packets queued.
    std::size_t bytes() const noexcept { return bytes_; }

    void push_back(std::shared_ptr<OutboundPacket> packet) {
        if (size_ == slots_.size()) {
            grow();
        }
        bytes_ += packet->body.size();
        slots_[(head_ + size_) & (slots_.size() - 1)] = std::move(packet);
        ++size_;
    }

    std::shared_ptr<OutboundPacket> pop_front() noexcept {
        std::shared_ptr<OutboundPacket> packet = std::move(slots_[head_]);
        head_ = (head_ + 1) & (slots_.size() - 1);
        --size_;
        bytes_ -= packet->body.size();
        return packet;
    }

    const std::shared_ptr<OutboundPacket>& operator[](std::size_t index) const noexcept {
        return slots_[(head_ + index) & (slots_.size() - 1)];
    }

    void swap(PacketQueue& other) noexcept {
        slots_.swap(other.slots_);
        std::swap(head_, other.head_);
        std::swap(size_, other.size_);
        std::swap(bytes_, other.bytes_);
    }

    void clear() noexcept {
        while (!empty()) {
            pop_front();
        }
        head_ = 0;
        bytes_ = 0;
    }

private:
    void grow() {
        std::vector<std::shared_ptr<OutboundPacket>> bigger(slots_.empty() ? 16 : slots_.size() * 2);
        for (std::size_t i = 0; i < size_; ++i) {
            bigger[i] = std::move(slots_[(head_ + i) & (slots_.size() - 1)]);
        }
        slots_ = std::move(bigger);
        head_ = 0;
    }

    std::vector<std::shared_ptr<OutboundPacket>> slots_;  // size is 0 or a power of two
    std::size_t head_ = 0;
    std::size_t size_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace libcorvane
