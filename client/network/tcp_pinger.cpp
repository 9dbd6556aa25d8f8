#include "client/network/tcp_pinger.h"

#include <QTcpSocket>
#include <QTimer>

#include "client/log/log.h"
#include "client/network/delete_tracker.h"

namespace corvane {

TcpPinger::TcpPinger(std::uint16_t port, QObject* parent) : Pinger(parent) { setPort(port); }

void TcpPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    auto* token = new DeleteTracker(this);
    auto* timer = new QTimer(token);

    const auto started = now();

    auto attempt = [this, token, started, address, timeout](std::uint16_t port) {
        auto* socket = new QTcpSocket(token);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::connected, token, [this, token, started, address, port, timeout] {
            if (!token->finish()) {
                return;
            }
            const auto elapsed = now() - started;
            // The timer may fire late, and after a lost SYN the kernel's
            // retry often connects just after the timeout: still a loss.
            if (elapsed > timeout) {
                emit failed(QAbstractSocket::SocketTimeoutError);
                return;
            }
            const auto rtt = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed);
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
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, token] {
        if (token->finish()) {
            emit failed(QAbstractSocket::SocketTimeoutError);
        }
    });
    timer->start(timeout);
}

}  // namespace corvane
