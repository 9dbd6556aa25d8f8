// The NetFilter back-end of the diversion object: attaching to the driver
// and letting go of it, the rule list, the driver check, the per-socket
// records and the closing of connections when an app changes.
#include <boost/asio/dispatch.hpp>
#include <boost/format.hpp>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <cwctype>
#include <set>

#include "client/app/client_base.h"
#include "client/app/connection.h"
#include "client/apps/app.h"
#include "client/apps/proxy_rule.h"
#include "client/divert/game_redirector.h"
#include "client/divert/traffic_shaper.h"
#include "client/divert/winpkf_thread.h"
#include "client/divert/winpkf_trace.h"
#include "client/log/log.h"
#include "client/platform/model/system_model.h"
#include "client/platform/process/process_list.h"
#include "client/platform/system/file_version.h"
#include "client/proxy/protocol_control_blocks.h"
#include "compat/netfilter/nf_queue_driver.h"
#include "libcorvane/api/connection_exports.h"

namespace corvane {
namespace {

constexpr const char* kDriverName = "nfcorvan";
constexpr const char* kDriverVersion = "1.7.0.2";
constexpr int kExtensionsVersion = 1;

constexpr std::uint32_t kAllow = 0;
constexpr std::uint32_t kFilterUdp = 2;
constexpr std::uint32_t kIndicateConnect = 16;
constexpr std::uint32_t kIndicatePackets = 128 + 256;

nfapi::NF_RULE_EX rule(std::int32_t protocol, std::uint8_t direction, std::uint16_t family, std::uint32_t flag) {
    nfapi::NF_RULE_EX made;
    std::memset(&made, 0, sizeof made);
    made.protocol = protocol;
    made.direction = direction;
    made.ip_family = family;
    made.filteringFlag = flag;
    return made;
}

std::wstring lower(std::wstring text) {
    for (auto& c : text) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

}  // namespace

TrafficShaper* WinpkFilterThread::shaper() const {
    return dynamic_cast<TrafficShaper*>(traffic_shaper.get());
}

bool WinpkFilterThread::start_nfsdk() {
    const nfapi::NF_STATUS status = nfapi::nf_init(kDriverName, this);
    if (status != nfapi::NF_STATUS_SUCCESS) {
        const int error = errno;
        Log::error(boost::format("Failed to connect to nfsdk driver: %1% / %2%") % status % error);
        // The driver model says what it lacks (the kernel's queue rule, a socket...).
        const std::string why = nfapi::model::queue_driver_error();
        if (!why.empty()) Log::error("[Proxy] Nfsdk driver: " + why);
        emit specific_error_occurred(ProxyErrorCode::driver_not_loaded);
        return false;
    }
    nf_attached = true;
    nfapi::nf_setConnectEventHandler(&connect_failures);
    nfapi::nf_setDriverEventHandler(&driver_events);
    const auto version = check_nfsdk_driver_version();
    if (!version.done) {
        emit generic_error_occurred(QStringLiteral("Driver version check failed"));
        return false;
    }
    if (!version.matches) return false;
    TrafficShaper* flow_control = shaper();
    if (flow_control != nullptr && !flow_control->init_flow_control()) {
        // The driver model says why its flow control takes no context (its
        // pacer could not start: its queue taken, the kernel's queue rule...).
        const std::string why = nfapi::model::flow_control_error();
        if (!why.empty()) Log::error("[TrafficShaper] " + why);
        emit generic_error_occurred(QStringLiteral("Cannot set up traffic shaper"));
        nfapi::nf_free();
        nf_attached = false;
        return false;
    }
    if (!apply_nfsdk_rules()) {
        emit generic_error_occurred(QStringLiteral("Cannot update filter rules"));
        if (flow_control != nullptr) flow_control->reset_flow_control();
        nfapi::nf_free();
        nf_attached = false;
        return false;
    }
    close_active_tcp_connections_to_proxify(nullptr);
    Log::debug("Nfsdk started");
    return true;
}

void WinpkFilterThread::shutdown_nfsdk() {
    if (TrafficShaper* flow_control = shaper()) flow_control->reset_flow_control();
    reset_udp_sockets();
    nfapi::nf_free();
    nf_attached = false;
    {
        std::lock_guard lock(nf_udp_endpoints_mutex);
        nf_udp_endpoints.clear();
    }
    Log::debug("Nfsdk stopped");
}

bool WinpkFilterThread::apply_nfsdk_rules() {
    std::vector<nfapi::NF_RULE_EX> rules;
    rules.reserve(11);
    if (packet_notifications.load()) {
        nfapi::nf_setIPEventHandler(&sniffer);
        rules.push_back(rule(0, 0, 0, kIndicatePackets));
    }
    auto loopback_v4 = rule(0, 0, nfapi::NF_AF_INET, kAllow);
    const unsigned char v4[4] = {127, 0, 0, 1};
    std::memcpy(loopback_v4.remoteIpAddress, v4, sizeof v4);
    rules.push_back(loopback_v4);
    auto loopback_v6 = rule(0, 0, nfapi::NF_AF_INET6, kAllow);
    loopback_v6.remoteIpAddress[15] = 1;
    rules.push_back(loopback_v6);
    add_allowed_process_rules(rules);
    rules.push_back(rule(6, 2, 0, kIndicateConnect));
    rules.push_back(rule(17, 2, 0, kFilterUdp));
    rules.push_back(rule(17, 1, 0, kFilterUdp));
    const nfapi::NF_STATUS status = nfapi::nf_setRulesEx(rules.data(), static_cast<int>(rules.size()));
    return check_nfsdk_status(status, "set rules", 0);
}

void WinpkFilterThread::add_allowed_process_rules(std::vector<nfapi::NF_RULE_EX>& rules) {
    static constexpr const char16_t* kAllowed[] = {u"fc24.exe", u"eacefsubprocess.exe", u"eaanticheat.installer.exe",
                                                   u"eaanticheat.gameservicelauncher.exe",
                                                   u"eaanticheat.gameservice.exe"};
    for (const char16_t* name : kAllowed) {
        auto row = rule(6, 2, 0, kAllow);
        // The record is packed and its name field sits at an odd offset:
        // written as bytes, never through a char16_t pointer.
        const std::u16string_view text(name);
        std::memcpy(reinterpret_cast<unsigned char*>(&row) + offsetof(nfapi::NF_RULE_EX, processName), text.data(),
                    std::min(text.size(), nfapi::NF_MAX_PROCESS_NAME - 1) * sizeof(char16_t));
        rules.push_back(row);
    }
}

bool WinpkFilterThread::check_nfsdk_status(nfapi::NF_STATUS status, const char* operation, std::uint64_t endpoint_id) {
    return check_nf_status(status, operation, endpoint_id);
}

WinpkFilterThread::DriverVersionCheck WinpkFilterThread::check_nfsdk_driver_version() {
    DriverVersionCheck result;
    const auto windows = SystemModel::windows_folder();
    if (windows.empty()) return result;
    result.done = true;
    const auto file = windows / "System32" / "drivers" / "nfcorvan.sys";
    const std::string version = get_file_version(file.wstring());
    const int extensions = nfapi::nf_getExtensionsVersion();
    Log::debug(boost::format("Nfsdk driver version: %1% (extensions v%2%)") % version % extensions);
    if (extensions == kExtensionsVersion && version == kDriverVersion) {
        result.matches = true;
        return result;
    }
    Log::warning(boost::format("Nfsdk bad driver version detected. Expected %1% (extensions v%2%)") % kDriverVersion %
                 kExtensionsVersion);
    emit specific_error_occurred(ProxyErrorCode::bad_driver_version);
    return result;
}

bool WinpkFilterThread::redirect_game_connection(const ProxyConn& conn, nfapi::NF_TCP_CONN_INFO& info) {
    if (!conn.dst_addr.is_v4()) return false;
    const auto bytes = conn.dst_addr.to_v4().to_bytes();
    std::uint32_t destination = 0;
    std::memcpy(&destination, bytes.data(), 4);
    for (const auto& redirector : game_redirectors) {
        if (!redirector || !redirector->is_started()) continue;
        std::uint32_t target = 0;
        if (!redirector->redirect_outbound(destination, target)) continue;
        std::memcpy(info.remoteAddress + 4, &target, 4);
        if (Log::enabled()) {
            boost::asio::ip::address_v4::bytes_type out;
            std::memcpy(out.data(), &target, 4);
            Log::info(boost::format("Redirected connection %1% to %2%") % conn.to_string() %
                      boost::asio::ip::address_v4(out).to_string());
        }
        return true;
    }
    return false;
}

void WinpkFilterThread::redirect_connect_to_local_server(nfapi::NF_TCP_CONN_INFO& info) {
    unsigned char* remote = info.remoteAddress;
    if (info.ip_family == nfapi::NF_AF_INET) {
        const std::uint16_t port = tcp_ls_port_v4.load();
        std::memcpy(remote + 2, &port, 2);
        const unsigned char loopback[4] = {127, 0, 0, 1};
        std::memcpy(remote + 4, loopback, 4);
        return;
    }
    const std::uint16_t port = tcp_ls_port_v6.load();
    std::memcpy(remote + 2, &port, 2);
    unsigned char loopback[16] = {};
    loopback[15] = 1;
    std::memcpy(remote + 8, loopback, 16);
}

std::wstring WinpkFilterThread::process_module_name(std::uint32_t pid, bool* from_kernel) {
    if (from_kernel != nullptr) *from_kernel = false;
    if (pid == 0) return {};
    char16_t buffer[nfapi::NF_MAX_PROCESS_NAME] = {};
    if (nfapi::nf_getProcessNameFromKernel(pid, buffer, nfapi::NF_MAX_PROCESS_NAME) != 0 && buffer[0] != u'\0') {
        const std::u16string path(buffer);
        const auto slash = path.find_last_of(u"\\/");
        const std::u16string file = slash == std::u16string::npos ? path : path.substr(slash + 1);
        const std::wstring name(file.begin(), file.end());
        // The driver knows a Windows program run by Wine by the loader: the
        // process list knows it by its own image name.
        if (!is_wine_loader(name) || !owner_cache) {
            if (from_kernel != nullptr) *from_kernel = true;
            return lower(name);
        }
    }
    if (!owner_cache) return {};
    return lower(owner_cache->get_module_name(pid));
}

void WinpkFilterThread::reset_udp_sockets() {
    std::lock_guard lock(nf_udp_endpoints_mutex);
    for (auto& [id, endpoint] : nf_udp_endpoints) {
        endpoint.flows.clear();
        nfapi::nf_udpEnableFiltering(id);
        if (Log::enabled()) Log::debug(boost::format("Reset UDP socket #%1% (%2%)") % id % format_owner(*endpoint.owner));
    }
}

std::size_t WinpkFilterThread::nf_udp_endpoint_count() {
    std::lock_guard lock(nf_udp_endpoints_mutex);
    return nf_udp_endpoints.size();
}

std::optional<NfUdpEndpoint> WinpkFilterThread::nf_udp_endpoint(std::uint64_t id) {
    std::lock_guard lock(nf_udp_endpoints_mutex);
    const auto found = nf_udp_endpoints.find(id);
    if (found == nf_udp_endpoints.end()) return std::nullopt;
    return found->second;
}

// --- closing connections when an app changes ---------------------------------

bool WinpkFilterThread::close_tcp(TcpClosePredicate predicate) {
    return env_.close_tcp_connections ? env_.close_tcp_connections(std::move(predicate))
                                      : close_tcp_connections(std::move(predicate));
}

void WinpkFilterThread::close_connections(std::vector<std::uint64_t> descriptors, const char* reason) {
    auto task = [descriptors = std::move(descriptors), reason, close = env_.close_connection, base = client_base] {
        for (const auto descriptor : descriptors) {
            if (close) {
                close(descriptor, reason);
            } else {
                corvane_close_connection(nullptr, static_cast<libcorvane::BridgePoolDescriptor>(descriptor), reason);
            }
        }
    };
    if (client_base) {
        boost::asio::dispatch(client_base->io_context(), std::move(task));
    } else {
        task();
    }
}

void WinpkFilterThread::reset_connections(std::vector<std::weak_ptr<Connection>> connections) {
    auto task = [connections = std::move(connections), reset = env_.reset_connection] {
        for (const auto& weak : connections) {
            // One that closed meanwhile has had its end.
            const auto connection = weak.lock();
            if (!connection || connection->closed) continue;
            if (reset) {
                reset(connection->descriptor);
            } else {
                corvane_send_tcp_rst(nullptr, connection->descriptor);
            }
        }
    };
    if (client_base) {
        boost::asio::dispatch(client_base->io_context(), std::move(task));
    } else {
        task();
    }
}

bool WinpkFilterThread::close_active_tcp_connections_to_proxify(const App* app) {
    return close_tcp([this, app](const ConnectionInfo& row) -> TcpCloseDecision {
        if (row.pid == env_.own_pid) return 0;
        ProxyConnOwner owner;
        owner.pid = row.pid;
        owner.name = process_module_name(row.pid);
        owner.created = std::chrono::steady_clock::now();
        App* deciding = nullptr;
        std::shared_ptr<ProxyRule> rule;
        bool ignored = false;
        const int decision = decide_connection(row.conn, owner, &deciding, &rule, &ignored);
        if (decision == 4) return 0;
        if (app != nullptr && (deciding == nullptr || deciding->id != app->id)) return 0;
        if (Log::enabled()) {
            Log::debug(boost::format("Closing active connection: %1% - %2% (verdict: %3%)") % row.conn.to_string() %
                       format_owner(owner) % ProxyRule::type_name(static_cast<RuleType>(decision)));
        }
        return kTcpCloseConnection;
    });
}

void WinpkFilterThread::close_app_tcp_connections(const App* app) {
    std::unique_lock lock(pcbs->tcp_lock);
    std::set<std::uint16_t> ports;
    for (const auto& [key, block] : pcbs->tcp_blocks) {
        if (block.app == nullptr || block.app->id != app->id) continue;
        if (Log::enabled()) {
            Log::debug(boost::format("[proxy] Connection to close found #%1%: %2%") % block.endpoint_id %
                       block.conn.to_string());
        }
        ports.insert(block.conn.src_port);
    }
    if (ports.empty()) return;
    close_tcp([ports = std::move(ports)](const ConnectionInfo& row) -> TcpCloseDecision {
        return ports.count(row.conn.src_port) != 0 ? kTcpCloseConnection : 0;
    });
}

// The game is cut off from its carried connections: each one still open
// resets its server now, which must not take what reached it for all the
// game sent, nor wait for the relay to give the connection up. One whose
// FINs have both crossed is closing as it should and is left to end. On the
// packet filter the game's frames of the connection go direct from now on
// (the flow is no longer turned around), and its socket is reset here: a
// game that has sent its FIN and only reads would send nothing its server
// could reset.
void WinpkFilterThread::reset_app_tcp_connections(const App* app) {
    std::vector<std::weak_ptr<Connection>> connections;
    std::vector<ProxyConn> game_sockets;
    {
        std::unique_lock lock(pcbs->tcp_lock);
        for (auto it = pcbs->tcp_blocks.begin(); it != pcbs->tcp_blocks.end();) {
            const TcpControlBlock& block = it->second;
            const auto connection = block.connection.lock();
            if (block.app == nullptr || block.app->id != app->id || !connection || connection->closed ||
                block.state == TcpFlowState::BothFinsSeen) {
                ++it;
                continue;
            }
            if (Log::enabled()) {
                Log::debug(boost::format("[proxy] Connection to reset found #%1%: %2%") % connection->descriptor %
                           block.conn.to_string());
            }
            connections.push_back(connection);
            if (driver == DivertDriver::winpkf) {
                game_sockets.push_back(block.conn);
                it = pcbs->tcp_blocks.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (!game_sockets.empty()) {
        close_tcp([game_sockets = std::move(game_sockets)](const ConnectionInfo& row) -> TcpCloseDecision {
            for (const auto& flow : game_sockets) {
                if (row.conn.src_port == flow.src_port && row.conn.dst_port == flow.dst_port &&
                    unmapped(row.conn.dst_addr) == unmapped(flow.dst_addr)) {
                    return kTcpCloseConnection;
                }
            }
            return 0;
        });
    }
    if (!connections.empty()) reset_connections(std::move(connections));
}

void WinpkFilterThread::close_app_udp_connections(const App* app) {
    std::set<std::uint64_t> ids;
    std::vector<std::uint64_t> descriptors;
    {
        std::lock_guard lock(pcbs->udp_mutex);
        for (const auto& [key, block] : pcbs->udp_blocks) {
            if (block.app == nullptr || block.app->id != app->id) continue;
            ids.insert(block.endpoint_id);
            if (Log::enabled()) {
                Log::debug(boost::format("[proxy] Connection to close found #%1%: %2%") % block.endpoint_id %
                           block.conn.to_string());
            }
            if (const auto connection = block.connection.lock()) descriptors.push_back(connection->descriptor);
        }
    }
    if (!ids.empty()) {
        std::lock_guard lock(nf_udp_endpoints_mutex);
        for (const auto id : ids) {
            const auto found = nf_udp_endpoints.find(id);
            if (found == nf_udp_endpoints.end()) continue;
            if (!found->second.flows.empty() && Log::enabled()) {
                Log::debug(boost::format("Reset UDP socket #%1% info (%2%)") % id % format_owner(*found->second.owner));
            }
            found->second.flows.clear();
        }
    }
    if (!descriptors.empty()) close_connections(std::move(descriptors), "app was disabled");
}

void WinpkFilterThread::close_udp_endpoint_connections(std::uint64_t endpoint_id) {
    std::vector<std::uint64_t> descriptors;
    {
        std::lock_guard lock(pcbs->udp_mutex);
        for (const auto& [key, block] : pcbs->udp_blocks) {
            if (block.endpoint_id != endpoint_id) continue;
            if (Log::enabled()) {
                Log::debug(boost::format("[proxy] Connection to close found #%1%: %2%") % endpoint_id %
                           block.conn.to_string());
            }
            if (const auto connection = block.connection.lock()) descriptors.push_back(connection->descriptor);
        }
    }
    if (!descriptors.empty()) close_connections(std::move(descriptors), "app socket closed");
}

}  // namespace corvane
