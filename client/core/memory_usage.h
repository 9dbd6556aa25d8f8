#pragma once
// The process memory figures of the "print-memory-usage" report: the
// counters (from /proc on Linux) and the report text that compares them with
// the previous sample.

#include <cstdint>
#include <optional>
#include <string>

namespace corvane {

struct ProcessMemoryCounters {
    std::uint32_t page_fault_count = 0;
    std::uint64_t peak_working_set = 0;
    std::uint64_t working_set = 0;
    std::uint64_t quota_peak_paged_pool = 0;
    std::uint64_t quota_paged_pool = 0;
    std::uint64_t quota_peak_non_paged_pool = 0;
    std::uint64_t quota_non_paged_pool = 0;
    std::uint64_t pagefile_usage = 0;
    std::uint64_t peak_pagefile_usage = 0;
};

// The calling process's counters; empty when /proc cannot be read. Linux
// has no pool quotas: those stay 0. The pagefile figures are the virtual
// size and its peak.
std::optional<ProcessMemoryCounters> read_process_memory_counters();

// "0.977 KB", "1.50 KB", "1.50 MB", "3.00 GB".
std::string memory_size_text(std::uint64_t bytes);
// "" when equal, else " (+2.00 KB)", " (-0.098 KB)", " (+1.50 MB)".
std::string memory_difference_text(std::uint64_t before, std::uint64_t now);
// "" when equal, else " (+5)" or " (-5)".
std::string page_fault_difference_text(std::uint32_t before, std::uint32_t now);

// The whole multi-line report of `now` against `previous`.
std::string memory_usage_report(const ProcessMemoryCounters& previous, const ProcessMemoryCounters& now);

}  // namespace corvane
