#include "client/platform/model/command_runner.h"

#include "client/platform/model/model_command_runner.h"

#include <atomic>

namespace corvane {

namespace {

std::shared_ptr<CommandRunner>& installed() {
    static std::shared_ptr<CommandRunner> runner = std::make_shared<ModelCommandRunner>();
    return runner;
}

}  // namespace

std::string CommandLine::to_string() const {
    std::string text = program;
    for (const auto& argument : arguments) {
        text += ' ';
        text += argument;
    }
    return text;
}

CommandResult CommandRunner::run(const CommandLine& command, std::chrono::milliseconds timeout) {
    CommandResult result;
    auto running = start(command);
    if (!running) {
        return result;
    }
    result.started = true;
    result.finished = running->wait_for(timeout);
    result.exit_code = running->exit_code();
    result.output = running->output();
    return result;
}

std::shared_ptr<CommandRunner> CommandRunner::current() {
    return std::atomic_load(&installed());
}

void CommandRunner::install(std::shared_ptr<CommandRunner> runner) {
    if (!runner) {
        runner = std::make_shared<ModelCommandRunner>();
    }
    std::atomic_store(&installed(), std::move(runner));
}

}  // namespace corvane
