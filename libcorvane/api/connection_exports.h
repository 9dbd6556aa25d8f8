#pragma once
// The boundary for tunnelled connections: the host hands the library one
// TCP connection or UDP flow at a time and names it by its descriptor from
// creation to corvane_callback_connection_closed.
//
// Call order for one flow: corvane_create_connection; corvane_start_connection
// with the application's first bytes; corvane_send_payload for every further
// chunk; corvane_suspend_downstream while the host cannot take downstream
// data; corvane_send_tcp_fin / corvane_send_tcp_rst when the application
// half-closes or resets; corvane_close_connection when the host drops it.
//
// Thread: everything here, the callbacks included, runs on the thread that
// runs the host's io_context. The host assigns the callback variables before
// its first connection; a null variable is skipped.

#include <boost/asio/io_context.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/export.h"
#include "libcorvane/api/records.h"
#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/ping.h"
#include "libcorvane/tunnel/bridge_pool_descriptor.h"
#include "libcorvane/tunnel/bridge_pool_socket.h"
#include "libcorvane/tunnel/process_information.h"

namespace libcorvane {

struct CreateConnectionArgs {
    std::variant<AppID, CommunityServerID> target;
    std::uint32_t protocol = 0;   // 2 TCP, 4 UDP
    std::uint8_t tcp_routes = 0;  // TCP bridge sockets, 0 to 4
    std::uint8_t udp_routes = 0;  // UDP bridge sockets, 0 to 4; at most 4 sockets in all
    std::uint32_t fs_value = 0;   // meaning set by fs_mode
    // 1: fs_value is a final server ID; 2: automatic within the region
    // fs_value; 3: automatic within the continents in fs_value's low byte;
    // otherwise automatic without a filter.
    std::uint32_t fs_mode = 0;
    CORVANE_HOST_ADDRESS destination{};
    std::uint16_t port = 0;
    std::uint8_t route_flags = 0;  // bit 0 prefer local bridges, bit 1 prefer IPv6 routes
    std::shared_ptr<ProcessInformation> process;
};

inline constexpr std::uint32_t kFinalServerStatic = 1;
inline constexpr std::uint32_t kFinalServerInRegion = 2;
inline constexpr std::uint32_t kFinalServerOnContinents = 3;

struct BridgePoolStartupInfo {
    BridgePoolDescriptor descriptor = 0;
    char global_connection_id[38] = {};  // the session GID as lower-case GUID text
    FinalServerID final_server_id;
};

}  // namespace libcorvane

CORVANE_C_API libcorvane::Error corvane_create_connection(boost::asio::io_context& io,
                                                          const libcorvane::CreateConnectionArgs& args,
                                                          libcorvane::BridgePoolStartupInfo* info);
CORVANE_C_API int corvane_start_connection(CORVANE_CLIENT_BASE* base, libcorvane::BridgePoolDescriptor descriptor,
                                           const char* data, std::size_t size);
CORVANE_C_API int corvane_send_payload(CORVANE_CLIENT_BASE* base, libcorvane::BridgePoolDescriptor descriptor,
                                       const void* data, std::size_t size);
CORVANE_C_API int corvane_suspend_downstream(CORVANE_CLIENT_BASE* base, libcorvane::BridgePoolDescriptor descriptor,
                                             int ms);
CORVANE_C_API int corvane_send_tcp_fin(CORVANE_CLIENT_BASE* base, libcorvane::BridgePoolDescriptor descriptor);
CORVANE_C_API int corvane_send_tcp_rst(CORVANE_CLIENT_BASE* base, libcorvane::BridgePoolDescriptor descriptor);
CORVANE_C_API int corvane_close_connection(CORVANE_CLIENT_BASE* base, libcorvane::BridgePoolDescriptor descriptor,
                                           const char* reason);

// Callback variables, null at load.
CORVANE_C_API void (*corvane_callback_connection_rejected)(libcorvane::BridgePoolDescriptor, const char* reason);
CORVANE_C_API void (*corvane_callback_connection_payload_received)(libcorvane::BridgePoolDescriptor,
                                                                   const char* data, std::size_t size);
// false: stop reading from the application; true: read again.
CORVANE_C_API void (*corvane_callback_connection_upstream_buffer_state_changed)(libcorvane::BridgePoolDescriptor,
                                                                                bool);
CORVANE_C_API void (*corvane_callback_connection_ping_measured)(libcorvane::BridgePoolDescriptor, libcorvane::Ping);
// The connection's data packets so far, both directions, and how many of
// them did not get through; on the pool's tick when they changed, and a last
// time just before the connection is reported closed.
CORVANE_C_API void (*corvane_callback_connection_packets_counted)(libcorvane::BridgePoolDescriptor,
                                                                  std::uint64_t packets, std::uint64_t lost);
CORVANE_C_API void (*corvane_callback_connection_tcp_fin_received)(libcorvane::BridgePoolDescriptor);
CORVANE_C_API void (*corvane_callback_connection_tcp_rst_received)(libcorvane::BridgePoolDescriptor);
CORVANE_C_API void (*corvane_callback_connection_close_initiated)(libcorvane::BridgePoolDescriptor);
CORVANE_C_API void (*corvane_callback_connection_closed)(libcorvane::BridgePoolDescriptor);
CORVANE_C_API void (*corvane_callback_connection_socket_created)(const libcorvane::BridgePoolSocketStartupInfo*);
CORVANE_C_API void (*corvane_callback_connection_socket_rtt_measured)(
    const std::shared_ptr<libcorvane::BridgePoolSocket>&, libcorvane::Ping);
CORVANE_C_API void (*corvane_callback_connection_socket_closed)(const std::shared_ptr<libcorvane::BridgePoolSocket>&);
// Reserved: the library never calls these.
CORVANE_C_API void (*corvane_callback_file_descriptor_created)(int fd);
CORVANE_C_API void (*corvane_callback_file_descriptor_closed)(int fd);
CORVANE_C_API int (*corvane_callback_file_descriptor_async_read_some)(int fd, char* buffer, std::size_t size);
CORVANE_C_API void (*corvane_details_callback_connection_rtt_spike_detected)();
