#pragma once
// A local server over the scripted core on a client base whose I/O context
// the test runs itself, an app with a proxify rule, and the diversion side
// played by hand: the test writes the control blocks and connects or sends
// from the game's own port.

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "client/app/client_base.h"
#include "client/apps/app.h"
#include "client/proxy/local_server.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/proxy/scripted_core.h"

namespace proxy_test {

using namespace corvane;

using namespace std::chrono_literals;
namespace ip = boost::asio::ip;

class LocalServerFixture : public ::testing::Test {
public:
    LocalServerFixture();
    ~LocalServerFixture() override;

    // Makes and starts the server on the scripted core.
    void start(DivertDriver driver, corvane::CoreLibrary core = ScriptedCore::calls());
    // Runs the server's I/O context until `done` or the limit.
    bool run_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s);
    void run_for(std::chrono::milliseconds time);

    // The diversion side's record of a TCP flow from the game's port, filed
    // as the started server's back-end files it, owned by `owner_pid`.
    void record_tcp(std::uint16_t game_port, const ip::address& destination, std::uint16_t destination_port,
                    bool with_owner = true, std::uint32_t owner_pid = 4242);
    void record_udp(std::uint16_t game_port, const ip::address& destination, std::uint16_t destination_port,
                    const std::function<void(corvane::UdpControlBlock&)>& fill = {});

    // A game socket bound to `from` (the address the accepted connection
    // shows), connected to the server's IPv4 listener.
    ip::tcp::socket connect_game(const ip::address& from = ip::make_address("127.0.0.1"));
    // A game's connection to 127.0.0.1:80, recorded and connected to the
    // started server: the game's socket, once the server has made the
    // connection (the newest of `created`).
    ip::tcp::socket carried_game();
    // Reads what the game socket has until `n` bytes or end of stream.
    std::string read_game(ip::tcp::socket& game, std::size_t n);
    // Reads the game socket to its end: eof for a clean end, else the error
    // (connection_reset for a reset).
    boost::system::error_code read_end(ip::tcp::socket& game);

    std::shared_ptr<corvane::Connection> only_connection();
    // What the library does when asked to close: both close callbacks.
    void core_close(libcorvane::BridgePoolDescriptor d) {
        ScriptedCore::calls().close_connection(nullptr, d, "test over");
    }
    std::vector<std::string> hook_events() const { return hooks; }
    bool logged(const std::string& line) const { return log->contains(line); }

    apps_test::FakeHost host;
    std::shared_ptr<apps_test::LogCapture> log;
    std::shared_ptr<ClientBase> base;
    boost::asio::io_context& io;
    boost::asio::io_context game_io;
    std::shared_ptr<corvane::ProtocolControlBlocks> pcbs;
    std::shared_ptr<corvane::LocalServer> server;
    DivertDriver driver = DivertDriver::nfsdk;
    std::tuple<std::uint16_t, std::uint16_t, std::uint16_t> ports;
    std::unique_ptr<App> app;
    std::shared_ptr<ProxyRule> rule;
    std::vector<std::string> hooks;
    std::vector<std::shared_ptr<corvane::Connection>> created;
    bool shaper_watches = false;
    int high_rtt = 0;
};

}  // namespace proxy_test
