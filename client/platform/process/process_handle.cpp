#include "client/platform/process/process_handle.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/win_api_error.h"
#include "client/platform/base/win_constants.h"

#include <dirent.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <boost/format.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

namespace {

struct PriorityMapping {
    std::uint32_t priority_class;
    int nice;
};

constexpr PriorityMapping kPriorities[] = {
    {win::kIdlePriorityClass, 19},   {win::kBelowNormalPriorityClass, 10}, {win::kNormalPriorityClass, 0},
    {win::kAboveNormalPriorityClass, -5}, {win::kHighPriorityClass, -10},  {win::kRealtimePriorityClass, -20},
};

std::uint32_t class_of_nice(int nice) {
    if (nice >= 15) return win::kIdlePriorityClass;
    if (nice >= 5) return win::kBelowNormalPriorityClass;
    if (nice >= -2) return win::kNormalPriorityClass;
    if (nice >= -7) return win::kAboveNormalPriorityClass;
    if (nice >= -15) return win::kHighPriorityClass;
    return win::kRealtimePriorityClass;
}

std::optional<int> nice_of_class(std::uint32_t priority_class) {
    for (const auto& mapping : kPriorities) {
        if (mapping.priority_class == priority_class) {
            return mapping.nice;
        }
    }
    return std::nullopt;
}

std::vector<pid_t> threads_of(std::uint32_t pid) {
    std::vector<pid_t> threads;
    const auto folder = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            char* end = nullptr;
            const auto tid = std::strtol(entry->d_name, &end, 10);
            if (end != entry->d_name && *end == '\0') {
                threads.push_back(static_cast<pid_t>(tid));
            }
        }
        ::closedir(dir);
    }
    return threads;
}

bool has_effective_capability(int capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    return (data[capability / 32].effective & (1u << (capability % 32))) != 0;
}

// The real and effective user of a process; nullopt when it cannot be read.
std::optional<std::pair<uid_t, uid_t>> process_users(std::uint32_t pid) {
    const auto file = "/proc/" + std::to_string(pid) + "/status";
    FILE* in = std::fopen(file.c_str(), "r");
    if (in == nullptr) {
        return std::nullopt;
    }
    char line[256];
    std::optional<std::pair<uid_t, uid_t>> users;
    while (std::fgets(line, sizeof line, in) != nullptr) {
        unsigned real = 0;
        unsigned effective = 0;
        if (std::sscanf(line, "Uid: %u %u", &real, &effective) == 2) {
            users = std::make_pair(static_cast<uid_t>(real), static_cast<uid_t>(effective));
            break;
        }
    }
    std::fclose(in);
    return users;
}

// Whether this thread may use the rights on the process, as Linux decides
// for the changes they stand for.
bool rights_granted(std::uint32_t pid, std::uint32_t access) {
    const bool changes = (access & (win::kProcessSetInformation | win::kProcessSetQuota)) != 0;
    if (!changes || has_effective_capability(CAP_SYS_NICE)) {
        return true;
    }
    // Without the capability, only the process's own user may.
    const auto users = process_users(pid);
    const auto self = ::geteuid();
    return users && (users->first == self || users->second == self);
}

}  // namespace

WinApiError ProcessHandle::open_error(std::uint32_t pid, std::uint32_t access, std::uint32_t code) {
    const auto message = (boost::format("Cannot open process %1% with access rights %2%") % pid % access).str();
    set_last_error(code);
    return WinApiError(message);
}

ProcessHandle::ProcessHandle(std::uint32_t pid, std::uint32_t access) : pid_(pid), access_(access) {
    handle_ = pid == 0 ? -1 : static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0u));
    if (handle_ < 0) {
        throw open_error(pid, access, pid == 0 ? win::kErrorInvalidParameter : last_error());
    }
    if (!rights_granted(pid, access)) {
        ::close(handle_);
        handle_ = -1;
        throw open_error(pid, access, win::kErrorAccessDenied);
    }
}

ProcessHandle::~ProcessHandle() {
    if (handle_ >= 0) {
        ::close(handle_);
    }
}

bool ProcessHandle::alive() const {
    return ::syscall(SYS_pidfd_send_signal, handle_, 0, nullptr, 0u) == 0;
}

std::uint32_t ProcessHandle::priority_class() const {
    if (!alive()) {
        return 0;
    }
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(pid_));
    if (nice == -1 && errno != 0) {
        return 0;
    }
    return class_of_nice(nice);
}

bool ProcessHandle::set_priority_class(std::uint32_t priority_class) {
    const auto nice = nice_of_class(priority_class);
    if (!nice) {
        set_last_error(win::kErrorInvalidParameter);
        return false;
    }
    if (!alive()) {
        return false;
    }
    // Linux keeps a nice value per thread; a Windows class covers them all.
    auto threads = threads_of(pid_);
    if (threads.empty()) {
        threads.push_back(static_cast<pid_t>(pid_));
    }
    bool ok = true;
    for (const auto tid : threads) {
        if (::setpriority(PRIO_PROCESS, static_cast<id_t>(tid), *nice) != 0 && errno != ESRCH) {
            ok = false;
        }
    }
    return ok;
}

}  // namespace corvane
