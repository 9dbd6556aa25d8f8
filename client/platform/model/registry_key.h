#pragma once
// One open key of the registry (the model's hive on Linux) with the typed
// reads and writes the tuning features need. Never logs; most operations
// answer false on failure, set_dword and set_qword throw. One thread at a time.

#include "client/platform/model/registry_hive.h"

#include <cstdint>
#include <string>

namespace corvane {

// 0 HKEY_LOCAL_MACHINE, 1 HKEY_CURRENT_USER; any other value names no root.
using RegistryRoot = std::int32_t;
// 0 the 64-bit view, 1 the 32-bit view, anything else the default view.
using RegistryView = std::int32_t;

inline constexpr RegistryRoot kRegistryLocalMachine = 0;
inline constexpr RegistryRoot kRegistryCurrentUser = 1;
inline constexpr RegistryView kRegistryView64 = 0;
inline constexpr RegistryView kRegistryView32 = 1;
inline constexpr RegistryView kRegistryViewDefault = 2;

// A fixed key location that callers keep as a constant.
struct RegistryPath {
    RegistryRoot root;
    const wchar_t* subkey;
};

// A fixed value location: the key and the value's name.
struct RegistryValuePath {
    RegistryRoot root;
    const wchar_t* subkey;
    const wchar_t* value_name;
};

class RegistryKey {
public:
    RegistryKey() = default;
    ~RegistryKey() = default;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // Opens an existing key, with full access when writable, else for reading.
    bool open(RegistryRoot root, const std::wstring& subkey, bool writable, RegistryView view);
    // Creates the key and its missing parents, or opens it, with full access
    // in the 64-bit view.
    bool create(RegistryRoot root, const std::wstring& subkey);
    bool create(const RegistryPath& path);
    // The value's key; its name is not used.
    bool create(const RegistryValuePath& path);

    bool is_open() const { return open_; }

    // Reads whatever the value's type; false when the key is not open, the
    // value is missing or larger than the out-parameter (left unchanged).
    bool read_dword(const wchar_t* name, std::uint32_t& value) const;
    bool read_qword(const wchar_t* name, std::uint64_t& value) const;
    // Clears value first; the text up to its first zero character.
    bool read_string(const wchar_t* name, std::wstring& value) const;
    bool has_value(const wchar_t* name) const;

    bool write_dword(const wchar_t* name, std::uint32_t value);
    // REG_SZ with its terminating zero character.
    bool write_string(const wchar_t* name, const std::wstring& value);
    // Throw std::logic_error "Registry key is not opened" on a closed key and
    // std::runtime_error "Cannot set DWORD '<name>' (error <code>)" (QWORD
    // likewise) when the write fails.
    void set_dword(const wchar_t* name, std::uint32_t value);
    void set_qword(const wchar_t* name, std::uint64_t value);
    bool delete_value(const wchar_t* name);

private:
    bool read_fixed(const wchar_t* name, void* value, std::uint32_t size) const;
    std::uint32_t write(const wchar_t* name, std::uint32_t type, const void* data, std::uint32_t size);

    bool open_ = false;
    RegistryHandle hkey_;
};

}  // namespace corvane
