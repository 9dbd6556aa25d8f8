// The general-settings setters as asyncSetProperty runs them on pool
// threads (a property write off the GUI thread), many at once while the GUI
// thread reads the same settings and runs what the setters post to it.
// Built with ThreadSanitizer: the controller's sources are compiled into
// this test instrumented (see CMakeLists.txt), so a race between a setter
// and the GUI thread halts the run. The writes come from threads of our own:
// Qt's pool hands its tasks over under Qt's futex locks, which the
// sanitizer cannot see in the uninstrumented Qt, so every pool task would
// be reported; asyncSetProperty itself is tested in
// client_settings_controllers_tests.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/controllers/general_settings_controller.h"
#include "client/core/disk_storage.h"
#include "client/platform/model/system_model.h"
#include "tests/client/app/app_services_double.h"

using namespace corvane;
using namespace app_test;

namespace {

// Fast keys that note a call off the GUI thread: the application object
// replaces them there at sign-out, so a setter must not reach them elsewhere.
class GuiThreadFastKeys : public FastKeysService {
public:
    bool enable() override { return note(); }
    bool disable() override { return note(); }
    std::atomic<int> calls{0};
    std::atomic<int> off_gui_thread{0};

private:
    bool note() {
        ++calls;
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++off_gui_thread;
        return true;
    }
};

class Services : public TestServices {
public:
    std::shared_ptr<FastKeysService> createFastKeys() override { return keys = std::make_shared<GuiThreadFastKeys>(); }
    std::shared_ptr<GuiThreadFastKeys> keys;
};

}  // namespace

class SettingsThreadsTest : public QObject {
    Q_OBJECT
public:
    SettingsThreadsTest(std::shared_ptr<Services> services, TempStorage& store)
        : services_(std::move(services)), store_(store) {}

private slots:
    void initTestCase() {
        app()->init(&store_.storage);
        QTRY_VERIFY_WITH_TIMEOUT(app()->coreStarted(), 20000);
        auto account = std::make_shared<Account>();
        account->user_id = 1;
        app()->setAccount(account);
        app()->afterLogin(QStringLiteral("session"));
    }

    void settersOnPoolThreadsBesideTheGuiThread() {
        GeneralSettingsController settings;
        const QList<QPair<QString, QList<QVariant>>> changes = {
            {QStringLiteral("activateWhenStart"), {true, false}},
            {QStringLiteral("minimizeCorvane"), {true, false}},
            {QStringLiteral("displayNotification"), {false, true}},
            {QStringLiteral("enableHighDPI"), {true, false}},
            {QStringLiteral("smartOptimization"), {false, true}},
            {QStringLiteral("quickKeys"), {true, false}},
            {QStringLiteral("realTimeOptimization"), {true, false}},
            {QStringLiteral("enableHighPriorityQoS"), {true, false}},
            {QStringLiteral("allowDualRoutes"), {false, true}},
            {QStringLiteral("enableHighUdpPorts"), {true, false}},
            {QStringLiteral("accuracyInRoute"), {QStringLiteral("low"), QStringLiteral("medium")}},
            {QStringLiteral("upperProtocolForRoutes"), {QStringLiteral("tcp_udp"), QStringLiteral("auto")}},
            {QStringLiteral("lowerProtocolForRoutes"), {QStringLiteral("ipv4"), QStringLiteral("auto")}},
            {QStringLiteral("packetRedirectionMethod"), {QStringLiteral("nfsdk"), QStringLiteral("auto")}},
            {QStringLiteral("hotkeyToStop"), {true, false}},
            {QStringLiteral("hotkeyToStopAllConnections"), {0x06000051, 0x02000041}},
            {QStringLiteral("startAutomatically"), {true, false}},
        };
        std::atomic<int> done{0};
        std::vector<std::thread> writers;
        for (int round = 0; round < 4; ++round) {
            for (const auto& change : changes) {
                const QByteArray name = change.first.toUtf8();
                const QVariant value = change.second.at(round % 2);
                writers.emplace_back([&settings, &done, name, value] {
                    settings.setProperty(name.constData(), value);
                    ++done;
                });
            }
            // The pages read while the changes run.
            for (int i = 0; i < 20; ++i) {
                (void)settings.accuracyInRoute();
                (void)settings.upperProtocolForRoutes();
                (void)settings.hotkeyToStopAllConnections();
                (void)settings.startAutomatically();
                (void)settings.quickKeys();
                QCoreApplication::processEvents();
            }
            // One round after the other, so that the last one decides.
            QTRY_COMPARE_WITH_TIMEOUT(done.load(), int(writers.size()), 30000);
        }
        for (auto& writer : writers) writer.join();
        // Every switch of the fast keys (one at the start, one per round) ran on the GUI thread.
        QTRY_COMPARE(services_->keys->calls.load(), 5);
        QCOMPARE(services_->keys->off_gui_thread.load(), 0);
        // The last round set the second values.
        QTRY_COMPARE(settings.accuracyInRoute(), QStringLiteral("medium"));
        QVERIFY(!settings.startAutomatically());
        QCOMPARE(settings.hotkeyToStopAllConnections(), 0x02000041);
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    std::shared_ptr<Services> services_;
    TempStorage& store_;
};

int main(int argc, char** argv) {
    QTemporaryDir config;
    ::setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    auto cli = parse_command_line({"--skip-update"});
    int result = 0;
    {
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        QCoreApplication::setApplicationName(QStringLiteral("Corvane"));
        TempStorage store;
        auto services = std::make_shared<Services>();
        app.setServices(services);
        SettingsThreadsTest test(services, store);
        result = QTest::qExec(&test, argc, argv);
        CorvaneApp::set_instance(nullptr);
    }
    return result;
}

#include "settings_threads_test.moc"
