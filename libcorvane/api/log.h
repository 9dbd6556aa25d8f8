#pragma once
// The library's log: three host hooks (debug, warning, error) and the
// printf-style functions every module writes through. Lines are formatted
// into fixed stack buffers and cut, never allocated; debug lines are only
// formatted when logging is enabled. May be called from any library thread.

#include <cstddef>
#include <string>

#include <string_view>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/export.h"
#include "libcorvane/api/records.h"

typedef void (*corvane_log_handler)(const char* line);

CORVANE_C_API void corvane_log_set_debug_handler(corvane_log_handler handler);
CORVANE_C_API void corvane_log_set_warning_handler(corvane_log_handler handler);
CORVANE_C_API void corvane_log_set_error_handler(corvane_log_handler handler);

namespace libcorvane {

// True once the host installed any hook.
bool logging_enabled() noexcept;

void log_error(const char* format, ...) noexcept __attribute__((format(printf, 1, 2)));
void log_warning(const char* format, ...) noexcept __attribute__((format(printf, 1, 2)));
void log_warning_short(const char* format, ...) noexcept __attribute__((format(printf, 1, 2)));
void log_debug(const char* format, ...) noexcept __attribute__((format(printf, 1, 2)));
void log_debug_long(const char* format, ...) noexcept __attribute__((format(printf, 1, 2)));

// Per-packet debug lines (each data packet, confirmation and send of a
// tunnel): at a game's rate they are a dozen lines a packet and megabytes a
// minute, so they are written only when the packet trace is asked for with
// CORVANE_TRACE_PACKETS=1 in the environment, on top of enabled logging.
bool packet_trace_enabled() noexcept;
void log_packet_trace(const char* format, ...) noexcept __attribute__((format(printf, 1, 2)));

// Ready lines, passed on uncut.
void log_debug_string(const std::string& line) noexcept;
void log_warning_string(const std::string& line) noexcept;
void log_error_string(const std::string& line) noexcept;

// Lines with "{}" placeholders (numbers and texts, as Error::format takes
// them): formatted only when logging is enabled, passed on uncut.
template <typename... Args>
void log_error_format(std::string_view pattern, const Args&... args) noexcept {
    if (logging_enabled()) {
        try {
            log_error_string(Error::format(pattern, args...).message());
        } catch (...) {
            // Out of memory while logging: the line is lost, nothing else.
        }
    }
}

template <typename... Args>
void log_debug_format(std::string_view pattern, const Args&... args) noexcept {
    if (logging_enabled()) {
        try {
            log_debug_string(Error::format(pattern, args...).message());
        } catch (...) {
            // Out of memory while logging: the line is lost, nothing else.
        }
    }
}

template <typename... Args>
void log_warning_format(std::string_view pattern, const Args&... args) noexcept {
    if (logging_enabled()) {
        try {
            log_warning_string(Error::format(pattern, args...).message());
        } catch (...) {
            // Out of memory while logging: the line is lost, nothing else.
        }
    }
}

inline constexpr std::size_t kAddressTextSize = 46;

// "a.b.c.d" for family 4, eight "%02x%02x" groups for family 6; any other
// family writes an empty text and returns false.
bool host_address_to_string(const CORVANE_HOST_ADDRESS& address, char (&buffer)[kAddressTextSize]) noexcept;
void ipv6_to_string(const std::uint8_t (&bytes)[16], char (&buffer)[kAddressTextSize]) noexcept;

}  // namespace libcorvane
