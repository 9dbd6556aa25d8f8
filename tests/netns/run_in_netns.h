#pragma once
// Runs a program in the network namespace an open descriptor names, its
// standard error kept and a short text as its standard input: for tests
// that drive a namespace from outside it (nft's listings, a table another
// program makes), whichever namespace the calling thread is in.

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "compat/systemtools/system_tool.h"

namespace corvane_test {

// The program's exit code (-1 when it could not start); in `output` what it
// wrote to standard error. `input`, when given, must fit a pipe's buffer.
inline int run_in_netns(int netns_fd, const std::vector<std::string>& argv, std::string* output = nullptr,
                        const std::string* input = nullptr) {
    if (argv.empty()) return -1;
    const std::string program = corvane::system_tools::find_system_tool(argv[0]);
    std::vector<char*> args{const_cast<char*>(program.c_str())};
    for (std::size_t i = 1; i < argv.size(); ++i) args.push_back(const_cast<char*>(argv[i].c_str()));
    args.push_back(nullptr);
    int in_pipe[2] = {-1, -1};
    if (input != nullptr) {
        if (input->size() > 16384 || ::pipe2(in_pipe, O_CLOEXEC) != 0) return -1;
        const bool written = ::write(in_pipe[1], input->data(), input->size()) == static_cast<ssize_t>(input->size());
        ::close(in_pipe[1]);
        if (!written) {
            ::close(in_pipe[0]);
            return -1;
        }
    }
    int err_pipe[2];
    if (::pipe2(err_pipe, O_CLOEXEC) != 0) {
        if (in_pipe[0] >= 0) ::close(in_pipe[0]);
        return -1;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        if (null < 0 || ::setns(netns_fd, CLONE_NEWNET) != 0) ::_exit(126);
        ::dup2(in_pipe[0] >= 0 ? in_pipe[0] : null, 0);
        ::dup2(null, 1);
        ::dup2(err_pipe[1], 2);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(err_pipe[1]);
    if (in_pipe[0] >= 0) ::close(in_pipe[0]);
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
    if (pid < 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (output != nullptr) *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace corvane_test
