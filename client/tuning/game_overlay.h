#pragma once
// The game overlay: keeps the overlay apps the remote configuration allows
// (by built-in id), watches the foreground window twice a second, and when
// it is a fullscreen window of the supported game while an overlay app has
// its overlay switched on, makes that app active and emits show; when that
// ends, hide. Alongside it publishes the game's process id, the origin of
// the game's monitor and the ping of the app's connection.
//
// The desktop is reached through the platform's WindowSystem; what it needs
// of the application object (the HUD window, the live connections) and of
// the connections model (an app's connection) comes as functions.
//
// Threads: GUI thread.

#include "client/app/app_services.h"
#include "client/platform/system/window_system.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTimer;

namespace corvane {

class App;
class Connection;

// Whether the window covers its monitor exactly; x and y get the monitor's
// left and top when the monitor is known.
bool is_fullscreen(WindowSystem& windows, WindowHandle window, std::int32_t& x, std::int32_t& y);

class GameOverlay : public GameOverlayService {
    Q_OBJECT
public:
    struct Environment {
        // The HUD window's native handle (0 until known).
        std::function<WindowHandle()> hud_window;
        // The open proxied connections, in creation order.
        std::function<std::vector<std::shared_ptr<Connection>>()> live_connections;
        // The app's connection as the connections model shows it; null
        // when there is none or no model.
        std::function<std::shared_ptr<Connection>(std::int32_t app_id)> connection_for_app;
        // Null: the installed one.
        std::shared_ptr<WindowSystem> windows;
    };

    static constexpr std::uint32_t kOverlayAppIds[] = {1518, 1961};
    static constexpr const wchar_t* kSupportedExecutable = L"TL.exe";
    static constexpr int kPollIntervalMs = 500;

    GameOverlay(Environment environment, QObject* parent);

    void init(AppsRegistry* registry, RemoteConfigService* config) override;
    void stop() override;
    bool has_app(App* app) const override;

    int appPing() const override { return app_ping_; }
    int screenX() const override { return screen_x_; }
    int screenY() const override { return screen_y_; }
    std::uint32_t appPid() const override { return app_pid_; }

    // One look at the foreground window (the timer's tick).
    void poll();
    bool listening() const { return poll_timer_ != nullptr; }
    App* active_app() const { return active_app_; }

private:
    void add_app(App* app);
    void on_app_changed(App* app);
    void start_listening();
    App* find_app_for_process(const std::wstring& name) const;
    bool overlay_wanted(const App* app) const;
    bool is_foreground_app(const App* app) const;
    void activate(App* app);
    void deactivate();
    void update_ping();

    void set_app_ping(int value);
    void set_screen_x(int value);
    void set_screen_y(int value);
    void set_app_pid(std::uint32_t value);
    WindowSystem& windows();

    Environment environment_;
    int app_ping_ = 0;
    int screen_x_ = 0;
    int screen_y_ = 0;
    std::uint32_t app_pid_ = 0;
    std::vector<App*> apps_;
    App* active_app_ = nullptr;
    std::uint32_t foreground_pid_ = 0;
    std::wstring foreground_name_;
    bool foreground_fullscreen_ = false;
    WindowHandle foreground_window_ = 0;
    App* foreground_app_ = nullptr;
    QTimer* poll_timer_ = nullptr;
};

}  // namespace corvane
