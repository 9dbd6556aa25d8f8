#pragma once
// The diversion object over the in-process packet-filter driver model:
// apps with rules, owners by local port, and a frame pushed through the
// handlers the way the packet loop pushes it.

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "client/apps/app.h"
#include "client/divert/winpkf_thread.h"
#include "client/proxy/protocol_control_blocks.h"
#include "compat/ndisapi/ndisapi_fake.h"

namespace corvane::winpkf_test {

// An app whose outbound UDP hook answers what the test sets.
class HookedApp : public App {
public:
    using App::App;
    std::optional<UdpPacketVerdict> filter_outbound(const ProxyConn&, std::span<const std::uint8_t> payload) override {
        ++outbound_calls;
        last_payload_size = payload.size();
        return outbound_verdict;
    }
    std::optional<UdpPacketVerdict> outbound_verdict;
    int outbound_calls = 0;
    std::size_t last_payload_size = 0;
};

// An enabled app with static final server 7 (IPv4-only unless listed).
std::unique_ptr<HookedApp> make_app(std::uint32_t id, const QString& rules);

class ShaperStandin;

struct Rig {
    Rig();
    ~Rig();

    // Builds the diversion from the apps so far; ports 5001 (TCP v4), 5002 (v6), 5003 (UDP).
    std::shared_ptr<WinpkFilterThread> make(bool with_ports = true);

    // Runs one frame through the handler of its direction; the frame keeps
    // what the handler wrote. Returns "consumed".
    bool outbound(std::vector<std::uint8_t>& frame);
    bool inbound(std::vector<std::uint8_t>& frame);

    std::vector<std::unique_ptr<HookedApp>> apps;
    std::shared_ptr<ProtocolControlBlocks> pcbs = std::make_shared<ProtocolControlBlocks>();
    WinpkFilterThread::Environment env;
    std::map<std::uint16_t, std::shared_ptr<ProxyConnOwner>> owners;  // by the game's local port
    // The system's TCP table as the diversion's closer walks it, and the
    // rows it closed.
    std::vector<ConnectionInfo> tcp_table;
    std::vector<ProxyConn> closed_tcp;
    std::shared_ptr<WinpkFilterThread> thread;
    ndisapi::HANDLE adapter = nullptr;
    std::unique_ptr<ndisapi::CNdisApi> api = std::make_unique<ndisapi::CNdisApi>();
    ReinjectQueue mstcp{1};
    std::vector<std::vector<std::uint8_t>> injected;  // what the handlers queued up the stack
    std::vector<ndisapi::INTERMEDIATE_BUFFER> buffers{ReinjectQueue::kCapacity};
    std::size_t next_buffer = 0;
};

std::shared_ptr<ProxyConnOwner> owner(std::uint32_t pid, const wchar_t* name);

}  // namespace corvane::winpkf_test
