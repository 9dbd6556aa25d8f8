// The settings controllers on the application object and a settings store in
// a temporary folder: AppController, AsyncController, OnBoardingController,
// ProfileController and GeneralSettingsController.

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSemaphore>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <climits>
#include <memory>

#include "client/app/account.h"
#include "client/app/blur_interface.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/controllers/app_controller.h"
#include "client/controllers/async_controller.h"
#include "client/controllers/general_settings_controller.h"
#include "client/controllers/login_controller.h"
#include "client/controllers/on_boarding_controller.h"
#include "client/controllers/profile_controller.h"
#include "client/core/disk_storage.h"
#include "client/core/initial_data.h"
#include "client/core/reboot_marker.h"
#include "client/core/qml_singletons.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"
#include "libcorvane/api/ping_protocols.h"
#include "tests/client/app/app_services_double.h"

#include "tests/client/controllers/qt_warning_count.h"

// Runs the settings controllers against one application object, one temporary store and one set of
// service doubles, and checks what is stored, signalled and passed on. main() points the config
// and system-model folders at temporary ones before the application exists, and initTestCase()
// waits for its core to start. That state carries over between tests: a login made by
// sign_in_objects() stays, and several tests put back what they changed, so the order of the slots
// matters. Changes made through asyncSetProperty() run on pool threads and report back through the
// event loop, which is why their results are waited for.
Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane;
using namespace app_test;

namespace {

// Tells a stored value from a default, which reading the setting cannot do. The table name is
// pasted in because SQL cannot bind identifiers, while the key is bound. The lock is declared
// first and so outlives the query. A query that fails also answers false, the same as a missing
// row.
bool has_row(DiskStorage& storage, const QString& table, const QString& key) {
    std::lock_guard lock(storage.database_mutex());
    QSqlQuery query(storage.connection());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE name = ?").arg(table));
    query.addBindValue(key);
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

// A control as the pages build it: an item with an AsyncChangeHandler child
// that holds a load indicator.
struct Control {
    // The item starts disabled and the indicator visible, the look of a control whose change is
    // under way, so a test can see both being undone when the change ends.
    Control() {
        item.setEnabled(false);
        handler = new QQuickItem(&item);
        handler->setObjectName(QStringLiteral("AsyncChangeHandler"));
        indicator = new QQuickItem(handler);
        indicator->setVisible(true);
        // A plain QQuickItem declares no such property, so this adds a dynamic one, held as a
        // QObject pointer.
        handler->setProperty("loadIndicator", QVariant::fromValue<QObject*>(indicator));
    }
    // Owns the handler, which owns the indicator; destroying the Control therefore takes all
    // three, as closing a page would.
    QQuickItem item;
    QQuickItem* handler;
    QQuickItem* indicator;
};

// A controller whose one setting waits until the test lets it go.
class SlowController : public AsyncController {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
public:
    int value() const { return value_; }
    // Holds its pool thread: one started permit says that the setter was entered, then it waits
    // for one go permit. The value changes only after that, so a test can act while the change is
    // in flight.
    void setValue(int v) {
        started.release();
        go.acquire();
        value_ = v;
    }
    QSemaphore started;
    // Needs one permit for each change a test starts. A setter left without one keeps its pool
    // thread waiting for good.
    QSemaphore go;

private:
    // Written on a pool thread and read on the test's thread.
    std::atomic<int> value_{0};
};

}  // namespace

// QTest runs the private slots in the order they are declared, and the tests count on it: the
// banner test expects no analytics before its own sign-in, and the last one quits the application.
class SettingsControllersTest : public QObject {
    Q_OBJECT
public:
    // The store is kept by reference and must outlive this object; main() declares it first. The
    // services are shared with the application, so a change to a double here is what the
    // application sees.
    SettingsControllersTest(std::shared_ptr<TestServices> services, TempStorage& store)
        : services_(std::move(services)), store_(store) {}

private slots:
    void initTestCase() {
        app()->init(&store_.storage);
        // The core comes up asynchronously. If it does not within 10 seconds, QTest skips the
        // remaining tests.
        QTRY_VERIFY_WITH_TIMEOUT(app()->coreStarted(), 10000);
    }

    // ---- AppController ----

