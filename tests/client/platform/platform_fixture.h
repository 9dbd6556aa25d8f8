#pragma once
// Shared test doubles of the platform tests: a fixture that gives every test
// its own model folder and a captured log, a scripted prompt, and a command
// runner that records what it is asked to start.

#include "client/log/log.h"
#include "client/platform/base/prompt.h"
#include "client/platform/model/command_runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace corvane {

struct CapturedLine {
    int level;
    std::string text;
};

class LogRecorder : public Log::Writer {
public:
    void write(int level, const std::string& message) override;
    std::vector<CapturedLine> lines() const;
    // The texts of the lines at one level.
    std::vector<std::string> at(int level) const;
    bool contains(const std::string& text) const;

private:
    mutable std::mutex mutex_;
    std::vector<CapturedLine> lines_;
};

// Answers message boxes from a script (No once it runs out) and records
// everything it is asked to show.
class ScriptedPrompt : public Prompt {
public:
    explicit ScriptedPrompt(std::deque<MessageBoxAnswer> answers = {}) : answers_(std::move(answers)) {}
    MessageBoxAnswer message_box(const MessageBoxRequest& request) override;
    void show_error(const QString& title, const QString& message) override;

    std::vector<MessageBoxRequest> boxes;
    std::vector<std::pair<QString, QString>> errors;

private:
    std::deque<MessageBoxAnswer> answers_;
};

// Records each command with the time-out it was waited for; by default it
// passes the command on to the model runner. A hanging command never ends.
class RecordingRunner : public CommandRunner {
public:
    struct Call {
        CommandLine command;
        std::vector<std::chrono::milliseconds> waits;
        bool ended_while_running = false;
    };

    std::unique_ptr<RunningCommand> start(const CommandLine& command) override;

    std::vector<CommandLine> commands() const;
    std::vector<std::string> command_texts() const;

    bool pass_to_model = true;
    bool hang = false;
    // Called before a command is passed on, to script the machine's reaction.
    std::function<void(const CommandLine&)> on_start;
    std::vector<std::shared_ptr<Call>> calls;
    // "start <command>", "wait <ms> <command>" and "end <command>" in the order they happened.
    std::vector<std::string> events;
};

// A fresh temporary folder; removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path root() const { return root_; }
    LogRecorder& log() { return *recorder_; }
    std::shared_ptr<ScriptedPrompt> install_prompt(std::deque<MessageBoxAnswer> answers = {});
    std::shared_ptr<RecordingRunner> install_runner();

private:
    std::unique_ptr<TempFolder> folder_;
    std::filesystem::path root_;
    std::shared_ptr<LogRecorder> recorder_;
};

// Runs fn in a forked child and returns its result (the child's exit code),
// so a test may change what only a process can own (capabilities, limits).
int run_in_child(const std::function<int()>& fn);

}  // namespace corvane
