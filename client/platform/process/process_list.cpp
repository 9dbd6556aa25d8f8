#include "client/platform/process/process_list.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/wide_text.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace corvane {

namespace {

constexpr std::string_view kDeleted = " (deleted)";

std::string image_name(const std::string& folder, bool command_name_fallback) {
    char target[4096];
    const auto length = ::readlink((folder + "/exe").c_str(), target, sizeof target);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof target) {
        std::string path(target, static_cast<std::size_t>(length));
        if (path.size() > kDeleted.size() && path.ends_with(kDeleted)) {
            path.resize(path.size() - kDeleted.size());
        }
        const auto slash = path.rfind('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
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
