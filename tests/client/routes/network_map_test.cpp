// The client network map: building its catalog from initial data, and its
// queries through a real core library host (the static core here), signed in
// to the web-service stand-in whose bridges are relay stand-ins on loopback;
// scripted core lookups where the library cannot show the case.

#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <new>
#include <stdexcept>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/app/client_base.h"
#include "client/core/initial_data.h"
#include "client/routes/network_map.h"
#include "libcorvane/api/lifecycle.h"
#include "libcorvane/api/route_queries.h"
#include "libcorvane/api/start.h"
#include "libcorvane/routing/ping_routes.h"
#include "tests/client/routes/routes_log.h"
#include "tests/libcorvane/api/start_environment.h"
#include "tests/libcorvane/routing/ping_routes_recorder.h"
#include "tests/libcorvane/routing/routing_test_support.h"
#include "tests/standins/relay/relay_standin.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;
using libcorvane::BridgeServerID;
using libcorvane::FinalServerID;
using libcorvane::NetworkInterfaceID;
using routes_test::LogLines;

constexpr std::uint8_t kEurope = 4;
// The continents used here are single bits, so a set of them fits in one byte. The last test
// defines kAsia | kEurope, which is 12: that contains Europe (4) but not North America (1).
constexpr std::uint8_t kNorthAmerica = 1;
constexpr std::uint8_t kAsia = 8;

// The struct is zeroed first, so an address left at {} has family 0 and counts as no address.
// to_uint gives the number in host byte order. Text that is not an IPv4 address makes Boost throw,
// which fails the test that asked for it.
CORVANE_HOST_ADDRESS v4(const char* text) {
    CORVANE_HOST_ADDRESS a{};
    a.family = 4;
    a.ipv4 = boost::asio::ip::make_address_v4(text).to_uint();
    return a;
}

// Unlike the IPv4 field, which is one number, the IPv6 field is filled byte by byte: to_bytes
// yields the sixteen bytes in network order and they are copied as they stand.
CORVANE_HOST_ADDRESS v6(const char* text) {
    CORVANE_HOST_ADDRESS a{};
    a.family = 6;
    const auto bytes = boost::asio::ip::make_address_v6(text).to_bytes();
    std::copy(bytes.begin(), bytes.end(), a.ipv6);
    return a;
}

// The name is derived from the id and the ports are fixed, so a test can tell that a record came
// through fill whole without keeping its own copy. For id 3 the name is "bs-3".
BridgeServerEntry bridge(std::uint32_t id, CORVANE_HOST_ADDRESS ipv4, CORVANE_HOST_ADDRESS ipv6,
                         std::uint8_t continent = kEurope) {
    BridgeServerEntry e;
    e.id = id;
    e.name = QStringLiteral("bs-%1").arg(id);
    e.ipv4 = ipv4;
    e.ipv6 = ipv6;
    e.tcp_port = 443;
    e.udp_port = 4500;
    e.country_code = "DE";
    e.continent = continent;
    return e;
}

FinalServer final_server(std::int32_t id, std::string alias, std::uint8_t continent = kEurope) {
    FinalServer fs;
    fs.id = id;
    fs.name = QStringLiteral("fs-%1").arg(id);
    fs.alias = std::move(alias);
    fs.continent = continent;
    return fs;
}

// The maps built on this fixture get a null host, because fill and the lookups by id or alias
// answer from the map's own records. The log capture is set up anew for each test, so counts of
// lines do not carry over from one test to the next.
class NetworkMapFillTest : public ::testing::Test {
protected:
    void SetUp() override { log = LogLines::install(); }
    void TearDown() override { Log::reset_for_tests(); }
    std::shared_ptr<LogLines> log;
};

