#include "client/platform/system/windows_version.h"

#include "client/platform/base/wide_text.h"
#include "client/platform/model/registry_key.h"

#include <cwchar>
#include <tuple>

namespace corvane {

namespace {

constexpr wchar_t kCurrentVersionKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";

}  // namespace

WindowsVersion windows_version() {
    WindowsVersion version;
    RegistryKey key;
    if (!key.open(kRegistryLocalMachine, kCurrentVersionKey, false, kRegistryView64)) {
        return version;
    }
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::wstring text;
    if (key.read_dword(L"CurrentMajorVersionNumber", major)) {
        version.major = major;
        version.minor = key.read_dword(L"CurrentMinorVersionNumber", minor) ? minor : 0;
    } else if (key.read_string(L"CurrentVersion", text)) {
        unsigned parsed_major = 0;
        unsigned parsed_minor = 0;
        if (std::swscanf(text.c_str(), L"%u.%u", &parsed_major, &parsed_minor) == 2) {
            version.major = parsed_major;
            version.minor = parsed_minor;
        }
    }
    if (key.read_string(L"CurrentBuildNumber", text)) {
        version.build = static_cast<std::uint32_t>(std::wcstoul(text.c_str(), nullptr, 10));
    }
    return version;
}

std::string windows_product_version() {
    const auto v = windows_version();
    if (v.major == 6 && v.minor == 1) return "7";
    if (v.major == 6 && v.minor == 2) return "8";
    if (v.major == 6 && v.minor == 3) return "8.1";
    if (v.major == 10 && v.minor == 0) return v.build >= 22000 ? "11" : "10";
    return std::to_string(v.major) + "." + std::to_string(v.minor);
}

void set_windows_version(const WindowsVersion& version) {
    RegistryKey key;
    if (!key.create(kRegistryLocalMachine, kCurrentVersionKey)) {
        return;
    }
    // Windows before 10 has no CurrentMajorVersionNumber; 10 and later keep
    // "6.3" in CurrentVersion for old programs.
    if (version.major >= 10) {
        key.write_dword(L"CurrentMajorVersionNumber", version.major);
        key.write_dword(L"CurrentMinorVersionNumber", version.minor);
        key.write_string(L"CurrentVersion", L"6.3");
    } else {
        key.delete_value(L"CurrentMajorVersionNumber");
        key.delete_value(L"CurrentMinorVersionNumber");
        key.write_string(L"CurrentVersion", std::to_wstring(version.major) + L"." + std::to_wstring(version.minor));
    }
    key.write_string(L"CurrentBuildNumber", std::to_wstring(version.build));
}

bool windows_version_at_least(std::uint32_t major, std::uint32_t minor, std::uint32_t build) {
    const auto v = windows_version();
    return std::tie(v.major, v.minor, v.build) >= std::tie(major, minor, build);
}

}  // namespace corvane
