// Packet redirection and connection events of the application object,
// after a sign-in and a network-map start made with doubles: the back-end
// choice, starting, stopping and restarting the proxy, its errors, and the
// connections and bridge sockets reported from the core I/O thread. Error
// events go to the loopback event-service stand-in.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <limits>
#include <memory>
#include <thread>

#include "client/app/account.h"
#include "client/app/blur_interface.h"
#include "client/app/connection.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/app/socket_record.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/core/datacenter.h"
#include "client/core/initial_data.h"
#include "client/core/reboot_marker.h"
#include "client/core/thread_handoff.h"
#include "client/models/last_session_data.h"
#include "client/platform/model/system_model.h"
#include "libcorvane/api/connection_exports.h"
#include "tests/client/app/app_services_double.h"
#include "tests/standins/event_service/event_service_standin.h"
#include "tests/standins/qt_trust.h"

using namespace corvane;

using namespace app_test;
using corvane::standins::EventServiceStandin;
using corvane::standins::TestCa;

namespace {

// Runs `work` on a thread of its own, as the core I/O thread would.
template <typename Work>
void on_other_thread(Work work) {
    std::thread(work).join();
}

std::shared_ptr<Connection> make_connection(App* app, std::uint64_t id, std::uint32_t pid,
                                            std::optional<std::int64_t> lifetime = std::nullopt) {
    return make_test_connection(app, id, pid, lifetime);
}

QJsonObject body_of(const corvane::standins::EventRequest& request) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
}

// A bridge socket of connection `descriptor` as the core library reports it.
// Only its identity matters to the client: a pointer aliasing `owner`
// stands for the library's object.
libcorvane::BridgePoolSocketStartupInfo socket_startup(const std::shared_ptr<int>& owner,
                                                       libcorvane::BridgePoolDescriptor descriptor,
                                                       std::uint32_t protocol) {
    libcorvane::BridgePoolSocketStartupInfo info;
    info.descriptor = descriptor;
    info.socket = std::shared_ptr<libcorvane::BridgePoolSocket>(
        owner, reinterpret_cast<libcorvane::BridgePoolSocket*>(owner.get()));
    info.protocol = protocol;
    info.ip_version = 4;
    info.route.first_bridge = libcorvane::BridgeServerID{20};
    return info;
}

// Counts the hand-overs to the GUI thread that postToMainThread makes: each
// is a queued call that starts a timer there.
class HandOverCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::MetaCall && qobject_cast<QTimer*>(receiver) != nullptr) {
            ++count;
        }
        return false;
    }
};

}  // namespace

class ProxyTest : public QObject {
    Q_OBJECT
public:
    ProxyTest(std::shared_ptr<TestServices> services, DiskStorage& storage, std::shared_ptr<LogRecorder> log,
              EventServiceStandin& events)
        : services_(std::move(services)), storage_(storage), log_(std::move(log)), events_(events) {}

private slots:
    void initTestCase() {
        QSignalSpy updates(app(), &CorvaneApp::checkUpdates);
        QSignalSpy started(app(), &CorvaneApp::started);
        app()->init(&storage_);
        QCOMPARE(started.size(), 0);
        QTRY_COMPARE(started.size(), 1);  // "skip-update": straight to the core start
        QCOMPARE(updates.size(), 0);
        QCOMPARE(services_->updater, nullptr);
        QVERIFY(!app()->startProxy());
        QVERIFY(log_->contains("0 Cannot start proxy without network map"));

        app()->setAccount(std::make_shared<Account>(Account{42, QStringLiteral("token-42"), "desk", {}}));
        app()->afterLogin(QStringLiteral("session-1"));
        auto data = QSharedPointer<InitialData>::create();
        data->apps.append(game_app_info(730, QStringLiteral("Arena")));
        QVERIFY(app()->startNetworkMap(data));
        QTRY_COMPARE(app()->status(), AppStatus::waiting_remote_config);
        services_->remote_config->answer(true);
        QCOMPARE(app()->status(), AppStatus::network_map);
        game_ = app()->appsRegistry()->find_app(730);
        QVERIFY(game_ != nullptr);
    }

    void cleanup() {
        // Every test leaves the proxy stopped and no dialog on screen.
        if (app()->proxy()) {
            services_->proxy->report_stopped();
        }
        QTRY_VERIFY(!app()->proxy());
        for (int i = 0; i < 7; ++i) ErrorInterface::instance()->dismissed();
        storage_.packet_redirection_method2.set_value(QStringLiteral("auto"));
        services_->drivers.available = {DivertDriver::nfsdk};
        services_->proxy_start_result = true;
        services_->proxy_runs_after_failed_start = false;
    }

