#include "libcorvane/webservice/download_progress.h"

#include <limits>

namespace libcorvane {
namespace {

std::uint32_t saturate(std::uint64_t v) noexcept {
    constexpr std::uint64_t max = std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(v > max ? max : v);
}

}  // namespace

std::atomic<std::uint32_t> download_bytes_received{0};
std::atomic<std::uint32_t> download_bytes_expected{0};

void store_download_received(std::uint64_t bytes) noexcept {
    download_bytes_received.exchange(saturate(bytes));
}

void store_download_expected(std::uint64_t bytes) noexcept {
    download_bytes_expected.exchange(saturate(bytes));
}

}  // namespace libcorvane
