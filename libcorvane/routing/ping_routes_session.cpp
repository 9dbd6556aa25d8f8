#include "libcorvane/routing/ping_routes_session.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "libcorvane/api/log.h"
#include "libcorvane/routing/bridge_ping.h"
#include "libcorvane/routing/client_ping.h"
#include "libcorvane/routing/interface_address.h"

namespace libcorvane::ping_routes_ns {

Session::Session(std::shared_ptr<NetworkMap> map_, const PingRoutesOptions& options_)
    : map(std::move(map_)), options(options_) {}

Session::~Session() {
    end();
}

Session& Session::of(BridgePinger* pinger) {
    auto* session = dynamic_cast<Session*>(pinger->user_data.get());
    if (session == nullptr) {
        throw std::logic_error("Bad ping session cast");
    }
    return *session;
}

void Session::on_result(BridgePinger* pinger, std::uint32_t protocol, std::uint8_t ip_version, Ping value) {
    Session& session = of(pinger);
    const BridgeServerID bridge = pinger->bridge()->id;
    try {
        if (logging_enabled()) {
            const NetworkInterface& interface = *pinger->interface();
            const bool has_address = (ip_version == 4 && interface.has_ipv4()) || (ip_version == 6 && interface.has_ipv6());
            const std::string via = has_address ? " via " + interface_address_text(interface, ip_version) : "";
            log_debug_string(Error::format("Ping to bridge #{} using {}{} is {} ms.", bridge.value,
                                           ping_protocol_text(protocol, ip_version), via, value)
                                 .message());
        }
        if (ip_version != 4 && ip_version != 6) {
            throw std::logic_error("Invalid IP-address version");
        }
        DualStackPing& stored = session.results[pinger->interface()->id][bridge];
        std::optional<Ping>& slot = ip_version == 4 ? stored.ipv4 : stored.ipv6;
        if (!slot) {
            slot = value;
        } else if (value < *slot) {
            if (logging_enabled()) {
                log_debug_string(
                    Error::format("... improved ping to bridge #{}: {} -> {} (ms)", bridge.value, *slot, value).message());
            }
            slot = value;
        }
        if (session.options.on_ping_measured != nullptr) {
            session.options.on_ping_measured(bridge, protocol, ip_version, value, session.options.user_data);
        }
    } catch (const std::exception& e) {
        log_error("Cannot process measured ping: %s", e.what());
    }
}

void Session::on_finished(BridgePinger* pinger) {
    Session& session = of(pinger);
    if (pinger->answered_fast) {
        session.last_answered_position = session.finished;
    } else {
        ++session.unanswered;
    }
    ++session.finished;
    session.count_done(pinger->bridge()->continent);

    if (pinger->next && !session.map->stopped()) {
        if (const Error error = pinger->next->start(); !error.ok()) {
            log_error("Cannot start next chained pinger: %s", error.message());
        }
    }
}

void Session::count_done(std::uint8_t bridge_continent) {
    ++done;
    if (total != 0) {
        const std::uint64_t percent =
            std::min<std::uint64_t>(done * 100 / total, static_cast<std::uint64_t>(std::numeric_limits<int>::max()));
        if (static_cast<int>(percent) != last_percent) {
            last_percent = static_cast<int>(percent);
            if (options.on_progress != nullptr) {
                options.on_progress(last_percent, options.user_data);
            }
        }
    }
    if (options.on_route_analyzed != nullptr) {
        options.on_route_analyzed(bridge_continent, options.user_data);
    }
}

void Session::end() noexcept {
    log_debug("Destruct ping session...");
    if (!started) {
        return;
    }
    try {
        CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic;
        int status = kSuccess;
        if (map->stopped()) {
            status = kOperationCancelled;
        } else {
            for (const auto& [interface, bridges] : results) {
                for (const auto& [bridge_id, value] : bridges) {
                    if (const auto bridge = map->find_bridge_server(bridge_id)) {
                        store_client_ping(bridge->pings, interface, value);
                    }
                }
            }
            if (finished >= kRateLimitMinimumSample) {
                const auto share =
                    static_cast<std::uint64_t>(static_cast<float>(unanswered) * 100.0f / static_cast<float>(finished));
                if (share >= rate_limit_threshold) {
                    if (options.on_ping_limit_reached != nullptr) {
                        options.on_ping_limit_reached(options.user_data);
                    }
                    statistic.limit_reached_after = last_answered_position ? *last_answered_position + 1 : 0;
                }
            }
            statistic.answered = finished - unanswered;
            statistic.total = finished;
        }
        if (options.on_done != nullptr) {
            options.on_done(status, &statistic, options.user_data);
        }
    } catch (const std::exception& e) {
        log_error("Cannot finish ping session: %s", e.what());
    }
}

}  // namespace libcorvane::ping_routes_ns
