#pragma once
// Flows of the game stand-in that the namespace tests of both back-ends run
// alike: large flows that must arrive whole and end cleanly, and relays that
// die under a flow. The relays are made to stop answering, as relays that
// went away would, and answer again afterwards, so the next test finds the
// tunnel whole.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "tests/standins/relay/relay_standin.h"

namespace corvane::divert_test {

// Runs the game stand-in with these arguments; its output line.
using RunGame = std::function<std::string(const std::vector<std::string>&)>;

// 10 MiB and 1 MiB each way to the TCP echo server at 192.168.77.2: every
// byte comes back and the stream ends cleanly. Prints how long each took.
inline void expect_large_flows_whole(const RunGame& game, std::uint16_t port) {
    for (const std::size_t bytes : {std::size_t(10) << 20, std::size_t(1) << 20}) {
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(game({"tcp", "192.168.77.2", std::to_string(port), std::to_string(bytes)}),
                  "ok 192.168.77.2 " + std::to_string(bytes));
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        std::printf("%zu bytes each way and the end of stream: %lld ms\n", bytes, static_cast<long long>(took.count()));
    }
}

// Until a flow to the port, not yet ended by its game, has carried at least
// `bytes` upstream through the relay.
inline bool wait_mid_transfer(relay_standin::RelayStandin& relay, std::uint16_t port, std::uint64_t bytes) {
    return relay.wait_until(
        [&](const relay_standin::RelaySnapshot& snapshot) {
            for (const auto& session : snapshot.sessions) {
                if (session.request.port == port && !session.client_fin && session.upstream_bytes >= bytes) {
                    return true;
                }
            }
            return false;
        },
        std::chrono::seconds(10));
}

// Every bridge of the relay sends nothing while the scope lives.
class SilentRelays {
public:
    explicit SilentRelays(relay_standin::RelayStandin& relay) : relay_(relay) {
        relay_standin::FaultKnobs silent;
        silent.silent = true;
        relay_.set_all_faults(silent);
    }
    ~SilentRelays() { relay_.set_all_faults({}); }
    SilentRelays(const SilentRelays&) = delete;
    SilentRelays& operator=(const SilentRelays&) = delete;

private:
    relay_standin::RelayStandin& relay_;
};

// The game's line when its read or write failed with a reset.
inline ::testing::AssertionResult reads_as_reset(const std::string& game_line) {
    for (const char* failed : {"fail recv: Connection reset by peer", "fail send: Connection reset by peer"}) {
        if (game_line.rfind(failed, 0) == 0) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the game read no reset: " << game_line;
}

// The relays die while a game trades 16 KiB at a time with the TCP echo
// server at 192.168.77.2 through them: the game's next read or write fails
// with a reset, not an end of stream, so it cannot take what it sent since
// for delivered.
inline void expect_reset_when_relays_die(const RunGame& game, relay_standin::RelayStandin& relay,
                                         std::uint16_t port) {
    auto run = std::async(std::launch::async, [&] {
        return game({"tcp", "192.168.77.2", std::to_string(port), std::to_string(64 << 20), "16384"});
    });
    ASSERT_TRUE(wait_mid_transfer(relay, port, 256 << 10));
    const SilentRelays dead(relay);
    EXPECT_TRUE(reads_as_reset(run.get()));
}

}  // namespace corvane::divert_test
