#pragma once
// What the frame benchmarks share: the latency from a change to the swap of
// the first frame that shows it, and its percentiles; the set-up of a
// benchmark's window and the scenes it loads from a QML file. Header-only;
// each benchmark is one program.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <numeric>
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
    double p50 = 0, p99 = 0, worst = 0, mean = 0;
    std::size_t count = 0;
};

inline Figures figures_of(std::vector<double> ms) {
    Figures f;
    f.count = ms.size();
    if (ms.empty()) {
        return f;
    }
    f.mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * (ms.size() - 1) + 0.5))]; };
    f.p50 = at(0.50);
    f.p99 = at(0.99);
    f.worst = ms.back();
    return f;
}

enum class RenderLoop {
    // Frames on the GUI thread, the change and its frame on one thread.
    basic,
    // The loop Qt chooses for the program on this display and driver.
    programs,
};

// Before the application object: frames in `loop` unless QSG_RENDER_LOOP
// says otherwise, as fast as they are made rather than at the display's
// rate.
inline void render_unthrottled(RenderLoop loop = RenderLoop::basic) {
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP") && loop == RenderLoop::basic) {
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

// Before the application exists: the Basic style, frames in `loop` unless
// QSG_RENDER_LOOP chooses one, and frames as fast as they are made rather
// than at the display's rate.
inline void prepare_frame_timing(RenderLoop loop = RenderLoop::basic) {
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    render_unthrottled(loop);
}

// One window of a benchmark, made from its scene file with the property
// `scene` naming what it shows, and the times from each counted change to
// the first frame swapped after it (a frame may also be made while the
// change is still being delivered).
struct SceneWindow {
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    // Frames may be swapped on a render thread of their own, so the change's
    // start and the frames' times are shared atomically.
    // 0 before the first change.
    std::atomic<Clock::rep> started{0};
    std::atomic<double> frame_ms{-1};
    // The last frame swapped since the change started.
    std::atomic<double> last_frame_ms{-1};
    // Whether the frames are swapped on a thread other than the window's.
    std::atomic<bool> render_thread{false};

    void start() {
        started = Clock::now().time_since_epoch().count();
        frame_ms = -1;
        last_frame_ms = -1;
    }
    double elapsed_ms() const {
        const Clock::duration since = Clock::now().time_since_epoch() - Clock::duration(started.load());
        return std::chrono::duration<double, std::milli>(since).count();
    }
    std::vector<double> times;
    // Of each counted time, what the change itself took (bindings, items
    // made) before the event loop ran again.
    std::vector<double> change_times;
    // What the last change took, counted or not.
    double last_change_ms = -1;
};

// `properties` are further initial properties of the scene's window.
// Exits the program when the scene cannot be made or shown.
inline std::unique_ptr<SceneWindow> open_scene(QQmlEngine& engine, const QString& file, const QString& name,
                                               QVariantMap properties = {}) {
    auto scene = std::make_unique<SceneWindow>();
    QQmlComponent component(&engine, QUrl::fromLocalFile(file));
    properties.insert(QStringLiteral("scene"), name);
    scene->root.reset(component.createWithInitialProperties(properties));
    scene->window = qobject_cast<QQuickWindow*>(scene->root.get());
    if (scene->window == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    QElapsedTimer shown;
    shown.start();
    while (!scene->window->isExposed() && shown.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (!scene->window->isExposed()) {
        std::fprintf(stderr, "the window of %s was not shown\n", qPrintable(name));
        std::exit(1);
    }
    SceneWindow* raw = scene.get();
    QObject::connect(
        scene->window, &QQuickWindow::frameSwapped, scene->window,
        [raw] {
            raw->render_thread = QThread::currentThread() != raw->window->thread();
            if (raw->started != 0) {
                const double at = raw->elapsed_ms();
                raw->last_frame_ms = at;
                double none = -1;
                raw->frame_ms.compare_exchange_strong(none, at);
            }
        },
        Qt::DirectConnection);
    return scene;
}

// Makes the change, runs the event loop until the next frame (2 s at
// most, counted as 2 s), keeps the time when counted, then lets the scene
// settle for `settle_ms`.
template <class Change>
void time_to_frame(SceneWindow& scene, Change&& change, bool counted, int settle_ms) {
    scene.start();
    change();
    const double change_ms = scene.elapsed_ms();
    scene.last_change_ms = change_ms;
    QElapsedTimer guard;
    guard.start();
    while (scene.frame_ms < 0 && guard.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    if (counted) {
        const double frame = scene.frame_ms;
        scene.times.push_back(frame < 0 ? 2000.0 : frame);
        scene.change_times.push_back(change_ms);
    }
    wait(settle_ms);
}

// Makes the change, then runs the event loop until the window has drawn
// no frame for `quiet_ms` (30 s at most, counted as 30 s): the change has
// settled at the last frame before that quiet, whose time is kept when
// counted. What a view makes after its first frame (rows filled in, pictures
// decoded) is thus part of the time.
template <class Change>
void time_to_settled_frame(SceneWindow& scene, Change&& change, bool counted, int quiet_ms = 150) {
    scene.start();
    change();
    const double change_ms = scene.elapsed_ms();
    scene.last_change_ms = change_ms;
    // Wakes the loop every 2 ms at least; it sleeps in between rather than
    // taking the CPU from the frames it waits for.
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(2);
    while (scene.elapsed_ms() < 30000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double now = scene.elapsed_ms();
        if (scene.last_frame_ms >= 0 && now - scene.last_frame_ms >= quiet_ms) {
            break;
        }
    }
    if (counted) {
        const double frame = scene.last_frame_ms;
        scene.times.push_back(frame < 0 ? 30000.0 : frame);
        scene.change_times.push_back(change_ms);
    }
}

}  // namespace corvane::bench
