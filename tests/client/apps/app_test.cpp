// The App object: construction from its record, route numbers, final-server
// selection, enabling, reset and the packet-filter face.

#include <gtest/gtest.h>

#include <QVariant>

#include <functional>

#include "client/apps/app.h"
#include "client/platform/net/proxy_conn.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/apps/test_datacenters.h"

using namespace corvane;

using namespace apps_test;
using Events = std::vector<std::string>;

namespace {

// Each test builds its own App on top of one FakeHost. The tests set the surroundings through the
// host (server map, login_redirected) and read the app's side effects back from it (dns_flushes),
// while SignalLog shows what the app emitted and LogCapture what it logged.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override { log = LogCapture::install(); }
    void TearDown() override { Log::reset_for_tests(); }

    // A default argument is evaluated anew at each call, so an app made without a catalogue gets a
    // fresh empty one and shares no datacenters with the app of another call.
    std::unique_ptr<App> make(const AppInfo& info, std::shared_ptr<Datacenters> dcs = make_datacenters({})) {
        return std::make_unique<App>(info, std::move(dcs), nullptr);
    }

    // An app with community servers 5 ("Five") and 6 ("Six").
    std::unique_ptr<App> app_with_servers() {
        // No server is chosen yet, so a test starts from an undefined selection. Server 7 is
        // listed for the tests that go on to make a static choice.
        auto app = make(AppBuilder(1).fs({7, 8}).build());
        for (std::uint32_t id : {5u, 6u}) {
            libcorvane::CommunityServer record;
            record.id = libcorvane::CommunityServerID{id};
            record.name = id == 5 ? "Five" : "Six";
            app->add_community_server(std::make_shared<CommunityServer>(record), ParsedRules{}, nullptr);
        }
        return app;
    }

    FakeHost host;
    std::shared_ptr<LogCapture> log;
};

// The pair's sum has to be 1 to 4, and each number has to be sound by itself. The two negative
// cases guard the second half: (unsigned)-1 + 2 wraps around to 1, so a check of the sum alone
// would let that pair through.
TEST_F(AppTest, RoutePairsOutsideTheRuleAreRefusedSilently) {
    struct Case {
        unsigned tcp, udp;
        bool accepted;
    };
    const Case cases[] = {{4, 0, true}, {0, 4, true}, {3, 1, true}, {1, 0, true}, {0, 0, false},
                          {5, 0, false}, {2, 3, false}, {3, 2, false}, {static_cast<unsigned>(-1), 2, false},
                          {2, static_cast<unsigned>(-3), false}};
    for (const auto& c : cases) {
        auto app = make(AppBuilder(1).build());
        SignalLog seen(app.get());
        EXPECT_EQ(app->set_tcp_connection_routes(c.tcp, c.udp), c.accepted) << c.tcp << "+" << c.udp;
        EXPECT_EQ(app->set_udp_connection_routes(c.tcp, c.udp), c.accepted) << c.tcp << "+" << c.udp;
        if (c.accepted) {
            EXPECT_EQ(app->tcp_routes_for_tcp_connection(), c.tcp);
            EXPECT_EQ(app->udp_routes_for_udp_connection(), c.udp);
        } else {
            EXPECT_EQ(seen.take(), Events{});
            // An app without default rules starts with four zeroes. A sum of 0 therefore shows
            // that a refused pair left neither of its halves behind, in either kind of connection.
            EXPECT_EQ(app->tcp_routes_for_tcp_connection() + app->udp_routes_for_tcp_connection() +
                          app->tcp_routes_for_udp_connection() + app->udp_routes_for_udp_connection(),
                      0);
        }
    }
}

