// The local server over the scripted core: start and stop, TCP and UDP
// flows as the diversion side hands them over, the refusals, the
// callbacks' downstream delivery, flow control and the close sequence.

#include <boost/asio/write.hpp>

#include <algorithm>
#include <cstring>
#include <set>
#include <shared_mutex>
#include <utility>

#include "compat/netfilter/nfapi_fake.h"
#include "tests/client/proxy/local_server_fixture.h"

namespace proxy_test {
namespace {

using corvane::LocalServer;

class LocalServerTest : public LocalServerFixture {};

// The game's flow to 127.0.0.5:27015, connected and accepted.
struct TcpFlow {
    ip::tcp::socket game;
    std::uint16_t port;
};

TEST_F(LocalServerTest, StartOpensListenersByBackEnd) {
    start(DivertDriver::nfsdk);
    EXPECT_EQ(std::get<2>(ports), 0);
    // NetFilter: loopback only.
    ip::tcp::socket other(game_io);
    boost::system::error_code error;
    other.connect({ip::make_address("127.0.0.2"), std::get<0>(ports)}, error);
    EXPECT_TRUE(error);
    ip::tcp::socket v6(game_io);
    v6.connect({ip::make_address("::1"), std::get<1>(ports)}, error);
    EXPECT_FALSE(error) << error.message();
    EXPECT_TRUE(logged("4:TCP4 proxy listening on port " + std::to_string(std::get<0>(ports))));
    EXPECT_EQ(LocalServer::current(), server);
}

TEST_F(LocalServerTest, PacketFilterBindsTheUnspecifiedAddresses) {
    start(DivertDriver::winpkf);
    EXPECT_NE(std::get<2>(ports), 0);
    ip::tcp::socket other(game_io);
    boost::system::error_code error;
    other.connect({ip::make_address("127.0.0.2"), std::get<0>(ports)}, error);
    EXPECT_FALSE(error) << error.message();
    EXPECT_TRUE(logged("4:[Proxy] UDP LS started at port " + std::to_string(std::get<2>(ports))));
}

TEST_F(LocalServerTest, StartWithoutSharedOwnerThrowsAndPublishesNothing) {
    corvane::LocalServerEnvironment environment;
    environment.client_base = base;
    LocalServer stray(DivertDriver::nfsdk, pcbs, environment);
    const auto before = LocalServer::current();
    EXPECT_THROW(stray.start(), std::bad_weak_ptr);
    EXPECT_EQ(LocalServer::current(), before);
    environment.client_base.reset();
    try {
        LocalServer none(DivertDriver::nfsdk, pcbs, environment);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[Proxy] Client base is not available");
    }
}

TEST_F(LocalServerTest, TcpFlowGoesUpAndDownAndClosesOnce) {
    start(DivertDriver::winpkf);
    // The rewritten SYN arrives from the destination's address and the game's port.
    auto game = connect_game(ip::make_address("127.0.0.5"));
    const auto game_port = game.local_endpoint().port();
    record_tcp(game_port, ip::make_address("127.0.0.5"), 27015);
    game.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});
    ASSERT_TRUE(run_until([&] { return created.size() == 1; }));
    auto connection = only_connection();
    auto& core = ScriptedCore::instance();
    ASSERT_EQ(core.created.size(), 1u);
    const auto& args = core.created[0];
    EXPECT_EQ(args.protocol, 2u);
    EXPECT_EQ(args.fs_mode, libcorvane::kFinalServerStatic);
    EXPECT_EQ(args.fs_value, 10u);
    EXPECT_EQ(args.destination.family, 4);
    EXPECT_EQ(args.destination.ipv4, 0x7F000005u);
    EXPECT_EQ(args.port, 27015);
    EXPECT_EQ(args.tcp_routes, 1);
    EXPECT_EQ(args.process->process_id, 4242u);
    EXPECT_EQ(args.process->name, "game.exe");
    EXPECT_EQ(core.initial_data.at(connection->descriptor), "");  // a TCP connection starts without data
    EXPECT_EQ(connection->id, QString("gid-%1").arg(connection->descriptor));
    EXPECT_EQ(connection->src_port, game_port);
    EXPECT_EQ(connection->fs_selection_mode, 1u);

