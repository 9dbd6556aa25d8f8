#include "client/program/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvane {
namespace {

int g_quit_pipe[2] = {-1, -1};

void on_quit_signal(int) {
    const char byte = 'q';
    [[maybe_unused]] const auto ignored = ::write(g_quit_pipe[1], &byte, 1);
}

}  // namespace

void quit_on_termination_signals(QCoreApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_quit_pipe) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(g_quit_pipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char bytes[16];
        [[maybe_unused]] const auto ignored = ::read(g_quit_pipe[0], bytes, sizeof bytes);
        // exit(), unlike quit(), also ends a modal box's loop.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = &on_quit_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

}  // namespace corvane
