// The packet-filter diversion over the in-process driver model: the rule
// decision, the static table, frame dispatch with the TCP state table, UDP
// flows and fragments, the header-length checks, and the packet loop's
// lifecycle.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QUrl>

#include <boost/asio/ip/address.hpp>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "client/app/connection.h"
#include "client/apps/proxy_rule.h"
#include "client/divert/firewall_detector.h"
#include "client/divert/fragment_assembler.h"
#include "client/divert/game_redirector.h"
#include "client/divert/winpkf_trace.h"
#include "client/log/log.h"
#include "tests/client/divert/divert_test_support.h"
#include "tests/client/divert/frames.h"
#include "tests/client/divert/winpkf_test_support.h"
#include "tests/standins/dns/dns_message.h"

namespace corvane {
namespace {

using frames::kAck;
using frames::kFin;
using frames::kRst;
using frames::kSyn;
using frames::Spec;
using frames::View;
using winpkf_test::make_app;
using winpkf_test::owner;
using winpkf_test::Rig;

boost::asio::ip::address ip(const char* text) {
    return boost::asio::ip::make_address(text);
}

ProxyConn flow(std::uint8_t protocol, const char* dst, std::uint16_t dport, std::uint16_t sport = 40000,
               const char* src = "192.168.77.1") {
    return ProxyConn(protocol, sport, dport, ip(src), ip(dst));
}

// --- the rule decision ------------------------------------------------------

TEST(WinpkfDecision, FirstDecidingRuleOfTheFirstMatchingAppAsATable) {
    divert_test::LogRecorder::fresh();
    Rig rig;
    rig.apps.push_back(make_app(1,
                                "drop udp { file: game.exe; remote_port: 9999; }\n"
                                "proxify ipv4 { file: game.exe; remote_port: 1000-2000 except 1500; }\n"
                                "pass { file: game.exe; remote_ip: 192.168.77.9; }\n"
                                "proxify ipv6 { file: game.exe; remote_port: 3074; }\n"
                                "proxify { file: game.exe; domain_name: never.example; }\n"
                                "proxify { file: patch*.exe; }\n"));
    auto thread = rig.make();
    struct Case {
        const char* name;
        ProxyConn conn;
        const wchar_t* module;
        int decision;
        bool ignored;
    };
    const Case cases[] = {
        {"port inside the range", flow(6, "192.168.77.2", 1499), L"game.exe", 2, false},
        {"excepted port", flow(6, "192.168.77.2", 1500), L"game.exe", 4, false},
        {"ipv4 rule, IPv6 flow", flow(6, "3fff:77::2", 1499, 40000, "3fff:77::1"), L"game.exe", 4, false},
        {"protocol restriction", flow(17, "192.168.77.2", 9999), L"game.exe", 3, false},
        {"tcp is not held by a udp rule", flow(6, "192.168.77.2", 9999), L"game.exe", 4, false},
        {"remote_ip pass", flow(6, "192.168.77.9", 80), L"game.exe", 4, false},
        {"IPv6 rule, FS lacks IPv6", flow(6, "3fff:77::2", 3074, 40000, "3fff:77::1"), L"game.exe", 4, false},
        {"name never resolved", flow(6, "192.168.77.2", 4444), L"game.exe", 4, false},
        {"pattern", flow(6, "192.168.77.2", 4444), L"patch01.exe", 2, false},
        {"unknown module", flow(6, "192.168.77.2", 1499), L"other.exe", 4, false},
        {"ignored destination", flow(6, "10.1.2.3", 1499), L"game.exe", 4, true},
        {"mapped IPv4 judged by its IPv4 address, IPv6 version",
         flow(6, "::ffff:192.168.77.2", 1499, 40000, "::1"), L"game.exe", 4, false},
    };
    for (const auto& c : cases) {
        App* app = nullptr;
        std::shared_ptr<ProxyRule> rule;
        bool ignored = false;
        const auto who = owner(100, c.module);
        EXPECT_EQ(thread->decide_connection(c.conn, *who, &app, &rule, &ignored), c.decision) << c.name;
        EXPECT_EQ(ignored, c.ignored) << c.name;
    }
    divert_test::LogRecorder::fresh().take();  // the decisions' log lines are not this test's
}

TEST(WinpkfDecision, IpvSixRuleProxifiesWhenTheFinalServerCarriesIpv6AndLogsOtherwise) {
    auto& log = divert_test::LogRecorder::fresh();
    Log::create();
    Rig rig;
    rig.apps.push_back(make_app(1, "proxify { file: game.exe; }"));
    auto lacking = rig.make();
    App* app = nullptr;
    std::shared_ptr<ProxyRule> rule;
    bool ignored = false;
    const auto conn = flow(6, "3fff:77::2", 7000, 40000, "3fff:77::1");
    EXPECT_EQ(lacking->decide_connection(conn, *owner(100, L"game.exe"), &app, &rule, &ignored), 4);
    bool warned = false;
    for (const auto& line : log.take()) warned |= line.text.find("won't be proxified because FS cannot proxify IPv6") != std::string::npos;
    EXPECT_TRUE(warned);
    rig.env.ipv6_final_servers = {9, 7, 7};
    auto carrying = rig.make();
    EXPECT_EQ(carrying->decide_connection(conn, *owner(100, L"game.exe"), &app, &rule, &ignored), 2);
    EXPECT_EQ(app, rig.apps[0].get());
}

TEST(WinpkfDecision, NameIndexSharesRowsAndPutsLongerPatternsFirst) {
    Rig rig;
    rig.apps.push_back(make_app(1, "proxify { file: g*.exe; }"));
    rig.apps.push_back(make_app(2, "proxify { file: game*.exe, exact.exe; }"));
    rig.apps.push_back(make_app(3, "proxify { file: g*.exe, exact.exe; }"));
    auto thread = rig.make();
    std::vector<App*> found;
    ASSERT_TRUE(thread->find_apps_by_file_name(L"game1.exe", found));
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], rig.apps[1].get());  // the longer pattern's apps come first
    ASSERT_TRUE(thread->find_apps_by_file_name(L"exact.exe", found));
    EXPECT_EQ(found, (std::vector<App*>{rig.apps[1].get(), rig.apps[2].get()}));
    rig.apps[1]->disable();
    EXPECT_TRUE(thread->find_apps_by_file_name(L"exact.exe", found));  // an exact name answers even when disabled
    EXPECT_EQ(found, (std::vector<App*>{rig.apps[2].get()}));
    EXPECT_FALSE(thread->find_apps_by_file_name(L"Game1.exe", found));  // case-sensitive
}

// --- the static table and the ignored set -----------------------------------

TEST(WinpkfTable, RowsAndTheSwitchFor192168) {
    Rig rig;
    rig.env.dont_ignore_192168 = false;
    const auto table = rig.make()->packet_filter_table();
    ASSERT_EQ(table.m_TableSize, 36u);
    const auto& rows = table.m_StaticFilters;
    EXPECT_EQ(rows[9].m_DestAddress[0], 192);
    EXPECT_EQ(rows[9].m_DestAddress[1], 168);
    EXPECT_EQ(rows[9].m_DestMask[1], 0xFF);
    EXPECT_EQ(rows[9].m_DestMask[2], 0);
    EXPECT_EQ(rows[2].m_DestMask[1], 0xC0);  // 100.64.0.0/10
    for (int i = 0; i < 31; ++i) {
        EXPECT_EQ(rows[i].m_dwDirectionFlags, ndisapi::PACKET_FLAG_ON_SEND) << i;
        EXPECT_EQ(rows[i].m_FilterAction, ndisapi::FILTER_PACKET_PASS) << i;
    }
    EXPECT_EQ(rows[17].m_NetworkFilterSelector, ndisapi::IPV6);
    const std::uint8_t protocols[] = {6, 6, 17, 17};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[31 + i].m_FilterAction, ndisapi::FILTER_PACKET_DROP_RDR);
        EXPECT_EQ(rows[31 + i].m_Protocol, protocols[i]);
        EXPECT_EQ(rows[31 + i].m_dwDirectionFlags, 3u);
    }
    EXPECT_EQ(rows[35].m_ValidFields, 0u);
    EXPECT_EQ(rows[35].m_FilterAction, ndisapi::FILTER_PACKET_PASS);

    // Each range is named after itself, with or without the 192.168 one.
    const auto ignoring = rig.make();
    EXPECT_STREQ(ignoring->ignored_range(ip("192.168.1.1")), "192.168.0.0/16");
    EXPECT_STREQ(ignoring->ignored_range(ip("198.51.100.7")), "198.51.100.0/24");
    EXPECT_STREQ(ignoring->ignored_range(ip("255.255.255.255")), "255.255.255.255/32");
    EXPECT_STREQ(ignoring->ignored_range(ip("ff02::1")), "ff00::/8");
    EXPECT_EQ(ignoring->ignored_range(ip("203.0.114.1")), nullptr);

    rig.env.dont_ignore_192168 = true;
    auto captured = rig.make();
    EXPECT_EQ(captured->ignored_range(ip("192.168.1.1")), nullptr);
    EXPECT_STREQ(captured->ignored_range(ip("198.51.100.7")), "198.51.100.0/24");
    EXPECT_STREQ(captured->ignored_range(ip("::ffff:127.0.0.1")), "::ffff:127.0.0.1/128");
    EXPECT_EQ(captured->packet_filter_table().m_TableSize, 35u);
    EXPECT_FALSE(captured->ignored().find(ip("192.168.1.1"), nullptr));
    EXPECT_TRUE(captured->ignored().find(ip("::ffff:127.0.0.1"), nullptr));
    EXPECT_FALSE(captured->ignored().find(ip("::ffff:10.0.0.1"), nullptr));
    EXPECT_FALSE(captured->ignored().find(ip("3fff:77::2"), nullptr));
    EXPECT_TRUE(captured->ignored().find(ip("100.64.0.1"), nullptr));
    EXPECT_FALSE(captured->ignored().find(ip("100.128.0.1"), nullptr));
}

