// The tunnel benchmark's programs, one binary with three modes:
//
//   forward  listens on a local TCP and UDP port and carries every accepted
//            TCP connection and every UDP peer through the library's
//            connection exports to the relay stand-in (what ss-tunnel does
//            for shadowsocks). It counts heap allocations per packet once a
//            flow is past its start and prints them when it stops.
//   rtt      UDP echo round trips: prints p50 and p99 in microseconds.
//   bulk     TCP bulk echo: sends N MiB while reading them back, prints MB/s.
//
// bench/tunnel/run_tunnel_bench.sh runs them against the direct path,
// shadowsocks-libev and socat in one go.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/alloc_counter.h"
#include "libcorvane/api/account_data.h"
#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/api/connection_exports.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"
#include "libcorvane/tunnel/bridge_pool_network.h"
#include "libcorvane/tunnel/bridge_pool_registry.h"
#include "libcorvane/tunnel/handler_memory.h"

// Set once packets of the steady state flow, so that a debugger can break on
// operator new under it and show what allocates.
extern "C" {
// It is volatile so that the store in forward's loop is kept although no code here reads the
// variable, and its C linkage gives a debugger a plain name to use.
volatile char corvane_bench_in_steady = 0;
}

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;
using namespace libcorvane;
namespace pb = Corvane_WebService_Protocol_L2;

// --- arguments ---

struct Args {
    std::map<std::string, std::string> values;

    // A name that was given with an empty value returns that empty value; the fallback stands in
    // just for a name that is absent.
    std::string get(const std::string& name, const std::string& fallback = {}) const {
        const auto it = values.find(name);
        return it == values.end() ? fallback : it->second;
    }
    // std::stol throws on text that does not start with a number; main catches that and exits with
    // 1.
    long number(const std::string& name, long fallback) const {
        const auto it = values.find(name);
        return it == values.end() ? fallback : std::stol(it->second);
    }
};

// Options start at argv[2], after the mode, and come in pairs: "--port 9000" is stored as
// values["port"] = "9000". A repeated name keeps its last value, and a last name without a value
// is ignored.
Args parse(int argc, char** argv) {
    Args args;
    for (int i = 2; i + 1 < argc; i += 2) {
        args.values[std::string(argv[i]).substr(2)] = argv[i + 1];
    }
    return args;
}

// --- forward: the library's side ---

// The bridges given on the command line, all routes through the first ones.
class BenchNetwork : public BridgePoolNetwork {
public:
    // Bridge IDs count from 1 while the vector counts from 0: the pair at index 0 becomes bridge
    // 1, and find_bridge_server takes the 1 off again. Each message is serialised first because
    // the server objects are built from its bytes.
    BenchNetwork(const std::vector<std::pair<std::uint16_t, std::uint16_t>>& ports) {
        for (std::size_t i = 0; i < ports.size(); ++i) {
            pb::BridgeServer message;
            message.set_id(static_cast<int>(i + 1));
            message.set_ipv4("127.0.0.1");
            message.set_tcp_port(ports[i].first);
            message.set_udp_port(ports[i].second);
            message.set_country_code("DE");
            const std::string bytes = message.SerializeAsString();
            bridges_.push_back(std::make_shared<BridgeServer>(bytes.data(), bytes.size(), 0));
        }
        pb::FinalServer fs;
        fs.set_id(1);
        fs.set_alias("bench-fs");
        fs.set_country_code("DE");
        const std::string bytes = fs.SerializeAsString();
        final_server_ = std::make_shared<FinalServer>(bytes.data(), bytes.size());
        interfaces_.push_back(std::make_shared<NetworkInterface>());
    }

