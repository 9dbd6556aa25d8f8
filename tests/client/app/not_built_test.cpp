// The application object with only do-nothing neighbours, as the program
// runs while no subsystem behind AppServices is built: it starts the core,
// signs in and out, loads the network map and refuses a proxy, and each
// missing feature says once that it is not built.

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/app/not_built_services.h"
#include "client/core/initial_data.h"
#include "client/platform/model/system_model.h"
#include "tests/client/app/app_services_double.h"

using namespace corvane;
using namespace app_test;

class NotBuiltTest : public QObject {
    Q_OBJECT
public:
    NotBuiltTest(DiskStorage& storage, std::shared_ptr<LogRecorder> log) : storage_(storage), log_(std::move(log)) {}

private slots:
    void theCoreStartsWithoutAnUpdater() {
        QSignalSpy started(app(), &CorvaneApp::started);
        app()->init(&storage_);
        QTRY_COMPARE(started.size(), 1);
        QVERIFY(app()->coreStarted());
        QVERIFY(app()->gamePageNetworkInterfacesModel() != nullptr);
        QVERIFY(!app()->setMultiInternetEnabled(true));  // no discovery to start
    }

    void aLoginRunsToTheNetworkMapAndSignsOut() {
        for (int round = 0; round < 2; ++round) {
            app()->setAccount(std::make_shared<Account>(Account{7, QStringLiteral("token"), "desk", {}}));
            app()->afterLogin(QStringLiteral("session"));
            const LoginObjects* login = app()->login();
            QVERIFY(login != nullptr);
            QVERIFY(login->domainNameServer && login->tunnelKick && login->alertsReceiver && login->analytics &&
                    login->eventService && login->userMessages);

            // The remote configuration fails at once: the loading does not wait for it.
            auto data = QSharedPointer<InitialData>::create();
            QVERIFY(app()->startNetworkMap(data));
            QTRY_COMPARE(app()->status(), AppStatus::network_map);
            QVERIFY(log_->count("1 Getting the remote config failed, the overlay will be unvailable") >= 1);

            // No packet redirection: the proxy is refused, and the user is
            // told once a run, not at every later attempt.
            QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
            QVERIFY(!app()->startProxy());
            QCOMPARE(dialogs.size(), round == 0 ? 1 : 0);
            QVERIFY(!app()->proxy());
            ErrorInterface::instance()->dismissed();

            QSignalSpy logged_out(app(), &CorvaneApp::loggedOut);
            app()->logout(false);
            QCOMPARE(logged_out.size(), 1);
            QCOMPARE(app()->login(), nullptr);
            QCOMPARE(app()->mixpanelClient(), nullptr);
            QVERIFY(app()->coreStarted());  // started again for the next login
        }
        for (const char* feature : {"The analytics client", "The remote configuration", "The icon cache",
                                    "The DNS component", "The updater", "Packet diversion"}) {
            QCOMPARE(log_->count(std::string("3 ") + feature + " is not built"), std::size_t{1});
        }
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
};

int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    auto cli = parse_command_line({});
    CorvaneApp app(argc, argv, *cli);
    CorvaneApp::set_instance(&app);
    TempStorage store;
    NotBuiltTest test(store.storage, log);
    const int result = QTest::qExec(&test, argc, argv);
    CorvaneApp::set_instance(nullptr);
    return result;
}

#include "not_built_test.moc"
