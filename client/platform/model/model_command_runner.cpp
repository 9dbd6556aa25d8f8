#include "client/platform/model/model_command_runner.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/firewall_model.h"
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

struct Tool {
    ToolHandler handler;
    ToolPresence present;
};

struct Tools {
    std::mutex mutex;
    std::map<std::string, Tool> handlers;

    Tools() {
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

}  // namespace

std::unique_ptr<RunningCommand> ModelCommandRunner::start(const CommandLine& command) {
    Tool tool;
    {
        auto& registry = tools();
        std::lock_guard lock(registry.mutex);
        const auto it = registry.handlers.find(tool_key(command.program));
        if (it != registry.handlers.end()) {
            tool = it->second;
        }
    }
    if (!tool.handler || (tool.present && !tool.present())) {
        set_last_error(win::kErrorFileNotFound);
        return nullptr;
    }
    return std::make_unique<FinishedCommand>(tool.handler(command.arguments));
}

void ModelCommandRunner::register_tool(const std::string& name, ToolHandler handler, ToolPresence present) {
    auto& registry = tools();
    std::lock_guard lock(registry.mutex);
    registry.handlers[tool_key(name)] = Tool{std::move(handler), std::move(present)};
}

}  // namespace corvane
