#pragma once
// One local network adapter that multi internet can send through: identity,
// public addresses seen through it, its local addresses with their Internet
// check, and whether the user uses it. Filled by discovery; GUI thread only.
// Made only through make_shared_qobject<NetworkInterface>().

#include <QObject>
#include <QString>

#include <boost/asio/ip/address.hpp>

#include <vector>

namespace corvane {

struct InterfaceAddress {
    boost::asio::ip::address address;
    bool hasInternetAccess = false;
};

class NetworkInterface : public QObject {
    Q_OBJECT
public:
    explicit NetworkInterface(QObject* parent = nullptr);

    // Emits useInMultiInternetChanged only when the flag changes.
    void setUseInMultiInternet(bool value);

    int id = 0;
    int index = 0;
    QString name;
    QString device;
    QString macAddress;
    QString publicIPv4;
    QString publicIPv6;
    QString isp;
    bool routesPinged = false;
    std::vector<InterfaceAddress> addresses;
    bool useInMultiInternet = false;

signals:
    void useInMultiInternetChanged(bool value);
};

}  // namespace corvane
