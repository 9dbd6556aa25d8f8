#pragma once
// What the chart benchmarks share: the latency from a change to the swap of
// the first frame that shows it, and its percentiles. Header-only; each
// benchmark is one program.

#include <QEventLoop>
#include <QObject>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <vector>

#include "client/routes/rtt_samples.h"

namespace corvane::bench {

using Clock = std::chrono::steady_clock;

inline corvane::time_point system_now() {
    return std::chrono::time_point_cast<corvane::RttTicks>(std::chrono::system_clock::now());
}

// Changes waiting for a frame, and the latencies of the frames that showed
// them. `ready` belongs to the GUI thread, `in_frame` to the thread that
// renders; the hand-over happens during synchronisation, while the GUI
// thread waits.
class Frames {
public:
    explicit Frames(QQuickWindow* window) {
        synchronizing_ = QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window,
            [this] {
                in_frame_.insert(in_frame_.end(), ready.begin(), ready.end());
                ready.clear();
            },
            Qt::DirectConnection);
        swapped_ = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                const auto now = Clock::now();
                std::lock_guard lock(mutex_);
                for (const auto started : in_frame_) {
                    ms_.push_back(std::chrono::duration<double, std::milli>(now - started).count());
                }
                in_frame_.clear();
            },
            Qt::DirectConnection);
    }

    // The window may outlive the measurement and go on rendering.
    ~Frames() {
        QObject::disconnect(synchronizing_);
        QObject::disconnect(swapped_);
    }

    Frames(const Frames&) = delete;
    Frames& operator=(const Frames&) = delete;

    std::vector<Clock::time_point> ready;
    // From the change to its being ready for a frame (GUI thread).
    std::vector<double> ready_ms;

    void make_ready(const std::vector<Clock::time_point>& changes) {
        const auto now = Clock::now();
        for (const auto started : changes) {
            ready.push_back(started);
            ready_ms.push_back(std::chrono::duration<double, std::milli>(now - started).count());
        }
    }

    std::vector<double> take() {
        ready_ms.clear();
        std::lock_guard lock(mutex_);
        return std::move(ms_);
    }

private:
    QMetaObject::Connection synchronizing_;
    QMetaObject::Connection swapped_;
    std::vector<Clock::time_point> in_frame_;
    std::mutex mutex_;
    std::vector<double> ms_;
};

struct Figures {
    double p50 = 0, p99 = 0, worst = 0;
    std::size_t count = 0;
};

inline Figures figures_of(std::vector<double> ms) {
    Figures f;
    f.count = ms.size();
    if (ms.empty()) {
        return f;
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * (ms.size() - 1) + 0.5))]; };
    f.p50 = at(0.50);
    f.p99 = at(0.99);
    f.worst = ms.back();
    return f;
}

// Before the application object: frames on the GUI thread (the basic
// render loop, unless QSG_RENDER_LOOP says otherwise), as fast as they are
// made rather than at the display's rate.
inline void render_unthrottled() {
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) {
        qputenv("QSG_RENDER_LOOP", "basic");
    }
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
}

// Runs the event loop for `ms` milliseconds.
inline void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace corvane::bench