// One setter stores two numbers, but each number has a signal of its own. Going from 1+1 to 1+2
// announces the UDP number alone, and 2+0 on a fresh pair announces the TCP number alone, because
// the other one was 0 already.
TEST_F(AppTest, RouteSettersSignalOnlyTheNumbersThatChanged) {
    auto app = make(AppBuilder(1).build());
    SignalLog seen(app.get());
    ASSERT_TRUE(app->set_tcp_connection_routes(1, 1));
    EXPECT_EQ(seen.take(),
              (Events{"tcp_routes_for_tcp_connection_changed(1)", "udp_routes_for_tcp_connection_changed(1)"}));
    ASSERT_TRUE(app->set_tcp_connection_routes(1, 2));
    EXPECT_EQ(seen.take(), Events{"udp_routes_for_tcp_connection_changed(2)"});
    ASSERT_TRUE(app->set_udp_connection_routes(2, 0));
    EXPECT_EQ(seen.take(), Events{"tcp_routes_for_udp_connection_changed(2)"});
    ASSERT_TRUE(app->set_udp_connection_routes(2, 0));
    EXPECT_EQ(seen.take(), Events{});

    // The five calls are checked together: the repeated true adds nothing to the list, while
    // switching the overlay on and off again gives two entries.
    app->set_prefer_local_bridges(true);
    app->set_prefer_local_bridges(true);
    app->set_prefer_ipv6_routes(true);
    app->set_enable_overlay(true);
    app->set_enable_overlay(false);
    EXPECT_EQ(seen.take(), (Events{"prefer_local_bridges_changed(1)", "prefer_ipv6_routes_changed(1)",
                                      "enable_overlay_changed(1)", "enable_overlay_changed(0)"}));
}

// A choice sends its own signal first and route_selection_method_changed after it. The number in
// the latter is the method: 0 for undefined, 1 for dynamic, 2 for static and 3 for a community
// server.
TEST_F(AppTest, StaticAndContinentChoicesSignalOncePerChange) {
    auto app = make(AppBuilder(1).fs({7}).build());
    SignalLog seen(app.get());
    EXPECT_FALSE(app->has_fs());

    app->set_static_fs(7);
    app->set_static_fs(7);
    EXPECT_EQ(seen.take(), (Events{"switched_to_static_fs(7)", "route_selection_method_changed(2)"}));
    EXPECT_EQ(app->route_selection_method(), RouteSelectionMethod::static_fs);

    app->set_dynamic_fs_continent(4);
    app->set_dynamic_fs_continent(4);
    EXPECT_EQ(seen.take(), (Events{"switched_to_dynamic_fs_continent(4)", "route_selection_method_changed(1)"}));
    EXPECT_FALSE(app->static_fs().has_value());
    EXPECT_TRUE(app->dynamic_fs());
    EXPECT_EQ(app->dynamic_fs_continent(), 4);

    // Back to the same static server after a dynamic choice is a change.
    app->set_static_fs(7);
    // The continent choice had emptied static_fs, so 7 is compared with nothing and counts as new.
    // The static choice in turn puts the continent back from 4 to 0, so no remains of the other
    // kind are left.
    EXPECT_EQ(seen.take(), (Events{"switched_to_static_fs(7)", "route_selection_method_changed(2)"}));
    EXPECT_FALSE(app->dynamic_fs());
    EXPECT_EQ(app->dynamic_fs_continent(), 0);
}