    boost::asio::write(game, boost::asio::buffer(std::string("hello")));
    ASSERT_TRUE(run_until([&] { return core.upstream[connection->descriptor] == "hello"; }));
    EXPECT_EQ(connection->upstream_bytes, 5u);

    LocalServer::on_connection_payload_received(connection->descriptor, "world", 5);
    EXPECT_EQ(read_game(game, 5), "world");
    EXPECT_EQ(connection->downstream_bytes, 5u);

    core_close(connection->descriptor);
    EXPECT_TRUE(connection->closed);
    EXPECT_EQ(server->connection_count(), 0u);
    EXPECT_EQ(read_end(game), boost::asio::error::connection_reset);  // closed before the FINs: a reset
    {
        // The diversion still turns the socket's reset around; it erases the block.
        std::shared_lock lock(pcbs->tcp_lock);
        EXPECT_EQ(pcbs->tcp_blocks.size(), 1u);
    }
    LocalServer::on_connection_closed(connection->descriptor);  // a second report finds nothing
    const std::string d = std::to_string(connection->descriptor);
    EXPECT_EQ(hook_events(), (std::vector<std::string>{"created #" + d, "close initiated #" + d, "closed #" + d}));
}

// Game FIN: forwarded once, reading ends, and what the destination still
// sends reaches the game. Destination FIN: the game's socket is shut for sending.
TEST_F(LocalServerTest, HalfClosesInBothDirections) {
    start(DivertDriver::nfsdk);
    auto game = carried_game();
    const auto d = only_connection()->descriptor;
    auto& core = ScriptedCore::instance();

    game.shutdown(ip::tcp::socket::shutdown_send);
    ASSERT_TRUE(run_until([&] { return !core.fins.empty(); }));
    run_for(20ms);
    EXPECT_EQ(core.fins, (std::vector<libcorvane::BridgePoolDescriptor>{d}));
    EXPECT_TRUE(logged("4:[Proxy] Proxified app sent TCP FIN"));
    for (const char* part : {"late ", "bytes ", "arrive"}) {
        LocalServer::on_connection_payload_received(d, part, std::strlen(part));
    }
    EXPECT_EQ(read_game(game, 17), "late bytes arrive");

    LocalServer::on_connection_tcp_fin_received(d);
    EXPECT_EQ(read_game(game, 1), "");
    boost::system::error_code error;
    char byte = 0;
    game.read_some(boost::asio::buffer(&byte, 1), error);
    EXPECT_EQ(error, boost::asio::error::eof);
    EXPECT_FALSE(only_connection()->closed);  // a FIN does not close the connection
}

// The game's socket goes while only the server still sends: its FIN came,
// so no read is out to see the reset, and the write that fails tells the
// server with a reset of its own.
TEST_F(LocalServerTest, AWriteToAGoneGameSocketResetsTheServer) {
    start(DivertDriver::nfsdk);
    auto game = carried_game();
    const auto d = only_connection()->descriptor;
    auto& core = ScriptedCore::instance();
    game.shutdown(ip::tcp::socket::shutdown_send);
    ASSERT_TRUE(run_until([&] { return !core.fins.empty(); }));
    game.set_option(ip::tcp::socket::linger(true, 0));
    game.close();

    // Until the server's socket has the game's reset, a write may still be taken.
    ASSERT_TRUE(run_until([&] {
        if (core.rsts.empty()) LocalServer::on_connection_payload_received(d, "late", 4);
        return !core.rsts.empty();
    }));
    EXPECT_EQ(core.rsts, (std::vector<libcorvane::BridgePoolDescriptor>{d}));
}

