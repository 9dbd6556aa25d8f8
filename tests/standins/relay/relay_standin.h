#pragma once
// The relay stand-in for tests: a Relay on its own thread and io_context.
// Every method may be called from any thread.
//
//   relay_standin::RelayConfig config;
//   config.bridges = relay_standin::make_bridges(2);   // IDs 1 and 2
//   relay_standin::RelayStandin relay(std::move(config));
//   auto endpoints = relay.bridges();                  // ports to list in initial data
//   relay.set_faults(1, {.drop_outgoing = 0.1});
//   relay.wait_until([](const RelaySnapshot& s) { return !s.sessions.empty(); }, 2s);

#include <chrono>
#include <functional>
#include <memory>

#include "tests/standins/relay/config.h"
#include "tests/standins/relay/standin_thread.h"

namespace relay_standin {

class Relay;

class RelayStandin {
public:
    // Binds every bridge; throws boost::system::system_error when it cannot.
    explicit RelayStandin(RelayConfig config);
    ~RelayStandin();

    RelayStandin(const RelayStandin&) = delete;
    RelayStandin& operator=(const RelayStandin&) = delete;

    const std::vector<BridgeEndpoints>& bridges() const noexcept { return endpoints_; }
    const BridgeEndpoints& bridge(std::uint32_t id) const;

    RelaySnapshot snapshot();
    // Polls the snapshot until the predicate holds; false on timeout.
    bool wait_until(const std::function<bool(const RelaySnapshot&)>& predicate,
                    std::chrono::milliseconds timeout);

    void set_faults(std::uint32_t bridge_id, const FaultKnobs& faults);
    void set_all_faults(const FaultKnobs& faults);
    // family 4 or 6 kills one side of a dual-stack bridge; 0 kills both.
    void kill_bridge(std::uint32_t bridge_id, int family = 0);
    void close_connections(std::uint32_t bridge_id);
    std::size_t change_udp_ports(std::uint32_t bridge_id);

    boost::asio::io_context& io() noexcept { return thread_.io(); }

private:
    StandinThread thread_;
    std::unique_ptr<Relay> relay_;
    std::vector<BridgeEndpoints> endpoints_;
};

}  // namespace relay_standin