TEST_F(AppTest, RegionChoiceFollowsIdsAndTheSharedEmptyRegion) {
    auto app = make(AppBuilder(1).region(11, "Frankfurt", 4, {7}).region(12, "Tokyo", 8, {9}).build());
    SignalLog seen(app.get());

    // The id is looked up among the app's regions before anything is stored, which is why this
    // call can fail while set_dynamic_fs_region, which is handed a Region, has no such result.
    EXPECT_TRUE(app->set_dynamic_fs_region_by_id(12));
    EXPECT_EQ(seen.take(), (Events{"switched_to_dynamic_fs_region(12)", "route_selection_method_changed(1)"}));
    EXPECT_EQ(app->dynamic_fs_region(), 12u);

    // A failed lookup keeps region 12 and emits nothing. A stray signal from this call would turn
    // up in the next take(), which lists the events of the choice after it.
    EXPECT_FALSE(app->set_dynamic_fs_region_by_id(13));
    EXPECT_TRUE(log->contains("0:Trying to set an unknown region: 13"));
    EXPECT_EQ(app->dynamic_fs_region(), 12u);

    // Id 0 finds the empty region: the stored region becomes "none".
    EXPECT_TRUE(app->set_dynamic_fs_region_by_id(0));
    // The method signal comes again although the method was 1 before. Listeners hear it for each
    // new choice, not just when the method's number differs.
    EXPECT_EQ(seen.take(), (Events{"switched_to_dynamic_fs_region(none)", "route_selection_method_changed(1)"}));
    EXPECT_FALSE(app->dynamic_fs_region().has_value());

    // Id 0 and no id lead to the same object, and so does a lookup in another app. That other app
    // is a temporary which dies at the end of its line, so the empty region can't be a part of it.
    // An unknown id such as 99 gives nullptr instead, and callers have to tell the two apart.
    const Region* empty = app->find_region(std::nullopt);
    EXPECT_EQ(app->find_region(0u), empty);
    EXPECT_EQ(make(AppBuilder(2).build())->find_region(std::nullopt), empty);
    EXPECT_FALSE(empty->id.has_value());
    EXPECT_TRUE(empty->name.isEmpty());
    EXPECT_EQ(app->find_region(99u), nullptr);
    ASSERT_NE(app->find_region(11u), nullptr);
    EXPECT_EQ(app->find_region(11u)->name, "Frankfurt");
}

TEST_F(AppTest, CommunityServerChoiceAndItsRelease) {
    auto app = app_with_servers();
    SignalLog seen(app.get());

    // Id 0 means "no community server". With none chosen it succeeds without a signal, whereas the
    // unknown id 9 fails, also without one.
    EXPECT_TRUE(app->set_community_server(libcorvane::CommunityServerID{0}));
    EXPECT_FALSE(app->set_community_server(libcorvane::CommunityServerID{9}));
    EXPECT_EQ(seen.take(), Events{});

    // A static choice is made first so that the community server has something to displace:
    // afterwards static_fs is empty and the app counts as dynamic.
    app->set_static_fs(7);
    seen.take();
    EXPECT_TRUE(app->set_community_server(libcorvane::CommunityServerID{5}));
    EXPECT_TRUE(app->set_community_server(libcorvane::CommunityServerID{5}));
    EXPECT_EQ(seen.take(), (Events{"changed_community_server(5,Five)", "route_selection_method_changed(3)"}));
    EXPECT_EQ(app->community_server_id()->value, 5u);
    EXPECT_FALSE(app->static_fs().has_value());
    EXPECT_TRUE(app->dynamic_fs());

    // A region of id 0 is what the community-server choice left: no change.
    Region zero;
    zero.id = 0u;
    app->set_dynamic_fs_region(zero);
    EXPECT_EQ(seen.take(), Events{});

    // Releasing the server falls back to the dynamic method (1), not to the undefined one (0). The
    // app thus still has a choice, unlike after clear_route_selection.
    EXPECT_TRUE(app->set_community_server(libcorvane::CommunityServerID{0}));
    EXPECT_EQ(seen.take(), (Events{"changed_community_server(0,)", "route_selection_method_changed(1)"}));
    EXPECT_TRUE(app->dynamic_fs());
    EXPECT_FALSE(app->community_server_id().has_value());
}