// The firewall check's host is a deployment setting; unset, the site's own
// host, which a deployment's resolver knows.
TEST(WinpkfEnvironment, FirewallCheckAsksTheConfiguredHostOrTheSites) {
    const QString configured = QStringLiteral(CORVANE_FIREWALL_TEST_HOST_SETTING);
    const QString expected = configured.isEmpty() ? QUrl(QStringLiteral(CORVANE_WEBSITE_URL)).host() : configured;
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(WinpkFilterThread::Environment{}.firewall_test_host, expected);
    EXPECT_EQ(WinpkFilterThread::application_environment().firewall_test_host, expected);
}

// --- TCP through the handlers -------------------------------------------------

class WinpkfTcp : public ::testing::Test {
protected:
    void SetUp() override {
        rig.apps.push_back(make_app(1, "proxify tcp { file: game.exe; remote_port: 7000; }\n"
                                       "drop tcp { file: game.exe; remote_port: 7001; }"));
        rig.owners[40000] = owner(100, L"game.exe");
        rig.make();
    }
    std::vector<std::uint8_t> app_frame(std::uint8_t flags, std::uint16_t dport = 7000, bool v6 = false,
                                        std::uint32_t seq = 1000, std::uint32_t ack = 0, std::size_t payload = 0) {
        Spec s;
        s.flags = flags;
        s.dport = dport;
        s.seq = seq;
        s.ack = ack;
        s.payload.assign(payload, 0x61);
        if (v6) {
            s.src = "3fff:77::1";
            s.dst = "3fff:77::2";
        }
        return frames::build(s);
    }
    // A frame of the local server's socket back to the game's port.
    std::vector<std::uint8_t> ls_frame(std::uint8_t flags, bool v6 = false, std::uint32_t seq = 1000,
                                       std::uint32_t ack = 0, std::size_t payload = 0) {
        Spec s;
        s.sport = v6 ? 5002 : 5001;
        s.dport = 40000;
        s.flags = flags;
        s.seq = seq;
        s.ack = ack;
        s.payload.assign(payload, 0x62);
        s.src = v6 ? "3fff:77::1" : "192.168.77.1";
        s.dst = v6 ? "3fff:77::2" : "192.168.77.2";
        return frames::build(s);
    }
    int state(bool v4 = true) {
        const TcpControlBlockKey key{static_cast<std::uint8_t>(v4 ? 1 : 0), 40000,
                                     ip(v4 ? "192.168.77.2" : "3fff:77::2")};
        const auto found = rig.pcbs->tcp_blocks.find(key);
        return found == rig.pcbs->tcp_blocks.end() ? -1 : found->second.state;
    }
    // The game's connection to port 7000 turned around to the local server
    // and established (SYN 1000, the local server's 5000).
    void establish() {
        auto syn = app_frame(kSyn, 7000, false, 1000);
        ASSERT_TRUE(rig.outbound(syn));
        auto synack = ls_frame(kSyn | kAck, false, 5000, 1001);
        ASSERT_TRUE(rig.outbound(synack));
        auto ack = app_frame(kAck, 7000, false, 1001, 5001);
        ASSERT_TRUE(rig.outbound(ack));
        ASSERT_EQ(state(), 3);
    }
    Rig rig;
};

TEST_F(WinpkfTcp, HandshakeDataAndCloseFollowTheStateTable) {
    for (bool v6 : {false, true}) {
        SCOPED_TRACE(v6 ? "IPv6" : "IPv4");
        if (v6) {
            rig.env.ipv6_final_servers = {7};
            rig.make();
        }
        const char* app_addr = v6 ? "3fff:77::1" : "192.168.77.1";
        const char* server = v6 ? "3fff:77::2" : "192.168.77.2";
        rig.injected.clear();
        auto syn = app_frame(kSyn, 7000, v6);
        ASSERT_TRUE(rig.outbound(syn));
        ASSERT_EQ(rig.injected.size(), 1u);
        const View turned(rig.injected[0]);
        EXPECT_EQ(turned.src(), server);  // from the server's address ...
        EXPECT_EQ(turned.dst(), app_addr);  // ... to the game's own address
        EXPECT_EQ(turned.sport(), 40000);
        EXPECT_EQ(turned.dport(), v6 ? 5002 : 5001);
        EXPECT_TRUE(turned.checksums_ok());
        EXPECT_EQ(rig.injected[0][0], 0x02);
        EXPECT_EQ(rig.injected[0][1], 0x11);  // Ethernet addresses swapped
        EXPECT_EQ(state(!v6), 1);

        // The game's sequence numbers start at 1000, the local server's at 5000.
        struct Step {
            bool from_ls;
            std::uint8_t flags;
            std::uint32_t seq, ack;
            int state_after;  // -1: block erased
        };
        const Step steps[] = {{true, kSyn | kAck, 5000, 1001, 2}, {false, kAck, 1001, 5001, 3},
                              {true, kAck, 5001, 1001, 3},        {false, kAck, 1001, 5001, 3},
                              {false, kFin | kAck, 1001, 5001, 4}, {true, kFin | kAck, 5001, 1002, 5},
                              {false, kAck, 1002, 5002, -1}};
        for (const auto& step : steps) {
            auto frame = step.from_ls ? ls_frame(step.flags, v6, step.seq, step.ack)
                                      : app_frame(step.flags, 7000, v6, step.seq, step.ack);
            rig.injected.clear();
            EXPECT_TRUE(step.from_ls ? rig.outbound(frame) : rig.outbound(frame));
            ASSERT_EQ(rig.injected.size(), 1u);
            const View out(rig.injected[0]);
            EXPECT_TRUE(out.checksums_ok());
            if (step.from_ls) {
                EXPECT_EQ(out.src(), server);
                EXPECT_EQ(out.sport(), 7000);  // the game sees only the server
                EXPECT_EQ(out.dport(), 40000);
            }
            EXPECT_EQ(state(!v6), step.state_after) << int(step.flags);
        }
    }
}

// A frame of a turned-around flow's teardown, from the local server or the
// game, and the block's state after it.
struct TeardownFrame {
    bool from_ls;
    std::uint8_t flags;
    std::uint32_t seq, ack;
    std::size_t payload;
    int state_after;  // -1: block erased
};

