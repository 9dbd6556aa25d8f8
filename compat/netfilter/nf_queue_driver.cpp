#include "compat/netfilter/nf_queue_driver.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <linux/inet_diag.h>
#include <linux/netfilter.h>
#include <linux/netfilter/nf_tables.h>
#include <linux/netfilter/nfnetlink.h>
#include <linux/netfilter/nfnetlink_log.h>
#include <linux/netfilter/nfnetlink_queue.h>
#include <linux/netfilter/xt_NFQUEUE.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <libmnl/libmnl.h>
#include <libnetfilter_queue/libnetfilter_queue.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "compat/flowpacer/flow_pacer.h"
#include "compat/flowpacer/pacer_rules.h"
#include "compat/netfilter/conntrack_table.h"
#include "compat/netfilter/nf_driver_file.h"
#include "compat/netfilter/nf_queue_internal.h"
#include "compat/netfilter/nf_queue_table.h"
#include "compat/netfilter/nfapi_fake.h"
#include "compat/netfilter/nfapi_pacer.h"
#include "compat/nftables/netfilter_socket.h"
#include "compat/nftables/nft_session.h"
#include "compat/nftables/nft_table.h"
#include "compat/nftables/queue_rule.h"

namespace nfapi::model {
namespace {

using corvane::nftables::NftSession;
using corvane::nftables::NftTable;
using corvane::nftables::open_netfilter_socket;

// How long an element of our sets outlives the verdict it was put in for:
// nat and filter read it while the connect's first packet goes on, which
// may wait in the pacer's queue. The driver takes an element away itself
// when the same four-tuple connects again within that time.
constexpr int kElementSeconds = 30;
// Injected datagrams not yet seen by the queues that are kept in mind.
constexpr std::size_t kInjectedKept = 64;
constexpr std::uint32_t kFlagBlock = 1;
constexpr std::uint32_t kFlagFilterUdp = 2;
constexpr std::uint32_t kFlagIndicateConnect = 16;
constexpr std::uint32_t kFlagIpPackets = 128;
constexpr std::uint32_t kFlagControlFlow = 0x200;
constexpr int kQueues = 2;

// --- packets -------------------------------------------------------------------

struct Parsed {
    bool v6 = false;
    std::uint8_t protocol = 0;
    std::size_t transport = 0;  // offset of the TCP/UDP header
    unsigned char src[16] = {}, dst[16] = {};
    std::uint16_t sport = 0, dport = 0;  // network order
    bool syn = false;
    std::size_t payload = 0, payload_length = 0;  // UDP
};

std::optional<Parsed> parse(const unsigned char* p, std::size_t size) {
    Parsed out;
    if (size < 20) return std::nullopt;
    const int version = p[0] >> 4;
    if (version == 4) {
        out.transport = static_cast<std::size_t>(p[0] & 0x0F) * 4;
        out.protocol = p[9];
        std::memcpy(out.src, &p[12], 4);
        std::memcpy(out.dst, &p[16], 4);
        if ((p[6] & 0x1F) != 0 || p[7] != 0) return std::nullopt;  // a later fragment
    } else if (version == 6 && size >= 40) {
        out.v6 = true;
        out.transport = 40;
        out.protocol = p[6];
        std::memcpy(out.src, &p[8], 16);
        std::memcpy(out.dst, &p[24], 16);
    } else {
        return std::nullopt;
    }
    if (out.protocol == IPPROTO_TCP && size >= out.transport + 20) {
        out.syn = (p[out.transport + 13] & 0x12) == 0x02;
    } else if (out.protocol == IPPROTO_UDP && size >= out.transport + 8) {
        const std::size_t length = static_cast<std::size_t>(p[out.transport + 4] << 8 | p[out.transport + 5]);
        if (length < 8 || out.transport + length > size) return std::nullopt;
        out.payload = out.transport + 8;
        out.payload_length = length - 8;
    } else {
        return std::nullopt;
    }
    std::memcpy(&out.sport, &p[out.transport], 2);
    std::memcpy(&out.dport, &p[out.transport + 2], 2);
    return out;
}

std::uint32_t sum16(const unsigned char* data, std::size_t size, std::uint32_t sum = 0) {
    for (std::size_t i = 0; i + 1 < size; i += 2) sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    if (size % 2 != 0) sum += static_cast<std::uint32_t>(data[size - 1] << 8);
    return sum;
}

std::uint16_t fold(std::uint32_t sum) {
    while (sum >> 16 != 0) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum & 0xFFFF);
}

// An IP packet carrying one UDP datagram, checksums filled in.
std::vector<unsigned char> build_udp(bool v6, const unsigned char* src, std::uint16_t sport, const unsigned char* dst,
                                     std::uint16_t dport, const char* payload, std::size_t size) {
    const std::size_t ip = v6 ? 40 : 20;
    std::vector<unsigned char> p(ip + 8 + size, 0);
    const std::size_t udp_length = 8 + size;
    if (v6) {
        p[0] = 0x60;
        p[4] = static_cast<unsigned char>(udp_length >> 8);
        p[5] = static_cast<unsigned char>(udp_length);
        p[6] = IPPROTO_UDP;
        p[7] = 64;
        std::memcpy(&p[8], src, 16);
        std::memcpy(&p[24], dst, 16);
    } else {
        p[0] = 0x45;
        p[2] = static_cast<unsigned char>(p.size() >> 8);
        p[3] = static_cast<unsigned char>(p.size());
        p[8] = 64;
        p[9] = IPPROTO_UDP;
        std::memcpy(&p[12], src, 4);
        std::memcpy(&p[16], dst, 4);
        const std::uint16_t check = fold(sum16(p.data(), 20));
        p[10] = static_cast<unsigned char>(check >> 8);
        p[11] = static_cast<unsigned char>(check);
    }
    unsigned char* u = &p[ip];
    std::memcpy(u, &sport, 2);
    std::memcpy(u + 2, &dport, 2);
    u[4] = static_cast<unsigned char>(udp_length >> 8);
    u[5] = static_cast<unsigned char>(udp_length);
    if (size != 0) std::memcpy(u + 8, payload, size);
    std::uint32_t sum = v6 ? sum16(&p[8], 32) : sum16(&p[12], 8);
    sum += IPPROTO_UDP + static_cast<std::uint32_t>(udp_length);
    std::uint16_t check = fold(sum16(u, udp_length, sum));
    if (check == 0) check = 0xFFFF;
    u[6] = static_cast<unsigned char>(check >> 8);
    u[7] = static_cast<unsigned char>(check);
    return p;
}

// The driver's socket address of an address and a network-order port.
void socket_address(bool v6, const unsigned char* address, std::uint16_t port, unsigned char* out) {
    std::memset(out, 0, NF_MAX_ADDRESS_LENGTH);
    const std::uint16_t family = v6 ? NF_AF_INET6 : NF_AF_INET;
    std::memcpy(out, &family, 2);
    std::memcpy(out + 2, &port, 2);
    std::memcpy(out + (v6 ? 8 : 4), address, v6 ? 16 : 4);
}

// --- sockets and processes -------------------------------------------------------

struct SocketRow {
    unsigned char src[16] = {}, dst[16] = {};
    std::uint16_t sport = 0, dport = 0;  // network order
    std::uint64_t cookie = 0;
    std::uint32_t inode = 0;
};

// One queue thread's sock_diag socket, opened once: a lookup per connect
// costs a request and its answer, not a socket. Answers are matched to their
// request by sequence number; a request whose answer could not be read to
// its end gets the socket replaced, so no half-read dump stays behind.
class SocketDiag {
public:
    SocketDiag() = default;
    SocketDiag(const SocketDiag&) = delete;
    SocketDiag& operator=(const SocketDiag&) = delete;
    ~SocketDiag() { close(); }

    bool open() {
        close();
        fd_ = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
        return fd_ >= 0;
    }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    // The rows of the family's sockets of a protocol in the given states;
    // with `exact`, only the socket of that four-tuple (src the local side),
    // looked up by the kernel at once instead of walking every table.
    std::vector<SocketRow> rows(bool v6, int protocol, std::uint32_t states, const SocketRow* exact = nullptr);

private:
    int fd_ = -1;
    std::uint32_t sequence_ = 0;
};

std::vector<SocketRow> SocketDiag::rows(bool v6, int protocol, std::uint32_t states, const SocketRow* exact) {
    std::vector<SocketRow> rows;
    if (fd_ < 0) return rows;
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    const std::uint32_t sequence = ++sequence_;
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST | (exact != nullptr ? 0 : NLM_F_DUMP);
    message.header.nlmsg_seq = sequence;
    message.request.sdiag_family = v6 ? AF_INET6 : AF_INET;
    message.request.sdiag_protocol = static_cast<std::uint8_t>(protocol);
    message.request.idiag_states = states;
    if (exact != nullptr) {
        std::memcpy(message.request.id.idiag_src, exact->src, 16);
        std::memcpy(message.request.id.idiag_dst, exact->dst, 16);
        message.request.id.idiag_sport = exact->sport;
        message.request.id.idiag_dport = exact->dport;
        message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
        message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    }
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(fd_, &message, sizeof message, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) < 0) {
        return rows;
    }
    alignas(nlmsghdr) char buffer[32768];
    bool done = false;
    while (!done) {
        ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        for (auto* h = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(h, static_cast<unsigned>(n)); h = NLMSG_NEXT(h, n)) {
            if (h->nlmsg_seq != sequence) continue;  // left over from an earlier request
            if (h->nlmsg_type == NLMSG_DONE || h->nlmsg_type == NLMSG_ERROR) {
                done = true;
                break;
            }
            if (exact != nullptr) done = true;  // one answer
            if (h->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) continue;
            const auto* msg = static_cast<const inet_diag_msg*>(NLMSG_DATA(h));
            SocketRow row;
            std::memcpy(row.src, msg->id.idiag_src, 16);
            std::memcpy(row.dst, msg->id.idiag_dst, 16);
            row.sport = msg->id.idiag_sport;
            row.dport = msg->id.idiag_dport;
            row.cookie = msg->id.idiag_cookie[0] | static_cast<std::uint64_t>(msg->id.idiag_cookie[1]) << 32;
            row.inode = msg->idiag_inode;
            rows.push_back(row);
        }
    }
    if (!done) open();
    return rows;
}

