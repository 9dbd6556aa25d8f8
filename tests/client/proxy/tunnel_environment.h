#pragma once
// The real path of a game flow on loopback: the relay stand-in's bridges
// and echo servers, the web-service stand-in (a process of its own, since
// this executable links the program's shared core library) whose initial
// data lists those bridges, and a ClientBase signed in to it whose network
// map has pinged the bridges, so that the core library routes connections.

#include <functional>
#include <memory>
#include <string>

#include "client/app/client_base.h"
#include "tests/standins/relay/echo_servers.h"
#include "tests/standins/relay/relay_standin.h"
#include "tests/standins/webservice/standin_process.h"

namespace proxy_test {

using namespace corvane;

class TunnelEnvironment {
public:
    static constexpr std::uint32_t kApp = 1;
    static constexpr std::uint32_t kFinalServer = 10;

    // With its own relay stand-in and echo servers; the relay's final-server
    // side reaches loopback only unless `allow_destination` says more.
    explicit TunnelEnvironment(std::function<bool(const boost::asio::ip::address&)> allow_destination = {});
    // Against bridges already running elsewhere, given as id:ipv4:tcp:udp.
    explicit TunnelEnvironment(const QStringList& bridges);
    // With its own relay stand-in and echo servers, but no client base: the
    // one the caller makes (an application object's, pointed at
    // web_service()) is signed in by sign_in_client.
    struct ForClient {};
    TunnelEnvironment(std::function<bool(const boost::asio::ip::address&)> allow_destination, ForClient);
    // The same against bridges already running elsewhere (id:ipv4:tcp:udp).
    TunnelEnvironment(const QStringList& bridges, ForClient);
    ~TunnelEnvironment();

    // Empty when everything is up.
    const std::string& failure() const { return failure_; }
    // Pings the bridges again from every interface the core library knows;
    // false (with a failure) when the run does not succeed.
    bool ping_routes();
    // The web-service stand-in's address, "localhost:<port>".
    std::string web_service() const { return "localhost:" + port_; }
    // Signs the client base in and pings its routes; false (with a failure)
    // when either does not succeed.
    bool sign_in_client(ClientBase& client);

    std::unique_ptr<relay_standin::RelayStandin> relay;
    std::unique_ptr<relay_standin::EchoStandin> echo;
    std::shared_ptr<ClientBase> base;

private:
    void start_relay(std::function<bool(const boost::asio::ip::address&)> allow_destination);
    void sign_in_through(const QStringList& bridges);
    bool start_web_service(const QStringList& bridges);
    bool sign_in(ClientBase& client);
    bool ping_routes(ClientBase& client);

    corvane::standins::StandinProcess web_service_;
    std::string port_;
    std::string failure_;
};

}  // namespace proxy_test
