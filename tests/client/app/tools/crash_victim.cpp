// A process that starts the crash reporter the way the client does and then
// ends as told: "segv" and "abort" crash, "sleep" waits to be killed, "exit"
// ends normally. Prints "ready" or "not ready" once the handler answered.
// With CORVANE_TEST_EMAIL_FILE naming a file, the settings store in the data
// directory first holds the e-mail that file holds, as a signed-in user's does
// (a file, as an e-mail may be longer than an environment variable may be).
//   crash_victim <data dir> <handler> <mode>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "client/app/crash_reporter.h"
#include "client/core/disk_storage.h"

using namespace corvane;

// Built with a sanitizer, the victim still lets its crashes reach our crash
// handler rather than the sanitizer's own: these defaults leave the fatal
// signals to the program (ASAN_OPTIONS or TSAN_OPTIONS may add more flags).
#define CORVANE_VICTIM_SIGNALS "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0"
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return CORVANE_VICTIM_SIGNALS;
}
extern "C" __attribute__((visibility("default"), used)) const char* __tsan_default_options() {
    return CORVANE_VICTIM_SIGNALS;
}

// The fault below is the point: UBSan may not turn it into its own report.
__attribute__((no_sanitize("undefined"))) int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: crash_victim <data dir> <handler> <mode>\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    CrashReporterSettings settings = default_crash_reporter_settings();
    settings.handler = QString::fromLocal8Bit(argv[2]);
    const QDir data_dir(QString::fromLocal8Bit(argv[1]));
    DiskStorage storage;
    DiskStorage* stored = nullptr;
    if (const char* email_file = std::getenv("CORVANE_TEST_EMAIL_FILE")) {
        QFile file(QString::fromLocal8Bit(email_file));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", email_file);
            return 2;
        }
        QString error;
        if (!storage.open(data_dir, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        storage.email.set_value(QString::fromUtf8(file.readAll()));
        stored = &storage;
    }
    const bool ready = setup_crash_handler(data_dir, stored, settings);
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
