/*
 * The application calls a double through its service interface; the double writes the call as text
 * into its CallLog, or its arguments into a typed list, and answers from plain public fields that
 * the test sets. Nothing happens by itself afterwards: where the real service would report back
 * later, the test calls a method such as answer(), complete() or report_stopped(), which emits the
 * signal or runs the stored handlers. TestServices ties this together, and has to outlive the
 * application object, which gets references and pointers to its members.
 */
#pragma once
// Doubles of the objects the application object gets from its AppServices
// factory, each recording what it was asked, and the factory that makes them
// and keeps pointers to the latest of each kind. Plus the small fixtures the
// application-object tests share: a log recorder, a settings store in a
// temporary folder, a parsed command line and a game of the catalogue.

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/app/app_services.h"
#include "client/app/connection.h"
#include "client/core/app_info.h"
#include "client/core/command_line_interface.h"
#include "client/core/disk_storage.h"
#include "client/core/initial_data.h"
#include "client/log/log.h"

namespace corvane {

class CorvaneApp;

namespace app_test {

// Every client log line as "<level> <text>", from any thread.
class LogRecorder : public Log::Writer {
public:
    static std::shared_ptr<LogRecorder> install();
    void write(int level, const std::string& message) override;
    std::vector<std::string> lines() const;
    // Counts the lines that contain the text, not its occurrences: a line holding it twice counts
    // once. The level and the space before the message are searched too.
    std::size_t count(const std::string& text) const;
    // True for a part of a line as well, so a short text may match more than the line meant.
    bool contains(const std::string& line) const { return count(line) > 0; }
    void clear();

private:
    // Mutable so that the const readers can lock it too while other threads write.
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A settings store opened in a temporary folder.
struct TempStorage {
    TempStorage();
    // Declared before the store, so it is destroyed after it: the store is gone before the folder
    // is removed.
    QTemporaryDir dir;
    DiskStorage storage;
};

// Parses `args` (without the program name) as the process's command line.
std::unique_ptr<CommandLineInterface> parse_command_line(std::vector<const char*> args);

// Initializes `app` over `storage` and runs the event loop until its core
// library has started; false (with a line on stderr) when it does not
// within 30 seconds. For test programs that drive the application object
// without a test framework's main.
bool init_and_start_core(CorvaneApp& app, DiskStorage& storage);

// A connection as the local server would make it for the app's flow.
std::shared_ptr<Connection> make_test_connection(App* app = nullptr, std::uint64_t descriptor = 1,
                                                 std::uint32_t pid = 0,
                                                 std::optional<std::int64_t> lifetime = std::nullopt);

// A game of the catalogue that uses TCP and UDP.
AppInfo game_app_info(std::uint32_t id, const QString& name);

// A bridge of the initial data named "bs-<id>" on 127.0.1.<id>, IPv4 only.
BridgeServerEntry loopback_bridge(std::uint32_t id, std::uint8_t continent, const std::string& country = {});

// The record of calls that most doubles inherit, in the order they came. It has no lock, unlike
// LogRecorder, so calls must not arrive from two threads at once.
struct CallLog {
    std::vector<std::string> calls;
    void add(std::string call) { calls.push_back(std::move(call)); }
    // Matches the whole string, arguments included: after "startDiscovery(1,0)", counting
    // "startDiscovery" gives 0.
    std::size_t count(const std::string& call) const;
};

class FakeAppsModel : public AppsModelService, public CallLog {
public:
    using AppsModelService::AppsModelService;
    // A null registry is logged under its own name, so a test can tell clearing the model from
    // filling it.
    void setApps(AppsRegistry* registry) override { add(registry ? "setApps" : "setApps(null)"); }
    void onAppEnabledChanged(App*) override { add("onAppEnabledChanged"); }
};

// The service's own add(App*) hides CallLog::add in this class, so the log is written through the
// qualified name; a plain add("load") would not compile.
class FakeRecentApps : public RecentAppsService, public CallLog {
public:
    using RecentAppsService::RecentAppsService;
    void load(AppsRegistry* registry) override { CallLog::add(registry ? "load" : "load(null)"); }
    void add(App*) override { CallLog::add("add"); }
    void onAppEnabledChanged(App*) override { CallLog::add("onAppEnabledChanged"); }
};

class FakeLastSession : public LastSessionService, public CallLog {
public:
    using LastSessionService::LastSessionService;
    void load() override { add("load"); }
    // Only the fact of the call is kept; the session data is dropped.
    void set(const AppSessionData&) override { add("set"); }
};

class FakeCommunityServersModel : public CommunityServersModelService, public CallLog {
public:
    using CommunityServersModelService::CommunityServersModelService;
    void setServers(AppsRegistry* registry) override { add(registry ? "setServers" : "setServers(null)"); }
    // Answers with the test's number, whatever registry setServers was given.
    int serverCount() const override { return server_count; }
    int server_count = 0;
};

class FakeNetworkInterfaces : public NetworkInterfacesService, public CallLog {
public:
    using NetworkInterfacesService::NetworkInterfacesService;
    bool startDiscovery(bool first, bool second) override {
        // Flags are written as 1 or 0, so startDiscovery(true, false) is logged as
        // "startDiscovery(1,0)".
        add(std::string("startDiscovery(") + (first ? "1" : "0") + "," + (second ? "1" : "0") + ")");
        return discovery_starts;
    }
    void reset() override { add("reset"); }
    bool discovery_starts = true;
};

class FakeGameOverlay : public GameOverlayService, public CallLog {
public:
    using GameOverlayService::GameOverlayService;
    void init(AppsRegistry*, RemoteConfigService*) override { add("init"); }
    void stop() override { add("stop"); }
    // No app ever counts as having an overlay, and the question leaves no entry in the log.
    bool has_app(App*) const override { return false; }
};

class FakeUpdater : public AppUpdaterService, public CallLog {
public:
    using AppUpdaterService::AppUpdaterService;
    void check() override { add("check"); }
};

class FakeFastKeys : public FastKeysService, public CallLog {
public:
    bool enable() override { add("enable"); return true; }
    bool disable() override { add("disable"); return true; }
};

class FakeTrafficShaper : public TrafficShaperService, public CallLog {
public:
    void enable_temporarily() override { add("enable_temporarily"); }
};

// Every lookup yields null and is not logged; only stopping the resolver leaves a trace.
class FakeDns : public DomainNameServerService, public CallLog {
public:
    std::shared_ptr<domain_name_server::SniffedRecord> watch_domain(const std::string&) override { return nullptr; }
    std::shared_ptr<domain_name_server::SimpleRecord> resolve_domain(const std::string&) override { return nullptr; }
    void stop_resolver() override { add("stop_resolver"); }
};

class FakeNetworkMap : public ClientNetworkMap, public CallLog {
public:
    std::shared_ptr<const FinalServer> get_final_server(std::uint32_t) const override { return nullptr; }
    std::shared_ptr<const FinalServer> find_final_server(std::string_view) const override { return nullptr; }
    std::vector<std::shared_ptr<const FinalServer>> final_servers() const override { return {}; }
    // The data is not stored, so the lookups above find nothing even after a fill.
    void fill(const QSharedPointer<InitialData>&) override { add("fill"); }
};

class FakePingMonitor : public PingMonitorService, public CallLog {
public:
    using PingMonitorService::PingMonitorService;
    // The connection is not kept: its pointer is released when the call returns, so this double
    // never prolongs a connection's life.
    void onConnectionCreated(std::shared_ptr<Connection>) override { add("created"); }
    void onConnectionClosed(std::shared_ptr<Connection>) override { add("closed"); }
};

class FakeTunnelKick : public TunnelKickService, public CallLog {
public:
    using TunnelKickService::TunnelKickService;
    void set_key_sequence(int key_code, int modifiers) override {
        add("set_key_sequence(" + std::to_string(key_code) + "," + std::to_string(modifiers) + ")");
    }
    void set_enabled(bool enabled) override { add(enabled ? "set_enabled(1)" : "set_enabled(0)"); }
};

// Events and common properties go to their own lists with their values, not to the call log; only
// send_events is found in calls.
class FakeAnalytics : public AnalyticsService, public CallLog {
public:
    using AnalyticsService::AnalyticsService;
    void add_common_prop(const std::string& key, const std::string& value) override {
        common_props.emplace_back(key, value);
    }
    void track(const std::string& event, const EventProperties& props) override { tracked.emplace_back(event, props); }
    // Sends nothing and leaves pending as it is; the test clears the flag when the events are to
    // count as sent.
    void send_events(int deadline) override { add("send_events(" + std::to_string(deadline) + ")"); }
    bool has_pending_events() const override { return pending; }
    bool send_deadline_reached() const override { return deadline_reached; }

