#include "client/app/not_built_services.h"

#include <mutex>
#include <set>
#include <string>

#include "client/log/log.h"

namespace corvane {

namespace {

// Logs "<feature> is not built" the first time the feature is asked for.
void not_built(const char* feature) {
    static std::mutex mutex;
    static std::set<std::string> logged;
    {
        std::lock_guard lock(mutex);
        if (!logged.insert(feature).second) {
            return;
        }
    }
    Log::info(std::string(feature) + " is not built");
}

class AppsModelNotBuilt final : public AppsModelService {
public:
    explicit AppsModelNotBuilt(QObject* parent) : AppsModelService(parent) { not_built("The apps model"); }
    void setApps(AppsRegistry*) override {}
    void onAppEnabledChanged(App*) override {}
};

class GameOverlayNotBuilt final : public GameOverlayService {
public:
    explicit GameOverlayNotBuilt(QObject* parent) : GameOverlayService(parent) { not_built("The game overlay"); }
    void init(AppsRegistry*, RemoteConfigService*) override {}
    void stop() override {}
    bool has_app(App*) const override { return false; }
};

class RecentAppsNotBuilt final : public RecentAppsService {
public:
    explicit RecentAppsNotBuilt(QObject* parent) : RecentAppsService(parent) { not_built("The recent apps"); }
    void load(AppsRegistry*) override {}
    void add(App*) override {}
    void onAppEnabledChanged(App*) override {}
};

class LastSessionNotBuilt final : public LastSessionService {
public:
    explicit LastSessionNotBuilt(QObject* parent) : LastSessionService(parent) { not_built("The last session data"); }
    void load() override {}
    void set(const AppSessionData&) override {}
};

class CommunityServersModelNotBuilt final : public CommunityServersModelService {
public:
    explicit CommunityServersModelNotBuilt(QObject* parent) : CommunityServersModelService(parent) {
        not_built("The community servers model");
    }
    void setServers(AppsRegistry*) override {}
    int serverCount() const override { return 0; }
};

// Starts no discovery, so multi internet cannot be switched on.
class NetworkInterfacesNotBuilt final : public NetworkInterfacesService {
public:
    explicit NetworkInterfacesNotBuilt(QObject* parent) : NetworkInterfacesService(parent) {
        not_built("The multi-internet interfaces model");
    }
    bool startDiscovery(bool, bool) override { return false; }
    void reset() override {}
};

// An empty object where the game pages' interfaces model would be.
class GamePageNetworkInterfacesNotBuilt final : public QObject {
public:
    explicit GamePageNetworkInterfacesNotBuilt(QObject* parent) : QObject(parent) {
        not_built("The game pages' interfaces model");
    }
};

// Finds no update at once.
class AppUpdaterNotBuilt final : public AppUpdaterService {
public:
    explicit AppUpdaterNotBuilt(QObject* parent) : AppUpdaterService(parent) { not_built("The updater"); }
    void check() override { emit updates_checked(std::nullopt); }
};

class DivertDriversNotBuilt final : public DivertDriverProbe {
public:
    void probe() override { not_built("Packet diversion"); }
    bool is_available(DivertDriver) override { return false; }
    bool is_winpkfilter_available(bool) override { return false; }
};

// Every Windows setting reads as off.
class WindowsSettingsNotBuilt final : public WindowsSettingsProbe {
public:
    bool is_windows10_or_later() override { return false; }
    bool delivery_optimization_enabled() override { return false; }
    bool disable_delivery_optimization() override { return false; }
    bool ntfs_last_access_disabled() override { return false; }
    bool performance_counters_disabled() override { return false; }
};

class FastKeysNotBuilt final : public FastKeysService {
public:
    FastKeysNotBuilt() { not_built("The fast keys tweak"); }
    bool enable() override { return false; }
    bool disable() override { return false; }
};

class TrafficShaperNotBuilt final : public TrafficShaperService {
public:
    TrafficShaperNotBuilt() { not_built("The traffic shaper"); }
    void enable_temporarily() override {}
};

// Watches and resolves nothing.
class DomainNameServerNotBuilt final : public DomainNameServerService {
public:
    DomainNameServerNotBuilt() { not_built("The DNS component"); }
    std::shared_ptr<domain_name_server::SniffedRecord> watch_domain(const std::string&) override { return nullptr; }
    std::shared_ptr<domain_name_server::SimpleRecord> resolve_domain(const std::string&) override { return nullptr; }
    void stop_resolver() override {}
};

// Knows no final server.
class NetworkMapNotBuilt final : public ClientNetworkMap {
public:
    NetworkMapNotBuilt() { not_built("The client network map"); }
    void fill(const QSharedPointer<InitialData>&) override {}
    std::shared_ptr<const FinalServer> get_final_server(std::uint32_t) const override { return nullptr; }
    std::shared_ptr<const FinalServer> find_final_server(std::string_view) const override { return nullptr; }
    std::vector<std::shared_ptr<const FinalServer>> final_servers() const override { return {}; }
};

class GameRedirectorNotBuilt final : public CdnRedirector {
public:
    GameRedirectorNotBuilt() { not_built("CDN redirection"); }
    void start(const std::shared_ptr<DomainNameService>&) override {}
    void stop() override {}
};

class PingMonitorNotBuilt final : public PingMonitorService {
public:
    explicit PingMonitorNotBuilt(QObject* parent) : PingMonitorService(parent) { not_built("The ping monitor"); }
    void onConnectionCreated(std::shared_ptr<Connection>) override {}
    void onConnectionClosed(std::shared_ptr<Connection>) override {}
};

class TunnelKickNotBuilt final : public TunnelKickService {
public:
    explicit TunnelKickNotBuilt(QObject* parent) : TunnelKickService(parent) { not_built("The tunnel kick hot key"); }
    void set_key_sequence(int, int) override {}
    void set_enabled(bool) override {}
};

class AlertsReceiverNotBuilt final : public QObject {
public:
    explicit AlertsReceiverNotBuilt(QObject* parent) : QObject(parent) { not_built("The alerts receiver"); }
};

// Drops the core library's alerts (core I/O thread).
void drop_alert(std::int64_t, const char*, std::size_t) {
    not_built("The alerts receiver");
}

// Queues nothing, so a sign-out never waits for it.
class AnalyticsNotBuilt final : public AnalyticsService {
public:
    explicit AnalyticsNotBuilt(QObject* parent) : AnalyticsService(parent) { not_built("The analytics client"); }
    void add_common_prop(const std::string&, const std::string&) override {}
    void track(const std::string&, const EventProperties&) override {}
    void send_events(int) override {}
    bool has_pending_events() const override { return false; }
    bool send_deadline_reached() const override { return true; }
};

class UserMessagesNotBuilt final : public UserMessagesService {
public:
    explicit UserMessagesNotBuilt(QObject* parent) : UserMessagesService(parent) {
        not_built("The user messages receiver");
    }
    void mark_shown(qint64) override {}
    void mark_seen(qint64) override {}
};

// Never answers.
class WebServiceGetterNotBuilt final : public WebServiceGetter {
public:
    explicit WebServiceGetterNotBuilt(QObject* parent) : WebServiceGetter(parent) {
        not_built("The web-service getter");
    }
    void get(const QNetworkRequest&, const QString&) override {}
};

class IconCacheNotBuilt final : public IconCacheService {
public:
    explicit IconCacheNotBuilt(QObject* parent) : IconCacheService(parent) { not_built("The icon cache"); }
    void open_database(QSharedPointer<InitialData>) override {}
    int pending_downloads() const override { return 0; }
};

// Fails its fetch at once: the loading goes on without a remote configuration.
class RemoteConfigNotBuilt final : public RemoteConfigService {
public:
    explicit RemoteConfigNotBuilt(QObject* parent) : RemoteConfigService(parent) {
        not_built("The remote configuration");
    }
    void fetch() override { emit remote_config_failed(); }
    bool received() const override { return false; }
    QString value(const QString&) const override { return {}; }
    bool is_login_redirected(libcorvane::AppID) const override { return false; }
};

class NetworkMapControllerNotBuilt final : public NetworkMapControllerService {
public:
    void schedule_ping_for_explicit_optimization(int, const std::vector<std::uint8_t>&, std::int64_t) override {
        not_built("The network-map controller");
    }
    // Nothing pings, so no continent is ever defined.
    std::uint8_t definedContinents() const override { return 0; }
    void schedule_ping_for_app(int, App*) override { not_built("The network-map controller"); }
    // No run ever ends.
    void on_network_map_completed(QObject*, std::function<void(bool)>) override {}
};

// Nobody sees it, so nobody accepts it.
class QuestionNotBuilt final : public QuestionDialog {
public:
    QuestionNotBuilt() { not_built("The question dialog"); }
    void show() override { deleteLater(); }
};

// Cannot start: says so the way a proxy reports an error.
class ProxyNotBuilt final : public ProxyService {
public:
    explicit ProxyNotBuilt(QObject* parent) : ProxyService(parent) { not_built("Packet redirection"); }
    bool start(DivertDriver) override {
        emit generic_error_occurred(QStringLiteral("No packet redirection methods available"));
        return false;
    }
    void stop() override {}
    void stop_for_destruct() override {}
    bool running() const override { return false; }
    std::shared_ptr<DivertThreadService> divert_thread() const override { return nullptr; }
};

class ZombieCloserNotBuilt final : public ZombieCloserService {
public:
    explicit ZombieCloserNotBuilt(QObject* parent) : ZombieCloserService(parent) { not_built("The zombie closer"); }
    void start() override {}
    void add_connection(std::shared_ptr<Connection>) override {}
};

// Sends nothing and is finished at once.
class ConnectionReportNotBuilt final : public ConnectionReportService {
public:
    explicit ConnectionReportNotBuilt(QObject* parent) : ConnectionReportService(parent) {
        not_built("The connection reports");
    }
    void create_and_send(Connection*) override { emit finished(); }
};

class RttSamplesNotBuilt final : public RttSamplesService {
public:
    explicit RttSamplesNotBuilt(QObject* parent) : RttSamplesService(parent) { not_built("The round-trip series"); }
    void addSample(std::uint16_t) override {}
};

}  // namespace

AppsModelService* NotBuiltServices::createAppsModel(QObject* parent) {
    return new AppsModelNotBuilt(parent);
}
GameOverlayService* NotBuiltServices::createGameOverlay(QObject* parent) {
    return new GameOverlayNotBuilt(parent);
}
RecentAppsService* NotBuiltServices::createRecentApps(QObject* parent) {
    return new RecentAppsNotBuilt(parent);
}
LastSessionService* NotBuiltServices::createLastSessionData(QObject* parent) {
    return new LastSessionNotBuilt(parent);
}
CommunityServersModelService* NotBuiltServices::createCommunityServersModel(QObject* parent) {
    return new CommunityServersModelNotBuilt(parent);
}
NetworkInterfacesService* NotBuiltServices::createNetworkInterfacesModel(QObject* parent) {
    return new NetworkInterfacesNotBuilt(parent);
}
QObject* NotBuiltServices::createGamePageNetworkInterfacesModel(NetworkInterfacesService*, QObject* parent) {
    return new GamePageNetworkInterfacesNotBuilt(parent);
}
AppUpdaterService* NotBuiltServices::createAppUpdater(QObject* parent) {
    return new AppUpdaterNotBuilt(parent);
}
DivertDriverProbe& NotBuiltServices::divertDrivers() {
    static DivertDriversNotBuilt probe;
    return probe;
}
WindowsSettingsProbe& NotBuiltServices::windowsSettings() {
    static WindowsSettingsNotBuilt probe;
    return probe;
}

std::shared_ptr<FastKeysService> NotBuiltServices::createFastKeys() {
    return std::make_shared<FastKeysNotBuilt>();
}
std::shared_ptr<TrafficShaperService> NotBuiltServices::createTrafficShaper(QObject*) {
    return std::make_shared<TrafficShaperNotBuilt>();
}

std::shared_ptr<DomainNameServerService> NotBuiltServices::createDomainNameServer() {
    return std::make_shared<DomainNameServerNotBuilt>();
}
void NotBuiltServices::flushDnsCache() {}
std::shared_ptr<ClientNetworkMap> NotBuiltServices::createNetworkMap() {
    return std::make_shared<NetworkMapNotBuilt>();
}
std::shared_ptr<CdnRedirector> NotBuiltServices::createGameRedirector(const std::string&, const std::string&,
                                                                      const std::string&) {
    return std::make_shared<GameRedirectorNotBuilt>();
}
PingMonitorService* NotBuiltServices::createPingMonitor(QObject* parent) {
    return new PingMonitorNotBuilt(parent);
}
TunnelKickService* NotBuiltServices::createTunnelKick(QObject* parent) {
    return new TunnelKickNotBuilt(parent);
}
QObject* NotBuiltServices::createAlertsReceiver(QObject* parent) {
    return new AlertsReceiverNotBuilt(parent);
}
AlertCallback NotBuiltServices::alertCallback() {
    return &drop_alert;
}
AnalyticsService* NotBuiltServices::createAnalytics(QObject* parent) {
    return new AnalyticsNotBuilt(parent);
}
UserMessagesService* NotBuiltServices::createUserMessages(QObject* parent) {
    return new UserMessagesNotBuilt(parent);
}
WebServiceGetter* NotBuiltServices::createWebServiceGetter(const QString&, QObject* parent) {
    return new WebServiceGetterNotBuilt(parent);
}
IconCacheService* NotBuiltServices::createIconCache(QObject* parent) {
    return new IconCacheNotBuilt(parent);
}
RemoteConfigService* NotBuiltServices::createRemoteConfig(QObject* parent) {
    return new RemoteConfigNotBuilt(parent);
}
NetworkMapControllerService* NotBuiltServices::networkMapController() {
    static NetworkMapControllerNotBuilt controller;
    return &controller;
}
QuestionDialog* NotBuiltServices::question(const QString&, const QString&, const QString&) {
    return new QuestionNotBuilt;
}

std::shared_ptr<ProxyService> NotBuiltServices::createProxy(QObject*) {
    return std::make_shared<ProxyNotBuilt>(nullptr);
}
ZombieCloserService* NotBuiltServices::createZombieCloser(QObject* parent) {
    return new ZombieCloserNotBuilt(parent);
}
ConnectionReportService* NotBuiltServices::createConnectionReport(EventService*, int, QObject* parent) {
    return new ConnectionReportNotBuilt(parent);
}
RttSamplesService* NotBuiltServices::createRttSamples(QObject* parent, int, bool) {
    return new RttSamplesNotBuilt(parent);
}

}  // namespace corvane
