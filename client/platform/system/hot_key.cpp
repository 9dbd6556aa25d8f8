/*
 * Holds at most one hot-key registration, with the window and identifier needed to release it.
 * Binding a new combination releases the old one first, then registers the new one under a fresh
 * identifier; on refusal it tries to put the old combination back. The destructor releases
 * whatever is still held.
 */
#include "client/platform/system/hot_key.h"

#include "client/log/log.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/prompt.h"
#include "client/platform/model/system_model.h"

#include <QCoreApplication>

namespace corvane {

std::atomic<int> HotKey::last_id_{0};

HotKey::~HotKey() {
    unbind();
}

int HotKey::bind(std::uint32_t modifiers, std::uint32_t virtual_key, WindowHandle window) {
    if (registered_ && modifiers == modifiers_ && virtual_key == virtual_key_) {
        return id_;
    }
    const bool had_combination = registered_;
    unbind();

    auto& hot_keys = SystemModel::hot_keys();
    // Counts up from 1, which keeps 0 free as the failure result; a refused attempt uses up its
    // number too.
    id_ = ++last_id_;
    if (hot_keys.register_key(window, id_, modifiers, virtual_key)) {
        window_ = window;
        modifiers_ = modifiers;
        virtual_key_ = virtual_key;
        registered_ = true;
        if (Log::enabled()) {
            Log::info(boost::format("Registered HotKey #%1%: vk=%2%, mods=%3%") % id_ % virtual_key % modifiers);
        }
        return id_;
    }

    // The members still hold the old combination, as they are written only on success.
    if (had_combination) {
        registered_ = hot_keys.register_key(window, id_, modifiers_, virtual_key_);
        if (registered_) {
            // The restored registration belongs to this window; keeping the old
            // one would make the next unbind miss it and leave the key taken.
            window_ = window;
        }
    }
    const auto error = last_error();
    const auto message = QCoreApplication::translate("HotKey", "Failed to rebind to hot key {%1, %2}, GLE=%3")
                             .arg(modifiers)
                             .arg(virtual_key)
                             .arg(error);
    if (Log::enabled()) {
        Log::error(message.toStdString());
    }
    Prompt::current()->show_error(QCoreApplication::translate("HotKey", "HotKey error"), message);
    // Zero even after a restore; registered() and id() then describe the old combination.
    return 0;
}

void HotKey::unbind() {
    if (!registered_) {
        return;
    }
    SystemModel::hot_keys().unregister_key(window_, id_);
    if (Log::enabled()) {
        Log::info(boost::format("Unregistered HotKey #%1%") % id_);
    }
    registered_ = false;
}

}  // namespace corvane
