#pragma once
// Where a system tool (ip, iptables, ip6tables, iptables-restore, ...) is
// to be started from. Debian keeps them in /usr/sbin, which a normal user's
// login PATH leaves out, while the user may still run them as root of a
// user namespace of their own: so the PATH first, then /usr/sbin and /sbin.
//
// Header-only: the compat libraries, the stand-ins and the tests' namespace
// harness (itself headers, in many test programs) all start these tools.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace corvane::system_tools {

// A regular file this process may execute.
inline bool is_executable(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The path of the executable `name` on PATH, else in /usr/sbin or /sbin;
// `name` itself when it holds a '/' or is found nowhere (so that starting it
// fails as an unknown program does).
inline std::string find_system_tool(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) return std::string(name);
    const char* path = std::getenv("PATH");
    std::string_view folders = path != nullptr ? path : "";
    for (;;) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        // An empty entry would mean the working directory: never for a system tool.
        if (!folder.empty()) {
            std::string candidate(folder);
            candidate += '/';
            candidate += name;
            if (is_executable(candidate)) return candidate;
        }
        if (colon == std::string_view::npos) break;
        folders.remove_prefix(colon + 1);
    }
    for (const char* folder : {"/usr/sbin/", "/sbin/"}) {
        std::string candidate = folder + std::string(name);
        if (is_executable(candidate)) return candidate;
    }
    return std::string(name);
}

// Whether find_system_tool finds `name` anywhere.
inline bool have_system_tool(std::string_view name) { return is_executable(find_system_tool(name)); }

}  // namespace corvane::system_tools
