#pragma once
// The model's fsutil: of its commands the model knows "behavior query" and
// "behavior set" of the NTFS last-access setting, which Windows keeps as the
// DWORD NtfsDisableLastAccessUpdate under
// HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\FileSystem (absent: 0).
// Changes are journalled. Thread-safe.

#include "client/platform/model/model_command_runner.h"

#include <string>
#include <vector>

namespace corvane {

ToolResult fsutil(const std::vector<std::string>& arguments);

}  // namespace corvane
