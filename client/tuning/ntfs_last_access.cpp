#include "client/tuning/ntfs_last_access.h"

#include "client/log/log.h"
#include "client/tuning/windows_tool.h"

namespace corvane {

bool ntfs_last_access_disabled() {
    const auto result = run_windows_tool("fsutil.exe", {"behavior", "query", "disableLastAccess"}, kToolQueryTimeout);
    const bool disabled = result.started && result.finished &&
                          result.output.find("DisableLastAccess = 1") != std::string::npos &&
                          result.output.find("DisableLastAccess = 0") == std::string::npos;
    Log::info(std::string("NTFS Last Access Update: ") + (disabled ? "Disabled" : "Enabled"));
    return disabled;
}

bool set_ntfs_last_access_disabled(bool disable) {
    const auto result = run_windows_tool("fsutil.exe", {"behavior", "set", "disableLastAccess", disable ? "1" : "0"},
                                         kToolQueryTimeout);
    if (!result.started || !result.finished) {
        return false;
    }
    return result.output.find(disable ? "DisableLastAccess = 1" : "DisableLastAccess = 0") != std::string::npos;
}

}  // namespace corvane
