#include "client/divert/game_redirector.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <QTemporaryDir>

#include "client/divert/domain_name_server.h"
#include "client/platform/model/system_model.h"
#include "client/platform/net/proxy_conn.h"
#include "tests/client/divert/fake_resolver_world.h"
#include "tests/standins/dns/dns_message.h"

using namespace corvane;
using divert_test::eventually;
using divert_test::FakeResolverWorld;

namespace {

std::uint32_t ip(const char* text) {
    std::uint32_t address = 0;
    inet_pton(AF_INET, text, &address);
    return address;
}

// Counts what a redirector asks of the DNS component.
class CountingDns : public DomainNameService {
public:
    explicit CountingDns(std::shared_ptr<DomainNameServer> inner) : inner(std::move(inner)) {}
    std::shared_ptr<domain_name_server::SniffedRecord> watch_domain(const std::string& domain) override {
        watched.push_back(domain);
        return inner->watch_domain(domain);
    }
    std::shared_ptr<domain_name_server::SimpleRecord> resolve_domain(const std::string& name) override {
        resolved.push_back(name);
        return inner->resolve_domain(name);
    }
    std::shared_ptr<DomainNameServer> inner;
    std::vector<std::string> watched;
    std::vector<std::string> resolved;
};

class GameRedirectorTest : public ::testing::Test {
protected:
    void SetUp() override { SystemModel::set_root(dir.path().toStdString()); }
    void TearDown() override {
        server->stop_resolver();
        SystemModel::set_root({});
    }
    void sniff(const std::string& name, const char* address) {
        using namespace dns_standin;
        const auto bytes = encode(response_to(query(1, name), {a(name, address)}));
        server->filter_inbound(ProxyConn(17, 5000, 53, boost::asio::ip::make_address("10.0.0.2"),
                                         boost::asio::ip::make_address("192.0.2.53")),
                               bytes);
    }
    bool redirect(GameRedirector& r, const char* destination, std::uint32_t& out) {
        return r.redirect_outbound(ip(destination), out);
    }

    QTemporaryDir dir;
    FakeResolverWorld world;
    std::shared_ptr<DomainNameServer> server = std::make_shared<DomainNameServer>(world.environment());
    std::shared_ptr<CountingDns> dns = std::make_shared<CountingDns>(server);
};

TEST_F(GameRedirectorTest, RedirectsSniffedSourcesOnceTheTargetResolves) {
    world.gate("target.example");
    world.answer("target.example", 0xC6336401);  // 198.51.100.1
    GameRedirector redirector("Game", "*.source.example", "target.example");
    EXPECT_FALSE(redirector.is_started());
    redirector.start(dns);
    EXPECT_TRUE(redirector.is_started());
    sniff("dl.source.example", "203.0.113.10");

    std::uint32_t out = 0;
    EXPECT_FALSE(redirect(redirector, "203.0.113.10", out));  // target not resolved yet
    world.open("target.example");
    ASSERT_TRUE(eventually([&] { return redirect(redirector, "203.0.113.10", out); }));
    EXPECT_EQ(out, ip("198.51.100.1"));
    EXPECT_FALSE(redirect(redirector, "203.0.113.11", out));  // never sniffed

    // Stopped, it still answers; the callers skip it.
    redirector.stop();
    EXPECT_FALSE(redirector.is_started());
    EXPECT_TRUE(redirect(redirector, "203.0.113.10", out));
}

TEST_F(GameRedirectorTest, StartAfterStopAsksAgainAndSecondStartDoesNothing) {
    GameRedirector redirector("Game", "src.example", "dst.example");
    redirector.start(dns);
    redirector.start(dns);
    EXPECT_EQ(dns->watched, std::vector<std::string>{"src.example"});
    EXPECT_EQ(dns->resolved, std::vector<std::string>{"dst.example"});
    redirector.stop();
    redirector.start(dns);
    EXPECT_EQ(dns->watched.size(), 2u);
    EXPECT_EQ(dns->resolved.size(), 2u);
}

TEST_F(GameRedirectorTest, RefusedSourceTemplateRedirectsNothing) {
    world.answer("dst.example", 0x01020304);
    GameRedirector redirector("Game", "a.*.b", "dst.example");
    redirector.start(dns);
    EXPECT_TRUE(redirector.is_started());
    EXPECT_TRUE(dns->resolved.empty());
    redirector.start(dns);  // still started: nothing asked again
    EXPECT_EQ(dns->watched.size(), 1u);
    std::uint32_t out = 0;
    EXPECT_FALSE(redirect(redirector, "1.2.3.4", out));
}

TEST(GameRedirectorReplies, RememberAndRestore) {
    GameRedirector redirector("Game", "a.example", "b.example");
    std::uint32_t requested = 0;
    EXPECT_FALSE(redirector.restore_inbound(ip("198.51.100.1"), htons(50000), requested));
    redirector.remember(ip("203.0.113.10"), htons(50000), ip("198.51.100.1"));
    redirector.remember(ip("203.0.113.11"), htons(50000), ip("198.51.100.1"));  // the last one wins
    redirector.remember(ip("203.0.113.12"), htons(50001), ip("198.51.100.1"));
    ASSERT_TRUE(redirector.restore_inbound(ip("198.51.100.1"), htons(50000), requested));
    EXPECT_EQ(requested, ip("203.0.113.11"));
    ASSERT_TRUE(redirector.restore_inbound(ip("198.51.100.1"), htons(50001), requested));
    EXPECT_EQ(requested, ip("203.0.113.12"));
    EXPECT_FALSE(redirector.restore_inbound(ip("198.51.100.1"), htons(50002), requested));
    EXPECT_FALSE(redirector.restore_inbound(ip("198.51.100.2"), htons(50000), requested));
}

}  // namespace
