// App: the digest of its proxy rules, its community servers, its CDN
// redirectors and the per-flow queries.

#include "client/apps/app.h"

#include <boost/asio/ip/address_v4.hpp>
#include <boost/format.hpp>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_set>

#include "client/apps/apps_host.h"
#include "client/apps/cdn_redirector.h"
#include "client/apps/domain_name_service.h"
#include "client/apps/final_server_directory.h"
#include "client/apps/proxy_rules.h"
#include "client/core/command_line_interface.h"
#include "client/core/datacenter.h"
#include "client/core/datacenter_catalog.h"
#include "client/log/log.h"

namespace corvane {

namespace {

// The view points into the string's own buffer and copies nothing, so the QString must outlive it
// unchanged. Its length counts UTF-16 code units, not characters.
std::u16string_view utf16_view(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Null when there is no host, no DNS service or no record for the domain; callers don't tell these
// cases apart.
std::shared_ptr<domain_name_server::SniffedRecord> watch(const std::string& domain) {
    auto* host = AppsHost::instance();
    const auto dns = host != nullptr ? host->domain_name_server() : nullptr;
    return dns ? dns->watch_domain(domain) : nullptr;
}

// Redirect and LogConnection rules stay in the list unless they are off; create_redirectors()
// later looks for the Redirect ones there.
bool removed_from_rule_list(const ProxyRule& rule) {
    return rule.type == RuleType::Default || rule.type == RuleType::Define || rule.type == RuleType::Unknown ||
           rule.off;
}

}  // namespace

// Digests the text in one pass and changes nothing in `app`. The result takes effect through
// apply_digest() for the app's own rules, while add_community_server() merges only the file masks
// and domain names of a digest.
ParsedRules App::parse_proxy_rules(const App& app, const QString& text,
                                   const std::shared_ptr<Datacenters>& datacenters_catalog) {
    ParsedRules result;
    const bool verify = CommandLineInterface::is_set("verify-proxy-rules-from-ws");
    std::string report;

    auto records = kv_list::parse(utf16_view(text), datacenters_catalog);

    for (const auto& record : *records) {
        ProxyRule& rule = *record;
        // Only a default rule that carries numbers counts towards the limit of one. The numbers
        // are moved out here because the rule itself is erased from the list below.
        if (rule.type == RuleType::Default && rule.numbers) {
            if (result.route_numbers) {
                throw std::logic_error("Allow only one default rule");
            }
            result.route_numbers = std::move(rule.numbers);
            if (result.route_numbers->semi_auto_fs) {
                result.semi_auto_fs = result.route_numbers->semi_auto_fs;
            }
        } else if (rule.type == RuleType::LogConnection) {
            result.has_log_connection = true;
        } else if (rule.type == RuleType::Redirect && rule.dns && rule.redirect) {
            // The error_code overload doesn't throw, so a bad destination costs only this
            // redirection and the remaining rules are still digested.
            boost::system::error_code error;
            const auto address = boost::asio::ip::make_address_v4(rule.redirect->destination, error);
            if (!error) {
                const auto bytes = address.to_bytes();
                std::uint32_t network_order = 0;
                std::memcpy(&network_order, bytes.data(), bytes.size());
                result.dns_redirections.push_back(DnsRedirection{rule.redirect->source, network_order});
                if (Log::enabled()) {
                    Log::debug(boost::format("[App #%1%] DNS redirection rule: %2% -> %3%") % app.id.value %
                               rule.redirect->source % address.to_string());
                }
            } else if (Log::enabled()) {
                Log::error(boost::format("[App #%1%] Cannot parse DNS redirection rule: %2%") % app.id.value %
                           rule.redirect->destination);
            }
        }

        // The messages are gathered whether or not logging is on, so the error box below shows
        // them all at once. Without the switch they stay attached to their rules.
        if (verify && rule.messages) {
            for (const auto& message : *rule.messages) {
                if (Log::enabled()) {
                    Log::error(boost::format("[App #%1%] Rule was not parsed or parsed incompletely: %2%") %
                               app.id.value % message);
                }
                report += message;
                report += "\r\n";
            }
            rule.messages.reset();
        }
        // The last launcher rule decides: an enabled one followed by a disabled one leaves
        // has_launcher true and launcher_enabled false.
        if (rule.launcher) {
            result.has_launcher = true;
            result.launcher_enabled = rule.launcher_enabled;
        }
        // Masks and domain names are collected from each record whatever its type, including those
        // erased from the list after the loop.
        for (const auto& mask : rule.files) {
            result.file_masks.insert(mask.text());
        }
        if (rule.domain_names) {
            result.domain_names.insert(rule.domain_names->begin(), rule.domain_names->end());
        }
    }

    if (!report.empty()) {
        if (auto* host = AppsHost::instance()) {
            host->show_error(QStringLiteral("Verify proxy rules from WS"),
                             QStringLiteral("Error\r\nApp #") + QString::number(app.id.value) +
                                 QStringLiteral("\r\n") + QString::fromStdString(report));
        }
    }

    // Erasing waits until the loop is over, since the dropped records have by then given up their
    // numbers, masks, domains and launcher flag.
    std::erase_if(*records, [](const std::shared_ptr<ProxyRule>& rule) { return removed_from_rule_list(*rule); });
    result.rules = std::move(records);
    return result;
}

// Replaces the rule-derived state of the app. has_regions_ must be settled before the call, as it
// decides how the semi-automatic setting is read.
void App::apply_digest(ParsedRules digest) {
    rules = std::move(digest.rules);
    file_masks = std::move(digest.file_masks);
    has_log_connection_rules = digest.has_log_connection;
    dns_redirections = std::move(digest.dns_redirections);

    domain_records.clear();
    for (const auto& domain : digest.domain_names) {
        // The entry is created even when the watch fails and then holds null;
        // add_community_server() tries such a domain again if a server names it too.
        auto& entry = domain_records[domain];
        entry = watch(domain);
        if (!entry && Log::enabled()) {
            Log::error(boost::format("[App #%1%] Async sniff error for %2%") % id.value % domain);
        }
    }

    if (digest.route_numbers) {
        apply_route_numbers(*digest.route_numbers);
    }
    // Moved only after the numbers were applied above. Null when no default rule gave numbers; the
    // route counts then keep their earlier values.
    default_route_numbers = std::move(digest.route_numbers);

    // With regions, the mere presence of the setting turns on grouping by continent; its value
    // matters only for an app without regions.
    if (digest.semi_auto_fs) {
        if (has_regions_) {
            group_regions_by_continent = true;
        } else {
            semi_auto_fs_ = *digest.semi_auto_fs;
        }
    }

    // The launcher choice starts from the rule's value and is marked as following it, which
    // overwrites an earlier choice.
    has_launcher_rule = digest.has_launcher;
    launcher_rule_enabled = digest.launcher_enabled;
    proxify_launcher_choice = digest.launcher_enabled;
    proxify_launcher_follows_default = true;
}

// A pair given for one kind of connection wins over the general bridge count, and whatever isn't
// given keeps its value. The TCP block must run first: with tcp_bridges 1 and a UDP pair of {0,
// 2}, it sets the TCP routes of both kinds to 1, then the second block corrects UDP connections to
// 0 TCP and 2 UDP routes.
void App::apply_route_numbers(const RouteNumbers& numbers) {
    if (numbers.has_tcp_connection_routes) {
        tcp_routes_for_tcp_.store(numbers.tcp_connection_routes.first);
        udp_routes_for_tcp_.store(numbers.tcp_connection_routes.second);
    } else if (numbers.has_tcp_bridges) {
        tcp_routes_for_tcp_.store(numbers.tcp_bridges);
        tcp_routes_for_udp_.store(numbers.tcp_bridges);
    }
    if (numbers.has_udp_connection_routes) {
        tcp_routes_for_udp_.store(numbers.udp_connection_routes.first);
        udp_routes_for_udp_.store(numbers.udp_connection_routes.second);
    } else if (numbers.has_udp_bridges) {
        udp_routes_for_tcp_.store(numbers.udp_bridges);
        udp_routes_for_udp_.store(numbers.udp_bridges);
    }
}

// Widens the app's own lists with what the server adds, without duplicates and without removing
// anything. The server must not be null.
void App::add_community_server(const std::shared_ptr<CommunityServer>& server, const ParsedRules& digest,
                               const std::shared_ptr<Datacenters>& datacenters_catalog) {
    server->app = this;
    community_servers.push_back(server);

    file_masks.insert(digest.file_masks.begin(), digest.file_masks.end());

    const auto cs_id = server->record.id.value;
    for (const auto& domain : digest.domain_names) {
        auto& entry = domain_records[domain];
        // A domain that already has a record keeps it, so the app and its servers share one record
        // per name.
        if (!entry) {
            entry = watch(domain);
            if (!entry && Log::enabled()) {
                Log::error(boost::format("[App #%1% - CS #%2%] Async sniff error for %3%") % id.value % cs_id %
                           domain);
            }
        }
    }

    const auto map = AppsHost::instance() != nullptr ? AppsHost::instance()->network_map() : nullptr;
    // Seeded with the ids already allowed, so insert() fails for repeats: 5, 7 joined with 7, 9
    // becomes 5, 7, 9, in that order.
    std::unordered_set<std::uint32_t> known(allowed_fs_ids.begin(), allowed_fs_ids.end());
    for (const auto& fs : server->record.allowed_final_servers) {
        if (!fs || !known.insert(fs->id.value).second) {
            continue;
        }
        allowed_fs_ids.push_back(fs->id.value);
        // The flag only ever goes from false to true here, so the lookups stop at the first
        // capable server. Without a network map it stays as it was.
        if (!fs_ipv6_capable && map) {
            const auto server_of_map = map->get_final_server(fs->id.value);
            fs_ipv6_capable = server_of_map && server_of_map->can_proxify_ipv6;
        }
    }

    std::unordered_set<std::uint32_t> seen;
    for (const auto& dc : datacenters) {
        seen.insert(dc->id.value);
    }
    for (const auto& dc_record : server->record.datacenters) {
        // The id is marked as seen before the lookup, so one that is missing from the catalogue is
        // logged once even if this record repeats it.
        if (!dc_record || !seen.insert(dc_record->id.value).second) {
            continue;
        }
        auto dc = datacenters_catalog ? find_datacenter(*datacenters_catalog, dc_record->id.value) : nullptr;
        if (!dc) {
            if (Log::enabled()) {
                Log::error(boost::format("[App] Datacenter not found: %1%") % dc_record->id.value);
            }
            continue;
        }
        datacenters.push_back(std::move(dc));
    }
}

void App::create_redirectors(const std::shared_ptr<DomainNameService>& dns) {
    if (!rules) {
        return;
    }
    // Cleared before the host check: without a host the list ends up empty, whereas without rules
    // the call leaves it untouched.
    cdn_redirectors.clear();
    auto* host = AppsHost::instance();
    if (host == nullptr) {
        return;
    }
    const std::string app_name = name.toStdString();
    for (const auto& rule : *rules) {
        if (rule->type != RuleType::Redirect || !rule->cdn || !rule->redirect) {
            continue;
        }
        auto redirector = host->make_game_redirector(app_name, rule->redirect->source, rule->redirect->destination);
        if (!redirector) {
            continue;
        }
        // The lambdas hold their own references to the redirector and the DNS service, keeping
        // both alive as long as the connections exist. Passing `this` as context ends those
        // connections with the app.
        connect(this, &App::enabled, this, [redirector, dns] { redirector->start(dns); });
        connect(this, &App::disabled, this, [redirector] { redirector->stop(); });
        // An app that is already enabled has emitted its signal before this connection existed, so
        // the redirector is started directly.
        if (is_enabled()) {
            redirector->start(dns);
        }
        cdn_redirectors.push_back(std::move(redirector));
    }
}

// A rule with bridges of its own overrides the app's choices entirely. A count whose protocol bit
// is unset reads as 0: counts of 2 TCP and 1 UDP with only UdpBridge set give {0, 1}, not the
// app's TCP number.
std::pair<std::uint8_t, std::uint8_t> App::routes_for(std::uint8_t protocol, const ProxyRule& rule) const {
    if (ProxyRule::total_bridges(rule) != 0) {
        const std::uint8_t tcp = (rule.bridge_protocols & ProxyRule::TcpBridge) != 0 ? rule.tcp_bridge_count : 0;
        const std::uint8_t udp = (rule.bridge_protocols & ProxyRule::UdpBridge) != 0 ? rule.udp_bridge_count : 0;
        return {tcp, udp};
    }
    // IP protocol numbers: 6 is TCP and 17 is UDP. Other protocols get no routes from the app's
    // choices.
    switch (protocol) {
    case 6: return {tcp_routes_for_tcp_connection(), udp_routes_for_tcp_connection()};
    case 17: return {tcp_routes_for_udp_connection(), udp_routes_for_udp_connection()};
    default: return {0, 0};
    }
}

// The name must match exactly, with no case folding or parent-domain search. Null means either an
// unknown domain or one whose watch failed.
std::shared_ptr<domain_name_server::SniffedRecord> App::find_domain_record(const std::string& domain) const {
    const auto found = domain_records.find(domain);
    return found == domain_records.end() ? nullptr : found->second;
}

// One community server is enough, even without a network map. Otherwise at least one allowed id
// must be found in the map; a non-empty id list alone doesn't count.
bool App::has_servers() const {
    if (!community_servers.empty()) {
        return true;
    }
    const auto map = AppsHost::instance() != nullptr ? AppsHost::instance()->network_map() : nullptr;
    if (!map) {
        return false;
    }
    for (const auto fs : allowed_fs_ids) {
        if (map->get_final_server(fs)) {
            return true;
        }
    }
    return false;
}

// A filter of 0 accepts all continents. Each appears once, in order of first appearance: servers
// on 2, 1, 2 give {2, 1} unfiltered and {1} with filter 1. Ids that the map doesn't know are
// skipped.
std::vector<CORVANE_CONTINENT> App::final_server_continents(CORVANE_CONTINENT filter) const {
    std::vector<CORVANE_CONTINENT> continents;
    const auto map = AppsHost::instance() != nullptr ? AppsHost::instance()->network_map() : nullptr;
    if (!map) {
        return continents;
    }
    for (const auto fs : allowed_fs_ids) {
        const auto server = map->get_final_server(fs);
        if (!server || (filter != 0 && server->continent != filter)) {
            continue;
        }
        if (std::find(continents.begin(), continents.end(), server->continent) == continents.end()) {
            continents.push_back(server->continent);
        }
    }
    return continents;
}

}  // namespace corvane