    std::shared_ptr<BridgeServer> find_bridge_server(BridgeServerID id) const override {
        // The lower bound must be checked before the subtraction: ID 0 would wrap to a huge index.
        // With two bridges, ID 2 gives bridges_[1] and ID 3 gives null.
        return id.value >= 1 && id.value <= bridges_.size() ? bridges_[id.value - 1] : nullptr;
    }
    std::shared_ptr<FinalServer> find_final_server(FinalServerID id) const override {
        return id.value == 1 ? final_server_ : nullptr;
    }
    std::shared_ptr<CommunityServer> find_community_server(CommunityServerID) const override { return nullptr; }
    std::vector<std::shared_ptr<NetworkInterface>> interfaces() const override { return interfaces_; }
    // Each bridge reports the same figure, so ping gives no ground for preferring one over
    // another.
    Error get_ping_from_client_to_bridge(NetworkInterfaceID, BridgeServerID, DualStackPing& out) const override {
        out.ipv4 = 1;
        return {};
    }
    // Route i goes through bridge i + 1, and the number of routes is the smallest of count, the
    // bridges given and 4: a count of 3 with two bridges yields routes through 1 and 2. The second
    // ID, 0, is one that find_bridge_server answers with null.
    Error find_best_routes(const RouteTarget&, FinalServerID, Port, RouteSearchFlags, std::size_t count,
                           InitialRoutesByInterface& out) const override {
        BestInitialRoutes best;
        for (std::size_t i = 0; i < count && i < bridges_.size() && i < 4; ++i) {
            best.routes[best.count++] = InitialRoute{BridgeServerID{std::uint32_t(i + 1)}, BridgeServerID{0}, 1, 0};
        }
        out[NetworkInterfaceID{0}] = best;
        return {};
    }
    int find_spare_bridge(const App&, FinalServerID, std::span<const std::uint32_t>, bool, const NetworkInterface&,
                          InitialRoute&) const override {
        return kNotFound;
    }
    // Whatever the destination, the answer is final server 1, the one the constructor built.
    int search_final_server(const App&, const CommunityServer*, std::optional<std::uint32_t>,
                            std::optional<std::uint8_t>, const CORVANE_HOST_ADDRESS&, Port, BridgePoolDescriptor,
                            FinalServerID& out, bool& registered) const override {
        out = FinalServerID{1};
        registered = true;
        return kSuccess;
    }

private:
    std::vector<std::shared_ptr<BridgeServer>> bridges_;
    std::shared_ptr<FinalServer> final_server_;
    std::vector<std::shared_ptr<NetworkInterface>> interfaces_;
};

// For TCP a "packet" is one completed read from the client or one downstream delivery, whatever
// its size; for UDP it is one datagram in either direction. Forwarder counts the packets, and the
// loop in forward() adds the allocations.
struct Counters {
    std::size_t steady_packets = 0;
    std::size_t steady_allocations = 0;
};
Counters g_counters;


// What a flow carries before its packets count as the steady state: by then
// the packets and buffers in flight have reached their working set.
std::size_t g_warm_up_bytes = 16 * 1024 * 1024;
// Counted per flow, with both directions in one counter, so an echoed flow reaches the limit after
// 250 round trips and its 501st datagram is the first to count.
constexpr std::size_t kWarmUpDatagrams = 500;

class Forwarder;
// The library callbacks capture nothing and reach the object through this pointer, so one
// Forwarder at a time can be served; a second one would take over the callbacks of the first.
Forwarder* g_forwarder = nullptr;

// Upstream data goes from a client socket straight to corvane_send_payload; downstream data comes
// back through the callbacks, which find the client by its descriptor. No member is locked, so
// handlers and callbacks must all run on the thread that runs io_.
class Forwarder {
public:
    Forwarder(asio::io_context& io, const Args& args)
        : io_(io),
          acceptor_(io, tcp::endpoint(asio::ip::address_v4::loopback(), std::uint16_t(args.number("listen-tcp", 0)))),
          udp_(io, udp::endpoint(asio::ip::address_v4::loopback(), std::uint16_t(args.number("listen-udp", 0)))),
          tick_(io),
          sockets_(std::uint8_t(args.number("sockets", 1))),
          tcp_flow_udp_routes_(std::uint8_t(args.number("udp-routes", 0))),
          dest_tcp_(std::uint16_t(args.number("dest-tcp", 0))),
          dest_udp_(std::uint16_t(args.number("dest-udp", 0))) {
        // This comes before the callbacks are installed, since they use the pointer without
        // checking it.
        g_forwarder = this;
        corvane_callback_connection_payload_received = [](BridgePoolDescriptor d, const char* data, std::size_t n) {
            g_forwarder->on_downstream(d, data, n);
        };
        corvane_callback_connection_upstream_buffer_state_changed = [](BridgePoolDescriptor d, bool readable) {
            g_forwarder->on_buffer_state(d, readable);
        };
        corvane_callback_connection_tcp_fin_received = [](BridgePoolDescriptor d) { g_forwarder->on_fin(d); };
        corvane_callback_connection_closed = [](BridgePoolDescriptor d) { g_forwarder->on_closed(d); };
        // With a listening port of 0 the system picks one, so the ports printed are those really
        // bound. The flush matters when stdout is a pipe: the line would otherwise sit in the
        // buffer while the program runs.
        std::printf("forward tcp=%u udp=%u\n", acceptor_.local_endpoint().port(), udp_.local_endpoint().port());
        std::fflush(stdout);
        accept();
        receive_udp();
        arm_tick();
    }

