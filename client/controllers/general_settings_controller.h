#pragma once
// The general settings page: seventeen settings (most in the settings store;
// several also act at once on the core library, the autostart entry, the
// keyboard tweak, the tunnel kick's hot key or the packet-redirection
// driver), the NDIS reboot flag and the network reset.
//
// Threads: the setters run on the GUI thread or, through asyncSetProperty,
// on a pool thread; whatever must happen on the GUI thread (dialogs, the
// tunnel kick, signals about the driver) is posted there, and library calls
// go to the core I/O thread.

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>

#include "client/controllers/async_controller.h"

class QJSEngine;
class QQmlEngine;

namespace corvane {

class CommandRunner;
class ResetNetworkConfig;

class GeneralSettingsController : public AsyncController {
    Q_OBJECT
    Q_PROPERTY(bool startAutomatically READ startAutomatically WRITE setStartAutomatically RESET
                   resetStartAutomatically NOTIFY startAutomaticallyChanged)
    Q_PROPERTY(bool activateWhenStart READ activateWhenStart WRITE setActivateWhenStart RESET resetActivateWhenStart
                   NOTIFY activateWhenStartChanged)
    Q_PROPERTY(bool minimizeCorvane READ minimizeCorvane WRITE setMinimizeCorvane RESET resetMinimizeCorvane NOTIFY
                   minimizeCorvaneChanged)
    Q_PROPERTY(bool displayNotification READ displayNotification WRITE setDisplayNotification RESET
                   resetDisplayNotification NOTIFY displayNotificationChanged)
    Q_PROPERTY(bool enableHighDPI READ enableHighDPI WRITE setEnableHighDPI RESET resetEnableHighDPI NOTIFY
                   enableHighDPIChanged)
    Q_PROPERTY(bool quickKeys READ quickKeys WRITE setQuickKeys RESET resetQuickKeys NOTIFY quickKeysChanged)
    Q_PROPERTY(bool realTimeOptimization READ realTimeOptimization WRITE setRealTimeOptimization RESET
                   resetRealTimeOptimization NOTIFY realTimeOptimizationChanged)
    Q_PROPERTY(bool smartOptimization READ smartOptimization WRITE setSmartOptimization RESET resetSmartOptimization
                   NOTIFY smartOptimizationChanged)
    Q_PROPERTY(bool enableHighPriorityQoS READ enableHighPriorityQoS WRITE setEnableHighPriorityQoS RESET
                   resetEnableHighPriorityQoS NOTIFY enableHighPriorityQoSChanged)
    Q_PROPERTY(bool allowDualRoutes READ allowDualRoutes WRITE setAllowDualRoutes RESET resetAllowDualRoutes NOTIFY
                   allowDualRoutesChanged)
    Q_PROPERTY(bool enableHighUdpPorts READ enableHighUdpPorts WRITE setEnableHighUdpPorts RESET
                   resetEnableHighUdpPorts NOTIFY enableHighUdpPortsChanged)
    Q_PROPERTY(QString accuracyInRoute READ accuracyInRoute WRITE setAccuracyInRoute RESET resetAccuracyInRoute NOTIFY
                   accuracyInRouteChanged)
    Q_PROPERTY(QString upperProtocolForRoutes READ upperProtocolForRoutes WRITE setUpperProtocolForRoutes RESET
                   resetUpperProtocolForRoutes NOTIFY upperProtocolForRoutesChanged)
    Q_PROPERTY(QString lowerProtocolForRoutes READ lowerProtocolForRoutes WRITE setLowerProtocolForRoutes RESET
                   resetLowerProtocolForRoutes NOTIFY lowerProtocolForRoutesChanged)
    Q_PROPERTY(QString packetRedirectionMethod READ packetRedirectionMethod WRITE setPacketRedirectionMethod RESET
                   resetPacketRedirectionMethod NOTIFY packetRedirectionMethodChanged)
    Q_PROPERTY(bool hotkeyToStop READ hotkeyToStop WRITE setHotkeyToStop RESET resetHotkeyToStop NOTIFY
                   hotkeyToStopChanged)
    Q_PROPERTY(int hotkeyToStopAllConnections READ hotkeyToStopAllConnections WRITE setHotkeyToStopAllConnections
                   RESET resetHotkeyToStopAllConnections NOTIFY hotkeyToStopAllConnectionsChanged)
    Q_PROPERTY(bool ndisRequiresReboot READ ndisRequiresReboot NOTIFY ndisRequiresRebootChanged)

public:
    // `runner` runs the network reset's commands (the platform's by default).
    explicit GeneralSettingsController(QObject* parent = nullptr, std::shared_ptr<CommandRunner> runner = nullptr);
    ~GeneralSettingsController() override;
    // The instance QML gets once the class is a singleton of the module (QmlSingletons).
    static GeneralSettingsController* create(QQmlEngine*, QJSEngine*);

