/*
 * Measures processor, graphics, memory and frame figures on a worker thread and publishes them as
 * properties on the GUI thread. Construction opens a session and registers two queries; if a step
 * fails the object stays alive but is marked unavailable, and start() does nothing. Users are
 * counted, so the first start() creates the worker and the last stop() joins it. The GUI side only
 * stores the wanted process id, and the worker switches to it between samples. Results travel back
 * as queued calls, so the properties are not written from the worker.
 */
#include "client/controllers/sys_mon_controller.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <exception>

#include "client/app/app_services.h"
#include "client/core/disk_storage.h"
#include "client/core/thread_handoff.h"
#include "client/log/log.h"
#include "client/log/log_format.h"
#include "client/platform/process/process_memory.h"
#include "client/platform/system/system_info.h"
#include "client/tuning/frame_timing_feed.h"
#include "client/tuning/hardware_names.h"
#include "client/tuning/performance_counters.h"

namespace corvane {

namespace {

// The frame buffer is sized for this many records, and sample() takes a completely full batch as
// the sign that more frames may be waiting.
constexpr std::uint32_t kFramesPerConsume = 32;
constexpr auto kSampleInterval = std::chrono::milliseconds(500);
constexpr double kDynamicWindowMs = 500.0;

}  // namespace

SysMonController::SysMonController(GameOverlayService* overlay, DiskStorage* storage, QObject* parent)
    : QObject(parent), storage_(storage) {
    // construct() may stop halfway with the session already open; the destructor releases whatever
    // handles were set, so no cleanup is needed at each early return.
    if (!construct(overlay)) {
        setAvailable(false);
    }
}

bool SysMonController::construct(GameOverlayService* overlay) {
    if (performance_counters_disabled()) {
        Log::warning("[SystemMonitor] Not available, because performance counters are disabled");
        return false;
    }
    try {
        if (detect_virtual_machine() != 0) {
            Log::warning("[SystemMonitor] Not available, because virtual machine detected");
            return false;
        }
    } catch (const std::exception&) {
        // a check that cannot run does not make the machine unmeasurable
    }
    configure_frame_timing_service();
    auto status = pmOpenSession(&session_);
    if (status != kPmSuccess) {
        // Handles are put back to null after a failed call because the destructor uses null to
        // tell what there is to release.
        session_ = nullptr;
        Log::warning(make_log_format("[SystemMonitor] Not available: status=%1%") % status);
        return false;
    }
    const auto name = cpu_name(session_);
    if (name.isEmpty()) {
        Log::warning("[SystemMonitor] Not available, because of empty cpu name (performance counters unavailable?)");
        return false;
    }
    setCpuName(name);

    // sample() finds each value through the data_offset of these same elements, so they must stay
    // as they are after registration and in step with the query.
    frameElements_ = {PmQueryElement{kPmMetricCpuUtilization, kPmStatAverage, 0, 0, 0, 0},
                      PmQueryElement{kPmMetricCpuFrequency, kPmStatAverage, 0, 0, 0, 0},
                      PmQueryElement{kPmMetricGpuFrequency, kPmStatAverage, 0, 0, 0, 0}};
    status = pmRegisterFrameQuery(session_, &frameQuery_, frameElements_.data(), frameElements_.size(),
                                  &frameBlobSize_);
    if (status != kPmSuccess) {
        frameQuery_ = nullptr;
        Log::warning(make_log_format("[SystemMonitor] Register frame query failed: status=%1%") % status);
        return false;
    }
    // Holds one full batch, so a record of 24 bytes would need 768. The record size is known only
    // after the query is registered.
    frameBlob_.assign(static_cast<std::size_t>(kFramesPerConsume) * frameBlobSize_, 0);

    dynamicElements_ = {PmQueryElement{kPmMetricDisplayedFps, kPmStatAverage, 0, 0, 0, 0}};
    status = pmRegisterDynamicQuery(session_, &dynamicQuery_, dynamicElements_.data(), dynamicElements_.size(),
                                    kDynamicWindowMs, 0.0);
    if (status != kPmSuccess) {
        dynamicQuery_ = nullptr;
        Log::warning(make_log_format("[SystemMonitor] Register dynamic query failed: status=%1%") % status);
        return false;
    }
    std::size_t dynamic_size = 0;
    // The size comes from the registered elements, so this has to follow the registration. It
    // makes room for one result set, matching the single swap chain requested in sample().
    for (const auto& element : dynamicElements_) {
        dynamic_size += element.data_size;
    }
    dynamicBlob_.assign(dynamic_size, 0);

    // Connected last, so a monitor that failed to set up does not react to the overlay. The
    // signals report only later changes, hence the current process id and screen position are also
    // read once.
    if (overlay != nullptr) {
        connect(overlay, &GameOverlayService::show, this, &SysMonController::showOverlay);
        connect(overlay, &GameOverlayService::hide, this, &SysMonController::hideOverlay);
        connect(overlay, &GameOverlayService::appPingChanged, this, &SysMonController::setOverlayPing);
        connect(overlay, &GameOverlayService::screenXChanged, this, &SysMonController::setOverlayScreenX);
        connect(overlay, &GameOverlayService::screenYChanged, this, &SysMonController::setOverlayScreenY);
        connect(overlay, &GameOverlayService::appPidChanged, this,
                [this](std::uint32_t pid) { requestedPid_.store(pid); });
        requestedPid_.store(overlay->appPid());
        setOverlayScreenX(overlay->screenX());
        setOverlayScreenY(overlay->screenY());
    }
    return true;
}

SysMonController::~SysMonController() {
    // The worker uses the queries and the session, so it has to be joined before they are
    // released, and the queries go before the session they were registered with. An unavailable
    // monitor has no worker, because start() refuses to create one.
    if (available_) {
        stop_monitoring(true);
    }
    if (frameQuery_ != nullptr) {
        pmFreeFrameQuery(frameQuery_);
    }
    if (dynamicQuery_ != nullptr) {
        pmFreeDynamicQuery(dynamicQuery_);
    }
    if (session_ != nullptr) {
        pmCloseSession(session_);
    }
}

bool SysMonController::enabled() const {
    // Without storage there is no setting to consult, and monitoring counts as enabled.
    return storage_ == nullptr || storage_->sys_monitor_enabled.value().toBool();
}

void SysMonController::start() {
    if (!available_) {
        return;
    }
    if (!enabled()) {
        Log::debug("[SystemMonitor] Won't be started because it's disabled");
        return;
    }
    if (users_ == 0) {
        // A worker that ended on its own is collected before the next one.
        if (worker_.joinable()) {
            worker_.join();
        }
        // running_ is set under the lock and before the thread exists, so the new worker cannot
        // read the value left by the previous stop.
        std::lock_guard lock(mutex_);
        running_ = true;
        worker_ = std::thread([this] { run(); });
        Log::debug("[SystemMonitor] started");
    }
    ++users_;
}

void SysMonController::stop() {
    stop_monitoring(false);
}

void SysMonController::stop_monitoring(bool force) {
    // A stop() without a counted user does nothing, for example after a forced stop has already
    // set the count to zero.
    if (users_ < 1) {
        return;
    }
    if (force) {
        // With force all users are dropped at once. Otherwise a count of 2 falls to 1 and the
        // worker keeps running; only the step from 1 to 0 goes on to stop it.
        users_ = 0;
    } else if (--users_ > 0) {
        return;
    }
    {
        // The flag changes under the mutex so the worker cannot miss the wakeup between testing it
        // and going to sleep. The lock is released before the join, because the worker needs it to
        // leave its loop; holding it would block both threads forever.
        std::lock_guard lock(mutex_);
        running_ = false;
    }
    wakeup_.notify_all();
    Log::debug("[SystemMonitor] stopping...");
    if (worker_.joinable()) {
        worker_.join();
    }
    Log::debug("[SystemMonitor] stopped");
}

void SysMonController::setEnabled(bool val) {
    if (storage_ != nullptr) {
        // Stored before the signal, so a listener that asks enabled() gets the new setting.
        storage_->sys_monitor_enabled.set_value(QVariant(val));
    }
    // A running monitor is stopped whichever value is set, and its user count is cleared. Turning
    // it on does not start the worker; users have to call start() again.
    if (users_ > 0) {
        stop_monitoring(true);
    }
    emit enabledChanged(val);
}

void SysMonController::resetEnabled() {
    if (!enabled()) {
        setProperty("enabled", true);
    }
}

// ---- The worker ----

void SysMonController::refresh_names() {
    const auto gpu = gpu_name(session_);
    // The worker compares with its own copy of the name, so it need not read the property that
    // belongs to the GUI thread.
    if (!gpu.isEmpty() && gpu != workerGpuName_) {
        workerGpuName_ = gpu;
        post_queued(this, [this, gpu] { setGpuName(gpu); });
    }
    if (!workerRamNameKnown_ && !ramInfoFailed_) {
        try {
            const auto ram = ram_name();
            // An empty name leaves the flag false, so the next worker asks again. An exception
            // sets ramInfoFailed_ instead and ends further attempts.
            workerRamNameKnown_ = !ram.isEmpty();
            post_queued(this, [this, ram] { setRamName(ram); });
        } catch (const std::exception&) {
            Log::warning("[SystemMonitor] some RAM information is unavailable");
            ramInfoFailed_ = true;
        }
    }
}

void SysMonController::run() {
    refresh_names();
    if (!track_process(requestedPid_.load())) {
        return;
    }
    std::unique_lock lock(mutex_);
    while (true) {
        // Sampling runs without the mutex, so stop_monitoring() can set the flag in the meantime;
        // the predicate below then sees it and ends the wait at once.
        lock.unlock();
        sample();
        lock.lock();
        // The interval counts from the end of a sample: if one takes 20 ms, the next begins after
        // about 520 ms. The predicate also keeps stray wakeups from cutting the wait short.
        wakeup_.wait_until(lock, std::chrono::steady_clock::now() + kSampleInterval, [this] { return !running_; });
        if (!running_) {
            break;
        }
        const auto requested = requestedPid_.load();
        // The old process and its counter are released first, because track_process() overwrites
        // both trackedPid_ and gpuCounter_. If the new process cannot be tracked the worker ends
        // here with nothing left to release.
        if (requested != trackedPid_.load()) {
            pmStopTrackingProcess(session_, trackedPid_.load());
            if (gpuCounter_ != nullptr) {
                pdh_.remove_counter(gpuCounter_);
                gpuCounter_ = nullptr;
            }
            if (!track_process(requested)) {
                return;
            }
        }
    }
    lock.unlock();
    if (gpuCounter_ != nullptr) {
        pdh_.remove_counter(gpuCounter_);
        gpuCounter_ = nullptr;
    }
    pmStopTrackingProcess(session_, trackedPid_.load());
}

bool SysMonController::track_process(std::uint32_t pid) {
    trackedPid_.store(pid);
    const auto status = pmStartTrackingProcess(session_, pid);
    if (status != kPmSuccess) {
        Log::error(make_log_format("[SystemMonitor] could not start monitoring: %1%") % status);
        return false;
    }
    // For process 1234 the pattern matches only its 3D engines; process id 0 selects every engine
    // of every process. Either pattern can match several counter instances, which is why
    // gpu_usage_of() receives a list.
    const std::wstring path = pid != 0 ? L"\\GPU Engine(pid_" + std::to_wstring(pid) +
                                             L"_*engtype_3D)\\Utilization Percentage"
                                       : std::wstring(L"\\GPU Engine(*)\\Utilization Percentage");
    // A missing counter is not an error: the worker goes on, and sample() leaves out the graphics
    // usage.
    gpuCounter_ = pdh_.add_counter(path.c_str());
    if (gpuCounter_ != nullptr) {
        Log::debug("[SystemMonitor] counter gpu utilization enabled.");
    }
    Log::debug(make_log_format("[SystemMonitor] now monitoring PID %1%") % pid);
    return true;
}

// Adds up the engines and caps the total: 45.4 and 20.3 give 66, while 70 and 50 give 100. An
// empty list gives -1, which apply() reads as no figure.
int SysMonController::gpu_usage_of(const std::vector<double>& values) {
    if (values.empty()) {
        return -1;
    }
    double sum = 0;
    for (const auto value : values) {
        sum += value;
    }
    return static_cast<int>(std::lround(std::min(sum, 100.0)));
}

void SysMonController::sample() {
    Sample values;
    const auto pid = trackedPid_.load();
    // Keeps the size of the last batch that held frames, since only the newest record is used.
    // Batches of 32, 32 and 5 lead to record 4 of the third; 32 followed by an empty batch still
    // leads to record 31.
    std::uint32_t last = 0;
    while (true) {
        // The count goes in as the room in the buffer and comes back as the number of frames
        // delivered, so it must be reset on each pass.
        std::uint32_t count = kFramesPerConsume;
        const auto status = pmConsumeFrames(frameQuery_, pid, frameBlob_.data(), &count);
        if (status != kPmSuccess) {
            if (!frameErrorLogged_) {
                // Logged once only, as a lasting failure would otherwise add a line about twice a
                // second.
                Log::warning(make_log_format("[SystemMonitor] Could not get frame data: %1% (%2% / %3%)") % status %
                             count % kFramesPerConsume);
                frameErrorLogged_ = true;
            }
            break;
        }
        if (count > 0) {
            last = count;
        }
        if (count != kFramesPerConsume) {
            break;
        }
    }
    if (last > 0) {
        const auto* record = frameBlob_.data() + static_cast<std::size_t>(last - 1) * frameBlobSize_;
        for (const auto& element : frameElements_) {
            double value = 0;
            // Copied by bytes because the offset into the buffer gives no promise of alignment for
            // a double. The conversion to int then drops the fraction, so 57.9 becomes 57.
            std::memcpy(&value, record + element.data_offset, sizeof value);
            const int figure = static_cast<int>(value);
            if (element.metric == kPmMetricCpuUtilization) {
                values.cpuUsage = figure;
            } else if (element.metric == kPmMetricCpuFrequency) {
                values.cpuFreq = figure;
            } else if (element.metric == kPmMetricGpuFrequency) {
                values.gpuFreq = figure;
            }
        }
    }
    std::uint32_t swap_chains = 1;
    const auto status = pmPollDynamicQuery(dynamicQuery_, pid, dynamicBlob_.data(), &swap_chains);
    if (status == kPmSuccess) {
        double fps = 0;
        std::memcpy(&fps, dynamicBlob_.data() + dynamicElements_[0].data_offset, sizeof fps);
        values.fps = static_cast<int>(fps);
        // This field has three states for apply(): 1 for reported, 0 for not reported, and below
        // zero for leaving the property alone. A successful poll without any swap chain counts as
        // not reported.
        values.fpsReported = swap_chains > 0 ? 1 : 0;
    } else {
        values.fpsReported = 0;
        if (!dynamicErrorLogged_) {
            Log::warning(make_log_format("[SystemMonitor] Could not get dynamic data: %1%") % status);
            dynamicErrorLogged_ = true;
        }
    }
    MemoryStatus memory;
    if (global_memory_status(&memory)) {
        values.ramUsage = static_cast<int>(memory.memory_load);
        // Shifting by 20 turns bytes into mebibytes, so 17,179,869,184 becomes 16384, which also
        // lets the figure fit an int.
        values.ramTotal = static_cast<int>(memory.total_phys >> 20);
        values.ramUsed = static_cast<int>((memory.total_phys - memory.avail_phys) >> 20);
    }
    if (gpuCounter_ != nullptr) {
        // Single counter values are read without the usual limit of 100; the limit is applied to
        // their sum instead.
        values.gpuUsage = gpu_usage_of(pdh_.counter_values(gpuCounter_, pdh::kFmtDouble | pdh::kFmtNoCap100));
    }
    // The figures are captured by value, so the GUI thread works on its own copy while the worker
    // goes on to the next sample.
    post_queued(this, [this, values] { apply(values); });
}

// ---- Properties (GUI thread) ----

namespace {

// The member is written before the signal goes out, so a listener reading the property sees the
// new value. An unchanged value sends nothing, which keeps steady figures from updating the
// interface at every sample.
template <typename T, typename Signal>
void assign(SysMonController* owner, T& member, const T& value, Signal signal) {
    if (member != value) {
        member = value;
        emit(owner->*signal)(value);
    }
}

}  // namespace

// A figure below zero means there was no reading, and the property keeps its last value instead of
// dropping to a false zero.
void SysMonController::apply(const Sample& s) {
    if (s.cpuUsage >= 0) assign(this, cpuUsage_, s.cpuUsage, &SysMonController::cpuUsageChanged);
    if (s.cpuFreq >= 0) assign(this, cpuFreq_, s.cpuFreq, &SysMonController::cpuFreqChanged);
    if (s.gpuFreq >= 0) assign(this, gpuFreq_, s.gpuFreq, &SysMonController::gpuFreqChanged);
    if (s.fps >= 0) assign(this, fps_, s.fps, &SysMonController::fpsChanged);
    if (s.fpsReported >= 0) assign(this, fpsReported_, s.fpsReported == 1, &SysMonController::fpsReportedChanged);
    if (s.ramUsage >= 0) assign(this, ramUsage_, s.ramUsage, &SysMonController::ramUsageChanged);
    if (s.ramTotal >= 0) assign(this, ramTotal_, s.ramTotal, &SysMonController::ramTotalChanged);
    if (s.ramUsed >= 0) assign(this, ramUsed_, s.ramUsed, &SysMonController::ramUsedChanged);
    if (s.gpuUsage >= 0) assign(this, gpuUsage_, s.gpuUsage, &SysMonController::gpuUsageChanged);
}

void SysMonController::setAvailable(bool value) { assign(this, available_, value, &SysMonController::availableChanged); }
void SysMonController::setCpuName(const QString& value) { assign(this, cpuName_, value, &SysMonController::cpuNameChanged); }
// The worker reaches this setter and setRamName() only through post_queued(), because assign()
// changes the member without a lock.
void SysMonController::setGpuName(const QString& value) { assign(this, gpuName_, value, &SysMonController::gpuNameChanged); }
void SysMonController::setRamName(const QString& value) { assign(this, ramName_, value, &SysMonController::ramNameChanged); }
void SysMonController::setOverlayPing(int value) { assign(this, overlayPing_, value, &SysMonController::overlayPingChanged); }
void SysMonController::setOverlayScreenX(int value) {
    assign(this, overlayScreenX_, value, &SysMonController::overlayScreenXChanged);
}
void SysMonController::setOverlayScreenY(int value) {
    assign(this, overlayScreenY_, value, &SysMonController::overlayScreenYChanged);
}

}  // namespace corvane
