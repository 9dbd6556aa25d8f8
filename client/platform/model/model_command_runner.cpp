/*
 * Runs a Windows tool's command line by calling a handler function inside this process.
 * ModelCommandRunner::start reduces the program name to a key, finds the handler in one
 * process-wide table and calls it on the spot, then returns an object that already holds the exit
 * code and output. The table's mutex guards lookups and registrations but is free while a handler
 * runs. cmd is itself a handler, which goes back to the same table for each command in its line.
 */
#include "client/platform/model/model_command_runner.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/firewall_model.h"
#include "client/platform/model/fsutil_model.h"
#include "client/platform/model/service_model.h"
#include "client/platform/model/system_model.h"
#include "client/platform/wmi/wmi_repository.h"

#include <QString>

#include <map>
#include <mutex>

namespace corvane {

namespace {

class FinishedCommand final : public RunningCommand {
public:
    explicit FinishedCommand(ToolResult result) : result_(std::move(result)) {}
    bool wait_for(std::chrono::milliseconds) override { return true; }
    std::optional<int> exit_code() const override { return result_.exit_code; }
    std::string output() const override { return result_.output; }

private:
    ToolResult result_;
};

// Drops the folder, then the case, then the extension: "C:\Windows\NETSH.EXE" becomes "netsh".
// Registration and lookup both go through here, so they agree on the key. A name that is just
// ".exe" is kept, as stripping it would leave an empty key.
std::string tool_key(const std::string& program) {
    auto name = program;
    const auto slash = name.find_last_of("\\/");
    if (slash != std::string::npos) {
        name.erase(0, slash + 1);
    }
    auto key = QString::fromStdString(name).toLower().toStdString();
    if (key.size() > 4 && key.compare(key.size() - 4, 4, ".exe") == 0) {
        key.resize(key.size() - 4);
    }
    return key;
}

// Declared ahead because the table's constructor takes its address, while its body needs
// find_tool, which uses the table.
ToolResult command_interpreter(const std::vector<std::string>& args);

struct Tool {
    ToolHandler handler;
    ToolPresence present;
};

struct Tools {
    std::mutex mutex;
    std::map<std::string, Tool> handlers;

    Tools() {
        handlers["cmd"].handler = &command_interpreter;
        handlers["fsutil"].handler = &fsutil;
        handlers["netsh"].handler = [](const auto& args) { return SystemModel::firewall().netsh(args); };
        handlers["sc"].handler = [](const auto& args) { return SystemModel::services().sc(args); };
        handlers["net"].handler = [](const auto& args) { return SystemModel::services().net(args); };
        handlers["winmgmt"].handler = [](const auto& args) { return SystemModel::wmi_repository().winmgmt(args); };
    }
};

Tools& tools() {
    static Tools instance;
    return instance;
}

// The handler of a tool that is there; none for an unknown tool or one whose
// presence check says it is absent.
ToolHandler find_tool(const std::string& program) {
    // Copied out so that the presence test and the handler run without the lock. The cmd handler
    // comes back here for its own commands, and locking this mutex twice on one thread would
    // deadlock.
    Tool tool;
    {
        auto& registry = tools();
        std::lock_guard lock(registry.mutex);
        const auto it = registry.handlers.find(tool_key(program));
        if (it != registry.handlers.end()) {
            tool = it->second;
        }
    }
    if (!tool.handler || (tool.present && !tool.present())) {
        return {};
    }
    return tool.handler;
}

// cmd /C a b && c d ...: the commands run in turn, each a model tool with
// its own argument vector; a command that fails ends the line. Nothing is
// parsed as a shell would: the elements arrive already split, and only an
// element that is exactly "&&" separates two commands.
ToolResult command_interpreter(const std::vector<std::string>& args) {
    if (args.empty() || QString::fromStdString(args[0]).compare(QStringLiteral("/C"), Qt::CaseInsensitive) != 0) {
        return {1, "The model's command interpreter runs /C command lines only.\n"};
    }
    // Starts with one empty command, so an "&&" with nothing before or after it leaves an empty
    // entry for the loop below to report. "net stop x &&" gives {net, stop, x} and {}; the first
    // still runs, and its output stays ahead of the error text.
    std::vector<std::vector<std::string>> commands(1);
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "&&") {
            commands.emplace_back();
        } else {
            commands.back().push_back(args[i]);
        }
    }
    ToolResult result;
    for (const auto& command : commands) {
        if (command.empty()) {
            result.output += "&& was unexpected at this time.\n";
            result.exit_code = 255;
            return result;
        }
        const auto handler = find_tool(command[0]);
        if (!handler) {
            result.output += "'" + command[0] +
                             "' is not recognized as an internal or external command,\n"
                             "operable program or batch file.\n";
            result.exit_code = 9009;
            return result;
        }
        const auto part = handler(std::vector<std::string>(command.begin() + 1, command.end()));
        result.output += part.output;
        result.exit_code = part.exit_code;
        if (part.exit_code != 0) {
            return result;
        }
    }
    return result;
}

}  // namespace

std::unique_ptr<RunningCommand> ModelCommandRunner::start(const CommandLine& command) {
    // Null means the tool could not be started; one that ran and failed still gives an object,
    // with its nonzero exit code.
    const auto handler = find_tool(command.program);
    if (!handler) {
        set_last_error(win::kErrorFileNotFound);
        return nullptr;
    }
    return std::make_unique<FinishedCommand>(handler(command.arguments));
}

void ModelCommandRunner::register_tool(const std::string& name, ToolHandler handler, ToolPresence present) {
    auto& registry = tools();
    std::lock_guard lock(registry.mutex);
    registry.handlers[tool_key(name)] = Tool{std::move(handler), std::move(present)};
}

}  // namespace corvane