    bool startAutomatically();
    bool activateWhenStart() const;
    bool minimizeCorvane() const;
    bool displayNotification() const;
    bool enableHighDPI() const;
    bool quickKeys() const;
    bool realTimeOptimization() const;
    bool smartOptimization() const;
    bool enableHighPriorityQoS() const;
    bool allowDualRoutes() const;
    bool enableHighUdpPorts() const;
    QString accuracyInRoute() const;
    QString upperProtocolForRoutes() const;
    QString lowerProtocolForRoutes() const;
    QString packetRedirectionMethod() const;
    bool hotkeyToStop() const;
    int hotkeyToStopAllConnections() const;
    bool ndisRequiresReboot() const { return ndis_requires_reboot_; }

    Q_INVOKABLE void resetNetwork();
    Q_INVOKABLE void stopResetNetwork();

    ResetNetworkConfig* networkReset() const { return network_reset_; }

signals:
    void startAutomaticallyChanged(bool value);
    void activateWhenStartChanged(bool value);
    void minimizeCorvaneChanged(bool value);
    void displayNotificationChanged(bool value);
    void enableHighDPIChanged(bool value);
    void quickKeysChanged(bool value);
    void realTimeOptimizationChanged(bool value);
    void smartOptimizationChanged(bool value);
    void enableHighPriorityQoSChanged(bool value);
    void allowDualRoutesChanged(bool value);
    void enableHighUdpPortsChanged(bool value);
    void accuracyInRouteChanged(QString value);
    void upperProtocolForRoutesChanged(QString value);
    void lowerProtocolForRoutesChanged(QString value);
    void packetRedirectionMethodChanged(QString value);
    void hotkeyToStopChanged(bool value);
    void hotkeyToStopAllConnectionsChanged(int value);
    void ndisRequiresRebootChanged(bool value);
    void networkResetSuccess();
    void networkResetError(QString error);
    void networkResetProgress(int step);

public slots:
    void setStartAutomatically(bool val);
    void resetStartAutomatically();
    void setActivateWhenStart(bool val);
    void resetActivateWhenStart();
    void setMinimizeCorvane(bool val);
    void resetMinimizeCorvane();
    void setDisplayNotification(bool val);
    void resetDisplayNotification();
    void setEnableHighDPI(bool val);
    void resetEnableHighDPI();
    void setQuickKeys(bool val);
    void resetQuickKeys();
    void setRealTimeOptimization(bool val);
    void resetRealTimeOptimization();
    void setSmartOptimization(bool val);
    void resetSmartOptimization();
    void setEnableHighPriorityQoS(bool val);
    void resetEnableHighPriorityQoS();
    void setAllowDualRoutes(bool val);
    void resetAllowDualRoutes();
    void setEnableHighUdpPorts(bool val);
    void resetEnableHighUdpPorts();
    void setAccuracyInRoute(const QString& val);
    void resetAccuracyInRoute();
    void setUpperProtocolForRoutes(const QString& val);
    void resetUpperProtocolForRoutes();
    void setLowerProtocolForRoutes(const QString& val);
    void resetLowerProtocolForRoutes();
    void setPacketRedirectionMethod(const QString& val);
    void resetPacketRedirectionMethod();
    void setHotkeyToStop(bool val);
    void resetHotkeyToStop();
    void setHotkeyToStopAllConnections(int val);
    void resetHotkeyToStopAllConnections();

private:
    void fix_autostart();
    // Runs the task on the GUI thread (now when already there), guarded by this controller.
    void on_gui_thread(std::function<void()> task);
    void revert_driver(const QString& current);

    bool ndis_requires_reboot_ = false;
    std::atomic<bool> autostart_{false};
    std::atomic<bool> autostart_known_{false};
    std::atomic<bool> reboot_pending_{false};
    ResetNetworkConfig* network_reset_ = nullptr;
};

}  // namespace corvane
