#pragma once
// The single owner of the apps and community servers of one login. Filled
// once by load_apps; afterwards its maps are only read. It also keeps each
// app's choices in the table `apps` of the settings store's file (one row
// per app and property name), writing a row whenever an app reports a change
// and reading them once, at load.
//
// Threads: GUI thread. The table shares the settings store's connection and
// database mutex (not recursive); nothing may save while the mutex is held,
// which is why an app's save handlers are connected only after its stored
// values were applied.

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "libcorvane/api/records.h"
#include "libcorvane/catalog/catalog_ids.h"

namespace corvane {

class App;
class AppFactory;
class FinalServerDirectory;
class InitialData;
struct CommunityServer;

class AppsRegistry : public QObject {
    Q_OBJECT

public:
    static constexpr int kFirstToolAppKey = 10000;

    explicit AppsRegistry(QObject* parent);
    ~AppsRegistry() override;

    // The app stored under the key, or null.
    App* find_app(int app_id) const;
    // A new reference, empty when the id is unknown.
    std::shared_ptr<CommunityServer> find_community_server(libcorvane::CommunityServerID id) const;

    // Builds the apps and community servers of the initial data and gives
    // every app back its stored choices. Reports failures, never throws.
    void load_apps(const AppFactory& factory, const InitialData& initial_data);
    void add_tool_app(const AppFactory& factory, const QString& executable, const QString& display_name,
                      std::uint32_t fs_id);
    void load_community_servers(const InitialData& initial_data);
    // False only when the app's rows cannot be read.
    bool load_local_settings(App* app);
    // Moves the apps found in automatic mode with Asia to Oceania.
    void migrate_asia_to_oceania();

    // Connects the app's change signals to the handlers that store them.
    void connect_app(App* app);

    // Writes one row (update, else insert) through the settings store.
    static void save_property(std::uint32_t app_id, const char* name, const QVariant& value);
    // Deletes every row of the app.
    static void reset_app(std::uint32_t app_id);

    std::shared_ptr<const FinalServerDirectory> network_map;
    // Every app of the login; tool apps under keys from kFirstToolAppKey on.
    // The apps are Qt children of the registry.
    std::unordered_map<std::uint32_t, App*> apps;
    std::unordered_map<libcorvane::CommunityServerID, std::shared_ptr<CommunityServer>> community_servers;
    App* chrome_app = nullptr;
    int next_tool_app_key = kFirstToolAppKey;
    std::vector<std::uint32_t> asia_apps;

signals:
    void error_occurred(QString text);
    void app_region_not_found(App* app, std::string fs_name, std::string fs_country_code);
    void app_community_server_not_found(App* app, std::string cs_name);
    void app_asia_automatic_fs_continent();

private:
    bool prepare_table();
};

// "NA", "SA", "EU", "AS", "AF", "OC" for exactly one continent bit; "" else.
std::string continent_to_alias(CORVANE_CONTINENT continent);
// The bit of exactly one of those aliases (byte for byte); 0 for any other.
CORVANE_CONTINENT continent_from_alias(const std::string& alias);

}  // namespace corvane