TEST_F(NetworkMapFillTest, BridgeAddressesComeIpv4FirstAndABridgeWithoutOneIsLeftOut) {
    struct Case {
        const char* name;
        CORVANE_HOST_ADDRESS ipv4;
        CORVANE_HOST_ADDRESS ipv6;
        std::vector<std::string> addresses;  // empty: not stored
    };
    CORVANE_HOST_ADDRESS none{};
    // The text is a good IPv4 address and only the family is changed, so a rejection of this
    // record can come from nothing but the family check.
    CORVANE_HOST_ADDRESS wrong_family = v4("192.0.2.9");
    wrong_family.family = 6;  // an IPv4 slot must say 4
    const Case cases[] = {
        {"ipv4 only", v4("192.0.2.1"), none, {"192.0.2.1"}},
        {"ipv6 only", none, v6("2001:db8::1"), {"2001:db8::1"}},
        {"both", v4("192.0.2.2"), v6("2001:db8::2"), {"192.0.2.2", "2001:db8::2"}},
        {"neither", none, none, {}},
        {"families wrong", wrong_family, none, {}},
    };
    InitialData data;
    std::uint32_t id = 1;
    // Bridges are numbered from 1 in table order, so case n becomes bridge n. The checking loop
    // below relies on that and counts up again from 1.
    for (const auto& c : cases) data.bridges.append(bridge(id++, c.ipv4, c.ipv6));
    NetworkMap map(nullptr);
    map.fill(data);

    id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = map.get_bridge_server(BridgeServerID{id});
        // A left-out bridge must show twice: the lookup gives null, and the log names that very id
        // once. Without the second check a bridge could vanish silently and the case would still
        // pass.
        if (c.addresses.empty()) {
            EXPECT_EQ(found, nullptr);
            EXPECT_EQ(log->count("0 Cannot parse BS #" + std::to_string(id) + ": No valid IP address assigned"), 1u);
        } else {
            ASSERT_NE(found, nullptr);
            std::vector<std::string> texts;
            // The addresses are compared as an ordered list, not as a set. For the case with both
            // families, IPv4 first and IPv6 second is part of the expected result.
            for (const auto& a : found->addresses) texts.push_back(a.to_string());
            EXPECT_EQ(texts, c.addresses);
            EXPECT_EQ(found->tcp_port, 443);
            EXPECT_EQ(found->udp_port, 4500);
            EXPECT_EQ(found->continent, kEurope);
            EXPECT_EQ(found->name, QStringLiteral("bs-%1").arg(id));
        }
        ++id;
    }
    // Five cases less the two without a usable address leave three bridges. The same two, #4 and
    // #5, account for both "Cannot parse" lines, so the accepted bridges logged no such complaint.
    EXPECT_EQ(map.bridge_count(), 3u);
    EXPECT_EQ(log->count("Cannot parse"), 2u);
}

TEST_F(NetworkMapFillTest, TheLastRecordOfAnIdWinsAndAnEmptyDataGivesEmptyMaps) {
    InitialData data;
    data.bridges.append(bridge(7, v4("192.0.2.1"), {}));
    data.bridges.append(bridge(7, v4("192.0.2.2"), {}));
    data.final_servers.append(final_server(10, "fra"));
    data.final_servers.append(final_server(10, "ams"));
    data.final_servers.append(final_server(11, "nyc", kNorthAmerica));  // no bridge leads there: kept anyway
    NetworkMap map(nullptr);
    map.fill(data);
    EXPECT_EQ(map.bridge_count(), 1u);
    // Both records have id 7. The count of 1 shows that they share one slot, and the address shows
    // that the later record filled it.
    EXPECT_EQ(map.get_bridge_server(BridgeServerID{7})->addresses.front().to_string(), "192.0.2.2");
    EXPECT_EQ(map.get_final_server(10u)->alias, "ams");
    EXPECT_EQ(map.get_final_server(11u)->continent, kNorthAmerica);
    EXPECT_EQ(map.final_servers().size(), 2u);
    // Server 10 was first "fra" and then "ams". The old alias must be gone along with the old
    // record; an alias index that kept replaced entries would still find it here.
    EXPECT_EQ(map.find_final_server("fra"), nullptr);
    // Replacing a record and keeping a server that no bridge leads to are both normal, so neither
    // may write a log line.
    EXPECT_TRUE(log->snapshot().empty());

    NetworkMap empty(nullptr);
    empty.fill(InitialData{});
    // A final server travels in signals under this name.
    EXPECT_TRUE(QMetaType::fromName("std::shared_ptr<FinalServer>").isValid());
    EXPECT_EQ(empty.get_bridge_server(BridgeServerID{7}), nullptr);
    EXPECT_EQ(empty.get_final_server(10u), nullptr);
    EXPECT_EQ(empty.find_final_server(""), nullptr);
    EXPECT_TRUE(empty.final_servers().empty());
}

TEST_F(NetworkMapFillTest, FindFinalServerMatchesTheWholeAliasOnly) {
    InitialData data;
    data.final_servers.append(final_server(10, "fra1"));
    data.final_servers.append(final_server(11, "fra"));
    NetworkMap map(nullptr);
    map.fill(data);
    // "fra1" is stored first and has the lower id, so a search that accepted a prefix would return
    // server 10 for "fra". Expecting 11 rules that out.
    EXPECT_EQ(map.find_final_server("fra")->id, 11);
    EXPECT_EQ(map.find_final_server("fra1")->id, 10);
    EXPECT_EQ(map.find_final_server("fr"), nullptr);
    EXPECT_EQ(map.find_final_server("fra12"), nullptr);
    // The explicit length keeps the trailing NUL, which makes a five-character alias. A comparison
    // that treated it as a C string would stop after "fra1" and wrongly return server 10.
    EXPECT_EQ(map.find_final_server(std::string_view("fra1\0", 5)), nullptr);
    EXPECT_EQ(map.find_final_server(""), nullptr);
    data.final_servers.append(final_server(12, ""));
    NetworkMap with_empty(nullptr);
    with_empty.fill(data);
    // The empty alias is matched like any other. It found nothing while no server had it, and it
    // finds server 12 once one does.
    EXPECT_EQ(with_empty.find_final_server("")->id, 12);
}

