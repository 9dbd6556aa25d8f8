// Community-server ping run with scripted probes, and once with real ICMP
// through the namespace harness (root).

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>

#include <arpa/inet.h>

#include <deque>
#include <map>
#include <optional>

#include "client/apps/community_server.h"
#include "client/core/pinger.h"
#include "client/network/community_servers_ping.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/platform/platform_fixture.h"
#include "tests/netns/netns_harness.h"

using namespace corvane;
using namespace std::chrono_literals;

namespace {

// The variable exists only so that the registration runs before main starts the tests. GoogleTest
// takes ownership of the environment and deletes it.
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

// Answers each ping from its script, from the event loop: an rtt, or none
// for a timeout.
class ScriptedPinger : public Pinger {
public:
    ScriptedPinger(QObject* parent, std::deque<std::optional<int>> script) : Pinger(parent), script_(std::move(script)) {}
    void ping(const QHostAddress&, std::chrono::milliseconds) override {
        // An exhausted script counts as a timeout, so a surplus ping still gets an answer and the
        // run cannot hang on it.
        const auto next = script_.empty() ? std::optional<int>() : script_.front();
        if (!script_.empty()) {
            script_.pop_front();
        }
        // The zero timer lets ping() return before the answer is emitted, as with a real probe.
        // With this as its context the timer is dropped if the pinger is destroyed first, and next
        // is copied because the script has already moved on.
        QTimer::singleShot(0, this, [this, next] {
            if (next) {
                emit success(*next);
            } else {
                emit failed(QAbstractSocket::SocketTimeoutError);
            }
        });
    }

private:
    std::deque<std::optional<int>> script_;
};

// Only the address is set; the other fields keep their defaults.
std::shared_ptr<CommunityServer> server(const char* address) {
    libcorvane::CommunityServer record;
    record.ipv4 = inet_addr(address);  // network order, as the catalogue keeps it
    return std::make_shared<CommunityServer>(record);
}

class CommunityServersPingTest : public PlatformTest {};

TEST_F(CommunityServersPingTest, AveragesTheAnsweredProbes) {
    struct Case {
        const char* name;
        std::deque<std::optional<int>> script;
        std::optional<int> average;
    };
    // Timeouts are left out of the average, and the fraction is cut: (10 + 13) / 2 = 11.5 gives
    // 11. Answers of 0 ms average to 0 but are reported as 1.
    const Case cases[] = {
        {"10, timeout, 13", {10, std::nullopt, 13}, 11},
        {"three timeouts", {std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
        {"answers within the millisecond", {0, 0, std::nullopt}, 1},
        {"one answer", {std::nullopt, 7, std::nullopt}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int probes_made = 0;
        // Each pinger gets its own copy of the script and belongs to the parent handed in. One
        // server needs one pinger, which makes all three probes, so the factory is called once.
        CommunityServersPing run(nullptr, [&](QObject* parent) {
            ++probes_made;
            return new ScriptedPinger(parent, c.script);
        });
        auto cs = server("192.0.2.10");
        ASSERT_TRUE(run.addServers(cs));
        std::vector<std::pair<CommunityServer*, int>> pinged;
        // The signal passes the pointer by non-const reference, so the slot has to take it the
        // same way.
        QObject::connect(&run, &CommunityServersPing::serverPinged,
                         [&](std::shared_ptr<CommunityServer>& s, int rtt) { pinged.emplace_back(s.get(), rtt); });
        QSignalSpy all(&run, &CommunityServersPing::allServersPinged);
        run.start();
        run.start();  // ignored
        ASSERT_TRUE(corvane_test::run_until([&] { return all.count() == 1; }));
        // Keeps the event loop running a little longer, so that a second end signal, for instance
        // from the repeated start, would be caught.
        corvane_test::run_for(20ms);
        EXPECT_EQ(all.count(), 1);
        EXPECT_EQ(probes_made, 1);
        if (c.average) {
            ASSERT_EQ(pinged.size(), 1u);
            EXPECT_EQ(pinged[0].first, cs.get());
            EXPECT_EQ(pinged[0].second, *c.average);
        } else {
            // A server that never answered gets no serverPinged, yet the run still reports its
            // end.
            EXPECT_TRUE(pinged.empty());
        }
    }
}

TEST_F(CommunityServersPingTest, RefusedServersAndTheEmptyRun) {
    // Neither server is accepted, so this script is never played.
    CommunityServersPing run(nullptr, [](QObject* parent) { return new ScriptedPinger(parent, {5, 5, 5}); });
    EXPECT_FALSE(run.addServers(server("127.0.0.1")));
    EXPECT_TRUE(log().contains("Community server has bad address to ping: 127.0.0.1"));
    EXPECT_FALSE(run.addServers(server("0.0.0.0")));
    // Both spies are set before start, so they would also catch a signal emitted during the call.
    QSignalSpy pinged(&run, &CommunityServersPing::serverPinged);
    QSignalSpy all(&run, &CommunityServersPing::allServersPinged);
    run.start();
    EXPECT_EQ(all.count(), 0);  // after start has returned
    ASSERT_TRUE(corvane_test::run_until([&] { return all.count() == 1; }));
    EXPECT_EQ(pinged.count(), 0);

    // The same address is accepted in the test above, so the refusal is due to the start alone. It
    // holds even after the run has ended.
    EXPECT_FALSE(run.addServers(server("192.0.2.10")));
    EXPECT_TRUE(log().contains("Cannot add community servers to ping after ping start"));
}

TEST_F(CommunityServersPingTest, RealEchoesThroughTheRouter) {
    if (!corvane_test::netns_usable()) {
        GTEST_SKIP() << "needs root and ip";
    }
    corvane_test::UplinkTopology topology;
    ASSERT_TRUE(topology.ok());
    // A socket belongs to the namespace it was opened in, so this has to come before the run opens
    // any. Being declared after the topology, it is also left before the topology is taken down.
    corvane_test::NetnsEnter cli(topology.cli);
    ASSERT_TRUE(cli.entered());
    // Without a factory the run uses its real probes.
    CommunityServersPing run;
    auto answering = server("10.71.1.1");  // the router answers
    auto silent = server("10.71.3.2");
    // The drop has to be in force before start, or the far host could answer the first probe.
    ASSERT_TRUE(topology.drop_input(topology.far));
    ASSERT_TRUE(run.addServers(answering));
    ASSERT_TRUE(run.addServers(silent));
    std::vector<CommunityServer*> pinged;
    QObject::connect(&run, &CommunityServersPing::serverPinged,
                     [&](std::shared_ptr<CommunityServer>& s, int) { pinged.push_back(s.get()); });
    QSignalSpy all(&run, &CommunityServersPing::allServersPinged);
    run.start();
    // The wait is long because the silent host's probes have to time out before the run can end.
    ASSERT_TRUE(corvane_test::run_until([&] { return all.count() == 1; }, 6000ms));
    // The router answers within the millisecond: a figure all the same.
    EXPECT_EQ(std::count(pinged.begin(), pinged.end(), answering.get()), 1);
    // The silent host delays the end of the run but is never reported with a figure.
    EXPECT_EQ(std::count(pinged.begin(), pinged.end(), silent.get()), 0);
}

}  // namespace
