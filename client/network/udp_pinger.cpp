#include "client/network/udp_pinger.h"

#include <QTimer>
#include <QUdpSocket>

#include "client/log/log.h"

namespace corvane {

UdpPinger::UdpPinger(std::uint16_t port, QObject* parent)
    : Pinger(parent), port_(port), socket_(new QUdpSocket(this)) {
    // A failed bind is not reported: its pings end by their timers.
    socket_->bind(QHostAddress::Any, 0);
    connect(socket_, &QUdpSocket::readyRead, this, &UdpPinger::on_ready_read);
}

void UdpPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    const auto started = std::chrono::steady_clock::now();
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this] { emit failed(QAbstractSocket::SocketTimeoutError); });
    timer->start(timeout);
    pending_.push_back({started, timer});
    socket_->writeDatagram(payload, address, port_);
}

bool UdpPinger::is_valid_reply(const QNetworkDatagram& datagram) {
    return datagram.senderPort() == port_;
}

void UdpPinger::on_ready_read() {
    while (socket_->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket_->receiveDatagram();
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
            const auto rtt = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - entry.started);
            emit success(static_cast<int>(rtt.count()));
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
