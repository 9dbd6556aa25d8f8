#pragma once
// Finds the interfaces that reach the Internet for multi internet: every
// usable local address of every screened interface gets a public-address
// lookup bound to it; those whose connection comes up within the discovery
// window make their interface listed. Remembers which interfaces the user
// switched on (the stored set) and hands those to the core library. GUI
// thread only; the hand-over runs on the core I/O thread while it waits.

#include <QHostAddress>
#include <QNetworkInterface>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/app/app_services.h"
#include "client/app/divert_driver.h"
#include "client/core/network_interface.h"
#include "client/network/ip_info.h"
#include "libcorvane/routing/network_interface.h"


namespace corvane {

class ClientBase;

class NetworkInterfacesModel : public NetworkInterfacesService {
    Q_OBJECT
public:
    using CoreInterfaces = std::vector<std::shared_ptr<libcorvane::NetworkInterface>>;

    // What a run uses of the application object and the machine; every
    // member left empty takes the application object's or the system's.
    struct Environment {
        std::function<std::optional<DivertDriver>()> divert_driver;
        std::function<QString()> read_stored_set;
        std::function<void(const QString&)> write_stored_set;
        // The hand-over to the core library; the default runs it on the
        // client base's I/O thread.
        std::function<void(CoreInterfaces)> hand_over;
        std::function<NetworkMapControllerService*()> network_map_controller;
        // The adapter's name (WMI Win32_NetworkAdapter.Name); throws on failure.
        std::function<QString(int index)> adapter_name;
        // Where a lookup from this local address goes (default: the web service).
        std::function<IpInfo::Server(const QHostAddress& local)> lookup_server;
        std::chrono::milliseconds window{5000};
    };

    explicit NetworkInterfacesModel(QObject* parent = nullptr);
    NetworkInterfacesModel(QObject* parent, Environment environment);

    bool startDiscovery(bool omitRoutePing, bool enableAllFound) override;
    bool stopDiscovery();
    bool isDiscoveryRunning() const;
    void reset() override;
    bool setInterfaceEnabled(const QString& hardwareAddress, bool enable);
    std::shared_ptr<NetworkInterface> findByHardwareAddress(const QString& hardwareAddress) const;
    QStringList enabledInterfaceNames() const;
    QString enabledHardwareAddresses() const;
    const std::vector<std::shared_ptr<NetworkInterface>>& interfaces() const { return list_; }
    // Tests of the list's users only: the list as a run would leave it.
    void setInterfacesForTesting(std::vector<std::shared_ptr<NetworkInterface>> list) { list_ = std::move(list); }

    // The texts of the machine's temporary (privacy) IPv6 addresses.
    static QSet<QString> collect_random_ipv6_addresses();
    // The adapter's name as WMI reports it (the default `adapter_name`);
    // throws on failure.
    static QString wmi_adapter_name(int index);
    // Hands the interfaces to the core library on the base's I/O thread and
    // waits for it (the default `hand_over`, with the program's base).
    static void hand_over_to(ClientBase& base, CoreInterfaces interfaces);

signals:
    void interfaceFound(std::shared_ptr<NetworkInterface> iface);

private:
    struct Run {
        bool omitRoutePing = false;
        std::vector<std::shared_ptr<NetworkInterface>> candidates;
        std::vector<std::shared_ptr<NetworkInterface>> previous;
    };

    void screen(const QNetworkInterface& interface, const QStringList& stored, const QSet<QString>& temporary,
                Run& run);
    void completeDiscovery(std::shared_ptr<Run> run);
    void addReachableInterface(const std::shared_ptr<NetworkInterface>& record);
    void copy_enabled_interfaces_into_client_base();
    bool requestPing(int reason);
    NetworkMapControllerService* networkMapController() const;

    Environment env_;
    std::vector<std::shared_ptr<NetworkInterface>> list_;
    bool enableAllFound_ = false;
    bool omitRoutePing_ = false;
    bool allOffPinged_ = false;
    QPointer<QTimer> window_;
    QMetaObject::Connection windowConnection_;
};

}  // namespace corvane