// The block turns the flow around until both FINs are acknowledged, however
// the ends interleave: the local server's socket may still be sending when
// its connection has closed, and an ACK of earlier data is not the end.
TEST_F(WinpkfTcp, TeardownLastsUntilBothFinsAreAcknowledged) {
    using Frame = TeardownFrame;
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };
    const Case cases[] = {
        {"the game ends first, the server's tail follows",
         {{false, kFin | kAck, 1001, 5001, 0, 4},
          {true, kAck, 5001, 1002, 1000, 4},
          {true, kFin | kAck, 6001, 1002, 500, 5},
          {false, kAck, 1002, 6001, 0, 5},  // the tail's data, not yet its FIN
          {true, kFin | kAck, 6001, 1002, 500, 5},  // sent again
          {false, kAck, 1002, 6502, 0, -1}}},
        {"the server ends first",
         {{true, kFin | kAck, 5001, 1001, 100, 4},
          {false, kAck, 1001, 5101, 0, 4},
          {false, kFin | kAck, 1001, 5102, 0, 5},
          {true, kAck, 5102, 1002, 0, -1}}},
        {"both end at once",
         {{false, kFin | kAck, 1001, 5001, 0, 4},
          {true, kFin | kAck, 5001, 1001, 0, 5},
          {true, kAck, 5002, 1002, 0, 5},
          {false, kAck, 1002, 5002, 0, -1}}},
        {"the server's reset ends it at once",
         {{false, kFin | kAck, 1001, 5001, 0, 4}, {true, kRst, 5001, 0, 0, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(establish());
        for (const auto& f : c.frames) {
            auto frame = f.from_ls ? ls_frame(f.flags, false, f.seq, f.ack, f.payload)
                                   : app_frame(f.flags, 7000, false, f.seq, f.ack, f.payload);
            rig.injected.clear();
            EXPECT_TRUE(rig.outbound(frame));
            EXPECT_EQ(rig.injected.size(), 1u);  // turned around, the last one too
            EXPECT_EQ(state(), f.state_after) << (f.from_ls ? "server " : "game ") << int(f.flags) << " " << f.ack;
        }
    }
}

// A socket its process has closed belongs to no process in the system's
// tables (no row, or a row of pid 0), yet its FIN, its ACK of the local
// server's FIN or its kernel's reset is still due to the local server: a
// turned-around flow's frames go on there by its block. A closed socket's
// frame of another flow, or after the flow's end, passes.
TEST_F(WinpkfTcp, AClosedSocketsLastFramesStillReachTheLocalServer) {
    struct Frame {
        bool from_ls;
        std::uint8_t flags;
        std::uint32_t seq, ack;
        int state_after;  // -1: block erased
    };
    struct Ending {
        const char* name;
        std::vector<Frame> frames;
    };
    const Ending endings[] = {
        {"the game ends first",
         {{false, kFin | kAck, 1001, 5001, 4}, {true, kFin | kAck, 5001, 1002, 5}, {false, kAck, 1002, 5002, -1}}},
        {"the game's port resets the server's FIN",
         {{true, kFin | kAck, 5001, 1001, 4}, {false, kRst, 1001, 0, -1}}},
    };
    const std::pair<const char*, std::shared_ptr<ProxyConnOwner>> answers[] = {{"no row", nullptr},
                                                                                {"a row of no process", owner(0, L"")}};
    for (const auto& [answer, closed] : answers) {
        for (const auto& ending : endings) {
            SCOPED_TRACE(std::string(answer) + ", " + ending.name);
            rig.owners[40000] = owner(100, L"game.exe");
            ASSERT_NO_FATAL_FAILURE(establish());
            if (closed) rig.owners[40000] = closed;
            else rig.owners.erase(40000);

            rig.injected.clear();
            auto elsewhere = app_frame(kAck, 7002, false, 1001, 5001);
            EXPECT_FALSE(rig.outbound(elsewhere)) << "another flow's frame took the block";
            EXPECT_TRUE(rig.injected.empty());
            for (const auto& f : ending.frames) {
                auto frame = f.from_ls ? ls_frame(f.flags, false, f.seq, f.ack)
                                       : app_frame(f.flags, 7000, false, f.seq, f.ack);
                rig.injected.clear();
                EXPECT_TRUE(rig.outbound(frame)) << (f.from_ls ? "server " : "game ") << int(f.flags);
                ASSERT_EQ(rig.injected.size(), 1u) << (f.from_ls ? "server " : "game ") << int(f.flags);
                const View out(rig.injected[0]);
                EXPECT_TRUE(out.checksums_ok());
                EXPECT_EQ(out.dport(), f.from_ls ? 40000 : 5001);  // the game's frames reach the local server
                EXPECT_EQ(state(), f.state_after) << (f.from_ls ? "server " : "game ") << int(f.flags);
            }
            rig.injected.clear();
            auto late = app_frame(kAck, 7000, false, 1002, 5002);
            EXPECT_FALSE(rig.outbound(late)) << "a frame after the flow's end was taken";
            EXPECT_TRUE(rig.injected.empty());
        }
    }
}

// The system may give one local port to two connections at once when they
// go to different servers (the four-tuples differ): both carried, each
// connection's frames of the local server reach the game as from its own
// server, and the end of one leaves the other carried.
TEST_F(WinpkfTcp, TwoConnectionsFromOnePortToTwoServersKeepTheirOwnServers) {
    const auto game = [this](const char* server, std::uint8_t flags, std::uint32_t seq, std::uint32_t ack) {
        Spec s;
        s.dst = server;
        s.flags = flags;
        s.seq = seq;
        s.ack = ack;
        return frames::build(s);
    };
    // The local server answers the turned-around flow: to the server's
    // address, at the game's port.
    const auto local = [](const char* server, std::uint8_t flags, std::uint32_t seq, std::uint32_t ack) {
        Spec s;
        s.src = "192.168.77.1";
        s.dst = server;
        s.sport = 5001;
        s.dport = 40000;
        s.flags = flags;
        s.seq = seq;
        s.ack = ack;
        return frames::build(s);
    };
    const char* const servers[] = {"192.168.77.2", "192.168.77.3"};
    for (const char* server : servers) {
        auto syn = game(server, kSyn, 1000, 0);
        ASSERT_TRUE(rig.outbound(syn)) << server;
    }
    for (const char* server : servers) {
        SCOPED_TRACE(server);
        rig.injected.clear();
        auto synack = local(server, kSyn | kAck, 5000, 1001);
        EXPECT_TRUE(rig.outbound(synack));
        ASSERT_EQ(rig.injected.size(), 1u);
        const View out(rig.injected[0]);
        EXPECT_EQ(out.src(), server) << "the game hears its SYN answered by another server";
        EXPECT_EQ(out.sport(), 7000);
        EXPECT_EQ(out.dport(), 40000);
    }
    for (const char* server : servers) {
        auto ack = game(server, kAck, 1001, 5001);
        EXPECT_TRUE(rig.outbound(ack)) << server;
    }
    // The first ends with a reset; the second's data still reaches the game
    // from its own server.
    auto reset = game(servers[0], kRst, 1001, 0);
    EXPECT_TRUE(rig.outbound(reset));
    rig.injected.clear();
    auto data = local(servers[1], kAck | frames::kPsh, 5001, 1001);
    EXPECT_TRUE(rig.outbound(data)) << "the second connection was forgotten with the first";
    ASSERT_EQ(rig.injected.size(), 1u);
    EXPECT_EQ(View(rig.injected[0]).src(), servers[1]);
}

// A connection of another program on the four-tuple of a carried flow whose
// turn-around never completed (the game closed its connecting socket, which
// sends nothing) goes direct, and so do its last frames once that program
// has closed its socket: they belong to the server, not to the local server.
TEST_F(WinpkfTcp, ADirectConnectionOnAnEarlierCarriedFlowsTupleEndsAtItsServer) {
    auto syn = app_frame(kSyn, 7000, false, 1000);
    ASSERT_TRUE(rig.outbound(syn));
    rig.owners[40000] = owner(200, L"browser.exe");
    rig.injected.clear();
    auto direct_syn = app_frame(kSyn, 7000, false, 9000);
    EXPECT_FALSE(rig.outbound(direct_syn)) << "another program's connection was turned around";
    auto direct_ack = app_frame(kAck, 7000, false, 9001, 3001);
    EXPECT_FALSE(rig.outbound(direct_ack));
    EXPECT_TRUE(rig.injected.empty());
    // The program closes its socket: no process owns it any more.
    rig.owners[40000] = owner(0, L"");
    for (const std::uint8_t flags : {std::uint8_t(kFin | kAck), std::uint8_t(kAck)}) {
        SCOPED_TRACE(int(flags));
        rig.injected.clear();
        auto last = app_frame(flags, 7000, false, 9001, 3002);
        EXPECT_FALSE(rig.outbound(last)) << "a direct connection's last frame went to the local server";
        EXPECT_TRUE(rig.injected.empty());
    }
}

// Switched off, the app's carried connection is cut: its reset at its
// server is asked at once, the game's socket is reset at once (a game that
// sent its FIN and only reads would send nothing to hear it by), and
// nothing of the flow is turned around from then on. Its socket's last
// frames go to the server, which resets them, and the local server's reset
// of its own socket is dropped. A connection whose FINs have both crossed,
// or whose tunnel connection has closed already, keeps its teardown.
TEST_F(WinpkfTcp, ASwitchedOffAppsOpenCarriedConnectionIsResetAndNoLongerTurnedAround) {
    std::vector<std::uint64_t> resets;
    rig.env.reset_connection = [&resets](std::uint64_t descriptor) { resets.push_back(descriptor); };
    rig.make();
    struct Case {
        const char* name;
        std::vector<std::vector<std::uint8_t>> before;  // after the handshake, both turned around
        bool tunnel_closed;
        bool reset;
    };
    const Case cases[] = {
        {"open", {}, false, true},
        {"the game's FIN only", {app_frame(kFin | kAck, 7000, false, 1001, 5001)}, false, true},
        {"both FINs crossed",
         {app_frame(kFin | kAck, 7000, false, 1001, 5001), ls_frame(kFin | kAck, false, 5001, 1002)},
         false,
         false},
        {"the tunnel connection closed", {}, true, false},
    };
    std::uint64_t descriptor = 10;
    // The game's socket, one of the same port to another server, and the
    // local server's socket of the flow.
    const auto row = [](const char* src, std::uint16_t sport, const char* dst, std::uint16_t dport) {
        return ConnectionInfo{ProxyConn(6, sport, dport, ip(src), ip(dst)), 100};
    };
    rig.tcp_table = {row("192.168.77.1", 40000, "192.168.77.2", 7000), row("192.168.77.1", 40000, "192.168.77.3", 7000),
                     row("192.168.77.1", 5001, "192.168.77.2", 40000)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig.closed_tcp.clear();
        rig.apps[0]->enable();
        rig.owners[40000] = owner(100, L"game.exe");
        ASSERT_NO_FATAL_FAILURE(establish());
        for (auto frame : c.before) ASSERT_TRUE(rig.outbound(frame));
        libcorvane::BridgePoolStartupInfo startup;
        startup.descriptor = ++descriptor;
        auto connection = std::make_shared<Connection>(libcorvane::CreateConnectionArgs{}, startup, rig.apps[0].get(),
                                                       rig.owners[40000], false, false, std::nullopt);
        connection->closed = c.tunnel_closed;
        rig.pcbs->tcp_blocks[{1, 40000, ip("192.168.77.2")}].connection = connection;
        const int state_before = state();
        resets.clear();

        rig.apps[0]->disable();
        rig.thread->on_app_status_changed(rig.apps[0].get());
        rig.injected.clear();
        if (!c.reset) {
            EXPECT_TRUE(resets.empty());
            EXPECT_TRUE(rig.closed_tcp.empty());
            EXPECT_EQ(state(), state_before);
            // The teardown goes on: the local server's reset reaches the game.
            auto rst = ls_frame(kRst, false, 5002, 0);
            EXPECT_TRUE(rig.outbound(rst));
            EXPECT_EQ(rig.injected.size(), 1u);
            EXPECT_EQ(state(), -1);
            continue;
        }
        EXPECT_EQ(resets, std::vector<std::uint64_t>{descriptor});
        ASSERT_EQ(rig.closed_tcp.size(), 1u) << "the game's socket was not reset, or another was";
        EXPECT_EQ(rig.closed_tcp[0].to_string(), rig.tcp_table[0].conn.to_string());
        EXPECT_EQ(state(), -1);
        auto data = app_frame(kAck | frames::kPsh, 7000, false, 1002, 5001, 100);
        EXPECT_FALSE(rig.outbound(data)) << "the game's next segment was turned around";
        rig.owners[40000] = owner(0, L"");  // the game closed its socket
        auto fin = app_frame(kFin | kAck, 7000, false, 1102, 5001);
        EXPECT_FALSE(rig.outbound(fin)) << "the closed socket's FIN reached the local server";
        auto rst = ls_frame(kRst, false, 5001, 0);
        EXPECT_TRUE(rig.outbound(rst));
        EXPECT_TRUE(rig.injected.empty()) << "a frame reached the game";
    }
}

TEST_F(WinpkfTcp, EdgeCasesAsATable) {
    Log::create();
    struct Case {
        const char* name;
        std::function<std::vector<std::uint8_t>()> frame;
        bool consumed;
        std::size_t injected;
        int state;
    };
    const Case cases[] = {
        {"a listening game's SYN+ACK passes", [&] { return app_frame(kSyn | kAck); }, false, 0, -1},
        {"bare frame without flags passes", [&] { return app_frame(0); }, false, 0, -1},
        {"drop rule drops", [&] { return app_frame(kSyn, 7001); }, true, 0, -1},
        {"other process passes", [&] { auto f = app_frame(kSyn); f[14 + 20 + 1] = 0x41; f[14 + 20] = 0x9C; return f; },
         false, 0, -1},
        {"IPv6 SYN with an IPv4-only FS passes", [&] { return app_frame(kSyn, 7000, true); }, false, 0, -1},
        {"local server frame without a block is dropped", [&] { return ls_frame(kSyn | kAck); }, true, 0, -1},
        // A flow no SYN turned around (passed, or older than the proxy) ends where it goes.
        {"FIN of a flow that is not the local server's passes", [&] { return app_frame(kFin | kAck, 7000, false, 1000, 1, 1008); },
         false, 0, -1},
        {"RST of a flow that is not the local server's passes", [&] { return app_frame(kRst | kAck); }, false, 0, -1},
    };
    for (const auto& c : cases) {
        rig.injected.clear();
        auto frame = c.frame();
        EXPECT_EQ(rig.outbound(frame), c.consumed) << c.name;
        EXPECT_EQ(rig.injected.size(), c.injected) << c.name;
        EXPECT_EQ(state(), c.state) << c.name;
    }
}

// The game's kernel sends its SYN again when the answer is late: after the
// local server answered the first, the block goes on as the one connection,
// whose next frames all reach the local server (a fresh block would send the
// game's ACK to its server, which resets the game), and the local server's
// answer to the second SYN reaches the game. A SYN with another number on
// the tuple is a new connection. Both ends' frames keep their numbers.
TEST_F(WinpkfTcp, SynSentAgainIsTheSameConnection) {
    struct Frame {
        bool from_ls;
        std::uint8_t flags;
        std::uint32_t seq, ack;
        std::size_t payload;
        int state_after;
    };
    struct Case {
        const char* name;
        std::vector<Frame> frames;
    };
    const Case cases[] = {
        {"the second SYN before the game's ACK",
         {{false, kSyn, 1000, 0, 0, 1},
          {true, kSyn | kAck, 5000, 1001, 0, 2},
          {false, kSyn, 1000, 0, 0, 2},
          {false, kAck, 1001, 5001, 0, 3},
          {true, kSyn | kAck, 5000, 1001, 0, 3},  // the local server answers the second SYN
          {false, kAck, 1001, 5001, 0, 3},
          {true, kAck | frames::kPsh, 5001, 1001, 100, 3},  // the server's bytes
          {false, kAck | frames::kPsh, 1001, 5101, 100, 3}}},
        {"the second SYN after the game's ACK",
         {{false, kSyn, 1000, 0, 0, 1},
          {true, kSyn | kAck, 5000, 1001, 0, 2},
          {false, kAck, 1001, 5001, 0, 3},
          {false, kSyn, 1000, 0, 0, 3},
          {true, kAck, 5001, 1001, 0, 3},  // its answer to a SYN on an open connection
          {true, kAck | frames::kPsh, 5001, 1001, 100, 3},
          {false, kAck, 1001, 5101, 0, 3}}},
        {"the second SYN before the local server's answer",
         {{false, kSyn, 1000, 0, 0, 1},
          {false, kSyn, 1000, 0, 0, 1},
          {true, kSyn | kAck, 5000, 1001, 0, 2},
          {false, kAck, 1001, 5001, 0, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig.pcbs->tcp_blocks.clear();
        for (const auto& step : c.frames) {
            auto frame = step.from_ls ? ls_frame(step.flags, false, step.seq, step.ack, step.payload)
                                      : app_frame(step.flags, 7000, false, step.seq, step.ack, step.payload);
            rig.injected.clear();
            EXPECT_TRUE(rig.outbound(frame)) << "frame " << int(step.flags) << " " << step.seq << " went its own way";
            ASSERT_EQ(rig.injected.size(), 1u);
            const View out(rig.injected[0]);
            EXPECT_TRUE(out.checksums_ok());
            EXPECT_EQ(out.flags(), step.flags);
            EXPECT_EQ(out.seq(), step.seq);
            EXPECT_EQ(out.ack(), step.ack);
            if (step.from_ls) {
                EXPECT_EQ(out.sport(), 7000);  // to the game, from its server
                EXPECT_EQ(out.dport(), 40000);
            } else {
                EXPECT_EQ(out.sport(), 40000);  // to the local server
                EXPECT_EQ(out.dport(), 5001);
            }
            EXPECT_EQ(state(), step.state_after) << int(step.flags) << " " << step.seq;
        }
    }
    // Another number: the game's new connection from the same port.
    auto other = app_frame(kSyn, 7000, false, 9000);
    ASSERT_TRUE(rig.outbound(other));
    EXPECT_EQ(state(), 1);
}

// A game that reads its server's end, closes and connects again at once
// from its port to the same server: its new SYN (another number) may come
// while the block still turns the earlier connection's teardown around,
// and before the local server's tunnel connection of it has closed. From
// that SYN on it is a new flow: a fresh block, naming no earlier connection
// and keeping nothing of the earlier teardown, whose handshake, data and
// teardown are turned around both ways until its own last ACK.
TEST_F(WinpkfTcp, SameFourTupleAgainIsANewFlowHoweverFarTheEarlierTeardownCame) {
    using Frame = TeardownFrame;
    // The earlier connection's end so far (the game's numbers at 1001, the local server's at 5001).
    const struct {
        const char* name;
        std::vector<Frame> teardown;
    } cases[] = {
        {"the server's FIN acknowledged", {{true, kFin | kAck, 5001, 1001, 0, 4}, {false, kAck, 1001, 5002, 0, 4}}},
        {"both FINs, the last ACK not seen",
         {{true, kFin | kAck, 5001, 1001, 0, 4}, {false, kAck, 1001, 5002, 0, 4}, {false, kFin | kAck, 1001, 5002, 0, 5}}},
    };
    // The new connection: the game's numbers from 9000, the local server's from 7000.
    const Frame again[] = {
        {false, kSyn, 9000, 0, 0, 1},
        {true, kSyn | kAck, 7000, 9001, 0, 2},
        {false, kAck, 9001, 7001, 0, 3},
        {false, kAck | frames::kPsh, 9001, 7001, 100, 3},
        {true, kAck | frames::kPsh, 7001, 9101, 100, 3},
        {true, kFin | kAck, 7101, 9101, 0, 4},  // the server ends first again
        {false, kAck, 9101, 7102, 0, 4},
        {false, kFin | kAck, 9101, 7102, 0, 5},
        {true, kAck, 7102, 9102, 0, -1},
    };
    const TcpControlBlockKey key{1, 40000, ip("192.168.77.2")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig.pcbs->tcp_blocks.clear();
        ASSERT_NO_FATAL_FAILURE(establish());
        libcorvane::BridgePoolStartupInfo startup;
        startup.descriptor = 10;
        const auto earlier = std::make_shared<Connection>(libcorvane::CreateConnectionArgs{}, startup,
                                                          rig.apps[0].get(), rig.owners[40000], false, false,
                                                          std::nullopt);
        rig.pcbs->tcp_blocks[key].connection = earlier;
        const auto send = [&](const Frame& f) {
            auto frame = f.from_ls ? ls_frame(f.flags, false, f.seq, f.ack, f.payload)
                                   : app_frame(f.flags, 7000, false, f.seq, f.ack, f.payload);
            rig.injected.clear();
            EXPECT_TRUE(rig.outbound(frame)) << "frame " << int(f.flags) << " " << f.seq << " went its own way";
            ASSERT_EQ(rig.injected.size(), 1u) << "frame " << int(f.flags) << " " << f.seq;
            const View out(rig.injected[0]);
            EXPECT_EQ(out.seq(), f.seq);
            EXPECT_EQ(out.ack(), f.ack);
            EXPECT_EQ(out.sport(), f.from_ls ? 7000 : 40000);  // to the game from its server, or to the local server
            EXPECT_EQ(out.dport(), f.from_ls ? 40000 : 5001);
            EXPECT_EQ(state(), f.state_after) << "frame " << int(f.flags) << " " << f.seq;
        };
        for (const auto& f : c.teardown) ASSERT_NO_FATAL_FAILURE(send(f));
        for (const auto& f : again) {
            ASSERT_NO_FATAL_FAILURE(send(f));
            if (f.flags != kSyn) continue;
            const auto& block = rig.pcbs->tcp_blocks.at(key);
            EXPECT_EQ(block.connection.lock(), nullptr) << "the new flow's block names the earlier connection";
            EXPECT_FALSE(block.app_fin_end || block.ls_fin_end) << "the new flow's block kept the earlier teardown";
            EXPECT_EQ(block.syn_seq, 9000u);
        }
    }
}

TEST_F(WinpkfTcp, RetransmittedSynKeepsItsBlockAndRstErases) {
    auto syn = app_frame(kSyn);
    ASSERT_TRUE(rig.outbound(syn));
    auto synack = ls_frame(kSyn | kAck);
    ASSERT_TRUE(rig.outbound(synack));
    EXPECT_EQ(state(), 2);
    auto again = app_frame(kSyn);
    ASSERT_TRUE(rig.outbound(again));
    EXPECT_EQ(state(), 2);
    auto rst = app_frame(kRst | kAck);
    ASSERT_TRUE(rig.outbound(rst));
    EXPECT_EQ(state(), -1);
    // The local server's own reset of a forgotten flow does not leave the machine.
    auto late = ls_frame(kRst);
    EXPECT_TRUE(rig.outbound(late));
}

TEST_F(WinpkfTcp, ConnectionOpenedBeforeTheProxyIsResetAtItsNextAck) {
    Spec s;
    s.flags = kAck | frames::kPsh;
    s.seq = 111;
    s.ack = 222;
    s.payload = {1, 2, 3};
    auto frame = frames::build(s);
    ASSERT_TRUE(rig.outbound(frame));
    ASSERT_EQ(rig.injected.size(), 1u);
    const View rst(rig.injected[0]);
    EXPECT_EQ(rst.src(), "192.168.77.2");
    EXPECT_EQ(rst.dst(), "192.168.77.1");
    EXPECT_EQ(rst.sport(), 7000);
    EXPECT_EQ(rst.dport(), 40000);
    EXPECT_EQ(rst.seq(), 222u);
    EXPECT_EQ(rst.ack(), 111u);
    EXPECT_EQ(rst.flags(), kRst | kAck);
    EXPECT_TRUE(rst.checksums_ok());
    EXPECT_EQ(state(), -1);
}

TEST_F(WinpkfTcp, InboundFramesToALocalServerPortAreDroppedOthersPass) {
    Spec to_ls;
    to_ls.src = "192.168.77.2";
    to_ls.dst = "192.168.77.1";
    to_ls.dport = 5001;
    auto forged = frames::build(to_ls);
    EXPECT_TRUE(rig.inbound(forged));
    to_ls.protocol = 17;
    to_ls.dport = 5003;
    auto forged_udp = frames::build(to_ls);
    EXPECT_TRUE(rig.inbound(forged_udp));
    to_ls.protocol = 6;
    to_ls.dport = 40000;
    auto reply = frames::build(to_ls);
    EXPECT_FALSE(rig.inbound(reply));
}

TEST_F(WinpkfTcp, NotificationsCarryTheFlowWhileEnabled) {
    QSignalSpy out(rig.thread.get(), &WinpkFilterThread::outbound_packet_intercepted);
    Spec s;
    s.flags = kAck;
    s.dport = 8000;
    s.payload = {1, 2, 3, 4};
    auto frame = frames::build(s);
    EXPECT_FALSE(rig.outbound(frame));
    EXPECT_EQ(out.count(), 0);
    rig.thread->set_packet_notifications_enabled(true);
    EXPECT_FALSE(rig.outbound(frame));
    ASSERT_EQ(out.count(), 1);
    EXPECT_EQ(out.at(0).at(0).value<ProxyConn>().to_string(), "[TCP] 192.168.77.1:40000 -> 192.168.77.2:8000");
    EXPECT_EQ(out.at(0).at(2).toInt(), 4);
}

// --- header lengths ----------------------------------------------------------

TEST(WinpkfLengths, FramesWhoseHeaderLengthsDoNotFitPassUntouchedAndReachNoHook) {
    Rig rig;
    rig.apps.push_back(make_app(1, "proxify { file: game.exe; }"));
    rig.owners[40000] = owner(100, L"game.exe");
    rig.make();
    Spec udp;
    udp.protocol = 17;
    udp.payload = std::vector<std::uint8_t>(20, 7);
    Spec tcp;
    tcp.flags = kSyn;
    Spec v6 = udp;
    v6.src = "3fff:77::1";
    v6.dst = "3fff:77::2";
    struct Case {
        const char* name;
        Spec spec;
        std::function<void(std::vector<std::uint8_t>&)> forge;
    };
    const Case cases[] = {
        {"total length past the frame", udp, [](auto& f) { f[16] = 0x05; f[17] = 0xEE; }},
        {"total length below the header", udp, [](auto& f) { f[16] = 0; f[17] = 10; }},
        {"IHL below 5", udp, [](auto& f) { f[14] = 0x44; }},
        {"IHL past the total length", udp, [](auto& f) { f[14] = 0x4F; }},
        {"UDP length below 8", udp, [](auto& f) { f[38] = 0; f[39] = 3; }},
        {"UDP length past the packet", udp, [](auto& f) { f[38] = 0x02; f[39] = 0; }},
        {"TCP data offset past the packet", tcp, [](auto& f) { f[46] = 0xF0; }},
        {"TCP data offset below 5", tcp, [](auto& f) { f[46] = 0x40; }},
        {"IPv6 payload length past the frame", v6, [](auto& f) { f[18] = 0x05; f[19] = 0xEE; }},
        {"truncated frame", udp, [](auto& f) { f.resize(30); }},
    };
    for (const auto& c : cases) {
        auto frame = frames::build(c.spec);
        c.forge(frame);
        const auto before = frame;
        rig.injected.clear();
        rig.apps[0]->outbound_calls = 0;
        EXPECT_FALSE(rig.outbound(frame)) << c.name;
        EXPECT_EQ(frame, before) << c.name;
        EXPECT_TRUE(rig.injected.empty()) << c.name;
        EXPECT_EQ(rig.apps[0]->outbound_calls, 0) << c.name;
        EXPECT_TRUE(rig.pcbs->tcp_blocks.empty()) << c.name;
        EXPECT_TRUE(rig.pcbs->udp_blocks.empty()) << c.name;
        auto inbound = before;
        EXPECT_FALSE(rig.inbound(inbound)) << c.name;
    }
}

// --- UDP ------------------------------------------------------------------------

class WinpkfUdp : public ::testing::Test {
protected:
    void SetUp() override {
        rig.apps.push_back(make_app(1, "proxify udp { file: game.exe; }"));
        rig.owners[40000] = owner(100, L"game.exe");
        rig.env.ipv6_final_servers = {7};
        rig.make();
    }
    Spec datagram(bool v6 = false, std::size_t size = 16) {
        Spec s;
        s.protocol = 17;
        s.payload.resize(size);
        for (std::size_t i = 0; i < size; ++i) s.payload[i] = static_cast<std::uint8_t>(i * 7);
        if (v6) {
            s.src = "3fff:77::1";
            s.dst = "3fff:77::2";
        }
        return s;
    }
    // The server's datagram back to the game's flow of datagram().
    Spec from_the_server() {
        Spec s = datagram();
        s.src = "192.168.77.2";
        s.dst = "192.168.77.1";
        s.sport = 7000;
        s.dport = 40000;
        return s;
    }
    Rig rig;
};

TEST_F(WinpkfUdp, DatagramsTurnAroundToTheLocalServerAndRepliesComeBackFromTheServer) {
    for (bool v6 : {false, true}) {
        SCOPED_TRACE(v6 ? "IPv6" : "IPv4");
        auto frame = frames::build(datagram(v6));
        ASSERT_TRUE(rig.outbound(frame));
        auto sent = ndisapi::fake::sent();
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_TRUE(sent[0].to_stack);
        const View turned(sent[0].frame);
        EXPECT_EQ(turned.src(), v6 ? "3fff:77::2" : "192.168.77.2");
        EXPECT_EQ(turned.sport(), 40000);
        EXPECT_EQ(turned.dport(), 5003);
        EXPECT_TRUE(turned.checksums_ok());
        ASSERT_EQ(rig.pcbs->udp_blocks.count({40000, ip(v6 ? "3fff:77::2" : "192.168.77.2")}), 1u);

        Spec reply = datagram(v6, 5);
        reply.sport = 5003;
        reply.dport = 40000;
        reply.src = v6 ? "3fff:77::1" : "192.168.77.1";
        reply.dst = v6 ? "3fff:77::2" : "192.168.77.2";
        auto back = frames::build(reply);
        ASSERT_TRUE(rig.outbound(back));
        sent = ndisapi::fake::sent();
        ASSERT_EQ(sent.size(), 2u);
        const View restored(sent[1].frame);
        EXPECT_EQ(restored.src(), v6 ? "3fff:77::2" : "192.168.77.2");
        EXPECT_EQ(restored.dst(), v6 ? "3fff:77::1" : "192.168.77.1");
        EXPECT_EQ(restored.sport(), 7000);
        EXPECT_EQ(restored.dport(), 40000);
        EXPECT_TRUE(restored.checksums_ok());
        ndisapi::fake::reset();
        ndisapi::fake::set_driver_loaded(true);
        rig.adapter = ndisapi::fake::add_adapter({});
    }
}

TEST_F(WinpkfUdp, AnIpv6ChecksumThatComputesToZeroGoesOutAsAllOnes) {
    // A payload word chosen so that the turned-around datagram sums to zero.
    Spec turned = datagram(true, 2);
    turned.payload = {0, 0};
    turned.src = "3fff:77::2";
    turned.dst = "3fff:77::1";
    turned.dport = 5003;
    const auto probe = frames::build(turned);
    Spec game = datagram(true, 2);
    game.payload = {probe[60], probe[61]};
    auto frame = frames::build(game);
    ASSERT_TRUE(rig.outbound(frame));
    const auto sent = ndisapi::fake::sent();
    ASSERT_EQ(sent.size(), 1u);
    const View v(sent[0].frame);
    EXPECT_EQ(v.u16(60), 0xFFFF);
    EXPECT_TRUE(v.checksums_ok());
}

TEST_F(WinpkfUdp, HooksPortZeroAndRepliesWithoutABlock) {
    rig.apps[0]->outbound_verdict = UdpPacketVerdict::drop;
    auto dropped = frames::build(datagram());
    EXPECT_TRUE(rig.outbound(dropped));  // the hook wins over the proxify rule
    EXPECT_EQ(rig.apps[0]->last_payload_size, 16u);
    EXPECT_TRUE(ndisapi::fake::sent().empty());
    rig.apps[0]->outbound_verdict = UdpPacketVerdict::pass;
    auto passed = frames::build(datagram());
    EXPECT_FALSE(rig.outbound(passed));
    rig.apps[0]->outbound_verdict.reset();

    Spec zero = datagram();
    zero.sport = 0;
    auto from_zero = frames::build(zero);
    EXPECT_FALSE(rig.outbound(from_zero));

    Spec orphan = datagram();
    orphan.sport = 5003;
    orphan.dport = 41000;
    auto reply = frames::build(orphan);
    EXPECT_TRUE(rig.outbound(reply));  // consumed, nothing sent
    EXPECT_TRUE(ndisapi::fake::sent().empty());
}

TEST_F(WinpkfUdp, InboundFromTheServerOfALiveTunnelFlowIsDroppedUntilItCloses) {
    auto first = frames::build(datagram());
    ASSERT_TRUE(rig.outbound(first));
    auto connection = std::make_shared<Connection>(libcorvane::CreateConnectionArgs{}, libcorvane::BridgePoolStartupInfo{},
                                                   rig.apps[0].get(), rig.owners[40000], false, false, std::nullopt);
    rig.pcbs->udp_blocks[{40000, ip("192.168.77.2")}].connection = connection;
    auto frame = frames::build(from_the_server());
    EXPECT_TRUE(rig.inbound(frame));
    connection->closed = true;
    EXPECT_FALSE(rig.inbound(frame));
}

// Switched off, the app's datagrams go direct from the next frame and so
// do the server's replies, before the close of the carried flow, asked
// at once, has landed.
TEST_F(WinpkfUdp, ASwitchedOffAppsRepliesPassAndItsCarriedFlowIsClosed) {
    std::vector<std::pair<std::uint64_t, std::string>> closed;
    rig.env.close_connection = [&closed](std::uint64_t descriptor, const char* reason) {
        closed.emplace_back(descriptor, reason);
    };
    rig.make();
    auto first = frames::build(datagram());
    ASSERT_TRUE(rig.outbound(first));
    libcorvane::BridgePoolStartupInfo startup;
    startup.descriptor = 11;
    auto connection = std::make_shared<Connection>(libcorvane::CreateConnectionArgs{}, startup, rig.apps[0].get(),
                                                   rig.owners[40000], false, false, std::nullopt);
    rig.pcbs->udp_blocks[{40000, ip("192.168.77.2")}].connection = connection;
    auto reply = frames::build(from_the_server());
    ASSERT_TRUE(rig.inbound(reply));  // carried: the tunnel brings the replies

    rig.apps[0]->disable();
    auto next = frames::build(datagram());
    EXPECT_FALSE(rig.outbound(next));
    EXPECT_FALSE(rig.inbound(reply));
    rig.thread->on_app_status_changed(rig.apps[0].get());
    EXPECT_EQ(closed, (std::vector<std::pair<std::uint64_t, std::string>>{{11, "app was disabled"}}));
}

TEST_F(WinpkfUdp, FragmentedDatagramIsHeldUntilCompleteThenInjectedWithOneChecksum) {
    Spec big = datagram(false, 3000);
    big.id = 0x4242;
    auto pieces = frames::fragments(big, 1480);
    ASSERT_EQ(pieces.size(), 3u);
    // Out of order: the middle piece last.
    ASSERT_TRUE(rig.outbound(pieces[0]));
    ASSERT_TRUE(rig.outbound(pieces[2]));
    EXPECT_TRUE(ndisapi::fake::sent().empty());
    ASSERT_TRUE(rig.outbound(pieces[1]));
    const auto sent = ndisapi::fake::sent();
    ASSERT_EQ(sent.size(), 3u);
    std::vector<std::uint8_t> whole;
    for (const auto& s : sent) {
        ASSERT_TRUE(s.to_stack);
        const View v(s.frame);
        EXPECT_EQ(v.src(), "192.168.77.2");
        EXPECT_EQ(v.dst(), "192.168.77.1");
        EXPECT_EQ(frames::fold(&s.frame[14], 20), 0);  // header checksum still good
        whole.insert(whole.end(), s.frame.begin() + 34, s.frame.end());
    }
    ASSERT_EQ(whole.size(), 3008u);
    EXPECT_EQ((whole[2] << 8) | whole[3], 5003);
    // The UDP checksum covers the whole datagram.
    std::vector<std::uint8_t> pseudo{192, 168, 77, 2, 192, 168, 77, 1, 0, 17, 0x0B, 0xC0};
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < pseudo.size(); i += 2) sum += (pseudo[i] << 8) | pseudo[i + 1];
    EXPECT_EQ(frames::fold(whole.data(), whole.size(), sum), 0);
}

TEST_F(WinpkfUdp, IncompleteDatagramsAreNeverSentAndAgeOut) {
    auto now = std::chrono::steady_clock::now();
    rig.env.now = [&now] { return now; };
    rig.make();
    Spec big = datagram(false, 3000);
    auto pieces = frames::fragments(big, 1480);
    ASSERT_TRUE(rig.outbound(pieces[0]));
    ASSERT_TRUE(rig.outbound(pieces[2]));
    now += std::chrono::seconds(31);
    Spec other = datagram(false, 3000);
    other.id = 99;
    auto fresh = frames::fragments(other, 1480);
    ASSERT_TRUE(rig.outbound(fresh[0]));  // ages the first group out
    // The aged-out datagram's middle piece finds no group: it goes on
    // untouched, and nothing half-written reaches the stack.
    EXPECT_FALSE(rig.outbound(pieces[1]));
    EXPECT_TRUE(ndisapi::fake::sent().empty());
    // An overlapping piece spoils the datagram rather than guessing.
    auto overlap = fresh[1];
    overlap[20] = 0x20;
    overlap[21] = static_cast<std::uint8_t>(1472 / 8);
    overlap[24] = overlap[25] = 0;
    const auto header = frames::fold(&overlap[14], 20);
    overlap[24] = static_cast<std::uint8_t>(header >> 8);
    overlap[25] = static_cast<std::uint8_t>(header);
    ASSERT_TRUE(rig.outbound(overlap));
    ASSERT_TRUE(rig.outbound(fresh[1]));
    ASSERT_TRUE(rig.outbound(fresh[2]));
    EXPECT_TRUE(ndisapi::fake::sent().empty());
}

TEST(WinpkfFragments, AssemblerPlacesByOffsetAndFindsGaps) {
    FragmentAssembler assembler;
    Spec s;
    s.protocol = 17;
    s.payload.resize(100);
    auto pieces = frames::fragments(s, 40);
    ASSERT_EQ(pieces.size(), 3u);
    const auto now = std::chrono::steady_clock::now();
    auto& group = assembler.group(fragment_key(&pieces[0][14]), now);
    assembler.place(group, pieces[2].data(), pieces[2].size(), &pieces[2][14]);
    assembler.place(group, pieces[0].data(), pieces[0].size(), &pieces[0][14]);
    EXPECT_FALSE(FragmentAssembler::complete(group));
    assembler.place(group, pieces[1].data(), pieces[1].size(), &pieces[1][14]);
    ASSERT_TRUE(FragmentAssembler::complete(group));
    EXPECT_EQ(group.payload.size(), 108u);
    EXPECT_EQ(group.frames.front().offset, 0u);
    EXPECT_EQ(group.frames.back().offset, 80u);
}

// --- DNS answers and CDN redirection -------------------------------------------

TEST(WinpkfDns, AnswerOfARedirectedNameIsRewrittenInPlaceWithAFreshChecksum) {
    Rig rig;
    rig.apps.push_back(make_app(1, "[dns] redirect a.example to 192.0.2.1;\nproxify tcp { file: game.exe; }"));
    rig.owners[40000] = owner(100, L"game.exe");
    rig.make();
    Spec answer;
    answer.protocol = 17;
    answer.src = "192.168.77.2";
    answer.dst = "192.168.77.1";
    answer.sport = 53;
    answer.dport = 40000;
    answer.payload = dns_standin::encode(
        dns_standin::response_to(dns_standin::query(7, "a.example"), {dns_standin::a("a.example", "192.168.77.9")}));
    auto frame = frames::build(answer);
    ASSERT_TRUE(rig.inbound(frame));
    const auto sent = ndisapi::fake::sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].to_stack);
    EXPECT_TRUE(View(sent[0].frame).checksums_ok());
    const auto message = dns_standin::decode(std::span<const std::uint8_t>(sent[0].frame).subspan(42));
    ASSERT_TRUE(message);
    ASSERT_EQ(message->answers.size(), 1u);
    EXPECT_EQ(message->answers[0].rdata, (std::vector<std::uint8_t>{192, 0, 2, 1}));

    // Other names pass unchanged.
    answer.payload = dns_standin::encode(
        dns_standin::response_to(dns_standin::query(8, "b.example"), {dns_standin::a("b.example", "192.168.77.9")}));
    auto other = frames::build(answer);
    EXPECT_FALSE(rig.inbound(other));
}

class CdnDns : public DomainNameService {
public:
    std::shared_ptr<domain_name_server::SniffedRecord> watch_domain(const std::string&) override { return sniffed; }
    std::shared_ptr<domain_name_server::SimpleRecord> resolve_domain(const std::string&) override { return target; }
    std::shared_ptr<domain_name_server::SniffedRecord> sniffed = std::make_shared<domain_name_server::SniffedRecord>();
    std::shared_ptr<domain_name_server::SimpleRecord> target = std::make_shared<domain_name_server::SimpleRecord>();
};

TEST(WinpkfCdn, ConnectionGoesToTheTargetAndRepliesAreRestored) {
    Rig rig;
    rig.apps.push_back(make_app(1, "proxify tcp { file: game.exe; remote_port: 7000; }"));
    auto redirector = std::make_shared<GameRedirector>("Game 1", "cdn.example", "mirror.example");
    auto dns = std::make_shared<CdnDns>();
    dns->sniffed->ipv4_addresses.insert(boost::asio::ip::make_address_v4("192.168.77.5"));
    std::uint32_t target = 0;
    const auto bytes = boost::asio::ip::make_address_v4("192.168.77.2").to_bytes();
    std::memcpy(&target, bytes.data(), 4);
    dns->target->resolved = domain_name_server::SimpleRecord::Resolution{
        target, std::chrono::system_clock::now() + std::chrono::hours(1)};
    redirector->start(dns);
    rig.apps[0]->cdn_redirectors.push_back(redirector);
    rig.make();

    Spec syn;
    syn.dst = "192.168.77.5";
    syn.dport = 443;
    auto frame = frames::build(syn);
    ASSERT_TRUE(rig.outbound(frame));
    auto sent = ndisapi::fake::sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].to_stack);  // out to the network, to the target
    EXPECT_EQ(View(sent[0].frame).dst(), "192.168.77.2");
    EXPECT_TRUE(View(sent[0].frame).checksums_ok());

    Spec reply;
    reply.src = "192.168.77.2";
    reply.dst = "192.168.77.1";
    reply.sport = 443;
    reply.dport = 40000;
    reply.flags = kSyn | kAck;
    auto back = frames::build(reply);
    ASSERT_TRUE(rig.inbound(back));
    sent = ndisapi::fake::sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[1].to_stack);
    EXPECT_EQ(View(sent[1].frame).src(), "192.168.77.5");  // the address the game asked for
    EXPECT_TRUE(View(sent[1].frame).checksums_ok());
    redirector->stop();
}

