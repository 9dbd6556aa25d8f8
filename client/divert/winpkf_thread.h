#pragma once
// The packet-diversion engine on the packet-filter driver: for one proxy
// run it captures every TCP and UDP frame of the machine (but the special
// ranges of the static filter table), decides by owner process, app and
// rule, and turns proxified flows around inside the machine to the local
// server; the local server's replies are turned back into frames from the
// destination server. Frames nobody consumes are re-injected unchanged.
//
// Threads: made, started and stopped on the GUI thread; the packet loop
// runs on a detached thread of its own, which alone touches the read
// request, the queues, the adapters, the fragment tables and the owner
// cache. The control blocks are shared with the local server under their
// locks. Signals from the packet thread reach GUI receivers queued.

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/apps/countable.h"
#include "client/apps/udp_packet_filter.h"
#include "client/apps/wildcard_mask.h"
#include "client/core/build_literals.h"
#include "client/core/ip_prefix_set.h"
#include "client/divert/firewall_detector.h"
#include "client/divert/fragment_assembler.h"
#include "client/divert/nf_udp_endpoint.h"
#include "client/divert/packet_sniffer.h"
#include "client/divert/winpk_filter.h"
#include "client/divert/winpkf_frame.h"
#include "client/platform/net/packet_headers.h"
#include "client/platform/net/proxy_conn.h"
#include "client/platform/net/tcp_connections.h"
#include "client/proxy/divert_thread.h"
#include "client/proxy/proxy_conn_owner_cache.h"
#include "compat/ndisapi/ndisapi.h"
#include "compat/netfilter/nfapi.h"

namespace corvane {

class App;
class ClientBase;
class Connection;
class DnsRedirector;
class GameRedirector;
class ProtocolControlBlocks;
class TrafficShaper;
class TrafficShaperService;
struct ProxyRule;

// Frames waiting to be re-injected after one read: up the stack (mode 1)
// or out to the network (mode 0).
class ReinjectQueue {
public:
    static constexpr std::size_t kCapacity = 10;
    explicit ReinjectQueue(int mode) : mode(mode) {}

    // Throws std::runtime_error when full.
    void push(ndisapi::INTERMEDIATE_BUFFER* packet);
    std::size_t size() const { return request.dwPacketsNumber; }
    // Sends what is queued (nothing when empty) and empties the queue.
    void flush(ndisapi::CNdisApi& api, ndisapi::HANDLE adapter);

