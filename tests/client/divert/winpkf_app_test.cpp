// The packet-filter diversion as the application object starts and stops
// it: the doubles factory with the real Proxy, LocalServer and
// WinpkFilterThread over the in-process driver model; the start errors the
// diversion reports, and the two ways of stopping.

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>

#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/app/account.h"
#include "client/core/initial_data.h"
#include "client/divert/winpkf_thread.h"
#include "client/platform/model/system_model.h"
#include "client/proxy/proxy.h"
#include "compat/ndisapi/ndisapi_fake.h"
#include "tests/client/app/app_services_double.h"
#include "tests/standins/event_service/event_service_standin.h"
#include "tests/standins/qt_trust.h"

using namespace corvane;
using namespace app_test;
using corvane::standins::EventServiceStandin;
using corvane::standins::TestCa;

namespace {

// The doubles, but the proxy is the real one with the packet-filter diversion.
class DivertServices : public TestServices {
public:
    std::shared_ptr<ProxyService> createProxy(QObject*) override {
        auto made = std::make_shared<Proxy>(
            [this](DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> pcbs) -> std::shared_ptr<DivertThread> {
                auto environment = WinpkFilterThread::application_environment();
                if (tweak) tweak(environment);
                diversion = std::make_shared<WinpkFilterThread>(driver, std::move(pcbs), environment);
                return diversion;
            });
        real_proxy = made;
        return made;
    }
    std::function<void(WinpkFilterThread::Environment&)> tweak;
    std::shared_ptr<WinpkFilterThread> diversion;
    std::weak_ptr<Proxy> real_proxy;
};

void reset_driver(bool loaded) {
    ndisapi::fake::reset();
    ndisapi::fake::set_driver_loaded(loaded);
    ndisapi::fake::Adapter eth;
    eth.name = "eth0";
    const unsigned char mac[6] = {0x02, 0, 0, 0, 0, 0x01};
    std::memcpy(eth.mac, mac, 6);
    ndisapi::fake::add_adapter(eth);
}

}  // namespace

class DivertAppTest : public QObject {
    Q_OBJECT
public:
    DivertAppTest(std::shared_ptr<DivertServices> services, DiskStorage& storage, std::shared_ptr<LogRecorder> log,
                  EventServiceStandin& events)
        : services_(std::move(services)), storage_(storage), log_(std::move(log)), events_(events) {}

private slots:
    void initTestCase() {
        QSignalSpy started(app(), &CorvaneApp::started);
        app()->init(&storage_);
        QTRY_COMPARE(started.size(), 1);
        app()->setAccount(std::make_shared<Account>(Account{42, QStringLiteral("token-42"), "desk", {}}));
        app()->afterLogin(QStringLiteral("session-1"));
        auto data = QSharedPointer<InitialData>::create();
        data->apps.append(game_app_info(730, QStringLiteral("Arena")));
        QVERIFY(app()->startNetworkMap(data));
        QTRY_COMPARE(app()->status(), AppStatus::waiting_remote_config);
        services_->remote_config->answer(true);
        services_->drivers.available = {DivertDriver::winpkf};
        storage_.packet_redirection_method2.set_value(QStringLiteral("winpkf"));
    }

    void cleanup() {
        if (app()->proxy()) app()->stopProxy(false);
        QTRY_VERIFY(!app()->proxy());
        for (int i = 0; i < 7; ++i) ErrorInterface::instance()->dismissed();
        services_->tweak = {};
        services_->diversion.reset();
        QTRY_VERIFY(services_->real_proxy.expired());
    }

    void startErrors_data() {
        QTest::addColumn<bool>("driverLoaded");
        QTest::addColumn<bool>("tableRefused");
        QTest::addColumn<bool>("withShaper");
        QTest::addColumn<bool>("startAnswer");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("no shaper") << true << false << false << false << "Traffic shaper is not set";
        QTest::newRow("driver not loaded")
            << false << false << true << true
            << "Corvane driver is not installed or failed to load. Please reboot your machine and reinstall Corvane, "
               "if error persist contact our support.";
        QTest::newRow("table refused") << true << true << true << true << "Cannot update filter rules";
    }

    void startErrors() {
        QFETCH(bool, driverLoaded);
        QFETCH(bool, tableRefused);
        QFETCH(bool, withShaper);
        QFETCH(bool, startAnswer);
        QFETCH(QString, dialog);
        reset_driver(driverLoaded);
        ndisapi::fake::refuse_filter_table(tableRefused);
        if (!withShaper) services_->tweak = [](WinpkFilterThread::Environment& e) { e.traffic_shaper.reset(); };
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        QSignalSpy stopped(app(), &CorvaneApp::proxy_stopped);
        QCOMPARE(app()->startProxy(), startAnswer);
        QTRY_VERIFY(!dialogs.isEmpty());
        QCOMPARE(dialogs[0][0].toString(), QString("Proxy error"));
        QCOMPARE(dialogs[0][1].toString(), dialog);
        // Whatever failed, even before anything ran, the proxy ends with
        // `stopped` and is released, so that a later start is possible.
        QTRY_VERIFY(!app()->proxy());
        QCOMPARE(stopped.size(), 1);
        if (!driverLoaded) {
            QTRY_VERIFY(!events_.requests().empty());
        }
    }

    void startsCapturesAndStops() {
        reset_driver(true);
        QSignalSpy started(app(), &CorvaneApp::proxy_started);
        QSignalSpy stopped(app(), &CorvaneApp::proxy_stopped);
        QVERIFY(app()->startProxy());
        QCOMPARE(started.size(), 1);
        QVERIFY(services_->diversion);
        QVERIFY(services_->diversion->is_running());
        QTRY_COMPARE(ndisapi::fake::filter_tables().size(), std::size_t{1});
        // Asynchronous stop: the call returns, `stopped` follows.
        app()->stopProxy(false);
        QTRY_COMPARE(stopped.size(), 1);
        QVERIFY(!app()->proxy());
    }

    void aSynchronousStopEndsBeforeItReturns() {
        reset_driver(true);
        QVERIFY(app()->startProxy());
        auto diversion = services_->diversion;
        QSignalSpy stopped(diversion.get(), &DivertThread::stopped);
        diversion->stop(true);  // as a proxy being destroyed stops it
        QCOMPARE(stopped.size(), 1);  // emitted before the call returned
        QVERIFY(!diversion->is_running());
        QTRY_VERIFY(!app()->proxy());  // the application object saw the end too
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    std::shared_ptr<DivertServices> services_;
    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
    EventServiceStandin& events_;
};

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
    corvane::standins::trust(ca);
    TempStorage store;
    auto services = std::make_shared<DivertServices>();
    app.setServices(services);
    DivertAppTest test(services, store.storage, log, events);
    const int result = QTest::qExec(&test, argc, argv);
    CorvaneApp::set_instance(nullptr);
    return result;
}

#include "winpkf_app_test.moc"
