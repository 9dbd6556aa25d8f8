#pragma once
// The NetFilter driver's read-only view of every IP packet, while packet
// notifications are on: each TCP or UDP packet becomes a flow, its owner is
// looked up, and the diversion object reports it to the game-request view.
// Packets of this program, and packets without a known owner, are not
// reported. Nothing is ever changed or blocked.
//
// Threads: ipReceive/ipSend on the driver's threads, several at once; the
// owner lookup is synchronised; the signals reach the GUI queued.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "client/app/proxy_conn_owner.h"
#include "client/platform/net/proxy_conn.h"
#include "compat/netfilter/nfapi.h"

class QObject;

namespace corvane {

class ProxyConnOwnerCache;
class WinpkFilterThread;

class PacketSniffer final : public nfapi::NF_IPEventHandler {
public:
    using OwnerLookup = std::function<std::shared_ptr<ProxyConnOwner>(const ProxyConn&)>;

    // `owner_of` empty: a cache of the system's socket tables of our own.
    PacketSniffer(WinpkFilterThread* thread, std::uint32_t own_pid, OwnerLookup owner_of = {});
    ~PacketSniffer();

    void ipReceive(const char* buffer, int length, const void* options) override;
    void ipSend(const char* buffer, int length, const void* options) override;

    // Family 2 or 23; direction 1 outbound, 0 inbound.
    static std::optional<ProxyConn> parse_packet(std::uint16_t family, int direction, const char* buffer, int length,
                                                 int* payload_size);

private:
    void report(const char* buffer, int length, const void* options, int direction);

    WinpkFilterThread* thread;
    std::unique_ptr<ProxyConnOwnerCache> owner_cache;
    OwnerLookup owner_of_;
    std::uint32_t own_pid;
};

}  // namespace corvane