    EventProperties common_props;
    std::vector<std::pair<std::string, EventProperties>> tracked;
    // Both flags are the test's to set. They start as an analytics service with nothing left to
    // send and its deadline not reached.
    bool pending = false;
    bool deadline_reached = false;
};

class FakeUserMessages : public UserMessagesService, public CallLog {
public:
    using UserMessagesService::UserMessagesService;
    void mark_shown(qint64 id) override { add("mark_shown(" + std::to_string(id) + ")"); }
    void mark_seen(qint64 id) override { add("mark_seen(" + std::to_string(id) + ")"); }
};

class FakeIconCache : public IconCacheService, public CallLog {
public:
    using IconCacheService::IconCacheService;
    void open_database(QSharedPointer<InitialData>) override { add("open_database"); }
    int pending_downloads() const override { return pending; }
    int pending = 0;
};

// fetch() only notes the request. The test fills values and then calls answer(), so that slots
// reading the configuration on the signal find it there.
class FakeRemoteConfig : public RemoteConfigService, public CallLog {
public:
    using RemoteConfigService::RemoteConfigService;
    void fetch() override { add("fetch"); }
    bool received() const override { return received_; }
    // A key the test did not set gives a null string, not an error.
    QString value(const QString& key) const override { return values.value(key); }
    bool is_login_redirected(libcorvane::AppID) const override { return false; }

