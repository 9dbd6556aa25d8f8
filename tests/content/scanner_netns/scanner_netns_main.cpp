// The scanner pages end to end (root, under a real X server): the real
// ScannerController running the real DNS, ping, speed-test and route tests
// in the diagnostics' namespaces (the client behind three routers, DNS
// stand-ins on the public resolvers' addresses, the system resolver pointed
// at one of them, the speed-test stand-in on the build's speed-test host),
// with the real application, profile and onboarding controllers over a
// fresh settings store. The resolver's file sets no timing, as on a machine
// nobody tuned: the retry of a lost query is the program's own. The QML test
// walks the pages as a user does. Skips (exit 77) without root or the `ip`
// tool.

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "client/app/blur_interface.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/controllers/app_controller.h"
#include "client/controllers/app_icons_controller.h"
#include "client/controllers/fps_boost_controller.h"
#include "client/controllers/games_ping_controller.h"
#include "client/controllers/login_controller.h"
#include "client/controllers/on_boarding_controller.h"
#include "client/controllers/profile_controller.h"
#include "client/core/build_info.h"
#include "client/core/qml_singletons.h"
#include "client/diagnostics/qml/diagnostics_qml_types.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/diagnostics/speedtest.h"
#include "client/models/model_types.h"
#include "client/platform/model/system_model.h"
#include "client/platform/net/resolver_retry.h"
#include "fakes/diagnostics_controller_fake.h"
#include "flow_engine.h"
#include "harness.h"
#include "tests/client/app/app_services_double.h"
#include "tests/client/diagnostics/netns_world.h"
#include "tests/standins/speedtest/speedtest_server.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane;
using namespace corvane::app_test;
using corvane::diagnostics_test::NetnsWorld;

namespace corvane::scanner_flow {
namespace {

// What the test reads of the run and sets in it (singleton `Rig`): the
// analytics events the application sent, in order, and the resolver's
// losses.
class Rig : public QObject {
    Q_OBJECT

public:
    Rig(TestServices& services, dns_standin::DnsServer& resolver) : services_(services), resolver_(resolver) {}

    // The resolver loses the first query for the address of `name`, and
    // answers the next ones with `address`, `delayMs` late.
    Q_INVOKABLE void loseFirstAddressQuery(const QString& name, const QString& address, int delayMs) {
        dns_standin::Entry entry;
        entry.answers.push_back(dns_standin::a("", address.toStdString()));
        entry.lost = 1;
        entry.delay = std::chrono::milliseconds(delayMs);
        resolver_.set(name.toStdString(), dns_standin::kA, entry);
    }

    // The queries for the address of `name` the resolver received.
    Q_INVOKABLE int addressQueries(const QString& name) const {
        int count = 0;
        for (const auto& question : resolver_.queries()) {
            count += question.type == dns_standin::kA && QString::fromStdString(question.name) == name ? 1 : 0;
        }
        return count;
    }

    Q_INVOKABLE QStringList events() const {
        QStringList events;
        if (services_.analytics == nullptr) {
            return events;
        }
        for (const auto& [event, properties] : services_.analytics->tracked) {
            events.append(QString::fromStdString(event));
        }
        return events;
    }

private:
    TestServices& services_;
    dns_standin::DnsServer& resolver_;
};

class Setup : public QObject {
    Q_OBJECT

public:
    explicit Setup(ScannerController::TestFactory factory) : factory_(std::move(factory)) {}

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = corvane::flow::prepare_engine(engine);
        CorvaneApp* app = CorvaneApp::instance();
        context->setContextProperty(QStringLiteral("FpsBoostController"), new FpsBoostController(app, engine));
        context->setContextProperty(QStringLiteral("AppIconsController"), new AppIconsController(engine));
        // The scanner as the program makes it, over the application's store.
        context->setContextProperty(
            QStringLiteral("ScannerController"),
            new ScannerController({[app] { return app->storage(); }, [app] { return app->account(); }}, engine,
                                  factory_));
        // The real-time tab of the analyzer page reads the diagnostics
        // controller, which this run does not exercise.
        context->setContextProperty(QStringLiteral("DiagnosticsController"),
                                    new corvane::harness::DiagnosticsControllerFake(engine));
    }

private:
    ScannerController::TestFactory factory_;
};

}  // namespace
}  // namespace corvane::scanner_flow

int main(int argc, char** argv) {
    // The namespaces and the resolver before any thread starts; from here
    // on the process lives in the client namespace.
    NetnsWorld::make("");
    NetnsWorld* world = NetnsWorld::get();
    if (world == nullptr) {
        std::printf("SKIP: %s\n", NetnsWorld::skipReason().c_str());
        return 77;
    }
    // The program's retry, over the world's resolver file (the stand-ins'
    // threads read no environment); a RES_OPTIONS of the runner would stand
    // in for it.
    ::unsetenv("RES_OPTIONS");
    use_resolver_retry();
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    int result = 0;
    {
        auto cli = parse_command_line({"--skip-update"});
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        auto services = std::make_shared<TestServices>();
        app.setServices(services);

        // The speed-test service on the build's speed-test host, and the
        // port the ping test's TCP probes knock on.
        speedtest_standin::Options options;
        options.addresses = {NetnsWorld::kSpeedtest};
        options.port = 80;
        auto speedtest = world->inNet([&] { return std::make_unique<speedtest_standin::SpeedtestServer>(options); });
        speedtest->update(
            [&](speedtest_standin::Options& o) { o.lists[0] = {speedtest->server("5", NetnsWorld::kSpeedtest)}; });
        // The path through the routers is shorter than a millisecond; a
        // latency answer within its millisecond measures as none, and a
        // server without a latency is one that did not respond.
        speedtest->set_latency_delay(speedtest->server("5", NetnsWorld::kSpeedtest).host, std::chrono::milliseconds(3));
        auto https = world->listen("1.1.1.1", 443);
        if (!https) {
            std::fprintf(stderr, "the resolver service's port 443 could not listen\n");
            return 1;
        }

        TempStorage store;
        if (!init_and_start_core(app, store.storage)) {
            return 1;
        }
        register_model_qml_types();
        registerDiagnosticsQmlTypes();
        QmlSingletons::provide(BlurInterface::instance());
        QmlSingletons::provide(BuildInfo::instance());
        QmlSingletons::provide(new GamesPingController(GamesPingController::Environment::defaults(), &app));
        qmlRegisterSingletonType<corvane::harness::Harness>(
            "Harness", 1, 0, "Harness", [](QQmlEngine*, QJSEngine*) -> QObject* { return new corvane::harness::Harness; });
        corvane::scanner_flow::Rig rig(*services, *world->dns[NetnsWorld::kResolver]);
        qmlRegisterSingletonInstance<corvane::scanner_flow::Rig>("Rig", 1, 0, "Rig", &rig);
        // A shorter speed test (two seconds each way); the other tests as
        // the program makes them.
        corvane::scanner_flow::Setup setup([](ScannerController::Test kind, QObject* parent) -> DiagnosticTest* {
            if (kind == ScannerController::Test::Speedtest) return new Speedtest(2, 2, true, parent);
            return ScannerController::makeTest(kind, parent);
        });
        result = quick_test_main_with_setup(argc, argv, "content_scanner_netns", CORVANE_SCANNER_NETNS_TEST_DIR, &setup);
        CorvaneApp::set_instance(nullptr);
    }
    NetnsWorld::destroy();
    return result;
}

#include "scanner_netns_main.moc"
