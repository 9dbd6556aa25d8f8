/*
 * Wraps one non-blocking datagram socket for both address families. The constructor opens and
 * binds it and lets a notifier raise readyRead; the owner then calls receive() until it returns
 * nothing. The family chosen at opening decides how send() writes its destination, while receive()
 * goes by the family of the sender's address.
 */
#include "client/network/pinger_udp_socket.h"

#include <QSocketNotifier>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "libcorvane/icmp/icmp_echo.h"

namespace corvane {
namespace {

// A datagram larger than this is cut; no answer a pinger accepts is.
constexpr std::size_t kMaxDatagram = 65536;

// Tries IPv6 first, with IPV6_V6ONLY off so that the one socket also carries IPv4. The IPv4 socket
// is the fallback for machines where IPv6 sockets cannot be made.
int open_socket(bool& ipv6) {
    int fd = ::socket(AF_INET6, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ipv6 = fd >= 0;
    if (fd >= 0) {
        const int off = 0;
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof(off));
    } else {
        fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    }
    return fd;
}

}  // namespace

PingerUdpSocket::PingerUdpSocket(QObject* parent) : QObject(parent) {
    fd_ = open_socket(ipv6_);
    // Without a descriptor the object stays usable but idle: send() only returns a stamp and
    // receive() returns nothing.
    if (fd_ < 0) {
        return;
    }
    // Asks the kernel to attach its arrival time to each datagram, which receive() reads from the
    // control data.
    const int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof(on));
    sockaddr_storage any{};
    socklen_t size = 0;
    if (ipv6_) {
        auto& a = reinterpret_cast<sockaddr_in6&>(any);
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_any;
        size = sizeof(sockaddr_in6);
    } else {
        auto& a = reinterpret_cast<sockaddr_in&>(any);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_ANY);
        size = sizeof(sockaddr_in);
    }
    // Unbound, the first send binds it just the same.
    ::bind(fd_, reinterpret_cast<sockaddr*>(&any), size);
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &PingerUdpSocket::readyRead);
}

PingerUdpSocket::~PingerUdpSocket() {
    // Must go before the descriptor is closed. As a child object it would otherwise be deleted
    // after this body, still watching a number the system may have given out again.
    delete notifier_;
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

ProbeSendStamp PingerUdpSocket::send(const QByteArray& data, const QHostAddress& to, quint16 port) {
    sockaddr_storage destination{};
    socklen_t size = 0;
    bool is_v4 = false;
    const quint32 v4 = to.toIPv4Address(&is_v4);
    if (ipv6_) {
        auto& d = reinterpret_cast<sockaddr_in6&>(destination);
        d.sin6_family = AF_INET6;
        d.sin6_port = htons(port);
        if (is_v4) {
            // Builds the IPv4-mapped form: ten zero bytes, two of 0xFF, then the IPv4 address in
            // network order.
            d.sin6_addr.s6_addr[10] = 0xFF;
            d.sin6_addr.s6_addr[11] = 0xFF;
            const quint32 n = htonl(v4);
            std::memcpy(d.sin6_addr.s6_addr + 12, &n, 4);
        } else {
            const Q_IPV6ADDR bytes = to.toIPv6Address();
            std::memcpy(d.sin6_addr.s6_addr, bytes.c, 16);
            d.sin6_scope_id = to.scopeId().toUInt();
        }
        size = sizeof(sockaddr_in6);
    } else if (is_v4) {
        auto& d = reinterpret_cast<sockaddr_in&>(destination);
        d.sin_family = AF_INET;
        d.sin_port = htons(port);
        d.sin_addr.s_addr = htonl(v4);
        size = sizeof(sockaddr_in);
    }
    // Taken after the address is built, so that work does not count in the round trip. An IPv6
    // destination on an IPv4 socket leaves size at 0: nothing is sent, but the stamp is still
    // returned.
    const ProbeSendStamp stamp = probe_send_stamp();
    if (fd_ >= 0 && size != 0) {
        ::sendto(fd_, data.constData(), static_cast<std::size_t>(data.size()), MSG_NOSIGNAL,
                 reinterpret_cast<sockaddr*>(&destination), size);
    }
    return stamp;
}

std::optional<PingerUdpSocket::Datagram> PingerUdpSocket::receive() {
    if (fd_ < 0) {
        return std::nullopt;
    }
    Datagram d;
    d.data.resize(kMaxDatagram);
    sockaddr_storage from{};
    iovec iov{d.data.data(), kMaxDatagram};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec)) + 64];
    msghdr msg{};
    msg.msg_name = &from;
    msg.msg_namelen = sizeof(from);
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof(control);
    ssize_t n;
    // A signal can interrupt the call before anything is read, so that case is retried. Other
    // errors, an empty queue included, end in no datagram.
    do {
        n = ::recvmsg(fd_, &msg, MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        return std::nullopt;
    }
    // Cuts the buffer to the received length. An empty datagram gives n = 0 and is still returned,
    // so it does not end a loop that reads until nothing is left.
    d.data.resize(n);
    d.received_at = libcorvane::icmp::receive_timestamp(msg);
    if (from.ss_family == AF_INET6) {
        const auto& a = reinterpret_cast<const sockaddr_in6&>(from);
        QHostAddress sender(a.sin6_addr.s6_addr);
        bool mapped = false;
        const quint32 v4 = sender.toIPv4Address(&mapped);
        // Turns a mapped sender back into plain IPv4, so it has the same form as on an IPv4
        // socket.
        d.sender = mapped ? QHostAddress(v4) : sender;
        d.sender_port = ntohs(a.sin6_port);
    } else if (from.ss_family == AF_INET) {
        const auto& a = reinterpret_cast<const sockaddr_in&>(from);
        d.sender = QHostAddress(ntohl(a.sin_addr.s_addr));
        d.sender_port = ntohs(a.sin_port);
    }
    return d;
}

}  // namespace corvane
