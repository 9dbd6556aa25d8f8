#pragma once
// Whole flows through the connection exports, the library's bridge pools,
// the relay stand-in and the echo servers, all on loopback: the fixture that
// makes them, connects flows and pumps the loop with the registry's tick.

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <cstring>
#include <map>
#include <mutex>
#include <numeric>
#include <random>

#include "libcorvane/api/library_settings.h"
#include "libcorvane/api/log.h"
#include "libcorvane/api/steady_clock.h"
#include "libcorvane/tunnel/bridge_pool_registry.h"
#include "libcorvane/tunnel/fin_answer_timeout.h"
#include "tests/libcorvane/tunnel/pool_test_support.h"
#include "tests/standins/relay/echo_servers.h"
#include "tests/standins/relay/relay_standin.h"

namespace libcorvane::test {

using namespace std::chrono_literals;

// Only close reasons and the lines a relay that is down repeats are kept:
// the flows are long.
class CloseLog {
public:
    CloseLog() {
        static const bool installed = [] {
            corvane_log_set_debug_handler([](const char* line) {
                if (std::strstr(line, "] Close: ") != nullptr || std::strstr(line, "] Not connected yet") != nullptr) {
                    keep(line);
                }
                std::size_t d = 0;
                char end = 0;
                if (std::sscanf(line, "[BridgePool #%zu] Received keep-alive respons%c", &d, &end) == 2 && end == 'e') {
                    std::lock_guard lock(mutex());
                    ++answers()[d];
                }
            });
            corvane_log_set_warning_handler([](const char* line) {
                if (std::strstr(line, "] Delete obsolete UDP data packet") != nullptr) {
                    keep(line);
                }
            });
            corvane_log_set_error_handler([](const char* line) {
                if (std::strstr(line, "] Cannot send packet") != nullptr) {
                    keep(line);
                }
            });
            return true;
        }();
        (void)installed;
        std::lock_guard lock(mutex());
        lines().clear();
        answers().clear();
    }
    bool closed_with(BridgePoolDescriptor d, const std::string& reason) const {
        std::lock_guard lock(mutex());
        const std::string line = "[BridgePool #" + std::to_string(d) + "] Close: " + reason;
        return std::find(lines().begin(), lines().end(), line) != lines().end();
    }
    // Kept lines that start with `start` and end with `end`.
    std::vector<std::string> matching(const std::string& start, const std::string& end = {}) const {
        std::lock_guard lock(mutex());
        std::vector<std::string> out;
        for (const auto& l : lines()) {
            if (l.rfind(start, 0) == 0 && l.size() >= start.size() + end.size() &&
                l.compare(l.size() - end.size(), end.size(), end) == 0) {
                out.push_back(l);
            }
        }
        return out;
    }
    // Keep-alive responses the pool has received.
    std::size_t keep_alive_answers(BridgePoolDescriptor d) const {
        std::lock_guard lock(mutex());
        const auto found = answers().find(d);
        return found != answers().end() ? found->second : 0;
    }

private:
    static void keep(const char* line) {
        std::lock_guard lock(mutex());
        lines().emplace_back(line);
    }
    static std::vector<std::string>& lines() {
        static std::vector<std::string> l;
        return l;
    }
    static std::map<std::size_t, std::size_t>& answers() {
        static std::map<std::size_t, std::size_t> a;
        return a;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
};

struct RealClock {
    static std::int64_t now() noexcept { return steady_clock_now(); }
};

class TunnelEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        relay_standin::RelayConfig config;
        config.bridges = relay_standin::make_bridges(5);
        config.expected_email = "player@example.test";
        config.keepalive_after = 200ms;
        config.resend_after = 100ms;
        config.client_pending_limit = pending_downstream_byte_limit();
        tweak(config);
        relay = std::make_unique<relay_standin::RelayStandin>(std::move(config));
        for (const auto& e : relay->bridges()) {
            auto bridge = make_bridge(e.id, e.tcp_port, e.udp_port, e.ipv6.has_value(), e.ipv4.to_uint());
            network->bridges[e.id] = bridge;
        }
        network->finals[5] = make_final_server(5, "fs-alias-5");
        publish_apps_and_user({make_app(7)});
        publish_bridge_pool_network(network);
        create_bridge_pool_registry(clock());
    }

    void TearDown() override {
        if (auto* registry = bridge_pool_registry()) {
            for (const auto& [d, c] : host.connections) {
                corvane_close_connection(nullptr, d, "test over");
            }
            registry->tick(ManualClock::now());
        }
        io.restart();
        io.poll();
        destroy_bridge_pool_registry();
        publish_bridge_pool_network(nullptr);
    }

    virtual void tweak(relay_standin::RelayConfig&) {}
    virtual NowFunction clock() const { return &RealClock::now; }

