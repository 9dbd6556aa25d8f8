#pragma once
// ICMP and ICMPv6 echo with a 32-byte payload. Each ping() opens its own
// ICMP socket (raw with CAP_NET_RAW, else a datagram socket where
// net.ipv4.ping_group_range allows), sent with the pinger's current ttl and
// watched by a socket notifier and a timer, both children of the pinger:
// requests run side by side and each completes on its own. The round trip
// runs from the send call to the kernel's arrival time of the answer.
// Destroying the pinger abandons them silently. GUI (owning) thread only.

#include <QString>

#include <cstdint>

#include "client/core/pinger.h"
#include "libcorvane/icmp/icmp_echo.h"

namespace corvane {

class IcmpPinger : public Pinger {
    Q_OBJECT
public:
    explicit IcmpPinger(QObject* parent = nullptr);

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override;

    // The time-to-live of the next echo request.
    std::uint8_t ttl = 128;

    // The last failure found while starting a request.
    const QString& errorText() const { return error_text_; }

    // Which ICMP socket kind requests open (tests pin raw or datagram).
    void setSocketKind(libcorvane::icmp::SocketKind kind) { kind_ = kind; }

signals:
    // A request has completed: the ttl it was sent with, and its reply
    // buffer (parse_icmp_reply), valid only during the signal.
    void echoSendCompleted(std::uint8_t req_ttl, void* data, uint size);

private slots:
    void on_send_echo_completed(bool use_ipv4, std::uint8_t ttl, void* reply_buffer_data,
                                uint reply_buffer_size);

private:
    void fail(QAbstractSocket::SocketError ec, const QString& text);

    QString error_text_;
    libcorvane::icmp::SocketKind kind_ = libcorvane::icmp::SocketKind::kAuto;
};

}  // namespace corvane
