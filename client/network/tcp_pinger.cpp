#include "client/network/tcp_pinger.h"

#include <QTcpSocket>
#include <QTimer>

#include "client/log/log.h"
#include "client/network/delete_tracker.h"

namespace corvane {

TcpPinger::TcpPinger(std::uint16_t port, QObject* parent) : Pinger(parent) { setPort(port); }

void TcpPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    using Clock = std::chrono::steady_clock;
    auto* token = new DeleteTracker(this);
    auto* timer = new QTimer(token);
    const auto started = Clock::now();

    auto attempt = [this, token, started, address](std::uint16_t port) {
        auto* socket = new QTcpSocket(token);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::connected, token, [this, token, started, address, port] {
            if (!token->finish()) {
                return;
            }
            const auto rtt = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
            if (port_ == 0) {
                if (Log::enabled()) {
                    Log::debug(boost::format("[TcpPing] host %1%, port found: %2%") %
                               address.toString().toStdString() % port);
                }
                port_ = port;
                emit openPortFound(port);
            }
            emit success(static_cast<int>(rtt.count()));
        });
        connect(socket, &QTcpSocket::errorOccurred, token, [this, token](QAbstractSocket::SocketError ec) {
            if (token->finish()) {
                emit failed(ec);
            }
        });
        socket->connectToHost(address, port, QIODevice::ReadOnly);
    };
    if (port_ != 0) {
        attempt(port_);
    } else {
        for (const std::uint16_t port : {80, 443, 853}) {
            attempt(port);
        }
    }
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, token] {
        if (token->finish()) {
            emit failed(QAbstractSocket::SocketTimeoutError);
        }
    });
    timer->start(timeout);
}

}  // namespace corvane
