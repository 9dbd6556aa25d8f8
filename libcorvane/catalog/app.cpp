#include "libcorvane/catalog/app.h"

#include <boost/numeric/conversion/cast.hpp>

#include <cctype>
#include <exception>
#include <stdexcept>
#include <string>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"
#include "libcorvane/catalog/continent_bit.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane {
namespace {

namespace pb = Corvane_WebService_Protocol_L2;

bool equals_game(const std::string& category) {
    constexpr char kGame[] = "game";
    if (category.size() != 4) {
        return false;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::tolower(static_cast<unsigned char>(category[i])) != kGame[i]) {
            return false;
        }
    }
    return true;
}

// The continent as sent. The generated parser keeps a value outside the enum
// among the unknown fields, so it is looked for there; absent reads as 0.
std::int64_t raw_continent(const pb::App::Region& region) {
    if (region.has_continent()) {
        return region.continent();
    }
    std::int64_t value = 0;
    const auto& unknown = region.unknown_fields();
    for (int i = 0; i < unknown.field_count(); ++i) {
        const auto& field = unknown.field(i);
        if (field.number() == pb::App::Region::kContinentFieldNumber &&
            field.type() == google::protobuf::UnknownField::TYPE_VARINT) {
            value = static_cast<std::int64_t>(field.varint());  // the last one wins, as for a known value
        }
    }
    return value;
}

template <typename Ids, typename Map, typename Out, typename OnMiss>
void resolve(const Ids& ids, const Map& map, Out& out, OnMiss on_miss) {
    out.reserve(static_cast<std::size_t>(ids.size()));
    for (const auto raw : ids) {
        const typename Map::key_type key{static_cast<std::uint32_t>(raw)};
        const auto it = map.find(key);
        if (it != map.end()) {
            out.push_back(it->second);
        } else {
            on_miss(raw);
        }
    }
}

}  // namespace

App::App(const pb::App* message, const FinalServerMap& final_servers, const DatacenterMap& datacenter_map) {
    if (message == nullptr) {
        throw std::logic_error("Prototype is not defined.");
    }
    const pb::App& m = *message;
    id = AppID{static_cast<std::uint32_t>(m.id())};
    if (m.has_protocol()) {
        uses_tcp = m.protocol() == pb::APP_PROTOCOL_TCP || m.protocol() == pb::APP_PROTOCOL_BOTH;
        uses_udp = m.protocol() == pb::APP_PROTOCOL_UDP || m.protocol() == pb::APP_PROTOCOL_BOTH;
    }
    send_direct_rtt = m.send_direct_rtt();

    resolve(m.allowed_fs_ids(), final_servers, allowed_final_servers, [&](std::int32_t fs) {
        log_error_format("[App #{}] FS #{} not found", id.value, fs);
    });
    resolve(m.datacenter_ids(), datacenter_map, datacenters, [&](std::uint32_t dc) {
        log_error_format("[App #{}] Datacenter #{} not found", id.value, dc);
    });

    created_at = m.created_at_timestamp();
    use_datacenter_ip_to_measure_ping = m.use_datacenter_ip_to_measure_ping();
    category = m.category();
    name = m.name();
    tag = m.tag();
    if (m.has_icon()) {
        icon_url = m.icon().url();
        icon_md5 = m.icon().md5();
    }
    proxy_rules = m.proxy_rules();

    regions.reserve(static_cast<std::size_t>(m.regions_size()));
    for (const pb::App::Region& r : m.regions()) {
        try {
            Region region;
            region.id = r.id();
            region.name = r.name();
            const std::int64_t raw = raw_continent(r);
            region.continent = continent_bit_from_schema(raw);
            if (region.continent == 0) {
                log_error("Unknown continent: %d", static_cast<int>(raw));
                throw std::runtime_error(std::string("Bad continent: ") + error_text(kBadEnumValue));
            }
            resolve(r.allowed_fs_ids(), final_servers, region.allowed_final_servers, [&](std::int32_t fs) {
                log_error_format("[Region #{}] FS #{} not found", region.id, fs);
            });
            resolve(r.datacenter_ids(), datacenter_map, region.datacenters, [&](std::uint32_t dc) {
                log_error_format("[Region #{}] Datacenter #{} not found", region.id, dc);
            });
            regions.push_back(std::move(region));
        } catch (const std::exception& e) {
            log_error_format("[App #{}] Cannot parse region #{}: {}", id.value, r.id(), e.what());
        }
    }

    const auto& tier_ids = m.excluded_bridge_tiers__id();
    const auto& tier_types = m.excluded_bridge_tiers__type();
    if (!tier_ids.empty() || !tier_types.empty()) {
        if (tier_ids.size() != tier_types.size()) {
            log_error_format("[App #{}] Ignore excluded tiers because size of IDs is not equal to size of types",
                             id.value);
        } else {
            for (int i = 0; i < tier_ids.size(); ++i) {
                excluded_tiers.push_back({tier_ids.Get(i), static_cast<std::uint32_t>(tier_types.Get(i))});
            }
        }
    }

    has_datacenters = !datacenters.empty();
    for (const Region& region : regions) {
        has_datacenters = has_datacenters || !region.datacenters.empty();
    }
    is_game = equals_game(category);

    expensive_port_ranges.reserve(static_cast<std::size_t>(m.port_ranges_disallowed_for_expensive_bridges_size()));
    for (const auto& range : m.port_ranges_disallowed_for_expensive_bridges()) {
        try {
            expensive_port_ranges.push_back({Port{boost::numeric_cast<std::uint16_t>(range.first())},
                                             Port{boost::numeric_cast<std::uint16_t>(range.last())}});
        } catch (const std::exception& e) {
            log_error_format("[App #{}] Cannot parse expensive port range: {}", id.value, e.what());
        }
    }
    expensive_ports.reserve(static_cast<std::size_t>(m.ports_disallowed_for_expensive_bridges_size()));
    for (const std::uint32_t port : m.ports_disallowed_for_expensive_bridges()) {
        try {
            expensive_ports.insert(Port{boost::numeric_cast<std::uint16_t>(port)});
        } catch (const std::exception& e) {
            log_error_format("[App #{}] Cannot parse expensive port: {}", id.value, e.what());
        }
    }
}

App::App(const App&) = default;
App::App(App&&) noexcept = default;
App& App::operator=(const App&) = default;
App& App::operator=(App&&) noexcept = default;
App::~App() = default;

bool App::is_bridge_tier_allowed(std::uint32_t tier, bool is_better) const {
    if (tier == 0) {
        return true;
    }
    for (const ExcludedTier& entry : excluded_tiers) {
        if (entry.tier != tier) {
            continue;
        }
        if (entry.rule == kExcludeCompletely) {
            return false;
        }
        if (entry.rule == kExcludeIfNotBetter) {
            return is_better;
        }
    }
    return true;
}

bool App::is_port_allowed_for_expensive_bridges(Port port) const {
    if (expensive_ports.find(port) != expensive_ports.end()) {
        return false;
    }
    for (const PortRange& range : expensive_port_ranges) {
        if (range.first <= port && port <= range.last) {
            return false;
        }
    }
    return true;
}

}  // namespace libcorvane
