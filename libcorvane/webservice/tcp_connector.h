#pragma once
// A blocking TCP connect with a time-out, trying each resolved address in
// turn. Used by HttpsConnection on the worker and ranking threads.

#include <cstdint>

namespace libcorvane {

struct ExchangeBounds;

class TcpConnector {
public:
    TcpConnector() = default;
    TcpConnector(const TcpConnector&) = delete;
    TcpConnector& operator=(const TcpConnector&) = delete;
    ~TcpConnector();

    // 0, or an error code: 34 already connected, 63 host not found, 80 no
    // socket, 27 time-out out of range, and from the last address tried 9,
    // 13 (time-out), 56 (refused or unreachable) or 58. With `bounds`, the
    // wait also ends at their deadline (13) or stop signal (58).
    [[nodiscard]] int connect(const char* host, std::uint16_t port, std::uint64_t timeout_seconds,
                              const ExchangeBounds* bounds = nullptr) noexcept;

    bool connected() const noexcept { return connected_; }
    // Hands the connected socket over; the connector is empty afterwards.
    int release() noexcept;

private:
    int socket_ = -1;
    bool connected_ = false;
};

}  // namespace libcorvane