    // Ends the fetch as the real one would.
    void answer(bool ok) {
        // Set before the signal, because a directly connected slot may ask received() at once. A
        // failed answer also turns an earlier success back to false.
        received_ = ok;
        if (ok) emit remote_config_available(); else emit remote_config_failed();
    }

    bool received_ = false;
    QMap<QString, QString> values;
};

class FakeNetworkMapController : public NetworkMapControllerService, public CallLog {
public:
    // Logs how many continents were passed, not which: reason 2 with three continents and value 50
    // becomes "schedule(2,3,50)".
    void schedule_ping_for_explicit_optimization(int reason, const std::vector<std::uint8_t>& continents,
                                                 std::int64_t value) override {
        add("schedule(" + std::to_string(reason) + "," + std::to_string(continents.size()) + "," +
            std::to_string(value) + ")");
    }
    std::uint8_t definedContinents() const override { return defined_continents; }
    void schedule_ping_for_app(int reason, App* app) override {
        add("schedule_app(" + std::to_string(reason) + ")");
        // The text above has only the reason, so the app is kept here; entry n belongs to the n-th
        // "schedule_app" call.
        scheduled_apps.push_back(app);
    }
    void on_network_map_completed(QObject* context, std::function<void(bool)> handler) override {
        // Kept without being run, even if a run has been completed before; it waits for the next
        // complete(). The QPointer turns null when the context is destroyed.
        completion_handlers.emplace_back(context, std::move(handler));
    }
    // Ends a run with this outcome: the handlers whose context still lives hear it.
    void complete(bool success) {
        // Works on a copy because a handler may register another one, and growing the vector would
        // invalidate the loop's iterators. The newcomer is first called by the next complete().
        // Handlers are not removed, so two calls run each living one twice.
        auto handlers = completion_handlers;
        for (auto& [context, handler] : handlers) {
            // Checked just before each call, so a context destroyed by an earlier handler of the
            // same run is skipped too.
            if (!context.isNull()) handler(success);
        }
    }
    // Handlers whose context still lives.
    std::size_t live_completion_handlers() const {
        std::size_t n = 0;
        for (const auto& entry : completion_handlers) n += entry.first.isNull() ? 0 : 1;
        return n;
    }
    std::uint8_t defined_continents = 0;
    std::vector<App*> scheduled_apps;
    std::vector<std::pair<QPointer<QObject>, std::function<void(bool)>>> completion_handlers;
};

// show() returns at once and no answer follows until the test calls accept(). To leave the
// question unanswered, the test does nothing.
class FakeQuestion : public QuestionDialog, public CallLog {
public:
    FakeQuestion(QString title, QString text, QString detail)
        : title(std::move(title)), text(std::move(text)), detail(std::move(detail)) {}
    void show() override { add("show"); }
    void accept() { emit accepted(); }
    QString title, text, detail;
};

class FakeDivertThread : public DivertThreadService, public CallLog {
public:
    void on_app_status_changed(App* app) override {
        add("on_app_status_changed");
        // An empty std::function throws when called, and a test without a diversion of its own
        // leaves it empty.
        if (status_changed) status_changed(app);
    }
    // What the test's diversion does then, as the NetFilter thread closes a
    // disabled app's connections.
    std::function<void(App*)> status_changed;
};

// Stands for both the proxy and its diversion thread. A normal run is start(), then stop(), which
// is only logged, then report_stopped() from the test; until that last step running() stays true,
// as with a thread that needs time to end.
class FakeProxy : public ProxyService, public CallLog {
public:
    using ProxyService::ProxyService;
    bool start(DivertDriver driver) override {
        add("start(" + std::to_string(static_cast<int>(driver)) + ")");
        // Both signals go out before the result is known, also for a start that fails. On a first
        // start their slots still see running() as false.
        emit local_server_is_about_to_start(local_server);
        emit winpkf_thread_is_about_to_start(thread);
        // With start_result false and runs_after_failed_start true, start() returns false although
        // running() is true afterwards. With both false the proxy is simply not running.
        running_ = start_result || runs_after_failed_start;
        return start_result;
    }
    void stop() override { add("stop"); }
    void stop_for_destruct() override { add("stop_for_destruct"); }
    bool running() const override { return running_; }
    std::shared_ptr<DivertThreadService> divert_thread() const override { return thread; }

