#pragma once
// Small helpers for the log lines of bridge pools and their sockets.

#include <cstdio>
#include <string>

namespace libcorvane {

// A pointer as "%p" prints it, for "{}" placeholders.
inline std::string pointer_text(const void* pointer) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

}  // namespace libcorvane
