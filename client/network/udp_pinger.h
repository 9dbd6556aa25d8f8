#pragma once
// Round-trip time to a UDP service: one datagram of `payload` per ping to
// the host and the pinger's port; the first accepted answer from that port
// ends the oldest ping still waiting (answers are matched by order, not by
// content). UdpBridgePinger sends the relay servers' 12-byte bridge ping
// with a one-byte sequence and accepts only the pong to the latest ping.
// The round trip runs from the send call to the kernel's arrival time of
// the answer. Owning thread only; the socket is bound in the constructor's namespace.

#include <QByteArray>
#include <QNetworkDatagram>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>

#include "client/core/pinger.h"
#include "client/network/pinger_clock.h"

class QTimer;

namespace corvane {

class PingerUdpSocket;

class UdpPinger : public Pinger {
    Q_OBJECT
public:
    UdpPinger(std::uint16_t port, QObject* parent = nullptr);

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override;

    QByteArray payload;

protected:
    // Whether a received datagram answers a ping: here, it came from the port.
    virtual bool is_valid_reply(const QNetworkDatagram& datagram);

    std::uint16_t port_;

private:
    void on_ready_read();

    struct Pending {
        ProbeSendStamp started;
        QTimer* timer;
    };
    PingerUdpSocket* socket_;
    std::deque<Pending> pending_;
};

class UdpBridgePinger : public UdpPinger {
    Q_OBJECT
public:
    UdpBridgePinger(std::uint16_t port, QObject* parent = nullptr);

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override;

    // The sequence number the next ping carries.
    std::uint8_t sequence() const { return sequence_; }

protected:
    bool is_valid_reply(const QNetworkDatagram& datagram) override;

private:
    std::array<std::uint8_t, 12> template_{0x01, 0x08, 0x00, 0x00, 0x05, 0x01,
                                           0x01, 0x01, 0x05, 0x1E, 0x01, 0x00};
    std::uint8_t sequence_ = 1;
};

}  // namespace corvane
