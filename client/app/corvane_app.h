#pragma once
// The application object, one per process, living on main's frame. It owns
// the long-lived models, every object of one login (the core library host,
// the per-login services), the application status the pages follow, and the
// sequences that tie the client together: initialization and core start,
// after-login, sign-out and quit. Results from other threads reach it only
// through postToMainThread.
//
// The objects of other subsystems are made through the AppServices factory
// (app_services.h); a null answer means the build has no such object yet.
//
// Threads: GUI thread only, except postToMainThread, queueSocketRtt and
// sealSocketRtts (any thread).

#include <QApplication>
#include <QDir>
#include <QFuture>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/app/app_services.h"
#include "client/app/app_status.h"
#include "client/app/login_objects.h"
#include "client/core/app_info.h"
#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/ping.h"

class QNetworkAccessManager;
class QNetworkInformation;
class QTimer;
namespace libcorvane {
class BridgePoolSocket;
struct BridgePoolSocketStartupInfo;
}  // namespace libcorvane

namespace corvane {

class AppsHost;
class ClientBase;
class CommandLineInterface;
class DialogCallback;
class DiskStorage;
class EventService;
struct Account;
struct CityEntry;
struct Socket;

using ProcessID = std::uint32_t;

class CorvaneApp : public QApplication {
    Q_OBJECT
public:
    // Intervals the sequences wait for; tests shorten them.
    struct Timings {
        // From an expired session's notice to the sign-out, and between retries.
        std::chrono::milliseconds authExpiredLogout{10000};
        // From the end of a forced sign-out to ErrorInterface::reuseDetected.
        std::chrono::milliseconds reuseNotice{100};
        // How long a sign-out lets the analytics client send before it goes on.
        int analyticsDeadlineSeconds = 5;
        // How long a quit, from its start, waits for anything it waits on
        // (the analytics, the icon downloads, the proxy's stop report)
        // before it goes on without it.
        std::chrono::milliseconds quitDeadline{5000};
        // One pass of the wait for a stopping proxy.
        std::chrono::milliseconds proxyStopPoll{10};
        // One second of a connection's report lifetime.
        std::chrono::milliseconds reportSecond{1000};
        // The wall clock of the "connection_started" events.
        std::function<std::chrono::system_clock::time_point()> wallClock = [] {
            return std::chrono::system_clock::now();
        };
    };

    CorvaneApp(int& argc, char** argv, CommandLineInterface& cli);
    ~CorvaneApp() override;

    // The process-wide application object, or null outside its lifetime.
    static CorvaneApp* instance();
    static void set_instance(CorvaneApp* app);

    // Before init. Do-nothing neighbours (NotBuiltServices) until the
    // program gives its factory.
    void setServices(std::shared_ptr<AppServices> services);
    AppServices& services() const { return *services_; }
    void setTimings(const Timings& timings) { timings_ = timings; }

    // "<generic configuration location>/Corvane"; not created here.
    static QDir dataDir();

    // ---- Initialization and core start ----

    // Takes the opened settings store, creates the long-lived models and arms
    // the update check and the core start for the first turn of the event
    // loop. Throws std::runtime_error "App already initialized" when called twice.
    void init(DiskStorage* storage);
    DiskStorage* storage() const { return storage_; }
    CommandLineInterface& cli() const { return cli_; }

    // The timer target of "print-memory-usage".
    void printMemoryUsage();
    // The service's statistics, once per process after the first sign-in.
    void requestStats();
    // The statistics are four counters: a reply beyond this is not them.
    static constexpr qint64 kStatsReplyLimit = 64 * 1024;

    // ---- Status ----

    AppStatus status() const { return status_; }
    void setStatus(AppStatus status);

    // Runs the task on the GUI thread later, unless context died by then.
    static bool postToMainThread(QObject* context, std::function<void()> task);

    // ---- Messages ----

    // Logs "Error: <title> - <text>" and shows an error dialog. From another
    // thread the dialog is posted to the GUI thread and null is returned.
    DialogCallback* showError(const QString& title, const QString& text);
    DialogCallback* showInfo(const QString& title, const QString& text);
    void showNotification(const QString& title, const QString& text, int severity);

    // ---- Sign-in, sign-out, quit ----

    // The login controller's hand-over once the core library signed in; the
    // account (setAccount) and the ping-rule monitor are in place by then.
    void afterLogin(const QString& sessionId);
    // Within a login: made by afterLogin.
    void startUserMessages();
    void loadTotalConnections();
    void saveTotalConnections();
    // "<user id>@<account identifier>"; needs an account.
    QString totalConnectionsKey() const;
    // Posted to the GUI thread when the service ends the session.
    void onAuthenticationExpired();
    void logoutUser(bool forget);
    void logout(bool waitForProxy);
    void finishLogout();
    void requestQuit(bool force);
    void onAboutToQuit();

