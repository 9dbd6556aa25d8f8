#include "client/platform/net/tcp_table.h"

#include "client/platform/base/last_error.h"
#include "client/platform/net/netlink_dump.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace corvane {

namespace {

struct DiagRequest {
    nlmsghdr header;
    inet_diag_req_v2 request;
};

class NetlinkSocket {
public:
    NetlinkSocket() : fd_(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG)) {}
    ~NetlinkSocket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    NetlinkSocket(const NetlinkSocket&) = delete;
    NetlinkSocket& operator=(const NetlinkSocket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// A request about the family's sockets of a protocol in every state.
DiagRequest diag_request(int family, int protocol, std::uint16_t type, std::uint16_t flags) {
    DiagRequest message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = type;
    message.header.nlmsg_flags = flags;
    message.header.nlmsg_seq = 1;
    message.request.sdiag_family = static_cast<std::uint8_t>(family);
    message.request.sdiag_protocol = static_cast<std::uint8_t>(protocol);
    message.request.idiag_states = ~0u;
    return message;
}

bool send_request(int fd, DiagRequest& message) {
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    const auto sent = ::sendto(fd, &message, sizeof message, 0, reinterpret_cast<sockaddr*>(&kernel),
                               sizeof kernel);
    return sent == static_cast<ssize_t>(sizeof message);
}

// ::ffff:a.b.c.d, as the kernel gives an IPv6 address in four 32-bit words.
bool v4_mapped(const std::uint32_t* words) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(words);
    static constexpr std::uint8_t kPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    return std::memcmp(bytes, kPrefix, sizeof kPrefix) == 0;
}

const std::uint8_t* mapped_part(const std::uint32_t* words) {
    return reinterpret_cast<const std::uint8_t*>(words) + 12;
}

// Takes from `wanted` the sockets among process `pid`'s descriptors, into
// `owners`. A descriptor's link is read in the process's open folder, with
// no path to build.
void take_sockets_of(unsigned long pid, std::unordered_set<unsigned long>& wanted,
                     std::unordered_map<unsigned long, std::uint32_t>& owners) {
    char fd_folder[32];
    std::snprintf(fd_folder, sizeof fd_folder, "/proc/%lu/fd", pid);
    const int folder = ::open(fd_folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return;
    }
    DIR* fds = ::fdopendir(folder);
    if (fds == nullptr) {
        ::close(folder);
        return;
    }
    while (!wanted.empty()) {
        const dirent* fd_entry = ::readdir(fds);
        if (fd_entry == nullptr) {
            break;
        }
        if (fd_entry->d_name[0] == '.') {
            continue;
        }
        // The link's text, not the file behind it: a descriptor of a
        // stalled network or FUSE file would stall a stat.
        char target[64];
        const auto length = ::readlinkat(folder, fd_entry->d_name, target, sizeof target - 1);
        if (length <= 0) {
            continue;
        }
        target[length] = '\0';
        unsigned long inode = 0;
        if (std::sscanf(target, "socket:[%lu]", &inode) != 1) {
            continue;
        }
        const auto wanted_inode = wanted.find(inode);
        if (wanted_inode != wanted.end()) {
            owners.emplace(inode, static_cast<std::uint32_t>(pid));
            wanted.erase(wanted_inode);
        }
    }
    ::closedir(fds);
}

// Socket inode -> owning process for the sockets asked about, from the
// descriptors of the processes `among` names, or of every process. The walk
// ends once each of them has its owner: a walk through every process's
// descriptors takes milliseconds on a desktop, and its caller can be the
// packet loop.
std::unordered_map<unsigned long, std::uint32_t> socket_owners(std::unordered_set<unsigned long> wanted,
                                                               const std::vector<std::uint32_t>* among) {
    std::unordered_map<unsigned long, std::uint32_t> owners;
    wanted.erase(0);
    if (wanted.empty()) {
        return owners;
    }
    if (among != nullptr) {
        for (const auto pid : *among) {
            if (wanted.empty()) {
                break;
            }
            take_sockets_of(pid, wanted, owners);
        }
        return owners;
    }
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) {
        return owners;
    }
    while (!wanted.empty()) {
        const dirent* entry = ::readdir(proc);
        if (entry == nullptr) {
            break;
        }
        char* end = nullptr;
        const auto pid = std::strtoul(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0') {
            continue;
        }
        take_sockets_of(pid, wanted, owners);
    }
    ::closedir(proc);
    return owners;
}

