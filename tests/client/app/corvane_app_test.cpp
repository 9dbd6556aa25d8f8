// The application object through one process's life, in order: init and
// the core start behind the update check, the after-login services, the
// network-map start up to running, a forced sign-out after the session
// expired, a sign-out that waits for the proxy, and the quit. Neighbours are
// the doubles of app_services_double.h; the core library is the real one.

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "client/app/account.h"
#include "client/app/blur_interface.h"
#include "client/app/client_base.h"
#include "client/app/connection.h"
#include "client/app/corvane_app.h"
#include "client/app/diagnostics.h"
#include "client/app/error_interface.h"
#include "client/app/event_service.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/core/initial_data.h"
#include "client/core/reboot_marker.h"
#include "client/platform/model/system_model.h"
#include "libcorvane/api/ping_protocols.h"
#include "libcorvane/webservice/server_events.h"
#include "tests/client/app/app_services_double.h"
#include "tests/standins/diagnostics_server.h"

using namespace corvane;

using namespace app_test;

namespace {

// Makes a new object on each call, which matters because startNetworkMap empties the app_data of
// what it is given. The app goes in twice, into the apps list and into app_data under its id, so
// both findAppData and the apps registry can be asked for 730 later on.
QSharedPointer<InitialData> initial_data_with_one_app() {
    auto data = QSharedPointer<InitialData>::create();
    const AppInfo info = game_app_info(730, QStringLiteral("Arena"));
    data->apps.append(info);
    data->app_data.emplace(info.id, info);
    return data;
}

// The diagnostics link without message boxes.
struct HeadlessUi : Diagnostics::Ui {
    // Blocks the caller until the connect task ends, where a real box would keep the user waiting.
    // The copy is needed because waitForFinished is not const; copies of a QFuture share one
    // state, so waiting on the copy waits for the task itself.
    void wait_for_connect(const QFuture<void>& task) override {
        QFuture<void> copy = task;
        copy.waitForFinished();
    }
    // Both errors are swallowed here. A failed connect still shows, since connect() returns false
    // and main stops before the first test.
    void show_connect_error(const QString&) override {}
    void show_send_error(const QString&) override {}
};

// Turns the recorded statusChanged signals into names in the order they were emitted. Comparing
// the whole list therefore checks the order, the count and the lack of extra steps at once. A
// QSignalSpy keeps arguments as QVariant, hence the value<AppStatus>().
QStringList statuses(const QSignalSpy& spy) {
    QStringList names;
    for (const auto& args : spy) {
        names << QString::fromLatin1(app_status_name(args.at(0).value<AppStatus>()));
    }
    return names;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and here that order is part of
// the test: all of them work on the one application object, and each takes up the state left by
// those before it. The connection count of 7 stored at the first login, for example, is expected
// again in the sign-out test. Moving a slot, or running one alone, changes what it finds.
class CorvaneAppTest : public QObject {
    Q_OBJECT
public:
    // Storage and the diagnostics server are held by reference, so they must outlive this object;
    // main declares them earlier for that. The services are shared with the application, so the
    // calls the doubles record for it are the ones read here.
    CorvaneAppTest(std::shared_ptr<TestServices> services, DiskStorage& storage, std::shared_ptr<LogRecorder> log,
                   DiagnosticsServer& diagnostics)
        : services_(std::move(services)), storage_(storage), log_(std::move(log)), diagnostics_(diagnostics) {}

private slots:
    void beforeInitNothingOfALoginExists() {
        QCOMPARE(app()->status(), AppStatus::started);
        QVERIFY(!app()->clientBase());
        QCOMPARE(CorvaneApp::eventService(), nullptr);
        QCOMPARE(CorvaneApp::pingRuleMonitor(), nullptr);
        QCOMPARE(QString(app_status_name(static_cast<AppStatus>(10))), QString("unknown"));

        // The same status again: no signal and no line.
        QSignalSpy changes(app(), &CorvaneApp::statusChanged);
        // The recorder has been listening since before the application was made, so it is emptied
        // first. Any line found below then comes from the repeated setStatus.
        log_->clear();
        app()->setStatus(AppStatus::started);
        QCOMPARE(changes.size(), 0);
        QVERIFY(log_->lines().empty());
    }

    void initChecksForUpdatesBeforeItStartsTheCore() {
        // The settings go into storage before init is called, since the checks below expect their
        // effect at start: quick_keys at 1 ends in the "enable" call on the fast keys double.
        storage_.multi_internet_enabled.set_value(1);
        storage_.quick_keys.set_value(1);
        // Only the packet filter: multi internet cannot stay on.
        services_->drivers.available = {DivertDriver::winpkf};
        // The spies are attached before init, so that a signal sent too early, from inside the
        // call, would be counted too. That is what gives the check for zero updates below its
        // force.
        QSignalSpy updates(app(), &CorvaneApp::checkUpdates);
        QSignalSpy shaper(app(), &CorvaneApp::trafficShaperLoaded);
        QSignalSpy started(app(), &CorvaneApp::started);

        app()->init(&storage_);
        QVERIFY(services_->apps_model != nullptr);
        QCOMPARE(services_->apps_model->parent(), app());
        QVERIFY(app()->gamePageNetworkInterfacesModel() != nullptr);
        QCOMPARE(services_->drivers.probes, 1);
        QVERIFY(!app()->isMultiInternetEnabled());
        // The effective switch and the stored wish are two things. With the driver missing the
        // application reports multi internet as off, yet the 1 in storage stays as the user's
        // choice.
        QCOMPARE(storage_.multi_internet_enabled.value().toInt(), 1);
        QCOMPARE(app()->portalApiUrl(), QString("https://portal.test:9443"));
        QCOMPARE(updates.size(), 0);  // only once the event loop turns

        QTRY_COMPARE(updates.size(), 1);
        QCOMPARE(updates[0][0].toBool(), false);
        QCOMPARE(services_->updater->calls, std::vector<std::string>{"check"});
        QVERIFY(!app()->clientBase());

        // The updater's answer is what releases the start: until it comes there is no client base.
        // nullopt is a valid answer and lets the core start, with a second checkUpdates that
        // carries true after the first one's false.
        emit services_->updater->updates_checked(std::nullopt);
        QTRY_COMPARE(started.size(), 1);
        QCOMPARE(updates.size(), 2);
        QCOMPARE(updates[1][0].toBool(), true);
        QCOMPARE(shaper.size(), 1);
        QVERIFY(app()->coreStarted());
        QCOMPARE(app()->status(), AppStatus::started);
        QVERIFY(app()->clientBase());
        QCOMPARE(services_->fast_keys->calls, std::vector<std::string>{"enable"});
        QCOMPARE(services_->shapers_made, 1);
        QCOMPARE(int(libcorvane::UpperPingProtocols::m_user_protocols.load()), 3);
        QCOMPARE(int(libcorvane::LowerPingProtocols::m_user_protocols.load()), 1);

        // With a diagnostics link the start reports the drivers and the
        // system's configuration (keys sorted, as the JSON writer does).
        const auto frames = diagnostics_.wait_for_frames(2);
        // Keyed by frame type, so the two reports may arrive in either order. A status frame among
        // them would show up as a third key, which the count of zero below rules out.
        std::map<std::string, std::string> reported;
        for (const auto& frame : frames) reported[frame.type] = frame.payload;
        QCOMPARE(reported["redir_drivers"],
                 std::string(R"({"current_driver":"winpkf","nfsdk_available":false,"winpktfilter_available":true})"));
        QCOMPARE(reported["config"], std::string(R"({"high_udp_ports":true,"ntfs_last_access":false,)"
                                                 R"("win_perf_counters":true,"win_update_delivery_optimiz":false})"));
        QCOMPARE(reported.count("status"), 0u);  // the status was started already

        // init works once per application object; a second call throws std::runtime_error.
        // Afterwards both drivers are made available again, because multiInternetSwitch has to be
        // able to turn multi internet on.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, app()->init(&storage_));
        services_->drivers.available = {DivertDriver::winpkf, DivertDriver::nfsdk};
    }

    void smallQueries() {
        QCOMPARE(app()->webServiceUrl(), QString(CORVANE_DEFAULT_WEBSERVICE_URL));
        // The first endpoint of the list gives both the URL and the host and port pair: ws-a.test
        // with 8443, while ws-b.test is not used. An empty list brings the built-in default back.
        app()->setWebServiceEndpoints({{"ws-a.test", 8443}, {"ws-b.test", 443}});
        QCOMPARE(app()->webServiceUrl(), QString("https://ws-a.test:8443"));
        QString host;
        int port = 0;
        app()->webServiceHostPort(host, port);
        QCOMPARE(host, QString("ws-a.test"));
        QCOMPARE(port, 8443);
        app()->setWebServiceEndpoints({});
        QCOMPARE(app()->webServiceUrl(), QString(CORVANE_DEFAULT_WEBSERVICE_URL));
        QCOMPARE(app()->authenticationToken(), QString());

        // Looked at once per process.
        QVERIFY(!app()->isRebootRequired());
        // The first query found no marker and its answer is kept, so a marker set afterwards
        // changes nothing for this process. It is cleared again so that none is left behind.
        set_reboot_marker(true);
        QVERIFY(!app()->isRebootRequired());
        set_reboot_marker(false);
    }

    void afterLoginMakesTheServicesOfTheLogin() {
        // The counts are kept per user and device under the key "id@device". Account 42 on "desk"
        // gives "42@desk", so totalConnections() is 7 and the 5 of the other key is left alone.
        // Storage and account are both in place before afterLogin, which sets up the services from
        // them.
        storage_.total_connections_json.set_value(QStringLiteral(R"({"other@elsewhere":5,"42@desk":7})"));
        storage_.tunnel_kick_key_code.set_value(81);
        storage_.tunnel_kick_modifiers.set_value(6);
        storage_.tunnel_kick_enabled.set_value(1);
        app()->setAccount(std::make_shared<Account>(Account{42, QStringLiteral("token-42"), "desk", {}}));
        auto* monitor = new QObject(app());
        // The monitor is handed over before the login and must still be the same object after it.
        // The sign-out clears the pointer, as the expired session test checks.
        app()->setPingRuleMonitor(monitor);
        QSignalSpy logged_in(app(), &CorvaneApp::loggedIn);

        app()->afterLogin(QStringLiteral("session-1"));
        QCOMPARE(logged_in.size(), 1);
        QCOMPARE(app()->sessionId(), QString("session-1"));
        QVERIFY(app()->domainNameServer());
        QVERIFY(services_->ping_monitor != nullptr);  // "enable-ping-monitoring" is given
        QCOMPARE(services_->tunnel_kick->calls, (std::vector<std::string>{"set_key_sequence(81,6)", "set_enabled(1)"}));
        QVERIFY(app()->alertsReceiver() != nullptr);
        QCOMPARE(app()->totalConnections(), 7);
        QCOMPARE(services_->analytics->common_props.size(), 2u);
        QCOMPARE(services_->analytics->common_props[0].first, std::string("$os"));
        QVERIFY(QString::fromStdString(services_->analytics->common_props[0].second).endsWith(" 64-bit"));
        QCOMPARE(services_->analytics->common_props[1], (std::pair<std::string, std::string>("client_version", "5.16.0")));
        QCOMPARE(services_->getters_made, std::vector<QString>{"Stats"});
        QCOMPARE(CorvaneApp::pingRuleMonitor(), monitor);

        auto* events = CorvaneApp::eventService();
        QVERIFY(events != nullptr);
        QCOMPARE(events->session().value("user_id").toInteger(), 42);
        QCOMPARE(events->session().value("authentication_token").toString(), QString("token-42"));
        QCOMPARE(events->session().value("authentication_session_id").toString(), QString("session-1"));

        // The user messages reach QML through the dialog bridge, both ways.
        QSignalSpy added(ErrorInterface::instance(), &ErrorInterface::userMessageAdded);
        QSignalSpy removed(ErrorInterface::instance(), &ErrorInterface::userMessageRemoved);
        emit services_->user_messages->messageAdded(5, QJsonObject{{"text", "hello"}});
        emit services_->user_messages->messageRemoved(5);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added[0][0].toLongLong(), 5);
        QCOMPARE(removed.size(), 1);
        ErrorInterface::instance()->notifyUserMessageShown(9);
        ErrorInterface::instance()->dontShowUserMessageAnymore(9);
        QCOMPARE(services_->user_messages->calls, (std::vector<std::string>{"mark_shown(9)", "mark_seen(9)"}));
    }

    void networkMapStartRunsToRunning() {
        services_->windows.delivery_optimization = true;
        // The spies are made before startNetworkMap, so the status list starts with loading_apps
        // even if that change is sent from inside the call.
        QSignalSpy changes(app(), &CorvaneApp::statusChanged);
        QSignalSpy loaded(app(), &CorvaneApp::appsLoaded);
        QSignalSpy after_login(app(), &CorvaneApp::startNetworkMapAfterLogin);
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        // The network-map controller starts its ping task on the signal and
        // reports the first map back.
        auto controller = connect(app(), &CorvaneApp::startNetworkMapAfterLogin, app(),
                                  [] { QTimer::singleShot(0, [] { CorvaneApp::instance()->onInitialNetworkMapDone(); }); });

        auto data = initial_data_with_one_app();
        // The call takes over the contents of app_data: the caller's map is empty afterwards and
        // the entries are found through findAppData, with nullptr for an unknown id such as 731. A
        // second start within the same login is refused with false.
        QVERIFY(app()->startNetworkMap(data));
        QVERIFY(data->app_data.empty());
        QVERIFY(app()->findAppData(libcorvane::AppID{730}) != nullptr);
        QCOMPARE(app()->findAppData(libcorvane::AppID{731}), nullptr);
        QCOMPARE(services_->network_map->calls, std::vector<std::string>{"fill"});
        QCOMPARE(services_->remote_config->calls, std::vector<std::string>{"fetch"});
        QVERIFY(!app()->startNetworkMap(initial_data_with_one_app()));  // one per login

        QTRY_COMPARE(app()->status(), AppStatus::waiting_remote_config);
        QCOMPARE(statuses(changes), (QStringList{"loading_apps", "waiting_remote_config"}));
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(after_login.size(), 0);
        QVERIFY(app()->appsRegistry()->find_app(730) != nullptr);
        QCOMPARE(services_->icon_cache->calls, std::vector<std::string>{"open_database"});
        QCOMPARE(services_->recent->calls, std::vector<std::string>{"load"});
        QCOMPARE(services_->last_session->calls, std::vector<std::string>{"load"});
        QCOMPARE(services_->apps_model->calls, std::vector<std::string>{"setApps"});
        QCOMPARE(services_->community_model->calls, std::vector<std::string>{"setServers"});
        // Peer-to-peer update delivery is told about and switched off.
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0][0].toString(), QString("Windows Update Settings"));
        QCOMPARE(dialogs[0][2].toString(), QString("info"));
        QCOMPARE(services_->windows.count("disable_do"), 1u);
        ErrorInterface::instance()->dismissed();

