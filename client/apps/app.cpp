/*
 * Holds one app's live state: its datacenters and regions, the chosen way of picking a final
 * server, route numbers, launcher and CDN options, and whether it is enabled. The constructor
 * builds this from the catalogue entry, then applies the parsed proxy rules. Setters store a value
 * before they emit, so slots read the new state. The final-server choice sits in selection_ under
 * selection_mutex_; switching it clears the old choice, stores the new one and announces it with
 * the mutex free, since slots may call getters that lock it. enable() needs such a choice, and
 * clear_route_selection() also disables the app.
 */
#include "client/apps/app.h"

#include <boost/format.hpp>

#include <unordered_set>

#include "client/apps/apps_host.h"
#include "client/apps/apps_registry.h"
#include "client/apps/final_server_directory.h"
#include "client/core/datacenter.h"
#include "client/core/datacenter_catalog.h"
#include "client/log/log.h"
#include "libcorvane/catalog/app.h"

namespace corvane {

namespace {

// Each number is 0 to 4 and the sum 1 to 4: (4, 0) and (2, 2) pass, (0, 0) and (3, 2) fail. The
// separate bounds also keep a huge unsigned value from wrapping the sum back into range.
bool valid_route_pair(unsigned tcp, unsigned udp) {
    return tcp <= 4 && udp <= 4 && tcp + udp >= 1 && tcp + udp <= 4;
}

std::shared_ptr<const FinalServerDirectory> host_network_map() {
    auto* host = AppsHost::instance();
    return host != nullptr ? host->network_map() : nullptr;
}

}  // namespace

App::App(const AppInfo& info, std::shared_ptr<Datacenters> datacenters_catalog, QObject* parent)
    : QObject(parent),
      catalogue_app(info.catalogue_app),
      id(info.id),
      name(info.name),
      tag(info.tag),
      category(info.category),
      routes_configurable(info.catalogue_app && info.catalogue_app->is_game),
      supports_tcp(info.catalogue_app && info.catalogue_app->uses_tcp),
      supports_udp(info.catalogue_app && info.catalogue_app->uses_udp) {
    register_app_meta_types();

    allowed_fs_ids = info.allowed_fs_ids;
    {
        // Region ids are appended after the app's own, each once: own 1, 2 and a region's 2, 3
        // give 1, 2, 3.
        std::unordered_set<std::uint32_t> known(allowed_fs_ids.begin(), allowed_fs_ids.end());
        for (const auto& region : info.regions) {
            for (const auto fs : region.allowed_fs_ids) {
                if (known.insert(fs).second) {
                    allowed_fs_ids.push_back(fs);
                }
            }
        }
    }

    // One IPv6-capable server in the app's own list is enough; without a host or map the flag
    // keeps its initial value.
    if (const auto map = host_network_map()) {
        for (const auto fs : info.allowed_fs_ids) {
            const auto server = map->get_final_server(fs);
            if (server && server->can_proxify_ipv6) {
                fs_ipv6_capable = true;
                break;
            }
        }
    }

    created_at_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(info.created_at & 0xFFFFFFFF));
    pause_timer = new QTimer(this);
    datacenters = info.datacenters;

    // Runs after datacenters is set, because build_regions() reads that list to avoid duplicates
    // and appends to it.
    if (!info.regions.empty()) {
        build_regions(info.regions, datacenters_catalog.get());
        has_regions_ = true;
    }

    // The parser is handed this app, so the rules come after regions and datacenters are in place.
    if (!info.proxy_rules.isEmpty()) {
        apply_digest(parse_proxy_rules(*this, info.proxy_rules, datacenters_catalog));
    }

    pause_timer->setSingleShot(true);
    connect(pause_timer, &QTimer::timeout, this, &App::stop_session);
    session_end_timer = new QTimer(this);
    session_end_timer->setSingleShot(true);
    connect(session_end_timer, &QTimer::timeout, this, &App::hand_over_finished_session);
}

App::~App() = default;

