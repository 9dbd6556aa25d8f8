#pragma once
// The user interface's access to multi internet (QML singleton
// MultiInternetController): the switch the application object keeps, a
// JSON snapshot of the discovered interfaces ranked by their interface
// metrics, interface switches and priorities (written as IPv4 and IPv6
// metrics), and the renewal of the machine's addresses on a pool thread.
// GUI thread only. The interface list itself is NetworkInterfacesModel's.

#include <QFuture>
#include <QJsonArray>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace corvane {

class CommandRunner;
class CorvaneApp;
class NetworkInterfacesModel;

class MultiInternetController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enableMultiInternet READ enableMultiInternet WRITE setEnableMultiInternet RESET
                   resetEnableMultiInternet NOTIFY enableMultiInternetChanged)
    Q_PROPERTY(bool ipAddressRenewNeeded READ ipAddressRenewNeeded WRITE setIpAddressRenewNeeded NOTIFY
                   ipAddressRenewNeededChanged)
    Q_PROPERTY(QObject* gamePageNetworkInterfacesModel READ gamePageNetworkInterfacesModel CONSTANT)
    Q_PROPERTY(QJsonArray networkInterfacesModel READ networkInterfacesModel NOTIFY networkInterfacesModelChanged)
public:
    // The renewal's two "ipconfig" runs may take this long each.
    static constexpr std::chrono::milliseconds kRenewTimeLimit{60000};

    // Over the application object's models (the program's instance). Not
    // default-constructible: QML reaches the provided instance through create().
    static MultiInternetController* forApplication(CorvaneApp* app);
    // The parts given; `app` may be null (the switch then reads false).
    MultiInternetController(CorvaneApp* app, NetworkInterfacesModel* model, QObject* gamePageModel,
                            std::shared_ptr<CommandRunner> runner = nullptr);

    static MultiInternetController* create(QQmlEngine*, QJSEngine*);

    bool enableMultiInternet() const;
    bool ipAddressRenewNeeded() const { return ipAddressRenewNeeded_; }
    void setIpAddressRenewNeeded(bool value);
    QObject* gamePageNetworkInterfacesModel() const { return gamePageModel_; }
    QJsonArray networkInterfacesModel() const { return networkInterfacesModel_; }

    Q_INVOKABLE void enableNetworkInterface(QString hardware_address, bool enable);
    Q_INVOKABLE bool setNetworkInterfacesPriorities(QVariantMap priorities);
    Q_INVOKABLE void renewIpAddresses();
    Q_INVOKABLE void restartInterfacesDiscovery();
    Q_INVOKABLE void stopInterfacesDiscovery();
    Q_INVOKABLE QStringList getEnabledInterfaces();

    // The running renewal (tests wait for it).
    QFuture<void> renewal() const { return renewal_; }

public slots:
    void setEnableMultiInternet(bool val);
    void resetEnableMultiInternet();

signals:
    void enableMultiInternetChanged(bool value);
    void networkInterfacesModelChanged(QJsonArray value);
    void ipAddressRenewNeededChanged(bool value);
    void finished();

private:
    void refreshNetworkInterfacesModel();
    std::map<int, std::uint32_t> readInterfaceMetrics();
    bool setInterfaceMetric(int family, std::uint32_t index, std::uint32_t metric);

    CorvaneApp* app_;
    NetworkInterfacesModel* interfacesModel_;
    QObject* gamePageModel_;
    std::shared_ptr<CommandRunner> runner_;
    bool ipAddressRenewNeeded_ = false;
    bool renewInProgress_ = false;
    QJsonArray networkInterfacesModel_;
    QFuture<void> renewal_;
};

}  // namespace corvane
