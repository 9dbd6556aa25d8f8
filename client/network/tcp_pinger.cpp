#include "client/network/tcp_pinger.h"

#include <QTcpSocket>
#include <QTimer>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstddef>
#include <optional>

#include "client/log/log.h"
#include "client/network/delete_tracker.h"

namespace corvane {
namespace {

// The kernel's round trip of the handshake: its first sample is taken as
// it is, not smoothed. Nothing when the SYN was sent again (the sample is
// then the retry's) or the kernel gave none.
std::optional<std::chrono::microseconds> handshake_round_trip(qintptr descriptor) {
    tcp_info info{};
    socklen_t size = sizeof(info);
    if (descriptor < 0 ||
        ::getsockopt(static_cast<int>(descriptor), IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < offsetof(tcp_info, tcpi_total_retrans) + sizeof(info.tcpi_total_retrans) ||
        info.tcpi_total_retrans != 0) {
        return std::nullopt;
    }
    return std::chrono::microseconds(info.tcpi_rtt);
}

}  // namespace

TcpPinger::TcpPinger(std::uint16_t port, QObject* parent) : Pinger(parent) { setPort(port); }

void TcpPinger::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    auto* token = new DeleteTracker(this);
    auto* timer = new QTimer(token);

    const auto started = now();

    auto attempt = [this, token, started, address, timeout](std::uint16_t port) {
        auto* socket = new QTcpSocket(token);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::connected, token, [this, token, socket, started, address, port, timeout] {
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
            const auto kernel = handshake_round_trip(socket->socketDescriptor());
            const auto rtt = std::chrono::duration_cast<std::chrono::milliseconds>(
                kernel && *kernel <= elapsed ? *kernel : elapsed);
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
