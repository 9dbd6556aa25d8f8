#pragma once
// Samples added to chart series, followed to the frame that shows them: a
// sample counts as drawn when its series replaces its points, and as ready
// for a frame once the chart view has repainted its picture. Header-only,
// for the chart benchmarks.

#include <QGraphicsScene>
#include <QObject>
#include <QTimer>
#include <QXYSeries>
#include <QtCharts/QChart>

#include <cstddef>
#include <optional>
#include <vector>

#include "frame_latency.h"

namespace corvane::bench {

class ChartSamples {
public:
    ChartSamples(Frames& frames, std::size_t series) : frames_(frames), added_(series) {}

    ChartSamples(const ChartSamples&) = delete;
    ChartSamples& operator=(const ChartSamples&) = delete;

    // Follows series `i`. The chart view repaints its picture from a zero
    // timer it starts on its scene's `changed` (it connected first); one
    // started here runs after it, when the picture is ready for the next
    // frame.
    void watch(QXYSeries* series, std::size_t i) {
        QObject::connect(series, &QXYSeries::pointsReplaced, [this, i] {
            if (added_[i]) {
                drawn_.push_back(*added_[i]);
                added_[i].reset();
            }
        });
        if (scene_ == nullptr && series->chart() != nullptr) {
            scene_ = series->chart()->scene();
            QObject::connect(scene_, &QGraphicsScene::changed, [this] {
                QTimer::singleShot(0, [this] {
                    frames_.make_ready(drawn_);
                    drawn_.clear();
                });
            });
        }
    }

    // A sample was added to series `i` at `started`; only its latest counts.
    void added(std::size_t i, Clock::time_point started) { added_[i] = started; }

    bool has_scene() const { return scene_ != nullptr; }

private:
    Frames& frames_;
    // Each series' latest sample not yet drawn, and the ones drawn but not
    // yet repainted into the chart's picture.
    std::vector<std::optional<Clock::time_point>> added_;
    std::vector<Clock::time_point> drawn_;
    QGraphicsScene* scene_ = nullptr;
};

}  // namespace corvane::bench
