#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <QTemporaryDir>

#include "client/divert/domain_name_server.h"
#include "client/platform/model/system_model.h"
#include "tests/client/divert/divert_test_support.h"
#include "tests/client/divert/fake_resolver_world.h"

using namespace corvane;
using namespace std::chrono_literals;
using divert_test::eventually;
using divert_test::FakeResolverWorld;
using divert_test::LogRecorder;

namespace {

using Resolution = domain_name_server::SimpleRecord::Resolution;

std::optional<Resolution> resolved(domain_name_server::SimpleRecord& record) {
    std::lock_guard lock(record.mutex);
    return record.resolved;
}

class DnsResolverTest : public ::testing::Test {
protected:
    void SetUp() override { SystemModel::set_root(dir.path().toStdString()); }
    void TearDown() override {
        if (server) {
            server->stop_resolver();
        }
        SystemModel::set_root({});
    }
    QTemporaryDir dir;
    FakeResolverWorld world;
    std::shared_ptr<DomainNameServer> server = std::make_shared<DomainNameServer>(world.environment());
};

TEST_F(DnsResolverTest, NewNameResolvesAtOnceAndRefreshesAfterThreeHours) {
    world.answer("game.example", 0x0A000001);
    auto& log = LogRecorder::fresh();
    const auto start = world.now();
    auto record = server->resolve_domain("game.example");
    EXPECT_EQ(record->name, "game.example");
    ASSERT_TRUE(eventually([&] { return resolved(*record).has_value(); }));
    EXPECT_EQ(resolved(*record)->address, htonl(0x0A000001));
    EXPECT_EQ(resolved(*record)->refresh_at, start + 3h);
    EXPECT_TRUE(eventually([&] { return log.contains("[DNS] Resolved: game.example -> 10.0.0.1"); }));
    EXPECT_TRUE(log.contains("DNS-resolver started"));

    world.advance(3h - 1s);
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(world.lookups().size(), 1u);

    // Due now, but the name stopped resolving: the old address stays.
    world.answer("game.example", std::nullopt);
    world.advance(2s);
    ASSERT_TRUE(world.wait_for_lookups(2));
    EXPECT_EQ(resolved(*record)->address, htonl(0x0A000001));

    world.answer("game.example", 0x0A000002);
    ASSERT_TRUE(eventually([&] { return resolved(*record)->address == htonl(0x0A000002); }));
    EXPECT_EQ(resolved(*record)->refresh_at, start + 3h + 1s + 3h);
}

TEST_F(DnsResolverTest, FailuresAreRetriedEveryThreeSecondsInTurn) {
    auto first = server->resolve_domain("bad1.example");
    auto second = server->resolve_domain("bad2.example");
    ASSERT_TRUE(world.wait_for_lookups(6));
    const auto lookups = world.lookups();
    // Both names, taken in turn.
    EXPECT_NE(std::count(lookups.begin(), lookups.end(), "bad1.example"), 0);
    EXPECT_NE(std::count(lookups.begin(), lookups.end(), "bad2.example"), 0);
    for (std::size_t i = 2; i + 1 < lookups.size(); ++i) {
        EXPECT_NE(lookups[i], lookups[i + 1]) << i;
    }
    for (const auto pause : world.pauses()) {
        EXPECT_EQ(pause, std::chrono::steady_clock::duration(3s));
    }
    EXPECT_FALSE(resolved(*first).has_value());
    world.answer("bad2.example", 0x7F000002);
    EXPECT_TRUE(eventually([&] { return resolved(*second).has_value(); }));
    EXPECT_FALSE(resolved(*first).has_value());
}

TEST_F(DnsResolverTest, EveryRequestIsItsOwnRecord) {
    world.answer("same.example", 0x01020304);
    auto one = server->resolve_domain("same.example");
    auto two = server->resolve_domain("same.example");
    EXPECT_NE(one, two);
    ASSERT_TRUE(eventually([&] { return resolved(*one) && resolved(*two); }));
    EXPECT_EQ(world.lookups(), (std::vector<std::string>{"same.example", "same.example"}));
}

TEST_F(DnsResolverTest, ReleasedRecordsAreForgotten) {
    world.gate("slow.example");
    world.answer("slow.example", 0x01010101);
    world.answer("dropped.example", 0x02020202);
    auto slow = server->resolve_domain("slow.example");
    ASSERT_TRUE(world.wait_for_lookups(1));
    server->resolve_domain("dropped.example");  // released at once
    world.open("slow.example");
    ASSERT_TRUE(eventually([&] { return resolved(*slow).has_value(); }));
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(world.lookups(), std::vector<std::string>{"slow.example"});
}

TEST_F(DnsResolverTest, StopIsPromptAndOnce) {
    auto record = server->resolve_domain("x.example");  // fails, then waits in the pause loop
    ASSERT_TRUE(world.wait_for_lookups(1));
    world.answer("x.example", 0x01020304);
    ASSERT_TRUE(eventually([&] { return resolved(*record).has_value(); }));
    // The thread has logged the resolution and waits for the refresh three
    // hours away; the scripted clock stands still, so only the stop can end
    // that wait.
    ASSERT_TRUE(world.wait_for_refresh_wait());
    auto& log = LogRecorder::fresh();
    server->stop_resolver();
    ASSERT_FALSE(world.waits().empty());
    EXPECT_TRUE(world.waits().back().woken);
    EXPECT_TRUE(log.contains("DNS-resolver finished"));
    server->stop_resolver();
    EXPECT_EQ(log.take().size(), 1u);

    // Later requests are kept but never resolved.
    const auto lookups = world.lookups().size();
    auto late = server->resolve_domain("late.example");
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(resolved(*late).has_value());
    EXPECT_EQ(world.lookups().size(), lookups);
}

TEST_F(DnsResolverTest, StopBeforeAnyRequestOnlySetsTheFlag) {
    auto& log = LogRecorder::fresh();
    server->stop_resolver();
    server->stop_resolver();
    EXPECT_TRUE(log.take().empty());
}

// A thread started after the stop ends on its own and is never joined; if
// it or the caller drops the last reference, the server must go quietly.
TEST_F(DnsResolverTest, ServerStartedAfterStopIsReleasedWithoutAJoin) {
    server->stop_resolver();
    const std::weak_ptr<DomainNameServer> weak = server;
    auto record = server->resolve_domain("after.example");
    server.reset();
    EXPECT_TRUE(eventually([&] { return weak.expired(); }));
    EXPECT_FALSE(resolved(*record).has_value());
}

TEST_F(DnsResolverTest, NotMadeByMakeSharedCannotStartTheThread) {
    DomainNameServer plain(world.environment());
    EXPECT_THROW(plain.resolve_domain("x.example"), std::bad_weak_ptr);
}

TEST(ResolveIpv4, NumericAndLocalNamesWithoutTheNetwork) {
    EXPECT_EQ(resolve_ipv4("127.0.0.7"), 0x7F000007u);
    EXPECT_EQ(resolve_ipv4("::1"), std::nullopt);  // no IPv4 result
    EXPECT_EQ(resolve_ipv4(""), std::nullopt);
}

}  // namespace