    // ---- Network-map start ----

    // False when the login has a network map already.
    bool startNetworkMap(QSharedPointer<InitialData> initialData);
    void onInitialNetworkMapDone();
    bool isMultiInternetEnabled() const { return multiInternetEnabled_; }
    // True when the value changed.
    bool setMultiInternetEnabled(bool enabled);
    void onDivertDriverChanged(DivertDriver driver);
    const AppInfo* findAppData(libcorvane::AppID id) const;
    std::shared_ptr<ClientNetworkMap> networkMap() const { return networkMap_; }
    AppsRegistry* appsRegistry() const { return appsRegistry_; }
    // The city of the login's initial data; null when unknown or before
    // the network map has started.
    const CityEntry* findCity(std::uint32_t id) const;

    // ---- Packet redirection ----

    // The back-end to use, or none; may switch the stored method.
    std::optional<DivertDriver> divertDriver();
    std::shared_ptr<DivertThreadService> winpkfThread() const;
    bool startProxy();
    void stopProxy(bool confirm);
    void restartProxy();
    std::shared_ptr<ProxyService> proxy() const { return proxy_; }

    // ---- Connections and bridge sockets ----

    void hookLocalServer(std::shared_ptr<LocalServerHooks> localServer);
    // The listed connection whose id equals `id` widened with its sign.
    std::shared_ptr<Connection> findConnection(std::int32_t id) const;
    std::vector<std::shared_ptr<Socket>> socketsOfConnection(std::uint64_t id) const;
    const std::vector<std::shared_ptr<Connection>>& connections() const { return connections_; }
    void setLastSessionData(const AppSessionData& session);
    void sendConnectionStartedEvent(App* app, libcorvane::CommunityServerID communityServerId);
    void loadConnectionStartedEvents();
    void saveConnectionStartedEvents();
    // Posted by the core library's bridge-socket callbacks; `key` is the
    // core socket's identity (the startup copy carries no socket).
    // `library`: the core socket, for the route views' byte counters (not kept alive).
    void onSocketCreated(const libcorvane::BridgePoolSocketStartupInfo& info, const libcorvane::BridgePoolSocket* key,
                         std::weak_ptr<libcorvane::BridgePoolSocket> library = {});
    void onSocketRttMeasured(const libcorvane::BridgePoolSocket* key, libcorvane::Ping rtt);
    void onSocketClosed(const libcorvane::BridgePoolSocket* key);
    // Any thread. A socket's round trip comes with each confirmation, two
    // for every 1,168 bytes a mixed route carries, and a game's every tick
    // on each of its sockets: they wait in one batch and reach
    // onSocketRttMeasured together, in their order, one hand-over to the
    // GUI thread for all that came meanwhile, at most kSocketRttDelay after
    // the first of them (a quarter of the views' once-a-second update, so a
    // game's ticks wake the GUI thread a few times a second, not each).
    void queueSocketRtt(const libcorvane::BridgePoolSocket* key, libcorvane::Ping rtt);
    // Any thread, before a socket's creation or close is posted: the samples
    // queued so far are handed over before it, later ones after it.
    void sealSocketRtts();
    static constexpr std::chrono::milliseconds kSocketRttDelay{250};

    // ---- Notices and system checks ----

    void reportSystemConfig();
    void checkDeliveryOptimization();

    // ---- Small queries ----

    static EventService* eventService();
    static QObject* pingRuleMonitor();
    void setPingRuleMonitor(QObject* monitor) { pingRuleMonitor_ = monitor; }
    std::shared_ptr<Account> account() const { return account_; }
    void setAccount(std::shared_ptr<Account> account) { account_ = std::move(account); }
    QString authenticationToken() const;
    QString sessionId() const { return sessionId_; }
    QString webServiceUrl() const;
    void webServiceHostPort(QString& host, int& port) const;
    void setWebServiceEndpoints(const std::vector<std::pair<std::string, std::uint16_t>>& endpoints);
    // "https://host:port" per endpoint, in the order handed over; empty before.
    const std::vector<QString>& webServiceEndpoints() const { return webServiceUrls_; }
    // The core library's file version, "a.b.c" or "a.b.c.d" (a last ".0"
    // dropped); empty when it cannot be read.
    std::string libraryVersion();
    QNetworkAccessManager* networkAccessManager();
    QNetworkInformation* networkInformation();
    bool isRebootRequired();
    bool startMinimized() const;
    bool debugBannersEnabled() const;
    static bool userMessagesBeforeLogin() { return false; }
    QString portalApiUrl() const { return portalApiUrl_; }
    bool webServiceIsBuiltIn() const { return webServiceIsBuiltIn_; }
    QString statsJson() const { return statsJson_; }
    std::int64_t totalConnections() const { return totalConnections_; }
    bool coreStarted() const { return coreStarted_; }
    bool quitting() const { return quitting_; }
    bool logoutInProgress() const { return logoutInProgress_; }

