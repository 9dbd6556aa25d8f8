#pragma once
// What the network map takes from the start options. It reports every
// bridge and final server it keeps with the start's records.

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "libcorvane/api/records.h"
#include "libcorvane/api/start_records.h"
#include "libcorvane/catalog/catalog_ids.h"

namespace libcorvane {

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
