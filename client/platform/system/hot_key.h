#pragma once
// One system-wide hot-key registration of a feature; it can be re-bound to
// another combination at any time and is released on destruction. Used by
// one thread (the GUI thread in practice).

#include "client/platform/model/hot_key_registry.h"

#include <atomic>
#include <cstdint>

namespace corvane {

class HotKey {
public:
    HotKey() = default;
    ~HotKey();
    HotKey(const HotKey&) = delete;
    HotKey& operator=(const HotKey&) = delete;

    // Registers the combination (modifiers as kMod*, a virtual-key code) for
    // the window (0: the calling thread's queue). Returns the identifier of
    // the registration in force, or 0 when the combination could not be
    // registered; then the previous combination is registered again where
    // possible and the user is told through the prompt's error dialog.
    int bind(std::uint32_t modifiers, std::uint32_t virtual_key, WindowHandle window);
    void unbind();

    int id() const { return id_; }
    bool registered() const { return registered_; }

private:
    static std::atomic<int> last_id_;

    int id_ = 0;
    bool registered_ = false;
    WindowHandle window_ = 0;
    std::uint32_t modifiers_ = 0;
    std::uint32_t virtual_key_ = 0;
};

}  // namespace corvane
