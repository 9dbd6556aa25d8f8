#pragma once
// The system monitor: the names of CPU, GPU and RAM, CPU and GPU load and
// frequency, the frame rate of one process and the memory figures, for the
// home page's hardware cards and the in-game HUD; and the game overlay's
// show/hide, ping and monitor origin relayed to QML.
//
// A worker thread samples every 500 ms while at least one user holds the
// monitor started. The figures come from the frame-timing service (compat:
// CPU and GPU figures, frame rate), the performance counters' GPU engines
// and the memory status. A machine that cannot be measured (counters off, a
// virtual machine, no service, no CPU name) leaves the monitor unavailable
// for good; a persistent setting switches it off.
//
// Threads: lives on the GUI thread; the worker owns the service's queries
// and the counter query while it runs, and hands each sample's values to
// the GUI thread in one queued call.

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "client/tuning/pdh_query.h"
#include "compat/frametiming/frame_timing.h"

namespace corvane {

class DiskStorage;
class GameOverlayService;

class SysMonController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString cpuName READ cpuName NOTIFY cpuNameChanged)
    Q_PROPERTY(int cpuUsage READ cpuUsage NOTIFY cpuUsageChanged)
    Q_PROPERTY(int cpuFreq READ cpuFreq NOTIFY cpuFreqChanged)
    Q_PROPERTY(QString gpuName READ gpuName NOTIFY gpuNameChanged)
    Q_PROPERTY(int gpuUsage READ gpuUsage NOTIFY gpuUsageChanged)
    Q_PROPERTY(int gpuFreq READ gpuFreq NOTIFY gpuFreqChanged)
    Q_PROPERTY(QString ramName READ ramName NOTIFY ramNameChanged)
    Q_PROPERTY(int ramUsage READ ramUsage NOTIFY ramUsageChanged)
    Q_PROPERTY(int ramTotal READ ramTotal NOTIFY ramTotalChanged)
    Q_PROPERTY(int ramUsed READ ramUsed NOTIFY ramUsedChanged)
    Q_PROPERTY(int fps READ fps NOTIFY fpsChanged)
    // Whether the frame feed reported presents of the tracked game in the
    // last sample; without them `fps` means nothing (real Linux games
    // report none).
    Q_PROPERTY(bool fpsReported READ fpsReported NOTIFY fpsReportedChanged)
    Q_PROPERTY(int overlayPing READ overlayPing NOTIFY overlayPingChanged)
    Q_PROPERTY(int overlayScreenX READ overlayScreenX NOTIFY overlayScreenXChanged)
    Q_PROPERTY(int overlayScreenY READ overlayScreenY NOTIFY overlayScreenYChanged)

public:
    // overlay may be null (nothing is relayed then).
    SysMonController(GameOverlayService* overlay, DiskStorage* storage, QObject* parent = nullptr);
    ~SysMonController() override;

    bool available() const { return available_; }
    bool enabled() const;
    QString cpuName() const { return cpuName_; }
    int cpuUsage() const { return cpuUsage_; }
    int cpuFreq() const { return cpuFreq_; }
    QString gpuName() const { return gpuName_; }
    int gpuUsage() const { return gpuUsage_; }
    int gpuFreq() const { return gpuFreq_; }
    QString ramName() const { return ramName_; }
    int ramUsage() const { return ramUsage_; }
    int ramTotal() const { return ramTotal_; }
    int ramUsed() const { return ramUsed_; }
    int fps() const { return fps_; }
    bool fpsReported() const { return fpsReported_; }
    int overlayPing() const { return overlayPing_; }
    int overlayScreenX() const { return overlayScreenX_; }
    int overlayScreenY() const { return overlayScreenY_; }

    // For tests.
    int users() const { return users_; }
    bool worker_running() const { return worker_.joinable(); }
    std::uint32_t tracked_pid() const { return trackedPid_.load(); }

    // GPU-engine utilisation of one sample: the sum, at most 100, rounded
    // half away from zero; nullopt-like -1 for no values.
    static int gpu_usage_of(const std::vector<double>& values);

signals:
    void availableChanged(bool value);
    void enabledChanged(bool value);
    void cpuNameChanged(QString value);
    void cpuUsageChanged(int value);
    void cpuFreqChanged(int value);
    void gpuNameChanged(QString value);
    void gpuUsageChanged(int value);
    void gpuFreqChanged(int value);
    void ramNameChanged(QString value);
    void ramUsageChanged(int value);
    void ramTotalChanged(int value);
    void ramUsedChanged(int value);
    void fpsChanged(int value);
    void fpsReportedChanged(bool value);
    void overlayPingChanged(int value);
    void overlayScreenXChanged(int value);
    void overlayScreenYChanged(int value);
    void showOverlay();
    void hideOverlay();

public slots:
    void setEnabled(bool val);
    void resetEnabled();

public:
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

private:
    // One sample's values; -1 (or a null name) leaves a property alone.
    struct Sample {
        int cpuUsage = -1;
        int cpuFreq = -1;
        int gpuFreq = -1;
        int fps = -1;
        int fpsReported = -1;  // 0 or 1 once the feed was asked
        int ramUsage = -1;
        int ramTotal = -1;
        int ramUsed = -1;
        int gpuUsage = -1;
    };

    bool construct(GameOverlayService* overlay);
    void stop_monitoring(bool force);
    void refresh_names();
    void run();
    bool track_process(std::uint32_t pid);
    void sample();
    void apply(const Sample& sample);

    void setAvailable(bool value);
    void setCpuName(const QString& value);
    void setGpuName(const QString& value);
    void setRamName(const QString& value);
    void setOverlayPing(int value);
    void setOverlayScreenX(int value);
    void setOverlayScreenY(int value);

    DiskStorage* storage_;
    bool available_ = true;
    QString cpuName_;
    int cpuUsage_ = 0;
    int cpuFreq_ = 0;
    QString gpuName_;
    int gpuUsage_ = 0;
    int gpuFreq_ = 0;
    QString ramName_;
    int ramUsage_ = 0;
    int ramTotal_ = 0;
    int ramUsed_ = 0;
    int fps_ = 0;
    bool fpsReported_ = false;
    int overlayPing_ = 0;
    int overlayScreenX_ = 0;
    int overlayScreenY_ = 0;

    PmSession session_ = nullptr;
    std::thread worker_;
    std::int32_t users_ = 0;
    PmFrameQuery frameQuery_ = nullptr;
    std::vector<PmQueryElement> frameElements_;
    std::vector<std::uint8_t> frameBlob_;
    std::uint32_t frameBlobSize_ = 0;
    std::atomic<std::uint32_t> requestedPid_{0};
    std::atomic<std::uint32_t> trackedPid_{0};
    PmDynamicQuery dynamicQuery_ = nullptr;
    std::vector<PmQueryElement> dynamicElements_;
    std::vector<std::uint8_t> dynamicBlob_;
    std::mutex mutex_;
    std::condition_variable wakeup_;
    bool running_ = false;
    bool frameErrorLogged_ = false;
    bool dynamicErrorLogged_ = false;
    bool ramInfoFailed_ = false;
    PdhQuery pdh_;
    PdhCounterHandle gpuCounter_ = nullptr;
    // The worker's view of the names (the properties belong to the GUI thread).
    QString workerGpuName_;
    bool workerRamNameKnown_ = false;
};

}  // namespace corvane