    // The diversion thread has ended.
    void report_stopped() {
        // Cleared before the signal, so a slot that asks running() or starts the proxy again sees
        // it ended.
        running_ = false;
        emit stopped();
    }

    // Made together with the double, so a test can connect to the hooks or set the thread's
    // callback before start() announces them.
    std::shared_ptr<LocalServerHooks> local_server = std::make_shared<LocalServerHooks>();
    std::shared_ptr<FakeDivertThread> thread = std::make_shared<FakeDivertThread>();
    bool start_result = true;
    bool runs_after_failed_start = false;
    bool running_ = false;
};

class FakeZombieCloser : public ZombieCloserService, public CallLog {
public:
    using ZombieCloserService::ZombieCloserService;
    void start() override { add("start"); }
    // Notes the call and lets go of the connection, which is therefore never closed from here.
    void add_connection(std::shared_ptr<Connection>) override { add("add_connection"); }
};

// Every report made, by end flag, and the connection it was sent for.
struct ReportLog {
    // The end flag first, the connection's descriptor second. The descriptor is copied, so entries
    // stay readable after the connection is gone.
    std::vector<std::pair<int, std::uint64_t>> sent;
};

// One object is made per report, so what was sent goes into a shared ReportLog, where it outlasts
// the object.
class FakeConnectionReport : public ConnectionReportService {
public:
    FakeConnectionReport(ReportLog& log, int end_flag, QObject* parent)
        : ConnectionReportService(parent), log_(log), end_flag_(end_flag) {}
    void create_and_send(Connection* connection) override;

private:
    // A reference to the factory's list: the ReportLog must live longer than the reports writing
    // to it.
    ReportLog& log_;
    int end_flag_;
};

class FakeRttSamples : public RttSamplesService {
public:
    using RttSamplesService::RttSamplesService;
    void addSample(std::uint16_t ms) override { samples.push_back(ms); }
    std::vector<std::uint16_t> samples;
};

class FakeDivertDrivers : public DivertDriverProbe {
public:
    // Only counted. What is available stays as the test set it, so a driver that appears later has
    // to be added to the set before the next question.
    void probe() override { ++probes; }
    bool is_available(DivertDriver driver) override { return available.count(driver) > 0; }
    bool is_winpkfilter_available(bool respect_reboot) override {
        // A pending reboot matters only to callers that respect it: with winpkfilter_opens and
        // reboot_pending both true, the answer is true for respect_reboot false and false for
        // true.
        return winpkfilter_opens && !(respect_reboot && reboot_pending);
    }
    // Read by is_available() alone; the two flags below do not change it, so a test that wants
    // both answers to agree sets both.
    std::set<DivertDriver> available = {DivertDriver::nfsdk};
    bool winpkfilter_opens = false;
    bool reboot_pending = false;
    int probes = 0;
};

class FakeWindowsSettings : public WindowsSettingsProbe, public CallLog {
public:
    bool is_windows10_or_later() override { return windows10; }
    // Logged, unlike the other questions here, so a test can check whether the setting was looked
    // at and whether that came before "disable_do".
    bool delivery_optimization_enabled() override { add("probe_do"); return delivery_optimization; }
    bool disable_delivery_optimization() override {
        add("disable_do");
        // Takes effect in the double, so the next probe reports the optimization as off.
        delivery_optimization = false;
        return true;
    }
    bool ntfs_last_access_disabled() override { return ntfs_disabled; }
    bool performance_counters_disabled() override { return counters_disabled; }
    bool windows10 = true;
    bool delivery_optimization = false;
    bool ntfs_disabled = true;
    bool counters_disabled = false;
};

// The factory: makes the doubles above and keeps the latest of each.
class TestServices : public AppServices {
public:
    // The assignment yields the new pointer, so one statement both remembers the double under its
    // own type and returns it as the service. A second call overwrites the pointer, and the
    // earlier double can no longer be reached from here.
    AppsModelService* createAppsModel(QObject* parent) override { return apps_model = new FakeAppsModel(parent); }
    GameOverlayService* createGameOverlay(QObject* parent) override { return overlay = new FakeGameOverlay(parent); }
    RecentAppsService* createRecentApps(QObject* parent) override { return recent = new FakeRecentApps(parent); }
    LastSessionService* createLastSessionData(QObject* parent) override {
        return last_session = new FakeLastSession(parent);
    }
    CommunityServersModelService* createCommunityServersModel(QObject* parent) override {
        return community_model = new FakeCommunityServersModel(parent);
    }
    NetworkInterfacesService* createNetworkInterfacesModel(QObject* parent) override {
        return interfaces = new FakeNetworkInterfaces(parent);
    }
    QObject* createGamePageNetworkInterfacesModel(NetworkInterfacesService*, QObject* parent) override {
        return new QObject(parent);
    }
    AppUpdaterService* createAppUpdater(QObject* parent) override { return updater = new FakeUpdater(parent); }
    // The two probes are members, not made on demand, so a test can set them up before the
    // application object exists.
    DivertDriverProbe& divertDrivers() override { return drivers; }
    WindowsSettingsProbe& windowsSettings() override { return windows; }
    std::pair<int, int> userPingProtocols(DiskStorage*) override { return ping_protocols; }

