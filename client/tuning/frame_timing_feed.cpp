/*
 * Hands the frame-timing service its paths and feeds its per-process GPU busy times into the
 * performance counters. Each configure call passes the paths anew, while the counter source is
 * registered once and asks for fresh totals whenever it is called.
 */
#include "client/tuning/frame_timing_feed.h"

#include "client/platform/model/system_model.h"
#include "client/platform/system/pdh.h"
#include "compat/frametiming/frame_timing.h"

#include <mutex>
#include <string>

namespace corvane {

namespace {

// Guards proc_root(), which the test setter writes and the configure call reads.
std::mutex& proc_root_mutex() {
    static std::mutex mutex;
    return mutex;
}

std::filesystem::path& proc_root() {
    static std::filesystem::path root;
    return root;
}

}  // namespace

void set_frame_timing_proc_root_for_tests(const std::filesystem::path& root) {
    std::lock_guard lock(proc_root_mutex());
    proc_root() = root;
}

std::filesystem::path frame_timing_feed_path() {
    return SystemModel::root() / "frametiming.sock";
}

void configure_frame_timing_service() {
    std::string proc = "/proc";
    {
        // Held just for the copy, so the service is configured without the lock.
        std::lock_guard lock(proc_root_mutex());
        if (!proc_root().empty()) {
            proc = proc_root().string();
        }
    }
    frametiming::configure(
        frametiming::ServiceConfig{frame_timing_feed_path().string(), proc, SystemModel::sys_root().string()});
    static std::once_flag added;
    std::call_once(added, [] {
        pdh_add_gpu_engine_source([](const std::wstring&) {
            const auto totals = frametiming::gpu_busy_totals();
            PdhRawSample sample{totals.time_ns, {}};
            for (const auto& [pid, busy] : totals.busy_ns) {
                // Process 1234 becomes
                // "pid_1234_luid_0x00000000_0x00000000_phys_0_eng_0_engtype_3D"; only the pid
                // varies, the adapter and engine parts are fixed.
                sample.instances.push_back(
                    {L"pid_" + std::to_wstring(pid) + L"_luid_0x00000000_0x00000000_phys_0_eng_0_engtype_3D",
                     static_cast<double>(busy)});
            }
            return sample;
        });
    });
}

}  // namespace corvane
