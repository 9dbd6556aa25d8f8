// Frame dispatch on the packet-filter path and the turn-around of
// proxified TCP connections to the local server.
#include <boost/format.hpp>

#include <cstring>
#include <optional>
#include <shared_mutex>

#include "client/apps/app.h"
#include "client/apps/proxy_rule.h"
#include "client/divert/game_redirector.h"
#include "client/divert/winpkf_frame.h"
#include "client/divert/winpkf_thread.h"
#include "client/divert/winpkf_trace.h"
#include "client/log/log.h"
#include "client/proxy/protocol_control_blocks.h"

namespace corvane {
namespace {

constexpr std::uint8_t kFin = 0x01, kSyn = 0x02, kRst = 0x04, kPsh = 0x08, kAck = 0x10, kUrg = 0x20;

std::uint16_t port_host(std::uint16_t net) {
    return static_cast<std::uint16_t>((net >> 8) | (net << 8));
}

std::uint16_t read_net16(const std::uint8_t* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

void write_net16(std::uint8_t* p, std::uint16_t v) {
    std::memcpy(p, &v, 2);
}

void write_address(const IpHeaderView& ip, int offset_v4, int offset_v6, const boost::asio::ip::address& address) {
    if (ip.ipv4 != nullptr) {
        const auto bytes = address.to_v4().to_bytes();  // throws for the other version
        std::memcpy(ip.ipv4 + offset_v4, bytes.data(), 4);
    } else {
        const auto bytes = address.to_v6().to_bytes();
        std::memcpy(ip.ipv6 + offset_v6, bytes.data(), 16);
    }
}

void update_tcp_checksums(const IpHeaderView& ip, std::uint8_t* tcp) {
    if (ip.ipv4 != nullptr) {
        ipv4_update_tcp_checksums(ip.ipv4, tcp);
    } else {
        ipv6_tcp_checksum(ip.ipv6, tcp);
    }
}

std::uint32_t read_net32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// One frame of a turned-around flow's teardown, from the game or from the
// local server: its FIN is remembered by the number that acknowledges it,
// its ACK is checked against the other side's FIN. The state counts the FINs
// seen (FinSeen, BothFinsSeen) and turns Closed once both are acknowledged:
// until then frames of either side may still be on their way.
void note_teardown(TcpControlBlock& block, bool from_app, const IpHeaderView& ip, const std::uint8_t* tcp) {
    const std::uint8_t flags = tcp[13];
    auto& own_fin = from_app ? block.app_fin_end : block.ls_fin_end;
    if ((flags & kFin) != 0 && !own_fin) {
        own_fin = read_net32(tcp + 4) + static_cast<std::uint32_t>(tcp_payload_length(ip, tcp)) + 1;
    }
    const auto& other_fin = from_app ? block.ls_fin_end : block.app_fin_end;
    if ((flags & kAck) != 0 && other_fin &&
        static_cast<std::int32_t>(read_net32(tcp + 8) - *other_fin) >= 0) {
        (from_app ? block.ls_fin_acked : block.app_fin_acked) = true;
    }
    const int fins = (block.app_fin_end ? 1 : 0) + (block.ls_fin_end ? 1 : 0);
    if (fins == 2 && block.app_fin_acked && block.ls_fin_acked) {
        block.state = TcpFlowState::Closed;
    } else if (fins != 0) {
        block.state = fins == 2 ? TcpFlowState::BothFinsSeen : TcpFlowState::FinSeen;
    }
}

// What a SYN recorded for a flow the diversion turned around, while its
// block lasts.
struct TurnedAroundFlow {
    App* app = nullptr;
    std::shared_ptr<ProxyConnOwner> owner;
    std::shared_ptr<ProxyRule> rule;
};

std::optional<TurnedAroundFlow> turned_around_flow(ProtocolControlBlocks& pcbs, const ProxyConn& flow) {
    const auto key = TcpControlBlockKey::of(DivertDriver::winpkf, flow);
    std::shared_lock lock(pcbs.tcp_lock);
    const auto found = pcbs.tcp_blocks.find(key);
    if (found == pcbs.tcp_blocks.end() || found->second.app == nullptr) return std::nullopt;
    const auto& block = found->second;
    if (block.conn.dst_port != flow.dst_port || block.conn.dst_addr != flow.dst_addr ||
        block.conn.src_addr != flow.src_addr) {
        return std::nullopt;
    }
    return TurnedAroundFlow{block.app, block.owner, block.rule};
}

bool same_four_tuple(const ProxyConn& a, const ProxyConn& b) {
    return a.src_port == b.src_port && a.dst_port == b.dst_port && a.dst_addr == b.dst_addr && a.src_addr == b.src_addr;
}

// The game's kernel sends its SYN again when the answer is late; the flow
// it names is the one the block turns around already, however far its
// handshake has come. A SYN with another number is a new connection.
bool syn_sent_again(const TcpControlBlock& block, const ProxyConn& flow, std::uint32_t seq) {
    return block.app != nullptr && block.syn_seq == seq && same_four_tuple(block.conn, flow) &&
           (block.state == TcpFlowState::SynSeen || block.state == TcpFlowState::SynAckSeen ||
            block.state == TcpFlowState::Established);
}

// A game's SYN opens a new connection on its four-tuple: a block that an
// earlier flow left on exactly that four-tuple is over, whether this one is
// carried (its SYN fills a new block) or goes direct. A block of another
// flow from the same local port stays, and so does the block of the flow
// whose SYN this is again.
void forget_earlier_flow(ProtocolControlBlocks& pcbs, const ProxyConn& flow, std::uint32_t seq) {
    const auto key = TcpControlBlockKey::of(DivertDriver::winpkf, flow);
    std::unique_lock lock(pcbs.tcp_lock);
    const auto found = pcbs.tcp_blocks.find(key);
    if (found == pcbs.tcp_blocks.end()) return;
    if (same_four_tuple(found->second.conn, flow) && !syn_sent_again(found->second, flow, seq)) {
        pcbs.tcp_blocks.erase(found);
    }
}

}  // namespace

void swap_ethernet_addresses(std::uint8_t* frame) {
    std::uint8_t mac[6];
    std::memcpy(mac, frame, 6);
    std::memcpy(frame, frame + 6, 6);
    std::memcpy(frame + 6, mac, 6);
}

FrameTransport parse_transport(const ndisapi::INTERMEDIATE_BUFFER& buffer, const IpHeaderView& ip) {
    FrameTransport t;
    if (buffer.m_Length < 14 || buffer.m_Length > ndisapi::MAX_ETHER_FRAME) return t;
    const std::uint32_t ip_length = buffer.m_Length - 14;
    std::uint32_t available = 0;  // bytes from the transport header to the end of the IP packet
    if (ip.ipv4 != nullptr) {
        if (ip_length < 20) return t;
        const std::uint32_t header = static_cast<std::uint32_t>(ip.ipv4[0] & 0x0F) * 4;
        const std::uint32_t total = static_cast<std::uint32_t>((ip.ipv4[2] << 8) | ip.ipv4[3]);
        if ((ip.ipv4[0] >> 4) != 4 || header < 20 || header > total || total > ip_length) return t;
        t.protocol = ip.ipv4[9];
        t.header = ip.ipv4 + header;
        available = total - header;
        t.fragment = ipv4_is_fragment(ip.ipv4);
        t.first_fragment = ipv4_fragment_offset(ip.ipv4) == 0;
        if (t.fragment && !t.first_fragment) {
            t.ip_payload = available;
            t.valid = true;  // no transport header in this piece
            return t;
        }
    } else if (ip.ipv6 != nullptr) {
        if (ip_length < 40) return t;
        const std::uint32_t payload = static_cast<std::uint32_t>((ip.ipv6[4] << 8) | ip.ipv6[5]);
        if (payload + 40 > ip_length) return t;
        const auto [protocol, header] = ipv6_find_transport_header(ip.ipv6, payload + 40);
        t.protocol = protocol;
        if (header == nullptr) {
            t.valid = true;  // an extension-only packet or a later fragment: no transport header
            return t;
        }
        const auto distance = static_cast<std::uint32_t>(header - ip.ipv6);
        if (distance > payload + 40) return t;
        t.header = header;
        available = payload + 40 - distance;
    } else {
        return t;
    }
    if (t.protocol == 6) {
        if (available < 20) return t;
        const std::uint32_t header = static_cast<std::uint32_t>(t.header[12] >> 4) * 4;
        if (header < 20 || header > available) return t;
    } else if (t.protocol == 17) {
        if (available < 8) return t;
        const std::uint32_t length = static_cast<std::uint32_t>((t.header[4] << 8) | t.header[5]);
        // A first fragment carries only part of the datagram its length names.
        if (length < 8 || (!t.fragment && length > available)) return t;
    }
    t.ip_payload = available;
    t.valid = true;
    return t;
}

bool WinpkFilterThread::process_outbound_frame(ndisapi::CNdisApi& api, ndisapi::ETH_REQUEST& request,
                                               const IpHeaderView& ip,
                                               std::optional<std::chrono::steady_clock::time_point> batch_time,
                                               ReinjectQueue& mstcp) {
    ndisapi::INTERMEDIATE_BUFFER& buffer = *request.EthPacket;
    const FrameTransport t = parse_transport(buffer, ip);
    if (!t.valid) {
        if (Log::packet_trace_enabled()) Log::debug("[Proxy] Passing a frame whose header lengths do not fit it");
        return false;
    }
    ++frame_number;
    const bool tcp = t.protocol == 6 && t.header != nullptr && !(t.fragment && !t.first_fragment);
    const bool udp = t.protocol == 17 && t.header != nullptr;
    if ((tcp || udp) && Log::packet_trace_enabled()) {
        const std::string title = "Intercepted outbound frame " + std::to_string(frame_number);
        if (tcp) log_tcp_frame(title, ip, t.header);
        else log_udp_frame(title, ip, t.fragment && !t.first_fragment ? nullptr : t.header);
    }
    ProxyConn flow;
    if (tcp) {
        const std::uint16_t ls_port = ip.ipv4 != nullptr ? tcp_ls_port_v4.load() : tcp_ls_port_v6.load();
        if (read_net16(t.header) == ls_port) {
            if (auto* replied = firewall_replied_.load()) replied->store(true);
            return return_ls_tcp_reply(request, ip, t.header, mstcp);
        }
        if (ip.ipv4 != nullptr) {
            std::uint32_t destination;
            std::memcpy(&destination, ip.ipv4 + 16, 4);
            for (const auto& redirector : game_redirectors) {
                std::uint32_t moved = 0;
                if (!redirector->is_started() || !redirector->redirect_outbound(destination, moved)) continue;
                std::memcpy(ip.ipv4 + 16, &moved, 4);
                ipv4_update_tcp_checksums(ip.ipv4, t.header);
                if (api.SendPacketToAdapter(&request)) {
                    if (Log::packet_trace_enabled()) {
                        log_tcp_frame("Redirected outbound packet of " + redirector->app_name, ip, t.header);
                    }
                    redirector->remember(destination, read_net16(t.header), moved);
                    return true;
                }
                if (Log::enabled()) Log::error("[Proxy] Cannot send outbound redirected packet to adapter");
                return false;
            }
        }
        flow = ProxyConn(1, ip, reinterpret_cast<const TcpHeader*>(t.header));
        if ((t.header[13] & (kSyn | kAck)) == kSyn) forget_earlier_flow(*pcbs, flow, read_net32(t.header + 4));
    } else if (udp) {
        std::uint16_t source_port = 0;
        bool built = false;
        if (t.fragment && ip.ipv4 != nullptr) {
            const FragmentKey key = fragment_key(ip.ipv4);
            if (t.first_fragment) {
                flow = ProxyConn(1, ip, reinterpret_cast<const UdpHeader*>(t.header));
                built = true;
                auto& group = fragment_groups.group(key, env_.now());
                group.conn = flow;
                group.has_first = true;
                group.src_port_net = flow.src_port_net;
                if (Log::packet_trace_enabled()) {
                    Log::debug(boost::format("[Proxy] Created fragment group %1%") % key.identification);
                }
                source_port = flow.src_port_net;
            } else {
                auto* group = fragment_groups.find(key);
                if (group == nullptr || !group->has_first) {
                    log_udp_frame("Source port is undefined", ip, nullptr);
                    return false;
                }
                flow = group->conn;
                built = true;
                source_port = group->src_port_net;
                if (Log::packet_trace_enabled()) {
                    Log::debug(boost::format("[Proxy] Found port %1% in fragment group %2%") % flow.src_port %
                               key.identification);
                }
                // Kept until it ages out: pieces may come after the last one.
            }
        } else {
            source_port = read_net16(t.header);
        }
        if (source_port == 0) {
            log_udp_frame("Source port is undefined", ip, t.header);
            return false;
        }
        if (source_port == udp_ls_port.load()) {
            return_ls_udp_reply(api, request, ip, t);
            return true;
        }
        if (!built) flow = ProxyConn(1, ip, reinterpret_cast<const UdpHeader*>(t.header));
    } else {
        if (Log::packet_trace_enabled()) {
            Log::debug(boost::format("[Proxy] Not redirecting non TCP/UDP packet: %1%") %
                       (t.protocol == 1 ? std::string("ICMP") : std::to_string(t.protocol)));
        }
        return false;
    }

    auto owner = owner_of(flow);
    // A socket its process has closed belongs to no process (pid 0 in the
    // system's tables, or no row once it is gone).
    if (tcp && (!owner || owner->pid == 0)) {
        if ((t.header[13] & kSyn) != 0) {
            // A SYN comes from a socket a process has just connected: an
            // answer of no process is the one cached a moment ago for the
            // closed socket of the port's last connection to that server.
            if (owner) owner = owner_of(flow, false);
        } else if (auto carried = turned_around_flow(*pcbs, flow)) {
            // The closed socket's FIN, its ACK of the local server's FIN or
            // its kernel's reset is still due to the local server: passed
            // on, it would reach the server, which never saw the connection,
            // and leave the local server's socket in LAST-ACK.
            if (packet_notifications.load()) {
                emit outbound_packet_intercepted(flow, carried->owner,
                                                 static_cast<int>(tcp_payload_length(ip, t.header)));
            }
            if (Log::packet_trace_enabled()) {
                Log::debug(boost::format("[Proxy] Outbound frame %1% of a closed socket goes on to the local server") %
                           frame_number);
            }
            return redirect_outbound_tcp(carried->app, flow, std::move(carried->owner), std::move(carried->rule),
                                         request, ip, t.header, mstcp);
        }
    }
    if (!owner || owner->pid == env_.own_pid) return false;
    const bool whole_udp = udp && !(t.fragment && !t.first_fragment) && !t.fragment;
    if (packet_notifications.load()) {
        const auto size = tcp ? tcp_payload_length(ip, t.header)
                              : (whole_udp || t.first_fragment ? udp_payload_length(t.header) : t.ip_payload);
        emit outbound_packet_intercepted(flow, owner, static_cast<int>(size));
    }
    if (!find_apps_by_file_name(owner->name, matched_apps) || matched_apps.empty()) return false;
    const std::u16string module(owner->name.begin(), owner->name.end());
    for (App* app : matched_apps) {
        if (udp && whole_udp) {
            const std::span<const std::uint8_t> payload(t.header + 8, udp_payload_length(t.header));
            const auto verdict = app->filter_outbound(flow, payload);
            if (verdict == UdpPacketVerdict::pass) return false;
            if (verdict == UdpPacketVerdict::drop) return true;
        }
        if (app->owns_endpoint(flow.dst_addr, flow.protocol)) {
            if (Log::packet_trace_enabled()) {
                Log::debug(boost::format("[Proxy] Dropped outbound frame %1% of \"%2%\" (PID: %3%)") % frame_number %
                           narrow(owner->name) % owner->pid);
            }
            return true;
        }
        auto rule = find_matching_proxy_rule(*app, flow, module);
        if (!rule) continue;
        switch (rule->type) {
            case RuleType::Proxify:
                if (Log::packet_trace_enabled()) {
                    Log::debug(boost::format("[Proxy] Outbound frame %1% belongs to \"%2%\" (PID: %3%)") % frame_number %
                               narrow(owner->name) % owner->pid);
                }
                return tcp ? redirect_outbound_tcp(app, flow, owner, std::move(rule), request, ip, t.header, mstcp)
                           : redirect_outbound_udp(app, flow, owner, std::move(rule), api, request, ip, t, batch_time);
            case RuleType::Drop:
                return true;
            case RuleType::Pass:
                return false;
            default:
                continue;
        }
    }
    return false;
}

bool WinpkFilterThread::redirect_outbound_tcp(App* app, const ProxyConn& flow, std::shared_ptr<ProxyConnOwner> owner,
                                              std::shared_ptr<ProxyRule> rule, ndisapi::ETH_REQUEST& request,
                                              const IpHeaderView& ip, std::uint8_t* tcp, ReinjectQueue& mstcp) {
    const std::uint8_t flags = tcp[13];
    const auto key = TcpControlBlockKey::of(DivertDriver::winpkf, flow);
    std::uint8_t* frame = request.EthPacket->m_IBuffer;
    {
        std::unique_lock lock(pcbs->tcp_lock);
        auto& block = pcbs->tcp_blocks[key];
        if ((flags & kSyn) != 0) {
            if ((flags & kAck) != 0) {
                if (block.app == nullptr && block.state == TcpFlowState::Closed) pcbs->tcp_blocks.erase(key);
                return false;
            }
            if (flow.dst_addr.is_v6() && !can_fs_proxify_ipv6(app)) {
                if (block.app == nullptr && block.state == TcpFlowState::Closed) pcbs->tcp_blocks.erase(key);
                Log::debug(boost::format("[Proxy] Received SYN from app at :%1% will not be proxifed, because connection "
                                         "is IPv6, but assigned FS cannot proxify IPv6") %
                           flow.src_port);
                return false;
            }
            if (ip.ipv4 == nullptr && tcp_ls_port_v6.load() == 0) {
                if (block.app == nullptr && block.state == TcpFlowState::Closed) pcbs->tcp_blocks.erase(key);
                Log::debug(boost::format("[Proxy] Received SYN from app at :%1% will not be proxifed, because the "
                                         "local server does not listen for IPv6") %
                           flow.src_port);
                return false;
            }
            const std::uint32_t seq = read_net32(tcp + 4);
            if (syn_sent_again(block, flow, seq)) {
                // The local server's socket answers it as the connection it
                // has (its SYN+ACK again, or an ACK); a fresh block would send
                // the game's next frames past it.
                if (Log::enabled()) {
                    Log::debug(
                        boost::format("[Proxy] Received SYN again from proxified application at local port %1%") %
                        flow.src_port);
                }
            } else {
                if (Log::enabled()) {
                    Log::debug(
                        boost::format("[Proxy] Received SYN from proxified application at local port %1% to %2%:%3%") %
                        flow.src_port % flow.dst_addr.to_string() % flow.dst_port);
                }
                block = TcpControlBlock{};  // a new flow: nothing of an earlier one's teardown stays
                block.conn = flow;
                block.owner = std::move(owner);
                block.app = app;
                block.rule = std::move(rule);
                block.state = TcpFlowState::SynSeen;
                block.syn_seq = seq;
            }
        } else if ((flags & (kFin | kRst)) != 0 && block.app == nullptr) {
            // No SYN filled this block: the flow is not the local server's
            // (a passed flow, or one opened before the proxy took over) and
            // its end goes where the flow goes.
            pcbs->tcp_blocks.erase(key);
            return false;
        } else if ((flags & kFin) != 0) {
            if (Log::enabled()) Log::debug(boost::format("[Proxy] Received FIN from proxied application at local port %1%") % flow.src_port);
            note_teardown(block, true, ip, tcp);
        } else if ((flags & kRst) != 0) {
            if (Log::enabled()) Log::debug(boost::format("[Proxy] Received RST from proxied application at local port %1%") % flow.src_port);
            block.state = TcpFlowState::Closed;
        } else if ((flags & kAck) == 0) {
            if (block.app == nullptr && block.state == TcpFlowState::Closed) pcbs->tcp_blocks.erase(key);
            return false;
        } else {
            switch (block.state) {
                case TcpFlowState::SynAckSeen:
                    if (Log::enabled()) Log::debug(boost::format("[Proxy] Received ACK from proxied application at local port %1%") % flow.src_port);
                    block.state = TcpFlowState::Established;
                    break;
                case TcpFlowState::Established:
                    break;
                case TcpFlowState::FinSeen:
                case TcpFlowState::BothFinsSeen:
                    note_teardown(block, true, ip, tcp);
                    break;
                case TcpFlowState::SynSeen:
                    return false;
                default: {
                    // No SYN filled this block: a connection opened before the proxy took over.
                    pcbs->tcp_blocks.erase(key);
                    lock.unlock();
                    if (flow.dst_addr.is_v6() && !can_fs_proxify_ipv6(app)) {
                        // Every later frame of the connection comes here again.
                        if (Log::packet_trace_enabled()) {
                            Log::debug("[Proxy] Intercepted direct connection will not be interrupted, because "
                                       "connection is IPv6, but assigned FS cannot proxify IPv6");
                        }
                        return false;
                    }
                    Log::debug("[Proxy] Intercepted direct connection will be interrupted because it should be proxied");
                    swap_ethernet_addresses(frame);
                    swap_ip_addresses(ip);
                    std::uint8_t word[4];
                    std::memcpy(word, tcp, 2);
                    std::memcpy(tcp, tcp + 2, 2);
                    std::memcpy(tcp + 2, word, 2);
                    std::memcpy(word, tcp + 4, 4);
                    std::memcpy(tcp + 4, tcp + 8, 4);
                    std::memcpy(tcp + 8, word, 4);
                    tcp[13] = static_cast<std::uint8_t>((flags & ~(kFin | kSyn | kPsh | kUrg)) | kRst | kAck);
                    update_tcp_checksums(ip, tcp);
                    mstcp.push(request.EthPacket);
                    if (Log::packet_trace_enabled()) log_tcp_frame("Injected frame (TCP RST) to MSTCP", ip, tcp);
                    return true;
                }
            }
        }
        if (block.state == TcpFlowState::Closed) pcbs->tcp_blocks.erase(key);
    }
    swap_ethernet_addresses(frame);
    const auto server = packet_ip_address(ip, 0);
    write_address(ip, 12, 8, server);
    write_address(ip, 16, 24, flow.src_addr);
    write_net16(tcp + 2, ip.ipv4 != nullptr ? tcp_ls_port_v4.load() : tcp_ls_port_v6.load());
    update_tcp_checksums(ip, tcp);
    mstcp.push(request.EthPacket);
    if (Log::packet_trace_enabled()) log_tcp_frame("Injected frame (TCP) to MSTCP", ip, tcp);
    return true;
}

bool WinpkFilterThread::return_ls_tcp_reply(ndisapi::ETH_REQUEST& request, const IpHeaderView& ip, std::uint8_t* tcp,
                                            ReinjectQueue& mstcp) {
    const std::uint8_t flags = tcp[13];
    // The local server answers the flow's server at the game's port.
    const TcpControlBlockKey key{static_cast<std::uint8_t>(ip.ipv4 != nullptr ? 1 : 0), port_host(read_net16(tcp + 2)),
                                 packet_ip_address(ip, 0)};
    ProxyConn flow;
    {
        std::unique_lock lock(pcbs->tcp_lock);
        const auto found = pcbs->tcp_blocks.find(key);
        if (found == pcbs->tcp_blocks.end()) {
            // Nothing of ours: a reply of the local server must not leave the machine.
            if (Log::packet_trace_enabled()) log_tcp_frame("Dropped local server frame without a connection", ip, tcp);
            return true;
        }
        auto& block = found->second;
        if ((flags & kSyn) != 0 && (flags & kAck) != 0) {
            if (block.state == TcpFlowState::SynSeen) {
                block.state = TcpFlowState::SynAckSeen;
            } else if (block.state != TcpFlowState::SynAckSeen && block.state != TcpFlowState::Established) {
                return false;
            }
            // Again: the answer to a SYN the game sent again, which its
            // kernel takes for a duplicate.
            if (Log::enabled()) Log::debug(boost::format("[Proxy] Received SYN+ACK from LS to application at local port %1%") % key.port);
        } else if ((flags & kFin) != 0) {
            if (Log::enabled()) Log::debug(boost::format("[Proxy] Received FIN from LS to application at local port %1%") % key.port);
            note_teardown(block, false, ip, tcp);
        } else if ((flags & kRst) != 0) {
            if (Log::enabled()) Log::debug(boost::format("[Proxy] Received RST from LS to application at local port %1%") % key.port);
            block.state = TcpFlowState::Closed;
        } else if (block.state == TcpFlowState::Established) {
        } else if (block.state == TcpFlowState::FinSeen || block.state == TcpFlowState::BothFinsSeen) {
            note_teardown(block, false, ip, tcp);
        } else {
            return false;
        }
        flow = block.conn;
        if (block.state == TcpFlowState::Closed) pcbs->tcp_blocks.erase(found);
    }
    swap_ethernet_addresses(request.EthPacket->m_IBuffer);
    write_address(ip, 12, 8, flow.dst_addr);
    write_address(ip, 16, 24, flow.src_addr);
    write_net16(tcp, flow.dst_port_net);
    write_net16(tcp + 2, flow.src_port_net);
    update_tcp_checksums(ip, tcp);
    mstcp.push(request.EthPacket);
    if (Log::packet_trace_enabled()) log_tcp_frame("Injected frame (TCP) to MSTCP", ip, tcp);
    return true;
}

bool WinpkFilterThread::process_inbound_frame(ndisapi::CNdisApi& api, ndisapi::ETH_REQUEST& request,
                                              const IpHeaderView& ip) {
    const FrameTransport t = parse_transport(*request.EthPacket, ip);
    if (!t.valid || t.header == nullptr) return false;
    const bool later_fragment = t.fragment && !t.first_fragment;
    const bool tcp = t.protocol == 6 && !later_fragment;
    const bool udp = t.protocol == 17 && !later_fragment;
    // Only the diversion's own injections may reach the local server.
    if (tcp && read_net16(t.header + 2) == (ip.ipv4 != nullptr ? tcp_ls_port_v4.load() : tcp_ls_port_v6.load())) {
        if (Log::packet_trace_enabled()) log_tcp_frame("Dropped inbound frame to the local server", ip, t.header);
        return true;
    }
    if (udp && read_net16(t.header + 2) == udp_ls_port.load()) {
        if (Log::packet_trace_enabled()) log_udp_frame("Dropped inbound frame to the local server", ip, t.header);
        return true;
    }
    if (packet_notifications.load() && (tcp || udp)) {
        const ProxyConn flow = tcp ? ProxyConn(2, ip, reinterpret_cast<const TcpHeader*>(t.header))
                                   : ProxyConn(2, ip, reinterpret_cast<const UdpHeader*>(t.header));
        const auto owner = owner_of(flow);
        if (owner && owner->pid != env_.own_pid) {
            const auto size = tcp ? tcp_payload_length(ip, t.header)
                                  : (t.fragment ? t.ip_payload - 8 : udp_payload_length(t.header));
            emit inbound_packet_intercepted(flow, owner, static_cast<int>(size));
        }
    }
    if (tcp) {
        if (ip.ipv4 == nullptr) return false;
        std::uint32_t source;
        std::memcpy(&source, ip.ipv4 + 12, 4);
        for (const auto& redirector : game_redirectors) {
            std::uint32_t requested = 0;
            if (!redirector->is_started() || !redirector->restore_inbound(source, read_net16(t.header + 2), requested)) {
                continue;
            }
            std::memcpy(ip.ipv4 + 12, &requested, 4);
            ipv4_update_tcp_checksums(ip.ipv4, t.header);
            if (api.SendPacketToMstcp(&request)) {
                if (Log::packet_trace_enabled()) {
                    log_tcp_frame("Redirected inbound packet of " + redirector->app_name, ip, t.header);
                }
                return true;
            }
            if (Log::enabled()) Log::error("[Proxy] Cannot send redirected inbound packet to MSTCP");
            return false;
        }
        return false;
    }
    if (!udp || t.fragment) return false;
    const auto verdict = process_inbound_udp(ip, t);
    if (verdict == UdpPacketVerdict::modified) {
        if (ip.ipv4 != nullptr) ipv4_udp_checksum(ip.ipv4, t.header);
        else ipv6_udp_checksum_nonzero(ip.ipv6, t.header);
        if (!api.SendPacketToMstcp(&request)) {
            Log::error("[Proxy] Cannot inject modified inbound packet to MSTCP");
            return false;
        }
        if (Log::packet_trace_enabled()) log_udp_frame("Redirected fixed inbound packet", ip, t.header);
        return true;
    }
    if (verdict == UdpPacketVerdict::drop) return true;
    if (verdict == UdpPacketVerdict::replaced) {
        Log::error("Injecting new packets is not implementes for Windows Packet Filter (TODO)");
        return false;
    }
    return false;
}

}  // namespace corvane