    // For the shared doubles the factory holds a reference as well, so their logs can still be
    // read after the application has released them.
    std::shared_ptr<FastKeysService> createFastKeys() override { return fast_keys = std::make_shared<FakeFastKeys>(); }
    std::shared_ptr<TrafficShaperService> createTrafficShaper(QObject*) override {
        // Counted because shaper shows just the latest one; the number tells whether a new one was
        // made or the old one kept.
        ++shapers_made;
        return shaper = std::make_shared<FakeTrafficShaper>();
    }

    std::shared_ptr<DomainNameServerService> createDomainNameServer() override {
        return dns = std::make_shared<FakeDns>();
    }
    void flushDnsCache() override {}
    std::shared_ptr<ClientNetworkMap> createNetworkMap() override {
        return network_map = std::make_shared<FakeNetworkMap>();
    }
    std::shared_ptr<CdnRedirector> createGameRedirector(const std::string&, const std::string&,
                                                        const std::string&) override {
        return nullptr;
    }
    PingMonitorService* createPingMonitor(QObject* parent) override { return ping_monitor = new FakePingMonitor(parent); }
    TunnelKickService* createTunnelKick(QObject* parent) override { return tunnel_kick = new FakeTunnelKick(parent); }
    QObject* createAlertsReceiver(QObject* parent) override { return alerts = new QObject(parent); }
    AlertCallback alertCallback() override { return nullptr; }
    AnalyticsService* createAnalytics(QObject* parent) override { return analytics = new FakeAnalytics(parent); }
    UserMessagesService* createUserMessages(QObject* parent) override {
        return user_messages = new FakeUserMessages(parent);
    }
    WebServiceGetter* createWebServiceGetter(const QString& name, QObject* parent) override;
    IconCacheService* createIconCache(QObject* parent) override { return icon_cache = new FakeIconCache(parent); }
    RemoteConfigService* createRemoteConfig(QObject* parent) override {
        return remote_config = new FakeRemoteConfig(parent);
    }
    NetworkMapControllerService* networkMapController() override {
        // With has_controller false the application has to do without a network map controller.
        return has_controller ? &controller : nullptr;
    }
    QuestionDialog* question(const QString& title, const QString& text, const QString& detail) override {
        // Every question stays in the list in the order asked. Each sits in its own allocation, so
        // the pointers handed out remain valid while the vector grows.
        questions.push_back(std::make_unique<FakeQuestion>(title, text, detail));
        return questions.back().get();
    }