    // The objects of the current login cycle; empty or null outside it.
    std::shared_ptr<ClientBase> clientBase() const { return clientBase_; }
    std::shared_ptr<FastKeysService> fastKeys() const { return fastKeys_; }
    std::shared_ptr<TrafficShaperService> trafficShaper() const { return trafficShaper_; }
    // The objects of the current login; null outside one.
    const LoginObjects* login() const { return login_.get(); }
    std::shared_ptr<DomainNameServerService> domainNameServer() const {
        return login_ ? login_->domainNameServer : nullptr;
    }
    AnalyticsService* mixpanelClient() const { return login_ ? login_->analytics : nullptr; }
    TunnelKickService* tunnelKick() const { return login_ ? login_->tunnelKick : nullptr; }
    PingMonitorService* pingMonitor() const { return login_ ? login_->pingMonitor : nullptr; }
    QObject* alertsReceiver() const { return login_ ? login_->alertsReceiver : nullptr; }
    UserMessagesService* userMessagesReceiver() const { return login_ ? login_->userMessages : nullptr; }
    IconCacheService* iconCache() const { return login_ ? login_->iconCache : nullptr; }
    RemoteConfigService* remoteConfig() const { return login_ ? login_->remoteConfig : nullptr; }
    // The long-lived models of init.
    AppsModelService* appsModel() const { return appsModel_; }
    GameOverlayService* gameOverlay() const { return gameOverlay_; }
    RecentAppsService* recentApps() const { return recentApps_; }
    LastSessionService* lastSessionData() const { return lastSessionData_; }
    CommunityServersModelService* communityServersModel() const { return communityServersModel_; }
    NetworkInterfacesService* networkInterfacesModel() const { return networkInterfacesModel_; }
    QObject* gamePageNetworkInterfacesModel() const { return gamePageNetworkInterfacesModel_; }

    WId mainWindow = 0;
    WId hudWindow = 0;

public slots:
    void on_mixpanel_events_send_completed();
    void on_icon_cache_completed();

signals:
    void started();
    void checkUpdates(bool done);
    void loggedIn();
    void onLogout();
    void loggedOut();
    void statusChanged(AppStatus status);
    void appsLoaded();
    void startNetworkMapAfterLogin();
    void mainScreenShown();
    void trafficShaperLoaded();
    void connection_created(std::shared_ptr<Connection> connection);
    void connection_closed(std::shared_ptr<Connection> connection);
    void first_app_connection_created(std::shared_ptr<Connection> connection);
    void last_app_connection_closed(ProcessID process_id);
    void local_server_is_about_to_start(std::shared_ptr<LocalServerHooks> local_server);
    void winpkf_thread_is_about_to_start(std::shared_ptr<DivertThreadService> winpkf_thread);
    void proxy_started(DivertDriver driver);
    void proxy_stopped();
    void socket_created(std::shared_ptr<Socket> socket);
    void socket_closed(std::shared_ptr<Socket> socket);
    void newLogLine(QString msg);
    void enableMultiInternetChanged(bool val);
    void divertDriverChanged(DivertDriver driver);
    void corvaneStatsJsonChanged(QString stats);

private:
    class Host;

    void start(bool emitStarted);
    void runUpdateCheck();
    // Called by the core library on the core I/O thread.
    static void authenticationExpiredOnCoreThread();
    void installSocketCallbacks();
    void installAppsHost();
    void removeAppsHost();

    void runAppsLoading(QSharedPointer<InitialData> initialData);
    void onNetworkMapTaskFinished();
    void finishAppsLoading();
    void onRemoteConfigDone();
    void onAppStatusChanged(App* app);
    // Lets go of the network map and the apps registry at sign-out.
    void releaseNetworkMapObjects();
    // Releases the login's objects, in the order a sign-out lets go of them.
    void releaseLogin();
    // The quit's waits: each holds the sign-out only until the one deadline
    // armed when the quit's sign-out starts; at the deadline the sign-out
    // goes on from wherever it waits.
    void startQuitDeadline();
    void onQuitDeadline();
    // True (and `line` logged) while `pending` and the deadline has not passed.
    bool quitWaits(bool pending, const char* line);

    QuestionDialog* askStopProxy();
    void onProxyStopped();
    void onProxySpecificError(ProxyErrorCode code);
    void onProxyGenericError(const QString& text);
    static bool hasLiveConnections();

