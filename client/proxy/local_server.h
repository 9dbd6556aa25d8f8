#pragma once
// The end point inside the machine to which the packet diversion steers
// every redirected flow: two TCP listeners (IPv4, IPv6) and, on the
// packet-filter back-end, one dual-stack UDP socket; on the NetFilter
// back-end UDP datagrams come through the control blocks' upstream queue.
// Each flow is looked up in the control blocks, becomes one core-library
// connection (a Connection under its descriptor), and its bytes move both
// ways until either side ends.
//
// One per proxy run, owned by std::shared_ptr (handlers keep it alive).
// It holds the client base's I/O context, not the client base: whoever
// keeps the server keeps the client base at least as long (Proxy does).
// Once the client base goes, its context's destruction takes the pending
// handlers and with them their references to the server; holding the client
// base here would make a cycle (server, client base, context, handlers)
// that nothing breaks when the context does not run again.
// The core library's connection callbacks carry no context: they find the
// running server through the process-wide current_local_server().
//
// Threads: construction, start and stop on the GUI thread; every socket,
// handler, posted task and library callback on the client base's core I/O
// thread, which alone touches the connection map, the buffers and the app
// sides, so they have no lock. `stopped` is atomic. The hooks are set
// before start and only read afterwards.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "client/app/app_services.h"
#include "client/app/divert_driver.h"
#include "client/app/connection.h"
#include "client/proxy/core_library.h"
#include "client/proxy/protocol_control_blocks.h"


namespace nfapi::model {
class ConntrackTable;
}

namespace corvane {

class App;
class ClientBase;
struct ProxyRule;

// What the server needs of the application object.
struct LocalServerEnvironment {
    // Whose I/O context the server runs on; not kept by the server.
    std::shared_ptr<ClientBase> client_base;
    CoreLibrary core = CoreLibrary::real();
    // True while a traffic shaper exists, is on, and shapes only while the
    // proxy is slow: then round-trip spikes are looked for.
    std::function<bool()> shaper_watches_rtt;
    std::function<bool()> multi_internet_enabled;
};

class LocalServer : public LocalServerHooks, public std::enable_shared_from_this<LocalServer> {
public:
    static constexpr std::size_t kUdpReceiveSize = 16384;
    static constexpr std::size_t kFirstReadSize = 2048;
    static constexpr std::size_t kGrownReadSize = 32768;

    // Throws std::runtime_error "[Proxy] Client base is not available".
    LocalServer(DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> pcbs, LocalServerEnvironment environment);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // {IPv4 TCP port, IPv6 TCP port, UDP port (0 on NetFilter)}, host order.
    // Throws boost::system::system_error when a socket call fails and
    // std::bad_weak_ptr when not owned by a shared pointer.
    std::tuple<std::uint16_t, std::uint16_t, std::uint16_t> start();
    // Once: marks the server stopped and posts the closing of everything;
    // the control blocks say when the stop began and when the closing ran.
    void stop();

    std::shared_ptr<Connection> find_connection(libcorvane::BridgePoolDescriptor descriptor) const;
    SharedBuffer take_buffer(std::size_t size);

    // Null until start; never cleared.
    static std::shared_ptr<LocalServer> current();

    // The core library's connection callbacks.
    static void on_connection_rejected(libcorvane::BridgePoolDescriptor descriptor, const char* reason);
    static void on_connection_payload_received(libcorvane::BridgePoolDescriptor descriptor, const char* data,
                                               std::size_t size);
    static void on_connection_upstream_buffer_state_changed(libcorvane::BridgePoolDescriptor descriptor, bool ready);
    static void on_connection_ping_measured(libcorvane::BridgePoolDescriptor descriptor, libcorvane::Ping rtt);
    static void on_connection_packets_counted(libcorvane::BridgePoolDescriptor descriptor, std::uint64_t packets,
                                              std::uint64_t lost);
    static void on_connection_tcp_fin_received(libcorvane::BridgePoolDescriptor descriptor);
    static void on_connection_close_initiated(libcorvane::BridgePoolDescriptor descriptor);
    static void on_connection_closed(libcorvane::BridgePoolDescriptor descriptor);

    // The args of a new connection of the app's flow; empty: no connection.
    std::optional<libcorvane::CreateConnectionArgs> make_create_connection_args(
        App* app, const ProxyRule* rule, bool is_tcp, const CORVANE_HOST_ADDRESS& destination,
        std::uint16_t port, const std::shared_ptr<ProxyConnOwner>& owner) const;