// The diversion turned the game's connection around just before its app
// was switched off: the local server refuses it when it comes, so nothing
// starts for it and the game reads a reset.
TEST_F(LocalServerTest, AConnectionOfASwitchedOffAppIsRefused) {
    start(DivertDriver::nfsdk);
    auto game = connect_game();
    record_tcp(game.local_endpoint().port(), ip::make_address("127.0.0.1"), 80);
    app->disable();
    game.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});
    auto& core = ScriptedCore::instance();
    ASSERT_TRUE(run_until([&] { return !core.closes.empty(); }));
    EXPECT_EQ(core.closes.size(), 1u);
    EXPECT_EQ(core.closes[0].second, "app was disabled");
    EXPECT_TRUE(core.initial_data.empty()) << "the connection was started";
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(server->connection_count(), 0u);
    EXPECT_EQ(read_end(game), boost::asio::error::connection_reset);
}

// The game's socket when the library closes the connection, with a tail
// still queued for it: after both FINs it gets the tail and then the end of
// the stream; after anything else (the relays gone, a refusal, a stop, an
// error) a reset, never an end that would pass for a clean one.
TEST_F(LocalServerTest, TheGameReadsAnEndOnlyAfterBothFins) {
    struct Case {
        const char* name;
        bool game_fin;
        bool server_fin;
        boost::system::error_code end;
    };
    const Case cases[] = {
        {"both FINs", true, true, boost::asio::error::eof},
        {"the server's FIN only", false, true, boost::asio::error::connection_reset},
        {"the game's FIN only", true, false, boost::asio::error::connection_reset},
        {"no FIN", false, false, boost::asio::error::connection_reset},
    };
    start(DivertDriver::nfsdk);
    // Larger than the socket takes at once: most of it is still queued.
    const std::string tail(16 << 20, 't');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = carried_game();
        const auto d = created.back()->descriptor;
        if (c.game_fin) {
            game.shutdown(ip::tcp::socket::shutdown_send);
            const auto& fins = ScriptedCore::instance().fins;
            ASSERT_TRUE(run_until([&] { return std::count(fins.begin(), fins.end(), d) == 1; }));
        }
        LocalServer::on_connection_payload_received(d, tail.data(), tail.size());
        if (c.server_fin) LocalServer::on_connection_tcp_fin_received(d);
        core_close(d);
        if (c.end == boost::asio::error::eof) {
            EXPECT_TRUE(read_game(game, tail.size()) == tail);
        }
        EXPECT_EQ(read_end(game), c.end);
    }
}

TEST_F(LocalServerTest, PayloadsArrivingDuringAWriteSuspendDownstreamByQueueLength) {
    start(DivertDriver::nfsdk);
    auto game = carried_game();
    const auto d = only_connection()->descriptor;
    // A payload the socket takes at once needs no buffer and no pause.
    LocalServer::on_connection_payload_received(d, "zero,", 5);
    EXPECT_EQ(server->buffer_pool_size(), 0u);
    // One larger than the socket takes: its rest is written asynchronously,
    // and the payloads of the same batch queue behind it.
    const std::string big(16 << 20, 'b');
    LocalServer::on_connection_payload_received(d, big.data(), big.size());
    LocalServer::on_connection_payload_received(d, "two,", 4);
    LocalServer::on_connection_payload_received(d, "three", 5);
    const auto& suspensions = ScriptedCore::instance().suspensions;
    EXPECT_EQ(suspensions, (std::vector<std::pair<libcorvane::BridgePoolDescriptor, int>>{{d, 2}, {d, 3}}));
    // The suspend's line is written once, then counted.
    const std::string suspend = "4:[Connection #" + std::to_string(d) + "] Downstream queue is not empty";
    EXPECT_TRUE(logged(suspend + " (2 packets), suspend downstream..."));
    EXPECT_FALSE(logged(suspend + " (3 packets), suspend downstream..."));
    EXPECT_TRUE(read_game(game, 5 + big.size() + 9) == "zero," + big + "two,three");
    // The written buffers went back to the pool: a later queued payload reuses one.
    const auto pool = server->buffer_pool_size();
    LocalServer::on_connection_payload_received(d, big.data(), big.size());
    LocalServer::on_connection_payload_received(d, "four", 4);
    EXPECT_TRUE(read_game(game, big.size() + 4) == big + "four");
    EXPECT_EQ(server->buffer_pool_size(), pool);
    // The count follows when the connection closes.
    core_close(d);
    EXPECT_TRUE(logged(suspend + ", suspend downstream: 2 more since the last one logged"));
}

