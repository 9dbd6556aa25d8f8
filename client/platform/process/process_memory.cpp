#include "client/platform/process/process_memory.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"
#include "client/platform/process/process_list.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace corvane {

namespace {

struct Source {
    std::mutex mutex;
    std::function<std::optional<MemoryStatus>()> function;
    std::uint32_t failure_code = 0;
};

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

bool empty_working_set(const ProcessHandle& process) {
    if ((process.access() & win::kProcessSetQuota) == 0) {
        set_last_error(win::kErrorAccessDenied);
        return false;
    }
    if (!process.alive()) {
        set_last_error(win::kErrorInvalidHandle);
        return false;
    }
    const auto path = read_process_image_path(process.pid(), 1024, nullptr);
    std::string name;
    if (path) {
        const auto slash = path->rfind(L'/');
        name = to_utf8(slash == std::wstring::npos ? *path : path->substr(slash + 1));
    }
    SystemModel::journal().record("Working set emptied: " + std::to_string(process.pid()) + " (" + name + ")");
    return true;
}

}  // namespace corvane
