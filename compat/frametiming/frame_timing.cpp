/*
 * Answers the pm* calls in-process from one shared Service, whose mutex guards the sessions,
 * queries, feed connections and per-process data. No thread runs in the background: drain_locked
 * takes waiting connections and reports when a call needs them, and record_present files them
 * under the sender's pid. Tracking a process turns on its present history, from which
 * pmConsumeFrames counts off unread frames and pmPollDynamicQuery works out a frame rate.
 * Functions ending in _locked expect the caller to hold the service mutex. Introspection roots
 * live apart, in a map with its own mutex.
 */
#include "compat/frametiming/frame_timing.h"

#include "compat/frametiming/telemetry.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>

struct PmSessionObject {
    // A set, so starting the same pid twice in one session raises the process's tracking count
    // once and a single stop undoes it.
    std::set<std::uint32_t> tracked;
};

struct PmFrameQueryObject {
    PmSessionObject* session = nullptr;
    std::vector<PmQueryElement> elements;
    std::uint32_t record_size = 0;
    // Baseline for the next utilisation figure; set at registration and moved forward by each
    // consume that writes records.
    frametiming::CpuTimes cpu_before;
};

struct PmDynamicQueryObject {
    PmSessionObject* session = nullptr;
    std::vector<PmQueryElement> elements;
    double window_ms = 0;
    double offset_ms = 0;
};

namespace {

using frametiming::Telemetry;

// Caps the count of unread frames, not the length of the history.
constexpr std::size_t kMaxQueuedFrames = 2048;
// Five seconds. Presents older than this leave the history once they are no longer counted as
// unread, so a dynamic query can look back about this far.
constexpr std::int64_t kPresentHistoryNs = 5'000'000'000;

struct Present {
    std::int64_t time_ns;
    std::uint64_t gpu_busy_us;
};

// Kept per pid from the first report or the first tracking until the feed closes. GPU time adds up
// whether or not the process is tracked; the history grows only while it is.
struct Process {
    int tracking = 0;  // sessions tracking it
    std::deque<Present> history;  // for the frame rate
    // Counts from the back of history: with 10 entries and 3 pending, the last 3 are unread and
    // the first 7 serve the frame rate alone.
    std::size_t pending_frames = 0;  // newest presents not consumed yet
    std::uint64_t gpu_busy_ns = 0;
};

// A game connected to the feed, and the process its credentials name.
struct Reporter {
    int fd = -1;
    std::uint32_t pid = 0;
};

struct Service {
    std::mutex mutex;
    frametiming::ServiceConfig config;
    int sessions = 0;
    int feed = -1;
    std::vector<Reporter> reporters;
    // The path really bound, kept apart from config so that a configure() during a session cannot
    // make the close unlink a different file.
    std::string bound_path;
    std::map<std::uint32_t, Process> processes;
    // Handles are raw pointers, so a call looks its handle up in these sets before dereferencing
    // it; a null or already released one gives kPmBadHandle.
    std::set<PmSessionObject*> live_sessions;
    std::set<PmFrameQueryObject*> frame_queries;
    std::set<PmDynamicQueryObject*> dynamic_queries;
    std::map<std::string, PmStatus> faults;
};

Service& service() {
    static Service instance;
    return instance;
}

// Must stay on the clock the games stamp their reports with, since those times are compared
// directly with this one. The seconds are widened to 64 bits before the multiplication.
std::int64_t monotonic_ns() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool fill_address(const std::string& path, sockaddr_un* address) {
    // The terminator has to fit too: with the 108-byte sun_path of Linux, 107 characters pass and
    // 108 are refused.
    if (path.empty() || path.size() >= sizeof address->sun_path) {
        return false;
    }
    *address = sockaddr_un{};
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

// Binds the feed; false when it cannot, or when another live process serves it.
bool bind_feed_locked(Service& s) {
    sockaddr_un address;
    if (!fill_address(s.config.feed_path, &address)) {
        return false;
    }
    std::error_code ec;
    // An error here is not checked, because a directory that is still missing makes the bind below
    // fail.
    std::filesystem::create_directories(std::filesystem::path(s.config.feed_path).parent_path(), ec);
    // SOCK_SEQPACKET keeps message boundaries, so one recv yields one report, and it has
    // connections, which carry the peer's credentials. Non-blocking mode lets the accept loop end
    // when nobody is waiting instead of stalling under the mutex.
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EADDRINUSE) {
            ::close(fd);
            return false;
        }
        // A socket file is there: alive when something answers on it.
        const int probe = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        const bool alive = probe >= 0 && ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (probe >= 0) {
            ::close(probe);
        }
        // A bound socket file outlives its process and keeps the address in use, so a dead one has
        // to be unlinked before the second bind can succeed.
        if (alive || ::unlink(s.config.feed_path.c_str()) != 0 ||
            ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return false;
        }
    }
    if (::listen(fd, 64) != 0) {
        ::close(fd);
        ::unlink(s.config.feed_path.c_str());
        return false;
    }
    // Games of every user may report.
    ::chmod(s.config.feed_path.c_str(), 0666);
    // Stored after the last step that can fail, so a failed open leaves feed at -1 and the next
    // open tries again.
    s.feed = fd;
    s.bound_path = s.config.feed_path;
    return true;
}

