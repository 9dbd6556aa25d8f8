// AppsRegistry: building the apps and community servers of a login and
// giving every app back the choices stored in the table `apps`.

#include "client/apps/apps_registry.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <boost/format.hpp>

#include <algorithm>
#include <array>
#include <exception>
#include <mutex>

#include "client/apps/app.h"
#include "client/apps/app_factory.h"
#include "client/apps/apps_host.h"
#include "client/apps/apps_literals.h"
#include "client/apps/community_server.h"
#include "client/apps/final_server_directory.h"
#include "client/core/datacenter.h"
#include "client/core/disk_storage.h"
#include "client/core/initial_data.h"
#include "client/log/log.h"

namespace corvane {

namespace {

struct ToolApp {
    const char* executable;
    const char* display_name;
};

constexpr std::array<ToolApp, 6> kToolApps{{
    {"iperf.exe", "iperf"},
    {"iperf3.exe", "iperf3"},
    {"curl.exe", "curl"},
    {"dig.exe", "dig"},
    {"udpping.exe", "UDPping"},
    {"corvane-rpm.exe", "Corvane rpm"},
}};

constexpr const char* kChromeName = "Chrome";

AppsHost* host() {
    return AppsHost::instance();
}

DiskStorage* store() {
    return host() != nullptr ? host()->storage() : nullptr;
}

}  // namespace

bool AppsRegistry::prepare_table() {
    DiskStorage* storage = store();
    if (storage == nullptr) {
        emit error_occurred(QStringLiteral("Cannot create database scheme: no settings store"));
        return false;
    }
    std::lock_guard lock(storage->database_mutex());
    auto db = storage->connection();
    QSqlQuery query(db);
    // Succeeds only on the one-column-per-setting layout of earlier versions.
    if (query.exec(QStringLiteral("SELECT enabled,tcp_bridges,udp_bridges,use_dynamic_fs,fs_group,fs_alias,"
                                  "prefer_local_bridges,download_from_corvane_cdn,proxify_launcher,ds_id,"
                                  "use_this_ds FROM apps LIMIT 1"))) {
        if (Log::enabled()) {
            Log::debug("[AppsRegistry] Found old-format table \"apps\", erase...");
        }
        query.finish();
        query.exec(QStringLiteral("DROP TABLE apps"));
    }
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, "
                                   "property_value TEXT)"))) {
        emit error_occurred(QStringLiteral("Cannot create database scheme: ") + query.lastError().text());
        return false;
    }
    return true;
}

void AppsRegistry::load_apps(const AppFactory& factory, const InitialData& initial_data) {
    if (Log::enabled()) {
        Log::debug("[AppsRegistry] Loading applications...");
    }
    if (!prepare_table()) {
        return;
    }

    for (const auto& record : initial_data.apps) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (host() != nullptr && host()->loading_interrupted()) {
            if (Log::enabled()) {
                Log::debug("[AppsRegistry] Loading apps interrupted");
            }
            return;
        }
        App* app = factory.create(record, initial_data.datacenters, this);
        if (app == nullptr) {
            const QString text =
                QStringLiteral("Cannot construct application #%1 (%2)").arg(record.id.value).arg(record.name);
            Log::error(text.toStdString());
            if (host() != nullptr) {
                host()->show_error(tr("Apps registry error"), text);
            }
            continue;
        }
        apps[app->id.value] = app;
        if (chrome_app == nullptr && app->name == QLatin1String(kChromeName)) {
            chrome_app = app;
        }
    }

    const std::string tools_fs = host() != nullptr ? host()->proxify_tools() : std::string();
    if (!tools_fs.empty()) {
        std::shared_ptr<const FinalServer> tools_server;
        if (network_map) {
            for (const auto& server : network_map->final_servers()) {
                if (server->name.toStdString() == tools_fs) {
                    tools_server = server;
                    break;
                }
            }
        }
        if (!tools_server) {
            Log::warning("Could not find FS: " + tools_fs);
        } else if (chrome_app == nullptr) {
            // Tool apps borrow the AppID of the app named "Chrome".
            Log::warning("[AppsRegistry] No app named \"Chrome\" is loaded, tool apps are not created");
        } else {
            for (const auto& tool : kToolApps) {
                add_tool_app(factory, QString::fromLatin1(tool.executable), QString::fromLatin1(tool.display_name),
                             static_cast<std::uint32_t>(tools_server->id));
            }
        }
    }
    if (Log::enabled()) {
        Log::debug("[AppsRegistry] Done loading applications");
    }

    load_community_servers(initial_data);

    DiskStorage* storage = store();
    const bool migrated = storage != nullptr && storage->oceania_migration_done.value().toBool();
    asia_apps.clear();
    for (const auto& [key, app] : apps) {
        load_local_settings(app);
        connect_app(app);
        if (!migrated && app->dynamic_fs() && !app->community_server() &&
            app->dynamic_fs_continent() == 8 /* Asia */) {
            if (asia_apps.empty()) {
                emit app_asia_automatic_fs_continent();
            }
            asia_apps.push_back(app->id.value);
        }
    }
    if (!migrated && storage != nullptr) {
        storage->oceania_migration_done.set_value(true);
    }
}

