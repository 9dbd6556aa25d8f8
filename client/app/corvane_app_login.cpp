// Around one login: the services made after sign-in, the reaction to a
// session the service ended, the sign-out that releases every per-login
// object in order and starts the core again, and the quit request that runs
// the same sign-out and ends the event loop.

#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QTimer>

#include <boost/format.hpp>

#include <exception>
#include <thread>

#include "client/app/account.h"
#include "client/app/blur_interface.h"
#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/app/event_service.h"
#include "client/core/build_info.h"
#include "client/core/build_literals.h"
#include "client/core/command_line_interface.h"
#include "client/core/disk_storage.h"
#include "client/log/log.h"
#include "client/platform/system/system_info.h"

namespace corvane {

namespace {

// The stored per-user counts; anything but an object reads as an empty one.
QJsonObject stored_total_connections(DiskStorage* storage) {
    if (storage == nullptr) {
        return {};
    }
    return QJsonDocument::fromJson(storage->total_connections_json.value().toString().toUtf8()).object();
}

}  // namespace

void CorvaneApp::afterLogin(const QString& sessionId) {
    login_ = std::make_unique<LoginObjects>();
    auto& login = *login_;
    login.domainNameServer = services_->createDomainNameServer();
    sessionId_ = sessionId;

    if (CommandLineInterface::is_set("enable-ping-monitoring")) {
        login.pingMonitor = services_->createPingMonitor(this);
    }

    try {
        login.tunnelKick = services_->createTunnelKick(this);
        if (storage_ != nullptr) {
            login.tunnelKick->set_key_sequence(storage_->tunnel_kick_key_code.value().toInt(),
                                               storage_->tunnel_kick_modifiers.value().toInt());
            login.tunnelKick->set_enabled(storage_->tunnel_kick_enabled.value().toBool());
        }
    } catch (const std::exception& e) {
        Log::error(std::string("Cannot init tunnel kick: ") + e.what());
    }

    login.alertsReceiver = services_->createAlertsReceiver(this);
    loadTotalConnections();

    login.analytics = services_->createAnalytics(this);
    const QString os = QStringLiteral("%1 %2").arg(QSysInfo::prettyProductName(),
                                                   is_64bit_os() ? QStringLiteral("64-bit") : QStringLiteral("32-bit"));
    login.analytics->add_common_prop("$os", os.toStdString());
    login.analytics->add_common_prop("client_version", client_version());
    connect(login.analytics, &AnalyticsService::events_send_completed, this,
            &CorvaneApp::on_mixpanel_events_send_completed);

    if (!statsRequested_) {
        requestStats();
        statsRequested_ = true;
    }

    login.eventService = new EventService(account_.get(), sessionId_, this);

    if (!userMessagesBeforeLogin()) {
        startUserMessages();
    }
    emit loggedIn();
}

void CorvaneApp::startUserMessages() {
    auto* messages = login_->userMessages = services_->createUserMessages(this);
    auto* errors = ErrorInterface::instance();
    connect(messages, &UserMessagesService::messageAdded, errors, &ErrorInterface::userMessageAdded);
    connect(messages, &UserMessagesService::messageUpdated, errors, &ErrorInterface::userMessageUpdated);
    connect(messages, &UserMessagesService::messageRemoved, errors, &ErrorInterface::userMessageRemoved);
}

QString CorvaneApp::totalConnectionsKey() const {
    return QStringLiteral("%1@%2").arg(account_->user_id).arg(QString::fromStdString(account_->identifier));
}

void CorvaneApp::loadTotalConnections() {
    totalConnections_ = 0;
    if (!account_) {
        return;
    }
    const QJsonObject counts = stored_total_connections(storage_);
    const QString key = totalConnectionsKey();
    if (counts.contains(key)) {
        const qint64 stored = counts.value(key).toInteger();
        if (stored > 0) {
            totalConnections_ = stored;
        }
    }
}

void CorvaneApp::saveTotalConnections() {
    if (totalConnections_ == 0 || storage_ == nullptr || !account_) {
        return;
    }
    QJsonObject counts = stored_total_connections(storage_);
    counts.insert(totalConnectionsKey(), static_cast<qint64>(totalConnections_));
    storage_->total_connections_json.set_value(QString::fromUtf8(QJsonDocument(counts).toJson(QJsonDocument::Compact)));
}

void CorvaneApp::authenticationExpiredOnCoreThread() {
    if (auto* app = instance()) {
        postToMainThread(app, [app] { app->onAuthenticationExpired(); });
    }
}

// The catalogues carry the build's default notification text; a build that
// sets another text brings its own translations. The text is masked in the
// binary, so only lupdate reads this line.
#if 0
QT_TRANSLATE_NOOP("CorvaneApp", "You were signed in on another device");
#endif

void CorvaneApp::onAuthenticationExpired() {
    if (authExpiredTimer_ != nullptr) {
        return;
    }
    try {
        showNotification(QCoreApplication::applicationName(),
                         QCoreApplication::translate("CorvaneApp",
                                                     build_literals::authentication_expired_notification().toUtf8()),
                         2);
        authExpiredTimer_ = new QTimer(this);
        connect(authExpiredTimer_, &QTimer::timeout, this, [this] { logoutUser(false); });
        authExpiredTimer_->start(timings_.authExpiredLogout);
        if (Log::enabled()) {
            Log::warning(build_literals::authentication_expired_log_line());
        }
    } catch (const std::exception& e) {
        Log::error(build_literals::authentication_expired_error_prefix() + e.what());
    }
}

void CorvaneApp::logoutUser(bool forget) {
    if (forget && storage_ != nullptr) {
        storage_->email.erase();
        storage_->auth_token_enc2.erase();
        storage_->jwt_token.erase();
    }
    logout(false);
}

void CorvaneApp::logout(bool waitForProxy) {
    if (logoutInProgress_ || !coreStarted_) {
        return;
    }
    logoutInProgress_ = true;
    if (quitting_) {
        startQuitDeadline();
    }

    if (account_ && account_->user_id != 0) {
        saveTotalConnections();
        if (login_) {
            login_->analytics->track("logged_out", {{"total_connections_id", totalConnectionsKey().toStdString()},
                                                    {"total_connections", std::to_string(totalConnections_)}});
        }
    }
    if (login_) {
        login_->analytics->send_events(timings_.analyticsDeadlineSeconds);
    }

    if (!proxy_) {
        finishLogout();
        return;
    }
    if (!quitting_) {
        emit BlurInterface::instance()->displayBlur(tr("Stopping Proxy"), QString());
    }
    proxy_->stop();

    if (waitForProxy) {
        Log::warning("Waiting for proxy to stop...");
        // The proxy's stop report arrives through the event loop.
        waitingForProxyInLogout_ = true;
        while (proxy_ && !(quitting_ && quitDeadlinePassed_)) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(timings_.proxyStopPoll);
        }
        waitingForProxyInLogout_ = false;
        if (proxy_) {
            Log::warning("Proxy did not stop in time, the quit goes on");
            finishLogout();
        }
    }
}

