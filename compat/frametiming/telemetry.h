#pragma once
// The machine figures the frame-timing stand-in stamps on its records, read
// from a /proc and a /sys tree.

#include <cstdint>
#include <string>
#include <vector>

namespace frametiming {

// Jiffies of all CPUs: busy (user, nice, system, irq, softirq, steal) and idle (idle, iowait).
struct CpuTimes {
    std::uint64_t busy = 0;
    std::uint64_t idle = 0;
};

// Percent of all CPUs busy between the two readings; 0 when no time passed.
double cpu_utilization(const CpuTimes& before, const CpuTimes& after);

struct GraphicsAdapter {
    std::string name;  // the card's product name, "GPU" when it has none
    std::uint32_t vendor = 0;
};

class Telemetry {
public:
    Telemetry(std::string proc_root, std::string sys_root);

    CpuTimes cpu_times() const;
    // The mean current frequency of the CPUs (cpufreq, else /proc/cpuinfo); 0 when unknown.
    double cpu_frequency_mhz() const;
    // The first DRM card's current clock (i915 gt_cur_freq_mhz, amdgpu's
    // active pp_dpm_sclk level); 0 when no card tells.
    double gpu_frequency_mhz() const;
    // "model name" (else "Hardware") of /proc/cpuinfo; "UNKNOWN_CPU" without either.
    std::string cpu_name() const;
    std::vector<GraphicsAdapter> graphics_adapters() const;

private:
    std::vector<std::string> cards() const;

    std::string proc_;
    std::string sys_;
};

}  // namespace frametiming