bool is_any(const unsigned char* address, bool v6) {
    static const unsigned char zero[16] = {};
    return std::memcmp(address, zero, v6 ? 16 : 4) == 0;
}

// The socket a packet belongs to: its local side exactly, its remote side
// when the socket is connected.
std::optional<SocketRow> find_socket(SocketDiag& diag, bool v6, int protocol, std::uint32_t states,
                                     const unsigned char* local, std::uint16_t local_port, const unsigned char* remote,
                                     std::uint16_t remote_port) {
    std::optional<SocketRow> unconnected;
    const std::size_t n = v6 ? 16 : 4;
    for (const auto& row : diag.rows(v6, protocol, states)) {
        if (row.sport != local_port) continue;
        if (!is_any(row.src, v6) && std::memcmp(row.src, local, n) != 0) continue;
        if (row.dport == 0) {
            if (!unconnected) unconnected = row;
            continue;
        }
        if (row.dport == remote_port && std::memcmp(row.dst, remote, n) == 0) return row;
    }
    return unconnected;
}

// An IPv4 address as a dual-stack IPv6 socket sees it (::ffff:a.b.c.d).
std::array<unsigned char, 16> mapped(const unsigned char* v4) {
    std::array<unsigned char, 16> out{};
    out[10] = 0xFF;
    out[11] = 0xFF;
    std::memcpy(out.data() + 12, v4, 4);
    return out;
}

// The socket of an IPv4 datagram: an IPv4 socket, or else an IPv6 socket
// that talks IPv4 (dual stack), which the IPv6 table lists with the mapped
// addresses.
std::optional<SocketRow> find_udp_socket(SocketDiag& diag, bool v6, const unsigned char* local,
                                         std::uint16_t local_port, const unsigned char* remote,
                                         std::uint16_t remote_port) {
    auto row = find_socket(diag, v6, IPPROTO_UDP, ~0u, local, local_port, remote, remote_port);
    if (!row && !v6) {
        const auto local6 = mapped(local), remote6 = mapped(remote);
        row = find_socket(diag, true, IPPROTO_UDP, ~0u, local6.data(), local_port, remote6.data(), remote_port);
    }
    return row;
}

// The processes that hold sockets. Each recent holder keeps its descriptor
// folder (/proc/<pid>/fd) open: a read in it walks one name, not the whole
// path, and the open folder stays that process's own. Once the process has
// exited, every read in it fails, even after a new process got the same
// number, so a held folder never names another process. A process's table
// is not read in full when it can be helped: the descriptors that held its
// last sockets are tried first (a program that closes a socket and opens
// the next one gets the same number again), then the descriptors that were
// not there at the last listing (a program that keeps its sockets open),
// then the rest. A descriptor is compared by its socket's inode, so an
// outdated hint costs a read, never a wrong owner.
class SocketOwners {
public:
    struct Holder {
        Holder(std::uint32_t pid, int folder) : pid(pid), folder(folder) {}
        ~Holder() { ::close(folder); }
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;

        const std::uint32_t pid;
        const int folder;  // /proc/<pid>/fd

    private:
        friend class SocketOwners;
        std::mutex mutex;  // guards the hints below
        std::array<int, 4> hits{};  // descriptors of its last sockets, latest first
        std::size_t hit_count = 0;
        std::vector<int> listing;  // its descriptors at the last listing, sorted
    };

    // The process that holds the socket, the processes that owned the last
    // sockets first (a game opens many), then every process; null for none.
    std::shared_ptr<Holder> of_inode(std::uint32_t inode);

private:
    static constexpr std::size_t kRecent = 8;

    enum class Search { held, not_held, gone };
    static Search holds(Holder& holder, std::uint32_t inode);

    std::mutex mutex_;
    std::vector<std::shared_ptr<Holder>> recent_;  // latest first
};

// Whether the descriptor `fd` in a held descriptor folder is the socket.
bool is_socket_at(int folder, int fd, std::uint32_t inode) {
    char name[16];
    const auto end = std::to_chars(name, name + sizeof name - 1, fd).ptr;
    *end = '\0';
    struct stat status {};
    return ::fstatat(folder, name, &status, 0) == 0 && S_ISSOCK(status.st_mode) && status.st_ino == inode;
}