    const int mode;
    ndisapi::ETH_M_REQUEST request{};
};

class WinpkFilterThread final : public DivertThread,
                                public nfapi::NfEventHandler,
                                public Countable<WinpkFilterThread>,
                                public std::enable_shared_from_this<WinpkFilterThread> {
    Q_OBJECT
public:
    // What the diversion takes from the application object at construction.
    struct Environment {
        std::shared_ptr<ClientBase> client_base;
        std::shared_ptr<TrafficShaperService> traffic_shaper;
        std::vector<std::shared_ptr<UdpPacketFilter>> udp_packet_filters;  // the domain name server
        bool has_apps_registry = false;
        std::vector<App*> apps;  // the registry's order
        std::vector<int> ipv6_final_servers;  // ids of final servers that carry IPv6
        // The owner of a flow; empty: the system's socket tables.
        std::function<std::shared_ptr<ProxyConnOwner>(const ProxyConn&)> owner_of;
        std::function<void(const QString& title, const QString& text)> show_error;
        // Runs a task on the GUI thread while the context lives.
        std::function<void(QObject* context, std::function<void()> task)> post_to_main;
        std::function<std::chrono::steady_clock::time_point()> now = [] { return std::chrono::steady_clock::now(); };
        // Told once per run, on the packet thread, when the first adapter
        // list is ready (the firewall check starts from it).
        std::function<void(const Adapters&)> on_adapters;
        // The firewall check's public host (its port is 443) and how long it
        // waits for the local server's answer.
        QString firewall_test_host = build_literals::firewall_test_host();
        std::chrono::milliseconds firewall_reply_wait = FirewallDetector::kReplyWait;
        std::uint32_t own_pid = 0;
        bool dont_ignore_192168 = false;  // the "dont-ignore-19216800" flag
        // NetFilter: resets the system's TCP connections a predicate picks;
        // empty: the system's closer.
        std::function<bool(TcpClosePredicate)> close_tcp_connections;
        // NetFilter: closes one core-library connection (run on the core
        // I/O thread); empty: the library's own call.
        std::function<void(std::uint64_t descriptor, const char* reason)> close_connection;
        // Ends one core-library TCP connection with a reset to its server
        // (run on the core I/O thread); empty: the library's own call.
        std::function<void(std::uint64_t descriptor)> reset_connection;
    };
    static Environment application_environment();
    // How long a stop waits for the local server's teardown (see shutdown).
    static constexpr std::chrono::milliseconds kTeardownWait{1000};

    WinpkFilterThread(DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> pcbs,
                      Environment environment = application_environment());
    ~WinpkFilterThread() override;

    // --- lifecycle (GUI thread) -------------------------------------------
    void set_local_tcp_server_ports(std::uint16_t ipv4, std::uint16_t ipv6) override;
    void set_local_udp_server_port(std::uint16_t port) override;
    bool start() override;
    void stop(bool synchronous) override;
    void on_app_status_changed(App* app) override;
    void set_packet_notifications_enabled(bool enabled);
    bool packet_notifications_enabled() const { return packet_notifications.load(); }
    bool is_running() const { return running.load(); }

    // --- decisions -----------------------------------------------------------
    bool can_fs_proxify_ipv6(const App* app) const;
    bool find_apps_by_file_name(const std::wstring& module, std::vector<App*>& out) const;
    // The decision code (2 proxify, 3 drop, 4 pass) of a flow of the owner.
    int decide_connection(const ProxyConn& flow, const ProxyConnOwner& owner, App** app,
                          std::shared_ptr<ProxyRule>* rule, bool* ignored) const;
    const IpPrefixSet& ignored() const { return ignored_destinations; }
    // The never-diverted range that holds the address ("10.0.0.0/8");
    // null when none does.
    const char* ignored_range(const boost::asio::ip::address& address) const;
    // The app of a decision's log line, or the range that passed the flow.
    std::string decided_by(const ProxyConn& flow, const App* app, bool ignored) const;
    // The static filter table the packet thread loads into the driver.
    ndisapi::STATIC_FILTER_TABLE packet_filter_table() const;

    // --- frame handlers (packet thread) ---------------------------------------
    // true: consumed (re-injected rewritten, or dropped); false: the loop
    // re-injects the frame unchanged in its own direction.
    bool process_outbound_frame(ndisapi::CNdisApi& api, ndisapi::ETH_REQUEST& request, const IpHeaderView& ip,
                                std::optional<std::chrono::steady_clock::time_point> batch_time,
                                ReinjectQueue& mstcp);
    bool process_inbound_frame(ndisapi::CNdisApi& api, ndisapi::ETH_REQUEST& request, const IpHeaderView& ip);

    std::atomic<std::uint64_t> dropped_upstream_datagrams{0};

    // --- NetFilter back-end (winpkf_nfsdk*.cpp) ---------------------------------
    // Driver threads, several at once.
    void tcpConnectRequest(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) override;
    void udpCreated(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO* info) override;
    void udpClosed(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO* info) override;
    void udpReceive(nfapi::ENDPOINT_ID id, const unsigned char* remote_address, const char* buf, int len,
                    nfapi::NF_UDP_OPTIONS* options) override;
    void udpSend(nfapi::ENDPOINT_ID id, const unsigned char* remote_address, const char* buf, int len,
                 nfapi::NF_UDP_OPTIONS* options) override;
    // A connect the driver refused or could not redirect (ConnectFailures).
    void nf_connect_failed(nfapi::ENDPOINT_ID id, const nfapi::NF_TCP_CONN_INFO& info, const char* reason);

    bool apply_nfsdk_rules();
    static void add_allowed_process_rules(std::vector<nfapi::NF_RULE_EX>& rules);
    static bool check_nfsdk_status(nfapi::NF_STATUS status, const char* operation, std::uint64_t endpoint_id);
    struct DriverVersionCheck {
        bool matches = false;
        bool done = false;
    };
    DriverVersionCheck check_nfsdk_driver_version();
    bool redirect_game_connection(const ProxyConn& conn, nfapi::NF_TCP_CONN_INFO& info);
    void redirect_connect_to_local_server(nfapi::NF_TCP_CONN_INFO& info);
    std::wstring process_module_name(std::uint32_t pid, bool* from_kernel = nullptr);
    void reset_udp_sockets();
    bool close_active_tcp_connections_to_proxify(const App* app);
    void close_app_tcp_connections(const App* app);
    // A switched-off app's carried TCP connections: each still open resets
    // its server at once (see winpkf_nfsdk.cpp).
    void reset_app_tcp_connections(const App* app);
    void close_app_udp_connections(const App* app);
    void close_udp_endpoint_connections(std::uint64_t endpoint_id);
    PacketSniffer& packet_sniffer() { return sniffer; }
    // Tests: the tracked UDP sockets.
    std::size_t nf_udp_endpoint_count();
    std::optional<NfUdpEndpoint> nf_udp_endpoint(std::uint64_t id);

signals:
    void outbound_packet_intercepted(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner, int payload_size);
    void inbound_packet_intercepted(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner, int payload_size);

private:
    struct PatternRow {
        std::u16string text;
        WildcardMask mask;
        std::shared_ptr<std::vector<App*>> apps;
    };

    // Waits for the local server's teardown, then ends the packet loop or
    // lets go of the NetFilter driver, and tells `stopped`.
    void shutdown();
    void await_local_server_teardown();
    // Packet filter: a flow turned around to the local server has not ended
    // yet, and the packet loop still runs to carry its end.
    bool turned_around_tcp_flows_live();
    bool start_nfsdk();
    void shutdown_nfsdk();
    bool record_nf_udp_flow(const ProxyConn& flow, const std::shared_ptr<ProxyConnOwner>& owner, const UdpRuleInfo& rule,
                            std::uint64_t endpoint_id, const nfapi::NF_UDP_OPTIONS* options);
    void enqueue_upstream_datagram(const ProxyConn& flow, const unsigned char* remote_address, const char* data,
                                   int length);
    bool close_tcp(TcpClosePredicate predicate);
    void close_connections(std::vector<std::uint64_t> descriptors, const char* reason);
    void reset_connections(std::vector<std::weak_ptr<Connection>> connections);
    TrafficShaper* shaper() const;
    void run_winpktfilter();
    void packet_loop(WinpkFilter& filter);
    bool set_packet_filter_table();
    void fill_ignored_destinations();
    void recache_app_file_names();
    void index_app_file_name(App* app, const std::u16string& name);
    // `reuse` false: the owner cache reads the system's tables again.
    std::shared_ptr<ProxyConnOwner> owner_of(const ProxyConn& flow, bool reuse = true);

    bool redirect_outbound_tcp(App* app, const ProxyConn& flow, std::shared_ptr<ProxyConnOwner> owner,
                               std::shared_ptr<ProxyRule> rule, ndisapi::ETH_REQUEST& request, const IpHeaderView& ip,
                               std::uint8_t* tcp, ReinjectQueue& mstcp);
    bool return_ls_tcp_reply(ndisapi::ETH_REQUEST& request, const IpHeaderView& ip, std::uint8_t* tcp,
                             ReinjectQueue& mstcp);
    bool redirect_outbound_udp(App* app, const ProxyConn& flow, std::shared_ptr<ProxyConnOwner> owner,
                               std::shared_ptr<ProxyRule> rule, ndisapi::CNdisApi& api, ndisapi::ETH_REQUEST& request,
                               const IpHeaderView& ip, const FrameTransport& t,
                               std::optional<std::chrono::steady_clock::time_point> batch_time);
    void return_ls_udp_reply(ndisapi::CNdisApi& api, ndisapi::ETH_REQUEST& request, const IpHeaderView& ip,
                             const FrameTransport& t);
    std::optional<UdpPacketVerdict> process_inbound_udp(const IpHeaderView& ip, const FrameTransport& t);
    // Sends a reassembled datagram's frames up the stack; false when one failed.
    bool inject_datagram(ndisapi::CNdisApi& api, ndisapi::HANDLE adapter, FragmentAssembler::Group& datagram,
                         std::uint16_t src_port_net, std::uint16_t dst_port_net);
    void fatal_send_failure(const char* log_text, const char* user_text);
    // Packet thread: hands the first adapter list to a GUI-thread task that
    // makes and starts the firewall detector.
    void post_firewall_detector(const Adapters& adapters);

    const Environment env_;
    std::atomic<bool> running{false};
    std::atomic<bool> stop_requested{false};
    const DivertDriver driver;
    std::shared_ptr<WinpkFilterThread> self;
    std::shared_ptr<ClientBase> client_base;
    std::shared_ptr<ProtocolControlBlocks> pcbs;
    std::vector<std::shared_ptr<GameRedirector>> game_redirectors;
    std::vector<std::shared_ptr<UdpPacketFilter>> udp_packet_filters;
    std::shared_ptr<TrafficShaperService> traffic_shaper;
    std::unique_ptr<DnsRedirector> dns_redirector;
    std::atomic<bool> packet_notifications{false};
    std::atomic<std::uint16_t> tcp_ls_port_v4{0}, tcp_ls_port_v6{0}, udp_ls_port{0};  // network order
    std::mutex terminated_mutex;
    std::condition_variable terminated_cv;
    bool terminated = false;
    bool thread_started = false;
    bool ever_ran_ = false;
    std::atomic<bool> stop_reported_{false};
    std::weak_ptr<ndisapi::CNdisApi> ndis_api;
    std::shared_ptr<ndisapi::Event> stop_event, adapter_list_event;
    IpPrefixSet ignored_destinations;
    std::unordered_map<std::u16string, std::shared_ptr<std::vector<App*>>> exe_names;
    std::vector<PatternRow> exe_patterns;
    std::vector<App*> matched_apps;
    FragmentAssembler fragment_groups{false};  // flows of outbound UDP fragments
    FragmentAssembler outbound_fragments;      // proxified datagrams towards the local server
    FragmentAssembler reply_fragments;     // from the local server
    std::unique_ptr<ProxyConnOwnerCache> owner_cache;
    std::vector<int> ipv6_final_servers;
    std::uint64_t frame_number = 0;
    // Set by the firewall check while it waits for the local server's reply.
    std::atomic<std::atomic<bool>*> firewall_replied_{nullptr};
    std::atomic<FirewallDetector*> firewall_detector{nullptr};  // GUI thread makes and deletes it
    PacketSniffer sniffer;
    // The driver's word on connects it could not carry out as decided.
    struct ConnectFailures final : nfapi::NF_ConnectEventHandler {
        explicit ConnectFailures(WinpkFilterThread& thread) : thread(thread) {}
        void tcpConnectFailed(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info, const char* reason) override {
            if (info != nullptr) thread.nf_connect_failed(id, *info, reason != nullptr ? reason : "");
        }
        WinpkFilterThread& thread;
    } connect_failures{*this};
    // The driver's word on its own rules, which another program deleted:
    // put back (a line), or lost, when the game's flows go on direct (the
    // proxy stops with the driver's error, never showing them as carried).
    struct DriverEvents final : nfapi::NF_DriverEventHandler {
        explicit DriverEvents(WinpkFilterThread& thread) : thread(thread) {}
        void rulesRestored(const char* what) override;
        void rulesLost(const char* reason) override;
        WinpkFilterThread& thread;
    } driver_events{*this};
    std::mutex nf_udp_endpoints_mutex;
    std::unordered_map<std::uint64_t, NfUdpEndpoint> nf_udp_endpoints;
    // The DNS redirector's copy buffer is one for all driver threads: the
    // rewrite and the delivery of the copy happen under this lock.
    std::mutex dns_copy_mutex;
    bool nf_attached = false;
};

}  // namespace corvane
