#pragma once
// Owns every bridge pool of the library: hands out descriptors, finds the
// pool of a descriptor for the connection exports, and drives every pool
// once a second from the library's event timer, dropping the closed ones.
//
// The library keeps one registry, made by corvane_initialize and destroyed
// by corvane_terminate. Descriptors come from one process-wide counter, so
// they stay unique across registries.
//
// Thread: the host I/O thread (exports and event timer); no lock.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "libcorvane/tunnel/bridge_pool.h"
#include "libcorvane/tunnel/bridge_pool_descriptor.h"

namespace libcorvane {

class BridgePoolRegistry {
public:
    // `clock` stamps pools made through the exports; tests pass a manual one.
    explicit BridgePoolRegistry(NowFunction clock = nullptr) noexcept;
    ~BridgePoolRegistry();

    BridgePoolRegistry(const BridgePoolRegistry&) = delete;
    BridgePoolRegistry& operator=(const BridgePoolRegistry&) = delete;

    // Reserves a fresh descriptor with an empty entry, which must be filled
    // before control returns to the io_context (the next tick erases it).
    // kException, or kTooManyBridgePools when no value is free.
    [[nodiscard]] int allocate_descriptor(BridgePoolDescriptor& out) noexcept;
    // Fills a reserved entry.
    void store(BridgePoolDescriptor descriptor, std::shared_ptr<BridgePool> pool);
    // Empty when there is no entry or it holds no pool.
    std::shared_ptr<BridgePool> find(BridgePoolDescriptor descriptor) const noexcept;
    // Ticks every pool; pools closed after their tick leave the registry.
    void tick(std::int64_t now);

    std::size_t size() const noexcept { return entries_.size(); }
    NowFunction clock() const noexcept { return clock_; }
    std::int64_t now() const noexcept { return clock_(); }

private:
    std::unordered_map<BridgePoolDescriptor, std::shared_ptr<BridgePool>> entries_;
    NowFunction clock_;
};

// The library's registry; null before corvane_initialize and after
// corvane_terminate.
BridgePoolRegistry* bridge_pool_registry() noexcept;
// Replaces the registry with an empty one (corvane_initialize).
void create_bridge_pool_registry(NowFunction clock = nullptr);
// Drops the registry and its references to the pools (corvane_terminate).
void destroy_bridge_pool_registry() noexcept;

}  // namespace libcorvane
