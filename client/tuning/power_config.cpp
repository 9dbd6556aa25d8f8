#include "client/tuning/power_config.h"

#include "client/core/static_defaults.h"
#include "client/log/log.h"
#include "client/log/log_format.h"
#include "client/platform/base/module_exports.h"
#include "client/platform/system/power_schemes.h"

#include <cstring>
#include <optional>

namespace corvane {

namespace {

constexpr wchar_t kUltimatePerformance[] = L"{e9a42b02-d5df-448d-aa00-03f14749eb61}";
constexpr wchar_t kBalanced[] = L"{381b4222-f694-41f0-9685-ff5bb260df2e}";
constexpr std::uint32_t kNameBufferUnits = 1024;

struct ExportCandidate {
    const wchar_t* library;
    std::uint16_t ordinal;
};
constexpr ExportCandidate kGuidFromString[] = {{L"shell32.dll", 704}, {L"Shlwapi.dll", 270}};

std::optional<Guid> plan_guid;
std::optional<Guid> saved_scheme;

// The scheme's friendly name; nullopt when it cannot be read.
std::optional<std::wstring> scheme_name(const Guid& scheme) {
    char16_t buffer[kNameBufferUnits] = {};
    std::uint32_t size = kNameBufferUnits;  // bytes, as the caller states it
    if (power_read_friendly_name(nullptr, &scheme, nullptr, nullptr, reinterpret_cast<std::uint8_t*>(buffer), &size) !=
        0) {
        return std::nullopt;
    }
    const std::size_t units = size >= 2 ? (size - 1) / 2 : 0;
    std::wstring name;
    for (std::size_t i = 0; i < units; ++i) {
        name.push_back(static_cast<wchar_t>(buffer[i]));
    }
    return name;
}

// The active scheme; nullopt when it cannot be read.
std::optional<Guid> active_scheme(std::uint32_t* error) {
    Guid* active = nullptr;
    *error = power_get_active_scheme(nullptr, &active);
    std::optional<Guid> result;
    if (*error == 0 && active != nullptr) {
        result = *active;
    }
    local_free(active);
    return result;
}

}  // namespace

bool guid_from_string(const std::wstring& text, Guid& guid) {
    for (const auto& candidate : kGuidFromString) {
        ModuleHandle library = load_library(candidate.library);
        if (library == nullptr) {
            continue;
        }
        auto* function = reinterpret_cast<GuidFromStringFn>(get_proc_address(library, candidate.ordinal));
        if (function != nullptr) {
            const bool ok = function(text.c_str(), &guid);
            free_library(library);
            return ok;
        }
        free_library(library);
    }
    return false;
}

namespace PowerConfig {

std::recursive_mutex& mutex() {
    static std::recursive_mutex instance;
    return instance;
}

bool is_available() {
    std::uint32_t error = 0;
    active_scheme(&error);
    if (error == 0) {
        return true;
    }
    if (Log::enabled()) {
        Log::debug(make_log_format("[PowerConfig] Unavailable: %1%") % error);
    }
    return false;
}

bool is_enabled() {
    std::uint32_t error = 0;
    const auto active = active_scheme(&error);
    if (!active) {
        Log::error("[PowerConfig] Getting active scheme failed");
        return false;
    }
    const auto name = scheme_name(*active);
    return name && *name == power_plan_name;
}

void save() {
    std::lock_guard lock(mutex());
    std::uint32_t error = 0;
    const auto active = active_scheme(&error);
    if (!active) {
        Log::error("[PowerConfig] Save power plan failed");
        return;
    }
    saved_scheme = *active;
}

void enable() {
    std::lock_guard lock(mutex());
    for (std::uint32_t index = 0;; ++index) {
        Guid scheme;
        std::uint32_t size = sizeof scheme;
        if (power_enumerate(nullptr, nullptr, nullptr, kPowerAccessScheme, index, reinterpret_cast<std::uint8_t*>(&scheme),
                            &size) != 0) {
            break;
        }
        const auto name = scheme_name(scheme);
        if (!name || *name != power_plan_name) {
            continue;
        }
        // The first scheme bearing the plan's name is the plan; no copy is made.
        if (power_set_active_scheme(nullptr, &scheme) == 0) {
            plan_guid = scheme;
        } else {
            Log::error("[PowerConfig] Setting power plan failed");
        }
        return;
    }
    Guid source;
    if (!guid_from_string(kUltimatePerformance, source)) {
        Log::error("[PowerConfig] Enable power plan failed (1)");
        return;
    }
    Guid* copy = nullptr;
    if (power_duplicate_scheme(nullptr, &source, &copy) != 0 || copy == nullptr) {
        Log::error("[PowerConfig] Enable power plan failed (2)");
        local_free(copy);
        return;
    }
    std::u16string name(power_plan_name.begin(), power_plan_name.end());
    const auto bytes = static_cast<std::uint32_t>((name.size() + 1) * sizeof(char16_t));
    if (power_write_friendly_name(nullptr, copy, nullptr, nullptr, reinterpret_cast<const std::uint8_t*>(name.c_str()),
                                  bytes) != 0) {
        Log::error("[PowerConfig] Enable power plan failed (3)");
    } else if (power_set_active_scheme(nullptr, copy) != 0) {
        Log::error("[PowerConfig] Enable power plan failed (4)");
    } else {
        plan_guid = *copy;
    }
    local_free(copy);
}

void restore() {
    std::lock_guard lock(mutex());
    if (saved_scheme) {
        if (plan_guid) {
            std::uint32_t error = 0;
            const auto active = active_scheme(&error);
            if (!active) {
                Log::error("[PowerConfig] Getting active scheme failed");
                return;
            }
            // Another scheme chosen since, by the user or a program, stays.
            if (*active != *plan_guid) {
                return;
            }
        }
        if (power_set_active_scheme(nullptr, &*saved_scheme) == 0) {
            return;
        }
    }
    Guid balanced;
    if (!guid_from_string(kBalanced, balanced)) {
        Log::error("[PowerConfig] UUID conversion failed");
        return;
    }
    if (power_set_active_scheme(nullptr, &balanced) != 0) {
        Log::error("[PowerConfig] Setting scheme failed");
    }
}

void forget_for_tests() {
    std::lock_guard lock(mutex());
    plan_guid.reset();
    saved_scheme.reset();
}

}  // namespace PowerConfig

}  // namespace corvane
