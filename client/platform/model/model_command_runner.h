#pragma once
// The command runner of the Linux build: each Windows tool is a handler that
// acts on the system model; nothing is started on the host. A handler runs
// to completion when the command is started. Built in: netsh, sc, net,
// winmgmt, fsutil and cmd (only "/C", running its "&&"-separated commands as
// model tools in turn, no shell). Later subsystems register their own tools
// (ipconfig, pnputil) here.

#include "client/platform/model/command_runner.h"

#include <functional>
#include <string>
#include <vector>

namespace corvane {

struct ToolResult {
    int exit_code = 0;
    std::string output;
};

using ToolHandler = std::function<ToolResult(const std::vector<std::string>& arguments)>;
// Whether the model machine has the tool at the moment; one that is missing
// cannot be started.
using ToolPresence = std::function<bool()>;

class ModelCommandRunner final : public CommandRunner {
public:
    // Unknown programs cannot be started (null, last error kErrorFileNotFound).
    std::unique_ptr<RunningCommand> start(const CommandLine& command) override;

    // Adds or replaces the handler of a tool, named without folder or ".exe"
    // and matched without regard to case. Without a presence test the tool
    // is always there.
    static void register_tool(const std::string& name, ToolHandler handler, ToolPresence present = {});
};

}  // namespace corvane
