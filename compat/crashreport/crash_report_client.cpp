#include "compat/crashreport/crash_report_client.h"

#include <execinfo.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace corvane_crash {
namespace {

// The socket to the handler, read by the signal handler.
volatile sig_atomic_t g_socket = -1;

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

void send_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        data += n;
        size -= std::size_t(n);
    }
}

// Async-signal-safe number formatting.
char* put_number(char* out, unsigned long long value, unsigned base) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value != 0);
    while (n > 0) *out++ = digits[--n];
    return out;
}

char* put_text(char* out, const char* text) {
    while (*text) *out++ = *text++;
    return out;
}

void on_crash_signal(int signo, siginfo_t* info, void*) {
    const int saved_errno = errno;
    const int fd = g_socket;
    if (fd >= 0) {
        char line[160];
        char* p = put_text(line, "CRASH ");
        p = put_number(p, unsigned(signo), 10);
        *p++ = ' ';
        p = put_number(p, static_cast<unsigned long long>(static_cast<unsigned>(info->si_code)), 10);
        p = put_text(p, " 0x");
        p = put_number(p, reinterpret_cast<unsigned long long>(info->si_addr), 16);
        *p++ = ' ';
        p = put_number(p, static_cast<unsigned long long>(::syscall(SYS_gettid)), 10);
        *p++ = '\n';
        send_all(fd, line, std::size_t(p - line));

        void* frames[64];
        const int count = ::backtrace(frames, 64);
        for (int i = 0; i < count; ++i) {
            p = put_text(line, "FRAME 0x");
            p = put_number(p, reinterpret_cast<unsigned long long>(frames[i]), 16);
            *p++ = '\n';
            send_all(fd, line, std::size_t(p - line));
        }

        send_all(fd, "MAPS\n", 5);
        const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
        if (maps >= 0) {
            char buffer[4096];
            ssize_t n;
            while ((n = ::read(maps, buffer, sizeof buffer)) > 0) send_all(fd, buffer, std::size_t(n));
            ::close(maps);
        }
        ::close(fd);
        g_socket = -1;
    }
    errno = saved_errno;
    // Die of the same signal, as if we had never been here.
    ::signal(signo, SIG_DFL);
    ::raise(signo);
}

void install_crash_handlers() {
    static bool installed = false;
    if (installed) return;
    installed = true;

    // Room to run on after a stack overflow.
    static char alternate_stack[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternate_stack;
    stack.ss_size = sizeof alternate_stack;
    ::sigaltstack(&stack, nullptr);

    // backtrace() loads its unwinder on first use; do that now, not in a crash.
    void* prime[1];
    ::backtrace(prime, 1);

    struct sigaction action {};
    action.sa_sigaction = &on_crash_signal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signo : kCrashSignals) ::sigaction(signo, &action, nullptr);
}

}  // namespace

CrashReportClient::~CrashReportClient() {
    if (socket_ >= 0) {
        if (g_socket == socket_) g_socket = -1;
        send_all(socket_, "EXIT\n", 5);
        ::close(socket_);
    }
}

bool CrashReportClient::start_handler(const std::filesystem::path& handler, const std::filesystem::path& database,
                                      const std::filesystem::path& metrics, const std::string& url,
                                      const std::map<std::string, std::string>& annotations,
                                      const std::vector<std::string>& arguments, bool /*restartable*/,
                                      bool asynchronous_start, const std::vector<std::filesystem::path>& attachments) {
    if (::access(handler.c_str(), X_OK) != 0) {
        return false;
    }
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        return false;
    }

    // The annotations travel in an anonymous memory file the handler
    // inherits as fd 4, never on its command line: every local user can read
    // a command line (ps, /proc/<pid>/cmdline), and one argument may not
    // exceed 128 KiB. Each is "key" NUL "value" NUL.
    const int annotations_fd = ::memfd_create("corvane-crash-annotations", MFD_CLOEXEC);
    if (annotations_fd < 0) {
        ::close(pair[0]);
        ::close(pair[1]);
        return false;
    }
    std::string annotation_bytes;
    for (const auto& [key, value] : annotations) {
        annotation_bytes.append(key).push_back('\0');
        annotation_bytes.append(value).push_back('\0');
    }
    if (!write_all(annotations_fd, annotation_bytes.data(), annotation_bytes.size())) {
        ::close(annotations_fd);
        ::close(pair[0]);
        ::close(pair[1]);
        return false;
    }

    // Everything the child needs is built before fork.
    std::vector<std::string> args = {handler.string(), "--database=" + database.string(),
                                     "--metrics-dir=" + metrics.string(), "--url=" + url,
                                     "--client-pid=" + std::to_string(::getpid()), "--client-fd=3",
                                     "--annotations-fd=4"};
    for (const auto& attachment : attachments) args.push_back("--attachment=" + attachment.string());
    for (const auto& argument : arguments) args.push_back(argument);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0) {
        ::close(annotations_fd);
        ::close(pair[0]);
        ::close(pair[1]);
        return false;
    }
    if (child == 0) {
        // Twice forked, so the handler is nobody's zombie and outlives us in
        // its own session.
        if (::fork() != 0) ::_exit(0);
        ::setsid();
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        // Moved out of the way first: either may already sit on 3 or 4.
        const int socket_copy = ::fcntl(pair[1], F_DUPFD, 10);
        const int annotations_copy = ::fcntl(annotations_fd, F_DUPFD, 10);
        ::dup2(socket_copy, 3);
        ::dup2(annotations_copy, 4);
        ::close_range(5, ~0U, 0);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pair[1]);
    ::close(annotations_fd);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    if (socket_ >= 0) ::close(socket_);
    socket_ = pair[0];
    ready_ = false;
    g_socket = socket_;
    install_crash_handlers();
    if (!asynchronous_start) {
        return wait_for_handler_start(std::chrono::seconds(10));
    }
    return true;
}

bool CrashReportClient::wait_for_handler_start(std::chrono::milliseconds timeout) {
    if (ready_) return true;
    if (socket_ < 0) return false;
    pollfd readable{socket_, POLLIN, 0};
    int polled;
    while ((polled = ::poll(&readable, 1, int(timeout.count()))) < 0 && errno == EINTR) {
    }
    char byte = 0;
    if (polled == 1 && ::recv(socket_, &byte, 1, 0) == 1 && byte == 'R') {
        ready_ = true;
    }
    return ready_;
}

}  // namespace corvane_crash
