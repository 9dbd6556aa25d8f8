#include "compat/flowpacer/pacer_rules.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace corvane::flowpacer {
namespace {

std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

std::vector<std::vector<std::string>> removal(const std::string& tool, const PacerOptions& o) {
    return {
        {tool, "-w", "-t", "mangle", "-D", "OUTPUT", "!", "-o", "lo", "-j", o.chain},
        {tool, "-w", "-t", "mangle", "-D", "INPUT", "!", "-i", "lo", "-j", o.chain},
        {tool, "-w", "-t", "mangle", "-F", o.chain},
        {tool, "-w", "-t", "mangle", "-X", o.chain},
    };
}

std::vector<std::vector<std::string>> installation(const std::string& tool, const PacerOptions& o) {
    const std::string mask = hex(o.mark_mask);
    return {
        {tool, "-w", "-t", "mangle", "-N", o.chain},
        // Unmarked connections leave the chain at once.
        {tool, "-w", "-t", "mangle", "-A", o.chain, "-m", "connmark", "--mark", "0/" + mask, "-j", "RETURN"},
        // The packet carries its connection's context bits into the queue.
        {tool, "-w", "-t", "mangle", "-A", o.chain, "-j", "CONNMARK", "--restore-mark", "--ctmask", mask, "--nfmask",
         mask},
        // Without a pacer bound to the queue, packets pass.
        {tool, "-w", "-t", "mangle", "-A", o.chain, "-j", "NFQUEUE", "--queue-num", std::to_string(o.queue_number),
         "--queue-bypass"},
        {tool, "-w", "-t", "mangle", "-I", "INPUT", "1", "!", "-i", "lo", "-j", o.chain},
        {tool, "-w", "-t", "mangle", "-I", "OUTPUT", "1", "!", "-o", "lo", "-j", o.chain},
    };
}

}  // namespace

int run_in_netns(int netns_fd, const std::vector<std::string>& argv, std::string* output) {
    std::vector<char*> args;
    for (const auto& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    int err_pipe[2];
    if (::pipe2(err_pipe, O_CLOEXEC) != 0) {
        return -1;
    }
    // vfork, not fork: the caller is a large, many-threaded program, and
    // copying its page tables made each of the dozens of iptables runs of a
    // start or a stop cost tens of milliseconds. The child shares our memory
    // until exec, so it only makes system calls and exits.
    const pid_t pid = ::vfork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        if (null < 0 || ::setns(netns_fd, CLONE_NEWNET) != 0) {
            ::_exit(126);
        }
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(err_pipe[1], 2);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(err_pipe[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; pid > 0 && (n = ::read(err_pipe[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (errno != EINTR) {
            break;
        }
    }
    ::close(err_pipe[0]);
    if (pid < 0) {
        return -1;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (output != nullptr) {
        *output = text;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool install_rules(int netns_fd, const PacerOptions& options, std::string& error) {
    remove_rules(netns_fd, options);
    for (const char* tool : {"iptables", "ip6tables"}) {
        for (const auto& argv : installation(tool, options)) {
            std::string output;
            const int code = run_in_netns(netns_fd, argv, &output);
            if (code != 0) {
                error = argv[0] + " " + argv[4] + " " + argv[5] + " failed (" + std::to_string(code) + "): " + output;
                while (!error.empty() && error.back() == '\n') {
                    error.pop_back();
                }
                remove_rules(netns_fd, options);
                return false;
            }
        }
    }
    return true;
}

void remove_rules(int netns_fd, const PacerOptions& options) {
    for (const char* tool : {"iptables", "ip6tables"}) {
        for (const auto& argv : removal(tool, options)) {
            run_in_netns(netns_fd, argv);  // absent rules and chains are fine
        }
    }
}

}  // namespace corvane::flowpacer
