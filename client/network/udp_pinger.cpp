#include "client/network/udp_pinger.h"

#include <QTimer>

#include "client/log/log.h"
#include "client/network/pinger_udp_socket.h"

namespace corvane {

UdpPinger::UdpPinger(std::uint16_t port, QObject* parent)
    : Pinger(parent), port_(port), socket_(new PingerUdpSocket(this)) {
    // A failed socket is not reported: its pings end by their timers.
    connect(socket_, &PingerUdpSocket::readyRead, this, &UdpPinger::on_ready_read);
}

void UdpPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this] { emit failed(QAbstractSocket::SocketTimeoutError); });
    timer->start(timeout);
    pending_.push_back({socket_->send(payload, address, port_), timer});
}

bool UdpPinger::is_valid_reply(const QNetworkDatagram& datagram) {
    return datagram.senderPort() == port_;
}

void UdpPinger::on_ready_read() {
    while (auto received = socket_->receive()) {
        QNetworkDatagram datagram(received->data);
        datagram.setSender(received->sender, received->sender_port);
        if (!is_valid_reply(datagram)) {
            continue;
        }
        while (!pending_.empty()) {
            const Pending entry = pending_.front();
            pending_.pop_front();
            entry.timer->deleteLater();
            if (!entry.timer->isActive()) {
                continue;  // expired: its failure was reported
            }
            entry.timer->stop();
            emit success(whole_milliseconds(probe_round_trip(entry.started, received->received_at)));
            break;
        }
    }
}

UdpBridgePinger::UdpBridgePinger(std::uint16_t port, QObject* parent) : UdpPinger(port, parent) {}

void UdpBridgePinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    template_[11] = sequence_;
    ++sequence_;
    payload = QByteArray(reinterpret_cast<const char*>(template_.data()), static_cast<int>(template_.size()));
    UdpPinger::ping(address, timeout);
}

bool UdpBridgePinger::is_valid_reply(const QNetworkDatagram& datagram) {
    if (!UdpPinger::is_valid_reply(datagram)) {
        return false;
    }
    const QByteArray data = datagram.data();
    if (data.size() != 12) {
        Log::debug("[UdpPing] Length mismatch");
        return false;
    }
    const auto* b = reinterpret_cast<const std::uint8_t*>(data.constData());
    if (b[0] != 0x01 || b[1] != 0x08 || b[5] != 0x01 || b[7] != 0x02 || b[9] != 0x1E) {
        Log::debug("[UdpPing] Not a valid pong message");
        return false;
    }
    const std::uint8_t expected = static_cast<std::uint8_t>(sequence_ - 1);
    if (b[11] == expected) {
        return true;
    }
    if (Log::enabled()) {
        Log::debug(boost::format("[UdpPing] Invalid pong sequence: expected %1%, got %2%") %
                   unsigned(expected) % unsigned(b[11]));
    }
    return false;
}

}  // namespace corvane
