#include "client/routes/rtt_samples.h"

#include <algorithm>
#include <mutex>

namespace corvane {

namespace {

void register_time_point() {
    static const int id = qRegisterMetaType<corvane::time_point>("time_point");
    (void)id;
}

}  // namespace

RTT_Samples::RTT_Samples(QObject* parent, std::int64_t warmupSeconds, bool aggregate)
    : QObject(parent), aggregate(aggregate), warmupSeconds(warmupSeconds) {
    register_time_point();
}

std::uint16_t RTT_Samples::addSample(std::uint16_t value) {
    std::optional<time_point> now;
    return addSample(value, now);
}

std::uint16_t RTT_Samples::addSample(std::uint16_t value, std::optional<time_point>& time) {
    std::unique_lock guard(lock);
    if (!time) {
        time = std::chrono::time_point_cast<RttTicks>(std::chrono::system_clock::now());
    }
    if (!warmupEnd) {
        warmupEnd = *time + RttTicks(warmupSeconds * kTicksPerSecond);
    }
    if (*time < *warmupEnd) {
        return 0;
    }
    const std::int64_t slot = time->time_since_epoch().count() / kSlotTicks;
    RTT_Sample sample;
    if (aggregate) {
        if (slot == slotIndex) {
            slotMax = std::max(slotMax, value);
            return 0;
        }
        if (slotMax == 0) {
            // A slot whose largest value is 0 never becomes a sample.
            slotMax = value;
            slotIndex = slot;
            return 0;
        }
        sample = RTT_Sample{time_point(RttTicks(slotIndex * kSlotTicks)), slotMax};
    } else {
        sample = RTT_Sample{*time, value};
    }
    // Measured against the incoming time, not the finished slot's start.
    bool is_overwrite = false;
    if (!ring.empty() && (*time - ring[oldest].time).count() >= kSpanTicks) {
        ring[oldest] = sample;
        oldest = (oldest + 1) % ring.size();
        is_overwrite = true;
    } else {
        // Appended after the newest, which sits just before the oldest once
        // overwriting has begun, so the ring stays in time order.
        if (oldest == 0) {
            ring.push_back(sample);
        } else {
            ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(oldest), sample);
            ++oldest;
        }
    }
    emit sampleAdded(sample.time, sample.value, is_overwrite);
    slotMax = value;
    slotIndex = slot;
    return sample.value;
}

void RTT_Samples::clear() {
    std::unique_lock guard(lock);
    ring.clear();
    oldest = 0;
    slotMax = 0;
    slotIndex = 0;
    warmupSeconds = 0;
    warmupEnd.reset();
    emit samplesCleared();
}

void RTT_Samples::forEachSample(const std::function<bool(const RTT_Sample&)>& function) const {
    std::shared_lock guard(lock);
    const std::size_t size = ring.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (!function(ring[(oldest + i) % size])) {
            return;
        }
    }
}

void RTT_Samples::forEachSampleReverse(const std::function<bool(const RTT_Sample&)>& function) const {
    std::shared_lock guard(lock);
    const std::size_t size = ring.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (!function(ring[(oldest + size - 1 - i) % size])) {
            return;
        }
    }
}

RTT_SamplesGenerator::RTT_SamplesGenerator(QObject* parent, std::int64_t warmupSeconds, bool aggregate)
    : RttSamplesService(parent), samples(nullptr, warmupSeconds, aggregate) {
    connect(&samples, &RTT_Samples::sampleAdded, this, &RTT_SamplesGenerator::sampleAdded);
    connect(&samples, &RTT_Samples::samplesCleared, this, &RTT_SamplesGenerator::samplesCleared);
}

void RTT_SamplesGenerator::addSample(std::uint16_t milliseconds) {
    samples.addSample(milliseconds);
}

}  // namespace corvane
