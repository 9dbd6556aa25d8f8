/*
 * Test doubles and helpers that let app code run without a real log, server list, DNS, redirector
 * or host, while keeping what the code did for later checks. Building a FakeHost installs it as
 * the AppsHost instance, so it has to exist before code that asks for that instance runs.
 * Redirectors it hands out are also kept in its own list, and SignalLog turns an app's signals
 * into strings. AppBuilder fills an info record through chained calls.
 */
#include "tests/client/apps/apps_test_support.h"

#include <algorithm>

namespace corvane {

namespace apps_test {

// The log is reset before it is created again, so the writer joins a fresh log and not one left by
// an earlier test. The log and the test share the returned capture.
std::shared_ptr<LogCapture> LogCapture::install() {
    Log::reset_for_tests();
    auto capture = std::make_shared<LogCapture>();
    Log::create()->add_writer(capture);
    return capture;
}

void LogCapture::write(int level, const std::string& message) {
    // Messages may arrive from several threads, so each access to lines_ takes this mutex.
    std::lock_guard lock(mutex_);
    // The level becomes a prefix: level 3 with "ready" is stored as "3:ready".
    lines_.push_back(std::to_string(level) + ":" + message);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// Keeps lines whose level number is at most the given one, in logged order. With level 2, "1:a"
// and "2:b" stay and "3:c" is dropped. The level is read from the first character alone, so this
// relies on one-digit levels.
std::vector<std::string> LogCapture::lines_up_to(int level) const {
    std::vector<std::string> out;
    for (const auto& line : lines()) {
        if (line[0] - '0' <= level) {
            out.push_back(line);
        }
    }
    return out;
}

bool LogCapture::contains(const std::string& line) const {
    // Searches a copy, so the lock is not held during the search. The match is on the whole line,
    // level prefix included: "ready" does not find "3:ready".
    const auto all = lines();
    return std::find(all.begin(), all.end(), line) != all.end();
}

void LogCapture::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

FakeNetworkMap& FakeNetworkMap::add(std::int32_t id, const QString& name, const std::string& alias,
                                    const std::string& group, const std::string& country, std::uint8_t continent,
                                    bool ipv6) {
    auto server = std::make_shared<FinalServer>();
    server->id = id;
    server->name = name;
    server->alias = alias;
    server->group_alias = group;
    server->country_code = country;
    server->continent = continent;
    server->can_proxify_ipv6 = ipv6;
    servers.push_back(std::move(server));
    return *this;
}

std::shared_ptr<const FinalServer> FakeNetworkMap::get_final_server(std::uint32_t id) const {
    for (const auto& server : servers) {
        // Stored ids are signed and the lookup is unsigned; the cast makes a stored -1 match
        // 4294967295. With duplicate ids the server added first wins.
        if (static_cast<std::uint32_t>(server->id) == id) {
            return server;
        }
    }
    return nullptr;
}

std::shared_ptr<const FinalServer> FakeNetworkMap::find_final_server(std::string_view alias) const {
    for (const auto& server : servers) {
        if (server->alias == alias) {
            return server;
        }
    }
    return nullptr;
}

std::shared_ptr<domain_name_server::SniffedRecord> FakeDns::watch_domain(const std::string& domain) {
    if (refused.count(domain) != 0) {
        return nullptr;
    }
    // Creates an empty slot on first use, which is filled below through the reference. Later calls
    // for the same domain return the same record, so a test can change it and the watcher sees the
    // change.
    auto& record = watched[domain];
    if (!record) {
        record = std::make_shared<domain_name_server::SniffedRecord>();
    }
    return record;
}

std::shared_ptr<domain_name_server::SimpleRecord> FakeDns::resolve_domain(const std::string& name) {
    // Every request is logged, repeats included, and each gets a new record with only the name set
    // here.
    resolved.push_back(name);
    auto record = std::make_shared<domain_name_server::SimpleRecord>();
    record->name = name;
    return record;
}

void FakeRedirector::start(const std::shared_ptr<DomainNameService>& dns) {
    // A repeated start changes nothing: starts counts only calls that took effect, and
    // started_with keeps the DNS service of the first one.
    if (started) {
        return;
    }
    started = true;
    ++starts;
    started_with = dns;
}

FakeHost::FakeHost() {
    AppsHost::set_instance(this);
}

FakeHost::~FakeHost() {
    // Clears the instance unconditionally, so two hosts should not overlap: destroying one also
    // unregisters the other.
    AppsHost::set_instance(nullptr);
}

std::shared_ptr<CdnRedirector> FakeHost::make_game_redirector(const std::string& app_name, const std::string& source,
                                                              const std::string& destination) {
    auto redirector = std::make_shared<FakeRedirector>(app_name, source, destination);
    redirectors.push_back(redirector);
    return redirector;
}

void FakeHost::show_error(const QString& title, const QString& text) {
    errors_shown.emplace_back(title, text);
}

bool FakeHost::schedule_ping_for_explicit_optimization(int reason, const std::vector<std::uint8_t>& continents,
                                                       std::int64_t value) {
    // Without a controller the request is refused and leaves no trace in ping_requests.
    if (!has_network_map_controller) {
        return false;
    }
    // Stores the number of continents, not their values: reason 2, three continents and value 50
    // give "2/3/50".
    ping_requests.push_back(std::to_string(reason) + "/" + std::to_string(continents.size()) + "/" +
                            std::to_string(value));
    return true;
}

// Passing this as the context object makes Qt drop the connections when the log is destroyed, so
// the captured pointer is not used afterwards.
SignalLog::SignalLog(App* app) {
    const auto add = [this](std::string event) { events.push_back(std::move(event)); };
    // Booleans go through std::to_string as integers, so true is logged as "name(1)".
    const auto number = [](const char* name, auto value) { return std::string(name) + "(" + std::to_string(value) + ")"; };
    connect(app, &App::enabled, this, [add] { add("enabled"); });
    connect(app, &App::disabled, this, [add] { add("disabled"); });
    connect(app, &App::tcp_routes_for_tcp_connection_changed, this,
            [=](int n) { add(number("tcp_routes_for_tcp_connection_changed", n)); });
    connect(app, &App::udp_routes_for_tcp_connection_changed, this,
            [=](int n) { add(number("udp_routes_for_tcp_connection_changed", n)); });
    connect(app, &App::tcp_routes_for_udp_connection_changed, this,
            [=](int n) { add(number("tcp_routes_for_udp_connection_changed", n)); });
    connect(app, &App::udp_routes_for_udp_connection_changed, this,
            [=](int n) { add(number("udp_routes_for_udp_connection_changed", n)); });
    connect(app, &App::proxify_launcher_changed, this, [=](bool v) { add(number("proxify_launcher_changed", v)); });
    connect(app, &App::prefer_local_bridges_changed, this,
            [=](bool v) { add(number("prefer_local_bridges_changed", v)); });
    connect(app, &App::prefer_ipv6_routes_changed, this, [=](bool v) { add(number("prefer_ipv6_routes_changed", v)); });
    connect(app, &App::switched_to_static_fs, this, [=](FS_ID fs) { add(number("switched_to_static_fs", fs)); });
    connect(app, &App::switched_to_dynamic_fs_continent, this,
            [=](CORVANE_CONTINENT c) { add(number("switched_to_dynamic_fs_continent", c)); });
    connect(app, &App::switched_to_dynamic_fs_region, this, [=](const Region& r) {
        // A region without an id is logged as "none", which keeps it distinct from id 0.
        add("switched_to_dynamic_fs_region(" + (r.id ? std::to_string(*r.id) : std::string("none")) + ")");
    });
    connect(app, &App::changed_community_server, this, [=](libcorvane::CommunityServerID id, const std::string& n) {
        add("changed_community_server(" + std::to_string(id.value) + "," + n + ")");
    });
    connect(app, &App::route_selection_method_changed, this,
            [=](RouteSelectionMethod m) { add(number("route_selection_method_changed", static_cast<int>(m))); });
    connect(app, &App::reset_done, this, [add] { add("reset_done"); });
    connect(app, &App::enable_overlay_changed, this, [=](bool v) { add(number("enable_overlay_changed", v)); });
    connect(app, &App::new_property_from_disk_created, this, [=](const QString& n, const QVariant& v) {
        // The value is converted by QVariant, so a boolean reads "true" here and not "1" as in the
        // other events.
        add("new_property_from_disk_created(" + n.toStdString() + "," + v.toString().toStdString() + ")");
    });
    // The first argument is ignored; only the community server id reaches the log.
    connect(app, &App::session_started, this, [=](auto, libcorvane::CommunityServerID id) {
        add(number("session_started", id.value));
    });
    connect(app, &App::session_stopped, this, [add] { add("session_stopped"); });
}

std::vector<std::string> SignalLog::take() {
    // Hands over the events and leaves the list empty, so the next call returns only what was
    // emitted in between.
    return std::exchange(events, {});
}

std::shared_ptr<const libcorvane::App> catalogue(bool is_game, bool tcp, bool udp) {
    auto record = std::make_shared<libcorvane::App>();
    record->is_game = is_game;
    record->uses_tcp = tcp;
    record->uses_udp = udp;
    return record;
}

AppBuilder::AppBuilder(std::uint32_t id, const QString& name) {
    // Starts from the default catalogue record, so catalogue_app is not null even if flags() is
    // never called.
    info.catalogue_app = catalogue();
    info.id = libcorvane::AppID{id};
    info.name = name;
}

AppBuilder& AppBuilder::fs(std::vector<std::uint32_t> ids) {
    // Replaces the whole list, whereas region() appends one entry per call and keeps the call
    // order.
    info.allowed_fs_ids = std::move(ids);
    return *this;
}

AppBuilder& AppBuilder::rules(const QString& text) {
    info.proxy_rules = text;
    return *this;
}

AppBuilder& AppBuilder::region(std::uint32_t id, const QString& name, std::uint64_t continent,
                               std::vector<std::uint32_t> fs, std::vector<std::uint32_t> datacenters) {
    RegionInfo region;
    region.id = id;
    region.name = name;
    region.continent_code = continent;
    region.allowed_fs_ids = std::move(fs);
    region.datacenter_ids = std::move(datacenters);
    info.regions.push_back(std::move(region));
    return *this;
}

AppBuilder& AppBuilder::flags(bool is_game, bool tcp, bool udp) {
    // Swaps in a new record instead of editing the old one, which is held as const; the last call
    // decides all three flags.
    info.catalogue_app = catalogue(is_game, tcp, udp);
    return *this;
}

}  // namespace apps_test

}  // namespace corvane
