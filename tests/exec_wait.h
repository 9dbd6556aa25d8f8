#pragma once
// Waiting for a forked child to have become another program. During the
// exec /proc/<pid>/exe already names the new executable while the argument
// list is still empty, so a test that reads the child's name or arguments
// waits for both.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace corvane_tests {

// True once `pid` runs `executable` with `arguments` (argument 0 first);
// false when that did not come within `limit`.
inline bool wait_until_executed(pid_t pid, const std::filesystem::path& executable,
                                const std::vector<std::string>& arguments,
                                std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const std::string proc = "/proc/" + std::to_string(pid);
    std::string expected;
    for (const std::string& argument : arguments) {
        expected += argument;
        expected += '\0';
    }
    const auto command_line = [&proc] {
        std::ifstream in(proc + "/cmdline");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const auto until = std::chrono::steady_clock::now() + limit;
    while (true) {
        std::error_code error;
        if (std::filesystem::read_symlink(proc + "/exe", error) == executable && command_line() == expected) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        ::usleep(2000);
    }
}

}  // namespace corvane_tests
