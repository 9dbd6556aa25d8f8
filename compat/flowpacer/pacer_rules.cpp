#include "compat/flowpacer/pacer_rules.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "compat/systemtools/system_tool.h"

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
        {tool, "-w", "-t", "mangle", "-F", o.chain + "-paced"},
        {tool, "-w", "-t", "mangle", "-X", o.chain + "-paced"},
    };
}

std::vector<std::vector<std::string>> installation(const std::string& tool, const PacerOptions& o) {
    const std::string mask = hex(o.mark_mask);
    return {
        {tool, "-w", "-t", "mangle", "-N", o.chain + "-paced"},
        {tool, "-w", "-t", "mangle", "-A", o.chain + "-paced", "-j", "MARK", "--and-mark", hex(~kPacedMark)},
        {tool, "-w", "-t", "mangle", "-N", o.chain},
        // A packet let go comes round again: it leaves without the bit and,
        // gone to by goto, goes on after the pacer's jump.
        {tool, "-w", "-t", "mangle", "-A", o.chain, "-m", "mark", "--mark", hex(kPacedMark) + "/" + hex(kPacedMark),
         "-g", o.chain + "-paced"},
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
    std::vector<std::vector<std::string>> commands;
    for (const char* tool : {"iptables", "ip6tables"}) {
        const auto tool_commands = removal(tool, options);
        commands.insert(commands.end(), tool_commands.begin(), tool_commands.end());
    }
    remove_all(netns_fd, commands);
}

std::vector<std::pair<std::string, std::string>> restore_scripts(
    const std::vector<std::vector<std::string>>& commands) {
    // tool -> its tables in the order first named, each with its lines.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> tools;
    for (const auto& argv : commands) {
        if (argv.size() < 5 || argv[1] != "-w" || argv[2] != "-t") {
            return {};
        }
        std::string line;
        for (std::size_t i = 4; i < argv.size(); ++i) {
            const std::string& word = argv[i];
            if (word.empty() || word.find_first_of(" \t\n\r\"'") != std::string::npos || word[0] == '#') {
                return {};
            }
            line += (i > 4 ? " " : "") + word;
        }
        auto tool = std::find_if(tools.begin(), tools.end(), [&](const auto& t) { return t.first == argv[0]; });
        if (tool == tools.end()) {
            tool = tools.insert(tools.end(), {argv[0], {}});
        }
        auto& tables = tool->second;
        auto table = std::find_if(tables.begin(), tables.end(), [&](const auto& t) { return t.first == argv[3]; });
        if (table == tables.end()) {
            table = tables.insert(tables.end(), {argv[3], {}});
        }
        table->second += line + "\n";
    }
    std::vector<std::pair<std::string, std::string>> scripts;
    for (const auto& [tool, tables] : tools) {
        std::string script;
        for (const auto& [table, lines] : tables) {
            script += "*" + table + "\n" + lines + "COMMIT\n";
        }
        scripts.emplace_back(tool, std::move(script));
    }
    return scripts;
}

void remove_all(int netns_fd, const std::vector<std::vector<std::string>>& commands) {
    const auto scripts = restore_scripts(commands);
    bool done = !scripts.empty();
    for (const auto& [tool, script] : scripts) {
        if (!done) {
            break;
        }
        // One transaction: when any rule or chain is missing, none of it is
        // applied, and the commands below run one by one.
        done = run_in_netns(netns_fd, {tool + "-restore", "-w", "--noflush"}, nullptr, &script) == 0;
    }
    if (done) {
        return;
    }
    for (const auto& argv : commands) {
        run_in_netns(netns_fd, argv);  // absent rules and chains are fine
    }
}

}  // namespace corvane::flowpacer