    // A write the file refuses reaches the window through the controller,
    // counted, while the controller answers the new value.
    void appRefusedWriteIsSignalledAndCounted() {
        AppController controller;
        QSignalSpy failed(&controller, &AppController::settingWriteFailed);
        // A baseline, because the counter may already hold failures from before this test.
        const int before = controller.settingWriteFailures();
        // The mutex is let go when the lambda returns, so the controller's own write can take it
        // afterwards. QVERIFY2 leaves just the lambda on failure, not the test.
        auto exec = [this](const QString& sql) {
            std::lock_guard lock(store_.storage.database_mutex());
            QSqlQuery query(store_.storage.connection());
            QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
        };
        // Both kinds of write are refused, so the test does not depend on whether the row exists
        // yet.
        for (const char* event : {"INSERT", "UPDATE"}) {
            exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON general__integer "
                                "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END")
                     .arg(QLatin1String(event)));
        }
        // Picks a value that differs from the current one, so that the comparison below cannot
        // pass on the old value: from -1 it writes 1, from 1 it writes 0.
        controller.setApplicationWindowSize(controller.applicationWindowSize() == 1 ? 0 : 1);
        const int chosen = controller.applicationWindowSize();
        // Dropped before the checks, because a failing check leaves the slot at once and the
        // triggers would then refuse the writes of later tests.
        exec(QStringLiteral("DROP TRIGGER refuse_INSERT"));
        exec(QStringLiteral("DROP TRIGGER refuse_UPDATE"));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(controller.settingWriteFailures(), before + 1);
        // The setting answers the new value although the table refused it.
        QCOMPARE(store_.storage.window_size.value().toInt(), chosen);
        // With the triggers gone this write goes through without a new failure. It also leaves the
        // size unset, which the next test expects.
        controller.resetApplicationWindowSize();
        QCOMPARE(failed.size(), 1);
    }

    void appSettingsWriteThroughAndResetOnce() {
        AppController controller;
        QSignalSpy size(&controller, &AppController::applicationWindowSizeChanged);
        // -1 stands for no size chosen.
        QCOMPARE(controller.applicationWindowSize(), -1);
        controller.setApplicationWindowSize(2);
        controller.setApplicationWindowSize(2);
        // Setting the same value signals again, but a second reset does not: two sets and two
        // resets below make three signals.
        QCOMPARE(size.size(), 2);
        QCOMPARE(store_.storage.window_size.value().toInt(), 2);
        controller.resetApplicationWindowSize();
        controller.resetApplicationWindowSize();
        QCOMPARE(size.size(), 3);
        QCOMPARE(size.last().at(0).toInt(), -1);

        QSignalSpy csat(&controller, &AppController::dontShowCsatChanged);
        controller.setDontShowCsat(true);
        QVERIFY(controller.dontShowCsat());
        QCOMPARE(csat.size(), 1);
        controller.resetDontShowCsat();
        QVERIFY(!controller.dontShowCsat());

        // The stored value is a number; one other than 0 and 1 has to read as true as well.
        store_.storage.discord_modal_shown.set_value(5);
        QVERIFY(controller.discordModalShown());
        controller.setGeneralOnboardingSurvey(QStringLiteral("{\"a\":1}"));
        QCOMPARE(controller.generalOnboardingSurvey(), QStringLiteral("{\"a\":1}"));
    }

    void languageLoadsTheTranslationOrChangesNothing() {
        AppController controller;
        QSignalSpy changed(&controller, &AppController::applicationLanguageChanged);
        QCOMPARE(controller.applicationLanguage(), QStringLiteral("en_US"));
        // The language is at its default already, so a reset has nothing to signal.
        controller.resetApplicationLanguage();
        QCOMPARE(changed.size(), 0);

        controller.setApplicationLanguage(QStringLiteral("pt_BR"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(store_.storage.language_code.value().toString(), QStringLiteral("pt_BR"));
        // Looked up through the installed translator, so this shows that the translation was
        // loaded and not just that the code was stored.
        QCOMPARE(QCoreApplication::translate("LoginController", "Logging in"), QStringLiteral("Entrando"));

        // No translation: nothing stored, nothing emitted, and the language
        // in effect still translates.
        controller.setApplicationLanguage(QStringLiteral("fr_FR"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(controller.applicationLanguage(), QStringLiteral("pt_BR"));
        QCOMPARE(QCoreApplication::translate("LoginController", "Logging in"), QStringLiteral("Entrando"));
        // Also brings back the English texts that the next test starts from.
        controller.resetApplicationLanguage();
        QCOMPARE(controller.applicationLanguage(), QStringLiteral("en_US"));
    }

    // As the program gives it to the pages: a context property the engine
    // owns. A switch must reach the texts already on screen.
    void languageSwitchRetranslatesTheEnginesPages() {
        // Made before the engine and read after the engine is gone, so warnings raised during its
        // teardown count too.
        test::QtWarningCount warnings;
        {
            QQmlEngine engine;
            auto* controller = new AppController(&engine);
            engine.rootContext()->setContextProperty(QStringLiteral("AppController"), controller);
            QQmlComponent component(&engine);
            // The text is a binding on an object that stays the same through both switches; it
            // changes only if the engine evaluates its translations again.
            component.setData(R"(import QtQml
QtObject { property string text: qsTranslate("LoginController", "Logging in") }
)",
                              QUrl(QStringLiteral("qrc:/retranslate_test.qml")));
            // Declared after the engine and the component, and so destroyed before them.
            std::unique_ptr<QObject> page(component.create());
            QVERIFY2(page != nullptr, qPrintable(component.errorString()));
            QCOMPARE(page->property("text").toString(), QStringLiteral("Logging in"));
            controller->setApplicationLanguage(QStringLiteral("pt_BR"));
            QCOMPARE(page->property("text").toString(), QStringLiteral("Entrando"));
            controller->resetApplicationLanguage();
            QCOMPARE(page->property("text").toString(), QStringLiteral("Logging in"));
        }
        QCOMPARE(warnings.count(), 0);
    }

    void startCountStopsAtTheLargestInt() {
        AppController controller;
        // Without a stored count the first call answers 1. The call itself does the counting, so
        // two calls in a row give 1 and 2.
        store_.storage.start_count.erase();
        QCOMPARE(controller.getStartCount(), 1);
        QCOMPARE(controller.getStartCount(), 2);
        // One more would overflow an int; the count stays at the limit both in the answer and in
        // the store.
        store_.storage.start_count.set_value(INT_MAX);
        QCOMPARE(controller.getStartCount(), INT_MAX);
        QCOMPARE(store_.storage.start_count.value().toInt(), INT_MAX);
    }

    void proxySignalsHideTheOverlay() {
        AppController controller;
        // Shortens the wait before the overlay is hidden to 1 ms, so the hides below arrive soon.
        controller.set_blur_delay(1);
        QSignalSpy running(&controller, &AppController::proxyRunningChanged);
        QSignalSpy blur(BlurInterface::instance(), &BlurInterface::hideBlur);
        // The signals are sent by hand and no proxy runs here. Start and stop each lead to one
        // hide after the delay.
        emit app()->proxy_started(DivertDriver::nfsdk);
        QCOMPARE(running.size(), 1);
        QTRY_COMPARE(blur.size(), 1);
        emit app()->proxy_stopped();
        QCOMPARE(running.size(), 2);
        QTRY_COMPARE(blur.size(), 2);
        QVERIFY(!controller.proxyRunning());
    }

    void bannersFallBackToTheCacheAndReportOnce() {
        AppController controller;
        QCOMPARE(controller.remoteBannersJson(), QStringLiteral("[]"));  // no analytics yet
        sign_in_objects();
        QCOMPARE(controller.remoteBannersJson(), QStringLiteral("[]"));
        // Read a second time to show that the failure is reported once and not for each read.
        QCOMPARE(controller.remoteBannersJson(), QStringLiteral("[]"));
        int reports = 0;
        for (const auto& [event, props] : services_->analytics->tracked) {
            if (event == "remote_banners_fetch_failed") {
                ++reports;
                // Nothing was fetched before, so there is no cached list to fall back on and the
                // answer stays an empty array.
                QCOMPARE(props, (EventProperties{{"has_cache", "false"}}));
            }
        }
        QCOMPARE(reports, 1);
    }

    // The count the sidebar shows the community servers page by is the
    // application's list's, read again each time the apps load.
    void communityServersCountFollowsTheLoadedList() {
        AppController controller;
        QSignalSpy changed(&controller, &AppController::numCommunityServersChanged);
        QVERIFY(services_->community_model != nullptr);
        services_->community_model->server_count = 3;
        emit app()->appsLoaded();
        QCOMPARE(controller.numCommunityServers(), 3);
        // Loaded again with the count still 3, which must not signal.
        emit app()->appsLoaded();
        services_->community_model->server_count = 0;
        emit app()->appsLoaded();
        QCOMPARE(controller.numCommunityServers(), 0);
        // Three loads give two signals, for 0 to 3 and for 3 to 0.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[0][0].toInt(), 3);
    }

    void openUrlRefusesOtherSchemes() {
        AppController controller;
        QStringList opened;
        // Desktop services call the handler by slot name on this object, so no browser opens. The
        // handler is set for the whole process, hence the unset at the end.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "record_url");
        opened_.clear();
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        controller.openUrl(QStringLiteral("https://example.test/page"));
        QCOMPARE(opened_, QStringList{QStringLiteral("https://example.test/page")});
        controller.openUrl(QStringLiteral("file:///usr/bin/xterm"));
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().at(0).toString(), QStringLiteral("Failed"));
        QCOMPARE(dialogs.first().at(1).toString(),
                 QStringLiteral("Could not open URL file:///usr/bin/xterm in your browser."));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        // The error interface is shared by the tests, so the dialog raised here is closed before
        // the next test raises its own.
        ErrorInterface::instance()->dismissed();
    }

    // ---- AsyncController ----

    void overlappingChangesReleaseEveryControlAtZero() {
        // Both setters have to be inside setValue() at the same time, which takes two pool
        // threads. Which of them gets the first go permit is not fixed, so the test checks counts
        // and controls but not the value.
        SlowController controller;
        Control first;
        Control second;
        controller.asyncSetProperty(QStringLiteral("value"), 1, &first.item);
        controller.asyncSetProperty(QStringLiteral("value"), 2, &second.item);
        QCOMPARE(controller.pendingChanges(), 2);
        QSignalSpy finished(&controller, &AsyncController::asyncChangeFinished);
        // Waits until both changes are running; without it the single permit below could end the
        // first change before the second had begun.
        controller.started.acquire(2);
        controller.go.release(1);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(controller.pendingChanges(), 1);
        // One change has finished, but neither control is released while another is pending, not
        // even the one whose change is done.
        QVERIFY(!first.item.isEnabled());
        QVERIFY(!second.item.isEnabled());
        controller.go.release(1);
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(controller.pendingChanges(), 0);
        QVERIFY(first.item.isEnabled());
        QVERIFY(second.item.isEnabled());
        QVERIFY(!first.indicator->isVisible());
        QVERIFY(!second.indicator->isVisible());
    }

    void closedPageNullItemAndUnknownProperty() {
        SlowController controller;
        QSignalSpy finished(&controller, &AsyncController::asyncChangeFinished);
        // On the heap so that it can be destroyed while its change is still running.
        auto* page = new Control;
        controller.asyncSetProperty(QStringLiteral("value"), 3, &page->item);
        // Makes sure the setter has been entered before the page goes away.
        controller.started.acquire();
        delete page;  // closed while the change runs
        controller.go.release();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(controller.value(), 3);

        // The permit is given in advance, so the setter runs through without waiting. A null item
        // means that there is no control to release.
        controller.go.release();
        controller.asyncSetProperty(QStringLiteral("value"), 4, nullptr);
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(controller.value(), 4);

        Control control;
        // A name without a property still counts as a finished change and releases its control;
        // otherwise the page would stay disabled.
        controller.asyncSetProperty(QStringLiteral("noSuchProperty"), 5, &control.item);
        QTRY_COMPARE(finished.size(), 3);
        QVERIFY(control.item.isEnabled());
        QCOMPARE(controller.pendingChanges(), 0);
        // QObject::setProperty() adds a dynamic property when the name is not declared, which
        // would show up in this list.
        QVERIFY(controller.dynamicPropertyNames().isEmpty());  // nothing added from a pool thread
    }

    // ---- OnBoardingController ----

    void onboardingRecordAndCompletion() {
        store_.storage.on_boarding.erase();
        OnBoardingController fresh;
        QCOMPARE(fresh.step(), 0);
        QVERIFY(!fresh.isOnboardingInProgress());
        QVERIFY(!fresh.isOnboardingCompleted());
        QVERIFY(fresh.firstOnboardingCarouselUsage());
        QVERIFY(!fresh.skipShowOnboardingCarousel());
        // Reading the defaults must not write a record.
        QVERIFY(!has_row(store_.storage, QStringLiteral("state__text"), QStringLiteral("on_boarding")));

        fresh.setStep(3);
        // The record is a JSON object that holds just the keys set so far, here only the step.
        QCOMPARE(QJsonDocument::fromJson(store_.storage.on_boarding.value().toByteArray()).object(),
                 (QJsonObject{{QStringLiteral("step"), 3}}));
        // A second controller starts from the store, so this shows the step was saved and not
        // merely kept in memory.
        QCOMPARE(OnBoardingController().step(), 3);

        sign_in_objects();
        const auto completions = [this] {
            int n = 0;
            for (const auto& entry : services_->analytics->tracked) n += entry.first == "onboarding_completed";
            return n;
        };
        // The analytics double keeps events from earlier tests, so the completions are compared
        // with a starting count.
        const int before = completions();
        QSignalSpy completed(&fresh, &OnBoardingController::isOnboardingCompletedChanged);
        fresh.setIsOnboardingCompleted(true);
        fresh.setIsOnboardingCompleted(true);
        // The second call signals again but does not report a second completion.
        QCOMPARE(completed.size(), 2);
        QCOMPARE(completions(), before + 1);

        // Moved off its default first, so the first reset has something to undo; the second reset
        // finds nothing and stays silent.
        fresh.setfirstOnboardingCarouselUsage(false);
        QSignalSpy carousel(&fresh, &OnBoardingController::firstOnboardingCarouselUsageChanged);
        fresh.resetfirstOnboardingCarouselUsage();
        fresh.resetfirstOnboardingCarouselUsage();
        QCOMPARE(carousel.size(), 1);

        fresh.setSkipShowOnboardingCarousel(true);
        QSignalSpy step(&fresh, &OnBoardingController::stepChanged);
        fresh.reset();
        QCOMPARE(step.size(), 1);
        QCOMPARE(step.first().at(0).toInt(), 0);
        QVERIFY(!fresh.isOnboardingCompleted());
        // Kept apart from the onboarding record, so the reset that deletes the record leaves this
        // choice in place.
        QVERIFY(fresh.skipShowOnboardingCarousel());
        QVERIFY(!has_row(store_.storage, QStringLiteral("state__text"), QStringLiteral("on_boarding")));

        // Valid JSON, but an array where an object is expected: it has to read as an empty record
        // with the defaults.
        store_.storage.on_boarding.set_value(QStringLiteral("[1,2]"));
        QCOMPARE(OnBoardingController().step(), 0);
        QVERIFY(OnBoardingController().firstOnboardingCarouselUsage());
        store_.storage.on_boarding.erase();
    }

    // ---- ProfileController ----

    void profileFollowsTheAccount() {
        // Earlier tests may have signed in, so the account is taken away to see the answers
        // without one.
        app()->setAccount(nullptr);
        ProfileController profile;
        QCOMPARE(profile.affiliateId(), QStringLiteral("0"));
        QCOMPARE(profile.userId(), QString());
        QVERIFY(!profile.ispContractUpdated());

        auto account = std::make_shared<Account>();
        // The id is held unsigned but shown signed: -42 is stored as 4294967254 and has to read as
        // -42 again.
        account->user_id = static_cast<std::uint32_t>(-42);
        account->email = QStringLiteral("p@example.test");
        account->client_id = 9;
        account->isp_contract = IspContract{false, QStringLiteral("Fiber"), QStringLiteral("https://x.test/i.png")};
        app()->setAccount(account);
        QSignalSpy email(&profile, &ProfileController::emailChanged);
        QSignalSpy ip(&profile, &ProfileController::ipAddressChanged);
        // Sent by hand after the account is in place. The profile signals its properties on a
        // login whether or not they changed, so the address is signalled although the test sets
        // none.
        emit app()->loggedIn();
        QCOMPARE(email.size(), 1);
        QCOMPARE(ip.size(), 1);
        QCOMPARE(profile.email(), QStringLiteral("p@example.test"));
        QCOMPARE(profile.userId(), QStringLiteral("-42"));
        QCOMPARE(profile.clientId(), QStringLiteral("9"));

        QSignalSpy updated(&profile, &ProfileController::ispContractUpdatedChanged);
        profile.setIspContractUpdated(true);
        profile.setIspContractUpdated(true);
        QCOMPARE(updated.size(), 1);
        // The flag is written to the shared account itself and not to a copy inside the
        // controller.
        QVERIFY(account->isp_contract->updated);
    }

    // ---- GeneralSettingsController ----

    void generalSettingsFreshValuesAndTables() {
        // Expects that none of these settings has been stored yet, so a test that changes them
        // belongs after this one.
        GeneralSettingsController settings;
        QVERIFY(settings.activateWhenStart());
        QVERIFY(!settings.minimizeCorvane());
        QVERIFY(settings.displayNotification());
        QVERIFY(!settings.enableHighDPI());
        QVERIFY(settings.smartOptimization());
        QVERIFY(settings.allowDualRoutes());
        QCOMPARE(settings.accuracyInRoute(), QStringLiteral("high"));
        QCOMPARE(settings.upperProtocolForRoutes(), QStringLiteral("auto"));
        QCOMPARE(settings.packetRedirectionMethod(), QStringLiteral("auto"));
        QCOMPARE(settings.hotkeyToStopAllConnections(), 0x06000051);

        QSignalSpy accuracy(&settings, &GeneralSettingsController::accuracyInRouteChanged);
        // The names are matched with their case, so this one is refused without a signal.
        settings.setAccuracyInRoute(QStringLiteral("Medium"));
        QCOMPARE(accuracy.size(), 0);
        settings.setAccuracyInRoute(QStringLiteral("medium"));
        QCOMPARE(settings.accuracyInRoute(), QStringLiteral("medium"));

        // Text that matches no known choice is stored as given, but the protocols stay unset and
        // the getter answers auto.
        settings.setUpperProtocolForRoutes(QStringLiteral("ICMP"));
        QCOMPARE(store_.storage.upper_ping_protocols.value().toString(), QStringLiteral("ICMP"));
        QCOMPARE(libcorvane::UpperPingProtocols::m_user_protocols.load(), libcorvane::UpperPingProtocols::kNotSet);
        QCOMPARE(settings.upperProtocolForRoutes(), QStringLiteral("auto"));
        settings.setUpperProtocolForRoutes(QStringLiteral("tcp_udp"));
        QCOMPARE(libcorvane::UpperPingProtocols::m_user_protocols.load(), libcorvane::UpperPingProtocols::kTcpAndUdp);
        // The protocols live in a static member shared by the whole process, so the reset also
        // clears them for what runs later.
        settings.resetUpperProtocolForRoutes();
        QCOMPARE(libcorvane::UpperPingProtocols::m_user_protocols.load(), libcorvane::UpperPingProtocols::kNotSet);

        QSignalSpy dpi(&settings, &GeneralSettingsController::enableHighDPIChanged);
        // The reset value is not the fresh one: this setting starts as false and a reset makes it
        // true, which is why a signal is due.
        settings.resetEnableHighDPI();
        QCOMPARE(dpi.size(), 1);
        QVERIFY(settings.enableHighDPI());

        QSignalSpy same(&settings, &GeneralSettingsController::minimizeCorvaneChanged);
        settings.setMinimizeCorvane(true);
        settings.setMinimizeCorvane(true);
        // Setting an equal value signals again here, unlike the contract flag of the profile.
        QCOMPARE(same.size(), 2);

        settings.resetHotkeyToStopAllConnections();
        // A reset clears the hotkey to 0 and does not bring back the fresh combination.
        QCOMPARE(settings.hotkeyToStopAllConnections(), 0);
    }

    void generalSettingsReachTheTunnelKickAndFastKeys() {
        sign_in_objects();
        GeneralSettingsController settings;
        // Drops calls recorded earlier, so that entries 0 and 1 below belong to the two setters
        // that follow.
        services_->tunnel_kick->calls.clear();
        settings.setHotkeyToStop(true);
        settings.setHotkeyToStopAllConnections(0x06000051);
        QTRY_COMPARE(services_->tunnel_kick->calls.size(), 2u);
        QCOMPARE(services_->tunnel_kick->calls[0], std::string("set_enabled(1)"));
        // The combined value is split before it is passed on: 0x06000051 becomes the key 0x51 and
        // the modifiers 0x06000000.
        QCOMPARE(services_->tunnel_kick->calls[1],
                 "set_key_sequence(" + std::to_string(0x51) + "," + std::to_string(0x06000000) + ")");
        QCOMPARE(store_.storage.tunnel_kick_modifiers.value().toUInt(), 0x06000000u);

        QSignalSpy keys(&settings, &GeneralSettingsController::quickKeysChanged);
        settings.setQuickKeys(true);
        QVERIFY(settings.quickKeys());
        QCOMPARE(services_->fast_keys->count("enable"), 1u);
    }

    void generalSettersRunOnPoolThreads() {
        sign_in_objects();
        GeneralSettingsController settings;
        // The three changes may finish in any order, so the test waits for the number of finished
        // changes and then looks at the values.
        QSignalSpy finished(&settings, &AsyncController::asyncChangeFinished);
        Control a;
        Control b;
        Control c;
        // The test before this one turned the setting on, so false is a real change.
        settings.asyncSetProperty(QStringLiteral("hotkeyToStop"), false, &a.item);
        settings.asyncSetProperty(QStringLiteral("accuracyInRoute"), QStringLiteral("low"), &b.item);
        settings.asyncSetProperty(QStringLiteral("realTimeOptimization"), true, &c.item);
        QTRY_COMPARE(finished.size(), 3);
        QVERIFY(!settings.hotkeyToStop());
        QCOMPARE(settings.accuracyInRoute(), QStringLiteral("low"));
        QVERIFY(settings.realTimeOptimization());
        QVERIFY(a.item.isEnabled() && b.item.isEnabled() && c.item.isEnabled());
    }

    // A driver that is not there: an error, the page shown the current one again, nothing stored.
    void aMissingDriverIsRefused_data() {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QList<int>>("available");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("message");
        // The numbers are driver values: with just 0 available the driver in use is winpkf, and
        // with just 1 it is nfsdk. Each row asks for the one that is absent.
        QTest::newRow("WFP") << "nfsdk" << QList<int>{0} << "winpkf" << "Beta - WFP driver is not available";
        QTest::newRow("NDIS, no restart pending") << "winpkf" << QList<int>{1} << "nfsdk"
                                                  << "Legacy - NDIS driver is not available";
    }
    void aMissingDriverIsRefused() {
        QFETCH(QString, requested);
        QFETCH(QList<int>, available);
        QFETCH(QString, current);
        QFETCH(QString, message);
        clear_dialogs();
        set_available(available);
        // Keeps the NDIS driver from opening, so it counts as missing and not as waiting for a
        // restart; the latter would raise a question instead of this error.
        services_->drivers.winpkfilter_opens = false;
        store_.storage.packet_redirection_method2.set_value(QStringLiteral("auto"));
        GeneralSettingsController settings;
        QVERIFY(!settings.ndisRequiresReboot());
        QSignalSpy method(&settings, &GeneralSettingsController::packetRedirectionMethodChanged);
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        // A refused change must not ask for a restart, so the journal has to keep this length.
        const auto restarts = SystemModel::journal().entries().size();
        settings.setPacketRedirectionMethod(requested);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().at(0).toString(), QStringLiteral("Cannot change packet redirection method"));
        QCOMPARE(dialogs.first().at(1).toString(), message);
        QTRY_COMPARE(method.size(), 1);
        // The signal names the driver in use, while the stored setting below is still auto.
        QCOMPARE(method.first().at(0).toString(), current);
        QCOMPARE(settings.packetRedirectionMethod(), QStringLiteral("auto"));
        QCOMPARE(SystemModel::journal().entries().size(), restarts);
        clear_dialogs();
    }

    // NDIS installed but waiting for a restart: the user is asked; "Cancel"
    // keeps everything, "Restart" stores the choice and asks for the restart.
    void ndisWaitingForARestartAsksTheUser() {
        clear_dialogs();
        // The NDIS driver is left out of the available ones but does open, and main() has set the
        // reboot marker; together these make the controller report that a restart is needed.
        set_available({1});
        services_->drivers.winpkfilter_opens = true;
        store_.storage.packet_redirection_method2.set_value(QStringLiteral("nfsdk"));
        GeneralSettingsController settings;
        QVERIFY(settings.ndisRequiresReboot());
        QSignalSpy method(&settings, &GeneralSettingsController::packetRedirectionMethodChanged);
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        const auto journal = SystemModel::journal().entries().size();

        settings.setPacketRedirectionMethod(QStringLiteral("winpkf"));
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().mid(0, 5), (QVariantList{QStringLiteral("Restart needed"),
                                                          QStringLiteral("Please restart the system to use the NDIS driver"),
                                                          QStringLiteral("info"), QStringLiteral("Cancel"),
                                                          QStringLiteral("Restart")}));
        // Nothing is signalled while the question is open.
        QCOMPARE(method.size(), 0);
        // The buttons are pressed by sending the dialog's own signals, a click and then the
        // closing.
        ErrorInterface::instance()->leftButtonClicked();
        ErrorInterface::instance()->dismissed();
        QCOMPARE(method.size(), 1);
        // The page has already moved to the new choice, so the signal carries the old one to put
        // it back.
        QCOMPARE(method.first().at(0).toString(), QStringLiteral("nfsdk"));
        QCOMPARE(settings.packetRedirectionMethod(), QStringLiteral("nfsdk"));
        QCOMPARE(SystemModel::journal().entries().size(), journal);

        settings.setPacketRedirectionMethod(QStringLiteral("winpkf"));
        QCOMPARE(dialogs.size(), 2);
        ErrorInterface::instance()->rightButtonClicked();
        QCOMPARE(settings.packetRedirectionMethod(), QStringLiteral("winpkf"));
        // Without the capability the request cannot be made, so the journal is checked only where
        // it can. The choice is stored in both cases.
        if (restart_permitted()) {
            const auto entries = SystemModel::journal().entries();
            QCOMPARE(entries.size(), journal + 1);
            QCOMPARE(entries.back(), std::string("Restart requested: system restart"));
        }
        // Waiting for the restart, the page keeps the new choice.
        ErrorInterface::instance()->dismissed();
        // Still the one signal from the cancelled round.
        QCOMPARE(method.size(), 1);
        // The doubles and the store are shared with the tests that follow, so both are put back.
        services_->drivers.winpkfilter_opens = false;
        store_.storage.packet_redirection_method2.set_value(QStringLiteral("auto"));
        clear_dialogs();
    }

    void autostartEntryUnderTheConfigHome() {
        GeneralSettingsController settings;
        QSignalSpy changed(&settings, &GeneralSettingsController::startAutomaticallyChanged);
        QVERIFY(!settings.startAutomatically());
        settings.setStartAutomatically(true);
        QCOMPARE(changed.size(), 1);
        QVERIFY(settings.startAutomatically());
        // main() set this variable to a temporary folder, so the desktop entry does not end up in
        // the user's own autostart folder.
        const QDir autostart(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart"));
        const QStringList entries = autostart.entryList({QStringLiteral("*.desktop")});
        QCOMPARE(entries.size(), 1);
        QFile entry(autostart.filePath(entries.first()));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY2(text.contains(QStringLiteral("corvane_autostart")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("--minimized")), qPrintable(text));
        // A new controller has to find the state from the entry on disk.
        QVERIFY(GeneralSettingsController().startAutomatically());
        settings.resetStartAutomatically();
        QVERIFY(autostart.entryList({QStringLiteral("*.desktop")}).isEmpty());

        // A stored wish from an older client is carried out once and forgotten.
        store_.storage.start_automatically.set_value(true);
        // Construction alone carries out the stored wish: the entry appears and the row is gone
        // afterwards.
        GeneralSettingsController repaired;
        QVERIFY(repaired.startAutomatically());
        QVERIFY(!has_row(store_.storage, QStringLiteral("general__integer"), QStringLiteral("start_automatically")));
        // Removes the entry again for the tests that follow.
        repaired.setStartAutomatically(false);
    }

    // As the program hands them to the pages: by name at the root context.
    void controllersFromQml() {
        // The controllers are declared outside the engine's block, so they outlive the bindings
        // that read them.
        LoginController login;
        AppController application;
        OnBoardingController onboarding;
        ProfileController profile;
        GeneralSettingsController general;
        store_.storage.optimization_accuracy.set_value(100);

        test::QtWarningCount warnings;
        {
            QQmlEngine engine;
            // The module lives in the program's resources, and the plugin import at the top of the
            // file links it in; the page's import of it needs both.
            engine.addImportPath(QStringLiteral("qrc:/"));
            QQmlContext* context = engine.rootContext();
            context->setContextProperty(QStringLiteral("LoginController"), &login);
            context->setContextProperty(QStringLiteral("AppController"), &application);
            context->setContextProperty(QStringLiteral("OnBoardingController"), &onboarding);
            context->setContextProperty(QStringLiteral("ProfileController"), &profile);
            context->setContextProperty(QStringLiteral("GeneralSettingsController"), &general);
            QQmlComponent component(&engine);
            // The page reads the controllers through bindings, then writes back once it is
            // complete: two plain property writes and one asynchronous change for its own control.
            // That control has the shape which the Control struct builds in C++.
            component.setData(R"(import QtQml
import QtQuick
import corvane
Item {
    property bool stepSeen: false
    property string status: LoginController.loginStatus
    property bool inProgress: LoginController.isLoginInProgress()
    property int windowSize: AppController.applicationWindowSize
    property string accuracy: GeneralSettingsController.accuracyInRoute
    property string affiliate: ProfileController.affiliateId
    property alias control: control
    Connections {
        target: OnBoardingController
        function onStepChanged(value) { stepSeen = value === 4 }
    }
    Item {
        id: control
        enabled: false
        Item {
            objectName: "AsyncChangeHandler"
            property QtObject loadIndicator: Item { visible: true }
        }
    }
    Component.onCompleted: {
        OnBoardingController.step = 4
        AppController.applicationWindowSize = 1
        GeneralSettingsController.asyncSetProperty("accuracyInRoute", "medium", control)
    }
}
)",
                              QUrl(QStringLiteral("qrc:/singletons_test.qml")));
            // Component.onCompleted runs inside create(), so the results of the plain writes can
            // be checked right after it, while the asynchronous change has to be waited for.
            const std::unique_ptr<QObject> object(component.create());
            QVERIFY2(object, qPrintable(component.errorString()));
            QVERIFY(object->property("stepSeen").toBool());
            QCOMPARE(object->property("windowSize").toInt(), 1);
            QCOMPARE(object->property("affiliate").toString(), QStringLiteral("0"));
            QVERIFY(!object->property("inProgress").toBool());
            auto* control = object->property("control").value<QQuickItem*>();
            QVERIFY(control != nullptr);
            // The control is declared disabled and nothing else in the page enables it, so this
            // shows that the change has finished.
            QTRY_VERIFY(control->isEnabled());
            QTRY_COMPARE(object->property("accuracy").toString(), QStringLiteral("medium"));
        }
        QCOMPARE(warnings.count(), 0);
    }

    // Last: it signs in, runs the proxy and quits the application object.
    // A driver change while the proxy runs restarts it; when the user quits,
    // the proxy's stop leaves the "Closing Corvane" overlay up.
    void driverChangeRestartsTheProxyAndQuittingKeepsTheOverlay() {
        clear_dialogs();
        set_available({0, 1});
        store_.storage.packet_redirection_method2.set_value(QStringLiteral("nfsdk"));
        sign_in_objects();
        auto data = QSharedPointer<InitialData>::create();
        data->apps.append(game_app_info(730, QStringLiteral("Arena")));
        QVERIFY(app()->startNetworkMap(data));
        // The remote configuration is answered only once the application waits for it; the proxy
        // is started after that.
        QTRY_COMPARE(app()->status(), AppStatus::waiting_remote_config);
        services_->remote_config->answer(true);

        AppController controller;
        controller.set_blur_delay(1);
        GeneralSettingsController settings;
        QSignalSpy hidden(BlurInterface::instance(), &BlurInterface::hideBlur);
        QSignalSpy shown(BlurInterface::instance(), &BlurInterface::displayBlur);
        QSignalSpy started(app(), &CorvaneApp::proxy_started);
        QVERIFY(app()->startProxy());
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().at(0).value<DivertDriver>(), DivertDriver::nfsdk);
        // Waits for the hide that belongs to this start, so it is not taken for one from the
        // restart.
        QTRY_COMPARE(hidden.size(), 1);

        // The same driver again: nothing to restart.
        settings.setPacketRedirectionMethod(QStringLiteral("nfsdk"));
        QCOMPARE(services_->proxy->count("stop"), 0u);
        // Drops the overlays shown so far, so that the driver change can be counted from zero.
        shown.clear();
        settings.setPacketRedirectionMethod(QStringLiteral("winpkf"));
        QCOMPARE(settings.packetRedirectionMethod(), QStringLiteral("winpkf"));
        // The change asks for the stop at once, but the new start follows only when the double
        // reports that the proxy has stopped.
        QCOMPARE(services_->proxy->count("stop"), 1u);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().at(0).toString(), QStringLiteral("Changing Packet Redirection"));
        QCOMPARE(shown.first().at(1).toString(), QStringLiteral("to NDIS"));
        services_->proxy->report_stopped();
        QTRY_COMPARE(started.size(), 2);
        QCOMPARE(started.last().at(0).value<DivertDriver>(), DivertDriver::winpkf);
        QVERIFY(app()->proxy() && app()->proxy()->running());
        // The restart's overlay goes; its hides are all in before the quit.
        settle();
        // One hide came from the first start, so more than one means that the restart's overlay
        // was hidden as well.
        QVERIFY(hidden.size() > 1);

        // Cleared after settle(), so a late hide from the restart cannot be counted against the
        // quit.
        hidden.clear();
        shown.clear();
        QSignalSpy stopped(app(), &CorvaneApp::proxy_stopped);
        app()->requestQuit(true);
        QVERIFY(app()->quitting());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().at(0).toString(), QStringLiteral("Closing Corvane"));
        services_->proxy->report_stopped();
        QCOMPARE(stopped.size(), 1);
        QVERIFY(!controller.proxyRunning());
        // A hide would come after the controller's 1 ms delay.
        settle();
        // A stop normally hides the overlay, as proxySignalsHideTheOverlay shows; during a quit
        // the closing message has to stay.
        QCOMPARE(hidden.size(), 0);
        QCOMPARE(app()->status(), AppStatus::logout);
    }

    // A slot, so that the desktop services can call it by name. It takes an argument, so QTest
    // does not run it as a test.
    void record_url(const QUrl& url) { opened_ << url.toString(); }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    // The per-login objects (analytics, tunnel kick) as a sign-in makes them.
    void sign_in_objects() {
        // The login lasts for the rest of the run, so later calls change nothing. The doubles keep
        // their recorded calls too, which is why tests clear them or compare with an earlier
        // count.
        if (app()->login() != nullptr) {
            return;
        }
        auto account = std::make_shared<Account>();
        account->user_id = 1;
        app()->setAccount(account);
        app()->afterLogin(QStringLiteral("session"));
    }

    // Runs the event loop until a 50 ms timer fires: every shorter timer
    // started before has fired by then.
    void settle() {
        bool later = false;
        QTimer::singleShot(50, this, [&later] { later = true; });
        QTRY_VERIFY(later);
    }

    // Replaces the whole set, so a test starts from exactly the drivers it names.
    void set_available(const QList<int>& drivers) {
        services_->drivers.available.clear();
        for (int d : drivers) services_->drivers.available.insert(static_cast<DivertDriver>(d));
    }

    static void clear_dialogs() {
        // One pass for the dialog on show, one for each that can be queued and one to spare; a
        // dialog left over would hold back the next test's.
        for (std::size_t i = 0; i <= ErrorInterface::kMaxQueuedDialogs + 1; ++i) ErrorInterface::instance()->dismissed();
    }

    // Whether a restart can be asked for at all (the shutdown capability).
    static bool restart_permitted() {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return false;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("CapPrm:")) {
                // The label takes 7 characters and the rest is a hexadecimal mask:
                // 0000000000400000 has bit 22 set and gives 1.
                return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> 22) & 1;  // CAP_SYS_BOOT
            }
        }
        return false;
    }

    std::shared_ptr<TestServices> services_;
    TempStorage& store_;
    // Filled by record_url() and cleared by the test that uses it.
    QStringList opened_;
};

// The folders have to be redirected before the application object exists, so that nothing reads or
// writes the real ones. The result of the tests becomes the exit code.
int main(int argc, char** argv) {
    // Both temporary folders are declared outside the inner block, so they are removed after the
    // application and the store are gone.
    QTemporaryDir config;
    ::setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    // An NDIS install waits for a restart; whether the driver opens is the test's double.
    set_reboot_marker(true);
    auto cli = parse_command_line({"--skip-update"});
    int result = 0;
    {
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
        TempStorage store;
        auto services = std::make_shared<TestServices>();
        // Handed over before any test runs, since initTestCase() starts the application with these
        // doubles.
        app.setServices(services);
        SettingsControllersTest test(services, store);
        result = QTest::qExec(&test, argc, argv);
        // Clears the global pointer while the application still exists, so nothing finds it
        // through instance() during the teardown that follows.
        CorvaneApp::set_instance(nullptr);
    }
    return result;
}

#include "settings_controllers_test.moc"
