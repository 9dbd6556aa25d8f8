#pragma once
// Flows of the game stand-in that the namespace tests of both back-ends run
// alike: large flows that must arrive whole and end cleanly, relays that
// die under a flow, a game that talks to two servers from one port or
// connects again and again from one port to one server, a
// dual-stack connection that outlasts the zombie closer's scans, a
// switched-off game's carried connections, and a Windows game run by Wine. The relays are made to stop answering, as relays that
// went away would, and answer again afterwards, so the next test finds the
// tunnel whole.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "client/proxy/zombie_conn_closer.h"
#include "tests/client/divert/eventually.h"
#include "tests/client/divert/held_game.h"
#include "tests/client/divert/network_side.h"
#include "tests/client/divert/relay_queue.h"
#include "tests/netns/netns_harness.h"
#include "tests/standins/relay/echo_servers.h"
#include "tests/standins/relay/relay_standin.h"

namespace corvane::divert_test {

// Runs the game stand-in with these arguments; its output line.
using RunGame = std::function<std::string(const std::vector<std::string>&)>;

// The local server's hook for a new connection as the application object
// sets it: counted, and handed to the zombie closer on this thread.
inline std::function<void(std::shared_ptr<Connection>)> hand_to_closer(std::atomic<int>& created,
                                                                       ZombieConnCloser* const& closer) {
    return [&created, &closer](std::shared_ptr<Connection> connection) {
        ++created;
        auto* target = closer;
        QMetaObject::invokeMethod(
            target, [target, connection] { target->add_connection(connection); }, Qt::QueuedConnection);
    };
}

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

// Every bridge of the relay has these faults while the scope lives.
class FaultyRelays {
public:
    FaultyRelays(relay_standin::RelayStandin& relay, const relay_standin::FaultKnobs& faults) : relay_(relay) {
        relay_.set_all_faults(faults);
    }
    ~FaultyRelays() { relay_.set_all_faults({}); }
    FaultyRelays(const FaultyRelays&) = delete;
    FaultyRelays& operator=(const FaultyRelays&) = delete;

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
    relay_standin::FaultKnobs silent;
    silent.silent = true;
    const FaultyRelays dead(relay, silent);
    EXPECT_TRUE(reads_as_reset(run.get()));
}

// A game bound to one local port echoes 64 KiB with the carried server at
// 192.168.77.2, and then from the same port with another carried server:
// a second after its first connection closed (whose end lingers in
// TIME_WAIT), or beside it, still open, from a socket that shares the port.
// Each connect from the port is carried (a tunnel connection each, and no
// server sees the game's port), and every byte comes back from the server
// the game asked for; the first connection, still open, carries on.
inline void expect_same_port_another_server_carried(NetworkSide& side, const std::function<int()>& created) {
    const std::string first = "192.168.77.2";
    const std::string second = kSecondServerAddress;
    const struct {
        const char* name;
        bool first_still_open;
        std::uint16_t port;  // below the ports the kernel picks
    } rows[] = {
        {"the first connection closed a second before", false, 20600},
        {"the first connection still open", true, 20601},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HeldGame game("tcp", first.c_str(), side.tcp4->port());
        ASSERT_EQ(game.opened, "ok");
        ASSERT_EQ(game.command("echo"), "ok " + first);  // its start's connection made
        const int before = created();
        const std::string from = std::to_string(row.port);
        ASSERT_EQ(game.command("reconnect-from " + from + " 5000"), "ok");
        ASSERT_EQ(game.command("echo-bytes 65536"), "ok " + first);
        if (row.first_still_open) {
            ASSERT_EQ(game.command("hold"), "held");
        } else {
            ASSERT_EQ(game.command("close"), "closed");
            std::this_thread::sleep_for(std::chrono::seconds(1));  // the game's own pause
        }
        ASSERT_EQ(game.command("server " + second + " " + std::to_string(side.tcp4_second->port())), "ok");
        ASSERT_EQ(game.command("reconnect-from " + from + " 5000"), "ok");
        EXPECT_EQ(game.command("echo-bytes 65536"), "ok " + second);
        if (row.first_still_open) {
            ASSERT_EQ(game.command("swap"), "ok");
            EXPECT_EQ(game.command("echo-bytes 65536"), "ok " + first);
        }
        EXPECT_TRUE(eventually([&] { return created() >= before + 2; }, std::chrono::seconds(10)))
            << created() - before << " tunnel connections for two connects";
        for (auto* server : {side.tcp4.get(), side.tcp4_second.get()}) {
            const auto peers = side.stats_of(*server).tcp_peer_ports;
            EXPECT_EQ(std::count(peers.begin(), peers.end(), row.port), 0) << "the game's connection went direct";
        }
    }
}

// A game bound to one local port echoes with the carried server at
// 192.168.77.2 that ends each connection first; the game reads the end,
// closes and connects again at once from the same port to the same
// server, 20 times back to back. The earlier connection's close then comes
// about when the next connect is judged, on the same four-tuple. Every
// connect is carried (a tunnel connection each, and the server never sees
// the game's port), and every byte comes back.
inline void expect_same_four_tuple_again_carried(NetworkSide& side, const std::function<int()>& created) {
    constexpr int kConnects = 20;
    const std::string server = "192.168.77.2";
    const std::string from = "20610";  // below the ports the kernel picks
    const std::string echo = "echo-bytes " + std::to_string(kEndsFirstAfter);
    HeldGame game("tcp", server.c_str(), side.tcp4_ends_first->port());
    ASSERT_EQ(game.opened, "ok");
    ASSERT_EQ(game.command(echo), "ok " + server);  // its start's connection made
    ASSERT_EQ(game.command("end 5000"), "fin");
    const int before = created();
    int echoed = 0;
    for (int n = 1; n <= kConnects; ++n) {
        SCOPED_TRACE("connect " + std::to_string(n));
        EXPECT_EQ(game.command("reconnect-from " + from + " 5000"), "ok");
        const std::string answer = game.command(echo);
        EXPECT_EQ(answer, "ok " + server);
        if (answer == "ok " + server) ++echoed;
        EXPECT_EQ(game.command("end 5000"), "fin") << "the server's end did not reach the game";
    }
    std::printf("%d of %d connects from one port to one server echoed\n", echoed, kConnects);
    EXPECT_TRUE(eventually([&] { return created() >= before + kConnects; }, std::chrono::seconds(10)));
    EXPECT_EQ(created() - before, kConnects) << "tunnel connections for " << kConnects << " connects";
    const auto peers = side.stats_of(*side.tcp4_ends_first).tcp_peer_ports;
    EXPECT_EQ(std::count(peers.begin(), peers.end(), std::stoi(from)), 0) << "the game's connection went direct";
}

// The held game's IPv6 socket talks IPv4 (dual stack) with the TCP echo
// server at 192.168.77.2 for `lasting`: message n there and back about
// every half second, while this thread runs its events between them (the
// zombie closer's scans among them). The closer watches the connection;
// every message comes back whole and the connection is never reset.
inline void expect_dual_stack_connection_lasts(std::uint16_t port, const ZombieConnCloser& closer,
                                               std::chrono::seconds lasting) {
    HeldGame game("tcp", "::ffff:192.168.77.2", port);
    ASSERT_EQ(game.opened, "ok");
    const auto started = std::chrono::steady_clock::now();
    int sent = 0;
    for (; std::chrono::steady_clock::now() - started < lasting; ++sent) {
        const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        ASSERT_EQ(game.command("echo " + std::to_string(sent)), "ok ::ffff:192.168.77.2")
            << "message " << sent << " after " << at.count() << " ms";
        if (sent == 0) {
            // Handed to the closer on this thread once the local server made it.
            for (int i = 0; i < 200 && closer.tracked_count() == 0; ++i) QTest::qWait(50);
            ASSERT_EQ(closer.tracked_count(), 1u) << "the zombie closer does not watch the connection";
        }
        QTest::qWait(500);
    }
    std::printf("%d messages each way over %lld s\n", sent, static_cast<long long>(lasting.count()));
}

// The held game ticks over UDP with the echo server at 192.168.77.2, as a
// game does: message n there every 20 ms, each sent once. Its carried flow
// runs while `switch_off` switches its app off; from then on both ways go
// direct. The echoes in flight then may be lost, but none sent a second or
// more after it, and none of them makes a carried connection.
inline void expect_echoes_go_on_when_switched_off(std::uint16_t port, const std::function<void()>& switch_off,
                                                  const std::function<int()>& created) {
    using Clock = std::chrono::steady_clock;
    HeldGame game("udp", "192.168.77.2", port);
    ASSERT_EQ(game.opened, "ok");
    const int before = created();
    ASSERT_EQ(game.command("echo 0"), "ok 192.168.77.2");
    ASSERT_EQ(created(), before + 1) << "the flow was not carried";

    struct Echo {
        Clock::time_point sent;
        std::string answer;
    };
    std::mutex mutex;
    std::vector<Echo> echoes;
    std::atomic<bool> done{false};
    std::thread ticking([&] {
        for (int n = 1; !done; ++n) {
            const auto sent = Clock::now();
            std::string answer = game.command("echo-once " + std::to_string(n));
            {
                std::lock_guard lock(mutex);
                echoes.push_back({sent, std::move(answer)});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    // Counts the echoes sent from `from` on: answered and not.
    auto tally = [&](Clock::time_point from) {
        std::lock_guard lock(mutex);
        std::pair<int, int> counts{0, 0};
        for (const auto& echo : echoes) {
            if (echo.sent < from) continue;
            ++(echo.answer == "ok 192.168.77.2" ? counts.first : counts.second);
        }
        return counts;
    };
    auto wait_until = [&](const std::function<bool()>& condition) {
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (!condition() && Clock::now() < deadline) QTest::qWait(20);
        return condition();
    };
    const bool carried = wait_until([&] { return tally({}).first >= 10; });
    const auto switched = Clock::now();
    if (carried) switch_off();
    const auto settled = switched + std::chrono::seconds(1);
    const int after_switch = created();
    // 50 echoes past the first second, or the first one lost.
    wait_until([&] {
        const auto [answered, lost] = tally(settled);
        return !carried || answered >= 50 || lost > 0;
    });
    done = true;
    ticking.join();
    ASSERT_TRUE(carried) << "the carried echoes did not come back";
    const auto [answered, lost] = tally(settled);
    EXPECT_EQ(lost, 0) << "echoes lost a second or more after the switch-off (" << answered << " came back)";
    EXPECT_GE(answered, 50);
    EXPECT_EQ(created(), after_switch) << "an echo after the switch-off was carried";
    const auto [answered_all, lost_all] = tally(switched);
    std::printf("%d echoes sent after the switch-off, %d of them lost\n", answered_all + lost_all, lost_all);
}

// The held game's TCP echo is carried to the echo server at 192.168.77.2
// when `set_enabled(false)` switches its app off, as the Connections page
// does. The carried connection is cut there: within a second the server
// reads a reset, never an end that would pass for a clean one. The game
// hears of it at its next segment; then it stays, or it connects again at
// once from the same port, which goes direct and must not keep the old
// connection alive. Each case switches the app on first.
inline void expect_switch_off_resets_carried_tcp(std::uint16_t port, const std::function<void(bool)>& set_enabled,
                                                 const std::function<relay_standin::EchoStats()>& server_stats,
                                                 const std::function<int()>& created) {
    using Clock = std::chrono::steady_clock;
    struct Case {
        const char* name;
        bool reconnect;
    };
    const Case cases[] = {{"the game stays", false}, {"the game connects again from its port at once", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set_enabled(true);
        const int before = created();
        HeldGame game("tcp", "192.168.77.2", port);
        ASSERT_EQ(game.opened, "ok");
        for (int n = 0; n < 3; ++n) ASSERT_EQ(game.command("echo " + std::to_string(n)), "ok 192.168.77.2");
        ASSERT_EQ(created(), before + 1) << "the connection was not carried";
        const std::string game_port = game.command("port");
        const auto at_switch = server_stats();
        const auto switched = Clock::now();
        set_enabled(false);
        EXPECT_EQ(game.command("echo").substr(0, 4), "fail") << "the game's next segment was answered";
        if (c.reconnect) {
            ASSERT_EQ(game.command("reconnect-from " + game_port + " 1000"), "ok");
            EXPECT_EQ(game.command("echo"), "ok 192.168.77.2");
            EXPECT_EQ(created(), before + 1) << "the new connection was carried";
        }
        // This thread's events run meanwhile, the zombie closer's scans among them.
        const auto reset = [&] { return server_stats().tcp_resets > at_switch.tcp_resets; };
        while (!reset() && Clock::now() < switched + std::chrono::seconds(1)) QTest::qWait(2);
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - switched);
        const auto after = server_stats();
        EXPECT_EQ(after.tcp_resets - at_switch.tcp_resets, 1u) << "no reset within a second of the switch-off";
        EXPECT_EQ(after.tcp_fins, at_switch.tcp_fins) << "the carried connection ended with a FIN";
        if (after.tcp_resets > at_switch.tcp_resets) {
            std::printf("%s: the server read the reset within %lld ms of the switch-off\n", c.name,
                        static_cast<long long>(waited.count()));
        }
        if (c.reconnect) {
            // The direct connection's end is the game's FIN, before the next case counts.
            EXPECT_EQ(game.command("close"), "closed");
            const auto fin = [&] { return server_stats().tcp_fins > after.tcp_fins; };
            const auto deadline = Clock::now() + std::chrono::seconds(10);
            while (!fin() && Clock::now() < deadline) QTest::qWait(2);
            EXPECT_TRUE(fin()) << "the direct connection did not end with the game's FIN";
        }
    }
}

// The held game uploads to the echo server at 192.168.77.2 as fast as its
// carried connection takes it when `set_enabled(false)` switches its app
// off. The relay reads the bridge's stream at 4 MB/s, as over a slow link,
// so the bridge stream has what the kernels of both ends can hold on its
// way, and what the relay sent back lies unread in it once the pool closes. The
// reset goes ahead of what is queued and the stream stays open until the
// relay has it: within a second or two the server reads a reset, never an
// end of stream that would pass the cut upload for the whole one, nor the
// relay's own reset of the session it gives up long after.
inline void expect_switch_off_resets_an_upload(std::uint16_t port, const std::function<void(bool)>& set_enabled,
                                               const std::function<relay_standin::EchoStats()>& server_stats,
                                               const std::function<int()>& created,
                                               relay_standin::RelayStandin& relay) {
    using Clock = std::chrono::steady_clock;
    if (!corvane_test::have_tool("ss")) GTEST_SKIP() << "needs ss";
    relay_standin::FaultKnobs slow_link;
    slow_link.tcp_read_rate = 4 << 20;
    const FaultyRelays slow(relay, slow_link);
    set_enabled(true);
    const int before = created();
    HeldGame game("tcp", "192.168.77.2", port);
    ASSERT_EQ(game.opened, "ok");
    ASSERT_EQ(game.command("echo"), "ok 192.168.77.2");
    ASSERT_EQ(created(), before + 1) << "the connection was not carried";
    const auto at_start = server_stats();
    ASSERT_EQ(game.command("upload"), "uploading");
    // A megabyte read, and the relay a queue behind it: the condition is
    // looked at once a turn, and the turn that finds it met goes on.
    const auto full = [&] {
        return server_stats().tcp_bytes > at_start.tcp_bytes + (1u << 20) && queued_towards_relay(relay) >= 256 * 1024;
    };
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    bool filled = false;
    while (!(filled = full()) && Clock::now() < deadline) QTest::qWait(10);
    const std::size_t queued = queued_towards_relay(relay);
    if (!filled && upload_cannot_outpace_the_link()) {
        GTEST_SKIP() << "an emulated machine uploads slower than the link reads: " << queued << " bytes queued";
    }
    ASSERT_TRUE(filled) << "the upload did not fill the way to the relay: " << queued << " bytes queued, the server "
                        << "read " << server_stats().tcp_bytes - at_start.tcp_bytes << " bytes";
    const auto at_switch = server_stats();
    const auto switched = Clock::now();
    set_enabled(false);
    const auto ended = [&] {
        const auto now = server_stats();
        return now.tcp_resets + now.tcp_fins > at_switch.tcp_resets + at_switch.tcp_fins;
    };
    while (!ended() && Clock::now() < switched + std::chrono::seconds(2)) QTest::qWait(2);
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - switched);
    const auto after = server_stats();
    EXPECT_EQ(after.tcp_resets - at_switch.tcp_resets, 1u) << "no reset within 2 s of the switch-off";
    EXPECT_EQ(after.tcp_fins, at_switch.tcp_fins) << "the cut upload ended with a FIN";
    std::printf("%zu KB on the way to the relay at the switch-off; the server read %s %lld ms after it, "
                "after %llu KB\n",
                queued >> 10, ended() ? "the end" : "nothing", static_cast<long long>(waited.count()),
                static_cast<unsigned long long>((after.tcp_bytes - at_start.tcp_bytes) >> 10));
}

// The game stand-in as Wine runs a Windows game: its executable is a copy
// named as Wine's loader, its first argument the Windows path of its image,
// C:\Games\TL.exe, whose name the rule "file: TL.exe" takes.
class WineGame {
public:
    WineGame() {
        std::filesystem::create_directories(folder_);
        std::filesystem::copy_file(CORVANE_GAME_STANDIN, loader_, std::filesystem::copy_options::overwrite_existing);
    }
    ~WineGame() {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    WineGame(const WineGame&) = delete;
    WineGame& operator=(const WineGame&) = delete;

    // Its output line.
    std::string run(const std::vector<std::string>& args) const {
        std::string command = "exec -a 'C:\\Games\\TL.exe' '" + loader_.string() + "'";
        for (const auto& arg : args) command += " " + arg;
        std::string out = corvane_test::run_output({"/bin/bash", "-c", command});
        while (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }

private:
    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("wine" + std::to_string(::getpid()));
    const std::filesystem::path loader_ = folder_ / "wine64-preloader";
};

// A Wine game's TCP and UDP flows to the echo servers at 192.168.77.2 are
// taken by its image name: they reach the local server and cross the relay.
inline void expect_wine_game_carried(std::uint16_t tcp_port, std::uint16_t udp_port,
                                     const std::function<int()>& created,
                                     const std::function<std::uint64_t()>& relay_sessions) {
    const WineGame game;
    const int before = created();
    const auto sessions = relay_sessions();
    EXPECT_EQ(game.run({"tcp", "192.168.77.2", std::to_string(tcp_port), "20000"}), "ok 192.168.77.2 20000");
    EXPECT_EQ(game.run({"udp", "192.168.77.2", std::to_string(udp_port), "1000", "3"}).substr(0, 15),
              "ok 192.168.77.2");
    EXPECT_GT(created(), before) << "the flows did not reach the local server";
    EXPECT_GT(relay_sessions(), sessions) << "the relay saw no session";
}

// The held game's TCP echo is carried to the echo server at 192.168.77.2
// and the game sends nothing more when `set_enabled(false)` switches its app
// off: its connection open, or half-closed (its request and its FIN sent, it
// reads on while the relays hold the server's FIN back, as a download that
// has not ended). Its socket is cut at once, as every carried one is: within
// a second the game reads a reset (or the abort of a socket the system
// reset), never an end of stream, nor nothing at all.
inline void expect_switch_off_resets_an_idle_game(relay_standin::RelayStandin& relay, std::uint16_t port,
                                                  const std::function<void(bool)>& set_enabled,
                                                  const std::function<relay_standin::EchoStats()>& server_stats,
                                                  const std::function<int()>& created) {
    using Clock = std::chrono::steady_clock;
    for (const bool half_closed : {false, true}) {
        SCOPED_TRACE(half_closed ? "half-closed" : "open");
        set_enabled(true);
        const int before = created();
        HeldGame game("tcp", "192.168.77.2", port);
        ASSERT_EQ(game.opened, "ok");
        ASSERT_EQ(game.command("echo 1"), "ok 192.168.77.2");
        ASSERT_EQ(created(), before + 1) << "the connection was not carried";
        relay_standin::FaultKnobs held;
        held.drop_fin_to_client = half_closed;
        const FaultyRelays relays(relay, held);
        if (half_closed) {
            const auto at_fin = server_stats();
            ASSERT_EQ(game.command("half-close"), "ok");
            const auto deadline = Clock::now() + std::chrono::seconds(10);
            while (server_stats().tcp_fins == at_fin.tcp_fins && Clock::now() < deadline) QTest::qWait(2);
            ASSERT_GT(server_stats().tcp_fins, at_fin.tcp_fins) << "the game's FIN did not reach its server";
            // Its FIN acknowledged, the game's socket has nothing left to send.
            while (game.command("state") != "fin-wait-2" && Clock::now() < deadline) QTest::qWait(2);
            ASSERT_EQ(game.command("state"), "fin-wait-2");
        }
        const auto switched = Clock::now();
        set_enabled(false);
        const std::string end = game.command("end 1000");
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - switched);
        EXPECT_TRUE(end == "reset" || end == "fail recv: Software caused connection abort")
            << "the game read \"" << end << "\" within a second of the switch-off";
        std::printf("%s: the game read \"%s\" %lld ms after the switch-off\n", half_closed ? "half-closed" : "open",
                    end.c_str(), static_cast<long long>(waited.count()));
    }
}

}  // namespace corvane::divert_test
