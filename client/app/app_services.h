#pragma once
// The application object's seam in front of the objects other subsystems
// build: the models, the per-login services, packet redirection and the
// system checks. CorvaneApp creates and calls them only through these
// interfaces, and gets them from one AppServices factory; tests hand it
// doubles. A factory never answers null: for a subsystem its build does not
// have it gives the do-nothing object of not_built_services.h.
//
// Threads: GUI thread, unless an interface says otherwise.

#include <QJsonObject>
#include <QNetworkRequest>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/app/divert_driver.h"
#include "client/apps/cdn_redirector.h"
#include "client/apps/domain_name_service.h"
#include "client/apps/final_server_directory.h"
#include "libcorvane/catalog/catalog_ids.h"

class QNetworkReply;

namespace corvane {

class App;
class AppsRegistry;
class DiskStorage;
class EventService;
class InitialData;
struct AppSessionData;
class Connection;

using EventProperties = std::vector<std::pair<std::string, std::string>>;
// How the core library hands over an alert, on the core I/O thread.
using AlertCallback = void (*)(std::int64_t timestamp, const char* text, std::size_t length);

// ---- Long-lived models and services, made once by CorvaneApp::init ----

class AppsModelService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Null lets go of every app: the registry is about to be deleted.
    virtual void setApps(AppsRegistry* registry) = 0;
    virtual void onAppEnabledChanged(App* app) = 0;
    // At least one app is enabled.
    virtual bool hasEnabledApps() const { return false; }

signals:
    void hasEnabledAppsChanged(bool value);
};

class RecentAppsService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Null lets go of every app, as above.
    virtual void load(AppsRegistry* registry) = 0;
    // Moves the app to the front of its list and saves.
    virtual void add(App* app) = 0;
    virtual void onAppEnabledChanged(App* app) = 0;
};

class LastSessionService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void load() = 0;
    virtual void set(const AppSessionData& session) = 0;
};

class CommunityServersModelService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Null lets go of every server, as above.
    virtual void setServers(AppsRegistry* registry) = 0;
    // How many servers it lists now.
    virtual int serverCount() const = 0;
};

// The multi-internet interfaces model.
class NetworkInterfacesService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // False when no discovery starts; `finished` follows one that does.
    virtual bool startDiscovery(bool first, bool second) = 0;
    // Stops a discovery, forgets the interfaces and applies the empty set.
    virtual void reset() = 0;

signals:
    void finished();
};

class RemoteConfigService;

// Decides when the in-game HUD floats over a supported fullscreen game, and
// publishes what the HUD needs of it: its process, its monitor's origin and
// the ping of its connection (all 0 while there is no game).
class GameOverlayService : public QObject {
    Q_OBJECT
    Q_PROPERTY(int appPing READ appPing NOTIFY appPingChanged)
    Q_PROPERTY(int screenX READ screenX NOTIFY screenXChanged)
    Q_PROPERTY(int screenY READ screenY NOTIFY screenYChanged)
    Q_PROPERTY(std::uint32_t appPid READ appPid NOTIFY appPidChanged)
public:
    using QObject::QObject;
    virtual void init(AppsRegistry* registry, RemoteConfigService* config) = 0;
    virtual void stop() = 0;
    // Whether the overlay can be shown in the app's game.
    virtual bool has_app(App* app) const = 0;

    virtual int appPing() const { return 0; }
    virtual int screenX() const { return 0; }
    virtual int screenY() const { return 0; }
    virtual std::uint32_t appPid() const { return 0; }

signals:
    void appPingChanged(int value);
    void screenXChanged(int value);
    void screenYChanged(int value);
    void appPidChanged(std::uint32_t value);
    void show();
    void hide();
};

struct AppUpdate {
    QString version;
    QString url;
};

class AppUpdaterService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Checks on a pool thread and ends with updates_checked.
    virtual void check() = 0;

