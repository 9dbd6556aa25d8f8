#pragma once
// Progress of the one download that tracks it (the initial data): written by
// the web-service worker, read by the start-progress query on any thread.

#include <atomic>
#include <cstdint>

namespace libcorvane {

extern std::atomic<std::uint32_t> download_bytes_received;
extern std::atomic<std::uint32_t> download_bytes_expected;

// Both saturate at the largest 32-bit value.
void store_download_received(std::uint64_t bytes) noexcept;
void store_download_expected(std::uint64_t bytes) noexcept;

}  // namespace libcorvane