// ---- Over scripted core lookups ----

// A host whose library calls do nothing, and lookups that answer from tables.
class ScriptedNetworkMapTest : public ::testing::Test {
protected:
    // The tables behind the scripted lookups. A key that is absent makes a ping lookup return an
    // error, which is how a test expresses an unmeasured leg. flags and wanted keep the arguments
    // of the latest route query. calls is atomic because the lookups run on the core thread while
    // the test reads it from its own.
    struct Legs {
        std::map<std::uint32_t, libcorvane::DualStackPing> client;                     // by bridge
        std::map<std::pair<std::uint32_t, std::uint32_t>, libcorvane::Ping> bridges;   // (from, to)
        std::map<std::pair<std::uint32_t, std::uint32_t>, libcorvane::Ping> finals;    // (bridge, fs)
        libcorvane::BestInitialRoutesMap routes;
        libcorvane::GetBestInitialRoutesFlags flags{};
        std::size_t wanted = 0;
        std::atomic<int> calls{0};
    };

    void SetUp() override {
        log = LogLines::install();
        // The set starts from the real calls and has three replaced. A result of 0 counts as
        // success, so init and join go through their usual steps without starting or stopping the
        // library.
        ClientBase::LibraryCalls calls = ClientBase::LibraryCalls::real();
        calls.initialize = [](boost::asio::io_context&) { return 0; };
        calls.stop = [] { return 0; };
        calls.terminate = [] { return 0; };
        base = std::make_shared<ClientBase>(ClientBase::WebServiceCallbacks{}, calls);
        ASSERT_TRUE(base->init(std::string()));

        CoreRouteQueries q;
        q.client_to_bridge = [this](NetworkInterfaceID, BridgeServerID b, libcorvane::DualStackPing& out) {
            ++legs.calls;
            const auto found = legs.client.find(b.value);
            // On an error the output is left untouched. The caller has to go by the returned error
            // and not by what happens to be in out.
            if (found == legs.client.end()) return libcorvane::Error("No ping for specified network interface");
            out = found->second;
            return libcorvane::Error();
        };
        q.bridge_to_bridge = [this](BridgeServerID a, BridgeServerID b, std::optional<libcorvane::Ping>& out) {
            ++legs.calls;
            const auto found = legs.bridges.find({a.value, b.value});
            if (found == legs.bridges.end()) return libcorvane::Error("Not found");
            out = found->second;
            return libcorvane::Error();
        };
        q.bridge_to_final = [this](BridgeServerID b, FinalServerID f, std::optional<libcorvane::Ping>& out) {
            ++legs.calls;
            const auto found = legs.finals.find({b.value, f.value});
            if (found == legs.finals.end()) return libcorvane::Error("Not found");
            out = found->second;
            return libcorvane::Error();
        };
        q.best_initial_routes = [this](const CoreRouteQueries::Target&, FinalServerID, libcorvane::Port,
                                       libcorvane::GetBestInitialRoutesFlags flags, std::size_t wanted,
                                       libcorvane::BestInitialRoutesMap& out) {
            ++legs.calls;
            legs.flags = flags;
            legs.wanted = wanted;
            // The route query succeeds even when the scripted map is empty, unlike the ping
            // lookups above, which report an absent entry as an error.
            out = legs.routes;
            return libcorvane::Error();
        };
        // The set is kept in the fixture so that a test can replace a single lookup and build a
        // second map from the result. The lambdas capture the fixture itself, so they are usable
        // only while it lives.
        queries = q;
        InitialData data;
        // The three bridges share one address on purpose. The scripted lookups go by id alone, so
        // the address plays no part in the results.
        for (std::uint32_t id : {1u, 2u, 3u}) data.bridges.append(bridge(id, v4("192.0.2.1"), {}));
        data.final_servers.append(final_server(10, "fra", kEurope));
        data.final_servers.append(final_server(11, "tyo", kAsia));
        // The controller is read through a callback at query time rather than handed over as a
        // value. A test can therefore change or clear it after the map has been built.
        map = std::make_shared<NetworkMap>(base, queries, [this] { return controller; });
        map->fill(data);
    }

