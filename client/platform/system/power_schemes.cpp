/*
 * Keeps Windows power schemes in the model's registry and serves them through calls shaped like
 * the Windows power functions. Each scheme is a subkey named by its GUID, with a FriendlyName and
 * perhaps a Hidden flag, and a value of the parent key names the active one. Calls that reach this
 * store take one mutex and then seed a model without schemes, so any of them may come first. GUIDs
 * handed out through a pointer to a pointer belong to the caller, who returns them with
 * local_free.
 */
#include "client/platform/system/power_schemes.h"

#include "client/platform/base/wide_text.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/registry_hive.h"
#include "client/platform/model/registry_key.h"
#include "client/platform/model/system_model.h"

#include <QUuid>

#include <cstring>
#include <mutex>
#include <vector>

namespace corvane {

namespace {

constexpr wchar_t kSchemesKey[] = L"SYSTEM\\CurrentControlSet\\Control\\Power\\User\\PowerSchemes";
constexpr wchar_t kBalanced[] = L"381b4222-f694-41f0-9685-ff5bb260df2e";
constexpr wchar_t kUltimate[] = L"e9a42b02-d5df-448d-aa00-03f14749eb61";

struct BuiltinScheme {
    const wchar_t* guid;
    const wchar_t* name;
    // False gives the scheme a Hidden value at seeding: enumeration skips it, but its GUID still
    // works for activating and duplicating.
    bool listed;
};

constexpr BuiltinScheme kBuiltinSchemes[] = {
    {kBalanced, L"Balanced", true},
    {L"8c5e7fda-e8bf-4a96-9a85-a6e23a8c635c", L"High performance", true},
    {L"a1841308-3541-4fab-bc81-f71556f20b4a", L"Power saver", true},
    {kUltimate, L"Ultimate Performance", false},
};

// Not recursive: the functions ending in _locked expect it held and must not take it again.
std::mutex& schemes_mutex() {
    static std::mutex mutex;
    return mutex;
}

std::wstring scheme_key(const std::wstring& guid) {
    return std::wstring(kSchemesKey) + L"\\" + guid;
}

// A model without the schemes gets Windows' own.
void seed_locked() {
    RegistryKey root;
    // The parent key alone decides, so a scheme deleted later is not brought back.
    if (root.open(kRegistryLocalMachine, kSchemesKey, false, kRegistryView64)) {
        return;
    }
    if (!root.create(kRegistryLocalMachine, kSchemesKey)) {
        return;
    }
    root.write_string(L"ActivePowerScheme", kBalanced);
    for (const auto& scheme : kBuiltinSchemes) {
        RegistryKey key;
        if (key.create(kRegistryLocalMachine, scheme_key(scheme.guid))) {
            key.write_string(L"FriendlyName", scheme.name);
            if (!scheme.listed) {
                key.write_dword(L"Hidden", 1);
            }
        }
    }
}

std::vector<std::wstring> listed_schemes_locked() {
    std::vector<std::wstring> names;
    RegistryHandle handle;
    if (SystemModel::registry().open_key(RegistryHiveRoot::LocalMachine, kSchemesKey, false, false, false,
                                         &handle) != 0) {
        return names;
    }
    std::vector<std::wstring> subkeys;
    SystemModel::registry().subkey_names(handle, &subkeys);
    for (const auto& name : subkeys) {
        RegistryKey key;
        std::uint32_t hidden = 0;
        // A scheme without a Hidden value is listed. Names that are no GUID are left out, which
        // power_enumerate relies on when it parses them again without a check.
        if (key.open(kRegistryLocalMachine, scheme_key(name), false, kRegistryView64) &&
            !(key.read_dword(L"Hidden", hidden) && hidden != 0) && parse_guid(name)) {
            names.push_back(name);
        }
    }
    return names;
}

bool scheme_exists_locked(const Guid& guid) {
    RegistryKey key;
    return key.open(kRegistryLocalMachine, scheme_key(guid_to_string(guid)), false, kRegistryView64);
}

Guid* allocate(const Guid& guid) {
    return new Guid(guid);
}

}  // namespace

std::uint32_t power_get_active_scheme(void*, Guid** active_scheme) {
    if (active_scheme == nullptr) {
        return win::kErrorInvalidParameter;
    }
    std::lock_guard lock(schemes_mutex());
    seed_locked();
    RegistryKey root;
    std::wstring text;
    if (!root.open(kRegistryLocalMachine, kSchemesKey, false, kRegistryView64) ||
        !root.read_string(L"ActivePowerScheme", text)) {
        return win::kErrorFileNotFound;
    }
    const auto guid = parse_guid(text);
    if (!guid) {
        return win::kErrorInvalidParameter;
    }
    *active_scheme = allocate(*guid);
    return win::kErrorSuccess;
}

// Only a scheme present in the registry can become active. The journal entry is written after the
// lock is released, and a missing friendly name leaves its parentheses empty without failing the
// call.
std::uint32_t power_set_active_scheme(void*, const Guid* scheme) {
    if (scheme == nullptr) {
        return win::kErrorInvalidParameter;
    }
    std::wstring name;
    {
        std::lock_guard lock(schemes_mutex());
        seed_locked();
        if (!scheme_exists_locked(*scheme)) {
            return win::kErrorFileNotFound;
        }
        RegistryKey root;
        if (!root.open(kRegistryLocalMachine, kSchemesKey, true, kRegistryView64) ||
            !root.write_string(L"ActivePowerScheme", guid_to_string(*scheme))) {
            return win::kErrorAccessDenied;
        }
        RegistryKey key;
        if (key.open(kRegistryLocalMachine, scheme_key(guid_to_string(*scheme)), false, kRegistryView64)) {
            key.read_string(L"FriendlyName", name);
        }
    }
    SystemModel::journal().record("Power scheme activated: " + to_utf8(guid_to_string(*scheme)) + " (" +
                                  to_utf8(name) + ")");
    return win::kErrorSuccess;
}

// A caller counts the index up from 0 until kErrorNoMoreItems. Hidden schemes take no index, so
// positions may shift when a scheme is added or hidden between calls.
std::uint32_t power_enumerate(void*, const Guid* scheme, const Guid* subgroup, std::uint32_t access_flags,
                              std::uint32_t index, std::uint8_t* buffer, std::uint32_t* buffer_size) {
    if (scheme != nullptr || subgroup != nullptr || access_flags != kPowerAccessScheme || buffer_size == nullptr) {
        return win::kErrorInvalidParameter;
    }
    std::lock_guard lock(schemes_mutex());
    seed_locked();
    const auto schemes = listed_schemes_locked();
    // Comes before the buffer checks, so a sizing call past the end also reports the end.
    if (index >= schemes.size()) {
        return kErrorNoMoreItems;
    }
    // Asking for the size succeeds, while a buffer that is too short gives kErrorMoreData; both
    // report the 16 bytes needed.
    if (buffer == nullptr) {
        *buffer_size = sizeof(Guid);
        return win::kErrorSuccess;
    }
    if (*buffer_size < sizeof(Guid)) {
        *buffer_size = sizeof(Guid);
        return win::kErrorMoreData;
    }
    const auto guid = parse_guid(schemes[index]);
    std::memcpy(buffer, &*guid, sizeof(Guid));
    *buffer_size = sizeof(Guid);
    return win::kErrorSuccess;
}

std::uint32_t power_read_friendly_name(void*, const Guid* scheme, const Guid* subgroup, const Guid* setting,
                                       std::uint8_t* buffer, std::uint32_t* buffer_size) {
    if (scheme == nullptr || subgroup != nullptr || setting != nullptr || buffer_size == nullptr) {
        return win::kErrorInvalidParameter;
    }
    std::u16string name;
    {
        std::lock_guard lock(schemes_mutex());
        seed_locked();
        RegistryKey key;
        std::wstring text;
        if (!key.open(kRegistryLocalMachine, scheme_key(guid_to_string(*scheme)), false, kRegistryView64)) {
            return win::kErrorFileNotFound;
        }
        if (!key.read_string(L"FriendlyName", text)) {
            return win::kErrorFileNotFound;
        }
        name = to_utf16(text);
    }
    // Sizes are in bytes of UTF-16 with the terminator: Balanced needs (8 + 1) * 2 = 18. A
    // character outside the basic plane counts as two units.
    const auto needed = static_cast<std::uint32_t>((name.size() + 1) * sizeof(char16_t));
    if (buffer == nullptr) {
        *buffer_size = needed;
        return win::kErrorSuccess;
    }
    if (*buffer_size < needed) {
        *buffer_size = needed;
        return win::kErrorMoreData;
    }
    std::memcpy(buffer, name.c_str(), needed);
    *buffer_size = needed;
    return win::kErrorSuccess;
}

// The buffer size is in bytes, so it must be even and hold at least one UTF-16 unit. Only an
// existing scheme can be renamed.
std::uint32_t power_write_friendly_name(void*, const Guid* scheme, const Guid* subgroup, const Guid* setting,
                                        const std::uint8_t* buffer, std::uint32_t buffer_size) {
    if (scheme == nullptr || subgroup != nullptr || setting != nullptr || buffer == nullptr || buffer_size < 2 ||
        buffer_size % 2 != 0) {
        return win::kErrorInvalidParameter;
    }
    std::u16string name(reinterpret_cast<const char16_t*>(buffer), buffer_size / 2);
    // A terminator is optional: 10 bytes holding Fast and a zero make 5 units, cut to 4. Anything
    // behind the first zero is dropped, and a lone zero gives an empty name.
    if (const auto end = name.find(u'\0'); end != std::u16string::npos) {
        name.resize(end);
    }
    std::lock_guard lock(schemes_mutex());
    seed_locked();
    RegistryKey key;
    if (!key.open(kRegistryLocalMachine, scheme_key(guid_to_string(*scheme)), true, kRegistryView64)) {
        return win::kErrorFileNotFound;
    }
    return key.write_string(L"FriendlyName", from_utf16(name)) ? win::kErrorSuccess : win::kErrorAccessDenied;
}

// The copy gets a random GUID and is not made active. On failure the destination pointer is left
// untouched.
std::uint32_t power_duplicate_scheme(void*, const Guid* source_scheme, Guid** destination_scheme) {
    if (source_scheme == nullptr || destination_scheme == nullptr) {
        return win::kErrorInvalidParameter;
    }
    Guid copy;
    {
        std::lock_guard lock(schemes_mutex());
        seed_locked();
        RegistryKey source;
        std::wstring name;
        if (!source.open(kRegistryLocalMachine, scheme_key(guid_to_string(*source_scheme)), false,
                         kRegistryView64)) {
            return win::kErrorFileNotFound;
        }
        // Only the name is carried over, not Hidden, so a copy of the hidden Ultimate Performance
        // scheme shows up in enumeration.
        source.read_string(L"FriendlyName", name);
        const auto fresh = QUuid::createUuid();
        copy.data1 = fresh.data1;
        copy.data2 = fresh.data2;
        copy.data3 = fresh.data3;
        std::memcpy(copy.data4, fresh.data4, sizeof copy.data4);
        RegistryKey key;
        if (!key.create(kRegistryLocalMachine, scheme_key(guid_to_string(copy))) ||
            !key.write_string(L"FriendlyName", name)) {
            return win::kErrorAccessDenied;
        }
    }
    SystemModel::journal().record("Power scheme duplicated: " + to_utf8(guid_to_string(*source_scheme)) + " -> " +
                                  to_utf8(guid_to_string(copy)));
    *destination_scheme = allocate(copy);
    return win::kErrorSuccess;
}

// Takes only pointers that came from allocate, since it deletes them as a Guid; null does nothing.
void local_free(void* memory) {
    delete static_cast<Guid*>(memory);
}

void set_ultimate_performance_present(bool present) {
    std::lock_guard lock(schemes_mutex());
    // Needed for removal as well: without it a later first call would seed the model and bring the
    // scheme back.
    seed_locked();
    if (present) {
        RegistryKey key;
        if (key.create(kRegistryLocalMachine, scheme_key(kUltimate))) {
            key.write_string(L"FriendlyName", L"Ultimate Performance");
            // The same state as after seeding: the scheme can be found by its GUID but is not
            // enumerated.
            key.write_dword(L"Hidden", 1);
        }
    } else {
        SystemModel::registry().delete_tree(RegistryHiveRoot::LocalMachine, scheme_key(kUltimate), false);
    }
}

}  // namespace corvane
