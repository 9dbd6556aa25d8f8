/*
 * Copies the library's start-up info into a client record, holding the socket as a raw key for
 * identity and a weak pointer.
 */
#include "client/app/socket_record.h"

#include "libcorvane/tunnel/bridge_pool_socket.h"

namespace corvane {

Socket::Socket(const libcorvane::BridgePoolSocketStartupInfo& info)
    : key(info.socket.get()),
      connection_id(info.descriptor),
      interface_id(info.network_interface_id),
      route(info.route),
      created_at(info.created_at),
      protocol(info.protocol),
      ip_version(info.ip_version),
      socket(info.socket) {}

}  // namespace corvane
