#pragma once
// The library's log: three host hooks (debug, warning, error) and the
// printf-style functions every module writes through. Lines are formatted
// into fixed stack buffers and cut, never allocated; debug lines are only
// formatted when logging is enabled. May be called from any library thread.
// RepeatedLine counts the lines of a cause that recurs per packet.

#include <cstddef>
#include <cstdint>
#include <string>

#include <string_view>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/export.h"
#include "libcorvane/api/records.h"
#include "libcorvane/api/steady_clock.h"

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

// Counts the lines of one cause that recurs at a packet's rate (a send to a
// relay that is down fails for every datagram), so that the log gets a line
// of it per interval rather than one per packet. The first occurrence is
// written; the next ones are counted until `interval` has passed since the
// last line written, and the first one after that is written with the
// count. A count left when the occurrences stop is handed out by take_due().
// The clock (nanoseconds) is injected for tests; a host passes its own (the
// default is the library's). One thread at a time. Exported: the client
// counts its own lines of that kind with it.
class CORVANE_API RepeatedLine {
public:
    using Clock = std::int64_t (*)() noexcept;
    static constexpr std::int64_t kDefaultInterval = 10'000'000'000;

    explicit RepeatedLine(Clock clock = &steady_clock_now, std::int64_t interval = kDefaultInterval) noexcept
        : clock_(clock), interval_(interval) {}

    // One occurrence. True when its line is to be written now; `held` is
    // then the count of those not written since the last line. False when
    // it is only counted.
    bool admit(std::uint64_t& held) noexcept;
    // The count not written yet, once `interval` has passed since the last
    // line (at once with `end`, when the cause is over); 0 when none is due.
    // What it returns is no longer held, and counts as a line written.
    std::uint64_t take_due(bool end = false) noexcept;

    // " (N more since the last one logged)" for a count, "" for none.
    static std::string held_text(std::uint64_t held);

private:
    Clock clock_;
    std::int64_t interval_;
    std::int64_t last_line_at_ = 0;
    bool written_ = false;
    std::uint64_t held_ = 0;
};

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