// A slow game reader: the server keeps everything queued and asks for
// pauses instead of dropping.
TEST_F(LocalServerTest, ASlowGameReaderLosesNothing) {
    start(DivertDriver::nfsdk);
    auto game = carried_game();
    const auto d = only_connection()->descriptor;
    std::string expected;
    for (int i = 0; i < 400; ++i) {
        std::string chunk(40000, static_cast<char>('a' + i % 26));
        expected += chunk;
        LocalServer::on_connection_payload_received(d, chunk.data(), chunk.size());
        io.restart();
        io.poll();
    }
    EXPECT_GT(ScriptedCore::instance().suspensions.size(), 10u);
    EXPECT_TRUE(read_game(game, expected.size()) == expected);
}

TEST_F(LocalServerTest, UpstreamFlowControlStopsAndResumesReading) {
    start(DivertDriver::nfsdk);
    auto game = carried_game();
    auto connection = only_connection();
    auto& upstream = ScriptedCore::instance().upstream[connection->descriptor];

    LocalServer::on_connection_upstream_buffer_state_changed(connection->descriptor, false);
    // The reads already armed may still complete; none is armed after them.
    for (int i = 0; i < 4; ++i) {
        boost::asio::write(game, boost::asio::buffer(std::string(100, 'x')));
        run_for(10ms);
    }
    EXPECT_LT(upstream.size(), 400u);
    EXPECT_FALSE(connection->tcp()->reading_enabled);
    LocalServer::on_connection_upstream_buffer_state_changed(connection->descriptor, true);
    EXPECT_TRUE(run_until([&] { return upstream.size() == 400; }));
    EXPECT_EQ(upstream, std::string(400, 'x'));
}

// A read that takes its bytes as it starts hands them over only when its
// completion runs; one that waits for the socket hands them over as soon as
// the socket wakes. With both out at once the later bytes could overtake the
// earlier ones, or the game's end overtake its last bytes. Here the
// socket's wake-up is queued ahead of the first read's completion, and the
// pool pauses and resumes the game's reading while that read is out.
TEST_F(LocalServerTest, StreamStaysInOrderAcrossAPauseAndAResumeWhileAReadIsOut) {
    start(DivertDriver::nfsdk);
    for (const bool game_ends : {false, true}) {
        SCOPED_TRACE(game_ends ? "the game's end comes next" : "more bytes come next");
        auto game = carried_game();
        const auto d = created.back()->descriptor;
        auto& core = ScriptedCore::instance();
        // Paused, with the first read done and none out.
        LocalServer::on_connection_upstream_buffer_state_changed(d, false);
        boost::asio::write(game, boost::asio::buffer(std::string("x")));
        ASSERT_TRUE(run_until([&] { return core.upstream[d] == "x"; }));
        run_for(10ms);

        const std::string first(1000, 'a');
        const std::string second = game_ends ? "" : std::string(500, 'b');
        boost::asio::write(game, boost::asio::buffer(first));
        boost::asio::post(io, [&] {
            LocalServer::on_connection_upstream_buffer_state_changed(d, true);
            LocalServer::on_connection_upstream_buffer_state_changed(d, false);
            LocalServer::on_connection_upstream_buffer_state_changed(d, true);
            if (game_ends) {
                game.shutdown(ip::tcp::socket::shutdown_send);
            } else {
                boost::asio::write(game, boost::asio::buffer(second));
            }
        });
        // The reactor's turn queues the socket's wake-up behind the posted
        // handler, which runs next.
        io.restart();
        io.poll_one();
        const std::string all = "x" + first + second;
        ASSERT_TRUE(run_until([&] { return core.upstream[d].size() >= all.size() && (!game_ends || !core.fins.empty()); }))
            << core.upstream[d].size() << " bytes upstream";
        run_for(10ms);
        EXPECT_TRUE(core.upstream[d] == all) << "the bytes went upstream out of order";
        if (game_ends) {
            EXPECT_EQ(core.upstream_at_fin[d], all.size()) << "the FIN went before bytes read earlier";
        }
    }
}

