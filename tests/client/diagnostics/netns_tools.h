#pragma once
// What the diagnostics' namespace tests and benchmarks run beside the
// client: tc shaping on a router's link, and fping probing in the
// background with a timestamp per answer (the speed test's benchmark).

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/netns/netns_harness.h"

namespace corvane::diagnostics_test {

// A tbf limit on the egress of an interface in a namespace, removed again.
class Shaping {
public:
    Shaping(std::string ns, std::string device, const std::string& rate, const std::string& latency)
        : ns_(std::move(ns)), device_(std::move(device)) {
        ok_ = corvane_test::in_ns(ns_, {"tc", "qdisc", "replace", "dev", device_, "root", "tbf", "rate", rate,
                                        "burst", "32kb", "latency", latency}) == 0;
    }
    ~Shaping() { corvane_test::in_ns(ns_, {"tc", "qdisc", "del", "dev", device_, "root"}); }
    bool ok() const { return ok_; }

private:
    std::string ns_, device_;
    bool ok_ = false;
};

struct FpingSample {
    double at = 0;  // seconds since 1970
    double ms = 0;
};

// fping every 100 ms at one address from the calling thread's namespace
// until destroyed.
class Fping {
public:
    explicit Fping(const std::string& address) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        const std::vector<std::string> argv{"fping", "-l", "-D", "-p", "100", "-t", "2000", address};
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (::posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        reader_ = std::thread([this, fd = fds[0]] {
            std::string pending;
            char buffer[4096];
            for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
                if (n < 0) {
                    if (errno == EINTR) continue;
                    break;
                }
                pending.append(buffer, static_cast<std::size_t>(n));
                for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                    parse(pending.substr(0, end));
                    pending.erase(0, end + 1);
                }
            }
            ::close(fd);
        });
    }
    ~Fping() {
        if (pid_ > 0) {
            ::kill(pid_, SIGINT);
            ::waitpid(pid_, nullptr, 0);
        }
        if (reader_.joinable()) reader_.join();
    }
    bool running() const { return pid_ > 0; }

    // Answers with their times, in order.
    std::vector<FpingSample> samples() {
        std::lock_guard lock(mutex_);
        return samples_;
    }

private:
    // "[1700000000.123456] 10.80.0.1 : [3], 64 bytes, 20.4 ms (20.3 avg, 0% loss)"
    void parse(const std::string& line) {
        if (line.size() < 3 || line[0] != '[') return;
        const auto close = line.find(']');
        const auto bytes = line.find(" bytes, ");
        if (close == std::string::npos || bytes == std::string::npos) return;
        FpingSample s;
        s.at = std::stod(line.substr(1, close - 1));
        s.ms = std::stod(line.substr(bytes + 8));
        std::lock_guard lock(mutex_);
        samples_.push_back(s);
    }

    pid_t pid_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    std::vector<FpingSample> samples_;
};

}  // namespace corvane::diagnostics_test
