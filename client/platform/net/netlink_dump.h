#pragma once
// One netlink dump: a request on a fresh netlink socket of the given
// protocol (NETLINK_SOCK_DIAG, NETLINK_ROUTE), each reply message handed to
// the caller until the kernel says it is done. Shared by the TCP table and
// the adapter table.

#include <linux/netlink.h>

#include <cstddef>
#include <functional>

namespace corvane {

// False, with the last error set, when the socket, the request or a reply
// fails; the kernel's own error reply sets its code.
bool netlink_dump(int protocol, const void* request, std::size_t size,
                  const std::function<void(const nlmsghdr&)>& on_message);

}  // namespace corvane