TEST_F(LocalServerTest, AFullReadGrowsItsBufferOnce) {
    start(DivertDriver::nfsdk);
    auto game = carried_game();
    auto connection = only_connection();
    const std::string data(100000, 'y');
    boost::asio::write(game, boost::asio::buffer(data));
    ASSERT_TRUE(run_until([&] { return ScriptedCore::instance().upstream[connection->descriptor].size() == data.size(); }));
    EXPECT_EQ(connection->tcp()->read_buffer->size(), LocalServer::kGrownReadSize);
}

// What a new connection asks the core library for, by the app's state.
TEST_F(LocalServerTest, CreationArgsFollowTheAppsChoices) {
    struct Case {
        const char* name;
        QString rules;
        bool regions;
        std::function<void(App&)> choose;
        std::uint32_t fs_mode, fs_value;
        std::uint32_t target_index, target;
        std::uint8_t tcp_routes, udp_routes, flags;
    };
    const std::vector<Case> cases = {
        {"static", "proxify { file: g.exe; }", false, [](App& a) { a.set_static_fs(10); }, 1, 10, 0, 7, 1, 0, 0},
        {"region", "proxify { file: g.exe; }", true, [](App& a) { a.set_dynamic_fs_region_by_id(3); }, 2, 3, 0, 7, 1,
         0, 0},
        {"continent", "proxify { file: g.exe; }", false, [](App& a) { a.set_dynamic_fs_continent(4); }, 3, 4, 0, 7, 1,
         0, 0},
        {"automatic", "proxify { file: g.exe; }", false, [](App& a) { a.set_dynamic_fs_continent(0); }, 0, 0, 0, 7, 1,
         0, 0},
        {"community server", "proxify { file: g.exe; }", false,
         [](App& a) {
             libcorvane::CommunityServer record;
             record.id = libcorvane::CommunityServerID{5};
             a.add_community_server(std::make_shared<CommunityServer>(record), ParsedRules{}, nullptr);
             a.set_community_server(record.id);
         },
         0, 0, 1, 5, 1, 0, 0},
        {"rule routes and preferences", "proxify via 2 tcp and 1 udp { file: g.exe; }", false,
         [](App& a) {
             a.set_static_fs(10);
             a.set_prefer_local_bridges(true);
             a.set_prefer_ipv6_routes(true);
         },
         1, 10, 0, 7, 2, 1, 3},
    };
    start(DivertDriver::nfsdk);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto builder = apps_test::AppBuilder(7).fs({10}).rules(c.rules);
        if (c.regions) builder.region(3, "Europe", 4, {10});
        App subject(builder.build(), nullptr, nullptr);
        subject.set_tcp_connection_routes(1, 0);
        c.choose(subject);
        CORVANE_HOST_ADDRESS destination{};
        destination.family = 4;
        destination.ipv4 = 0x0A000001;
        auto owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{9, L"g.exe", {}});
        const auto args =
            server->make_create_connection_args(&subject, subject.rules->front().get(), true, destination, 443, owner);
        ASSERT_TRUE(args);
        EXPECT_EQ(args->fs_mode, c.fs_mode);
        EXPECT_EQ(args->fs_value, c.fs_value);
        EXPECT_EQ(args->target.index(), c.target_index);
        EXPECT_EQ(std::visit([](auto id) { return id.value; }, args->target), c.target);
        EXPECT_EQ(args->tcp_routes, c.tcp_routes);
        EXPECT_EQ(args->udp_routes, c.udp_routes);
        EXPECT_EQ(args->route_flags, c.flags);
        EXPECT_EQ(args->port, 443);
        EXPECT_EQ(args->process->process_id, 9u);
    }
}

