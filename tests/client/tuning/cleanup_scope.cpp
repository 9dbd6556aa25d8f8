#include "tests/client/tuning/cleanup_scope.h"

#include "client/platform/base/system_api.h"
#include "client/platform/process/process_memory.h"
#include "client/tuning/ram_cleanup.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

namespace corvane {

namespace {

struct Requests {
    std::mutex mutex;
    std::vector<std::string> made;
    std::set<int> scope;
    std::int32_t answer = 0;
};

Requests& state() {
    static Requests instance;
    return instance;
}

NtStatus record_request(std::uint32_t information_class, void* buffer, std::uint32_t length) {
    auto& r = state();
    std::lock_guard lock(r.mutex);
    std::string text = "class " + std::to_string(information_class) + ", " + std::to_string(length) + " bytes:";
    for (std::uint32_t i = 0; buffer != nullptr && i < length; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, static_cast<const std::uint8_t*>(buffer) + i, std::min<std::uint32_t>(8, length - i));
        char hex[24];
        std::snprintf(hex, sizeof hex, " %llx", static_cast<unsigned long long>(word));
        text += hex;
    }
    r.made.push_back(text);
    return r.answer;
}

void limit_cleanup() {
    std::set<int> scope;
    {
        std::lock_guard lock(state().mutex);
        scope = state().scope;
    }
    RamCleanup::limit_to_for_tests(
        [scope](std::uint32_t pid) { return scope.count(static_cast<int>(pid)) != 0; });
}

}  // namespace

CleanUpScope::CleanUpScope() {
    {
        std::lock_guard lock(state().mutex);
        state().made.clear();
        state().scope = {static_cast<int>(::getpid())};
        state().answer = 0;
    }
    SystemApi table;
    table.NtSetSystemInformation = &record_request;
    SystemApi::override_for_tests(&table);
    // The machine's file cache moves with everything else that runs: the
    // clean-up sees it stand still unless the test says otherwise.
    set_file_cache_source_for_tests([] { return std::optional<std::uint64_t>(std::uint64_t{1} << 30); });
    limit_cleanup();
}

CleanUpScope::~CleanUpScope() {
    set_file_cache_source_for_tests({});
    RamCleanup::limit_to_for_tests({});
    SystemApi::override_for_tests(nullptr);
}

void CleanUpScope::touch(int pid) {
    {
        std::lock_guard lock(state().mutex);
        state().scope.insert(pid);
    }
    limit_cleanup();
}

std::vector<std::string> CleanUpScope::requests() const {
    std::lock_guard lock(state().mutex);
    return state().made;
}

void CleanUpScope::answer(std::int32_t status) {
    std::lock_guard lock(state().mutex);
    state().answer = status;
}

}  // namespace corvane
