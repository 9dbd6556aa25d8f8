#pragma once
// The version of the Windows the system model stands for, as Windows keeps
// it under HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows NT\CurrentVersion
// (CurrentMajorVersionNumber and CurrentMinorVersionNumber from Windows 10
// on, CurrentVersion before, and CurrentBuildNumber). A model without them
// is Windows 10 (10.0.19045). The version checks of the tuning features
// read this, never the host's operating system.

#include <cstdint>
#include <string>

namespace corvane {

struct WindowsVersion {
    std::uint32_t major = 10;
    std::uint32_t minor = 0;
    std::uint32_t build = 19045;
};

WindowsVersion windows_version();
// The product version as Windows names it: "7", "8", "8.1", "10" or "11"
// (Windows 11 is 10.0 from build 22000); other versions "major.minor".
std::string windows_product_version();
// Writes the version into the model's registry (fixtures and tests).
void set_windows_version(const WindowsVersion& version);

// True when the model's version is at least major.minor.build.
bool windows_version_at_least(std::uint32_t major, std::uint32_t minor, std::uint32_t build);

}  // namespace corvane