// How long a connection lives before its start is reported: the first
// matching log_conn rule of the app, or of its chosen community server.
TEST_F(LocalServerTest, ReportLifetimeComesFromTheChosenRuleList) {
    struct Case {
        const char* name;
        QString app_rules;
        std::optional<QString> server_rules;  // chosen community server's rules
        std::uint8_t protocol;
        std::uint16_t dst_port;
        std::wstring process;
        std::optional<std::int64_t> lifetime;
    };
    const std::vector<Case> cases = {
        {"no log_conn rule", "proxify { file: g.exe; }", {}, 6, 443, L"g.exe", {}},
        {"first match wins", "logconnection { duration: 90s; }\nlogconnection { duration: 5m; }", {}, 6, 443,
         L"g.exe", 90},
        {"remote port", "logconnection { remote_port: 80; duration: 90s; }\nlogconnection { duration: 5m; }", {}, 6,
         443, L"g.exe", 300},
        {"protocol", "logconnection udp { duration: 90s; }", {}, 6, 443, L"g.exe", {}},
        {"file mask", "logconnection { file: other.exe; duration: 90s; }\nlogconnection { file: g*.exe; duration: 5m; }",
         {}, 6, 443, L"g.exe", 300},
        {"community server's rules", "logconnection { duration: 90s; }", "logconnection { duration: 5m; }", 6, 443,
         L"g.exe", 300},
        {"community server without log_conn", "logconnection { duration: 90s; }", "proxify { file: g.exe; }", 6, 443,
         L"g.exe", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App subject(apps_test::AppBuilder(7).fs({10}).rules(c.app_rules).build(), nullptr, nullptr);
        if (c.server_rules) {
            libcorvane::CommunityServer record;
            record.id = libcorvane::CommunityServerID{5};
            auto server = std::make_shared<CommunityServer>(record);
            auto digest = App::parse_proxy_rules(subject, *c.server_rules, nullptr);
            subject.add_community_server(server, digest, nullptr);
            server->rules = std::make_shared<ParsedRules>(std::move(digest));
            ASSERT_TRUE(subject.set_community_server(record.id));
        }
        const ProxyConn flow(c.protocol, 50000, c.dst_port, ip::make_address("10.0.0.2"), ip::make_address("10.0.0.1"));
        EXPECT_EQ(corvane::find_log_conn_duration(&subject, flow, c.process), c.lifetime);
    }
}

// Every way a flow is refused, with its log line; nothing is created, or
// the created pool is closed again.
TEST_F(LocalServerTest, RefusalsAreLoggedAndLeaveNothingBehind) {
    struct Case {
        const char* name;
        std::function<void(LocalServerTest&)> arrange;
        bool record = true;
        bool owner = true;
        std::string line;
        bool pool_closed = false;
    };
    const std::vector<Case> cases = {
        {"no block", [](auto&) {}, false, true,
         "0:[Proxy] No app, rule, or owner found for local port %PORT% and remote address 127.0.0.1"},
        {"no owner", [](auto&) {}, true, false,
         "0:[Proxy] No app, rule, or owner found for local port %PORT% and remote address 127.0.0.1"},
        {"static FS missing", [](LocalServerTest& t) { t.app->clear_route_selection(); }, true, true,
         "0:[Proxy] Static FS ID is undefined for app #7"},
        {"bad route counts",
         [](auto&) {
             ScriptedCore::instance().create_error = "Invalid number of routes to use (negative or greater than allowed)";
         },
         true, true,
         "0:[Proxy] Cannot create TCP-connection: Invalid number of routes to use (negative or greater than allowed)"},
        {"start failure", [](auto&) { ScriptedCore::instance().start_code = 3; }, true, true,
         "0:[Proxy] Cannot start TCP-connection: Scripted failure", true},
    };
    start(DivertDriver::nfsdk);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedCore::reset();
        app->set_static_fs(10);
        app->enable();  // a route selection cleared switches the app off
        log->clear();
        hooks.clear();
        created.clear();
        c.arrange(*this);
        auto game = connect_game();
        const auto port = game.local_endpoint().port();
        if (c.record) {
            record_tcp(port, ip::make_address("127.0.0.1"), 80, c.owner);
        }
        game.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});
        std::string line = c.line;
        if (const auto at = line.find("%PORT%"); at != std::string::npos) {
            line.replace(at, 6, std::to_string(port));
        }
        EXPECT_TRUE(run_until([&] { return logged(line); })) << line;
        EXPECT_EQ(read_game(game, 1), "");  // the game's connection is dropped
        EXPECT_EQ(server->connection_count(), 0u);
        if (c.pool_closed) {
            const auto& closes = ScriptedCore::instance().closes;
            ASSERT_EQ(closes.size(), 1u);
            EXPECT_EQ(closes[0].second, "Exception on high-level connection constructing");
            // Close initiated runs, created and closed do not.
            EXPECT_EQ(hook_events(), (std::vector<std::string>{"close initiated #" + std::to_string(closes[0].first)}));
        } else {
            EXPECT_TRUE(hook_events().empty());
        }
        std::unique_lock lock(pcbs->tcp_lock);
        pcbs->tcp_blocks.clear();
    }
    // The listener still accepts.
    ScriptedCore::reset();
    auto game = carried_game();
}

