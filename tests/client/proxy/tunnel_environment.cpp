#include "tests/client/proxy/tunnel_environment.h"

#include <cstdlib>
#include <future>

#include "libcorvane/api/ping_protocols.h"
#include "libcorvane/api/start.h"
#include "libcorvane/routing/ping_routes.h"
#include "tests/standins/webservice/standin_server_process.h"

namespace proxy_test {

namespace {

constexpr const char* kEmail = "player@example.test";
constexpr const char* kPassword = "correct horse battery staple";

// As the client's core start does with the user's choice: the relay
// stand-in answers TCP and UDP pings.
void use_relay_ping_protocols() {
    libcorvane::UpperPingProtocols::m_user_protocols = libcorvane::UpperPingProtocols::kTcpAndUdp;
    libcorvane::LowerPingProtocols::m_user_protocols = libcorvane::LowerPingProtocols::kIpv4;
}

}  // namespace

TunnelEnvironment::TunnelEnvironment(std::function<bool(const boost::asio::ip::address&)> allow_destination) {
    start_relay(std::move(allow_destination));
    sign_in_through(corvane::standins::bridge_arguments(relay->bridges()));
}

TunnelEnvironment::TunnelEnvironment(const QStringList& bridges) { sign_in_through(bridges); }

TunnelEnvironment::TunnelEnvironment(std::function<bool(const boost::asio::ip::address&)> allow_destination,
                                     ForClient) {
    start_relay(std::move(allow_destination));
    start_web_service(corvane::standins::bridge_arguments(relay->bridges()));
}

TunnelEnvironment::TunnelEnvironment(const QStringList& bridges, ForClient) { start_web_service(bridges); }

void TunnelEnvironment::start_relay(std::function<bool(const boost::asio::ip::address&)> allow_destination) {
    relay_standin::RelayConfig config;
    config.bridges = relay_standin::make_bridges(2);
    if (allow_destination) config.allow_destination = std::move(allow_destination);
    config.expected_email = kEmail;
    relay = std::make_unique<relay_standin::RelayStandin>(std::move(config));
    echo = std::make_unique<relay_standin::EchoStandin>();
}

void TunnelEnvironment::sign_in_through(const QStringList& bridges) {
    use_relay_ping_protocols();
    if (!start_web_service(bridges)) {
        return;
    }
    base = std::make_shared<ClientBase>();
    if (!base->init("localhost:" + port_)) {
        failure_ = "the core library did not initialize";
        return;
    }
    sign_in_client(*base);
}

bool TunnelEnvironment::sign_in_client(ClientBase& client) {
    use_relay_ping_protocols();  // the client's start set the user's
    return sign_in(client) && ping_routes(client);
}

TunnelEnvironment::~TunnelEnvironment() {
    if (base) {
        base->join();
    }
    web_service_.closeWriteChannel();
    web_service_.waitForFinished(10000);
}

bool TunnelEnvironment::start_web_service(const QStringList& bridges) {
    const QStringList args = QStringList{QStringLiteral(CORVANE_WS_PONG_TOKEN), kEmail, kPassword} + bridges;
    const auto started =
        corvane::standins::start_standin_server(web_service_, QStringLiteral(CORVANE_WEBSERVICE_STANDIN_SERVER), args);
    if (!started) {
        failure_ = "the web-service stand-in did not start";
        return false;
    }
    // The library checks the stand-in's certificate against this CA only.
    ::setenv("SSL_CERT_FILE", started->ca_file.toLocal8Bit().constData(), 1);
    port_ = started->port.toStdString();
    return true;
}

bool TunnelEnvironment::sign_in(ClientBase& client) {
    auto completed = std::make_shared<std::promise<std::string>>();
    auto options = std::make_shared<libcorvane::StartupOptions>(client.io_context());
    options->email = kEmail;
    options->credential.emplace<libcorvane::kPlainPassword>(kPassword);
    options->language = "en_US";
    options->client_version = "5.16.0";
    options->os_version = "Debian 12";
    options->user_data.pointer = completed.get();
    options->on_completed = [](const libcorvane::Error& e, CORVANE_USER_DATA u) {
        static_cast<std::promise<std::string>*>(u.pointer)->set_value(e ? std::string(e.message()) : std::string());
    };
    libcorvane::Error immediate;
    client.post_and_wait([&] { immediate = corvane_start(options); });
    if (immediate) {
        failure_ = std::string("the start was refused: ") + immediate.message();
        return false;
    }
    auto result = completed->get_future();
    if (result.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        failure_ = "the sign-in did not end";
        return false;
    }
    if (const std::string error = result.get(); !error.empty()) {
        failure_ = "the sign-in failed: " + error;
        return false;
    }
    return true;
}

bool TunnelEnvironment::ping_routes() {
    return ping_routes(*base);
}

bool TunnelEnvironment::ping_routes(ClientBase& client) {
    static std::promise<int> done;
    done = std::promise<int>();
    libcorvane::PingRoutesOptions options;
    options.on_done = [](int status, const CORVANE_PING_RATE_LIMIT_DETECTOR_STATISTIC*, CORVANE_USER_DATA) {
        done.set_value(status);
    };
    libcorvane::Error immediate;
    client.post_and_wait([&] { immediate = libcorvane::corvane_ping_routes(&options); });
    if (immediate) {
        failure_ = std::string("route pinging was refused: ") + immediate.message();
        return false;
    }
    auto result = done.get_future();
    if (result.wait_for(std::chrono::seconds(30)) != std::future_status::ready || result.get() != 0) {
        failure_ = "route pinging did not succeed";
        return false;
    }
    return true;
}

}  // namespace proxy_test
