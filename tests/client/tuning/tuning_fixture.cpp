#include "tests/client/tuning/tuning_fixture.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/win_constants.h"
#include "tests/exec_wait.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <fstream>
#include <set>
#include <stdexcept>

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

NamedSleeper::NamedSleeper(const std::filesystem::path& folder, const std::string& name, unsigned uid, int nice,
                           const std::string& first_argument)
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
        const std::string argument0 = first_argument.empty() ? name : first_argument;
        ::execl(path_.c_str(), argument0.c_str(), "300", static_cast<char*>(nullptr));
        ::_exit(4);
    }
    // Until the child runs the copied executable with its arguments.
    corvane_tests::wait_until_executed(pid_, path_, {first_argument.empty() ? name : first_argument, "300"});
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

namespace {

// One line the child printed, without its end; what came before an end of
// file or an error otherwise.
std::string read_line(int fd) {
    std::string line;
    char c = 0;
    while (line.size() < 64 && ::read(fd, &c, 1) == 1 && c != '\n') {
        line.push_back(c);
    }
    return line;
}

}  // namespace

FilePagesChild::FilePagesChild(const std::filesystem::path& folder, const std::string& name, std::size_t mebibytes,
                               unsigned uid, Pages pages)
    : path_(folder / name) {
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0755);
    std::filesystem::copy_file(CORVANE_FILE_PAGES_CHILD, path_, std::filesystem::copy_options::overwrite_existing);
    ::chmod(path_.c_str(), 0755);
    // Written and synced: the child's pages are then clean.
    const auto data = folder / (name + ".data");
    {
        const int out = ::open(data.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const std::string block(1 << 20, 'x');
        for (std::size_t i = 0; out >= 0 && i < mebibytes; ++i) {
            if (::write(out, block.data(), block.size()) != static_cast<ssize_t>(block.size())) break;
        }
        if (out >= 0) {
            ::fsync(out);
            ::close(out);
        }
    }
    int to_child[2];
    int from_child[2];
    if (::pipe2(to_child, O_CLOEXEC) != 0 || ::pipe2(from_child, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(to_child[0], 0);
        ::dup2(from_child[1], 1);
        if (uid != 0 && (::setgid(uid) != 0 || ::setuid(uid) != 0)) {
            ::_exit(3);
        }
        const char* locked = pages == Pages::Locked ? "locked" : nullptr;
        ::execl(path_.c_str(), name.c_str(), data.c_str(), locked, static_cast<char*>(nullptr));
        ::_exit(4);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    input_ = to_child[1];
    output_ = from_child[0];
    const std::string line = read_line(output_);
    if (line.rfind("ready", 0) != 0) {
        throw std::runtime_error("the file-pages child did not get ready: " + line);
    }
}

bool FilePagesChild::read_again() {
    if (::write(input_, "\n", 1) != 1) {
        return false;
    }
    return read_line(output_).rfind("ready", 0) == 0;
}

FilePagesChild::~FilePagesChild() {
    if (input_ >= 0) {
        ::close(input_);
    }
    if (output_ >= 0) {
        ::close(output_);
    }
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::uint64_t FilePagesChild::resident() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stoull(line.substr(6)) * 1024u;
        }
    }
    return 0;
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

bool first_of_own_pid_namespace() {
    // /proc/self names the reader as that /proc's namespace knows it.
    std::error_code error;
    return ::getpid() == 1 && std::filesystem::read_symlink("/proc/self", error) == "1";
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
