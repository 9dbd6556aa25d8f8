#pragma once
// What the relay has not read yet of this process's TCP bridge streams.

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>

#include "tests/netns/netns_harness.h"
#include "tests/standins/relay/relay_standin.h"
#include "tests/time_scale.h"

namespace corvane::divert_test {

// Bytes waiting in the kernel's send queues of this process's TCP
// connections to the relay's bridges: what the relay has not read yet.
inline std::size_t queued_towards_relay(relay_standin::RelayStandin& relay) {
    std::size_t queued = 0;
    for (const auto& bridge : relay.bridges()) {
        const std::string lines = corvane_test::run_output(
            {"ss", "-Htn", "state", "established", "dport", "=", ":" + std::to_string(bridge.tcp_port)});
        // Each line: Recv-Q Send-Q Local:Port Peer:Port.
        for (std::size_t at = 0; at < lines.size();) {
            const std::size_t end = std::min(lines.find('\n', at), lines.size());
            std::size_t recv_q = 0, send_q = 0;
            if (std::sscanf(lines.substr(at, end - at).c_str(), "%zu %zu", &recv_q, &send_q) == 2) queued += send_q;
            at = end + 1;
        }
    }
    return queued;
}

// An emulated machine (a time scale above 1) carries a game's upload slower
// than the 4 MB/s that the cases with a full bridge socket give their slow
// link: there the socket never fills, and those cases cannot be set up.
inline bool upload_cannot_outpace_the_link() { return corvane_tests::time_scale() > 1.0; }

}  // namespace corvane::divert_test
