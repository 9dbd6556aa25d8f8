// A process that starts the crash reporter the way the client does and then
// ends as told: "segv" and "abort" crash, "sleep" waits to be killed, "exit"
// ends normally. Prints "ready" or "not ready" once the handler answered.
//   crash_victim <data dir> <handler> <mode>

#include <QCoreApplication>
#include <QDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "client/app/crash_reporter.h"

using namespace corvane;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: crash_victim <data dir> <handler> <mode>\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    CrashReporterSettings settings = default_crash_reporter_settings();
    settings.handler = QString::fromLocal8Bit(argv[2]);
    const bool ready = setup_crash_handler(QDir(QString::fromLocal8Bit(argv[1])), nullptr, settings);
    std::printf("%s\n", ready ? "ready" : "not ready");
    std::fflush(stdout);
    const char* mode = argv[3];
    if (std::strcmp(mode, "segv") == 0) {
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    } else if (std::strcmp(mode, "abort") == 0) {
        std::abort();
    } else if (std::strcmp(mode, "sleep") == 0) {
        std::this_thread::sleep_for(std::chrono::seconds(60));
    }
    return 0;
}