    // Closing the sockets and cancelling the timer makes their waiting handlers finish with an
    // error. They then return without starting again, and so stop giving io_ new work.
    void stop() {
        boost::system::error_code ignored;
        acceptor_.close(ignored);
        udp_.close(ignored);
        tick_.cancel();
        // Closing calls on_closed, which takes the flow out of the maps.
        std::vector<BridgePoolDescriptor> open;
        for (const auto& [d, s] : tcp_) {
            open.push_back(d);
        }
        for (const auto& [endpoint, d] : udp_flows_) {
            open.push_back(d);
        }
        for (const BridgePoolDescriptor d : open) {
            corvane_close_connection(nullptr, d, "stop");
        }
        tcp_.clear();
    }

private:
    // Owned by the map and by each handler still outstanding, so the socket and buffers outlive
    // the map entry for as long as an operation uses them.
    struct TcpFlow {
        explicit TcpFlow(tcp::socket s) : socket(std::move(s)) {}
        tcp::socket socket;
        BridgePoolDescriptor descriptor = 0;
        std::vector<char> read_buffer = std::vector<char>(64 * 1024);
        std::vector<char> pending, writing;  // downstream, double-buffered
        // Kept apart because a read and a write of the same flow can be outstanding together.
        HandlerMemory read_memory, write_memory;
        bool reading = false, writing_now = false, paused = false, fin_pending = false, closed = false;
        // Bytes of both directions together: an echoed transfer passes a 16 MiB warm-up after
        // about 8 MiB each way.
        std::size_t carried = 0;
    };

    // Protocol 2 is used for TCP flows and 4 for UDP flows. With --sockets 2 --udp-routes 1, a TCP
    // flow asks for 2 TCP and 1 UDP routes, and a UDP flow for 0 TCP and 2 UDP routes.
    CreateConnectionArgs connection_args(std::uint32_t protocol, std::uint16_t port) const {
        CreateConnectionArgs args;
        // Must match the ID under which forward() puts its App in the catalogue; fs_value below
        // likewise matches BenchNetwork's final server.
        args.target = AppID{1};
        args.protocol = protocol;
        args.tcp_routes = protocol == 2 ? sockets_ : 0;
        args.udp_routes = protocol == 2 ? tcp_flow_udp_routes_ : sockets_;
        args.fs_mode = kFinalServerStatic;
        args.fs_value = 1;
        args.destination.family = 4;
        args.destination.ipv4 = 0x7F000001;
        args.port = port;
        args.process = std::make_shared<ProcessInformation>(ProcessInformation{"bench", 1});
        return args;
    }

    // The timer fires once per arming and is armed again after the tick, so ticks never overlap.
    // The handler uses the registry, which must therefore exist for as long as the loop runs.
    void arm_tick() {
        tick_.expires_after(std::chrono::seconds(1));
        tick_.async_wait([this](const boost::system::error_code& e) {
            if (e) {
                return;
            }
            bridge_pool_registry()->tick(bridge_pool_registry()->now());
            arm_tick();
        });
    }

