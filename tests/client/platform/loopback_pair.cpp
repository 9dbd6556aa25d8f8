#include "loopback_pair.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

std::uint16_t port_of(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.ss_family == AF_INET ? reinterpret_cast<sockaddr_in*>(&address)->sin_port
                                              : reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
}

}  // namespace

LoopbackPair::LoopbackPair(int family, bool dual_stack_client) {
    sockaddr_storage address{};
    socklen_t length = 0;
    if (family == AF_INET) {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&address);
        v4->sin_family = AF_INET;
        v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        length = sizeof *v4;
    } else {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
        v6->sin6_family = AF_INET6;
        v6->sin6_addr = in6addr_loopback;
        length = sizeof *v6;
    }
    listener_ = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 4) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return;
    }
    if (family == AF_INET && dual_stack_client) {
        sockaddr_in6 mapped{};
        mapped.sin6_family = AF_INET6;
        mapped.sin6_port = reinterpret_cast<sockaddr_in*>(&address)->sin_port;
        ::inet_pton(AF_INET6, "::ffff:127.0.0.1", &mapped.sin6_addr);
        client_ = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int off = 0;
        ::setsockopt(client_, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        if (::connect(client_, reinterpret_cast<sockaddr*>(&mapped), sizeof mapped) != 0) {
            return;
        }
    } else {
        client_ = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::connect(client_, reinterpret_cast<sockaddr*>(&address), length) != 0) {
            return;
        }
    }
    accepted_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    client_port_ = port_of(client_);
    server_port_ = port_of(listener_);
}

LoopbackPair::~LoopbackPair() {
    for (const int fd : {client_, accepted_, listener_}) {
        if (fd >= 0) ::close(fd);
    }
}

int LoopbackPair::client_read_error() const {
    char byte;
    return ::recv(client_, &byte, 1, MSG_DONTWAIT) < 0 ? errno : 0;
}
