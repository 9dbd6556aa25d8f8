#pragma once
// iperf3 in named namespaces: a server that lives as long as the object,
// and client runs whose JSON report gives the receiver's rate overall and
// per interval. Rates are "wire" rates: the TCP payload iperf3 counts plus
// the IPv4 and TCP headers of each full segment (timestamps on), which is
// what a limit on IP packets sees.
//
// Needs iperf3 (have_tool("iperf3")) besides the namespace harness; a user
// of input_count() links libnftables.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <nftables/libnftables.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/netns/netns_harness.h"

namespace corvane_test {

inline bool iperf3_usable() { return netns_usable() && have_tool("iperf3") && have_tool("iptables"); }

class Iperf3Server {
public:
    Iperf3Server(const std::string& ns, const std::string& address, int port) {
        int pipe_fds[2];
        if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
            return;
        }
        const std::vector<std::string> argv{corvane::system_tools::find_system_tool("ip"),
                                            "netns", "exec", ns, "iperf3", "-s", "-B", address,
                                            "-p", std::to_string(port), "--forceflush"};
        std::vector<char*> args;
        for (const auto& a : argv) {
            args.push_back(const_cast<char*>(a.c_str()));
        }
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (::posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe_fds[1]);
        // Reads the server's output for its whole life, so that it never
        // blocks on a full pipe; its first "listening" line is the signal.
        reader_ = std::thread([this, fd = pipe_fds[0]] {
            std::string text;
            char buffer[1024];
            for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
                if (n < 0 && errno == EINTR) {
                    continue;
                }
                if (n < 0) {
                    break;
                }
                std::lock_guard lock(mutex_);
                if (!listening_) {
                    text.append(buffer, static_cast<std::size_t>(n));
                    listening_ = text.find("listening") != std::string::npos;
                    changed_.notify_all();
                }
            }
            ::close(fd);
            std::lock_guard lock(mutex_);
            ended_ = true;
            changed_.notify_all();
        });
    }
    ~Iperf3Server() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (reader_.joinable()) {
            reader_.join();
        }
    }
    Iperf3Server(const Iperf3Server&) = delete;
    Iperf3Server& operator=(const Iperf3Server&) = delete;

    bool wait_listening(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, timeout, [this] { return listening_ || ended_; });
        return listening_;
    }

private:
    pid_t pid_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool listening_ = false;
    bool ended_ = false;
};

struct Iperf3Interval {
    double start = 0, end = 0;
    double wire_rate = 0;  // bytes per second
};

struct Iperf3Result {
    bool ok = false;
    std::string error;
    double wire_rate = 0;  // bytes per second at the receiver, omitted seconds left out
    double bits_per_second = 0;  // the payload's, at the receiver
    std::vector<Iperf3Interval> intervals;
};

struct Iperf3Run {
    std::string ns, server;
    int port = 5201;
    int seconds = 3;
    int omit = 1;
    double interval = 1;
    bool reverse = false;  // the server sends
    std::string bitrate;   // iperf3's -b (bits per second, "320M"); empty: as fast as it goes
    bool udp = false;      // datagrams of iperf3's default size in place of a TCP stream
    int length = 0;        // iperf3's -l (a datagram's payload); 0: its default
};

