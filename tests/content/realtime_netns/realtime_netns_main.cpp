// The real-time monitoring tab end to end (root): the real diagnostics
// controller and its servers probing inside the namespace harness, with
// the network tools' pingers and the real gateway discovery. The client
// sits in "cli" behind the router "rtr" (its default gateway); "far" holds
// the Internet host's address (which also takes the gateway discovery's
// TCP probe), the ten cloud regions' addresses and a UDP host answering
// DNS queries through the DNS stand-in's encoder, with a latency and a
// loss knob of its own. Skips (exit 77) without root or the `ip` tool.

#include <QApplication>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <memory>
#include <vector>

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
#include "client/diagnostics/diagnostics_controller.h"
#include "client/diagnostics/qml/diagnostics_qml_types.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/models/model_types.h"
#include "client/platform/model/system_model.h"
#include "harness.h"
#include "tests/client/app/app_services_double.h"
#include "tests/netns/netns_harness.h"
#include "tests/standins/dns/dns_server.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane;
using namespace corvane::app_test;

namespace corvane::realtime_netns {
namespace {

// The addresses "far" holds: the Internet host and the cloud regions'.
const char* const kInternet = "10.71.3.20";
const char* const kUdpHost = "10.71.3.30";
const std::uint16_t kGatewayProbePort = 443;
const std::vector<const char*> kRegions = {"13.52.0.10",  "3.80.0.10",  "3.248.0.10", "3.120.0.10", "3.112.0.10",
                                           "18.228.0.10", "13.244.0.10", "15.185.0.10", "13.232.0.10", "3.24.0.10"};

// What the test turns and reads (singleton `Rig`): the UDP host's knobs,
// a silenced address, the namespace facts.
class Rig : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString internetHost READ internetHost CONSTANT)
    Q_PROPERTY(QString udpHost READ udpHost CONSTANT)
    Q_PROPERTY(QString gateway READ gateway CONSTANT)

public:
    Rig(corvane_test::UplinkTopology& topology, QUdpSocket& socket) : topology_(topology), socket_(socket) {
        connect(&socket_, &QUdpSocket::readyRead, this, &Rig::answer);
    }

    QString internetHost() const { return QString::fromLatin1(kInternet); }
    QString udpHost() const { return QString::fromLatin1(kUdpHost); }
    QString gateway() const { return QStringLiteral("10.71.1.1"); }

    // The UDP host answers each query `ms` later, or not at all.
    Q_INVOKABLE void setLatency(int ms) { latency_ = ms; }
    Q_INVOKABLE void setLoss(bool lost) { lost_ = lost; }
    Q_INVOKABLE int queries() const { return queries_; }
    // ICMP to `address` in "far" dropped (true) or answered again.
    Q_INVOKABLE bool silence(const QString& address, bool silent) {
        return corvane_test::in_ns(topology_.far, {"iptables", silent ? "-A" : "-D", "INPUT", "-d",
                                                   address.toStdString(), "-p", "icmp", "-j", "DROP"}) == 0;
    }

private:
    void answer() {
        while (socket_.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket_.receiveDatagram();
            ++queries_;
            if (lost_) {
                continue;
            }
            const QByteArray query = datagram.data();
            const auto reply_bytes = dns_.answer(std::vector<std::uint8_t>(query.begin(), query.end()));
            const QByteArray reply(reinterpret_cast<const char*>(reply_bytes.data()),
                                   static_cast<qsizetype>(reply_bytes.size()));
            // From the bound address: a reply datagram made from the query
            // would carry the interface's first address as its source,
            // which the prober rightly ignores.
            QTimer::singleShot(latency_, this, [this, sender = datagram.senderAddress(),
                                                port = static_cast<quint16>(datagram.senderPort()), reply] {
                socket_.writeDatagram(reply, sender, port);
            });
        }
    }

    corvane_test::UplinkTopology& topology_;
    QUdpSocket& socket_;
    dns_standin::DnsServer dns_{"127.0.0.1", 0};
    int latency_ = 5;
    bool lost_ = false;
    int queries_ = 0;
};

// The IPv4 resolvers the system's resolver asks ("nameserver" lines of
// /etc/resolv.conf). Lookups of address texts are reverse lookups: without
// a resolver that answers, each one waits for the resolver's time-outs.
std::vector<std::string> system_resolvers() {
    std::vector<std::string> resolvers;
    std::ifstream file("/etc/resolv.conf");
    std::string word;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string address;
        if (fields >> word >> address && word == "nameserver" && QHostAddress(QString::fromStdString(address)).protocol() ==
                                                                      QAbstractSocket::IPv4Protocol) {
            resolvers.push_back(address);
        }
    }
    return resolvers;
}

bool on_loopback(const std::string& address) {
    return address.rfind("127.", 0) == 0;
}

bool prepare_far(const corvane_test::UplinkTopology& topology) {
    using corvane_test::in_ns;
    // The router sends what it does not know to "far".
    if (in_ns(topology.rtr, {"ip", "route", "add", "default", "via", "10.71.3.2"}) != 0) {
        return false;
    }
    std::vector<std::string> addresses{kInternet, kUdpHost};
    addresses.insert(addresses.end(), kRegions.begin(), kRegions.end());
    for (const auto& resolver : system_resolvers()) {
        if (!on_loopback(resolver)) {
            addresses.push_back(resolver);
        }
    }
    for (const auto& address : addresses) {
        if (in_ns(topology.far, {"ip", "addr", "add", address + "/32", "dev", "f0"}) != 0) {
            return false;
        }
    }
    return true;
}

