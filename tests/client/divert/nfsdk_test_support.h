#pragma once
// The diversion object on the NetFilter back-end over the in-process driver
// model: apps with rules, owners by local port, the system's TCP table as a
// list of rows, and the driver's records built from address texts; and the
// local server beside it on its control blocks, over the scripted core.

#include <QString>

#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/app/client_base.h"
#include "client/divert/winpkf_thread.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "compat/netfilter/nfapi_fake.h"
#include "tests/client/divert/winpkf_test_support.h"

namespace corvane::nfsdk_test {

// The driver's socket address of "address" and a host-order port.
nfapi::NF_UDP_CONN_INFO udp_socket(std::uint32_t pid, const char* address, std::uint16_t port);
NfSocketAddress socket_address(const char* address, std::uint16_t port);
nfapi::NF_TCP_CONN_INFO connect_request(std::uint32_t pid, const char* local, std::uint16_t local_port,
                                        const char* remote, std::uint16_t remote_port);
// (address text, host-order port) of a socket address.
std::pair<std::string, std::uint16_t> address_of(const unsigned char* address);

struct Closed {
    std::uint64_t descriptor;
    std::string reason;
};

struct NfRig {
    NfRig();
    ~NfRig();

    // The diversion over the apps so far; TCP ports 5001 (IPv4), 5002 (IPv6).
    std::shared_ptr<WinpkFilterThread> make();

    std::vector<std::unique_ptr<winpkf_test::HookedApp>> apps;
    std::shared_ptr<ProtocolControlBlocks> pcbs = std::make_shared<ProtocolControlBlocks>();
    WinpkFilterThread::Environment env;
    std::map<std::uint16_t, std::shared_ptr<ProxyConnOwner>> owners;  // by the local port
    std::shared_ptr<WinpkFilterThread> thread;

    std::mutex mutex;
    std::vector<ConnectionInfo> system_tcp;  // the rows the closer walks
    std::vector<ConnectionInfo> reset;       // the rows it reset
    int walks = 0;
    std::vector<Closed> closed;
};

// The NetFilter local server on the diversion's control blocks, over the
// scripted core (tests/client/proxy/scripted_core.h), on an I/O context the
// test runs: a game socket connects to its IPv4 listener from the port of a
// connect request the handlers were given, as the redirect would have it.
struct ScriptedLocalServer {
    explicit ScriptedLocalServer(std::shared_ptr<ProtocolControlBlocks> blocks);
    ~ScriptedLocalServer();

    // A socket bound to 127.0.0.1:<local_port> (0: one the system picks; a
    // port in use is bound again at once, as a game that reuses its port).
    boost::asio::ip::tcp::socket game_socket(std::uint16_t local_port = 0);
    boost::asio::ip::tcp::endpoint listener() const;
    // Runs the server's I/O context until `done` or the limit.
    bool run_until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));

    std::shared_ptr<ProtocolControlBlocks> pcbs;
    std::shared_ptr<ClientBase> base = std::make_shared<ClientBase>();
    boost::asio::io_context game_io;
    std::shared_ptr<LocalServer> server;
    std::uint16_t port = 0;  // the IPv4 listener's
    std::vector<std::shared_ptr<Connection>> created;
};

}  // namespace corvane::nfsdk_test
