#pragma once
// Process-wide switches the host flips at any time, and the exports that set
// them. All start at zero when the library loads; the lifecycle exports never
// reset them.

#include <cstddef>
#include <cstdint>

#include "libcorvane/api/export.h"

CORVANE_C_API int corvane_set_allow_multibridge_routes(CORVANE_CLIENT_BASE* base, bool allow);
CORVANE_C_API void corvane_use_high_udp_ports(bool use);
CORVANE_C_API int corvane_details_set_qualitative_socket_qos(CORVANE_CLIENT_BASE* base, bool enable);

namespace libcorvane {

// Bits of the option byte.
inline constexpr std::uint8_t kOptionUseHighUdpPorts = 0x08;

// Readable from any thread.
bool allow_multibridge_routes() noexcept;
bool qualitative_socket_qos() noexcept;
bool background_routes_updating() noexcept;
// Stores the flag and returns its previous value (the export that flips it
// belongs to the lifecycle code).
bool exchange_background_routes_updating(bool enable) noexcept;

// The option byte is changed with a plain read-modify-write: one writer at a time.
std::uint8_t option_flags() noexcept;
// True when a UDP socket or ping to a bridge should use its high UDP port.
bool use_high_udp_ports() noexcept;

// Payload bytes a TCP connection may hold downstream ahead of a gap; past it
// further out-of-order packets are dropped unconfirmed and resent later.
inline constexpr std::size_t kDefaultPendingDownstreamByteLimit = std::size_t{4} << 20;
std::size_t pending_downstream_byte_limit() noexcept;
void set_pending_downstream_byte_limit(std::size_t bytes) noexcept;

}  // namespace libcorvane
