/*
 * Follows the foreground window by polling and turns what it sees into show and hide signals plus
 * a few published numbers. init() collects the allowed apps, takes one look and starts the timer
 * if an app wants its overlay. From then on poll() compares the window with the last one seen and
 * calls activate() or deactivate() when the matching app changes. Signals from the apps themselves
 * go through on_app_changed(), which covers a setting switched while the window stays the same.
 */
#include "client/tuning/game_overlay.h"

#include "client/app/connection.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/log/log.h"
#include "client/log/log_format.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/process/processes.h"

#include <QTimer>

#include <algorithm>

namespace corvane {

// The origin is stored before the size is compared, so a windowed program still yields its
// monitor's position. On a 1920x1080 monitor a window of 1920x1040 returns false; when the monitor
// is unknown, x and y keep the caller's values.
bool is_fullscreen(WindowSystem& windows, WindowHandle window, std::int32_t& x, std::int32_t& y) {
    MonitorInfo monitor;
    if (!windows.monitor_from_window(window, &monitor)) {
        return false;
    }
    x = monitor.monitor.left;
    y = monitor.monitor.top;
    ScreenRect rect;
    return windows.window_rect(window, &rect) && rect == monitor.monitor;
}

GameOverlay::GameOverlay(Environment environment, QObject* parent)
    : GameOverlayService(parent), environment_(std::move(environment)) {}

WindowSystem& GameOverlay::windows() {
    // Looked up on first use and then kept, so a later change of the installed one is not noticed.
    if (!environment_.windows) {
        environment_.windows = WindowSystem::current();
    }
    return *environment_.windows;
}

void GameOverlay::init(AppsRegistry* registry, RemoteConfigService* config) {
    // Drops the app list, the timer and the active app of an earlier call before building anew.
    stop();
    if (registry != nullptr && config != nullptr) {
        for (const auto id : kOverlayAppIds) {
            if (!config->is_overlay_app(libcorvane::AppID{id})) {
                continue;
            }
            if (App* app = registry->find_app(static_cast<int>(id))) {
                add_app(app);
            }
        }
    }
    if (apps_.empty()) {
        Log::info("[Overlay] No apps supported");
        return;
    }
    // Refreshes the foreground fields at once, since is_foreground_app() in the loop judges by
    // them.
    poll();
    bool wanted_seen = false;
    for (App* app : apps_) {
        if (!overlay_wanted(app)) {
            continue;
        }
        wanted_seen = true;
        if (is_foreground_app(app)) {
            active_app_ = app;
            emit show();
            start_listening();
            return;
        }
    }
    // With no overlay switched on no timer runs; on_app_changed() starts it when one is.
    if (wanted_seen) {
        start_listening();
    }
}

void GameOverlay::add_app(App* app) {
    if (Log::enabled()) {
        Log::debug(make_log_format("[Overlay] Add app: #%1% - %2%") % app->id.value % app->name.toStdString());
    }
    connect(app, &App::enabled, this, [this, app] { on_app_changed(app); });
    connect(app, &App::disabled, this, [this, app] { on_app_changed(app); });
    connect(app, &App::enable_overlay_changed, this, [this, app](bool) { on_app_changed(app); });
    apps_.push_back(app);
}

bool GameOverlay::overlay_wanted(const App* app) const {
    // The list check makes an app that stop() has dropped count as not wanted, even if its signals
    // still arrive.
    return app != nullptr && app->overlay_enabled && std::find(apps_.begin(), apps_.end(), app) != apps_.end();
}

bool GameOverlay::is_foreground_app(const App* app) const {
    // Uses the process name remembered by the last poll instead of asking the system again.
    return foreground_fullscreen_ && find_app_for_process(foreground_name_) == app;
}

void GameOverlay::on_app_changed(App* app) {
    const bool wanted = overlay_wanted(app);
    if (wanted) {
        start_listening();
    }
    if (app == active_app_) {
        if (!wanted) {
            active_app_ = nullptr;
            emit hide();
        }
        // An active app that is still wanted is already shown, so nothing is emitted.
        return;
    }
    // Needed because poll() returns early while the window is unchanged: an overlay switched on
    // with the game already in front would otherwise not appear.
    if (wanted && is_foreground_app(app)) {
        activate(app);
    }
}

void GameOverlay::start_listening() {
    // Makes repeated calls harmless; there is at most one timer.
    if (poll_timer_ != nullptr) {
        return;
    }
    Log::debug("[Overlay] Listening for foreground app changes");
    poll_timer_ = new QTimer(this);
    connect(poll_timer_, &QTimer::timeout, this, &GameOverlay::poll);
    poll_timer_->start(kPollIntervalMs);
}

void GameOverlay::poll() {
    // Done before the early returns, so the ping is refreshed on each tick even when the window
    // stays the same.
    update_ping();
    const WindowHandle window = windows().foreground_window();
    const WindowHandle hud = environment_.hud_window ? environment_.hud_window() : 0;
    // The HUD coming to the front does not count as leaving the game, so the remembered state is
    // kept. While its handle is 0, a foreground window of 0 is skipped too.
    if (window == hud) {
        return;
    }
    std::int32_t x = 0;
    std::int32_t y = 0;
    const bool fullscreen = is_fullscreen(windows(), window, x, y);
    // Skips the process lookup when nothing differs. Going fullscreen or moving to another monitor
    // counts as a change even with the same window.
    if (window == foreground_window_ && fullscreen == foreground_fullscreen_ && x == screen_x_ && y == screen_y_) {
        return;
    }
    const auto pid = windows().window_process_id(window);
    foreground_window_ = window;
    foreground_pid_ = pid;
    foreground_name_ = get_process_name(pid);
    foreground_app_ = find_app_for_process(foreground_name_);
    foreground_fullscreen_ = fullscreen;
    set_screen_x(x);
    set_screen_y(y);
    if (Log::enabled()) {
        Log::debug(make_log_format("[Overlay] Foreground process changed: %1% (%2%) - fullscreen=%3%, screen=(%4%,%5%)") %
                   pid % low_bytes(foreground_name_) % (fullscreen ? 1 : 0) % x % y);
    }
    // The right program in a window gives no candidate, so leaving fullscreen hides the overlay.
    App* candidate = fullscreen ? foreground_app_ : nullptr;
    // Also true when both are null, so switching between unrelated windows emits no hide.
    if (candidate == active_app_) {
        return;
    }
    if (candidate != nullptr) {
        if (Log::enabled()) {
            Log::debug(make_log_format("[Overlay] App #%1% (%2%) is now active") % candidate->id.value %
                       candidate->name.toStdString());
        }
        activate(candidate);
    } else {
        Log::debug("[Overlay] Overlay app is not in active anymore");
        deactivate();
    }
}

App* GameOverlay::find_app_for_process(const std::wstring& name) const {
    // An exact, case-sensitive comparison.
    if (name != kSupportedExecutable) {
        return nullptr;
    }
    // The list follows the order of kOverlayAppIds: if both apps want the overlay, 1518 is chosen
    // before 1961.
    for (App* app : apps_) {
        if (overlay_wanted(app)) {
            return app;
        }
    }
    return nullptr;
}

void GameOverlay::activate(App* app) {
    // Set before show, so a slot that reads appPid() then already gets the game's process.
    set_app_pid(foreground_pid_);
    active_app_ = app;
    emit show();
    if (!environment_.live_connections) {
        return;
    }
    // Gives a ping right away instead of at the next tick. The first featured connection of the
    // app decides; without one the old number stays until update_ping() runs.
    for (const auto& connection : environment_.live_connections()) {
        if (connection && connection->app == app && connection->featured.load()) {
            set_app_ping(connection->lastPing().value_or(0));
            return;
        }
    }
}

void GameOverlay::deactivate() {
    if (app_pid_ != 0) {
        set_app_pid(0);
    }
    active_app_ = nullptr;
    // Emitted even when no app was active, as on each stop() and so on each init().
    emit hide();
}

void GameOverlay::update_ping() {
    // Stays 0 without an active app, without a connection or before a first ping.
    int value = 0;
    if (active_app_ != nullptr && environment_.connection_for_app) {
        if (const auto connection = environment_.connection_for_app(static_cast<std::int32_t>(active_app_->id.value))) {
            value = connection->lastPing().value_or(0);
        }
    }
    set_app_ping(value);
}

void GameOverlay::stop() {
    if (poll_timer_ != nullptr) {
        poll_timer_->stop();
        // Deletion waits for the event loop, so stop() may be called from a slot that runs inside
        // this timer's own timeout.
        poll_timer_->deleteLater();
        poll_timer_ = nullptr;
    }
    apps_.clear();
    foreground_app_ = nullptr;
    deactivate();
}

bool GameOverlay::has_app(App* app) const {
    return std::find(apps_.begin(), apps_.end(), app) != apps_.end();
}

// Like the other setters it emits only on a real change, and stores the value first so that slots
// read the new one.
void GameOverlay::set_app_ping(int value) {
    if (value != app_ping_) {
        app_ping_ = value;
        emit appPingChanged(value);
    }
}

void GameOverlay::set_screen_x(int value) {
    if (value != screen_x_) {
        screen_x_ = value;
        emit screenXChanged(value);
    }
}

void GameOverlay::set_screen_y(int value) {
    if (value != screen_y_) {
        screen_y_ = value;
        emit screenYChanged(value);
    }
}

void GameOverlay::set_app_pid(std::uint32_t value) {
    if (value != app_pid_) {
        app_pid_ = value;
        emit appPidChanged(value);
    }
}

}  // namespace corvane
