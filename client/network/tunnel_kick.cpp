#include "client/network/tunnel_kick.h"

#include <QAbstractEventDispatcher>
#include <QKeySequence>
#include <QPointer>

#include <netinet/in.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "client/core/thread_handoff.h"
#include "client/log/log.h"
#include "client/network/address_conversion.h"
#include "client/network/hot_key_event_filter.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/model/hot_key_registry.h"
#include "client/platform/model/system_model.h"
#include "client/platform/net/tcp_table.h"
#include "client/platform/process/processes.h"
#include "client/platform/system/hot_key.h"

namespace corvane {
namespace {

struct ModifierRow {
    int qt;
    std::uint32_t system;
};
constexpr ModifierRow kModifiers[] = {
    {Qt::ShiftModifier, win::kModShift},
    {Qt::ControlModifier, win::kModControl},
    {Qt::AltModifier, win::kModAlt},
};

bool is_denial(std::uint32_t error) {
    // The system's refusals, and the kernel's for a process without CAP_NET_ADMIN.
    return error == win::kErrorAccessDenied || error == 317 || error == EPERM || error == EACCES;
}

}  // namespace

TunnelKick::TunnelKick(QObject* parent) : TunnelKickService(parent) {}

TunnelKick::~TunnelKick() {
    stop_listening();
    hot_key_.reset();
    if (filter_) {
        if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
            dispatcher->removeNativeEventFilter(filter_.get());
        }
    }
}

void TunnelKick::set_key_sequence(int key_code, int modifiers) {
    key_code_ = key_code;
    modifiers_ = modifiers;
    if (enabled_) {
        set_enabled(false);
        set_enabled(true);
    }
}

void TunnelKick::set_enabled(bool enable) {
    if (enable == enabled_) {
        return;
    }
    enabled_ = enable;
    if (!enable) {
        hot_key_.reset();
        description_.clear();
        stop_listening();
        if (filter_) {
            if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
                dispatcher->removeNativeEventFilter(filter_.get());
            }
            filter_.reset();
        }
        return;
    }

    const int key = key_code_ & 0xFFFFFF;
    if (!((key >= 0x30 && key <= 0x39) || (key >= 0x41 && key <= 0x5A))) {
        return;
    }
    std::uint32_t system_modifiers = 0;
    int combination = key_code_;
    for (const auto& row : kModifiers) {
        if ((modifiers_ & row.qt) != 0) {
            system_modifiers |= row.system;
            combination |= row.qt;
        }
    }
    if (system_modifiers == 0) {
        system_modifiers = win::kModControl | win::kModAlt;
        combination |= Qt::ControlModifier | Qt::AltModifier;
    }
    const QString description = QKeySequence(combination).toString(QKeySequence::NativeText);

    if (!hot_key_) {
        hot_key_ = std::make_unique<HotKey>();
    }
    const int id = hot_key_->bind(system_modifiers, static_cast<std::uint32_t>(key), 0);
    if (id == 0) {
        return;
    }
    if (!filter_) {
        filter_ = std::make_unique<HotKeyEventFilter>([this] { kick(); });
        if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
            dispatcher->installNativeEventFilter(filter_.get());
        }
    }
    filter_->set_hot_key_id(id);
    listen_for_presses();
    description_ = description;
    emit key_sequence_changed(key_code_, modifiers_, description_);
    if (Log::enabled()) {
        Log::info("Assigned new sequence for TunnelKick: " + description_.toStdString());
    }
}

void TunnelKick::listen_for_presses() {
    if (listener_ != 0) {
        return;
    }
    // A press may come from any thread; the message goes to this object's
    // thread, whose dispatcher hands it to the native filters.
    QPointer<TunnelKick> self(this);
    listener_ = SystemModel::hot_keys().add_listener([self](const HotKeyMessage& message) {
        if (message.window != 0) {
            return;
        }
        post_queued(self.data(), [id = message.id] { deliver_hot_key_message(id); });
    });
}

void TunnelKick::stop_listening() {
    if (listener_ != 0) {
        SystemModel::hot_keys().remove_listener(listener_);
        listener_ = 0;
    }
}

void TunnelKick::kick() {
    const std::uint32_t pid = foreground_process_id();
    std::vector<TcpTableRow> rows;
    if (!read_tcp_table(AF_INET, &rows)) {
        if (Log::enabled()) {
            Log::error(boost::format("Failed to get extended TCP-table, GLE=%1%") % last_error());
        }
        return;
    }
    // Owner 0 means unknown here (sockets of other users or of the kernel):
    // with no foreground program, nothing is closed.
    if (pid == 0) {
        return;
    }
    for (const auto& row : rows) {
        if (row.owning_pid != pid) {
            continue;
        }
        const std::uint32_t error = destroy_tcp_connection(AF_INET, row.local_address.data(), row.local_port,
                                                           row.remote_address.data(), row.remote_port,
                                                           row.scope_id);
        if (error == 0) {
            if (Log::enabled()) {
                in_addr local{}, remote{};
                std::memcpy(&local, row.local_address.data(), 4);
                std::memcpy(&remote, row.remote_address.data(), 4);
                Log::info(boost::format("[TunnelKick] Closed TCP-connection from %1%:%2% to %3%:%4% of process %5%") %
                          net_ipv4_to_string(local) % ntohs(row.local_port) % net_ipv4_to_string(remote) %
                          ntohs(row.remote_port) % pid);
            }
        } else if (is_denial(error) && Log::enabled()) {
            Log::error("Denied to modify TCP-tables of another processes");
        }
    }
}

}  // namespace corvane