    // One accept is outstanding at a time, and the handler starts the next. If the library refuses
    // the connection, flow goes out of scope, which closes the client's socket, and accepting goes
    // on.
    void accept() {
        acceptor_.async_accept([this](const boost::system::error_code& e, tcp::socket socket) {
            if (e) {
                return;
            }
            // Turns off Nagle's algorithm, which could hold back small writes and distort the
            // timings.
            socket.set_option(tcp::no_delay(true));
            auto flow = std::make_shared<TcpFlow>(std::move(socket));
            BridgePoolStartupInfo info;
            const Error error = corvane_create_connection(io_, connection_args(2, dest_tcp_), &info);
            if (!error.ok() || corvane_start_connection(nullptr, info.descriptor, nullptr, 0) != kSuccess) {
                std::fprintf(stderr, "forward: cannot create a TCP connection: %s\n", error.message());
            } else {
                flow->descriptor = info.descriptor;
                tcp_[info.descriptor] = flow;
                // Reading starts last because the read handler needs the descriptor set above.
                read(flow);
            }
            accept();
        });
    }

    // At most one read may be outstanding, as each fills the same buffer. While the flow is paused
    // no read starts, so the client's data backs up in its socket and TCP slows the client down;
    // on_buffer_state calls here again to resume.
    void read(const std::shared_ptr<TcpFlow>& flow) {
        if (flow->reading || flow->paused || flow->closed) {
            return;
        }
        flow->reading = true;
        flow->socket.async_read_some(asio::buffer(flow->read_buffer), bind_handler_memory(flow->read_memory, [this, flow](
                                                                          const boost::system::error_code& e,
                                                                          std::size_t n) {
            // Cleared first, or the read at the end of this handler would return at once.
            flow->reading = false;
            if (flow->closed) {
                return;
            }
            if (e) {
                // End of file means the client has finished sending but may still be receiving, so
                // it is passed on as a FIN and the downstream side stays open. Other errors end
                // the flow with a reset.
                if (e == asio::error::eof) {
                    corvane_send_tcp_fin(nullptr, flow->descriptor);
                } else {
                    corvane_send_tcp_rst(nullptr, flow->descriptor);
                }
                return;
            }
            count_packet(flow->carried, n);
            // The next read overwrites read_buffer, so this call must be done with the bytes when
            // it returns. If it leads to a pause, the read below sees the flag and does not start.
            corvane_send_payload(nullptr, flow->descriptor, flow->read_buffer.data(), n);
            read(flow);
        }));
    }

    // The size is added before the comparison, which is strict: with a 16 MiB warm-up, 256 full
    // reads of 64 KiB land exactly on the limit and the 257th is the first to count.
    void count_packet(std::size_t& carried, std::size_t n) {
        carried += n;
        if (carried > g_warm_up_bytes) {
            ++g_counters.steady_packets;
        }
    }

    // Data arriving during a write collects in pending, because the buffer being written must not
    // move. If three chunks of 1000 bytes arrive in quick succession, the first goes out alone and
    // the other two follow as one write of 2000. Swapping keeps the capacity of both buffers, so
    // once grown they need no new allocation.
    void write(const std::shared_ptr<TcpFlow>& flow) {
        if (flow->writing_now || flow->pending.empty()) {
            // The FIN is passed on just when no byte is waiting or in flight; sent sooner, it
            // would cut off the end of the stream.
            if (!flow->writing_now && flow->pending.empty() && flow->fin_pending) {
                boost::system::error_code ignored;
                flow->socket.shutdown(tcp::socket::shutdown_send, ignored);
            }
            return;
        }
        flow->writing.swap(flow->pending);
        flow->pending.clear();
        flow->writing_now = true;
        asio::async_write(flow->socket, asio::buffer(flow->writing),
                          bind_handler_memory(flow->write_memory, [this, flow](const boost::system::error_code& e,
                                                                              std::size_t) {
                              // The flag must be down before write is called again, or the call
                              // would return without sending what has collected.
                              flow->writing_now = false;
                              flow->writing.clear();
                              if (!e) {
                                  write(flow);
                              }
                          }));
    }

