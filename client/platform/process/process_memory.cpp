#include "client/platform/process/process_memory.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/base/win_constants.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace corvane {

namespace {

struct Source {
    std::mutex mutex;
    std::function<std::optional<MemoryStatus>()> function;
    std::uint32_t failure_code = 0;
    std::function<std::optional<std::uint64_t>()> file_cache;
};

constexpr unsigned long kPageOutPiece = 1ul << 30;

Source& source() {
    static Source instance;
    return instance;
}

// Reads "Name: value kB" lines; values in bytes.
bool read_meminfo(MemoryStatus* status) {
    FILE* in = std::fopen("/proc/meminfo", "r");
    if (in == nullptr) {
        return false;
    }
    std::uint64_t total = 0, available = 0, commit_limit = 0, committed = 0, swap_total = 0, swap_free = 0;
    int found = 0;
    char name[64];
    unsigned long long kib = 0;
    char line[256];
    while (std::fgets(line, sizeof line, in) != nullptr) {
        if (std::sscanf(line, "%63[^:]: %llu", name, &kib) != 2) {
            continue;
        }
        const std::uint64_t bytes = static_cast<std::uint64_t>(kib) * 1024u;
        const std::string key(name);
        if (key == "MemTotal") total = bytes, ++found;
        else if (key == "MemAvailable") available = bytes, ++found;
        else if (key == "CommitLimit") commit_limit = bytes;
        else if (key == "Committed_AS") committed = bytes;
        else if (key == "SwapTotal") swap_total = bytes;
        else if (key == "SwapFree") swap_free = bytes;
    }
    std::fclose(in);
    if (found < 2 || total == 0) {
        set_last_error(win::kErrorInvalidFunction);
        return false;
    }
    status->total_phys = total;
    status->avail_phys = available > total ? total : available;
    status->memory_load = static_cast<std::uint32_t>((total - status->avail_phys) * 100 / total);
    status->total_page_file = commit_limit > 0 ? commit_limit : total + swap_total;
    const auto page_file_used = committed < status->total_page_file ? committed : status->total_page_file;
    status->avail_page_file = commit_limit > 0 ? status->total_page_file - page_file_used : status->avail_phys + swap_free;
    // A 64-bit process's user address space.
    status->total_virtual = 0x7FFFFFFE0000ull;
    status->avail_virtual = status->total_virtual;
    status->avail_extended_virtual = 0;
    return true;
}

// VmRSS of the process in bytes; nullopt when it cannot be read.
std::optional<std::uint64_t> resident_set(const ProcessHandle& process) {
    ProcessMemoryCounters counters;
    if (!get_process_memory_info(process, &counters, sizeof counters)) {
        return std::nullopt;
    }
    return counters.working_set_size;
}

// The private mappings with resident pages that reclaim may touch, from
// smaps (which needs the right to read the process's memory, as the
// page-out does). Locked, raw-frame and huge-page mappings are refused by
// the kernel and left out, as are the special ones ([vvar], [vdso], ...).
// nullopt, errno set, when smaps cannot be read.
std::optional<std::vector<iovec>> pageable_ranges(std::uint32_t pid) {
    const auto file = "/proc/" + std::to_string(pid) + "/smaps";
    FILE* in = std::fopen(file.c_str(), "re");
    if (in == nullptr) {
        return std::nullopt;
    }
    std::vector<iovec> ranges;
    unsigned long start = 0;
    unsigned long end = 0;
    bool candidate = false;
    bool resident = false;
    char line[8192];  // a header line holds a path
    while (std::fgets(line, sizeof line, in) != nullptr) {
        // Into temporaries: a key line such as "FilePmdMapped:" reads as a
        // hexadecimal number up to its first letter that is no digit.
        char perms[8] = {};
        int name_at = 0;
        unsigned long first = 0;
        unsigned long last = 0;
        if (std::sscanf(line, "%lx-%lx %7s %*s %*s %*s %n", &first, &last, perms, &name_at) == 3) {
            start = first;
            end = last;
            const char* name = line + name_at;
            candidate = perms[3] == 'p' && end > start && std::strncmp(name, "[v", 2) != 0;
            resident = false;
            continue;
        }
        unsigned long long kib = 0;
        if (std::sscanf(line, "Rss: %llu", &kib) == 1) {
            resident = kib > 0;
            continue;
        }
        if (std::strncmp(line, "VmFlags:", 8) == 0) {
            const std::string flags = std::string(" ") + (line + 8);
            const bool refused = flags.find(" lo") != std::string::npos || flags.find(" pf") != std::string::npos ||
                                 flags.find(" ht") != std::string::npos || flags.find(" io") != std::string::npos;
            if (candidate && resident && !refused) {
                // Pieces of at most 1 GiB: one call takes at most 2 GiB in all.
                for (unsigned long at = start; at < end; at += kPageOutPiece) {
                    ranges.push_back(
                        iovec{reinterpret_cast<void*>(at), std::min<unsigned long>(end - at, kPageOutPiece)});
                }
            }
            candidate = false;
        }
    }
    std::fclose(in);
    return ranges;
}

// Advises the ranges in calls of at most kPageOutPiece bytes and 1024
// ranges. A range that went away or that the kernel refuses is skipped; a
// refused process (no capability, no right to its memory) or one that has
// ended fails the whole (last error set).
bool page_out(const ProcessHandle& process, const std::vector<iovec>& ranges) {
    std::size_t next = 0;
    while (next < ranges.size()) {
        std::size_t count = 0;
        std::size_t total = 0;
        while (next + count < ranges.size() && count < 1024 && total + ranges[next + count].iov_len <= kPageOutPiece) {
            total += ranges[next + count].iov_len;
            ++count;
        }
        const auto advised =
            ::syscall(SYS_process_madvise, process.pidfd(), &ranges[next], count, MADV_PAGEOUT, 0u);
        if (advised < 0) {
            if (errno == EPERM || errno == EACCES) {
                set_last_error(win::kErrorAccessDenied);
                return false;
            }
            if (errno == ESRCH) {
                set_last_error(win::kErrorInvalidHandle);
                return false;
            }
            ++next;  // the first range failed: skip it
            continue;
        }
        // A short answer stops at the range that failed: skip that one.
        std::size_t done = 0;
        std::size_t passed = 0;
        while (passed < count && done + ranges[next + passed].iov_len <= static_cast<std::size_t>(advised)) {
            done += ranges[next + passed].iov_len;
            ++passed;
        }
        next += passed == count ? count : passed + 1;
    }
    return true;
}

}  // namespace