inline Iperf3Result run_iperf3(const Iperf3Run& r) {
    std::vector<std::string> argv{"ip", "netns", "exec", r.ns, "iperf3", "-c", r.server, "-p",
                                  std::to_string(r.port), "-t", std::to_string(r.seconds), "-O",
                                  std::to_string(r.omit), "-i", std::to_string(r.interval), "-J"};
    if (r.reverse) {
        argv.push_back("-R");
    }
    if (!r.bitrate.empty()) {
        argv.insert(argv.end(), {"-b", r.bitrate});
    }
    if (r.udp) {
        argv.push_back("-u");
    }
    if (r.length > 0) {
        argv.insert(argv.end(), {"-l", std::to_string(r.length)});
    }
    int code = -1;
    const std::string out = run_output(argv, &code);
    Iperf3Result result;
    const QJsonObject report = QJsonDocument::fromJson(QByteArray::fromStdString(out)).object();
    if (code != 0 || report.isEmpty()) {
        result.error = "iperf3 exit " + std::to_string(code) + ": " + report.value("error").toString().toStdString();
        return result;
    }
    const QJsonObject start = report.value("start").toObject();
    // A datagram's payload is the block size, behind IP and UDP headers.
    const int mss = r.udp ? start.value("test_start").toObject().value("blksize").toInt(1448)
                          : start.value("tcp_mss_default").toInt(1448);
    const double wire = (mss + (r.udp ? 28.0 : 52.0)) / mss / 8.0;  // bits of payload -> bytes on the wire
    result.bits_per_second =
        report.value("end").toObject().value("sum_received").toObject().value("bits_per_second").toDouble();
    result.wire_rate = result.bits_per_second * wire;
    for (const auto& value : report.value("intervals").toArray()) {
        const QJsonObject sum = value.toObject().value("sum").toObject();
        if (sum.value("omitted").toBool()) {
            continue;
        }
        result.intervals.push_back({sum.value("start").toDouble(), sum.value("end").toDouble(),
                                    sum.value("bits_per_second").toDouble() * wire});
    }
    result.ok = result.wire_rate > 0;
    if (!result.ok) {
        result.error = "no bytes received";
    }
    return result;
}

// A rule at the head of a namespace's filter INPUT chain that counts the IP
// bytes of TCP from `source` (add, or take out again); input_count() reads
// it. In the receiver's filter table it sees what a limit in the mangle
// table let through, headers included.
inline bool count_input(const std::string& ns, const std::string& source, bool add) {
    return in_ns(ns, {"iptables", "-w", add ? "-I" : "-D", "INPUT", "-p", "tcp", "-s", source}) == 0;
}

struct ByteCount {
    double bytes = -1;  // -1: could not be read
    std::chrono::steady_clock::time_point at;
};

// Read in this process (libnftables lists the chain, as the nft tool
// would) on a thread that enters the namespace: no program starts, so the
// count's time is known within the listing's few milliseconds even on a
// slow machine, where starting ip and iptables takes seconds.
inline ByteCount input_count(const std::string& ns) {
    ByteCount count;
    std::thread([&] {
        NetnsEnter enter(ns);
        nft_ctx* nft = enter.entered() ? nft_ctx_new(NFT_CTX_DEFAULT) : nullptr;
        if (nft == nullptr) {
            return;
        }
        nft_ctx_output_set_flags(nft, NFT_CTX_OUTPUT_JSON);
        nft_ctx_buffer_output(nft);
        nft_ctx_buffer_error(nft);
        const auto before = std::chrono::steady_clock::now();
        const bool listed = nft_run_cmd_from_buffer(nft, "list chain ip filter INPUT") == 0;
        const auto after = std::chrono::steady_clock::now();
        count.at = before + (after - before) / 2;
        // {"nftables": [{"metainfo": ...}, {"chain": ...}, {"rule": {"expr": [..., {"counter": ...}]}}, ...]}
        const QJsonArray items = listed ? QJsonDocument::fromJson(nft_ctx_get_output_buffer(nft))
                                              .object()
                                              .value("nftables")
                                              .toArray()
                                        : QJsonArray();
        for (const auto& item : items) {
            const QJsonObject rule = item.toObject().value("rule").toObject();
            if (rule.isEmpty()) {
                continue;
            }
            for (const auto& expr : rule.value("expr").toArray()) {
                const QJsonObject counter = expr.toObject().value("counter").toObject();
                if (!counter.isEmpty()) {
                    count.bytes = counter.value("bytes").toDouble(-1);
                }
            }
            break;  // the first rule only
        }
        nft_ctx_free(nft);
    }).join();
    return count;
}

// Bytes per second between two counts; -1 when either is missing.
inline double rate_between(const ByteCount& from, const ByteCount& to) {
    if (from.bytes < 0 || to.bytes < 0 || to.at <= from.at) {
        return -1;
    }
    return (to.bytes - from.bytes) / std::chrono::duration<double>(to.at - from.at).count();
}

}  // namespace corvane_test
