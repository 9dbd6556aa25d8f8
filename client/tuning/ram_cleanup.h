#pragma once
// The RAM cleaner's engine: empties the working sets of the other processes
// (sparing a built-in list of names, process 0, this process and the
// caller's exception paths), the system file cache's working set, flushes
// the modified page list and has identical pages combined; and sums the
// working sets of all processes. On Linux the privileges are capabilities
// (CAP_SYS_RESOURCE, CAP_SYS_ADMIN) and every clean-up request acts on the
// system model, which records it: the host's memory is never purged; the
// working sets measured are the processes' resident sets.
//
// Threads: a clean-up on one thread at a time; the measurement may run
// beside it (it reads no member).

#include "client/platform/base/system_api.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_set>

namespace corvane {

class RamCleanup {
public:
    RamCleanup();

    bool available() const { return available_; }

    // True when at least one process had its working set emptied and the
    // step was not aborted (abort may be null).
    bool optimize_processes_working_set(const std::unordered_set<std::wstring>& exceptions,
                                        const std::atomic<bool>* abort);
    bool optimize_system_working_set();
    bool flush_modified_list();
    bool combine_pages();
    // Bytes; 0 when the process list cannot be taken.
    std::uint64_t processes_working_set_size() const;

private:
    void load_whitelist();
    bool system_request(std::uint32_t information_class, void* buffer, std::uint32_t length);

    bool available_ = false;
    std::unordered_set<std::string> whitelist_;
    SystemApi system_api_;
};

}  // namespace corvane
