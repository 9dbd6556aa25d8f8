#pragma once
// Memory figures of the test's own process, for tests that show an input
// cannot grow it without bound.

#include <cstddef>
#include <fstream>
#include <string>

namespace corvane_tests {

// Resident memory (VmRSS) in bytes; 0 when /proc cannot say.
inline std::size_t resident_bytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return static_cast<std::size_t>(std::stoull(line.substr(6))) * 1024;
        }
    }
    return 0;
}

// AddressSanitizer keeps freed blocks in quarantine, so resident memory
// says nothing about what the code still holds.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kFreedMemoryStaysResident = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kFreedMemoryStaysResident = true;
#else
inline constexpr bool kFreedMemoryStaysResident = false;
#endif
#else
inline constexpr bool kFreedMemoryStaysResident = false;
#endif

}  // namespace corvane_tests