    // To the echo server of the protocol, or to `port` on 127.0.0.1, over
    // routes to the bridges from `first_bridge` on.
    BridgePoolDescriptor connect(std::uint32_t protocol, std::uint8_t tcp_routes, std::uint8_t udp_routes,
                                 const std::string& first = {}, std::uint8_t route_flags = 0,
                                 std::uint16_t port = 0, std::uint32_t first_bridge = 1) {
        std::vector<InitialRoute> list;
        for (std::uint32_t i = 0; i < std::uint32_t{tcp_routes} + udp_routes; ++i) {
            list.push_back(route(first_bridge + i, 0, route_flags));
        }
        network->set_routes(list);
        CreateConnectionArgs args;
        args.target = AppID{7};
        args.protocol = protocol;
        args.tcp_routes = tcp_routes;
        args.udp_routes = udp_routes;
        args.fs_mode = kFinalServerStatic;
        args.fs_value = 5;
        args.destination = ipv4_address(0x7F000001);
        args.port = port != 0 ? port : protocol == BridgePool::kProtocolTcp ? echo.tcp_port() : echo.udp_port();
        args.process = std::make_shared<ProcessInformation>(ProcessInformation{"game.exe", 1});
        BridgePoolStartupInfo info;
        const Error e = corvane_create_connection(io, args, &info);
        EXPECT_TRUE(e.ok()) << e.message();
        EXPECT_EQ(corvane_start_connection(nullptr, info.descriptor, first.data(), first.size()), kSuccess);
        return info.descriptor;
    }

    // Every socket of the connection's pool was accepted by its bridge.
    bool every_socket_accepted(BridgePoolDescriptor d) {
        const auto pool = bridge_pool_registry()->find(d);
        if (!pool) {
            return false;
        }
        const auto& sockets = pool->sockets();
        return std::all_of(sockets.begin(), sockets.end(),
                           [](const auto& s) { return s && s->has(BridgePoolSocket::kAccepted); });
    }

    // Runs the loop with a tick of the registry every 50 ms of real time
    // until `done`.
    bool pump(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s,
              const std::function<void()>& each = {}) {
        auto last_tick = std::chrono::steady_clock::now();
        return run_until(
            io,
            [&] {
                if (each) {
                    each();
                }
                if (std::chrono::steady_clock::now() - last_tick > 50ms) {
                    last_tick = std::chrono::steady_clock::now();
                    if (auto* registry = bridge_pool_registry(); registry && clock() == &RealClock::now) {
                        registry->tick(RealClock::now());
                    }
                }
                return done();
            },
            limit);
    }

    // Sends `data` in chunks while the pool lets the application write, and
    // waits until it has all come back.
    void tcp_echo(BridgePoolDescriptor d, const std::string& data, std::chrono::milliseconds limit = 60s) {
        std::size_t sent = 0;
        const std::size_t chunk = 16 * 1024;
        auto writable = [&] {
            const auto& states = host.connections[d].buffer_states;
            return states.empty() || states.back();
        };
        const bool ok = pump([&] { return host.connections[d].received.size() >= data.size(); }, limit, [&] {
            while (sent < data.size() && writable()) {
                const std::size_t n = std::min(chunk, data.size() - sent);
                ASSERT_EQ(corvane_send_payload(nullptr, d, data.data() + sent, n), kSuccess);
                sent += n;
            }
        });
        ASSERT_TRUE(ok) << host.connections[d].received.size() << " of " << data.size();
        ASSERT_TRUE(host.connections[d].received == data) << "bytes differ";
    }

    // Sends `count` numbered datagrams with at most `window` in flight (a
    // datagram unanswered for 100 ms counts as lost) and returns the numbers
    // that came back, in arrival order.
    std::vector<std::uint32_t> udp_echo(BridgePoolDescriptor d, std::uint32_t count, std::size_t window = 32) {
        using Clock = std::chrono::steady_clock;
        std::vector<std::uint32_t> back;
        std::vector<char> answered(count, 0);
        host.on_payload = [&](BridgePoolDescriptor from, const char* data, std::size_t n) {
            std::uint32_t number = 0;
            if (from == d && n >= 4 && (std::memcpy(&number, data, 4), number < count)) {
                back.push_back(number);
                answered[number] = 1;
            }
        };
        std::deque<std::pair<std::uint32_t, Clock::time_point>> in_flight;
        std::uint32_t next = 0;
        Clock::time_point finished{};
        std::string datagram(200, 'u');
        pump([&] { return back.size() >= count || (next == count && Clock::now() - finished > 300ms); }, 60s, [&] {
            const auto now = Clock::now();
            while (!in_flight.empty() &&
                   (answered[in_flight.front().first] != 0 || now - in_flight.front().second > 100ms)) {
                in_flight.pop_front();
            }
            while (next < count && in_flight.size() < window) {
                std::memcpy(datagram.data(), &next, 4);
                ASSERT_EQ(corvane_send_payload(nullptr, d, datagram.data(), datagram.size()), kSuccess);
                in_flight.emplace_back(next++, now);
                finished = now;
            }
        });
        host.on_payload = nullptr;
        return back;
    }

    static std::string random_bytes(std::size_t size) {
        std::string s(size, '\0');
        std::mt19937 random(42);
        for (auto& c : s) {
            c = static_cast<char>(random());
        }
        return s;
    }

    boost::asio::io_context io;
    relay_standin::EchoStandin echo;
    std::unique_ptr<relay_standin::RelayStandin> relay;
    std::shared_ptr<FixedNetwork> network = std::make_shared<FixedNetwork>();
    HostRecorder host;
    CloseLog log;
};

}  // namespace libcorvane::test