void App::build_regions(const std::vector<RegionInfo>& infos, const Datacenters* catalog) {
    // Ids already in the app-wide list. With 5 there and a region naming 5 and 7, only 7 is
    // appended to datacenters, while the region lists both.
    std::unordered_set<std::uint32_t> present;
    for (const auto& dc : datacenters) {
        present.insert(dc->id.value);
    }
    std::vector<Region> built;
    built.reserve(infos.size());
    for (const auto& info : infos) {
        Region region;
        region.id = info.id;
        region.name = info.name;
        region.continent = static_cast<CORVANE_CONTINENT>(info.continent_code & 0xFF);
        for (const auto dc_id : info.datacenter_ids) {
            auto dc = catalog != nullptr ? find_datacenter(*catalog, dc_id) : nullptr;
            // An unknown id, or any id when there is no catalogue, is skipped; the region itself
            // is still kept, even with no datacenters left.
            if (!dc) {
                if (Log::enabled()) {
                    Log::error(boost::format("[App] Datacenter not found: %1%") % dc_id);
                }
                continue;
            }
            // One datacenter that can be probed makes the region pingable, and later ones are then
            // not asked.
            if (!region.pingable && can_probe(*dc)) {
                region.pingable = true;
            }
            if (present.insert(dc_id).second) {
                datacenters.push_back(dc);
            }
            region.datacenters.push_back(std::move(dc));
        }
        built.push_back(std::move(region));
    }
    regions = std::move(built);
}

// --- choices ---------------------------------------------------------------

bool App::has_fs() const {
    std::lock_guard lock(selection_mutex_);
    return selection_.dynamic_fs || selection_.static_fs.has_value();
}

std::optional<FS_ID> App::static_fs() const {
    std::lock_guard lock(selection_mutex_);
    return selection_.static_fs;
}

bool App::dynamic_fs() const {
    std::lock_guard lock(selection_mutex_);
    return selection_.dynamic_fs;
}

CORVANE_CONTINENT App::dynamic_fs_continent() const {
    std::lock_guard lock(selection_mutex_);
    return selection_.continent;
}

std::optional<std::uint32_t> App::dynamic_fs_region() const {
    std::lock_guard lock(selection_mutex_);
    return selection_.region;
}

std::shared_ptr<CommunityServer> App::community_server() const {
    std::lock_guard lock(selection_mutex_);
    return selection_.community_server;
}

std::optional<libcorvane::CommunityServerID> App::community_server_id() const {
    std::lock_guard lock(selection_mutex_);
    if (!selection_.community_server) {
        return std::nullopt;
    }
    return selection_.community_server->record.id;
}

RouteSelectionMethod App::route_selection_method() const {
    std::lock_guard lock(selection_mutex_);
    // The order matters: set_community_server() also sets dynamic_fs, so testing that first would
    // report a community server as an automatic choice.
    if (selection_.community_server) {
        return RouteSelectionMethod::community_server;
    }
    if (selection_.dynamic_fs) {
        return RouteSelectionMethod::dynamic_fs;
    }
    if (selection_.static_fs) {
        return RouteSelectionMethod::static_fs;
    }
    return RouteSelectionMethod::undefined;
}

App::FsSelection App::fs_selection() const {
    std::lock_guard lock(selection_mutex_);
    return selection_;
}

const Region* App::find_region(std::optional<std::uint32_t> region_id) const {
    // No region and region 0 both give this shared empty region, while null means an unknown id.
    // Other results point into regions and dangle once that vector is replaced.
    static const Region empty_region;
    if (!region_id || *region_id == 0) {
        return &empty_region;
    }
    for (const auto& region : regions) {
        if (region.id == region_id) {
            return &region;
        }
    }
    return nullptr;
}

bool App::proxify_launcher() const {
    if (!has_launcher_rule) {
        return false;
    }
    return proxify_launcher_follows_default ? proxify_launcher_default() : proxify_launcher_choice;
}

bool App::proxify_launcher_default() const {
    auto* host = AppsHost::instance();
    // Only a definite yes from the host overrides the rule; a no, no answer or no host falls back
    // to launcher_rule_enabled.
    if (host != nullptr) {
        if (const auto redirected = host->is_login_redirected(id); redirected && *redirected) {
            return true;
        }
    }
    return launcher_rule_enabled;
}

bool App::download_from_cdn() const {
    // A property never set reads as a null QVariant, which selects the default; a stored false is
    // not null and stays false.
    const QVariant value = property(kCdnProperty);
    return value.isNull() ? kCdnDefault : value.toBool();
}

