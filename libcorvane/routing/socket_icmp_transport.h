#pragma once
// ICMP echo over Linux ICMP sockets. A raw socket needs CAP_NET_RAW; an
// unprivileged datagram ("ping") socket needs the caller's group inside
// net.ipv4.ping_group_range. Automatic mode tries raw first, then datagram.
//
// Thread: the owner's io_context thread only. One object serves one echo.

#include <boost/asio/io_context.hpp>

#include "libcorvane/routing/icmp_transport.h"

namespace libcorvane {

class SocketIcmpTransport final : public IcmpTransport {
public:
    enum class Mode { kAuto, kRaw, kDatagram };

    explicit SocketIcmpTransport(boost::asio::io_context& io, Mode mode = Mode::kAuto);
    ~SocketIcmpTransport() override;

    SocketIcmpTransport(const SocketIcmpTransport&) = delete;
    SocketIcmpTransport& operator=(const SocketIcmpTransport&) = delete;

    boost::system::error_code open(int family) override;
    boost::system::error_code send_echo(const IcmpEchoRequest& request, Completion done) override;

    // After a successful open: whether the raw kind was obtained.
    bool is_raw() const noexcept { return raw_; }

private:
    struct Exchange;

    boost::asio::io_context& io_;
    Mode mode_;
    int family_ = 0;
    int fd_ = -1;
    bool raw_ = false;
};

}  // namespace libcorvane