    // The NetFilter back-end's pump: one queued datagram per call.
    void pump_upstream_queue();

    // The hooks (LocalServerHooks) run on the core I/O thread; all five
    // must be set before start.

    DivertDriver divert_driver() const { return divert_driver_; }
    std::size_t connection_count() const { return connections_.size(); }
    std::size_t buffer_pool_size() const { return buffer_pool_.size(); }

private:
    struct UdpReceiveSlot {
        std::vector<char> buffer;
        boost::asio::ip::udp::endpoint sender;
    };
    std::uint16_t open_tcp_acceptor(int family);
    void close_all_connections();

    // TCP.
    void start_accept(boost::asio::ip::tcp::acceptor& acceptor);
    void on_tcp_accepted(const SharedTcpSocket& socket, const boost::system::error_code& error);
    // NetFilter: the connect an accepted connection was redirected from, as
    // connection tracking keeps it; empty for one that came straight to the
    // listener, or where the table has no entry for it.
    std::optional<ProxyConn> redirected_connect(const boost::asio::ip::tcp::endpoint& local,
                                                const boost::asio::ip::tcp::endpoint& remote);
    void start_app_socket_read(const std::shared_ptr<Connection>& connection);
    void read_from_app_socket(const std::shared_ptr<Connection>& connection, const boost::system::error_code& error,
                              std::size_t n);
    void write_downstream(const std::shared_ptr<Connection>& connection);
    void on_app_socket_written(const std::shared_ptr<Connection>& connection, const SharedTcpSocket& socket,
                               const boost::system::error_code& error);
    // With nothing left to write: the destination's FIN shuts the game's
    // socket for sending, and a closed connection lets the socket go.
    static void end_downstream(const std::shared_ptr<Connection>& connection);
    // An abortive close (linger 0): the game reads a reset, not an end of stream.
    static void reset_app_socket(TcpAppSide& tcp);
    // The count of suspends not written yet, once due (at once at the end).
    static void log_held_suspends(const Connection& connection, TcpAppSide& tcp, bool end);

    // UDP.
    void start_udp_receive(unsigned slot);
    void on_udp_socket_receive(unsigned slot, const boost::system::error_code& error, std::size_t n);
    void on_udp_datagram_received(const UdpControlBlockKey& key, const void* socket_address, const char* payload,
                                  std::size_t length);
    void serve_udp_datagram(const UdpControlBlockKey& key, const void* socket_address, const char* payload,
                            std::size_t length);

    // Callbacks, on the running server.
    void payload_received(const std::shared_ptr<Connection>& connection, const char* data, std::size_t size);
    void ping_measured(const std::shared_ptr<Connection>& connection, libcorvane::Ping rtt);
    void connection_closed(libcorvane::BridgePoolDescriptor descriptor);

    const DivertDriver divert_driver_;
    const std::shared_ptr<ProtocolControlBlocks> pcbs_;
    boost::asio::io_context& io_context_;
    const LocalServerEnvironment environment_;
    std::atomic<bool> stopped_{false};
    std::optional<boost::asio::ip::tcp::acceptor> tcp_acceptor_v4_;
    std::optional<boost::asio::ip::tcp::acceptor> tcp_acceptor_v6_;
    std::optional<boost::asio::ip::udp::socket> udp_socket_;
    std::array<UdpReceiveSlot, 2> udp_slots_;
    std::vector<SharedBuffer> buffer_pool_;
    std::unordered_map<libcorvane::BridgePoolDescriptor, std::shared_ptr<Connection>> connections_;
    // NetFilter: asked on the core I/O thread for each accepted connection.
    std::unique_ptr<nfapi::model::ConntrackTable> conntrack_;
};

// The seconds a connection must live before its start is reported, from
// the app's first matching log_conn rule; empty when none matches.
std::optional<std::int64_t> find_log_conn_duration(const App* app, const ProxyConn& flow,
                                                   const std::wstring& process_name);

// Why a created connection could not start: the library's text, and the
// cause behind it when the app's rules give the flow no route at all.
std::string start_failure_text(const char* library_text, const libcorvane::CreateConnectionArgs& args,
                               const App& app);

// The library's record of an address; empty for an address of neither version.
std::optional<CORVANE_HOST_ADDRESS> to_host_address(const boost::asio::ip::address& address);

}  // namespace corvane
