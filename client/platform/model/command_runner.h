#pragma once
// The one seam through which this layer starts the Windows command-line tools
// (netsh, sc, net, winmgmt and, later, ipconfig, fsutil, pnputil). A command
// is a program name and an argument vector, never a shell line. On Linux the
// installed runner dispatches to the system model (ModelCommandRunner);
// tests install a recording fake.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct CommandLine {
    std::string program;
    std::vector<std::string> arguments;

    // program and arguments joined by blanks, for log lines.
    std::string to_string() const;
    bool operator==(const CommandLine&) const = default;
};

// A started command. Destroying it while the command still runs ends it.
class RunningCommand {
public:
    virtual ~RunningCommand() = default;
    // True when the command ended within the time-out.
    virtual bool wait_for(std::chrono::milliseconds timeout) = 0;
    // The exit code once the command has ended.
    virtual std::optional<int> exit_code() const = 0;
    // Standard output and error, as far as written.
    virtual std::string output() const = 0;
};

struct CommandResult {
    bool started = false;
    bool finished = false;
    std::optional<int> exit_code;
    std::string output;
};

class CommandRunner {
public:
    virtual ~CommandRunner() = default;

    // Starts the command; null when the program cannot be started.
    virtual std::unique_ptr<RunningCommand> start(const CommandLine& command) = 0;

    // Starts the command and waits for it, at most the time-out; a command
    // still running then is ended.
    CommandResult run(const CommandLine& command, std::chrono::milliseconds timeout);

    // The installed runner (the model runner until another is installed).
    static std::shared_ptr<CommandRunner> current();
    // Start-up and tests only; null puts the model runner back.
    static void install(std::shared_ptr<CommandRunner> runner);
};

}  // namespace corvane
