#pragma once
// A round-trip-time series of the last hour: a time-ordered ring of samples
// with an optional warm-up (the first seconds after the first sample are
// dropped) and an optional aggregation (one sample per 200 ms slot, its
// maximum). RTT_SamplesGenerator owns one series and passes its signals on;
// it is what the rest of the client hands around.
//
// Threads: any. Adding and clearing take the lock exclusively, the walks
// take it shared. The signals are emitted while the exclusive lock is held,
// so a receiver that reads the series must be connected queued.

#include <QMetaType>
#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ratio>
#include <shared_mutex>
#include <vector>

#include "client/app/app_services.h"

namespace corvane {

// System-clock time in 100-nanosecond ticks.
using RttTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using time_point = std::chrono::time_point<std::chrono::system_clock, RttTicks>;

struct RTT_Sample {
    time_point time;
    std::uint16_t value = 0;
};

class RTT_Samples : public QObject {
    Q_OBJECT
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kSlotTicks = 2'000'000;  // 200 ms
    static constexpr std::int64_t kSpanTicks = 3600 * kTicksPerSecond;

    explicit RTT_Samples(QObject* parent = nullptr, std::int64_t warmupSeconds = 0, bool aggregate = false);

    // An absent time is set to now and handed back. Returns the value of the
    // sample stored, 0 when none was.
    std::uint16_t addSample(std::uint16_t value, std::optional<time_point>& time);
    std::uint16_t addSample(std::uint16_t value);
    // Empties the series; no warm-up applies afterwards.
    void clear();
    // Oldest to newest (reverse: newest to oldest); the function returns
    // false to stop. It runs under the shared lock and must not change this
    // series.
    void forEachSample(const std::function<bool(const RTT_Sample&)>& function) const;
    void forEachSampleReverse(const std::function<bool(const RTT_Sample&)>& function) const;

signals:
    void sampleAdded(corvane::time_point time, int value, bool is_overwrite);
    void samplesCleared();

private:
    const bool aggregate;
    std::int64_t warmupSeconds;
    std::uint16_t slotMax = 0;
    std::int64_t slotIndex = 0;
    std::optional<time_point> warmupEnd;
    mutable std::shared_mutex lock;
    std::vector<RTT_Sample> ring;
    std::size_t oldest = 0;
};

class RTT_SamplesGenerator : public RttSamplesService {
    Q_OBJECT
public:
    explicit RTT_SamplesGenerator(QObject* parent = nullptr, std::int64_t warmupSeconds = 0, bool aggregate = false);

    // Adds at the current time.
    void addSample(std::uint16_t milliseconds) override;

    RTT_Samples samples;

signals:
    void sampleAdded(corvane::time_point time, int value, bool is_overwrite);
    void samplesCleared();
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::time_point)