    // The map goes first, then the host is joined so that no lookup is left running on tables
    // about to be destroyed. The log is reset last, which leaves the capture in place for lines
    // written during the shutdown. One test has already joined the host by now, so join must bear
    // a second call.
    void TearDown() override {
        map.reset();
        base->join();
        Log::reset_for_tests();
    }

    // Ids must be among the filled 1 to 3: an unknown id would put a null pointer into the route,
    // since get_bridge_server returns null for it.
    Route route(std::initializer_list<std::uint32_t> ids) const {
        Route r;
        for (const auto id : ids) r.bridges.push_back(map->get_bridge_server(BridgeServerID{id}));
        return r;
    }

    // count serves as the write position and ends as the number of routes: three routes land at
    // indexes 0, 1 and 2 and leave count at 3.
    static libcorvane::BestInitialRoutes best(std::initializer_list<libcorvane::InitialRoute> routes) {
        libcorvane::BestInitialRoutes b;
        for (const auto& r : routes) b.routes[b.count++] = r;
        return b;
    }

    std::shared_ptr<LogLines> log;
    std::shared_ptr<ClientBase> base;
    Legs legs;
    CoreRouteQueries queries;
    std::optional<std::uint8_t> controller = kEurope;
    std::shared_ptr<NetworkMap> map;
};

