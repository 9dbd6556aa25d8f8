/*
 * Reads processor and graphics data from the proc and sys trees under the two given roots. Nothing
 * is cached, so every method opens its files anew, and a file that is missing or empty turns into
 * a fallback value instead of an error. CPU load needs two cpu_times() readings, which
 * cpu_utilization() compares; the graphics methods share the card list from cards().
 */
#include "compat/frametiming/telemetry.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace frametiming {

namespace {

namespace fs = std::filesystem;

std::string first_line(const std::string& file) {
    // A file that cannot be opened gives an empty string, which callers take as "no value here".
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string trimmed(std::string text) {
    const auto begin = text.find_first_not_of(" \t");
    const auto end = text.find_last_not_of(" \t\r\n");
    // Text that is all blanks has no first character to keep and gives an empty string.
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

// The value of the first "key : value" line of cpuinfo with that key.
std::string cpuinfo_value(const std::string& proc, const char* key) {
    std::ifstream in(proc + "/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon != std::string::npos && trimmed(line.substr(0, colon)) == key) {
            return trimmed(line.substr(colon + 1));
        }
    }
    return {};
}

}  // namespace

double cpu_utilization(const CpuTimes& before, const CpuTimes& after) {
    // Guards the unsigned subtractions below: a counter that went backwards, or a failed second
    // reading of zeros, would wrap to a huge number.
    if (after.busy < before.busy || after.idle < before.idle) {
        return 0;
    }
    const auto busy = static_cast<double>(after.busy - before.busy);
    const auto total = busy + static_cast<double>(after.idle - before.idle);
    // 30 busy ticks against 90 idle ones give 30 * 100 / 120 = 25. Two equal readings have no
    // total and give 0.
    return total > 0 ? busy * 100.0 / total : 0;
}

Telemetry::Telemetry(std::string proc_root, std::string sys_root)
    : proc_(std::move(proc_root)), sys_(std::move(sys_root)) {}

CpuTimes Telemetry::cpu_times() const {
    CpuTimes times;
    FILE* in = std::fopen((proc_ + "/stat").c_str(), "r");
    if (in == nullptr) {
        return times;
    }
    unsigned long long user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
    // The first four fields are required; later ones that are absent stay 0. On failure both times
    // stay at their defaults.
    if (std::fscanf(in, "cpu %llu %llu %llu %llu %llu %llu %llu %llu", &user, &nice, &system, &idle, &iowait, &irq,
                    &softirq, &steal) >= 4) {
        times.busy = user + nice + system + irq + softirq + steal;
        // Waiting for I/O counts as idle, since the CPU does no work meanwhile.
        times.idle = idle + iowait;
    }
    std::fclose(in);
    return times;
}

double Telemetry::cpu_frequency_mhz() const {
    double sum = 0;
    int count = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(sys_ + "/devices/system/cpu", ec)) {
        const auto name = entry.path().filename().string();
        // Keeps cpu0, cpu1 and so on, and skips neighbours such as cpufreq and cpuidle. The length
        // test comes first so that name[3] exists.
        if (name.size() < 4 || name.compare(0, 3, "cpu") != 0 || !std::isdigit(static_cast<unsigned char>(name[3]))) {
            continue;
        }
        const auto text = first_line((entry.path() / "cpufreq" / "scaling_cur_freq").string());
        if (!text.empty()) {
            // The file is in kHz: 3600000 becomes 3600.
            sum += std::strtod(text.c_str(), nullptr) / 1000.0;
            ++count;
        }
    }
    if (count > 0) {
        return sum / count;
    }
    // Used when no CPU offered a cpufreq value, so sum and count are still 0 here. The result is
    // again the mean over the CPUs.
    std::ifstream in(proc_ + "/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon != std::string::npos && trimmed(line.substr(0, colon)) == "cpu MHz") {
            sum += std::strtod(line.c_str() + colon + 1, nullptr);
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

std::vector<std::string> Telemetry::cards() const {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(sys_ + "/class/drm", ec)) {
        const auto name = entry.path().filename().string();
        // Connectors are listed beside the cards, as in card0-HDMI-A-1; the hyphen tells them
        // apart.
        if (name.rfind("card", 0) == 0 && name.find('-') == std::string::npos) {
            found.push_back(entry.path().string());
        }
    }
    // Directory order is unspecified, and sorting keeps the first card and the adapter order the
    // same between calls. The order is textual, so card10 comes before card2.
    std::sort(found.begin(), found.end());
    return found;
}

double Telemetry::gpu_frequency_mhz() const {
    for (const auto& card : cards()) {
        const auto intel = first_line(card + "/gt_cur_freq_mhz");
        if (!intel.empty()) {
            return std::strtod(intel.c_str(), nullptr);
        }
        std::ifstream levels(card + "/device/pp_dpm_sclk");
        std::string line;
        while (std::getline(levels, line)) {
            // "1: 1800Mhz *": the active level carries the star.
            const auto colon = line.find(':');
            if (line.find('*') != std::string::npos && colon != std::string::npos) {
                // strtod skips the blank and stops at the unit, so the line above yields 1800.
                return std::strtod(line.c_str() + colon + 1, nullptr);
            }
        }
    }
    return 0;
}

std::string Telemetry::cpu_name() const {
    auto name = cpuinfo_value(proc_, "model name");
    // Some ARM kernels give no model name but do have this key.
    if (name.empty()) {
        name = cpuinfo_value(proc_, "Hardware");
    }
    return name.empty() ? std::string("UNKNOWN_CPU") : name;
}

std::vector<GraphicsAdapter> Telemetry::graphics_adapters() const {
    std::vector<GraphicsAdapter> adapters;
    for (const auto& card : cards()) {
        GraphicsAdapter adapter;
        adapter.name = trimmed(first_line(card + "/device/product_name"));
        if (adapter.name.empty()) {
            adapter.name = "GPU";
        }
        // Base 16 accepts the 0x prefix: "0x1234" becomes 4660. A missing file gives 0.
        adapter.vendor = static_cast<std::uint32_t>(std::strtoul(first_line(card + "/device/vendor").c_str(), nullptr, 16));
        adapters.push_back(std::move(adapter));
    }
    return adapters;
}

}  // namespace frametiming
