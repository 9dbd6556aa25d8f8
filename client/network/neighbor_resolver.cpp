#include "client/network/neighbor_resolver.h"

#include <linux/neighbour.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "client/platform/net/netlink_dump.h"

namespace corvane {
namespace {

struct NeighborRequest {
    nlmsghdr header;
    ndmsg body;
};

struct Entry {
    std::uint16_t state = 0;
    std::vector<std::uint8_t> lladdr;
};

// The kernel's entry for the neighbour on the interface, if it has one.
std::optional<Entry> lookup(int family, std::uint32_t index, const std::uint8_t* address, std::size_t size,
                            bool& failed) {
    NeighborRequest request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = RTM_GETNEIGH;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = 1;
    request.body.ndm_family = static_cast<std::uint8_t>(family);
    std::optional<Entry> found;
    failed = !netlink_dump(NETLINK_ROUTE, &request, sizeof request, [&](const nlmsghdr& h) {
        if (h.nlmsg_type != RTM_NEWNEIGH || h.nlmsg_len < NLMSG_LENGTH(sizeof(ndmsg))) {
            return;
        }
        const auto* message = static_cast<const ndmsg*>(NLMSG_DATA(&h));
        if (static_cast<std::uint32_t>(message->ndm_ifindex) != index || message->ndm_family != family) {
            return;
        }
        Entry entry;
        entry.state = message->ndm_state;
        bool matches = false;
        int length = static_cast<int>(h.nlmsg_len - NLMSG_LENGTH(sizeof(ndmsg)));
        for (const rtattr* a = reinterpret_cast<const rtattr*>(reinterpret_cast<const char*>(message) +
                                                                NLMSG_ALIGN(sizeof(ndmsg)));
             RTA_OK(a, length); a = RTA_NEXT(a, length)) {
            if (a->rta_type == NDA_DST && RTA_PAYLOAD(a) == size &&
                std::memcmp(RTA_DATA(a), address, size) == 0) {
                matches = true;
            } else if (a->rta_type == NDA_LLADDR) {
                const auto* bytes = static_cast<const std::uint8_t*>(RTA_DATA(a));
                entry.lladdr.assign(bytes, bytes + RTA_PAYLOAD(a));
            }
        }
        if (matches) {
            found = entry;
        }
    });
    return found;
}

bool usable(const Entry& e) {
    return (e.state & (NUD_REACHABLE | NUD_STALE | NUD_DELAY | NUD_PROBE | NUD_PERMANENT | NUD_NOARP)) != 0 &&
           !e.lladdr.empty();
}

// A datagram to the discard port from the source on the interface: sending
// it makes the kernel solicit the neighbour.
void solicit(int family, std::uint32_t index, const SOCKADDR_INET& source, const SOCKADDR_INET& target) {
    const int fd = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return;
    }
    char name[IF_NAMESIZE]{};
    if (::if_indextoname(index, name) != nullptr) {
        ::setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, name, static_cast<socklen_t>(std::strlen(name)));
    }
    if (family == AF_INET) {
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr = source.Ipv4.sin_addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(9);
        to.sin_addr = target.Ipv4.sin_addr;
        ::sendto(fd, "", 0, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to), sizeof to);
    } else {
        sockaddr_in6 from{};
        from.sin6_family = AF_INET6;
        from.sin6_addr = source.Ipv6.sin6_addr;
        from.sin6_scope_id = index;
        ::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from);
        sockaddr_in6 to{};
        to.sin6_family = AF_INET6;
        to.sin6_port = htons(9);
        to.sin6_addr = target.Ipv6.sin6_addr;
        to.sin6_scope_id = index;
        ::sendto(fd, "", 0, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
    ::close(fd);
}

}  // namespace

std::uint32_t resolve_ip_net_entry(NeighborRow& row, const SOCKADDR_INET& source, std::chrono::milliseconds bound) {
    int family = 0;
    const std::uint8_t* address = nullptr;
    std::size_t size = 0;
    if (row.Address.si_family == kSockaddrFamilyIpv4) {
        family = AF_INET;
        address = reinterpret_cast<const std::uint8_t*>(&row.Address.Ipv4.sin_addr);
        size = 4;
    } else if (row.Address.si_family == kSockaddrFamilyIpv6) {
        family = AF_INET6;
        address = row.Address.Ipv6.sin6_addr.s6_addr;
        size = 16;
    } else {
        return kErrorInvalidParameter;
    }
    const auto deadline = std::chrono::steady_clock::now() + bound;
    bool solicited = false;
    for (;;) {
        bool failed = false;
        const auto entry = lookup(family, row.InterfaceIndex, address, size, failed);
        if (failed) {
            return kErrorBadNetName;
        }
        if (entry && usable(*entry)) {
            const auto n = std::min<std::size_t>(entry->lladdr.size(), sizeof row.PhysicalAddress);
            std::memcpy(row.PhysicalAddress, entry->lladdr.data(), n);
            row.PhysicalAddressLength = static_cast<std::uint32_t>(n);
            return 0;
        }
        if (solicited && entry && (entry->state & NUD_FAILED) != 0) {
            return kErrorBadNetName;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return kErrorBadNetName;
        }
        if (!solicited) {
            solicit(family, row.InterfaceIndex, source, row.Address);
            solicited = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace corvane
