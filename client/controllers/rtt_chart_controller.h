#pragma once
// The non-visual object behind a round-trip-time chart. The chart component
// makes its series and hands each to the controller with the RTT series
// generator that measures it; the controller fills the series from the
// generator's stored samples, keeps the x axis window (following the newest
// sample unless the user dragged the chart away), keeps the top of the y
// axis at the highest visible value and thins the points of long windows.
// It never owns a series or a generator.
//
// An instantiable type of the QML module "corvane" (declared with
// QML_ELEMENT like the module's other C++ types), one instance per chart.
//
// Threads: GUI thread. A generator may add or clear samples on any thread:
// its signals reach the controller queued, and the samples are read only
// through the series' walks under its shared lock.

#include <QAbstractSeries>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "client/routes/rtt_samples.h"

class QXYSeries;

namespace corvane {

class RttChartController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime xAxisMin READ xAxisMin WRITE writeXAxisMin NOTIFY xAxisMinChanged)
    Q_PROPERTY(QDateTime xAxisMax READ xAxisMax WRITE writeXAxisMax NOTIFY xAxisMaxChanged)
    Q_PROPERTY(double yAxisMin READ yAxisMin NOTIFY yAxisMinChanged)
    Q_PROPERTY(double yAxisMax READ yAxisMax NOTIFY yAxisMaxChanged)
    Q_PROPERTY(bool autoscroll READ autoscroll WRITE setAutoscroll NOTIFY autoscrollChanged)
    Q_PROPERTY(double visibleDatapoints READ visibleDatapoints WRITE setVisibleDatapoints NOTIFY
                   visibleDatapointsChanged)

public:
    using x_axis_type = QDateTime;
    // Window length in seconds above which points are thinned, and the
    // divisor of the thinning step.
    static constexpr double kPointBudget = 400.0;

    explicit RttChartController(QObject* parent = nullptr);
    ~RttChartController() override;

    QDateTime xAxisMin() const { return xAxisMin_; }
    QDateTime xAxisMax() const { return xAxisMax_; }
    double yAxisMin() const { return 0.0; }
    double yAxisMax() const { return yMax_ + 1.0; }
    bool autoscroll() const { return autoscroll_; }
    void setAutoscroll(bool value);
    double visibleDatapoints() const { return visibleMinutes_; }
    void setVisibleDatapoints(double minutes);

    Q_INVOKABLE void addSeries(QAbstractSeries* series, corvane::RTT_SamplesGenerator* generator);
    Q_INVOKABLE void removeAllSeries();
    // Positive values move the window towards newer samples.
    Q_INVOKABLE void scrollRight(qint64 msec);

    // The number of series added since the list was last emptied.
    int seriesCount() const { return static_cast<int>(entries_.size()); }

    // The wall clock (ms since the epoch) that places the window while no
    // sample has come: tests set their own.
    void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

signals:
    void xAxisMinChanged(QDateTime value);
    void xAxisMaxChanged(QDateTime value);
    void yAxisMinChanged(double value);
    // The highest visible value, without the 1 the property adds.
    void yAxisMaxChanged(double value);
    void autoscrollChanged(bool value);
    void visibleDatapointsChanged(double value);

private:
    // What the last refill of a series walked, so that the next refill of a
    // window that only moved forward trims the front and reads just the
    // samples stored since. Valid while the samples it saw were in strictly
    // increasing time order.
    struct Drawn {
        bool valid = false;
        std::int64_t lower = 0;   // the window bounds walked, in ticks
        std::int64_t upper = 0;
        double minutes = 0;       // the window length, which sets the thinning
        bool any = false;         // a sample at or before `upper` was seen
        std::int64_t newest = 0;  // the newest such sample
        std::int64_t oldest = 0;  // the oldest sample stored at the time
        QList<QPointF> points;    // the list last given to the series
    };

    struct SeriesEntry {
        QAbstractSeries* series = nullptr;
        RTT_SamplesGenerator* generator = nullptr;
        double lastTime = 0;  // ms since the epoch
        int maxRtt = 0;
        Drawn drawn;
    };

    static QXYSeries* xy_target(QAbstractSeries* series);

    void writeXAxisMin(const QDateTime& value) { setXAxisMin(value, true); }
    void writeXAxisMax(const QDateTime& value) { setXAxisMax(value, false); }
    void setXAxisMin(const QDateTime& value, bool refresh);
    void setXAxisMax(const QDateTime& value, bool refresh);
    void moveXAxisTo(qint64 ms);
    void onSampleAdded(int index, const RTT_SamplesGenerator* generator, std::int64_t ticks);
    void onSamplesCleared(int index, const RTT_SamplesGenerator* generator);
    void updateSeries(int index, bool recalcYAxis);
    // The walk over every stored sample, and the shortcut for a window that
    // moved forward; the shortcut gives up (false) when it cannot be exact.
    void walkAllSamples(SeriesEntry& entry, std::int64_t lower, std::int64_t upper);
    bool walkNewSamples(SeriesEntry& entry, std::int64_t lower, std::int64_t upper);
    void updateAllSeries();
    void recalculateYAxisMax();
    void recalculateMostRecentSeries();
    bool isShowingMostRecent() const;
    // Where a window placed now ends: the newest sample, or the present
    // while there is none.
    qint64 placementEnd() const;

    std::vector<SeriesEntry> entries_;
    QDateTime xAxisMin_;
    QDateTime xAxisMax_;
    double yMax_ = 0;
    bool autoscroll_ = true;
    bool following_ = false;
    QObject* connections_;
    double mostRecentTime_ = 0;
    int mostRecentIndex_ = 0;
    double visibleMinutes_ = 1.0;
    std::function<qint64()> clock_ = [] { return QDateTime::currentMSecsSinceEpoch(); };
};

}  // namespace corvane