signals:
    // Holds an update only when one is available.
    void updates_checked(std::optional<AppUpdate> update);
};

// ---- Made at every core start ----

// The keyboard-response tweak; its destructor restores the user's setting.
class FastKeysService {
public:
    virtual ~FastKeysService() = default;
    virtual bool enable() = 0;
    virtual bool disable() = 0;
};

// Bandwidth limiting; its timer lives on the current ClientBase's context.
class TrafficShaperService {
public:
    virtual ~TrafficShaperService() = default;
    virtual void enable_temporarily() = 0;
    // Read by the local server on the core I/O thread (atomics in a shaper).
    virtual bool is_enabled() const { return false; }
    virtual bool is_only_on_slow_proxy() const { return false; }
};

// ---- Made for one login ----

// The login's DNS component; its making flushes the system's DNS cache.
class DomainNameServerService : public DomainNameService {
public:
    // Stops the resolver thread, once.
    virtual void stop_resolver() = 0;
};

// The login's client network map.
class ClientNetworkMap : public FinalServerDirectory {
public:
    virtual void fill(const QSharedPointer<InitialData>& initial_data) = 0;
};

class PingMonitorService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void onConnectionCreated(std::shared_ptr<Connection> connection) = 0;
    virtual void onConnectionClosed(std::shared_ptr<Connection> connection) = 0;
};

// The global hot key that kicks the tunnelled TCP connections.
class TunnelKickService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void set_key_sequence(int key_code, int modifiers) = 0;
    virtual void set_enabled(bool enabled) = 0;
};

// The login's analytics client.
class AnalyticsService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void add_common_prop(const std::string& key, const std::string& value) = 0;
    virtual void track(const std::string& event, const EventProperties& props) = 0;
    // Sends what is queued now; a deadline above 0 seconds ends the wait for
    // it with events_send_completed at the latest then.
    virtual void send_events(int deadline_seconds) = 0;
    // A request in flight or events queued.
    virtual bool has_pending_events() const = 0;
    virtual bool send_deadline_reached() const = 0;

signals:
    void events_send_completed();
};

class UserMessagesService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void mark_shown(qint64 message_id) = 0;
    virtual void mark_seen(qint64 message_id) = 0;

signals:
    void messageAdded(qint64 msg_id, QJsonObject msg);
    void messageUpdated(qint64 msg_id, QJsonObject msg);
    void messageRemoved(qint64 msg_id);
};

// A GET of a web-service path with endpoint fail-over.
class WebServiceGetter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void get(const QNetworkRequest& request, const QString& path) = 0;
    // Before get: the most bytes a reply's body may have (ReplyLimit);
    // zero, the default, is no cap.
    void set_reply_limit(qint64 limit) { reply_limit_ = limit; }
    qint64 reply_limit() const { return reply_limit_; }

private:
    qint64 reply_limit_ = 0;

signals:
    void finished(QNetworkReply* reply);
};

// Reports once whether an app's icon is there, then deletes itself.
class IconCacheRequestTracker : public QObject {
    Q_OBJECT
public:
    explicit IconCacheRequestTracker(QObject* parent);

signals:
    void icon_result(quint32 app_id, bool success);
};

class IconCacheService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void open_database(QSharedPointer<InitialData> initial_data) = 0;
    // Icon downloads in progress (read while quitting).
    virtual int pending_downloads() const = 0;
    // Whether the app's current icon file is on disk; false while it downloads.
    virtual bool is_cached(libcorvane::AppID app);
    // A tracker, child of the cache, that reports the icon once it is there
    // (or could not be had). Without a cache of icons: failure, on the next turn.
    virtual IconCacheRequestTracker* request_icon(libcorvane::AppID app);

signals:
    void icon_cache_completed();
};

