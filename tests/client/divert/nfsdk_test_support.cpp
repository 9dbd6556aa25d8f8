#include "tests/client/divert/nfsdk_test_support.h"

#include <QCoreApplication>

#include <boost/asio/ip/address.hpp>

#include <cstring>
#include <tuple>

#include "tests/client/proxy/scripted_core.h"

namespace corvane::nfsdk_test {

NfSocketAddress socket_address(const char* text, std::uint16_t port) {
    NfSocketAddress made{};
    const auto address = boost::asio::ip::make_address(text);
    const std::uint16_t net = static_cast<std::uint16_t>((port >> 8) | (port << 8));
    std::memcpy(made.data() + 2, &net, 2);
    if (address.is_v4()) {
        const std::uint16_t family = nfapi::NF_AF_INET;
        std::memcpy(made.data(), &family, 2);
        const auto bytes = address.to_v4().to_bytes();
        std::memcpy(made.data() + 4, bytes.data(), 4);
    } else {
        const std::uint16_t family = nfapi::NF_AF_INET6;
        std::memcpy(made.data(), &family, 2);
        const auto bytes = address.to_v6().to_bytes();
        std::memcpy(made.data() + 8, bytes.data(), 16);
    }
    return made;
}

nfapi::NF_UDP_CONN_INFO udp_socket(std::uint32_t pid, const char* address, std::uint16_t port) {
    nfapi::NF_UDP_CONN_INFO info{};
    info.processId = pid;
    const auto local = socket_address(address, port);
    std::memcpy(info.localAddress, local.data(), local.size());
    info.ip_family = nf_address_family(local.data());
    return info;
}

nfapi::NF_TCP_CONN_INFO connect_request(std::uint32_t pid, const char* local, std::uint16_t local_port,
                                        const char* remote, std::uint16_t remote_port) {
    nfapi::NF_TCP_CONN_INFO info{};
    info.processId = pid;
    info.direction = 2;
    const auto l = socket_address(local, local_port);
    const auto r = socket_address(remote, remote_port);
    std::memcpy(info.localAddress, l.data(), l.size());
    std::memcpy(info.remoteAddress, r.data(), r.size());
    info.ip_family = nf_address_family(l.data());
    return info;
}

std::pair<std::string, std::uint16_t> address_of(const unsigned char* address) {
    std::uint16_t net = 0;
    std::memcpy(&net, address + 2, 2);
    const std::uint16_t port = static_cast<std::uint16_t>((net >> 8) | (net << 8));
    if (nf_address_family(address) == nfapi::NF_AF_INET) {
        boost::asio::ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), address + 4, 4);
        return {boost::asio::ip::address_v4(bytes).to_string(), port};
    }
    boost::asio::ip::address_v6::bytes_type bytes;
    std::memcpy(bytes.data(), address + 8, 16);
    return {boost::asio::ip::address_v6(bytes).to_string(), port};
}

NfRig::NfRig() {
    nfapi::fake::reset();
    env.has_apps_registry = true;
    env.own_pid = 1;
    env.dont_ignore_192168 = true;
    env.owner_of = [this](const ProxyConn& flow) -> std::shared_ptr<ProxyConnOwner> {
        const auto found = owners.find(flow.src_port);
        return found == owners.end() ? nullptr : found->second;
    };
    env.close_tcp_connections = [this](TcpClosePredicate predicate) {
        std::lock_guard lock(mutex);
        ++walks;
        for (const auto& row : system_tcp) {
            const auto answer = predicate(row);
            if (answer & kTcpCloseConnection) reset.push_back(row);
            if (answer & kTcpStopWalk) break;
        }
        return true;
    };
    env.close_connection = [this](std::uint64_t descriptor, const char* reason) {
        std::lock_guard lock(mutex);
        closed.push_back({descriptor, reason});
    };
}

NfRig::~NfRig() {
    if (thread) thread->stop(true);
    thread.reset();
    // A diversion stopped before it ran reports `stopped` through a queued
    // call that holds it, and with it the shaper of its environment: deliver
    // it now, while the test's shaper and its I/O context still exist.
    QCoreApplication::sendPostedEvents();
    nfapi::fake::reset();
}

std::shared_ptr<WinpkFilterThread> NfRig::make() {
    env.apps.clear();
    for (const auto& app : apps) env.apps.push_back(app.get());
    thread = std::make_shared<WinpkFilterThread>(DivertDriver::nfsdk, pcbs, env);
    thread->set_local_tcp_server_ports(5001, 5002);
    return thread;
}

ScriptedLocalServer::ScriptedLocalServer(std::shared_ptr<ProtocolControlBlocks> blocks) : pcbs(std::move(blocks)) {
    proxy_test::ScriptedCore::reset();
    LocalServerEnvironment environment;
    environment.client_base = base;
    environment.core = proxy_test::ScriptedCore::calls();
    environment.shaper_watches_rtt = [] { return false; };
    environment.multi_internet_enabled = [] { return false; };
    server = std::make_shared<LocalServer>(DivertDriver::nfsdk, pcbs, environment);
    server->connection_created_hook = [this](const auto& c) { created.push_back(c); };
    server->connection_close_initiated_hook = [](const auto&) {};
    server->connection_closed_hook = [](const auto&) {};
    server->connection_rejected_hook = [](const auto&, const char*) {};
    server->high_rtt_hook = [] {};
    port = std::get<0>(server->start());
}

ScriptedLocalServer::~ScriptedLocalServer() {
    server->stop();
    run_until([this] { return pcbs->server_closed.load(); });
}

boost::asio::ip::tcp::socket ScriptedLocalServer::game_socket(std::uint16_t local_port) {
    namespace ip = boost::asio::ip;
    ip::tcp::socket game(game_io);
    game.open(ip::tcp::v4());
    game.set_option(ip::tcp::socket::reuse_address(true));
    game.bind({ip::make_address("127.0.0.1"), local_port});
    return game;
}

boost::asio::ip::tcp::endpoint ScriptedLocalServer::listener() const {
    return {boost::asio::ip::make_address("127.0.0.1"), port};
}

bool ScriptedLocalServer::run_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto& io = base->io_context();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        io.restart();
        io.run_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace corvane::nfsdk_test
