#include "libcorvane/tunnel/bridge_pool_registry.h"

#include <atomic>
#include <optional>
#include <vector>

#include "libcorvane/api/steady_clock.h"
#include "libcorvane/tunnel/outbound_packet.h"

namespace libcorvane {

namespace {

// Never reset, so descriptors of one process never repeat while in use.
std::atomic<std::uint64_t> g_descriptor_counter{0};

std::optional<BridgePoolRegistry> g_registry;

}  // namespace

BridgePoolRegistry::BridgePoolRegistry(NowFunction clock) noexcept
    : clock_(clock != nullptr ? clock : &steady_clock_now) {}

BridgePoolRegistry::~BridgePoolRegistry() {
    // The pools are let go without closing them (the host hears nothing),
    // but their sockets must stop: a pending read would otherwise keep a
    // pool alive, answering its bridges, with nothing left to reach it.
    for (auto& [descriptor, pool] : entries_) {
        if (pool) {
            pool->abandon();
        }
    }
}

int BridgePoolRegistry::allocate_descriptor(BridgePoolDescriptor& out) noexcept {
    // Every value in use is skipped at most once, and so is 0: past that
    // many attempts a free value has been met unless every value is taken.
    const std::uint64_t attempts = static_cast<std::uint64_t>(entries_.size()) + 2;
    for (std::uint64_t i = 0; i < attempts; ++i) {
        const std::uint64_t value = g_descriptor_counter.fetch_add(1, std::memory_order_relaxed);
        if (value == 0 || entries_.count(static_cast<BridgePoolDescriptor>(value)) != 0) {
            continue;
        }
        try {
            entries_.emplace(static_cast<BridgePoolDescriptor>(value), nullptr);
        } catch (...) {
            return kException;
        }
        out = static_cast<BridgePoolDescriptor>(value);
        return kSuccess;
    }
    return kTooManyBridgePools;
}

void BridgePoolRegistry::store(BridgePoolDescriptor descriptor, std::shared_ptr<BridgePool> pool) {
    entries_[descriptor] = std::move(pool);
}

std::shared_ptr<BridgePool> BridgePoolRegistry::find(BridgePoolDescriptor descriptor) const noexcept {
    const auto it = entries_.find(descriptor);
    return it == entries_.end() ? nullptr : it->second;
}

void BridgePoolRegistry::tick(std::int64_t now) {
    bool cleanup = false;
    bool dropped = false;
    // A pool's tick may call the host, which may create connections: walk
    // the descriptors of this moment, not the live map.
    std::vector<BridgePoolDescriptor> descriptors;
    descriptors.reserve(entries_.size());
    for (const auto& [descriptor, pool] : entries_) {
        descriptors.push_back(descriptor);
    }
    for (const BridgePoolDescriptor descriptor : descriptors) {
        const auto it = entries_.find(descriptor);
        if (it == entries_.end()) {
            continue;
        }
        std::shared_ptr<BridgePool> pool = it->second;
        if (!pool) {
            cleanup = true;
            continue;
        }
        pool->tick(now);
        if (pool->closed()) {
            entries_[descriptor].reset();
            cleanup = true;
            dropped = true;
        }
    }
    if (cleanup) {
        std::erase_if(entries_, [](const auto& entry) { return !entry.second; });
    }
    if (dropped) {
        // A closed pool goes with its sockets and their buffers: the memory
        // a transfer took goes back to the system now, not with the next one.
        release_outbound_packet_memory(true);
    }
}

BridgePoolRegistry* bridge_pool_registry() noexcept {
    return g_registry ? &*g_registry : nullptr;
}

void create_bridge_pool_registry(NowFunction clock) {
    g_registry.reset();
    g_registry.emplace(clock);
}

void destroy_bridge_pool_registry() noexcept {
    g_registry.reset();
}

}  // namespace libcorvane