SocketOwners::Search SocketOwners::holds(Holder& holder, std::uint32_t inode) {
    const auto remember = [&holder](int fd) {
        std::lock_guard lock(holder.mutex);
        auto& hits = holder.hits;
        std::size_t at = std::find(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(holder.hit_count), fd) -
                         hits.begin();
        if (at == holder.hit_count) {
            at = std::min(holder.hit_count, hits.size() - 1);
            holder.hit_count = std::min(holder.hit_count + 1, hits.size());
        }
        for (; at > 0; --at) hits[at] = hits[at - 1];
        hits[0] = fd;
        return Search::held;
    };
    std::array<int, 4> hits{};
    std::size_t hit_count = 0;
    {
        std::lock_guard lock(holder.mutex);
        hits = holder.hits;
        hit_count = holder.hit_count;
    }
    for (std::size_t i = 0; i < hit_count; ++i) {
        if (is_socket_at(holder.folder, hits[i], inode)) return remember(hits[i]);
    }
    // A listing of its own: the held folder's offset is not shared.
    const int walk = ::openat(holder.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (walk < 0) return errno == ENOENT || errno == ESRCH ? Search::gone : Search::not_held;
    DIR* entries = ::fdopendir(walk);
    if (entries == nullptr) {
        const int failed = errno;
        ::close(walk);
        return failed == ENOENT || failed == ESRCH ? Search::gone : Search::not_held;
    }
    std::vector<int> listing;
    errno = 0;
    while (const dirent* entry = ::readdir(entries)) {
        if (std::isdigit(static_cast<unsigned char>(entry->d_name[0]))) listing.push_back(std::atoi(entry->d_name));
    }
    const int listed = errno;
    ::closedir(entries);
    // Once the process has ended, a kernel fails the listing, or (6.1)
    // lists its folder as empty; a live one without descriptors holds no
    // socket either. Its number is walked again.
    if (listed == ENOENT || listed == ESRCH || (listed == 0 && listing.empty())) return Search::gone;
    std::sort(listing.begin(), listing.end());
    std::vector<int> order;
    order.reserve(listing.size());
    {
        std::lock_guard lock(holder.mutex);
        const auto tried_end = hits.begin() + static_cast<std::ptrdiff_t>(hit_count);
        const auto tried = [&](int fd) { return std::find(hits.begin(), tried_end, fd) != tried_end; };
        const auto known = [&](int fd) { return std::binary_search(holder.listing.begin(), holder.listing.end(), fd); };
        for (auto it = listing.rbegin(); it != listing.rend(); ++it) {  // new ones, the highest first
            if (!known(*it) && !tried(*it)) order.push_back(*it);
        }
        for (auto it = listing.rbegin(); it != listing.rend(); ++it) {
            if (known(*it) && !tried(*it)) order.push_back(*it);
        }
        holder.listing = std::move(listing);
    }
    for (const int fd : order) {
        if (is_socket_at(holder.folder, fd, inode)) return remember(fd);
    }
    return Search::not_held;
}

std::shared_ptr<SocketOwners::Holder> SocketOwners::of_inode(std::uint32_t inode) {
    std::array<std::shared_ptr<Holder>, kRecent> first;
    {
        std::lock_guard lock(mutex_);
        std::copy(recent_.begin(), recent_.end(), first.begin());
    }
    std::shared_ptr<Holder> found;
    for (auto& holder : first) {
        if (!holder) continue;
        const Search search = holds(*holder, inode);
        if (search == Search::held) {
            found = holder;
            break;
        }
        if (search == Search::gone) {
            std::lock_guard lock(mutex_);
            recent_.erase(std::remove(recent_.begin(), recent_.end(), holder), recent_.end());
            // Its number may belong to a new process now, which the walk must see.
            holder.reset();
        }
    }
    const auto walked = [&first](std::uint32_t pid) {
        return std::any_of(first.begin(), first.end(), [pid](const auto& h) { return h && h->pid == pid; });
    };
    if (!found) {
        DIR* proc = ::opendir("/proc");
        if (proc == nullptr) return nullptr;
        while (const dirent* entry = ::readdir(proc)) {
            if (!std::isdigit(static_cast<unsigned char>(entry->d_name[0]))) continue;
            const auto pid = static_cast<std::uint32_t>(std::strtoul(entry->d_name, nullptr, 10));
            if (walked(pid)) continue;
            char path[32];
            std::snprintf(path, sizeof path, "/proc/%u/fd", pid);
            const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (folder < 0) continue;
            auto holder = std::make_shared<Holder>(pid, folder);
            if (holds(*holder, inode) == Search::held) {
                found = std::move(holder);
                break;
            }
        }
        ::closedir(proc);
    }
    if (!found) return nullptr;
    std::lock_guard lock(mutex_);
    recent_.erase(std::remove(recent_.begin(), recent_.end(), found), recent_.end());
    // A process found by the walk may have been found by the other queue's
    // thread too: one holder per process.
    recent_.erase(std::remove_if(recent_.begin(), recent_.end(), [&](const auto& h) { return h->pid == found->pid; }),
                  recent_.end());
    recent_.insert(recent_.begin(), found);
    if (recent_.size() > kRecent) recent_.pop_back();
    return found;
}

// A process's executable path; with its held descriptor folder, read from
// that very process even if the number has been reused.
std::u16string read_process_path(std::uint32_t pid, const SocketOwners::Holder* holder) {
    char path[4096];
    ssize_t n = -1;
    if (holder != nullptr) {
        n = ::readlinkat(holder->folder, "../exe", path, sizeof path - 1);
    } else {
        char link[32];
        std::snprintf(link, sizeof link, "/proc/%u/exe", pid);
        n = ::readlink(link, path, sizeof path - 1);
    }
    if (n <= 0) return {};
    return std::u16string(path, path + n);
}

// The executable path of the process behind the packet a queue thread is
// judging, read once for the rule match and the handler it calls.
struct PacketProcess {
    std::uint32_t pid = 0;
    std::shared_ptr<SocketOwners::Holder> holder;
    std::optional<std::u16string> path;
};
thread_local PacketProcess* packet_process = nullptr;

class PacketProcessScope {
public:
    explicit PacketProcessScope(std::shared_ptr<SocketOwners::Holder> holder) {
        process_.pid = holder ? holder->pid : 0;
        process_.holder = std::move(holder);
        packet_process = &process_;
    }
    ~PacketProcessScope() { packet_process = nullptr; }
    PacketProcessScope(const PacketProcessScope&) = delete;
    PacketProcessScope& operator=(const PacketProcessScope&) = delete;

private:
    PacketProcess process_;
};

std::u16string process_path_of(std::uint32_t pid) {
    if (pid == 0) return {};
    if (packet_process == nullptr || packet_process->pid != pid) return read_process_path(pid, nullptr);
    if (!packet_process->path) packet_process->path = read_process_path(pid, packet_process->holder.get());
    return *packet_process->path;
}

bool ends_with_folded(const std::u16string& path, std::u16string_view tail) {
    if (tail.size() > path.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char16_t a = path[path.size() - tail.size() + i], b = tail[i];
        if (a < 128) a = static_cast<char16_t>(std::tolower(a));
        if (b < 128) b = static_cast<char16_t>(std::tolower(b));
        if (a != b) return false;
    }
    return true;
}

// A rule's process name, up to its first zero unit. The record is packed and
// puts the name at an odd offset: it is copied out as bytes, never read
// through a char16_t pointer.
std::u16string process_name_of(const NF_RULE_EX& rule) {
    std::array<char16_t, NF_MAX_PROCESS_NAME> units{};
    std::memcpy(units.data(), reinterpret_cast<const unsigned char*>(&rule) + offsetof(NF_RULE_EX, processName),
                sizeof units);
    const auto end = std::find(units.begin(), units.end(), u'\0');
    return std::u16string(units.begin(), end);
}

// --- our table's sets ---------------------------------------------------------------

// A connection's four-tuple as our sets key it: local address, local port,
// remote address, remote port, each rounded up to four bytes.
std::vector<unsigned char> tuple_key(bool v6, const unsigned char* src, std::uint16_t sport, const unsigned char* dst,
                                     std::uint16_t dport) {
    const std::size_t n = v6 ? 16 : 4;
    std::vector<unsigned char> key(2 * (n + 4), 0);
    std::memcpy(key.data(), src, n);
    std::memcpy(key.data() + n, &sport, 2);
    std::memcpy(key.data() + n + 4, dst, n);
    std::memcpy(key.data() + 2 * n + 4, &dport, 2);
    return key;
}

// A redirect map's value: the target's address and port (network order).
std::vector<unsigned char> target_value(bool v6, const unsigned char* socket_address) {
    const std::size_t n = v6 ? 16 : 4;
    std::vector<unsigned char> value(n + 4, 0);
    std::memcpy(value.data(), socket_address + (v6 ? 8 : 4), n);
    std::memcpy(value.data() + n, socket_address + 2, 2);
    return value;
}

std::string target_text(bool v6, const unsigned char* socket_address) {
    std::uint16_t port = 0;
    std::memcpy(&port, socket_address + 2, 2);
    char text[INET6_ADDRSTRLEN] = {};
    ::inet_ntop(v6 ? AF_INET6 : AF_INET, socket_address + (v6 ? 8 : 4), text, sizeof text);
    return v6 ? "[" + std::string(text) + "]:" + std::to_string(ntohs(port))
              : std::string(text) + ":" + std::to_string(ntohs(port));
}

// --- the driver ---------------------------------------------------------------------

// The datagram a handler is judging: its remote side and its payload, read
// in place from the queue's receive buffer; copies only of what it changed.
struct Current {
    ENDPOINT_ID id = 0;
    bool send = false;
    bool posted = false;
    std::array<unsigned char, NF_MAX_ADDRESS_LENGTH> remote{};  // as handed over
    std::string_view payload;                                   // as handed over
    std::optional<std::array<unsigned char, NF_MAX_ADDRESS_LENGTH>> new_remote;
    std::optional<std::string> new_payload;
};
thread_local Current* current = nullptr;

// A datagram's four-tuple, local side first: the family, then address and
// port (network order) of each side.
struct FlowKey {
    std::array<unsigned char, 37> bytes{};

    FlowKey(bool v6, const unsigned char* local, std::uint16_t local_port, const unsigned char* remote,
            std::uint16_t remote_port) {
        bytes[0] = v6 ? '6' : '4';
        std::memcpy(&bytes[1], local, 16);
        std::memcpy(&bytes[17], &local_port, 2);
        std::memcpy(&bytes[19], remote, 16);
        std::memcpy(&bytes[35], &remote_port, 2);
    }
    bool operator==(const FlowKey&) const = default;
};

struct FlowKeyHash {
    std::size_t operator()(const FlowKey& key) const noexcept {
        return std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(key.bytes.data()), key.bytes.size()));
    }
};

struct Endpoint {
    bool v6 = false;
    unsigned char local[16] = {};  // where its datagrams leave from
    std::uint16_t local_port = 0;  // network order
    std::uint32_t pid = 0;
};

class Driver {
public:
    // A packet of the last receive, still in the receive buffer.
    struct Received {
        std::uint32_t id = 0;
        bool outbound = false;
        const unsigned char* packet = nullptr;
        std::size_t size = 0;
    };

    explicit Driver(QueueDriverOptions options)
        : options_(std::move(options)),
          table_(session_, NFPROTO_INET, options_.chain_prefix),
          queue_rule_(options_.queue_number, kQueues) {}
    ~Driver() { detach(); }

    NF_STATUS attach(NF_EventHandler* handler);
    void detach();
    void rules_changed(const std::vector<NF_RULE_EX>& rules) {
        bool log = false;
        std::vector<std::u16string> names;
        names.reserve(rules.size());
        for (const auto& rule : rules) {
            log = log || (rule.filteringFlag & kFlagIpPackets) != 0;
            names.push_back(process_name_of(rule));
        }
        const bool named = std::any_of(names.begin(), names.end(), [](const auto& name) { return !name.empty(); });
        {
            std::lock_guard lock(mutex_);
            rules_ = rules;
            rule_names_ = std::move(names);
        }
        named_rules_ = named;
        set_logging(log);
    }
    NF_STATUS post(bool send, ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len);
    std::string error() const {
        std::lock_guard lock(mutex_);
        return error_;
    }
    std::string flow_control_error() const {
        std::lock_guard lock(mutex_);
        return flow_control_error_;
    }

private:
    struct Run {
        std::uint32_t count = 0;
        std::uint32_t last = 0;
        int verdict = 0;
        std::optional<std::uint32_t> mark;
    };
    struct Queue {
        mnl_socket* nl = nullptr;
        std::uint16_t number = 0;
        unsigned port = 0;
        SocketDiag diag;  // used by the queue's thread only
        ConntrackTable conntrack;  // likewise
        std::vector<Received> received;  // kept from one receive to the next
        // Packets judged alike in a row, not yet answered: one batch verdict
        // answers all of them, as the queue releases every waiting packet up
        // to the last one's id, in order.
        Run run;
    };