class Setup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        corvane::harness::Harness::logEngineWarnings(engine);
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("ErrorInterface"), ErrorInterface::instance());
        context->setContextProperty(QStringLiteral("LoginController"), new LoginController(engine));
        context->setContextProperty(QStringLiteral("AppController"), new AppController(engine));
        context->setContextProperty(QStringLiteral("OnBoardingController"), new OnBoardingController(engine));
        context->setContextProperty(QStringLiteral("ProfileController"), new ProfileController(engine));
        context->setContextProperty(QStringLiteral("FpsBoostController"),
                                    new FpsBoostController(CorvaneApp::instance(), engine));
        context->setContextProperty(QStringLiteral("AppIconsController"), new AppIconsController(engine));
        // The analyzer's tabs as the program makes them, over the
        // application's settings store (the scanner is not exercised);
        // the gateway discovery probes the Internet host (the build's probe
        // host has no resolver here).
        registerDiagnosticsQmlTypes();
        DiagnosticServer::Options options;
        options.gatewayProbeHost = QString::fromLatin1(kInternet);
        options.gatewayProbePort = kGatewayProbePort;
        CorvaneApp* app = CorvaneApp::instance();
        context->setContextProperty(
            QStringLiteral("ScannerController"),
            new ScannerController({[app] { return app->storage(); }, [app] { return app->account(); }}, engine));
        context->setContextProperty(QStringLiteral("DiagnosticsController"),
                                    new DiagnosticsController(app->storage(), engine, options));
    }
};

}  // namespace
}  // namespace corvane::realtime_netns

int main(int argc, char** argv) {
    if (!corvane_test::netns_usable()) {
        std::printf("SKIP: needs root and the ip tool\n");
        return 77;
    }
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    corvane_test::UplinkTopology topology;
    if (!topology.ok() || !corvane::realtime_netns::prepare_far(topology)) {
        std::fprintf(stderr, "the namespaces could not be made\n");
        return 1;
    }
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    int result = 0;
    {
        auto cli = parse_command_line({"--skip-update"});
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        // The UDP host's socket, the gateway probe's listener and the
        // system's resolvers (DNS stand-ins answering every name with
        // NXDOMAIN) live in "far", a resolver on loopback in "cli";
        // everything else in "cli".
        QUdpSocket udp_host;
        QTcpServer probe_listener;
        std::vector<std::unique_ptr<dns_standin::DnsServer>> resolvers;
        {
            using namespace corvane::realtime_netns;
            corvane_test::NetnsEnter far(topology.far);
            for (const auto& resolver : system_resolvers()) {
                if (!on_loopback(resolver)) {
                    resolvers.push_back(std::make_unique<dns_standin::DnsServer>(resolver, 53));
                }
            }
            if (!far.entered() || !udp_host.bind(QHostAddress(QString::fromLatin1(kUdpHost)), 53) ||
                !probe_listener.listen(QHostAddress(QString::fromLatin1(kInternet)), kGatewayProbePort)) {
                std::fprintf(stderr, "the UDP host or the probe listener does not listen\n");
                return 1;
            }
        }
        QObject::connect(&probe_listener, &QTcpServer::newConnection, &probe_listener, [&probe_listener] {
            while (QTcpSocket* socket = probe_listener.nextPendingConnection()) {
                socket->deleteLater();
            }
        });
        corvane_test::NetnsEnter client(topology.cli);
        if (!client.entered()) {
            return 1;
        }
        for (const auto& resolver : corvane::realtime_netns::system_resolvers()) {
            if (corvane::realtime_netns::on_loopback(resolver)) {
                resolvers.push_back(std::make_unique<dns_standin::DnsServer>(resolver, 53));
            }
        }
        auto services = std::make_shared<TestServices>();
        app.setServices(services);
        TempStorage store;
        if (!init_and_start_core(app, store.storage)) {
            return 1;
        }
        register_model_qml_types();
        QmlSingletons::provide(BlurInterface::instance());
        QmlSingletons::provide(BuildInfo::instance());
        QmlSingletons::provide(new GamesPingController(&app));
        qmlRegisterSingletonType<corvane::harness::Harness>(
            "Harness", 1, 0, "Harness", [](QQmlEngine*, QJSEngine*) -> QObject* { return new corvane::harness::Harness; });
        corvane::realtime_netns::Rig rig(topology, udp_host);
        qmlRegisterSingletonInstance<corvane::realtime_netns::Rig>("Rig", 1, 0, "Rig", &rig);
        corvane::realtime_netns::Setup setup;
        result = quick_test_main_with_setup(argc, argv, "content_real_time_netns", CORVANE_REALTIME_NETNS_TEST_DIR,
                                            &setup);
        CorvaneApp::set_instance(nullptr);
    }
    return result;
}

#include "realtime_netns_main.moc"