        // The value has to be in the double before answer(true), because the application copies it
        // into storage while it handles the answer. The same answer lets startNetworkMapAfterLogin
        // go out, which had not been sent while the status was waiting_remote_config.
        services_->remote_config->values.insert("win_remote_banners", "[banner]");
        services_->remote_config->answer(true);
        QCOMPARE(storage_.remote_banners.value().toString(), QString("[banner]"));
        QCOMPARE(after_login.size(), 1);
        QCOMPARE(services_->overlay->calls, std::vector<std::string>{"init"});
        QTRY_COMPARE(app()->status(), AppStatus::running);
        QCOMPARE(statuses(changes), (QStringList{"loading_apps", "waiting_remote_config", "network_map", "running"}));
        // The connection would otherwise last as long as the application object. In the proxy test
        // it would carry the status on to running, where that test expects it to rest at
        // network_map.
        disconnect(controller);
        std::vector<std::string> sent;
        // Six frames are the two reports from the core's start and one for each of the four status
        // changes. The filter by type drops the first two, and what is left must match the
        // statuses the signals told of.
        for (const auto& frame : diagnostics_.wait_for_frames(6)) {
            if (frame.type == "status") sent.push_back(frame.payload);
        }
        QCOMPARE(sent, (std::vector<std::string>{"loading_apps", "waiting_remote_config", "network_map", "running"}));

