#pragma once
// Memory figures of the machine and of processes, in the shapes of the
// Windows memory-status and process-memory records, from /proc; and the
// emptying of a process's working set, done as Linux does it: its resident
// pages are paged out, and come back when it touches them again.
//
// Threads: any.

#include "client/platform/process/process_handle.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace corvane {

// The memory-status record (64 bytes).
struct MemoryStatus {
    std::uint32_t length = 64;
    std::uint32_t memory_load = 0;  // percent of physical memory in use
    std::uint64_t total_phys = 0;
    std::uint64_t avail_phys = 0;
    std::uint64_t total_page_file = 0;
    std::uint64_t avail_page_file = 0;
    std::uint64_t total_virtual = 0;
    std::uint64_t avail_virtual = 0;
    std::uint64_t avail_extended_virtual = 0;
};
static_assert(sizeof(MemoryStatus) == 64);

// From /proc/meminfo: physical memory is MemTotal, available MemAvailable;
// the page file is the committable memory (CommitLimit, less Committed_AS).
// False, with the last error set, when the record's length is not 64 or the
// figures cannot be read.
bool global_memory_status(MemoryStatus* status);
// Tests only: a source that answers in place of /proc (nullopt: the read
// fails with that last error); an empty function restores /proc.
void set_memory_status_source_for_tests(std::function<std::optional<MemoryStatus>()> source,
                                        std::uint32_t failure_code = 31);

// The process-memory counters record (72 bytes).
struct ProcessMemoryCounters {
    std::uint32_t cb = 72;
    std::uint32_t page_fault_count = 0;
    std::size_t peak_working_set_size = 0;
    std::size_t working_set_size = 0;
    std::size_t quota_peak_paged_pool_usage = 0;
    std::size_t quota_paged_pool_usage = 0;
    std::size_t quota_peak_non_paged_pool_usage = 0;
    std::size_t quota_non_paged_pool_usage = 0;
    std::size_t pagefile_usage = 0;
    std::size_t peak_pagefile_usage = 0;
};
static_assert(sizeof(ProcessMemoryCounters) == 72);

// The working set is the resident set (VmRSS), its peak VmHWM, the page
// file use VmSwap. False (last error set) when cb is too small or the
// process has gone.
bool get_process_memory_info(const ProcessHandle& process, ProcessMemoryCounters* counters, std::uint32_t cb);

// The file cache (Buffers and Cached of /proc/meminfo), in bytes; nullopt
// when it cannot be read.
std::optional<std::uint64_t> file_cache_size();
// Tests only: a source that answers in place of /proc; an empty function
// restores /proc.
void set_file_cache_source_for_tests(std::function<std::optional<std::uint64_t>()> source);

// Pages out what is resident in the process's private mappings
// (process_madvise with MADV_PAGEOUT): clean file pages are dropped, and
// anonymous ones go to swap where there is swap (without it they stay).
// Pages that other processes share stay as well. The handle needs the
// set-quota right; the kernel asks for CAP_SYS_NICE and the right to read
// the process's memory (false, access denied, without them). A process
// without memory of its own (a kernel thread) has nothing to page out and
// succeeds. `freed`, when given, receives the fall of its resident set.
bool empty_working_set(const ProcessHandle& process, std::uint64_t* freed = nullptr);

}  // namespace corvane
