#include "tests/client/divert/winpkf_test_support.h"

#include <cstring>

#include "client/app/app_services.h"
#include "tests/client/apps/test_datacenters.h"

namespace corvane::winpkf_test {

class ShaperStandin : public TrafficShaperService {
public:
    void enable_temporarily() override {}
};

std::unique_ptr<HookedApp> make_app(std::uint32_t id, const QString& rules) {
    AppInfo info;
    info.id = libcorvane::AppID{id};
    info.name = QStringLiteral("Game %1").arg(id);
    info.allowed_fs_ids = {7};
    info.proxy_rules = rules;
    auto app = std::make_unique<HookedApp>(info, make_datacenters({}), nullptr);
    app->set_static_fs(7);
    app->enable();
    return app;
}

std::shared_ptr<ProxyConnOwner> owner(std::uint32_t pid, const wchar_t* name) {
    auto made = std::make_shared<ProxyConnOwner>();
    made->pid = pid;
    made->name = name;
    return made;
}

Rig::Rig() {
    ndisapi::fake::reset();
    ndisapi::fake::set_driver_loaded(true);
    ndisapi::fake::Adapter eth;
    eth.name = "tapc";
    const unsigned char mac[6] = {0x02, 0x11, 0x11, 0x11, 0x11, 0x11};
    std::memcpy(eth.mac, mac, 6);
    adapter = ndisapi::fake::add_adapter(eth);
    env.has_apps_registry = true;
    env.own_pid = 1;
    env.dont_ignore_192168 = true;
    env.traffic_shaper = std::make_shared<ShaperStandin>();
    env.owner_of = [this](const ProxyConn& flow) -> std::shared_ptr<ProxyConnOwner> {
        const auto found = owners.find(flow.src_port);
        return found == owners.end() ? nullptr : found->second;
    };
    env.close_tcp_connections = [this](TcpClosePredicate predicate) {
        for (const auto& row : tcp_table) {
            const auto decision = predicate(row);
            if ((decision & kTcpCloseConnection) != 0) closed_tcp.push_back(row.conn);
            if ((decision & kTcpStopWalk) != 0) break;
        }
        return true;
    };
}

Rig::~Rig() {
    if (thread) thread->stop(true);
    thread.reset();
    ndisapi::fake::reset();
}

std::shared_ptr<WinpkFilterThread> Rig::make(bool with_ports) {
    env.apps.clear();
    for (const auto& app : apps) env.apps.push_back(app.get());
    thread = std::make_shared<WinpkFilterThread>(DivertDriver::winpkf, pcbs, env);
    if (with_ports) {
        thread->set_local_tcp_server_ports(5001, 5002);
        thread->set_local_udp_server_port(5003);
    }
    return thread;
}

namespace {

bool run(Rig& rig, std::vector<std::uint8_t>& frame, bool out) {
    auto& buffer = rig.buffers[rig.next_buffer++ % rig.buffers.size()];
    buffer = ndisapi::INTERMEDIATE_BUFFER{};
    buffer.m_dwDeviceFlags = out ? ndisapi::PACKET_FLAG_ON_SEND : ndisapi::PACKET_FLAG_ON_RECEIVE;
    buffer.m_Length = static_cast<std::uint32_t>(frame.size());
    std::memcpy(buffer.m_IBuffer, frame.data(), frame.size());
    IpHeaderView ip;
    if (frame[12] == 0x08 && frame[13] == 0x00) ip.ipv4 = buffer.m_IBuffer + 14;
    if (frame[12] == 0x86 && frame[13] == 0xDD) ip.ipv6 = buffer.m_IBuffer + 14;
    ndisapi::ETH_REQUEST request{rig.adapter, &buffer};
    rig.mstcp.request.dwPacketsNumber = 0;
    const bool consumed = out ? rig.thread->process_outbound_frame(*rig.api, request, ip, std::nullopt, rig.mstcp)
                              : rig.thread->process_inbound_frame(*rig.api, request, ip);
    for (std::uint32_t i = 0; i < rig.mstcp.request.dwPacketsNumber; ++i) {
        const auto* packet = rig.mstcp.request.EthPacket[i];
        rig.injected.emplace_back(packet->m_IBuffer, packet->m_IBuffer + packet->m_Length);
    }
    frame.assign(buffer.m_IBuffer, buffer.m_IBuffer + buffer.m_Length);
    return consumed;
}

}  // namespace

bool Rig::outbound(std::vector<std::uint8_t>& frame) {
    return run(*this, frame, true);
}

bool Rig::inbound(std::vector<std::uint8_t>& frame) {
    return run(*this, frame, false);
}

}  // namespace corvane::winpkf_test
