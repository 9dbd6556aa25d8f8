#pragma once
// Our stand-in for the frame-timing service and its client library: the
// pm* calls the system monitor makes, answered in-process. The "service"
// is a Unix datagram socket (the feed) that games report their presents
// to, one datagram per present:
//
//   "present <CLOCK_MONOTONIC nanoseconds> <GPU busy microseconds>"
//
// The sender's process id comes from the socket's credentials, never from
// the text. The first open session binds the feed at the configured path
// (a stale socket file is replaced; a feed another live process serves
// makes the open fail) and the last closed one removes it. Games that do
// not report (every real Linux game) have no frames and a frame rate of 0.
//
// What the queries measure:
//   - frames of a tracked process: one record per present received since
//     the last consume; process 0 (the system) has one record per consume;
//     every record carries the machine's telemetry at the consume: CPU
//     utilisation (percent of all CPUs since the query's last consume, from
//     /proc/stat), CPU frequency (MHz, cpufreq, else /proc/cpuinfo) and GPU
//     frequency (MHz, the first DRM card's current clock, else 0);
//   - dynamic: the displayed frame rate of a process over the window;
//   - static: the CPU's name (/proc/cpuinfo; "UNKNOWN_CPU" without one);
//   - introspection: the device-independent device and one graphics
//     adapter per DRM card, named by its product_name (else "GPU").
// Each value is an 8-byte double at its element's data offset (the CPU
// name is NUL-terminated text).
//
// Threads: any; calls are serialised inside.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using PmStatus = std::int32_t;

inline constexpr PmStatus kPmSuccess = 0;
inline constexpr PmStatus kPmFailure = 1;
inline constexpr PmStatus kPmInvalidArgument = 2;
inline constexpr PmStatus kPmServiceUnavailable = 3;
inline constexpr PmStatus kPmInvalidPid = 4;
inline constexpr PmStatus kPmNotTracked = 5;
inline constexpr PmStatus kPmBadHandle = 6;

inline constexpr std::uint32_t kPmMetricCpuName = 5;
inline constexpr std::uint32_t kPmMetricDisplayedFps = 12;
inline constexpr std::uint32_t kPmMetricGpuFrequency = 29;
inline constexpr std::uint32_t kPmMetricCpuUtilization = 56;
inline constexpr std::uint32_t kPmMetricCpuFrequency = 60;

inline constexpr std::uint32_t kPmStatNone = 0;
inline constexpr std::uint32_t kPmStatAverage = 1;

inline constexpr std::uint32_t kPmDeviceIndependent = 0;
inline constexpr std::uint32_t kPmDeviceGraphicsAdapter = 1;

struct PmQueryElement {
    std::uint32_t metric;
    std::uint32_t stat;
    std::uint32_t device_id;
    std::uint32_t array_index;
    std::uint64_t data_offset;
    std::uint64_t data_size;
};

struct PmSessionObject;
struct PmFrameQueryObject;
struct PmDynamicQueryObject;
using PmSession = PmSessionObject*;
using PmFrameQuery = PmFrameQueryObject*;
using PmDynamicQuery = PmDynamicQueryObject*;

struct PmIntrospectionString {
    const char* text;
};
struct PmIntrospectionDevice {
    std::uint32_t id;
    std::uint32_t type;
    std::uint32_t vendor;
    const PmIntrospectionString* name;
};
struct PmIntrospectionDeviceList {
    const PmIntrospectionDevice* const* devices;
    std::size_t count;
};
struct PmIntrospectionRoot {
    const void* apis;
    const void* enums;
    const PmIntrospectionDeviceList* devices;
};

PmStatus pmOpenSession(PmSession* session);
PmStatus pmCloseSession(PmSession session);
PmStatus pmStartTrackingProcess(PmSession session, std::uint32_t pid);
PmStatus pmStopTrackingProcess(PmSession session, std::uint32_t pid);
// Fills each element's offset and size; blob_size gets the bytes of one record.
PmStatus pmRegisterFrameQuery(PmSession session, PmFrameQuery* query, PmQueryElement* elements,
                              std::uint64_t count, std::uint32_t* blob_size);
// num_frames: in, the records the blob holds; out, the records written (oldest first).
PmStatus pmConsumeFrames(PmFrameQuery query, std::uint32_t pid, std::uint8_t* blob, std::uint32_t* num_frames);
PmStatus pmFreeFrameQuery(PmFrameQuery query);
PmStatus pmRegisterDynamicQuery(PmSession session, PmDynamicQuery* query, PmQueryElement* elements,
                                std::uint64_t count, double window_ms, double metric_offset_ms);
// num_swap_chains: in, at least 1; out, 1 when the process presented in the window, else 0.
PmStatus pmPollDynamicQuery(PmDynamicQuery query, std::uint32_t pid, std::uint8_t* blob,
                            std::uint32_t* num_swap_chains);
PmStatus pmFreeDynamicQuery(PmDynamicQuery query);
PmStatus pmPollStaticQuery(PmSession session, const PmQueryElement* element, std::uint32_t pid, std::uint8_t* blob);
PmStatus pmGetIntrospectionRoot(PmSession session, const PmIntrospectionRoot** root);
PmStatus pmFreeIntrospectionRoot(const PmIntrospectionRoot* root);

namespace frametiming {

// Where the service listens and reads the machine; applies from the next
// first session.
struct ServiceConfig {
    std::string feed_path;
    std::string proc_root = "/proc";
    std::string sys_root = "/sys";
};
void configure(const ServiceConfig& config);

// Every reporting process's GPU busy time so far (nanoseconds), at a
// CLOCK_MONOTONIC time; empty while no session is open.
struct GpuBusy {
    std::int64_t time_ns = 0;
    std::vector<std::pair<std::uint32_t, std::uint64_t>> busy_ns;  // pid, total
};
GpuBusy gpu_busy_totals();

// A fault knob of the stand-in: the named call ("pmConsumeFrames",
// "pmPollDynamicQuery", ...) answers this status from now on; kPmSuccess
// takes the fault away.
void fail_call(const std::string& call, PmStatus status);

}  // namespace frametiming
