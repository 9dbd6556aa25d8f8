#pragma once
// What apps and the apps registry use of the application object and of the
// per-login services it owns. The application object implements it and
// installs itself with AppsHost::set_instance for its whole life; tests
// install a double. Without a host, an app behaves as when none of these
// services exists (no network map, no registry, no store, ...).
//
// Threads: GUI thread, like the apps.

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libcorvane/catalog/catalog_ids.h"

namespace corvane {

class AppsRegistry;
class CdnRedirector;
class DiskStorage;
class DomainNameService;
class FinalServerDirectory;
struct AppSessionData;

class AppsHost {
public:
    static AppsHost* instance() noexcept;
    static void set_instance(AppsHost* host) noexcept;

    virtual ~AppsHost() = default;

    // The login's client network map; null while none exists.
    virtual std::shared_ptr<const FinalServerDirectory> network_map() = 0;
    // The login's DNS component; null while none exists.
    virtual std::shared_ptr<DomainNameService> domain_name_server() = 0;
    // A new, stopped redirector of one "[cdn] redirect" rule of an app.
    virtual std::shared_ptr<CdnRedirector> make_game_redirector(const std::string& app_name,
                                                                const std::string& source,
                                                                const std::string& destination) = 0;
    // The registry of the login; null before the network map starts.
    virtual AppsRegistry* apps_registry() = 0;
    // The settings store; null when it could not be opened.
    virtual DiskStorage* storage() = 0;

    // Whether the remote configuration lists the app for login redirection;
    // empty while no remote configuration exists.
    virtual std::optional<bool> is_login_redirected(libcorvane::AppID app) = 0;
    virtual void flush_dns_cache() = 0;
    virtual void show_error(const QString& title, const QString& text) = 0;
    virtual void set_last_session_data(const AppSessionData& data) = 0;

    // Quitting was requested or a sign-out is under way.
    virtual bool loading_interrupted() = 0;
    // The network-map controller's ping run for explicit optimization; false
    // when no controller exists.
    virtual bool schedule_ping_for_explicit_optimization(int reason, const std::vector<std::uint8_t>& continents,
                                                         std::int64_t value) = 0;
    // The "proxify-tools" option's value; empty when not given.
    virtual std::string proxify_tools() = 0;
};

}  // namespace corvane
