/*
 * Turns the stored round-trip samples of several generators into chart points and moves one shared
 * time window over them. A generator's signal arrives queued, is matched to its entry by position,
 * may move the window, and ends in updateSeries(), which picks a full or an incremental walk and
 * hands the result to the chart series. Each entry keeps what its last walk drew, and that record
 * decides whether the next walk can be short. The window bounds must be set before a series is
 * refilled, because the refill reads them to select samples.
 */
#include "client/controllers/rtt_chart_controller.h"

#include <QAbstractSeries>
#include <QAreaSeries>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTimeZone>
#include <QXYSeries>
#include <QtQml>

#include <boost/format.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/log/log.h"
#include "client/routes/rtt_samples.h"

namespace corvane {

namespace {

constexpr std::int64_t kTicksPerMs = 10'000;

// The division is on integers, so the fraction of a millisecond is dropped: 12,349,999 ticks give
// 1234.0. Times made here can therefore be compared for equality, which isShowingMostRecent()
// relies on.
double to_ms(std::int64_t ticks) {
    return static_cast<double>(ticks / kTicksPerMs);
}

qint64 ms_of(const QDateTime& time) {
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

}  // namespace

RttChartController::RttChartController(QObject* parent) : QObject(parent), connections_(new QObject(this)) {
    // The generators' signals carry these across threads, queued.
    qRegisterMetaType<corvane::time_point>();
    qRegisterMetaType<RTT_SamplesGenerator*>();
}

RttChartController::~RttChartController() = default;

// Finds the series that really holds the points. An area series is drawn through its upper line,
// so that line is filled; if it has none the result is null, and callers treat it like an
// unsupported type.
QXYSeries* RttChartController::xy_target(QAbstractSeries* series) {
    if (auto* line = qobject_cast<QLineSeries*>(series)) {
        return line;
    }
    if (auto* area = qobject_cast<QAreaSeries*>(series)) {
        return area->upperSeries();
    }
    if (auto* scatter = qobject_cast<QScatterSeries*>(series)) {
        return scatter;
    }
    return nullptr;
}

void RttChartController::setAutoscroll(bool value) {
    if (autoscroll_ != value) {
        autoscroll_ = value;
        emit autoscrollChanged(value);
    }
}

void RttChartController::addSeries(QAbstractSeries* series, RTT_SamplesGenerator* generator) {
    if (series == nullptr) {
        Log::error("Invalid series");
        return;
    }
    QXYSeries* target = xy_target(series);
    if (target == nullptr) {
        Log::error("Unsupported series type: only line/area supported");
        return;
    }
    // Emptied before the generator is checked, so a call with a null generator still blanks the
    // series but adds no entry.
    target->clear();
    if (generator == nullptr) {
        Log::error("Invalid generator");
        return;
    }
    if (Log::enabled()) {
        Log::debug(boost::format("Add series: %1%") % series->name().toStdString());
    }
    // Entries are only appended here and only removed all together, so the position captured by
    // the handlers below stays right for as long as the entry exists.
    entries_.push_back(SeriesEntry{series, generator, 0, 0, Drawn{}});
    const int index = static_cast<int>(entries_.size()) - 1;

    // A queued call may arrive after the list changed; each handler checks
    // that its position still holds its generator.
    connect(generator, &RTT_SamplesGenerator::samplesCleared, connections_,
            [this, index, generator] { onSamplesCleared(index, generator); }, Qt::QueuedConnection);
    connect(
        generator, &RTT_SamplesGenerator::sampleAdded, connections_,
        [this, index, generator](corvane::time_point time, int, bool) {
            onSampleAdded(index, generator, time.time_since_epoch().count());
        },
        Qt::QueuedConnection);
    // The receiver is this object rather than connections_, so dropping the context does not cut
    // this connection; removeAllSeries() disconnects it by hand.
    connect(series, &QAbstractSeries::visibleChanged, this, &RttChartController::recalculateYAxisMax);
    // A destroyed object is found by identity, so a series or generator
    // removed earlier can never clear an entry added since.
    connect(generator, &QObject::destroyed, connections_, [this](QObject* object) {
        for (auto& entry : entries_) {
            if (static_cast<QObject*>(entry.generator) == object) entry.generator = nullptr;
        }
    });
    connect(series, &QObject::destroyed, connections_, [this](QObject* object) {
        for (auto& entry : entries_) {
            if (static_cast<QObject*>(entry.series) == object) entry.series = nullptr;
        }
    });

    // The order matters: the newest time must include the new generator before placementEnd()
    // reads it, and the window must be in place before updateSeries() selects samples by it.
    // Adding a series also resumes following after a manual scroll.
    recalculateMostRecentSeries();
    moveXAxisTo(placementEnd());
    following_ = true;
    updateSeries(index, true);
}

void RttChartController::onSampleAdded(int index, const RTT_SamplesGenerator* generator, std::int64_t ticks) {
    if (index >= static_cast<int>(entries_.size()) || entries_[index].generator != generator) {
        return;
    }
    const double t = to_ms(ticks);
    if (t > mostRecentTime_) {
        // Must be asked before mostRecentTime_ changes: the answer may come from comparing the
        // entry's last drawn time with it, and no entry has drawn the new sample yet.
        const bool wasShowing = isShowingMostRecent();
        mostRecentTime_ = t;
        mostRecentIndex_ = index;
        if (!xAxisMin_.isValid() || (autoscroll_ && wasShowing)) {
            QAbstractSeries* series = entries_[index].series;
            if (series != nullptr && series->isVisible()) {
                moveXAxisTo(static_cast<qint64>(std::trunc(t)));
            }
            following_ = true;
        }
    }
    updateSeries(index, true);
}

void RttChartController::onSamplesCleared(int index, const RTT_SamplesGenerator* generator) {
    if (index >= static_cast<int>(entries_.size()) || entries_[index].generator != generator) {
        return;
    }
    QXYSeries* target = entries_[index].series != nullptr ? xy_target(entries_[index].series) : nullptr;
    if (target == nullptr) {
        return;
    }
    target->clear();
    // A fresh record has valid set to false, which forces the whole walk below. Samples stored
    // since the clear are thus picked up without leaning on points that are gone.
    entries_[index].drawn = Drawn{};
    updateSeries(index, true);
    recalculateMostRecentSeries();
}

void RttChartController::updateSeries(int index, bool recalcYAxis) {
    if (index < 0 || index >= static_cast<int>(entries_.size())) {
        return;
    }
    SeriesEntry& entry = entries_[index];
    if (entry.series == nullptr || entry.generator == nullptr) {
        return;
    }
    // The lower bound reaches ten seconds before the visible start, and the upper bound one
    // millisecond past the end, since axis times are whole milliseconds. With the axis from 60,000
    // to 120,000 ms the walk takes ticks 500,000,000 to 1,200,010,000, so a sample at
    // 1,200,004,000, drawn at 120,000 ms, is included.
    const std::int64_t lower = ms_of(xAxisMin_) * kTicksPerMs - 100'000'000;
    const std::int64_t upper = ms_of(xAxisMax_) * kTicksPerMs + kTicksPerMs;
    const Drawn& drawn = entry.drawn;
    // Window starts before the epoch are left to the whole walk: there the
    // points' truncated milliseconds no longer order like the ticks.
    const bool forward = drawn.valid && drawn.minutes == visibleMinutes_ && lower > 0 && lower >= drawn.lower &&
                         upper >= drawn.upper;
    // The short walk needs a window that did not move back and has the same length, because it can
    // only trim the front and append at the end. When it returns false the whole walk rebuilds the
    // entry from nothing.
    if (!forward || !walkNewSamples(entry, lower, upper)) {
        walkAllSamples(entry, lower, upper);
    }
    if (recalcYAxis) {
        recalculateYAxisMax();
    }
    // The points are built in the entry first and given over in one replace, so the chart is
    // notified once instead of once per point.
    if (QXYSeries* target = xy_target(entry.series)) {
        target->replace(entry.drawn.points);
    }
}

void RttChartController::walkAllSamples(SeriesEntry& entry, std::int64_t lower, std::int64_t upper) {
    const double window = visibleMinutes_ * 60.0;
    // Thinning starts above 400 seconds and keeps a sample only if its millisecond is an exact
    // multiple of the step. Ten minutes give 600 / 400 = 1.5, so 3000 and 3003 stay while 3001
    // leaves a remainder of 1 and is skipped. The choice depends on the timestamp alone, so
    // walkNewSamples() must use the same test to end up with the same points.
    const double step = window / kPointBudget;
    const bool thin = window > kPointBudget;

    Drawn drawn;
    drawn.lower = lower;
    drawn.upper = upper;
    drawn.minutes = visibleMinutes_;
    bool ordered = true;
    bool first = true;
    double lastTime = 0;
    int maxRtt = 0;
    entry.generator->samples.forEachSample([&](const RTT_Sample& sample) {
        const std::int64_t ticks = sample.time.time_since_epoch().count();
        // Recorded before the upper bound is tested, so the oldest stored sample is known even
        // when it lies after the window.
        if (first) {
            drawn.oldest = ticks;
            first = false;
        }
        if (ticks > upper) {
            return false;
        }
        // Samples before the window count here as well, since the short walk later searches for
        // the newest one seen. Two equal times also break the order and rule that walk out.
        ordered = ordered && (!drawn.any || ticks > drawn.newest);
        drawn.any = true;
        drawn.newest = ticks;
        if (ticks < lower) {
            return true;
        }
        const double ms = to_ms(ticks);
        // Set before thinning, so it names the newest sample in range even when no point is drawn
        // for it; otherwise a thinned window could seem not to show the newest sample.
        lastTime = ms;
        if (thin && std::ceil(std::fmod(ms, step)) != 0) {
            return true;
        }
        maxRtt = std::max<int>(maxRtt, sample.value);
        drawn.points.append(QPointF(ms, sample.value));
        return true;
    });
    drawn.valid = ordered && !first;
    entry.lastTime = lastTime;
    entry.maxRtt = maxRtt;
    entry.drawn = std::move(drawn);
}

bool RttChartController::walkNewSamples(SeriesEntry& entry, std::int64_t lower, std::int64_t upper) {
    Drawn& drawn = entry.drawn;
    // Newest first, down to the newest sample seen last time, which must be
    // there still with an older one before it: anything else (a sample out
    // of order, a clear since) takes the whole walk.
    std::vector<RTT_Sample> added;
    bool exact = true;
    bool reached = false;
    bool checkBefore = false;
    entry.generator->samples.forEachSampleReverse([&](const RTT_Sample& sample) {
        const std::int64_t ticks = sample.time.time_since_epoch().count();
        if (checkBefore) {
            exact = ticks < drawn.newest;
            return false;
        }
        // Everything newer than the last seen sample is collected, provided times keep falling
        // strictly. With 50 seen last and 40, 50, 60, 70 stored, this collects 70 and 60, meets
        // 50, and 40 then confirms the order.
        if (!drawn.any || ticks > drawn.newest) {
            exact = added.empty() || ticks < added.back().time.time_since_epoch().count();
            added.push_back(sample);
            return exact;
        }
        reached = exact = ticks == drawn.newest;
        checkBefore = exact;
        return exact;
    });
    // If a sample had been seen before, it must have been met again; if none had, there is nothing
    // to meet. Nothing in the entry has been changed up to here, nor before the next check.
    if (!exact || reached != drawn.any) {
        return false;
    }
    // Samples dropped off the old end since must lie before the window: they
    // are older than the oldest stored now.
    bool stored = false;
    std::int64_t oldest = 0;
    entry.generator->samples.forEachSample([&](const RTT_Sample& sample) {
        oldest = sample.time.time_since_epoch().count();
        stored = true;
        return false;
    });
    // The samples are read in two separate walks and may change in between, so an empty store is
    // possible even after the first walk succeeded.
    if (!stored || (oldest != drawn.oldest && oldest > lower)) {
        return false;
    }
    drawn.oldest = oldest;

    const double window = visibleMinutes_ * 60.0;
    const double step = window / kPointBudget;
    const bool thin = window > kPointBudget;
    // Bounds are whole milliseconds in ticks, so comparing the points'
    // milliseconds is the same test as comparing the samples' ticks.
    const double lowerMs = static_cast<double>(lower / kTicksPerMs);
    // The highest value stays known unless a point holding it leaves.
    int maxRtt = entry.maxRtt;
    bool highestLeft = false;
    qsizetype before = 0;
    // Points are in time order, so trimming stops at the first one still inside. If 40, 90 and 60
    // are drawn with a maximum of 90 and the first two leave, the rest is searched again and gives
    // 60.
    while (before < drawn.points.size() && drawn.points.at(before).x() < lowerMs) {
        highestLeft = highestLeft || static_cast<int>(drawn.points.at(before).y()) >= maxRtt;
        ++before;
    }
    if (before > 0) {
        drawn.points.remove(0, before);
    }
    if (highestLeft) {
        maxRtt = 0;
        for (const QPointF& point : std::as_const(drawn.points)) {
            maxRtt = std::max(maxRtt, static_cast<int>(point.y()));
        }
    }
    // The list was collected newest first, so it is read backwards to append in time order.
    // Samples past the upper bound are not recorded as seen, and a later walk collects them again.
    for (auto it = added.rbegin(); it != added.rend(); ++it) {
        const std::int64_t ticks = it->time.time_since_epoch().count();
        if (ticks > upper) {
            break;
        }
        drawn.any = true;
        drawn.newest = ticks;
        if (ticks < lower) {
            continue;
        }
        const double ms = to_ms(ticks);
        if (thin && std::ceil(std::fmod(ms, step)) != 0) {
            continue;
        }
        maxRtt = std::max<int>(maxRtt, it->value);
        drawn.points.append(QPointF(ms, it->value));
    }
    drawn.lower = lower;
    drawn.upper = upper;
    entry.maxRtt = maxRtt;
    // Gives the same result as the whole walk: the newest sample within the bounds, or 0 when
    // there is none.
    entry.lastTime = drawn.any && drawn.newest >= lower ? to_ms(drawn.newest) : 0;
    return true;
}

void RttChartController::updateAllSeries() {
    // The y axis is left out of each refill and computed once at the end, so its signal does not
    // fire for values in between.
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        updateSeries(i, false);
    }
    recalculateYAxisMax();
}

void RttChartController::recalculateYAxisMax() {
    double highest = 0;
    for (const auto& entry : entries_) {
        if (entry.series != nullptr && entry.series->isVisible()) {
            // Uses the maximum stored by the last walk, so showing or hiding a series needs no new
            // walk. With nothing visible the result is 0.
            highest = std::max<double>(highest, entry.maxRtt);
        }
    }
    if (highest != yMax_) {
        yMax_ = highest;
        emit yAxisMaxChanged(yMax_);
    }
}

void RttChartController::recalculateMostRecentSeries() {
    mostRecentTime_ = 0;
    mostRecentIndex_ = 0;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        if (entries_[i].generator == nullptr) {
            continue;
        }
        // Stops after one sample per generator, the last stored. On equal times the entry added
        // first keeps the place, because the comparison is strict.
        entries_[i].generator->samples.forEachSampleReverse([&](const RTT_Sample& sample) {
            const double ms = to_ms(sample.time.time_since_epoch().count());
            if (ms > mostRecentTime_) {
                mostRecentTime_ = ms;
                mostRecentIndex_ = i;
            }
            return false;
        });
    }
}

