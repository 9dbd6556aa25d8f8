#include "client/controllers/app_settings.h"
#include "client/controllers/general_settings_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <boost/asio/post.hpp>
#include <boost/format.hpp>

#include "client/app/app_services.h"
#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/core/disk_storage.h"
#include "client/core/qml_singletons.h"
#include "client/log/log.h"
#include "client/network/reset_network_config.h"
#include "client/platform/process/privileges.h"
#include "client/platform/system/windows_startup.h"
#include "client/routes/ping_protocols.h"
#include "libcorvane/api/errors.h"
#include "libcorvane/api/library_settings.h"
#include "libcorvane/api/lifecycle.h"
#include "libcorvane/api/ping_protocols.h"

namespace corvane {

namespace {

constexpr int kKeyMask = 0x01FFFFFF;
constexpr unsigned kModifierMask = 0xFE000000u;

// Posts the library call to the core I/O thread when a core runs. The
// application object's client base is replaced on the GUI thread at sign-out,
// so a setter on a pool thread looks it up there.
void on_core(std::function<void()> task) {
    auto* app = CorvaneApp::instance();
    if (app == nullptr) {
        return;
    }
    if (QThread::currentThread() != app->thread()) {
        CorvaneApp::postToMainThread(app, [task = std::move(task)]() mutable { on_core(std::move(task)); });
        return;
    }
    const auto base = app->clientBase();
    if (!base || base->stopping()) {
        return;
    }
    boost::asio::post(base->io_context(), std::move(task));
}

}  // namespace

GeneralSettingsController::GeneralSettingsController(QObject* parent, std::shared_ptr<CommandRunner> runner)
    : AsyncController(parent), network_reset_(new ResetNetworkConfig(this, std::move(runner))) {
    auto* app = CorvaneApp::instance();
    if (app != nullptr) {
        connect(app, &CorvaneApp::proxy_started, this, [this](DivertDriver driver) {
            if (read_setting(&DiskStorage::packet_redirection_method2).toString() != QLatin1String("auto")) {
                emit packetRedirectionMethodChanged(divert_driver_to_string(driver));
            }
        });
        ndis_requires_reboot_ =
            app->isRebootRequired() && app->services().divertDrivers().is_winpkfilter_available(false);
        if (ndis_requires_reboot_) {
            emit ndisRequiresRebootChanged(true);
        }
    }
    fix_autostart();
    connect(network_reset_, &ResetNetworkConfig::success, this, &GeneralSettingsController::networkResetSuccess);
    connect(network_reset_, &ResetNetworkConfig::error, this, &GeneralSettingsController::networkResetError);
    connect(network_reset_, &ResetNetworkConfig::step_changed, this,
            &GeneralSettingsController::networkResetProgress);
}

GeneralSettingsController::~GeneralSettingsController() = default;

GeneralSettingsController* GeneralSettingsController::create(QQmlEngine*, QJSEngine*) {
    return QmlSingletons::take<GeneralSettingsController>();
}

void GeneralSettingsController::on_gui_thread(std::function<void()> task) {
    if (QThread::currentThread() == thread()) {
        task();
        return;
    }
    CorvaneApp::postToMainThread(this, std::move(task));
}

// ---- Autostart ----

void GeneralSettingsController::fix_autostart() {
    if (!read_setting(&DiskStorage::start_automatically).toBool()) {
        return;
    }
    Log::debug("[GeneralSettings] Fixing autostart");
    setStartAutomatically(false);
    setStartAutomatically(true);
    autostart_known_ = false;
    if (!startAutomatically()) {
        Log::warning("[GeneralSettings] Fixing autostart failed");
    }
    if (DiskStorage* store = app_storage()) {
        store->start_automatically.erase();
    }
}

bool GeneralSettingsController::startAutomatically() {
    if (!autostart_known_) {
        bool present = false;
        try {
            WindowsStartup startup;
            present = startup.has_task(QCoreApplication::applicationName().toStdWString());
        } catch (const std::exception& e) {
            Log::error(std::string("[GeneralSettings] Cannot read autostart: ") + e.what());
        }
        autostart_ = present;
        autostart_known_ = true;
        Log::debug(boost::format("[GeneralSettings] autostart=%1%") % (present ? 1 : 0));
    }
    return autostart_;
}

void GeneralSettingsController::setStartAutomatically(bool val) {
    try {
        WindowsStartup startup;
        const std::wstring name = QCoreApplication::applicationName().toStdWString();
        if (val) {
            // Our helper beside the program starts it with these arguments.
            const QString dir = QCoreApplication::applicationDirPath();
            const QString helper = QDir(dir).filePath(QStringLiteral("corvane_autostart"));
            const std::wstring arguments = (boost::wformat(L"--%1%") % L"minimized").str();
            startup.add_task(name, helper.toStdWString(), arguments, dir.toStdWString());
        } else {
            startup.remove_task(name);
        }
    } catch (const std::exception& e) {
        if (auto* app = CorvaneApp::instance()) {
            app->showError(QStringLiteral("Cannot modify startup"), QString::fromUtf8(e.what()));
        }
        emit startAutomaticallyChanged(false);
        return;
    }
    autostart_ = val;
    autostart_known_ = true;
    emit startAutomaticallyChanged(val);
}

void GeneralSettingsController::resetStartAutomatically() {
    if (startAutomatically()) setProperty("startAutomatically", false);
}

// ---- Plain stored settings ----

bool GeneralSettingsController::activateWhenStart() const {
    return read_setting(&DiskStorage::activate_when_start).toBool();
}
bool GeneralSettingsController::minimizeCorvane() const {
    return read_setting(&DiskStorage::minimize_on_close).toBool();
}
bool GeneralSettingsController::displayNotification() const {
    return read_setting(&DiskStorage::display_notifications).toBool();
}
bool GeneralSettingsController::enableHighDPI() const {
    return read_setting(&DiskStorage::enable_high_dpi).toBool();
}
bool GeneralSettingsController::quickKeys() const {
    return read_setting(&DiskStorage::quick_keys).toBool();
}
bool GeneralSettingsController::realTimeOptimization() const {
    return read_setting(&DiskStorage::realtime_optimization).toBool();
}
bool GeneralSettingsController::smartOptimization() const {
    return read_setting(&DiskStorage::smart_optimization2).toBool();
}
bool GeneralSettingsController::enableHighPriorityQoS() const {
    return read_setting(&DiskStorage::high_qos).toBool();
}
bool GeneralSettingsController::allowDualRoutes() const {
    return read_setting(&DiskStorage::dual_bridge).toBool();
}
bool GeneralSettingsController::enableHighUdpPorts() const {
    return read_setting(&DiskStorage::high_udp_ports).toBool();
}
bool GeneralSettingsController::hotkeyToStop() const {
    return read_setting(&DiskStorage::tunnel_kick_enabled).toBool();
}
int GeneralSettingsController::hotkeyToStopAllConnections() const {
    const unsigned key = read_setting(&DiskStorage::tunnel_kick_key_code).toUInt();
    const unsigned modifiers = read_setting(&DiskStorage::tunnel_kick_modifiers).toUInt();
    return static_cast<int>(key | modifiers);
}

void GeneralSettingsController::setActivateWhenStart(bool val) {
    write_setting(&DiskStorage::activate_when_start, val);
    emit activateWhenStartChanged(val);
}
void GeneralSettingsController::setMinimizeCorvane(bool val) {
    write_setting(&DiskStorage::minimize_on_close, val);
    emit minimizeCorvaneChanged(val);
}
void GeneralSettingsController::setDisplayNotification(bool val) {
    write_setting(&DiskStorage::display_notifications, val);
    emit displayNotificationChanged(val);
}
void GeneralSettingsController::setSmartOptimization(bool val) {
    write_setting(&DiskStorage::smart_optimization2, val);
    emit smartOptimizationChanged(val);
}

void GeneralSettingsController::setEnableHighDPI(bool val) {
    // Qt 6 always scales for high DPI; the two attributes and the rounding
    // policy only act before the application object exists, so the choice
    // is stored for the next start.
    write_setting(&DiskStorage::enable_high_dpi, val);
    emit enableHighDPIChanged(val);
}

void GeneralSettingsController::setQuickKeys(bool val) {
    // The fast keys belong to the GUI thread, which also replaces them at sign-out.
    if (QThread::currentThread() != thread()) {
        CorvaneApp::postToMainThread(this, [this, val] { setQuickKeys(val); });
        return;
    }
    auto* app = CorvaneApp::instance();
    const auto keys = app != nullptr ? app->fastKeys() : nullptr;
    if (!keys) {
        return;
    }
    const bool done = val ? keys->enable() : keys->disable();
    if (done) {
        write_setting(&DiskStorage::quick_keys, val);
        emit quickKeysChanged(val);
    } else {
        emit quickKeysChanged(quickKeys());
    }
}

// ---- Settings the core library applies ----

void GeneralSettingsController::setRealTimeOptimization(bool val) {
    write_setting(&DiskStorage::realtime_optimization, val);
    on_core([val] { (void)corvane_set_background_routes_updating(nullptr, val); });
    emit realTimeOptimizationChanged(val);
}

void GeneralSettingsController::setEnableHighPriorityQoS(bool val) {
    write_setting(&DiskStorage::high_qos, val);
    on_core([val] { (void)corvane_details_set_qualitative_socket_qos(nullptr, val); });
    emit enableHighPriorityQoSChanged(val);
}

void GeneralSettingsController::setAllowDualRoutes(bool val) {
    write_setting(&DiskStorage::dual_bridge, val);
    on_core([val] {
        if (const int code = corvane_set_allow_multibridge_routes(nullptr, val); code != 0) {
            Log::error(std::string("Cannot switch multibridge routes option: ") + corvane_get_error_string(code));
        }
    });
    emit allowDualRoutesChanged(val);
}

void GeneralSettingsController::setEnableHighUdpPorts(bool val) {
    write_setting(&DiskStorage::high_udp_ports, val);
    on_core([val] { corvane_use_high_udp_ports(val); });
    emit enableHighUdpPortsChanged(val);
}

// ---- Route accuracy and ping protocols ----

QString GeneralSettingsController::accuracyInRoute() const {
    switch (read_setting(&DiskStorage::optimization_accuracy).toInt()) {
    case 50:
        return QStringLiteral("medium");
    case 100:
        return QStringLiteral("high");
    default:
        return QStringLiteral("low");
    }
}

void GeneralSettingsController::setAccuracyInRoute(const QString& val) {
    int value = 0;
    if (val == QLatin1String("low")) {
        value = 0;
    } else if (val == QLatin1String("medium")) {
        value = 50;
    } else if (val == QLatin1String("high")) {
        value = 100;
    } else {
        return;
    }
    write_setting(&DiskStorage::optimization_accuracy, value);
    emit accuracyInRouteChanged(val);
}

QString GeneralSettingsController::upperProtocolForRoutes() const {
    return upperPingProtocolToString(upperPingProtocolFromString(read_setting(&DiskStorage::upper_ping_protocols).toString()));
}

QString GeneralSettingsController::lowerProtocolForRoutes() const {
    return lowerPingProtocolToString(lowerPingProtocolFromString(read_setting(&DiskStorage::lower_ping_protocols).toString()));
}

void GeneralSettingsController::setUpperProtocolForRoutes(const QString& val) {
    write_setting(&DiskStorage::upper_ping_protocols, val);
    libcorvane::UpperPingProtocols::m_user_protocols.exchange(upperPingProtocolFromString(val));
    emit upperProtocolForRoutesChanged(val);
}

void GeneralSettingsController::setLowerProtocolForRoutes(const QString& val) {
    write_setting(&DiskStorage::lower_ping_protocols, val);
    libcorvane::LowerPingProtocols::m_user_protocols.exchange(lowerPingProtocolFromString(val));
    emit lowerProtocolForRoutesChanged(val);
}

// ---- Packet redirection ----

QString GeneralSettingsController::packetRedirectionMethod() const {
    return read_setting(&DiskStorage::packet_redirection_method2).toString();
}

void GeneralSettingsController::revert_driver(const QString& current) {
    on_gui_thread([this, current] {
        if (!reboot_pending_) {
            emit packetRedirectionMethodChanged(current);
        }
    });
}

void GeneralSettingsController::setPacketRedirectionMethod(const QString& val) {
    auto* app = CorvaneApp::instance();
    if (app == nullptr) {
        return;
    }
    // The driver queries and the restart below belong to the GUI thread.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, val] { setPacketRedirectionMethod(val); }, Qt::BlockingQueuedConnection);
        return;
    }
    const std::optional<DivertDriver> current = app->divertDriver();
    if (!current) {
        return;
    }
    const QString current_name = divert_driver_to_string(*current);
    if (val != QLatin1String("auto")) {
        const std::optional<DivertDriver> requested = divert_driver_from_string(val);
        if (!requested) {
            return;
        }
        if (!app->services().divertDrivers().is_available(*requested)) {
            QString message;
            if (*requested == DivertDriver::nfsdk) {
                message = tr("Beta - WFP driver is not available");
            } else if (ndis_requires_reboot_) {
                DialogCallback* dialog = ErrorInterface::instance()->showDialog(
                    QStringLiteral("Restart needed"), QStringLiteral("Please restart the system to use the NDIS driver"),
                    1, QStringLiteral("Cancel"), QStringLiteral("Restart"), false);
                if (dialog != nullptr) {
                    connect(dialog, &DialogCallback::rightButtonClicked, this, [this, val] {
                        reboot_pending_ = true;
                        write_setting(&DiskStorage::packet_redirection_method2, val);
                        restart_system();
                    });
                    connect(dialog, &DialogCallback::dismissed, this, [this, current_name] {
                        if (!reboot_pending_) {
                            emit packetRedirectionMethodChanged(current_name);
                        }
                    });
                }
                return;
            } else {
                message = tr("Legacy - NDIS driver is not available");
            }
            app->showError(tr("Cannot change packet redirection method"), message);
            CorvaneApp::postToMainThread(this, [this, current_name] {
                if (!reboot_pending_) {
                    emit packetRedirectionMethodChanged(current_name);
                }
            });
            return;
        }
    }
    write_setting(&DiskStorage::packet_redirection_method2, val);
    emit packetRedirectionMethodChanged(val);
    const std::optional<DivertDriver> now = app->divertDriver();
    if (now) {
        emit app->divertDriverChanged(*now);
    }
    const auto proxy = app->proxy();
    if (proxy && proxy->running() && now && *now != *current) {
        app->restartProxy();
    }
}

