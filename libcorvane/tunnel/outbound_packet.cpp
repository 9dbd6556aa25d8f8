#include "libcorvane/tunnel/outbound_packet.h"

#include <malloc.h>

#include <new>

namespace libcorvane {

namespace {

// How much is kept for reuse per thread: enough for the packets of busy
// flows in flight, bounded so an idle thread gives its memory back.
constexpr std::size_t kMaxCachedPackets = 16384;
constexpr std::size_t kMaxCachedBlocks = 32768;
// A body grown beyond this for one large payload is not kept.
constexpr std::size_t kMaxKeptBodyCapacity = 256 * 1024;
// Large bodies kept in all, a few upstream windows' worth.
constexpr std::size_t kMaxCachedLargeBytes = 8 << 20;
// Freed bodies above this are worth a trim of the heap.
constexpr std::size_t kTrimAfter = 256 * 1024;
// Small packets and control blocks kept once a connection has ended: what
// the flows still running send from one moment to the next. A bulk transfer
// leaves thousands (its confirmations and their shared pointers), which
// would stay with the thread for good.
constexpr std::size_t kKeptSmallPackets = 128;
constexpr std::size_t kKeptBlocks = 256;

// Small bodies (control messages) and large ones (data) are kept apart, so
// that a data packet does not get a confirmation's storage and grow it.
constexpr std::size_t kSmallBody = 512;
// How many cached large packets are looked at for one with room enough.
constexpr std::size_t kLargeSearch = 8;

struct Cache {
    std::vector<OutboundPacket*> packets;        // small bodies
    std::vector<OutboundPacket*> large_packets;  // bodies above kSmallBody
    std::size_t large_bytes = 0;                 // their capacity
    std::vector<void*> blocks;  // storage of shared_ptr control blocks, all of block_size
    std::size_t block_size = 0;

    ~Cache() {
        for (OutboundPacket* p : packets) {
            delete p;
        }
        for (OutboundPacket* p : large_packets) {
            delete p;
        }
        for (void* b : blocks) {
            ::operator delete(b);
        }
    }
};

// The cache lives as long as its thread; the plain pointer outlives the
// cache's destructor, so packets released during thread or process exit
// find it null and are simply deleted.
thread_local Cache* t_cache = nullptr;

struct CacheOwner {
    Cache cache;
    CacheOwner() { t_cache = &cache; }
    ~CacheOwner() { t_cache = nullptr; }
};

Cache* cache() noexcept {
    thread_local CacheOwner owner;
    return t_cache;
}

struct Recycle {
    void operator()(OutboundPacket* packet) const noexcept {
        Cache* c = t_cache;
        const std::size_t capacity = packet->body.capacity();
        const bool large = capacity > kSmallBody;
        auto* list = c == nullptr ? nullptr : large ? &c->large_packets : &c->packets;
        if (list == nullptr || list->size() >= kMaxCachedPackets || capacity > kMaxKeptBodyCapacity ||
            (large && c->large_bytes + capacity > kMaxCachedLargeBytes)) {
            delete packet;
            return;
        }
        packet->deliveries.clear();
        packet->number.reset();
        packet->body.clear();
        packet->queued = false;
        packet->confirmed = false;
        packet->created_at = 0;
        packet->sent_at = 0;
        packet->resends = 0;
        packet->copied_at_set_up = false;
        try {
            list->push_back(packet);
            if (large) {
                c->large_bytes += capacity;
            }
        } catch (...) {
            delete packet;
        }
    }
};

// Control blocks of the shared pointers, reused like the packets.
template <typename T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() noexcept = default;
    template <typename U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        const std::size_t size = n * sizeof(T);
        Cache* c = t_cache;
        if (c != nullptr && c->block_size == size && !c->blocks.empty()) {
            void* block = c->blocks.back();
            c->blocks.pop_back();
            return static_cast<T*>(block);
        }
        return static_cast<T*>(::operator new(size));
    }

    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t size = n * sizeof(T);
        Cache* c = t_cache;
        if (c != nullptr && (c->block_size == 0 || c->block_size == size) && c->blocks.size() < kMaxCachedBlocks) {
            try {
                c->blocks.push_back(p);
                c->block_size = size;
                return;
            } catch (...) {
                // Not kept: freed below.
            }
        }
        ::operator delete(p);
    }

    template <typename U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace

std::shared_ptr<OutboundPacket> make_outbound_packet(std::size_t reserve) {
    Cache* c = cache();
    OutboundPacket* raw = nullptr;
    if (c != nullptr && reserve <= kSmallBody && !c->packets.empty()) {
        raw = c->packets.back();
        c->packets.pop_back();
    } else if (c != nullptr && reserve > kSmallBody && !c->large_packets.empty()) {
        auto& list = c->large_packets;
        std::size_t pick = list.size() - 1;
        for (std::size_t i = 0; i < kLargeSearch && i < list.size(); ++i) {
            if (list[list.size() - 1 - i]->body.capacity() >= reserve) {
                pick = list.size() - 1 - i;
                break;
            }
        }
        raw = list[pick];
        list[pick] = list.back();
        list.pop_back();
        c->large_bytes -= raw->body.capacity();
    } else {
        raw = new OutboundPacket;
    }
    // Should the control block fail to allocate, the constructor hands `raw`
    // to the deleter before it throws.
    std::shared_ptr<OutboundPacket> packet(raw, Recycle{}, BlockAllocator<OutboundPacket>{});
    packet->body.reserve(reserve);
    return packet;
}

std::size_t cached_outbound_packets() noexcept {
    Cache* c = cache();
    return c == nullptr ? 0 : c->packets.size() + c->large_packets.size();
}

std::size_t cached_packet_control_blocks() noexcept {
    Cache* c = cache();
    return c == nullptr ? 0 : c->blocks.size();
}

void release_outbound_packet_memory(bool trim_heap) noexcept {
    Cache* c = cache();
    if (c == nullptr) {
        return;
    }
    std::size_t freed = c->large_bytes;
    for (OutboundPacket* p : c->large_packets) {
        delete p;
    }
    c->large_packets.clear();
    c->large_packets.shrink_to_fit();
    c->large_bytes = 0;
    // The packets released last are the ones still warm: the oldest go.
    if (c->packets.size() > kKeptSmallPackets) {
        const auto end = c->packets.end() - static_cast<std::ptrdiff_t>(kKeptSmallPackets);
        for (auto it = c->packets.begin(); it != end; ++it) {
            freed += sizeof(OutboundPacket) + (*it)->body.capacity();
            delete *it;
        }
        c->packets.erase(c->packets.begin(), end);
        c->packets.shrink_to_fit();
    }
    if (c->blocks.size() > kKeptBlocks) {
        const auto end = c->blocks.end() - static_cast<std::ptrdiff_t>(kKeptBlocks);
        for (auto it = c->blocks.begin(); it != end; ++it) {
            freed += c->block_size;
            ::operator delete(*it);
        }
        c->blocks.erase(c->blocks.begin(), end);
        c->blocks.shrink_to_fit();
    }
    if (trim_heap || freed >= kTrimAfter) {
        ::malloc_trim(0);
    }
}

}  // namespace libcorvane
