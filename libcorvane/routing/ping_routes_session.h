#pragma once
// One route ping session: shared by every pinger it creates (as their user
// data) and ended when the last of them lets go of it, which writes the
// results into the bridges and reports on_done.
//
// Thread: the host's io_context thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "libcorvane/routing/bridge_pinger.h"
#include "libcorvane/routing/network_map.h"
#include "libcorvane/routing/ping_routes.h"

namespace libcorvane::ping_routes_ns {

class Session final : public BridgePinger::UserData {
public:
    static constexpr std::uint64_t kDefaultRateLimitThreshold = 60;
    // Fewer finished pingers say nothing about a ping limit.
    static constexpr std::uint64_t kRateLimitMinimumSample = 25;

    Session(std::shared_ptr<NetworkMap> map, const PingRoutesOptions& options);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The pingers' result slot 1 and finished callback.
    static void on_result(BridgePinger* pinger, std::uint32_t protocol, std::uint8_t ip_version, Ping value);
    static void on_finished(BridgePinger* pinger);

    // A finished or skipped pinger: progress, then on_route_analyzed.
    void count_done(std::uint8_t bridge_continent);

    const std::shared_ptr<NetworkMap> map;
    std::unordered_map<NetworkInterfaceID, std::unordered_map<BridgeServerID, DualStackPing>> results;
    std::uint64_t finished = 0;
    std::uint64_t unanswered = 0;
    // The finished count when the last answered pinger finished.
    std::optional<std::uint64_t> last_answered_position;
    std::uint64_t rate_limit_threshold = kDefaultRateLimitThreshold;
    const PingRoutesOptions options;
    bool started = false;
    int last_percent = 0;
    std::uint64_t done = 0;   // finished plus skipped
    std::uint64_t total = 0;  // pingers created

private:
    void end() noexcept;
    static Session& of(BridgePinger* pinger);
};

}  // namespace libcorvane::ping_routes_ns
