#include "client/divert/winpkf_thread.h"

#include <QCoreApplication>
#include <QPointer>

#include <boost/asio/ip/address.hpp>
#include <boost/format.hpp>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <shared_mutex>
#include <stdexcept>
#include <thread>

#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/core/command_line_interface.h"
#include "client/core/thread_handoff.h"
#include "client/divert/dns_redirector.h"
#include "client/divert/game_redirector.h"
#include "client/divert/winpkf_trace.h"
#include "client/log/log.h"
#include "client/platform/base/wait_objects.h"
#include "client/proxy/protocol_control_blocks.h"

namespace corvane {
namespace {

std::uint16_t to_net(std::uint16_t host) {
    return static_cast<std::uint16_t>((host >> 8) | (host << 8));
}

}  // namespace

void ReinjectQueue::push(ndisapi::INTERMEDIATE_BUFFER* packet) {
    if (request.dwPacketsNumber >= kCapacity) throw std::runtime_error("No free space in the buffer to enqueue packet");
    request.EthPacket[request.dwPacketsNumber++] = packet;
}

void ReinjectQueue::flush(ndisapi::CNdisApi& api, ndisapi::HANDLE adapter) {
    if (request.dwPacketsNumber == 0) return;
    request.hAdapterHandle = adapter;
    if (mode == 1) {
        api.SendPacketsToMstcp(&request);
    } else {
        api.SendPacketsToAdapter(&request);
    }
    request.dwPacketsNumber = 0;
}

WinpkFilterThread::Environment WinpkFilterThread::application_environment() {
    Environment environment;
    environment.own_pid = static_cast<std::uint32_t>(::getpid());
    environment.dont_ignore_192168 = CommandLineInterface::is_set("dont-ignore-19216800");
    // A task without a context of its own lives as long as the application.
    environment.show_error = [](const QString& title, const QString& text) {
        CorvaneApp::postToMainThread(QCoreApplication::instance(), [title, text] {
            if (auto* app = CorvaneApp::instance()) app->showError(title, text);
        });
    };
    environment.post_to_main = [](QObject* context, std::function<void()> task) {
        CorvaneApp::postToMainThread(context != nullptr ? context : QCoreApplication::instance(), std::move(task));
    };
    CorvaneApp* app = CorvaneApp::instance();
    if (app == nullptr) return environment;
    environment.client_base = app->clientBase();
    environment.traffic_shaper = app->trafficShaper();
    if (auto filter = std::dynamic_pointer_cast<UdpPacketFilter>(app->domainNameServer())) {
        environment.udp_packet_filters.push_back(std::move(filter));
    }
    if (AppsRegistry* registry = app->appsRegistry()) {
        environment.has_apps_registry = true;
        for (const auto& [key, entry] : registry->apps) environment.apps.push_back(entry);
    }
    if (const auto map = app->networkMap()) {
        for (const auto& server : map->final_servers()) {
            if (server && server->can_proxify_ipv6) environment.ipv6_final_servers.push_back(server->id);
        }
    }
    return environment;
}

WinpkFilterThread::WinpkFilterThread(DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> pcbs,
                                     Environment environment)
    : env_(std::move(environment)), driver(driver), pcbs(std::move(pcbs)), sniffer(this, env_.own_pid, env_.owner_of) {
    client_base = env_.client_base;
    traffic_shaper = env_.traffic_shaper;
    udp_packet_filters = env_.udp_packet_filters;
    for (App* app : env_.apps) {
        if (app == nullptr) continue;
        for (const auto& redirector : app->cdn_redirectors) {
            if (auto game = std::dynamic_pointer_cast<GameRedirector>(redirector)) game_redirectors.push_back(game);
        }
    }
    recache_app_file_names();
    for (int id : env_.ipv6_final_servers) {
        const auto at = std::lower_bound(ipv6_final_servers.begin(), ipv6_final_servers.end(), id);
        if (at == ipv6_final_servers.end() || *at != id) ipv6_final_servers.insert(at, id);
    }
    fill_ignored_destinations();
    if (!env_.owner_of) owner_cache = std::make_unique<ProxyConnOwnerCache>();
}

WinpkFilterThread::~WinpkFilterThread() {
    // The detector lives on the GUI thread; it is deleted there.
    if (FirewallDetector* detector = firewall_detector.exchange(nullptr)) {
        QPointer<FirewallDetector> guarded(detector);
        if (env_.post_to_main) {
            env_.post_to_main(nullptr, [guarded] {
                if (guarded) guarded->deleteLater();
            });
        }
    }
}

void WinpkFilterThread::post_firewall_detector(const Adapters& adapters) {
    if (!env_.post_to_main) return;
    std::vector<DetectorAdapter> copies;
    for (const auto* adapter : adapters) copies.push_back({adapter->mac, adapter->handle});
    auto api = ndis_api.lock();
    auto keep = shared_from_this();
    env_.post_to_main(this, [keep, api, copies = std::move(copies)] {
        const std::uint16_t port = static_cast<std::uint16_t>((keep->tcp_ls_port_v4 >> 8) | (keep->tcp_ls_port_v4 << 8));
        auto* detector = new FirewallDetector(port, nullptr, keep->env_.firewall_reply_wait);
        keep->firewall_replied_ = &detector->local_server_replied;
        keep->firewall_detector = detector;
        WinpkFilterThread* thread = keep.get();
        connect(detector, &FirewallDetector::firewall_detected, thread,
                [thread] { emit thread->specific_error_occurred(ProxyErrorCode::firewall_blocks); });
        detector->start(api, keep->env_.firewall_test_host, 443, copies);
    });
}

std::shared_ptr<ProxyConnOwner> WinpkFilterThread::owner_of(const ProxyConn& flow, bool reuse) {
    return env_.owner_of ? env_.owner_of(flow) : owner_cache->get_owner(flow, reuse);
}

void WinpkFilterThread::set_local_tcp_server_ports(std::uint16_t ipv4, std::uint16_t ipv6) {
    if (running.load()) {
        Log::error("[Proxy] Port of local TCP server must be set before thread start");
        return;
    }
    tcp_ls_port_v4 = to_net(ipv4);
    tcp_ls_port_v6 = to_net(ipv6);
}

void WinpkFilterThread::set_local_udp_server_port(std::uint16_t port) {
    if (running.load() && driver == DivertDriver::winpkf) {
        Log::error("[Proxy] Port of local UDP server must be added before thread start");
        return;
    }
    udp_ls_port = to_net(port);
}

void WinpkFilterThread::set_packet_notifications_enabled(bool enabled) {
    packet_notifications.exchange(enabled);
    Log::debug(std::string("[Proxy] Notifications about intercepted packets is ") + (enabled ? "enabled" : "disabled"));
    if (driver == DivertDriver::nfsdk && running.load()) apply_nfsdk_rules();
}

void WinpkFilterThread::on_app_status_changed(App* app) {
    if (Log::enabled() && app != nullptr) {
        Log::debug(boost::format("[proxy] APP status changed: %1%, enabled=%2%") % app->name.toStdString() %
                   (app->is_enabled() ? 1 : 0));
    }
    if (app == nullptr) return;
    if (driver != DivertDriver::nfsdk) {
        // The packet loop reads the app's state frame by frame and sends a
        // switched-off app's frames direct; its carried flows end now, so
        // that the server's replies to them reach the game at once.
        if (!app->is_enabled()) {
            close_app_udp_connections(app);
            reset_app_tcp_connections(app);
        }
        return;
    }
    if (app->is_enabled()) {
        reset_udp_sockets();
        close_active_tcp_connections_to_proxify(app);
    } else {
        close_app_udp_connections(app);
        close_app_tcp_connections(app);
        // The game's sockets are reset, and the local server hears it; the
        // relay hears the reset also where the local server could not.
        reset_app_tcp_connections(app);
    }
}

bool WinpkFilterThread::start() {
    if (running.load()) {
        Log::warning("[Proxy] Already started");
        return true;
    }
    if (tcp_ls_port_v4.load() == 0) {
        emit generic_error_occurred(QStringLiteral("Port of local TCP server is not defined"));
        return false;
    }
    if (udp_ls_port.load() == 0 && driver == DivertDriver::winpkf) {
        emit generic_error_occurred(QStringLiteral("Port of local UDP server is not defined"));
        return false;
    }
    if (!traffic_shaper) {
        emit generic_error_occurred(QStringLiteral("Traffic shaper is not set"));
        return false;
    }
    running.exchange(true);
    ever_ran_ = true;
    if (driver == DivertDriver::nfsdk) {
        // Held before the driver is tried: a start that fails is ended by the
        // stop that follows, whose shutdown may run on a thread of its own
        // after the proxy has let this object go.
        self = shared_from_this();
        return start_nfsdk();
    }
    self = shared_from_this();
    thread_started = true;
    std::thread(&WinpkFilterThread::run_winpktfilter, this).detach();
    return true;
}

void WinpkFilterThread::stop(bool synchronous) {
    if (!running.exchange(false)) {
        // A start refused before anything ran still ends with `stopped`, once,
        // so that the proxy that asked is released; queued, since the caller
        // may be the proxy's own start.
        if (!ever_ran_ && !stop_reported_.exchange(true)) {
            post_queued(this, [keep = shared_from_this()] { emit keep->stopped(); });
        }
        return;
    }
    // The NetFilter handlers pass what comes from now on; the packet loop
    // runs on until shutdown ends it.
    if (driver == DivertDriver::nfsdk) stop_requested = true;
    Log::debug("[Proxy] Stopping thread...");
    if (synchronous) {
        shutdown();
    } else {
        std::thread(&WinpkFilterThread::shutdown, this).detach();
    }
}

bool WinpkFilterThread::turned_around_tcp_flows_live() {
    {
        std::lock_guard lock(terminated_mutex);
        if (terminated) return false;  // nothing turns them around any more
    }
    std::shared_lock lock(pcbs->tcp_lock);
    return std::any_of(pcbs->tcp_blocks.begin(), pcbs->tcp_blocks.end(),
                       [](const auto& entry) { return entry.second.app != nullptr; });
}

// The local server resets the game's TCP connections as the proxy stops. On
// the packet filter those resets reach the game only through this capture,
// and on both back-ends the application must hear of the closed connections
// before it hears that the proxy stopped. A diversion that stops on its own
// has no server stop to wait for.
void WinpkFilterThread::await_local_server_teardown() {
    if (!pcbs || !pcbs->server_stopping.load()) return;
    const auto until = std::chrono::steady_clock::now() + kTeardownWait;
    for (;;) {
        if (pcbs->server_closed.load() &&
            (driver != DivertDriver::winpkf || !thread_started || !turned_around_tcp_flows_live())) {
            return;
        }
        if (std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Log::warning(pcbs->server_closed.load() ? "[Proxy] Game connections still open at the end of the capture"
                                            : "[Proxy] Local server did not close its connections in time");
}

void WinpkFilterThread::shutdown() {
    await_local_server_teardown();
    if (driver == DivertDriver::winpkf && thread_started) {
        {
            std::lock_guard lock(terminated_mutex);
            stop_requested = true;
            if (stop_event) stop_event->set();
        }
        Log::debug("WinpkFilter wait termination...");
        std::unique_lock lock(terminated_mutex);
        terminated_cv.wait(lock, [this] { return terminated; });
        Log::debug("WinpkFilter stopped");
    }
    if (driver == DivertDriver::nfsdk) shutdown_nfsdk();
    emit stopped();
    if (Log::enabled() && dropped_upstream_datagrams.load() > 0) {
        Log::warning(boost::format("[Proxy] Total dropped upstream datagrams: %1%") % dropped_upstream_datagrams.load());
    }
    auto keep = std::move(self);  // may destroy this object when it goes
}

void WinpkFilterThread::run_winpktfilter() {
    std::unique_ptr<WinpkFilter> filter;
    // Whatever way the run ends, the driver is let go before the end is told,
    // so that a stop that returns leaves nothing of this run behind.
    struct ExitGuard {
        WinpkFilterThread* thread;
        std::unique_ptr<WinpkFilter>& filter;
        ~ExitGuard() {
            if (auto api = thread->ndis_api.lock()) api->SetAdapterListChangeEvent(nullptr);
            if (filter) {
                filter->release_api();
                filter.reset();
            }
            std::lock_guard lock(thread->terminated_mutex);
            thread->adapter_list_event.reset();
            thread->stop_event.reset();
            thread->terminated = true;
            thread->terminated_cv.notify_all();
        }
    } guard{this, filter};
    try {
        filter = std::make_unique<WinpkFilter>();
        auto api = filter->api();
        if (!api) {
            emit generic_error_occurred(QStringLiteral("WinpkFilter API is not available"));
            return;
        }
        ndis_api = api;
        if (!api->IsDriverLoaded()) {
            emit specific_error_occurred(ProxyErrorCode::driver_not_loaded);
            return;
        }
        if (Log::enabled()) Log::debug((boost::format("[Proxy] Driver version: %08X") % api->GetVersion()).str());
        auto list_event = std::make_shared<ndisapi::Event>();
        {
            std::lock_guard lock(terminated_mutex);
            adapter_list_event = list_event;
        }
        if (list_event->fd() < 0 || !api->SetAdapterListChangeEvent(list_event)) {
            emit generic_error_occurred(QStringLiteral("Cannot subscribe to network adapter list changed event"));
            return;
        }
        if (!set_packet_filter_table()) {
            emit generic_error_occurred(QStringLiteral("Cannot update filter rules"));
            return;
        }
        api.reset();  // the run's WinpkFilter holds the library; every use locks ndis_api
        Log::debug("[Proxy] Enter: WinpkFilter thread");
        {
            std::lock_guard lock(terminated_mutex);
            stop_event = std::make_shared<ndisapi::Event>();
            if (stop_requested.load()) stop_event->set();
        }
        packet_loop(*filter);
        Log::debug("[Proxy] Leave: WinpkFilter thread");
    } catch (const std::exception& e) {
        Log::error(std::string("[Proxy] WinpkFilter thread interrupted: ") + e.what());
    }
}

void WinpkFilterThread::packet_loop(WinpkFilter& filter) {
    bool first_pass = true;
    std::vector<ndisapi::INTERMEDIATE_BUFFER> buffers(ReinjectQueue::kCapacity);
    while (!stop_requested.load()) {
        Adapters adapters = filter.adapters();
        if (adapters.isEmpty()) {
            // Wait for an adapter to appear (or for the stop) instead of ending unnoticed.
            Log::error("[Proxy] No adapters found: " + filter.last_error.toStdString());
            const int idle[] = {adapter_list_event->fd(), stop_event->fd()};
            const auto r = wait_for_multiple_objects(idle, kInfinite);
            if (r == kWaitObject0) {
                adapter_list_event->reset();
                continue;
            }
            return;
        }
        std::vector<int> waits{adapter_list_event->fd(), stop_event->fd()};
        for (auto* adapter : adapters) waits.push_back(adapter->event ? adapter->event->fd() : -1);
        if (first_pass) {
            first_pass = false;
            if (env_.on_adapters) env_.on_adapters(adapters);
            post_firewall_detector(adapters);
        }
        ndisapi::ETH_M_REQUEST read{};
        ReinjectQueue mstcp(1);
        ReinjectQueue network(0);
        bool relist = false;
        while (!stop_requested.load() && !relist) {
            QCoreApplication::processEvents();
            const std::uint32_t r = wait_for_multiple_objects(waits, kInfinite);
            const std::uint32_t count = static_cast<std::uint32_t>(waits.size());
            if (r >= 2 && r < count) {
                WinpkFilterAdapter* adapter = adapters[static_cast<qsizetype>(r - 2)];
                adapter->event->reset();
                while (!stop_requested.load()) {
                    QCoreApplication::processEvents();
                    auto api = ndis_api.lock();
                    if (!api) return;
                    read.hAdapterHandle = adapter->handle;
                    read.dwPacketsNumber = ReinjectQueue::kCapacity;
                    read.dwPacketsSuccess = 0;
                    for (std::size_t i = 0; i < buffers.size(); ++i) read.EthPacket[i] = &buffers[i];
                    if (!api->ReadPackets(&read) || read.dwPacketsSuccess == 0) break;
                    std::optional<std::chrono::steady_clock::time_point> batch_time;
                    if (Log::enabled()) batch_time = std::chrono::steady_clock::now();
                    for (std::uint32_t i = 0; i < read.dwPacketsSuccess; ++i) {
                        ndisapi::INTERMEDIATE_BUFFER* packet = read.EthPacket[i];
                        bool consumed = false;
                        if (packet->m_Length >= 14) {
                            const std::uint16_t type = static_cast<std::uint16_t>((packet->m_IBuffer[12] << 8) |
                                                                                  packet->m_IBuffer[13]);
                            IpHeaderView ip;
                            if (type == 0x0800) ip.ipv4 = packet->m_IBuffer + 14;
                            if (type == 0x86DD) ip.ipv6 = packet->m_IBuffer + 14;
                            if (ip.ipv4 != nullptr || ip.ipv6 != nullptr) {
                                ndisapi::ETH_REQUEST one{adapter->handle, packet};
                                try {
                                    if (packet->m_dwDeviceFlags == ndisapi::PACKET_FLAG_ON_SEND) {
                                        consumed = process_outbound_frame(*api, one, ip, batch_time, mstcp);
                                    } else if (packet->m_dwDeviceFlags == ndisapi::PACKET_FLAG_ON_RECEIVE) {
                                        consumed = process_inbound_frame(*api, one, ip);
                                    }
                                } catch (const std::exception& e) {
                                    Log::error(std::string("[Proxy] Cannot process frame: ") + e.what());
                                    consumed = false;
                                }
                            }
                        }
                        if (consumed) continue;
                        // A handler that threw after queuing the frame must not see it sent twice.
                        auto& queue = (packet->m_dwDeviceFlags & ndisapi::PACKET_FLAG_ON_SEND) != 0 ? network : mstcp;
                        bool queued = false;
                        for (std::uint32_t q = 0; q < mstcp.size(); ++q) queued |= mstcp.request.EthPacket[q] == packet;
                        if (!queued) queue.push(packet);
                    }
                    network.flush(*api, adapter->handle);
                    mstcp.flush(*api, adapter->handle);
                }
            } else if (r == kWaitObject0) {
                Log::debug("[Proxy] Received notification about network adapters list changing");
                adapter_list_event->reset();
                relist = true;
            } else if (r == kWaitObject0 + 1) {
                return;
            } else if (r == kWaitAbandoned0) {
                Log::error("[Proxy] Event to detect changing of network adapters list was abandoned");
            } else if (r == kWaitAbandoned0 + 1) {
                Log::error("[Proxy] Event to detect request to stop was abandoned");
                return;
            } else if (r >= kWaitAbandoned0 + 2 && r < kWaitAbandoned0 + count) {
                Log::warning("[Proxy] Abandoned event for adapter " +
                             MacAddress::toString(adapters[static_cast<qsizetype>(r - kWaitAbandoned0 - 2)]->mac));
                // A closed descriptor stays abandoned: take the adapter list again.
                relist = true;
            } else if (r == kWaitFailed) {
                const int code = errno;
                if (Log::enabled()) Log::error("Cannot wait for adapter events: error " + std::to_string(code));
                if (env_.show_error) {
                    env_.show_error(tr("Error"), QStringLiteral("[winpkf_thread] Cannot wait for adapter events: error %1").arg(code));
                }
                stop(false);
                return;
            }
        }
    }
}

namespace {

ndisapi::STATIC_FILTER subnet_row(const char* text, std::uint32_t direction, std::uint32_t action) {
    ndisapi::STATIC_FILTER row;
    row.m_dwDirectionFlags = direction;
    row.m_FilterAction = action;
    row.m_ValidFields = ndisapi::NETWORK_LAYER_VALID;
    row.m_NetworkValidFields = ndisapi::IP_V4_FILTER_DEST_ADDRESS;
    const std::string spec(text);
    const auto slash = spec.find('/');
    const auto address = boost::asio::ip::make_address(spec.substr(0, slash));
    const int bits = std::stoi(spec.substr(slash + 1));
    if (address.is_v4()) {
        row.m_NetworkFilterSelector = ndisapi::IPV4;
        const auto bytes = address.to_v4().to_bytes();
        std::memcpy(row.m_DestAddress, bytes.data(), 4);
    } else {
        row.m_NetworkFilterSelector = ndisapi::IPV6;
        const auto bytes = address.to_v6().to_bytes();
        std::memcpy(row.m_DestAddress, bytes.data(), 16);
    }
    for (int i = 0; i < bits; ++i) row.m_DestMask[i / 8] |= static_cast<unsigned char>(0x80 >> (i % 8));
    return row;
}

constexpr const char* kBypassV4[] = {"0.0.0.0/8",       "10.0.0.0/8",      "100.64.0.0/10",  "127.0.0.0/8",
                                     "169.254.0.0/16",  "172.16.0.0/12",   "192.0.0.0/24",   "192.0.2.0/24",
                                     "192.88.99.0/24",  "192.168.0.0/16",  "198.18.0.0/15",  "198.51.100.0/24",
                                     "203.0.113.0/24",  "224.0.0.0/4",     "233.252.0.0/24", "240.0.0.0/4",
                                     "255.255.255.255/32"};
constexpr const char* kBypassV6[] = {"::/128",          "::1/128",     "::ffff:0:0/96", "::ffff:0:0:0/96",
                                     "64:ff9b::/96",    "64:ff9b:1::/48", "100::/64",   "2001::/32",
                                     "2001:20::/28",    "2001:db8::/32", "2002::/16",   "fc00::/7",
                                     "fe80::/10",       "ff00::/8"};
constexpr const char* kIgnoredV6[] = {"::/128",        "::1/128",       "::ffff:127.0.0.1/128", "64:ff9b:1::/48",
                                      "100::/64",      "2001:0000::/32", "2001:20::/28",        "2001:db8::/32",
                                      "2002::/16",     "fc00::/7",      "fe80::/10",            "ff00::/8"};

}  // namespace

ndisapi::STATIC_FILTER_TABLE WinpkFilterThread::packet_filter_table() const {
    ndisapi::STATIC_FILTER_TABLE table;
    auto& rows = table.m_StaticFilters;
    for (const char* subnet : kBypassV4) {
        if (env_.dont_ignore_192168 && std::strcmp(subnet, "192.168.0.0/16") == 0) continue;
        rows.push_back(subnet_row(subnet, ndisapi::PACKET_FLAG_ON_SEND, ndisapi::FILTER_PACKET_PASS));
    }
    for (const char* subnet : kBypassV6) {
        rows.push_back(subnet_row(subnet, ndisapi::PACKET_FLAG_ON_SEND, ndisapi::FILTER_PACKET_PASS));
    }
    for (const auto& [layer, protocol] : {std::pair{ndisapi::IPV4, 6}, {ndisapi::IPV6, 6}, {ndisapi::IPV4, 17},
                                          {ndisapi::IPV6, 17}}) {
        ndisapi::STATIC_FILTER row;
        row.m_dwDirectionFlags = ndisapi::PACKET_FLAG_ON_SEND | ndisapi::PACKET_FLAG_ON_RECEIVE;
        row.m_FilterAction = ndisapi::FILTER_PACKET_DROP_RDR;
        row.m_ValidFields = ndisapi::NETWORK_LAYER_VALID;
        row.m_NetworkFilterSelector = layer;
        row.m_NetworkValidFields = ndisapi::IP_V4_FILTER_PROTOCOL;
        row.m_Protocol = static_cast<std::uint8_t>(protocol);
        rows.push_back(row);
    }
    ndisapi::STATIC_FILTER everything;
    everything.m_dwDirectionFlags = ndisapi::PACKET_FLAG_ON_SEND | ndisapi::PACKET_FLAG_ON_RECEIVE;
    everything.m_FilterAction = ndisapi::FILTER_PACKET_PASS;
    rows.push_back(everything);
    table.m_TableSize = static_cast<std::uint32_t>(rows.size());
    return table;
}

bool WinpkFilterThread::set_packet_filter_table() {
    const auto api = ndis_api.lock();
    if (!api) return false;
    if (env_.dont_ignore_192168) Log::debug("[Proxy] Do not ignore 192.168.0.0/16");
    const auto table = packet_filter_table();
    if (!api->SetPacketFilterTable(&table)) {
        if (Log::enabled()) Log::error("[Proxy] Cannot set packet filter table");
        return false;
    }
    return true;
}

// Each ignored prefix carries its place in the two lists, so that a
// decision can name the range that passed a flow.
void WinpkFilterThread::fill_ignored_destinations() {
    if (env_.dont_ignore_192168) Log::debug("[Proxy] Do not ignore 192.168.0.0/16");
    std::uint64_t index = 0;
    for (const char* subnet : kBypassV4) {
        if (!(env_.dont_ignore_192168 && std::strcmp(subnet, "192.168.0.0/16") == 0)) {
            ignored_destinations.add(subnet, index, false);
        }
        ++index;
    }
    for (const char* subnet : kIgnoredV6) ignored_destinations.add(subnet, index++, false);
}

const char* WinpkFilterThread::ignored_range(const boost::asio::ip::address& address) const {
    std::uint64_t index = 0;
    if (!ignored_destinations.find(address, &index)) return nullptr;
    constexpr std::size_t kV4 = std::size(kBypassV4);
    if (index < kV4) return kBypassV4[index];
    if (index - kV4 < std::size(kIgnoredV6)) return kIgnoredV6[index - kV4];
    return nullptr;
}

}  // namespace corvane
