#pragma once
// How the tweaks run a Windows tool: through the platform's command runner
// (on Linux the system model answers), a query waiting at most
// kToolQueryTimeout, a switch for as long as the tool runs.

#include "client/platform/model/command_runner.h"

#include <chrono>
#include <string>
#include <vector>

namespace corvane {

inline constexpr std::chrono::milliseconds kToolQueryTimeout{30000};
// A switch's wait has no limit of its own.
inline constexpr std::chrono::milliseconds kToolNoTimeLimit{std::chrono::hours(24 * 365)};

inline CommandResult run_windows_tool(const std::string& program, std::vector<std::string> arguments,
                                      std::chrono::milliseconds timeout) {
    return CommandRunner::current()->run(CommandLine{program, std::move(arguments)}, timeout);
}

}  // namespace corvane
