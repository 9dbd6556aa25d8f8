#pragma once
// Keeps the RAM cleaner's clean-up to what a test may touch.

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// What a clean-up of the RAM cleaner may touch while the object lives:
// only the processes named here (the test's own process from the start),
// and, for its system-wide requests (page cache, sync, page combining), a
// stand-in of the system call that records them and answers a chosen
// status; the file cache reads as standing still (a test may set a source
// of its own meanwhile). The machine's other processes and its page cache
// stay as they are. One at a time.
class CleanUpScope {
public:
    CleanUpScope();
    ~CleanUpScope();
    CleanUpScope(const CleanUpScope&) = delete;
    CleanUpScope& operator=(const CleanUpScope&) = delete;

    void touch(int pid);
    // "class <n>, <length> bytes: <64-bit words in hex>" per request.
    std::vector<std::string> requests() const;
    void answer(std::int32_t status);
};

}  // namespace corvane