TEST(WinpkfFirewall, UniqueMacAvoidsEveryAdapterAddress) {
    auto adapter = [](std::initializer_list<std::uint8_t> bytes) {
        DetectorAdapter made;
        std::copy(bytes.begin(), bytes.end(), made.mac.bytes.begin());
        return made;
    };
    struct Case {
        const char* name;
        std::vector<DetectorAdapter> adapters;
        std::string expected;
    };
    const Case cases[] = {
        {"two neighbours", {adapter({0, 0x11, 0x22, 0x33, 0x44, 0x55}), adapter({0, 0x11, 0x22, 0x33, 0x44, 0x56})},
         "00:11:22:33:44:57"},
        {"last byte FF wraps to 01", {adapter({2, 0, 0, 0, 0, 0xFF})}, "02:00:00:00:00:01"},
        {"no adapters", {}, "AC:22:0B:4F:57:89"},
    };
    for (const auto& c : cases) {
        const auto mac = FirewallDetector::generate_unique_mac(c.adapters);
        ASSERT_TRUE(mac) << c.name;
        EXPECT_EQ(MacAddress::toString(*mac), c.expected) << c.name;
    }
}

// --- the packet loop over the driver model ---------------------------------------

struct LoopRig : Rig {
    LoopRig() {
        apps.push_back(make_app(1, "proxify { file: game.exe; }"));
        owners[40000] = owner(100, L"game.exe");
        env.on_adapters = [this](const Adapters&) {
            std::lock_guard lock(mutex);
            ++adapter_lists;
            changed.notify_all();
        };
    }
    bool wait_lists(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [&] { return adapter_lists >= count; });
    }
    std::mutex mutex;
    std::condition_variable changed;
    int adapter_lists = 0;
};

