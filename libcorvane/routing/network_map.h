#pragma once
// The library's picture of the relay network after a login: the usable
// bridges and final servers, the datacenters and community servers, the
// local interfaces pings go out from, the measured client-to-bridge pings
// (in each bridge's `pings`) and the server-measured remote pings. Built from
// the decoded initial data at the end of a start; afterwards it pings one
// bridge in the background every 2 s and refreshes the remote pings every
// 180 s, both driven by the library's event timer.
//
// Thread: the host's io_context thread for everything (exports, timer,
// pinger callbacks, web-service completions); nothing is locked. The borrow
// cells only catch re-entrant use. Owned by std::shared_ptr.

#include <boost/asio/io_context.hpp>
#include <boost/container/flat_map.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/export.h"
#include "libcorvane/api/records.h"
#include "libcorvane/catalog/app.h"
#include "libcorvane/catalog/borrow_cell.h"
#include "libcorvane/catalog/bridge_server.h"
#include "libcorvane/catalog/community_server.h"
#include "libcorvane/catalog/datacenter.h"
#include "libcorvane/catalog/decoded_initial_data.h"
#include "libcorvane/catalog/final_server.h"
#include "libcorvane/catalog/remote_pings.h"
#include "libcorvane/catalog/server_directory.h"
#include "libcorvane/routing/bridge_pinger.h"
#include "libcorvane/routing/initial_route.h"
#include "libcorvane/routing/network_interface.h"
#include "libcorvane/routing/network_map_options.h"

namespace libcorvane {

class NetworkMap final : public ServerDirectory, public std::enable_shared_from_this<NetworkMap> {
public:
    using Clock = std::chrono::steady_clock;
    // Ordered by id, which is the map's iteration order.
    using Bridges = boost::container::flat_map<BridgeServerID, std::shared_ptr<BridgeServer>>;
    using FinalServers = boost::container::flat_map<FinalServerID, std::shared_ptr<FinalServer>>;
    using CommunityServers = std::unordered_map<CommunityServerID, std::shared_ptr<CommunityServer>>;
    using Interfaces = std::vector<std::shared_ptr<NetworkInterface>>;
    using RouteTarget = std::variant<AppID, CommunityServerID>;
    // Queues the download of fresh remote pings and returns a library error
    // code; the answer arrives later through on_remote_pings_received.
    using RemotePingsRequester = std::function<int()>;

    static constexpr std::uint8_t kBackgroundPinging = 0x04;
    static constexpr std::uint8_t kRemotePingsUpdating = 0x08;
    static constexpr std::chrono::seconds kBackgroundStepInterval{2};
    static constexpr std::chrono::seconds kRemotePingsInterval{180};
    static constexpr std::size_t kBackgroundChainLength = 5;

    // Keeps the servers of `data` that the options allow, one per group
    // (picked by `group_pick_ticks`, the system time in 100 ns ticks when
    // absent), and the remote pings. Reports every kept server through the
    // options' callbacks. Throws std::runtime_error "Remote pings is not
    // defined." without remote pings and std::logic_error "Git branch usage
    // mode is undefined." for a branch set without a mode.
    NetworkMap(boost::asio::io_context& io, const NetworkMapOptions& options, const DecodedInitialData& data,
               std::optional<std::uint64_t> group_pick_ticks = std::nullopt);
    NetworkMap(const NetworkMap&) = delete;
    NetworkMap& operator=(const NetworkMap&) = delete;
    ~NetworkMap() override;

    // ServerDirectory, for the community servers.
    std::shared_ptr<FinalServer> find_final_server(FinalServerID id) const override;
    std::shared_ptr<Datacenter> find_datacenter(DatacenterID id) const override;
    std::shared_ptr<BridgeServer> find_bridge_server(BridgeServerID id) const;

    // Filled by the start sequence after construction.
    void adopt_datacenters(DatacenterMap datacenters);
    // Replaces an earlier server with the same id.
    void add_community_server(std::shared_ptr<CommunityServer> server);

    Error get_ping_from_client_to_bridge(NetworkInterfaceID interface, BridgeServerID bridge,
                                         DualStackPing& out) const;
    // Tried in both directions.
    Error get_ping_from_bridge_to_bridge(BridgeServerID a, BridgeServerID b, std::optional<Ping>& out) const;
    Error get_ping_from_bridge_to_final(BridgeServerID bridge, FinalServerID fs, std::optional<Ping>& out) const;

