#pragma once
// The desktop's windows as the game overlay asks about them, in the shape of
// the Windows window-manager calls: the foreground window, the process that
// owns a window, a window's rectangle and the monitor it is on (the one it
// overlaps most, else the primary), all in root-relative (virtual-screen)
// pixels, right and bottom exclusive. Two forms:
//   - X11 (XcbWindowSystem): the active window (_NET_ACTIVE_WINDOW, else the
//     input focus, taken up to its top-level window), its _NET_WM_PID, and
//     the RandR 1.5 monitors (else the whole screen);
//   - the model (ModelWindowSystem): windows and monitors a test or an
//     offscreen run scripts; it starts with one 1920x1080 monitor and no
//     window.
//
// Threads: any; each call is answered on the calling thread.

#include "client/platform/model/hot_key_registry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

struct ScreenRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct MonitorInfo {
    ScreenRect monitor;
    ScreenRect work;
    bool primary = false;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // 0 when no window has the focus.
    virtual WindowHandle foreground_window() = 0;
    // 0 when the window names no process.
    virtual std::uint32_t window_process_id(WindowHandle window) = 0;
    virtual bool window_rect(WindowHandle window, ScreenRect* rect) = 0;
    // The window's monitor, the primary one when it is on none; false when
    // no monitor is known.
    virtual bool monitor_from_window(WindowHandle window, MonitorInfo* info) = 0;

    // The installed window system (the model's until another is installed).
    static std::shared_ptr<WindowSystem> current();
    // Start-up and tests; null puts the model back.
    static void install(std::shared_ptr<WindowSystem> system);

protected:
    // The monitor a rectangle overlaps most; the primary (else the first)
    // when it overlaps none; null when there are none.
    static const MonitorInfo* pick_monitor(const std::vector<MonitorInfo>& monitors, const ScreenRect* rect);
};

class ModelWindowSystem final : public WindowSystem {
public:
    ModelWindowSystem();

    WindowHandle foreground_window() override;
    std::uint32_t window_process_id(WindowHandle window) override;
    bool window_rect(WindowHandle window, ScreenRect* rect) override;
    bool monitor_from_window(WindowHandle window, MonitorInfo* info) override;

    void set_monitors(std::vector<MonitorInfo> monitors);
    void set_window(WindowHandle window, std::uint32_t pid, const ScreenRect& rect);
    void remove_window(WindowHandle window);
    void set_foreground(WindowHandle window);

private:
    struct Window {
        std::uint32_t pid = 0;
        ScreenRect rect;
    };

    std::mutex mutex_;
    std::vector<MonitorInfo> monitors_;
    std::map<WindowHandle, Window> windows_;
    WindowHandle foreground_ = 0;
};

// An X11 display through xcb; connects on first use to the display given,
// or $DISPLAY. Answers as with no window and no monitor when it cannot.
class XcbWindowSystem final : public WindowSystem {
public:
    explicit XcbWindowSystem(std::string display = {});
    ~XcbWindowSystem() override;

    WindowHandle foreground_window() override;
    std::uint32_t window_process_id(WindowHandle window) override;
    bool window_rect(WindowHandle window, ScreenRect* rect) override;
    bool monitor_from_window(WindowHandle window, MonitorInfo* info) override;

    // The display's monitors, as RandR reports them.
    std::vector<MonitorInfo> monitors();

private:
    struct Connection;
    Connection* connection();
    std::vector<MonitorInfo> monitors_locked();

    std::string display_;
    std::mutex mutex_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace corvane