// The table of one family and protocol, owners looked for among `among`
// (every process when null).
bool read_table(int family, int protocol, const std::vector<std::uint32_t>* among,
                std::vector<TcpTableRow>* rows) {
    rows->clear();
    std::vector<std::pair<TcpTableRow, unsigned long>> found;
    const auto dump = [&](int dumped_family) {
        const DiagRequest message =
            diag_request(dumped_family, protocol, SOCK_DIAG_BY_FAMILY, NLM_F_REQUEST | NLM_F_DUMP);
        return netlink_dump(NETLINK_SOCK_DIAG, &message, sizeof message, [&](const nlmsghdr& header) {
            if (header.nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) {
                return;
            }
            const auto* diag = static_cast<const inet_diag_msg*>(NLMSG_DATA(&header));
            TcpTableRow row;
            row.family = diag->idiag_family;
            row.state = diag->idiag_state;
            row.local_port = diag->id.idiag_sport;
            row.remote_port = diag->id.idiag_dport;
            row.scope_id = diag->id.idiag_if;
            if (row.family == AF_INET6 && v4_mapped(diag->id.idiag_src)) {
                // A dual-stack IPv6 socket that talks IPv4: the kernel lists
                // it among the IPv6 sockets, but its connection is an IPv4
                // one, and the IPv4 table is where a flow of it is looked for.
                if (family != AF_INET) {
                    return;
                }
                row.family = AF_INET;
                std::memcpy(row.local_address.data(), mapped_part(diag->id.idiag_src), 4);
                if (v4_mapped(diag->id.idiag_dst)) {
                    std::memcpy(row.remote_address.data(), mapped_part(diag->id.idiag_dst), 4);
                }
                row.scope_id = 0;
            } else {
                const std::size_t address_size = row.family == AF_INET ? 4 : 16;
                std::memcpy(row.local_address.data(), diag->id.idiag_src, address_size);
                std::memcpy(row.remote_address.data(), diag->id.idiag_dst, address_size);
            }
            if (row.family == family) {
                found.emplace_back(row, diag->idiag_inode);
            }
        });
    };
    if (!dump(family) || (family == AF_INET && !dump(AF_INET6))) {
        return false;
    }

    std::unordered_set<unsigned long> inodes;
    for (const auto& [row, inode] : found) {
        inodes.insert(inode);
    }
    const auto owners = socket_owners(std::move(inodes), among);
    rows->reserve(found.size());
    for (auto& [row, inode] : found) {
        const auto owner = owners.find(inode);
        row.owning_pid = inode != 0 && owner != owners.end() ? owner->second : 0;
        rows->push_back(row);
    }
    return true;
}

}  // namespace

bool read_tcp_table(int family, std::vector<TcpTableRow>* rows) {
    return read_socket_table(family, IPPROTO_TCP, rows);
}

bool read_udp_table(int family, std::vector<TcpTableRow>* rows) {
    return read_socket_table(family, IPPROTO_UDP, rows);
}

bool read_socket_table(int family, int protocol, std::vector<TcpTableRow>* rows) {
    return read_table(family, protocol, nullptr, rows);
}

bool read_tcp_table_of(int family, const std::vector<std::uint32_t>& owners, std::vector<TcpTableRow>* rows) {
    return read_table(family, IPPROTO_TCP, &owners, rows);
}

namespace {

// A request about the one TCP socket with these endpoints, sent on `socket`;
// the kernel's first answer lands in `buffer`. Its length, or -1 with the
// error set.
ssize_t ask_about_socket(const NetlinkSocket& socket, std::uint16_t type, std::uint16_t flags, int family,
                         const std::uint8_t* local_address, std::uint16_t local_port,
                         const std::uint8_t* remote_address, std::uint16_t remote_port, std::uint32_t scope_id,
                         char* buffer, std::size_t size) {
    if (socket.fd() < 0) {
        return -1;
    }
    DiagRequest message = diag_request(family, IPPROTO_TCP, type, flags);
    const std::size_t address_size = family == AF_INET ? 4 : 16;
    std::memcpy(message.request.id.idiag_src, local_address, address_size);
    std::memcpy(message.request.id.idiag_dst, remote_address, address_size);
    message.request.id.idiag_sport = local_port;
    message.request.id.idiag_dport = remote_port;
    message.request.id.idiag_if = scope_id;
    message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    if (!send_request(socket.fd(), message)) {
        return -1;
    }
    for (;;) {
        const auto received = ::recv(socket.fd(), buffer, size, 0);
        if (received >= 0 || errno != EINTR) {
            return received;
        }
    }
}

}  // namespace

std::optional<std::uint8_t> tcp_socket_state(int family, const std::uint8_t* local_address, std::uint16_t local_port,
                                             const std::uint8_t* remote_address, std::uint16_t remote_port,
                                             std::uint32_t scope_id) {
    NetlinkSocket socket;
    alignas(nlmsghdr) char buffer[1024];
    const auto received = ask_about_socket(socket, SOCK_DIAG_BY_FAMILY, NLM_F_REQUEST, family, local_address,
                                           local_port, remote_address, remote_port, scope_id, buffer, sizeof buffer);
    const auto* header = reinterpret_cast<const nlmsghdr*>(buffer);
    // Anything but the socket's own record (ENOENT comes as an error) is no socket.
    if (received < static_cast<ssize_t>(NLMSG_LENGTH(sizeof(inet_diag_msg))) ||
        header->nlmsg_type != SOCK_DIAG_BY_FAMILY) {
        return std::nullopt;
    }
    return static_cast<const inet_diag_msg*>(NLMSG_DATA(header))->idiag_state;
}

std::uint32_t destroy_tcp_connection(int family, const std::uint8_t* local_address,
                                     std::uint16_t local_port, const std::uint8_t* remote_address,
                                     std::uint16_t remote_port, std::uint32_t scope_id) {
    NetlinkSocket socket;
    alignas(nlmsghdr) char buffer[1024];
    const auto received = ask_about_socket(socket, SOCK_DESTROY, NLM_F_REQUEST | NLM_F_ACK, family, local_address,
                                           local_port, remote_address, remote_port, scope_id, buffer, sizeof buffer);
    if (received < static_cast<ssize_t>(NLMSG_LENGTH(sizeof(nlmsgerr)))) {
        return received < 0 ? last_error() : EIO;
    }
    const auto* header = reinterpret_cast<const nlmsghdr*>(buffer);
    if (header->nlmsg_type != NLMSG_ERROR) {
        return EIO;
    }
    const auto* error = static_cast<const nlmsgerr*>(NLMSG_DATA(header));
    return static_cast<std::uint32_t>(error->error < 0 ? -error->error : error->error);
}

}  // namespace corvane