// When another kind of choice displaces a community server, three signals come in a fixed order:
// the new choice, the release as id 0 with an empty name, and the method last. Moving to another
// community server skips the release and names the new server directly.
TEST_F(AppTest, LeavingACommunityServerAnnouncesThatNoneIsChosen) {
    struct Case {
        const char* name;
        std::function<void(App&)> leave;
        Events expected;
    };
    Region frankfurt;
    // This region belongs to none of the app's lists. That is enough here, since
    // set_dynamic_fs_region takes the region as given and does no lookup by id.
    frankfurt.id = 11u;
    const Case cases[] = {
        {"static", [](App& a) { a.set_static_fs(7); },
         {"switched_to_static_fs(7)", "changed_community_server(0,)", "route_selection_method_changed(2)"}},
        {"any continent", [](App& a) { a.set_dynamic_fs_continent(0); },
         {"switched_to_dynamic_fs_continent(0)", "changed_community_server(0,)",
          "route_selection_method_changed(1)"}},
        {"region", [&](App& a) { a.set_dynamic_fs_region(frankfurt); },
         {"switched_to_dynamic_fs_region(11)", "changed_community_server(0,)", "route_selection_method_changed(1)"}},
        {"cleared", [](App& a) { a.clear_route_selection(); },
         {"changed_community_server(0,)", "route_selection_method_changed(0)"}},
        {"another server", [](App& a) { a.set_community_server(libcorvane::CommunityServerID{6}); },
         {"changed_community_server(6,Six)", "route_selection_method_changed(3)"}},
    };
    for (const auto& c : cases) {
        auto app = app_with_servers();
        ASSERT_TRUE(app->set_community_server(libcorvane::CommunityServerID{5}));
        // The log starts after server 5 was chosen, so the expected lists hold the signals of
        // leaving it and not those of choosing it.
        SignalLog seen(app.get());
        c.leave(*app);
        EXPECT_EQ(seen.take(), c.expected) << c.name;
    }
}

TEST_F(AppTest, EnablingNeedsAFinalServerAndFlushesDnsOnlyForDnsRules) {
    auto app = make(AppBuilder(31).build());
    SignalLog seen(app.get());
    app->enable();
    EXPECT_FALSE(app->is_enabled());
    EXPECT_EQ(seen.take(), Events{});
    EXPECT_TRUE(log->contains("0:[App #31] Will not be enabled because FS is undefined"));

    // Continent 0 stands for any continent and is a full choice: it is all that was missing for
    // enable() to work, even though this app lists no servers.
    app->set_dynamic_fs_continent(0);
    seen.take();
    app->enable();
    app->enable();
    EXPECT_TRUE(app->is_enabled());
    EXPECT_EQ(seen.take(), Events{"enabled"});
    EXPECT_EQ(host.dns_flushes, 0);
    app->disable();
    app->disable();
    EXPECT_EQ(seen.take(), Events{"disabled"});

    auto dns_app = make(AppBuilder(32).fs({7}).rules("[dns] redirect a.example to 192.0.2.1;").build());
    dns_app->set_static_fs(7);
    dns_app->enable();
    // The count covers the whole test. One flush in total means that neither enabling nor
    // disabling the first app, which has no DNS rules, caused one.
    EXPECT_EQ(host.dns_flushes, 1);
}

// An enabled app has to have a server choice, so taking the choice away also disables it. The
// method signal goes out before "disabled".
TEST_F(AppTest, ClearingTheChoiceDisablesTheApp) {
    auto app = make(AppBuilder(1).fs({7}).build());
    app->set_static_fs(7);
    app->enable();
    SignalLog seen(app.get());
    app->clear_route_selection();
    EXPECT_EQ(seen.take(), (Events{"route_selection_method_changed(0)", "disabled"}));
    EXPECT_FALSE(app->has_fs());
}

TEST_F(AppTest, ResetRestoresDefaultsAndAnnouncesOnlyTheChoiceAndTheEnd) {
    auto app = make(AppBuilder(1).fs({7}).rules("default { tcp_bridges: 2; udp_bridges: 1; }").build());
    // The numbers set here differ from the rules' defaults of 2 and 1, so the checks after the
    // reset can't pass on values that were merely left alone.
    ASSERT_TRUE(app->set_tcp_connection_routes(4, 0));
    ASSERT_TRUE(app->set_udp_connection_routes(1, 3));
    app->set_prefer_local_bridges(true);
    app->set_prefer_ipv6_routes(true);
    app->set_static_fs(7);
    app->enable();
    // The connection opens a session, which gives the reset something to stop. The empty function
    // stands in for the packet counter.
    app->on_connection_opened(libcorvane::CommunityServerID{0}, 1, {});
    ASSERT_TRUE(app->session_active());

    SignalLog seen(app.get());
    app->reset();
    // Route numbers and preferences go back without signals of their own. A listener that mirrors
    // them has to read them again at reset_done, which comes last, after the session has stopped.
    EXPECT_EQ(seen.take(),
              (Events{"route_selection_method_changed(0)", "disabled", "session_stopped", "reset_done"}));
    EXPECT_EQ(app->tcp_routes_for_tcp_connection(), 2);
    EXPECT_EQ(app->udp_routes_for_tcp_connection(), 1);
    EXPECT_EQ(app->tcp_routes_for_udp_connection(), 2);
    EXPECT_EQ(app->udp_routes_for_udp_connection(), 1);
    EXPECT_FALSE(app->prefers_local_bridges());
    EXPECT_FALSE(app->prefers_ipv6_routes());
    EXPECT_FALSE(app->is_enabled());
    EXPECT_FALSE(app->has_fs());
}

