// The stand-in of the overlay's supported game: an X window that covers one
// monitor (or a smaller window on it), names its process in _NET_WM_PID,
// takes the input focus, and reports a present to the frame-timing feed at
// a steady rate. Its file name is the game's executable name, TL.exe.
//
//   TL.exe [--feed <path>] [--rate <hz>] [--monitor <n> | --windowed <n>] [--gpu-busy-us <us>]
//
// Monitors are numbered from the left (RandR's monitors, sorted by
// position). Prints "ready <window id>" once the window is mapped and
// focused, then takes commands on standard input, answering "ok" to each:
//   fullscreen <n>   cover monitor n
//   windowed <n>     an 800x600 window 100 pixels into monitor n
//   rate <hz>        presents per second (0: none)
//   focus            take the input focus again
//   clicks           answers "ok <n> <x> <y>": the button presses the window
//                    received so far and the root position of the last one
//   exit             end (as the end of the input does)

#include "compat/frametiming/present_reporter.h"

#include <poll.h>
#include <unistd.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_screen_t* screen = nullptr;
    xcb_window_t window = 0;

    std::vector<Rect> monitors() const {
        std::vector<Rect> list;
        auto* reply = xcb_randr_get_monitors_reply(connection, xcb_randr_get_monitors(connection, screen->root, 1),
                                                   nullptr);
        if (reply != nullptr) {
            for (auto it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem > 0;
                 xcb_randr_monitor_info_next(&it)) {
                list.push_back(Rect{it.data->x, it.data->y, it.data->width, it.data->height});
            }
            std::free(reply);
        }
        if (list.empty()) {
            list.push_back(Rect{0, 0, screen->width_in_pixels, screen->height_in_pixels});
        }
        std::sort(list.begin(), list.end(), [](const Rect& a, const Rect& b) {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        });
        return list;
    }

    std::optional<Rect> placement(int monitor, bool windowed) const {
        const auto list = monitors();
        if (monitor < 0 || monitor >= static_cast<int>(list.size())) {
            return std::nullopt;
        }
        auto rect = list[static_cast<std::size_t>(monitor)];
        if (windowed) {
            rect = Rect{rect.x + 100, rect.y + 100, 800, 600};
        }
        return rect;
    }

    void place(const Rect& rect) {
        const std::uint32_t values[] = {static_cast<std::uint32_t>(rect.x), static_cast<std::uint32_t>(rect.y),
                                        static_cast<std::uint32_t>(rect.width),
                                        static_cast<std::uint32_t>(rect.height)};
        xcb_configure_window(connection, window,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             values);
        sync();
    }

    void focus() {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
        sync();
    }

    // A round trip: everything sent before has been processed.
    void sync() {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    xcb_atom_t atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply != nullptr ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
        return value;
    }

    // Reads the queued events, counting button presses.
    void drain_events() {
        while (auto* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7F) == XCB_BUTTON_PRESS) {
                const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
                ++clicks;
                last_click_x = press->root_x;
                last_click_y = press->root_y;
            }
            std::free(event);
        }
    }

    int clicks = 0;
    int last_click_x = 0;
    int last_click_y = 0;
};

int fail(const std::string& reason) {
    std::printf("fail %s\n", reason.c_str());
    std::fflush(stdout);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string feed;
    double rate = 60;
    int monitor = 0;
    bool windowed = false;
    std::uint64_t gpu_busy_us = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const char* value = argv[i + 1];
        if (option == "--feed") feed = value;
        else if (option == "--rate") rate = std::atof(value);
        else if (option == "--monitor") monitor = std::atoi(value);
        else if (option == "--windowed") monitor = std::atoi(value), windowed = true;
        else if (option == "--gpu-busy-us") gpu_busy_us = std::strtoull(value, nullptr, 10);
        else return fail("unknown option " + option);
    }

    Display display;
    int screen_number = 0;
    display.connection = xcb_connect(nullptr, &screen_number);
    if (xcb_connection_has_error(display.connection) != 0) {
        return fail("no X display");
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(display.connection));
    for (int i = 0; i < screen_number; ++i) {
        xcb_screen_next(&screens);
    }
    display.screen = screens.data;
    const auto rect = display.placement(monitor, windowed);
    if (!rect) {
        return fail("no monitor " + std::to_string(monitor));
    }
    display.window = xcb_generate_id(display.connection);
    const std::uint32_t values[] = {display.screen->black_pixel,
                                    XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                        XCB_EVENT_MASK_BUTTON_PRESS};
    xcb_create_window(display.connection, XCB_COPY_FROM_PARENT, display.window, display.screen->root,
                      static_cast<std::int16_t>(rect->x), static_cast<std::int16_t>(rect->y),
                      static_cast<std::uint16_t>(rect->width), static_cast<std::uint16_t>(rect->height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, display.screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values);
    const std::uint32_t pid = static_cast<std::uint32_t>(::getpid());
    xcb_change_property(display.connection, XCB_PROP_MODE_REPLACE, display.window, display.atom("_NET_WM_PID"),
                        XCB_ATOM_CARDINAL, 32, 1, &pid);
    xcb_change_property(display.connection, XCB_PROP_MODE_REPLACE, display.window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                        8, 2, "TL");
    xcb_map_window(display.connection, display.window);
    xcb_flush(display.connection);
    // Mapped before it can take the focus.
    while (auto* event = xcb_wait_for_event(display.connection)) {
        const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            break;
        }
    }
    display.place(*rect);
    display.focus();
    std::printf("ready %u\n", display.window);
    std::fflush(stdout);

    std::unique_ptr<frametiming::PresentReporter> reporter;
    if (!feed.empty()) {
        reporter = std::make_unique<frametiming::PresentReporter>(feed);
    }
    using clock = std::chrono::steady_clock;
    auto next_present = clock::now();
    std::string pending;
    while (true) {
        int timeout_ms = -1;
        if (rate > 0) {
            const auto now = clock::now();
            if (now >= next_present) {
                if (reporter) {
                    reporter->report(gpu_busy_us);
                }
                next_present += std::chrono::nanoseconds(static_cast<std::int64_t>(1e9 / rate));
                if (next_present < now) {
                    next_present = now;  // behind: do not burst
                }
            }
            timeout_ms = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(next_present - clock::now()).count());
            timeout_ms = std::max(timeout_ms, 0);
        }
        pollfd input{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&input, 1, timeout_ms);
        display.drain_events();
        if (ready <= 0) {
            continue;
        }
        char buffer[256];
        const auto length = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (length <= 0) {
            break;
        }
        pending.append(buffer, static_cast<std::size_t>(length));
        std::size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            std::istringstream command(pending.substr(0, end));
            pending.erase(0, end + 1);
            std::string verb;
            command >> verb;
            if (verb == "exit") {
                return 0;
            }
            if (verb == "fullscreen" || verb == "windowed") {
                int n = 0;
                command >> n;
                const auto place = display.placement(n, verb == "windowed");
                if (!place) {
                    fail("no monitor " + std::to_string(n));
                    continue;
                }
                display.place(*place);
            } else if (verb == "rate") {
                command >> rate;
                next_present = clock::now();
            } else if (verb == "focus") {
                display.focus();
            } else if (verb == "clicks") {
                // Events sent before the round trip's reply are in by then.
                display.sync();
                display.drain_events();
                std::printf("ok %d %d %d\n", display.clicks, display.last_click_x, display.last_click_y);
                std::fflush(stdout);
                continue;
            }
            std::printf("ok\n");
            std::fflush(stdout);
        }
    }
    xcb_disconnect(display.connection);
    return 0;
}
