#include "compat/flowpacer/pacer_rules.h"

#include <fcntl.h>
#include <linux/netfilter.h>
#include <linux/netfilter/xt_NFQUEUE.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "compat/netfilter/nft_table.h"
#include "compat/systemtools/system_tool.h"

namespace corvane::flowpacer {
namespace {

std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

constexpr const char* kFamilies[] = {"ip", "ip6"};

// Both tables out; one that is not there is fine (made empty first, so
// that the transaction never fails on it).
std::string removal(const PacerOptions& o) {
    std::string script;
    for (const char* family : kFamilies) {
        script += std::string("table ") + family + " " + o.table + " {}\n";
        script += std::string("delete table ") + family + " " + o.table + "\n";
    }
    return script;
}

std::string installation(const PacerOptions& o) {
    std::string script;
    for (const char* family : kFamilies) {
        script += std::string("table ") + family + " " + o.table + " {\n";
        script += " set limited_in { type mark; }\n";
        script += " set limited_out { type mark; }\n";
        // The queue rule goes in over netlink (below).
        script += " chain to_queue { }\n";
        script += "}\n";
    }
    return script;
}

// A hook's chain, in a family's table, only while a context is limited in
// its direction: with no limit set, the pacer costs the hook nothing.
std::string hook_chain(const PacerOptions& o, const std::string& family, bool out, bool present) {
    const std::string chain = family + " " + o.table + (out ? " out" : " in");
    const std::string hook = out ? "output priority " + std::to_string(kOutputPriority)
                                 : "input priority " + std::to_string(kInputPriority);
    // Made first, so that taking it out never fails on one that is not there.
    const std::string made = "add chain " + chain + " { type filter hook " + hook + "; policy accept; }\n";
    std::string script = made + "delete chain " + chain + "\n";
    if (present) {
        script += made;
        script += "add rule " + chain + (out ? " oif" : " iif") + " \"lo\" accept\n";
        script += "add rule " + chain + " ct mark and " + hex(o.mark_mask) + (out ? " @limited_out" : " @limited_in") +
                  " goto to_queue\n";
    }
    return script;
}

bool run_nft(int netns_fd, const std::string& script, std::string& error) {
    std::string output;
    const int code = run_in_netns(netns_fd, {"nft", "-f", "-"}, &output, &script);
    if (code == 0) return true;
    if (code == 127 && !system_tools::have_system_tool("nft")) {
        error = "the program nft is not installed (Debian's package nftables)";
        return false;
    }
    while (!output.empty() && output.back() == '\n') output.pop_back();
    error = "nft failed (" + std::to_string(code) + "): " + output;
    return false;
}

// Without a pacer bound to the queue, packets pass.
bool add_queue_rule(const PacerOptions& o, std::uint8_t family, std::string& error) {
    xt_NFQ_info_v3 info{};
    info.queuenum = o.queue_number;
    info.queues_total = 1;
    info.flags = NFQ_FLAG_BYPASS;
    nfapi::model::NftTable table;
    if (!table.open(o.table, family)) {
        error = std::string("nf_tables: ") + std::strerror(errno);
        return false;
    }
    if (!table.add_target_rule("to_queue", "NFQUEUE", 3, &info, sizeof info, error)) {
        error = "the queue rule: " + error;
        return false;
    }
    return true;
}

}  // namespace

int run_in_netns(int netns_fd, const std::vector<std::string>& argv, std::string* output,
                 const std::string* input) {
    if (argv.empty()) {
        return -1;
    }
    // Looked up before the child starts, which may not allocate.
    const std::string program = system_tools::find_system_tool(argv[0]);
    std::vector<char*> args{const_cast<char*>(program.c_str())};
    for (std::size_t i = 1; i < argv.size(); ++i) {
        args.push_back(const_cast<char*>(argv[i].c_str()));
    }
    args.push_back(nullptr);
    // The input is written whole before the child starts: it must fit in the
    // pipe's buffer, which holds far more than any rule script.
    int in_pipe[2] = {-1, -1};
    if (input != nullptr) {
        if (input->size() > 16384 || ::pipe2(in_pipe, O_CLOEXEC) != 0) {
            return -1;
        }
        const bool written = ::write(in_pipe[1], input->data(), input->size()) ==
                             static_cast<ssize_t>(input->size());
        ::close(in_pipe[1]);
        if (!written) {
            ::close(in_pipe[0]);
            return -1;
        }
    }
    int err_pipe[2];
    if (::pipe2(err_pipe, O_CLOEXEC) != 0) {
        if (in_pipe[0] >= 0) {
            ::close(in_pipe[0]);
        }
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
        ::dup2(in_pipe[0] >= 0 ? in_pipe[0] : null, 0);
        ::dup2(null, 1);
        ::dup2(err_pipe[1], 2);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(err_pipe[1]);
    if (in_pipe[0] >= 0) {
        ::close(in_pipe[0]);
    }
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
    if (!run_nft(netns_fd, removal(options) + installation(options), error)) {
        remove_rules(netns_fd, options);
        return false;
    }
    // The netlink sockets are the calling thread's namespace's, which is
    // the pacer's.
    if (!add_queue_rule(options, NFPROTO_IPV4, error) || !add_queue_rule(options, NFPROTO_IPV6, error)) {
        remove_rules(netns_fd, options);
        return false;
    }
    return true;
}

void remove_rules(int netns_fd, const PacerOptions& options) {
    std::string ignored;
    run_nft(netns_fd, removal(options), ignored);
}

bool rules_present(const PacerOptions& options) {
    for (const std::uint8_t family : {std::uint8_t{NFPROTO_IPV4}, std::uint8_t{NFPROTO_IPV6}}) {
        nfapi::model::NftTable table;
        bool there = false;
        std::string error;
        if (!table.open(options.table, family) || !table.exists(there, error) || !there) return false;
    }
    return true;
}

bool set_limited(int netns_fd, const PacerOptions& options, const std::vector<std::uint32_t>& in,
                 const std::vector<std::uint32_t>& out, std::string& error) {
    std::string script;
    for (const char* family : kFamilies) {
        for (const auto& [set, marks] : {std::pair{"limited_in", &in}, std::pair{"limited_out", &out}}) {
            const std::string name = std::string(family) + " " + options.table + " " + set;
            script += "flush set " + name + "\n";
            if (marks->empty()) continue;
            script += "add element " + name + " {";
            for (std::size_t i = 0; i < marks->size(); ++i) script += (i == 0 ? " " : ", ") + hex((*marks)[i]);
            script += " }\n";
        }
        script += hook_chain(options, family, false, !in.empty());
        script += hook_chain(options, family, true, !out.empty());
    }
    return run_nft(netns_fd, script, error);
}

}  // namespace corvane::flowpacer
