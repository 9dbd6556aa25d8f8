#include "platform_fixture.h"

#include "client/platform/base/diagnostics_sink.h"
#include "client/platform/base/system_api.h"
#include "client/platform/model/model_command_runner.h"
#include "client/platform/model/system_model.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace corvane {

void LogRecorder::write(int level, const std::string& message) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, message});
}

std::vector<CapturedLine> LogRecorder::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> LogRecorder::at(int level) const {
    std::vector<std::string> texts;
    for (const auto& line : lines()) {
        if (line.level == level) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

bool LogRecorder::contains(const std::string& text) const {
    for (const auto& line : lines()) {
        if (line.text == text) {
            return true;
        }
    }
    return false;
}

MessageBoxAnswer ScriptedPrompt::message_box(const MessageBoxRequest& request) {
    boxes.push_back(request);
    if (answers_.empty()) {
        return request.buttons == MessageBoxButtons::Ok ? MessageBoxAnswer::Ok : MessageBoxAnswer::No;
    }
    const auto answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedPrompt::show_error(const QString& title, const QString& message) {
    errors.emplace_back(title, message);
}

namespace {

class RecordedCommand : public RunningCommand {
public:
    RecordedCommand(RecordingRunner& runner, std::shared_ptr<RecordingRunner::Call> call,
                    std::unique_ptr<RunningCommand> inner, bool hang)
        : runner_(runner), call_(std::move(call)), inner_(std::move(inner)), hang_(hang) {}
    ~RecordedCommand() override {
        if (hang_) {
            call_->ended_while_running = true;
            runner_.events.push_back("end " + call_->command.to_string());
        }
    }
    bool wait_for(std::chrono::milliseconds timeout) override {
        call_->waits.push_back(timeout);
        runner_.events.push_back("wait " + std::to_string(timeout.count()) + " " + call_->command.to_string());
        return !hang_ && (!inner_ || inner_->wait_for(timeout));
    }
    std::optional<int> exit_code() const override {
        if (hang_) return std::nullopt;
        return inner_ ? inner_->exit_code() : std::optional<int>(0);
    }
    std::string output() const override { return inner_ && !hang_ ? inner_->output() : std::string(); }

private:
    RecordingRunner& runner_;
    std::shared_ptr<RecordingRunner::Call> call_;
    std::unique_ptr<RunningCommand> inner_;
    bool hang_;
};

}  // namespace

std::unique_ptr<RunningCommand> RecordingRunner::start(const CommandLine& command) {
    auto call = std::make_shared<Call>();
    call->command = command;
    calls.push_back(call);
    events.push_back("start " + command.to_string());
    if (on_start) {
        on_start(command);
    }
    std::unique_ptr<RunningCommand> inner;
    if (pass_to_model && !hang) {
        inner = ModelCommandRunner().start(command);
    }
    return std::make_unique<RecordedCommand>(*this, call, std::move(inner), hang);
}

std::vector<CommandLine> RecordingRunner::commands() const {
    std::vector<CommandLine> result;
    for (const auto& call : calls) {
        result.push_back(call->command);
    }
    return result;
}

std::vector<std::string> RecordingRunner::command_texts() const {
    std::vector<std::string> result;
    for (const auto& call : calls) {
        result.push_back(call->command.to_string());
    }
    return result;
}

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/corvane-test-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void PlatformTest::SetUp() {
    folder_ = std::make_unique<TempFolder>();
    root_ = folder_->path() / "model";
    SystemModel::set_root(root_);
    SystemModel::set_sys_root("/sys");
    recorder_ = std::make_shared<LogRecorder>();
    Log::create()->add_writer(recorder_);
}

void PlatformTest::TearDown() {
    Log::reset_for_tests();
    Prompt::install(nullptr);
    CommandRunner::install(nullptr);
    DiagnosticsSink::install({});
    SystemApi::override_for_tests(nullptr);
    SystemModel::set_root({});
    SystemModel::set_sys_root("/sys");
    folder_.reset();
}

std::shared_ptr<ScriptedPrompt> PlatformTest::install_prompt(std::deque<MessageBoxAnswer> answers) {
    auto prompt = std::make_shared<ScriptedPrompt>(std::move(answers));
    Prompt::install(prompt);
    return prompt;
}

std::shared_ptr<RecordingRunner> PlatformTest::install_runner() {
    auto runner = std::make_shared<RecordingRunner>();
    CommandRunner::install(runner);
    return runner;
}

int run_in_child(const std::function<int()>& fn) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 100;
        try {
            code = fn();
        } catch (...) {
            code = 101;
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace corvane
