#pragma once
// What the network map takes from the start options, and the records it
// hands the host for every bridge and final server it keeps.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "libcorvane/api/records.h"
#include "libcorvane/catalog/catalog_ids.h"

namespace libcorvane {

// Texts point into the map's records, except `country_code`, which is built
// for the call; everything is valid during the call only.
struct BridgeServerInfo {
    std::uint32_t id = 0;
    std::string_view name;
    CORVANE_HOST_ADDRESS ipv4{};  // family 4 and the host-order address, or all zero
    CORVANE_HOST_ADDRESS ipv6{};  // family 6 and the 16 bytes, or all zero
    std::uint16_t tcp_port = 0;
    std::uint16_t udp_port = 0;
    std::string_view country_code;
    std::uint8_t continent = 0;
};

struct FinalServerInfo {
    std::uint32_t id = 0;
    std::string_view name;
    std::string_view alias;
    std::string_view group_alias;
    std::string_view country_code;
    std::uint8_t continent = 0;
    bool can_proxify_ipv6 = false;
};

using BridgeServerInfoCallback = void (*)(const BridgeServerInfo* info, CORVANE_USER_DATA user_data);
using FinalServerInfoCallback = void (*)(const FinalServerInfo* info, CORVANE_USER_DATA user_data);

struct NetworkMapOptions {
    // Empty: every bridge; else only these.
    std::set<BridgeServerID> allowed_bridges;
    // 1: untagged servers and servers on a listed branch; any other value:
    // only servers on a listed branch; none: only untagged servers.
    std::optional<std::uint32_t> git_branch_mode;
    std::set<std::string> git_branches;
    BridgeServerInfoCallback on_bridge_server = nullptr;
    FinalServerInfoCallback on_final_server = nullptr;
    CORVANE_USER_DATA user_data{};
};

}  // namespace libcorvane