TEST(WinpkfLoop, StartErrorsAsATable) {
    struct Case {
        const char* name;
        std::function<void(LoopRig&)> prepare;
        bool started;
        QString generic;
        bool driver_not_loaded;
    };
    const Case cases[] = {
        {"ports missing", [](LoopRig& r) { r.make(false); }, false, "Port of local TCP server is not defined", false},
        {"UDP port missing", [](LoopRig& r) { r.make(false)->set_local_tcp_server_ports(1, 0); }, false,
         "Port of local UDP server is not defined", false},
        {"no shaper", [](LoopRig& r) { r.env.traffic_shaper.reset(); r.make(); }, false, "Traffic shaper is not set", false},
        {"driver not loaded", [](LoopRig& r) { ndisapi::fake::set_driver_loaded(false); r.make(); }, true, {}, true},
        {"table refused", [](LoopRig& r) { ndisapi::fake::refuse_filter_table(true); r.make(); }, true,
         "Cannot update filter rules", false},
    };
    for (const auto& c : cases) {
        LoopRig rig;
        c.prepare(rig);
        QSignalSpy generic(rig.thread.get(), &DivertThread::generic_error_occurred);
        QSignalSpy specific(rig.thread.get(), &DivertThread::specific_error_occurred);
        QSignalSpy stopped(rig.thread.get(), &DivertThread::stopped);
        EXPECT_EQ(rig.thread->start(), c.started) << c.name;
        if (c.started) {
            // The packet thread ends by itself after the error; stop still completes.
            rig.thread->stop(true);
            EXPECT_EQ(stopped.count(), 1) << c.name;
        }
        if (!c.generic.isEmpty()) {
            ASSERT_EQ(generic.count(), 1) << c.name;
            EXPECT_EQ(generic.at(0).at(0).toString(), c.generic) << c.name;
        }
        EXPECT_EQ(specific.count(), c.driver_not_loaded ? 1 : 0) << c.name;
        EXPECT_EQ(rig.adapter_lists, 0) << c.name;
    }
}

