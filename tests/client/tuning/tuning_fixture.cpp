#include "tests/client/tuning/tuning_fixture.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/win_constants.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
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

NamedSleeper::NamedSleeper(const std::filesystem::path& folder, const std::string& name, unsigned uid, int nice)
    : path_(folder / name) {
    std::filesystem::create_directories(folder);
    if (!std::filesystem::exists(path_)) {
        std::filesystem::copy_file("/bin/sleep", path_);
        ::chmod(path_.c_str(), 0755);
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::setpriority(PRIO_PROCESS, 0, nice);
        if (uid != 0 && (::setgid(uid) != 0 || ::setuid(uid) != 0)) {
            ::_exit(3);
        }
        ::execl(path_.c_str(), name.c_str(), "300", static_cast<char*>(nullptr));
        ::_exit(4);
    }
    // Until the child has become the copied executable.
    const auto exe = "/proc/" + std::to_string(pid_) + "/exe";
    std::error_code ec;
    for (int i = 0; i < 500 && std::filesystem::read_symlink(exe, ec) != path_; ++i) {
        ::usleep(2000);
    }
}

NamedSleeper::~NamedSleeper() {
    end();
}

void NamedSleeper::end() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

std::uint64_t ps_rss_sum() {
    // Without the shell popen starts and ps itself: both are gone by the
    // time the engine counts, and in a namespace of a few processes they
    // weigh several per cent.
    FILE* out = ::popen("ps -e -o rss=,ppid=,comm=", "r");
    std::uint64_t sum = 0;
    unsigned long long kib = 0;
    long ppid = 0;
    char comm[64];
    while (out != nullptr && std::fscanf(out, "%llu %ld %63s", &kib, &ppid, comm) == 3) {
        const std::string name = comm;
        if (name == "ps" || (name == "sh" && ppid == static_cast<long>(::getpid()))) {
            continue;
        }
        sum += kib * 1024;
    }
    if (out != nullptr) {
        ::pclose(out);
    }
    return sum;
}

std::pair<std::uint64_t, std::uint64_t> free_total_used() {
    FILE* out = ::popen("free -b", "r");
    char label[64];
    unsigned long long total = 0;
    unsigned long long used = 0;
    char line[512];
    while (out != nullptr && std::fgets(line, sizeof line, out) != nullptr) {
        if (std::sscanf(line, "%63s %llu %llu", label, &total, &used) == 3 && std::strcmp(label, "Mem:") == 0) {
            break;
        }
    }
    if (out != nullptr) {
        ::pclose(out);
    }
    return {total, used};
}

}  // namespace corvane