// On the packet filter only the recorded destination is the flow; another
// peer that reaches the listener from the game's port is not served.
TEST_F(LocalServerTest, PacketFilterServesOnlyTheRecordedPeer) {
    start(DivertDriver::winpkf);
    auto game = connect_game(ip::make_address("127.0.0.9"));
    const auto port = game.local_endpoint().port();
    record_tcp(port, ip::make_address("127.0.0.5"), 27015);
    game.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});
    EXPECT_TRUE(run_until([&] {
        return logged("0:[Proxy] No app, rule, or owner found for local port " + std::to_string(port) +
                      " and remote address 127.0.0.9");
    }));
    EXPECT_TRUE(ScriptedCore::instance().created.empty());
}

// On the packet filter one game port may carry flows to two servers at
// once: each turned-around connection is served as the flow of the server
// it comes from.
TEST_F(LocalServerTest, PacketFilterServesEachServersFlowOfOnePort) {
    start(DivertDriver::winpkf);
    auto first = connect_game(ip::make_address("127.0.0.9"));
    const auto port = first.local_endpoint().port();
    ip::tcp::socket second(game_io);
    second.open(ip::tcp::v4());
    second.bind({ip::make_address("127.0.0.5"), port});
    record_tcp(port, ip::make_address("127.0.0.9"), 27016);
    record_tcp(port, ip::make_address("127.0.0.5"), 27015);
    first.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});
    second.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});
    ASSERT_TRUE(run_until([&] { return created.size() == 2; }));
    std::set<std::pair<std::uint32_t, std::uint16_t>> destinations;
    for (const auto& args : ScriptedCore::instance().created) destinations.insert({args.destination.ipv4, args.port});
    const std::set<std::pair<std::uint32_t, std::uint16_t>> expected{{0x7F000009u, 27016}, {0x7F000005u, 27015}};
    EXPECT_EQ(destinations, expected);
}

// A fixed-port game's next flow takes the block over before the first
// connection's close arrives: the close leaves the new flow's block alone.
TEST_F(LocalServerTest, AClosingConnectionErasesOnlyItsOwnBlock) {
    start(DivertDriver::nfsdk);
    auto game = connect_game();
    const auto port = game.local_endpoint().port();
    record_tcp(port, ip::make_address("127.0.0.1"), 80);
    game.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});
    ASSERT_TRUE(run_until([&] { return created.size() == 1; }));
    record_tcp(port, ip::make_address("127.0.0.1"), 8080);
    core_close(only_connection()->descriptor);
    std::unique_lock lock(pcbs->tcp_lock);
    ASSERT_EQ(pcbs->tcp_blocks.size(), 1u);
    EXPECT_EQ(pcbs->tcp_blocks.begin()->second.conn.dst_port, 8080);
}