bool global_memory_status(MemoryStatus* status) {
    if (status == nullptr || status->length != sizeof(MemoryStatus)) {
        set_last_error(win::kErrorInvalidParameter);
        return false;
    }
    {
        auto& s = source();
        std::lock_guard lock(s.mutex);
        if (s.function) {
            const auto answer = s.function();
            if (!answer) {
                set_last_error(s.failure_code);
                return false;
            }
            *status = *answer;
            status->length = sizeof(MemoryStatus);
            return true;
        }
    }
    return read_meminfo(status);
}

void set_memory_status_source_for_tests(std::function<std::optional<MemoryStatus>()> function,
                                        std::uint32_t failure_code) {
    auto& s = source();
    std::lock_guard lock(s.mutex);
    s.function = std::move(function);
    s.failure_code = failure_code;
}

bool get_process_memory_info(const ProcessHandle& process, ProcessMemoryCounters* counters, std::uint32_t cb) {
    if (counters == nullptr || cb < sizeof(ProcessMemoryCounters)) {
        set_last_error(win::kErrorInsufficientBuffer);
        return false;
    }
    if (!process.alive()) {
        set_last_error(win::kErrorInvalidHandle);
        return false;
    }
    // One read of the status file and a search for the three lines: a
    // refresh reads it for every process on the machine.
    const auto file = "/proc/" + std::to_string(process.pid()) + "/status";
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        set_last_error(win::kErrorInvalidHandle);
        return false;
    }
    char text[8192];
    std::size_t length = 0;
    while (length < sizeof text - 1) {
        const auto got = ::read(in, text + length, sizeof text - 1 - length);
        if (got <= 0) {
            break;
        }
        length += static_cast<std::size_t>(got);
    }
    ::close(in);
    text[length] = '\0';
    const auto bytes = [&text](const char* key) -> std::size_t {
        const char* at = std::strstr(text, key);
        return at == nullptr ? 0 : static_cast<std::size_t>(std::strtoull(at + std::strlen(key), nullptr, 10)) * 1024u;
    };
    ProcessMemoryCounters read;
    read.working_set_size = bytes("\nVmRSS:");
    read.peak_working_set_size = bytes("\nVmHWM:");
    read.pagefile_usage = bytes("\nVmSwap:");
    read.peak_pagefile_usage = read.pagefile_usage;
    // Kernel threads have no memory lines and count nothing.
    *counters = read;
    return true;
}

std::optional<std::uint64_t> file_cache_size() {
    {
        auto& s = source();
        std::lock_guard lock(s.mutex);
        if (s.file_cache) {
            return s.file_cache();
        }
    }
    FILE* in = std::fopen("/proc/meminfo", "r");
    if (in == nullptr) {
        return std::nullopt;
    }
    std::uint64_t bytes = 0;
    int found = 0;
    char line[256];
    while (std::fgets(line, sizeof line, in) != nullptr) {
        unsigned long long kib = 0;
        if (std::sscanf(line, "Buffers: %llu", &kib) == 1 || std::sscanf(line, "Cached: %llu", &kib) == 1) {
            bytes += static_cast<std::uint64_t>(kib) * 1024u;
            ++found;
        }
    }
    std::fclose(in);
    return found == 2 ? std::optional<std::uint64_t>(bytes) : std::nullopt;
}

void set_file_cache_source_for_tests(std::function<std::optional<std::uint64_t>()> function) {
    auto& s = source();
    std::lock_guard lock(s.mutex);
    s.file_cache = std::move(function);
}

bool empty_working_set(const ProcessHandle& process, std::uint64_t* freed) {
    if (freed != nullptr) {
        *freed = 0;
    }
    if ((process.access() & win::kProcessSetQuota) == 0) {
        set_last_error(win::kErrorAccessDenied);
        return false;
    }
    if (!process.alive()) {
        set_last_error(win::kErrorInvalidHandle);
        return false;
    }
    const auto before = resident_set(process);
    auto ranges = pageable_ranges(process.pid());
    if (!ranges) {
        set_last_error(errno == ENOENT || errno == ESRCH ? win::kErrorInvalidHandle : win::kErrorAccessDenied);
        return false;
    }
    if (!page_out(process, *ranges)) {
        return false;
    }
    const auto after = resident_set(process);
    if (freed != nullptr && before && after && *before > *after) {
        *freed = *before - *after;
    }
    return true;
}

}  // namespace corvane
