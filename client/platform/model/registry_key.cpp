#include "client/platform/model/registry_key.h"

#include "client/platform/base/wide_text.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/system_model.h"

#include <boost/format.hpp>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

namespace corvane {

namespace {

std::optional<RegistryHiveRoot> hive_root(RegistryRoot root) {
    switch (root) {
    case kRegistryLocalMachine: return RegistryHiveRoot::LocalMachine;
    case kRegistryCurrentUser: return RegistryHiveRoot::CurrentUser;
    default: return std::nullopt;
    }
}

}  // namespace

bool RegistryKey::open(RegistryRoot root, const std::wstring& subkey, bool writable, RegistryView view) {
    open_ = false;
    const auto hive = hive_root(root);
    if (!hive) {
        return false;
    }
    // A 64-bit program's default view is the 64-bit one.
    open_ = SystemModel::registry().open_key(*hive, subkey, view == kRegistryView32, writable, false, &hkey_) ==
            win::kErrorSuccess;
    return open_;
}

bool RegistryKey::create(RegistryRoot root, const std::wstring& subkey) {
    open_ = false;
    const auto hive = hive_root(root);
    if (!hive) {
        return false;
    }
    open_ = SystemModel::registry().open_key(*hive, subkey, false, true, true, &hkey_) == win::kErrorSuccess;
    return open_;
}

bool RegistryKey::create(const RegistryPath& path) {
    return create(path.root, path.subkey);
}

bool RegistryKey::create(const RegistryValuePath& path) {
    return create(path.root, path.subkey);
}

bool RegistryKey::read_fixed(const wchar_t* name, void* value, std::uint32_t size) const {
    if (!open_) {
        return false;
    }
    std::uint8_t buffer[8] = {};
    std::uint32_t read = size;
    if (SystemModel::registry().query_value(hkey_, name, nullptr, buffer, &read) != win::kErrorSuccess) {
        return false;
    }
    std::memcpy(value, buffer, read);
    return true;
}

bool RegistryKey::read_dword(const wchar_t* name, std::uint32_t& value) const {
    return read_fixed(name, &value, sizeof value);
}

bool RegistryKey::read_qword(const wchar_t* name, std::uint64_t& value) const {
    return read_fixed(name, &value, sizeof value);
}

bool RegistryKey::read_string(const wchar_t* name, std::wstring& value) const {
    value.clear();
    if (!open_) {
        return false;
    }
    std::vector<std::uint8_t> buffer(2048);
    auto& hive = SystemModel::registry();
    std::uint32_t size = static_cast<std::uint32_t>(buffer.size());
    auto result = hive.query_value(hkey_, name, nullptr, buffer.data(), &size);
    while (result == win::kErrorMoreData) {
        buffer.resize((size + 1) / 2 * 2);
        size = static_cast<std::uint32_t>(buffer.size());
        result = hive.query_value(hkey_, name, nullptr, buffer.data(), &size);
    }
    if (result != win::kErrorSuccess) {
        return false;
    }
    std::u16string text(size / 2, u'\0');
    std::memcpy(text.data(), buffer.data(), text.size() * 2);
    text.resize(std::u16string_view(text).find(u'\0') == std::u16string_view::npos
                    ? text.size()
                    : std::u16string_view(text).find(u'\0'));
    value = from_utf16(text);
    return true;
}

bool RegistryKey::has_value(const wchar_t* name) const {
    return open_ && SystemModel::registry().query_value(hkey_, name, nullptr, nullptr, nullptr) == win::kErrorSuccess;
}

std::uint32_t RegistryKey::write(const wchar_t* name, std::uint32_t type, const void* data, std::uint32_t size) {
    return SystemModel::registry().set_value(hkey_, name, type, data, size);
}

bool RegistryKey::write_dword(const wchar_t* name, std::uint32_t value) {
    return open_ && write(name, win::kRegDword, &value, sizeof value) == win::kErrorSuccess;
}

bool RegistryKey::write_string(const wchar_t* name, const std::wstring& value) {
    if (!open_) {
        return false;
    }
    const auto text = to_utf16(value);
    return write(name, win::kRegSz, text.c_str(), static_cast<std::uint32_t>((text.size() + 1) * 2)) ==
           win::kErrorSuccess;
}

void RegistryKey::set_dword(const wchar_t* name, std::uint32_t value) {
    if (!open_) {
        throw std::logic_error("Registry key is not opened");
    }
    const auto result = write(name, win::kRegDword, &value, sizeof value);
    if (result != win::kErrorSuccess) {
        throw std::runtime_error((boost::format("Cannot set DWORD '%1%' (error %2%)") % low_bytes(name) % result).str());
    }
}

void RegistryKey::set_qword(const wchar_t* name, std::uint64_t value) {
    if (!open_) {
        throw std::logic_error("Registry key is not opened");
    }
    const auto result = write(name, win::kRegQword, &value, sizeof value);
    if (result != win::kErrorSuccess) {
        throw std::runtime_error((boost::format("Cannot set QWORD '%1%' (error %2%)") % low_bytes(name) % result).str());
    }
}

bool RegistryKey::delete_value(const wchar_t* name) {
    return open_ && SystemModel::registry().delete_value(hkey_, name) == win::kErrorSuccess;
}

}  // namespace corvane
