#include "client/diagnostics/upload_ack_meter.h"

#include <dirent.h>
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace corvane {

namespace {

bool isTcp(int fd) {
    int protocol = 0;
    socklen_t length = sizeof protocol;
    return ::getsockopt(fd, SOL_SOCKET, SO_PROTOCOL, &protocol, &length) == 0 && protocol == IPPROTO_TCP;
}

// Whether the descriptor still names the socket it named when listed
// (another thread may have closed it and opened something else since).
bool sameSocket(int fd, std::uint64_t inode) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && status.st_ino == inode;
}

bool ackedBytes(int fd, std::uint64_t* acked) {
    tcp_info info{};
    socklen_t length = sizeof info;
    if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0 ||
        length < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked) {
        return false;
    }
    *acked = info.tcpi_bytes_acked;
    return true;
}

std::uint64_t waitingBytes(int fd) {
    int waiting = 0;
    return ::ioctl(fd, SIOCOUTQ, &waiting) == 0 && waiting > 0 ? static_cast<std::uint64_t>(waiting) : 0;
}

// Calls `visit(inode, fd)` for each TCP socket among the process's
// descriptors.
template <typename Visit>
void forEachTcpSocket(Visit&& visit) {
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr) {
        return;
    }
    const int own = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == own) {
            continue;
        }
        char target[64];
        const auto n = ::readlinkat(own, entry->d_name, target, sizeof target - 1);
        if (n <= 0) {
            continue;
        }
        target[n] = '\0';
        unsigned long long inode = 0;
        if (std::sscanf(target, "socket:[%llu]", &inode) == 1 && isTcp(static_cast<int>(fd))) {
            visit(static_cast<std::uint64_t>(inode), static_cast<int>(fd));
        }
    }
    ::closedir(folder);
}

}  // namespace

void UploadAckMeter::setPeer(QList<QHostAddress> addresses, quint16 port) {
    addresses_ = std::move(addresses);
    port_ = port;
}

void UploadAckMeter::restart() {
    connections_.clear();
    seen_ = false;
    forEachTcpSocket([this](std::uint64_t inode, int fd) {
        std::uint64_t acked = 0;
        if (ackedBytes(fd, &acked) && sameSocket(fd, inode)) {
            connections_[inode] = {acked, true};
        }
    });
}

bool UploadAckMeter::matches(int fd) const {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) {
        return false;  // not connected (yet)
    }
    quint16 port = 0;
    if (peer.ss_family == AF_INET) {
        port = ntohs(reinterpret_cast<const sockaddr_in*>(&peer)->sin_port);
    } else if (peer.ss_family == AF_INET6) {
        port = ntohs(reinterpret_cast<const sockaddr_in6*>(&peer)->sin6_port);
    } else {
        return false;
    }
    if (port != port_) {
        return false;
    }
    const QHostAddress address(reinterpret_cast<const sockaddr*>(&peer));
    return std::any_of(addresses_.begin(), addresses_.end(), [&](const QHostAddress& wanted) {
        return wanted.isEqual(address, QHostAddress::TolerantConversion);
    });
}

UploadAckMeter::Reading UploadAckMeter::poll() {
    Reading reading;
    if (addresses_.isEmpty()) {
        return reading;
    }
    for (auto& [inode, connection] : connections_) {
        connection.present = false;
    }
    forEachTcpSocket([&](std::uint64_t inode, int fd) {
        const auto known = connections_.find(inode);
        std::uint64_t acked = 0;
        if (!matches(fd) || dropped_.count(inode) != 0 || !ackedBytes(fd, &acked)) {
            if (known != connections_.end()) {
                known->second.present = true;
            }
            return;
        }
        const std::uint64_t waiting = waitingBytes(fd);
        if (!sameSocket(fd, inode)) {
            return;
        }
        seen_ = true;
        // A connection made since the restart counts from its start; the
        // count of one it opened holds its SYN.
        const std::uint64_t before =
            known != connections_.end() ? known->second.acked : std::min<std::uint64_t>(acked, 1);
        reading.acked += acked > before ? acked - before : 0;
        reading.waiting += waiting;
        connections_[inode] = {acked, true};
    });
    std::erase_if(connections_, [](const auto& entry) { return !entry.second.present; });
    return reading;
}

int UploadAckMeter::dropBusyConnections() {
    if (addresses_.isEmpty()) {
        return 0;
    }
    int dropped = 0;
    forEachTcpSocket([&](std::uint64_t inode, int fd) {
        if (!matches(fd) || waitingBytes(fd) == 0 || !sameSocket(fd, inode)) {
            return;
        }
        const linger reset{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        // Disconnecting a connection that holds data resets it at once; the
        // descriptor stays its owner's, who sees the connection gone.
        sockaddr unspecified{};
        unspecified.sa_family = AF_UNSPEC;
        ::connect(fd, &unspecified, sizeof unspecified);
        dropped_.insert(inode);
        ++dropped;
    });
    return dropped;
}

}  // namespace corvane