    // The descriptor decides the kind of flow; data for one found in neither map is dropped. TCP
    // data is copied into pending, so the caller's buffer need not outlast the call.
    void on_downstream(BridgePoolDescriptor d, const char* data, std::size_t n) {
        if (const auto it = tcp_.find(d); it != tcp_.end()) {
            auto& flow = it->second;
            flow->pending.insert(flow->pending.end(), data, data + n);
            count_packet(flow->carried, n);
            write(flow);
            return;
        }
        if (const auto it = udp_peers_.find(d); it != udp_peers_.end()) {
            auto& datagrams = udp_datagrams_[d];
            if (++datagrams > kWarmUpDatagrams) {
                ++g_counters.steady_packets;
            }
            boost::system::error_code ignored;
            // A failed send loses this datagram alone, which UDP allows.
            udp_.send_to(asio::buffer(data, n), it->second, 0, ignored);
        }
    }

    void on_buffer_state(BridgePoolDescriptor d, bool readable) {
        if (const auto it = tcp_.find(d); it != tcp_.end()) {
            it->second->paused = !readable;
            // Called for both states: on a pause the guard in read returns at once, otherwise
            // reading resumes unless a read is still outstanding.
            read(it->second);
        }
    }

    void on_fin(BridgePoolDescriptor d) {
        if (const auto it = tcp_.find(d); it != tcp_.end()) {
            // Only a flag, because data may still be queued: write shuts the socket down now or
            // after the last write completes.
            it->second->fin_pending = true;
            write(it->second);
        }
    }

    void on_closed(BridgePoolDescriptor d) {
        if (const auto it = tcp_.find(d); it != tcp_.end()) {
            // A copy of the pointer, since erasing the entry below destroys the map's own; the
            // write handler then keeps the flow alive. Once erased, the flow can no longer be
            // found by on_downstream, so nothing more is appended to pending.
            auto flow = it->second;
            flow->closed = true;
            // Let the last downstream bytes out before closing.
            asio::async_write(flow->socket, asio::buffer(flow->pending),
                              [flow](const boost::system::error_code&, std::size_t) {
                                  boost::system::error_code ignored;
                                  flow->socket.shutdown(tcp::socket::shutdown_send, ignored);
                              });
            tcp_.erase(it);
            return;
        }
        // A UDP flow the library ended (10 s without a datagram): the peer's
        // next datagram starts a new one.
        if (const auto it = udp_peers_.find(d); it != udp_peers_.end()) {
            // The peer's address is the key for udp_flows_ and lives in the udp_peers_ entry, so
            // that entry has to go last.
            udp_flows_.erase(it->second);
            udp_datagrams_.erase(d);
            udp_peers_.erase(it);
        }
    }

    void receive_udp() {
        udp_.async_receive_from(asio::buffer(datagram_), peer_, bind_handler_memory(udp_memory_, [this](
                                                                    const boost::system::error_code& e, std::size_t n) {
            if (e) {
                return;
            }
            // One socket serves all peers, so the sender's address tells the flows apart.
            // datagram_ and peer_ are shared too, and the next receive starts after this datagram
            // is dealt with.
            auto it = udp_flows_.find(peer_);
            if (it == udp_flows_.end()) {
                BridgePoolStartupInfo info;
                const Error error = corvane_create_connection(io_, connection_args(4, dest_udp_), &info);
                if (!error.ok() || corvane_start_connection(nullptr, info.descriptor, nullptr, 0) != kSuccess) {
                    std::fprintf(stderr, "forward: cannot create a UDP connection: %s\n", error.message());
                    // The datagram is dropped but listening goes on, so the peer's next one tries
                    // again.
                    receive_udp();
                    return;
                }
                // udp_flows_ and udp_peers_ are each other's inverse and must change together: one
                // finds the flow for a sender, the other the address for a reply.
                it = udp_flows_.emplace(peer_, info.descriptor).first;
                udp_peers_[info.descriptor] = peer_;
            }
            if (++udp_datagrams_[it->second] > kWarmUpDatagrams) {
                ++g_counters.steady_packets;
            }
            corvane_send_payload(nullptr, it->second, datagram_.data(), n);
            receive_udp();
        }));
    }

