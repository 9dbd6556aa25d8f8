#include "client/platform/model/hot_key_registry.h"

#include "client/platform/base/last_error.h"
#include "client/platform/base/win_constants.h"

namespace corvane {

HotKeyRegistry::Combination HotKeyRegistry::combination(std::uint32_t modifiers, std::uint32_t virtual_key) {
    // Auto-repeat suppression does not make a different combination.
    return {modifiers & ~win::kModNoRepeat, virtual_key};
}

bool HotKeyRegistry::register_key(WindowHandle window, int id, std::uint32_t modifiers,
                                  std::uint32_t virtual_key) {
    std::lock_guard lock(mutex_);
    const auto wanted = combination(modifiers, virtual_key);
    bool taken = other_programs_.count(wanted) != 0 || registrations_.count({window, id}) != 0;
    for (const auto& [key, message] : registrations_) {
        taken = taken || combination(message.modifiers, message.virtual_key) == wanted;
    }
    if (taken) {
        set_last_error(win::kErrorHotkeyAlreadyRegistered);
        return false;
    }
    registrations_[{window, id}] = HotKeyMessage{window, id, modifiers, virtual_key};
    return true;
}

bool HotKeyRegistry::unregister_key(WindowHandle window, int id) {
    std::lock_guard lock(mutex_);
    if (registrations_.erase({window, id}) == 0) {
        set_last_error(win::kErrorHotkeyNotRegistered);
        return false;
    }
    return true;
}

void HotKeyRegistry::hold_for_other_program(std::uint32_t modifiers, std::uint32_t virtual_key) {
    std::lock_guard lock(mutex_);
    other_programs_.insert(combination(modifiers, virtual_key));
}

void HotKeyRegistry::release_for_other_program(std::uint32_t modifiers, std::uint32_t virtual_key) {
    std::lock_guard lock(mutex_);
    other_programs_.erase(combination(modifiers, virtual_key));
}

bool HotKeyRegistry::press(std::uint32_t modifiers, std::uint32_t virtual_key) {
    std::vector<std::function<void(const HotKeyMessage&)>> listeners;
    HotKeyMessage delivered;
    bool found = false;
    {
        std::lock_guard lock(mutex_);
        const auto pressed = combination(modifiers, virtual_key);
        for (const auto& [key, message] : registrations_) {
            if (combination(message.modifiers, message.virtual_key) == pressed) {
                delivered = message;
                found = true;
                break;
            }
        }
        if (!found) {
            return false;
        }
        for (const auto& [token, listener] : listeners_) {
            listeners.push_back(listener);
        }
    }
    for (const auto& listener : listeners) {
        listener(delivered);
    }
    return true;
}

int HotKeyRegistry::add_listener(std::function<void(const HotKeyMessage&)> listener) {
    std::lock_guard lock(mutex_);
    const int token = next_token_++;
    listeners_[token] = std::move(listener);
    return token;
}

void HotKeyRegistry::remove_listener(int token) {
    std::lock_guard lock(mutex_);
    listeners_.erase(token);
}

}  // namespace corvane