// On the packet filter a new SYN on the four-tuple files a fresh block
// while the local server is still making the earlier SYN's connection: that
// connection does not claim the new block, in which a switch-off would find
// it instead of the new flow's own.
TEST_F(LocalServerTest, PacketFilterConnectionNeverClaimsALaterSynsBlock) {
    start(DivertDriver::winpkf);
    auto game = connect_game(ip::make_address("127.0.0.9"));
    const auto port = game.local_endpoint().port();
    const corvane::TcpControlBlockKey key{1, port, ip::make_address("127.0.0.9")};
    const auto syn = [&](std::uint32_t seq) {
        record_tcp(port, ip::make_address("127.0.0.9"), 27015);
        std::unique_lock lock(pcbs->tcp_lock);
        pcbs->tcp_blocks.at(key).syn_seq = seq;
    };
    syn(1000);
    bool again = false;
    ScriptedCore::instance().while_creating = [&] {
        if (!std::exchange(again, true)) syn(9000);
    };
    game.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});
    ASSERT_TRUE(run_until([&] { return created.size() == 1; }));
    std::unique_lock lock(pcbs->tcp_lock);
    EXPECT_EQ(pcbs->tcp_blocks.at(key).syn_seq, 9000u);
    EXPECT_EQ(pcbs->tcp_blocks.at(key).connection.lock(), nullptr) << "the earlier SYN's connection claimed the block";
}

TEST_F(LocalServerTest, StopClosesEveryConnectionOnce) {
    start(DivertDriver::nfsdk);
    auto first = connect_game();
    record_tcp(first.local_endpoint().port(), ip::make_address("127.0.0.1"), 80);
    first.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});
    auto second = connect_game();
    record_tcp(second.local_endpoint().port(), ip::make_address("127.0.0.1"), 81);
    second.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});
    ASSERT_TRUE(run_until([&] { return created.size() == 2; }));
    // A connection the library already reported closed but the server still
    // lists is only its socket's business.
    created[1]->closed = true;
    server->stop();
    server->stop();
    run_for(20ms);
    const auto& closes = ScriptedCore::instance().closes;
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0], std::make_pair(created[0]->descriptor, std::string("Stop event")));
    // The server's side of the open connection is reset, not ended.
    EXPECT_EQ(ScriptedCore::instance().rsts, std::vector<libcorvane::BridgePoolDescriptor>{created[0]->descriptor});
    EXPECT_EQ(read_end(first), boost::asio::error::connection_reset);  // a stop is no clean end
    EXPECT_EQ(read_end(second), boost::asio::error::connection_reset);
    // Late callbacks of a listed connection are still handled.
    EXPECT_EQ(server->connection_count(), 1u);
    LocalServer::on_connection_closed(created[1]->descriptor);
    EXPECT_EQ(server->connection_count(), 0u);
    ip::tcp::socket late(game_io);
    boost::system::error_code error;
    late.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)}, error);
    EXPECT_TRUE(error);
}

TEST_F(LocalServerTest, TakeBufferReusesFreeBuffersAndGrowsThePoolWhenAllAreHeld) {
    start(DivertDriver::nfsdk);
    auto held = server->take_buffer(10);
    EXPECT_EQ(server->buffer_pool_size(), 1u);
    auto other = server->take_buffer(10);
    EXPECT_EQ(server->buffer_pool_size(), 2u);
    other.reset();
    auto again = server->take_buffer(5000);
    EXPECT_EQ(server->buffer_pool_size(), 2u);
    EXPECT_GE(again->capacity(), 5000u);
}

// The ping handler: statistics always; spikes only while a shaper watches.
TEST_F(LocalServerTest, PingsFeedStatisticsAndSpikesOnlyWhileTheShaperWatches) {
    start(DivertDriver::nfsdk);
    auto game = carried_game();
    auto connection = only_connection();
    for (int rtt : {50, 50, 50, 50, 500}) LocalServer::on_connection_ping_measured(connection->descriptor, rtt);
    EXPECT_EQ(high_rtt, 0);
    EXPECT_FALSE(connection->rtt_spike_detector);
    EXPECT_EQ(connection->lastPing(), 500);
    shaper_watches = true;
    for (int rtt : {50, 50, 50, 50, 54}) LocalServer::on_connection_ping_measured(connection->descriptor, rtt);
    EXPECT_EQ(high_rtt, 1);
    EXPECT_TRUE(logged("1:[BridgePool #" + std::to_string(connection->descriptor) + "] Detected high RTT: 54 ms."));
}

}  // namespace
}  // namespace proxy_test
