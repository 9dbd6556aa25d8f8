// The sign-in page, the loading screen and the region selection page with
// the real controllers: the application object over the program's shared
// core library, signed in to the web-service stand-in (a separate process
// serving the demo accounts of scripts/demo-accounts.txt and the full
// catalogue, as scripts/run does) whose bridges are relay stand-ins on
// loopback, and the portal stand-in for the password change. The QML tests
// type with key events into the real pages inside the harness's main window.

#include <QApplication>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "client/app/blur_interface.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/app/log_setup.h"
#include "client/controllers/app_controller.h"
#include "client/controllers/game_page_controller.h"
#include "client/controllers/general_settings_controller.h"
#include "client/controllers/login_controller.h"
#include "client/controllers/multi_internet_controller.h"
#include "client/controllers/network_map_controller.h"
#include "client/controllers/on_boarding_controller.h"
#include "client/controllers/profile_controller.h"
#include "client/core/build_info.h"
#include "client/core/custom_network_access_manager_factory.h"
#include "client/core/qml_singletons.h"
#include "client/models/model_types.h"
#include "client/platform/model/system_model.h"
#include "client/routes/network_map.h"
#include "harness.h"
#include "tests/client/app/app_services_double.h"
#include "tests/standins/oauth/oauth_provider_standin.h"
#include "tests/standins/portal/portal_standin.h"
#include "tests/standins/relay/relay_standin.h"
#include "tests/standins/test_ca.h"
#include "tests/standins/webservice/standin_server_process.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane;
using namespace corvane::app_test;

namespace corvane::flow {
namespace {

// The application object's neighbours: the doubles, but a real client
// network map driven by the real controller.
class Services : public TestServices {
public:
    std::shared_ptr<ClientNetworkMap> createNetworkMap() override {
        return std::make_shared<NetworkMap>(CorvaneApp::instance()->clientBase(), CoreRouteQueries::real(),
                                            [] { return std::optional<std::uint8_t>(0x3F); });
    }
    NetworkMapControllerService* networkMapController() override { return NetworkMapController::instance(); }
};

// What the tests reach as the singleton `Standins`: the stand-ins' knobs.
class Flow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* portal READ portal CONSTANT)

public:
    Flow(QObject* portal, corvane::standins::StandinProcess* service) : portal_(portal), service_(service) {}
    QObject* portal() const { return portal_; }

    // Stops the web-service stand-in at once: every later request fails.
    Q_INVOKABLE void stopService() {
        service_->kill();
        service_->waitForFinished(5000);
    }

private:
    QObject* portal_;
    corvane::standins::StandinProcess* service_;
};

// The user's browser for the Discord sign-in: opens the provider's page,
// which redirects at once, and follows the redirect to the client's
// listener.
class Browser : public QObject {
    Q_OBJECT

public slots:
    void open(const QUrl& url) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* page = network_.get(request);
        connect(page, &QNetworkReply::finished, this, [this, page] {
            page->deleteLater();
            const QUrl next = page->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            if (next.isValid()) {
                QNetworkReply* callback = network_.get(QNetworkRequest(next));
                connect(callback, &QNetworkReply::finished, callback, &QObject::deleteLater);
            }
        });
    }

private:
    QNetworkAccessManager network_;
};

class Setup : public QObject {
    Q_OBJECT

public:
    explicit Setup(corvane::standins::OAuthProviderStandin* provider) : provider_(provider) {}

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->setNetworkAccessManagerFactory(&factory_);
        corvane::harness::Harness::logEngineWarnings(engine);
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("ErrorInterface"), ErrorInterface::instance());
        if (NetworkMapController::instance() == nullptr) {
            network_map_controller_ = new NetworkMapController;
        }
        context->setContextProperty(QStringLiteral("NetworkMapController"), NetworkMapController::instance());
        auto* login = new LoginController(engine);
        login->set_discord_provider(provider_->authorization_url(), provider_->token_url());
        context->setContextProperty(QStringLiteral("LoginController"), login);
        context->setContextProperty(QStringLiteral("AppController"), new AppController(engine));
        context->setContextProperty(QStringLiteral("OnBoardingController"), new OnBoardingController(engine));
        context->setContextProperty(QStringLiteral("ProfileController"), new ProfileController(engine));
        context->setContextProperty(QStringLiteral("GeneralSettingsController"),
                                    new GeneralSettingsController(engine));
        // Its IPv6 test connects to loopback, not to the build's test host.
        auto game_page = GamePageController::defaultOptions();
        game_page.ipv6TestHost = QStringLiteral("::1");
        context->setContextProperty(QStringLiteral("GamePageController"), new GamePageController(engine, game_page));
        auto* multi_internet = MultiInternetController::forApplication(CorvaneApp::instance());
        multi_internet->setParent(engine);
        QmlSingletons::provide(multi_internet);
    }