    // The interfaces pings and bridge sockets go out from; an empty list
    // leaves the default interface. Throws std::logic_error on re-entrant use.
    void replace_interfaces(Interfaces interfaces);

    // Background pinging (network_map_background.cpp).
    void start_background_pinging();
    // One background step: pings the next bridge of the round from every interface.
    void async_ping_next_available_bridge();
    void async_ping_next_available_bridge(Clock::time_point now);
    void update_remote_pings(Clock::time_point now);
    // The remote-pings download's completion: applies the tables to the
    // library's current map.
    static void on_remote_pings_received(int code, std::shared_ptr<RemotePings> tables);
    void apply_remote_pings(std::shared_ptr<RemotePings> tables);
    void log_remote_pings(const char* label) const;
    // The event timer's work: a background step when due, then the refresh.
    void on_timer_tick(Clock::time_point now);
    // Clears both background flags.
    void stop_background_updating() noexcept;
    // Marks the map stopped (corvane_stop): background steps do nothing and
    // route ping sessions stop at their next link.
    void stop() noexcept;

    // Route search (route_search.cpp, final_server_search.cpp).
    Error find_best_routes(const RouteTarget& target, FinalServerID fs, Port port, GetBestInitialRoutesFlags flags,
                           std::size_t count, BestInitialRoutesMap& out) const;
    [[nodiscard]] int find_spare_bridge(const App& app, FinalServerID fs, const BridgeServerID* excluded,
                                        std::size_t excluded_count, bool expensive_allowed,
                                        const NetworkInterface& interface, InitialRoute& out) const;
    [[nodiscard]] int search_final_server(const App& app, const CommunityServer* community_server,
                                          std::optional<std::uint32_t> target_region,
                                          std::optional<std::uint8_t> continents,
                                          const CORVANE_HOST_ADDRESS& game_server, Port port, std::size_t connection,
                                          FinalServerID& out, bool& registered) const;

    boost::asio::io_context& io() const noexcept { return io_; }
    const Bridges& bridges() const noexcept { return bridges_; }
    const FinalServers& final_servers() const noexcept { return final_servers_; }
    const DatacenterMap& datacenters() const noexcept { return datacenters_; }
    const CommunityServers& community_servers() const noexcept { return community_servers_; }
    const BorrowCell<Interfaces>& interfaces() const noexcept { return interfaces_; }
    const std::shared_ptr<NetworkInterface>& default_interface() const noexcept { return default_interface_; }
    const std::shared_ptr<RemotePings>& remote_pings() const noexcept { return remote_pings_; }
    bool stopped() const noexcept { return stopped_; }
    std::uint8_t flags() const noexcept { return flags_; }
    Clock::time_point last_background_step() const noexcept { return last_background_step_; }
    Clock::time_point last_remote_pings_request() const noexcept { return last_remote_pings_request_; }

    // Seams: the pingers' timings, the clock, and the remote-pings download.
    std::shared_ptr<const BridgePingerSettings> pinger_settings = BridgePingerSettings::defaults();
    std::function<Clock::time_point()> clock = [] { return Clock::now(); };
    void set_remote_pings_requester(RemotePingsRequester requester) { request_remote_pings_ = std::move(requester); }

private:
    boost::asio::io_context& io_;
    bool stopped_ = false;
    std::uint8_t flags_ = 0;
    std::shared_ptr<RemotePings> remote_pings_;
    Bridges bridges_;
    FinalServers final_servers_;
    DatacenterMap datacenters_;
    CommunityServers community_servers_;
    std::shared_ptr<NetworkInterface> default_interface_;
    BorrowCell<Interfaces> interfaces_;
    Clock::time_point last_background_step_{};
    std::vector<std::shared_ptr<BridgeServer>> background_round_;
    std::uint64_t background_index_ = 0;
    Clock::time_point last_remote_pings_request_{};
    RemotePingsRequester request_remote_pings_;
};

// The library's network map: published at the end of a start, replaced by a
// later one, dropped at terminate. Host I/O thread only.
std::shared_ptr<NetworkMap> current_network_map() noexcept;
void publish_network_map(std::shared_ptr<NetworkMap> map) noexcept;

// Replaces the map's interfaces; an empty vector leaves the default one.
// Errors: "Network map does not exist", or a re-entrant borrow's text.
CORVANE_API Error set_multi_internet_interfaces(std::vector<std::shared_ptr<NetworkInterface>> interfaces);

}  // namespace libcorvane