        // An app switched on or off reaches the models.
        App* game = app()->appsRegistry()->find_app(730);
        game->set_dynamic_fs_continent(4);
        game->enable();
        QCOMPARE(services_->recent->count("onAppEnabledChanged"), 1u);
        QCOMPARE(services_->apps_model->count("onAppEnabledChanged"), 1u);
    }

    void multiInternetSwitch() {
        QSignalSpy changed(app(), &CorvaneApp::enableMultiInternetChanged);
        // setMultiInternetEnabled returns true when it made a change. Asking for the value already
        // set gives false and no signal, which is why changed holds two entries further down: on
        // by the call, off by the driver change.
        QVERIFY(!app()->setMultiInternetEnabled(false));  // the current value
        QVERIFY(app()->setMultiInternetEnabled(true));
        QCOMPARE(services_->interfaces->calls.back(), std::string("startDiscovery(0,1)"));
        QCOMPARE(storage_.multi_internet_enabled.value().toInt(), 1);

        // The packet filter takes over: multi internet goes off and the
        // routes are pinged again through the default interface.
        emit app()->divertDriverChanged(DivertDriver::winpkf);
        QVERIFY(!app()->isMultiInternetEnabled());
        QCOMPARE(services_->controller.calls.back(), std::string("schedule(4,0,1)"));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[1][0].toBool(), false);

        // Turning on needs the NetFilter driver.
        services_->drivers.available = {DivertDriver::winpkf};
        storage_.packet_redirection_method2.set_value("winpkf");
        QVERIFY(!app()->setMultiInternetEnabled(true));
        QVERIFY(log_->contains("0 Cannot enable multi-internet without WFP"));
        // Driver list and redirection method go back to what the later tests expect to find.
        services_->drivers.available = {DivertDriver::winpkf, DivertDriver::nfsdk};
        storage_.packet_redirection_method2.set_value("auto");
    }

    void anExpiredSessionSignsOutOnceWithAReuseNotice() {
        QSignalSpy notes(ErrorInterface::instance(), &ErrorInterface::displayNotification);
        QSignalSpy reuse(ErrorInterface::instance(), &ErrorInterface::reuseDetected);
        QSignalSpy changes(app(), &CorvaneApp::statusChanged);
        QSignalSpy on_logout(app(), &CorvaneApp::onLogout);
        QSignalSpy logged_out(app(), &CorvaneApp::loggedOut);
        QSignalSpy started(app(), &CorvaneApp::started);
        QSignalSpy shaper(app(), &CorvaneApp::trafficShaperLoaded);
        QPointer<FakeAnalytics> analytics = services_->analytics;
        std::vector<std::pair<std::string, EventProperties>> tracked;
        std::vector<std::string> analytics_calls;
        QObject scope;  // ends the snapshot with this test
        // The sign-out lets go of the analytics client, and mixpanelClient() is null at its end,
        // so the double's records are copied while onLogout is being sent. The lambda holds
        // references to locals; with scope as its context the connection ends before they do, and
        // later sign-outs cannot write into them.
        connect(app(), &CorvaneApp::onLogout, &scope, [&] {
            tracked = analytics->tracked;
            analytics_calls = analytics->calls;
        });
        // Taken before the sign-out, so that the old base can be told from the new one and asked
        // whether it is stopping.
        const auto first_base = app()->clientBase();
        const auto dns = services_->dns;
        const auto* overlay = services_->overlay;

        // The library reports it on the core I/O thread, twice.
        std::thread([] {
            corvane_webservice_on_authentication_expired();
            corvane_webservice_on_authentication_expired();
        }).join();
        QTRY_COMPARE(notes.size(), 1);
        QCOMPARE(notes[0][0].toString(), QCoreApplication::applicationName());
        QCOMPARE(notes[0][2].toString(), QString("warning"));
        // Lets the event loop turn a little longer, so that a second notice from the second report
        // would have time to appear.
        QTest::qWait(20);
        QCOMPARE(notes.size(), 1);

        QTRY_COMPARE(logged_out.size(), 1);
        QCOMPARE(statuses(changes), (QStringList{"do_logout", "logout", "started"}));
        QCOMPARE(on_logout.size(), 1);
        QCOMPARE(started.size(), 0);  // a restart of the core, not the first start
        QCOMPARE(shaper.size(), 1);
        QCOMPARE(tracked.size(), 1u);
        QCOMPARE(tracked[0].first, std::string("logged_out"));
        // The key is user id 42 and device "desk". The 7 is the count read from storage at the
        // login, with nothing added since.
        QCOMPARE(tracked[0].second, (EventProperties{{"total_connections_id", "42@desk"}, {"total_connections", "7"}}));
        QCOMPARE(analytics_calls, std::vector<std::string>{"send_events(5)"});
        QCOMPARE(dns->calls, std::vector<std::string>{"stop_resolver"});
        QCOMPARE(overlay->calls.back(), std::string("stop"));
        // The registry let go of its apps through the models first.
        QCOMPARE(services_->apps_model->calls.back(), std::string("setApps(null)"));
        QCOMPARE(services_->recent->calls.back(), std::string("load(null)"));

        QVERIFY(!app()->account());
        QVERIFY(!app()->networkMap());
        QCOMPARE(app()->appsRegistry(), nullptr);
        QCOMPARE(CorvaneApp::eventService(), nullptr);
        QCOMPARE(CorvaneApp::pingRuleMonitor(), nullptr);
        QCOMPARE(app()->mixpanelClient(), nullptr);
        QVERIFY(app()->sessionId().isEmpty());
        QVERIFY(app()->clientBase());
        QVERIFY(app()->clientBase() != first_base);
        QVERIFY(first_base->stopping());
        QVERIFY(app()->coreStarted());
        QVERIFY(!app()->logoutInProgress());

        // The reuse notice follows on a timer that main shortens to 30 ms, so it is waited for
        // instead of compared at once.
        QTRY_COMPARE(reuse.size(), 1);

        // Other users' counts are kept beside this one's.
        const auto counts = QJsonDocument::fromJson(storage_.total_connections_json.value().toString().toUtf8()).object();
        QCOMPARE(counts.value("other@elsewhere").toInt(), 5);
        QCOMPARE(counts.value("42@desk").toInt(), 7);
    }

    void aSignOutWithAProxyWaitsForItsStopReport() {
        storage_.email.set_value("player@example.test");
        // A user whose id is unknown: no count is written, no event tracked.
        app()->setAccount(std::make_shared<Account>(Account{0, QStringLiteral("t"), "desk", {}}));
        app()->afterLogin(QStringLiteral("session-2"));
        QCOMPARE(services_->getters_made.size(), 1u);  // the statistics once per process
        app()->startNetworkMap(initial_data_with_one_app());
        QTRY_COMPARE(app()->status(), AppStatus::waiting_remote_config);
        // A failed fetch does not hold the start up: the status goes on to network_map just as
        // after a success, and a log line tells of the missing overlay.
        services_->remote_config->answer(false);
        QCOMPARE(app()->status(), AppStatus::network_map);
        QVERIFY(log_->contains("1 Getting the remote config failed, the overlay will be unvailable"));
        QVERIFY(app()->startProxy());

        QSignalSpy blur(BlurInterface::instance(), &BlurInterface::displayBlur);
        QSignalSpy logged_out(app(), &CorvaneApp::loggedOut);
        // The stored email is dropped within this call, while everything else of the login waits.
        // The proxy must have been started before, since its stop report is what the sign-out
        // waits for.
        app()->logoutUser(true);
        QVERIFY(storage_.email.value().isNull());
        QCOMPARE(blur.size(), 1);
        QCOMPARE(blur[0][0].toString(), QString("Stopping Proxy"));
        QCOMPARE(services_->proxy->calls.back(), std::string("stop"));
        QTest::qWait(20);
        QCOMPARE(logged_out.size(), 0);
        QVERIFY(app()->account());  // nothing released before the report
        QCOMPARE(app()->status(), AppStatus::network_map);

        // The report finishes the sign-out within this very call, so the results are compared
        // directly, with no turn of the event loop between.
        services_->proxy->report_stopped();
        QCOMPARE(logged_out.size(), 1);
        QVERIFY(!app()->proxy());
        QCOMPARE(app()->status(), AppStatus::started);
        // With user id 0 no logged_out event is tracked, but the sending of pending events is
        // still asked for.
        QVERIFY(services_->analytics->tracked.empty());
        QCOMPARE(services_->analytics->calls, std::vector<std::string>{"send_events(5)"});
    }

    // Last: the loop ends.
    void quitAsksWhileConnectionsLiveAndWaitsForAnalytics() {
        app()->setAccount(std::make_shared<Account>(Account{42, QStringLiteral("t"), "desk", {}}));
        app()->afterLogin(QStringLiteral("session-3"));
        // The connection has to stay alive in this local: a live connection is what makes
        // requestQuit ask first. The call then returns with the question shown and quitting()
        // still false, and the quit goes on when the question is accepted.
        auto live = make_test_connection();
        app()->requestQuit(false);
        QCOMPARE(services_->questions.size(), 1u);
        FakeQuestion* question = services_->questions.back().get();
        QCOMPARE(question->title, QString("Warning"));
        QCOMPARE(question->text, QString("Network connections of proxied applications will be closed."));
        QCOMPARE(question->detail, QString("Continue?"));
        QCOMPARE(question->calls, std::vector<std::string>{"show"});
        QVERIFY(!app()->quitting());

        // Set before the question is accepted, so that the quit finds events unsent and has to
        // wait for the completion signal.
        services_->analytics->pending = true;
        QSignalSpy blur(BlurInterface::instance(), &BlurInterface::displayBlur);
        QSignalSpy about_to_quit(app(), &QCoreApplication::aboutToQuit);
        log_->clear();
        // The zero timer delays the acceptance until exec() runs, so the quit has a running loop
        // to end.
        QTimer::singleShot(0, [question] { question->accept(); });
        // At 50 ms the quit must still stand in do_logout, held by the analytics. The second
        // request in that state yields a log line and no second question. pending drops before the
        // completion signal goes out, so a receiver that looks at it finds nothing left to send.
        QTimer::singleShot(50, [&] {
            QCOMPARE(app()->status(), AppStatus::do_logout);
            app()->requestQuit(false);  // a second request while it runs
            services_->analytics->pending = false;
            emit services_->analytics->events_send_completed();
        });
        // Also covers a failed comparison in the lambda above: QCOMPARE returns from the lambda
        // alone, the completion signal is then not sent, and the loop ends here with 3 instead of
        // the expected 0.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(3); });  // never hang the suite
        QCOMPARE(QCoreApplication::exec(), 0);

        QVERIFY(app()->quitting());
        QCOMPARE(blur.size(), 1);
        QCOMPARE(blur[0][0].toString(), QString("Closing Corvane"));
        QCOMPARE(log_->count("4 Waiting for pending analytics send..."), 1u);
        QCOMPARE(log_->count("4 Mixpanel events send completed..."), 1u);
        QCOMPARE(log_->count("4 Stop already in progress"), 1u);
        QCOMPARE(services_->questions.size(), 1u);
        // Unlike a sign-out, which brings the core back and ends in started, a quit stops at
        // logout with the core down and no client base.
        QCOMPARE(app()->status(), AppStatus::logout);
        QVERIFY(!app()->coreStarted());
        QVERIFY(!app()->clientBase());
        QCOMPARE(about_to_quit.size(), 1);
        QCOMPARE(log_->count("4 About to quit"), 1u);
        QVERIFY(!app()->logoutInProgress());
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    std::shared_ptr<TestServices> services_;
    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
    DiagnosticsServer& diagnostics_;
};

