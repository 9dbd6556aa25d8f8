#pragma once
// Round-trip time as the time a TCP connection takes to come up; nothing is
// sent. Port 0 races 80, 443 and 853 and keeps the first that accepts. The
// first event of a probe decides it: a connection, any attempt's error, or
// the timeout; a connection that comes up after the timeout is a timeout.
// Owning thread only.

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

    // Tests: the clock of the round-trip times (the steady clock by default).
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