void AppsRegistry::add_tool_app(const AppFactory& factory, const QString& executable, const QString& display_name,
                                std::uint32_t fs_id) {
    if (chrome_app == nullptr) {
        return;
    }
    AppInfo record;
    // The tool counts as the app it borrows its AppID from, flags included.
    record.catalogue_app = chrome_app->catalogue_app;
    record.id = chrome_app->id;
    record.name = display_name;
    record.allowed_fs_ids = {fs_id};
    record.proxy_rules = QString::fromUtf8(masked::tool_app_rules_prefix()) + executable + QStringLiteral("; }");
    App* app = factory.create(record, std::make_shared<Datacenters>(), this);
    if (app == nullptr) {
        return;
    }
    app->set_static_fs(fs_id);
    app->enable();
    apps[static_cast<std::uint32_t>(next_tool_app_key++)] = app;
}

void AppsRegistry::load_community_servers(const InitialData& initial_data) {
    if (initial_data.community_servers.isEmpty()) {
        return;
    }
    if (Log::enabled()) {
        Log::debug("[AppsRegistry] Loading community servers...");
    }
    for (const auto& record : initial_data.community_servers) {
        if (!record) {
            continue;
        }
        // A repeated id is skipped; the records after it still load.
        if (find_community_server(record->id)) {
            Log::warning(boost::format("[AppsRegistry] Ignoring duplicate community server #%1%") % record->id.value);
            continue;
        }
        App* app = find_app(static_cast<int>(record->original_app_id.value));
        if (app == nullptr) {
            Log::warning(boost::format("[AppsRegistry] Ignoring community server #%1% due to unknown app #%2%") %
                         record->id.value % record->original_app_id.value);
            continue;
        }
        if (Log::enabled()) {
            Log::debug(boost::format("[AppsRegistry] Loading community server: #%1% (%2%) - app %3% (%4%)") %
                       record->id.value % record->name % app->id.value % app->name.toStdString());
        }
        std::shared_ptr<ParsedRules> digest;
        try {
            digest = std::make_shared<ParsedRules>(App::parse_proxy_rules(
                *app, QString::fromStdString(record->proxy_rules), initial_data.datacenters));
        } catch (const std::exception& e) {
            Log::error(boost::format("[AppsRegistry] Invalid community server %1% rules: %2%") % record->id.value %
                       e.what());
            continue;
        }
        auto server = std::make_shared<CommunityServer>(*record);
        server->rules = digest;
        app->add_community_server(server, *digest, initial_data.datacenters);
        community_servers[record->id] = std::move(server);
    }
    if (Log::enabled()) {
        Log::debug("[AppsRegistry] Loading community servers done");
    }
}

bool AppsRegistry::read_stored_choices(std::uint32_t app_id, StoredChoices& choices,
                                       std::vector<std::pair<QString, QVariant>>& others) {
    DiskStorage* storage = store();
    if (storage == nullptr) {
        Log::error(boost::format("Cannot request local settings for app %1%") % app_id);
        return false;
    }
    std::lock_guard lock(storage->database_mutex());
    QSqlQuery query(storage->connection());
    if (!query.exec(QStringLiteral("SELECT property_name, property_value FROM apps WHERE id=") +
                    QString::number(app_id))) {
        Log::error(boost::format("Cannot request local settings for app %1%") % app_id);
        return false;
    }
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (const StoredProperty* property = find_stored_property(name)) {
            property->read(choices, query.value(1));
        } else {
            others.emplace_back(name, query.value(1));
        }
    }
    return true;
}

