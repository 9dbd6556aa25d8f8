#pragma once
// What the NetFilter back-end keeps per filtered UDP socket: its owner and
// local address, and one decision per remote address it sent to, so that a
// socket's datagrams to one address are judged once and its flows can be
// found again when an app changes or the socket closes.
//
// Threads: guarded by the diversion object's endpoint mutex; a UdpRuleInfo
// is reached through a strong reference and written under that mutex too.

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "client/app/proxy_conn_owner.h"
#include "compat/netfilter/nfapi.h"

namespace corvane {

class App;
struct ProxyRule;

// The decision for one UDP flow: 0 until decided, then 2 proxify, 3 drop, 4 pass.
struct UdpRuleInfo {
    std::uint8_t decision = 0;
    App* app = nullptr;
    std::shared_ptr<ProxyRule> rule;
};

// A socket address as the driver hands it: family, network-order port, then
// the IPv4 address, or flow info, the IPv6 address and the scope id.
using NfSocketAddress = std::array<unsigned char, nfapi::NF_MAX_ADDRESS_LENGTH>;

inline std::uint16_t nf_address_family(const unsigned char* address) {
    std::uint16_t family = 0;
    std::memcpy(&family, address, 2);
    return family;
}

// The bytes of `address` that name it: 8 for IPv4, all 28 for IPv6.
inline NfSocketAddress nf_socket_address(const unsigned char* address) {
    NfSocketAddress made{};
    const std::size_t used = nf_address_family(address) == nfapi::NF_AF_INET ? 8 : made.size();
    std::memcpy(made.data(), address, used);
    return made;
}

struct NfUdpFlow {
    NfSocketAddress remote{};
    std::shared_ptr<UdpRuleInfo> rule_info;
};

struct NfUdpEndpoint {
    // Shared with the socket's flows and never changed after the socket's
    // creation: a datagram takes a reference, not a copy of the name.
    std::shared_ptr<ProxyConnOwner> owner;
    NfSocketAddress local_address{};
    std::uint16_t family = 0;
    boost::container::small_vector<NfUdpFlow, 2> flows;
    bool has_proxied_flows = false;
    bool has_ignored_destination = false;
    bool shaping = false;

    // The rule-info slot of the flow to `remote`, added (empty) in sorted
    // place when absent.
    std::shared_ptr<UdpRuleInfo>& find_or_add_flow(const NfSocketAddress& remote) {
        const auto at = std::lower_bound(flows.begin(), flows.end(), remote,
                                         [](const NfUdpFlow& flow, const NfSocketAddress& key) { return flow.remote < key; });
        if (at != flows.end() && at->remote == remote) return at->rule_info;
        return flows.insert(at, NfUdpFlow{remote, nullptr})->rule_info;
    }
};

}  // namespace corvane
