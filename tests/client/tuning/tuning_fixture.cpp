#include "tests/client/tuning/tuning_fixture.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/win_constants.h"

#include <fstream>

namespace corvane {

namespace {

class ScriptedCommand : public RunningCommand {
public:
    ScriptedCommand(ScriptedAnswer answer, std::shared_ptr<std::vector<std::chrono::milliseconds>> waits,
                    std::mutex& mutex)
        : answer_(std::move(answer)), waits_(std::move(waits)), mutex_(mutex) {}
    bool wait_for(std::chrono::milliseconds timeout) override {
        std::lock_guard lock(mutex_);
        waits_->push_back(timeout);
        return answer_.finishes;
    }
    std::optional<int> exit_code() const override {
        return answer_.finishes ? std::optional<int>(answer_.exit_code) : std::nullopt;
    }
    std::string output() const override { return answer_.finishes ? answer_.output : std::string(); }

private:
    ScriptedAnswer answer_;
    std::shared_ptr<std::vector<std::chrono::milliseconds>> waits_;
    std::mutex& mutex_;
};

}  // namespace

std::unique_ptr<RunningCommand> ScriptedRunner::start(const CommandLine& command) {
    std::lock_guard lock(mutex_);
    commands_.push_back(command);
    const auto it = answers_.find(command.program);
    if (it == answers_.end() || !it->second.starts) {
        set_last_error(win::kErrorFileNotFound);
        return nullptr;
    }
    return std::make_unique<ScriptedCommand>(it->second, waits_, mutex_);
}

void ScriptedRunner::answer(const std::string& program, ScriptedAnswer answer) {
    std::lock_guard lock(mutex_);
    answers_[program] = std::move(answer);
}

std::vector<CommandLine> ScriptedRunner::commands() const {
    std::lock_guard lock(mutex_);
    return commands_;
}

std::vector<std::chrono::milliseconds> ScriptedRunner::waits() const {
    std::lock_guard lock(mutex_);
    return *waits_;
}

void TuningTest::TearDown() {
    PlatformTest::TearDown();
}

std::shared_ptr<ScriptedRunner> TuningTest::install_scripted_runner() {
    auto runner = std::make_shared<ScriptedRunner>();
    CommandRunner::install(runner);
    return runner;
}

std::vector<std::string> TuningTest::lines_starting(int level, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& line : log().at(level)) {
        if (line.rfind(prefix, 0) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

void write_file(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace corvane
