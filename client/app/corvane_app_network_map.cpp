// The network-map start after sign-in: the per-app data moves into the
// application object, the network map, apps registry, icon cache and remote
// configuration are made, and a loading task brings the status through
// loading to network_map; the first completed map makes it running. Also
// the multi-internet switch, and the application object's side of the apps
// (the AppsHost it hands them).

#include <QtConcurrent/QtConcurrentRun>

#include <boost/format.hpp>

#include "client/app/corvane_app.h"
#include "client/apps/app.h"
#include "client/apps/app_factory.h"
#include "client/apps/apps_host.h"
#include "client/apps/apps_registry.h"
#include "client/core/command_line_interface.h"
#include "client/core/disk_storage.h"
#include "client/core/initial_data.h"
#include "client/log/log.h"

namespace corvane {

// What apps and the registry ask of the application object.
class CorvaneApp::Host final : public AppsHost {
public:
    // The Host keeps a plain reference, and the application object owns it through host_, so the
    // reference holds for the Host's whole life.
    explicit Host(CorvaneApp& app) : app_(app) {}

    // Null before startNetworkMap and after releaseNetworkMapObjects. A caller that keeps the
    // shared pointer also keeps the map alive past the release.
    std::shared_ptr<const FinalServerDirectory> network_map() override { return app_.networkMap_; }
    std::shared_ptr<DomainNameService> domain_name_server() override { return app_.domainNameServer(); }
    std::shared_ptr<CdnRedirector> make_game_redirector(const std::string& app_name, const std::string& source,
                                                        const std::string& destination) override {
        return app_.services_->createGameRedirector(app_name, source, destination);
    }
    // A borrowed pointer, null outside the span from startNetworkMap to releaseNetworkMapObjects.
    // It must not be stored, because the registry is deleted on release.
    AppsRegistry* apps_registry() override { return app_.appsRegistry_; }
    DiskStorage* storage() override { return app_.storage_; }
    std::optional<bool> is_login_redirected(libcorvane::AppID app) override {
        auto* config = app_.remoteConfig();
        if (config == nullptr) {
            return std::nullopt;  // no login, or its network map has not started
        }
        return config->is_login_redirected(app);
    }
    void flush_dns_cache() override { app_.services_->flushDnsCache(); }
    void show_error(const QString& title, const QString& text) override { app_.showError(title, text); }
    void set_last_session_data(const AppSessionData& data) override { app_.setLastSessionData(data); }
    // These are the same three conditions that runAppsLoading tests once load_apps has returned;
    // keep the two in step.
    bool loading_interrupted() override {
        return app_.quitting_ || app_.status_ == AppStatus::do_logout || app_.status_ == AppStatus::logout;
    }
    bool schedule_ping_for_explicit_optimization(int reason, const std::vector<std::uint8_t>& continents,
                                                 std::int64_t value) override {
        app_.services_->networkMapController()->schedule_ping_for_explicit_optimization(reason, continents, value);
        // True means that the request was handed to the controller, not that a ping has taken
        // place.
        return true;
    }
    std::string proxify_tools() override { return app_.cli_.proxify_tools; }

private:
    CorvaneApp& app_;
};

// AppsHost gets only a raw pointer, while host_ keeps the ownership. removeAppsHost therefore has
// to run before the Host goes away.
void CorvaneApp::installAppsHost() {
    host_ = std::make_unique<Host>(*this);
    AppsHost::set_instance(host_.get());
}

void CorvaneApp::removeAppsHost() {
    // The registration is cleared only if it is still this object's, so a host installed by
    // someone else stays. It is cleared before the reset, so that instance() does not point to a
    // destroyed Host.
    if (AppsHost::instance() == host_.get()) {
        AppsHost::set_instance(nullptr);
    }
    host_.reset();
}

// Gives null for an unknown id. The pointer refers into appData_, so it must not be kept across a
// startNetworkMap, which replaces the contents.
const AppInfo* CorvaneApp::findAppData(libcorvane::AppID id) const {
    const auto found = appData_.find(id);
    return found == appData_.end() ? nullptr : &found->second;
}

// Runs the setup on the calling thread and leaves the loading of the apps to a posted
// runAppsLoading. True therefore means that the start is under way, not that any app is loaded
// yet.
bool CorvaneApp::startNetworkMap(QSharedPointer<InitialData> initialData) {
    // networkMap_ doubles as the mark of a start already made; releaseNetworkMapObjects clears it,
    // and a new start becomes possible.
    if (networkMap_ || !login_) {
        return false;
    }
    appData_ = std::move(initialData->app_data);
    // A moved-from container is valid but its content is unspecified. Clearing it gives the later
    // users of the shared initialData, such as fill and load_apps, a definitely empty app_data;
    // the entries are now reached through findAppData.
    initialData->app_data.clear();

    networkMap_ = services_->createNetworkMap();
    networkMap_->fill(initialData);
    cities_ = std::make_shared<const std::unordered_map<std::uint32_t, CityEntry>>(initialData->cities);

    // The signals are connected before runAppsLoading calls load_apps, so notices raised during
    // the loading reach the user.
    appsRegistry_ = new AppsRegistry(this);
    connect(appsRegistry_, &AppsRegistry::error_occurred, this, &CorvaneApp::onAppsRegistryError);
    connect(appsRegistry_, &AppsRegistry::app_region_not_found, this, &CorvaneApp::onAppRegionNotFound);
    connect(appsRegistry_, &AppsRegistry::app_asia_automatic_fs_continent, this,
            &CorvaneApp::onAsiaAutomaticFsContinent);
    connect(appsRegistry_, &AppsRegistry::app_community_server_not_found, this,
            &CorvaneApp::onAppCommunityServerNotFound);

    login_->iconCache = services_->createIconCache(this);
    connect(login_->iconCache, &IconCacheService::icon_cache_completed, this, &CorvaneApp::on_icon_cache_completed);

    // Stays true until onNetworkMapTaskFinished. onProxyStopped reads it to hold back the end of a
    // logout while the loading is still going on.
    networkMapTaskRunning_ = true;

    auto* remoteConfig = login_->remoteConfig = services_->createRemoteConfig(this);
    connect(remoteConfig, &RemoteConfigService::remote_config_available, this, &CorvaneApp::onRemoteConfigDone);
    connect(remoteConfig, &RemoteConfigService::remote_config_failed, this, &CorvaneApp::onRemoteConfigDone);
    // Set before fetch(), so that an answer arriving during that call clears the flag and is not
    // overwritten by it.
    remoteConfigPending_ = true;
    remoteConfig->fetch();

    // The pool task only hands the work to the GUI thread, and then reports
    // the end the same way, after it. It does both itself: a continuation
    // attached with then() may run twice when the task ends while it is
    // being attached, as this one ends at once (Qt 6.4).
    networkMapTask_ = QtConcurrent::run([this, initialData] {
        // The lambda holds its own shared pointer, which keeps initialData alive until the loading
        // has run.
        postToMainThread(this, [this, initialData] { runAppsLoading(initialData); });
        auto* app = instance();
        if (app == nullptr) {
            return;
        }
        const AppStatus status = app->status_;
        if (status != AppStatus::do_logout && status != AppStatus::logout) {
            postToMainThread(app, [app] { app->onNetworkMapTaskFinished(); });
        }
    });
    return true;
}

// Moves the status to loading_apps and then, depending on what is still outstanding, to
// waiting_remote_config, discover_network_interfaces or straight to network_map. A logout that
// began before the posted call ran ends it here, before login_ is used.
void CorvaneApp::runAppsLoading(QSharedPointer<InitialData> initialData) {
    if (status_ == AppStatus::do_logout || status_ == AppStatus::logout) {
        return;
    }
    login_->iconCache->open_database(initialData);
    setStatus(AppStatus::loading_apps);

    // With debug banners on, no apps are loaded and the models stay unfilled, but appsLoaded and
    // the status changes below still happen.
    if (!debugBannersEnabled()) {
        appsRegistry_->load_apps(AppFactory(), *initialData);
        // The state is tested again in case a quit or logout began during load_apps; the steps
        // below use login_ and the loaded apps.
        if (quitting_ || status_ == AppStatus::do_logout || status_ == AppStatus::logout) {
            return;
        }
        recentApps_->load(appsRegistry_);
        lastSessionData_->load();
        loadConnectionStartedEvents();
        for (const auto& entry : appsRegistry_->apps) {
            auto* const app = entry.second;  // a plain variable: lambdas may capture it
            app->create_redirectors(login_->domainNameServer);
            // Both signals lead to one handler. Passing this as the context makes Qt drop the
            // connection when either the app or the application object is destroyed, so the
            // captured pointers are not used after that.
            connect(app, &App::enabled, this, [this, app] { onAppStatusChanged(app); });
            connect(app, &App::disabled, this, [this, app] { onAppStatusChanged(app); });
            connect(app, &App::session_started, this,
                    [this, app](std::chrono::steady_clock::time_point, libcorvane::CommunityServerID community_server) {
                        sendConnectionStartedEvent(app, community_server);
                    });
        }
        appsModel_->setApps(appsRegistry_);
        communityServersModel_->setServers(appsRegistry_);
    }
    emit appsLoaded();

    // The apps and the remote config can finish in either order, and the later one continues. If
    // the config is still out, onRemoteConfigDone calls finishAppsLoading; if it came first, the
    // flag is already false and this function goes on itself.
    if (remoteConfigPending_) {
        setStatus(AppStatus::waiting_remote_config);
    } else if (multiInternetEnabled_) {
        // The handler has to disconnect itself, but its handle exists only once connect() has
        // returned. The shared object lets the lambda read the handle later, and it outlives this
        // function.
        const auto connection =
            std::make_shared<QMetaObject::Connection>();
        *connection = connect(networkInterfacesModel_, &NetworkInterfacesService::finished, this,
                              [this, connection] {
                                  disconnect(*connection);
                                  finishAppsLoading();
                              });
        // The connection is made before the discovery starts, so its finished signal cannot slip
        // by unheard.
        if (networkInterfacesModel_->startDiscovery(true, false)) {
            Log::info("Waiting for multi-internet interfaces discovery to finish...");
            setStatus(AppStatus::discover_network_interfaces);
        } else {
            // Without this, a later discovery, such as the one setMultiInternetEnabled starts,
            // would trigger finishAppsLoading a second time.
            disconnect(*connection);
            finishAppsLoading();
        }
    } else {
        finishAppsLoading();
    }

    checkDeliveryOptimization();
}

// Success and failure both arrive here, and received() tells them apart. A failed fetch leaves the
// stored banners as they are and still lets the start go on.
void CorvaneApp::onRemoteConfigDone() {
    auto* config = remoteConfig();
    if (config != nullptr && config->received() && storage_ != nullptr) {
        storage_->remote_banners.set_value(config->value(QStringLiteral("win_remote_banners")));
    }
    remoteConfigPending_ = false;
    // In any other status the apps are not waiting for the config: if they are still loading,
    // runAppsLoading finds the flag cleared and finishes by itself.
    if (status_ == AppStatus::waiting_remote_config) {
        finishAppsLoading();
    }
}

void CorvaneApp::finishAppsLoading() {
    emit startNetworkMapAfterLogin();
    setStatus(AppStatus::network_map);
    auto* config = remoteConfig();
    // The overlay needs the config's values, so after a failed fetch it is left uninitialized
    // while the rest of the start continues.
    if (config != nullptr && config->received()) {
        gameOverlay_->init(appsRegistry_, config);
    } else {
        Log::warning("Getting the remote config failed, the overlay will be unvailable");
    }
}

void CorvaneApp::onNetworkMapTaskFinished() {
    if (status_ == AppStatus::do_logout || status_ == AppStatus::logout) {
        return;
    }
    networkMapTaskRunning_ = false;
    // onProxyStopped parked the logout because this task was running. The mark is cleared before
    // finishLogout, so the parked logout is resumed once.
    if (logoutInProgress_ && logoutWaitsForNetworkMapTask_) {
        logoutWaitsForNetworkMapTask_ = false;
        finishLogout();
    }
}

void CorvaneApp::onInitialNetworkMapDone() {
    Log::debug("On initial network map done...");
    // A map completed late must not turn a logout that has begun back into running.
    if (status_ != AppStatus::do_logout && status_ != AppStatus::logout) {
        setStatus(AppStatus::running);
    }
}

void CorvaneApp::onAppStatusChanged(App* app) {
    recentApps_->onAppEnabledChanged(app);
    appsModel_->onAppEnabledChanged(app);
    // There is a thread to tell only while a proxy exists and has one. The local shared pointer
    // keeps it alive during the call.
    if (auto thread = winpkfThread()) {
        thread->on_app_status_changed(app);
    }
}

// Null for an unknown id and also while no network map is started. The pointer refers into the
// shared table, so it should not be kept past releaseNetworkMapObjects.
const CityEntry* CorvaneApp::findCity(std::uint32_t id) const {
    if (!cities_) {
        return nullptr;
    }
    const auto found = cities_->find(id);
    return found == cities_->end() ? nullptr : &found->second;
}

void CorvaneApp::releaseNetworkMapObjects() {
    networkMap_.reset();
    cities_.reset();
    if (appsRegistry_ != nullptr) {
        // The models hold the registry's apps: they let go first, then the
        // registry (and its apps) can go.
        appsModel_->setApps(nullptr);
        communityServersModel_->setServers(nullptr);
        recentApps_->load(nullptr);
        // The deletion waits for the event loop, so registry code still on the call stack can
        // return first. The member is nulled at once, so nobody picks up the dying registry
        // through it.
        appsRegistry_->deleteLater();
        appsRegistry_ = nullptr;
    }
}

// Returns true only if the setting really changed. Asking for the current value, a wrong driver or
// a discovery that does not start gives false and leaves the flag, the storage and the listeners
// untouched.
bool CorvaneApp::setMultiInternetEnabled(bool enabled) {
    if (enabled == multiInternetEnabled_) {
        return false;
    }
    if (enabled) {
        // This query can have effects of its own: divertDriver may store and announce another
        // back-end when the configured one is not available.
        const auto driver = divertDriver();
        if (!driver || *driver != DivertDriver::nfsdk) {
            Log::error("Cannot enable multi-internet without WFP");
            return false;
        }
        if (!networkInterfacesModel_->startDiscovery(false, true)) {
            return false;
        }
    } else {
        networkInterfacesModel_->reset();
        services_->networkMapController()->schedule_ping_for_explicit_optimization(4, {}, 1);
    }
    if (Log::enabled()) {
        Log::debug(boost::format("Multi-internet changed: enabled=%1%") % (enabled ? 1 : 0));
    }
    // The flag and the storage are updated before the signal, so a listener that reads them sees
    // the new value.
    multiInternetEnabled_ = enabled;
    if (storage_ != nullptr) {
        storage_->multi_internet_enabled.set_value(enabled ? 1 : 0);
    }
    emit enableMultiInternetChanged(enabled);
    return true;
}

void CorvaneApp::onDivertDriverChanged(DivertDriver driver) {
    // Only nfsdk supports multi-internet. A change to winpkf while it is on switches it off; a
    // change to nfsdk, or any change while it is off, does nothing.
    if (!multiInternetEnabled_ || driver == DivertDriver::nfsdk) {
        return;
    }
    Log::info("Disabling multi-internet, as the driver changed");
    setMultiInternetEnabled(false);
}

}  // namespace corvane
