// The App's digest of its proxy rules, its community servers, its CDN
// redirectors and the per-flow queries.

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <stdexcept>

#include "client/apps/app.h"
#include "client/core/command_line_interface.h"
#include "libcorvane/catalog/datacenter.h"
#include "libcorvane/catalog/final_server.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/apps/test_datacenters.h"

using namespace corvane;

using namespace apps_test;

namespace {

class AppRulesTest : public ::testing::Test {
protected:
    void SetUp() override { log = LogCapture::install(); }
    void TearDown() override {
        Log::reset_for_tests();
        CommandLineInterface::reset_for_tests();
    }

    std::unique_ptr<App> make(const QString& rules, std::vector<std::uint32_t> fs = {7}) {
        return std::make_unique<App>(AppBuilder(1).fs(std::move(fs)).rules(rules).build(), make_datacenters({1, 2}),
                                     nullptr);
    }

    std::vector<std::string> rule_types(const App& app) {
        std::vector<std::string> out;
        for (const auto& rule : *app.rules) out.push_back(ProxyRule::type_name(rule->type));
        return out;
    }

    FakeHost host;
    std::shared_ptr<LogCapture> log;
};

TEST_F(AppRulesTest, OnlyOneDefaultRuleMayGiveNumbers) {
    EXPECT_THROW(
        {
            try {
                make("default { tcp_bridges: 1; } default { tcp_bridges: 2; }");
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Allow only one default rule");
                throw;
            }
        },
        std::logic_error);
    auto app = make("default { } default { tcp_bridges: 3; }");
    EXPECT_EQ(app->tcp_routes_for_tcp_connection(), 3);
}

TEST_F(AppRulesTest, DefaultNumbersFillTheRouteNumbersInOrder) {
    struct Case {
        const char* rules;
        int tcp_tcp, udp_tcp, tcp_udp, udp_udp;
    };
    const Case cases[] = {
        {"default { tcp_bridges: 2; udp_connection_routes: 1 tcp, 1 udp; }", 2, 0, 1, 1},
        {"default { tcp_bridges: 2; udp_bridges: 1; }", 2, 1, 2, 1},
        {"default { tcp_connection_routes: 3 tcp, 1 udp; udp_bridges: 2; }", 3, 2, 0, 2},
        // Unchecked: the default rule may store a pair the setters refuse.
        {"default { tcp_bridges: 4; udp_bridges: 4; }", 4, 4, 4, 4},
    };
    for (const auto& c : cases) {
        auto app = make(c.rules);
        EXPECT_EQ(app->tcp_routes_for_tcp_connection(), c.tcp_tcp) << c.rules;
        EXPECT_EQ(app->udp_routes_for_tcp_connection(), c.udp_tcp) << c.rules;
        EXPECT_EQ(app->tcp_routes_for_udp_connection(), c.tcp_udp) << c.rules;
        EXPECT_EQ(app->udp_routes_for_udp_connection(), c.udp_udp) << c.rules;
        ASSERT_NE(app->default_route_numbers, nullptr);
    }
    EXPECT_EQ(make("pass { file: a.exe; }")->default_route_numbers, nullptr);
}

TEST_F(AppRulesTest, FilteredRecordsStillGiveTheirMasksAndDomains) {
    auto app = make(
        "define { x: 1; }\n"
        "[off] proxify { file: off.exe; domain_name: off.example; }\n"
        "somekeyword { a: b; }\n"
        "default { file: d.exe; }\n"
        "proxify { file: game*.exe; domain_name: *.game.example; }\n"
        "drop { remote_port: 9; }\n"
        "logconnection { duration: 1m; }\n");
    EXPECT_EQ(rule_types(*app), (std::vector<std::string>{"proxify", "drop", "log_conn"}));
    EXPECT_EQ(app->file_masks, (std::set<std::u16string>{u"off.exe", u"d.exe", u"game*.exe"}));
    EXPECT_EQ(app->domain_records.size(), 2u);
    EXPECT_NE(app->find_domain_record("off.example"), nullptr);
    EXPECT_EQ(app->find_domain_record("*.game.example"), host.dns->watched.at("*.game.example"));
    EXPECT_EQ(app->find_domain_record("game.example"), nullptr);
    EXPECT_TRUE(app->has_log_connection_rules);
}

TEST_F(AppRulesTest, DomainsTheDnsRefusesKeepAnEmptyEntry) {
    host.dns->refused.insert("bad.example");
    auto app = make("proxify { domain_name: bad.example, good.example; }");
    EXPECT_EQ(app->domain_records.count("bad.example"), 1u);
    EXPECT_EQ(app->find_domain_record("bad.example"), nullptr);
    EXPECT_NE(app->find_domain_record("good.example"), nullptr);
    EXPECT_TRUE(log->contains("0:[App #1] Async sniff error for bad.example"));
}

TEST_F(AppRulesTest, DnsRedirectionsNeedADottedAddress) {
    auto app = make("[dns] redirect a.example to 192.0.2.1;\n[dns] redirect b.example to cdn.example;");
    ASSERT_EQ(app->dns_redirections.size(), 1u);
    EXPECT_EQ(app->dns_redirections[0].domain, "a.example");
    EXPECT_EQ(app->dns_redirections[0].address, inet_addr("192.0.2.1"));
    EXPECT_TRUE(log->contains("4:[App #1] DNS redirection rule: a.example -> 192.0.2.1"));
    EXPECT_TRUE(log->contains("0:[App #1] Cannot parse DNS redirection rule: cdn.example"));
    // Both stay in the rule list; neither makes a CDN redirector.
    EXPECT_EQ(rule_types(*app), (std::vector<std::string>{"redirect", "redirect"}));
    app->create_redirectors(host.dns);
    EXPECT_FALSE(app->has_cdn_rules());
}

TEST_F(AppRulesTest, CdnRedirectorsFollowTheEnabledState) {
    auto app = make("[cdn] redirect a.example to b.example;\nredirect c.example to d.example;");
    app->create_redirectors(host.dns);
    ASSERT_EQ(host.redirectors.size(), 1u);
    auto redirector = host.redirectors[0];
    EXPECT_EQ(redirector->app, "Game");
    EXPECT_EQ(redirector->source, "a.example");
    EXPECT_EQ(redirector->destination, "b.example");
    EXPECT_TRUE(app->has_cdn_rules());
    EXPECT_FALSE(redirector->started);

    app->set_static_fs(7);
    app->enable();
    EXPECT_TRUE(redirector->started);
    EXPECT_EQ(redirector->started_with, host.dns);
    app->disable();
    EXPECT_FALSE(redirector->started);
    app->enable();
    EXPECT_EQ(redirector->starts, 2);

    // Made again while enabled: started at once, the old set is replaced.
    app->create_redirectors(host.dns);
    ASSERT_EQ(app->cdn_redirectors.size(), 1u);
    EXPECT_TRUE(host.redirectors[1]->started);
    // Reset turns CDN downloads back on because the app has CDN rules.
    app->set_download_from_cdn(false);
    app->reset();
    EXPECT_TRUE(app->download_from_cdn());
}

TEST_F(AppRulesTest, RoutesOfAFlowPreferTheRuleCounts) {
    auto app = make(
        "proxify tcp via 1 icmp { file: a.exe; }\n"
        "proxify { file: b.exe; }\n"
        "proxify via 2 tcp and 1 udp { file: c.exe; }\n");
    ASSERT_TRUE(app->set_tcp_connection_routes(3, 1));
    ASSERT_TRUE(app->set_udp_connection_routes(1, 2));
    const auto& rules = *app->rules;
    using Pair = std::pair<std::uint8_t, std::uint8_t>;
    EXPECT_EQ(app->routes_for(6, *rules[0]), (Pair{0, 0}));
    EXPECT_EQ(app->routes_for(6, *rules[1]), (Pair{3, 1}));
    EXPECT_EQ(app->routes_for(17, *rules[1]), (Pair{1, 2}));
    EXPECT_EQ(app->routes_for(1, *rules[1]), (Pair{0, 0}));
    EXPECT_EQ(app->routes_for(17, *rules[2]), (Pair{2, 1}));
}

TEST_F(AppRulesTest, SemiAutomaticFlagGroupsRegionsOrSetsTheFlag) {
    auto flat = make("default { semi_auto_fs: true; }");
    EXPECT_TRUE(flat->semi_auto_fs());
    EXPECT_FALSE(flat->group_regions_by_continent);

    auto with_regions = std::make_unique<App>(
        AppBuilder(2).region(1, "R", 4, {7}).rules("default { semi_auto_fs: false; }").build(), nullptr, nullptr);
    EXPECT_TRUE(with_regions->group_regions_by_continent);
    EXPECT_FALSE(with_regions->semi_auto_fs());
}

TEST_F(AppRulesTest, VerificationOptionReportsIncompleteRules) {
    const char* text = "pass { colour: red; }\nwhatever { }";
    auto quiet = make(text);
    EXPECT_TRUE(host.errors_shown.empty());
    EXPECT_TRUE(log->lines_up_to(Log::Error).empty());

    const char* argv[] = {"Corvane", "--verify-proxy-rules-from-ws"};
    CommandLineInterface cli(2, argv);
    auto app = make(text);
    const auto errors = log->lines_up_to(Log::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "0:[App #1] Rule was not parsed or parsed incompletely: Unknown key: colour");
    ASSERT_EQ(host.errors_shown.size(), 1u);
    EXPECT_EQ(host.errors_shown[0].first, "Verify proxy rules from WS");
    EXPECT_EQ(errors[1], "0:[App #1] Rule was not parsed or parsed incompletely: Unknown rule: whatever");
    EXPECT_EQ(host.errors_shown[0].second.toStdString(),
              "Error\r\nApp #1\r\nUnknown key: colour\r\nUnknown rule: whatever\r\n");
    for (const auto& rule : *app->rules) EXPECT_EQ(rule->messages, nullptr);
}

TEST_F(AppRulesTest, CommunityServersAddMasksDomainsServersAndDatacenters) {
    host.map->add(7, "fs7", "a7", "g", "DE", 4).add(8, "fs8", "a8", "g", "DE", 4, true);
    host.dns->refused.insert("bad.example");
    auto app = make("proxify { file: game.exe; domain_name: shared.example; }", {7});
    const auto shared_record = app->find_domain_record("shared.example");
    EXPECT_FALSE(app->fs_ipv6_capable);

    libcorvane::CommunityServer record;
    record.id = libcorvane::CommunityServerID{5};
    for (std::uint32_t fs : {7u, 8u, 8u}) {
        auto server = std::make_shared<libcorvane::FinalServer>();
        server->id = libcorvane::FinalServerID{fs};
        record.allowed_final_servers.push_back(server);
    }
    for (std::uint32_t dc : {2u, 2u, 9u}) {
        auto datacenter = std::make_shared<libcorvane::Datacenter>();
        datacenter->id = libcorvane::DatacenterID{dc};
        record.datacenters.push_back(datacenter);
    }
    auto server = std::make_shared<CommunityServer>(record);
    auto digest = App::parse_proxy_rules(
        *app, "proxify { file: server.exe; domain_name: shared.example, new.example, bad.example; }",
        make_datacenters({1, 2}));
    app->add_community_server(server, digest, make_datacenters({1, 2}));

    EXPECT_EQ(server->app, app.get());
    ASSERT_EQ(app->community_servers.size(), 1u);
    EXPECT_EQ(app->file_masks, (std::set<std::u16string>{u"game.exe", u"server.exe"}));
    EXPECT_EQ(app->find_domain_record("shared.example"), shared_record);
    EXPECT_NE(app->find_domain_record("new.example"), nullptr);
    EXPECT_TRUE(log->contains("0:[App #1 - CS #5] Async sniff error for bad.example"));
    EXPECT_EQ(app->allowed_fs_ids, (std::vector<std::uint32_t>{7, 8}));
    EXPECT_TRUE(app->fs_ipv6_capable);
    ASSERT_EQ(app->datacenters.size(), 1u);
    EXPECT_EQ(app->datacenters[0]->id.value, 2u);
    EXPECT_TRUE(log->contains("0:[App] Datacenter not found: 9"));
    // The server's own rules stay with the server.
    EXPECT_EQ(app->rules->size(), 1u);
}

TEST_F(AppRulesTest, ServersAndTheirContinentsComeFromTheNetworkMap) {
    auto app = make("", {7, 8, 9, 10});
    EXPECT_FALSE(app->has_servers());
    EXPECT_TRUE(app->final_server_continents(0).empty());

    host.map->add(9, "fs9", "a9", "g", "JP", 8).add(7, "fs7", "a7", "g", "DE", 4).add(8, "fs8", "a8", "g", "FR", 4);
    EXPECT_TRUE(app->has_servers());
    EXPECT_EQ(app->final_server_continents(0), (std::vector<CORVANE_CONTINENT>{4, 8}));
    EXPECT_EQ(app->final_server_continents(8), (std::vector<CORVANE_CONTINENT>{8}));
    EXPECT_TRUE(app->final_server_continents(1).empty());
    EXPECT_FALSE(make("", {11})->has_servers());
}

}  // namespace