TEST(WinpkfLoop, CapturesRewritesAndReinjectsThenStops) {
    LoopRig rig;
    auto thread = rig.make();
    QSignalSpy stopped(thread.get(), &DivertThread::stopped);
    ASSERT_TRUE(thread->start());
    EXPECT_TRUE(thread->start());  // a second start changes nothing
    ASSERT_TRUE(rig.wait_lists(1));
    EXPECT_EQ(ndisapi::fake::mode(rig.adapter), 3u);
    ASSERT_EQ(ndisapi::fake::filter_tables().size(), 1u);

    Spec syn;
    Spec other = syn;
    other.sport = 41000;  // nobody's: re-injected unchanged to the network
    Spec arp;
    auto arp_frame = frames::build(arp);
    arp_frame[12] = 0x08;
    arp_frame[13] = 0x06;
    // One batch: the game's SYN, a stranger's frame, an ARP frame received.
    ndisapi::fake::capture_all(rig.adapter, {{ndisapi::PACKET_FLAG_ON_SEND, frames::build(syn)},
                                             {ndisapi::PACKET_FLAG_ON_SEND, frames::build(other)},
                                             {ndisapi::PACKET_FLAG_ON_RECEIVE, arp_frame}});
    ASSERT_TRUE(ndisapi::fake::wait_sent(3, std::chrono::seconds(10)));
    const auto sent = ndisapi::fake::sent();
    // The adapter queue leaves first, then the stack queue.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_FALSE(sent[0].to_stack);
    EXPECT_EQ(sent[0].frame, frames::build(other));
    EXPECT_TRUE(sent[1].to_stack);
    EXPECT_EQ(View(sent[1].frame).dport(), 5001);
    EXPECT_TRUE(sent[2].to_stack);
    EXPECT_EQ(sent[2].frame, arp_frame);

    // An adapter-list change rebuilds the wait array; the first-list task is not repeated.
    ndisapi::fake::change_adapter_list();
    ndisapi::fake::capture(rig.adapter, ndisapi::PACKET_FLAG_ON_SEND, frames::build(other));
    ASSERT_TRUE(ndisapi::fake::wait_sent(4, std::chrono::seconds(10)));
    EXPECT_EQ(rig.adapter_lists, 1);

    rig.api.reset();  // the run's own handle is then the driver's last one
    thread->stop(true);
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_FALSE(thread->is_running());
    EXPECT_EQ(ndisapi::fake::mode(rig.adapter), 0u);  // closing the driver undid the capture
}

