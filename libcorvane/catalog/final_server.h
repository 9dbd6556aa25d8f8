#pragma once
// A final server (FS): the relay near the game servers. Built once from its
// message of the initial data and never changed; shared between the catalog
// maps, the network map and the bridge pools.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "libcorvane/catalog/catalog_ids.h"

namespace libcorvane {

class FinalServer {
public:
    // An empty record, for hosts that build one by hand.
    FinalServer() = default;
    // Parses one serialized FinalServer message. Throws std::runtime_error
    // with a fixed text when the bytes do not parse or the country code has
    // no continent. No field is required.
    FinalServer(const void* bytes, std::size_t count);

    FinalServerID id;
    std::string alias;
    std::string name;
    std::string country_code;
    std::string group_alias;
    std::uint8_t continent = 0;
    bool can_proxify_ipv6 = false;
    std::string git_branch;
};

using FinalServerMap = std::unordered_map<FinalServerID, std::shared_ptr<FinalServer>>;

}  // namespace libcorvane