// ---- Tunnel kick ----

void GeneralSettingsController::setHotkeyToStop(bool val) {
    write_setting(&DiskStorage::tunnel_kick_enabled, val);
    CorvaneApp::postToMainThread(this, [val] {
        auto* app = CorvaneApp::instance();
        if (app != nullptr && app->tunnelKick() != nullptr) {
            app->tunnelKick()->set_enabled(val);
        }
    });
    emit hotkeyToStopChanged(val);
}

void GeneralSettingsController::setHotkeyToStopAllConnections(int val) {
    const int key = val & kKeyMask;
    const unsigned modifiers = static_cast<unsigned>(val) & kModifierMask;
    write_setting(&DiskStorage::tunnel_kick_key_code, key);
    write_setting(&DiskStorage::tunnel_kick_modifiers, modifiers);
    CorvaneApp::postToMainThread(this, [key, modifiers] {
        auto* app = CorvaneApp::instance();
        if (app != nullptr && app->tunnelKick() != nullptr) {
            app->tunnelKick()->set_key_sequence(key, static_cast<int>(modifiers));
        }
    });
    emit hotkeyToStopAllConnectionsChanged(val);
}

// ---- Resetters ----

void GeneralSettingsController::resetActivateWhenStart() {
    if (!activateWhenStart()) setProperty("activateWhenStart", true);
}
void GeneralSettingsController::resetMinimizeCorvane() {
    if (minimizeCorvane()) setProperty("minimizeCorvane", false);
}
void GeneralSettingsController::resetDisplayNotification() {
    if (!displayNotification()) setProperty("displayNotification", true);
}
void GeneralSettingsController::resetEnableHighDPI() {
    if (!enableHighDPI()) setProperty("enableHighDPI", true);
}
void GeneralSettingsController::resetQuickKeys() {
    if (quickKeys()) setProperty("quickKeys", false);
}
void GeneralSettingsController::resetRealTimeOptimization() {
    if (realTimeOptimization()) setProperty("realTimeOptimization", false);
}
void GeneralSettingsController::resetSmartOptimization() {
    if (!smartOptimization()) setProperty("smartOptimization", true);
}
void GeneralSettingsController::resetEnableHighPriorityQoS() {
    if (!enableHighPriorityQoS()) setProperty("enableHighPriorityQoS", true);
}
void GeneralSettingsController::resetAllowDualRoutes() {
    if (!allowDualRoutes()) setProperty("allowDualRoutes", true);
}
void GeneralSettingsController::resetEnableHighUdpPorts() {
    if (!enableHighUdpPorts()) setProperty("enableHighUdpPorts", true);
}
void GeneralSettingsController::resetAccuracyInRoute() {
    if (accuracyInRoute() != QLatin1String("high")) setProperty("accuracyInRoute", QStringLiteral("high"));
}
void GeneralSettingsController::resetUpperProtocolForRoutes() {
    if (upperProtocolForRoutes() != QLatin1String("auto")) setProperty("upperProtocolForRoutes", QStringLiteral("auto"));
}
void GeneralSettingsController::resetLowerProtocolForRoutes() {
    if (lowerProtocolForRoutes() != QLatin1String("auto")) setProperty("lowerProtocolForRoutes", QStringLiteral("auto"));
}
void GeneralSettingsController::resetPacketRedirectionMethod() {
    if (packetRedirectionMethod() != QLatin1String("auto")) {
        setProperty("packetRedirectionMethod", QStringLiteral("auto"));
    }
}
void GeneralSettingsController::resetHotkeyToStop() {
    if (hotkeyToStop()) setProperty("hotkeyToStop", false);
}
void GeneralSettingsController::resetHotkeyToStopAllConnections() {
    if (hotkeyToStopAllConnections() != 0) setProperty("hotkeyToStopAllConnections", 0);
}

// ---- Network reset ----

void GeneralSettingsController::resetNetwork() {
    network_reset_->start();
}

void GeneralSettingsController::stopResetNetwork() {
    network_reset_->stop();
}

}  // namespace corvane