    asio::io_context& io_;
    tcp::acceptor acceptor_;
    udp::socket udp_;
    asio::steady_timer tick_;
    std::uint8_t sockets_;  // per flow: TCP flows over TCP sockets, UDP flows over UDP sockets
    std::uint8_t tcp_flow_udp_routes_;  // UDP sockets a TCP flow has beside its TCP sockets
    std::uint16_t dest_tcp_, dest_udp_;
    std::map<BridgePoolDescriptor, std::shared_ptr<TcpFlow>> tcp_;
    std::map<udp::endpoint, BridgePoolDescriptor> udp_flows_;
    std::map<BridgePoolDescriptor, udp::endpoint> udp_peers_;
    std::map<BridgePoolDescriptor, std::size_t> udp_datagrams_;
    // Not zero-filled: the forwarder's memory after the bulk echo counts only
    // the pages datagrams were read into, as a peer's malloc'd buffer does.
    std::array<char, 65536> datagram_;
    udp::endpoint peer_;
    HandlerMemory udp_memory_;
};

int forward(const Args& args) {
    // --bridges "tcp:udp,tcp:udp"
    std::vector<std::pair<std::uint16_t, std::uint16_t>> ports;
    std::string list = args.get("bridges");
    // A missing comma is taken as the end of the list. For "7001:7002,7003:7004" the first item
    // ends at 9 and the next starts at 10; that one ends at 19, and start = 20 stops the loop.
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string item = list.substr(start, comma - start);
        const std::size_t colon = item.find(':');
        // In an item without a colon, npos + 1 wraps to 0, so "7001" gives 7001 for both ports.
        // Text that is no number throws and ends in main's handler.
        ports.emplace_back(std::stoi(item.substr(0, colon)), std::stoi(item.substr(colon + 1)));
        start = comma + 1;
    }
    pb::App app_message;
    app_message.set_id(1);
    auto catalogue = std::make_shared<AppCatalogue>();
    (*catalogue)[AppID{1}] = std::make_shared<App>(&app_message, FinalServerMap{}, DatacenterMap{});
    publish_app_catalogue(catalogue);
    account_data().email = args.get("email", "bench@example.test");
    publish_bridge_pool_network(std::make_shared<BenchNetwork>(ports));
    // Created before the Forwarder, whose timer ticks it, and destroyed after the loop has ended.
    create_bridge_pool_registry();
    g_warm_up_bytes = std::size_t(args.number("warm-up-mib", 16)) * 1024 * 1024;

    asio::io_context io;
    Forwarder forwarder(io, args);
    asio::signal_set signals(io, SIGINT, SIGTERM);
    // This runs as an ordinary handler inside the loop below, not in signal context, so stop may
    // use the maps and call the library.
    signals.async_wait([&](const boost::system::error_code&, int) { forwarder.stop(); });

    // Allocations are counted only while packets of the steady state flow.
    std::size_t counted_packets = 0;
    std::size_t before = g_allocations.load();
    // Handlers run one at a time so that the allocations of each can be told apart; 0 means no
    // work is left.
    while (io.run_one() != 0) {
        corvane_bench_in_steady = g_counters.steady_packets != 0 ? 1 : 0;
        const std::size_t after = g_allocations.load();
        if (g_counters.steady_packets != counted_packets) {
            // All that the handler allocated is charged if it counted at least one steady packet.
            // One that counts a packet and allocates 3 times adds 3; a timer tick that allocates
            // 10 times and counts none adds nothing.
            g_counters.steady_allocations += after - before;
            counted_packets = g_counters.steady_packets;
        }
        // Moved on after each handler, counted or not, so that one handler's allocations are not
        // charged to the next.
        before = after;
    }
    std::printf("steady packets=%zu allocations=%zu per_packet=%.4f\n", g_counters.steady_packets,
                g_counters.steady_allocations,
                g_counters.steady_packets == 0 ? 0.0
                                               : double(g_counters.steady_allocations) / g_counters.steady_packets);
    destroy_bridge_pool_registry();
    return 0;
}

