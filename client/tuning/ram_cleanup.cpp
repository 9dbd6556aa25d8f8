#include "client/tuning/ram_cleanup.h"

#include "client/core/static_defaults.h"
#include "client/log/log.h"
#include "client/log/log_format.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/process/privileges.h"
#include "client/platform/process/process_handle.h"
#include "client/platform/process/process_list.h"
#include "client/platform/process/process_memory.h"
#include "client/platform/process/processes.h"

#include <cstring>
#include <exception>
#include <mutex>
#include <optional>

namespace corvane {

namespace {

constexpr std::uint32_t kProcessAccess = win::kProcessQueryLimitedInformation | win::kProcessSetQuota;
constexpr std::uint32_t kSystemFileCacheInformation = 21;
constexpr std::uint32_t kSystemMemoryListInformation = 80;
constexpr std::uint32_t kSystemCombinePhysicalMemoryInformation = 130;
constexpr std::size_t kModulePathChars = 520;

struct Scope {
    std::mutex mutex;
    std::function<bool(std::uint32_t)> touches;
};

Scope& scope() {
    static Scope instance;
    return instance;
}

void log_process_failure(const std::string& name, std::uint32_t pid) {
    const auto code = last_error();
    if (Log::enabled()) {
        Log::warning(make_log_format("[RamCleanup] Optimizing process %1% (%2%) failed: %3%") % name % pid % code);
    }
}

}  // namespace

RamCleanup::RamCleanup() {
    if (system_api_.NtSetSystemInformation == nullptr) {
        Log::warning("[RamCleanup] API unavailable");
        return;
    }
    // Root of a user namespace of its own holds CAP_SYS_NICE only there;
    // the kernel pages another process out only for the machine's.
    if (!enable_privilege(L"SeIncreaseQuotaPrivilege", true) || !capabilities_act_on_host()) {
        Log::warning("[RamCleanup] Quota privilege unavailable");
        return;
    }
    if (!enable_privilege(L"SeProfileSingleProcessPrivilege", true)) {
        Log::warning("[RamCleanup] Profiling privilege unavailable");
        return;
    }
    available_ = true;
}

void RamCleanup::load_whitelist() {
    const char* text = ram_cleanup_whitelist();
    const std::string list = text != nullptr ? text : "";
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto end = list.find('\n', start);
        const auto line = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty()) {
            whitelist_.insert(line);
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    if (Log::enabled()) {
        Log::debug(make_log_format("[RamCleanup] Whitelist: %1% items") % whitelist_.size());
    }
}

bool RamCleanup::optimize_processes_working_set(const std::unordered_set<std::wstring>& exceptions,
                                                const std::atomic<bool>* abort) {
    if (!available_) {
        return false;
    }
    Log::debug("[RamCleanup] Optimizing processes working set");
    if (whitelist_.empty()) {
        load_whitelist();
    }
    freed_ = 0;
    auto snapshot = take_process_snapshot();
    if (!snapshot) {
        Log::error("[RamCleanup] Getting processes list failed");
        return false;
    }
    {
        auto& limit = scope();
        std::lock_guard lock(limit.mutex);
        if (limit.touches) {
            std::erase_if(*snapshot, [&limit](const ProcessEntry& entry) { return !limit.touches(entry.pid); });
        }
    }
    const auto self = current_process_id();
    std::uint32_t optimized = 0;
    std::uint32_t whitelisted = 0;
    std::uint32_t excepted = 0;
    for (const auto& entry : *snapshot) {
        if (abort != nullptr && abort->load()) {
            return false;
        }
        const auto name = low_bytes(entry.exe_file);
        if (whitelist_.count(name) != 0 || entry.pid == 0 || entry.pid == self) {
            ++whitelisted;
            continue;
        }
        std::optional<ProcessHandle> process;
        try {
            process.emplace(entry.pid, kProcessAccess);
        } catch (const std::exception&) {
            log_process_failure(name, entry.pid);
            continue;
        }
        const auto path = read_process_image_path(entry.pid, kModulePathChars, nullptr);
        if (!path) {
            const auto code = last_error();
            if (Log::enabled()) {
                Log::debug(make_log_format("[RamCleanup] GetModuleFileNameEx failed (%1%)") % code);
            }
            set_last_error(code);
            process.reset();
            log_process_failure(name, entry.pid);
            continue;
        }
        if (exceptions.count(*path) != 0) {
            ++excepted;
            continue;
        }
        std::uint64_t freed = 0;
        const bool emptied = empty_working_set(*process, &freed);
        const auto code = last_error();
        process.reset();
        if (emptied) {
            ++optimized;
            freed_ += freed;
        } else {
            set_last_error(code);
            log_process_failure(name, entry.pid);
        }
    }
    // Kept at Error level, where the summary has always been written.
    if (Log::enabled()) {
        Log::error(make_log_format("[RamCleanup] %1% optimized, %2% whitelisted, %3% exceptions") % optimized %
                   whitelisted % excepted);
    }
    return optimized > 0;
}

bool RamCleanup::system_request(std::uint32_t information_class, void* buffer, std::uint32_t length) {
    const auto status = system_api_.NtSetSystemInformation(information_class, buffer, length);
    if (status != 0) {
        if (Log::enabled()) {
            Log::error(make_log_format("[RamCleanup] Error: %1%") % status);
        }
        return false;
    }
    return true;
}

bool RamCleanup::optimize_system_working_set() {
    if (!available_) {
        return false;
    }
    Log::debug("[RamCleanup] Optimizing system working set");
    std::uint8_t request[64] = {};
    std::memset(request + 24, 0xFF, 16);  // minimum and maximum working set: the largest value
    const auto before = file_cache_size();
    if (!system_request(kSystemFileCacheInformation, request, sizeof request)) {
        return false;
    }
    const auto after = file_cache_size();
    if (before && after && *before > *after) {
        freed_ += *before - *after;
    }
    return true;
}

bool RamCleanup::flush_modified_list() {
    Log::debug("[RamCleanup] Flushing the modified pages list");
    const std::uint32_t request[2] = {3, 4};
    std::uint8_t buffer[8];
    std::memcpy(buffer, request, sizeof buffer);
    return system_request(kSystemMemoryListInformation, buffer, sizeof buffer);
}

bool RamCleanup::combine_pages() {
    Log::debug("[RamCleanup] Combining pages");
    std::uint8_t request[16] = {};
    return system_request(kSystemCombinePhysicalMemoryInformation, request, sizeof request);
}

void RamCleanup::limit_to_for_tests(std::function<bool(std::uint32_t pid)> touches) {
    auto& limit = scope();
    std::lock_guard lock(limit.mutex);
    limit.touches = std::move(touches);
}

std::uint64_t RamCleanup::processes_working_set_size() const {
    const auto snapshot = take_process_snapshot();
    if (!snapshot) {
        Log::error("[RamCleanup] Getting processes list failed");
        return 0;
    }
    std::uint64_t sum = 0;
    for (const auto& entry : *snapshot) {
        try {
            const ProcessHandle process(entry.pid, kProcessAccess);
            ProcessMemoryCounters counters;
            if (get_process_memory_info(process, &counters, sizeof counters)) {
                sum += counters.working_set_size;
            }
        } catch (const std::exception&) {
            // a process that cannot be opened adds nothing
        }
    }
    return sum;
}

}  // namespace corvane