bool App::set_tcp_connection_routes(unsigned tcp, unsigned udp) {
    if (!valid_route_pair(tcp, udp)) {
        return false;
    }
    // Both values are stored before either signal, so a slot sees the complete new pair. Going
    // from (2, 1) to (2, 2) emits only the UDP signal.
    const bool tcp_changed = tcp_routes_for_tcp_.exchange(static_cast<std::uint8_t>(tcp)) != tcp;
    const bool udp_changed = udp_routes_for_tcp_.exchange(static_cast<std::uint8_t>(udp)) != udp;
    if (tcp_changed) {
        emit tcp_routes_for_tcp_connection_changed(static_cast<int>(tcp));
    }
    if (udp_changed) {
        emit udp_routes_for_tcp_connection_changed(static_cast<int>(udp));
    }
    return true;
}

bool App::set_udp_connection_routes(unsigned tcp, unsigned udp) {
    if (!valid_route_pair(tcp, udp)) {
        return false;
    }
    const bool tcp_changed = tcp_routes_for_udp_.exchange(static_cast<std::uint8_t>(tcp)) != tcp;
    const bool udp_changed = udp_routes_for_udp_.exchange(static_cast<std::uint8_t>(udp)) != udp;
    if (tcp_changed) {
        emit tcp_routes_for_udp_connection_changed(static_cast<int>(tcp));
    }
    if (udp_changed) {
        emit udp_routes_for_udp_connection_changed(static_cast<int>(udp));
    }
    return true;
}

void App::set_prefer_local_bridges(bool preferred) {
    if (prefer_local_bridges_.exchange(preferred) != preferred) {
        emit prefer_local_bridges_changed(preferred);
    }
}

void App::set_prefer_ipv6_routes(bool preferred) {
    if (prefer_ipv6_routes_.exchange(preferred) != preferred) {
        emit prefer_ipv6_routes_changed(preferred);
    }
}

void App::set_enable_overlay(bool enabled_overlay) {
    if (overlay_enabled != enabled_overlay) {
        overlay_enabled = enabled_overlay;
        emit enable_overlay_changed(enabled_overlay);
    }
}

void App::set_proxify_launcher(bool value) {
    // Compared with the effective value, so asking for what the default already gives does not pin
    // it; only a differing value ends following the default.
    if (!has_launcher_rule || proxify_launcher() == value) {
        return;
    }
    proxify_launcher_choice = value;
    proxify_launcher_follows_default = false;
    emit proxify_launcher_changed(value);
}

void App::set_download_from_cdn(bool value) {
    set_dynamic_property(kCdnProperty, value, true);
}

void App::set_dynamic_property(const char* property_name, const QVariant& value, bool save) {
    // The property changes even when nothing is saved; saving needs both the save flag and a host
    // with a registry.
    setProperty(property_name, value);
    if (!save) {
        return;
    }
    auto* host = AppsHost::instance();
    if (host != nullptr && host->apps_registry() != nullptr) {
        AppsRegistry::save_property(id.value, property_name, value);
    }
}

// --- final-server selection --------------------------------------------------

std::shared_ptr<CommunityServer> App::clear_fs_selection() {
    // Hands the released server back so that the caller can announce it after unlocking. Takes the
    // mutex itself, so callers must enter without holding it.
    std::lock_guard lock(selection_mutex_);
    selection_.static_fs.reset();
    selection_.continent = 0;
    selection_.region = 0u;
    selection_.dynamic_fs = false;
    return std::exchange(selection_.community_server, nullptr);
}

// Without this the stored community server would still win at the next
// load over the static or automatic choice that replaced it.
void App::announce_released_community_server(const std::shared_ptr<CommunityServer>& released) {
    if (released) {
        emit changed_community_server(libcorvane::CommunityServerID{0}, std::string());
    }
}

void App::set_static_fs(FS_ID fs) {
    {
        std::lock_guard lock(selection_mutex_);
        if (!selection_.dynamic_fs && selection_.static_fs == fs) {
            return;
        }
    }
    const auto released = clear_fs_selection();
    {
        std::lock_guard lock(selection_mutex_);
        selection_.static_fs = fs;
    }
    emit switched_to_static_fs(fs);
    announce_released_community_server(released);
    emit route_selection_method_changed(RouteSelectionMethod::static_fs);
}

void App::set_dynamic_fs_continent(CORVANE_CONTINENT continent) {
    {
        std::lock_guard lock(selection_mutex_);
        // The community server test is needed because such a server is stored as dynamic with
        // continent 0; asking for continent 0 would otherwise look unchanged and leave the server
        // in force.
        if (selection_.dynamic_fs && selection_.continent == continent && !selection_.community_server) {
            return;
        }
    }
    const auto released = clear_fs_selection();
    {
        std::lock_guard lock(selection_mutex_);
        selection_.dynamic_fs = true;
        selection_.continent = continent;
    }
    emit switched_to_dynamic_fs_continent(continent);
    announce_released_community_server(released);
    emit route_selection_method_changed(RouteSelectionMethod::dynamic_fs);
}

