// The multi-internet page end to end (root): the real controller over the
// application object's real interface model, in the namespace harness's
// client namespace with its two uplinks; the public-address lookup goes to
// the web service's address, where a stand-in behind the router answers
// with the address it sees and a provider per uplink. Priorities land in
// the system model's interface table and the renewal in its journal. Skips
// (exit 77) without root or the `ip` tool.

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <net/if.h>
#include <sys/socket.h>

#include <cstdio>
#include <memory>

#include "client/app/blur_interface.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/controllers/app_controller.h"
#include "client/controllers/login_controller.h"
#include "client/controllers/multi_internet_controller.h"
#include "client/controllers/on_boarding_controller.h"
#include "client/controllers/profile_controller.h"
#include "client/core/build_info.h"
#include "client/core/qml_singletons.h"
#include "client/network/network_interfaces_model.h"
#include "client/platform/model/ip_interface_table.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"
#include "client/controllers/fps_boost_controller.h"
#include "flow_engine.h"
#include "harness.h"
#include "tests/client/app/app_services_double.h"
#include "tests/client/network/lookup_standin.h"
#include "tests/netns/netns_harness.h"
#include "tests/standins/test_ca.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane;
using namespace corvane::app_test;

namespace corvane::netns_flow {
namespace {

// The doubles of the application object's neighbours, but the real
// interface model.
class Services : public TestServices {
public:
    NetworkInterfacesService* createNetworkInterfacesModel(QObject* parent) override {
        return model = new NetworkInterfacesModel(parent);
    }
    NetworkInterfacesModel* model = nullptr;
};

// What the test reads of the machine it runs on (singleton `Rig`).
class Rig : public QObject {
    Q_OBJECT

public:
    Rig(CorvaneApp& app, Services& services) : app_(app), services_(services) {}

    // The IPv4 interface metric the system model holds for an interface of
    // the client namespace; -1 when it has no row.
    Q_INVOKABLE int metric(const QString& interface_name) const {
        IpInterfaceRow row;
        row.Family = AF_INET;
        row.InterfaceIndex = ::if_nametoindex(interface_name.toUtf8().constData());
        return IpInterfaceTable::instance().entry(row) == 0 ? static_cast<int>(row.Metric) : -1;
    }
    Q_INVOKABLE QStringList journal() const {
        QStringList entries;
        for (const auto& entry : SystemModel::journal().entries()) {
            entries.append(QString::fromStdString(entry));
        }
        return entries;
    }
    Q_INVOKABLE int interfaceCount() const { return static_cast<int>(services_.model->interfaces().size()); }
    Q_INVOKABLE bool discoveryRunning() const { return services_.model->isDiscoveryRunning(); }
    Q_INVOKABLE bool multiInternetEnabled() const { return app_.isMultiInternetEnabled(); }

private:
    CorvaneApp& app_;
    Services& services_;
};

class Setup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        QQmlContext* context = corvane::flow::prepare_engine(engine);
        context->setContextProperty(QStringLiteral("FpsBoostController"), new FpsBoostController(CorvaneApp::instance(), engine));
        auto* multi_internet = MultiInternetController::forApplication(CorvaneApp::instance());
        multi_internet->setParent(engine);
        QmlSingletons::provide(multi_internet);
    }
};

}  // namespace
}  // namespace corvane::netns_flow

int main(int argc, char** argv) {
    if (!corvane_test::netns_usable()) {
        std::printf("SKIP: needs root and the ip tool\n");
        return 77;
    }
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    corvane_test::UplinkTopology topology;
    if (!topology.ok()) {
        std::fprintf(stderr, "the namespaces could not be made\n");
        return 1;
    }
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    corvane::standins::TestCa ca("Corvane multi-internet flow CA");

    int result = 0;
    {
        auto cli = parse_command_line({"--skip-update"});
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        // The lookup's far end listens behind the router; everything else
        // runs in the client namespace (threads made from here on too).
        std::unique_ptr<corvane_test::LookupStandin> lookup;
        {
            corvane_test::NetnsEnter far(topology.far);
            if (!far.entered()) {
                return 1;
            }
            lookup = std::make_unique<corvane_test::LookupStandin>(ca);
        }
        if (!lookup->isListening()) {
            std::fprintf(stderr, "the lookup stand-in does not listen\n");
            return 1;
        }
        corvane_test::NetnsEnter client(topology.cli);
        if (!client.entered()) {
            return 1;
        }
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(ca.certificate_pem())));
        QSslConfiguration::setDefaultConfiguration(tls);

        auto services = std::make_shared<corvane::netns_flow::Services>();
        app.setServices(services);
        QmlSingletons::provide(BlurInterface::instance());
        QmlSingletons::provide(BuildInfo::instance());
        qmlRegisterSingletonType<corvane::harness::Harness>(
            "Harness", 1, 0, "Harness", [](QQmlEngine*, QJSEngine*) -> QObject* { return new corvane::harness::Harness; });
        TempStorage store;
        if (!init_and_start_core(app, store.storage)) {
            return 1;
        }
        // The web service's address is the lookup stand-in's.
        app.setWebServiceEndpoints({{"10.71.3.2", 443}});
        corvane::netns_flow::Rig rig(app, *services);
        qmlRegisterSingletonInstance<corvane::netns_flow::Rig>("Rig", 1, 0, "Rig", &rig);
        corvane::netns_flow::Setup setup;
        result = quick_test_main_with_setup(argc, argv, "content_multi_internet_netns", CORVANE_NETNS_FLOW_TEST_DIR,
                                            &setup);
        CorvaneApp::set_instance(nullptr);
    }
    return result;
}

#include "multi_internet_netns_main.moc"
