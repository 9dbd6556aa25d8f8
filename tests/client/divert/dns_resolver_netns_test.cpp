#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <QTemporaryDir>

#include "client/divert/domain_name_server.h"
#include "client/platform/model/system_model.h"
#include "tests/client/divert/fake_resolver_world.h"
#include "tests/client/divert/resolver_netns.h"
#include "tests/standins/dns/dns_server.h"

using namespace corvane;
using namespace dns_standin;
using namespace std::chrono_literals;
using divert_test::eventually;
using divert_test::FakeResolverWorld;

namespace {

class ResolverThroughTheSystem : public ::testing::Test {
protected:
    void SetUp() override {
        if (!divert_test::resolver_netns_skip_reason().empty()) {
            GTEST_SKIP() << divert_test::resolver_netns_skip_reason();
        }
        dns = std::make_unique<DnsServer>("127.0.0.1", 53);
        SystemModel::set_root(dir.path().toStdString());
    }
    void TearDown() override { SystemModel::set_root({}); }

    std::size_t asked(const std::string& name) {
        std::size_t count = 0;
        for (const auto& q : dns->queries()) {
            count += q.name == name && q.type == kA;
        }
        return count;
    }

    QTemporaryDir dir;
    std::unique_ptr<DnsServer> dns;
};

TEST_F(ResolverThroughTheSystem, ResolveIpv4TakesTheFirstAddress) {
    Entry two;
    two.answers = {a("", "198.51.100.20"), a("", "198.51.100.21")};
    dns->set("two.example", kA, two);
    Entry chain;
    chain.answers = {cname("", "real.example"), a("real.example", "198.51.100.30")};
    dns->set("alias.example", kA, chain);
    Entry failing;
    failing.rcode = kServFail;
    dns->set("broken.example", 0, failing);

    EXPECT_EQ(resolve_ipv4("two.example"), 0xC6336414u);
    EXPECT_EQ(resolve_ipv4("alias.example"), 0xC633641Eu);
    EXPECT_EQ(resolve_ipv4("missing.example"), std::nullopt);  // NXDOMAIN
    EXPECT_EQ(resolve_ipv4("broken.example"), std::nullopt);
    EXPECT_GE(asked("two.example"), 1u);
}

// The resolver thread with the real lookup; only the clock and the pause
// are the test's.
TEST_F(ResolverThroughTheSystem, KeepsNamesResolvedFromTheStandIn) {
    FakeResolverWorld world;
    auto env = world.environment();
    env.lookup = &resolve_ipv4;
    auto server = std::make_shared<DomainNameServer>(env);

    Entry first;
    first.answers = {a("", "203.0.113.1")};
    dns->set("game.example", kA, first);
    auto record = server->resolve_domain("game.example");
    ASSERT_TRUE(eventually([&] {
        std::lock_guard lock(record->mutex);
        return record->resolved.has_value();
    }));
    EXPECT_EQ(record->resolved->address, htonl(0xCB007101));

    // Failing names are asked again after each pause.
    auto failing = server->resolve_domain("nothing.example");
    EXPECT_TRUE(eventually([&] { return asked("nothing.example") >= 3; }));
    EXPECT_GE(world.pauses().size(), 2u);

    // Three hours on, the name is asked again and the new address taken.
    Entry second;
    second.answers = {a("", "203.0.113.2")};
    dns->set("game.example", kA, second);
    const auto before = asked("game.example");
    world.advance(3h + 1s);
    ASSERT_TRUE(eventually([&] {
        std::lock_guard lock(record->mutex);
        return record->resolved->address == htonl(0xCB007102);
    }));
    EXPECT_GT(asked("game.example"), before);

    // A released record is not asked for again.
    failing.reset();
    std::this_thread::sleep_for(100ms);
    const auto after_release = asked("nothing.example");
    std::this_thread::sleep_for(100ms);
    EXPECT_LE(asked("nothing.example"), after_release + 1);  // at most the lookup under way

    const auto started = std::chrono::steady_clock::now();
    server->stop_resolver();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
}

}  // namespace