    // Our table afresh, in place of any earlier one, its queue rule the
    // way the kernel takes. Called with table_mutex_ held.
    bool install_chains(std::string& error);
    void remove_chains();
    QueueTableShape table_shape() const;
    // What our sets say of a connect: its redirect target (a driver socket
    // address) and whether it is refused. The elements an earlier connect
    // on the same four-tuple left go first. False, with the reason, when
    // the elements could not be put in.
    bool judge_connect(Queue& queue, const Parsed& p, const unsigned char* target, bool refused, std::string& failure);
    // Whether an outbound datagram is one the driver sent itself.
    bool injected(const Parsed& p, const unsigned char* packet);
    const NF_RULE_EX* match(int protocol, std::uint8_t direction, bool v6, const unsigned char* remote,
                            std::uint32_t pid);
    void queue_loop(Queue& queue);
    void destroy_loop();
    // Another program can take our table away (a firewall reload flushes
    // every table): the kernel's notice of a deleted table of ours puts it
    // back at once.
    void table_loop();
    void restore_table();
    void log_loop();
    bool open_log(std::string& error);
    void set_logging(bool on);
    // The verdict of one queued packet: its id, verdict, mark, new payload.
    void handle(Queue& queue, const Received& received);
    // The datagram's socket and the flags of the rule it matches; a socket
    // seen before costs one locked section.
    std::optional<std::pair<ENDPOINT_ID, Endpoint>> udp_endpoint(Queue& queue, const Parsed& p, bool outbound,
                                                                 std::uint32_t& flag);
    // Called with mutex_ held.
    std::uint32_t udp_flag(const Parsed& p, bool outbound, std::uint32_t pid);
    // A verdict without a new packet joins the queue's run when it equals
    // it; anything else answers the run first, so packets leave in order.
    void verdict(Queue& queue, std::uint32_t id, int verdict, std::optional<std::uint32_t> mark,
                 const std::vector<unsigned char>* payload = nullptr);
    void flush(Queue& queue);
    // A packet let through goes on to the hook's next table: our chains are
    // a table of their own, so every other table's chains see it once and
    // ours never again. It keeps the mark it came with.
    void pass(Queue& queue, std::uint32_t id) { verdict(queue, id, NF_ACCEPT, std::nullopt); }
    // Flow control: the connection of a packet let through, of the endpoint
    // `id`, goes in the context that endpoint is attached to, or in none.
    void attach_flow(bool tcp, ENDPOINT_ID id, const Parsed& p, bool outbound) const {
        corvane::flowpacer::Flow flow;
        flow.v6 = p.v6;
        flow.protocol = p.protocol;
        std::memcpy(flow.local.data(), outbound ? p.src : p.dst, 16);
        std::memcpy(flow.remote.data(), outbound ? p.dst : p.src, 16);
        flow.local_port = outbound ? p.sport : p.dport;
        flow.remote_port = outbound ? p.dport : p.sport;
        fake::attach_flow(tcp, id, flow);
    }
    void start_flow_control();
    void stop_flow_control();

    const QueueDriverOptions options_;
    mutable std::mutex mutex_;
    std::string error_;
    std::vector<NF_RULE_EX> rules_;
    std::vector<std::u16string> rule_names_;  // each rule's process name, copied out
    std::atomic<bool> named_rules_{false};    // whether any rule names a process
    NF_EventHandler* handler_ = nullptr;
    int stop_fd_ = -1;
    int raw4_ = -1, raw6_ = -1;
    // The flow control's own pacer, run while attached and no test has a
    // backend of its own; its contexts outlive an attachment.
    std::unique_ptr<corvane::flowpacer::FlowPacer> pacer_;
    std::unique_ptr<PacerFlowControl> pacer_backend_;
    std::string flow_control_error_;  // why the pacer did not start; guarded by mutex_
    Queue queues_[kQueues];
    int destroy_fd_ = -1;
    mnl_socket* log_ = nullptr;
    // The table, its watch and whether the IP view's log rule is in it.
    // Every write to it goes over the session, opened in the namespace the
    // driver attached in: where the kernel gives tables owners, the table
    // is the session's, so another program's flush of the ruleset (a
    // firewall reload) passes it by, its deletion of it is refused, and it
    // goes with the session's socket when the program ends. The queue
    // threads write the sets' elements over it too.
    std::mutex table_mutex_;
    NftSession session_;
    NftTable table_;
    corvane::nftables::QueueRule queue_rule_;
    bool logging_ = false;
    mnl_socket* tables_ = nullptr;  // nf_tables notifications
    // Told lost: a failed restore deletes what it put in, and that
    // deletion must not start another.
    bool table_lost_ = false;
    unsigned tables_port_ = 0;
    std::atomic<NF_IPEventHandler*> ip_handler_{nullptr};
    std::atomic<NF_ConnectEventHandler*> connect_handler_{nullptr};
    std::atomic<NF_DriverEventHandler*> driver_handler_{nullptr};

public:
    void set_ip_handler(NF_IPEventHandler* handler) { ip_handler_ = handler; }
    void set_connect_handler(NF_ConnectEventHandler* handler) { connect_handler_ = handler; }
    void set_driver_handler(NF_DriverEventHandler* handler) { driver_handler_ = handler; }

private:
    std::vector<std::thread> threads_;
    std::atomic<bool> stopping_{false};
    // The four-tuples our sets hold elements for, until those expire, and
    // in which of the two sets.
    struct Elements {
        std::chrono::steady_clock::time_point until;
        bool redirect = false, refused = false;
    };
    std::map<std::vector<unsigned char>, Elements> elements_;
    // Datagrams post() sent while not judging one, until the queues see them.
    struct Injected {
        FlowKey key;
        std::string payload;
    };
    std::deque<Injected> injected_;
    std::atomic<std::size_t> injected_count_{0};
    std::unordered_map<ENDPOINT_ID, Endpoint> endpoints_;
    // A datagram's four-tuple -> its socket, until the socket is destroyed.
    std::unordered_map<FlowKey, ENDPOINT_ID, FlowKeyHash> socket_of_;
    std::unordered_map<ENDPOINT_ID, std::vector<FlowKey>> keys_of_;
    SocketOwners owners_;
};

QueueTableShape Driver::table_shape() const {
    QueueTableShape shape;
    shape.name = options_.chain_prefix;
    shape.log_group = options_.log_group;
    shape.element_seconds = kElementSeconds;
    shape.logging = logging_;
    return shape;
}

bool Driver::install_chains(std::string& error) {
    const QueueTableShape shape = table_shape();
    const bool done = table_.install(
        queue_rule_,
        [&shape](corvane::nftables::NftBatch& batch, const corvane::nftables::QueueRule::Put& put) {
            write_queue_table(batch, put, shape);
        },
        error);
    std::lock_guard lock(mutex_);
    elements_.clear();
    return done;
}

void Driver::remove_chains() {
    // Absent is fine: only an earlier table of ours is there to go.
    std::string absent;
    table_.remove(absent);
    std::lock_guard lock(mutex_);
    elements_.clear();
}

NF_STATUS Driver::attach(NF_EventHandler* handler) {
    detach();
    stop_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    raw4_ = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_RAW);
    raw6_ = ::socket(AF_INET6, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_RAW);
    bool ok = stop_fd_ >= 0 && raw4_ >= 0 && raw6_ >= 0;
    std::string error = ok ? "" : std::string("sockets: ") + std::strerror(errno);
    for (int i = 0; ok && i < kQueues; ++i) {
        Queue& q = queues_[i];
        q.number = static_cast<std::uint16_t>(options_.queue_number + i);
        q.nl = open_netfilter_socket(q.port);
        ok = q.nl != nullptr;
        if (!ok) {
            error = std::string("queue socket: ") + std::strerror(errno);
            break;
        }
        ok = q.diag.open();
        if (!ok) {
            error = std::string("socket table: ") + std::strerror(errno);
            break;
        }
        ok = q.conntrack.open();
        if (!ok) {
            error = std::string("connection-tracking table: ") + std::strerror(errno);
            break;
        }
        const int size = 4 << 20;
        ::setsockopt(mnl_socket_get_fd(q.nl), SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size);
        int on = 1;
        mnl_socket_setsockopt(q.nl, NETLINK_NO_ENOBUFS, &on, sizeof on);
        char buffer[MNL_SOCKET_BUFFER_SIZE];
        nlmsghdr* nlh = nfq_nlmsg_put(buffer, NFQNL_MSG_CONFIG, q.number);
        nfq_nlmsg_cfg_put_cmd(nlh, AF_INET, NFQNL_CFG_CMD_BIND);
        ok = mnl_socket_sendto(q.nl, nlh, nlh->nlmsg_len) >= 0;
        nlh = nfq_nlmsg_put(buffer, NFQNL_MSG_CONFIG, q.number);
        nfq_nlmsg_cfg_put_params(nlh, NFQNL_COPY_PACKET, 0xFFFF);
        nfq_nlmsg_cfg_put_qmaxlen(nlh, 8192);
        ok = ok && mnl_socket_sendto(q.nl, nlh, nlh->nlmsg_len) >= 0;
        if (!ok) error = std::string("queue ") + std::to_string(q.number) + ": " + std::strerror(errno);
    }
    if (ok) {
        destroy_fd_ = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
        sockaddr_nl groups{};
        groups.nl_family = AF_NETLINK;
        groups.nl_groups = (1u << (SKNLGRP_INET_UDP_DESTROY - 1)) | (1u << (SKNLGRP_INET6_UDP_DESTROY - 1));
        ok = destroy_fd_ >= 0 && ::bind(destroy_fd_, reinterpret_cast<sockaddr*>(&groups), sizeof groups) == 0;
        if (!ok) error = std::string("socket-destroy notifications: ") + std::strerror(errno);
    }
    ok = ok && open_log(error);
    if (ok) {
        // Subscribed before the table goes in, so that no deletion of it is missed.
        tables_ = open_netfilter_socket(tables_port_);
        int group = NFNLGRP_NFTABLES;
        ok = tables_ != nullptr && mnl_socket_setsockopt(tables_, NETLINK_ADD_MEMBERSHIP, &group, sizeof group) == 0;
        if (!ok) error = std::string("nf_tables notifications: ") + std::strerror(errno);
    }
    if (ok) {
        std::lock_guard lock(table_mutex_);
        ok = session_.open(error) && install_chains(error);
    }
    // A table of our own is no other program's to delete: nothing to watch
    // (the pacer's tables are their session's as well, on the same kernel).
    if (ok && table_.owned()) {
        mnl_socket_close(tables_);
        tables_ = nullptr;
    }
    // The flow control's pacer is the traffic shaper's: one that cannot
    // start fails the shaper's set-up (nf_addFlowCtl), with its reason,
    // not the driver's, whose connects and datagrams need none of it.
    if (ok) start_flow_control();
    if (!ok) {
        {
            std::lock_guard lock(mutex_);
            error_ = error;
        }
        detach();
        return NF_STATUS_FAIL;
    }
    {
        std::lock_guard lock(mutex_);
        handler_ = handler;
        error_.clear();
    }
    stopping_ = false;
    for (auto& q : queues_) threads_.emplace_back([this, &q] { queue_loop(q); });
    threads_.emplace_back([this] { destroy_loop(); });
    threads_.emplace_back([this] { log_loop(); });
    if (tables_ != nullptr) threads_.emplace_back([this] { table_loop(); });
    return NF_STATUS_SUCCESS;
}

