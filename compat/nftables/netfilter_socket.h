#pragma once
// The netlink socket the driver's and the pacer's kernel tables talk over.

#include <linux/netlink.h>
#include <sys/socket.h>

#include <libmnl/libmnl.h>

namespace corvane::nftables {

// A socket of the netfilter family bound to a port the kernel picks, which
// `port` receives; null where it cannot be opened or bound. Not inherited
// by programs the process starts: a socket that owns a table must close
// when the process ends.
inline mnl_socket* open_netfilter_socket(unsigned& port) {
    mnl_socket* nl = mnl_socket_open2(NETLINK_NETFILTER, SOCK_CLOEXEC);
    if (nl == nullptr) return nullptr;
    if (mnl_socket_bind(nl, 0, MNL_SOCKET_AUTOPID) < 0) {
        mnl_socket_close(nl);
        return nullptr;
    }
    port = mnl_socket_get_portid(nl);
    return nl;
}

}  // namespace corvane::nftables
