#pragma once
// The model's registry: the HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER trees
// with typed values stored as Windows stores them (raw bytes, UTF-16 texts).
// Names are matched without regard to case and kept as first written. The
// 32-bit view of HKEY_LOCAL_MACHINE\SOFTWARE is its WOW6432Node subkey. Each
// root is persisted as one JSON file, rewritten after every change.
//
// The calls follow the registry functions' rules and return Windows error
// codes (0 on success). Thread-safe.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

enum class RegistryHiveRoot { LocalMachine, CurrentUser };

// An open key: where it is and what it may do. Operations find the key
// again by its path, so a key removed meanwhile reports kErrorKeyDeleted.
struct RegistryHandle {
    RegistryHiveRoot root = RegistryHiveRoot::LocalMachine;
    std::vector<std::wstring> path;
    bool writable = false;
};

class RegistryHive {
public:
    explicit RegistryHive(std::filesystem::path folder);
    ~RegistryHive();

    // Opens root\subkey; with create, missing keys along the path are made.
    // view32 selects the 32-bit view.
    std::uint32_t open_key(RegistryHiveRoot root, std::wstring_view subkey, bool view32, bool writable,
                           bool create, RegistryHandle* key);
    // As the registry's value query: with data null only the size is given;
    // a buffer smaller than the value gives kErrorMoreData and the size needed.
    std::uint32_t query_value(const RegistryHandle& key, std::wstring_view name, std::uint32_t* type,
                              std::uint8_t* data, std::uint32_t* size) const;
    std::uint32_t set_value(const RegistryHandle& key, std::wstring_view name, std::uint32_t type,
                            const void* data, std::uint32_t size);
    std::uint32_t delete_value(const RegistryHandle& key, std::wstring_view name);
    // Removes a key with everything under it.
    std::uint32_t delete_tree(RegistryHiveRoot root, std::wstring_view subkey, bool view32);
    // Makes an existing key refuse value writes and new subkeys with
    // kErrorAccessDenied, as a key whose access list denies them; kept in
    // memory only. For tests and fixtures.
    std::uint32_t refuse_writes(RegistryHiveRoot root, std::wstring_view subkey, bool refuse);
    // Names of the direct subkeys, in the order they were made.
    std::uint32_t subkey_names(const RegistryHandle& key, std::vector<std::wstring>* names) const;

private:
    struct Value;
    struct Key;

    Key& root_key(RegistryHiveRoot root) const;
    Key* find(const RegistryHandle& key) const;
    void save(RegistryHiveRoot root);
    void load(RegistryHiveRoot root);
    std::filesystem::path file_of(RegistryHiveRoot root) const;

    mutable std::mutex mutex_;
    std::filesystem::path folder_;
    std::unique_ptr<Key> local_machine_;
    std::unique_ptr<Key> current_user_;
};

}  // namespace corvane
