#include "client/platform/system/window_system.h"

#include <algorithm>
#include <atomic>

namespace corvane {

namespace {

std::shared_ptr<WindowSystem>& installed() {
    static std::shared_ptr<WindowSystem> system = std::make_shared<ModelWindowSystem>();
    return system;
}

std::int64_t overlap(const ScreenRect& a, const ScreenRect& b) {
    const std::int64_t width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const std::int64_t height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

std::shared_ptr<WindowSystem> WindowSystem::current() {
    return std::atomic_load(&installed());
}

void WindowSystem::install(std::shared_ptr<WindowSystem> system) {
    if (!system) {
        system = std::make_shared<ModelWindowSystem>();
    }
    std::atomic_store(&installed(), std::move(system));
}

const MonitorInfo* WindowSystem::pick_monitor(const std::vector<MonitorInfo>& monitors, const ScreenRect* rect) {
    const MonitorInfo* best = nullptr;
    std::int64_t best_area = 0;
    if (rect != nullptr) {
        for (const auto& monitor : monitors) {
            const auto area = overlap(monitor.monitor, *rect);
            if (area > best_area) {
                best = &monitor;
                best_area = area;
            }
        }
    }
    if (best != nullptr) {
        return best;
    }
    for (const auto& monitor : monitors) {
        if (monitor.primary) {
            return &monitor;
        }
    }
    return monitors.empty() ? nullptr : &monitors.front();
}

ModelWindowSystem::ModelWindowSystem() {
    monitors_.push_back(MonitorInfo{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, true});
}

WindowHandle ModelWindowSystem::foreground_window() {
    std::lock_guard lock(mutex_);
    return foreground_;
}

std::uint32_t ModelWindowSystem::window_process_id(WindowHandle window) {
    std::lock_guard lock(mutex_);
    const auto it = windows_.find(window);
    return it == windows_.end() ? 0 : it->second.pid;
}

bool ModelWindowSystem::window_rect(WindowHandle window, ScreenRect* rect) {
    std::lock_guard lock(mutex_);
    const auto it = windows_.find(window);
    if (it == windows_.end()) {
        return false;
    }
    *rect = it->second.rect;
    return true;
}

bool ModelWindowSystem::monitor_from_window(WindowHandle window, MonitorInfo* info) {
    std::lock_guard lock(mutex_);
    const auto it = windows_.find(window);
    const auto* monitor = pick_monitor(monitors_, it == windows_.end() ? nullptr : &it->second.rect);
    if (monitor == nullptr) {
        return false;
    }
    *info = *monitor;
    return true;
}

void ModelWindowSystem::set_monitors(std::vector<MonitorInfo> monitors) {
    std::lock_guard lock(mutex_);
    monitors_ = std::move(monitors);
}

void ModelWindowSystem::set_window(WindowHandle window, std::uint32_t pid, const ScreenRect& rect) {
    std::lock_guard lock(mutex_);
    windows_[window] = Window{pid, rect};
}

void ModelWindowSystem::remove_window(WindowHandle window) {
    std::lock_guard lock(mutex_);
    windows_.erase(window);
    if (foreground_ == window) {
        foreground_ = 0;
    }
}

void ModelWindowSystem::set_foreground(WindowHandle window) {
    std::lock_guard lock(mutex_);
    foreground_ = window;
}

}  // namespace corvane