class RemoteConfigService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void fetch() = 0;
    virtual bool received() const = 0;
    // Empty until received, or when the key is absent.
    virtual QString value(const QString& key) const = 0;
    // Whether the app is listed for login redirection in the user's country.
    virtual bool is_login_redirected(libcorvane::AppID app) const = 0;
    // Whether the app is listed for the in-game overlay ("win_overlay").
    virtual bool is_overlay_app(libcorvane::AppID) const { return false; }

signals:
    void remote_config_available();
    void remote_config_failed();
};

// The network-map controller of the game pages, one per process.
class NetworkMapControllerService {
public:
    virtual ~NetworkMapControllerService() = default;
    virtual void schedule_ping_for_explicit_optimization(int reason, const std::vector<std::uint8_t>& continents,
                                                         std::int64_t value) = 0;
    // The continents (CORVANE_CONTINENT bits) whose routes route pinging has
    // reported defined since the controller was made; bits are only added.
    // Read without a lock from any thread.
    virtual std::uint8_t definedContinents() const = 0;
    // Schedules a ping run for one app's routes (reason 2: the app was selected).
    virtual void schedule_ping_for_app(int reason, App* app) = 0;
    // Calls `handler` with the outcome of every network-map run that ends
    // while `context` lives (the controller's networkMapCompleted).
    virtual void on_network_map_completed(QObject* context, std::function<void(bool success)> handler) = 0;
};

// A yes/no question to the user. An answer gives accepted() or rejected(); a
// close without one gives rejected(); dismissed() follows either once the
// dialog has gone.
class QuestionDialog : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void show() = 0;

signals:
    void accepted();
    void rejected();
    void dismissed();
};

// ---- Packet redirection ----

// What the local server calls on the core I/O thread for each connection;
// the application object assigns them before the server starts.
struct LocalServerHooks {
    std::function<void(std::shared_ptr<Connection>)> connection_created_hook;
    std::function<void(std::shared_ptr<Connection>)> connection_close_initiated_hook;
    std::function<void(std::shared_ptr<Connection>)> connection_closed_hook;
    // The reason is one of the core library's texts that live for the whole process.
    std::function<void(std::shared_ptr<Connection>, const char* reason)> connection_rejected_hook;
    std::function<void()> high_rtt_hook;
};

// The packet-diversion thread of a running proxy.
class DivertThreadService {
public:
    virtual ~DivertThreadService() = default;
    virtual void on_app_status_changed(App* app) = 0;
};

class ProxyService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // False on failure; a proxy whose start failed late reports `stopped`.
    virtual bool start(DivertDriver driver) = 0;
    // Once; `stopped` follows when the diversion thread has ended.
    virtual void stop() = 0;
    // A synchronous stop for the application object's destruction.
    virtual void stop_for_destruct() = 0;
    // Whether the local server or the diversion thread runs.
    virtual bool running() const = 0;
    virtual std::shared_ptr<DivertThreadService> divert_thread() const = 0;

signals:
    void stopped();
    void generic_error_occurred(QString text);
    void specific_error_occurred(ProxyErrorCode code);
    void local_server_is_about_to_start(std::shared_ptr<LocalServerHooks> local_server);
    void winpkf_thread_is_about_to_start(std::shared_ptr<DivertThreadService> winpkf_thread);
};

// Closes TCP connections that stay open after their flow has gone.
class ZombieCloserService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void start() = 0;
    virtual void add_connection(std::shared_ptr<Connection> connection) = 0;
};

// One start (end flag 0) or end (1) report of a connection.
class ConnectionReportService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void create_and_send(Connection* connection) = 0;

signals:
    void finished();
};

// The round-trip-time series of one bridge socket.
class RttSamplesService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void addSample(std::uint16_t milliseconds) = 0;
};

// ---- The system ----

// Which packet-diversion drivers this machine has.
class DivertDriverProbe {
public:
    virtual ~DivertDriverProbe() = default;
    // Looks once per process and remembers.
    virtual void probe() = 0;
    virtual bool is_available(DivertDriver driver) = 0;
    // Whether the packet-filter device opens; with `respect_reboot`, false
    // while a reboot is pending.
    virtual bool is_winpkfilter_available(bool respect_reboot) = 0;
};

