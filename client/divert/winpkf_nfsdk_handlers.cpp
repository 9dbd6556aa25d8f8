// The NetFilter driver's callbacks: outgoing TCP connect requests are
// redirected to the local server, blocked, or passed (and shaped); UDP
// sockets are tracked, their datagrams judged once per remote address,
// proxified ones queued for the local server and the rest posted on.
#include <boost/asio/post.hpp>
#include <boost/format.hpp>

#include <cstring>
#include <span>

#include "client/app/client_base.h"
#include "client/app/connection.h"
#include "client/apps/app.h"
#include "client/apps/proxy_rule.h"
#include "client/divert/dns_redirector.h"
#include "client/divert/traffic_shaper.h"
#include "client/divert/winpkf_thread.h"
#include "client/divert/winpkf_trace.h"
#include "client/log/log.h"
#include "client/proxy/protocol_control_blocks.h"

namespace corvane {
namespace {

constexpr std::uint32_t kBlock = 1;
constexpr std::uint32_t kControlFlow = 0x200;

const char* decision_name(int decision) {
    return ProxyRule::type_name(static_cast<RuleType>(decision));
}

}  // namespace

// Who decided a flow, for its log line: the app, "<no-app>", or the
// never-diverted range that passed it before any app was looked at.
std::string WinpkFilterThread::decided_by(const ProxyConn& flow, const App* app, bool ignored) const {
    if (ignored) {
        if (const char* range = ignored_range(flow.effective_destination())) {
            return std::string("<never diverted: ") + range + ">";
        }
    }
    return app != nullptr ? app->name.toStdString() : std::string("<no-app>");
}

void WinpkFilterThread::tcpConnectRequest(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) {
    if (info == nullptr || info->processId == env_.own_pid) return;
    bool from_kernel = false;
    const std::wstring name = process_module_name(info->processId, &from_kernel);
    if (Log::enabled()) {
        Log::debug(boost::format("TCP #%1% connection from PID %2% (%3%) - from_kernel=%4%") % id % info->processId %
                   narrow(name) % from_kernel);
    }
    auto owner = std::make_shared<ProxyConnOwner>();
    owner->pid = info->processId;
    owner->name = name;
    owner->created = env_.now();
    const ProxyConn flow(*info);
    if (redirect_game_connection(flow, *info)) return;
    App* app = nullptr;
    std::shared_ptr<ProxyRule> rule;
    bool ignored = false;
    const int decision = decide_connection(flow, *owner, &app, &rule, &ignored);
    if (Log::enabled()) {
        Log::info(boost::format("%1% [%2% / %3%] -> %4%") % flow.to_string() % format_owner(*owner) %
                  decided_by(flow, app, ignored) % decision_name(decision));
    }
    if (decision == 3) {
        info->filteringFlag |= kBlock;
        return;
    }
    if (decision == 2 && info->ip_family != nfapi::NF_AF_INET && tcp_ls_port_v6.load() == 0) {
        if (Log::enabled()) {
            Log::debug(boost::format("TCP #%1% will not be proxified: the local server does not listen for IPv6") % id);
        }
        return;
    }
    if (decision == 2) {
        std::unique_lock lock(pcbs->tcp_lock);
        TcpControlBlock& block = pcbs->tcp_blocks[TcpControlBlockKey::of(DivertDriver::nfsdk, flow)];
        // Another socket's connect is a new flow: nothing of an earlier
        // connection from the port (its tunnel connection) stays. The same
        // socket's SYN sent again keeps what its block has.
        if (block.endpoint_id != id) block = TcpControlBlock{};
        block.conn = flow;
        block.owner = owner;
        block.app = app;
        block.rule = rule;
        block.endpoint_id = id;
        redirect_connect_to_local_server(*info);
        return;
    }
    if (ignored) return;
    TrafficShaper* flow_control = shaper();
    if (flow_control != nullptr && flow_control->shape_connection(id, true, name)) {
        info->filteringFlag |= kControlFlow;
        if (Log::enabled() && flow_control->is_shaping_active()) {
            Log::debug(boost::format("[TrafficShaper] shape connection: %1%") % flow.to_string());
        }
    }
}

// A connect the driver refused, or let go on unredirected, is one that did
// not start as decided: its line names it and the driver's reason, and a
// proxified one's block, which no connection to the local server will ever
// claim, goes, as the local server's close takes away the block of a
// connection whose start failed.
void WinpkFilterThread::nf_connect_failed(nfapi::ENDPOINT_ID id, const nfapi::NF_TCP_CONN_INFO& info,
                                          const char* reason) {
    const ProxyConn flow(info);
    bool proxified = false;
    {
        std::unique_lock lock(pcbs->tcp_lock);
        const auto found = pcbs->tcp_blocks.find(TcpControlBlockKey::of(DivertDriver::nfsdk, flow));
        if (found != pcbs->tcp_blocks.end() && found->second.endpoint_id == id &&
            found->second.conn.dst_addr == flow.dst_addr && found->second.conn.dst_port == flow.dst_port) {
            proxified = true;
            pcbs->tcp_blocks.erase(found);
        }
    }
    if (proxified) {
        Log::error(boost::format("[Proxy] Cannot start TCP-connection: %1% (#%2%): %3%") % flow.to_string() % id %
                   reason);
    } else {
        Log::error(boost::format("%1% (#%2%): %3%") % flow.to_string() % id % reason);
    }
}

void WinpkFilterThread::DriverEvents::rulesRestored(const char* what) {
    Log::warning(boost::format("[Proxy] Nfsdk driver: %1%") % (what != nullptr ? what : ""));
}

void WinpkFilterThread::DriverEvents::rulesLost(const char* reason) {
    Log::error(boost::format("[Proxy] Nfsdk driver: %1%") % (reason != nullptr ? reason : ""));
    emit thread.specific_error_occurred(ProxyErrorCode::driver_not_loaded);
}

void WinpkFilterThread::udpCreated(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO* info) {
    if (info == nullptr) return;
    const ProxyConn flow(*info);
    std::shared_ptr<ProxyConnOwner> owner;
    if (info->processId != 0) {
        owner = std::make_shared<ProxyConnOwner>();
        owner->pid = info->processId;
        owner->name = process_module_name(info->processId);
        owner->created = env_.now();
    } else {
        owner = owner_of(flow);
    }
    if (!owner) return;  // untracked: released from filtering at its first send
    std::lock_guard lock(nf_udp_endpoints_mutex);
    if (nf_udp_endpoints.count(id) != 0) return;
    NfUdpEndpoint endpoint;
    endpoint.owner = std::move(owner);
    std::memcpy(endpoint.local_address.data(), info->localAddress, endpoint.local_address.size());
    endpoint.family = info->ip_family;
    nf_udp_endpoints.emplace(id, std::move(endpoint));
}

void WinpkFilterThread::udpClosed(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO*) {
    bool had_proxied_flows = false;
    {
        std::lock_guard lock(nf_udp_endpoints_mutex);
        const auto found = nf_udp_endpoints.find(id);
        if (found == nf_udp_endpoints.end()) return;
        had_proxied_flows = found->second.has_proxied_flows;
        nf_udp_endpoints.erase(found);
    }
    if (had_proxied_flows) close_udp_endpoint_connections(id);
}

void WinpkFilterThread::udpSend(nfapi::ENDPOINT_ID id, const unsigned char* remote_address, const char* buf, int len,
                                nfapi::NF_UDP_OPTIONS* options) {
    if (stop_requested.load()) {
        nfapi::nf_udpPostSend(id, remote_address, buf, len, options);
        return;
    }
    std::shared_ptr<UdpRuleInfo> info;
    ProxyConn flow;
    std::shared_ptr<ProxyConnOwner> owner;
    UdpRuleInfo decided;
    bool candidate = false;
    bool shaping = false;
    // What the socket's state says for this datagram's decision: whether it
    // may be shaped, and whether it is; a proxified flow marks the socket.
    const auto read_state = [&](NfUdpEndpoint& endpoint) {
        candidate = decided.decision != 2 && !endpoint.has_proxied_flows && !endpoint.has_ignored_destination;
        shaping = endpoint.shaping;
        if (decided.decision == 2) endpoint.has_proxied_flows = true;
    };
    {
        std::lock_guard lock(nf_udp_endpoints_mutex);
        const auto found = nf_udp_endpoints.find(id);
        if (found == nf_udp_endpoints.end()) {
            Log::warning(boost::format("Untracked UDP connection #%1% ignored") % id);
            nfapi::nf_udpPostSend(id, remote_address, buf, len, options);
            nfapi::nf_udpDisableFiltering(id);
            return;
        }
        NfUdpEndpoint& endpoint = found->second;
        flow = ProxyConn(endpoint.family, 17, endpoint.local_address.data(), remote_address);
        auto& slot = endpoint.find_or_add_flow(nf_socket_address(remote_address));
        if (!slot) slot = std::make_shared<UdpRuleInfo>();
        info = slot;
        owner = endpoint.owner;
        decided = *info;
        if (decided.decision != 0) read_state(endpoint);
    }
    if (decided.decision == 0) {
        App* app = nullptr;
        std::shared_ptr<ProxyRule> rule;
        bool ignored = false;
        const int decision = decide_connection(flow, *owner, &app, &rule, &ignored);
        bool first = false;
        bool local_datagram = false;
        {
            // Two threads may judge one flow's first datagrams at once: the
            // first answer stays and is the one logged.
            std::lock_guard lock(nf_udp_endpoints_mutex);
            if (info->decision == 0) {
                info->decision = static_cast<std::uint8_t>(decision);
                info->app = app;
                info->rule = rule;
                first = true;
            }
            decided = *info;
            local_datagram = decided.decision == 4 && ignored && flow.src_port == flow.dst_port &&
                             flow.src_addr == flow.dst_addr;
            if (!local_datagram) {
                if (const auto found = nf_udp_endpoints.find(id); found != nf_udp_endpoints.end()) {
                    if (ignored) found->second.has_ignored_destination = true;
                    if (decided.decision != 3) read_state(found->second);
                }
            }
        }
        if (first && Log::enabled()) {
            Log::info(boost::format("%1% [%2% / %3%] -> %4%") % flow.to_string() % format_owner(*owner) %
                      decided_by(flow, decided.app, ignored) % decision_name(decided.decision));
        }
        if (local_datagram) {
            if (Log::enabled()) {
                Log::debug(boost::format("Reinjecting local datagram: %1% [%2%]") % flow.to_string() %
                           format_owner(*owner));
            }
            nfapi::nf_udpPostSend(id, remote_address, buf, len, options);
            return;
        }
    }
    if (decided.decision == 3) return;

    TrafficShaper* flow_control = shaper();
    auto set_shaping = [this, id](bool value) {
        std::lock_guard lock(nf_udp_endpoints_mutex);
        if (const auto found = nf_udp_endpoints.find(id); found != nf_udp_endpoints.end()) found->second.shaping = value;
    };
    if (shaping && !candidate) {
        if (Log::enabled() && flow_control != nullptr && flow_control->is_shaping_active()) {
            Log::debug(boost::format("[TrafficShaper] disable shaping on connection: %1%") % flow.to_string());
        }
        if (flow_control != nullptr) flow_control->disable_shaping(id, false);
        set_shaping(false);
    }
    if (decided.decision == 4) {
        // Every datagram is attached, but the line is written when the
        // socket joins, not for each of them.
        if (candidate && flow_control != nullptr && flow_control->shape_connection(id, false, owner->name) &&
            !shaping) {
            if (Log::enabled() && flow_control->is_shaping_active()) {
                Log::debug(boost::format("[TrafficShaper] shape connection: %1%") % flow.to_string());
            }
            set_shaping(true);
        }
        nfapi::nf_udpPostSend(id, remote_address, buf, len, options);
        return;
    }
    if (record_nf_udp_flow(flow, owner, decided, id, options)) {
        enqueue_upstream_datagram(flow, remote_address, buf, len);
    }
}

bool WinpkFilterThread::record_nf_udp_flow(const ProxyConn& flow, const std::shared_ptr<ProxyConnOwner>& owner,
                                           const UdpRuleInfo& rule, std::uint64_t endpoint_id,
                                           const nfapi::NF_UDP_OPTIONS* options) {
    const auto refill = pcbs->refill_udp_block(
        UdpControlBlockKey{flow.src_port, flow.dst_addr}, rule.app, flow, owner,
        rule.rule, [&](UdpControlBlock& block) {
            block.endpoint_id = endpoint_id;
            block.udp_options.reset();
            if (options != nullptr && options->optionsLength >= 0) {
                const std::size_t size = nfapi::NF_UDP_OPTIONS_FIXED_SIZE + static_cast<std::size_t>(options->optionsLength);
                std::shared_ptr<unsigned char[]> copy(new unsigned char[size]);
                std::memcpy(copy.get(), options, size);
                block.udp_options = std::move(copy);
            }
        });
    return refill != ProtocolControlBlocks::UdpRefill::creation_under_way;
}

void WinpkFilterThread::enqueue_upstream_datagram(const ProxyConn& flow, const unsigned char* remote_address,
                                                  const char* data, int length) {
    if (length > ProtocolControlBlocks::kMaxQueuedDatagramSize) {
        Log::warning(boost::format("%1% - discarding datagram with size %2%") % flow.to_string() % length);
        return;
    }
    const bool v6 = flow.dst_addr.is_v6();
    QueuedDatagramPtr datagram(QueuedDatagram::make(v6 ? 6 : 4, flow.src_port, remote_address, v6 ? 28 : 16, data,
                                                    std::max(length, 0)));
    if (!datagram) {
        Log::error("[Proxy] No memory to allocate datagram");
        return;
    }
    // The local server takes the datagrams on the core I/O thread only.
    const auto post = [this](std::function<void()> task) {
        if (client_base) boost::asio::post(client_base->io_context(), std::move(task));
    };
    if (pcbs->queue_upstream(std::move(datagram), post)) return;
    if (dropped_upstream_datagrams.fetch_add(1) == 0) Log::warning("[Proxy] Upstream queue full, dropping datagrams");
}

void WinpkFilterThread::udpReceive(nfapi::ENDPOINT_ID id, const unsigned char* remote_address, const char* buf,
                                   int len, nfapi::NF_UDP_OPTIONS* options) {
    bool done = false;
    auto deliver = [&](const char* data, int size) {
        done = true;
        nfapi::nf_udpPostReceive(id, remote_address, data, size, options);
    };
    try {
        if (len == 0) {
            deliver(buf, len);
            return;
        }
        ProxyConn flow;
        bool tracked = false;
        {
            std::lock_guard lock(nf_udp_endpoints_mutex);
            if (const auto found = nf_udp_endpoints.find(id); found != nf_udp_endpoints.end()) {
                flow = ProxyConn(found->second.family, 17, found->second.local_address.data(), remote_address);
                tracked = true;
            }
        }
        if (!tracked) {
            deliver(buf, len);
            return;
        }
        if (flow.dst_port == 53 && len > 11) {
            auto* message = reinterpret_cast<std::uint8_t*>(const_cast<char*>(buf));
            const std::span<const std::uint8_t> payload(message, static_cast<std::size_t>(len));
            for (const auto& filter : udp_packet_filters) {
                if (filter) filter->filter_inbound(flow, payload);
            }
            if (dns_redirector) {
                std::lock_guard lock(dns_copy_mutex);
                std::vector<std::uint8_t> replacement;
                std::uint8_t* copy = nullptr;
                const auto verdict =
                    dns_redirector->rewrite_answer(message, static_cast<std::size_t>(len), replacement, &copy);
                if (verdict == UdpPacketVerdict::drop) {
                    done = true;
                    return;
                }
                if (verdict == UdpPacketVerdict::modified && copy != nullptr) {
                    deliver(reinterpret_cast<const char*>(copy), len);
                    return;
                }
                if (verdict == UdpPacketVerdict::replaced && !replacement.empty()) {
                    deliver(reinterpret_cast<const char*>(replacement.data()), static_cast<int>(replacement.size()));
                    return;
                }
            }
        }
        {
            std::lock_guard lock(pcbs->udp_mutex);
            const auto found = pcbs->udp_blocks.find(UdpControlBlockKey{flow.src_port, flow.dst_addr});
            if (found != pcbs->udp_blocks.end()) {
                const auto connection = found->second.connection.lock();
                if (connection && !connection->closed) {
                    if (Log::packet_trace_enabled()) {
                        Log::debug(boost::format("Drop inbound UDP datagram because belongs to direct connection: %1%") %
                                   flow.to_string());
                    }
                    done = true;
                    return;
                }
            }
        }
        deliver(buf, len);
    } catch (...) {
        if (!done) nfapi::nf_udpPostReceive(id, remote_address, buf, len, options);
    }
}

}  // namespace corvane