void close_feed_locked(Service& s) {
    for (const auto& reporter : s.reporters) {
        ::close(reporter.fd);
    }
    s.reporters.clear();
    if (s.feed >= 0) {
        ::close(s.feed);
        ::unlink(s.bound_path.c_str());
    }
    s.feed = -1;
    s.bound_path.clear();
    // Totals and histories go with the feed, so GPU busy time counts from zero again at the next
    // first session.
    s.processes.clear();
}

void record_present(Service& s, std::uint32_t pid, const char* text) {
    long long time_ns = 0;
    unsigned long long busy_us = 0;
    // Both numbers must parse or the message is dropped whole. Pid 0 stands for the system in the
    // queries, so a report may not be filed under it.
    if (pid == 0 || std::sscanf(text, "present %lld %llu", &time_ns, &busy_us) != 2) {
        return;
    }
    auto& process = s.processes[pid];
    // Microseconds to nanoseconds: a report of 16600 adds 16,600,000.
    process.gpu_busy_ns += busy_us * 1000ull;
    if (process.tracking > 0) {
        process.history.push_back(Present{time_ns, busy_us});
        // At the cap the count stays put while the history still grows, so the oldest unread frame
        // stops being counted and may then age out.
        process.pending_frames = std::min(process.pending_frames + 1, kMaxQueuedFrames);
    }
}

// Takes every game that connected and every report waiting on the
// connections. Each connection keeps its reports (up to its socket buffer)
// until they are read, so reading at each query loses nothing.
void drain_locked(Service& s) {
    if (s.feed < 0) {
        return;
    }
    const auto now = monotonic_ns();
    while (true) {
        const int fd = ::accept4(s.feed, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            break;
        }
        // Zeroed first, so if the lookup fails the pid stays 0 and record_present ignores what
        // this connection sends.
        ucred credentials{};
        socklen_t size = sizeof credentials;
        ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size);
        s.reporters.push_back(Reporter{fd, static_cast<std::uint32_t>(credentials.pid)});
    }
    for (auto it = s.reporters.begin(); it != s.reporters.end();) {
        bool gone = false;
        while (true) {
            char text[128];
            // One byte is held back for the terminator that sscanf relies on. A longer message is
            // cut to 127 bytes.
            const auto length = ::recv(it->fd, text, sizeof text - 1, MSG_DONTWAIT);
            if (length > 0) {
                text[length] = '\0';
                record_present(s, it->pid, text);
                continue;
            }
            // Zero means the peer closed, and an empty queue means it is merely quiet. Queued
            // reports are read before the close shows up, so the last frames of a game that exits
            // still count.
            gone = length == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            break;
        }
        if (gone) {
            ::close(it->fd);
            it = s.reporters.erase(it);
        } else {
            ++it;
        }
    }
    // Trims from the oldest end and stops at the unread frames, however old they are. With 5 stale
    // entries and 2 pending, 3 are removed.
    for (auto& [pid, process] : s.processes) {
        while (!process.history.empty() && process.history.front().time_ns < now - kPresentHistoryNs &&
               process.history.size() > process.pending_frames) {
            process.history.pop_front();
        }
    }
}