    void theBackEndFollowsTheStoredMethodAndItsAvailability_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("available");
        QTest::addColumn<int>("chosen");  // -1: none
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QList<int>>("signalled");
        QTest::newRow("available as stored") << "winpkf" << QList<int>{0, 1} << 0 << "winpkf" << QList<int>{};
        QTest::newRow("NetFilter missing") << "nfsdk" << QList<int>{0} << 0 << "winpkf" << QList<int>{0};
        QTest::newRow("packet filter missing") << "winpkf" << QList<int>{1} << 1 << "nfsdk" << QList<int>{1};
        QTest::newRow("automatic is never rewritten") << "auto" << QList<int>{0} << 0 << "auto" << QList<int>{};
        QTest::newRow("none") << "nfsdk" << QList<int>{} << -1 << "nfsdk" << QList<int>{};
    }

    void theBackEndFollowsTheStoredMethodAndItsAvailability() {
        QFETCH(QString, stored);
        QFETCH(QList<int>, available);
        QFETCH(int, chosen);
        QFETCH(QString, storedAfter);
        QFETCH(QList<int>, signalled);
        storage_.packet_redirection_method2.set_value(stored);
        services_->drivers.available.clear();
        for (int driver : available) services_->drivers.available.insert(static_cast<DivertDriver>(driver));
        QSignalSpy changes(app(), &CorvaneApp::divertDriverChanged);

        const auto driver = app()->divertDriver();
        QCOMPARE(driver ? static_cast<int>(*driver) : -1, chosen);
        QCOMPARE(storage_.packet_redirection_method2.value().toString(), storedAfter);
        QList<int> emitted;
        for (const auto& args : changes) emitted << static_cast<int>(args.at(0).value<DivertDriver>());
        QCOMPARE(emitted, signalled);
    }

    void withoutADriverARestartIsOfferedWhenOneIsPending() {
        services_->drivers.available.clear();
        services_->drivers.winpkfilter_opens = true;
        set_reboot_marker(true);
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        QSignalSpy snackbars(ErrorInterface::instance(), &ErrorInterface::displaySnackbar);
        QVERIFY(!app()->startProxy());
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0], (QVariantList{"Restart needed", "Please restart the system to use the NDIS driver", "info",
                                           "Cancel", "Restart", false}));
        QVERIFY(!app()->proxy());
        ErrorInterface::instance()->leftButtonClicked();  // "Cancel" does nothing
        ErrorInterface::instance()->dismissed();
        set_reboot_marker(false);

        // The device does not open: the plain error.
        services_->drivers.winpkfilter_opens = false;
        log_->clear();
        QVERIFY(!app()->startProxy());
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs[1][0].toString(), QString("Proxy error"));
        const QString text = dialogs[1][1].toString();
        QVERIFY2(text.startsWith("No packet redirection methods available\n\n"), qPrintable(text));
        QVERIFY2(text.contains("\"What the Linux build does not do\""), qPrintable(text));
        QVERIFY(log_->contains("0 No packet redirection methods available"));
        QCOMPARE(snackbars.size(), 0);
        ErrorInterface::instance()->dismissed();

        // The explanation is said once per run; every later start (the top
        // bar's switch, "Enable and Apply Routes", the tutorial's steps) gets
        // a short snackbar instead, and the log line.
        log_->clear();
        QVERIFY(!app()->startProxy());
        QVERIFY(!app()->startProxy());
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(snackbars.size(), 2);
        for (const auto& args : snackbars) {
            QCOMPARE(args, (QVariantList{"Proxy error", "No packet redirection methods available", "error"}));
        }
        QCOMPARE(log_->count("0 No packet redirection methods available"), 2u);
        QVERIFY(!app()->proxy());
    }

    void startStopAndTheConfirmation() {
        QSignalSpy blur(BlurInterface::instance(), &BlurInterface::displayBlur);
        QSignalSpy started(app(), &CorvaneApp::proxy_started);
        QSignalSpy stopped(app(), &CorvaneApp::proxy_stopped);
        QSignalSpy local_server(app(), &CorvaneApp::local_server_is_about_to_start);
        QVERIFY(app()->startProxy());
        QCOMPARE(blur[0][0].toString(), QString("Starting Proxy"));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started[0][0].value<DivertDriver>(), DivertDriver::nfsdk);
        QCOMPARE(local_server.size(), 1);
        QVERIFY(services_->proxy->local_server->connection_created_hook);  // hooked before the server starts
        QCOMPARE(services_->zombie_closer->calls, std::vector<std::string>{"start"});
        QCOMPARE(services_->proxy->calls, std::vector<std::string>{"start(1)"});
        QVERIFY(!app()->startProxy());  // one at a time

        // Proxied connections alive: ask first; nothing until the answer.
        {
            auto live = make_test_connection();
            app()->stopProxy(true);
            QCOMPARE(services_->questions.size(), 1u);
            QCOMPARE(services_->proxy->calls.size(), 1u);
            live.reset();
            services_->questions.back()->accept();
        }
        QCOMPARE(services_->proxy->calls.back(), std::string("stop"));
        QCOMPARE(blur.last()[0].toString(), QString("Stopping Proxy"));
        QVERIFY(!app()->startProxy());  // still stopping
        services_->proxy->report_stopped();
        QCOMPARE(stopped.size(), 1);
        QVERIFY(!app()->proxy());

        // Nothing proxied: no question.
        QVERIFY(app()->startProxy());
        app()->stopProxy(true);
        QCOMPARE(services_->questions.size(), 1u);
        QCOMPARE(services_->proxy->calls.back(), std::string("stop"));
    }

    void aProxyThatFailsBeforeRunningIsReleased() {
        services_->proxy_start_result = false;
        QVERIFY(!app()->startProxy());
        QVERIFY(!app()->proxy());
        services_->proxy_start_result = true;
        QVERIFY(app()->startProxy());

        // Failing after its diversion thread ran, it reports its own stop.
        services_->proxy->report_stopped();
        services_->proxy_start_result = false;
        services_->proxy_runs_after_failed_start = true;
        QVERIFY(!app()->startProxy());
        QVERIFY(app()->proxy());
        services_->proxy->report_stopped();
        QVERIFY(!app()->proxy());
    }

    void aRestartDuringAStopStartsOnceAfterTheReport() {
        QVERIFY(app()->startProxy());
        const auto first = services_->proxy;
        app()->stopProxy(false);
        QSignalSpy blur(BlurInterface::instance(), &BlurInterface::displayBlur);
        QSignalSpy hide(BlurInterface::instance(), &BlurInterface::hideBlur);
        app()->restartProxy();
        QCOMPARE(blur.size(), 1);
        QCOMPARE(blur[0], (QVariantList{"Changing Packet Redirection", "to WFP"}));
        QCOMPARE(hide.size(), 1);
        QCOMPARE(first->calls, (std::vector<std::string>{"start(1)", "stop"}));

        first->report_stopped();
        QTRY_VERIFY(services_->proxy != first);
        QVERIFY(app()->proxy());
        QCOMPARE(services_->proxy->calls, std::vector<std::string>{"start(1)"});
        QCOMPARE(blur.size(), 2);  // "Starting Proxy", no second change text
        QCOMPARE(blur[1][0].toString(), QString("Starting Proxy"));

        // A restart while running stops first, then starts on the report.
        const auto second = services_->proxy;
        app()->restartProxy();
        QCOMPARE(second->calls.back(), std::string("stop"));
        second->report_stopped();
        QTRY_VERIFY(services_->proxy != second && app()->proxy());

        // No usable driver: only the line.
        services_->proxy->report_stopped();
        services_->drivers.available.clear();
        log_->clear();
        app()->restartProxy();
        QCOMPARE(log_->lines(), std::vector<std::string>{"4 Restart proxy"});
    }

    void driverErrorsAreShownReportedAndTracked() {
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        QSignalSpy notes(ErrorInterface::instance(), &ErrorInterface::displayNotification);
        const std::size_t before = events_.requests().size();

        QVERIFY(app()->startProxy());
        emit services_->proxy->specific_error_occurred(ProxyErrorCode::driver_not_loaded);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0][0].toString(), QString("Proxy error"));
        QVERIFY(dialogs[0][1].toString().startsWith("Corvane driver is not installed or failed to load."));
        QCOMPARE(services_->proxy->calls.back(), std::string("stop"));
        services_->proxy->report_stopped();
        ErrorInterface::instance()->dismissed();

        // A firewall on the packet filter with NetFilter at hand: switch.
        services_->drivers.available = {DivertDriver::winpkf, DivertDriver::nfsdk};
        storage_.packet_redirection_method2.set_value(QStringLiteral("winpkf"));
        QVERIFY(app()->startProxy());
        const auto blocked = services_->proxy;
        QSignalSpy changes(app(), &CorvaneApp::divertDriverChanged);
        emit blocked->specific_error_occurred(ProxyErrorCode::firewall_blocks);
        QCOMPARE(notes.last()[0].toString(), QString("Proxy is inactive"));
        QCOMPARE(notes.last()[2].toString(), QString("warning"));
        QCOMPARE(storage_.packet_redirection_method2.value().toString(), QString("nfsdk"));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0][0].value<DivertDriver>(), DivertDriver::nfsdk);
        QCOMPARE(blocked->calls.back(), std::string("stop"));  // the restart
        QCOMPARE(services_->analytics->tracked.back(),
                 (std::pair<std::string, EventProperties>("firewall_block", {{"driver", "winpktfilter"}})));
        blocked->report_stopped();
        QTRY_VERIFY(services_->proxy != blocked && app()->proxy());
        QCOMPARE(services_->proxy->calls.front(), std::string("start(1)"));

        // A firewall on NetFilter: the advice, and the proxy keeps running.
        emit services_->proxy->specific_error_occurred(ProxyErrorCode::firewall_blocks);
        QCOMPARE(notes.last()[1].toString(), QString("Firewall blocked Corvane."));
        QCOMPARE(dialogs.last()[1].toString(),
                 QString("Firewall blocked Corvane.\n\nPlease disable Firewall or add Corvane to exceptions. If error "
                         "persist contact our support."));
        QCOMPARE(services_->proxy->calls.size(), 1u);
        QCOMPARE(services_->analytics->tracked.back().second, (EventProperties{{"driver", "nfsdk"}}));
        ErrorInterface::instance()->dismissed();

        emit services_->proxy->specific_error_occurred(ProxyErrorCode::bad_driver_version);
        QCOMPARE(dialogs.last()[0].toString(), QString("Proxy"));
        QCOMPARE(services_->proxy->calls.back(), std::string("stop"));
        services_->proxy->report_stopped();
        ErrorInterface::instance()->dismissed();

        // Each went to the event service as an Error event (each request on
        // its own connection, so in any order).
        QTRY_VERIFY_WITH_TIMEOUT(events_.requests().size() >= before + 4, 10000);
        QStringList messages;
        for (std::size_t i = before; i < events_.requests().size(); ++i) {
            QCOMPARE(events_.requests()[i].target, std::string("/event.v1.EventService/Error"));
            messages << body_of(events_.requests()[i]).value("message").toString();
        }
        messages.sort();
        QCOMPARE(messages, (QStringList{"Bad driver version", "Firewall blocks Proxy (nfsdk)",
                                        "Firewall blocks Proxy (winpktfilter)", "WinpkFilter is not loaded"}));

        // A generic error stops the proxy without the stop's blur.
        QVERIFY(app()->startProxy());
        QSignalSpy blur(BlurInterface::instance(), &BlurInterface::displayBlur);
        log_->clear();
        emit services_->proxy->generic_error_occurred(QStringLiteral("Cannot create local server: busy"));
        QCOMPARE(dialogs.last()[1].toString(), QString("Cannot create local server: busy"));
        QCOMPARE(services_->proxy->calls.back(), std::string("stop"));
        QCOMPARE(blur.size(), 0);
        QVERIFY(!log_->contains("4 Stop proxy"));
    }

    void connectionsAreFollowedAndReported() {
        QVERIFY(app()->startProxy());
        auto hooks = services_->proxy->local_server;
        QSignalSpy created(app(), &CorvaneApp::connection_created);
        QSignalSpy closed(app(), &CorvaneApp::connection_closed);
        QSignalSpy first(app(), &CorvaneApp::first_app_connection_created);
        QSignalSpy last(app(), &CorvaneApp::last_app_connection_closed);
        QSignalSpy notes(ErrorInterface::instance(), &ErrorInterface::displayNotification);
        const auto total_before = app()->totalConnections();
        services_->reports.sent.clear();

        // Two connections of process 100; one lives long enough for reports.
        auto longer = make_connection(game_, 1, 100, 3);
        auto shorter = make_connection(game_, 2, 100);
        on_other_thread([&] {
            hooks->connection_created_hook(longer);
            hooks->connection_created_hook(shorter);
        });
        QTRY_COMPARE(created.size(), 2);
        QCOMPARE(first.size(), 1);
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes[0], (QVariantList{"Corvane", "Running: Arena (100)", "info"}));
        QCOMPARE(app()->totalConnections(), total_before + 2);
        QCOMPARE(services_->zombie_closer->count("add_connection"), 2u);
        QCOMPARE(services_->recent->count("add"), 2u);
        QCOMPARE(app()->findConnection(2), shorter);
        QCOMPARE(app()->findConnection(3), nullptr);

        // The short one goes before its report lifetime: no reports at all.
        on_other_thread([&] {
            hooks->connection_close_initiated_hook(shorter);
            shorter->closed = true;
            hooks->connection_closed_hook(shorter);
        });
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(last.size(), 0);
        QVERIFY(shorter->end_time.has_value());

        QTRY_COMPARE(services_->reports.sent.size(), 1u);  // after 3 report seconds
        QCOMPARE(services_->reports.sent[0], (std::pair<int, std::uint64_t>(0, 1)));
        QVERIFY(longer->start_report_sent);
        on_other_thread([&] {
            hooks->connection_close_initiated_hook(longer);
            longer->closed = true;
            hooks->connection_closed_hook(longer);
        });
        QTRY_COMPARE(last.size(), 1);
        QCOMPARE(last[0][0].value<ProcessID>(), 100u);
        QCOMPARE(services_->reports.sent.size(), 2u);
        QCOMPARE(services_->reports.sent[1], (std::pair<int, std::uint64_t>(1, 1)));
        QTest::qWait(150);  // past the short one's 60 report seconds
        QCOMPARE(services_->reports.sent.size(), 2u);

        // Notifications off: still the first-connection signal, no text.
        storage_.display_notifications.set_value(0);
        auto quiet = make_connection(game_, 0xFFFFFFFFFFFFFFFFull, 300);
        on_other_thread([&] { hooks->connection_created_hook(quiet); });
        QTRY_COMPARE(first.size(), 2);
        QCOMPARE(notes.size(), 1);
        QCOMPARE(app()->findConnection(-1), quiet);  // the id widened with its sign
        storage_.display_notifications.set_value(1);

        // Rejections: the final-server-offline token is only logged.
        on_other_thread([&] {
            hooks->connection_rejected_hook(quiet, "{AFF60678-2B74-2CEC-D9AF-5EF4194E7B53}");
            hooks->connection_rejected_hook(quiet, "Too many connections on FS");
            hooks->high_rtt_hook();
        });
        QTRY_COMPARE(notes.size(), 2);
        QCOMPARE(notes[1], (QVariantList{"Connected rejected", "Too many connections on FS", "error"}));
        QVERIFY(log_->contains("1 BS notified that used FS is offline"));
        QTRY_COMPARE(services_->shaper->calls, std::vector<std::string>{"enable_temporarily"});

        // The proxy's stop closes what is listed; a late report finds nothing.
        services_->proxy->report_stopped();
        QCOMPARE(closed.size(), 3);
        QCOMPARE(last.size(), 2);
        QVERIFY(app()->connections().empty());
        log_->clear();
        on_other_thread([&] { hooks->connection_closed_hook(quiet); });
        QTRY_VERIFY(log_->contains("1 [Connections] Closed connection 18446744073709551615 not found"));
        QCOMPARE(closed.size(), 3);
    }

    // At a stop the local server closes its connections on the core I/O
    // thread and the diversion's stop report follows, posted from another
    // thread. The close is handled first, while the proxy is still there,
    // even when both wait for the GUI thread at once; it never turns up
    // after the stop as a connection not found.
    void aCloseBeforeTheStopReportIsHandledBeforeIt() {
        QVERIFY(app()->startProxy());
        auto hooks = services_->proxy->local_server;
        auto connection = make_connection(game_, 5, 500);
        on_other_thread([&] { hooks->connection_created_hook(connection); });
        QTRY_COMPARE(app()->connections().size(), std::size_t{1});
        QList<bool> proxyAtClose;
        connect(app(), &CorvaneApp::connection_closed, this, [&] { proxyAtClose << (app()->proxy() != nullptr); });
        log_->clear();

        bool done = false;
        const auto proxy = services_->proxy;
        on_other_thread([&] {
            connection->closed = true;
            hooks->connection_closed_hook(connection);
            post_queued(proxy.get(), [proxy] { proxy->report_stopped(); });  // as the real proxy relays it
            // Posted the way the hooks used to be, after them: once it has
            // run, every earlier post has too.
            CorvaneApp::postToMainThread(app(), [&done] { done = true; });
        });
        QTRY_VERIFY(done);
        QVERIFY(!app()->proxy());
        QCOMPARE(proxyAtClose, QList<bool>{true});
        QCOMPARE(log_->count("[Connections] Closed connection"), std::size_t{0});
        disconnect(app(), &CorvaneApp::connection_closed, this, nullptr);
    }

    void connectionStartedIsTrackedOncePerDay() {
        using namespace std::chrono;
        const system_clock::time_point t0(seconds(1'700'000'000));
        auto now = t0;
        CorvaneApp::Timings timings = timings_;
        timings.wallClock = [&now] { return now; };
        app()->setTimings(timings);
        auto& tracked = services_->analytics->tracked;
        auto started = [&] {
            std::size_t n = 0;
            for (const auto& [event, props] : tracked) n += event == "connection_started" ? 1 : 0;
            return n;
        };

        emit game_->session_started(steady_clock::now(), libcorvane::CommunityServerID{0});
        QCOMPARE(started(), 1u);
        QCOMPARE(tracked.back().second,
                 (EventProperties{{"app_id", "730"}, {"app_name", "Arena"}, {"app_category", "game"}}));
        QCOMPARE(storage_.last_connection_started_events.value().toString(), QString("[[730,1700000000]]"));
        now = t0 + hours(23);
        emit game_->session_started(steady_clock::now(), libcorvane::CommunityServerID{55});
        QCOMPARE(started(), 1u);
        now = t0 + hours(24);
        emit game_->session_started(steady_clock::now(), libcorvane::CommunityServerID{55});
        QCOMPARE(started(), 2u);
        QCOMPARE(tracked.back().second.back(), (std::pair<std::string, std::string>("community_server_id", "55")));

        // What a restart reads back: pairs with a 0 are dropped.
        App other(game_app_info(7, QStringLiteral("Other")), std::make_shared<Datacenters>(), nullptr);
        storage_.last_connection_started_events.set_value(
            QStringLiteral("[[12,0],[0,1700000000],[7,1700000000],\"x\"]"));
        app()->loadConnectionStartedEvents();
        now = t0 + hours(1);
        app()->sendConnectionStartedEvent(&other, libcorvane::CommunityServerID{0});
        QCOMPARE(started(), 2u);  // app 7 was seen an hour ago
        app()->sendConnectionStartedEvent(game_, libcorvane::CommunityServerID{0});
        QCOMPARE(started(), 3u);  // app 730 was not in the text
        QCOMPARE(QJsonDocument::fromJson(storage_.last_connection_started_events.value().toString().toUtf8()).array().size(), 2);

        // A time in the future (the clock was set back) counts as recent.
        now = t0 - hours(48);
        app()->sendConnectionStartedEvent(&other, libcorvane::CommunityServerID{0});
        QCOMPARE(started(), 3u);
        app()->setTimings(timings_);
    }

    void bridgeSocketsAreRecordedFromTheCoreThread() {
        QSignalSpy created(app(), &CorvaneApp::socket_created);
        QSignalSpy closed(app(), &CorvaneApp::socket_closed);
        auto owner = std::make_shared<int>(0);
        const libcorvane::BridgePoolSocketStartupInfo info = socket_startup(owner, 77, 4);
        const auto core = info.socket;
        on_other_thread([&] {
            corvane_callback_connection_socket_created(&info);
            corvane_callback_connection_socket_rtt_measured(core, 25);
            corvane_callback_connection_socket_rtt_measured(core, std::numeric_limits<libcorvane::Ping>::min());
            corvane_callback_connection_socket_rtt_measured(core, 70000);  // the low 16 bits count
        });
        QTRY_COMPARE(created.size(), 1);
        const auto socket = created[0][0].value<std::shared_ptr<Socket>>();
        QTRY_COMPARE(socket->rtt_count, 2);
        QCOMPARE(socket->connection_id, 77u);
        QCOMPARE(socket->min_rtt, 25);
        QCOMPARE(socket->max_rtt, 4464);
        QCOMPARE(socket->rtt_sum, 25 + 4464);
        QCOMPARE(socket->last_rtt, std::optional<std::int32_t>(4464));
        QCOMPARE(services_->rtt_samples->samples, (std::vector<std::uint16_t>{25, 4464}));
        QCOMPARE(app()->socketsOfConnection(77).size(), 1u);
        QCOMPARE(app()->socketsOfConnection(78).size(), 0u);

        on_other_thread([&] {
            corvane_callback_connection_socket_closed(core);
            corvane_callback_connection_socket_rtt_measured(core, 30);
        });
        QTRY_COMPARE(closed.size(), 1);
        QVERIFY(socket->closed);
        QCOMPARE(socket->samples, nullptr);
        QTest::qWait(10);
        QCOMPARE(socket->rtt_count, 2);
        QVERIFY(app()->socketsOfConnection(77).empty());
    }

    // A burst of confirmations, as a mixed route's upload gets two for
    // every 1,168 bytes: their round trips reach the sockets whole and in
    // order, in a hand-over or two to the GUI thread, not one each. A socket
    // closed and a new one made at the same address keep their own samples.
    void roundTripsOfABurstReachTheGuiThreadTogether() {
        QSignalSpy created(app(), &CorvaneApp::socket_created);
        QSignalSpy closed(app(), &CorvaneApp::socket_closed);
        auto owner = std::make_shared<int>(0);
        const libcorvane::BridgePoolSocketStartupInfo info = socket_startup(owner, 79, 2);
        const auto core = info.socket;
        constexpr int kBurst = 1000;
        HandOverCounter hand_overs;
        qApp->installEventFilter(&hand_overs);
        on_other_thread([&] {
            corvane_callback_connection_socket_created(&info);
            for (int i = 0; i < kBurst; ++i) {
                corvane_callback_connection_socket_rtt_measured(core, 20 + i % 100);
            }
        });
        QTRY_COMPARE(created.size(), 1);
        const auto first = created[0][0].value<std::shared_ptr<Socket>>();
        QTRY_COMPARE(first->rtt_count, kBurst);
        std::vector<std::uint16_t> in_order;
        for (int i = 0; i < kBurst; ++i) {
            in_order.push_back(static_cast<std::uint16_t>(20 + i % 100));
        }
        QCOMPARE(services_->rtt_samples->samples, in_order);
        on_other_thread([&] {
            corvane_callback_connection_socket_rtt_measured(core, 7);
            corvane_callback_connection_socket_closed(core);
            corvane_callback_connection_socket_created(&info);  // the same address again
            corvane_callback_connection_socket_rtt_measured(core, 9);
            corvane_callback_connection_socket_rtt_measured(core, 11);
        });
        QTRY_COMPARE(created.size(), 2);
        const auto second = created[1][0].value<std::shared_ptr<Socket>>();
        QTRY_COMPARE(second->rtt_count, 2);
        qApp->removeEventFilter(&hand_overs);
        QCOMPARE(closed.size(), 1);
        QVERIFY(first->closed);
        QCOMPARE(first->rtt_count, kBurst + 1);
        QCOMPARE(first->last_rtt, std::optional<std::int32_t>(7));
        QCOMPARE(first->rtt_sum, 20 * kBurst + 49500 + 7);
        QCOMPARE(services_->rtt_samples->samples, (std::vector<std::uint16_t>{9, 11}));
        QCOMPARE(second->min_rtt, 9);
        // Two creations, a close and three batches of round trips.
        QVERIFY2(hand_overs.count <= 8, qPrintable(QString::number(hand_overs.count)));
    }

    // A game's ticks: a round trip every 20 ms on a socket, the GUI thread
    // free meanwhile. They reach it a few times a second, not once each,
    // every one of them and in order.
    void roundTripsOfAGamesTicksReachTheGuiThreadAFewTimesASecond() {
        QSignalSpy created(app(), &CorvaneApp::socket_created);
        auto owner = std::make_shared<int>(0);
        const libcorvane::BridgePoolSocketStartupInfo info = socket_startup(owner, 81, 2);
        const auto core = info.socket;
        on_other_thread([&] { corvane_callback_connection_socket_created(&info); });
        QTRY_COMPARE(created.size(), 1);
        const auto socket = created[0][0].value<std::shared_ptr<Socket>>();
        constexpr int kTicks = 40;
        HandOverCounter hand_overs;
        qApp->installEventFilter(&hand_overs);
        std::atomic<bool> done{false};
        const auto began = std::chrono::steady_clock::now();
        std::thread ticks([&] {
            for (int i = 0; i < kTicks; ++i) {
                corvane_callback_connection_socket_rtt_measured(core, 30 + i);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            done = true;
        });
        QTRY_VERIFY(done.load());
        const auto spent = std::chrono::steady_clock::now() - began;
        ticks.join();
        QTRY_COMPARE(socket->rtt_count, kTicks);
        qApp->removeEventFilter(&hand_overs);
        std::vector<std::uint16_t> in_order;
        for (int i = 0; i < kTicks; ++i) {
            in_order.push_back(static_cast<std::uint16_t>(30 + i));
        }
        QCOMPARE(services_->rtt_samples->samples, in_order);
        // A batch gathers for kSocketRttDelay once it is posted.
        const int most = static_cast<int>(spent / CorvaneApp::kSocketRttDelay) + 2;
        QVERIFY2(hand_overs.count <= most,
                 qPrintable(QStringLiteral("%1 hand-overs in %2 ms")
                                .arg(hand_overs.count)
                                .arg(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count())));
        on_other_thread([&] { corvane_callback_connection_socket_closed(core); });
        QTRY_VERIFY(socket->closed);
    }

    // A game switched off mid-play, the way the Connections page's switch
    // does it: the app is disabled, its session stops at once, and the
    // NetFilter thread closes the app's connections on the core I/O thread,
    // whose final counts reach the GUI thread after the stop. The last
    // session counts every connection of it: one that closed earlier in
    // the session, and the one still open when the game was switched off.
    // Then a proxy's stop (a restart, a sign-out) with a connection open.
    void aGameSwitchedOffMidPlayCountsItsConnectionsStillOpen() {
        auto* last = qobject_cast<LastSessionData*>(app()->lastSessionData());
        QVERIFY(last != nullptr);
        QSignalSpy handed(last, &LastSessionData::changed);
        QVERIFY(app()->startProxy());
        const auto hooks = services_->proxy->local_server;
        const auto diversion = services_->proxy->thread;
        game_->set_static_fs(10);
        game_->enable();

        auto earlier = make_connection(game_, 31, 900);
        auto playing = make_connection(game_, 32, 900);
        on_other_thread([&] {
            hooks->connection_created_hook(earlier);
            hooks->connection_created_hook(playing);
        });
        QTRY_COMPARE(app()->connections().size(), std::size_t{2});
        QVERIFY(game_->session_active());
        game_->add_connection_stats({20, 25, 40, 2}, std::nullopt);  // the ping monitor's figure
        on_other_thread([&] {
            earlier->setPacketCounts({1000, 10});
            earlier->closed = true;
            hooks->connection_closed_hook(earlier);
            playing->setPacketCounts({2000, 400});
        });
        QTRY_COMPARE(app()->connections().size(), std::size_t{1});

        // The close gives up what was still unconfirmed: the final counts.
        diversion->status_changed = [hooks, playing](App* app) {
            if (app->is_enabled()) return;
            on_other_thread([&] {
                playing->setPacketCounts({2100, 430});
                playing->closed = true;
                hooks->connection_closed_hook(playing);
            });
        };
        game_->disable();
        diversion->status_changed = nullptr;
        QTRY_COMPARE(handed.size(), 1);
        // 440 of 3100 packets; the earlier connection alone would read 1 %.
        QCOMPARE(last->pktLossPerc(), 14);
        QVERIFY2(storage_.last_session_data.value().toString().contains("\"pktLossPerc\":14"),
                 qPrintable(storage_.last_session_data.value().toString()));
        QVERIFY(app()->connections().empty());

        game_->enable();
        auto restarted = make_connection(game_, 33, 901);
        on_other_thread([&] { hooks->connection_created_hook(restarted); });
        QTRY_VERIFY(game_->session_active());
        game_->add_connection_stats({20, 25, 40, 2}, std::nullopt);
        restarted->setPacketCounts({1000, 250});
        services_->proxy->report_stopped();
        QTRY_COMPARE(handed.size(), 2);
        QCOMPARE(last->pktLossPerc(), 25);
        QVERIFY(storage_.last_session_data.value().toString().contains("\"pktLossPerc\":25"));
        game_->disable();
    }

    // Last: the event loop ends while a proxy runs.
    void theQuitOfTheLoopWaitsForTheProxyToStop() {
        QVERIFY(app()->startProxy());
        const auto running = services_->proxy;
        QSignalSpy blur(BlurInterface::instance(), &BlurInterface::displayBlur);
        log_->clear();
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        // Reported while the sign-out of the quit waits for it.
        QTimer::singleShot(50, [running] { running->report_stopped(); });
        QTimer::singleShot(10000, [] { QCoreApplication::exit(3); });  // never hang the suite
        QCOMPARE(QCoreApplication::exec(), 0);

        QCOMPARE(log_->count("4 About to quit"), 1u);
        QCOMPARE(log_->count("1 Waiting for proxy to stop..."), 1u);
        QCOMPARE(running->calls.back(), std::string("stop"));
        QVERIFY(!app()->proxy());
        QCOMPARE(app()->status(), AppStatus::logout);
        QVERIFY(!app()->clientBase());
        QCOMPARE(blur.size(), 0);  // quitting: no "Stopping Proxy"
    }

public:
    CorvaneApp::Timings timings_;

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    std::shared_ptr<TestServices> services_;
    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
    EventServiceStandin& events_;
    App* game_ = nullptr;
};

namespace {

// The program's last-session card in place of the double: its figures and
// its stored record are what the tests read.
class ProxyTestServices : public TestServices {
public:
    LastSessionService* createLastSessionData(QObject* parent) override { return new LastSessionData(parent); }
};

}  // namespace

int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    TestCa ca;
    EventServiceStandin events(ca);
    const std::string event_option = "--eventservice=" + events.address();
    auto cli = parse_command_line({"--skip-update", event_option.c_str()});
    CorvaneApp app(argc, argv, *cli);
    CorvaneApp::set_instance(&app);
    // The client trusts the test CA, and checks every peer against it.
    corvane::standins::trust(ca);
    TempStorage store;
    std::shared_ptr<TestServices> services = std::make_shared<ProxyTestServices>();
    app.setServices(services);
    CorvaneApp::Timings timings;
    timings.reportSecond = std::chrono::milliseconds(2);
    app.setTimings(timings);
    ProxyTest test(services, store.storage, log, events);
    test.timings_ = timings;
    const int result = QTest::qExec(&test, argc, argv);
    CorvaneApp::set_instance(nullptr);
    return result;
}

#include "corvane_app_proxy_test.moc"
