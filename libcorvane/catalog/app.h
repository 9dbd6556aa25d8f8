#pragma once
// One application of the catalog: a game or program whose traffic can be
// routed, with its regions, final servers, datacenters and the bridge tiers
// and ports it restricts. Built once from the catalogue message and shared
// with the host, which holds it as std::shared_ptr<libcorvane::App>.

#include <boost/container/flat_set.hpp>
#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "libcorvane/api/export.h"
#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/datacenter.h"
#include "libcorvane/catalog/final_server.h"

namespace Corvane_WebService_Protocol_L2 {
class App;
}

namespace libcorvane {

class CORVANE_API App {
public:
    struct ExcludedTier {
        std::uint32_t tier = 0;
        std::uint32_t rule = 0;
    };
    static constexpr std::uint32_t kExcludeCompletely = 0;
    static constexpr std::uint32_t kExcludeIfNotBetter = 1;

    // Both ends included.
    struct PortRange {
        Port first;
        Port last;
    };

    struct Region {
        std::vector<std::shared_ptr<FinalServer>> allowed_final_servers;
        std::vector<std::shared_ptr<Datacenter>> datacenters;
        std::uint32_t id = 0;
        std::string name;
        std::uint8_t continent = 0;  // never 0 in a stored region
    };

    // An empty record, for hosts that build one by hand.
    App() = default;
    // Builds the record against the final servers and datacenters known so
    // far; unknown references are logged and dropped, bad regions and port
    // entries likewise. Throws std::logic_error for a null message.
    App(const Corvane_WebService_Protocol_L2::App* message, const FinalServerMap& final_servers,
        const DatacenterMap& datacenters);
    App(const App&);
    App(App&&) noexcept;
    App& operator=(const App&);
    App& operator=(App&&) noexcept;
    ~App();

    // Tier 0 is always allowed. Otherwise the first excluded entry for the
    // tier decides: "exclude completely" forbids it, "exclude if not better"
    // answers `is_better`; no entry allows it.
    bool is_bridge_tier_allowed(std::uint32_t tier, bool is_better) const;
    bool is_port_allowed_for_expensive_bridges(Port port) const;

    AppID id;
    bool is_game = false;
    bool uses_tcp = false;
    bool uses_udp = false;
    bool has_datacenters = false;
    bool send_direct_rtt = false;
    bool use_datacenter_ip_to_measure_ping = false;
    boost::container::small_vector<ExcludedTier, 3> excluded_tiers;
    std::vector<std::shared_ptr<FinalServer>> allowed_final_servers;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    std::vector<Region> regions;
    std::string category;
    std::string name;
    std::string tag;
    std::string icon_url;
    std::string icon_md5;
    std::string proxy_rules;
    std::int64_t created_at = 0;
    std::vector<PortRange> expensive_port_ranges;
    boost::container::flat_set<Port> expensive_ports;
};

}  // namespace libcorvane
