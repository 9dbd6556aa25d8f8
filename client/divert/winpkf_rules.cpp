// The diversion's decision: apps by executable name, the first matching
// rule of an app, and the whole decision of a flow.
#include <boost/format.hpp>

#include <algorithm>
#include <chrono>

#include "client/apps/app.h"
#include "client/apps/domain_name_service.h"
#include "client/apps/proxy_rule.h"
#include "client/core/datacenter.h"
#include "client/divert/dns_redirector.h"
#include "client/divert/winpkf_thread.h"
#include "client/divert/winpkf_trace.h"
#include "client/log/log.h"

namespace corvane {
namespace {

bool port_in(const std::vector<PortRangeEntry>& ranges, std::uint16_t port) {
    for (const auto& range : ranges) {
        const auto [low, high] = std::minmax(range.first, range.last);
        if (port >= low && port <= high &&
            std::find(range.excluded.begin(), range.excluded.end(), port) == range.excluded.end()) {
            return true;
        }
    }
    return false;
}

bool in_datacenter(const Datacenter& dc, std::uint32_t address) {
    if (address < dc.lowest_range_start || address > dc.highest_range_end) return false;
    for (const auto& [mask, subnet] : dc.ranges) {
        if (mask == 0xFFFFFFFFu && subnet == 0) return true;
        if (mask == 0xFFFFFFFFu ? address == subnet : (address & mask) == (subnet & mask)) return true;
    }
    return false;
}

bool domain_matches(const App& app, const std::vector<std::string>& names, const boost::asio::ip::address& target) {
    for (const auto& name : names) {
        const auto record = app.find_domain_record(name);
        if (!record) continue;
        if (target.is_v4()) {
            std::shared_lock lock(record->ipv4_lock);
            if (record->ipv4_addresses.count(target.to_v4()) != 0) return true;
        } else {
            std::shared_lock lock(record->ipv6_lock);
            if (record->ipv6_addresses.count(target.to_v6()) != 0) return true;
        }
    }
    return false;
}

bool datacenter_matches(const App& app, const ProxyRule& rule, std::uint32_t address) {
    for (const auto& dc : rule.remote_dcs) {
        if (dc && in_datacenter(*dc, address)) return true;
    }
    if (rule.all_remote_dcs) {
        for (const auto& dc : app.datacenters) {
            if (!dc || std::find(rule.remote_dcs.begin(), rule.remote_dcs.end(), dc) != rule.remote_dcs.end()) continue;
            if (in_datacenter(*dc, address)) return true;
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<ProxyRule> find_matching_proxy_rule(const App& app, const ProxyConn& flow, std::u16string_view module) {
    std::shared_ptr<ProxyRules> rules = app.rules;
    if (const auto server = app.community_server(); server && server->rules && server->rules->rules) {
        rules = server->rules->rules;
    }
    if (!rules) return nullptr;
    const auto target = flow.dst_addr_v4.to_v4().to_uint() != 0 ? flow.dst_addr_v4 : flow.dst_addr;
    const bool target_set = !target.is_unspecified();
    for (const auto& rule : *rules) {
        if (!rule || rule->type == RuleType::LogError) continue;
        if (rule->has_protocol && rule->protocol != flow.protocol) continue;
        if (flow.dst_addr.is_v4() ? !rule->ipv4 : !rule->ipv6) continue;
        if (rule->launcher && !app.proxify_launcher()) continue;
        if (rule->local_ports && !rule->local_ports->empty() && !port_in(*rule->local_ports, flow.src_port)) continue;
        if (!rule->remote_ports.empty() && !port_in(rule->remote_ports, flow.dst_port)) continue;
        if (target_set && rule->remote_ip_ranges && !rule->remote_ip_ranges->empty() &&
            !rule->remote_ip_ranges->find(target, nullptr)) {
            continue;
        }
        if (rule->domain_names && !rule->domain_names->empty() && !domain_matches(app, *rule->domain_names, target)) {
            continue;
        }
        if (!rule->files.empty() &&
            std::none_of(rule->files.begin(), rule->files.end(), [&](const WildcardMask& m) { return m.matches(module); })) {
            continue;
        }
        if (!target.is_v4() || !target_set || (rule->remote_dcs.empty() && !rule->all_remote_dcs)) return rule;
        // The packet filter matches every frame: the timing is the packet trace's.
        const bool timed = Log::packet_trace_enabled();
        const auto started = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
        if (datacenter_matches(app, *rule, target.to_v4().to_uint())) {
            if (timed) {
                const auto spent = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now() - started);
                Log::debug(boost::format("[Proxy] Time to check `remote_dc`: %1% us.") % spent.count());
            }
            return rule;
        }
    }
    return nullptr;
}

bool WinpkFilterThread::can_fs_proxify_ipv6(const App* app) const {
    if (app == nullptr) return true;
    const auto selection = app->fs_selection();
    if (selection.dynamic_fs) return app->fs_ipv6_capable;
    if (!selection.static_fs) return true;
    return std::binary_search(ipv6_final_servers.begin(), ipv6_final_servers.end(),
                              static_cast<int>(*selection.static_fs));
}

void WinpkFilterThread::index_app_file_name(App* app, const std::u16string& name) {
    if (name.find(u'*') != std::u16string::npos) {
        for (auto& row : exe_patterns) {
            if (row.text == name) {
                row.apps->push_back(app);
                return;
            }
        }
        try {
            exe_patterns.push_back({name, WildcardMask(name), std::make_shared<std::vector<App*>>(1, app)});
        } catch (const std::exception& e) {
            Log::error(boost::format("[WinpkFilterThread] error: %1%") % e.what());
            if (env_.show_error) {
                env_.show_error(tr("Error"), QStringLiteral("[WinpkFilterThread] error: %1").arg(e.what()));
            }
        }
        return;
    }
    auto& list = exe_names[name];
    if (!list) list = std::make_shared<std::vector<App*>>();
    list->push_back(app);
}

void WinpkFilterThread::recache_app_file_names() {
    if (!env_.has_apps_registry) {
        Log::warning("[Proxy] Apps registry is unavailable");
        return;
    }
    if (Log::enabled()) Log::debug("[Proxy] Re-cache apps file names...");
    if (dns_redirector) dns_redirector->clear();
    for (App* app : env_.apps) {
        if (app == nullptr) return;
        for (const auto& name : app->file_masks) index_app_file_name(app, name);
        if (!app->dns_redirections.empty()) {
            if (!dns_redirector) dns_redirector = std::make_unique<DnsRedirector>();
            dns_redirector->add_app_rules(app, app->dns_redirections);
        }
    }
    std::sort(exe_patterns.begin(), exe_patterns.end(),
              [](const PatternRow& a, const PatternRow& b) { return a.text.size() > b.text.size(); });
}

bool WinpkFilterThread::find_apps_by_file_name(const std::wstring& module, std::vector<App*>& out) const {
    out.clear();
    const std::u16string name(module.begin(), module.end());
    if (const auto found = exe_names.find(name); found != exe_names.end()) {
        for (App* app : *found->second) {
            if (app->is_enabled()) out.push_back(app);
        }
        return true;
    }
    for (const auto& row : exe_patterns) {
        if (!row.mask.matches(name)) continue;
        for (App* app : *row.apps) {
            if (app->is_enabled()) out.push_back(app);
        }
    }
    return !out.empty();
}

int WinpkFilterThread::decide_connection(const ProxyConn& flow, const ProxyConnOwner& owner, App** app,
                                         std::shared_ptr<ProxyRule>* rule, bool* ignored) const {
    const auto target = flow.effective_destination();
    if (ignored_destinations.find(target, nullptr)) {
        *ignored = true;
        return 4;
    }
    *ignored = false;
    std::vector<App*> apps;
    if (!find_apps_by_file_name(owner.name, apps) || apps.empty()) return 4;
    const std::u16string module(owner.name.begin(), owner.name.end());
    for (App* candidate : apps) {
        if (candidate->owns_endpoint(target, flow.protocol)) {
            if (Log::enabled()) {
                Log::debug(boost::format("[Proxy] Dropped outbound connection of \"%1%\" (PID: %2%)") %
                           narrow(owner.name) % owner.pid);
            }
            return 3;
        }
        auto found = find_matching_proxy_rule(*candidate, flow, module);
        if (!found) continue;
        int decision = static_cast<int>(found->type);
        if (decision < 2 || decision > 4) continue;
        if (decision == 2 && target.is_v6() && !can_fs_proxify_ipv6(candidate)) {
            Log::warning(boost::format("[Proxy] Connection %1% of %2% won't be proxified because FS cannot proxify IPv6") %
                         flow.to_string() % format_owner(owner));
            decision = 4;
        }
        *app = candidate;
        *rule = std::move(found);
        return decision;
    }
    return 4;
}

}  // namespace corvane
