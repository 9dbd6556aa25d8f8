#pragma once
// Optional system entry points that the program calls only when the system
// offers them. They are resolved once per process; every SystemApi is a copy
// of that table, and each caller checks its entry before use. On Linux they
// are this layer's own implementations:
//   - SetThreadErrorMode keeps a per-thread mode (there are no critical-error
//     dialogs to suppress);
//   - NtQuerySystemInformation answers the process list (class 5) from /proc;
//   - NtSetSystemInformation drops the page cache (the file cache's working
//     set) and syncs (the modified page list) for real; its other requests
//     and DnsFlushResolverCache act on the model and are recorded in its
//     journal;
//   - NsiSetAllParameters closes TCP connections (object 16 of the TCP
//     module) with SOCK_DESTROY.

#include "client/platform/base/win_constants.h"

#include <cstdint>

namespace corvane {

using SetThreadErrorModeFn = bool (*)(std::uint32_t new_mode, std::uint32_t* old_mode);
using NtQuerySystemInformationFn = NtStatus (*)(std::uint32_t information_class, void* buffer,
                                                std::uint32_t length, std::uint32_t* return_length);
using DnsFlushResolverCacheFn = bool (*)();
using NsiSetAllParametersFn = std::uint32_t (*)(std::uint32_t store, std::uint32_t action,
                                                const void* module_id, std::uint32_t object_index,
                                                const void* key, std::uint32_t key_size,
                                                const void* parameters, std::uint32_t parameters_size);
using NtSetSystemInformationFn = NtStatus (*)(std::uint32_t information_class, void* buffer,
                                              std::uint32_t length);

inline constexpr std::uint32_t kSystemProcessInformation = 5;

// One record of the process list (class 5); records are chained by
// next_entry_offset, the last has 0. The name is UTF-16 inside the buffer;
// the idle process (id 0) has none.
struct SystemProcessInformation {
    std::uint32_t next_entry_offset;
    std::uint32_t number_of_threads;
    std::uint16_t image_name_length;          // bytes, without a terminator
    std::uint16_t image_name_maximum_length;  // bytes, with it
    const char16_t* image_name;
    std::uintptr_t unique_process_id;
    std::uintptr_t inherited_from_unique_process_id;
};

// The network module id the TCP close request is addressed to.
struct NsiModuleId {
    std::uint32_t length;  // 24
    std::uint32_t type;    // 1: a GUID follows
    std::uint8_t guid[16];
};
const NsiModuleId& nsi_tcp_module_id();
inline constexpr std::uint32_t kNsiTcpConnectionObject = 16;
inline constexpr std::uint32_t kNsiActiveStore = 1;
inline constexpr std::uint32_t kNsiSetActionClose = 2;
inline constexpr std::uint16_t kWindowsAfInet6 = 23;

struct SystemApi {
    SystemApi();

    SetThreadErrorModeFn SetThreadErrorMode = nullptr;
    NtQuerySystemInformationFn NtQuerySystemInformation = nullptr;
    DnsFlushResolverCacheFn DnsFlushResolverCache = nullptr;
    NsiSetAllParametersFn NsiSetAllParameters = nullptr;
    NtSetSystemInformationFn NtSetSystemInformation = nullptr;

    // Tests only: every SystemApi made afterwards copies this table (for
    // example one whose NsiSetAllParameters is missing); null goes back to
    // the resolved one.
    static void override_for_tests(const SystemApi* table);

private:
    struct Empty {};
    explicit SystemApi(Empty) {}
};

}  // namespace corvane
