#pragma once
// The UDP socket of the UDP and DNS pingers: bound to any port of both
// families (IPv4 as mapped addresses where IPv6 is there), each datagram
// read with the kernel's arrival time. Owning thread only; the socket is
// made, and bound, in the constructor's namespace.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

#include <optional>

#include <time.h>

#include "client/network/pinger_clock.h"

class QSocketNotifier;

namespace corvane {

class PingerUdpSocket : public QObject {
    Q_OBJECT
public:
    explicit PingerUdpSocket(QObject* parent = nullptr);
    ~PingerUdpSocket() override;

    struct Datagram {
        QByteArray data;
        QHostAddress sender;  // IPv4 for IPv4 senders
        quint16 sender_port = 0;
        std::optional<timespec> received_at;
    };

    // Sends one datagram; the stamp is read right before the send call. A
    // failed send is not reported: its probe ends by its timer.
    ProbeSendStamp send(const QByteArray& data, const QHostAddress& to, quint16 port);

    // The next queued datagram, without waiting; nothing when none is queued.
    std::optional<Datagram> receive();

signals:
    // Datagrams are queued (read them all with receive()).
    void readyRead();

private:
    int fd_ = -1;
    bool ipv6_ = false;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace corvane
