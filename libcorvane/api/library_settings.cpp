#include "libcorvane/api/library_settings.h"

#include <atomic>

#include "libcorvane/api/log.h"

namespace libcorvane {
namespace {

std::atomic<bool> g_allow_multibridge_routes{false};
std::atomic<bool> g_background_routes_updating{false};
std::atomic<bool> g_qualitative_socket_qos{false};
// Readers on other threads only need a torn-free byte, not ordering.
std::atomic<std::uint8_t> g_option_flags{0};
std::atomic<std::size_t> g_pending_downstream_byte_limit{kDefaultPendingDownstreamByteLimit};

}  // namespace

bool allow_multibridge_routes() noexcept {
    return g_allow_multibridge_routes.load();
}

bool qualitative_socket_qos() noexcept {
    return g_qualitative_socket_qos.load();
}

bool background_routes_updating() noexcept {
    return g_background_routes_updating.load();
}

bool exchange_background_routes_updating(bool enable) noexcept {
    return g_background_routes_updating.exchange(enable);
}

std::uint8_t option_flags() noexcept {
    return g_option_flags.load(std::memory_order_relaxed);
}

bool use_high_udp_ports() noexcept {
    return (option_flags() & kOptionUseHighUdpPorts) != 0;
}

std::size_t pending_downstream_byte_limit() noexcept {
    return g_pending_downstream_byte_limit.load(std::memory_order_relaxed);
}

void set_pending_downstream_byte_limit(std::size_t bytes) noexcept {
    g_pending_downstream_byte_limit.store(bytes, std::memory_order_relaxed);
}

}  // namespace libcorvane

int corvane_set_allow_multibridge_routes(CORVANE_CLIENT_BASE*, bool allow) {
    libcorvane::g_allow_multibridge_routes.store(allow);
    return 0;
}

void corvane_use_high_udp_ports(bool use) {
    using namespace libcorvane;
    std::uint8_t flags = g_option_flags.load(std::memory_order_relaxed);
    if (use) {
        flags |= kOptionUseHighUdpPorts;
    } else {
        flags &= static_cast<std::uint8_t>(~kOptionUseHighUdpPorts);
    }
    g_option_flags.store(flags, std::memory_order_relaxed);
    log_debug("High UDP ports is %s", use ? "enabled" : "disabled");
}

int corvane_details_set_qualitative_socket_qos(CORVANE_CLIENT_BASE*, bool enable) {
    libcorvane::g_qualitative_socket_qos.store(enable);
    return 0;
}
