#include "client/controllers/game_page_controller.h"

#include <QTcpSocket>
#include <QTimer>

#include <boost/format.hpp>

#include "client/app/account.h"
#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/apps/overwatch.h"
#include "client/controllers/app_settings.h"
#include "client/log/log.h"
#include "client/models/fs_list_model.h"
#include "client/models/language_watch.h"
#include "client/network/community_servers_ping.h"
#include "client/routes/network_map.h"
#include "libcorvane/api/ping_protocols.h"

#ifndef CORVANE_IPV6_TEST_HOST
#define CORVANE_IPV6_TEST_HOST "ipv6.corvane.invalid"
#endif

namespace corvane {

namespace {

// Reason of the network-map runs of a new choice on the page.
constexpr int kAppSelection = 2;
// NA, SA, EU, AS and AF defined, OC not: the after-login map covered what
// an app needs.
constexpr std::uint8_t kMainContinentsMask = 31;
// The two built-in apps of the overlay: at most one has it on.
constexpr std::uint32_t kOverlayAppA = 1518;
constexpr std::uint32_t kOverlayAppB = 1961;

CorvaneApp* corvane() {
    return CorvaneApp::instance();
}

AppsRegistry* registry() {
    auto* app = corvane();
    return app != nullptr ? app->appsRegistry() : nullptr;
}

NetworkMapControllerService* map_controller() {
    auto* app = corvane();
    return app != nullptr ? app->services().networkMapController() : nullptr;
}

QString alias_of(CORVANE_CONTINENT continent) {
    return QString::fromStdString(continent_to_alias(continent));
}

}  // namespace

GamePageController::Options GamePageController::defaultOptions() {
    Options options;
    options.ipv6TestHost = QStringLiteral(CORVANE_IPV6_TEST_HOST);
    options.clock = [] { return std::chrono::steady_clock::now(); };
    options.pingRoutes = &libcorvane::corvane_ping_routes;
    options.communityPing = [](QObject* parent) { return new CommunityServersPing(parent); };
    return options;
}

GamePageController::GamePageController(QObject* parent, Options options)
    : QObject(parent), options_(std::move(options)), fsSelection_(nullptr), sessionTimer_(new QTimer(this)) {
    qRegisterMetaType<CORVANE_CONTINENT>("CORVANE_CONTINENT");
    qRegisterMetaType<Region>();
    qRegisterMetaType<std::shared_ptr<FinalServer>>();
    qRegisterMetaType<FsSelectionController*>();
    if (!options_.clock) {
        options_.clock = [] { return std::chrono::steady_clock::now(); };
    }
    if (!options_.pingRoutes) {
        options_.pingRoutes = &libcorvane::corvane_ping_routes;
    }
    if (!options_.communityPing) {
        options_.communityPing = [](QObject* p) { return new CommunityServersPing(p); };
    }

    // The routes' texts ("Auto", "IPv4 route") are made here, not in QML.
    new LanguageWatch(this, [this] {
        if (routes_.isEmpty() || app_ == nullptr) {
            return;
        }
        if (automaticFs_) {
            buildAutomaticRoutesView();
        } else if (staticFs_) {
            buildManualRoutesView(false);
        }
    });

    sessionTimer_->setInterval(options_.sessionTick);
    connect(sessionTimer_, &QTimer::timeout, this, &GamePageController::updateAppSessionTime);

    connect(this, &GamePageController::preferIPv6RoutesChanged, this, [this] {
        if (app_ != nullptr) {
            app_->set_prefer_ipv6_routes(preferIPv6Routes_);
            refreshRoutesView(true);
        }
    }, Qt::DirectConnection);
    connect(this, &GamePageController::preferLocalRoutesChanged, this, [this] {
        if (app_ != nullptr) {
            app_->set_prefer_local_bridges(preferLocalRoutes_);
            refreshRoutesView(true);
        }
    }, Qt::DirectConnection);
    connect(this, &GamePageController::proxifyLauncherChanged, this, [this] {
        if (app_ != nullptr) {
            app_->set_proxify_launcher(proxifyLauncher_);
        }
    }, Qt::DirectConnection);
    connect(this, &GamePageController::selectedGameServerIndexChanged, this,
            &GamePageController::applyOverwatchSettings, Qt::DirectConnection);
    connect(this, &GamePageController::useSpecificGameServerChanged, this,
            &GamePageController::applyOverwatchSettings, Qt::DirectConnection);
    connect(this, &GamePageController::networkInterfaceListIndexChanged, this, [this] { refreshRoutesView(false); });

    if (auto* app = corvane()) {
        connect(app, &CorvaneApp::loggedOut, this, &GamePageController::stopPeriodicRoutesPing);
        // The apps go with the sign-out: let go of the selected one (and
        // join the final-server worker that uses it) before they do.
        connect(app, &CorvaneApp::onLogout, this, [this] {
            if (app_ != nullptr) {
                setAppId(-1);
            }
            fsSelection_->clear();
        });
    }

    using Lower = libcorvane::LowerPingProtocols;
    int lower = Lower::m_user_protocols.load();
    if (lower == Lower::kNotSet) {
        lower = Lower::m_remote_protocols.load();
    }
    fsSelection_ = new FsSelectionController(this);
    if (lower == Lower::kNotSet || lower == Lower::kIpv4AndIpv6) {
        ipv6Available_ = true;
        recheckIPv6Availability();
    } else {
        ipv6Available_ = false;
    }
}

GamePageController::~GamePageController() {
    if (ipv6Socket_ != nullptr) {
        ipv6Socket_->deleteLater();
        ipv6Socket_ = nullptr;
    }
    if (ipv6Timer_ != nullptr) {
        ipv6Timer_->stop();
        ipv6Timer_->deleteLater();
        ipv6Timer_ = nullptr;
    }
    // The worker of the final-server list ends before the members it reads.
    delete fsSelection_;
    fsSelection_ = nullptr;
}

// ---- reads ----

int GamePageController::appId() const {
    return app_ != nullptr ? static_cast<int>(app_->id.value) : -1;
}

QString GamePageController::autoFsContinent() const {
    return alias_of(autoContinent_);
}

quint32 GamePageController::communityServerId() const {
    return communityServer_ ? communityServer_->record.id.value : 0;
}

bool GamePageController::downloadFromCorvaneCDN() const {
    return app_ != nullptr && app_->download_from_cdn();
}

int GamePageController::routeNumber(int RouteNumbers::*member, bool supported) const {
    return app_ != nullptr && routeNumbers_ && supported ? (*routeNumbers_).*member : 0;
}

int GamePageController::numTcpRoutesForTcp() const {
    return routeNumber(&RouteNumbers::tcpForTcp, app_ != nullptr && app_->supports_tcp);
}

int GamePageController::numUdpRoutesForTcp() const {
    return routeNumber(&RouteNumbers::udpForTcp, app_ != nullptr && app_->supports_tcp);
}

int GamePageController::numTcpRoutesForUdp() const {
    return routeNumber(&RouteNumbers::tcpForUdp, app_ != nullptr && app_->supports_udp);
}

int GamePageController::numUdpRoutesForUdp() const {
    return routeNumber(&RouteNumbers::udpForUdp, app_ != nullptr && app_->supports_udp);
}

bool GamePageController::overlayEnabled() const {
    return supportsOverlay_ && app_ != nullptr && app_->overlay_enabled;
}

QString GamePageController::continentName(CORVANE_CONTINENT continent) {
    switch (continent) {
    case 1: return QStringLiteral("North America");
    case 2: return QStringLiteral("South America");
    case 4: return QStringLiteral("Europe");
    case 8: return QStringLiteral("Asia");
    case 16: return QStringLiteral("Africa");
    case 32: return QStringLiteral("Oceania");
    default: return {};
    }
}

QJsonObject GamePageController::regionJson(const Region& region) {
    return QJsonObject{{"id", static_cast<qint64>(region.id.value_or(0))},
                       {"name", region.name},
                       {"continent", alias_of(region.continent)}};
}

// ---- app selection ----

void GamePageController::dropSelection() {
    if (selection_ != nullptr) {
        selection_->deleteLater();
        selection_ = nullptr;
    }
    stopPeriodicRoutesPing();
    staticFs_.reset();
    fsSelection_->clear();
    update(serverUnavailable_, false, &GamePageController::serverUnavailableChanged);
}

void GamePageController::setAppId(int val) {
    if (val == -1 && app_ == nullptr) {
        return;
    }
    if (registry() == nullptr && val != -1) {
        Log::error("Apps not initialized");
        return;
    }
    if (app_ != nullptr && static_cast<int>(app_->id.value) == val) {
        Log::debug("[GamePage] App not changed");
        return;
    }
    if (Log::enabled()) {
        Log::debug(boost::format("[GamePage] App ID: %1%") % val);
    }
    selecting_ = true;
    dropSelection();

    if (val == -1) {
        app_ = nullptr;
        communityServer_.reset();
    } else {
        App* found = registry()->find_app(val);
        if (found == nullptr) {
            Log::error(boost::format("App with id %1% not found") % val);
            selecting_ = false;
            return;
        }
        app_ = found;
    }
    emit appIdChanged(val);
    if (app_ == nullptr) {
        sessionTimer_->stop();
        selecting_ = false;
        return;
    }

    if (const auto account = corvane()->account()) {
        update(userLocation_, QStringLiteral("%1 - %2").arg(account->country_code, account->city),
               &GamePageController::userLocationChanged);
    }

    selection_ = new QObject(this);
    connect(app_, &App::session_started, selection_, [this] { updateAppSessionTime(); });
    connect(app_, &App::session_stopped, selection_, [this] { updateAppSessionTime(); });

    preferIPv6Routes_ = app_->prefers_ipv6_routes();
    emit preferIPv6RoutesChanged(preferIPv6Routes_);
    preferLocalRoutes_ = app_->prefers_local_bridges();
    emit preferLocalRoutesChanged(preferLocalRoutes_);
    proxifyLauncher_ = app_->proxify_launcher();
    emit proxifyLauncherChanged(proxifyLauncher_);

    if (dynamic_cast<Overwatch*>(app_) != nullptr) {
        loadGameServers();
    } else {
        gameServers_.clear();
        emit gameServersChanged(gameServers_);
    }
    update(lastEstimatedPing_, 0, &GamePageController::lastEstimatedPingChanged);

    update(ipv6RoutesAvailable_, ipv6Available_, &GamePageController::ipv6RoutesAvailableChanged);
    update(proxifyLauncherAvailable_, app_->has_launcher_rule, &GamePageController::proxifyLauncherAvailableChanged);
    update(cdnAvailable_, app_->has_cdn_rules(), &GamePageController::downloadFromCorvaneCDNisAvailableChanged);
    update(supportsTcp_, app_->supports_tcp, &GamePageController::supportsTcpChanged);
    update(supportsUdp_, app_->supports_udp, &GamePageController::supportsUdpChanged);
    update(appEnabled_, app_->is_enabled(), &GamePageController::appEnabledChanged);
    update(routesConfigurable_, app_->routes_configurable, &GamePageController::routesConfigurableChanged);
    update(supportsOverlay_, corvane()->gameOverlay()->has_app(app_), &GamePageController::supportsOverlayChanged);

    updateAppSessionTime();
    sessionTimer_->start();

    routeNumbers_ = std::make_unique<RouteNumbers>(RouteNumbers{
        app_->tcp_routes_for_tcp_connection(), app_->udp_routes_for_tcp_connection(),
        app_->tcp_routes_for_udp_connection(), app_->udp_routes_for_udp_connection()});
    emit numTcpRoutesForTcpChanged(numTcpRoutesForTcp());
    emit numUdpRoutesForTcpChanged(numUdpRoutesForTcp());
    emit numTcpRoutesForUdpChanged(numTcpRoutesForUdp());
    emit numUdpRoutesForUdpChanged(numUdpRoutesForUdp());

    auto* controller = map_controller();
    const bool smart = read_setting(&DiskStorage::smart_optimization2).toBool();
    const bool preload = !app_->is_enabled() && controller != nullptr &&
                         (controller->definedContinents() != kMainContinentsMask || smart);
    if (preload) {
        Log::debug("[GamePage] Performing pre-load network map");
        auto* once = new QObject(selection_);
        auto fired = std::make_shared<bool>(false);
        controller->on_network_map_completed(once, [this, once, fired](bool) {
            // Once, even when another run ends before the context has gone.
            if (*fired) {
                return;
            }
            *fired = true;
            initSelectedApp();
            once->deleteLater();
        });
        controller->schedule_ping_for_app(kAppSelection, app_);
    } else {
        initSelectedApp();
    }
    selecting_ = false;
}

void GamePageController::resetAppId() {
    if (appId() != -1) {
        setProperty("appId", -1);
    }
}

void GamePageController::initSelectedApp() {
    loadFsInfo();
    refreshRoutes();
    startPeriodicRoutesPing();
    if (auto* controller = map_controller(); controller != nullptr && selection_ != nullptr) {
        controller->on_network_map_completed(selection_, [this](bool) {
            if (FsListModel* list = fsSelection_->listModel(); list != nullptr && app_ != nullptr) {
                list->updateEstimatedPings(app_);
            }
            refreshRoutes();
        });
    }
}

void GamePageController::loadFsInfo() {
    if (app_ == nullptr) {
        return;
    }
    const auto client_base = corvane()->clientBase();
    const auto map = corvane()->networkMap();
    const bool regions = app_->has_regions();
    const std::vector<std::uint32_t> datacenters = app_->allowed_fs_ids;
    bool worldwide = false;
    bool continent = false;

    QJsonArray available;
    if (regions) {
        for (const auto& region : app_->regions) {
            available.append(regionJson(region));
        }
        worldwide = true;
    } else if (!datacenters.empty()) {
        // The catalogue carries no separate world-wide flag: an app with
        // final servers to search among always offers the world-wide search.
        worldwide = true;
        continent = app_->semi_auto_fs();
    }
    if (available != availableFsRegions_) {
        availableFsRegions_ = available;
        emit availableFsRegionsChanged(availableFsRegions_);
    }

    QJsonArray servers;
    if (app_->community_servers.empty()) {
        communityServer_.reset();
    } else {
        for (const auto& server : app_->community_servers) {
            const auto& record = server->record;
            servers.append(QJsonObject{
                {"id", static_cast<qint64>(record.id.value)},
                {"name", QString::fromStdString(record.name)},
                {"providerImage", record.partner_logo ? QString::fromStdString(record.partner_logo->url) : QString()},
                {"ping", 0},
            });
        }
        communityServer_ = app_->community_server();
    }
    communityServers_ = servers;
    emit communityServersChanged(communityServers_);
    emit communityServerIdChanged(communityServerId());

    const bool any_selection = worldwide || continent || !app_->community_servers.empty();
    update(worldwideAvailable_, worldwide, &GamePageController::worldwideSelectionAvailableChanged);
    update(continentAvailable_, continent, &GamePageController::continentSelectionAvailableChanged);
    update(regionAvailable_, regions, &GamePageController::regionSelectionAvailableChanged);
    update(groupRegionsByContinent_, regions && app_->group_regions_by_continent,
           &GamePageController::groupRegionsByContinentChanged);
    update(fsAvailable_, app_->has_servers(), &GamePageController::fsAvailableChanged);

    fsSelection_->loadServers(app_, datacenters);

    update(fsName_, QString(), &GamePageController::fsNameChanged);
    update(fsContinent_, QString(), &GamePageController::fsContinentChanged);

    if (app_->dynamic_fs() || (any_selection && !app_->has_fs())) {
        if (regions) {
            autoRegion_ = app_->dynamic_fs_region();
            emit autoFsRegionChanged(autoFsRegion());
            autoContinent_ = 0;
            emit autoFsContinentChanged(QString());
        } else {
            autoContinent_ = app_->dynamic_fs_continent();
            emit autoFsContinentChanged(autoFsContinent());
            autoRegion_.reset();
            emit autoFsRegionChanged(0);
        }
        automaticFs_ = true;
    } else {
        const auto fs_id = app_->static_fs();
        if (fs_id && map) {
            if (auto fs = map->get_final_server(*fs_id)) {
                staticFs_ = fs;
                update(fsName_, fs->name, &GamePageController::fsNameChanged);
                update(fsContinent_, alias_of(fs->continent), &GamePageController::fsContinentChanged);
            }
        }
        automaticFs_ = false;
    }
    emit automaticFsChanged(automaticFs_);
    emit fsInfoLoaded();
}

void GamePageController::loadGameServers() {
    auto* overwatch = dynamic_cast<Overwatch*>(app_);
    if (overwatch == nullptr) {
        return;
    }
    gameServers_.clear();
    const QString current = overwatch->specific_ds_alias();
    int selected = 0;
    if (overwatch->rules) {
        for (const auto& rule : *overwatch->rules) {
            if (rule->type != RuleType::ForceRegion) {
                continue;
            }
            const QString name = rule->ds_name ? QString::fromStdString(*rule->ds_name) : QString();
            const QString alias = rule->ds_alias ? QString::fromStdString(*rule->ds_alias) : QString();
            if (alias == current) {
                selected = static_cast<int>(gameServers_.size());
            }
            gameServers_.append(QStringLiteral("%1 (%2)").arg(name, alias.toUpper()));
        }
    }
    selectedGameServerIndex_ = selected;
    emit gameServersChanged(gameServers_);
    emit selectedGameServerIndexChanged(selectedGameServerIndex_);
    useSpecificGameServer_ = overwatch->uses_specific_ds();
    emit useSpecificGameServerChanged(useSpecificGameServer_);
}

// ---- settings ----

void GamePageController::setAutoFsContinent(const QString& val) {
    if (app_ == nullptr) {
        return;
    }
    autoContinent_ = continent_from_alias(val.toStdString());
    emit autoFsContinentChanged(autoFsContinent());
    if (Log::enabled()) {
        Log::debug(boost::format("[GamePage] Selected continent: %1%") % val.toStdString());
    }
    refreshRoutesView(true);
    if (automaticFs_) {
        runNetworkMapForSelectedFs(kAppSelection);
    }
}

void GamePageController::resetAutoFsContinent() {
    if (!autoFsContinent().isEmpty()) {
        setProperty("autoFsContinent", QString());
    }
}

void GamePageController::setAutoFsRegion(int val) {
    if (app_ == nullptr) {
        Log::error("[GamePage] Cannot select FS region: app is not defined");
        return;
    }
    const Region* region = app_->find_region(static_cast<std::uint32_t>(val));
    if (region == nullptr) {
        Log::error(boost::format("[GamePage] Region not found: %1%") % val);
        return;
    }
    autoRegion_ = static_cast<std::uint32_t>(val);
    emit autoFsRegionChanged(val);
    if (Log::enabled()) {
        Log::debug(boost::format("[GamePage] Selected region: %1% (%2%)") % region->id.value_or(0) %
                   region->name.toStdString());
    }
    refreshRoutesView(true);
    if (automaticFs_) {
        runNetworkMapForSelectedFs(kAppSelection);
    }
}

void GamePageController::resetAutoFsRegion() {
    if (autoFsRegion() != 0) {
        setProperty("autoFsRegion", 0);
    }
}

void GamePageController::setCommunityServerId(quint32 val) {
    if (app_ == nullptr) {
        Log::error("[GamePage] Cannot select community server: app is not defined");
        return;
    }
    if (val == 0) {
        communityServer_.reset();
        emit communityServerIdChanged(0);
        return;
    }
    auto* apps = registry();
    auto server = apps != nullptr ? apps->find_community_server(libcorvane::CommunityServerID{val}) : nullptr;
    if (!server) {
        Log::warning(QStringLiteral("[GamePage] Unknown community server #%1").arg(val).toStdString());
        return;
    }
    communityServer_ = std::move(server);
    emit communityServerIdChanged(val);
    setAutoFsContinent(QString());
}

void GamePageController::resetCommunityServerId() {
    if (communityServerId() != 0) {
        setProperty("communityServerId", 0U);
    }
}

void GamePageController::setAutomaticFs(bool val) {
    if (automaticFs_ == val) {
        return;
    }
    automaticFs_ = val;
    emit automaticFsChanged(val);
    if (val) {
        runNetworkMapForSelectedFs(kAppSelection);
    }
}

void GamePageController::resetAutomaticFs() {
    if (!automaticFs_) {
        setProperty("automaticFs", true);
    }
}

void GamePageController::setDownloadFromCorvaneCDN(bool val) {
    if (app_ == nullptr) {
        return;
    }
    app_->set_download_from_cdn(val);
    emit downloadFromCorvaneCDNChanged(val);
}

void GamePageController::resetDownloadFromCorvaneCDN() {
    if (downloadFromCorvaneCDN()) {
        setProperty("downloadFromCorvaneCDN", false);
    }
}

void GamePageController::setRouteNumber(int RouteNumbers::*member, bool supported, int value,
                                        void (GamePageController::*notify)(int)) {
    if (!routeNumbers_ || app_ == nullptr || !supported || (*routeNumbers_).*member == value) {
        return;
    }
    (*routeNumbers_).*member = value;
    emit(this->*notify)(value);
    applyRouteNumbers();
}

void GamePageController::setNumTcpRoutesForTcp(int val) {
    setRouteNumber(&RouteNumbers::tcpForTcp, supportsTcp_, val, &GamePageController::numTcpRoutesForTcpChanged);
}

void GamePageController::setNumUdpRoutesForTcp(int val) {
    setRouteNumber(&RouteNumbers::udpForTcp, supportsTcp_, val, &GamePageController::numUdpRoutesForTcpChanged);
}

void GamePageController::setNumTcpRoutesForUdp(int val) {
    setRouteNumber(&RouteNumbers::tcpForUdp, supportsUdp_, val, &GamePageController::numTcpRoutesForUdpChanged);
}

void GamePageController::setNumUdpRoutesForUdp(int val) {
    setRouteNumber(&RouteNumbers::udpForUdp, supportsUdp_, val, &GamePageController::numUdpRoutesForUdpChanged);
}

void GamePageController::resetNumTcpRoutesForTcp() {
    if (numTcpRoutesForTcp() != 0) {
        setProperty("numTcpRoutesForTcp", 0);
    }
}

void GamePageController::resetNumUdpRoutesForTcp() {
    if (numUdpRoutesForTcp() != 0) {
        setProperty("numUdpRoutesForTcp", 0);
    }
}

void GamePageController::resetNumTcpRoutesForUdp() {
    if (numTcpRoutesForUdp() != 0) {
        setProperty("numTcpRoutesForUdp", 0);
    }
}

void GamePageController::resetNumUdpRoutesForUdp() {
    if (numUdpRoutesForUdp() != 0) {
        setProperty("numUdpRoutesForUdp", 0);
    }
}

void GamePageController::setOverlayEnabled(bool val) {
    if (app_ == nullptr || !supportsOverlay_) {
        return;
    }
    app_->set_enable_overlay(val);
    emit overlayEnabledChanged(app_->overlay_enabled);
    const std::uint32_t id = app_->id.value;
    if (val && (id == kOverlayAppA || id == kOverlayAppB)) {
        if (auto* apps = registry()) {
            if (App* other = apps->find_app(static_cast<int>(id == kOverlayAppA ? kOverlayAppB : kOverlayAppA))) {
                other->set_enable_overlay(false);
            }
        }
    }
}

void GamePageController::resetOverlayEnabled() {
    if (overlayEnabled()) {
        setProperty("overlayEnabled", false);
    }
}

void GamePageController::resetSettings() {
    if (app_ == nullptr) {
        return;
    }
    App* app = app_;
    app->reset();
    setAppId(-1);
    setAppId(static_cast<int>(app->id.value));
    emit appReset(*app);
}

void GamePageController::toggleApp(bool enabled) {
    if (app_ == nullptr) {
        return;
    }
    if (enabled) {
        app_->enable();
    } else {
        app_->disable();
    }
    update(appEnabled_, app_->is_enabled(), &GamePageController::appEnabledChanged);
}

void GamePageController::setSelectedStaticFs(int fs_id) {
    const auto map = corvane() != nullptr ? corvane()->networkMap() : nullptr;
    if (!map || app_ == nullptr) {
        return;
    }
    if (auto fs = map->get_final_server(static_cast<std::uint32_t>(fs_id))) {
        staticFs_ = fs;
        update(fsName_, fs->name, &GamePageController::fsNameChanged);
        update(fsContinent_, alias_of(fs->continent), &GamePageController::fsContinentChanged);
        refreshRoutesView(true);
        runNetworkMapForSelectedFs(kAppSelection);
    } else {
        update(fsName_, QString(), &GamePageController::fsNameChanged);
        update(fsContinent_, QString(), &GamePageController::fsContinentChanged);
    }
}

bool GamePageController::isContinentAvailable(const QString& regionCode) const {
    return fsSelection_->continentAvailable(regionCode);
}

QJsonObject GamePageController::getAppInfoById(int app_id) const {
    auto* apps = registry();
    if (apps == nullptr) {
        Log::error("Apps not initialized");
        return {};
    }
    const App* app = apps->find_app(app_id);
    if (app == nullptr) {
        Log::error(boost::format("App not found id: %1%") % app_id);
        return {};
    }
    return QJsonObject{{"appId", static_cast<qint64>(app->id.value)},
                       {"gameName", app->name},
                       {"gameIcon", QStringLiteral("image://appicon/%1").arg(app->id.value)},
                       {"category", app->category}};
}

// ---- route application ----

bool GamePageController::applyRoutes() {
    if (app_ == nullptr) {
        return false;
    }
    return automaticFs_ ? applyAutomaticRoutes() : applyManualRoutes();
}

bool GamePageController::applyAutomaticRoutes() {
    Log::info("[GamePage] Apply automatic routes");
    if (app_ == nullptr) {
        return false;
    }
    CORVANE_CONTINENT continent = autoContinent_;
    if (communityServer_) {
        const auto id = communityServer_->record.id;
        if (!app_->set_community_server(id)) {
            Log::error(boost::format("Could not use community server #%1% on app #%2%") % id.value % app_->id.value);
            return false;
        }
        autoContinent_ = 0;
        continent = 0;
        if (Log::enabled()) {
            Log::debug(boost::format("Application #%1% (%2%) will proxify community server #%3% (%4%)") %
                       app_->id.value % app_->name.toStdString() % id.value % communityServer_->record.name);
        }
    } else if (app_->has_regions()) {
        const Region* region = app_->find_region(autoRegion_);
        if (region == nullptr) {
            Log::error("[GamePage] The requested automatic region-based FS search is not available");
            return false;
        }
        const Region chosen = *region;
        app_->set_dynamic_fs_region(chosen);
        communityServer_.reset();
        if (Log::enabled()) {
            Log::debug(boost::format("FS for application #%1% (%2%) will be chosen automatically in region #%3% (%4%)") %
                       app_->id.value % app_->name.toStdString() % chosen.id.value_or(0) % chosen.name.toStdString());
        }
        emit autoRegionalRoutesApplied(*app_, chosen);
        buildAutomaticRoutesView();
        afterRoutesApplied();
        return true;
    } else {
        if (continent != 0 && !continentAvailable_) {
            Log::error("[GamePage] The requested continent-based FS search is not available");
            return false;
        }
        if (continent == 0 && !worldwideAvailable_) {
            Log::error("[GamePage] The requested automatic world-wide FS search is not available");
            return false;
        }
        app_->set_dynamic_fs_continent(continent);
        communityServer_.reset();
        if (Log::enabled()) {
            const std::string where =
                continent != 0 ? " in continent " + continentName(continent).toStdString() : std::string();
            Log::debug(boost::format("FS for application #%1% (%2%) will be chosen automatically%3%") %
                       app_->id.value % app_->name.toStdString() % where);
        }
    }
    emit autoContinentalRoutesApplied(*app_, autoContinent_);
    buildAutomaticRoutesView();
    afterRoutesApplied();
    return true;
}

bool GamePageController::applyManualRoutes() {
    Log::info("[GamePage] Apply manual routes");
    if (app_ == nullptr) {
        return false;
    }
    if (!staticFs_) {
        Log::error("[GamePage] Invalid FS specified");
        return false;
    }
    const auto fs = staticFs_;
    app_->set_static_fs(static_cast<FS_ID>(fs->id));
    communityServer_.reset();
    buildManualRoutesView(true);
    if (Log::enabled()) {
        Log::debug(boost::format("FS #%1% (%2%) will be used for application #%3% (%4%)") % fs->id %
                   fs->name.toStdString() % app_->id.value % app_->name.toStdString());
    }
    afterRoutesApplied();
    emit manualRoutesApplied(*app_, std::make_shared<FinalServer>(*fs));
    return true;
}

void GamePageController::afterRoutesApplied() {
    app_->enable();
    update(appEnabled_, app_->is_enabled(), &GamePageController::appEnabledChanged);
    update(hasRoute_, app_->has_fs(), &GamePageController::hasRouteChanged);
    updateAppSessionTime();
    if (auto* recent = corvane()->recentApps()) {
        recent->add(app_);
    }
}

bool GamePageController::applyRouteNumbers() {
    if (app_ == nullptr || !routesConfigurable_ || !routeNumbers_) {
        return false;
    }
    const RouteNumbers& n = *routeNumbers_;
    if (app_->supports_tcp &&
        !app_->set_tcp_connection_routes(static_cast<unsigned>(n.tcpForTcp), static_cast<unsigned>(n.udpForTcp))) {
        corvane()->showError(QStringLiteral("Routes configuration"), QStringLiteral("Bad TCP-connection routes number"));
        return false;
    }
    if (app_->supports_udp &&
        !app_->set_udp_connection_routes(static_cast<unsigned>(n.tcpForUdp), static_cast<unsigned>(n.udpForUdp))) {
        corvane()->showError(QStringLiteral("Routes configuration"), QStringLiteral("Bad UDP-connection routes number"));
        return false;
    }
    refreshRoutesView(true);
    return true;
}

void GamePageController::applyOverwatchSettings() {
    auto* overwatch = dynamic_cast<Overwatch*>(app_);
    if (overwatch == nullptr) {
        return;
    }
    Log::debug("Apply overwatch settings");
    if (!useSpecificGameServer_ || !overwatch->select_destination_server(selectedGameServerIndex_)) {
        overwatch->reset_destination_server();
    }
}

void GamePageController::optimizeRoutes() {
    runNetworkMapForSelectedFs(1);
}

}  // namespace corvane
