#pragma once
// The RAM cleaner's engine: empties the working sets of the other processes
// (sparing a built-in list of names, process 0, this process and the
// caller's exception paths), the system file cache's working set, flushes
// the modified page list and has identical pages combined; and sums the
// working sets of all processes. On Linux the privileges are capabilities
// (CAP_SYS_NICE, CAP_SYS_ADMIN), held in the initial user namespace, where
// the kernel honours them. Emptying a working set pages the process's
// private memory out, the file cache's is a drop of the page cache and the
// modified list's a sync: pages come back on use. Combining pages has no
// Linux counterpart and only reaches the system model. The working sets
// measured are the processes' resident sets, and the engine keeps what a
// clean-up freed: the fall of the emptied processes' resident sets and of
// the file cache where it was dropped.
//
// Threads: a clean-up on one thread at a time; the measurement may run
// beside it (it reads no member).

#include "client/platform/base/system_api.h"

#include <atomic>
#include <cstdint>
#include <functional>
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
    // Bytes freed by the steps since the last processes step began.
    std::uint64_t freed_bytes() const { return freed_; }

    // Tests only: the processes a clean-up may touch (the others are left
    // out as if they did not run); an empty function lifts the limit.
    static void limit_to_for_tests(std::function<bool(std::uint32_t pid)> touches);

private:
    void load_whitelist();
    bool system_request(std::uint32_t information_class, void* buffer, std::uint32_t length);

    bool available_ = false;
    std::unordered_set<std::string> whitelist_;
    SystemApi system_api_;
    std::uint64_t freed_ = 0;
};

}  // namespace corvane
