#pragma once
// An opened process, held as a pidfd so that the handle keeps naming the same
// process even when its id is reused. Priority classes map onto nice values:
// idle 19, below normal 10, normal 0, above normal -5, high -10, realtime -20.
// Raising a priority needs CAP_SYS_NICE, as it needs a privilege on Windows.

#include <cstdint>

namespace corvane {

class ProcessHandle {
public:
    // Throws WinApiError "Cannot open process <pid> with access rights <mask>".
    ProcessHandle(std::uint32_t pid, std::uint32_t access);
    ~ProcessHandle();
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;

    // The priority class (kIdlePriorityClass, ...); 0 on failure.
    std::uint32_t priority_class() const;
    // Applies the class to every thread of the process.
    bool set_priority_class(std::uint32_t priority_class);

    std::uint32_t pid() const { return pid_; }

private:
    bool alive() const;

    std::uint32_t pid_;
    int handle_ = -1;
};

}  // namespace corvane