bool AppsRegistry::load_local_settings(App* app) {
    const std::uint32_t app_id = app->id.value;
    StoredChoices stored;
    std::vector<std::pair<QString, QVariant>> others;
    if (!read_stored_choices(app_id, stored, others)) {
        return false;
    }
    if (stored.prefer_local_bridges) {
        app->set_prefer_local_bridges(*stored.prefer_local_bridges);
    }
    if (stored.prefer_ipv6_routes) {
        app->set_prefer_ipv6_routes(*stored.prefer_ipv6_routes);
    }
    if (stored.proxify_launcher) {
        app->set_proxify_launcher(*stored.proxify_launcher);
    }
    if (stored.overlay) {
        app->set_enable_overlay(*stored.overlay);
    }
    for (const auto& [name, value] : others) {
        app->set_dynamic_property(name.toLatin1().constData(), value, false);
        emit app->new_property_from_disk_created(name, value);
    }

    if (app->allowed_fs_ids.empty()) {
        return true;
    }

    if (stored.cs_id >= 1) {
        if (!app->set_community_server(libcorvane::CommunityServerID{static_cast<std::uint32_t>(stored.cs_id)})) {
            if (!stored.cs_name.empty()) {
                emit app_community_server_not_found(app, stored.cs_name);
            }
            app->clear_route_selection();
        }
    } else if (stored.automatic) {
        if (app->has_regions()) {
            if (!app->set_dynamic_fs_region_by_id(static_cast<std::uint32_t>(stored.region_id)) &&
                !stored.region_name.empty()) {
                emit app_region_not_found(app, stored.region_name, std::string());
            }
        } else {
            CORVANE_CONTINENT continent = 0;
            if (!stored.continent_alias.empty()) {
                continent = continent_from_alias(stored.continent_alias);
                if (continent != 0) {
                    if (Log::enabled()) {
                        Log::debug(boost::format("[App #%1%] Use automatic FS continent %2%") % app_id %
                                   stored.continent_alias);
                    }
                } else {
                    Log::error(boost::format("[App #%1%] Cannot parse FS continent alias \"%2%\"") % app_id %
                               stored.continent_alias);
                }
            }
            app->set_dynamic_fs_continent(continent);
        }
    } else {
        std::shared_ptr<const FinalServer> server;
        if (!stored.fs_group.empty()) {
            if (network_map) {
                for (const auto fs : app->allowed_fs_ids) {
                    auto candidate = network_map->get_final_server(fs);
                    if (candidate && candidate->group_alias == stored.fs_group) {
                        server = std::move(candidate);
                        break;
                    }
                }
            }
            if (!server) {
                Log::warning(boost::format("No FS-group \"%1%\" for app #%2%") % stored.fs_group % app_id);
            }
        }
        if (!server && !stored.fs_alias.empty()) {
            server = network_map ? network_map->find_final_server(stored.fs_alias) : nullptr;
            if (!server) {
                Log::warning(boost::format("No FS \"%1%\" for app #%2%") % stored.fs_alias % app_id);
            }
        }
        const auto fs_id = server ? static_cast<std::uint32_t>(server->id) : 0u;
        const bool listed = server && std::find(app->allowed_fs_ids.begin(), app->allowed_fs_ids.end(), fs_id) !=
                                          app->allowed_fs_ids.end();
        if (!stored.enabled) {
            if (server) {
                app->set_static_fs(fs_id);
            } else {
                app->clear_route_selection();
            }
        } else if (listed) {
            app->set_static_fs(fs_id);
        } else if (server) {
            emit app_region_not_found(app, server->name.toStdString(), server->country_code);
            app->clear_route_selection();
        } else {
            if (!stored.fs_name.empty() && !stored.fs_country.empty()) {
                emit app_region_not_found(app, stored.fs_name, stored.fs_country);
            }
            app->clear_route_selection();
        }
    }

    if (app->routes_configurable) {
        int t = stored.tcp_connection_tcp;
        int u = stored.tcp_connection_udp;
        if (t != 0 || u != 0) {
            t = t <= 0 ? 1 : std::min(t, 4);
            if (t + u > 4) {
                u = 4 - t;
            }
            if (!app->set_tcp_connection_routes(static_cast<unsigned>(t), static_cast<unsigned>(u))) {
                Log::error(boost::format("[App #%1%] Bad TCP-connection routes number in user preferences "
                                         "(%2%+%3%), use default") %
                           app_id % t % u);
            }
        }
        t = stored.udp_connection_tcp;
        u = stored.udp_connection_udp;
        if (t != 0 || u != 0) {
            u = u <= 0 ? 1 : std::min(u, 4);
            if (t + u > 4) {
                t = 4 - u;
            }
            if (!app->set_udp_connection_routes(static_cast<unsigned>(t), static_cast<unsigned>(u))) {
                Log::error(boost::format("[App #%1%] Bad UDP-connection routes number in user preferences "
                                         "(%2%+%3%), use default") %
                           app_id % t % u);
            }
        }
    }

    if (stored.enabled) {
        if (app->has_fs()) {
            app->enable();
        }
        if (Log::enabled()) {
            Log::debug(boost::format("App is enabled: %1% (%2%)") % app->name.toStdString() % app_id);
        }
    }
    return true;
}

void AppsRegistry::migrate_asia_to_oceania() {
    if (asia_apps.empty()) {
        return;
    }
    if (Log::enabled()) {
        Log::info("[AppsRegistry] Migrating semi-auto apps from Asia to Oceania");
    }
    bool any_enabled = false;
    for (const auto app_id : asia_apps) {
        App* app = find_app(static_cast<int>(app_id));
        if (app == nullptr) {
            continue;
        }
        if (Log::enabled()) {
            Log::info(boost::format("[AppsRegistry] Migrating App #%1% (%2%) from Asia to Oceania") % app_id %
                      app->name.toStdString());
        }
        any_enabled = any_enabled || app->is_enabled();
        app->set_dynamic_fs_continent(32 /* Oceania */);
    }
    if (any_enabled && host() != nullptr) {
        host()->schedule_ping_for_explicit_optimization(0, {}, 1);
    }
    asia_apps.clear();
}

}  // namespace corvane
