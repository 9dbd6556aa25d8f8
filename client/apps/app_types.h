#pragma once
// Value types of an app's choices and of its digest of proxy rules, carried
// by the app's signals and read by the local server, the packet diversion and
// the models.

#include <QMetaType>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "client/apps/packet_counts.h"
#include "client/apps/proxy_rule.h"
#include "libcorvane/api/records.h"
#include "libcorvane/catalog/catalog_ids.h"

namespace corvane {

struct Datacenter;

using FS_ID = std::uint32_t;

enum class RouteSelectionMethod : int {
    undefined = 0,         // no final server chosen
    dynamic_fs = 1,        // automatic: by continent, by region or through a community server
    static_fs = 2,         // one fixed final server
    community_server = 3,  // a community server
};

// One region of an app. Two ids compare equal when both are engaged with the
// same value or both are not engaged, which is std::optional's equality.
struct Region {
    std::optional<std::uint32_t> id;
    QString name;
    CORVANE_CONTINENT continent = 0;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    bool pingable = false;  // some datacenter has a ping target
};

// A "[dns] redirect <domain> to <IPv4>" rule.
struct DnsRedirection {
    std::string domain;
    std::uint32_t address = 0;  // network byte order
};

// The digest of one rules text.
struct ParsedRules {
    ParsedRules() = default;
    ParsedRules(ParsedRules&&) noexcept = default;
    ParsedRules& operator=(ParsedRules&&) noexcept = default;

    // The records after filtering out default, define, unknown and [off] ones.
    std::shared_ptr<ProxyRules> rules;
    // Of every record, also the filtered-out ones.
    std::set<std::u16string> file_masks;
    std::unordered_set<std::string> domain_names;
    // Taken out of the default record.
    std::unique_ptr<RouteNumbers> route_numbers;
    std::optional<bool> semi_auto_fs;
    bool has_log_connection = false;
    bool has_launcher = false;
    bool launcher_enabled = false;  // of the last record with the launcher attribute
    std::vector<DnsRedirection> dns_redirections;
};

// Ping figures of one connection, as the connection measures them.
struct ConnectionPingStats {
    std::int32_t min_ping = 0;
    std::int32_t mean_ping = 0;
    std::int32_t max_ping = 0;
    std::int32_t mean_jitter = 0;
    // Whether the connection has measured a round trip at all; without it a
    // maximum of 0 means none yet.
    bool measured = false;
};

// One finished optimization session, for the last-session card.
struct AppSessionData {
    struct Average {
        std::uint64_t count = 0;
        std::int32_t sum = 0;
    };

    libcorvane::AppID app_id;
    QString connection_id;
    std::int32_t min_ping = 0;  // 0: none yet
    std::int32_t max_ping = 0;
    std::int64_t duration = 0;  // seconds
    Average ping;
    Average jitter;
    // Summed over the session's connections, each for what it carried
    // while the session ran: the loss is a share of all its packets, not an
    // average of each connection's percent.
    PacketCounts packets;
};

// Registers the types above and the other argument types of the app's
// signals, so that queued connections can carry them. Idempotent.
void register_app_meta_types();

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::Region)
Q_DECLARE_METATYPE(corvane::RouteSelectionMethod)
Q_DECLARE_METATYPE(libcorvane::CommunityServerID)
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::chrono::steady_clock::time_point)
