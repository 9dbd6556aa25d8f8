#pragma once
// A stand-in program run by a test, with pipes to its standard input and
// output, and the few QProcess calls the tests make on one.
//
// Not QProcess: on Linux, Qt 6.4 starts a child with clone(CLONE_VM |
// CLONE_VFORK) on a buffer in the caller's stack, so the child runs for a
// while inside the test's own memory and thread state. ThreadSanitizer cannot
// tell that child from the thread that started it, and from then on it no
// longer sees that thread's synchronisation: every later hand-over from the
// main thread (a mutex, a posted task) reads as a race. posix_spawn, which it
// follows, keeps the test's verdicts sound. The child's standard error is the
// test's.
//
// Threads: one thread at a time.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace corvane::standins {

class StandinProcess {
public:
    StandinProcess() = default;
    ~StandinProcess() {
        closeWriteChannel();
        if (pid_ > 0 && !waitForFinished(10000)) {
            kill();
            waitForFinished(10000);
        }
        close_fd(output_);
    }
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

    // Starts the program; false when it cannot be started.
    bool start(const QString& program, const QStringList& arguments) {
        int in_pipe[2], out_pipe[2];
        if (pid_ > 0 || ::pipe2(in_pipe, O_CLOEXEC) != 0) return false;
        if (::pipe2(out_pipe, O_CLOEXEC) != 0) {
            close_fd(in_pipe[0]);
            close_fd(in_pipe[1]);
            return false;
        }
        std::vector<std::string> texts{program.toStdString()};
        for (const QString& argument : arguments) texts.push_back(argument.toStdString());
        std::vector<char*> argv;
        for (auto& text : texts) argv.push_back(text.data());
        argv.push_back(nullptr);
        // A write to a program that has ended fails instead of ending the
        // test (as with QProcess); the program itself starts with SIGPIPE's
        // default action.
        ::signal(SIGPIPE, SIG_IGN);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t pipe_signal;
        sigemptyset(&pipe_signal);
        sigaddset(&pipe_signal, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &pipe_signal);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
        pid_t pid = -1;
        const int result = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        close_fd(in_pipe[0]);
        close_fd(out_pipe[1]);
        input_ = in_pipe[1];
        output_ = out_pipe[0];
        if (result != 0) {
            close_fd(input_);
            close_fd(output_);
            return false;
        }
        pid_ = pid;
        return true;
    }

    // Waits up to `ms` for more output; false on a timeout or at its end.
    bool waitForReadyRead(int ms) {
        if (output_ < 0) return false;
        pollfd readable{output_, POLLIN, 0};
        if (::poll(&readable, 1, ms) <= 0) return false;
        char chunk[4096];
        const ssize_t n = ::read(output_, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffered_.append(chunk, static_cast<int>(n));
        return true;
    }
    bool canReadLine() const { return buffered_.contains('\n'); }
    // The next line with its end, or what is left when no line is complete.
    QByteArray readLine() {
        const qsizetype end = buffered_.indexOf('\n');
        const qsizetype size = end < 0 ? buffered_.size() : end + 1;
        QByteArray line = buffered_.left(size);
        buffered_.remove(0, size);
        return line;
    }
    // Everything the program wrote until it closed its output.
    QByteArray readAllStandardOutput() {
        while (waitForReadyRead(10000)) {
        }
        QByteArray all = buffered_;
        buffered_.clear();
        return all;
    }

    qint64 write(const QByteArray& data) {
        qsizetype done = 0;
        while (input_ >= 0 && done < data.size()) {
            const ssize_t n = ::write(input_, data.constData() + done, static_cast<std::size_t>(data.size() - done));
            if (n <= 0) return -1;
            done += n;
        }
        return done;
    }
    void closeWriteChannel() { close_fd(input_); }

    // Waits up to `ms` for the program to end; true once it has. What it
    // writes meanwhile is kept for reading, so a full pipe cannot stall it.
    bool waitForFinished(int ms) {
        if (pid_ <= 0) return finished_;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            int status = 0;
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                finished_ = true;
                pid_ = -1;
                return true;
            }
            if (done < 0 || std::chrono::steady_clock::now() >= deadline) return false;
            if (!waitForReadyRead(5)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // The exit code of an ended program; -1 when it was killed by a signal.
    int exitCode() const { return exit_code_; }
    qint64 processId() const { return pid_; }
    void kill() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
    }

private:
    static void close_fd(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    QByteArray buffered_;
    bool finished_ = false;
    int exit_code_ = -1;
};

}  // namespace corvane::standins
