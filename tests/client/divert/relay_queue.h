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

// Bytes of this process's TCP connections to the relay's bridges that the
// relay has not read yet: those in the kernel's send queues of the
// connections, and those in the receive queues of the relay's ends of them
// (the relay listens in this namespace too). Where they wait depends on how
// far the kernel has grown the relay's receive buffers, so only the sum
// says how much stands between the pool's next message and the relay.
inline std::size_t queued_towards_relay(relay_standin::RelayStandin& relay) {
    // Each line of `ss -H`: Recv-Q Send-Q Local:Port Peer:Port.
    const auto queued = [](const char* side, std::uint16_t port, bool receive_queue) {
        const std::string lines = corvane_test::run_output(
            {"ss", "-Htn", "state", "established", side, "=", ":" + std::to_string(port)});
        std::size_t sum = 0;
        for (std::size_t at = 0; at < lines.size();) {
            const std::size_t end = std::min(lines.find('\n', at), lines.size());
            std::size_t recv_q = 0, send_q = 0;
            if (std::sscanf(lines.substr(at, end - at).c_str(), "%zu %zu", &recv_q, &send_q) == 2) {
                sum += receive_queue ? recv_q : send_q;
            }
            at = end + 1;
        }
        return sum;
    };
    std::size_t total = 0;
    for (const auto& bridge : relay.bridges()) {
        total += queued("dport", bridge.tcp_port, false) + queued("sport", bridge.tcp_port, true);
    }
    return total;
}

// An emulated machine (a time scale above 1) carries a game's upload slower
// than the 4 MB/s that the cases with a full bridge socket give their slow
// link: there the socket never fills, and those cases cannot be set up.
inline bool upload_cannot_outpace_the_link() { return corvane_tests::time_scale() > 1.0; }

}  // namespace corvane::divert_test