// --- echo: TCP and UDP echo servers on one port number ---

class TcpEcho : public std::enable_shared_from_this<TcpEcho> {
public:
    explicit TcpEcho(tcp::socket s) : socket_(std::move(s)) {}
    // The object must already be owned by a shared_ptr, or shared_from_this throws. Reads and
    // writes alternate on the one buffer: the next read waits until the echo is fully written. The
    // handlers hold the object, so it goes when the last one ends without starting another.
    void read() {
        socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](const boost::system::error_code& e,
                                                                                  std::size_t n) {
            if (e) {
                boost::system::error_code ignored;
                self->socket_.shutdown(tcp::socket::shutdown_send, ignored);
                return;
            }
            asio::async_write(self->socket_, asio::buffer(self->buffer_.data(), n),
                              [self](const boost::system::error_code& e2, std::size_t) {
                                  if (!e2) {
                                      self->read();
                                  }
                              });
        });
    }

private:
    tcp::socket socket_;
    std::array<char, 64 * 1024> buffer_{};
};

int echo(const Args& args) {
    asio::io_context io;
    const auto port = std::uint16_t(args.number("port", 0));
    tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::address_v4::loopback(), port));
    // Takes the number the TCP acceptor got, so with --port 0 both still share one port. If UDP
    // cannot bind it, the exception ends the program through main.
    udp::socket udp(io, udp::endpoint(asio::ip::address_v4::loopback(), acceptor.local_endpoint().port()));
    // A std::function, so that the lambda can name itself to start the next accept. It is captured
    // by reference and must outlive io.run().
    std::function<void()> accept = [&] {
        acceptor.async_accept([&](const boost::system::error_code& e, tcp::socket s) {
            if (!e) {
                s.set_option(tcp::no_delay(true));
                std::make_shared<TcpEcho>(std::move(s))->read();
                accept();
            }
        });
    };
    std::array<char, 65536> datagram{};
    udp::endpoint peer;
    std::function<void()> receive = [&] {
        udp.async_receive_from(asio::buffer(datagram), peer, [&](const boost::system::error_code& e, std::size_t n) {
            if (!e) {
                boost::system::error_code ignored;
                // Sent before the next receive starts, as that overwrites both datagram and peer.
                udp.send_to(asio::buffer(datagram.data(), n), peer, 0, ignored);
                receive();
            }
        });
    };
    accept();
    receive();
    asio::signal_set signals(io, SIGINT, SIGTERM);
    // Unlike forward, this leaves the loop without waiting for open connections to finish.
    signals.async_wait([&](const boost::system::error_code&, int) { io.stop(); });
    std::printf("echo port=%u\n", acceptor.local_endpoint().port());
    std::fflush(stdout);
    io.run();
    return 0;
}

// --- the probes ---

