#pragma once
// The client side of our crash reporter. start_handler() launches the
// handler program as a detached process connected to us by a socket; from
// then on a fatal signal in this process sends the handler what it needs for
// a report (signal, fault address, stack addresses, memory map), and a clean
// exit says goodbye so that no report is written. A process that vanishes
// without either (SIGKILL, for example) still gets a report.
//
// Threads: start the handler from one thread; the crash path runs in the
// signal handler and uses only async-signal-safe calls.

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace corvane_crash {

class CrashReportClient {
public:
    CrashReportClient() = default;
    // Says goodbye to the handler: the process is ending normally.
    ~CrashReportClient();
    CrashReportClient(const CrashReportClient&) = delete;
    CrashReportClient& operator=(const CrashReportClient&) = delete;

    // False when the handler cannot be started (missing, not executable).
    bool start_handler(const std::filesystem::path& handler, const std::filesystem::path& database,
                       const std::filesystem::path& metrics, const std::string& url,
                       const std::map<std::string, std::string>& annotations,
                       const std::vector<std::string>& arguments, bool restartable, bool asynchronous_start,
                       const std::vector<std::filesystem::path>& attachments);

    // True once the handler said it is ready, within the timeout.
    bool wait_for_handler_start(std::chrono::milliseconds timeout);

private:
    int socket_ = -1;
    bool ready_ = false;
};

}  // namespace corvane_crash
