// Two figures of the tuning back end against peer tools, in the same run:
//   - the RAM cleaner's statistics (RamOptimizer::updateStats: the memory
//     status and every process's working set) against `ps -e -o rss=` with
//     the sum taken here: wall time per refresh, median of 20;
//   - the system monitor sampling at 2 Hz for 10 s against `top -b -d 0.5`
//     for the same 10 s: CPU time per wall time, in percent of one core.
// Run as root of the machine (the cleaner's CAP_SYS_NICE, which a user
// namespace's root does not hold for the machine) for the statistics, else
// the engine's measurement alone is timed; prints the figures and ratios
// and judges nothing. It cleans nothing.

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "client/controllers/ram_optimizer.h"
#include "client/controllers/sys_mon_controller.h"
#include "client/platform/model/system_model.h"
#include "client/tuning/ram_cleanup.h"

using namespace corvane;
using Clock = std::chrono::steady_clock;

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename F>
double milliseconds(F&& function) {
    const auto start = Clock::now();
    function();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::uint64_t ps_rss_sum() {
    FILE* out = ::popen("ps -e -o rss=", "r");
    std::uint64_t sum = 0;
    unsigned long long kib = 0;
    while (out != nullptr && std::fscanf(out, "%llu", &kib) == 1) sum += kib * 1024;
    if (out != nullptr) ::pclose(out);
    return sum;
}

double cpu_seconds(const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());

    // ---- Statistics ----
    RamOptimizer optimizer(nullptr);
    const bool available = optimizer.isAvailable();
    RamCleanup engine;
    std::vector<double> ours, ps;
    std::uint64_t ours_sum = 0, ps_sum = 0;
    for (int i = 0; i < 20; ++i) {
        ours.push_back(milliseconds([&] {
            if (available) {
                optimizer.updateStats();
            } else {
                ours_sum = engine.processes_working_set_size();
            }
        }));
        ps.push_back(milliseconds([&] { ps_sum = ps_rss_sum(); }));
    }
    if (available) {
        ours_sum = static_cast<std::uint64_t>(optimizer.workingSetSize()) << 20;
    }
    std::printf("working sets: %s %.2f ms (%.0f MiB), ps -e -o rss= + sum %.2f ms (%.0f MiB), ratio %.2f\n",
                available ? "updateStats" : "processes_working_set_size (no clean-up capabilities: no statistics)", median(ours),
                ours_sum / 1048576.0, median(ps), ps_sum / 1048576.0, median(ours) / median(ps));

    // ---- Monitor at 2 Hz against top ----
    constexpr int kSeconds = 10;
    SysMonController monitor(nullptr, nullptr);
    if (!monitor.available()) {
        std::printf("monitor: unavailable on this machine (see the log)\n");
        return 0;
    }
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    const auto start = Clock::now();
    monitor.start();
    std::fflush(stdout);  // the child's copy of the buffer is not printed again
    const pid_t top = ::fork();
    if (top == 0) {
        ::freopen("/dev/null", "w", stdout);
        ::execlp("top", "top", "-b", "-d", "0.5", "-n", std::to_string(kSeconds * 2 + 1).c_str(),
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The event loop waits for the monitor's samples as the program's does.
    QEventLoop loop;
    QTimer::singleShot(std::chrono::seconds(kSeconds), &loop, &QEventLoop::quit);
    loop.exec();
    monitor.stop();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    int status = 0;
    rusage top_usage{};
    ::wait4(top, &status, 0, &top_usage);
    const double top_wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double ours_cpu = (cpu_seconds(after) - cpu_seconds(before)) / wall * 100;
    const double top_cpu = cpu_seconds(top_usage) / top_wall * 100;
    std::printf("monitor at 2 Hz: %.3f %% of a core over %.1f s; top -b -d 0.5: %.3f %%; ratio %.2f\n", ours_cpu,
                wall, top_cpu, top_cpu > 0 ? ours_cpu / top_cpu : 0.0);
    return 0;
}
