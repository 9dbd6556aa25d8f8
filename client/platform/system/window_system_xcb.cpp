#include "client/platform/system/window_system.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace corvane {

struct XcbWindowSystem::Connection {
    xcb_connection_t* xcb = nullptr;
    xcb_window_t root = 0;
    std::int32_t screen_width = 0;
    std::int32_t screen_height = 0;
    xcb_atom_t active_window = XCB_ATOM_NONE;
    xcb_atom_t wm_pid = XCB_ATOM_NONE;
    bool randr = false;

    ~Connection() {
        if (xcb != nullptr) {
            xcb_disconnect(xcb);
        }
    }

    xcb_atom_t atom(const char* name) {
        auto* reply =
            xcb_intern_atom_reply(xcb, xcb_intern_atom(xcb, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                                  nullptr);
        const xcb_atom_t value = reply != nullptr ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
        return value;
    }

    // The first 32-bit item of a window's property, when it has one.
    std::optional<std::uint32_t> cardinal(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
        if (property == XCB_ATOM_NONE) {
            return std::nullopt;
        }
        auto* reply = xcb_get_property_reply(xcb, xcb_get_property(xcb, 0, window, property, type, 0, 1), nullptr);
        std::optional<std::uint32_t> value;
        if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
            value = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        }
        std::free(reply);
        return value;
    }

    // The window's ancestor just below the root (the window itself for a top-level one).
    xcb_window_t top_level(xcb_window_t window) {
        for (int depth = 0; depth < 64 && window != 0 && window != root; ++depth) {
            auto* reply = xcb_query_tree_reply(xcb, xcb_query_tree(xcb, window), nullptr);
            if (reply == nullptr) {
                return 0;
            }
            const auto parent = reply->parent;
            std::free(reply);
            if (parent == root || parent == 0) {
                return window;
            }
            window = parent;
        }
        return window == root ? 0 : window;
    }
};

XcbWindowSystem::XcbWindowSystem(std::string display) : display_(std::move(display)) {}

XcbWindowSystem::~XcbWindowSystem() = default;

XcbWindowSystem::Connection* XcbWindowSystem::connection() {
    if (connection_) {
        return xcb_connection_has_error(connection_->xcb) == 0 ? connection_.get() : nullptr;
    }
    auto made = std::make_unique<Connection>();
    int screen_number = 0;
    made->xcb = xcb_connect(display_.empty() ? nullptr : display_.c_str(), &screen_number);
    if (made->xcb == nullptr || xcb_connection_has_error(made->xcb) != 0) {
        connection_ = std::move(made);
        return nullptr;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(made->xcb));
    for (int i = 0; i < screen_number && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem > 0) {
        made->root = screens.data->root;
        made->screen_width = screens.data->width_in_pixels;
        made->screen_height = screens.data->height_in_pixels;
    }
    made->active_window = made->atom("_NET_ACTIVE_WINDOW");
    made->wm_pid = made->atom("_NET_WM_PID");
    auto* version = xcb_randr_query_version_reply(made->xcb, xcb_randr_query_version(made->xcb, 1, 5), nullptr);
    made->randr = version != nullptr && (version->major_version > 1 || version->minor_version >= 5);
    std::free(version);
    connection_ = std::move(made);
    return connection_.get();
}

WindowHandle XcbWindowSystem::foreground_window() {
    std::lock_guard lock(mutex_);
    auto* c = connection();
    if (c == nullptr) {
        return 0;
    }
    if (const auto active = c->cardinal(c->root, c->active_window, XCB_ATOM_WINDOW); active && *active != 0) {
        return *active;
    }
    auto* focus = xcb_get_input_focus_reply(c->xcb, xcb_get_input_focus(c->xcb), nullptr);
    xcb_window_t window = focus != nullptr ? focus->focus : 0;
    std::free(focus);
    if (window == XCB_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT || window == c->root) {
        return 0;
    }
    return c->top_level(window);
}

std::uint32_t XcbWindowSystem::window_process_id(WindowHandle window) {
    std::lock_guard lock(mutex_);
    auto* c = connection();
    if (c == nullptr || window == 0) {
        return 0;
    }
    return c->cardinal(static_cast<xcb_window_t>(window), c->wm_pid, XCB_ATOM_CARDINAL).value_or(0);
}

bool XcbWindowSystem::window_rect(WindowHandle window, ScreenRect* rect) {
    std::lock_guard lock(mutex_);
    auto* c = connection();
    if (c == nullptr || window == 0) {
        return false;
    }
    const auto id = static_cast<xcb_window_t>(window);
    auto* geometry = xcb_get_geometry_reply(c->xcb, xcb_get_geometry(c->xcb, id), nullptr);
    auto* origin =
        xcb_translate_coordinates_reply(c->xcb, xcb_translate_coordinates(c->xcb, id, c->root, 0, 0), nullptr);
    const bool ok = geometry != nullptr && origin != nullptr;
    if (ok) {
        *rect = ScreenRect{origin->dst_x, origin->dst_y, origin->dst_x + geometry->width,
                           origin->dst_y + geometry->height};
    }
    std::free(geometry);
    std::free(origin);
    return ok;
}

std::vector<MonitorInfo> XcbWindowSystem::monitors() {
    std::lock_guard lock(mutex_);
    return monitors_locked();
}

std::vector<MonitorInfo> XcbWindowSystem::monitors_locked() {
    std::vector<MonitorInfo> list;
    auto* c = connection();
    if (c == nullptr) {
        return list;
    }
    if (c->randr) {
        auto* reply = xcb_randr_get_monitors_reply(c->xcb, xcb_randr_get_monitors(c->xcb, c->root, 1), nullptr);
        if (reply != nullptr) {
            for (auto it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem > 0;
                 xcb_randr_monitor_info_next(&it)) {
                const ScreenRect area{it.data->x, it.data->y, it.data->x + it.data->width, it.data->y + it.data->height};
                list.push_back(MonitorInfo{area, area, it.data->primary != 0});
            }
            std::free(reply);
        }
    }
    if (list.empty() && c->screen_width > 0) {
        const ScreenRect area{0, 0, c->screen_width, c->screen_height};
        list.push_back(MonitorInfo{area, area, true});
    }
    return list;
}

bool XcbWindowSystem::monitor_from_window(WindowHandle window, MonitorInfo* info) {
    ScreenRect rect;
    const bool has_rect = window_rect(window, &rect);
    std::lock_guard lock(mutex_);
    const auto list = monitors_locked();
    const auto* monitor = pick_monitor(list, has_rect ? &rect : nullptr);
    if (monitor == nullptr) {
        return false;
    }
    *info = *monitor;
    return true;
}

}  // namespace corvane
