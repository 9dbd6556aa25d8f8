#include <cstring>
#include <cstdlib>
#include "libcorvane/api/log.h"

#include <cstdarg>
#include <cstdio>

namespace libcorvane {
namespace {

// Plain variables: the host sets them before initializing the library and
// leaves them alone while it works.
corvane_log_handler g_debug_handler = nullptr;
corvane_log_handler g_warning_handler = nullptr;
corvane_log_handler g_error_handler = nullptr;
bool g_logging_enabled = false;

template <std::size_t Size>
void emit(corvane_log_handler handler, const char* format, va_list args) noexcept {
    char line[Size];
    // vsnprintf cuts the line to Size - 1 characters and terminates it.
    if (std::vsnprintf(line, Size, format, args) < 0) {
        return;
    }
    if (g_logging_enabled && handler != nullptr) {
        handler(line);
    }
}

}  // namespace

bool logging_enabled() noexcept {
    return g_logging_enabled;
}

void log_error(const char* format, ...) noexcept {
    va_list args;
    va_start(args, format);
    emit<200>(g_error_handler, format, args);
    va_end(args);
}

void log_warning(const char* format, ...) noexcept {
    va_list args;
    va_start(args, format);
    emit<200>(g_warning_handler, format, args);
    va_end(args);
}

void log_warning_short(const char* format, ...) noexcept {
    va_list args;
    va_start(args, format);
    emit<150>(g_warning_handler, format, args);
    va_end(args);
}

void log_debug(const char* format, ...) noexcept {
    if (!g_logging_enabled) {
        return;
    }
    va_list args;
    va_start(args, format);
    emit<200>(g_debug_handler, format, args);
    va_end(args);
}

bool packet_trace_enabled() noexcept {
    static const bool asked = [] {
        const char* value = std::getenv("CORVANE_TRACE_PACKETS");
        return value != nullptr && std::strcmp(value, "1") == 0;
    }();
    return asked && g_logging_enabled;
}

void log_packet_trace(const char* format, ...) noexcept {
    if (!packet_trace_enabled()) {
        return;
    }
    va_list args;
    va_start(args, format);
    emit<200>(g_debug_handler, format, args);
    va_end(args);
}

void log_debug_long(const char* format, ...) noexcept {
    if (!g_logging_enabled) {
        return;
    }
    va_list args;
    va_start(args, format);
    emit<300>(g_debug_handler, format, args);
    va_end(args);
}

void log_debug_string(const std::string& line) noexcept {
    if (g_logging_enabled && g_debug_handler != nullptr) {
        g_debug_handler(line.c_str());
    }
}

void log_warning_string(const std::string& line) noexcept {
    if (g_logging_enabled && g_warning_handler != nullptr) {
        g_warning_handler(line.c_str());
    }
}

void log_error_string(const std::string& line) noexcept {
    if (g_logging_enabled && g_error_handler != nullptr) {
        g_error_handler(line.c_str());
    }
}

bool RepeatedLine::admit(std::uint64_t& held) noexcept {
    const std::int64_t now = clock_();
    if (written_ && now - last_line_at_ < interval_) {
        ++held_;
        return false;
    }
    held = held_;
    held_ = 0;
    written_ = true;
    last_line_at_ = now;
    return true;
}

std::uint64_t RepeatedLine::take_due(bool end) noexcept {
    if (held_ == 0) {
        return 0;
    }
    const std::int64_t now = clock_();
    if (!end && now - last_line_at_ < interval_) {
        return 0;
    }
    const std::uint64_t held = held_;
    held_ = 0;
    last_line_at_ = now;
    return held;
}

std::string RepeatedLine::held_text(std::uint64_t held) {
    return held == 0 ? std::string() : " (" + std::to_string(held) + " more since the last one logged)";
}

bool host_address_to_string(const CORVANE_HOST_ADDRESS& address,
                            char (&buffer)[kAddressTextSize]) noexcept {
    if (address.family == 4) {
        const std::uint32_t v = address.ipv4;
        std::snprintf(buffer, kAddressTextSize, "%d.%d.%d.%d", int(v >> 24), int((v >> 16) & 0xFF),
                      int((v >> 8) & 0xFF), int(v & 0xFF));
        return true;
    }
    if (address.family == 6) {
        ipv6_to_string(address.ipv6, buffer);
        return true;
    }
    buffer[0] = '\0';
    return false;
}

void ipv6_to_string(const std::uint8_t (&b)[16], char (&buffer)[kAddressTextSize]) noexcept {
    std::snprintf(buffer, kAddressTextSize,
                  "%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
}

}  // namespace libcorvane

void corvane_log_set_debug_handler(corvane_log_handler handler) {
    libcorvane::g_debug_handler = handler;
    libcorvane::g_logging_enabled = true;
}

void corvane_log_set_warning_handler(corvane_log_handler handler) {
    libcorvane::g_warning_handler = handler;
    libcorvane::g_logging_enabled = true;
}

void corvane_log_set_error_handler(corvane_log_handler handler) {
    libcorvane::g_error_handler = handler;
    libcorvane::g_logging_enabled = true;
}
