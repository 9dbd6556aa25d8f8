#include "client/platform/base/system_api.h"

#include "client/platform/base/wide_text.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/system_model.h"
#include "client/platform/net/tcp_table.h"
#include "client/platform/process/process_list.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

namespace corvane {

namespace {

thread_local std::uint32_t t_error_mode = 0;

bool set_thread_error_mode(std::uint32_t new_mode, std::uint32_t* old_mode) {
    if (old_mode != nullptr) {
        *old_mode = t_error_mode;
    }
    t_error_mode = new_mode;
    return true;
}

std::size_t align8(std::size_t size) {
    return (size + 7) & ~std::size_t{7};
}

NtStatus query_system_information(std::uint32_t information_class, void* buffer, std::uint32_t length,
                                  std::uint32_t* return_length) {
    if (information_class != kSystemProcessInformation) {
        return win::kStatusInvalidInfoClass;
    }
    auto snapshot = take_process_snapshot();
    if (!snapshot) {
        return static_cast<NtStatus>(0xC0000001u);  // unsuccessful
    }
    // The idle process leads the list, without a name, as on Windows.
    snapshot->insert(snapshot->begin(), ProcessEntry{0, 0, 1, {}});

    std::vector<std::u16string> names;
    names.reserve(snapshot->size());
    std::size_t total = 0;
    for (const auto& process : *snapshot) {
        names.push_back(to_utf16(process.exe_file).substr(0, 32766));
        total += align8(sizeof(SystemProcessInformation) +
                        (process.pid == 0 ? 0 : (names.back().size() + 1) * sizeof(char16_t)));
    }
    if (return_length != nullptr) {
        *return_length = static_cast<std::uint32_t>(total);
    }
    if (buffer == nullptr || length < total) {
        return win::kStatusInfoLengthMismatch;
    }

    auto* bytes = static_cast<std::uint8_t*>(buffer);
    std::size_t offset = 0;
    for (std::size_t i = 0; i < snapshot->size(); ++i) {
        const auto& process = (*snapshot)[i];
        const auto& name = names[i];
        auto* record = reinterpret_cast<SystemProcessInformation*>(bytes + offset);
        std::size_t size = sizeof(SystemProcessInformation);
        record->number_of_threads = process.thread_count;
        record->unique_process_id = process.pid;
        record->inherited_from_unique_process_id = process.parent_pid;
        if (process.pid == 0) {
            record->image_name = nullptr;
            record->image_name_length = 0;
            record->image_name_maximum_length = 0;
        } else {
            auto* text = reinterpret_cast<char16_t*>(bytes + offset + size);
            std::memcpy(text, name.c_str(), (name.size() + 1) * sizeof(char16_t));
            record->image_name = text;
            record->image_name_length = static_cast<std::uint16_t>(name.size() * sizeof(char16_t));
            record->image_name_maximum_length = static_cast<std::uint16_t>((name.size() + 1) * sizeof(char16_t));
            size += (name.size() + 1) * sizeof(char16_t);
        }
        size = align8(size);
        const bool last = i + 1 == snapshot->size();
        record->next_entry_offset = last ? 0 : static_cast<std::uint32_t>(size);
        offset += size;
    }
    return win::kStatusSuccess;
}

constexpr std::uint32_t kSystemFileCacheInformation = 21;
constexpr std::uint32_t kSystemMemoryListInformation = 80;
constexpr std::uint32_t kMemoryFlushModifiedList = 3;

// The file cache's working set emptied: the largest minimum and maximum.
bool empties_file_cache(const void* buffer, std::uint32_t length) {
    if (buffer == nullptr || length != 64) {
        return false;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    return std::all_of(bytes + 24, bytes + 40, [](std::uint8_t byte) { return byte == 0xFF; });
}

// Frees the clean page cache (root only); pages come back from disk on use.
NtStatus drop_file_cache() {
    const int out = ::open("/proc/sys/vm/drop_caches", O_WRONLY | O_CLOEXEC);
    if (out < 0) {
        return errno == EACCES || errno == EPERM ? win::kStatusAccessDenied : win::kStatusUnsuccessful;
    }
    const bool written = ::write(out, "1", 1) == 1;
    const int error = errno;
    ::close(out);
    if (!written) {
        return error == EACCES || error == EPERM ? win::kStatusAccessDenied : win::kStatusUnsuccessful;
    }
    return win::kStatusSuccess;
}

// Linux does two of the memory requests itself: emptying the file cache's
// working set drops the page cache, flushing the modified list writes dirty
// pages back (sync). The others act on the model, which records them.
NtStatus set_system_information(std::uint32_t information_class, void* buffer, std::uint32_t length) {
    std::uint32_t command = 0;
    if (buffer != nullptr && length >= sizeof command) {
        std::memcpy(&command, buffer, sizeof command);
    }
    if (information_class == kSystemFileCacheInformation && empties_file_cache(buffer, length)) {
        return drop_file_cache();
    }
    if (information_class == kSystemMemoryListInformation && length == 8 && command == kMemoryFlushModifiedList) {
        ::sync();
        return win::kStatusSuccess;
    }
    std::string detail;
    if (buffer != nullptr && length >= sizeof(std::uint32_t)) {
        std::uint32_t command = 0;
        std::memcpy(&command, buffer, sizeof command);
        detail = ", command " + std::to_string(command);
    }
    SystemModel::journal().record("System information set: class " + std::to_string(information_class) +
                                  detail + " (" + std::to_string(length) + " bytes)");
    return win::kStatusSuccess;
}

bool flush_resolver_cache() {
    SystemModel::journal().record("DNS resolver cache flushed");
    return true;
}

// The close request: two 28-byte IPv6 socket addresses (family, port as the
// table stores it, flow information, address, scope id), local then remote.
std::uint32_t nsi_set_all_parameters(std::uint32_t store, std::uint32_t action, const void* module_id,
                                     std::uint32_t object_index, const void* key, std::uint32_t key_size,
                                     const void*, std::uint32_t) {
    if (store != kNsiActiveStore || action != kNsiSetActionClose || module_id == nullptr ||
        std::memcmp(module_id, &nsi_tcp_module_id(), sizeof(NsiModuleId)) != 0 ||
        object_index != kNsiTcpConnectionObject || key == nullptr || key_size != 56) {
        return win::kErrorInvalidParameter;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(key);
    std::uint16_t families[2];
    std::uint16_t ports[2];
    std::uint32_t scope = 0;
    for (int side = 0; side < 2; ++side) {
        std::memcpy(&families[side], bytes + side * 28, 2);
        std::memcpy(&ports[side], bytes + side * 28 + 2, 2);
    }
    std::memcpy(&scope, bytes + 24, 4);
    if (families[0] != kWindowsAfInet6 || families[1] != kWindowsAfInet6) {
        return win::kErrorInvalidParameter;
    }
    return destroy_tcp_connection(AF_INET6, bytes + 8, ports[0], bytes + 28 + 8, ports[1], scope);
}

struct Table {
    std::mutex mutex;
    bool resolved = false;
    SetThreadErrorModeFn set_thread_error_mode = nullptr;
    NtQuerySystemInformationFn query_system_information = nullptr;
    DnsFlushResolverCacheFn flush_resolver_cache = nullptr;
    NsiSetAllParametersFn nsi_set_all_parameters = nullptr;
    NtSetSystemInformationFn set_system_information = nullptr;
    std::optional<SystemApi> override_table;
};

Table& table() {
    static Table instance;
    return instance;
}

}  // namespace

const NsiModuleId& nsi_tcp_module_id() {
    // GUID EB004A03-9B1A-11D4-9123-0050047759BC in its in-memory layout.
    static const NsiModuleId id{24, 1, {0x03, 0x4A, 0x00, 0xEB, 0x1A, 0x9B, 0xD4, 0x11, 0x91, 0x23, 0x00,
                                        0x50, 0x04, 0x77, 0x59, 0xBC}};
    return id;
}

SystemApi::SystemApi() {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    if (t.override_table) {
        *this = *t.override_table;
        return;
    }
    if (!t.resolved) {
        t.set_thread_error_mode = &set_thread_error_mode;
        t.query_system_information = &query_system_information;
        t.flush_resolver_cache = &flush_resolver_cache;
        t.nsi_set_all_parameters = &nsi_set_all_parameters;
        t.set_system_information = &set_system_information;
        t.resolved = true;
    }
    SetThreadErrorMode = t.set_thread_error_mode;
    NtQuerySystemInformation = t.query_system_information;
    DnsFlushResolverCache = t.flush_resolver_cache;
    NsiSetAllParameters = t.nsi_set_all_parameters;
    NtSetSystemInformation = t.set_system_information;
}

void SystemApi::override_for_tests(const SystemApi* replacement) {
    auto& t = table();
    std::lock_guard lock(t.mutex);
    if (replacement == nullptr) {
        t.override_table.reset();
    } else {
        SystemApi copy{Empty{}};
        copy.SetThreadErrorMode = replacement->SetThreadErrorMode;
        copy.NtQuerySystemInformation = replacement->NtQuerySystemInformation;
        copy.DnsFlushResolverCache = replacement->DnsFlushResolverCache;
        copy.NsiSetAllParameters = replacement->NsiSetAllParameters;
        copy.NtSetSystemInformation = replacement->NtSetSystemInformation;
        t.override_table = copy;
    }
}

}  // namespace corvane