TEST(WinpkfLoop, NoAdaptersWaitsForTheListAndAsynchronousStopEndsLater) {
    LoopRig rig;
    ndisapi::fake::reset();
    ndisapi::fake::set_driver_loaded(true);
    auto thread = rig.make();
    // The asynchronous stop reports from the packet thread: counted there
    // (a signal spy's direct slot would race with its waiting here).
    auto stops = std::make_shared<std::atomic<int>>(0);
    auto ended = std::make_shared<std::promise<void>>();
    auto done = ended->get_future();
    QObject::connect(thread.get(), &DivertThread::stopped, [stops, ended] {
        if (stops->fetch_add(1) == 0) ended->set_value();
    });
    ASSERT_TRUE(thread->start());
    ndisapi::fake::Adapter eth;
    eth.mac[0] = 0x02;
    eth.mac[5] = 0x01;
    rig.adapter = ndisapi::fake::add_adapter(eth);
    ndisapi::fake::change_adapter_list();
    ASSERT_TRUE(rig.wait_lists(1));
    // The stopping thread holds the object until its last step: the test
    // waits for it to go, so that nothing of the stop outlives the rig.
    auto gone = std::make_shared<std::promise<void>>();
    auto destroyed = gone->get_future();
    QObject::connect(thread.get(), &QObject::destroyed, [gone] { gone->set_value(); });
    thread->stop(false);
    EXPECT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(stops->load(), 1);
    thread.reset();
    rig.thread.reset();
    EXPECT_EQ(destroyed.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

}  // namespace
}  // namespace corvane
