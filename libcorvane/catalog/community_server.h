#pragma once
// A community server: a game server run by the community, routed like an
// application of the catalog. Built once the network map exists and never
// changed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/datacenter.h"
#include "libcorvane/catalog/final_server.h"

namespace Corvane_WebService_Protocol_L2 {
class CommunityServer;
}

namespace libcorvane {

class ServerDirectory;

class CommunityServer {
public:
    struct Image {
        std::string url;
        std::string md5;
    };
    static constexpr std::uint8_t kOnline = 1;
    static constexpr std::uint8_t kOffline = 2;

    // An empty record, for hosts that build one by hand.
    CommunityServer() = default;
    // Resolves final servers and datacenters through `directory` (the network
    // map). Throws std::logic_error when either pointer is null, and an
    // exception with a fixed text for a missing id or a bad port.
    CommunityServer(const Corvane_WebService_Protocol_L2::CommunityServer* message,
                    const ServerDirectory* directory);

    CommunityServerID id;
    AppID original_app_id;
    std::vector<std::shared_ptr<FinalServer>> allowed_final_servers;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    std::string proxy_rules;
    std::string name;
    std::string description;
    std::string game_name;
    std::optional<std::int64_t> created_at;
    std::string category;
    std::vector<std::string> genre_names;
    std::optional<Image> thumb;
    std::string partner_name;
    std::optional<Image> partner_logo;
    std::string partner_home_url;
    std::optional<std::uint8_t> status;
    std::uint32_t ipv4 = 0;
    Port port;
    std::uint8_t protocol = 0;  // 1 ICMP, 2 TCP, 3 UDP, 0 other
};

}  // namespace libcorvane