void CorvaneApp::startQuitDeadline() {
    if (quitDeadline_ != nullptr) {
        return;
    }
    quitDeadlinePassed_ = false;
    quitDeadline_ = new QTimer(this);
    quitDeadline_->setSingleShot(true);
    connect(quitDeadline_, &QTimer::timeout, this, &CorvaneApp::onQuitDeadline);
    quitDeadline_->start(timings_.quitDeadline);
}

void CorvaneApp::onQuitDeadline() {
    quitDeadlinePassed_ = true;
    Log::warning("Quit deadline reached");
    if (status_ == AppStatus::do_logout) {
        // Held by the analytics or the icon downloads.
        finishLogout();
    } else if (logoutInProgress_ && proxy_ && !waitingForProxyInLogout_) {
        Log::warning("Proxy did not stop in time, the quit goes on");
        finishLogout();
    }
}

bool CorvaneApp::quitWaits(bool pending, const char* line) {
    if (!pending || quitDeadlinePassed_) {
        return false;
    }
    Log::debug(line);
    return true;
}

void CorvaneApp::finishLogout() {
    if (status_ == AppStatus::logout) {
        return;
    }
    setStatus(AppStatus::do_logout);

    if (!networkMapTask_.isFinished()) {
        Log::debug("Waiting for network map task to finish...");
        networkMapTask_.waitForFinished();
    }

    if (quitting_ && login_) {
        if (quitWaits(login_->analytics->has_pending_events() && !login_->analytics->send_deadline_reached(),
                      "Waiting for pending analytics send...")) {
            return;
        }
        // The icon cache exists once the network map has started.
        if (quitWaits(login_->iconCache != nullptr && login_->iconCache->pending_downloads() > 0,
                      "Waiting for icon cache to finish...")) {
            return;
        }
    }

    Log::debug("Logout");
    account_.reset();
    setStatus(AppStatus::logout);
    emit onLogout();

    trafficShaper_.reset();
    releaseNetworkMapObjects();
    fastKeys_.reset();

    sessionId_.clear();
    gameOverlay_->stop();

    // The login's objects go before the core stops; being deleted later,
    // they outlive the core's last posted work either way.
    releaseLogin();
    if (clientBase_) {
        clientBase_->join();
        clientBase_.reset();
    }

    if (authExpiredTimer_ != nullptr) {
        authExpiredTimer_->stop();
        authExpiredTimer_->deleteLater();
        authExpiredTimer_ = nullptr;
        if (!quitting_) {
            QTimer::singleShot(timings_.reuseNotice, this, [] { emit ErrorInterface::instance()->reuseDetected(); });
        }
    }
    if (pingRuleMonitor_ != nullptr) {
        pingRuleMonitor_->deleteLater();
        pingRuleMonitor_ = nullptr;
    }

    if (quitDeadline_ != nullptr) {
        quitDeadline_->stop();
        quitDeadline_->deleteLater();
        quitDeadline_ = nullptr;
    }

    logoutInProgress_ = false;
    emit loggedOut();
    coreStarted_ = false;

    if (quitting_) {
        QCoreApplication::quit();
    } else {
        start(false);
    }
}

