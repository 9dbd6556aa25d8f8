#pragma once
// The exception for a failed system call that should travel up as an error:
// the operation's message plus the thread's last-error code at construction.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace corvane {

class WinApiError : public std::runtime_error {
public:
    // Reads the last-error value before anything else; the text becomes
    // message + " (error " + code + ")".
    explicit WinApiError(std::string message);

    std::uint32_t code() const noexcept { return code_; }

private:
    WinApiError(std::uint32_t code, std::string message);

    std::uint32_t code_;
};

}  // namespace corvane