int rtt(const Args& args) {
    asio::io_context io;
    // A fixed source port keeps a peer that serves one client (socat) the
    // same client from round to round.
    udp::socket socket(io, udp::endpoint(asio::ip::address_v4::loopback(), std::uint16_t(args.number("bind", 0))));
    // Connecting a UDP socket sends nothing; it fixes the destination and makes the kernel pass on
    // datagrams from that address alone.
    socket.connect(udp::endpoint(asio::ip::make_address(args.get("host", "127.0.0.1")),
                                 std::uint16_t(args.number("port", 0))));
    const long count = args.number("count", 2000);
    std::vector<double> samples;
    std::array<char, 64> out{};
    std::array<char, 2048> in{};
    int lost = 0;
    // The first 100 rounds warm the path up: the default count of 2000 sends 2100 datagrams and
    // yields at most 2000 samples.
    for (long i = 0; i < count + 100; ++i) {
        // The round number marks the datagram, so a late echo of an earlier round is not taken for
        // this one.
        std::memcpy(out.data(), &i, sizeof i);
        const auto start = std::chrono::steady_clock::now();
        socket.send(asio::buffer(out));
        bool answered = false;
        // Wait up to one second for this datagram's echo; stale echoes are skipped.
        while (!answered) {
            // A blocking receive would hang on a lost datagram; this one returns would_block, and
            // poll does the waiting in steps of at most 10 ms. It wakes as soon as data arrives,
            // so the step does not round the samples.
            socket.non_blocking(true);
            boost::system::error_code e;
            const std::size_t n = socket.receive(asio::buffer(in), 0, e);
            if (!e && n >= sizeof i && std::memcmp(in.data(), &i, sizeof i) == 0) {
                answered = true;
                break;
            }
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(1)) {
                break;
            }
            if (e == asio::error::would_block) {
                ::pollfd p{socket.native_handle(), POLLIN, 0};
                ::poll(&p, 1, 10);
            }
        }
        if (!answered) {
            // Warm-up losses count here too. A lost datagram gives no sample, so the percentiles
            // describe answered rounds only.
            ++lost;
            continue;
        }
        if (i >= 100) {  // warm-up excluded
            samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::sort(samples.begin(), samples.end());
    if (samples.empty()) {
        std::printf("rtt p50_us=nan p99_us=nan lost=%d\n", lost);
        return 1;
    }
    // With 2000 sorted samples these are indexes 1000 and 1980.
    std::printf("rtt p50_us=%.1f p99_us=%.1f lost=%d\n", samples[samples.size() / 2],
                samples[std::min(samples.size() - 1, samples.size() * 99 / 100)], lost);
    return 0;
}

// Sending and reading need separate threads: if nothing were read during the sending, the echoes
// would fill the socket buffers, the echo server would stop reading, and both ends would wait for
// ever.
int bulk(const Args& args) {
    asio::io_context io;
    tcp::socket socket(io);
    socket.connect(tcp::endpoint(asio::ip::make_address(args.get("host", "127.0.0.1")),
                                 std::uint16_t(args.number("port", 0))));
    socket.set_option(tcp::no_delay(true));
    const std::size_t total = std::size_t(args.number("mib", 64)) * 1024 * 1024;
    std::vector<char> out(64 * 1024, 'b');
    std::vector<char> in(64 * 1024);
    std::size_t sent = 0, received = 0;
    const auto start = std::chrono::steady_clock::now();
    std::thread reader([&] {
        boost::system::error_code e;
        while (received < total && !e) {
            received += socket.read_some(asio::buffer(in), e);
        }
    });
    // Separate from the reader's own error variable, so the threads share neither it nor a
    // counter; received is read here after the join.
    boost::system::error_code e;
    while (sent < total && !e) {
        sent += asio::write(socket, asio::buffer(out.data(), std::min(out.size(), total - sent)), e);
    }
    // The clock is read after the join, so the time runs until the last byte is back.
    reader.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Counts one direction, in units of 10^6 bytes, while mib is binary: 64 MiB in 0.5 s prints
    // 134.2.
    std::printf("bulk mib=%zu seconds=%.3f mb_per_s=%.1f complete=%d\n", total >> 20, seconds,
                double(received) / 1e6 / seconds, received == total ? 1 : 0);
    return received == total ? 0 : 1;
}

}  // namespace

// Exits with 2 for a missing or unknown mode and 1 for an exception, such as a failed bind or
// connect; otherwise the mode's own result is the exit code.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: corvane-tunnel-bench forward --bridges T:U[,T:U] --sockets N [--udp-routes N] "
                     "--dest-tcp P --dest-udp P [--listen-tcp P --listen-udp P]\n"
                     "       corvane-tunnel-bench echo [--port P]\n"
                     "       corvane-tunnel-bench rtt --port P [--count N] [--bind P]\n"
                     "       corvane-tunnel-bench bulk --port P [--mib N]\n");
        return 2;
    }
    const std::string mode = argv[1];
    const Args args = parse(argc, argv);
    try {
        if (mode == "forward") {
            return forward(args);
        }
        if (mode == "echo") {
            return echo(args);
        }
        if (mode == "rtt") {
            return rtt(args);
        }
        if (mode == "bulk") {
            return bulk(args);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "corvane-tunnel-bench %s: %s\n", mode.c_str(), e.what());
        return 1;
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}
