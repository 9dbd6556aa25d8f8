#pragma once
// Catches one hot key's message in the GUI thread's native event stream and
// runs a callback for it. The message is a native window message record
// (NativeMessage); hot-key presses of the model reach the dispatcher's
// native filters through post_hot_key_message.

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <functional>

namespace corvane {

// The shape of a native window message.
struct NativeMessage {
    std::uintptr_t hwnd = 0;
    std::uint32_t message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

inline constexpr std::uint32_t kWmHotkey = 0x0312;

class HotKeyEventFilter : public QAbstractNativeEventFilter {
public:
    explicit HotKeyEventFilter(const std::function<void()>& callback);
    ~HotKeyEventFilter() override;

    // Sets the id of the registration whose messages are ours, and activates.
    void set_hot_key_id(std::int64_t id);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool active_ = false;
    std::int64_t id_ = 0;
    std::function<void()> callback_;
};

// Hands a hot-key message to the native event filters of the calling
// thread's event dispatcher, as the system delivers WM_HOTKEY; whether one
// of them consumed it.
bool deliver_hot_key_message(int id);

}  // namespace corvane
