// The network map's periodic work: one bridge pinged from every interface
// per step, and the refresh of the remote pings.

#include <exception>
#include <stdexcept>
#include <string>

#include "libcorvane/api/library_settings.h"
#include "libcorvane/api/log.h"
#include "libcorvane/routing/bridge_ping.h"
#include "libcorvane/routing/client_ping.h"
#include "libcorvane/routing/interface_address.h"
#include "libcorvane/routing/network_map.h"

namespace libcorvane {
namespace {

// Collects the lowest value per interface and IP version for one bridge
// while its chains run; the bridge's list is replaced when the last pinger
// lets go of the session.
class BackgroundSession final : public BridgePinger::UserData {
public:
    explicit BackgroundSession(std::shared_ptr<BridgeServer> bridge) : bridge_(std::move(bridge)) {}

    ~BackgroundSession() override {
        // A step whose every start failed measured nothing: the old values
        // stay instead of being wiped.
        if (started) {
            bridge_->pings = std::move(pings);
        }
    }

    ClientPings pings;
    bool started = false;

private:
    std::shared_ptr<BridgeServer> bridge_;
};

void on_background_result(BridgePinger* pinger, std::uint32_t protocol, std::uint8_t ip_version, Ping value) {
    auto* session = dynamic_cast<BackgroundSession*>(pinger->user_data.get());
    if (session == nullptr) {
        throw std::logic_error("Bad ping session cast");
    }
    if (ip_version != 4 && ip_version != 6) {
        throw std::logic_error("Invalid IP-address version");
    }
    if (logging_enabled()) {
        log_debug_string(Error::format("Ping to bridge #{} using {} via {} is {} ms.", pinger->bridge()->id.value,
                                       ping_protocol_text(protocol, ip_version),
                                       interface_address_text(*pinger->interface(), ip_version), value)
                             .message());
    }
    std::optional<Ping>& slot = client_ping_slot(session->pings, pinger->interface()->id, ip_version);
    if (!slot || *slot > value) {
        slot = value;
    }
}

void on_background_finished(BridgePinger* pinger) {
    if (pinger->next) {
        if (const Error error = pinger->next->start(); !error.ok()) {
            log_error("Cannot start next background pinger: %s", error.message());
        }
    }
}

}  // namespace

void NetworkMap::start_background_pinging() {
    background_round_.clear();
    if (bridges_.empty()) {
        log_warning("No bridges to ping in background");
        return;
    }
    background_round_.reserve(bridges_.size());
    for (const auto& [id, bridge] : bridges_) {
        background_round_.push_back(bridge);
    }
    flags_ |= kBackgroundPinging;
    background_index_ = 0;
    async_ping_next_available_bridge();
    flags_ |= kRemotePingsUpdating;
    update_remote_pings(clock());
}

void NetworkMap::async_ping_next_available_bridge() {
    async_ping_next_available_bridge(clock());
}

void NetworkMap::async_ping_next_available_bridge(Clock::time_point now) {
    if (stopped_ || !background_routes_updating()) {
        return;
    }
    Error failure;
    try {
        if (!background_round_.empty()) {
            const std::size_t i = background_index_ < background_round_.size() ? background_index_ : 0;
            background_index_ = i + 1;
            const std::shared_ptr<BridgeServer>& bridge = background_round_[i];
            const auto session = std::make_shared<BackgroundSession>(bridge);

            const auto interfaces = interfaces_.shared();
            if (interfaces->empty()) {
                failure = Error(error_text(kNotInitialized));
            }
            for (const auto& interface : *interfaces) {
                std::shared_ptr<BridgePinger> first;
                for (std::size_t n = 0; n < kBackgroundChainLength; ++n) {
                    auto pinger = std::make_shared<BridgePinger>(io_, bridge, interface);
                    pinger->user_data = session;
                    pinger->result_callbacks[1] = &on_background_result;
                    pinger->finished_callback = &on_background_finished;
                    pinger->settings = pinger_settings;
                    pinger->next = std::move(first);
                    first = std::move(pinger);
                }
                if (Error started = first->start(); !started.ok()) {
                    failure = std::move(started);
                    break;
                }
                session->started = true;
            }
        }
    } catch (const std::exception& e) {
        failure = Error(std::string(e.what()));
    }
    if (failure.ok()) {
        last_background_step_ = now;
    } else {
        log_error("Cannot ping routes in background: %s", failure.message());
    }
}

void NetworkMap::update_remote_pings(Clock::time_point now) {
    if (now - last_remote_pings_request_ < kRemotePingsInterval) {
        return;
    }
    const int code = request_remote_pings_ ? request_remote_pings_() : kNotInitialized;
    if (code != kSuccess) {
        log_error("Cannot initiate updating of remote pings: %s", error_text(code));
        return;
    }
    last_remote_pings_request_ = now;
}

void NetworkMap::on_remote_pings_received(int code, std::shared_ptr<RemotePings> tables) {
    const std::shared_ptr<NetworkMap> map = current_network_map();
    if (!map) {
        log_error("Network map to apply remote pings does not exist");
        return;
    }
    if (code != kSuccess) {
        log_error("[NetworkMap] Cannot receive remote pings: %s", error_text(code));
        return;
    }
    map->apply_remote_pings(std::move(tables));
}

void NetworkMap::apply_remote_pings(std::shared_ptr<RemotePings> tables) {
    if (!tables) {
        log_error("[NetworkMap] Cannot receive remote pings: %s", error_text(kNoData));
        return;
    }
    remote_pings_ = std::move(tables);
    last_remote_pings_request_ = clock();
    log_remote_pings("Applied remote pings");
}

void NetworkMap::on_timer_tick(Clock::time_point now) {
    if ((flags_ & kBackgroundPinging) != 0 && now - last_background_step_ >= kBackgroundStepInterval) {
        async_ping_next_available_bridge(now);
    }
    if ((flags_ & kRemotePingsUpdating) != 0) {
        update_remote_pings(now);
    }
}

void NetworkMap::stop_background_updating() noexcept {
    flags_ &= static_cast<std::uint8_t>(~(kBackgroundPinging | kRemotePingsUpdating));
}

void NetworkMap::stop() noexcept {
    stop_background_updating();
    stopped_ = true;
}

}  // namespace libcorvane