TEST_F(AppTest, IsAPacketFilterWithoutOpinions) {
    auto app = make(AppBuilder(1).build());
    // qt_metacast returns a void*, so casting it back is right only if it already points at the
    // UdpPacketFilter part of the App. The comparison with the compiler's own conversion checks
    // exactly that, and qobject_cast relies on the same lookup.
    auto* filter = static_cast<UdpPacketFilter*>(app->qt_metacast("UdpPacketFilter"));
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter, static_cast<UdpPacketFilter*>(app.get()));
    EXPECT_EQ(qobject_cast<UdpPacketFilter*>(app.get()), filter);

    const std::uint8_t payload[] = {'I', 'N', 'V', 'I', 'T', 'E'};
    ProxyConn flow(17, 5000, 6250, boost::asio::ip::make_address("10.0.0.2"),
                   boost::asio::ip::make_address("203.0.113.7"));
    EXPECT_FALSE(filter->filter_outbound(flow, payload).has_value());
    EXPECT_FALSE(filter->filter_inbound(flow, payload).has_value());
    // These are IP protocol numbers: 1 is ICMP, 6 is TCP and 17 is UDP.
    for (std::uint8_t protocol : {1, 6, 17}) {
        EXPECT_FALSE(app->owns_endpoint(boost::asio::ip::make_address("203.0.113.7"), protocol));
    }
}

TEST_F(AppTest, ConstructionMergesServersAndResolvesRegionDatacenters) {
    host.map->add(7, "fs7", "a7", "g", "DE", 4, false).add(8, "fs8", "a8", "g", "DE", 4, false)
        .add(9, "fs9", "a9", "g", "JP", 8, true);
    auto catalog = make_datacenters({1, 2, 3, 4, 5});
    auto& dcs = catalog->map;
    const auto id = [](std::uint32_t v) { return libcorvane::DatacenterID{v}; };
    // Datacenter records number their protocols differently from IP: 1 is ICMP, 2 is TCP and 3 is
    // UDP. A region is pingable if at least one of its datacenters can be probed.
    dcs[id(1)]->address = 0x01020304;  // ICMP target
    dcs[id(1)]->protocol = 1;
    dcs[id(2)]->address = 0x01020305;  // TCP without port: not probeable
    dcs[id(2)]->protocol = 2;
    dcs[id(3)]->address = 0x01020306;  // UDP with port and payload
    dcs[id(3)]->protocol = 3;
    dcs[id(3)]->port = 9000;
    dcs[id(3)]->payload = {1};
    dcs[id(4)]->address = 0x01020307;  // UDP without payload
    dcs[id(4)]->protocol = 3;
    dcs[id(4)]->port = 9000;

    auto info = AppBuilder(1)
                    .fs({8, 7, 8})
                    .region(11, "A", 4, {7, 9}, {1, 42})
                    .region(12, "B", 8, {9, 10}, {2, 4})
                    .region(13, "C", 0x104, {}, {3, 5})
                    .flags(false, true, false)
                    .build();
    info.datacenters = {dcs[id(5)]};
    info.created_at = 0x123456789LL;
    auto app = make(info, catalog);

    // The app's own list is kept as given, with its duplicate 8. Region servers are appended only
    // if they are not there yet: 7 is skipped, 9 and 10 are added, and the second 9 is skipped.
    EXPECT_EQ(app->allowed_fs_ids, (std::vector<std::uint32_t>{8, 7, 8, 9, 10}));
    // Only the app's own list counts for IPv6: fs 9 comes from a region.
    EXPECT_FALSE(app->fs_ipv6_capable);
    EXPECT_TRUE(app->has_regions());
    ASSERT_EQ(app->regions.size(), 3u);
    // Region 11 names datacenters 1 and 42. The unknown 42 is logged and dropped, and the region
    // keeps the other one.
    EXPECT_EQ(app->regions[0].datacenters.size(), 1u);
    EXPECT_TRUE(app->regions[0].pingable);
    EXPECT_FALSE(app->regions[1].pingable);
    EXPECT_TRUE(app->regions[2].pingable);
    // The record's 0x104 is cut to its low byte, 4.
    EXPECT_EQ(app->regions[2].continent, 4);
    EXPECT_TRUE(log->contains("0:[App] Datacenter not found: 42"));
    std::vector<std::uint32_t> dc_ids;
    for (const auto& dc : app->datacenters) dc_ids.push_back(dc->id.value);
    // The app's own datacenter comes first, then those of the regions in their order: 1, then 2
    // and 4, then 3. Region 13 also names 5, which is not added twice.
    EXPECT_EQ(dc_ids, (std::vector<std::uint32_t>{5, 1, 2, 4, 3}));
    // The record's time is wider than 32 bits, and the app keeps the low 32: 0x123456789 becomes
    // 0x23456789.
    EXPECT_EQ(app->created_at(), 0x23456789);
    EXPECT_FALSE(app->routes_configurable);
    EXPECT_TRUE(app->supports_tcp);
    EXPECT_FALSE(app->supports_udp);

    EXPECT_TRUE(make(AppBuilder(2).fs({9}).build())->fs_ipv6_capable);
}

