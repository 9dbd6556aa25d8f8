#include "client/core/memory_usage.h"

#include <boost/format.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace corvane {

namespace {

std::string printf_text(const char* format, double value) {
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string printf_text(const char* format, char sign, double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, sign, value);
    return buffer;
}

// A "VmRSS:    1234 kB" line of /proc/self/status, in bytes.
std::uint64_t status_bytes(const std::string& status, const char* key) {
    const auto at = status.find(key);
    if (at == std::string::npos) {
        return 0;
    }
    std::istringstream line(status.substr(at + std::char_traits<char>::length(key)));
    std::uint64_t kib = 0;
    line >> kib;
    return kib * 1024;
}

}  // namespace

std::optional<ProcessMemoryCounters> read_process_memory_counters() {
    std::ifstream status_file("/proc/self/status");
    std::ifstream stat_file("/proc/self/stat");
    if (!status_file || !stat_file) {
        return std::nullopt;
    }
    std::stringstream status_text;
    status_text << status_file.rdbuf();
    const std::string status = status_text.str();

    std::string stat;
    std::getline(stat_file, stat);
    // The command name may hold blanks: count fields after its ')'.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(stat.substr(close + 2));
    std::string skip;
    std::uint64_t minor = 0;
    std::uint64_t major = 0;
    // state ppid pgrp session tty_nr tpgid flags minflt cminflt majflt
    for (int i = 0; i < 7; ++i) fields >> skip;
    fields >> minor >> skip >> major;
    if (!fields) {
        return std::nullopt;
    }

    ProcessMemoryCounters counters;
    counters.page_fault_count = static_cast<std::uint32_t>(minor + major);
    counters.peak_working_set = status_bytes(status, "VmHWM:");
    counters.working_set = status_bytes(status, "VmRSS:");
    counters.pagefile_usage = status_bytes(status, "VmSize:");
    counters.peak_pagefile_usage = status_bytes(status, "VmPeak:");
    return counters;
}

std::string memory_size_text(std::uint64_t bytes) {
    const float value = static_cast<float>(bytes);
    if (bytes < 1024) return printf_text("%.3f KB", value / 1024);
    if (bytes < 1048576) return printf_text("%.2f KB", value / 1024);
    if (bytes < 1073741824) return printf_text("%.2f MB", value / 1048576);
    return printf_text("%.2f GB", value / 1073741824);
}

std::string memory_difference_text(std::uint64_t before, std::uint64_t now) {
    if (before == now) {
        return {};
    }
    const char sign = now < before ? '-' : '+';
    const std::uint64_t d = now < before ? before - now : now - before;
    const float value = static_cast<float>(d);
    if (d < 1024) return printf_text(" (%c%.3f KB)", sign, value / 1024);
    if (d < 1048576) return printf_text(" (%c%.2f KB)", sign, value / 1024);
    return printf_text(" (%c%.2f MB)", sign, value / 1048576);
}

std::string page_fault_difference_text(std::uint32_t before, std::uint32_t now) {
    if (now > before) return " (+" + std::to_string(now - before) + ")";
    if (now < before) return " (-" + std::to_string(before - now) + ")";
    return {};
}

std::string memory_usage_report(const ProcessMemoryCounters& previous, const ProcessMemoryCounters& now) {
    boost::format report(
        "Memory usage: %5%\n"
        "  PageFaultCount             : %1%%2%\n"
        "  PeakWorkingSetSize         : %3%%4%\n"
        "  WorkingSetSize             : %5%%6%\n"
        "  QuotaPeakPagedPoolUsage    : %7%%8%\n"
        "  QuotaPagedPoolUsage        : %9%%10%\n"
        "  QuotaPeakNonPagedPoolUsage : %11%%12%\n"
        "  QuotaNonPagedPoolUsage     : %13%%14%\n"
        "  PagefileUsage              : %15%%16%\n"
        "  PeakPagefileUsage          : %17%%18%\n");
    report % now.page_fault_count % page_fault_difference_text(previous.page_fault_count, now.page_fault_count);
    const std::uint64_t ProcessMemoryCounters::*sizes[] = {
        &ProcessMemoryCounters::peak_working_set,       &ProcessMemoryCounters::working_set,
        &ProcessMemoryCounters::quota_peak_paged_pool,  &ProcessMemoryCounters::quota_paged_pool,
        &ProcessMemoryCounters::quota_peak_non_paged_pool, &ProcessMemoryCounters::quota_non_paged_pool,
        &ProcessMemoryCounters::pagefile_usage,         &ProcessMemoryCounters::peak_pagefile_usage};
    for (auto size : sizes) {
        report % memory_size_text(now.*size) % memory_difference_text(previous.*size, now.*size);
    }
    return report.str();
}

}  // namespace corvane