// The status a fault knob makes the call answer (kPmSuccess: none).
PmStatus fault_locked(const Service& s, const char* call) {
    const auto it = s.faults.find(call);
    return it == s.faults.end() ? kPmSuccess : it->second;
}

bool process_exists(std::uint32_t pid) {
    // Signal 0 delivers nothing and only checks the target. EPERM still proves that the process
    // exists, under another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Has to agree with the selection in pmConsumeFrames, where whatever is not a CPU metric takes the
// GPU frequency; a metric added here needs its own case there.
bool known_frame_metric(std::uint32_t metric) {
    return metric == kPmMetricCpuUtilization || metric == kPmMetricCpuFrequency || metric == kPmMetricGpuFrequency;
}

// The owned form of an introspection root.
struct OwnedRoot {
    PmIntrospectionRoot root{};
    PmIntrospectionDeviceList list{};
    std::vector<std::string> names;
    std::vector<PmIntrospectionString> strings;
    std::vector<PmIntrospectionDevice> devices;
    std::vector<const PmIntrospectionDevice*> pointers;
};

std::mutex& roots_mutex() {
    static std::mutex mutex;
    return mutex;
}

// Keyed by the address handed to the caller. Since roots are owned here and not by a session, one
// stays valid after its session closes, until it is freed.
std::map<const PmIntrospectionRoot*, std::unique_ptr<OwnedRoot>>& roots() {
    static std::map<const PmIntrospectionRoot*, std::unique_ptr<OwnedRoot>> instance;
    return instance;
}

}  // namespace

PmStatus pmOpenSession(PmSession* session) {
    if (session == nullptr) {
        return kPmInvalidArgument;
    }
    auto& s = service();
    std::lock_guard lock(s.mutex);
    // Checked before the bind, so a call made to fail leaves neither a socket file nor a session
    // behind.
    if (const auto fault = fault_locked(s, "pmOpenSession"); fault != kPmSuccess) {
        return fault;
    }
    if (s.sessions == 0 && !bind_feed_locked(s)) {
        return kPmServiceUnavailable;
    }
    ++s.sessions;
    *session = new PmSessionObject;
    s.live_sessions.insert(*session);
    return kPmSuccess;
}

PmStatus pmCloseSession(PmSession session) {
    auto& s = service();
    std::lock_guard lock(s.mutex);
    if (s.live_sessions.erase(session) == 0) {
        return kPmBadHandle;
    }
    // Gives back this session's share in each process it still tracks, as the stop calls would
    // have done, so other sessions' counts stay right.
    for (const auto pid : session->tracked) {
        if (auto it = s.processes.find(pid); it != s.processes.end()) {
            --it->second.tracking;
        }
    }
    delete session;
    if (--s.sessions == 0) {
        close_feed_locked(s);
    }
    return kPmSuccess;
}

PmStatus pmStartTrackingProcess(PmSession session, std::uint32_t pid) {
    auto& s = service();
    std::lock_guard lock(s.mutex);
    if (s.live_sessions.count(session) == 0) {
        return kPmBadHandle;
    }
    if (const auto fault = fault_locked(s, "pmStartTrackingProcess"); fault != kPmSuccess) {
        return fault;
    }
    // Pid 0 is the system as a whole and has no process to look for.
    if (pid != 0 && !process_exists(pid)) {
        return kPmInvalidPid;
    }
    // Reports already waiting are read while the process may still be untracked, so frames
    // presented before tracking began add to its GPU time but not to its history.
    drain_locked(s);
    if (session->tracked.insert(pid).second) {
        auto& process = s.processes[pid];
        // The first tracker starts with an empty history; closing a session lowers the count
        // without clearing, so old presents can still be here.
        if (process.tracking++ == 0) {
            process.history.clear();
            process.pending_frames = 0;
        }
    }
    return kPmSuccess;
}

PmStatus pmStopTrackingProcess(PmSession session, std::uint32_t pid) {
    auto& s = service();
    std::lock_guard lock(s.mutex);
    if (s.live_sessions.count(session) == 0) {
        return kPmBadHandle;
    }
    if (session->tracked.erase(pid) == 0) {
        return kPmNotTracked;
    }
    // Clears only when the last session lets go; until then the others still need the history.
    if (auto it = s.processes.find(pid); it != s.processes.end() && --it->second.tracking == 0) {
        it->second.history.clear();
        it->second.pending_frames = 0;
    }
    return kPmSuccess;
}

