#pragma once
// Round-trip time as the time a TCP connection takes to come up; nothing is
// sent. Port 0 races 80, 443 and 853 and keeps the first that accepts. The
// first event of a probe decides it: a connection, any attempt's error, or
// the timeout; a connection that comes up after the timeout is a timeout.
// The figure is the kernel's own measure of the handshake (TCP_INFO's
// round trip, from the SYN leaving to the SYN-ACK arriving), so the wait
// until this thread sees the connection does not enter it; after a lost
// SYN that measure covers only the retry, so the figure is then the time
// from the start. Owning thread only.

#include <chrono>
#include <cstdint>
#include <functional>

#include "client/core/pinger.h"

namespace corvane {

class TcpPinger : public Pinger {
    Q_OBJECT
public:
    TcpPinger(std::uint16_t port, QObject* parent = nullptr);

    void setPort(std::uint16_t port) { port_ = port; }
    std::uint16_t port() const { return port_; }

    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override;

    // Tests: the clock of the timeout rule and of the figure after a lost
    // SYN (the steady clock by default).
    using Clock = std::chrono::steady_clock;
    void setClock(std::function<Clock::time_point()> clock) { clock_ = std::move(clock); }

signals:
    void openPortFound(std::uint16_t port);

private:
    Clock::time_point now() const { return clock_ ? clock_() : Clock::now(); }

    std::uint16_t port_ = 0;
    std::function<Clock::time_point()> clock_;
};

}  // namespace corvane