void CorvaneApp::releaseLogin() {
    if (!login_) {
        return;
    }
    const std::unique_ptr<LoginObjects> login = std::move(login_);
    if (login->pingMonitor != nullptr) {
        login->pingMonitor->deleteLater();
    }
    login->domainNameServer->stop_resolver();
    login->domainNameServer.reset();
    login->eventService->deleteLater();
    if (login->iconCache != nullptr) {
        login->iconCache->deleteLater();
    }
    if (login->remoteConfig != nullptr) {
        login->remoteConfig->deleteLater();
    }
    if (login->zombieCloser) {
        login->zombieCloser->deleteLater();
    }
    if (login->tunnelKick != nullptr) {  // its making may have thrown
        login->tunnelKick->deleteLater();
    }
    login->alertsReceiver->deleteLater();
    login->userMessages->deleteLater();
    login->analytics->deleteLater();
}

void CorvaneApp::on_mixpanel_events_send_completed() {
    Log::debug("Mixpanel events send completed...");
    if (status_ == AppStatus::do_logout || status_ == AppStatus::logout) {
        finishLogout();
    }
}

void CorvaneApp::on_icon_cache_completed() {
    Log::debug("Icon cache completed...");
    if (status_ == AppStatus::do_logout || status_ == AppStatus::logout) {
        finishLogout();
    }
}

void CorvaneApp::requestQuit(bool force) {
    if (logoutInProgress_) {
        Log::debug("Stop already in progress");
        return;
    }
    if (force || !hasLiveConnections()) {
        emit BlurInterface::instance()->displayBlur(tr("Closing Corvane"), QString());
        quitting_ = true;
        logout(false);
        return;
    }
    connect(askStopProxy(), &QuestionDialog::accepted, this, [this] { requestQuit(true); });
}

void CorvaneApp::onAboutToQuit() {
    Log::debug("About to quit");
    quitting_ = true;
    logout(true);
}

}  // namespace corvane