TEST_F(ScriptedNetworkMapTest, AnEstimateSumsItsLegsAndNeedsEveryOne) {
    using P = std::optional<libcorvane::Ping>;
    struct Case {
        const char* name;
        P ipv4, ipv6;               // client to bridge 1
        std::vector<std::uint32_t> bridges;
        P to_second;                // bridge 1 to bridge 2
        P to_final;                 // last bridge to FS 10
        std::optional<std::int32_t> expected;
    };
    // The first leg is the lower of the two families, and the others are added to it: 40 and 35
    // with a final leg of 7 give 35 + 7 = 42. With two bridges the middle leg joins in, 30 + 12 +
    // 7 = 49. One absent leg leaves no estimate at all, rather than a sum that is too low.
    const Case cases[] = {
        {"IPv6 lower", 40, 35, {1}, {}, 7, 42},
        {"IPv4 lower", 30, 35, {1}, {}, 7, 37},
        {"tie takes IPv6", 30, 30, {1}, {}, 7, 37},
        {"IPv4 only", 30, {}, {1}, {}, 7, 37},
        {"IPv6 only", {}, 50, {1}, {}, 7, 57},
        {"no first leg", {}, {}, {1}, {}, 7, {}},
        {"no final leg", 30, {}, {1}, {}, {}, {}},
        {"two bridges", 30, {}, {1, 2}, 12, 7, 49},
        {"two bridges, no middle leg", 30, {}, {1, 2}, {}, 7, {}},
        {"no bridges", 30, {}, {}, {}, 7, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables are emptied for each case. Otherwise a leg stored by an earlier case would
        // stand in for one that the current case leaves out, and the cases expecting no estimate
        // would fail.
        legs.client.clear();
        legs.bridges.clear();
        legs.finals.clear();
        // An entry is stored only if at least one family has a figure. The "no first leg" case
        // thus meets a lookup error, not an entry with two empty values.
        if (c.ipv4 || c.ipv6) legs.client[1] = {c.ipv4, c.ipv6};
        if (c.to_second) legs.bridges[{1, 2}] = *c.to_second;
        // The final leg starts at the last bridge, so the route {1, 2} needs the key (2, 10). A
        // route without bridges still gets a leg from bridge 1, which leaves the empty route as
        // the only reason for having no estimate.
        if (c.to_final) legs.finals[{c.bridges.empty() ? 1 : c.bridges.back(), 10}] = *c.to_final;
        Route r;
        for (const auto id : c.bridges) r.bridges.push_back(map->get_bridge_server(BridgeServerID{id}));
        EXPECT_EQ(map->estimate_route_ping(NetworkInterfaceID{0}, r, FinalServerID{10}), c.expected);
    }
}

TEST_F(ScriptedNetworkMapTest, TheBestEstimateNeedsTheControllerAndADefinedContinent) {
    legs.client[1] = {30, {}};
    legs.client[2] = {20, {}};
    legs.finals[{1, 10}] = 5;
    legs.finals[{2, 10}] = 40;
    legs.finals[{1, 11}] = 5;
    RouteTable table;
    // Interface 0 offers 20 + 40 = 60 through bridge 2 and interface 1 offers 30 + 5 = 35 through
    // bridge 1. The expected 35 shows that the search covers all interfaces and compares whole
    // routes, since bridge 2 has the shorter first leg.
    table[NetworkInterfaceID{0}] = {route({2}), route({3})};  // bridge 3 has no ping: skipped
    table[NetworkInterfaceID{1}] = {route({1})};
    EXPECT_EQ(map->get_best_estimated_ping(table, FinalServerID{10}), 35);
    EXPECT_FALSE(map->get_best_estimated_ping(table, FinalServerID{11}));  // Asia not defined
    EXPECT_FALSE(map->get_best_estimated_ping(table, FinalServerID{12}));  // not in the map
    EXPECT_FALSE(map->get_best_estimated_ping(RouteTable{}, FinalServerID{10}));
    controller.reset();
    EXPECT_FALSE(map->get_best_estimated_ping(table, FinalServerID{10}));
    // With Asia defined, the server that was refused above gets 30 + 5 = 35 from the same table.
    // The legs were there before, so the continent alone had held the estimate back.
    controller = kAsia;
    EXPECT_EQ(map->get_best_estimated_ping(table, FinalServerID{11}), 35);
    // Estimates add no line of their own: only the lookups' errors are logged.
    for (const auto& line : log->snapshot()) EXPECT_EQ(line.rfind("0 Cannot get ping", 0), 0u) << line;
}

TEST_F(ScriptedNetworkMapTest, BestRoutesKeepTheLibrarysOrderAndDropRoutesThroughUnknownBridges) {
    using libcorvane::InitialRoute;
    const auto b = [](std::uint32_t id) { return BridgeServerID{id}; };
    // A second bridge id of 0 stands for no second bridge, so the first route comes out with one
    // bridge. The second names bridge 9, which the map lacks. The third is to move up to index 1
    // with both its bridges in order.
    legs.routes[NetworkInterfaceID{2}] = best({InitialRoute{b(1), b(0), 30, 0},
                                               InitialRoute{b(2), b(9), 40, libcorvane::kRouteIpv6},
                                               InitialRoute{b(3), b(1), 50, libcorvane::kRouteIpv6 | 1}});
    legs.routes[NetworkInterfaceID{5}] = best({InitialRoute{b(8), b(0), 10, 0}});
    const auto table =
        map->get_best_routes(libcorvane::AppID{4}, FinalServerID{10}, libcorvane::Port{50000}, true, false, 3);
    EXPECT_EQ(legs.flags.verbose, 0);
    // The call passes true and then false. As the two differ, swapped flags would show up here.
    EXPECT_EQ(legs.flags.prefer_local_bridges, 1);
    EXPECT_EQ(legs.flags.prefer_ipv6, 0);
    EXPECT_EQ(legs.wanted, 3u);
    ASSERT_EQ(table.size(), 2u);
    const auto& first = table.at(NetworkInterfaceID{2});
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(first[0].bridges.size(), 1u);
    EXPECT_EQ(first[0].bridges[0]->id, b(1));
    EXPECT_FALSE(first[0].ipv6);
    ASSERT_EQ(first[1].bridges.size(), 2u);
    EXPECT_EQ(first[1].bridges[0]->id, b(3));
    EXPECT_EQ(first[1].bridges[1]->id, b(1));
    EXPECT_TRUE(first[1].ipv6);
    // The figures 30 and 50 of the scripted routes are not carried over: a route comes back
    // without an estimate, and estimate_route_ping is the separate step that works one out.
    EXPECT_FALSE(first[1].estimated_ping);
    // The interface whose only route was dropped stays, empty.
    EXPECT_TRUE(table.at(NetworkInterfaceID{5}).empty());
    EXPECT_EQ(log->count("0 Bridge #9 not found"), 1u);
    EXPECT_EQ(log->count("0 Bridge #8 not found"), 1u);
}

TEST_F(ScriptedNetworkMapTest, ALookupThatThrowsReachesTheCaller) {
    queries.best_initial_routes = [](const CoreRouteQueries::Target&, FinalServerID, libcorvane::Port,
                                     libcorvane::GetBestInitialRoutesFlags, std::size_t,
                                     libcorvane::BestInitialRoutesMap&) -> libcorvane::Error {
        throw std::bad_alloc();
    };
    // A second map is built after the lookup has been replaced. The exception is thrown inside the
    // lookup, and it has to come out of the call that asked for the routes.
    NetworkMap throwing(base, queries, [] { return std::optional<std::uint8_t>(kEurope); });
    EXPECT_THROW(
        throwing.get_best_routes(libcorvane::AppID{4}, FinalServerID{10}, libcorvane::Port{50000}, false, false, 1),
        std::bad_alloc);
}

TEST_F(ScriptedNetworkMapTest, AStoppingHostGivesEmptyResultsAndDropsALateOne) {
    // A stop during the wait: the caller returns within a slice, and the
    // lookup that finishes afterwards writes nowhere the caller reads.
    base->set_wait_slice(std::chrono::milliseconds(10));
    std::promise<void> release;
    // The future is shared because the lambda that captures it is stored in a std::function, which
    // needs a copyable callable; a plain std::future can only be moved.
    auto released = release.get_future().share();
    std::atomic<bool> entered{false};
    queries.client_to_bridge = [&entered, released](NetworkInterfaceID, BridgeServerID,
                                                     libcorvane::DualStackPing& out) {
        entered = true;
        released.wait();
        // These values are written after the caller has given up. If they ever reached the
        // caller's answer, the lookup would be writing into the result of a call that had already
        // returned.
        out = {11, 12};
        return libcorvane::Error();
    };
    auto stalled = std::make_shared<NetworkMap>(base, queries, [] { return std::optional<std::uint8_t>(); });
    std::optional<libcorvane::DualStackPing> answer;
    std::thread caller([&] { answer = stalled->find_best_ping_from_us_to_bs(NetworkInterfaceID{0}, BridgeServerID{1}); });
    while (!entered) std::this_thread::sleep_for(1ms);
    // join cannot finish while the stalled lookup occupies the core thread, and that lookup waits
    // for release below. Calling join directly on this thread would therefore hang the test.
    std::thread stopper([&] { base->join(); });
    caller.join();  // returned while the lookup still runs
    // The outer optional tells that the call returned at all; the two empty families inside it are
    // the empty result.
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ipv4 || answer->ipv6);
    stalled.reset();  // the map may go before its late lookup ends
    release.set_value();
    stopper.join();

    // Once stopping: at once, without a trip to the core thread.
    const int before = legs.calls;
    EXPECT_FALSE(map->find_ping_from_bs_to_bs(BridgeServerID{1}, BridgeServerID{2}));
    EXPECT_FALSE(map->find_ping_from_bs_to_fs(BridgeServerID{1}, FinalServerID{10}));
    EXPECT_TRUE(map->get_best_routes(libcorvane::AppID{4}, FinalServerID{10}, libcorvane::Port{50000}, false, false, 1)
                    .empty());
    // No bridge or final legs are scripted in this test, so the empty results alone would prove
    // little. The unchanged count is what shows that no lookup was made.
    EXPECT_EQ(legs.calls, before);
}