bool RttChartController::isShowingMostRecent() const {
    if (following_) {
        return true;
    }
    if (mostRecentIndex_ >= 0 && mostRecentIndex_ < static_cast<int>(entries_.size())) {
        // Exact comparison of doubles works because both values come from to_ms(). After a manual
        // scroll this lets following resume once the newest sample is back in the drawn range.
        return entries_[mostRecentIndex_].lastTime == mostRecentTime_;
    }
    return false;
}

qint64 RttChartController::placementEnd() const {
    // Without a sample the window shows the minutes up to now, not the
    // minutes before the epoch; the first sample moves it as usual.
    if (mostRecentTime_ > 0) {
        return static_cast<qint64>(std::trunc(mostRecentTime_));
    }
    return clock_();
}

void RttChartController::moveXAxisTo(qint64 ms) {
    // The end is set first because the start is computed from it: a length of 1.5 minutes
    // subtracts 90 seconds. Neither call refills the series, so callers do that themselves
    // afterwards.
    setXAxisMax(QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()), false);
    setXAxisMin(xAxisMax_.addSecs(static_cast<qint64>(std::trunc(visibleMinutes_ * -60.0))), false);
}

void RttChartController::setXAxisMin(const QDateTime& value, bool refresh) {
    xAxisMin_ = value;
    emit xAxisMinChanged(QDateTime(xAxisMin_));
    if (refresh) {
        updateAllSeries();
    }
}

