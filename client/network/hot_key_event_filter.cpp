#include "client/network/hot_key_event_filter.h"

#include <QAbstractEventDispatcher>

#include <exception>
#include <stdexcept>

#include "client/log/log.h"

namespace corvane {

HotKeyEventFilter::HotKeyEventFilter(const std::function<void()>& callback) : callback_(callback) {}

HotKeyEventFilter::~HotKeyEventFilter() = default;

void HotKeyEventFilter::set_hot_key_id(std::int64_t id) {
    id_ = id;
    active_ = true;
}

bool HotKeyEventFilter::nativeEventFilter(const QByteArray&, void* message, qintptr*) {
    const auto* msg = static_cast<const NativeMessage*>(message);
    if (msg == nullptr || msg->message != kWmHotkey || !active_ ||
        msg->wParam != static_cast<std::uintptr_t>(id_)) {
        return false;
    }
    try {
        if (!callback_) {
            throw std::bad_function_call();
        }
        callback_();
        return true;
    } catch (const std::exception& e) {
        if (Log::enabled()) {
            Log::error(boost::format("Failed to process native event %1%: %2%") % msg->message % e.what());
        }
        return false;
    }
}

bool deliver_hot_key_message(int id) {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr) {
        return false;
    }
    NativeMessage message;
    message.message = kWmHotkey;
    message.wParam = static_cast<std::uintptr_t>(id);
    qintptr result = 0;
    return dispatcher->filterNativeEvent(QByteArrayLiteral("windows_generic_MSG"), &message, &result);
}

}  // namespace corvane
