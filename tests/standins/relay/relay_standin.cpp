/*
 * Lets test threads use a Relay that lives on a thread of its own. Each operation is passed to
 * that thread through thread_.call(), which hands back the result, so the relay's state is not
 * touched from two threads at once. The endpoints are fetched once after start and then read
 * without a detour through the thread.
 */
#include "tests/standins/relay/relay_standin.h"

#include <stdexcept>
#include <thread>

#include "tests/standins/relay/relay.h"

namespace relay_standin {

RelayStandin::RelayStandin(RelayConfig config) {
    relay_ = thread_.call([&] {
        auto relay = std::make_unique<Relay>(thread_.io(), std::move(config));
        relay->start();
        return relay;
    });
    endpoints_ = thread_.call([&] { return relay_->endpoints(); });
}

RelayStandin::~RelayStandin() {
    if (relay_) {
        thread_.call([&] { relay_->shutdown(); });
    }
    // Order matters: sockets are closed on their own thread, then the thread stops, and only then
    // is the Relay destroyed, while the io_context it refers to still exists.
    thread_.stop();
    relay_.reset();
}

// Throws std::out_of_range for an unknown ID, unlike Relay::bridge(), which returns null.
const BridgeEndpoints& RelayStandin::bridge(std::uint32_t id) const {
    for (const auto& e : endpoints_) {
        if (e.id == id) {
            return e;
        }
    }
    throw std::out_of_range("no stand-in bridge #" + std::to_string(id));
}

RelaySnapshot RelayStandin::snapshot() {
    return thread_.call([&] { return relay_->snapshot(); });
}

bool RelayStandin::wait_until(const std::function<bool(const RelaySnapshot&)>& predicate,
                              std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // The predicate runs on the caller's thread against a copy. It is tested before the
        // deadline, so even a timeout of 0 gives it one try.
        if (predicate(snapshot())) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void RelayStandin::set_faults(std::uint32_t bridge_id, const FaultKnobs& faults) {
    thread_.call([&] { relay_->set_faults(bridge_id, faults); });
}

void RelayStandin::set_all_faults(const FaultKnobs& faults) {
    thread_.call([&] { relay_->set_all_faults(faults); });
}

void RelayStandin::kill_bridge(std::uint32_t bridge_id, int family) {
    thread_.call([&] { relay_->kill_bridge(bridge_id, family); });
}

void RelayStandin::close_connections(std::uint32_t bridge_id) {
    thread_.call([&] { relay_->close_connections(bridge_id); });
}

std::size_t RelayStandin::change_udp_ports(std::uint32_t bridge_id) {
    return thread_.call([&] { return relay_->change_udp_ports(bridge_id); });
}

}  // namespace relay_standin
