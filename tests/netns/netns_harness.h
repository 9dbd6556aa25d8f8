#pragma once
// Named network namespaces for tests that need more than loopback: a
// client namespace "cli" with two veth uplinks to a router namespace, and a
// far host behind the router, all made with `ip` and removed again. Code
// under test runs in a namespace by moving the calling thread into it
// (NetnsEnter): sockets made there keep that namespace.
//
// Needs root and the `ip` tool; usable() says whether both are there. The
// tools are found as the program finds them (compat/systemtools).

#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "compat/systemtools/system_tool.h"
#include "tests/netns/scoped_netns.h"

extern char** environ;

namespace corvane_test {

// Runs a program with its arguments (no shell), output discarded; its exit code.
inline int run(const std::vector<std::string>& argv) {
    const std::string program = corvane::system_tools::find_system_tool(argv.at(0));
    std::vector<char*> args{const_cast<char*>(program.c_str())};
    for (std::size_t i = 1; i < argv.size(); ++i) {
        args.push_back(const_cast<char*>(argv[i].c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return -1;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a program with its arguments (no shell); its standard output, or
// nothing when it cannot start. Its exit code goes to `exit_code`.
inline std::string run_output(const std::vector<std::string>& argv, int* exit_code = nullptr) {
    const std::string program = corvane::system_tools::find_system_tool(argv.at(0));
    std::vector<char*> args{const_cast<char*>(program.c_str())};
    for (std::size_t i = 1; i < argv.size(); ++i) {
        args.push_back(const_cast<char*>(argv[i].c_str()));
    }
    args.push_back(nullptr);
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; rc == 0 && (n = ::read(pipe_fds[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            break;
        }
    }
    ::close(pipe_fds[0]);
    int status = 0;
    if (rc == 0) {
        ::waitpid(pid, &status, 0);
    }
    if (exit_code != nullptr) {
        *exit_code = rc == 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return out;
}

inline bool have_tool(const char* name) { return corvane::system_tools::have_system_tool(name); }

inline bool netns_usable() { return ::geteuid() == 0 && have_tool("ip"); }

// Runs `ip netns exec <ns> ...`.
inline int in_ns(const std::string& ns, std::vector<std::string> argv) {
    argv.at(0) = corvane::system_tools::find_system_tool(argv[0]);
    argv.insert(argv.begin(), {"ip", "netns", "exec", ns});
    return run(argv);
}

// Moves the calling thread into a named namespace and back.
class NetnsEnter {
public:
    explicit NetnsEnter(const std::string& name) {
        saved_ = ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
        const int target = ::open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
        entered_ = saved_ >= 0 && target >= 0 && ::setns(target, CLONE_NEWNET) == 0;
        if (target >= 0) {
            ::close(target);
        }
    }
    ~NetnsEnter() {
        if (entered_) {
            ::setns(saved_, CLONE_NEWNET);
        }
        if (saved_ >= 0) {
            ::close(saved_);
        }
    }
    NetnsEnter(const NetnsEnter&) = delete;
    NetnsEnter& operator=(const NetnsEnter&) = delete;
    bool entered() const { return entered_; }

private:
    int saved_ = -1;
    bool entered_ = false;
};

// cli (uplinks up1 10.71.1.2/fd71:1::2 and up2 10.71.2.2/fd71:2::2, default
// route through up1, a source rule sending 10.71.2.2 through up2) — rtr
// (10.71.1.1, 10.71.2.1, forwarding) — far (10.71.3.2/fd71:3::2 behind rtr
// 10.71.3.1). Namespace names carry the process id.
class UplinkTopology {
public:
    UplinkTopology() : tag_(std::to_string(::getpid())) {
        cli = "cli" + tag_;
        rtr = "rtr" + tag_;
        far = "far" + tag_;
        ok_ = build();
    }
    ~UplinkTopology() {
        for (const auto& ns : {cli, rtr, far}) {
            run({"ip", "netns", "del", ns});
            std::error_code ec;
            std::filesystem::remove_all(etc_folder(ns), ec);
        }
    }
    UplinkTopology(const UplinkTopology&) = delete;
    UplinkTopology& operator=(const UplinkTopology&) = delete;

    bool ok() const { return ok_; }

    // Silences a host: iptables DROP of everything arriving in its namespace.
    bool drop_input(const std::string& ns) const {
        return in_ns(ns, {"iptables", "-A", "INPUT", "-j", "DROP"}) == 0 &&
               in_ns(ns, {"ip6tables", "-A", "INPUT", "-j", "DROP"}) == 0;
    }

    // The hosts file that `ip netns exec <ns>` shows its programs in place
    // of /etc/hosts; removed with the topology.
    bool set_hosts(const std::string& ns, const std::string& text) const {
        std::error_code ec;
        std::filesystem::create_directories(etc_folder(ns), ec);
        std::ofstream file(etc_folder(ns) / "hosts", std::ios::trunc);
        file << text;
        return !ec && static_cast<bool>(file.flush());
    }

    std::string cli, rtr, far;

private:
    static std::filesystem::path etc_folder(const std::string& ns) { return std::filesystem::path("/etc/netns") / ns; }

    bool link(const std::string& a, const std::string& a_if, const std::string& b,
              const std::string& b_if) {
        const std::string tmp_a = "t" + a_if + tag_, tmp_b = "t" + b_if + tag_;
        return run({"ip", "link", "add", tmp_a, "type", "veth", "peer", "name", tmp_b}) == 0 &&
               run({"ip", "link", "set", tmp_a, "netns", a, "name", a_if}) == 0 &&
               run({"ip", "link", "set", tmp_b, "netns", b, "name", b_if}) == 0 &&
               in_ns(a, {"ip", "link", "set", a_if, "up"}) == 0 &&
               in_ns(b, {"ip", "link", "set", b_if, "up"}) == 0;
    }
    bool addr(const std::string& ns, const std::string& dev, const std::string& a) {
        std::vector<std::string> argv{"ip", "addr", "add", a, "dev", dev};
        if (a.find(':') != std::string::npos) {
            argv.push_back("nodad");
        }
        return in_ns(ns, argv) == 0;
    }
    bool build() {
        for (const auto& ns : {cli, rtr, far}) {
            // Links made afterwards get usable link-local addresses at once
            // (no duplicate-address wait), so the first IPv6 packets of a
            // test are neither held nor answered late.
            if (run({"ip", "netns", "add", ns}) != 0 ||
                in_ns(ns, {"ip", "link", "set", "lo", "up"}) != 0 ||
                in_ns(ns, {"sysctl", "-qw", "net.ipv6.conf.all.accept_dad=0"}) != 0 ||
                in_ns(ns, {"sysctl", "-qw", "net.ipv6.conf.default.accept_dad=0"}) != 0) {
                return false;
            }
        }
        return link(cli, "up1", rtr, "r1") && link(cli, "up2", rtr, "r2") && link(rtr, "r3", far, "f0") &&
               addr(cli, "up1", "10.71.1.2/24") && addr(cli, "up1", "fd71:1::2/64") &&
               addr(cli, "up2", "10.71.2.2/24") && addr(cli, "up2", "fd71:2::2/64") &&
               addr(rtr, "r1", "10.71.1.1/24") && addr(rtr, "r1", "fd71:1::1/64") &&
               addr(rtr, "r2", "10.71.2.1/24") && addr(rtr, "r2", "fd71:2::1/64") &&
               addr(rtr, "r3", "10.71.3.1/24") && addr(rtr, "r3", "fd71:3::1/64") &&
               addr(far, "f0", "10.71.3.2/24") && addr(far, "f0", "fd71:3::2/64") &&
               in_ns(rtr, {"sysctl", "-qw", "net.ipv4.ip_forward=1"}) == 0 &&
               in_ns(rtr, {"sysctl", "-qw", "net.ipv6.conf.all.forwarding=1"}) == 0 &&
               // The router answers every expired or unroutable probe; the
               // kernel's error rate limits would drop some of a test's.
               in_ns(rtr, {"sysctl", "-qw", "net.ipv4.icmp_ratelimit=0"}) == 0 &&
               in_ns(rtr, {"sysctl", "-qw", "net.ipv6.icmp.ratelimit=0"}) == 0 &&
               in_ns(cli, {"ip", "route", "add", "default", "via", "10.71.1.1", "dev", "up1"}) == 0 &&
               in_ns(cli, {"ip", "-6", "route", "add", "default", "via", "fd71:1::1", "dev", "up1"}) == 0 &&
               in_ns(cli, {"ip", "route", "add", "default", "via", "10.71.2.1", "dev", "up2", "table", "102"}) == 0 &&
               in_ns(cli, {"ip", "-6", "route", "add", "default", "via", "fd71:2::1", "dev", "up2", "table", "102"}) == 0 &&
               in_ns(cli, {"ip", "rule", "add", "from", "10.71.2.2", "table", "102"}) == 0 &&
               in_ns(cli, {"ip", "-6", "rule", "add", "from", "fd71:2::2", "table", "102"}) == 0 &&
               in_ns(far, {"ip", "route", "add", "default", "via", "10.71.3.1"}) == 0 &&
               in_ns(far, {"ip", "-6", "route", "add", "default", "via", "fd71:3::1"}) == 0;
    }

    std::string tag_;
    bool ok_ = false;
};

// The packet-filter model's TAP pair: "cli" (the machine: tapc
// 192.168.77.1/24, 3fff:77::1/64) and "net" (the network: tapn
// 192.168.77.2/24, 3fff:77::2/64, plus the secondary addresses given), each
// device made persistent in its namespace for the bridge to open. Names
// carry the process id; removed again even after a failure.
class TapPairTopology {
public:
    explicit TapPairTopology(const std::vector<std::string>& net_extra = {}) : tag_(std::to_string(::getpid())) {
        cli = "cli" + tag_;
        net = "net" + tag_;
        ok_ = build(net_extra);
    }
    ~TapPairTopology() {
        for (const auto& ns : {cli, net}) {
            run({"ip", "netns", "del", ns});
        }
    }
    TapPairTopology(const TapPairTopology&) = delete;
    TapPairTopology& operator=(const TapPairTopology&) = delete;

    bool ok() const { return ok_; }
    static bool usable() { return netns_usable() && ::access("/dev/net/tun", R_OK | W_OK) == 0; }
    std::string path(const std::string& ns) const { return "/run/netns/" + ns; }

    std::string cli, net;

private:
    bool build(const std::vector<std::string>& net_extra) {
        for (const auto& ns : {cli, net}) {
            if (run({"ip", "netns", "add", ns}) != 0 || in_ns(ns, {"ip", "link", "set", "lo", "up"}) != 0 ||
                in_ns(ns, {"sysctl", "-qw", "net.ipv6.conf.all.accept_dad=0"}) != 0 ||
                in_ns(ns, {"sysctl", "-qw", "net.ipv6.conf.default.accept_dad=0"}) != 0) {
                return false;
            }
        }
        bool ok = in_ns(cli, {"ip", "tuntap", "add", "dev", "tapc", "mode", "tap"}) == 0 &&
                  in_ns(net, {"ip", "tuntap", "add", "dev", "tapn", "mode", "tap"}) == 0 &&
                  in_ns(cli, {"ip", "addr", "add", "192.168.77.1/24", "dev", "tapc"}) == 0 &&
                  in_ns(cli, {"ip", "addr", "add", "3fff:77::1/64", "dev", "tapc", "nodad"}) == 0 &&
                  in_ns(net, {"ip", "addr", "add", "192.168.77.2/24", "dev", "tapn"}) == 0 &&
                  in_ns(net, {"ip", "addr", "add", "3fff:77::2/64", "dev", "tapn", "nodad"}) == 0 &&
                  in_ns(cli, {"ip", "link", "set", "tapc", "up"}) == 0 &&
                  in_ns(net, {"ip", "link", "set", "tapn", "up"}) == 0;
        for (const auto& extra : net_extra) {
            std::vector<std::string> argv{"ip", "addr", "add", extra, "dev", "tapn"};
            if (extra.find(':') != std::string::npos) argv.push_back("nodad");
            ok = ok && in_ns(net, argv) == 0;
        }
        return ok;
    }

    std::string tag_;
    bool ok_ = false;
};

}  // namespace corvane_test
