#include "client/app/corvane_app.h"

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <boost/format.hpp>

#include "client/app/account.h"
#include "client/app/not_built_services.h"
#include "client/app/client_base.h"
#include "client/app/diagnostics.h"
#include "client/apps/apps_host.h"
#include "client/core/build_literals.h"
#include "client/core/command_line_interface.h"
#include "client/core/library_version.h"
#include "client/core/reboot_marker.h"
#include "client/core/thread_handoff.h"
#include "client/log/log.h"

namespace corvane {

namespace {

CorvaneApp* g_app = nullptr;
// The key postToMainThread's hand-over is told to the thread sanitizer with:
// one for every post, as the posted call cannot read a key of its own (a
// capture) before it has acquired.
char post_handoff_key;

}  // namespace

CorvaneApp::CorvaneApp(int& argc, char** argv, CommandLineInterface& cli)
    : QApplication(argc, argv), cli_(cli), services_(std::make_shared<NotBuiltServices>()) {
    qRegisterMetaType<AppStatus>();
    qRegisterMetaType<DivertDriver>();
    qRegisterMetaType<ProxyErrorCode>();
    connect(this, &QCoreApplication::aboutToQuit, this, &CorvaneApp::onAboutToQuit);
    installAppsHost();
}

CorvaneApp::~CorvaneApp() {
    if (proxy_) {
        proxy_->stop_for_destruct();
    }
    networkMapTask_.waitForFinished();
    // A sign-out still waiting for analytics when the loop ended (Ctrl+C,
    // SIGTERM) leaves the login's objects: they go now, while the
    // application still exists. As children they would go after it, their
    // requests still running on Qt's network thread without the
    // application's TLS set-up.
    releaseLogin();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The same sign-out leaves the core running too; a joinable core I/O
    // thread must not be destroyed.
    if (clientBase_) {
        clientBase_->join();
        clientBase_.reset();
    }
    removeAppsHost();
    // The shared network manager goes while the application is whole too:
    // its thread closes the kept TLS connections as it ends, and TLS looks
    // up its back-end through the application object.
    delete networkAccessManager_;
    networkAccessManager_ = nullptr;
}

CorvaneApp* CorvaneApp::instance() {
    return g_app;
}

void CorvaneApp::set_instance(CorvaneApp* app) {
    g_app = app;
}

void CorvaneApp::setServices(std::shared_ptr<AppServices> services) {
    services_ = std::move(services);
}

QDir CorvaneApp::dataDir() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Corvane"));
}

void CorvaneApp::setStatus(AppStatus status) {
    if (status == status_) {
        return;
    }
    status_ = status;
    emit statusChanged(status);
    if (Log::enabled()) {
        Log::debug(boost::format("App status: %1%") % app_status_name(status));
    }
    Diagnostics::send("status", app_status_name(status));
}

bool CorvaneApp::postToMainThread(QObject* context, std::function<void()> task) {
    auto* core = QCoreApplication::instance();
    if (core == nullptr) {
        return false;
    }
    auto* timer = new QTimer;
    timer->moveToThread(core->thread());
    timer->setSingleShot(true);
    QPointer<QObject> guard(context);
    QObject::connect(
        timer, &QTimer::timeout, timer,
        [guard, task = std::move(task)] {
            CORVANE_HANDOFF_ACQUIRE(&post_handoff_key);
            if (guard) {
                task();
            }
        },
        Qt::DirectConnection);
    QObject::connect(timer, &QTimer::timeout, timer, &QObject::deleteLater, Qt::DirectConnection);
    CORVANE_HANDOFF_RELEASE(&post_handoff_key);
    return QMetaObject::invokeMethod(timer, "start", Qt::QueuedConnection, Q_ARG(int, 0));
}

EventService* CorvaneApp::eventService() {
    return g_app != nullptr && g_app->login_ ? g_app->login_->eventService : nullptr;
}

QObject* CorvaneApp::pingRuleMonitor() {
    return g_app != nullptr ? g_app->pingRuleMonitor_ : nullptr;
}

QString CorvaneApp::authenticationToken() const {
    return account_ ? account_->authentication_token : QString();
}

QString CorvaneApp::webServiceUrl() const {
    return webServiceUrls_.empty() ? build_literals::default_webservice_url() : webServiceUrls_.front();
}

void CorvaneApp::webServiceHostPort(QString& host, int& port) const {
    const QUrl url(webServiceUrl());
    host = url.host(QUrl::FullyDecoded);
    port = url.port(443);
}

void CorvaneApp::setWebServiceEndpoints(const std::vector<std::pair<std::string, std::uint16_t>>& endpoints) {
    webServiceUrls_.clear();
    for (const auto& [host, port] : endpoints) {
        webServiceUrls_.push_back(QStringLiteral("https://%1:%2").arg(QString::fromStdString(host)).arg(port));
    }
}

std::string CorvaneApp::libraryVersion() {
    if (libraryVersionText_.empty()) {
        std::string text = core_library_file_version();
        if (text.size() >= 4 && text.compare(text.size() - 2, 2, ".0") == 0) {
            text.resize(text.size() - 2);
        }
        libraryVersionText_ = text;
    }
    return libraryVersionText_;
}

QNetworkAccessManager* CorvaneApp::networkAccessManager() {
    if (networkAccessManager_ == nullptr) {
        networkAccessManager_ = new QNetworkAccessManager(this);
    }
    return networkAccessManager_;
}

QNetworkInformation* CorvaneApp::networkInformation() {
    if (networkInformation_ != nullptr) {
        return networkInformation_;
    }
    // Qt's default on Linux is NetworkManager's; without it GLib's network
    // monitor (netlink) still tells reachability and metering.
    if (QNetworkInformation::instance() == nullptr && !QNetworkInformation::loadDefaultBackend() &&
        !QNetworkInformation::loadBackendByName(QStringLiteral("glib"))) {
        Log::error("Cannot load network information backend");
    }
    networkInformation_ = QNetworkInformation::instance();
    return networkInformation_;
}

bool CorvaneApp::isRebootRequired() {
    if (!rebootRequired_) {
        rebootRequired_ = reboot_marker_present();
    }
    return *rebootRequired_;
}

bool CorvaneApp::startMinimized() const {
    return CommandLineInterface::is_set("minimized");
}

bool CorvaneApp::debugBannersEnabled() const {
    return CommandLineInterface::is_set("debug-banners");
}

}  // namespace corvane
