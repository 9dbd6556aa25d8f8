/*
 * Starts a program with posix_spawn, reads its two output streams through pipes until both reach
 * end of file, then reaps it and reports how it ended. The child's environment is a copy of the
 * caller's with the changes laid over it, so the calling process keeps its own. Both pipes are
 * drained in one poll loop, because a child blocked on one full pipe would never finish the other.
 */
#include "child_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

extern char** environ;

namespace {

// Limits each wait for output, not the whole run: a child that prints something every 50 seconds
// is never stopped.
constexpr int kHangMs = 60'000;

std::vector<std::string> environment_with(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        const auto name = text.substr(0, text.find('='));
        // A changed name is dropped here and added once below, so the old value cannot shadow the
        // new one.
        if (!changes.contains(name)) {
            entries.push_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        entries.push_back(name + "=" + value);
    }
    return entries;
}

// The pointers reach into the strings, so that vector must outlive them unchanged. The closing
// null marks the end of the list for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (auto& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

}  // namespace

ChildRun run_child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment) {
    int out_pipe[2];
    int err_pipe[2];
    // Close-on-exec keeps the original pipe ends out of the child; the copies that dup2 puts on 1
    // and 2 lose the flag and stay open.
    if (::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    auto args = argv;
    auto env = environment_with(environment);
    auto arg_pointers = pointers(args);
    auto env_pointers = pointers(env);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, arg_pointers[0], &actions, nullptr, arg_pointers.data(), env_pointers.data());
    // The parent closes its own write ends next: while it held them, the reads below would never
    // see end of file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    if (spawned != 0) {
        ::close(out_pipe[0]);
        ::close(err_pipe[0]);
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(spawned));
    }

    ChildRun run;
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open_streams = 2;
    bool hung = false;
    while (open_streams > 0) {
        const int ready = ::poll(fds, 2, kHangMs);
        if (ready == 0) {
            hung = true;
            break;
        }
        if (ready < 0) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            // A finished stream has fd -1, which poll skips. A hang-up without data also sets
            // revents, so the read returns 0 and closes the stream.
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char chunk[4096];
            const auto count = ::read(fds[i].fd, chunk, sizeof chunk);
            if (count > 0) {
                sinks[i]->append(chunk, static_cast<std::size_t>(count));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open_streams;
            }
        }
    }
    if (hung) {
        ::kill(pid, SIGKILL);
    }
    for (auto& fd : fds) {
        if (fd.fd >= 0) {
            ::close(fd.fd);
        }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child taken as hung counts as not exited even if it ended normally just before the kill.
    run.exited = !hung && WIFEXITED(status);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        // A last line without a newline still counts: "a\nb" and "a\nb\n" both give a and b, and
        // an empty text gives no lines.
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
