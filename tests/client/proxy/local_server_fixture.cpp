#include "tests/client/proxy/local_server_fixture.h"

#include <stdexcept>

#include <boost/asio/read.hpp>

namespace proxy_test {

LocalServerFixture::LocalServerFixture()
    : log(apps_test::LogCapture::install()),
      base(std::make_shared<ClientBase>()),
      io(base->io_context()),
      pcbs(std::make_shared<corvane::ProtocolControlBlocks>()) {
    ScriptedCore::reset();
    app = std::make_unique<App>(
        apps_test::AppBuilder(7, "Game").fs({10}).rules("proxify { file: game.exe; }").build(), nullptr, nullptr);
    app->set_static_fs(10);
    app->set_tcp_connection_routes(1, 0);
    app->set_udp_connection_routes(0, 1);
    app->enable();
    rule = app->rules->front();
}

LocalServerFixture::~LocalServerFixture() {
    if (server) {
        server->stop();
        run_for(20ms);
    }
}

void LocalServerFixture::start(DivertDriver driver, corvane::CoreLibrary core) {
    corvane::LocalServerEnvironment environment;
    environment.client_base = base;
    environment.core = core;
    environment.shaper_watches_rtt = [this] { return shaper_watches; };
    environment.multi_internet_enabled = [] { return false; };
    server = std::make_shared<corvane::LocalServer>(driver, pcbs, environment);
    this->driver = driver;
    auto name = [](const char* what, const std::shared_ptr<corvane::Connection>& c) {
        return std::string(what) + " #" + std::to_string(c->descriptor);
    };
    server->connection_created_hook = [this, name](const auto& c) {
        hooks.push_back(name("created", c));
        created.push_back(c);
    };
    server->connection_close_initiated_hook = [this, name](const auto& c) { hooks.push_back(name("close initiated", c)); };
    server->connection_closed_hook = [this, name](const auto& c) { hooks.push_back(name("closed", c)); };
    server->connection_rejected_hook = [this, name](const auto& c, const char* reason) {
        hooks.push_back(name("rejected", c) + " " + reason);
    };
    server->high_rtt_hook = [this] { ++high_rtt; };
    ports = server->start();
}

bool LocalServerFixture::run_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        io.restart();
        io.run_for(2ms);
    }
    return true;
}

void LocalServerFixture::run_for(std::chrono::milliseconds time) {
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < deadline) {
        io.restart();
        io.run_for(2ms);
    }
}

void LocalServerFixture::record_tcp(std::uint16_t game_port, const ip::address& destination,
                                    std::uint16_t destination_port, bool with_owner, std::uint32_t owner_pid) {
    corvane::TcpControlBlock block;
    block.app = app.get();
    block.conn = ProxyConn(6, game_port, destination_port, ip::make_address("127.0.0.1"), destination);
    block.state = corvane::TcpFlowState::SynSeen;
    if (with_owner) {
        block.owner = std::make_shared<corvane::ProxyConnOwner>(corvane::ProxyConnOwner{owner_pid, L"game.exe", {}});
    }
    block.rule = rule;
    std::unique_lock lock(pcbs->tcp_lock);
    pcbs->tcp_blocks[corvane::TcpControlBlockKey::of(driver, block.conn)] = block;
}

void LocalServerFixture::record_udp(std::uint16_t game_port, const ip::address& destination,
                                    std::uint16_t destination_port,
                                    const std::function<void(corvane::UdpControlBlock&)>& fill) {
    const ProxyConn conn(17, game_port, destination_port, ip::make_address("127.0.0.1"), destination);
    auto owner = std::make_shared<corvane::ProxyConnOwner>(corvane::ProxyConnOwner{4242, L"game.exe", {}});
    ASSERT_EQ(pcbs->refill_udp_block({game_port, destination}, app.get(), conn, owner, rule, fill),
              corvane::ProtocolControlBlocks::UdpRefill::recorded);
}

ip::tcp::socket LocalServerFixture::connect_game(const ip::address& from) {
    ip::tcp::socket game(game_io);
    game.open(from.is_v4() ? ip::tcp::v4() : ip::tcp::v6());
    game.bind(ip::tcp::endpoint(from, 0));
    return game;
}

ip::tcp::socket LocalServerFixture::carried_game() {
    auto game = connect_game();
    record_tcp(game.local_endpoint().port(), ip::make_address("127.0.0.1"), 80);
    game.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});
    const std::size_t before = created.size();
    if (!run_until([&] { return created.size() == before + 1; })) {
        throw std::runtime_error("the server made no connection for the game");
    }
    return game;
}

std::string LocalServerFixture::read_game(ip::tcp::socket& game, std::size_t n) {
    std::string got;
    game.non_blocking(true);
    std::vector<char> chunk(1 << 16);
    run_until([&] {
        for (;;) {
            boost::system::error_code error;
            const std::size_t read = game.read_some(boost::asio::buffer(chunk), error);
            got.append(chunk.data(), read);
            if (got.size() >= n || (error && error != boost::asio::error::would_block)) {
                return true;
            }
            if (error) {
                return false;
            }
        }
    }, 20s);
    return got;
}

boost::system::error_code LocalServerFixture::read_end(ip::tcp::socket& game) {
    game.non_blocking(true);
    std::vector<char> chunk(1 << 16);
    boost::system::error_code end;
    run_until([&] {
        for (;;) {
            boost::system::error_code error;
            game.read_some(boost::asio::buffer(chunk), error);
            if (error == boost::asio::error::would_block) return false;
            if (error) {
                end = error;
                return true;
            }
        }
    }, 20s);
    return end;
}

std::shared_ptr<corvane::Connection> LocalServerFixture::only_connection() {
    return created.size() == 1 ? created.front() : nullptr;
}

}  // namespace proxy_test
