#include "client/platform/net/adapter_addresses.h"

#include "client/platform/base/last_error.h"
#include "client/platform/net/netlink_dump.h"

#include <linux/if_addr.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace corvane {
namespace {

template <typename Body>
struct DumpRequest {
    nlmsghdr header;
    Body body;
};

template <typename Body>
DumpRequest<Body> dump_request(std::uint16_t type, int family) {
    DumpRequest<Body> request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = type;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = 1;
    reinterpret_cast<std::uint8_t&>(request.body) = static_cast<std::uint8_t>(family);
    return request;
}

AdapterAddresses& adapter(std::vector<AdapterAddresses>& adapters, std::uint32_t index) {
    const auto found = std::find_if(adapters.begin(), adapters.end(),
                                    [index](const AdapterAddresses& a) { return a.index == index; });
    if (found != adapters.end()) {
        return *found;
    }
    AdapterAddresses added;
    added.index = index;
    char name[IF_NAMESIZE]{};
    if (::if_indextoname(index, name) != nullptr) {
        added.name = name;
    }
    adapters.push_back(added);
    return adapters.back();
}

AdapterIpAddress ip_of(int family, const rtattr* attribute) {
    AdapterIpAddress address;
    address.family = family;
    const std::size_t size = family == AF_INET ? 4 : 16;
    if (RTA_PAYLOAD(attribute) >= size) {
        std::memcpy(address.bytes.data(), RTA_DATA(attribute), size);
    }
    return address;
}

}  // namespace

std::uint32_t read_adapter_addresses(int family, std::vector<AdapterAddresses>& adapters) {
    adapters.clear();
    const auto addresses = dump_request<ifaddrmsg>(RTM_GETADDR, family);
    const bool addresses_read = netlink_dump(NETLINK_ROUTE, &addresses, sizeof addresses, [&](const nlmsghdr& h) {
        if (h.nlmsg_type != RTM_NEWADDR || h.nlmsg_len < NLMSG_LENGTH(sizeof(ifaddrmsg))) {
            return;
        }
        const auto* message = static_cast<const ifaddrmsg*>(NLMSG_DATA(&h));
        if (message->ifa_family != AF_INET && message->ifa_family != AF_INET6) {
            return;
        }
        std::uint32_t flags = message->ifa_flags;
        const rtattr* local = nullptr;
        const rtattr* address = nullptr;
        int length = static_cast<int>(IFA_PAYLOAD(&h));
        for (const rtattr* a = IFA_RTA(message); RTA_OK(a, length); a = RTA_NEXT(a, length)) {
            if (a->rta_type == IFA_LOCAL) {
                local = a;
            } else if (a->rta_type == IFA_ADDRESS) {
                address = a;
            } else if (a->rta_type == IFA_FLAGS && RTA_PAYLOAD(a) >= sizeof(std::uint32_t)) {
                std::memcpy(&flags, RTA_DATA(a), sizeof flags);
            }
        }
        // IFA_LOCAL is this end of a point-to-point link; IFA_ADDRESS otherwise.
        const rtattr* own = local != nullptr ? local : address;
        if (own == nullptr) {
            return;
        }
        AdapterIpAddress ip = ip_of(message->ifa_family, own);
        ip.prefix_length = message->ifa_prefixlen;
        ip.flags = flags;
        adapter(adapters, message->ifa_index).unicast.push_back(ip);
    });
    if (!addresses_read) {
        return last_error();
    }

    const auto routes = dump_request<rtmsg>(RTM_GETROUTE, family);
    std::vector<std::pair<bool, std::pair<std::uint32_t, AdapterIpAddress>>> defaults;  // {main?, {index, gateway}}
    const bool routes_read = netlink_dump(NETLINK_ROUTE, &routes, sizeof routes, [&](const nlmsghdr& h) {
        if (h.nlmsg_type != RTM_NEWROUTE || h.nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg))) {
            return;
        }
        const auto* message = static_cast<const rtmsg*>(NLMSG_DATA(&h));
        if (message->rtm_dst_len != 0 || message->rtm_type != RTN_UNICAST ||
            (message->rtm_family != AF_INET && message->rtm_family != AF_INET6)) {
            return;
        }
        std::uint32_t table = message->rtm_table;
        std::uint32_t index = 0;
        const rtattr* gateway = nullptr;
        int length = static_cast<int>(RTM_PAYLOAD(&h));
        for (const rtattr* a = RTM_RTA(message); RTA_OK(a, length); a = RTA_NEXT(a, length)) {
            if (a->rta_type == RTA_OIF && RTA_PAYLOAD(a) >= sizeof(std::uint32_t)) {
                std::memcpy(&index, RTA_DATA(a), sizeof index);
            } else if (a->rta_type == RTA_GATEWAY) {
                gateway = a;
            } else if (a->rta_type == RTA_TABLE && RTA_PAYLOAD(a) >= sizeof(std::uint32_t)) {
                std::memcpy(&table, RTA_DATA(a), sizeof table);
            }
        }
        if (gateway == nullptr || index == 0) {
            return;
        }
        defaults.push_back({table == RT_TABLE_MAIN, {index, ip_of(message->rtm_family, gateway)}});
    });
    if (!routes_read) {
        return last_error();
    }
    std::stable_sort(defaults.begin(), defaults.end(),
                     [](const auto& a, const auto& b) { return a.first && !b.first; });
    for (const auto& [main, route] : defaults) {
        adapter(adapters, route.first).gateways.push_back(route.second);
    }
    return 0;
}

}  // namespace corvane
