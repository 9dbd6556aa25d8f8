#pragma once
// The held game (held_game_main.cpp) run as a child process: it opens its
// flow at start and answers one line per command.

#include <cstdint>
#include <string>

#include "tests/client/platform/child_process.h"

namespace corvane::divert_test {

struct HeldGame {
    HeldGame(const char* protocol, const char* address, std::uint16_t port,
             const std::string& binary = CORVANE_HELD_GAME)
        : process({binary, protocol, address, std::to_string(port)}) {
        opened = process.read_line().value_or("no answer");
    }
    std::string command(const std::string& line) {
        process.write_line(line);
        return process.read_line().value_or("no answer");
    }
    ChildProcess process;
    std::string opened;
};

}  // namespace corvane::divert_test