void Driver::detach() {
    stopping_ = true;
    if (stop_fd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto n = ::write(stop_fd_, &one, sizeof one);
    }
    for (auto& t : threads_) t.join();
    threads_.clear();
    stop_flow_control();
    {
        std::lock_guard lock(table_mutex_);
        if (session_.is_open()) remove_chains();
        session_.close();
        logging_ = false;
        table_lost_ = false;
    }
    if (tables_ != nullptr) mnl_socket_close(tables_);
    tables_ = nullptr;
    for (auto& q : queues_) {
        if (q.nl != nullptr) mnl_socket_close(q.nl);
        q.nl = nullptr;
        q.diag.close();
        q.conntrack.close();
    }
    if (log_ != nullptr) mnl_socket_close(log_);
    log_ = nullptr;
    ip_handler_ = nullptr;
    connect_handler_ = nullptr;
    driver_handler_ = nullptr;
    for (int* fd : {&destroy_fd_, &raw4_, &raw6_, &stop_fd_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    std::lock_guard lock(mutex_);
    handler_ = nullptr;
    elements_.clear();
    injected_.clear();
    injected_count_ = 0;
    endpoints_.clear();
    socket_of_.clear();
    keys_of_.clear();
}

void Driver::start_flow_control() {
    {
        std::lock_guard lock(mutex_);
        flow_control_error_.clear();
    }
    if (fake::has_flow_control_backend()) return;  // a test's
    if (!pacer_) {
        corvane::flowpacer::PacerOptions options;
        options.queue_number = static_cast<std::uint16_t>(options_.queue_number + kQueues);
        pacer_ = std::make_unique<corvane::flowpacer::FlowPacer>(options);
        pacer_backend_ = std::make_unique<PacerFlowControl>(*pacer_);
    }
    // Not running, the pacer's backend refuses new contexts.
    if (!pacer_->start()) {
        std::lock_guard lock(mutex_);
        flow_control_error_ = "the traffic shaper's pacer cannot start: " + pacer_->error();
    }
    fake::set_driver_flow_control_backend(pacer_backend_.get());
}

void Driver::stop_flow_control() {
    if (!pacer_) return;
    fake::set_driver_flow_control_backend(nullptr);
    pacer_->stop();  // what it holds goes on
}

bool Driver::judge_connect(Queue& queue, const Parsed& p, const unsigned char* target, bool refused,
                           std::string& failure) {
    const auto key = tuple_key(p.v6, p.src, p.sport, p.dst, p.dport);
    const auto now = std::chrono::steady_clock::now();
    // The kernel's clock for an element starts after ours: while our record
    // holds, the element is there, unless another program took it.
    Elements earlier;
    {
        std::lock_guard lock(mutex_);
        const auto found = elements_.find(key);
        if (found != elements_.end()) {
            if (found->second.until > now) earlier = found->second;
            elements_.erase(found);
        }
        if (target == nullptr && !refused) {
            if (!earlier.redirect && !earlier.refused) return true;
        } else {
            // Expired ones go now and then, so the record stays small.
            if (elements_.size() > 1024) {
                for (auto it = elements_.begin(); it != elements_.end();) {
                    it = it->second.until <= now ? elements_.erase(it) : std::next(it);
                }
            }
        }
    }
    const std::string v = p.v6 ? "6" : "4";
    std::vector<corvane::nftables::Element> remove;
    if (earlier.redirect) remove.push_back({"redirect" + v, key, {}, 0});
    if (earlier.refused) remove.push_back({"refused" + v, key, {}, 0});
    std::vector<corvane::nftables::Element> add;
    if (target != nullptr) add.push_back({"redirect" + v, key, target_value(p.v6, target), 0});
    if (refused) add.push_back({"refused" + v, key, {}, 0});
    if (!table_.update(remove, add, failure)) return false;
    if (!add.empty()) {
        std::lock_guard lock(mutex_);
        elements_[key] = Elements{now + std::chrono::seconds(kElementSeconds), target != nullptr, refused};
    }
    return true;
}

bool Driver::injected(const Parsed& p, const unsigned char* packet) {
    if (injected_count_.load() == 0) return false;
    const FlowKey key(p.v6, p.src, p.sport, p.dst, p.dport);
    const std::string_view payload(reinterpret_cast<const char*>(packet + p.payload), p.payload_length);
    std::lock_guard lock(mutex_);
    for (auto it = injected_.begin(); it != injected_.end(); ++it) {
        if (it->key == key && it->payload == payload) {
            injected_.erase(it);
            injected_count_ = injected_.size();
            return true;
        }
    }
    return false;
}

const NF_RULE_EX* Driver::match(int protocol, std::uint8_t direction, bool v6, const unsigned char* remote,
                                std::uint32_t pid) {
    std::optional<std::u16string> path;
    const std::uint16_t family = v6 ? NF_AF_INET6 : NF_AF_INET;
    for (std::size_t index = 0; index < rules_.size(); ++index) {
        const NF_RULE_EX& rule = rules_[index];
        if ((rule.filteringFlag & kFlagIpPackets) != 0) continue;  // the read-only IP rule is not a flow rule
        if (rule.protocol != 0 && rule.protocol != protocol) continue;
        if (rule.direction != 0 && rule.direction != direction) continue;
        if (rule.ip_family != 0 && rule.ip_family != family) continue;
        if (!is_any(rule.remoteIpAddress, true)) {
            const std::size_t n = v6 ? 16 : 4;
            bool masked = !is_any(rule.remoteIpAddressMask, true), equal = true;
            for (std::size_t i = 0; i < n; ++i) {
                const unsigned char m = masked ? rule.remoteIpAddressMask[i] : 0xFF;
                equal = equal && (remote[i] & m) == (rule.remoteIpAddress[i] & m);
            }
            if (!equal) continue;
        }
        if (const std::u16string& name = rule_names_[index]; !name.empty()) {
            if (!path) path = process_path_of(pid);
            if (!ends_with_folded(*path, name)) continue;
        }
        return &rule;
    }
    return nullptr;
}

void Driver::verdict(Queue& queue, std::uint32_t id, int verdict, std::optional<std::uint32_t> mark,
                     const std::vector<unsigned char>* payload) {
    Run& run = queue.run;
    if (payload == nullptr) {
        if (run.count != 0 && run.verdict == verdict && run.mark == mark) {
            ++run.count;
            run.last = id;
            return;
        }
        flush(queue);
        run = Run{1, id, verdict, mark};
        return;
    }
    flush(queue);
    std::vector<char> buffer(MNL_SOCKET_BUFFER_SIZE + payload->size());
    nlmsghdr* nlh = nfq_nlmsg_put(buffer.data(), NFQNL_MSG_VERDICT, queue.number);
    nfq_nlmsg_verdict_put(nlh, static_cast<int>(id), verdict);
    if (mark) nfq_nlmsg_verdict_put_mark(nlh, *mark);
    nfq_nlmsg_verdict_put_pkt(nlh, payload->data(), static_cast<std::uint32_t>(payload->size()));
    mnl_socket_sendto(queue.nl, nlh, nlh->nlmsg_len);
}

void Driver::flush(Queue& queue) {
    Run& run = queue.run;
    if (run.count == 0) return;
    char buffer[MNL_SOCKET_BUFFER_SIZE];
    nlmsghdr* nlh =
        nfq_nlmsg_put(buffer, run.count == 1 ? NFQNL_MSG_VERDICT : NFQNL_MSG_VERDICT_BATCH, queue.number);
    nfq_nlmsg_verdict_put(nlh, static_cast<int>(run.last), run.verdict);
    if (run.mark) nfq_nlmsg_verdict_put_mark(nlh, *run.mark);
    mnl_socket_sendto(queue.nl, nlh, nlh->nlmsg_len);
    run.count = 0;
}

std::uint32_t Driver::udp_flag(const Parsed& p, bool outbound, std::uint32_t pid) {
    const NF_RULE_EX* rule = match(IPPROTO_UDP, outbound ? 2 : 1, p.v6, outbound ? p.dst : p.src, pid);
    return rule != nullptr ? rule->filteringFlag : 0;
}

std::optional<std::pair<ENDPOINT_ID, Endpoint>> Driver::udp_endpoint(Queue& queue, const Parsed& p, bool outbound,
                                                                     std::uint32_t& flag) {
    const unsigned char* local = outbound ? p.src : p.dst;
    const unsigned char* remote = outbound ? p.dst : p.src;
    const std::uint16_t local_port = outbound ? p.sport : p.dport;
    const std::uint16_t remote_port = outbound ? p.dport : p.sport;
    const FlowKey key(p.v6, local, local_port, remote, remote_port);
    {
        std::lock_guard lock(mutex_);
        const auto known = socket_of_.find(key);
        if (known != socket_of_.end()) {
            const auto endpoint = endpoints_.find(known->second);
            if (endpoint != endpoints_.end()) {
                if (outbound) std::memcpy(endpoint->second.local, local, 16);
                flag = udp_flag(p, outbound, endpoint->second.pid);
                return std::make_pair(known->second, endpoint->second);
            }
        }
    }
    // A socket not seen yet: the lookups and the handler's udpCreated take a
    // while, so what waits for its verdict goes first.
    flush(queue);
    const auto row = find_udp_socket(queue.diag, p.v6, local, local_port, remote, remote_port);
    if (!row) return std::nullopt;
    bool created = false;
    Endpoint endpoint;
    {
        std::lock_guard lock(mutex_);
        if (socket_of_.emplace(key, row->cookie).second) keys_of_[row->cookie].push_back(key);
        auto [it, inserted] = endpoints_.try_emplace(row->cookie);
        created = inserted;
        if (inserted) {
            it->second.v6 = p.v6;
            it->second.local_port = local_port;
        }
        if (outbound || inserted) std::memcpy(it->second.local, local, 16);
        endpoint = it->second;
    }
    if (created) {
        const auto holder = owners_.of_inode(row->inode);
        endpoint.pid = holder ? holder->pid : 0;
        const PacketProcessScope process(holder);
        NF_UDP_CONN_INFO info{};
        info.processId = endpoint.pid;
        info.ip_family = p.v6 ? NF_AF_INET6 : NF_AF_INET;
        socket_address(p.v6, local, local_port, info.localAddress);
        {
            std::lock_guard lock(mutex_);
            endpoints_[row->cookie].pid = endpoint.pid;
        }
        handler_->udpCreated(row->cookie, &info);
    }
    std::lock_guard lock(mutex_);
    flag = udp_flag(p, outbound, endpoint.pid);
    return std::make_pair(row->cookie, endpoint);
}

void Driver::handle(Queue& queue, const Received& received) {
    const std::uint32_t packet_id = received.id;
    const bool outbound = received.outbound;
    const unsigned char* packet = received.packet;
    const auto p = parse(packet, received.size);
    if (!p) {
        pass(queue, packet_id);
        return;
    }
    if (p->protocol == IPPROTO_TCP) {
        if (!outbound || !p->syn) {
            pass(queue, packet_id);
            return;
        }
        // The lookups and the handler take a while: what waits goes first.
        flush(queue);
        SocketRow wanted;
        std::memcpy(wanted.src, p->src, p->v6 ? 16 : 4);
        std::memcpy(wanted.dst, p->dst, p->v6 ? 16 : 4);
        wanted.sport = p->sport;
        wanted.dport = p->dport;
        const auto rows = queue.diag.rows(p->v6, IPPROTO_TCP, 1u << 2 /* SYN_SENT */, &wanted);
        const SocketRow* row = rows.empty() ? nullptr : &rows.front();
        auto holder = row ? owners_.of_inode(row->inode) : nullptr;
        const std::uint32_t pid = holder ? holder->pid : 0;
        const PacketProcessScope process(std::move(holder));
        // A rule that names a process matches on the executable's path: read
        // here, not under the driver's lock, which the other queue's
        // datagrams wait on; the rule match and the handler reuse it.
        if (pid != 0 && named_rules_.load()) process_path_of(pid);
        std::uint32_t flag = 0;
        {
            std::lock_guard lock(mutex_);
            const NF_RULE_EX* rule = match(IPPROTO_TCP, 2, p->v6, p->dst, pid);
            flag = rule != nullptr ? rule->filteringFlag : 0;
        }
        if ((flag & kFlagIndicateConnect) == 0 || row == nullptr) {
            // Not ours to judge: what an earlier verdict on its four-tuple
            // left in our sets must not redirect or refuse it.
            std::string ignored;
            judge_connect(queue, *p, nullptr, false, ignored);
            pass(queue, packet_id);
            return;
        }
        NF_TCP_CONN_INFO info{};
        info.filteringFlag = flag;
        info.processId = pid;
        info.direction = 2;
        info.ip_family = p->v6 ? NF_AF_INET6 : NF_AF_INET;
        socket_address(p->v6, p->src, p->sport, info.localAddress);
        socket_address(p->v6, p->dst, p->dport, info.remoteAddress);
        unsigned char asked[NF_MAX_ADDRESS_LENGTH];
        std::memcpy(asked, info.remoteAddress, sizeof asked);
        handler_->tcpConnectRequest(row->cookie, &info);
        bool refused = (info.filteringFlag & kFlagBlock) != 0;
        const bool redirected = std::memcmp(asked, info.remoteAddress, p->v6 ? sizeof asked : 8) != 0;
        const unsigned char* target = redirected && !refused ? info.remoteAddress : nullptr;
        // What the driver could not do as the handler asked; the handler hears
        // it before the connect goes on.
        std::string failure, why;
        bool judged = true;
        if (!refused) {
            // The redirect first: where the connect goes decides which
            // earlier entry may stay.
            if (!judge_connect(queue, *p, target, false, why)) {
                if (target != nullptr) {
                    failure = "the connect goes on to its server unredirected: the redirect to " +
                              target_text(p->v6, target) + " could not be put in place: " + why;
                }
                target = nullptr;
                std::string ignored;
                judge_connect(queue, *p, nullptr, false, ignored);
            }
            // Filed under an entry its four-tuple kept from an earlier
            // connection, the connect would take that one's way instead of
            // meeting the nat rule afresh: a redirected one would go to its
            // server, one left alone to the earlier redirect's target. An
            // entry whose replies come from elsewhere than where this
            // connect goes is taken away first; one that stays refuses the
            // connect, as one that cannot start, rather than let it go there
            // unseen. A refused connect goes nowhere and needs no room.
            std::string refusal;
            if (!queue.conntrack.clear_for_connect(TcpTuple{p->v6, p->src, p->sport, p->dst, p->dport},
                                                   target != nullptr ? target : asked, refusal)) {
                refused = true;
                failure = "the connect is refused: " + refusal;
                std::lock_guard lock(mutex_);
                error_ = refusal;
            }
        }
        if (refused) judged = judge_connect(queue, *p, target, true, why);
        if (!failure.empty()) {
            if (NF_ConnectEventHandler* told = connect_handler_.load()) {
                std::memcpy(info.remoteAddress, asked, sizeof asked);
                told->tcpConnectFailed(row->cookie, &info, failure.c_str());
            }
        }
        if (!judged && refused) {
            // Without its element the refusal cannot be a reset.
            {
                std::lock_guard lock(mutex_);
                error_ = "a refused connect is dropped: " + why;
            }
            verdict(queue, packet_id, NF_DROP, std::nullopt);
            return;
        }
        // Connection tracking files the connect next, nat and filter read
        // our sets; flow control puts the connection in its context once
        // it is filed.
        if ((info.filteringFlag & kFlagControlFlow) != 0) attach_flow(true, row->cookie, *p, true);
        pass(queue, packet_id);
        return;
    }
    // UDP.
    std::uint32_t flag = 0;
    if (outbound && injected(*p, packet)) {
        pass(queue, packet_id);
        return;
    }
    const auto endpoint = udp_endpoint(queue, *p, outbound, flag);
    if (!endpoint || (flag & kFlagFilterUdp) == 0 || fake::is_filtering_disabled(endpoint->first)) {
        pass(queue, packet_id);
        return;
    }
    Current context;
    context.id = endpoint->first;
    context.send = outbound;
    socket_address(p->v6, outbound ? p->dst : p->src, outbound ? p->dport : p->sport, context.remote.data());
    context.payload = std::string_view(reinterpret_cast<const char*>(packet + p->payload), p->payload_length);
    unsigned char options[NF_UDP_OPTIONS_FIXED_SIZE] = {};
    current = &context;
    if (outbound) {
        handler_->udpSend(context.id, context.remote.data(), context.payload.data(),
                          static_cast<int>(context.payload.size()), reinterpret_cast<NF_UDP_OPTIONS*>(options));
    } else {
        handler_->udpReceive(context.id, context.remote.data(), context.payload.data(),
                             static_cast<int>(context.payload.size()), reinterpret_cast<NF_UDP_OPTIONS*>(options));
    }
    current = nullptr;
    if (!context.posted) {
        verdict(queue, packet_id, NF_DROP, std::nullopt);
        return;
    }
    // A flow whose socket left its context leaves it too.
    if (!context.new_remote) attach_flow(false, context.id, *p, outbound);
    if (!context.new_payload && !context.new_remote) {
        pass(queue, packet_id);
        return;
    }
    // Rebuilt: the remote side (address and port) and the payload as posted.
    const auto& remote = context.new_remote ? *context.new_remote : context.remote;
    const std::string_view payload = context.new_payload ? std::string_view(*context.new_payload) : context.payload;
    const bool v6 = p->v6;
    const unsigned char* remote_address = remote.data() + (v6 ? 8 : 4);
    std::uint16_t remote_port = 0;
    std::memcpy(&remote_port, remote.data() + 2, 2);
    const auto rebuilt = outbound ? build_udp(v6, p->src, p->sport, remote_address, remote_port, payload.data(), payload.size())
                                  : build_udp(v6, remote_address, remote_port, p->dst, p->dport, payload.data(), payload.size());
    verdict(queue, packet_id, NF_ACCEPT, std::nullopt, &rebuilt);
}

NF_STATUS Driver::post(bool send, ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len) {
    if (len < 0 || remote == nullptr) return NF_STATUS_FAIL;
    if (current != nullptr && current->id == id && current->send == send && !current->posted) {
        current->posted = true;
        if (std::memcmp(current->remote.data(), remote, current->remote.size()) != 0) {
            current->new_remote.emplace();
            std::memcpy(current->new_remote->data(), remote, NF_MAX_ADDRESS_LENGTH);
        }
        if (current->payload != std::string_view(buf, static_cast<std::size_t>(len))) {
            current->new_payload.emplace(buf, static_cast<std::size_t>(len));
        }
        return NF_STATUS_SUCCESS;
    }
    Endpoint endpoint;
    {
        std::lock_guard lock(mutex_);
        const auto found = endpoints_.find(id);
        if (found == endpoints_.end()) return NF_STATUS_INVALID_ENDPOINT_ID;
        endpoint = found->second;
    }
    const bool v6 = endpoint.v6;
    std::uint16_t remote_port = 0;
    std::memcpy(&remote_port, remote + 2, 2);
    const unsigned char* remote_address = remote + (v6 ? 8 : 4);
    const auto packet = send ? build_udp(v6, endpoint.local, endpoint.local_port, remote_address, remote_port, buf,
                                         static_cast<std::size_t>(len))
                             : build_udp(v6, remote_address, remote_port, endpoint.local, endpoint.local_port, buf,
                                         static_cast<std::size_t>(len));
    // The queues see a datagram sent out and must know it for ours.
    std::optional<FlowKey> key;
    if (send) {
        key.emplace(v6, endpoint.local, endpoint.local_port, remote_address, remote_port);
        std::lock_guard lock(mutex_);
        injected_.push_back({*key, std::string(buf, static_cast<std::size_t>(len))});
        if (injected_.size() > kInjectedKept) injected_.pop_front();
        injected_count_ = injected_.size();
    }
    ssize_t sent = -1;
    if (v6) {
        sockaddr_in6 to{};
        to.sin6_family = AF_INET6;
        std::memcpy(&to.sin6_addr, send ? remote_address : endpoint.local, 16);
        sent = ::sendto(raw6_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    } else {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        std::memcpy(&to.sin_addr, send ? remote_address : endpoint.local, 4);
        sent = ::sendto(raw4_, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
    if (sent != static_cast<ssize_t>(packet.size())) {
        if (key) {
            std::lock_guard lock(mutex_);
            const auto it = std::find_if(injected_.rbegin(), injected_.rend(), [&](const Injected& i) {
                return i.key == *key && i.payload == std::string_view(buf, static_cast<std::size_t>(len));
            });
            if (it != injected_.rend()) injected_.erase(std::next(it).base());
            injected_count_ = injected_.size();
        }
        return NF_STATUS_IO_ERROR;
    }
    return NF_STATUS_SUCCESS;
}

int on_packet(const nlmsghdr* nlh, void* data) {
    nlattr* attr[NFQA_MAX + 1] = {};
    if (nfq_nlmsg_parse(nlh, attr) < 0 || attr[NFQA_PACKET_HDR] == nullptr) return MNL_CB_OK;
    const auto* header = static_cast<const nfqnl_msg_packet_hdr*>(mnl_attr_get_payload(attr[NFQA_PACKET_HDR]));
    Driver::Received r;
    r.id = ntohl(header->packet_id);
    r.outbound = header->hook == NF_INET_LOCAL_OUT;
    if (attr[NFQA_PAYLOAD] != nullptr) {
        r.packet = static_cast<const unsigned char*>(mnl_attr_get_payload(attr[NFQA_PAYLOAD]));
        r.size = mnl_attr_get_payload_len(attr[NFQA_PAYLOAD]);
    }
    static_cast<std::vector<Driver::Received>*>(data)->push_back(r);
    return MNL_CB_OK;
}

void Driver::queue_loop(Queue& queue) {
    std::vector<char> buffer(0xFFFF + MNL_SOCKET_BUFFER_SIZE);
    pollfd fds[2] = {{mnl_socket_get_fd(queue.nl), POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    while (!stopping_.load()) {
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) break;
        if (fds[1].revents != 0) break;
        if ((fds[0].revents & POLLIN) == 0) continue;
        const ssize_t n = mnl_socket_recvfrom(queue.nl, buffer.data(), buffer.size());
        if (n <= 0) continue;
        queue.received.clear();
        mnl_cb_run(buffer.data(), static_cast<std::size_t>(n), 0, queue.port, on_packet, &queue.received);
        for (const auto& r : queue.received) handle(queue, r);
        flush(queue);
    }
}

void Driver::destroy_loop() {
    alignas(nlmsghdr) char buffer[8192];
    pollfd fds[2] = {{destroy_fd_, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    while (!stopping_.load()) {
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) break;
        if (fds[1].revents != 0) break;
        if ((fds[0].revents & POLLIN) == 0) continue;
        ssize_t n = ::recv(destroy_fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0) continue;
        for (auto* h = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(h, static_cast<unsigned>(n)); h = NLMSG_NEXT(h, n)) {
            if (h->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg))) continue;
            const auto* msg = static_cast<const inet_diag_msg*>(NLMSG_DATA(h));
            const std::uint64_t cookie =
                msg->id.idiag_cookie[0] | static_cast<std::uint64_t>(msg->id.idiag_cookie[1]) << 32;
            Endpoint endpoint;
            {
                std::lock_guard lock(mutex_);
                const auto found = endpoints_.find(cookie);
                if (found == endpoints_.end()) continue;
                endpoint = found->second;
                endpoints_.erase(found);
                for (const auto& key : keys_of_[cookie]) socket_of_.erase(key);
                keys_of_.erase(cookie);
            }
            NF_UDP_CONN_INFO info{};
            info.processId = endpoint.pid;
            info.ip_family = endpoint.v6 ? NF_AF_INET6 : NF_AF_INET;
            socket_address(endpoint.v6, endpoint.local, endpoint.local_port, info.localAddress);
            handler_->udpClosed(cookie, &info);
        }
    }
}

void Driver::table_loop() {
    // A notice holds one message or several (a transaction's, together).
    std::vector<char> buffer(1 << 16);
    const std::uint16_t deleted = (NFNL_SUBSYS_NFTABLES << 8) | NFT_MSG_DELTABLE;
    pollfd fds[2] = {{mnl_socket_get_fd(tables_), POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    while (!stopping_.load()) {
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) break;
        if (fds[1].revents != 0) break;
        if (fds[0].revents == 0) continue;
        const ssize_t n = ::recv(fds[0].fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (n < 0) {
            // Notices were lost (every element we put in makes one): look.
            if (errno == ENOBUFS) restore_table();
            continue;
        }
        // Ours: the driver's inet table, or one of the flow control's.
        bool ours = false;
        int length = static_cast<int>(n);
        for (auto* h = reinterpret_cast<nlmsghdr*>(buffer.data()); mnl_nlmsg_ok(h, length);
             h = mnl_nlmsg_next(h, &length)) {
            if (h->nlmsg_type != deleted || h->nlmsg_len < NLMSG_LENGTH(sizeof(nfgenmsg))) continue;
            const auto family = static_cast<const nfgenmsg*>(mnl_nlmsg_get_payload(h))->nfgen_family;
            const std::string* table = nullptr;
            if (family == NFPROTO_INET) {
                table = &options_.chain_prefix;
            } else if ((family == NFPROTO_IPV4 || family == NFPROTO_IPV6) && pacer_ != nullptr) {
                table = &pacer_->table();
            } else {
                continue;
            }
            const nlattr* name = nullptr;
            const auto store = [](const nlattr* a, void* out) {
                if (mnl_attr_get_type(a) == NFTA_TABLE_NAME) *static_cast<const nlattr**>(out) = a;
                return MNL_CB_OK;
            };
            mnl_attr_parse(h, sizeof(nfgenmsg), store, &name);
            ours = ours || (name != nullptr && mnl_attr_validate(name, MNL_TYPE_NUL_STRING) == 0 &&
                            *table == mnl_attr_get_str(name));
        }
        if (ours) restore_table();
    }
}

void Driver::restore_table() {
    // A firewall reload takes every table at once: what is put back is
    // told in one line, and the notices of the rest then find them there.
    std::string error, shaper_failure;
    bool lost = false, table_back = false, shaper_back = false;
    {
        std::lock_guard lock(table_mutex_);
        if (stopping_.load()) return;
        // Our own replacement of the table is a deletion too. Where it
        // cannot be told, the table goes in afresh.
        bool there = false;
        std::string unknown;
        if (!table_lost_ && !(table_.exists(there, unknown) && there)) {
            table_lost_ = !install_chains(error);
            lost = table_lost_;
            table_back = !lost;
        }
        // The flow control's pacer runs while we are attached (not while a
        // test's backend stands in for it). Without its tables the shaper
        // limits nothing, but every flow goes on as it should.
        if (!lost && pacer_ != nullptr && pacer_->running() && !pacer_->restore(shaper_back)) {
            shaper_failure = pacer_->error();
        }
    }
    NF_DriverEventHandler* told = driver_handler_.load();
    if (lost) {
        const std::string text = "the table inet " + options_.chain_prefix +
                                 " was deleted by another program and cannot be put back: " + error +
                                 "; connects and datagrams go on without the driver";
        {
            std::lock_guard lock(mutex_);
            error_ = text;
        }
        if (told != nullptr) told->rulesLost(text.c_str());
        return;
    }
    if (told == nullptr || (!table_back && !shaper_back && shaper_failure.empty())) return;
    const std::string table = "the table inet " + options_.chain_prefix;
    // No pacer of our own while a test's backend stands in for it: then
    // only the table can have come back.
    const std::string shaper =
        pacer_ != nullptr ? "the traffic shaper's tables ip and ip6 " + pacer_->table() : std::string();
    const std::string reload = " deleted by another program (a firewall reload deletes every table); ";
    std::string text;
    if (!shaper_failure.empty()) {
        text = (table_back ? table + " is back, but " : std::string()) + shaper +
               " were deleted by another program and cannot be put back: " + shaper_failure +
               "; the traffic shaper limits nothing until the proxy starts again";
    } else if (table_back && shaper_back) {
        text = table + " and " + shaper + " were" + reload + "they are back";
    } else if (table_back) {
        text = table + " was" + reload + "it is back";
    } else {
        text = shaper + " were" + reload + "they are back";
    }
    told->rulesRestored(text.c_str());
}

bool Driver::open_log(std::string& error) {
    log_ = mnl_socket_open(NETLINK_NETFILTER);
    if (log_ == nullptr || mnl_socket_bind(log_, 0, MNL_SOCKET_AUTOPID) < 0) {
        error = std::string("log socket: ") + std::strerror(errno);
        return false;
    }
    const auto config = [this](const void* attribute, std::uint16_t type, std::size_t size) {
        char buffer[MNL_SOCKET_BUFFER_SIZE];
        nlmsghdr* nlh = mnl_nlmsg_put_header(buffer);
        nlh->nlmsg_type = (NFNL_SUBSYS_ULOG << 8) | NFULNL_MSG_CONFIG;
        nlh->nlmsg_flags = NLM_F_REQUEST;
        auto* nfg = static_cast<nfgenmsg*>(mnl_nlmsg_put_extra_header(nlh, sizeof(nfgenmsg)));
        nfg->nfgen_family = AF_UNSPEC;
        nfg->version = NFNETLINK_V0;
        nfg->res_id = htons(options_.log_group);
        mnl_attr_put(nlh, type, size, attribute);
        return mnl_socket_sendto(log_, nlh, nlh->nlmsg_len) >= 0;
    };
    const nfulnl_msg_config_cmd bind{NFULNL_CFG_CMD_BIND};
    nfulnl_msg_config_mode mode{};
    mode.copy_mode = NFULNL_COPY_PACKET;
    mode.copy_range = htonl(0xFFFF);
    if (!config(&bind, NFULA_CFG_CMD, sizeof bind) || !config(&mode, NFULA_CFG_MODE, sizeof mode)) {
        error = std::string("log group: ") + std::strerror(errno);
        return false;
    }
    const int size = 4 << 20;
    ::setsockopt(mnl_socket_get_fd(log_), SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size);
    int on = 1;
    mnl_socket_setsockopt(log_, NETLINK_NO_ENOBUFS, &on, sizeof on);
    return true;
}

void Driver::set_logging(bool on) {
    std::lock_guard lock(table_mutex_);
    if (!session_.is_open() || logging_ == on) return;
    logging_ = on;
    corvane::nftables::NftBatch batch(4096);
    write_logging(batch, table_shape());
    std::string failure;
    if (!session_.commit(batch, failure)) {
        std::lock_guard error_lock(mutex_);
        error_ = failure;
    }
}

struct Logged {
    bool outbound = false;
    std::uint16_t family = 0;
    std::vector<char> packet;
};

int on_logged(const nlmsghdr* nlh, void* data) {
    nlattr* attr[NFULA_MAX + 1] = {};
    const auto store = [](const nlattr* a, void* out) {
        const int type = mnl_attr_get_type(a);
        if (type <= NFULA_MAX) static_cast<const nlattr**>(out)[type] = a;
        return MNL_CB_OK;
    };
    if (mnl_attr_parse(nlh, sizeof(nfgenmsg), store, attr) < 0) return MNL_CB_OK;
    if (attr[NFULA_PACKET_HDR] == nullptr || attr[NFULA_PAYLOAD] == nullptr) return MNL_CB_OK;
    const auto* header = static_cast<const nfulnl_msg_packet_hdr*>(mnl_attr_get_payload(attr[NFULA_PACKET_HDR]));
    Logged l;
    l.outbound = header->hook == NF_INET_LOCAL_OUT;
    const auto* bytes = static_cast<const char*>(mnl_attr_get_payload(attr[NFULA_PAYLOAD]));
    l.packet.assign(bytes, bytes + mnl_attr_get_payload_len(attr[NFULA_PAYLOAD]));
    if (l.packet.empty()) return MNL_CB_OK;
    l.family = (static_cast<unsigned char>(l.packet[0]) >> 4) == 6 ? NF_AF_INET6 : NF_AF_INET;
    static_cast<std::vector<Logged>*>(data)->push_back(std::move(l));
    return MNL_CB_OK;
}

void Driver::log_loop() {
    std::vector<char> buffer(0xFFFF + MNL_SOCKET_BUFFER_SIZE);
    pollfd fds[2] = {{mnl_socket_get_fd(log_), POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    while (!stopping_.load()) {
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) break;
        if (fds[1].revents != 0) break;
        if ((fds[0].revents & POLLIN) == 0) continue;
        const ssize_t n = mnl_socket_recvfrom(log_, buffer.data(), buffer.size());
        if (n <= 0) continue;
        std::vector<Logged> packets;
        mnl_cb_run(buffer.data(), static_cast<std::size_t>(n), 0, 0, on_logged, &packets);
        NF_IPEventHandler* handler = ip_handler_.load();
        if (handler == nullptr) continue;
        for (const auto& l : packets) {
            // The options record starts with the address family.
            const std::uint16_t options[4] = {l.family, 0, 0, 0};
            if (l.outbound) {
                handler->ipSend(l.packet.data(), static_cast<int>(l.packet.size()), options);
            } else {
                handler->ipReceive(l.packet.data(), static_cast<int>(l.packet.size()), options);
            }
        }
    }
}

std::mutex g_mutex;
std::unique_ptr<Driver> g_driver;
std::atomic<bool> g_enabled{false};

}  // namespace

bool enable_queue_driver(const QueueDriverOptions& options, std::string* error) {
    if (!options.windows_folder.empty() && !write_driver_file(driver_file_path(options.windows_folder))) {
        if (error != nullptr) *error = "cannot write the driver file";
        return false;
    }
    std::lock_guard lock(g_mutex);
    g_driver = std::make_unique<Driver>(options);
    g_enabled = true;
    return true;
}

void disable_queue_driver() {
    std::lock_guard lock(g_mutex);
    g_enabled = false;
    g_driver.reset();
}

bool queue_driver_enabled() {
    return g_enabled.load();
}

std::string queue_driver_error() {
    std::lock_guard lock(g_mutex);
    return g_driver ? g_driver->error() : std::string();
}

std::string flow_control_error() {
    std::lock_guard lock(g_mutex);
    return g_driver ? g_driver->flow_control_error() : std::string();
}

namespace detail {

bool live() {
    return g_enabled.load();
}

NF_STATUS attach(NF_EventHandler* handler) {
    std::lock_guard lock(g_mutex);
    return g_driver ? g_driver->attach(handler) : NF_STATUS_NOT_INITIALIZED;
}

void detach() {
    std::lock_guard lock(g_mutex);
    if (g_driver) g_driver->detach();
}

void rules_changed(const std::vector<NF_RULE_EX>& rules) {
    if (!live()) return;
    std::lock_guard lock(g_mutex);
    if (g_driver) g_driver->rules_changed(rules);
}

void ip_handler_changed(NF_IPEventHandler* handler) {
    if (!live()) return;
    std::lock_guard lock(g_mutex);
    if (g_driver) g_driver->set_ip_handler(handler);
}

void connect_handler_changed(NF_ConnectEventHandler* handler) {
    if (!live()) return;
    std::lock_guard lock(g_mutex);
    if (g_driver) g_driver->set_connect_handler(handler);
}

void driver_handler_changed(NF_DriverEventHandler* handler) {
    if (!live()) return;
    std::lock_guard lock(g_mutex);
    if (g_driver) g_driver->set_driver_handler(handler);
}

NF_STATUS post(bool send, ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len) {
    // No lock: the driver lives while attached, and posts come from its own
    // threads or from the program while it is attached.
    Driver* driver = g_driver.get();
    return driver != nullptr ? driver->post(send, id, remote, buf, len) : NF_STATUS_NOT_INITIALIZED;
}

std::u16string process_path(std::uint32_t pid) {
    return process_path_of(pid);
}

}  // namespace detail
}  // namespace nfapi::model
