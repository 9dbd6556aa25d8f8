/*
 * Runs a helper program as a child process with its standard input and output on pipes, and talks
 * to it line by line: one command out, one line back. The constructor waits for the child's "ready
 * <number>" greeting and keeps the number as the window handle. After that, answer() writes a
 * command and line() collects the reply. Replies are matched to commands only by their order, so a
 * command has to be answered before the next one is sent.
 */
#pragma once
// The stand-in game TL.exe as a child of the test, driven through its
// standard input (tests/standins/game/tl_game_main.cpp lists the commands).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/platform/system/window_system.h"

namespace corvane::overlay_test {

class StandinGame {
public:
    StandinGame(const std::string& executable, std::vector<std::string> options) {
        int to_child[2];
        int from_child[2];
        if (::pipe(to_child) != 0 || ::pipe(from_child) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(to_child[0], STDIN_FILENO);
            ::dup2(from_child[1], STDOUT_FILENO);
            ::close(to_child[1]);
            ::close(from_child[0]);
            // The pointers stay valid until execv replaces the process, since executable and
            // options live in the child's copy of this frame. The array has to end in a null
            // pointer.
            std::vector<char*> argv{const_cast<char*>(executable.c_str())};
            for (auto& option : options) argv.push_back(option.data());
            argv.push_back(nullptr);
            ::execv(executable.c_str(), argv.data());
            ::_exit(4);
        }
        ::close(to_child[0]);
        ::close(from_child[1]);
        // The parent has closed the child's two ends above, so a child that exits shows up as end
        // of file on output_ instead of costing the whole time-out.
        input_ = to_child[1];
        output_ = from_child[0];
        const auto ready = line();
        // rfind with position 0 tests only the start of the line: "ready 77" gives "77" from the
        // sixth character on. With any other line, or none, window_ stays 0.
        if (ready && ready->rfind("ready ", 0) == 0) {
            window_ = std::stoul(ready->substr(6));
        }
    }
    ~StandinGame() {
        if (input_ >= 0) ::close(input_);
        if (output_ >= 0) ::close(output_);
        // A fork that failed leaves -1, and kill(-1) would signal every process the test has the
        // right to signal.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // Sends a command and waits for its "ok".
    bool command(const std::string& text) { return answer(text) == std::optional<std::string>("ok"); }
    // Sends a command and answers the line it answered with.
    std::optional<std::string> answer(const std::string& text) {
        const auto sent = text + "\n";
        // A write cut short counts as failed, and no reply is waited for.
        if (::write(input_, sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) return std::nullopt;
        return line();
    }
    // Gives the next whole line without its newline. The ten seconds apply to each wait for more
    // bytes, not to the line as a whole. A time-out, end of file or a read error gives nullopt,
    // and an unfinished line stays in buffered_.
    std::optional<std::string> line() {
        while (true) {
            const auto end = buffered_.find('\n');
            if (end != std::string::npos) {
                // One read may bring more than a line: "ok\nre" answers "ok" and leaves "re" for
                // the next call.
                auto text = buffered_.substr(0, end);
                buffered_.erase(0, end + 1);
                return text;
            }
            pollfd entry{output_, POLLIN, 0};
            if (::poll(&entry, 1, 10000) <= 0) return std::nullopt;
            char chunk[256];
            const auto n = ::read(output_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffered_.append(chunk, static_cast<std::size_t>(n));
        }
    }
    std::uint32_t pid() const { return static_cast<std::uint32_t>(pid_); }
    WindowHandle window() const { return window_; }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffered_;
    WindowHandle window_ = 0;
};


}  // namespace corvane::overlay_test
