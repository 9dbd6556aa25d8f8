#pragma once
// A child process with pipes to its standard input and output, for tests
// that need another process. Destroying it closes its input and reaps it.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv);
    // Runs `program` with an argument list whose first word is anything
    // (a Windows path, as Wine gives its processes), with these
    // "NAME=value" entries added to the environment.
    ChildProcess(const std::string& program, const std::vector<std::string>& argv,
                 const std::vector<std::string>& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The next line of output (without its end); nullopt at the end of the
    // output or after ten seconds.
    std::optional<std::string> read_line();
    void write_line(const std::string& line);
    void close_input();
    // Waits for the child to end; its exit code, or -1 when it did not exit.
    int wait();

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffered_;
    bool reaped_ = false;
};

// The helper program built beside the tests.
std::string helper_path();
