#include "client/platform/process/privileges.h"

#include "client/log/log.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/system_model.h"

#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace corvane {

namespace {

struct PrivilegeCapability {
    const wchar_t* privilege;
    int capability;
};

constexpr PrivilegeCapability kPrivileges[] = {
    {L"SeShutdownPrivilege", CAP_SYS_BOOT},
    {L"SeRemoteShutdownPrivilege", CAP_SYS_BOOT},
    {L"SeIncreaseQuotaPrivilege", CAP_SYS_NICE},
    {L"SeIncreaseBasePriorityPrivilege", CAP_SYS_NICE},
    {L"SeProfileSingleProcessPrivilege", CAP_SYS_ADMIN},
    {L"SeSystemProfilePrivilege", CAP_SYS_ADMIN},
    {L"SeTcbPrivilege", CAP_SYS_ADMIN},
    {L"SeDebugPrivilege", CAP_SYS_PTRACE},
    {L"SeLockMemoryPrivilege", CAP_IPC_LOCK},
    {L"SeLoadDriverPrivilege", CAP_SYS_MODULE},
    {L"SeSystemtimePrivilege", CAP_SYS_TIME},
    {L"SeBackupPrivilege", CAP_DAC_READ_SEARCH},
    {L"SeRestorePrivilege", CAP_DAC_OVERRIDE},
    {L"SeTakeOwnershipPrivilege", CAP_FOWNER},
    {L"SeSecurityPrivilege", CAP_AUDIT_CONTROL},
};

std::optional<int> capability_of(const std::wstring& name) {
    for (const auto& entry : kPrivileges) {
        // Privilege names are matched without regard to case, as Windows does.
        if (QString::fromStdWString(name).compare(QString::fromWCharArray(entry.privilege), Qt::CaseInsensitive) == 0) {
            return entry.capability;
        }
    }
    return std::nullopt;
}

struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

void log_failure(const char* format, const std::wstring& name) {
    const auto error = last_error();
    if (Log::enabled()) {
        Log::error(boost::format(format) % low_bytes(name) % error);
    }
}

}  // namespace

bool enable_privilege(const std::wstring& name, bool enable) {
    Capabilities caps;
    if (::syscall(SYS_capget, &caps.header, caps.data) != 0) {
        log_failure("OpenProcessToken %1% failed: %2%", name);
        return false;
    }
    const auto capability = capability_of(name);
    if (!capability) {
        set_last_error(win::kErrorNoSuchPrivilege);
        log_failure("LookupPrivilegeValue %1% failed: %2%", name);
        return false;
    }
    const auto index = static_cast<std::size_t>(*capability / 32);
    const auto bit = 1u << (*capability % 32);
    if ((caps.data[index].permitted & bit) == 0) {
        set_last_error(win::kErrorNotAllAssigned);
        if (Log::enabled()) {
            Log::error(boost::format("The %1% privilege is not available") % low_bytes(name));
        }
        return false;
    }
    if (enable) {
        caps.data[index].effective |= bit;
    } else {
        caps.data[index].effective &= ~bit;
    }
    if (::syscall(SYS_capset, &caps.header, caps.data) != 0) {
        log_failure("AdjustTokenPrivileges %1% failed: %2%", name);
        return false;
    }
    return true;
}

bool restart_system() {
    if (!enable_privilege(L"SeShutdownPrivilege", true)) {
        return false;
    }
    return SystemModel::request_restart("system restart");
}

bool capabilities_act_on_host() {
    // The initial namespace maps every user id onto itself.
    FILE* in = std::fopen("/proc/self/uid_map", "r");
    if (in == nullptr) {
        return false;
    }
    unsigned long inside = 1, outside = 1, count = 0;
    const int read = std::fscanf(in, "%lu %lu %lu", &inside, &outside, &count);
    int extra = 0;
    const bool more = std::fscanf(in, "%d", &extra) == 1;
    std::fclose(in);
    return read == 3 && !more && inside == 0 && outside == 0 && count == 4294967295ul;
}

std::wstring current_user_sid() {
    return L"S-1-22-1-" + std::to_wstring(::geteuid());
}

}  // namespace corvane