private:
    CustomNetworkAccessManagerFactory factory_;
    corvane::standins::OAuthProviderStandin* provider_;
    NetworkMapController* network_map_controller_ = nullptr;
};

}  // namespace
}  // namespace corvane::flow

int main(int argc, char** argv) {
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    auto log = LogRecorder::install();
    install_library_log_hooks();

    relay_standin::RelayConfig relay_config;
    relay_config.bridges = relay_standin::make_bridges(3);
    relay_standin::RelayStandin relay(relay_config);
    // As scripts/run starts it: the accounts (passwords included) from the file.
    QStringList arguments{QStringLiteral(CORVANE_WS_PONG_TOKEN), QStringLiteral("accounts=" CORVANE_DEMO_ACCOUNTS),
                          QStringLiteral("discord=discord-access-1,discord-user@corvane.test"),
                          QStringLiteral("catalogue=full")};
    arguments << corvane::standins::bridge_arguments(relay.bridges());
    corvane::standins::StandinProcess server;
    const auto started = corvane::standins::start_trusted_standin_server(
        server, QStringLiteral(CORVANE_WEBSERVICE_STANDIN_SERVER), arguments);
    if (!started) return 1;

    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    corvane::standins::TestCa portal_ca("Corvane portal stand-in CA");
    const auto portal_certificate = portal_ca.issue_localhost();

    int result = 0;
    {
        // The application object first (it is the QApplication).
        std::string ws = "--ws=localhost:" + started->port.toStdString();
        auto cli = parse_command_line({"--skip-update", ws.c_str()});
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        // The portal listens on this thread's event loop, so it is made once
        // the application exists; its address is read when the application
        // object initializes.
        auto portal = std::make_unique<corvane::standins::PortalStandin>(
            QByteArray::fromStdString(portal_certificate.certificate_pem),
            QByteArray::fromStdString(portal_certificate.private_key_pem));
        cli->portalapi = portal->baseUrl().mid(int(sizeof("https://")) - 1).toStdString();
        // The Discord provider and the browser that follows its redirect.
        corvane::standins::OAuthProviderStandin provider(portal_ca, QStringLiteral(CORVANE_DISCORD_CLIENT_ID));
        provider.set_access_token(QStringLiteral("discord-access-1"));
        corvane::flow::Browser browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(started->ca_file) +
                              QSslCertificate::fromData(QByteArray::fromStdString(portal_ca.certificate_pem())));
        QSslConfiguration::setDefaultConfiguration(tls);
        auto services = std::make_shared<corvane::flow::Services>();
        app.setServices(services);
        // The remote configuration arrives as soon as it is asked for.
        QObject::connect(&app, &CorvaneApp::statusChanged, &app, [services](AppStatus status) {
            if (status == AppStatus::waiting_remote_config) {
                QTimer::singleShot(0, [services] { services->remote_config->answer(true); });
            }
        });
        QmlSingletons::provide(BlurInterface::instance());
        QmlSingletons::provide(BuildInfo::instance());
        // The model types the window's files create, as the program registers them.
        register_model_qml_types();
        qmlRegisterSingletonType<corvane::harness::Harness>(
            "Harness", 1, 0, "Harness", [](QQmlEngine*, QJSEngine*) -> QObject* { return new corvane::harness::Harness; });
        corvane::flow::Flow flow(portal.get(), &server);
        qmlRegisterSingletonInstance<corvane::flow::Flow>("Standins", 1, 0, "Standins", &flow);
        TempStorage store;
        if (!init_and_start_core(app, store.storage)) {
            return 1;
        }
        corvane::flow::Setup setup(&provider);
        result = quick_test_main_with_setup(argc, argv, "content_sign_in_flow", CORVANE_FLOW_TEST_DIR, &setup);
        if (result != 0 || std::getenv("CORVANE_FLOW_LOG") != nullptr) {
            for (const auto& line : log->lines()) std::fprintf(stderr, "log: %s\n", line.c_str());
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        if (!provider.violations().isEmpty()) {
            std::fprintf(stderr, "the OAuth provider saw: %s\n", qPrintable(provider.violations().join(QLatin1Char('\n'))));
            result = result == 0 ? 1 : result;
        }
        portal.reset();
        CorvaneApp::set_instance(nullptr);
    }
    server.closeWriteChannel();
    server.waitForFinished(10000);
    return result;
}

#include "sign_in_flow_main.moc"