    std::shared_ptr<ProxyService> createProxy(QObject* parent) override;
    ZombieCloserService* createZombieCloser(QObject* parent) override {
        return zombie_closer = new FakeZombieCloser(parent);
    }
    ConnectionReportService* createConnectionReport(EventService*, int end_flag, QObject* parent) override {
        // Not remembered; tests look at reports instead, which gathers the entries of every report
        // object.
        return new FakeConnectionReport(reports, end_flag, parent);
    }
    RttSamplesService* createRttSamples(QObject* parent, int, bool) override {
        return rtt_samples = new FakeRttSamples(parent);
    }

    // The raw pointers here are null until the matching create call, own nothing, and must not be
    // used once the double has been deleted.
    FakeAppsModel* apps_model = nullptr;
    FakeGameOverlay* overlay = nullptr;
    FakeRecentApps* recent = nullptr;
    FakeLastSession* last_session = nullptr;
    FakeCommunityServersModel* community_model = nullptr;
    FakeNetworkInterfaces* interfaces = nullptr;
    FakeUpdater* updater = nullptr;
    FakeDivertDrivers drivers;
    FakeWindowsSettings windows;
    std::pair<int, int> ping_protocols{3, 1};
    std::shared_ptr<FakeFastKeys> fast_keys;
    std::shared_ptr<FakeTrafficShaper> shaper;
    int shapers_made = 0;
    std::shared_ptr<FakeDns> dns;
    std::shared_ptr<FakeNetworkMap> network_map;
    FakePingMonitor* ping_monitor = nullptr;
    FakeTunnelKick* tunnel_kick = nullptr;
    QObject* alerts = nullptr;
    FakeAnalytics* analytics = nullptr;
    FakeUserMessages* user_messages = nullptr;
    // The names in the order of the requests, repeats included, whichever kind of getter was made.
    std::vector<QString> getters_made;
    // Where the statistics request goes; empty: a getter that never answers.
    QString stats_base_url;
    FakeIconCache* icon_cache = nullptr;
    FakeRemoteConfig* remote_config = nullptr;
    bool has_controller = true;
    FakeNetworkMapController controller;
    std::vector<std::unique_ptr<FakeQuestion>> questions;  // the double owns what it hands out
    std::shared_ptr<FakeProxy> proxy;
    // This and the next flag are copied into a proxy when it is created, so they have to be set
    // before that.
    bool proxy_start_result = true;
    bool proxy_runs_after_failed_start = false;
    FakeZombieCloser* zombie_closer = nullptr;
    ReportLog reports;
    FakeRttSamples* rtt_samples = nullptr;
};

}  // namespace app_test

}  // namespace corvane
