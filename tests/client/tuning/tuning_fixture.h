#pragma once
// What the tuning tests share: a command runner that answers each program
// from a script and records the argument vectors, and a fixture over a
// fresh system model with the captured log.

#include "tests/client/platform/platform_fixture.h"

#include "client/platform/model/command_runner.h"
#include "tests/client/tuning/cleanup_scope.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

// One answer of a scripted program.
struct ScriptedAnswer {
    bool starts = true;    // false: the program cannot be started
    bool finishes = true;  // false: it is still running at the time-out
    int exit_code = 0;
    std::string output;
};

class ScriptedRunner : public CommandRunner {
public:
    std::unique_ptr<RunningCommand> start(const CommandLine& command) override;

    // The answer of a program (matched by its name as given); unscripted
    // programs cannot be started.
    void answer(const std::string& program, ScriptedAnswer answer);
    std::vector<CommandLine> commands() const;
    // The time-outs each command was waited for.
    std::vector<std::chrono::milliseconds> waits() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, ScriptedAnswer> answers_;
    std::vector<CommandLine> commands_;
    std::shared_ptr<std::vector<std::chrono::milliseconds>> waits_ =
        std::make_shared<std::vector<std::chrono::milliseconds>>();
};

class TuningTest : public PlatformTest {
protected:
    void TearDown() override;

    std::shared_ptr<ScriptedRunner> install_scripted_runner();
    // Lines of one level that start with a prefix.
    std::vector<std::string> lines_starting(int level, const std::string& prefix);
};

// Writes a file, making its folders.
void write_file(const std::filesystem::path& file, const std::string& text);

// A child of the test sleeping under a chosen executable file name (a copy
// of sleep in the folder), optionally as another user, at a nice value or
// with a first argument of its own (a Windows path, as Wine gives its
// processes); killed and reaped with the object (or by end()).
class NamedSleeper {
public:
    NamedSleeper(const std::filesystem::path& folder, const std::string& name, unsigned uid = 0, int nice = 0,
                 const std::string& first_argument = {});
    ~NamedSleeper();
    NamedSleeper(const NamedSleeper&) = delete;
    NamedSleeper& operator=(const NamedSleeper&) = delete;

    void end();
    int pid() const { return pid_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int pid_ = -1;
};

// A child that keeps `mebibytes` of a file's pages resident in a private
// mapping that only it has (tests/client/tuning/file_pages_child.cpp): what
// a page-out frees even without swap. It runs under a chosen executable
// file name (a copy of the helper in the folder, which the folder's data
// file sits beside), optionally as another user; it is ready when made, and
// ended and reaped with the object. Locked pages (mlock, as root) are taken
// by no reclaim: its resident set then holds still.
class FilePagesChild {
public:
    enum class Pages { Reclaimable, Locked };

    FilePagesChild(const std::filesystem::path& folder, const std::string& name, std::size_t mebibytes,
                   unsigned uid = 0, Pages pages = Pages::Reclaimable);
    ~FilePagesChild();
    FilePagesChild(const FilePagesChild&) = delete;
    FilePagesChild& operator=(const FilePagesChild&) = delete;

    int pid() const { return pid_; }
    const std::filesystem::path& path() const { return path_; }
    // Its resident set (VmRSS) in bytes; 0 once it has gone.
    std::uint64_t resident() const;
    // Has it read every page of its file again (what a busy machine's
    // reclaim took back comes back); false when it did not answer.
    bool read_again();

private:
    std::filesystem::path path_;
    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
};

// The resident sets of every process as `ps -e -o rss=` reports them, in bytes.
std::uint64_t ps_rss_sum();
// Is the test the first process of a PID namespace of its own with that
// namespace's /proc (tests/client/tuning/with_own_pid_namespace.sh): then
// the only processes /proc lists are the test and those it started.
bool first_of_own_pid_namespace();
// How far ps and the engine may read apart there. Both read VmRSS of
// /proc/PID/status (ps's rss column is that line, equal to statm's, not the
// stat file's rss field, which the kernel may leave short of per-CPU
// counts), so processes that hold still read the same to the byte. What may
// move is the test itself: a few pages its readers or its other threads
// touch between the two reads. Any other process is larger.
constexpr std::uint64_t kPidNamespaceRssSlack = 64 * 4096;
// `free -b`'s total and used memory, in bytes.
std::pair<std::uint64_t, std::uint64_t> free_total_used();

}  // namespace corvane
