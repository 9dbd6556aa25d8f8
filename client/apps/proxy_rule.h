#pragma once
// The record of one top-level statement of a proxy-rules text. The parser
// fills it and never touches it again; afterwards other threads (packet
// diversion, the local server) only read it through shared pointers, so it
// has no lock. Every field starts with a defined value: statements that do
// not write a field leave that value.

#include "client/apps/wildcard_mask.h"
#include "client/core/ip_prefix_set.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

struct Datacenter;

enum class RuleType : std::uint8_t {
    Default = 0,
    Define = 1,
    Proxify = 2,
    Drop = 3,
    Pass = 4,
    Redirect = 5,
    LogConnection = 6,
    LogError = 7,
    ForceRegion = 8,
    Unknown = 9,
};

// Bridge and route numbers of a rule, and the semi-automatic final-server flag.
struct RouteNumbers {
    bool has_tcp_bridges : 1 = false;
    bool has_udp_bridges : 1 = false;
    bool has_tcp_connection_routes : 1 = false;
    bool has_udp_connection_routes : 1 = false;
    std::uint8_t tcp_bridges = 0;
    std::uint8_t udp_bridges = 0;
    // {TCP routes, UDP routes} for TCP connections and for UDP connections.
    std::pair<std::uint8_t, std::uint8_t> tcp_connection_routes{0, 0};
    std::pair<std::uint8_t, std::uint8_t> udp_connection_routes{0, 0};
    std::optional<std::uint8_t> icmp_bridges;
    std::optional<bool> semi_auto_fs;
};

// Ports first..last (a single port N is N..N) without the excluded ones.
// The bounds are kept as written, not ordered.
struct PortRangeEntry {
    std::uint16_t first = 0;
    std::uint16_t last = 65535;
    std::vector<std::uint16_t> excluded;
};

struct RedirectDomains {
    std::string source;
    std::string destination;
};

struct ProxyRule {
    enum BridgeProtocol : std::uint8_t { TcpBridge = 1, UdpBridge = 2, IcmpBridge = 4 };

    RuleType type = RuleType::Unknown;
    bool ipv4 : 1 = true;
    bool ipv6 : 1 = true;
    bool all_remote_dcs : 1 = false;
    bool has_protocol : 1 = false;
    std::uint8_t protocol = 0;  // 6 TCP, 17 UDP
    bool off : 1 = false;
    bool cdn : 1 = false;
    bool dns : 1 = false;
    bool launcher : 1 = false;
    bool launcher_enabled : 1 = false;
    std::uint8_t bridge_protocols : 3 = 0;  // BridgeProtocol bits
    std::uint8_t tcp_bridge_count = 0;
    std::uint8_t udp_bridge_count = 0;
    std::uint8_t icmp_bridge_count = 0;

    std::vector<WildcardMask> files;
    std::unique_ptr<std::vector<std::string>> domain_names;
    std::unique_ptr<IpPrefixSet> remote_ip_ranges;
    std::vector<std::shared_ptr<Datacenter>> remote_dcs;
    std::vector<PortRangeEntry> remote_ports;
    std::unique_ptr<std::vector<PortRangeEntry>> local_ports;
    std::optional<std::uint64_t> duration;  // seconds
    std::unique_ptr<std::string> ds_name;
    std::unique_ptr<std::string> ds_alias;
    std::unique_ptr<RouteNumbers> numbers;
    std::unique_ptr<RedirectDomains> redirect;
    std::unique_ptr<std::vector<std::string>> messages;

    // "default", "define", "proxify", "drop", "pass", "redirect", "log_conn",
    // "log_err"; "unknown" for the rest.
    static const char* type_name(RuleType type) noexcept;
    // Sum of the header's bridge counts whose protocol bit is on.
    static unsigned total_bridges(const ProxyRule& rule) noexcept;
};

using ProxyRules = std::vector<std::shared_ptr<ProxyRule>>;

}  // namespace corvane
