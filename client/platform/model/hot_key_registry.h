#pragma once
// The model's system-wide hot keys: which key combinations are registered,
// by whom, and where a press is delivered. A combination belongs to one
// registration at a time, whether ours or another program's. Key presses
// are injected (press), by tests or by a key source of the desktop.
// Thread-safe; listeners run on the thread that calls press.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace corvane {

// A native window handle; 0 stands for the registering thread's queue.
using WindowHandle = std::uintptr_t;

struct HotKeyMessage {
    WindowHandle window = 0;
    int id = 0;
    std::uint32_t modifiers = 0;
    std::uint32_t virtual_key = 0;
};

class HotKeyRegistry {
public:
    // As RegisterHotKey: false with last error kErrorHotkeyAlreadyRegistered
    // when the combination or the window's id is taken.
    bool register_key(WindowHandle window, int id, std::uint32_t modifiers, std::uint32_t virtual_key);
    // As UnregisterHotKey: false with last error kErrorHotkeyNotRegistered.
    bool unregister_key(WindowHandle window, int id);

    // Another program takes or gives back a combination.
    void hold_for_other_program(std::uint32_t modifiers, std::uint32_t virtual_key);
    void release_for_other_program(std::uint32_t modifiers, std::uint32_t virtual_key);

    // A key press; true when one of our registrations took it and its
    // message went to the listeners.
    bool press(std::uint32_t modifiers, std::uint32_t virtual_key);

    int add_listener(std::function<void(const HotKeyMessage&)> listener);
    void remove_listener(int token);

private:
    using Combination = std::pair<std::uint32_t, std::uint32_t>;
    static Combination combination(std::uint32_t modifiers, std::uint32_t virtual_key);

    std::mutex mutex_;
    std::map<std::pair<WindowHandle, int>, HotKeyMessage> registrations_;
    std::set<Combination> other_programs_;
    std::map<int, std::function<void(const HotKeyMessage&)>> listeners_;
    int next_token_ = 1;
};

}  // namespace corvane
