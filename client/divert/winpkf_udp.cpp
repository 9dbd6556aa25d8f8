// UDP flows on the packet-filter path: datagrams of proxified flows turned
// around to the local server, its replies turned back, fragmented
// datagrams put together first, and the inbound hooks.
#include <boost/format.hpp>

#include <cstring>

#include "client/app/connection.h"
#include "client/apps/app.h"
#include "client/divert/dns_redirector.h"
#include "client/divert/winpkf_thread.h"
#include "client/divert/winpkf_trace.h"
#include "client/log/log.h"
#include "client/proxy/protocol_control_blocks.h"

namespace corvane {
namespace {

std::uint16_t read_net16(const std::uint8_t* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

void write_net16(std::uint8_t* p, std::uint16_t v) {
    std::memcpy(p, &v, 2);
}

std::uint16_t port_host(std::uint16_t net) {
    return static_cast<std::uint16_t>((net >> 8) | (net << 8));
}

}  // namespace

// Over IPv6 a UDP checksum of 0 means "none", which receivers drop: a
// computed 0 goes out as its equal 0xFFFF.
void ipv6_udp_checksum_nonzero(std::uint8_t* ipv6, std::uint8_t* udp) {
    ipv6_udp_checksum(ipv6, udp);
    if (udp[6] == 0 && udp[7] == 0) udp[6] = udp[7] = 0xFF;
}

namespace {

void update_udp_checksums(const IpHeaderView& ip, std::uint8_t* udp) {
    if (ip.ipv4 != nullptr) {
        ipv4_udp_checksum(ip.ipv4, udp);
        ipv4_header_checksum(ip.ipv4);
    } else {
        ipv6_udp_checksum_nonzero(ip.ipv6, udp);
    }
}

}  // namespace

void WinpkFilterThread::fatal_send_failure(const char* log_text, const char* user_text) {
    if (Log::enabled()) Log::error(log_text);
    if (env_.show_error) env_.show_error(tr("Error"), QString::fromUtf8(user_text));
    stop(false);
}

bool WinpkFilterThread::inject_datagram(ndisapi::CNdisApi& api, ndisapi::HANDLE adapter,
                                        FragmentAssembler::Group& group, std::uint16_t src_port_net,
                                        std::uint16_t dst_port_net) {
    auto& payload = group.payload;
    if (group.frames.empty() || payload.size() < 8 ||
        static_cast<std::size_t>((payload[4] << 8) | payload[5]) != payload.size()) {
        if (Log::packet_trace_enabled()) {
            Log::debug("[Proxy] Dropped a fragmented UDP datagram whose length does not add up");
        }
        return true;
    }
    write_net16(payload.data(), src_port_net);
    write_net16(payload.data() + 2, dst_port_net);
    const std::uint8_t* first_ip = group.frames.front().bytes.data() + 14;
    udp_checksum(ipv4_pseudo_header_sum(first_ip, static_cast<std::uint16_t>(payload.size())), payload.data(),
                 static_cast<std::uint16_t>(payload.size()));
    bool all_sent = true;
    for (auto& frame : group.frames) {
        ndisapi::INTERMEDIATE_BUFFER buffer;
        buffer.m_dwDeviceFlags = ndisapi::PACKET_FLAG_ON_RECEIVE;
        buffer.m_Length = static_cast<std::uint32_t>(frame.bytes.size());
        std::memcpy(buffer.m_IBuffer, frame.bytes.data(), frame.bytes.size());
        swap_ethernet_addresses(buffer.m_IBuffer);
        IpHeaderView ip{buffer.m_IBuffer + 14, nullptr};
        swap_ip_addresses(ip);
        if (frame.offset == 0) {
            std::uint8_t* udp = ip.ipv4 + (ip.ipv4[0] & 0x0F) * 4;
            std::memcpy(udp, payload.data(), 4);
            std::memcpy(udp + 6, payload.data() + 6, 2);
        }
        ndisapi::ETH_REQUEST request{adapter, &buffer};
        if (!api.SendPacketToMstcp(&request)) {
            all_sent = false;
            continue;
        }
        if (Log::packet_trace_enabled()) {
            log_udp_frame("Injected restored frame (fragmented UDP) to MSTCP", ip,
                          frame.offset == 0 ? ip.ipv4 + (ip.ipv4[0] & 0x0F) * 4 : nullptr);
        }
    }
    return all_sent;
}

bool WinpkFilterThread::redirect_outbound_udp(App* app, const ProxyConn& flow, std::shared_ptr<ProxyConnOwner> owner,
                                              std::shared_ptr<ProxyRule> rule, ndisapi::CNdisApi& api,
                                              ndisapi::ETH_REQUEST& request, const IpHeaderView& ip,
                                              const FrameTransport& t,
                                              std::optional<std::chrono::steady_clock::time_point> batch_time) {
    ndisapi::INTERMEDIATE_BUFFER& buffer = *request.EthPacket;
    const bool fragment = t.fragment && ip.ipv4 != nullptr;
    FragmentKey key;
    if (fragment) {
        key = fragment_key(ip.ipv4);
        auto& group = outbound_fragments.group(key, env_.now());
        if (t.first_fragment) {
            group.conn = flow;
            group.has_first = true;
            group.src_port_net = flow.src_port_net;
        }
        outbound_fragments.place(group, buffer.m_IBuffer, buffer.m_Length, ip.ipv4);
        if (!FragmentAssembler::complete(group)) return true;  // held until every piece came
    }
    if (flow.dst_addr.is_v6() && !can_fs_proxify_ipv6(app)) {
        if (Log::packet_trace_enabled()) {
            Log::debug(boost::format("[Proxy] Received UDP-frame of connection :%1%->[%2%]:%3% will not be proxified, "
                                     "because selected FS cannot proxify IPv6") %
                       flow.src_port % flow.dst_addr.to_string() % flow.dst_port);
        }
        return false;
    }
    const auto refill = pcbs->refill_udp_block(
        UdpControlBlockKey{flow.src_port, flow.dst_addr}, app, flow, std::move(owner), std::move(rule),
        [&batch_time](UdpControlBlock& block) {
            if (batch_time) block.first_packet_time = batch_time;
        });
    if (refill == ProtocolControlBlocks::UdpRefill::creation_under_way) {
        if (fragment) outbound_fragments.erase(key);
        return true;
    }
    if (refill == ProtocolControlBlocks::UdpRefill::recorded && Log::enabled()) {
        Log::debug(boost::format("[Proxy] Received first UDP-packet from a proxified UDP-app from local port %1% to [%2%]:%3%") %
                   flow.src_port % flow.dst_addr.to_string() % flow.dst_port);
    }
    if (fragment) {
        auto group = outbound_fragments.take(key);
        if (group && !inject_datagram(api, request.hAdapterHandle, *group, group->src_port_net, udp_ls_port.load())) {
            fatal_send_failure("Cannot send fragmented restored UDP packet to MSTCP",
                               "[winpkf_thread] Cannot send fragmented restored UDP packet to MSTCP");
        }
        return true;
    }
    swap_ethernet_addresses(buffer.m_IBuffer);
    swap_ip_addresses(ip);
    write_net16(t.header + 2, udp_ls_port.load());
    update_udp_checksums(ip, t.header);
    if (api.SendPacketToMstcp(&request)) {
        if (Log::packet_trace_enabled()) log_udp_frame("Injected frame (UDP) to MSTCP", ip, t.header);
    } else if (Log::enabled()) {
        Log::error("[Proxy] Cannot inject packet to MSTCP (redirect UDP frame to LS)");
    }
    return true;
}

void WinpkFilterThread::return_ls_udp_reply(ndisapi::CNdisApi& api, ndisapi::ETH_REQUEST& request,
                                            const IpHeaderView& ip, const FrameTransport& t) {
    ndisapi::INTERMEDIATE_BUFFER& buffer = *request.EthPacket;
    const bool fragment = t.fragment && ip.ipv4 != nullptr;
    FragmentKey key;
    std::uint16_t app_port_net = 0;
    if (fragment) {
        key = fragment_key(ip.ipv4);
        auto& group = reply_fragments.group(key, env_.now());
        if (t.first_fragment) {
            group.has_first = true;
            group.src_port_net = read_net16(t.header);
            group.dst_port_net = read_net16(t.header + 2);
        }
        reply_fragments.place(group, buffer.m_IBuffer, buffer.m_Length, ip.ipv4);
        if (!FragmentAssembler::complete(group)) return;
        app_port_net = group.dst_port_net;
    } else {
        app_port_net = read_net16(t.header + 2);
    }
    std::uint16_t server_port_net = 0;
    {
        std::lock_guard lock(pcbs->udp_mutex);
        const auto found = pcbs->udp_blocks.find(UdpControlBlockKey{port_host(app_port_net), packet_ip_address(ip, 0)});
        if (found == pcbs->udp_blocks.end()) {
            if (fragment) reply_fragments.erase(key);
            return;
        }
        server_port_net = found->second.conn.dst_port_net;
    }
    if (fragment) {
        auto group = reply_fragments.take(key);
        if (group && !inject_datagram(api, request.hAdapterHandle, *group, server_port_net, app_port_net)) {
            fatal_send_failure("Cannot send restored fragmented UDP-packet to MSTCP",
                               "[winpkf_thread] Cannot send restored fragmented UDP-packet to MSTCP");
        }
        return;
    }
    swap_ethernet_addresses(buffer.m_IBuffer);
    swap_ip_addresses(ip);
    write_net16(t.header, server_port_net);
    write_net16(t.header + 2, app_port_net);
    update_udp_checksums(ip, t.header);
    if (api.SendPacketToMstcp(&request)) {
        if (Log::packet_trace_enabled()) log_udp_frame("Injected frame (UDP) to MSTCP", ip, t.header);
        return;
    }
    fatal_send_failure("Cannot send UDP-packet to MSTCP", "[winpkf_thread] Cannot send UDP-packet to MSTCP");
}

std::optional<UdpPacketVerdict> WinpkFilterThread::process_inbound_udp(const IpHeaderView& ip, const FrameTransport& t) {
    if (Log::packet_trace_enabled()) log_udp_frame("Intercepted inbound UDP-packet", ip, t.header);
    const ProxyConn flow(2, ip, reinterpret_cast<const UdpHeader*>(t.header));
    std::uint8_t* payload = t.header + 8;
    const std::size_t size = udp_payload_length(t.header);  // within the frame: checked by parse_transport
    const std::span<const std::uint8_t> view(payload, size);
    for (const auto& filter : udp_packet_filters) {
        if (!filter) continue;
        if (auto verdict = filter->filter_inbound(flow, view)) return verdict;
    }
    {
        std::lock_guard lock(pcbs->udp_mutex);
        const auto found = pcbs->udp_blocks.find(UdpControlBlockKey{flow.src_port, flow.dst_addr});
        if (found != pcbs->udp_blocks.end()) {
            // A switched-off app's datagrams go direct: so do the replies,
            // while its carried flow is being closed.
            const auto connection = found->second.connection.lock();
            const App* app = found->second.app;
            if (connection && !connection->closed && app != nullptr && app->is_enabled()) {
                if (Log::packet_trace_enabled()) {
                    log_udp_frame("Drop inbound UDP-frame because belongs to direct connection", ip, t.header);
                }
                return UdpPacketVerdict::drop;
            }
        }
    }
    const auto owner = owner_of(flow);
    if (!owner) return std::nullopt;
    if (owner->pid == env_.own_pid) return UdpPacketVerdict::pass;
    std::vector<App*> apps;
    find_apps_by_file_name(owner->name, apps);
    for (App* app : apps) {
        if (auto verdict = app->filter_inbound(flow, view)) return verdict;
    }
    if (dns_redirector && flow.dst_port == 53) {
        std::vector<std::uint8_t> replacement;
        return dns_redirector->rewrite_answer(payload, size, replacement, nullptr);
    }
    return std::nullopt;
}

}  // namespace corvane