PmStatus pmRegisterFrameQuery(PmSession session, PmFrameQuery* query, PmQueryElement* elements,
                              std::uint64_t count, std::uint32_t* blob_size) {
    if (query == nullptr || elements == nullptr || count == 0 || blob_size == nullptr) {
        return kPmInvalidArgument;
    }
    auto& s = service();
    std::lock_guard lock(s.mutex);
    if (s.live_sessions.count(session) == 0) {
        return kPmBadHandle;
    }
    // Every metric is checked before anything is written, so a refused call leaves the caller's
    // elements as they were.
    for (std::uint64_t i = 0; i < count; ++i) {
        if (!known_frame_metric(elements[i].metric)) {
            return kPmInvalidArgument;
        }
    }
    auto* made = new PmFrameQueryObject;
    made->session = session;
    for (std::uint64_t i = 0; i < count; ++i) {
        // The fields are packed in the caller's order: three elements get offsets 0, 8 and 16, and
        // a record takes 24 bytes.
        elements[i].data_offset = i * sizeof(double);
        elements[i].data_size = sizeof(double);
        made->elements.push_back(elements[i]);
    }
    made->record_size = static_cast<std::uint32_t>(count * sizeof(double));
    // Without this first reading, the first consume would measure utilisation since boot instead
    // of since registration.
    made->cpu_before = Telemetry(s.config.proc_root, s.config.sys_root).cpu_times();
    s.frame_queries.insert(made);
    *query = made;
    *blob_size = made->record_size;
    return kPmSuccess;
}

PmStatus pmConsumeFrames(PmFrameQuery query, std::uint32_t pid, std::uint8_t* blob, std::uint32_t* num_frames) {
    if (blob == nullptr || num_frames == nullptr) {
        return kPmInvalidArgument;
    }
    auto& s = service();
    std::lock_guard lock(s.mutex);
    if (s.frame_queries.count(query) == 0) {
        return kPmBadHandle;
    }
    if (const auto fault = fault_locked(s, "pmConsumeFrames"); fault != kPmSuccess) {
        *num_frames = 0;
        return fault;
    }
    if (query->session->tracked.count(pid) == 0) {
        *num_frames = 0;
        return kPmNotTracked;
    }
    drain_locked(s);
    // Tracking created this entry, and the session still tracks the pid, so the lookup finds it.
    auto& process = s.processes[pid];
    // Read before num_frames is overwritten with the result. The blob must have room for this many
    // records of record_size bytes.
    const std::uint32_t capacity = *num_frames;
    std::uint32_t frames = 0;
    if (pid == 0) {
        frames = capacity > 0 ? 1 : 0;
    } else {
        // With room for 10 and 3 unread, 3 are taken and none remain; with room for 2, one waits
        // for the next call. The count belongs to the process, so queries on the same pid draw
        // from one supply.
        frames = static_cast<std::uint32_t>(std::min<std::size_t>(capacity, process.pending_frames));
        process.pending_frames -= frames;
    }
    *num_frames = frames;
    // Returning here leaves cpu_before alone, so the next utilisation figure also covers the time
    // of this empty consume.
    if (frames == 0) {
        return kPmSuccess;
    }
    // The telemetry of this consume, shared by its records.
    const Telemetry telemetry(s.config.proc_root, s.config.sys_root);
    const auto cpu_now = telemetry.cpu_times();
    const double values[] = {frametiming::cpu_utilization(query->cpu_before, cpu_now), telemetry.cpu_frequency_mhz(),
                             telemetry.gpu_frequency_mhz()};
    query->cpu_before = cpu_now;
    // The records of one consume are identical; their number is what tells the caller how many
    // frames were presented.
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        auto* record = blob + static_cast<std::size_t>(frame) * query->record_size;
        for (const auto& element : query->elements) {
            const double value = element.metric == kPmMetricCpuUtilization   ? values[0]
                                 : element.metric == kPmMetricCpuFrequency ? values[1]
                                                                           : values[2];
            std::memcpy(record + element.data_offset, &value, sizeof value);
        }
    }
    return kPmSuccess;
}