// ---- Through a real library host ----

namespace proto = Corvane_WebService_Protocol_L2;
using libcorvane::test_support::kEmail;
using libcorvane::test_support::kPassword;

// Bridges 1..3 on 127.0.0.2..4 and ::1; final servers 10 (Europe) and 11
// (North America); the service's measured legs.
class SignedInNetworkMapTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t kBridges = 3;

    // The ping protocols are declared ahead of the relay, so they are set before it starts.
    // relay_config is static because it runs in the initializer list, when the later members do
    // not exist yet.
    SignedInNetworkMapTest() : protocols(libcorvane::UpperPingProtocols::kTcpAndUdp), relay(relay_config()) {}

    static relay_standin::RelayConfig relay_config() {
        relay_standin::RelayConfig c;
        c.bridges = relay_standin::make_bridges(kBridges);
        for (std::uint32_t i = 0; i < kBridges; ++i) {
            c.bridges[i].ipv4 = boost::asio::ip::make_address_v4("127.0.0." + std::to_string(i + 2));
        }
        return c;
    }

    void SetUp() override {
        log = LogLines::install();
        env.service->add_password_account(kEmail, kPassword);
        proto::InitialData2 data = libcorvane::test_support::sample_initial_data();
        // The sample's own bridges and pings are removed, so the library sees just the relay
        // bridges and the legs added below.
        data.clear_sorted_bridges();
        data.clear_remote_pings3();
        auto* remote = data.mutable_remote_pings3();
        auto* from_fs = remote->add_from_finals();
        from_fs->set_id(10);
        auto* from_first = remote->add_from_bridges();
        from_first->set_id(1);
        for (const auto& endpoints : relay.bridges()) {
            auto* b = data.add_sorted_bridges();
            b->set_id(static_cast<std::int32_t>(endpoints.id));
            b->set_name("standin-" + std::to_string(endpoints.id));
            b->set_ipv4(endpoints.ipv4.to_string());
            b->set_ipv6("::1");
            b->set_tcp_port(endpoints.tcp_port);
            b->set_udp_port(endpoints.udp_port);
            b->set_country_code("DE");
            from_fs->add_to_bridges__bridge_id(endpoints.id);
            // Ids and pings are parallel lists and must be appended in step. Final server 10 gets
            // 21, 22 and 23 for bridges 1 to 3. Bridge 1 gets 5 * 2 = 10 to bridge 2 and 5 * 3 =
            // 15 to bridge 3, and no leg to itself.
            from_fs->add_to_bridges__ping(20 + endpoints.id);
            if (endpoints.id != 1) {
                from_first->add_to_bridges__bridge_id(endpoints.id);
                from_first->add_to_bridges__ping(5 * endpoints.id);
            }
        }
        env.service->set_initial_data(data);

        // The client's own picture: bridge 3 is unknown to it.
        for (const auto& endpoints : relay.bridges()) {
            if (endpoints.id == 3) continue;
            BridgeServerEntry e = bridge(endpoints.id, v4(endpoints.ipv4.to_string().c_str()), v6("::1"));
            e.tcp_port = endpoints.tcp_port;
            e.udp_port = endpoints.udp_port;
            client_data.bridges.append(e);
        }
        client_data.final_servers.append(final_server(10, "fra", kEurope));
        client_data.final_servers.append(final_server(11, "nyc", kNorthAmerica));

        base = std::make_shared<ClientBase>();
        ASSERT_TRUE(base->init(std::string()));
        // defined starts at 0, so the controller is present but has no continent yet. That differs
        // from the scripted fixture, where a reset controller means there is none.
        map = std::make_shared<NetworkMap>(base, CoreRouteQueries::real(),
                                           [this]() -> std::optional<std::uint8_t> { return defined.load(); });
        map->fill(client_data);
    }

    void TearDown() override {
        map.reset();
        // GoogleTest runs TearDown even after a fatal failure in SetUp, so the host may not have
        // been created yet.
        if (base) base->join();
        Log::reset_for_tests();
    }

    void sign_in() {
        struct Outcome {
            std::promise<std::string> result;
        };
        auto outcome = std::make_shared<Outcome>();
        auto options = std::make_shared<libcorvane::StartupOptions>(base->io_context());
        options->email = kEmail;
        options->credential.emplace<libcorvane::kPlainPassword>(kPassword);
        options->language = "en_US";
        options->client_version = "5.16.0";
        options->os_version = "Debian 12";
        options->user_data.pointer = outcome.get();
        options->on_completed = [](const libcorvane::Error& e, CORVANE_USER_DATA u) {
            static_cast<Outcome*>(u.pointer)->result.set_value(e ? std::string(e.message()) : std::string());
        };
        libcorvane::Error immediate;
        // The start call runs on the core thread and can fail in two ways: at once through its
        // return value, or later through on_completed. The wait below happens on the test's
        // thread, which leaves the core thread free to do the sign-in.
        base->post_and_wait([&] { immediate = corvane_start(options); });
        ASSERT_FALSE(immediate) << immediate.message();
        auto result = outcome->result.get_future();
        ASSERT_EQ(result.wait_for(30s), std::future_status::ready);
        ASSERT_EQ(result.get(), "");
    }

    // One route-pinging run over TCP and UDP, waited for.
    void ping_bridges() {
        libcorvane::test::PingRoutesRecorder recorder;
        libcorvane::PingRoutesOptions options = recorder.options();
        options.pings_per_connection = 3;
        libcorvane::Error started;
        base->post_and_wait([&] { started = libcorvane::corvane_ping_routes(&options); });
        ASSERT_FALSE(started) << started.message();
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        int done = 0;
        while (done == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
            // The recorder is read on the core thread, where the pinging was started, so the test
            // thread does not read done directly. The loop gives up after 20 seconds, and done
            // must then be exactly 1.
            base->post_and_wait([&] { done = recorder.done; });
        }
        ASSERT_EQ(done, 1);
    }

    libcorvane::test::ScopedPingProtocols protocols;
    relay_standin::RelayStandin relay;
    libcorvane::test_support::StandinEnvironment env;
    InitialData client_data;
    std::shared_ptr<LogLines> log;
    std::shared_ptr<ClientBase> base;
    std::shared_ptr<NetworkMap> map;
    // Atomic, and loaded anew at each query, so a test can define continents while the host is
    // running.
    std::atomic<std::uint8_t> defined{0};
};