// The Windows settings the client reports or switches off.
class WindowsSettingsProbe {
public:
    virtual ~WindowsSettingsProbe() = default;
    virtual bool is_windows10_or_later() = 0;
    virtual bool delivery_optimization_enabled() = 0;
    virtual bool disable_delivery_optimization() = 0;
    virtual bool ntfs_last_access_disabled() = 0;
    virtual bool performance_counters_disabled() = 0;
};

class AppServices {
public:
    virtual ~AppServices() = default;

    // Long-lived, children of `parent`.
    virtual AppsModelService* createAppsModel(QObject* parent) = 0;
    virtual GameOverlayService* createGameOverlay(QObject* parent) = 0;
    virtual RecentAppsService* createRecentApps(QObject* parent) = 0;
    virtual LastSessionService* createLastSessionData(QObject* parent) = 0;
    virtual CommunityServersModelService* createCommunityServersModel(QObject* parent) = 0;
    virtual NetworkInterfacesService* createNetworkInterfacesModel(QObject* parent) = 0;
    virtual QObject* createGamePageNetworkInterfacesModel(NetworkInterfacesService* source, QObject* parent) = 0;
    virtual AppUpdaterService* createAppUpdater(QObject* parent) = 0;
    // Owned by the factory; never null.
    virtual DivertDriverProbe& divertDrivers() = 0;
    virtual WindowsSettingsProbe& windowsSettings() = 0;
    // The user's (upper, lower) ping-protocol codes from the store.
    virtual std::pair<int, int> userPingProtocols(DiskStorage* storage) = 0;

    // Every core start.
    virtual std::shared_ptr<FastKeysService> createFastKeys() = 0;
    virtual std::shared_ptr<TrafficShaperService> createTrafficShaper(QObject* parent) = 0;

    // One login.
    virtual std::shared_ptr<DomainNameServerService> createDomainNameServer() = 0;
    virtual void flushDnsCache() = 0;
    virtual std::shared_ptr<ClientNetworkMap> createNetworkMap() = 0;
    // A new, stopped redirector of one "[cdn] redirect" rule.
    virtual std::shared_ptr<CdnRedirector> createGameRedirector(const std::string& appName, const std::string& source,
                                                                const std::string& destination) = 0;
    virtual PingMonitorService* createPingMonitor(QObject* parent) = 0;
    virtual TunnelKickService* createTunnelKick(QObject* parent) = 0;
    virtual QObject* createAlertsReceiver(QObject* parent) = 0;
    // What the core library calls, on the core I/O thread, with each alert.
    virtual AlertCallback alertCallback() = 0;
    virtual AnalyticsService* createAnalytics(QObject* parent) = 0;
    virtual UserMessagesService* createUserMessages(QObject* parent) = 0;
    virtual WebServiceGetter* createWebServiceGetter(const QString& name, QObject* parent) = 0;
    virtual IconCacheService* createIconCache(QObject* parent) = 0;
    virtual RemoteConfigService* createRemoteConfig(QObject* parent) = 0;
    // The process-wide network-map controller.
    virtual NetworkMapControllerService* networkMapController() = 0;
    virtual QuestionDialog* question(const QString& title, const QString& text, const QString& detail) = 0;

    // Packet redirection.
    virtual std::shared_ptr<ProxyService> createProxy(QObject* parent) = 0;
    virtual ZombieCloserService* createZombieCloser(QObject* parent) = 0;
    virtual ConnectionReportService* createConnectionReport(EventService* events, int endFlag, QObject* parent) = 0;
    virtual RttSamplesService* createRttSamples(QObject* parent, int warmupSeconds, bool aggregate) = 0;
};

}  // namespace corvane
