#pragma once
// The stand-in relays: any number of bridges on loopback, with the final
// servers' side behind them. Sessions are keyed by GID across all bridges.
//
// Thread: everything runs on the given io_context's thread; call the
// methods there (RelayStandin wraps this for other threads).

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include <map>
#include <memory>
#include <random>

#include "tests/standins/relay/config.h"

namespace relay_standin {

class Bridge;
class Session;

// The size of a block of what a session writes to its destination.
inline constexpr std::size_t kSessionBlock = 65536;

class Relay {
public:
    Relay(boost::asio::io_context& io, RelayConfig config);
    ~Relay();

    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    // Binds every bridge (throws boost::system::system_error) and starts
    // the housekeeping timer.
    void start();
    // Closes every socket and session; the io_context then runs dry.
    void shutdown();

    boost::asio::io_context& io() noexcept { return io_; }
    const RelayConfig& config() const noexcept { return config_; }

    std::vector<BridgeEndpoints> endpoints() const;
    RelaySnapshot snapshot() const;
    Bridge* bridge(std::uint32_t id);
    bool has_bridge(std::uint32_t id) const;

    // Knobs.
    void set_faults(std::uint32_t bridge_id, const FaultKnobs& faults);
    void set_all_faults(const FaultKnobs& faults);
    void kill_bridge(std::uint32_t bridge_id, int family = 0);
    void close_connections(std::uint32_t bridge_id);
    std::size_t change_udp_ports(std::uint32_t bridge_id);

    // For bridges and sessions.
    std::shared_ptr<Session> find_or_create_session(const SetupRequest& request, std::string& error);
    bool chance(double probability);
    void log(const std::string& line) const;

    // Storage for what sessions write to their destinations, reused: a
    // destination that reads slower than its client sends has megabytes
    // queued, and fresh pages for them cost more than the bytes.
    std::vector<std::uint8_t> take_block();
    void give_block(std::vector<std::uint8_t> block);

private:
    void arm_tick();
    void tick();
    std::vector<std::vector<std::uint8_t>> spare_blocks_;

    boost::asio::io_context& io_;
    RelayConfig config_;
    std::vector<std::unique_ptr<Bridge>> bridges_;
    std::map<Gid, std::shared_ptr<Session>> sessions_;
    boost::asio::steady_timer timer_;
    std::mt19937_64 random_;
    bool running_ = false;
};

}  // namespace relay_standin
