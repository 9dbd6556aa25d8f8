#pragma once
// Records every callback of a route ping session; the options carry a
// pointer to it as their user data.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libcorvane/routing/ping_routes.h"

namespace libcorvane::test {

struct PingRoutesRecorder {
    struct Measured {
        std::uint32_t bridge;
        std::uint32_t protocol;
        std::uint8_t ip_version;
        Ping value;
    };

    std::vector<std::string> calls;  // callback names in order
    std::optional<std::uint8_t> continents;
    std::uint64_t ranges[3] = {};
    std::vector<Measured> measured;
    std::vector<std::uint8_t> analyzed;
    std::vector<int> progress;
    int limit_reached = 0;
    int done = 0;
    int status = -1;
    CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC statistic;

    PingRoutesOptions options() {
        PingRoutesOptions o;
        o.user_data.pointer = this;
        o.on_ranges_defined = [](std::uint64_t bridges, std::uint64_t experiments, std::uint64_t streams,
                                 CORVANE_USER_DATA user) {
            auto& r = of(user);
            r.calls.emplace_back("ranges");
            r.ranges[0] = bridges;
            r.ranges[1] = experiments;
            r.ranges[2] = streams;
        };
        o.on_continents_defined = [](std::uint8_t continents, CORVANE_USER_DATA user) {
            of(user).calls.emplace_back("continents");
            of(user).continents = continents;
        };
        o.on_ping_measured = [](BridgeServerID bridge, std::uint32_t protocol, std::uint8_t ip_version, Ping value,
                                CORVANE_USER_DATA user) {
            of(user).measured.push_back({bridge.value, protocol, ip_version, value});
        };
        o.on_route_analyzed = [](std::uint8_t continent, CORVANE_USER_DATA user) {
            of(user).analyzed.push_back(continent);
        };
        o.on_progress = [](int percent, CORVANE_USER_DATA user) { of(user).progress.push_back(percent); };
        o.on_ping_limit_reached = [](CORVANE_USER_DATA user) {
            of(user).calls.emplace_back("limit");
            ++of(user).limit_reached;
        };
        o.on_done = [](int status, const CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC* statistic,
                       CORVANE_USER_DATA user) {
            auto& r = of(user);
            r.calls.emplace_back("done");
            ++r.done;
            r.status = status;
            r.statistic = *statistic;
        };
        return o;
    }

    static PingRoutesRecorder& of(CORVANE_USER_DATA user) { return *static_cast<PingRoutesRecorder*>(user.pointer); }
};

}  // namespace libcorvane::test