PmStatus pmFreeFrameQuery(PmFrameQuery query) {
    auto& s = service();
    std::lock_guard lock(s.mutex);
    if (s.frame_queries.erase(query) == 0) {
        return kPmBadHandle;
    }
    delete query;
    return kPmSuccess;
}

PmStatus pmRegisterDynamicQuery(PmSession session, PmDynamicQuery* query, PmQueryElement* elements,
                                std::uint64_t count, double window_ms, double metric_offset_ms) {
    // A positive window is needed because the rate of a single present divides by it.
    if (query == nullptr || elements == nullptr || count == 0 || window_ms <= 0 || metric_offset_ms < 0) {
        return kPmInvalidArgument;
    }
    auto& s = service();
    std::lock_guard lock(s.mutex);
    if (s.live_sessions.count(session) == 0) {
        return kPmBadHandle;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        if (elements[i].metric != kPmMetricDisplayedFps) {
            return kPmInvalidArgument;
        }
    }
    auto* made = new PmDynamicQueryObject;
    made->session = session;
    made->window_ms = window_ms;
    made->offset_ms = metric_offset_ms;
    for (std::uint64_t i = 0; i < count; ++i) {
        elements[i].data_offset = i * sizeof(double);
        elements[i].data_size = sizeof(double);
        made->elements.push_back(elements[i]);
    }
    s.dynamic_queries.insert(made);
    *query = made;
    return kPmSuccess;
}

PmStatus pmPollDynamicQuery(PmDynamicQuery query, std::uint32_t pid, std::uint8_t* blob,
                            std::uint32_t* num_swap_chains) {
    if (blob == nullptr || num_swap_chains == nullptr || *num_swap_chains == 0) {
        return kPmInvalidArgument;
    }
    auto& s = service();
    std::lock_guard lock(s.mutex);
    if (s.dynamic_queries.count(query) == 0) {
        return kPmBadHandle;
    }
    if (const auto fault = fault_locked(s, "pmPollDynamicQuery"); fault != kPmSuccess) {
        return fault;
    }
    if (query->session->tracked.count(pid) == 0) {
        return kPmNotTracked;
    }
    drain_locked(s);
    // The window ends offset_ms before now and reaches back window_ms from there. With offset 100
    // and window 500, it covers the time from 600 to 100 ms ago.
    const auto end = monotonic_ns() - static_cast<std::int64_t>(query->offset_ms * 1e6);
    const auto begin = end - static_cast<std::int64_t>(query->window_ms * 1e6);
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::size_t presents = 0;
    // The system has no presents of its own, so pid 0 answers a rate of 0 and no swap chain.
    if (pid != 0) {
        for (const auto& present : s.processes[pid].history) {
            // Open at the start and closed at the end, so a present on the border of two adjoining
            // windows is counted in one of them.
            if (present.time_ns > begin && present.time_ns <= end) {
                first = presents == 0 ? present.time_ns : first;
                last = present.time_ns;
                ++presents;
            }
        }
    }
    // The rate between the first and the last present of the window, once
    // there are two; a single present counts over the whole window.
    double fps = 0;
    // Three presents at 0, 10 and 20 ms span two intervals: 2 * 1e9 / 20,000,000 gives 100.
    // Presents that share one timestamp fail the second test, which avoids a division by zero and
    // leaves the rate at 0.
    if (presents >= 2 && last > first) {
        fps = static_cast<double>(presents - 1) * 1e9 / static_cast<double>(last - first);
    } else if (presents == 1) {
        // One present in a 500 ms window gives 2.
        fps = 1000.0 / query->window_ms;
    }
    // Registration accepted no metric but the displayed frame rate, so the same value fits every
    // element.
    for (const auto& element : query->elements) {
        std::memcpy(blob + element.data_offset, &fps, sizeof fps);
    }
    *num_swap_chains = presents > 0 ? 1 : 0;
    return kPmSuccess;
}

PmStatus pmFreeDynamicQuery(PmDynamicQuery query) {
    auto& s = service();
    std::lock_guard lock(s.mutex);
    if (s.dynamic_queries.erase(query) == 0) {
        return kPmBadHandle;
    }
    delete query;
    return kPmSuccess;
}

