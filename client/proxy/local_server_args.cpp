// What a new core-library connection is asked for: the app's final-server
// choice, route numbers and preferences, the destination and the owner; and
// the report lifetime from the app's log_conn rules.

#include <QString>

#include <boost/format.hpp>

#include <algorithm>

#include "client/log/log.h"
#include "client/apps/app.h"
#include "client/apps/proxy_rule.h"
#include "client/proxy/local_server.h"

namespace corvane {

namespace {

bool in_ranges(const std::vector<PortRangeEntry>& ranges, std::uint16_t port) {
    return std::any_of(ranges.begin(), ranges.end(), [port](const PortRangeEntry& range) {
        return port >= range.first && port <= range.last &&
               std::find(range.excluded.begin(), range.excluded.end(), port) == range.excluded.end();
    });
}

bool log_rule_matches(const ProxyRule& rule, const ProxyConn& flow, const std::u16string& process) {
    if (rule.type != RuleType::LogConnection) {
        return false;
    }
    if (!((flow.dst_addr.is_v4() && rule.ipv4) || (flow.dst_addr.is_v6() && rule.ipv6))) {
        return false;
    }
    if (rule.has_protocol && rule.protocol != flow.protocol) {
        return false;
    }
    if (!rule.remote_ports.empty() && !in_ranges(rule.remote_ports, flow.dst_port)) {
        return false;
    }
    if (rule.local_ports && !rule.local_ports->empty() && !in_ranges(*rule.local_ports, flow.src_port)) {
        return false;
    }
    if (!rule.files.empty() &&
        std::none_of(rule.files.begin(), rule.files.end(), [&](const WildcardMask& mask) { return mask.matches(process); })) {
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::int64_t> find_log_conn_duration(const App* app, const ProxyConn& flow,
                                                   const std::wstring& process_name) {
    if (app == nullptr) {
        return std::nullopt;
    }
    // A chosen community server's rules stand in for the app's own.
    std::shared_ptr<ProxyRules> rules;
    if (const auto server = app->community_server()) {
        if (!server->rules || !server->rules->has_log_connection) {
            return std::nullopt;
        }
        rules = server->rules->rules;
    } else {
        if (!app->has_log_connection_rules) {
            return std::nullopt;
        }
        rules = app->rules;
    }
    if (!rules) {
        return std::nullopt;
    }
    const std::u16string process = QString::fromStdWString(process_name).toStdU16String();
    for (const auto& rule : *rules) {
        if (rule && log_rule_matches(*rule, flow, process)) {
            if (!rule->duration) {
                return std::nullopt;
            }
            return static_cast<std::int64_t>(*rule->duration);
        }
    }
    return std::nullopt;
}

std::string start_failure_text(const char* library_text, const libcorvane::CreateConnectionArgs& args,
                               const App& app) {
    std::string text = library_text != nullptr ? library_text : "";
    if (args.tcp_routes == 0 && args.udp_routes == 0) {
        // Without a default rule that gives numbers, the app's route
        // numbers stay 0 and the pool has no bridge to open a socket to.
        text += (boost::format(" (app #%1% \"%2%\": its proxy rules give no TCP/UDP bridges or routes to use)") %
                 app.id.value % app.name.toStdString())
                    .str();
    }
    return text;
}

std::optional<libcorvane::CreateConnectionArgs> LocalServer::make_create_connection_args(
    App* app, const ProxyRule* rule, bool is_tcp, const CORVANE_HOST_ADDRESS& destination, std::uint16_t port,
    const std::shared_ptr<ProxyConnOwner>& owner) const {
    libcorvane::CreateConnectionArgs args;
    const App::FsSelection selection = app->fs_selection();
    if (selection.dynamic_fs) {
        if (app->has_regions()) {
            if (selection.region) {
                args.fs_mode = libcorvane::kFinalServerInRegion;
                args.fs_value = *selection.region;
            }
        } else if (selection.continent != 0) {
            args.fs_mode = libcorvane::kFinalServerOnContinents;
            args.fs_value = selection.continent;
        }
    } else if (!selection.static_fs) {
        if (Log::enabled()) {
            Log::error(boost::format("[Proxy] Static FS ID is undefined for app #%1%") % app->id.value);
        }
        return std::nullopt;
    } else {
        args.fs_mode = libcorvane::kFinalServerStatic;
        args.fs_value = *selection.static_fs;
    }
    const auto [tcp_routes, udp_routes] = app->routes_for(is_tcp ? 6 : 17, *rule);
    args.tcp_routes = tcp_routes;
    args.udp_routes = udp_routes;
    if (selection.community_server) {
        args.target = selection.community_server->record.id;
    } else {
        args.target = app->id;
    }
    args.protocol = is_tcp ? Connection::kTcp : Connection::kUdp;
    args.destination = destination;
    args.port = port;
    args.route_flags = static_cast<std::uint8_t>((app->prefers_local_bridges() ? 0x01 : 0) |
                                                 (app->prefers_ipv6_routes() ? 0x02 : 0));
    args.process = std::make_shared<libcorvane::ProcessInformation>();
    args.process->process_id = owner ? owner->pid : 0;
    if (owner) {
        args.process->name = QString::fromStdWString(owner->name).toStdString();
    }
    return args;
}

}  // namespace corvane
