#include "client/platform/process/process_list.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/wide_text.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace corvane {

namespace {

constexpr std::string_view kDeleted = " (deleted)";

std::string file_name(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The executables that run Windows programs: Wine's loader and preloader,
// also as Proton ships them.
bool is_wine_loader(const std::string& name) {
    return name == "wine" || name == "wine64" || name == "wine-preloader" || name == "wine64-preloader";
}

bool ends_with_exe(const std::string& text) {
    if (text.size() < 4) {
        return false;
    }
    std::string end = text.substr(text.size() - 4);
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    return end == ".exe";
}

std::string first_argument(const std::string& folder) {
    std::ifstream in(folder + "/cmdline", std::ios::binary);
    std::string argument;
    std::getline(in, argument, '\0');
    return argument;
}

// The Windows image a Wine process runs: the Windows path of its first
// argument ("C:\Games\TL.exe"), or its command name when that names a
// Windows program (Wine sets it to the image name, cut to 15 bytes).
std::string windows_image_path(const std::string& folder) {
    auto argument = first_argument(folder);
    if (argument.find('\\') != std::string::npos || ends_with_exe(argument)) {
        return argument;
    }
    std::ifstream comm(folder + "/comm");
    std::string name;
    std::getline(comm, name);
    return ends_with_exe(name) ? name : std::string();
}

std::string windows_file_name(const std::string& path) {
    const auto separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// The value of one variable of the process's environment; empty when unset.
std::string environment_value(const std::string& folder, const std::string& variable) {
    std::ifstream in(folder + "/environ", std::ios::binary);
    std::string entry;
    while (std::getline(in, entry, '\0')) {
        if (entry.size() > variable.size() && entry.compare(0, variable.size(), variable) == 0 &&
            entry[variable.size()] == '=') {
            return entry.substr(variable.size() + 1);
        }
    }
    return {};
}

// A Windows path's file under the process's Wine prefix (WINEPREFIX, else
// ~/.wine): the drive's link in dosdevices, then the path's folders.
std::optional<std::string> wine_unix_path(const std::string& folder, const std::string& windows_path) {
    if (windows_path.size() < 3 || windows_path[1] != ':' || (windows_path[2] != '\\' && windows_path[2] != '/') ||
        !std::isalpha(static_cast<unsigned char>(windows_path[0]))) {
        return std::nullopt;
    }
    auto prefix = environment_value(folder, "WINEPREFIX");
    if (prefix.empty()) {
        const auto home = environment_value(folder, "HOME");
        if (home.empty()) {
            return std::nullopt;
        }
        prefix = home + "/.wine";
    }
    std::string path = prefix + "/dosdevices/" +
                       static_cast<char>(std::tolower(static_cast<unsigned char>(windows_path[0]))) + ":" +
                       windows_path.substr(2);
    std::replace(path.begin(), path.end(), '\\', '/');
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
        return std::nullopt;
    }
    return std::string(resolved);
}

std::string image_name(const std::string& folder, bool command_name_fallback) {
    char target[4096];
    const auto length = ::readlink((folder + "/exe").c_str(), target, sizeof target);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof target) {
        std::string path(target, static_cast<std::size_t>(length));
        if (path.size() > kDeleted.size() && path.ends_with(kDeleted)) {
            path.resize(path.size() - kDeleted.size());
        }
        const auto name = file_name(path);
        if (is_wine_loader(name)) {
            const auto windows = windows_file_name(windows_image_path(folder));
            if (!windows.empty()) {
                return windows;
            }
        }
        return name;
    }
    if (!command_name_fallback) {
        return {};
    }
    std::ifstream comm(folder + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// Parent and thread count from /proc/<pid>/stat; the command name there may
// hold blanks and parentheses, so fields are counted after its last ')'.
bool read_stat(const std::string& folder, std::uint32_t* parent, std::uint32_t* threads) {
    const int in = ::open((folder + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return false;
    }
    char text[1024];
    const auto got = ::read(in, text, sizeof text - 1);
    ::close(in);
    if (got <= 0) {
        return false;
    }
    text[got] = '\0';
    const char* close = std::strrchr(text, ')');
    if (close == nullptr) {
        return false;
    }
    // Fields 3 (state) onwards, blank-separated.
    const char* at = close + 1;
    for (int index = 3; index <= 20; ++index) {
        while (*at == ' ') ++at;
        if (*at == '\0' || *at == '\n') {
            return false;
        }
        if (index == 4) {
            *parent = static_cast<std::uint32_t>(std::strtoul(at, nullptr, 10));
        } else if (index == 20) {
            *threads = static_cast<std::uint32_t>(std::strtoul(at, nullptr, 10));
            return true;
        }
        while (*at != ' ' && *at != '\0') ++at;
    }
    return false;
}

}  // namespace

bool is_wine_loader(const std::wstring& file_name) {
    return is_wine_loader(to_utf8(file_name));
}

std::optional<std::vector<ProcessEntry>> take_process_snapshot(bool command_name_fallback) {
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) {
        return std::nullopt;
    }
    std::vector<ProcessEntry> entries;
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const auto pid = std::strtoul(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0') {
            continue;
        }
        const std::string folder = std::string("/proc/") + entry->d_name;
        ProcessEntry process;
        process.pid = static_cast<std::uint32_t>(pid);
        if (!read_stat(folder, &process.parent_pid, &process.thread_count)) {
            continue;  // ended while we looked
        }
        process.exe_file = to_wide(image_name(folder, command_name_fallback));
        entries.push_back(std::move(process));
    }
    ::closedir(proc);
    return entries;
}

std::optional<std::wstring> read_process_image_path(std::uint32_t pid, std::size_t buffer_chars,
                                                     void (*on_grow)(std::uint32_t, std::size_t)) {
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    std::vector<char> buffer(buffer_chars);
    while (true) {
        const auto length = ::readlink(link.c_str(), buffer.data(), buffer.size());
        if (length < 0) {
            return std::nullopt;
        }
        if (static_cast<std::size_t>(length) < buffer.size()) {
            std::string path(buffer.data(), static_cast<std::size_t>(length));
            if (path.size() > kDeleted.size() && path.ends_with(kDeleted)) {
                path.resize(path.size() - kDeleted.size());
            }
            if (is_wine_loader(file_name(path))) {
                const auto folder = "/proc/" + std::to_string(pid);
                if (const auto image = wine_unix_path(folder, windows_image_path(folder))) {
                    return to_wide(*image);
                }
            }
            return to_wide(path);
        }
        // The link filled the buffer: it may have been cut.
        buffer.resize(buffer.size() * 2);
        if (on_grow != nullptr) {
            on_grow(pid, buffer.size());
        }
    }
}

}  // namespace corvane
