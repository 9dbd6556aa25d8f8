#pragma once
// Performance counters in the shape of the Performance Data Helper: queries
// that hold counters added by their English path "\Object(Instance)\Counter",
// sampled together and read as formatted arrays, with PDH's status codes.
// The model has the object "GPU Engine" with its rate counter "Utilization
// Percentage": the busy time of each process's GPU engines, whose instances
// are named "pid_<pid>_luid_0x00000000_0x<card>_phys_0_eng_<n>_engtype_<type>"
// (type 3D for render engines). Their figures come from sources: the DRM
// clients' fdinfo of /proc, and whatever else registers (the frame-timing
// feed). An instance pattern may hold "*" wildcards. While the Perflib value
// "Disable Performance Counters" of the model's registry is 1, no counter
// can be added.
//
// Threads: a query is used by one thread at a time; sources may be added
// and removed from any thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corvane {

using PdhStatus = std::int32_t;

namespace pdh {
inline constexpr PdhStatus kOk = 0;
inline constexpr PdhStatus kCstatusNewData = 1;
inline constexpr PdhStatus kMoreData = static_cast<PdhStatus>(0x800007D2u);
inline constexpr PdhStatus kNoData = static_cast<PdhStatus>(0x800007D5u);
inline constexpr PdhStatus kCstatusNoObject = static_cast<PdhStatus>(0xC0000BB8u);
inline constexpr PdhStatus kCstatusNoCounter = static_cast<PdhStatus>(0xC0000BB9u);
inline constexpr PdhStatus kCstatusInvalidData = static_cast<PdhStatus>(0xC0000BBAu);
inline constexpr PdhStatus kMemoryAllocationFailure = static_cast<PdhStatus>(0xC0000BBBu);
inline constexpr PdhStatus kInvalidHandle = static_cast<PdhStatus>(0xC0000BBCu);
inline constexpr PdhStatus kInvalidArgument = static_cast<PdhStatus>(0xC0000BBDu);
inline constexpr PdhStatus kCstatusBadCountername = static_cast<PdhStatus>(0xC0000BC0u);
inline constexpr PdhStatus kInsufficientBuffer = static_cast<PdhStatus>(0xC0000BC2u);

inline constexpr std::uint32_t kFmtLong = 0x00000100;
inline constexpr std::uint32_t kFmtDouble = 0x00000200;
inline constexpr std::uint32_t kFmtLarge = 0x00000400;
inline constexpr std::uint32_t kFmtNoCap100 = 0x00008000;
}  // namespace pdh

struct PdhQueryObject;
struct PdhCounterObject;
using PdhQueryHandle = PdhQueryObject*;
using PdhCounterHandle = PdhCounterObject*;

struct PdhFormattedValue {
    std::uint32_t status = 0;
    union {
        std::int32_t long_value;
        double double_value;
        std::int64_t large_value;
    };
};

// One instance of a formatted array; the names live in the same buffer.
struct PdhFormattedItem {
    const wchar_t* name;
    PdhFormattedValue value;
};

// data_source must be null (no log files).
PdhStatus pdh_open_query(const wchar_t* data_source, std::uintptr_t user_data, PdhQueryHandle* query);
PdhStatus pdh_add_english_counter(PdhQueryHandle query, const wchar_t* path, std::uintptr_t user_data,
                                  PdhCounterHandle* counter);
// Samples every counter of the query.
PdhStatus pdh_collect_query_data(PdhQueryHandle query);
// With items null (or a short buffer): kMoreData and the bytes and items
// needed; kOk (nothing to size) when no instance matches. A rate value
// needs two samples: an instance seen only once has status kCstatusInvalidData.
PdhStatus pdh_get_formatted_counter_array(PdhCounterHandle counter, std::uint32_t format,
                                          std::uint32_t* buffer_size, std::uint32_t* item_count,
                                          PdhFormattedItem* items);
PdhStatus pdh_remove_counter(PdhCounterHandle counter);
PdhStatus pdh_close_query(PdhQueryHandle query);

// One sample of a source: cumulative busy nanoseconds per instance, at a
// time of the source's own clock (nanoseconds).
struct PdhRawInstance {
    std::wstring name;
    double busy_ns = 0;
};
struct PdhRawSample {
    std::int64_t time_ns = 0;
    std::vector<PdhRawInstance> instances;
};
// Called when a query samples; given the counter's instance pattern, so a
// source may look at the processes it names only.
using PdhGpuEngineSource = std::function<PdhRawSample(const std::wstring& instance_pattern)>;

// Returns a token for removal. The fdinfo source is built in.
int pdh_add_gpu_engine_source(PdhGpuEngineSource source);
void pdh_remove_gpu_engine_source(int token);

// "*" matches any run of characters; everything else matches itself.
bool pdh_instance_matches(const std::wstring& pattern, const std::wstring& name);

// The built-in source over a /proc tree (tests give their own).
PdhRawSample drm_fdinfo_gpu_engines(const std::string& proc_root, const std::wstring& instance_pattern);

}  // namespace corvane
