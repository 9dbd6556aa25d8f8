#include "client/apps/apps_registry.h"

#include <QSqlError>
#include <QSqlQuery>

#include <array>
#include <mutex>
#include <utility>

#include "client/apps/app.h"
#include "client/apps/apps_host.h"
#include "client/apps/community_server.h"
#include "client/apps/final_server_directory.h"
#include "client/core/disk_storage.h"
#include "client/log/log.h"

namespace corvane {

namespace {

constexpr std::array<std::pair<CORVANE_CONTINENT, const char*>, 6> kContinentAliases{{
    {1, "NA"},
    {2, "SA"},
    {4, "EU"},
    {8, "AS"},
    {16, "AF"},
    {32, "OC"},
}};

DiskStorage* store() {
    auto* host = AppsHost::instance();
    return host != nullptr ? host->storage() : nullptr;
}

}  // namespace

std::string continent_to_alias(CORVANE_CONTINENT continent) {
    for (const auto& [bit, alias] : kContinentAliases) {
        if (bit == continent) {
            return alias;
        }
    }
    return {};
}

CORVANE_CONTINENT continent_from_alias(const std::string& alias) {
    for (const auto& [bit, text] : kContinentAliases) {
        if (alias == text) {
            return bit;
        }
    }
    return 0;
}

AppsRegistry::AppsRegistry(QObject* parent) : QObject(parent) {
    if (auto* host = AppsHost::instance()) {
        network_map = host->network_map();
    }
}

AppsRegistry::~AppsRegistry() = default;

App* AppsRegistry::find_app(int app_id) const {
    const auto found = apps.find(static_cast<std::uint32_t>(app_id));
    return found == apps.end() ? nullptr : found->second;
}

std::shared_ptr<CommunityServer> AppsRegistry::find_community_server(libcorvane::CommunityServerID id) const {
    const auto found = community_servers.find(id);
    return found == community_servers.end() ? nullptr : found->second;
}

void AppsRegistry::save_property(std::uint32_t app_id, const char* name, const QVariant& value) {
    const QString property_name = QString::fromLatin1(name);
    DiskStorage* storage = store();
    if (storage == nullptr) {
        Log::error("Cannot save application due to internal database error: no settings store");
        return;
    }
    std::lock_guard lock(storage->database_mutex());
    auto db = storage->connection();
    {
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE apps SET property_value=? WHERE id=? and property_name=?"));
        update.addBindValue(value);
        update.addBindValue(static_cast<int>(app_id));
        update.addBindValue(property_name);
        if (!update.exec()) {
            Log::error("Cannot save application due to internal database error: " +
                       update.lastError().text().toStdString());
            return;
        }
        if (update.numRowsAffected() > 0) {
            return;
        }
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO apps (property_value, id, property_name) VALUES (?, ?, ?)"));
    insert.addBindValue(value);
    insert.addBindValue(static_cast<int>(app_id));
    insert.addBindValue(property_name);
    if (!insert.exec()) {
        Log::error("Cannot save application due to internal database error: " +
                   insert.lastError().text().toStdString());
    }
}

void AppsRegistry::reset_app(std::uint32_t app_id) {
    DiskStorage* storage = store();
    if (storage == nullptr) {
        Log::error("Cannot reset application due to internal database error: no settings store");
        return;
    }
    std::lock_guard lock(storage->database_mutex());
    auto db = storage->connection();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM apps WHERE id=?"));
    query.addBindValue(static_cast<int>(app_id));
    if (!query.exec()) {
        Log::error("Cannot reset application due to internal database error: " +
                   query.lastError().text().toStdString());
    }
}

void AppsRegistry::connect_app(App* app) {
    const std::uint32_t app_id = app->id.value;
    connect(app, &App::enabled, this, [app_id] { save_property(app_id, "enabled", true); });
    connect(app, &App::disabled, this, [app_id] { save_property(app_id, "enabled", false); });
    connect(app, &App::tcp_routes_for_tcp_connection_changed, this,
            [app_id](int number) { save_property(app_id, "tcp_connection__tcp_routes", number); });
    connect(app, &App::udp_routes_for_tcp_connection_changed, this,
            [app_id](int number) { save_property(app_id, "tcp_connection__udp_routes", number); });
    connect(app, &App::tcp_routes_for_udp_connection_changed, this,
            [app_id](int number) { save_property(app_id, "udp_connection__tcp_routes", number); });
    connect(app, &App::udp_routes_for_udp_connection_changed, this,
            [app_id](int number) { save_property(app_id, "udp_connection__udp_routes", number); });
    connect(app, &App::icmp_bridges_number_changed, this,
            [app_id](int number) { save_property(app_id, "icmp_bridges", number); });
    connect(app, &App::prefer_local_bridges_changed, this,
            [app_id](bool preferred) { save_property(app_id, "prefer_local_bridges", preferred); });
    connect(app, &App::prefer_ipv6_routes_changed, this,
            [app_id](bool preferred) { save_property(app_id, "prefer_ipv6_routes", preferred); });
    connect(app, &App::proxify_launcher_changed, this,
            [app_id](bool enabled) { save_property(app_id, "proxify_launcher", enabled); });
    connect(app, &App::switched_to_static_fs, this, [this, app_id](FS_ID fs_id) {
        save_property(app_id, "automatic_fs", false);
        const auto server = network_map ? network_map->get_final_server(fs_id) : nullptr;
        if (server) {
            save_property(app_id, "fs_group", QString::fromStdString(server->group_alias));
            save_property(app_id, "fs_alias", QString::fromStdString(server->alias));
            save_property(app_id, "fs_name", server->name);
            save_property(app_id, "fs_country", QString::fromStdString(server->country_code));
        }
    });
    connect(app, &App::switched_to_dynamic_fs_continent, this, [app_id](CORVANE_CONTINENT continent) {
        save_property(app_id, "automatic_fs", true);
        save_property(app_id, "automatic_fs_continent", QString::fromStdString(continent_to_alias(continent)));
    });
    connect(app, &App::switched_to_dynamic_fs_region, this, [app_id](const Region& region) {
        save_property(app_id, "automatic_fs", true);
        save_property(app_id, "automatic_fs_region_id", region.id.value_or(0u));
        save_property(app_id, "automatic_fs_region_name", region.name);
    });
    connect(app, &App::changed_community_server, this,
            [app_id](libcorvane::CommunityServerID cs_id, const std::string& cs_name) {
                save_property(app_id, "community_server_id", cs_id.value);
                save_property(app_id, "community_server_name", QString::fromStdString(cs_name));
            });
    connect(app, &App::enable_overlay_changed, this,
            [app_id](bool enabled) { save_property(app_id, "overlay", enabled); });
    connect(app, &App::reset_done, this, [app_id] { reset_app(app_id); });
}

}  // namespace corvane
