#pragma once
// The netlink socket both of the driver's kernel tables talk over.

#include <linux/netlink.h>

#include <libmnl/libmnl.h>

namespace nfapi::model {

// A socket of the netfilter family bound to a port the kernel picks, which
// `port` receives; null where it cannot be opened or bound.
inline mnl_socket* open_netfilter_socket(unsigned& port) {
    mnl_socket* nl = mnl_socket_open(NETLINK_NETFILTER);
    if (nl == nullptr) return nullptr;
    if (mnl_socket_bind(nl, 0, MNL_SOCKET_AUTOPID) < 0) {
        mnl_socket_close(nl);
        return nullptr;
    }
    port = mnl_socket_get_portid(nl);
    return nl;
}

}  // namespace nfapi::model
