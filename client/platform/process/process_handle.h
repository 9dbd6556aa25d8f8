#pragma once
// An opened process, held as a pidfd so that the handle keeps naming the same
// process even when its id is reused. Priority classes map onto nice values:
// idle 19, below normal 10, normal 0, above normal -5, high -10, realtime -20.
// Raising a priority needs CAP_SYS_NICE, as it needs a privilege on Windows.
// Rights that change another user's process are granted as Linux grants
// the change itself: set-information (its priority) and set-quota (its
// memory, which process_madvise pages out) with CAP_SYS_NICE, effective on
// the calling thread; without it the open is refused with access denied
// (5), as Windows refuses it.

#include "client/platform/base/win_api_error.h"

#include <cstdint>

namespace corvane {

class ProcessHandle {
public:
    // Throws WinApiError "Cannot open process <pid> with access rights <mask>"
    // (access in decimal) with the code of the refusal.
    ProcessHandle(std::uint32_t pid, std::uint32_t access);
    ~ProcessHandle();
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;

    // The priority class (kIdlePriorityClass, ...); 0 on failure.
    std::uint32_t priority_class() const;
    // Applies the class to every thread of the process.
    bool set_priority_class(std::uint32_t priority_class);

    std::uint32_t pid() const { return pid_; }
    std::uint32_t access() const { return access_; }
    // The pidfd the handle holds.
    int pidfd() const { return handle_; }
    // The process this handle opened has not ended.
    bool alive() const;
    // The open's failure for this process and rights, as the constructor
    // throws it, with the given code (for a handle whose process is gone).
    static WinApiError open_error(std::uint32_t pid, std::uint32_t access, std::uint32_t code);

private:
    std::uint32_t pid_;
    std::uint32_t access_;
    int handle_ = -1;
};

}  // namespace corvane