TEST_F(AppTest, LauncherChoiceFollowsTheDefaultUntilTheUserChanges) {
    auto plain = make(AppBuilder(1).build());
    SignalLog plain_seen(plain.get());
    // Without a launcher rule there is nothing to route, so the setter is ignored and stays
    // silent.
    plain->set_proxify_launcher(true);
    EXPECT_FALSE(plain->proxify_launcher());
    EXPECT_EQ(plain_seen.take(), Events{});

    auto app = make(AppBuilder(2).rules("[launcher enabled] pass { file: launcher.exe; }").build());
    SignalLog seen(app.get());
    EXPECT_TRUE(app->proxify_launcher());
    app->set_proxify_launcher(true);  // already in effect: keeps following
    EXPECT_TRUE(app->proxify_launcher_follows_default);
    // A value that differs from the one in effect is what makes this the user's own choice. From
    // here on the default no longer decides, until a reset.
    app->set_proxify_launcher(false);
    EXPECT_EQ(seen.take(), Events{"proxify_launcher_changed(0)"});
    EXPECT_FALSE(app->proxify_launcher());

    auto disabled = make(AppBuilder(3).rules("[launcher] pass { file: launcher.exe; }").build());
    EXPECT_FALSE(disabled->proxify_launcher());
    // No setter runs between the two checks. While the app follows the default, the answer is
    // worked out at each call and changes with the host's login state.
    host.login_redirected = true;
    EXPECT_TRUE(disabled->proxify_launcher());
    app->reset();
    EXPECT_TRUE(app->proxify_launcher_follows_default);
    EXPECT_TRUE(app->proxify_launcher());
}

TEST_F(AppTest, CdnChoiceIsADynamicPropertyDefaultingToTrue) {
    auto app = make(AppBuilder(1).build());
    // QObject::property gives an invalid QVariant for a name that was never set, and its toBool()
    // is false. The default of true therefore can't come from a plain conversion of an unset
    // property.
    EXPECT_TRUE(app->download_from_cdn());
    app->set_download_from_cdn(false);
    EXPECT_FALSE(app->download_from_cdn());
    EXPECT_EQ(app->property(App::kCdnProperty), QVariant(false));
}

}  // namespace