int main(int argc, char** argv) {
    // The recorder and the model root come before the application object, so that its construction
    // is already logged and already finds the temporary directory.
    auto log = LogRecorder::install();
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    auto cli = parse_command_line({"--enable-ping-monitoring", "--portalapi=portal.test:9443"});
    CorvaneApp app(argc, argv, *cli);
    CorvaneApp::set_instance(&app);
    TempStorage store;
    auto services = std::make_shared<TestServices>();
    app.setServices(services);
    CorvaneApp::Timings timings;
    // Both delays are cut to 30 ms, far below the five seconds that QTRY_COMPARE waits by default.
    timings.authExpiredLogout = std::chrono::milliseconds(30);
    timings.reuseNotice = std::chrono::milliseconds(30);
    app.setTimings(timings);
    DiagnosticsServer diagnostics({Diagnostics::protocol_word() + " v1\n"});
    auto link = std::make_shared<Diagnostics>(std::make_unique<HeadlessUi>());
    // The link must stand before the tests run, because the core's start reports drivers and
    // configuration through it and the test waits for those frames.
    if (!link->connect(diagnostics.address())) {
        std::fprintf(stderr, "no diagnostics link\n");
        return 1;
    }
    Diagnostics::set_instance_for_tests(link);
    CorvaneAppTest test(services, store.storage, log, diagnostics);
    const int result = QTest::qExec(&test, argc, argv);
    // Both global pointers are cleared while the objects behind them still exist; the locals of
    // main are destroyed after this, in reverse order of declaration.
    Diagnostics::set_instance_for_tests(nullptr);
    CorvaneApp::set_instance(nullptr);
    return result;
}

#include "corvane_app_test.moc"