void App::set_dynamic_fs_region(const Region& region) {
    {
        std::lock_guard lock(selection_mutex_);
        if (selection_.dynamic_fs && selection_.region == region.id) {
            return;
        }
    }
    const auto released = clear_fs_selection();
    {
        std::lock_guard lock(selection_mutex_);
        selection_.dynamic_fs = true;
        selection_.region = region.id;
    }
    emit switched_to_dynamic_fs_region(region);
    announce_released_community_server(released);
    emit route_selection_method_changed(RouteSelectionMethod::dynamic_fs);
}

bool App::set_dynamic_fs_region_by_id(std::uint32_t region_id) {
    // Id 0 resolves to the empty region and is accepted; only a nonzero id missing from regions is
    // refused.
    const Region* region = find_region(region_id);
    if (region == nullptr) {
        if (Log::enabled()) {
            Log::error(boost::format("Trying to set an unknown region: %1%") % region_id);
        }
        return false;
    }
    set_dynamic_fs_region(*region);
    return true;
}

bool App::set_community_server(libcorvane::CommunityServerID cs_id) {
    std::string server_name;
    {
        std::unique_lock lock(selection_mutex_);
        const auto& current = selection_.community_server;
        if ((current && current->record.id == cs_id) || (!current && cs_id.value == 0)) {
            return true;
        }
        if (cs_id.value == 0) {
            // Only the server is dropped here; dynamic_fs stays true, so the choice falls back to
            // automatic.
            selection_.community_server.reset();
        } else {
            // Unlocked for the search and for clear_fs_selection(), which locks the mutex itself.
            // An unknown id returns before anything is cleared, so the old choice survives.
            lock.unlock();
            std::shared_ptr<CommunityServer> found;
            for (const auto& server : community_servers) {
                if (server->record.id == cs_id) {
                    found = server;
                    break;
                }
            }
            if (!found) {
                return false;
            }
            server_name = found->record.name;
            clear_fs_selection();
            lock.lock();
            selection_.community_server = std::move(found);
            selection_.dynamic_fs = true;
            selection_.continent = 0;
        }
    }
    emit changed_community_server(cs_id, server_name);
    emit route_selection_method_changed(route_selection_method());
    return true;
}

void App::clear_route_selection() {
    // The selection is emptied before the signals, so the method reported is undefined; disable()
    // then keeps an app without a choice from staying enabled.
    const auto released = clear_fs_selection();
    announce_released_community_server(released);
    emit route_selection_method_changed(route_selection_method());
    disable();
}

// --- enabling ------------------------------------------------------------------

void App::enable() {
    if (!has_fs()) {
        if (Log::enabled()) {
            Log::error(boost::format("[App #%1%] Will not be enabled because FS is undefined") % id.value);
        }
        return;
    }
    // The exchange lets just one of several callers go on, so enabled() is emitted once per
    // change.
    if (enabled_.exchange(true)) {
        return;
    }
    // Cached answers from before could bypass the redirections, so they are flushed before
    // listeners hear of the change.
    if (!dns_redirections.empty()) {
        if (auto* host = AppsHost::instance()) {
            host->flush_dns_cache();
        }
    }
    emit enabled();
}

void App::disable() {
    if (enabled_.exchange(false)) {
        emit disabled();
        stop_session();
    }
}

bool App::owns_endpoint(const boost::asio::ip::address&, std::uint8_t) const {
    return false;
}

void App::reset() {
    if (default_route_numbers) {
        apply_route_numbers(*default_route_numbers);
    }
    prefer_local_bridges_.store(false);
    prefer_ipv6_routes_.store(false);
    // From here the launcher option tracks its default again, until set_proxify_launcher() changes
    // it.
    proxify_launcher_choice = proxify_launcher_default();
    proxify_launcher_follows_default = true;
    if (has_cdn_rules()) {
        set_download_from_cdn(true);
    }
    // Also disables the app and stops a running session, so reset_done() is emitted with the app
    // off and no server chosen.
    clear_route_selection();
    emit reset_done();
}

}  // namespace corvane