    void onConnectionCreated(const std::shared_ptr<Connection>& connection);
    void onFirstAppConnection(const std::shared_ptr<Connection>& connection);
    void sendConnectionStartReport(const std::weak_ptr<Connection>& connection);
    void onConnectionCloseInitiated(const std::shared_ptr<Connection>& connection);
    void onConnectionClosed(const std::shared_ptr<Connection>& connection);
    void onConnectionRejected(const std::shared_ptr<Connection>& connection, const char* reason);

    void onAppsRegistryError(const QString& text);
    void onAppRegionNotFound(App* app, const std::string& fsName, const std::string& fsCountryCode);
    void onAppCommunityServerNotFound(App* app, const std::string& serverName);
    void onAsiaAutomaticFsContinent();

    CommandLineInterface& cli_;
    std::shared_ptr<AppServices> services_;
    Timings timings_;

    std::unique_ptr<AppsHost> host_;
    bool initialized_ = false;

    // Read by the loading task's continuation on a pool thread.
    std::atomic<AppStatus> status_{AppStatus::started};
    QFuture<void> networkMapTask_;
    QTimer* memoryUsageTimer_ = nullptr;
    QTimer* authExpiredTimer_ = nullptr;
    QTimer* quitDeadline_ = nullptr;
    bool quitDeadlinePassed_ = false;
    // Inside logout's own wait for the proxy, which goes on by itself.
    bool waitingForProxyInLogout_ = false;
    DiskStorage* storage_ = nullptr;
    std::shared_ptr<ClientBase> clientBase_;
    std::shared_ptr<ClientNetworkMap> networkMap_;
    std::shared_ptr<const std::unordered_map<std::uint32_t, CityEntry>> cities_;
    std::unique_ptr<LoginObjects> login_;
    AppsRegistry* appsRegistry_ = nullptr;
    QNetworkAccessManager* networkAccessManager_ = nullptr;
    QNetworkInformation* networkInformation_ = nullptr;
    RecentAppsService* recentApps_ = nullptr;
    AppsModelService* appsModel_ = nullptr;
    CommunityServersModelService* communityServersModel_ = nullptr;
    GameOverlayService* gameOverlay_ = nullptr;
    std::vector<std::shared_ptr<Connection>> connections_;
    std::unordered_map<const libcorvane::BridgePoolSocket*, std::shared_ptr<Socket>> sockets_;
    // The batch of round trips that samples join, already posted; null once
    // it was handed over or sealed.
    struct SocketRttBatch {
        std::vector<std::pair<const libcorvane::BridgePoolSocket*, libcorvane::Ping>> samples;
    };
    std::mutex socketRttMutex_;
    std::shared_ptr<SocketRttBatch> openSocketRtts_;
    // GUI thread: the batches posted so far and not handed over yet, in
    // their order, and the timer that hands them over.
    std::vector<std::shared_ptr<SocketRttBatch>> postedSocketRtts_;
    QTimer* socketRttTimer_ = nullptr;
    void deliverSocketRtts();
    std::unordered_map<ProcessID, std::int64_t> bridgesPerProcess_;
    std::unordered_map<libcorvane::AppID, AppInfo> appData_;
    std::unordered_map<libcorvane::AppID, std::chrono::system_clock::time_point> connectionStartedEvents_;
    std::shared_ptr<Account> account_;
    std::shared_ptr<ProxyService> proxy_;
    std::shared_ptr<TrafficShaperService> trafficShaper_;
    std::shared_ptr<FastKeysService> fastKeys_;
    NetworkInterfacesService* networkInterfacesModel_ = nullptr;
    QObject* gamePageNetworkInterfacesModel_ = nullptr;
    AppUpdaterService* appUpdater_ = nullptr;
    LastSessionService* lastSessionData_ = nullptr;
    std::string libraryVersionText_;
    QString sessionId_;
    QString statsJson_;
    std::vector<QString> webServiceUrls_;
    QString portalApiUrl_;
    bool statsRequested_ = false;
    std::optional<bool> rebootRequired_;
    std::int64_t totalConnections_ = 0;
    QObject* pingRuleMonitor_ = nullptr;
    bool networkMapTaskRunning_ = false;
    bool logoutWaitsForNetworkMapTask_ = false;
    bool logoutInProgress_ = false;
    bool proxyStopping_ = false;
    bool proxyRestartPending_ = false;
    // The missing-driver error is shown once per run: the tutorial and the
    // other automatic starts would repeat it at every step.
    bool noDriverErrorShown_ = false;
    bool quitting_ = false;
    bool remoteConfigPending_ = false;
    bool coreStarted_ = false;
    bool webServiceIsBuiltIn_ = false;
    bool multiInternetEnabled_ = false;
};

}  // namespace corvane
