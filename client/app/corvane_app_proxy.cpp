// Packet redirection: choosing the diversion back-end, starting, stopping
// and restarting the proxy, and reacting to its stop report and errors.

#include <QTimer>

#include <stdexcept>
#include <string>

#include "client/app/blur_interface.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/app/event_service.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/core/disk_storage.h"
#include "client/log/log.h"
#include "client/platform/process/privileges.h"

namespace corvane {

namespace {

// A start chooses a back-end through divertDriver, creates proxy_, connects its signals and runs
// it. Stopping takes two steps: stopProxy only asks, and proxy_ is released when the stop report
// reaches onProxyStopped, with proxyStopping_ marking the time between. A restart is such a stop
// with proxyRestartPending_ set, after which onProxyStopped schedules the start. A logout in
// progress is continued from the same handler. Proxy errors are told to the user and then lead to
// a stop, to a change of back-end with a restart, or to advice alone.
const char* driver_display_name(DivertDriver driver) {
    switch (driver) {
    case DivertDriver::winpkf: return "NDIS";
    case DivertDriver::nfsdk: return "WFP";
    }
    return "Unknown";
}

}  // namespace

// Returns the configured back-end if it is available, otherwise the other one, or nothing if
// neither is. This is not a plain getter: the fallback can rewrite the stored setting and emit
// divertDriverChanged.
std::optional<DivertDriver> CorvaneApp::divertDriver() {
    auto& drivers = services_->divertDrivers();
    const auto method = static_cast<DivertDriver>(storage_ != nullptr ? storage_->packet_redirection_method() : 1);
    if (drivers.is_available(method)) {
        return method;
    }
    // With "auto" the fallback holds for this call only and the setting stays. An explicit choice
    // is replaced: with nfsdk stored but only winpkf available, winpkf is stored and announced.
    // Missing storage counts as automatic, which is also why storage_ can be used unchecked in the
    // branch below.
    const bool automatic = storage_ == nullptr || storage_->packet_redirection_method2.value().toString() == "auto";
    const auto other = method == DivertDriver::winpkf ? DivertDriver::nfsdk : DivertDriver::winpkf;
    if (!drivers.is_available(other)) {
        return std::nullopt;
    }
    if (!automatic) {
        storage_->packet_redirection_method2.set_value(divert_driver_to_string(other));
        emit divertDriverChanged(other);
    }
    return other;
}

std::shared_ptr<DivertThreadService> CorvaneApp::winpkfThread() const {
    return proxy_ ? proxy_->divert_thread() : nullptr;
}

// Refused while proxy_ is set, which includes a proxy that is still stopping. False covers every
// case in which nothing was started, and the user is told only in some of them.
bool CorvaneApp::startProxy() {
    if (status_ == AppStatus::do_logout || status_ == AppStatus::logout || proxy_) {
        return false;
    }
    if (!networkMap_) {
        Log::error("Cannot start proxy without network map");
        return false;
    }
    const auto driver = divertDriver();
    if (!driver) {
        // This case returns before the general error, so the restart offer does not use up the one
        // long explanation guarded by noDriverErrorShown_.
        if (isRebootRequired() && services_->divertDrivers().is_winpkfilter_available(false)) {
            auto* dialog = ErrorInterface::instance()->showDialog(
                tr("Restart needed"), tr("Please restart the system to use the NDIS driver"), 1, tr("Cancel"),
                tr("Restart"), false);
            connect(dialog, &DialogCallback::rightButtonClicked, this, [] { restart_system(); });
            return false;
        }
        const QString text = tr("No packet redirection methods available");
        if (!noDriverErrorShown_) {
            noDriverErrorShown_ = true;
            showError(tr("Proxy error"),
                      text + QStringLiteral("\n\n") +
                          tr("Corvane carries a game's traffic through a packet driver, and this Linux system has "
                             "none. The demo started with scripts/run provides one in a private network "
                             "namespace; the README's section \"What the Linux build does not do\" explains it."));
        } else {
            // The long explanation is said once per run; a later press of the
            // switch or of a start button still hears that nothing started.
            emit ErrorInterface::instance()->displaySnackbar(tr("Proxy error"), text,
                                                             ErrorInterface::severityName(3));
        }
        Log::error(text.toStdString());
        return false;
    }

    if (!proxyRestartPending_) {
        emit BlurInterface::instance()->displayBlur(tr("Starting Proxy"), QString());
    }
    Log::debug("Start proxy");

    proxy_ = services_->createProxy(this);
    // All the connections are made before start(), so signals emitted while it runs are not lost.
    connect(proxy_.get(), &ProxyService::local_server_is_about_to_start, this,
            &CorvaneApp::local_server_is_about_to_start);
    connect(proxy_.get(), &ProxyService::winpkf_thread_is_about_to_start, this,
            &CorvaneApp::winpkf_thread_is_about_to_start);
    connect(proxy_.get(), &ProxyService::stopped, this, &CorvaneApp::onProxyStopped);
    connect(proxy_.get(), &ProxyService::generic_error_occurred, this, &CorvaneApp::onProxyGenericError);
    connect(proxy_.get(), &ProxyService::specific_error_occurred, this, &CorvaneApp::onProxySpecificError);
    // The same signal was already forwarded above. Qt calls slots in the order of connection, so
    // directly connected listeners of the application's signal run before hookLocalServer.
    connect(proxy_.get(), &ProxyService::local_server_is_about_to_start, this, &CorvaneApp::hookLocalServer);

    // A network map exists only within a login.
    login_->zombieCloser = services_->createZombieCloser(proxy_.get());
    login_->zombieCloser->start();

    if (!proxy_->start(*driver)) {
        // A proxy that failed before anything ran never reports `stopped`;
        // keeping it would block every later start and the quit's wait.
        if (!proxy_->running()) {
            Log::debug("Proxy did not start and is released");
            proxy_.reset();
        }
        return false;
    }
    Log::debug("Proxy is now running");
    emit proxy_started(*driver);
    return true;
}

QuestionDialog* CorvaneApp::askStopProxy() {
    auto* question = services_->question(tr("Warning"), tr("Network connections of proxied applications will be closed."),
                                         tr("Continue?"));
    question->show();
    return question;
}

// Only requests the stop; proxy_ stays set until onProxyStopped. Does nothing without a proxy.
void CorvaneApp::stopProxy(bool confirm) {
    if (!proxy_) {
        return;
    }
    if (confirm && hasLiveConnections()) {
        // This call ends without stopping anything. An accepted question calls back with confirm
        // false, and proxy_ is tested afresh then, as the proxy may have gone while the question
        // was open.
        connect(askStopProxy(), &QuestionDialog::accepted, this, [this] { stopProxy(false); });
        return;
    }
    // During a restart the blur text set by restartProxy stays and is not replaced by the stopping
    // text.
    if (!proxyRestartPending_) {
        emit BlurInterface::instance()->displayBlur(tr("Stopping Proxy"), QString());
    }
    Log::debug("Stop proxy");
    proxy_->stop();
    proxyStopping_ = true;
}

// A restart of a running proxy passes here twice. The first pass shows the blur, sets
// proxyRestartPending_ and stops the proxy. The second comes from onProxyStopped with the flag
// still set: it skips the announcement, finds neither a stop under way nor a proxy, and starts the
// new one.
void CorvaneApp::restartProxy() {
    if (!proxyRestartPending_) {
        Log::debug("Restart proxy");
        const auto driver = divertDriver();
        // With no back-end available the restart is dropped before anything is stopped, so a
        // running proxy keeps running.
        if (!driver) {
            return;
        }
        emit BlurInterface::instance()->displayBlur(tr("Changing Packet Redirection"),
                                                    tr("to %1").arg(QString::fromLatin1(driver_display_name(*driver))));
    }
    // A stop is already under way, so a second request is not needed: marking the restart is
    // enough for onProxyStopped to follow it with a start.
    if (proxyStopping_) {
        proxyRestartPending_ = true;
        emit BlurInterface::instance()->hideBlur();
    } else if (proxy_) {
        proxyRestartPending_ = true;
        stopProxy(false);
    } else {
        // Cleared before the start, so that the next ordinary stop is not taken for a restart.
        proxyRestartPending_ = false;
        startProxy();
        emit BlurInterface::instance()->hideBlur();
    }
}

void CorvaneApp::onProxyStopped() {
    proxyStopping_ = false;
    if (proxy_) {
        Log::debug("Proxy is now stopped");
        proxy_.reset();
        // The loop runs over a copy, so onConnectionClosed can change connections_ without
        // invalidating the iteration.
        const auto open = connections_;
        for (const auto& connection : open) {
            onConnectionClosed(connection);
        }
        connections_.clear();
        // Emitted after proxy_ is released and the connections are cleared, so listeners already
        // see the stopped state.
        emit proxy_stopped();
        if (appsRegistry_ != nullptr) {
            for (const auto& [id, app] : appsRegistry_->apps) {
                app->stop_session();
            }
        }
    }
    bridgesPerProcess_.clear();
    if (proxyRestartPending_) {
        // The zero timer lets this handler and the stop report that called it return before a new
        // proxy is created.
        QTimer::singleShot(0, this, [this] { restartProxy(); });
    }
    if (logoutInProgress_) {
        // The logout needs both the proxy stopped and the loading task ended. If the task is still
        // running, the mark makes onNetworkMapTaskFinished call finishLogout.
        if (networkMapTaskRunning_) {
            logoutWaitsForNetworkMapTask_ = true;
        } else {
            finishLogout();
        }
    }
}

// Each case returns by itself, so the throw at the end is reached only by a value that has no
// case. The reports to login_'s services are skipped when nobody is signed in.
void CorvaneApp::onProxySpecificError(ProxyErrorCode code) {
    switch (code) {
    case ProxyErrorCode::driver_not_loaded:
        showError(QStringLiteral("Proxy error"),
                  QStringLiteral("Corvane driver is not installed or failed to load. Please reboot your machine and "
                                 "reinstall Corvane, if error persist contact our support."));
        if (login_) {
            login_->eventService->sendError(QStringLiteral("WinpkFilter is not loaded"));
        }
        stopProxy(false);
        return;
    case ProxyErrorCode::firewall_blocks: {
        const auto driver = divertDriver();
        if (!driver) {
            return;
        }
        const QString title = tr("Proxy is inactive");
        // A change helps only from winpkf to an available nfsdk. If nfsdk itself is blocked, or is
        // not available, the user gets the advice about the firewall and the proxy is neither
        // stopped nor restarted here.
        if (*driver == DivertDriver::winpkf && services_->divertDrivers().is_available(DivertDriver::nfsdk)) {
            showNotification(title,
                             tr("Seems that a Firewall is blocking Corvane driver. The packet redirection method will "
                                "be changed in an attempt to solve the problem."),
                             2);
            if (login_) {
                login_->eventService->sendError(QStringLiteral("Firewall blocks Proxy (winpktfilter)"));
            }
            Log::warning("Firewall blocked Corvane. Switching to NFSDK.");
            if (storage_ != nullptr) {
                // Stored before restartProxy, because divertDriver reads this setting to choose
                // the new back-end.
                storage_->packet_redirection_method2.set_value(QStringLiteral("nfsdk"));
            }
            emit divertDriverChanged(DivertDriver::nfsdk);
            restartProxy();
        } else {
            const QString head = tr("Firewall blocked Corvane.");
            const QString body =
                tr("Please disable Firewall or add Corvane to exceptions. If error persist contact our support.");
            showNotification(title, head, 2);
            if (login_) {
                login_->eventService->sendError(QStringLiteral("Firewall blocks Proxy (nfsdk)"));
            }
            showError(title, head + QStringLiteral("\n\n") + body);
        }
        if (login_) {
            // The local value was read before the switch, so the event names the back-end that was
            // blocked: after a change from winpkf it still says winpktfilter.
            login_->analytics->track("firewall_block",
                                     {{"driver", *driver == DivertDriver::nfsdk ? "nfsdk" : "winpktfilter"}});
        }
        return;
    }
    case ProxyErrorCode::bad_driver_version:
        showError(QStringLiteral("Proxy"),
                  QStringLiteral("Bad driver version detected. Please reinstall Corvane and, if the error persists, "
                                 "contact our support."));
        if (login_) {
            login_->eventService->sendError(QStringLiteral("Bad driver version"));
        }
        stopProxy(false);
        return;
    }
    throw std::runtime_error("Unknown proxy error code: " + std::to_string(static_cast<int>(code)));
}

// Stops without asking about open connections. proxy_ is not released here but in onProxyStopped,
// once the stop is reported.
void CorvaneApp::onProxyGenericError(const QString& text) {
    showError(QStringLiteral("Proxy error"), text);
    if (proxy_) {
        proxy_->stop();
    }
}

}  // namespace corvane
