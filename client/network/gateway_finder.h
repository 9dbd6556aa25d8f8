#pragma once
// Finds the default gateway through which the machine reaches a host: a TCP
// connection to the host shows which local address the system chose; the
// adapter holding that address reports its first gateway. Nothing is sent
// over the connection. One probe per finder in practice; a new find_default
// closes the previous probe socket. Owning thread only.

#include <QObject>
#include <QString>

#include <cstdint>

class QTcpSocket;

namespace corvane {

class GatewayFinder : public QObject {
    Q_OBJECT
public:
    enum AllowIPv6 { yes = 0, no = 1 };
    Q_ENUM(AllowIPv6)

    explicit GatewayFinder(QObject* parent = nullptr);

signals:
    void found(QString address);
    void failed(QString error);

public slots:
    void find_default(const QString& hostname, std::uint16_t port, GatewayFinder::AllowIPv6 allow_ipv6);

private slots:
    void on_connected();

private:
    QTcpSocket* socket_ = nullptr;
};

}  // namespace corvane