void RttChartController::setXAxisMax(const QDateTime& value, bool refresh) {
    xAxisMax_ = value;
    emit xAxisMaxChanged(QDateTime(xAxisMax_));
    if (refresh) {
        updateAllSeries();
    }
}

void RttChartController::setVisibleDatapoints(double minutes) {
    visibleMinutes_ = minutes;
    // The window keeps its end at the newest sample and only its start depends on the length. A
    // changed length also makes each series take the whole walk, since the thinning step differs.
    moveXAxisTo(placementEnd());
    emit visibleDatapointsChanged(minutes);
    updateAllSeries();
}

void RttChartController::scrollRight(qint64 msec) {
    if (mostRecentTime_ > 0) {
        // Limits the move so the window does not end after the newest sample: with the newest at
        // 10,000 and the end at 9,400, a request for 1,000 moves 600. If the end is already past
        // the newest the limit is negative and pulls the window back. Negative requests move it
        // towards older samples.
        const auto limit = static_cast<qint64>(std::trunc(mostRecentTime_ - static_cast<double>(ms_of(xAxisMax_))));
        msec = std::min(msec, limit);
    }
    xAxisMax_ = xAxisMax_.addMSecs(msec);
    emit xAxisMaxChanged(QDateTime(xAxisMax_));
    xAxisMin_ = xAxisMin_.addMSecs(msec);
    emit xAxisMinChanged(QDateTime(xAxisMin_));
    following_ = false;
    updateAllSeries();
}

void RttChartController::removeAllSeries() {
    connections_->deleteLater();
    connections_ = new QObject(this);
    // Calls already queued for the old context may still arrive: the
    // handlers check that their position holds their generator.
    for (const auto& entry : entries_) {
        if (entry.series != nullptr) {
            disconnect(entry.series, &QAbstractSeries::visibleChanged, this, &RttChartController::recalculateYAxisMax);
        }
    }
    entries_.clear();
    visibleMinutes_ = 1.0;
    // With the list empty this resets the newest time to 0, so the next placement falls back to
    // the clock unless a new generator already has samples.
    recalculateMostRecentSeries();
    recalculateYAxisMax();
}

}  // namespace corvane