PmStatus pmPollStaticQuery(PmSession session, const PmQueryElement* element, std::uint32_t pid, std::uint8_t* blob) {
    if (element == nullptr || blob == nullptr || element->metric != kPmMetricCpuName || pid != 0) {
        return kPmInvalidArgument;
    }
    auto& s = service();
    std::lock_guard lock(s.mutex);
    if (s.live_sessions.count(session) == 0) {
        return kPmBadHandle;
    }
    auto name = Telemetry(s.config.proc_root, s.config.sys_root).cpu_name();
    // The text field holds 260 characters with its terminator.
    name.resize(std::min<std::size_t>(name.size(), 259));
    std::memcpy(blob, name.c_str(), name.size() + 1);
    return kPmSuccess;
}

PmStatus pmGetIntrospectionRoot(PmSession session, const PmIntrospectionRoot** root) {
    if (root == nullptr) {
        return kPmInvalidArgument;
    }
    std::vector<frametiming::GraphicsAdapter> adapters;
    {
        auto& s = service();
        std::lock_guard lock(s.mutex);
        if (s.live_sessions.count(session) == 0) {
            return kPmBadHandle;
        }
        adapters = Telemetry(s.config.proc_root, s.config.sys_root).graphics_adapters();
    }
    auto owned = std::make_unique<OwnedRoot>();
    owned->names.push_back("Device-independent");
    for (const auto& adapter : adapters) {
        owned->names.push_back(adapter.name);
    }
    // The names are complete by now, so the c_str pointers taken below stay valid.
    owned->strings.reserve(owned->names.size());
    for (const auto& name : owned->names) {
        owned->strings.push_back(PmIntrospectionString{name.c_str()});
    }
    owned->devices.push_back(PmIntrospectionDevice{0, kPmDeviceIndependent, 0, &owned->strings[0]});
    // Device 0 is the independent one, so adapter i gets id i + 1 and the string at that same
    // index.
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        owned->devices.push_back(PmIntrospectionDevice{static_cast<std::uint32_t>(i + 1), kPmDeviceGraphicsAdapter,
                                                       adapters[i].vendor, &owned->strings[i + 1]});
    }
    for (const auto& device : owned->devices) {
        owned->pointers.push_back(&device);
    }
    owned->list = PmIntrospectionDeviceList{owned->pointers.data(), owned->pointers.size()};
    owned->root = PmIntrospectionRoot{nullptr, nullptr, &owned->list};
    *root = &owned->root;
    std::lock_guard lock(roots_mutex());
    // Moving the unique_ptr leaves the object where it is, so the address already given to the
    // caller holds.
    roots()[*root] = std::move(owned);
    return kPmSuccess;
}

PmStatus pmFreeIntrospectionRoot(const PmIntrospectionRoot* root) {
    std::lock_guard lock(roots_mutex());
    // Erasing destroys the whole chain at once. A null, unknown or already freed root matches no
    // key and is refused.
    return roots().erase(root) == 1 ? kPmSuccess : kPmInvalidArgument;
}

namespace frametiming {

void configure(const ServiceConfig& config) {
    auto& s = service();
    std::lock_guard lock(s.mutex);
    // A new feed path waits for the next bind, while the proc and sys roots are read at each
    // telemetry call and change at once.
    s.config = config;
}

void fail_call(const std::string& call, PmStatus status) {
    auto& s = service();
    std::lock_guard lock(s.mutex);
    if (status == kPmSuccess) {
        s.faults.erase(call);
    } else {
        // The key must equal the name the call itself passes to fault_locked; under another name
        // the entry has no effect.
        s.faults[call] = status;
    }
}

GpuBusy gpu_busy_totals() {
    auto& s = service();
    std::lock_guard lock(s.mutex);
    GpuBusy totals;
    if (s.feed < 0) {
        return totals;
    }
    drain_locked(s);
    // Taken after the drain, so the time is not earlier than the totals it goes with. Two
    // snapshots give a load: 500,000,000 ns more busy time over one second is 50 percent.
    totals.time_ns = monotonic_ns();
    for (const auto& [pid, process] : s.processes) {
        totals.busy_ns.emplace_back(pid, process.gpu_busy_ns);
    }
    return totals;
}

}  // namespace frametiming