TEST_F(SignedInNetworkMapTest, QueriesAnswerFromTheLibrarysMapOnceItExists) {
    // Before the library has a map: every query is empty and logged.
    const auto before = map->get_best_routes(libcorvane::AppID{1}, FinalServerID{10}, libcorvane::Port{50000}, false,
                                             false, 4);
    EXPECT_TRUE(before.empty());
    EXPECT_EQ(log->count("0 Cannot get best initial routes: Network map does not exist (not started?)"), 1u);
    const auto no_ping = map->find_best_ping_from_us_to_bs(NetworkInterfaceID{0}, BridgeServerID{1});
    EXPECT_FALSE(no_ping.ipv4 || no_ping.ipv6);
    EXPECT_EQ(log->count("0 Cannot get ping to bridge: Network map does not exist (not started?)"), 1u);
    EXPECT_FALSE(map->find_ping_from_bs_to_bs(BridgeServerID{1}, BridgeServerID{2}));
    EXPECT_EQ(log->count("0 Cannot get ping from BS #1 to BS #2: Network map does not exist (not started?)"), 1u);

    sign_in();
    ping_bridges();

    // Client to bridge, over both families of the default interface.
    for (std::uint32_t id = 1; id <= kBridges; ++id) {
        // Bridge 3 answers too, although the client's own records lack it: a ping is asked for by
        // id and comes from the library.
        const auto ping = map->find_best_ping_from_us_to_bs(NetworkInterfaceID{0}, BridgeServerID{id});
        ASSERT_TRUE(ping.ipv4 && ping.ipv6) << id;
        EXPECT_LT(*ping.ipv4, 1000);
        EXPECT_LT(*ping.ipv6, 1000);
    }
    const auto other_interface = map->find_best_ping_from_us_to_bs(NetworkInterfaceID{7}, BridgeServerID{1});
    EXPECT_FALSE(other_interface.ipv4 || other_interface.ipv6);

    // The service's legs, in either order between bridges.
    EXPECT_EQ(map->find_ping_from_bs_to_bs(BridgeServerID{1}, BridgeServerID{2}), 10);
    // The service sent this leg only as 1 to 3, with 5 * 3 = 15. Asking from 3 to 1 shows that the
    // direction does not matter.
    EXPECT_EQ(map->find_ping_from_bs_to_bs(BridgeServerID{3}, BridgeServerID{1}), 15);
    EXPECT_EQ(map->find_ping_from_bs_to_fs(BridgeServerID{2}, FinalServerID{10}), 22);
    log->clear();
    EXPECT_FALSE(map->find_ping_from_bs_to_fs(BridgeServerID{2}, FinalServerID{11}));
    EXPECT_EQ(log->count("0 Cannot get ping from BS #2 to FS #11: Not found"), 1u);

    // The best routes: every bridge of the library is a candidate, but the
    // routes through bridge 3, which the client does not know, are dropped.
    log->clear();
    const auto routes =
        map->get_best_routes(libcorvane::AppID{1}, FinalServerID{10}, libcorvane::Port{50000}, false, false, 4);
    ASSERT_EQ(routes.size(), 1u);
    ASSERT_EQ(routes.begin()->first, NetworkInterfaceID{0});
    const auto& list = routes.begin()->second;
    ASSERT_FALSE(list.empty());
    for (const auto& route : list) {
        ASSERT_FALSE(route.bridges.empty());
        for (const auto& b : route.bridges) EXPECT_NE(b->id, BridgeServerID{3});
        EXPECT_FALSE(route.estimated_ping);
    }
    const auto dropped = log->count("0 Bridge #3 not found");
    EXPECT_GE(dropped, 1u);
    // Each route is either kept or dropped with one log line, so the two numbers together must
    // equal what the library returns for the same question. A route lost without a line would
    // break the sum.
    EXPECT_EQ(dropped + list.size(), [&] {
        // What the library itself answered, counted on the core thread.
        libcorvane::BestInitialRoutesMap raw;
        base->post_and_wait([&] {
            (void)libcorvane::get_best_initial_routes(libcorvane::AppID{1}, FinalServerID{10}, libcorvane::Port{50000},
                                                      {}, 4, raw);
        });
        return raw.begin()->second.count;
    }());

    // Estimates: nothing until the final server's continent is defined.
    EXPECT_FALSE(map->get_best_estimated_ping(routes, FinalServerID{10}));
    defined = kAsia | kEurope;
    const auto best = map->get_best_estimated_ping(routes, FinalServerID{10});
    ASSERT_TRUE(best);
    std::optional<std::int32_t> expected;
    // The minimum is worked out again from single estimates. Interface 0 is the only one in the
    // table, so this loop covers the same routes as the call above.
    for (const auto& route : list) {
        const auto estimate = map->estimate_route_ping(NetworkInterfaceID{0}, route, FinalServerID{10});
        if (estimate && (!expected || *estimate < *expected)) expected = estimate;
    }
    EXPECT_EQ(best, expected);
    EXPECT_FALSE(map->get_best_estimated_ping(routes, FinalServerID{11}));  // North America is not defined
}

}  // namespace
}  // namespace corvane
